#include "certificates/attendance/JelenletiIv.h"

#include "certificates/AdatFajlok.h"
#include "certificates/common/TorzsKereso.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Rekordok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/worktime/Munkaido.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

// Two halves side by side: day, arrival, departure, remark, signature, overtime.
const Oszlopok kRacs{3, 8, 8, 10, 7, 6, 3, 8, 8, 10, 7, 6};
constexpr int kSorok = 16;

const char* const kOsszesitoSorok[] = {
    "     Ledolgozott munkanapok száma:          ___   órák száma: ____   műszakpótlék:      ______",
    "     Fizetett ünnepnapok száma:             ___   órák száma: ____   műszakpótlék:      ______",
    "     Szabadságon töltött munkanapok száma:  ___   órák száma: ____   szombati pótlék:   ______",
    "     Igazolt távollét munkanapok száma:     ___   órák száma: ____   vasárnapi pótlék:  ______",
    "     Betegség miatt kiesett m.napok száma:  ___   órák száma: ____   táppénz:           ______",
    "     Fizetés nélküli szabadság m.napok sz.: ___   órák száma: ____   egyéb:             ______",
    "     Igazolt, nem fizetett m.napok száma:   ___   órák száma: ____   ______________     ______",
    "     Igazolatlan távollét munkanapok száma: ___   órák száma: ____   ______________     ______",
};

std::string NapCella(int nap) { return " " + NyomtKod1 + JobbraIgazit(std::to_string(nap), 2) + NyomtKod2; }

// The weekday's first three letters under the day number ("Hét", "Ked", ... "Vas").
std::string NapNevCella(int honap, int nap) {
  if (honap < 1 || honap > 12) return "";
  const int hetfotol = (ElsoNapCellaja(std::atoi(AdatEv.c_str()), honap) - 1 + nap - 1) % 7;   // 0: Monday
  return BalraIgazitVag(NapNev(hetfotol + 1), 3);
}

// The grid's lines, the same for every sheet of a month.
std::vector<std::string> RacsSorok(int honap, bool napNev) {
  std::vector<std::string> sorok;
  const Keret k("    ", false, [&](const std::string& s) { sorok.push_back(s); });
  const std::vector<std::string> cimek{"Nap", "Érkezett", "Távozott", "Megjegyzés", "Aláírás", "Túlóra"};
  std::vector<std::string> fej = cimek;
  fej.insert(fej.end(), cimek.begin(), cimek.end());
  k.Vonal(nullptr, &kRacs);
  k.Sor(kRacs, fej);
  k.Vonal(&kRacs, &kRacs);
  const int napok = HonapNapjai(honap);
  for (int i = 1; i <= kSorok; ++i) {
    const bool jobb = i + kSorok <= napok;
    std::vector<std::string> elso(kRacs.size()), masodik(kRacs.size());
    elso[0] = NapCella(i);
    if (jobb) elso[6] = NapCella(i + kSorok);
    if (napNev) {
      masodik[0] = NapNevCella(honap, i);
      if (jobb) masodik[6] = NapNevCella(honap, i + kSorok);
    }
    k.Sor(kRacs, elso);
    k.Sor(kRacs, masodik);
    k.Vonal(&kRacs, i < kSorok ? &kRacs : nullptr);
  }
  return sorok;
}

void IvIras(const JelenletiIvAdatok& a, const std::vector<std::string>& racs) {
  const Szemely& sz = a.szemely;
  Ir(NyomtKod7 + NyomtKod8 + Kozepre("Jelenléti ív", 40) + NyomtKod9);
  Ir("");
  Ir(Kozepre(AdatEv + ". " + HonapNev(a.honap), 80));
  Ir(NyomtKod6);
  Ir("    Foglalkoztató neve: " + NyomtathatoIgazitva(PELTArek.nev, 34, BalraIgazitVag) + " Adószám : " + PELTArek.adosz);
  Ir("    Dolgozó neve      : " + NyomtKod1 + BalraIgazitVag(sz.nev, 34) + NyomtKod2 + " Munkakör: " + sz.munka.munkakor);
  Ir("    M.hely ir.szám/név: " + Levag(sz.munka.mhirsz) + " " + sz.munka.mhnev);
  Ir("");
  for (const std::string& s : racs) Ir(s);
  if (a.beallitas.napOssz)
    for (const char* s : kOsszesitoSorok) Ir(s);
  if (a.beallitas.alairas) {
    for (int i = 0; i < 3; ++i) Ir("");
    Ir(std::string(80, ' ') + "_______________");
    Ir(std::string(80, ' ') + "Vezető aláírása");
  }
  UrlapLapVege();
}

template <class R>
std::vector<R> Beolvas(const std::string& ut) {
  return FajlLetezik(ut) ? ReadAllRecords<R>(ut) : std::vector<R>{};
}

}  // namespace

JelenletiBeallitas AlairasNyomtBetoltes() {
  JelenletiBeallitas b;
  const auto bajtok = ReadAllRecordsRaw(Utvonal(kJelivAlairFajl), 1);
  if (bajtok.size() > 0) b.alairas = bajtok[0][0] != 0;
  if (bajtok.size() > 1) b.napOssz = bajtok[1][0] != 0;
  if (bajtok.size() > 2) b.napNev = bajtok[2][0] != 0;
  return b;
}

void AlairasNyomtMentes(const JelenletiBeallitas& b) {
  ReplaceFileByWriting(Utvonal(kJelivAlairFajl), 1, [&](RecordFile& f) {
    for (bool be : {b.alairas, b.napOssz, b.napNev}) {
      const uint8_t x = be ? 1 : 0;
      f.WriteRaw(&x);
    }
  });
}

std::string JelenletiHonap(int honap) { return AdatEv + "." + HoSzoveg(honap); }

void JelenletiIvNyomt(const JelenletiIvAdatok& a) { IvIras(a, RacsSorok(a.honap, a.beallitas.napNev)); }

std::vector<JelenletiSor> JelenletiLista(int honap, const std::string& irszEleje,
                                         const std::function<void(const std::string&)>& hiba) {
  TorzsKereso t(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const std::vector<JVtype> jogviszonyok = Beolvas<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  const std::string M = JelenletiHonap(honap);
  std::vector<JelenletiSor> sorok;
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    const JVtype& jv = jogviszonyok[i];
    const DOLGOZOKtype* d = t.Dolgozo(jv.ssz);
    if (!d) hiba("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
    const JVMtype munka = t.Munka(jv, M + ".31");
    if (!irszEleje.empty() && munka.mhirsz.compare(0, irszEleje.size(), irszEleje) != 0) continue;
    if (jv.JVkezd.substr(0, 7) > M) continue;
    if (!DatumUres(jv.JVvege) && jv.JVvege.substr(0, 7) < M) continue;
    const std::string nev = d ? DolgozoNev(*d) : std::string();
    sorok.push_back({JobbraIgazit(std::to_string(jv.ssz), 4) + " " + BalraIgazitVag(nev, 25) + " " + jv.belep + " " +
                         jv.kilep + " " + BalraIgazitVag(munka.munkakor, 30) + " [" + std::to_string(i) + "]",
                     {static_cast<int32_t>(i), jv.ssz, jv.jvssz}});
  }
  return sorok;
}

void JelenletiIvekIrasa(const std::vector<KijeloltJogviszony>& sorok, int honap, const JelenletiBeallitas& b,
                        const std::function<void(size_t, int)>& lepes,
                        const std::function<void(const std::string&)>& hiba) {
  // The relationships too are kept as their bytes and decoded one at a time.
  TorzsKereso t(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const NyersRekordok<JVtype> jogviszonyok(EvFajl("JOGVISZ.DTA"));
  const std::string datum = JelenletiHonap(honap) + ".00";
  const std::vector<std::string> racs = RacsSorok(honap, b.napNev);
  JVtype jv;
  for (size_t i = 0; i < sorok.size(); ++i) {
    const int32_t r = sorok[i].rekord;
    const bool van = r >= 0 && static_cast<size_t>(r) < jogviszonyok.size();
    if (lepes) lepes(i, van ? static_cast<int>(Kerekit(0, (r + 1) * 100.0 / static_cast<double>(jogviszonyok.size()))) : 0);
    // A line whose place holds another relationship now (sorted, or one before it deleted)
    // prints nothing rather than someone else.
    if (van) jv.FromBytes(jogviszonyok.Bajtok(static_cast<size_t>(r)));
    if (!van || !KijeloltJogviszonyHelyen(sorok[i], jogviszonyok.size(), jv.ssz, jv.jvssz)) {
      const DOLGOZOKtype* kie = t.Dolgozo(sorok[i].ssz);
      hiba(KijeloltJogviszonyValtozott(sorok[i], kie ? DolgozoNev(*kie) : std::string()));
      continue;
    }
    const DOLGOZOKtype* d = t.Dolgozo(jv.ssz);
    if (!d) {
      hiba("Súlyos hiba! Nem találom a dolgozó alapadatait! Kérjen segítséget a Forgalmazótól.");
      continue;
    }
    IvIras({SzemelyErtek(*d, jv, t.Munka(jv, datum)), honap, b}, racs);
  }
}

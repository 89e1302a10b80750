#include <tuple>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/Penzszabalyok.h"
#include "payout/Torzsadatok.h"
#include "payout/paylists/FizetesiListak.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

bool BerjegyzekSzures(const FizetesiListaOpciok& o, const BJtype& r, const JVtype& jv, const JVMtype& munka) {
  if (!o.irszam.empty() && !munka.mhirsz.starts_with(o.irszam)) return false;
  if (o.beosztas == 1 && munka.fmod != 0) return false;
  if (o.beosztas == 2 && munka.fmod != 1) return false;
  if (o.jelleg == 1 && EgyeniVallalkozo(jv.jelleg)) return false;
  if (o.jelleg == 2 && !EgyeniVallalkozo(jv.jelleg)) return false;
  if (o.ber == 1 && r.modszer != 0) return false;
  if (o.ber == 2 && r.modszer == 0) return false;
  return o.egyszerusitett || r.efjell == 0;
}

namespace {

const char* const kFejlec1 =
    "Dolgozó neve                     Bruttó Beteg- Táppénz Nyugdíj Egbizt    SZJA   MEPJ Nettóhoz   Egyéb Letiltás "
    "Utalás  Kifize-  Adóalap  Köz- Szoc.h.";
const char* const kFejlec2 =
    "                                  mbér.  szab. Csaltám járulék járulék                adandó  levonás          "
    "         tendő           teher  alapja";
const char* const kFejlec3 =
    "                          START/REHAB   Jár.tám.  Szoc.h. Szoc.h.  Cafeteria Cafeteria Cafeteria Cafeteria  "
    "Járulék  EÜ.szolg        Szakképzési";
const char* const kFejlec4 =
    "                                 alap     alap      adó    kedv.   kedv.alap nem kedv.    SZJA      EHO    "
    "kieg.alap  járulék          hozzájár.";
constexpr int kSzelesseg = 149;

std::string Oszlop(int szel, double v) { return " " + SzamFormaz(szel, 0, v); }

// What one line of the register shows besides the result itself.
struct Kiegeszitok {
  double letiltas = 0;   // G: garnishments deducted from the result
  double bank = 0;       // the bank part, as the bank file sends it
  double netto = 0;      // N: the "85041"/"85051" items paid with the net
  double szocho = 0;     // C: the "430" social contribution tax allowances
  double keszpenz = 0;   // paid at the cash desk
  void Hozzaad(const Kiegeszitok& k) {
    letiltas += k.letiltas;
    bank += k.bank;
    netto += k.netto;
    szocho += k.szocho;
    keszpenz += k.keszpenz;
  }
};

std::string ElsoSor(const std::string& nev, const BJtype& r, const Kiegeszitok& k) {
  std::string s = BalraIgazitVag(nev, 30);
  s += Oszlop(8, r.brutto + r.kifizj - r.betegsz - r.tappenz - r.csaltam);
  s += Oszlop(6, r.betegsz);
  s += Oszlop(7, r.tappenz + r.csaltam);
  s += Oszlop(7, r.nyugdd + r.MNYP - r.cskj_nyj);
  s += Oszlop(6, r.egbiztd - r.cskj_tegb - r.cskj_pegb);
  s += Oszlop(7, r.szjam + r.szjak - r.szjakem - r.szjakek);
  s += Oszlop(6, r.MEPJD);
  s += Oszlop(8, r.nettohoz + k.netto);
  s += Oszlop(7, r.LevontEHO + r.egyeble - k.letiltas);
  s += Oszlop(7, k.letiltas);
  s += Oszlop(7, k.bank);
  s += Oszlop(8, k.keszpenz);
  s += Oszlop(8, r.adoalap + r.kifizal);
  s += Oszlop(5, r.kozteher);
  s += Oszlop(7, r.TBalap);
  return s;
}

std::string MasodikSor(const BJtype& r, const Kiegeszitok& k) {
  std::string s(30, ' ');
  s += Oszlop(9, r.ST1alap + r.ST2alap + r.RehabKedvAlap);
  s += std::string(9, ' ');
  s += Oszlop(8, r.szocado - Kerekit(0, r.RehabKedvAlap * 0.27));
  s += Oszlop(8, r.EgyebSzochoKedv + k.szocho);
  s += Oszlop(9, r.CafKedvA);
  s += Oszlop(9, r.CafAlap);
  s += Oszlop(9, r.CafjSZJA);
  s += Oszlop(9, r.CafjEHO10 + r.CafjEHO27);
  s += Oszlop(9, r.jarkiegA);
  s += Oszlop(8, r.euszolg);
  s += std::string(6, ' ');
  s += Oszlop(11, r.Szakk);
  return s;
}

using Szamitas = std::tuple<int32_t, int32_t, int32_t>;

}  // namespace

bool Berjegyzek(const FizetesiListaOpciok& o) {
  Torzsadatok t = Torzsadatok::Beolvasas();
  const auto szamlak = ReadAllRecords<DBtype>(FrissHelyiMasolat(EvFajl("DOLGBANK.DTA")));
  const auto tetelek = ReadAllRecords<JRtype>(FrissHelyiMasolat(BERDutvonal(o.honap)));
  const auto mozgasok = ReadAllRecords<TKMtype>(FrissHelyiMasolat(CegFajl("TARTKOTMOZG.DTA")));
  std::vector<MSZHtype> megosztas;
  if (!o.munkaszam.empty()) megosztas = ReadAllRecords<MSZHtype>(FrissHelyiMasolat(MSZHFajl(o.honap)));
  // The sort window has just rewritten the month's results in the working folder.
  const auto eredmenyek = ReadAllRecords<BJtype>(BERJutvonal(o.honap));
  const RecordIndex<int32_t> szamlaIndex(szamlak, [](const DBtype& d) { return d.ssz; });
  const RecordIndex<Szamitas> tetelIndex(tetelek, [](const JRtype& x) { return Szamitas{x.ssz, x.jvssz, x.hanyadik}; });
  const RecordIndex<Szamitas> mozgasIndex(mozgasok, [](const TKMtype& m) { return Szamitas{m.ssz, m.jvssz, m.hanyadik}; });
  const std::string ho = AdatEv + "." + HoSzoveg(o.honap);
  const int ev = static_cast<int>(WholeNumber(AdatEv, 0, 9999));

  elforgatas = true;
  NyomtatasKezdes();
  BJtype osszes;
  BJalapertek(osszes);
  Kiegeszitok osszesKieg;
  auto sorPar = [&](const std::string& nev, const BJtype& r, const Kiegeszitok& k, auto kiir) {
    if (!o.reszletes) return kiir(ElsoSor(nev, r, k));
    kiir(NyomtKod1 + ElsoSor(nev, r, k) + NyomtKod2);
    kiir(MasodikSor(r, k));
  };
  auto fejlec = [&](int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod1 + Kozepre("Bérjegyzék " + AdatEv + ". év " + o.honapNev + " hónapra", 122) + NyomtKod2);
    NyomtatFile.WriteLn("Dátum: " + o.datum + std::string(95, ' ') + " Oldal: " + JobbraIgazit(std::to_string(oldal), 2));
    NyomtatFile.WriteLn("\\\\FONTSIZE=09\\ ");
    if (o.reszletes) {
      NyomtatFile.WriteLn(NyomtKod1 + kFejlec1);
      NyomtatFile.WriteLn(std::string(kFejlec2) + NyomtKod2);
      NyomtatFile.WriteLn(kFejlec3);
      NyomtatFile.WriteLn(kFejlec4);
    } else {
      NyomtatFile.WriteLn(kFejlec1);
      NyomtatFile.WriteLn(kFejlec2);
    }
    NyomtatFile.WriteLn(KarakterIsmetles(27, kSzelesseg));
  };
  // Every page ends with the totals so far, from the first page on.
  auto lablec = [&] {
    NyomtatFile.WriteLn(KarakterIsmetles(27, kSzelesseg));
    sorPar("Összesen:", osszes, osszesKieg, [](const std::string& s) { NyomtatFile.WriteLn(s); });
  };
  Paginator lap(NYCONFrek.Maxsor / 1.4, o.reszletes ? 6 : 4, fejlec, lablec);

  for (size_t k = 0; k < eredmenyek.size(); ++k) {
    if (o.csik) o.csik(static_cast<int>(k * 100 / eredmenyek.size()));
    lap.Open();
    const BJtype& eredeti = eredmenyek[k];
    const JVtype* jv = t.Jogviszony(eredeti.ssz, eredeti.jvssz);
    if (!jv) {
      ui::ShowMessage("Súlyos hiba! Nem találom (" + std::to_string(eredeti.ssz) + "/" + std::to_string(eredeti.jvssz) +
                      ") dolgozó jogviszony adatait! Hívja az ügyfélszolgálatot!");
      break;
    }
    const JVMtype munka = t.MunkaHoVegen(*jv, o.honap);
    if (!t.Dolgozo(eredeti.ssz)) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
      break;
    }
    // A register of one work number lists each result's share in it, as the transfer summary
    // pays it; a result with no share in the work number is not on it.
    const double arany = MunkaszamArany(megosztas, eredeti.ssz, eredeti.jvssz, o.munkaszam);
    if (!BerjegyzekSzures(o, eredeti, *jv, munka) || arany == 0) {
      lap.BreakIfFull();
      continue;
    }
    BJtype r = eredeti;
    if (arany != 1) BJszoroz(r, arany);
    Kiegeszitok kieg;
    for (size_t i : mozgasIndex.All({r.ssz, r.jvssz, r.hanyadik}))
      if (mozgasok[i].ev == ev && mozgasok[i].ho == o.honap && LevontMozgas(mozgasok[i]))
        kieg.letiltas += mozgasok[i].osszeg * arany;
    std::vector<JRtype> sajat;
    for (size_t i : tetelIndex.All({r.ssz, r.jvssz, r.hanyadik})) {
      const JRtype& x = tetelek[i];
      sajat.push_back(x);
      if (x.kod.starts_with("430")) kieg.szocho += x.sz_ert * arany;
    }
    std::vector<DBtype> ervenyes;
    for (size_t i : szamlaIndex.All(r.ssz)) {
      DOLGBANKrek = szamlak[i];
      if (BankszamlaErvenyes(ho)) ervenyes.push_back(szamlak[i]);
    }
    const Kifizetes f = EredmenyKifizetese(eredeti, KulonTetelekOsszege(sajat), ervenyes, arany);
    kieg.netto = f.cafeteria;
    kieg.bank = f.bank;
    kieg.keszpenz = f.keszpenz;
    sorPar(DolgozoNev(), r, kieg, [&](const std::string& s) { lap.Line(s); });
    BJosszead(osszes, r);
    osszesKieg.Hozzaad(kieg);
    lap.BreakIfFull();
  }
  lap.Open();
  lap.Finish();
  NyomtatasVege();
  if (o.csik) o.csik(100);
  return true;
}

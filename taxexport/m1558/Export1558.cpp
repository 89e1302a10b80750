#include "taxexport/m1558/Export1558.h"

#include <map>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/KiesoIdo.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/m1508/Jogviszony1508.h"
#include "ui/Messages.h"

namespace {

// The absence rows of a page: the fields of code, from date and to date.
constexpr int kKiesoSorok[14][3] = {
    {10050, 10051, 10052}, {10054, 10055, 10056}, {10058, 10059, 10060}, {10062, 10063, 10064},
    {10066, 10067, 10068}, {10070, 10071, 10072}, {10074, 10075, 10076}, {10078, 10079, 10080},
    {10082, 10083, 10084}, {10086, 10087, 10088}, {14405, 14406, 14407}, {14408, 14409, 14410},
    {14397, 14398, 14399}, {14400, 14401, 14402},
};
constexpr int kKiesoLaponkent = 14;

// The day statuses whose runs the return lists as absences.
bool BevallottKieses(int32_t allapot) { return allapot == 7 || allapot > 10; }

// The export reads the local copies: one that could not be refreshed stops it.
void Frissites(const std::string& utvonal) { HelyiMasolatKell(utvonal); }

std::string Jelleg(int32_t index) { return KodtablaTetel(KozteruletJellegTabla(), index); }

// The identification of the taxpayer, the sole trader and the period.
void Fejlap(SorIro& m, const ExportKornyezet& k) {
  const ABEVCONFtype& a = ABEVCONFrek;
  const DOLGOZOKtype& d = DOLGOZOKrek;
  m.Mezo(23299, AdoszamErtek(a.adoszam));
  m.Mezo(23314, a.adoazon);
  m.Mezo(23300, a.ostermsz);
  m.Mezo(23324, Karakterek(a.csalgazd, 0, 2) + Karakterek(a.csalgazd, 3, 5) + Karakterek(a.csalgazd, 9, 1));
  m.Mezo(23326, d.titulus1);
  m.Mezo(23302, d.vez_nev1);
  m.Mezo(23328, d.ker_nev1);
  m.Mezo(24021, d.titulus2);
  m.Mezo(24022, d.vez_nev2);
  m.Mezo(24023, d.ker_nev2);
  m.Mezo(8131, AllampolgarsagKod(d.allamp));
  m.Mezo(24026, d.vez_nev3);
  m.Mezo(24027, d.ker_nev3);
  m.Mezo(21279, std::to_string(d.neme));
  m.Mezo(24029, d.avez_nev);
  m.Mezo(24030, d.aker_nev);
  m.Mezo(24031, d.szulhely);
  m.Mezo(14361, DatumErtek(d.szulido));
  m.Mezo(23303, a.all_irsz);
  m.Mezo(23304, a.all_varos);
  m.Mezo(23305, a.all_utca);
  m.Mezo(23306, Jelleg(a.all_jell));
  m.Mezo(23307, a.all_hazsz);
  m.Mezo(23308, a.all_epul);
  m.Mezo(23309, a.all_lh);
  m.Mezo(23310, a.all_em);
  m.Mezo(23311, a.all_ajto);
  if (a.kulfoldi) {
    m.Mezo(23813, "X");
    m.Mezo(23534, a.kulf_all);
  }
  m.Mezo(23532, a.lev_irsz);
  m.Mezo(23533, a.lev_varos);
  m.Mezo(23525, a.lev_utca);
  m.Mezo(23526, Jelleg(a.lev_jell));
  m.Mezo(23527, a.lev_hazsz);
  m.Mezo(23528, a.lev_epul);
  m.Mezo(23529, a.lev_lh);
  m.Mezo(23530, a.lev_em);
  m.Mezo(23531, a.lev_ajto);
  m.Mezo(23313, a.uinev);
  m.Mezo(23853, a.telefon);
  m.Mezo(23335, DatumErtek(k.Ekezd));
  m.Mezo(23336, DatumErtek(k.Evege));
  m.Mezo(12634, d.tajszam);
}

// The relationship code in the three parts the return asks: the first two characters of its
// display form, characters 3-4 and 14-15 of the stored code.
std::vector<std::string> KodReszek(const std::string& azon) {
  return {Karakterek(FoglKodKijelzes(azon), 0, 2), Karakterek(azon, 2, 2), Karakterek(azon, 13, 2)};
}

void Kiesesek(SorIro& m, const ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& kezd,
              const std::string& vege, const std::vector<std::string>& kod) {
  const JVtype& jv = JOGVISZrek;
  int sor = 0;
  const auto it = h.kiesok.find({jv.ssz, jv.jvssz});
  if (it == h.kiesok.end()) return;
  for (const KIESOMUNtype& p : it->second) {
    if (p.kezd < k.Ekezd || p.kezd > k.Evege || !BevallottKieses(p.allapot)) continue;
    // A page is opened only for a row that has to go on it.
    if (sor == kKiesoLaponkent) {
      ++lap;
      sor = 0;
      ui::ShowMessage("14-nél több kieső idő! Új dinamikus lapot kell nyitni!");
    }
    m.Mezo(kKiesoSorok[sor][0], lap, NullaFeltolt(TavolletKod(p.allapot), 2));
    m.Mezo(kKiesoSorok[sor][1], lap, DatumErtek(p.kezd));
    m.Mezo(kKiesoSorok[sor][2], lap, DatumErtek(p.vege));
    ++sor;
  }
  if (sor == 0) return;
  m.Mezo(14395, lap, DatumErtek(kezd));
  m.Mezo(14396, lap, DatumErtek(vege));
  m.Mezo(26076, lap, kod[0]);
  m.Mezo(10115, lap, kod[1]);
  m.Mezo(14420, lap, kod[2]);
}

}  // namespace

void Egy1558(ExportKornyezet& k, const HaviAdat1508& h, int dlap) {
  const JVtype& jv = JOGVISZrek;
  k.info1 = HaviInfo(k.honap);
  SorIro& m = k.mlista;
  m.Rewrite();
  const auto kod = KodReszek(jv.azon);
  const std::string kezd = BiztositasKezdete(jv, k.Ekezd);
  const std::string vege = BiztositasVege(jv, k.Evege);

  Fejlap(m, k);
  const bool afa3 = Karakterek(PELTArek.adosz, 9, 1) == "3";
  m.Mezo(jv.jelleg == 7 && afa3 ? 12673 : 14417, "X");
  m.Mezo(23339, "H");
  m.Mezo(26098, DatumErtek(kezd));
  m.Mezo(26099, DatumErtek(vege));
  m.Mezo(26074, kod[0]);
  m.Mezo(14394, kod[1]);
  m.Mezo(14419, kod[2]);
  const int32_t igeny = JOGVMUNKrek.vegzIgeny;
  if (igeny == 0)
    ui::ShowMessage(
        "Nem választotta ki az egyéni vállalkozó jogviszony lapján, hogy a tevékenysége milyen végzettséget igényel! "
        "Kérem, állítsa be!");
  else if (igeny == 1 || igeny == 2)
    m.Mezo(24150, igeny == 1 ? "N" : "I");
  m.Mezo(26279, jv.csalkedv == 1 ? "I" : "N");

  // The month's figures are every calculation's of the month together, as the lines below are:
  // each calculation holds its share of the month's minimum bases and allowances, so the first
  // alone would declare a part of the month (a sole trader's second calculation of 60,000 beside a
  // first carrying the floor holds 15,000 of the month's 120,000 pension base).
  bool r = false;
  BJtype b;
  double csaladi = 0;
  for (const BJtype* e : h.Eredmenyei(jv.ssz))
    if (e->jvssz == jv.jvssz) {
      r = true;
      b.TBalap += e->TBalap;
      b.szocado += e->szocado;
      b.aegbiztd += e->aegbiztd;
      b.anyugdd += e->anyugdd;
      b.nyugdd += e->nyugdd;
      b.adoalap += e->adoalap;
      b.szjam += e->szjam;
      b.szjakem += e->szjakem;
      csaladi += e->csalkedv + e->csalkedvjar_a;
    }
  // Without a result the amounts below count as nothing.
  if (r) {
    m.Mezo(23718, Egesz(b.TBalap));
    m.Mezo(8314, Egesz(b.szocado));
    m.Mezo(26146, Egesz(b.aegbiztd));
    m.Mezo(13866, Egesz(b.anyugdd));
  } else {
    ui::ShowMessage("Nem találok összesítő fájlt\r" + DolgozoNev());
  }

  double s3111 = 0, s3112 = 0, s3113 = 0, s6301 = 0, s6302 = 0, s6303 = 0;
  for (const JRtype* t : h.Tetelei(jv.ssz)) {
    if (t->jvssz != jv.jvssz) continue;
    if (KodCsoport(t->kod, "3111")) s3111 += t->sz_ert;
    if (KodCsoport(t->kod, "3112")) s3112 += t->sz_ert;
    if (KodCsoport(t->kod, "3113")) s3113 += t->sz_ert;
    if (KodCsoport(t->kod, "6301")) s6301 += t->sz_ert;
    if (KodCsoport(t->kod, "6302")) s6302 += t->sz_ert;
    if (KodCsoport(t->kod, "6303")) s6303 += t->sz_ert;
  }
  m.Mezo(26147, Egesz(s3111));
  m.Mezo(26151, Egesz(s3112));
  m.Mezo(8317, Egesz(s3113));
  m.Mezo(8961, Egesz(b.nyugdd));
  if (s6301 != 0 || s6302 != 0 || s6303 != 0) {
    m.Mezo(26148, Egesz(s6301));
    m.Mezo(26150, Egesz(s6302));
    m.Mezo(8962, Egesz(s6303));
    m.Mezo(26138, Egesz(b.adoalap));
    m.Mezo(26144, Egesz(b.szjam - b.szjakem));
    m.Mezo(26143, Egesz(csaladi));
  }
  Kiesesek(m, k, h, dlap, kezd, vege, kod);
}

void Export1558(ExportKornyezet& k, Valasztas1508& v) {
  k.Allapot("ÁNYK konfiguráció beolvasása");
  ABEVCONFbeolvasas();
  HaviAdat1508 h = HaviAdatFrissitve(k.honap);
  // A return states the absences starting within its trader's part of the month, and an
  // absence never runs past its month's end: the other months' working time is left unread.
  const auto honapKell = [&k](int ho) { return ho == k.honap || IdoszakHonapja(ho, k.Ekezd, k.Evege); };
  MunkaidoMasolatok(HelyiMasolatKell, honapKell);
  // Only the runs of the statuses the return lists are kept.
  h.kiesok = KiesoIdokJogviszonyonkent(BevallottKieses, honapKell);
  // Each trader's job entries are read when his line comes, not every employee's decoded at once.
  HelyiMasolatKell(EvFajl("JOGVMUNK.DTA"));
  DolgozoRekordHelyek munkak(HelyiMasolat(EvFajl("JOGVMUNK.DTA")), JVMtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  Frissites(EvFajl("DOLGOZOK.DTA"));
  // The list's relationships are read when their line comes, not decoded all at once.
  RecordFile jvlista(JVtype::kSize);
  int64_t jvDb = 0;
  if (const std::string ut = v.jvlistaFajl.empty() ? Utvonal(kJOGVISZMfajl) : v.jvlistaFajl;
      FajlLetezik(ut)) {
    jvlista.Assign(ut);
    jvlista.OpenRead();
    jvDb = jvlista.FileSize();
  }
  OpenForBlock jvNyitva(jvlista);
  // The list's lines by their employee code, top to bottom (a code of five digits or more is read
  // whole, not cut to its first four characters).
  std::map<int32_t, std::vector<size_t>> listaSorai;
  for (size_t i = 0; i < v.jvlista.size(); ++i) listaSorai[ListaJogviszony(v.jvlista[i]).first].push_back(i);

  bool mindKesz = true;
  const std::string ablakKezd = k.Ekezd, ablakVege = k.Evege;
  // The employees one at a time as they are read, into one buffer.
  DOLGOZOKtype d;
  ForEachRecord(HelyiMasolat(Utvonal(kDOLGOZOKfajl)), DOLGOZOKtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    d.FromBytes(p);
    const auto sajat = listaSorai.find(d.ssz);
    if (sajat == listaSorai.end()) return;
    for (size_t s : sajat->second) {
      auto& sor = v.jvlista[s];
      if (!sor.jelolt) continue;
      const int32_t n = ListaRekord(sor);
      if (n < 0 || n >= jvDb) continue;
      DOLGOZOKrek = d;
      if (jvlista.FilePos() != n) jvlista.Seek(n);
      JOGVISZrek.FromBytes(jvlista.ReadInPlace());
      JVMBetoltes(AdatEv + "." + HoSzoveg(k.honap) + ".31", munkak.Olvas<JVMtype>(JOGVISZrek.ssz));
      // The window narrows its period by every ticked trader's entry and exit; each return takes
      // the month cut to its own trader, so one trader's dates never drop another's absences.
      const std::string ho = AdatEv + "." + HoSzoveg(k.honap) + ".";
      k.Ekezd = BiztositasKezdete(JOGVISZrek, ho + "01");
      k.Evege = BiztositasVege(JOGVISZrek, ho + HoSzoveg(HoNapszam(static_cast<int>(SzamErtek(AdatEv)), k.honap)));
      Egy1558(k, h, 1);
      k.Ekezd = ablakKezd;
      k.Evege = ablakVege;
      const std::string nev = Levag(DolgozoNev());
      if (!ImportFajlKiadas(k, Fejlec1558(nev, k.info1), "E1558.TXT",
                            Nev1558(k.honap, JOGVISZrek.ssz, JOGVISZrek.jvssz))) {
        mindKesz = false;
        continue;
      }
      k.Allapot("1558 export elkészült: " + nev + " " + k.info1);
      sor.jelolt = false;
    }
  });
  if (jvlista.IsOpen()) jvNyitva.Close();
  const std::string utana = ExportKimenetLezaras(k);
  ExportZaroUzenet(
      k, ui::ShowMessage, mindKesz, utana,
      "Az exportálás sikeresen lezajlott.\rMiután betöltötte az ÁNYK-ba, beküldés előtt ellenőrizze az adatokat!");
}

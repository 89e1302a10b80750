#include "taxexport/m1508/Munkaltato1508.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/NyersRekordok.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/Szamfejtes.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "ui/Messages.h"

namespace {

const char* const kHianyzoDolgozo =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

}  // namespace

Torzs1508 Torzs1508Beolvasas(const std::function<void(const std::string&)>& frissites) {
  frissites(EvFajl("DOLGOZOK.DTA"));
  frissites(EvFajl("JOGVISZ.DTA"));
  Torzs1508 t;
  t.jogviszonyok = NyersRekordok<JVtype>(HelyiMasolat(EvFajl("JOGVISZ.DTA")));
  // Only the codes are asked of the employees: their whole records decoded are many times the file.
  const size_t hely = EgeszMezoHelye<DOLGOZOKtype>("ssz");
  ForEachRecord(
      HelyiMasolat(EvFajl("DOLGOZOK.DTA")), DOLGOZOKtype::kSize, [](int64_t) {},
      [&](const uint8_t* p) { t.dolgozok.insert(rec::GetI32(p + hely)); });
  return t;
}

namespace {

using Torzs = Torzs1508;

// The relationship is in the list; a relationship of an employee that is gone is reported and
// left out of the totals.
bool VanDolgozoja(const Torzs& t, int32_t ssz) {
  if (t.dolgozok.count(ssz)) return true;
  ui::ShowMessage(kHianyzoDolgozo);
  return false;
}

void Csik(ExportKornyezet& k, size_t i, size_t n) {
  if (k.csik && n > 0) k.csik(static_cast<int>((i + 1) * 100 / n));
}

void EzresSor(ExportKornyezet& k, int azon, double osszeg) {
  const int64_t e = Ezresek(osszeg);
  if (e != 0) k.mlista.Mezo(azon, OsszegErtek(e));
}

// The vocational training contribution and its base of the counted results, and the practical-
// training deduction of every relationship.
struct Szakkepzes {
  double TBalap = 0;
  double Szakk = 0;
  double D = 0;
};

// One month of the company into the totals. Each calculation's reduction is taken with its own
// job entry; `jvmDatum` is the day whose entry stands in for one no longer on file. A relationship
// that owes no contribution, barred on its sheet among them, is out of the base and the reduction
// alike, in the December settlement as in every month: no month charged it anything.
void SzakkepzesHonap(ExportKornyezet& k, const Torzs& t, const MunkaBejegyzesek1508& jvm, const HaviAdat1508& h,
                     const std::string& jvmDatum, Szakkepzes& sz) {
  for (size_t i = 0; i < t.jogviszonyok.size(); ++i) {
    Csik(k, i, t.jogviszonyok.size());
    const JVtype jv = t.jogviszonyok[i];
    if (!VanDolgozoja(t, jv.ssz)) continue;
    const std::vector<JVMtype> munkak = jvm.Dolgozoe(jv.ssz);
    for (const BJtype* r : h.Eredmenyei(jv.ssz)) {
      if (r->jvssz != jv.jvssz) continue;
      std::vector<JRtype> sorok;
      for (const JRtype* s : h.Tetelei(jv.ssz))
        if (s->jvssz == jv.jvssz && s->hanyadik == r->hanyadik) sorok.push_back(*s);
      const double napiora = SzamfejtesMunkaja(jv, r->JVMssz, jvmDatum, munkak).napiora;
      sz.D += SzakkGyakorlatiCsokkentes(sorok, *r, CONFIGrek, jv, PELTArek.adosz, napiora, false).alap;
    }
    if (SzakkMentesJogviszony(CONFIGrek, jv, PELTArek.adosz)) continue;
    for (const BJtype* r : h.Eredmenyei(jv.ssz)) {
      if (r->jvssz != jv.jvssz) continue;
      sz.TBalap += r->TBalap;
      sz.Szakk += r->Szakk;
    }
  }
}

// The sheet, when the counted results carry a contribution at all.
void SzakkepzesLap(ExportKornyezet& k, Szakkepzes& sz, const char* jelleg) {
  if (sz.Szakk == 0) return;
  // A month below nothing had no reduction: none is declared beside its negative base.
  sz.D = std::clamp(sz.D, 0.0, std::max(sz.TBalap, 0.0));
  k.mlista.Mezo(24232, jelleg);
  EzresSor(k, 24274, sz.TBalap);
  EzresSor(k, 24273, sz.D);
}

}  // namespace

void Aelolap(ExportKornyezet& k) {
  const ABEVCONFtype& a = ABEVCONFrek;
  auto& m = k.mlista;
  k.info1 = HaviInfo(k.honap);
  m.Mezo(7559, AdoszamErtek(a.adoszam));
  m.Mezo(7576, AdoszamErtek(a.jogeado));
  m.Mezo(7577, Karakterek(a.csalgazd, 0, 2) + Karakterek(a.csalgazd, 3, 5) + Karakterek(a.csalgazd, 9, 1));
  if (!Levag(a.vez_nev1).empty()) {
    m.Mezo(8965, a.adoazon);
    m.Mezo(6275, a.titulus1);
    m.Mezo(14807, a.vez_nev1);
    m.Mezo(14808, a.ker_nev1);
    m.Mezo(20036, a.titulus2);
    m.Mezo(20037, a.vez_nev2);
    m.Mezo(20038, a.ker_nev2);
  } else {
    m.Mezo(7560, a.cegnev);
  }
  if (a.kulfoldi) {
    m.Mezo(20709, "X");
    m.Mezo(20710, a.kulf_all);
  }
  m.Mezo(7561, a.all_irsz);
  m.Mezo(7562, a.all_varos);
  m.Mezo(7563, a.all_utca);
  m.Mezo(7564, KodtablaTetel(KozteruletJellegTabla(), a.all_jell));
  m.Mezo(7565, a.all_hazsz);
  m.Mezo(7566, a.all_epul);
  m.Mezo(7567, a.all_lh);
  m.Mezo(7568, a.all_em);
  m.Mezo(7569, a.all_ajto);
  m.Mezo(9017, a.lev_irsz);
  m.Mezo(9018, a.lev_varos);
  m.Mezo(9019, a.lev_utca);
  // The form knows the post-office box only by its short mark.
  m.Mezo(9020, a.lev_jell == 9 ? std::string("Pf") : KodtablaTetel(KozteruletJellegTabla(), a.lev_jell));
  m.Mezo(9021, a.lev_hazsz);
  m.Mezo(9022, a.lev_epul);
  m.Mezo(9023, a.lev_lh);
  m.Mezo(9024, a.lev_em);
  m.Mezo(9025, a.lev_ajto);
  m.Mezo(7571, a.uinev);
  m.Mezo(7570, a.telefon);
  m.Mezo(7572, DatumErtek(k.Ekezd));
  m.Mezo(7573, DatumErtek(k.Evege));
  if (CONFIGrek.adomod == 1) m.Mezo(24279, "X");
}

void A0101(ExportKornyezet& k, const HaviAdat1508& h, const Torzs1508& t) {
  static const size_t kJvSsz = EgeszMezoHelye<JVtype>("ssz"), kJvJvssz = EgeszMezoHelye<JVtype>("jvssz");

  // T is the income tax on the group A items of every relationship: each line's share added up,
  // so that several lines are all counted in the split of the cafeteria tax.
  double T = 0, cafSZJA = 0, cafEHO10 = 0, cafEHO27 = 0;
  for (size_t i = 0; i < t.jogviszonyok.size(); ++i) {
    Csik(k, i, t.jogviszonyok.size());
    // Only the relationship's keys are asked here.
    const int32_t ssz = t.jogviszonyok.Egesz(i, kJvSsz), jvssz = t.jogviszonyok.Egesz(i, kJvJvssz);
    if (!VanDolgozoja(t, ssz)) continue;
    double SA = 0, SB = 0;
    for (const JRtype* s : h.Tetelei(ssz)) {
      if (s->jvssz != jvssz) continue;
      if (KodCsoport(s->kod, {"8501", "8508", "8509", "8598", "8599"})) {
        SA += s->sz_ert;
        T += Kerekit(0, s->sz_ert * evesallando::kCafeteriaSzorzo * evesallando::kSzjaKulcs);
      }
      if (KodCsoport(s->kod, {"8502", "8503", "8504", "8515", "8506", "2203", "3201"})) SB += s->sz_ert;
    }
    if (SA == 0 && SB == 0) continue;
    for (const BJtype* r : h.Eredmenyei(ssz)) {
      if (r->jvssz != jvssz) continue;
      cafSZJA += r->CafjSZJA;
      cafEHO10 += r->CafjEHO10;
      cafEHO27 += r->CafjEHO27;
    }
  }
  if (Ezresek(T) != 0)
    ui::ShowMessage(
        "FIGYELEM!!! Kérem ellenőrizze a 1508A-01-01 lapon a cafeteria SZJA megbontását (a Cafeteria adó tábla "
        "alapján)!");
  EzresSor(k, 19930, T);
  EzresSor(k, 19931, cafSZJA - T);
  EzresSor(k, 23216, cafEHO10);
  EzresSor(k, 20713, cafEHO27);
}

void A0102(ExportKornyezet& k, const HaviAdat1508& h, const Torzs1508& t, const MunkaBejegyzesek1508& jvm) {
  Szakkepzes sz;
  SzakkepzesHonap(k, t, jvm, h, AdatEv + "." + HoSzoveg(k.honap) + ".31", sz);
  SzakkepzesLap(k, sz, "1");
}

void A0102Elszamolas(ExportKornyezet& k) {
  if (!ui::YesNo("FIGYELEM! Mivel a szakképzési hozzájárulásra vonatkozóan most elszámolást kell benyújtani, az "
                 "ÁNYK-ba történő átadás után ellenőrizze az adatokat a \"Lekérdezések -> Könyveléshez legyűjtések "
                 "-> Szakképzési hozzájárulás tábla\" adatai alapján! Megértette és továbbmehetünk?")) {
    ui::ShowMessage(
        "FIGYELEM! Mivel nem fogadta el a leírtakat, a SZAKKÉPZÉSI HOZZÁJÁRULÁS ELSZÁMOLÁSA NEM KERÜLT ÁTADÁSRA. "
        "Ezt Önnek kézzel kell majd kitölteni a bevallásban!");
    return;
  }
  const Torzs t = Torzs1508Beolvasas();
  Szakkepzes sz;
  const MunkaBejegyzesek1508 jvm = MunkaBejegyzesBeolvasas();
  // Each month takes its own job entry, as its calculation did.
  for (int ho = 1; ho <= 12; ++ho)
    SzakkepzesHonap(k, t, jvm, HaviAdatFrissitve(ho), AdatEv + "." + HoSzoveg(ho) + ".31", sz);
  SzakkepzesLap(k, sz, "2");
}

#include "taxexport/m1508/Kedvezmeny1508.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

namespace {

void HaNemNulla(SorIro& ml, int mezo, int lap, double v) {
  if (v != 0) ml.Mezo(mezo, lap, Egesz(v));
}

// The insured period and the relationship code that open the sheet.
void Fejlec(ExportKornyezet& k, int lap, const std::string& azon) {
  auto& ml = k.mlista;
  ml.Mezo(22494, lap, DatumErtek(BiztositasKezdete(JOGVISZrek, k.Ekezd)));
  ml.Mezo(22495, lap, DatumErtek(BiztositasVege(JOGVISZrek, k.Evege)));
  const auto reszek = AzonositoReszek(azon);
  int mezo = 22496;
  for (const auto& r : reszek) ml.Mezo(mezo++, lap, r);
}

void KedvezmenyIdoszak(ExportKornyezet& k, int lap) {
  k.mlista.Mezo(23698, lap, DatumErtek(BiztositasKezdete(JOGVISZrek, k.Ekezd)));
  k.mlista.Mezo(23699, lap, DatumErtek(BiztositasVege(JOGVISZrek, k.Evege)));
}

const BJtype* Szamfejtes(const HaviAdat1508& h, int32_t hanyadik) {
  for (const BJtype* r : h.Eredmenyei(JOGVISZrek.ssz))
    if (r->jvssz == JOGVISZrek.jvssz && r->hanyadik == hanyadik) return r;
  return nullptr;
}

// The relationship's month as the payroll charged it: every calculation of it, whichever one
// carries the allowance line, since the sheet declares the relationship's whole tax.
struct HaviSzocho {
  double TBalap = 0, szocado = 0, rehabAlap = 0, rehabKedvezmeny = 0;
};
HaviSzocho JogviszonyHonapja(const HaviAdat1508& h) {
  HaviSzocho o;
  for (const BJtype* r : h.Eredmenyei(JOGVISZrek.ssz)) {
    if (r->jvssz != JOGVISZrek.jvssz) continue;
    o.TBalap += r->TBalap;
    o.szocado += r->szocado;
    o.rehabAlap += r->RehabKedvAlap;
    o.rehabKedvezmeny += RehabKedvezmeny(*r);
  }
  return o;
}

bool KedvezmenySor(const JRtype& t) { return KodCsoport(t.kod, "44") && t.sz_ert != 0; }

// `alap` and `ertek`: the base and the value of the allowance's lines of the month.
void Kedvezmeny44Lap(ExportKornyezet& k, int lap, const SzochoKedvezmenyTipus* e, double alap, double ertek,
                     const HaviSzocho& o, double napiora) {
  auto& ml = k.mlista;
  KedvezmenyIdoszak(k, lap);
  ml.Mezo(23771, lap, Egesz(o.TBalap));
  ml.Mezo(23772, lap, Egesz(o.szocado));

  // The groups fill the sheet differently: A base, value and allowance; B base and value only;
  // C base, value and allowance. The allowance is the payroll's own (`SzochoKedvezmenyOsszege`).
  double kedvezmeny = 0, felett = 0;
  if (e) {
    namespace ea = evesallando;
    const double plafon = SzochoKedvezmenyPlafon(e->kod, napiora);
    const double eredeti = std::max(alap, 0.0);
    alap = std::min(eredeti, plafon);
    if (e->csoport != SzochoKedvCsoport::B) kedvezmeny = SzochoKedvezmenyOsszege(*e, alap, napiora);
    if ((e->kod == 4403 || e->kod == 4409) && eredeti != 0 && plafon == 0)
      ui::ShowMessage("Hibás napi óraszám beállítás a dolgozónál, rossz lesz az export: " + DolgozoNev());
    // Whatever the allowance did not cover is taxed: the base above the ceiling, the items kept
    // out of the allowance's base (a bonus of the exclusion list, sick-leave pay when the
    // setting says so) and every other calculation of the month.
    const double kulcs = e->kod == 4416 ? ea::kSzochoDoktoriKulcs : ea::kSzochoKulcs;
    felett = Kerekit(0, std::max(o.TBalap - alap, 0.0) * kulcs);
  }
  // An unknown code leaves every base, value and allowance at 0.
  auto csak = [e](SzochoKedvCsoport cs, double v) { return e && e->csoport == cs ? v : 0.0; };
  using enum SzochoKedvCsoport;
  ml.Mezo(24014, lap, e ? e->kiirt : "");
  HaNemNulla(ml, 24015, lap, csak(B, alap));
  HaNemNulla(ml, 24016, lap, csak(B, ertek));
  HaNemNulla(ml, 24017, lap, csak(A, alap));
  HaNemNulla(ml, 24018, lap, csak(A, ertek));
  HaNemNulla(ml, 24019, lap, csak(C, alap));
  HaNemNulla(ml, 24020, lap, csak(C, ertek));
  HaNemNulla(ml, 24026, lap, csak(A, kedvezmeny));
  HaNemNulla(ml, 24028, lap, csak(C, kedvezmeny));
  ml.Mezo(24032, lap, Egesz(felett));
}

void RehabLap(ExportKornyezet& k, int lap, const std::string& azon, const HaviSzocho& o) {
  auto& ml = k.mlista;
  Fejlec(k, lap, azon);
  if (JOGVISZrek.jvfajt != 6) return;
  KedvezmenyIdoszak(k, lap);
  ml.Mezo(24014, lap, "03");
  ml.Mezo(23771, lap, Egesz(o.TBalap));
  ml.Mezo(23772, lap, Egesz(o.szocado));
  ml.Mezo(24015, lap, Egesz(o.rehabAlap));
  // The allowance the payroll took, so the return agrees with the payslip and the register.
  ml.Mezo(24016, lap, Egesz(o.rehabKedvezmeny));
  ml.Mezo(24032, lap, Egesz(std::max(o.szocado - o.rehabKedvezmeny, 0.0)));
}

// A scheme period's end as the sheet writes it: an open end stays open (eight blanks).
std::string SemaVege(const JVtype& jv, const std::string& Evege) {
  if (DatumUres(jv.spvege)) return kUresDatum;
  std::string v = jv.spvege;
  if (!DatumUres(jv.kilep) && jv.kilep < v) v = jv.kilep;
  return v > Evege ? Evege : v;
}

std::string SemaKezdete(const JVtype& jv, const std::string& Ekezd) {
  std::string v = jv.spkezd < jv.belep ? jv.belep : jv.spkezd;
  return v < Ekezd ? Ekezd : v;
}

const char* SemaKod(int32_t jvfajt) {
  switch (jvfajt) {
    case 1: case 2: return "1";
    case 3: return "2";
    case 4: return "3";
    case 5: return "5";
    default: return nullptr;
  }
}

}  // namespace

SzochoLap SzochoLapja(const HaviAdat1508& h, int32_t ssz, int32_t jvssz) {
  for (const JRtype* t : h.Tetelei(ssz))
    if (t->jvssz == jvssz && KedvezmenySor(*t)) return SzochoLap::M12;
  bool rehab = false;
  double start = 0;
  for (const BJtype* r : h.Eredmenyei(ssz)) {
    if (r->jvssz != jvssz) continue;
    rehab = rehab || r->RehabKedvAlap != 0;
    start += r->ST1alap + r->ST2alap;
  }
  return rehab ? SzochoLap::M12 : start != 0 ? SzochoLap::M11 : SzochoLap::M05;
}

void M12(ExportKornyezet& k, const HaviAdat1508& h, const MunkaBejegyzesek1508& munkak, int lap,
         const std::string& jogviszony_azon) {
  const JVtype& jv = JOGVISZrek;
  const std::vector<const JRtype*> tetelek = h.Tetelei(jv.ssz);
  const JRtype* elso = nullptr;
  for (const JRtype* t : tetelek)
    if (t->jvssz == jv.jvssz && KedvezmenySor(*t)) {
      elso = t;
      break;
    }
  if (!elso) {
    RehabLap(k, lap, jogviszony_azon, JogviszonyHonapja(h));
    return;
  }
  const BJtype* b = Szamfejtes(h, elso->hanyadik);
  if (!b) {
    // The allowance cannot be written without its calculation; left unsaid, the return would
    // simply go without it.
    ui::ShowMessage("Nem találom " + DolgozoNev() + " " + std::to_string(jv.jvssz) + ". jogviszonyának " +
                    HonapNev(h.honap) + " havi számfejtését, amelyhez a(z) " + Levag(elso->kod) +
                    " kódú kedvezmény tétel tartozik! A kedvezmény nem kerül átadásra az M11-M12 lapon, "
                    "futtassa le a hibaellenőrzést!");
    return;
  }
  // The same allowance taken again on another calculation of the month adds to it (the payroll
  // asks how much of it that calculation takes); the month has one ceiling.
  const SzochoKedvezmenyTipus* e = SzochoKedvezmenyTetele(elso->kod);
  double alap = 0, ertek = 0;
  for (const JRtype* t : tetelek) {
    if (t->jvssz != jv.jvssz || !KedvezmenySor(*t)) continue;
    if (e ? SzochoKedvezmenyTetele(t->kod) != e : Levag(t->kod) != Levag(elso->kod)) continue;
    alap += std::max(t->sz_alap, 0.0);
    ertek += t->sz_ert;
  }
  Fejlec(k, lap, jogviszony_azon);
  const JVMtype m =
      SzamfejtesMunkaja(jv, b->JVMssz, AdatEv + "." + HoSzoveg(h.honap) + ".31", munkak.Dolgozoe(jv.ssz));
  Kedvezmeny44Lap(k, lap, e, alap, ertek, JogviszonyHonapja(h), m.napiora);
}

void M11(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon) {
  const JVtype& jv = JOGVISZrek;
  const int32_t mod = jv.jvfajt;
  const bool start13 = mod >= 1 && mod <= 3;
  double A45 = 0, V45 = 0, A13 = 0, V13 = 0, A20 = 0, V20 = 0;
  for (const JRtype* t : h.Tetelei(jv.ssz)) {
    if (t->jvssz != jv.jvssz) continue;
    auto ad = [t](double& a, double& v) {
      a += t->sz_alap;
      v += t->sz_ert;
    };
    // The schemes differ in which sum their first- and second-period lines feed.
    if (KodCsoport(t->kod, "4301")) {
      if (mod == 4 || mod == 5) ad(A45, V45);
      if (start13) ad(A13, V13);
    }
    if (KodCsoport(t->kod, "4302")) {
      if (mod == 4) ad(A13, V13);
      if (start13) ad(A20, V20);
    }
  }

  double TB = 0, SZ = 0, ST = 0;
  bool munkaidoMegvan = false;
  for (const BJtype* r : h.Eredmenyei(jv.ssz)) {
    if (r->jvssz != jv.jvssz) continue;
    TB += r->TBalap;
    SZ += r->szocado;
    ST += r->ST1alap + r->ST2alap;
    if (!r->jogosult || munkaidoMegvan) continue;
    for (const HMIDtype* m : h.Munkaidei(r->ssz))
      if (m->jvssz == r->jvssz && m->hanyadik == r->hanyadik) {
        HMIDrek = *m;
        munkaidoMegvan = true;
        break;
      }
    if (!munkaidoMegvan && r->modszer == 0) {
      ui::ShowMessage("Nem találom a munkaidő adatfájlt! Futtassa le a hibaellenőrzést!");
      HMIDalapertek();
    }
  }
  if (ST == 0 || mod == 6) return;

  auto& ml = k.mlista;
  ml.Mezo(23638, lap, Egesz(TB));
  ml.Mezo(23639, lap, Egesz(SZ));
  if (A45 != 0) {
    ml.Mezo(23594, lap, Egesz(A45));
    ml.Mezo(23596, lap, Egesz(V45));
  }
  if (A13 != 0) {
    ml.Mezo(23597, lap, Egesz(A13));
    ml.Mezo(23598, lap, Egesz(V13));
  }
  if (A20 != 0) {
    ml.Mezo(23601, lap, Egesz(A20));
    ml.Mezo(23602, lap, Egesz(V20));
  }
  namespace ea = evesallando;
  if (V13 != 0) ml.Mezo(23723, lap, OsszegErtek(KerekitParosra(A13 * ea::kStartFizetendo1)));
  if (V20 != 0) ml.Mezo(23725, lap, OsszegErtek(KerekitParosra(A20 * ea::kStartFizetendo2)));
  ml.Mezo(23751, lap, Egesz(Kerekit(0, (TB - (A45 + A13 + A20)) * ea::kSzochoKulcs)));
  ml.Mezo(21200, lap, DatumErtek(SemaKezdete(jv, k.Ekezd)));
  ml.Mezo(21201, lap, DatumErtek(SemaVege(jv, k.Evege)));
  if (const char* kod = SemaKod(mod)) ml.Mezo(22485, lap, kod);
  ml.Mezo(22479, lap, DatumErtek(BiztositasKezdete(jv, k.Ekezd)));
  ml.Mezo(22480, lap, DatumErtek(BiztositasVege(jv, k.Evege)));
  const auto reszek = AzonositoReszek(jogviszony_azon);
  int mezo = 22481;
  for (const auto& r : reszek) ml.Mezo(mezo++, lap, r);
}

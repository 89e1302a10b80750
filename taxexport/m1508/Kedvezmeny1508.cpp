/*
 * Writes the social contribution tax sheets of one relationship and compares the declared tax with
 * the payroll's. JogviszonyHonapja gathers pointers to the month's calculations and item lines out
 * of HaviAdat1508, and the choice of sheet, the sheets and the comparison all start from such a
 * collection, so they see the same data. Payroll functions work out the amounts from it, and the
 * code here places them under field codes on k.mlista. JOGVISZrek must hold the relationship being
 * exported.
 */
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

// Leaves the field out altogether for 0; a field that must appear even as 0 goes through Mezo
// directly.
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

// hanyadik tells the calculations of one month apart. The result is null when none matches, which
// the caller has to check.
const BJtype* Szamfejtes(const HaviAdat1508& h, int32_t hanyadik) {
  for (const BJtype* r : h.Eredmenyei(JOGVISZrek.ssz))
    if (r->jvssz == JOGVISZrek.jvssz && r->hanyadik == hanyadik) return r;
  return nullptr;
}

// The relationship's month as the payroll recorded it: every calculation of it, whichever one
// carries the allowance line, since the sheet declares the relationship's whole tax.
SzochoHonap JogviszonyHonapja(const HaviAdat1508& h, int32_t ssz, int32_t jvssz) {
  SzochoHonap o;
  for (const BJtype* r : h.Eredmenyei(ssz))
    if (r->jvssz == jvssz) o.eredmenyek.push_back(r);
  for (const JRtype* t : h.Tetelei(ssz))
    if (t->jvssz == jvssz) o.tetelek.push_back(t);
  return o;
}

void Kedvezmeny44Lap(ExportKornyezet& k, int lap, const SzochoKedvezmenyLap& l, double napiora) {
  auto& ml = k.mlista;
  KedvezmenyIdoszak(k, lap);
  ml.Mezo(23771, lap, Egesz(l.TBalap));
  ml.Mezo(23772, lap, Egesz(l.szocado));
  const SzochoKedvezmenyTipus* e = l.tipus;
  // The ceiling is worked out from the daily hours, so 0 beside a positive base points to wrong
  // hours. This only warns, and the sheet is still written. l.elso is read without a test, so the
  // caller must have made sure of it.
  if (e && (e->kod == 4403 || e->kod == 4409) && l.elso->sz_alap > 0 && SzochoKedvezmenyPlafon(e->kod, napiora) == 0)
    ui::ShowMessage("Hibás napi óraszám beállítás a dolgozónál, rossz lesz az export: " + DolgozoNev());
  // The groups fill the sheet differently: A base, value and allowance; B base and value only;
  // C base, value and allowance. An unknown code leaves every one of them at 0.
  auto csak = [e](SzochoKedvCsoport cs, double v) { return e && e->csoport == cs ? v : 0.0; };
  using enum SzochoKedvCsoport;
  ml.Mezo(24014, lap, e ? e->kiirt : "");
  HaNemNulla(ml, 24015, lap, csak(B, l.alap));
  HaNemNulla(ml, 24016, lap, csak(B, l.kedvezmeny));
  // For group A with a base of 100000 and an allowance of 14500, 24017 gets 100000 while 24018 and
  // 24026 both get 14500; the fields of B and C receive 0 and are left out.
  HaNemNulla(ml, 24017, lap, csak(A, l.alap));
  HaNemNulla(ml, 24018, lap, csak(A, l.kedvezmeny));
  HaNemNulla(ml, 24019, lap, csak(C, l.alap));
  HaNemNulla(ml, 24020, lap, csak(C, l.kedvezmeny));
  HaNemNulla(ml, 24026, lap, csak(A, l.kedvezmeny));
  HaNemNulla(ml, 24028, lap, csak(C, l.kedvezmeny));
  ml.Mezo(24032, lap, Egesz(l.felett));
}

void RehabLap(ExportKornyezet& k, int lap, const std::string& azon, const SzochoHonap& o) {
  auto& ml = k.mlista;
  Fejlec(k, lap, azon);
  // The heading is already written at this point; only jvfajt 6 goes on to the allowance fields.
  if (JOGVISZrek.jvfajt != 6) return;
  const SzochoRehabLap l = SzochoRehabLapja(o);
  KedvezmenyIdoszak(k, lap);
  ml.Mezo(24014, lap, "03");
  ml.Mezo(23771, lap, Egesz(l.TBalap));
  ml.Mezo(23772, lap, Egesz(l.szocado));
  ml.Mezo(24015, lap, Egesz(l.alap));
  // The allowance the payroll took, so the return agrees with the payslip and the register.
  ml.Mezo(24016, lap, Egesz(l.kedvezmeny));
  ml.Mezo(24032, lap, Egesz(l.felett));
}

// A scheme period's end as the sheet writes it: an open end stays open (eight blanks).
std::string SemaVege(const JVtype& jv, const std::string& Evege) {
  // An open scheme end is returned at once, even when the relationship has a leaving date.
  // Otherwise the earliest of three days wins: a scheme end on the 20th, leaving on the 12th and a
  // period end on the 31st give the 12th.
  if (DatumUres(jv.spvege)) return kUresDatum;
  std::string v = jv.spvege;
  if (!DatumUres(jv.kilep) && jv.kilep < v) v = jv.kilep;
  return v > Evege ? Evege : v;
}

std::string SemaKezdete(const JVtype& jv, const std::string& Ekezd) {
  // The latest of three days wins: a scheme from the 5th, entry on the 10th and a period from the
  // 1st give the 10th.
  std::string v = jv.spkezd < jv.belep ? jv.belep : jv.spkezd;
  return v < Ekezd ? Ekezd : v;
}

const char* SemaKod(int32_t jvfajt) {
  switch (jvfajt) {
    case 1: case 2: return "1";
    case 3: return "2";
    case 4: return "3";
    case 5: return "5";
    // Null makes M11 leave field 22485 out.
    default: return nullptr;
  }
}

}  // namespace

SzochoLap SzochoLapja(const HaviAdat1508& h, int32_t ssz, int32_t jvssz) {
  return SzochoLapja(JogviszonyHonapja(h, ssz, jvssz));
}

std::optional<std::pair<double, double>> SzochoElteres(const HaviAdat1508& h, const MunkaBejegyzesek1508& munkak) {
  const JVtype& jv = JOGVISZrek;
  const SzochoHonap o = JogviszonyHonapja(h, jv.ssz, jv.jvssz);
  if (o.eredmenyek.empty()) return std::nullopt;
  // Day 31 serves for every month: as text it sorts on or after each real day, so the month's
  // length is not needed.
  const std::string vege = AdatEv + "." + HoSzoveg(h.honap) + ".31";
  const auto napiora = [&](int32_t JVMssz) { return SzamfejtesMunkaja(jv, JVMssz, vege, munkak.Dolgozoe(jv.ssz)).napiora; };
  // Both sides are rounded before they are compared, so 1000.4 against 999.8 counts as agreement,
  // both being 1000.
  const double bevallas = Kerekit(0, BevallottSzochoFizetendo(o, jv.jvfajt, napiora));
  const double bergyartas = Kerekit(0, SzochoFizetendo(o));
  if (bevallas == bergyartas) return std::nullopt;
  return std::pair{bevallas, bergyartas};
}

void M12(ExportKornyezet& k, const HaviAdat1508& h, const MunkaBejegyzesek1508& munkak, int lap,
         const std::string& jogviszony_azon) {
  const JVtype& jv = JOGVISZrek;
  const SzochoHonap o = JogviszonyHonapja(h, jv.ssz, jv.jvssz);
  const std::string vege = AdatEv + "." + HoSzoveg(h.honap) + ".31";
  const auto napiora = [&](int32_t JVMssz) { return SzamfejtesMunkaja(jv, JVMssz, vege, munkak.Dolgozoe(jv.ssz)).napiora; };
  const SzochoKedvezmenyLap l = SzochoKedvezmenyLapja(o, napiora);
  // Without an allowance line the rehabilitation sheet is tried. Past this test l.elso is set, as
  // the lookup and Kedvezmeny44Lap require.
  if (!l.elso) {
    RehabLap(k, lap, jogviszony_azon, o);
    return;
  }
  const BJtype* b = Szamfejtes(h, l.elso->hanyadik);
  if (!b) {
    // The allowance cannot be written without its calculation; left unsaid, the return would
    // simply go without it.
    ui::ShowMessage("Nem találom " + DolgozoNev() + " " + std::to_string(jv.jvssz) + ". jogviszonyának " +
                    HonapNev(h.honap) + " havi számfejtését, amelyhez a(z) " + Levag(l.elso->kod) +
                    " kódú kedvezmény tétel tartozik! A kedvezmény nem kerül átadásra az M11-M12 lapon, "
                    "futtassa le a hibaellenőrzést!");
    return;
  }
  // The heading waits until the calculation is found, so a failed lookup leaves no heading without
  // content.
  Fejlec(k, lap, jogviszony_azon);
  Kedvezmeny44Lap(k, lap, l, napiora(b->JVMssz));
}

void M11(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon) {
  const JVtype& jv = JOGVISZrek;
  const int32_t mod = jv.jvfajt;
  const SzochoHonap o = JogviszonyHonapja(h, jv.ssz, jv.jvssz);
  bool munkaidoMegvan = false;
  for (const BJtype* r : o.eredmenyek) {
    // The first calculation with jogosult set and a matching working-time record fills the shared
    // HMIDrek, and later ones are passed over. Where modszer is 0 and the record is missing, the
    // user is told and HMIDrek is reset, but the export goes on.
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
  const SzochoStartLap l = SzochoStartLapja(o, mod);
  // jvfajt 6 has its allowance on M12, through RehabLap.
  if (l.start == 0 || mod == 6) return;

  auto& ml = k.mlista;
  ml.Mezo(23638, lap, Egesz(l.TBalap));
  ml.Mezo(23639, lap, Egesz(l.szocado));
  if (l.A45 != 0) {
    ml.Mezo(23594, lap, Egesz(l.A45));
    ml.Mezo(23596, lap, Egesz(l.V45));
  }
  if (l.A13 != 0) {
    ml.Mezo(23597, lap, Egesz(l.A13));
    ml.Mezo(23598, lap, Egesz(l.V13));
  }
  if (l.A20 != 0) {
    ml.Mezo(23601, lap, Egesz(l.A20));
    ml.Mezo(23602, lap, Egesz(l.V20));
  }
  // These two fields depend on the amounts V13 and V20 and not on the bases, and the cast drops a
  // fraction instead of rounding it.
  if (l.V13 != 0) ml.Mezo(23723, lap, OsszegErtek(static_cast<int64_t>(l.fizetendo10)));
  if (l.V20 != 0) ml.Mezo(23725, lap, OsszegErtek(static_cast<int64_t>(l.fizetendo20)));
  ml.Mezo(23751, lap, Egesz(l.felett));
  ml.Mezo(21200, lap, DatumErtek(SemaKezdete(jv, k.Ekezd)));
  ml.Mezo(21201, lap, DatumErtek(SemaVege(jv, k.Evege)));
  if (const char* kod = SemaKod(mod)) ml.Mezo(22485, lap, kod);
  ml.Mezo(22479, lap, DatumErtek(BiztositasKezdete(jv, k.Ekezd)));
  ml.Mezo(22480, lap, DatumErtek(BiztositasVege(jv, k.Evege)));
  const auto reszek = AzonositoReszek(jogviszony_azon);
  // The field numbers run on from 22481 in the order of the parts, so that order decides which
  // part lands in which field.
  int mezo = 22481;
  for (const auto& r : reszek) ml.Mezo(mezo++, lap, r);
}

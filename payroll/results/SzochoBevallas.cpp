#include "payroll/results/SzochoBevallas.h"

#include <algorithm>

#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

namespace ea = evesallando;

bool StartSor(const JRtype& t) { return KodKezdete(t.kod, "4301") || KodKezdete(t.kod, "4302"); }
bool KedvezmenySorErtekkel(const JRtype& t) { return KodKezdete(t.kod, "44") && t.sz_ert != 0; }

double Osszeg(const SzochoHonap& h, double BJtype::*mezo) {
  double s = 0;
  for (const BJtype* r : h.eredmenyek) s += r->*mezo;
  return s;
}

// The 27 % the form charges on an allowance's base, which the allowance then lowers.
double AlapAdoja(double alap) { return Kerekit(0, alap * ea::kSzochoKulcs); }

// The month's tax on the base above the allowance's (24032): the calculations' tax less the
// sheet's 27 % of the base the allowance covers, worked from the bases and never as the payroll's
// payable less the rest of the sheet, so a wrong allowance shows as a return that differs from
// the payroll. Each calculation's tax was rounded on its own, the sheet's base once for the month,
// so a forint or so below nothing may remain: that stays. Anything further below is no remainder
// of rounding, and no tax is declared negative for it.
double Maradek(const SzochoHonap& h, double maradek) {
  const double kerekites = static_cast<double>(h.eredmenyek.size()) + 1;
  return maradek < 0 && maradek < -kerekites ? 0 : maradek;
}

}  // namespace

double SzochoFizetendo(const SzochoHonap& h) {
  double s = 0;
  for (const BJtype* r : h.eredmenyek) s += SzochoRehabUtan(*r) - r->EgyebSzochoKedv;
  for (const JRtype* t : h.tetelek)
    if (StartSor(*t)) s -= t->sz_ert;
  return s;
}

SzochoLap SzochoLapja(const SzochoHonap& h) {
  for (const JRtype* t : h.tetelek)
    if (KedvezmenySorErtekkel(*t)) return SzochoLap::M12;
  bool rehab = false;
  double start = 0;
  for (const BJtype* r : h.eredmenyek) {
    rehab = rehab || r->RehabKedvAlap != 0;
    start += r->ST1alap + r->ST2alap;
  }
  return rehab ? SzochoLap::M12 : start != 0 ? SzochoLap::M11 : SzochoLap::M05;
}

SzochoKedvezmenyLap SzochoKedvezmenyLapja(const SzochoHonap& h, const std::function<double(int32_t)>& napiora) {
  SzochoKedvezmenyLap l;
  l.TBalap = Osszeg(h, &BJtype::TBalap);
  l.szocado = Osszeg(h, &BJtype::szocado);
  for (const JRtype* t : h.tetelek)
    if (KedvezmenySorErtekkel(*t)) {
      l.elso = t;
      break;
    }
  if (!l.elso) return l;
  l.tipus = SzochoKedvezmenyTetele(l.elso->kod);
  // Only the lines of the first line's row: a second allowance of the month has no place here,
  // and its base would swell this one's.
  std::vector<SzochoKedvezmenySor> sorok;
  double ertek = 0;
  for (const JRtype* t : h.tetelek) {
    if (!KodKezdete(t->kod, "44") || StartSor(*t)) continue;
    if (l.tipus ? SzochoKedvezmenyTetele(t->kod) != l.tipus : Levag(t->kod) != Levag(l.elso->kod)) continue;
    int32_t JVMssz = t->JVMssz;
    for (const BJtype* r : h.eredmenyek)
      if (r->hanyadik == t->hanyadik) JVMssz = r->JVMssz;
    sorok.push_back({t->sz_alap, napiora(JVMssz)});
    ertek += t->sz_ert;
  }
  if (!l.tipus) {
    l.felett = Maradek(h, l.szocado);
    return l;
  }
  const SzochoHaviKedvezmeny honap = SzochoKedvezmenyHonapja(*l.tipus, sorok);
  l.kedvezmeny = ertek;
  l.alap = honap.alap;
  // Less taken than the month's base allows (an amount typed lower, a cut to the tax): the base
  // declared is the one that allowance covers, the rest is taxed.
  if (ertek >= 0 && ertek < honap.osszeg)
    l.alap = std::min(l.alap, Kerekit(0, ertek / SzochoKedvCsoportKulcs(l.tipus->csoport)));
  l.felett = Maradek(h, l.szocado - AlapAdoja(l.alap));
  return l;
}

SzochoRehabLap SzochoRehabLapja(const SzochoHonap& h) {
  SzochoRehabLap l;
  l.TBalap = Osszeg(h, &BJtype::TBalap);
  l.szocado = Osszeg(h, &BJtype::szocado);
  for (const BJtype* r : h.eredmenyek) {
    l.alap += r->RehabKedvAlap;
    l.kedvezmeny += RehabKedvezmeny(*r);
  }
  l.felett = Maradek(h, l.szocado - AlapAdoja(l.alap));
  return l;
}

SzochoStartLap SzochoStartLapja(const SzochoHonap& h, int32_t jvfajt) {
  SzochoStartLap l;
  const bool start13 = jvfajt >= 1 && jvfajt <= 3;
  for (const JRtype* t : h.tetelek) {
    auto ad = [t](double& a, double& v) {
      a += t->sz_alap;
      v += t->sz_ert;
    };
    // The schemes differ in which sum their first- and second-period lines feed.
    if (KodKezdete(t->kod, "4301")) {
      if (jvfajt == 4 || jvfajt == 5) ad(l.A45, l.V45);
      if (start13) ad(l.A13, l.V13);
    }
    if (KodKezdete(t->kod, "4302")) {
      if (jvfajt == 4) ad(l.A13, l.V13);
      if (start13) ad(l.A20, l.V20);
    }
  }
  l.TBalap = Osszeg(h, &BJtype::TBalap);
  l.szocado = Osszeg(h, &BJtype::szocado);
  l.start = Osszeg(h, &BJtype::ST1alap) + Osszeg(h, &BJtype::ST2alap);
  if (l.V13 != 0) l.fizetendo10 = static_cast<double>(KerekitParosra(l.A13 * ea::kStartFizetendo1));
  if (l.V20 != 0) l.fizetendo20 = static_cast<double>(KerekitParosra(l.A20 * ea::kStartFizetendo2));
  l.felett = Maradek(h, SzochoFizetendo(h) - l.fizetendo10 - l.fizetendo20);
  return l;
}

double BevallottSzochoFizetendo(const SzochoHonap& h, int32_t jvfajt, const std::function<double(int32_t)>& napiora) {
  switch (SzochoLapja(h)) {
    case SzochoLap::M05: return Osszeg(h, &BJtype::szocado);
    case SzochoLap::M11: {
      if (jvfajt == 6) return 0;
      const SzochoStartLap l = SzochoStartLapja(h, jvfajt);
      return l.felett + l.fizetendo10 + l.fizetendo20;
    }
    case SzochoLap::M12: break;
  }
  const SzochoKedvezmenyLap k = SzochoKedvezmenyLapja(h, napiora);
  if (k.elso) {
    // Without the calculation its line belongs to, the sheet cannot be written at all.
    bool megvan = false;
    for (const BJtype* r : h.eredmenyek) megvan = megvan || r->hanyadik == k.elso->hanyadik;
    return megvan ? k.felett + AlapAdoja(k.alap) - k.kedvezmeny : 0;
  }
  if (jvfajt != 6) return 0;
  const SzochoRehabLap r = SzochoRehabLapja(h);
  return r.felett + AlapAdoja(r.alap) - r.kedvezmeny;
}

#include <algorithm>
#include <cmath>

#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"

void VonandoOsszegzese(BJtype& r, const JRtype& t, double osszeg, double alap) {
  const double kod = SzamErtek(Levag(t.kod));
  if (kod == 2111) r.nyugdd += osszeg;
  else if (kod == 2112) r.MNYP += osszeg;
  else if (kod == 2121) r.szocado += osszeg;
  else if (kod == 3111 || kod == 3112) r.egbiztd += osszeg;
  else if (kod == 3113 || kod == 31131) r.MEPJD += osszeg;
  else if (kod == 5111 || kod == 5112 || kod == 5114 || kod == 5115) {
    r.LevontEHO += osszeg;
    r.LevEHOalap += alap;
  } else
    r.egyeble += osszeg;
}

double EvesEHOKeretMaradek(const JVtype& jv, int honap) {
  const double sajat = jv.EvesEHO;
  double maradek = sajat != 0 ? sajat : evesallando::kEvesEHOKeret;
  for (int ho = 1; ho <= honap; ++ho)
    for (const BJtype& b : DolgozoEredmenyei(BERJutvonal(ho), jv.ssz)) {
      if (b.ssz != jv.ssz || b.jvssz != jv.jvssz || b.efjell != 0) continue;
      maradek -= sajat != 0 ? b.LevontEHO : EgbiztCsaladiUtan(b) + b.euszolg + b.LevontEHO;
    }
  return maradek;
}

double EvesEHOMaradek(SzamfejtesKornyezet& k, size_t, double osszeg) {
  const double maradek = EvesEHOKeretMaradek(k.jogviszony, k.honap);
  k.ehoKeretLatott.emplace_back(maradek, osszeg);
  if (maradek < 0) return 0;
  return std::min(maradek, osszeg);
}

bool EhoKeretValtozatlan(const SzamfejtesKornyezet& k) {
  if (k.ehoKeretLatott.empty()) return true;
  const double most = EvesEHOKeretMaradek(k.jogviszony, k.honap);
  // Only the amount a line takes counts: a room that moved above a line's full amount moves nothing.
  for (const auto& [latott, teljes] : k.ehoKeretLatott)
    if (Kerekit(0, std::clamp(latott, 0.0, std::max(teljes, 0.0))) != Kerekit(0, std::clamp(most, 0.0, std::max(teljes, 0.0))))
      return false;
  return true;
}

double EvesMaximumFigyeles(SzamfejtesKornyezet& k, size_t i, double osszeg) {
  const JRtype& t = k.tetelek[i];
  if (t.emax == 0 || KodKezdete(t.kod, "511")) return osszeg;
  double eddig = 0;
  for (int ho = 1; ho <= 12; ++ho)
    for (const JRtype& m : DolgozoTetelei(BERDutvonal(ho), k.jogviszony.ssz))
      if (m.kod == t.kod && m.ssz == k.jogviszony.ssz && m.jvssz == k.jogviszony.jvssz) eddig += m.sz_ert;
  const double hely = std::max(t.emax - eddig, 0.0);
  if (hely >= osszeg) return osszeg;
  const std::string kerdes = "\"" + t.kod + "\" " + Levag(t.nev) + "\rÉves maximum (" + SzamTagol(0, '\'', t.emax) +
                             " Ft) elérése miatt módosíthatom az összeget " + SzamTagol(0, '\'', hely) + " Ft-ra?";
  if (k.kerdes->IgenNem(kerdes)) return hely;
  const auto v = k.kerdes->Ertekbekeres("Értékbekérés", "Adja meg az összeget", AltalanosSzam(Kerekit(0, osszeg)));
  return v ? SzamErtek(*v) : osszeg;
}

void BruttobolVonandok(SzamfejtesKornyezet& k) {
  const bool kiva = k.config.adomod == 1;
  k.ehoKeretLatott.clear();
  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    if (!k.jelolt[i] || t.noveli || t.mibol != 0 || t.foglalk || KodKezdete(t.kod, "6")) continue;
    // A 14 % line the clerk gave an amount is the clerk's, and the month keeps it as given.
    if (t.sz_ert != 0) {
      if (KodKezdete(t.kod, "511") && t.ehoJel == 0) t.ehoJel = JRtype::kEhoKezi;
      continue;
    }
    t.sz_alap = JogcimAlapSzamitas(k, i);
    double osszeg = t.egyseg == 1 ? t.erteke / 100 * t.sz_alap : t.erteke;
    if (KodKezdete(t.kod, "511")) {
      const bool szazalek = t.egyseg == 1;
      // A rate on a base of nothing, or below it, is nothing.
      if (szazalek) osszeg = std::max(osszeg, 0.0);
      t.ehoJel = szazalek ? JRtype::kEhoSzazalek : JRtype::kEhoOsszeg;
      if (osszeg > 0) t.egyseg = 0;
      osszeg = EvesEHOMaradek(k, i, osszeg);
      // A rate line the year's ceiling holds to 0 keeps its rate and base: a later change of the
      // year's room raises it again.
      if (osszeg == 0 && t.egyseg == 0) {
        if (!szazalek) t.erteke = t.sz_alap = 0;
        k.jelolt[i] = false;
      }
    } else {
      osszeg = EvesMaximumFigyeles(k, i, osszeg);
    }
    if (kiva && KodKezdete(t.kod, "2121")) t.sz_alap = osszeg = 0;
    osszeg = Kerekit(0, osszeg);
    if (t.hmax > 0 && osszeg > t.hmax) osszeg = t.hmax;
    if (t.hmin > 0 && t.hmin > osszeg) osszeg = t.hmin;
    t.sz_ert = osszeg;
    // A line held to 0 declares no base.
    VonandoOsszegzese(k.eredmeny, t, t.sz_ert, KodKezdete(t.kod, "511") && t.sz_ert == 0 ? 0 : t.sz_alap);
  }
}

#include "payroll/engine/HaviUjraszamolas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/HaviAlapminimum.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

double K0(double v) { return Kerekit(0, v); }
bool Mas(double a, double b) { return std::abs(a - b) > 0.004; }
std::string Ft(double x) { return SzamTagol(0, '\'', x) + " Ft"; }

// The line's amount on base `alap` at its rate; a deduction from gross valued by its own step is
// held to its monthly maximum and minimum, as that step holds it.
double SzabalyErteke(const JRtype& t, double alap) {
  double a = K0(t.erteke * alap / 100);
  if (t.mibol == 0 && t.szamol != 3) {
    if (t.hmax > 0 && a > t.hmax) a = t.hmax;
    if (t.hmin > 0 && t.hmin > a) a = t.hmin;
  }
  return a;
}

// The health service contribution's monthly line, valued by days or as the month's fixed amount:
// its full amount is its base times its multiplier either way.
bool HaviFixSor(const JRtype& t) { return KodKezdete(t.kod, "3121") && t.foglalk && !t.noveli && t.szamol == 8; }
double HaviFixTeljes(const JRtype& t) { return K0(t.sz_alap * t.szorzo); }

// A 14 % health contribution line deducted from the employee, whose year has a ceiling.
bool EhoSor(const JRtype& t) { return KodKezdete(t.kod, "511") && !t.foglalk && !t.noveli && t.mibol == 0; }
// Its full amount: a rate of its base, never below nothing, or the amount it was given. A line
// recorded before its valuing was kept with it tells a rate by its unit, or by its size once the
// step stored it as an amount.
double EhoTeljes(const JRtype& t) {
  const bool szazalek = t.ehoJel == JRtype::kEhoSzazalek ||
                        (t.ehoJel == 0 && (t.egyseg == 1 || (t.erteke > 0 && t.erteke <= 100 && t.sz_alap != 0)));
  if (szazalek) return std::max(0.0, K0(t.erteke / 100 * t.sz_alap));
  return std::max(0.0, K0(t.erteke));
}
// Whether the clerk gave the line by hand, as its calculation kept it. A line recorded before that
// was kept: a rate line the step valued is stored as an amount, so one still holding its rate and
// an amount was typed; an amount line is told only by an amount beyond its full one or below
// nothing.
bool EhoKezi(const JRtype& t) {
  if (t.ehoJel != 0) return t.ehoJel == JRtype::kEhoKezi;
  if (t.egyseg == 1) return t.sz_ert != 0;
  return t.sz_ert < 0 || (!(t.erteke > 0 && t.erteke <= 100 && t.sz_alap != 0) && t.sz_ert > EhoTeljes(t));
}

// A deduction the employee bears reckoned on a figure of the result or on another line: not a
// contribution, tax, allowance or health contribution (their own rules decide them), not the
// weekly advances' withdrawal or the payable's own line.
bool SzarmaztatottSor(const JRtype& t) {
  if (t.foglalk || t.noveli || (t.mibol != 0 && t.mibol != 1)) return false;
  for (const char* e : {"2", "3", "4", "5", "6", "900129", "9002"})
    if (KodKezdete(t.kod, e)) return false;
  // Only a rate follows its base: an amount given as such stays what it was given.
  if (t.egyseg != 1) return false;
  switch (t.szamol) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 11: case 18: return true;
    default: return false;
  }
}

// A line held to a yearly maximum by the month's pass: a deduction from gross reckoned on a figure.
bool EvesMaximumos(const JRtype& t) { return SzarmaztatottSor(t) && t.szamol != 11 && t.emax > 0 && t.mibol == 0; }

// The base the calculation reckons the line on, from the result and the lines as they stand.
double SorAlapja(const JRtype& t, const BJtype& r, const std::vector<std::pair<int64_t, JRtype>>& sorok) {
  const double betegszabadsag = t.betsbol ? 0 : r.betegsz;
  double alap = 0;
  switch (t.szamol) {
    case 1: alap = r.brutto - JarulekokEsAdokEHONelkul(r) - betegszabadsag; break;
    case 2: alap = LevontSzja(r); break;
    case 3:
      for (const auto& [hely, m] : sorok) {
        if (JobbLevag(m.kod) != JobbLevag(t.ajogc)) continue;
        if (m.sz_ert != 0) alap = Kerekit(2, m.sz_ert * t.ajszaz / 100) - (m.ktsgtip == 3 ? m.ktsg_ft : 0);
        break;
      }
      break;
    case 4: alap = r.TBalap; break;
    case 5: case 18: alap = r.adoalap; break;
    case 6: alap = r.anyugdd; break;
    case 7: alap = r.aegbiztd; break;
    default: break;
  }
  if (t.tappbol) {
    bool vanTappenzSor = false;
    for (const auto& [hely, m] : sorok) vanTappenzSor = vanTappenzSor || KodKezdete(m.kod, "160");
    if (!vanTappenzSor) alap += r.tappenz;
  }
  return Kerekit(2, alap);
}

// What the relationship's lines of code `kod` hold in the year's other months.
double EvesMasHonapok(int ho, int32_t ssz, int32_t jvssz, const std::string& kod) {
  double s = 0;
  for (int m = 1; m <= 12; ++m) {
    if (m == ho) continue;
    for (const JRtype& t : DolgozoTetelei(BERDutvonal(m), ssz))
      if (t.ssz == ssz && t.jvssz == jvssz && JobbLevag(t.kod) == JobbLevag(kod)) s += t.sz_ert;
  }
  return s;
}

// What a result counts against the year's health contribution ceiling besides its own 14 % lines.
double EhoKeretbeSzamit(const BJtype& b, bool sajatKeret) { return sajatKeret ? 0 : EgbiztCsaladiUtan(b) + b.euszolg; }

}  // namespace

double LetiltasAlapja(const BJtype& r) {
  return r.brutto + r.kifizj - (JarulekokEsAdokEHONelkul(r) + evesallando::kEkhoMunkavallaloiKulcs * r.EKHOalap);
}

std::vector<HaviUjraSzamfejtes> UjraszamolandoHonap(const JogviszonyHaviRekordjai& rekordok, int32_t kiveve,
                                                    const std::vector<JRtype>& ujSorok) {
  std::vector<HaviUjraSzamfejtes> ki;
  for (const auto& [hely, b] : rekordok.eredmenyek) {
    if (rec::GetI32(b.data() + 12) == kiveve) continue;
    HaviUjraSzamfejtes sz;
    sz.hely = hely;
    sz.tarolt.FromBytes(b.data());
    sz.eredmeny = sz.tarolt;
    ki.push_back(std::move(sz));
  }
  if (ki.empty()) return ki;
  const int32_t ssz = ki.front().tarolt.ssz, jvssz = ki.front().tarolt.jvssz;
  std::map<int32_t, size_t> szama;
  for (size_t i = 0; i < ki.size(); ++i) szama[ki[i].tarolt.hanyadik] = i;
  for (const auto& [hely, b] : rekordok.tetelek) {
    const auto it = szama.find(rec::GetI32(b.data() + 12));
    if (it == szama.end()) continue;
    JRtype t;
    t.FromBytes(b.data());
    ki[it->second].fajlTetelek.push_back(t);
    ki[it->second].tetelek.emplace_back(hely, t);
  }
  for (size_t i = 0; i < ujSorok.size(); ++i) {
    const JRtype& t = ujSorok[i];
    if (t.ssz != ssz || t.jvssz != jvssz) continue;
    if (const auto it = szama.find(t.hanyadik); it != szama.end())
      ki[it->second].tetelek.emplace_back(-1 - static_cast<int64_t>(i), t);
  }
  for (HaviUjraSzamfejtes& sz : ki)
    for (const auto& [hely, t] : sz.tetelek) sz.taroltTetelek.push_back(t);
  return ki;
}

JogviszonyHaviRekordjai JogviszonyHaviRekordjaiOlvasas(int honap, int32_t ssz, int32_t jvssz, int32_t kiveve) {
  JogviszonyHaviRekordjai r;
  auto olvas = [&](const std::string& ut, int meret, auto& ide) {
    int64_t n = 0;
    ForEachRecord(ut, meret, [](int64_t) {}, [&](const uint8_t* p) {
      const int64_t hely = n++;
      if (rec::GetI32(p) == ssz && rec::GetI32(p + 4) == jvssz) ide.emplace_back(hely, std::vector<uint8_t>(p, p + meret));
    });
  };
  olvas(BERJutvonal(honap), BJtype::kSize, r.eredmenyek);
  bool marad = false;
  for (const auto& [hely, b] : r.eredmenyek) marad = marad || rec::GetI32(b.data() + 12) != kiveve;
  if (marad) olvas(BERDutvonal(honap), JRtype::kSize, r.tetelek);
  return r;
}

void EhoKeretMegosztas(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho, double elozoTobblet) {
  auto nyitott = [](const HaviUjraSzamfejtes& sz) { return !Lezart(sz.eredmeny); };
  // The year's ceiling less what the year's earlier months and the month's other calculations
  // count against it; of two such lines the earlier takes first.
  bool vanEho = false;
  for (const auto& sz : honap)
    for (const auto& [hely, t] : sz.tetelek) vanEho = vanEho || (EhoSor(t) && !sz.uj && nyitott(sz));
  if (!vanEho) return;
  const bool sajatKeret = jv.EvesEHO != 0;
  double keret = (sajatKeret ? jv.EvesEHO : evesallando::kEvesEHOKeret) - elozoTobblet;
  for (int m = 1; m < ho; ++m)
    for (const BJtype& b : DolgozoEredmenyei(BERJutvonal(m), jv.ssz))
      if (b.ssz == jv.ssz && b.jvssz == jv.jvssz) keret -= EhoKeretTerhe(b, jv);
  for (size_t i = 0; i < honap.size(); ++i) {
    HaviUjraSzamfejtes& sz = honap[i];
    if (sz.uj || !nyitott(sz)) continue;
    double hely = keret;
    for (size_t j = 0; j < honap.size(); ++j) {
      const BJtype& b = honap[j].eredmeny;
      if (j == i || b.efjell != 0) continue;
      hely -= EhoKeretbeSzamit(b, sajatKeret);
      if (j < i) hely -= b.LevontEHO;
    }
    for (auto& [p, t] : sz.tetelek) {
      if (!EhoSor(t)) continue;
      const double teljes = EhoTeljes(t);
      if (EhoKezi(t)) continue;
      const double uj = std::clamp(hely, 0.0, teljes);
      sz.eredmeny.LevontEHO += uj - t.sz_ert;
      // Its base is declared while it deducts something.
      if ((uj > 0) != (t.sz_ert > 0)) sz.eredmeny.LevEHOalap += uj > 0 ? t.sz_alap : -t.sz_alap;
      hely -= uj;
      t.sz_ert = uj;
    }
  }
}

double EhoKeretTerhe(const BJtype& b, const JVtype& jv) {
  return b.efjell != 0 ? 0 : EhoKeretbeSzamit(b, jv.EvesEHO != 0) + b.LevontEHO;
}

bool EvesTobblet::Van() const {
  if (Mas(eho, 0)) return true;
  for (const auto& [kod, t] : sorok)
    if (Mas(t, 0)) return true;
  return false;
}

EvesTobblet HonapEvesTobblete(const HonapUjraszamolas& h, const JVtype& jv, const BJtype* torolt,
                              const std::vector<JRtype>& toroltSorok) {
  EvesTobblet t;
  auto sorai = [&](const std::vector<JRtype>& sorok, double elojel) {
    for (const JRtype& s : sorok)
      if (EvesMaximumos(s)) t.sorok[JobbLevag(s.kod)] += elojel * s.sz_ert;
  };
  if (torolt) t.eho -= EhoKeretTerhe(*torolt, jv);
  sorai(toroltSorok, -1);
  for (const HaviUjraSzamfejtes& sz : h.szamfejtesek) {
    t.eho += EhoKeretTerhe(sz.eredmeny, jv) - (sz.uj ? 0 : EhoKeretTerhe(sz.tarolt, jv));
    sorai(HaviSorai(sz), 1);
    sorai(sz.fajlTetelek, -1);
  }
  return t;
}

bool KesobbiEvesSor(int32_t ssz, int32_t jvssz, int ho) {
  for (int m = ho + 1; m <= 12; ++m)
    for (const JRtype& t : DolgozoTetelei(BERDutvonal(m), ssz))
      if (t.ssz == ssz && t.jvssz == jvssz && (EhoSor(t) || EvesMaximumos(t))) return true;
  return false;
}

std::vector<KesobbiHonap> KesobbiHonapok(const JVtype& jv, int ho, EvesTobblet tobblet) {
  std::vector<KesobbiHonap> ki;
  for (int m = ho + 1; m <= 12 && tobblet.Van(); ++m) {
    // Only a month holding a line of the relationship the year bounds is read whole.
    bool van = false;
    for (const JRtype& t : DolgozoTetelei(BERDutvonal(m), jv.ssz))
      van = van || (t.ssz == jv.ssz && t.jvssz == jv.jvssz && (EhoSor(t) || EvesMaximumos(t)));
    if (!van) continue;
    KesobbiHonap h;
    h.honap = m;
    h.szamfejtesek = UjraszamolandoHonap(JogviszonyHaviRekordjaiOlvasas(m, jv.ssz, jv.jvssz), 0);
    // What a calculation that keeps its figures would take were it open: the clerk is told.
    h.haNyitott = h.szamfejtesek;
    for (HaviUjraSzamfejtes& sz : h.haNyitott) sz.eredmeny.zdatum = sz.tarolt.zdatum = "";
    HaviSzarmaztatottSorok(h.haNyitott, jv, m, tobblet);
    HaviSzarmaztatottSorok(h.szamfejtesek, jv, m, tobblet);
    // A line the year now holds below its rule's amount is the clerk's to answer, as the
    // calculation asks her: such a calculation keeps its figures and is named with the new one.
    h.kerdesre.assign(h.szamfejtesek.size(), false);
    for (size_t i = 0; i < h.szamfejtesek.size(); ++i) {
      HaviUjraSzamfejtes& sz = h.szamfejtesek[i];
      if (sz.uj || Lezart(sz.tarolt)) continue;
      for (size_t s = 0; s < sz.tetelek.size() && s < sz.taroltTetelek.size() && !h.kerdesre[i]; ++s) {
        const JRtype &volt = sz.taroltTetelek[s], &most = sz.tetelek[s].second;
        h.kerdesre[i] = EvesMaximumos(volt) && Mas(volt.sz_ert, most.sz_ert) &&
                        most.sz_ert < SzabalyErteke(most, most.sz_alap) - 0.004;
      }
      if (!h.kerdesre[i]) continue;
      h.haNyitott[i] = sz;
      sz.eredmeny = sz.tarolt;
      for (size_t s = 0; s < sz.tetelek.size() && s < sz.taroltTetelek.size(); ++s) sz.tetelek[s].second = sz.taroltTetelek[s];
    }
    HonapUjraszamolas most;
    most.szamfejtesek = h.szamfejtesek;
    const EvesTobblet sajat = HonapEvesTobblete(most, jv);
    tobblet.eho += sajat.eho;
    for (const auto& [kod, t] : sajat.sorok) tobblet.sorok[kod] += t;
    for (size_t i = 0; i < h.szamfejtesek.size(); ++i)
      if (!Lezart(h.szamfejtesek[i].tarolt) && !h.kerdesre[i]) KifizetendoSorai(h.szamfejtesek[i]);
    ki.push_back(std::move(h));
  }
  return ki;
}

std::string KesobbiHonapUzenet(const KesobbiHonap& h, size_t i) {
  const HaviUjraSzamfejtes& sz = h.szamfejtesek[i];
  const BJtype& r = sz.tarolt;
  const std::string nev = "A(z) " + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + " jogviszony " +
                          HonapNev(h.honap) + "i " + std::to_string(r.hanyadik) + ". számfejtés";
  const bool lezart = Lezart(r);
  const bool kerdesre = i < h.kerdesre.size() && h.kerdesre[i];
  const HaviUjraSzamfejtes& lenne = lezart || kerdesre ? h.haNyitott[i] : sz;
  // The lines with a yearly maximum that moved, each from its stored amount to its new one.
  std::string sorok;
  for (size_t s = 0; s < lenne.tetelek.size() && s < sz.fajlTetelek.size(); ++s) {
    const JRtype &volt = sz.fajlTetelek[s], &most = lenne.tetelek[s].second;
    if (!EvesMaximumos(volt) || !Mas(volt.sz_ert, most.sz_ert)) continue;
    sorok += (sorok.empty() ? "a(z) \"" : ", a(z) \"") + JobbLevag(volt.kod) + "\" tétel " + Ft(volt.sz_ert) + " helyett " +
             Ft(most.sz_ert);
  }
  const bool eho = Mas(lenne.eredmeny.LevontEHO, r.LevontEHO);
  if (!eho && sorok.empty()) return "";
  if (lezart) {
    std::string s = nev + "ének adatai maradnak (lezárt), pedig";
    if (eho) s += " az éves EHO keret változása miatt a levont EHO " + Ft(r.LevontEHO) + " helyett " + Ft(lenne.eredmeny.LevontEHO) + " lenne";
    if (eho && !sorok.empty()) s += ", és";
    if (!sorok.empty()) s += " az éves maximum változása miatt " + sorok + " lenne";
    return s + ".";
  }
  if (kerdesre)
    return nev + "ének adatai maradnak, pedig az éves maximum változása miatt " + sorok +
           " lenne: az összegről Önnek kell döntenie, törölje és számfejtse újra.";
  std::string s = nev + "ét ";
  if (eho) s += "az éves EHO keret változása miatt újraszámoltam: a levont EHO " + Ft(r.LevontEHO) + " helyett " + Ft(sz.eredmeny.LevontEHO) + ", ";
  else s += "az éves maximum változása miatt újraszámoltam: ";
  if (eho && !sorok.empty()) s += "az éves maximum változása miatt ";
  if (!sorok.empty()) s += sorok + ", ";
  return s + "a kifizetendő " + Ft(NettoKifizetendo(r)) + " helyett " + Ft(NettoKifizetendo(sz.eredmeny)) + ".";
}

void HaviSzarmaztatottSorok(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho, const EvesTobblet& tobblet) {
  if (honap.empty()) return;
  auto nyitott = [](const HaviUjraSzamfejtes& sz) { return !Lezart(sz.eredmeny); };

  // The health service contribution is the month's once: the smallest full amount a calculation
  // of the month was charged (the days it counts are the month's), closed calculations keeping
  // theirs, the open ones taking what is left in their order.
  double honapja = -1;
  for (const auto& sz : honap)
    for (const auto& [hely, t] : sz.tetelek)
      if (HaviFixSor(t) && HaviFixTeljes(t) > 0) honapja = honapja < 0 ? HaviFixTeljes(t) : std::min(honapja, HaviFixTeljes(t));
  if (honapja > 0) {
    double marad = honapja;
    for (const auto& sz : honap)
      if (!nyitott(sz))
        for (const auto& [hely, t] : sz.tetelek)
          if (HaviFixSor(t)) marad -= t.sz_ert;
    for (auto& sz : honap) {
      if (!nyitott(sz)) continue;
      for (auto& [hely, t] : sz.tetelek) {
        if (!HaviFixSor(t)) continue;
        const double resz = std::clamp(marad, 0.0, HaviFixTeljes(t));
        sz.eredmeny.euszolg += resz - t.sz_ert;
        t.sz_ert = resz;
        marad -= resz;
      }
    }
  }

  EhoKeretMegosztas(honap, jv, ho, tobblet.eho);

  // The lines reckoned on a figure or on another line, with their yearly maximum.
  std::map<std::string, double> evesMas;
  for (size_t i = 0; i < honap.size(); ++i) {
    HaviUjraSzamfejtes& sz = honap[i];
    if (sz.uj || !nyitott(sz)) continue;
    for (size_t s = 0; s < sz.tetelek.size(); ++s) {
      JRtype& t = sz.tetelek[s].second;
      if (!SzarmaztatottSor(t) || t.szamol == 11) continue;
      const JRtype& volt = sz.taroltTetelek[s];
      const double szabaly = SzabalyErteke(volt, volt.sz_alap);
      // A capped line holds at most its rule's amount; more, or another amount without a cap,
      // was typed.
      if (t.emax > 0 ? (volt.sz_ert > szabaly || volt.sz_ert < 0) : Mas(volt.sz_ert, szabaly)) continue;
      const double alap = SorAlapja(t, sz.eredmeny, sz.tetelek);
      double a = SzabalyErteke(t, alap);
      if (t.emax > 0 && t.mibol == 0) {
        const std::string kod = JobbLevag(t.kod);
        if (!evesMas.count(kod)) {
          const auto t = tobblet.sorok.find(kod);
          evesMas[kod] = EvesMasHonapok(ho, jv.ssz, jv.jvssz, kod) + (t == tobblet.sorok.end() ? 0 : t->second);
        }
        double eddig = evesMas[kod];
        for (size_t j = 0; j < honap.size(); ++j)
          for (size_t q = 0; q < honap[j].tetelek.size(); ++q)
            if ((j != i || q != s) && JobbLevag(honap[j].tetelek[q].second.kod) == kod)
              eddig += honap[j].tetelek[q].second.sz_ert;
        a = std::min(a, std::max(t.emax - eddig, 0.0));
      }
      sz.eredmeny.egyeble += a - t.sz_ert;
      t.sz_alap = alap;
      t.sz_ert = a;
    }
  }
}

void KifizetendoSorai(HaviUjraSzamfejtes& sz) {
  if (sz.uj || Lezart(sz.eredmeny)) return;
  for (size_t s = 0; s < sz.tetelek.size(); ++s) {
    JRtype& t = sz.tetelek[s].second;
    if (!SzarmaztatottSor(t) || t.szamol != 11) continue;
    const JRtype& volt = sz.taroltTetelek[s];
    if (Mas(volt.sz_ert, SzabalyErteke(volt, volt.sz_alap))) continue;
    // The payable as the step saw it: before this line and the net deductions after it.
    double alap = NettoKifizetendo(sz.eredmeny);
    for (size_t q = s; q < sz.tetelek.size(); ++q) {
      const JRtype& u = sz.tetelek[q].second;
      if (u.mibol == 1 && !u.noveli && !u.foglalk) alap += u.sz_ert;
    }
    alap = Kerekit(2, alap);
    const double a = SzabalyErteke(t, alap);
    sz.eredmeny.egyeble += a - t.sz_ert;
    t.sz_alap = alap;
    t.sz_ert = a;
  }
}

std::vector<LetiltasResz> LetiltasUjraDontes(const std::vector<TKtype>& letiltasok, double N, double vedett,
                                            const std::map<std::string, double>& beirt) {
  std::vector<LetiltasResz> ki;
  const double X = std::min(K0(N / 2), N - vedett);
  double F = N, S = 0;
  for (const TKtype& t : letiltasok) {
    const bool van = (t.ossz > 0 && t.hatra != 0) || (t.ossz == 0 && (t.hszaz != 0 || t.hmin != 0));
    if (!van || !t.aktiv) continue;
    double r = t.hszaz != 0 ? std::max(static_cast<double>(KerekitParosra(t.hszaz / 100 * N)), t.hmin) : t.hmin;
    const auto kezi = beirt.find(JobbLevag(t.hatsz));
    if (kezi != beirt.end()) r = kezi->second;
    r = std::min(r, F);
    if (t.hatra != 0 && r > t.hatra) r = t.hatra;
    if (t.ossz > 0 && t.hatra > 0 && r > t.hatra) r = t.hatra;
    if (X - S < r) r = std::max(X - S, 0.0);
    const double nemFedezett = kezi != beirt.end() && Mas(r, kezi->second) ? kezi->second : -1;
    if (r <= 0 && nemFedezett < 0) continue;
    r = std::max(r, 0.0);
    F -= r;
    S += r;
    ki.push_back({t.hatsz, r, nemFedezett});
  }
  return ki;
}

double MunkaltatoiFizetendo(const BJtype& r, const std::vector<JRtype>& sorok) {
  // The social contribution tax as the month's charge counts it: less the rehabilitation card's
  // allowance, the other allowances and the START card's lines.
  double szocho = SzochoRehabUtan(r) - r.EgyebSzochoKedv;
  for (const JRtype& t : sorok)
    if (KodKezdete(t.kod, "4301") || KodKezdete(t.kod, "4302")) szocho -= t.sz_ert;
  return MunkaltatoiEkho(r) + r.euszolg + r.Szakk + szocho;
}

std::string UjraszamoltUzenet(const HaviUjraSzamfejtes& sz, double letiltasElotte, double letiltasUtana,
                              bool alapokIs, bool csaladiTiltva) {
  const BJtype &elotte = sz.tarolt, &utana = sz.eredmeny;
  const double adoElotte = elotte.szjam - elotte.szjakem, adoUtana = utana.szjam - utana.szjakem;
  const double fizElotte = NettoKifizetendo(elotte), fizUtana = NettoKifizetendo(utana);
  const bool ado = Mas(adoElotte, adoUtana), letiltas = Mas(letiltasElotte, letiltasUtana);
  if (!alapokIs && !ado && !letiltas && !Mas(fizElotte, fizUtana)) return "";
  const std::string nev = "A(z) " + std::to_string(utana.ssz) + "/" + std::to_string(utana.jvssz) + " jogviszony " +
                          std::to_string(utana.hanyadik) + ". ";
  std::string s;
  if (alapokIs) {
    s = AlapminimumUzenet(elotte, utana);
    if (ado) s += " A levont adóelőleg " + Ft(adoElotte) + " helyett " + Ft(adoUtana) + ".";
  } else if (csaladiTiltva && CsaladiBevallott(elotte) - CsaladiBevallott(utana) >= 0.5) {
    // Not the month's tax base: the relationship's sheet now bars the family allowance.
    s = nev + "számfejtéséből elvettem a családi kedvezményt, mert a jogviszony adatlapján a családi kedvezmény "
              "beállítása megváltozott (tiltva): a levont adóelőleg " +
        Ft(adoElotte) + " helyett " + Ft(adoUtana) + ", a kifizetendő " + Ft(fizElotte) + " helyett " +
        Ft(fizUtana) + ".";
  } else if (ado && adoUtana > adoElotte) {
    // A correction lowered the month's tax base below what the allowances were set against.
    s = nev + "számfejtésének SZJA kedvezményét a hónap adóalapja már nem fedezi: a levont adóelőleg " +
        Ft(adoElotte) + " helyett " + Ft(adoUtana) + ", a kifizetendő " + Ft(fizElotte) + " helyett " +
        Ft(fizUtana) + ".";
  } else if (ado) {
    s = nev + "számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont adóelőleg " + Ft(adoElotte) +
        " helyett " + Ft(adoUtana) + ", a kifizetendő " + Ft(fizElotte) + " helyett " + Ft(fizUtana) + ".";
  } else {
    s = nev + "számfejtését a hónap változása miatt újraszámoltam: a kifizetendő " + Ft(fizElotte) + " helyett " +
        Ft(fizUtana) + ".";
  }
  if (letiltas)
    s += " A letiltások levonása " + Ft(letiltasElotte) + " helyett " + Ft(letiltasUtana) +
         " (a kedvezményezett ennyit kap, a hátralévő tartozás ennek megfelelően változik).";
  // Named here, the calculation is not named again among those whose employer charges alone moved.
  if (const double teherElotte = MunkaltatoiFizetendo(elotte, sz.fajlTetelek),
      teherUtana = MunkaltatoiFizetendo(utana, HaviSorai(sz));
      Kerekit(0, teherElotte) != Kerekit(0, teherUtana))
    s += " A munkáltatói terhek " + Ft(teherElotte) + " helyett " + Ft(teherUtana) + ".";
  return s;
}

void SzjaHonapAdoalapKorlat(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, std::vector<JRtype>& ujSorok) {
  double marad = 0, jarMarad = 0;
  for (const HaviUjraSzamfejtes& sz : honap) {
    marad += sz.eredmeny.adoalap;
    jarMarad += Jarulekok(sz.eredmeny);
  }
  marad = std::max(0.0, marad);
  jarMarad = std::max(0.0, jarMarad);
  // The closed calculations were paid and declared as they stand; the one recorded took what the
  // month left it beside all the others a moment ago.
  for (const HaviUjraSzamfejtes& sz : honap)
    if (Lezart(sz.eredmeny)) {
      marad -= AdobanElvettNetto(sz.eredmeny);
      jarMarad -= sz.eredmeny.csalkedvjar_t;
    }
  // So the month's tax is what its base and allowances make it, the closed figures unmoved.
  marad = ZartakTobbleteVissza(honap, jv, marad, jarMarad, ujSorok);
  for (const HaviUjraSzamfejtes& sz : honap)
    if (sz.uj && !Lezart(sz.eredmeny) && sz.eredmeny.adoalap >= 0) {
      marad -= AdobanElvett(sz.eredmeny);
      jarMarad -= sz.eredmeny.csalkedvjar_t;
    }
  for (HaviUjraSzamfejtes& sz : honap) {
    if (sz.uj || Lezart(sz.eredmeny) || sz.eredmeny.adoalap < 0) continue;
    BJtype& r = sz.eredmeny;
    const double korlat = std::max(0.0, marad), jarKorlat = std::max(0.0, jarMarad);
    if (AdobanElvett(r) - korlat < 0.5 && r.csalkedvjar_t - jarKorlat < 0.5) {
      marad -= AdobanElvett(r);
      jarMarad -= r.csalkedvjar_t;
      continue;
    }
    std::vector<JRtype> sorok = HaviSorai(sz);
    SzjaKedvezmenyUjraertekeles(r, sorok, jv, SzjaKedvezmenyeElvett(r, sorok), korlat, jarKorlat);
    marad -= AdobanElvett(r);
    jarMarad -= r.csalkedvjar_t;
    HaviSoraiVissza(sz, sorok, ujSorok);
  }
}

void CsaladiKedvezmenyHaviMegosztasa(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho,
                                     std::vector<JRtype>& ujSorok) {
  if (honap.empty()) return;
  auto nyitott = [](const HaviUjraSzamfejtes& sz) { return !sz.uj && !Lezart(sz.eredmeny); };
  double jus = jv.csalkedv != 2 ? HaviCsaladiKedvezmeny(jv.ssz, ho) : 0;
  bool van = jus > 0;
  for (const HaviUjraSzamfejtes& sz : honap)
    van = van || (nyitott(sz) && (sz.eredmeny.csalkedv > 0 || sz.eredmeny.csalkedvjar_a > 0));
  if (!van) return;

  double alapMarad = 0, jarMarad = 0;
  std::array<double, 3> reszMarad = {0, 0, 0};
  for (const HaviUjraSzamfejtes& sz : honap) {
    alapMarad += sz.eredmeny.adoalap;
    jarMarad += Jarulekok(sz.eredmeny);
    const std::array<double, 3> resz = CsaladiJarulekReszei(sz.eredmeny);
    for (size_t i = 0; i < 3; ++i) reszMarad[i] += resz[i];
  }
  alapMarad = std::max(0.0, alapMarad);
  jarMarad = std::max(0.0, jarMarad);
  // What each of the month's contributions leaves after what a calculation took back of it.
  auto reszLevon = [&reszMarad](const BJtype& r) {
    reszMarad[0] -= r.cskj_tegb;
    reszMarad[1] -= r.cskj_pegb;
    reszMarad[2] -= r.cskj_nyj;
  };
  // A closed calculation keeps what it holds, and its return declared its whole contribution part
  // (a remainder it held beyond its deduction too): the open ones share the month less that, so
  // no forint is declared twice. The one being recorded took a moment ago what the month left it
  // beside all the others, its tax base first.
  for (const HaviUjraSzamfejtes& sz : honap)
    if (!nyitott(sz)) {
      alapMarad -= AdobanElvettNetto(sz.eredmeny);
      jarMarad -= sz.eredmeny.csalkedvjar_t;
      reszLevon(sz.eredmeny);
      jus -= sz.uj ? std::max(0.0, sz.eredmeny.csalkedv) : CsaladiBevallott(sz.eredmeny);
    }

  // Every open calculation's tax base takes of the allowance first, in order, within what the
  // month's tax base leaves beside the first-married allowance.
  std::vector<double> adoba(honap.size(), 0), korlat(honap.size(), 0);
  for (size_t i = 0; i < honap.size(); ++i) {
    if (!nyitott(honap[i])) continue;
    const BJtype& r = honap[i].eredmeny;
    korlat[i] = std::max(0.0, alapMarad);
    const double alap = std::min(r.adoalap, korlat[i]);
    const double eh = std::clamp(r.EHkedv, 0.0, std::max(0.0, alap));
    if (r.modszer == 0 && r.adoalap >= 0) adoba[i] = std::clamp(alap - eh, 0.0, std::max(0.0, jus));
    // A correction's share below nothing was set by the month's tax base beside the closed ones.
    if (r.adoalap < 0) adoba[i] = std::min(0.0, r.csalkedv);
    jus -= adoba[i];
    alapMarad -= adoba[i] + eh;
  }
  // The rest goes against the month's contributions where the relationship takes it so, the
  // latest calculation first (the one being recorded took it so a moment ago), each within what
  // the month's contributions leave. The latest that can hold it keeps what the rest leaves
  // beyond the others' deductions, the others what they deducted: the month declares it once.
  const double jarulekra = std::max(0.0, jus);
  double marad = jarulekra, masokElvett = 0;
  size_t tarto = honap.size();
  for (size_t j = honap.size(); j-- > 0;) {
    HaviUjraSzamfejtes& sz = honap[j];
    BJtype& r = sz.eredmeny;
    if (!nyitott(sz) && !sz.uj) continue;
    const bool tarthat = jv.csalkedv == 1 && CsaladiMaradekotTarthat(r);
    if (tarthat && tarto == honap.size()) tarto = j;
    if (!sz.uj) {
      const double resz = tarthat ? std::max(0.0, marad) : 0;
      if (std::abs(r.csalkedv - adoba[j]) >= 0.5 || resz > 0 || r.csalkedvjar_a > 0 || r.csalkedvjar_t > 0) {
        std::vector<JRtype> sorok = HaviSorai(sz);
        SzjaHaviKedvezmeny elerheto = SzjaKedvezmenyeElvett(r, sorok);
        elerheto.csalad = adoba[j] + resz;
        SzjaKedvezmenyUjraertekeles(r, sorok, jv, elerheto, korlat[j], std::max(0.0, jarMarad), reszMarad);
        HaviSoraiVissza(sz, sorok, ujSorok);
      }
      jarMarad -= r.csalkedvjar_t;
      reszLevon(r);
    }
    if (!tarthat) continue;
    if (j != tarto) {
      CsaladiJarulekElvettre(r);
      masokElvett += JarulekElvettAlapja(r);
    }
    marad -= JarulekElvettAlapja(r);
  }
  if (tarto < honap.size()) {
    BJtype& r = honap[tarto].eredmeny;
    const double a = std::max(JarulekElvettAlapja(r), jarulekra - masokElvett);
    if (std::abs(a - r.csalkedvjar_a) >= 0.5) CsaladiJarulekResz(r, a, jv.jelleg);
  }
}

void SzemelyiKedvezmenyHaviKorlat(std::vector<HaviUjraSzamfejtes>& honap) {
  double marad = 0;
  for (const HaviUjraSzamfejtes& sz : honap) marad += sz.eredmeny.szjam;
  for (const HaviUjraSzamfejtes& sz : honap)
    if (sz.uj || Lezart(sz.eredmeny)) marad -= sz.eredmeny.szjakem;
  for (HaviUjraSzamfejtes& sz : honap) {
    if (sz.uj || Lezart(sz.eredmeny)) continue;
    BJtype& r = sz.eredmeny;
    double tobb = r.szjakem - std::max(0.0, marad);
    for (auto& [hely, t] : sz.tetelek) {
      if (tobb < 0.5) break;
      if (!KodKezdete(t.kod, "6204") || t.noveli || t.sz_ert <= 0) continue;
      const double le = std::min(t.sz_ert, std::ceil(tobb - 0.5));
      t.sz_ert -= le;
      r.szjakem -= le;
      tobb -= le;
    }
    marad -= r.szjakem;
  }
}

HonapUjraszamolas HonapUjraszamolasa(const JogviszonyHaviRekordjai& rekordok, const HaviDontesAlapja& alap,
                                     const HonapValtozas& valtozas, const LetiltasLepes& letiltas) {
  HonapUjraszamolas ki;
  const JVtype& jv = alap.jogviszony;
  ki.csaladiTiltva = jv.csalkedv == 2;
  std::vector<HaviUjraSzamfejtes>& honap = ki.szamfejtesek;
  honap = UjraszamolandoHonap(rekordok, valtozas.torolt);
  if (valtozas.uj) {
    HaviUjraSzamfejtes& sajat = honap.emplace_back();
    sajat.uj = true;
    sajat.tarolt = sajat.eredmeny = *valtozas.uj;
    for (const JRtype& t : *valtozas.ujSorok) sajat.tetelek.emplace_back(-1, t);
  }
  if (honap.empty()) return ki;
  ki.alapokIs.assign(honap.size(), false);
  const bool masok = valtozas.masok;
  if (masok && valtozas.jogviszonyVan)
    if (const int i = HaviAlapminimumLepes(honap, jv, alap.config, ki.ujSorok); i >= 0) ki.alapokIs[static_cast<size_t>(i)] = true;
  HaviSzochoLepes(honap, alap, valtozas.ujNapiora, valtozas.ujKiesoNap, ki.teherSzamok, ki.uzenetek,
                  valtozas.ujKiesoNapjai);
  if (masok) {
    // The income tax allowances differ by the change in rule, not only in figures. A recording's
    // calculation was made a moment ago with what the month left it beside all the others: the
    // others keep what they took and are only held to what the month's tax base still carries (a
    // correction below nothing lowers it). A deletion frees what the deleted one took, and the
    // others take it in their order. Handing a recording's untaken remainder to the calculations
    // made before it would move pay the recording took nothing from.
    if (valtozas.uj) SzjaHonapAdoalapKorlat(honap, jv, ki.ujSorok);
    else if (valtozas.jogviszonyVan) SzjaHonapFelszabadulas(honap, jv, alap.honap, ki.ujSorok);
    CsaladiKedvezmenyHaviMegosztasa(honap, jv, alap.honap, ki.ujSorok);
    SzemelyiKedvezmenyHaviKorlat(honap);
    HaviSzarmaztatottSorok(honap, jv, alap.honap);
    if (letiltas) letiltas(honap);
    for (HaviUjraSzamfejtes& sz : honap) KifizetendoSorai(sz);
  }
  // What moved is written: every result and line against what the month file holds, the lines the
  // pass adds where they stand among the change's own.
  for (const HaviUjraSzamfejtes& sz : honap) {
    if (sz.uj || sz.hely < 0) continue;
    if (sz.eredmeny.ToBytes() != sz.tarolt.ToBytes()) ki.eredmenyek.emplace_back(sz.hely, sz.eredmeny);
    for (size_t s = 0; s < sz.tetelek.size(); ++s) {
      const auto& [hely, t] = sz.tetelek[s];
      if (hely < 0) ki.ujSorok[static_cast<size_t>(-1 - hely)] = t;
      else if (t.ToBytes() != sz.taroltTetelek[s].ToBytes()) ki.tetelek.emplace_back(hely, t);
    }
  }
  return ki;
}

#pragma once
// One calculation of a relationship-month as the month's one pass holds it, shared by the pass and
// its steps.
#include <cstdint>
#include <utility>
#include <vector>

#include "payroll/Rekordok.h"

// One calculation of the relationship-month as the change will leave it.
struct HaviUjraSzamfejtes {
  int64_t hely = -1;  // its place in the month's results; -1 for the calculation being recorded
  BJtype tarolt;      // as the month file holds it before the change (the clerk's "before")
  BJtype eredmeny;    // as the change writes it
  // Its lines with their places in the month's lines (-1 - i: the i-th line the change adds).
  std::vector<std::pair<int64_t, JRtype>> tetelek;
  std::vector<JRtype> taroltTetelek;  // its lines as they stood before this pass
  std::vector<JRtype> fajlTetelek;    // its lines as the month file holds them before the change
  bool uj = false;                    // the calculation being recorded: only the month's shares move
};

// A calculation's lines as a step of the month holds them, and back after a re-valuation: a line
// the calculation lacked is added with the change (to `ujSorok`), its "before" itself.
inline std::vector<JRtype> HaviSorai(const HaviUjraSzamfejtes& sz) {
  std::vector<JRtype> sorok;
  for (const auto& [hely, t] : sz.tetelek) sorok.push_back(t);
  return sorok;
}
inline void HaviSoraiVissza(HaviUjraSzamfejtes& sz, const std::vector<JRtype>& sorok, std::vector<JRtype>& ujSorok) {
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (i < sz.tetelek.size()) {
      sz.tetelek[i].second = sorok[i];
      continue;
    }
    ujSorok.push_back(sorok[i]);
    sz.tetelek.emplace_back(-static_cast<int64_t>(ujSorok.size()), sorok[i]);
    sz.taroltTetelek.push_back(sorok[i]);
  }
}

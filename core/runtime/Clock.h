#pragma once
// The system clock, injectable so that tests can fix "today".
#include <string>

struct DatumIdo {
  int ev = 0, ho = 0, nap = 0, ora = 0, perc = 0, mp = 0;
};

namespace clock_ {
DatumIdo Most();
void Rogzit(const DatumIdo& most);   // tests: the clock stands still at this moment
void Rendszer();                     // back to the system clock
}  // namespace clock_

// "yyyy.mm.dd" of today.
std::string MaiDatum();
// "hh:mm:ss" of now.
std::string MostIdo();

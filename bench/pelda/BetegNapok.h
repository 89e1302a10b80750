#pragma once
// The sick days of a generated month: the benchmark's company and the worked example mark them
// alike.
#include <cstddef>

#include "payroll/Rekordok.h"
#include "payroll/worktime/Munkaido.h"

// Day `c` of `h`, a working day: sick leave while `beteg` days are left, then sick pay while
// `tappenz` are, each counted down; a day so marked has no hours.
inline void BetegNapJeloles(HMIDtype& h, size_t c, int& beteg, int& tappenz) {
  if (beteg > 0) {
    h.tipus[c] = naptipus::BetegSzabadsag;
    --beteg;
  } else if (tappenz > 0) {
    h.tipus[c] = naptipus::Tappenz;
    --tappenz;
  }
  if (h.tipus[c] != naptipus::Ledolgozott) h.ora[c] = 0;
}

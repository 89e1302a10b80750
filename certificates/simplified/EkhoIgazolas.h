#pragma once
// The yearly certificate of the income taxed under the simplified public charge (EKHO) and of the
// tax deducted from it, printed from the leavers' papers in a landscape job of its own.
#include <string>

#include "certificates/common/KilepoAdatok.h"

// The year's sums the certificate states: every relationship of the employee counts.
struct EkhoOsszegek {
  double bevetel = 0;  // lines "1141..." and "1149..."
  double d1 = 0;       // lines "2016..."
  double d2 = 0;       // lines "2017..."
  double d3 = 0;       // lines "2018..."
};
EkhoOsszegek EkhoOsszegzes(const KilepoAdatok& a);

// The rate column the deductions point to (0: 15 %, 1: 11,1 %, 2: 9,5 %), -1 when none.
int EkhoOszlop(const EkhoOsszegek& o);
// The table row of the insurance code in the relationship identifier (0: 3.1, 1: 3.2, 2: 3.3),
// -1 when the code has no row.
int EkhoSor(const std::string& azon);

// Writes `peldany` copies into the open print job, one after the other without a page break.
// A missing value limit or income that fits no cell is reported, and the paper still prints.
void EKHOigazolas(const KilepoAdatok& a, int peldany);

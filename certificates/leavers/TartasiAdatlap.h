#pragma once
// The data sheet of the maintenance obligations set by court order ("ADATLAP A BÍRÓSÁGI
// VÉGZÉSSEL MEGHATÁROZOTT TARTÁSI KÖTELEZETTSÉGEKRŐL"): every obligation deducted from the
// leaver's wage with its decision, amounts, beneficiary and bank, so that the next employer or
// the job-seeker authority can go on with it. It is issued when there is none, too.
#include <vector>

#include "certificates/common/KilepoAdatok.h"

// The obligations the sheet lists, in deduction order: with `csakGyerektartas` only child
// maintenance.
std::vector<TKtype> TartasiKotelezettsegek(const KilepoAdatok& a, bool csakGyerektartas);

// Writes `peldany` copies into the open print file.
void TartasiKotNyomt(const KilepoAdatok& a, int peldany, bool csakGyerektartas);

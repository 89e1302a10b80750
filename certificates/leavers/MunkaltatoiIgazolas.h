#pragma once
// The employer's certificate at the end of employment ("Munkáltatói igazolás a munkaviszony
// megszűnésekor"): who the employee is, how long the employment lasted, the debts deducted from
// the wage with their beneficiaries and what is still owed, the sick-leave days of the year and
// the private pension fund, for the next employer and the authorities.
#include <string>
#include <vector>

#include "certificates/common/KilepoAdatok.h"

// The slots of one page of the debt table.
inline constexpr size_t kTartozasHelyek = 6;

// The debts the certificate lists, in deduction order.
std::vector<TKtype> IgazoltTartozasok(const KilepoAdatok& a);
// The monthly instalment as the table states it: the percentage and its minimum, or a fixed
// amount.
std::string ReszletSzoveg(const TKtype& r);

// Writes `peldany` copies into the open print file.
void MunkaltatoiNyomt(const KilepoAdatok& a, int peldany);

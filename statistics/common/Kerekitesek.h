#pragma once
// The roundings of the statistics tables. Headcounts and thousands of forints are rounded to
// the even neighbour on a half; where a table rounds money away from zero it calls `Kerekit`.
#include "core/text/QFuggvenyekUnit.h"

// A day sum over the days of the month, to two decimals, halves to the even neighbour.
inline double KetTizedesParosra(double ertek) { return static_cast<double>(KerekitParosra(ertek * 100)) / 100; }
// Forints in whole thousands, halves to the even neighbour (1500 -> 2, 2500 -> 2). Named apart from
// the transfer table's thousands, which round halves up: one name with two bodies in one program
// would leave the linker to pick either.
inline double EzerForintParosra(double ft) { return static_cast<double>(KerekitParosra(ft / 1000)); }

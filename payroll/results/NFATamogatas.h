#pragma once
// The employment fund's support of a supported social-cooperative member ("NFA tám."): the state
// pays a share of the health service contribution line ("3121") that falls by a quarter at each
// anniversary of the support's start, counted from the day after it. The payslip, the transfers
// register, the 1508 return and the contribution table all take it from here, so the support of
// one month is the same figure on each of them.
#include <string>

struct NFAReszek {
  bool kezdet = false;  // the support's start has a year: without one there is no support
  double arany1 = 0;    // the share of the month before the anniversary, or of the whole month
  double arany2 = 0;    // the share from the anniversary on; 0 when none falls into the month
  int napok1 = 0;       // the month's days at `arany1` when the month is split
  int napok2 = 0;       // the rest of the month's days
  double resz1 = 0;     // the support at `arany1`, whole forints
  double resz2 = 0;     // the support at `arany2`, whole forints
  bool Megosztott() const { return arany2 != 0; }
  double Osszesen() const { return resz1 + resz2; }
};

// The support of `osszeg` in month `honap` (1..12) of the data year for a support started on
// `tamKezd` (yyyy.mm.dd) and a relationship from `belep` to `kilep` (blank: open). The month
// counts from its first day or the entry, to its last day or the exit; a split month's days are
// the calendar month's. After the fourth anniversary the share is a millionth, not nothing, as
// the authority's form has it (it rounds to 0 below 500,000 forints).
NFAReszek NFATamogatasReszei(double osszeg, int honap, const std::string& tamKezd, const std::string& belep,
                             const std::string& kilep);

#pragma once
// The income data sheet given at the end of employment ("Adatlap"): the year's income, tax and
// contributions of the relationship by the lines of the yearly personal income tax return, with
// the opening values recorded from earlier employers' sheets, so that the next employer can go on
// with the tax advance and the employee can file the return.
#include <array>
#include <string>

#include "certificates/common/KilepoAdatok.h"

// One line of the sheet: the line's code from the sheet's definition, four amounts in the order
// of its printed columns (a-d in parts I and III, b-e in part II) and their printed texts.
struct AdatlapSor {
  std::string kod = "-1";
  std::array<double, 6> ertek{};
  std::array<std::string, 6> szoveg;
};

// The sheet's lines (table line n at index n-1: 1-10 part I, 11 line 17, 12 line 55, 13-19 part
// II, 20-26 part III, 27-38 the months of part IV, 39 their total).
struct AdatlapTabla {
  std::array<AdatlapSor, 50> sorok;
  bool elozmeny = false;  // an earlier employer's amount is included
};

// Without the definitions' row codes (file missing or empty) no earlier employer's figure would
// find its line and the sheet would print short: the user is told which file and the work ends
// (OperationCancelled). Called before the print job starts.
void AdatlapDefinicioKell(const KilepoAdatok& a);

// Sums the sheet of `a`. An opening value whose row the definition does not have is reported
// (once per record) and left out.
AdatlapTabla AdatlapOsszesites(const KilepoAdatok& a);

// Writes `peldany` copies of the sheet into the open print file.
void AdatlapNyomt(const KilepoAdatok& a, int peldany);

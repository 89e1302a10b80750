#pragma once
// The income certificate for an outside purpose ("Jövedelem igazolás": a settlement or residence
// permit, a bank loan, a visa, a letter of invitation): the employer, the accountant's statement,
// the person, and the gross income, income tax, contributions and net income of the last 1, 3, 6
// or 12 months.
#include <array>
#include <string>
#include <vector>

#include "certificates/income/HaviEredmenyek.h"
#include "masterdata/domain/Szemely.h"

// One month of the income table.
struct JovIgHonap {
  Honap honap;
  double brutto = 0;
  double szja = 0;
  double egbizt = 0;   // health contribution after the family allowance
  double nyugd = 0;    // pension contribution after the family allowance (a private fund's too)
  double mepj = 0;
  double netto = 0;    // gross less the four deductions beside it
};

// The months of the table, oldest first: the `honapok` months before the month of the print
// date. Every calculation of the relationship counts, regular or individual.
std::vector<JovIgHonap> JovIgHonapok(HaviEredmenyek& e, const JVtype& jv, const std::string& datum, int honapok);

// The periods of the window's list ("Válasszon!" first): their number of months, 0 for none.
int JovIgIdoszak(int tetel);

// Writes the certificate into the open print job (one page).
void JovIgNyomt(const Szemely& sz, HaviEredmenyek& e, const std::string& cel, const std::string& datum, int honapok);

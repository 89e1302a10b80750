#pragma once
// The monthly or yearly summary certificate of a simplified-employment relationship: every day
// worked in the months asked for, with its hours, amount paid and public charge, month totals and
// the total of the range.
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "masterdata/domain/Szemely.h"

// Where the printout stands: the page number and the lines on the current page.
struct EgyszOldal {
  int lap = 1;
  int sor = 0;
};

// Writes the certificate of the relationship of `sz` for months `melyikho`..`maxho` into the open
// print job, reading each month's results (the local copies); `munkak` are the employee's job
// entries, the daily hours taken from the one in force at each engagement's end.
void EFOnyomtatas(const Szemely& sz, const std::vector<JVMtype>& munkak, int melyikho, int maxho,
                  const std::string& kelte, EgyszOldal& o);

// The last month of the yearly certificate: December for a year already closed, else the month
// of the issue date.
int EvesUtolsoHonap(const std::string& adatEv, const std::string& munkaDatum, const std::string& kelte);

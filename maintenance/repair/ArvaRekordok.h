#pragma once
// Records whose owner is gone from the company's year: the relationships, results, lines and
// working time of deleted employees and relationships go to their archives; garnishment
// movements of no relationship or no recorded calculation are removed and their amounts given
// back to the garnishment; job entries that results still name are put back. Each is one change
// of the company.
#include <cstdint>
#include <string>
#include <vector>

#include "maintenance/repair/EllenorzoRutinok.h"
#include "payroll/Rekordok.h"

// Archives what belongs to no employee (relationships) or no relationship (results, lines,
// working time) of the year. False when the operator kept the closed months (nothing changed).
bool HatteradatokTorlese(const Kerdes& lezartKerdes, const Csik& csik = {});

// The garnishment movements removed by the check, in file order.
struct TorlendoMozgas {
  TKMtype mozgas;
  std::string nev;  // the employee's full name (a deleted one's from the store); empty when not found
};
// Removes the movements of no relationship, and of the data year those of no recorded
// calculation (a month with no result file has none), and gives their amounts back to the
// outstanding balance of their garnishment (unless its total is 0).
std::vector<TorlendoMozgas> TartKotEll(const Csik& csik = {});
// The list of the removed movements into the print file (the caller starts and ends the job).
void TartKotEllLista(const std::vector<TorlendoMozgas>& torolt);

// Puts back the job entries the year's results name but the job-entry file lacks: the deleted
// copy when there is one, else a default entry open from "0000.00.00" to "9999.99.99". Returns
// how many were added.
int64_t ToroltJVMrekHelyreall(const Csik& csik = {});

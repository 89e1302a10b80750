#pragma once
// The absence periods of an employee: runs of days with one day status, collected from the
// monthly working-time files into the work file "KIESOMUN.DTA" of the program folder (one
// `KIESOMUNtype` record per run), which the leavers' certificates, the returns and the
// employment-data list then read. A run never crosses a month's end.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/files/Rekordok.h"

// The data year, from the local copies P/C/Y/HMID01.DTA .. HMID12.DTA (refreshed by the caller;
// a missing one is an I/O error). Relationship 0 takes every relationship of the employee.
// `ujrair` empties the work file first; otherwise the runs are appended.
void KiesoIdoGyujtes(int32_t dolgozo, int32_t jogviszony, bool ujrair);
// The same, with relationship 0 taking the relationships listed in P/C/egybeJV.dta.
void KiesoIdoEgybeJV(int32_t dolgozo, int32_t jogviszony, bool ujrair);
// The previous year, from W/C/(Y-1)/HMID01.DTA .. HMID12.DTA, skipping the months that have no
// file; relationship 0 takes the relationships of P/C/egybeJV.dta. Always empties the work file.
void KiesoIdoElozoEv(int32_t dolgozo, int32_t jogviszony);
// The runs of every employee's every relationship from the same local copies in one pass: for
// each employee and relationship, what KiesoIdoGyujtes(employee, relationship) writes, in that
// order. For the exports that need the runs of many relationships. `allapotKell`, when given, keeps
// only the runs of the day statuses it takes, and a relationship without such a run has no entry.
// `honapKell`, when given, names the months read (1-12): a run lies within its own month, so an
// export of one period leaves the other months' files alone.
std::map<std::pair<int32_t, int32_t>, std::vector<KIESOMUNtype>> KiesoIdokJogviszonyonkent(
    const std::function<bool(int32_t)>& allapotKell = {}, const std::function<bool(int)>& honapKell = {});

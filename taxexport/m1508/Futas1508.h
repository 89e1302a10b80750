#pragma once
// What the monthly contribution return carries from relationship to relationship of an employee
// and through the whole run: the sheets of the employee's file and the relationship sheets share
// it, so it sits apart from both.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/print/Paginator.h"
#include "taxexport/m1508/Havi1508.h"

// The state of one employee's file and of the run, handed from relationship to relationship.
struct Futas1508 {
  // The employee's relationships other than simplified employment exported so far, the current
  // one included; and the simplified-employment ones.
  int dlap = 0;
  int DlapAM = 0;
  // The last page sheet M08 wrote on for the employee: a relationship with more absences than
  // one page holds spills onto the next page, and the employee's next relationship starts after
  // it (see OldalM08).
  int m08Utolso = 0;
  // The same for sheet M13: an employee's second simplified-employment relationship goes on after
  // the pages of the first, so that its rows do not take the fields of the first one's rows.
  int m13Utolso = 0;
  bool voltelolap = false;
  bool volt04_07 = false;
  int hany10 = 0;  // sheet M09 was written for the employee
  std::string jogviszony_azon;
  bool allampUzenve = false;
  // The service-time list of the run; opened by its first line.
  std::unique_ptr<Paginator> szolgIdo;
  bool voltSzIdo = false;
  // The exported relationships whose month's social contribution tax the sheets declare otherwise
  // than the payroll charged it: named when the run ends, one text each.
  std::vector<std::string> szochoElteres;
  // The job entries of the export, for the education requirement of sheet M13 and the daily
  // hours of an allowance's calculation on sheet M12.
  const MunkaBejegyzesek1508* munkak = nullptr;
  const MunkaBejegyzesek1508& Munkak() const {
    static const MunkaBejegyzesek1508 nincs;
    return munkak ? *munkak : nincs;
  }

  void UjDolgozo() {
    dlap = DlapAM = m08Utolso = m13Utolso = 0;
    voltelolap = volt04_07 = false;
    hany10 = 0;
  }
};

// The page sheet M08 of the current relationship starts on: its ordinal among the employee's
// relationships, moved past the pages the previous relationship's absences filled. Sheets M09 to
// M12 keep the ordinal.
inline int OldalM08(const Futas1508& f) { return std::max(f.dlap, f.m08Utolso + 1); }

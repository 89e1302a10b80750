#pragma once
// The drivers of the in-place sort: each names its file and builds its key; the shared sort
// (core/files/RekordRendezes.h) does the rest. Every driver holds the company exclusively while
// it replaces its file.
#include <cstdint>
#include <string>

#include "masterdata/Rekordok.h"

// The employee name key: the title as typed, family and given name without accents, joined by
// blanks, trimmed and upper-cased (a title comes first: "dr." sorts among the D's).
std::string DolgozoNevKulcs(const DOLGOZOKtype& d);
// The key of a monthly record (employee code, relationship, job entry, calculation ordinal):
// its first four integers as 5 + 2 + 2 + 2 digits with leading zeros.
std::string HaviKulcs(const uint8_t* rekord);

// The job-entry file that `JOGVMUNKfile` names, by employee, relationship and entry number.
void JogvmunkRendezes();
// W/C/Y/DOLGOZOK.DTA by employee code, or by name; both leave `DOLGOZOKfile` naming it, close
// the progress window and tell the operator.
void DolgozoSorszamRendezes();
void DolgozoNevsorRendezes();

// One month's payroll results (`path`, "BERJ<mm>.DTA") by code, or by the employee's name read
// from `dolgozok` (the local copy of the employee file). A file of one record is left alone.
void BerjRendezesKodra(const std::string& path);
void BerjRendezesNevre(const std::string& path, const std::string& dolgozok);

// What the regroup of the relationship file found.
struct JogviszonyRendezesEredmeny {
  bool rendezve = false;      // the file now follows the employee file
  int arva = 0;               // relationships of no employee
  std::string arvaKodok;      // their employee codes, "; " between them
  int duplikalt = 0;          // relationships an employee code written twice would repeat
};
// Regroups the file that `JOGVISZfile` names into the order of the file that `DOLGOZOKfile`
// names, keeping each employee's relationships in their order. The file is replaced only when
// every relationship belongs to exactly one employee; otherwise it is left as it was.
JogviszonyRendezesEredmeny JogviszonyRendezes();
// The message of a refused regroup (empty when it was done).
std::string JogviszonyRendezesUzenet(const JogviszonyRendezesEredmeny& e);

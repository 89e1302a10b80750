#pragma once
// The leave record card ("SZABADSÁGNYILVÁNTARTÁS") of one relationship for the data year: who,
// where and in what job, the children that give extra leave, the earlier leave figures, the
// year's paid-leave entitlement by title and the leave periods taken. Printed from one value per
// relationship:
//
//   NyomtatasKezdes();
//   for (...) SzabKartonNyomt(SzabKartonAdatok{SzemelyErtek(d, jv, munka), szab, P, kiesok});
//   NyomtatasVege();
#include <functional>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/Szemely.h"

struct SzabKartonAdatok {
  Szemely szemely;                   // employee, relationship, job entry in force on 31 December
  DOLGSZABtype szab;                 // the employee's leave record (the defaults when none)
  double evesSzabadsag = 0;          // the year's entitlement as the leave records compute it
  std::vector<KIESOMUNtype> kiesok;  // the relationship's runs of equal day status
};

// The figures of the card's upper part.
struct SzabKartonSzamok {
  int P = 0;           // the entitlement in whole days
  int N = 365;         // the relationship's days within the data year
  int Z = 20;          // the base leave proportional to N
  int K = 0;           // named children
  int gyermekKieg = 0; // the child extra leave proportional to N
};
SzabKartonSzamok SzabKartonErtekek(const SzabKartonAdatok& a);

// Writes the upper part (identification, children, entitlement table) into the open print job.
void SzabKartonLap(const SzabKartonAdatok& a);
// Writes the whole card into the open print job, ending with a page break.
void SzabKartonNyomt(const SzabKartonAdatok& a);

// The cards of the relationships given, written into the open print job from the year's files
// (the local copies, refreshed by the caller), the files read once. `figyelmeztet` gets the
// warning about an employee without a leave record.
void SzabKartonokIrasa(const std::vector<JVtype>& jogviszonyok, const std::function<void(const std::string&)>& figyelmeztet);
// The cards of the relationships given, one after another in one portrait job, then the preview.
// A relationship whose employee is missing is passed over; an employee without a leave record
// gets the defaults and, unless an entrepreneur or kinds 47/48, a warning, and is still printed.
void TobbSzabKartonNyomtatas(const std::vector<JVtype>& jogviszonyok);

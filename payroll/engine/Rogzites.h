#pragma once
// Recording a finished calculation and deleting a recorded one. Each touches several files that
// belong together: the result and its lines in the month files, the working time, the weekly
// advances taken back, the garnishment movements, their beneficiary splits and the remaining
// debts. Each is one change of the company's files that takes effect whole or not at all
// (`TobbFajlosValtozas`), made under the company's exclusive lock; a change left half done by
// a failure is finished before the next one begins.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/results/Eredmenyek.h"

// Records the calculation: the result under the next number with the record stamp and the
// operator, its lines, the weekly advances of the month the line "900129" took back, the
// relationship's untied working time of the month tied to it, and the garnishment movements
// with their splits, the debts lowered. A retry after a failure that had already committed
// finishes that recording instead of making a second one. False, and nothing written, when the
// month is no longer what the calculation was made from (`latottSzam`, `olvasottMunkaido`), or the
// employee's garnishments or the month's paid advances are no longer what its deduction and
// withdrawal were decided from (`olvasottLetiltasok`, `nyitottEloleg`); `k.akadaly` says which.
bool SzamfejtesRogzitese(SzamfejtesKornyezet& k, const std::vector<JRtype>& tetelek);

// What the relationship's paid weekly advances of month `honap` leave to take back now, by the rule
// the calculation offers it and its recording holds it (`nyitottEloleg`).
double ElolegNyitott(int honap, int32_t ssz, int32_t jvssz);

// The number the relationship's next calculation of month `honap` would get now.
int32_t KovetkezoSzamfejtesSzama(int honap, int32_t ssz, int32_t jvssz);

// Deletes the recorded calculation `r`, read from record `pozicio` of a list a moment ago and
// found again by its keys and its recording time in the shared month file: the result and its lines go to the deleted
// stores, the working time is archived (`munkaidotIs`) or untied, the advances of the month are
// reopened by what the calculation took back, and its splits and movements are withdrawn with
// the debts given back exactly as the recording lowered them. A closed calculation is refused
// and nothing changes; one no longer in the month file changes nothing either.
Torles SzamfejtesTorlese(int honap, int64_t pozicio, const BJtype& r, bool munkaidotIs);

// Works every open calculation of the relationship's months of the year again from the files as
// they stand (its cards and settings, the job entry, the company's settings), as the month's one
// pass works them at a recording, in one change under the company's lock: what a save of those
// changed after the calculations were recorded. A month whose garnishment deduction would move is
// left to the clerk and named. The clerk's words for each calculation moved, once.
std::vector<std::string> JogviszonyEvenekUjraszamolasa(int32_t ssz, int32_t jvssz);
// The same for several relationships (`kulcsok`: employee and relationship numbers) in one change:
// what a change of many at once (a group raise) moved, each calculation named once.
std::vector<std::string> JogviszonyokEvenekUjraszamolasa(const std::vector<std::pair<int32_t, int32_t>>& kulcsok);
// The same for every relationship of the company: what a save of the company's settings changed
// after the calculations were recorded. Each month file is read once.
std::vector<std::string> CegEvenekUjraszamolasa();

// Records a simplified-employment payment `r` of month `honap` with the garnishment movements its
// window worked out (`hanyadik` 0). A new one (`uj`) is appended under the next number of the
// relationship; an existing one is written over the record with its keys and recording time (as
// the list showed it), and the movements it booked before are taken back first. Each movement
// lowers its garnishment's debt and is booked with the payment's keys. False, and nothing
// written, when the edited record is gone (deleted, or deleted and another recorded since).
// The deduction was decided from the employee's garnishments as `olvasott` holds them: when they
// stand otherwise now nothing is written (`akadaly` says which of the two refused).
bool EgyszerusitettRogzites(int honap, BJtype& r, bool uj, const std::vector<TKMtype>& mozgasok,
                            const LetiltasKep& olvasott, RogzitesAkadaly* akadaly = nullptr);

// A garnishment's decision number as its transfers and the record of what was sent name it:
// trimmed, a TAB or line end in it a blank (the record splits fields and lines at them).
std::string LetiltasDontesNeve(const std::string& hatsz);

// What calculation `r` of month `honap` deducted for each garnishment as the company's movements
// stand now, by decision (`LetiltasDontesNeve`).
std::map<std::string, double> SzamfejtesLevonasai(int honap, const BJtype& r);

// Finishes a recording or delete of the current company that a failure left half done.
void FuggoRogzitesBefejezese();

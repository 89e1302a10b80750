#pragma once
// The recorded calculations of a month: the result records of "BERJ<mm>.DTA", their item lines
// in "BERD<mm>.DTA" and the stores of deleted ones, "TBRJ<mm>.DTA" and "TBRD<mm>.DTA", all in the
// company year folder. A calculation is named by its employee `ssz`, its relationship `jvssz` and
// its number `hanyadik` within the relationship and month; its lines carry the same keys.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

std::string BERJutvonal(int honap);
std::string BERDutvonal(int honap);
std::string TBRJutvonal(int honap);
std::string TBRDutvonal(int honap);

// --- Read from the record alone ---

// Closed by the monthly closing: `zdatum` holds a date (empty and blank both mean open).
bool Lezart(const BJtype& r);
// Simplified employment is told by its kind, not by the kind of calculation.
inline bool EgyszerusitettFoglalkoztatas(const BJtype& r) { return r.efjell != 0; }
// The gross the calculation window shows (the deductions and the payable amount are those of
// "payroll/results/NettoKifizetes.h").
double BJbrutto(const BJtype& r);

// The stamp of a recording or a delete: the working date, a blank and the time of day.
std::string RogzitesiBelyeg();

// --- The month files ---

struct EredmenyTalalat {
  int64_t pozicio = -1;  // record number in "BERJ<mm>.DTA"
  BJtype rekord;
};

// The number the next calculation of the relationship gets: one more than the largest of the
// month, whatever job entry it was made on; 1 for the first.
int32_t KovetkezoHanyadik(const std::vector<BJtype>& honap, int32_t ssz, int32_t jvssz);
// The same over the month file (created empty when missing) and the month's deleted store: a
// number is never given twice in a month.
int32_t KovetkezoHanyadik(int honap, int32_t ssz, int32_t jvssz);

// The first result of the month with the keys; nothing when none. The month file is created
// empty when missing.
std::optional<EredmenyTalalat> EredmenyKereses(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik);
// The item lines of a calculation, in their stored order.
std::vector<JRtype> EredmenyTetelei(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik);

enum class TorlesEredmeny { Torolve, Lezart, Nincs };

// What a delete took back, for the steps that undo the rest of the recording.
struct Torles {
  TorlesEredmeny eredmeny = TorlesEredmeny::Nincs;
  int64_t tetelek = 0;           // lines moved to the store
  double visszavontEloleg = 0;   // the amounts of the lines that took weekly advances back
  // What the clerk is told of the month's other calculations re-valued after the delete.
  std::vector<std::string> ujraertekelve;
  std::vector<int32_t> ujraertekelt;  // those whose employer charges alone moved (not named above)
};

// The net earnings of `JOGVISZrek` (`NettoKereset` of each result) in month `ho` of year `ev`,
// in whole forints, from the local copies P/C/<ev>/BERJ<mm>.DTA and HMID<mm>.DTA (a missing copy is an I/O error). `minden`
// counts individual calculations too, `egyebLevonas` takes the other deductions off, and
// `aranyos` scales the net up to the whole month by the days paid by the employer.
double HaviNettoKereset(const std::string& ev, int ho, bool minden, bool egyebLevonas, bool aranyos);

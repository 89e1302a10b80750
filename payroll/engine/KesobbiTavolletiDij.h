#pragma once
// A calculation's daily absence fee (and the paid leave and sick-leave pay valued from it) looks
// back on the six months before its own, and its sick-pay average on the months before the sick
// pay: a recording or a deletion in one of them moves what the rule gives a later calculation.
// The change works those later open calculations again in the same step, through the engine from
// their kept lines and answers, with the changed month read as the change leaves it. A fee or an
// average the clerk typed stays hers and is named with the rule's new figure; a closed calculation
// keeps its figures and is named; one whose questions would now go otherwise is left to her.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "payroll/Rekordok.h"
#include "payroll/engine/BemenetJegyzes.h"

class TobbFajlosValtozas;

// What the engine's reads of the employee's records of a month's files return once a change not
// yet written is made: each file's records of the employee, handed over in file order.
using HonapNezete = std::map<std::string, ValtozasNezete::Atalakitas>;

// Month `ho` once calculation `e` is recorded with its lines (`sorok`, keys set, and the lines
// other calculations gain), the month's results `atirt` rewritten, and the untied working time of
// its job entry tied to it (`kotott`).
HonapNezete RogzitesNezete(int ho, const BJtype& e, const std::vector<JRtype>& sorok,
                           const std::vector<std::pair<int64_t, BJtype>>& atirt, bool kotott);
// Month `ho` once calculation `torolt` is deleted, its working time taken out with it
// (`munkaidotIs`) or untied, the month's remaining results `atirt` rewritten.
HonapNezete TorlesNezete(int ho, const BJtype& torolt, bool munkaidotIs,
                         const std::vector<std::pair<int64_t, BJtype>>& atirt);

// Before change `v` of month `ho` is carried out: the relationship's calculations of the year's
// later months that read month `ho` (their fee, their average) worked again as `nezet` shows the
// month, the open ones that moved written into `v` with their kept inputs, and the month's pass
// run over them; a later month this writes is read in turn by the months after it, worked again
// over the files as the change leaves them, to the year's end. `evesIs`: the change also moves the year's later months through what the year
// bounds, written by that follow-up: their fee is then named by the rule, not written twice.
// The clerk's words for each calculation moved or named, once.
std::vector<std::string> KesobbiSzamfejtesekUjra(TobbFajlosValtozas& v, int32_t ssz, int32_t jvssz, int ho,
                                                 const HonapNezete& nezet, bool evesIs);

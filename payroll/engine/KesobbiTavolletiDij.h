#pragma once
// A calculation's daily absence fee (and the paid leave and sick-leave pay valued from it) looks
// back on the six months before its own, and its sick-pay average on the months before the sick
// pay: a recording or a deletion in one of them moves what the rule gives a later calculation.
// The change works those later open calculations again in the same step, through the engine from
// their kept lines and answers, with the changed month read as the change leaves it. A fee or an
// average the clerk typed stays hers and is named with the rule's new figure; a closed calculation
// keeps its figures and is named; one whose questions would now go otherwise is left to her.
#include <cstdint>
#include <string>
#include <vector>

class TobbFajlosValtozas;

// Before change `v` of month `ho` is carried out, its writes of the month's results, lines and
// working time made: the relationship's calculations of the year's later months that read month
// `ho` (their fee, their average) worked again with the month read as `v` leaves it, the open ones
// that moved written into `v` with their kept inputs, and the month's pass run over them.
// A later month this writes is read in turn by the months after it, through the change, to the
// year's end. `evesIs`: the change also moves the year's later months through what the year bounds, written
// by that follow-up: their fee is then named by the rule, not written twice. The clerk's words for
// each calculation moved or named, once.
std::vector<std::string> KesobbiSzamfejtesekUjra(TobbFajlosValtozas& v, int32_t ssz, int32_t jvssz, int ho,
                                                 bool evesIs);

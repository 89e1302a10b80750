#pragma once
// A calculation's daily absence fee (and the paid leave and sick-leave pay valued from it) looks
// back on the six months before its own: a recording or a deletion in one of them moves the fee
// the rule gives a later calculation. The fee passed the clerk's window, so it is not worked again
// without her: the calculation is named with the fee it holds and the one the rule now gives.
#include <cstdint>
#include <string>
#include <vector>

#include "payroll/Rekordok.h"

// A later calculation of the relationship whose fee looks back on the month being changed, with
// the fee its rule gives before the change.
struct KesobbiTavolleti {
  int honap = 0;
  BJtype eredmeny;
  double szabaly = 0;
};

// Before a change of month `ho`: the relationship's calculations of the year's later months
// within the six months that look back on it that hold a daily absence fee, each with the fee the
// rule gives it from the files as they stand.
std::vector<KesobbiTavolleti> KesobbiTavolletiDijak(int32_t ssz, int32_t jvssz, int ho);
// After the change is written: the clerk's words for each whose rule now gives another fee.
std::vector<std::string> KesobbiTavolletiUzenetek(const std::vector<KesobbiTavolleti>& elotte);

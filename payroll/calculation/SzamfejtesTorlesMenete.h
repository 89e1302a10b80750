#pragma once
// The delete of a recorded calculation as the payroll run window's "&Törlés" runs it: the
// questions, the working-time choice, the delete itself, the usage log and the closing message.
#include <cstdint>
#include <string>

#include "masterdata/Rekordok.h"

// `pozicio`: the record number of the selected calculation in the month's list (-1 when no line
// is selected); `jv`: the relationship chosen in the window. True when a calculation was deleted,
// so the caller lists the month again. `mi`: the selected line, named in the question.
bool SzamfejtesTorlesMenete(int honap, int64_t pozicio, const JVtype& jv, const std::string& mi = {});

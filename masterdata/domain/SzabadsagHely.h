#pragma once
// Where an employee's leave record stands in the leave file, shared by the leave window's reader
// and the payroll's person texts.
#include <cstdint>

#include "core/files/RecordFile.h"

// The place of employee `ssz`'s record in the open leave file `f` (the first record with the
// code), -1 when there is none.
int64_t SzabadsagHelye(RecordFile& f, int32_t ssz);

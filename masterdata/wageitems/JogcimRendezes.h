#pragma once
// In-place sort of a wage-item file by item code, called by the company opening, the database
// refresh and the wage-item list's sort button.
#include "core/files/RecordFile.h"

// Opens the wage-item file `f` (assigned by the caller; created empty when missing), sorts it by
// code when it holds more than one record, and leaves it closed.
void JRlistaRendezes(RecordFile& f);

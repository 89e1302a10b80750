#pragma once
// In-place quicksort of an open record file. Every comparison reads the record from the file and
// builds its key; only the pivot key is held in memory, so files of any length sort without
// loading them. Keys compare character by character by Unicode code value (no locale
// collation: accented capitals come after Z, and a key that begins a longer one sorts first).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/RecordFile.h"

// Builds the sort key of one record from its raw bytes.
using RendezoKulcsFv = std::function<std::u16string(const std::vector<uint8_t>& rekord)>;

// Sorts records lo..hi (inclusive) of the open file `f`. The pivot is the key of the record in the
// middle of the range; records are exchanged with `RekordCsere`.
void HelybenRendezes(RecordFile& f, int64_t lo, int64_t hi, const RendezoKulcsFv& kulcs);
// Sorts the whole open file.
void HelybenRendezes(RecordFile& f, const RendezoKulcsFv& kulcs);

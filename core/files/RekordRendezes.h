#pragma once
// The in-place sort shared by every sorted record file of the program: a quicksort over record
// numbers with the middle record as pivot and the pivot key kept in `RendezoKulcs`.
//
// The records are sorted in memory and the file is then replaced whole (written beside and
// renamed into place), so an interrupted sort never leaves a record twice and another lost. The
// order that results is exactly the order the record-by-record disk sort gives, including the
// order of records with equal keys.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"

// The pivot key of the last sort (capacity 255), shared by every sort of the program.
extern std::string RendezoKulcs;

// Compares two sort keys character by character by the character's Unicode value (no locale
// collation); a key that begins a longer key sorts first. <0, 0, >0.
int CompareKeys(const std::string& a, const std::string& b);

// Runs the quicksort over keys[lo..hi]; every swap is also applied to `sorrend` (the record
// numbers), so that afterwards sorrend[k] is the original number of the record now at k.
// `utolsoPivot` receives the original number of the record that served as the last pivot.
void GyorsRendezes(std::vector<std::string>& kulcsok, std::vector<int64_t>& sorrend, int64_t lo, int64_t hi,
                   int64_t& utolsoPivot);

// Sorts the whole open file `f` by the key built from each record's raw bytes, when it holds at
// least `minimum` records; the file is closed on return. `pivotRekord`, when given, receives the
// raw bytes of the last pivot record (the sorts leave it in the record type's buffer).
// Returns true when the file was rewritten.
bool SortRecordFile(RecordFile& f, int64_t minimum, const std::function<std::string(const uint8_t*)>& kulcs,
                        const std::function<void(const uint8_t*)>& pivotRekord = {});

// The same for a record type: the key is built from the decoded record, and the last pivot
// record is left in `puffer` when one is given.
template <class R>
bool SortRecordFile(RecordFile& f, int64_t minimum, const std::function<std::string(const R&)>& kulcs,
                        R* puffer = nullptr) {
  return SortRecordFile(
      f, minimum,
      [&](const uint8_t* p) {
        R r;
        r.FromBytes(p);
        return kulcs(r);
      },
      [&](const uint8_t* p) {
        if (puffer) puffer->FromBytes(p);
      });
}

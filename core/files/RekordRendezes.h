#pragma once
// The sort shared by every sorted record file of the program.
//
// The records' keys are read into memory and put in order by a stable merge sort, and the file
// is then replaced whole (its records read again in that order, a buffer's worth at a time,
// written beside and renamed into place), so an interrupted sort never leaves a record twice and
// another lost. Records with equal keys keep their order in the
// file. A file already in order is found so by one pass that keeps no key but the last, and is
// not rewritten. The merge sort runs without recursion: its
// stack does not grow with the file, and it needs at most n·⌈log2 n⌉ comparisons whatever the
// order of the records (a file of one employee's calculations appended after the others', or one
// rising and then falling, sorts as fast as any other).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"

// The key of the middle record of the last sorted file (capacity 255), shared by every sort of
// the program.
extern std::string RendezoKulcs;

// Compares two sort keys character by character by the character's Unicode value (no locale
// collation); a key that begins a longer key sorts first. <0, 0, >0.
int CompareKeys(const std::string& a, const std::string& b);

// What a sort did: comparisons of two keys, and merge passes over the whole list (the sort's
// only nesting; its stack does not grow with the list).
struct RendezesMeres {
  int64_t osszehasonlitas = 0;
  int menetek = 0;
};

// The stable order of `kulcsok` by CompareKeys, every key cut to its first 255 characters:
// result[k] is the index of the key that stands k-th. Keys are taken by value because they are
// cut and recoded in place.
std::vector<int64_t> StabilSorrend(std::vector<std::string> kulcsok, RendezesMeres* meres = nullptr);

// The memory a sort holds records in while it writes a file in order; the keys come beside it.
constexpr size_t kRendezoPufferAlap = size_t{32} << 20;
// Another size for it (tests cross the parts' boundaries with a small one); reset with the run state.
void RendezoPufferKeret(size_t bajt);

// Sorts the whole open file `f` by the key built from each record's raw bytes, when it holds at
// least `minimum` records; the file is closed on return. `kozepsoRekord`, when given, receives
// the raw bytes of the record that stood in the middle of the file before the sort (the sorts
// leave it in the record type's buffer, and its key in `RendezoKulcs`).
// Returns true when the file was rewritten (false below the minimum and when already in order).
bool SortRecordFile(RecordFile& f, int64_t minimum, const std::function<std::string(const uint8_t*)>& kulcs,
                    const std::function<void(const uint8_t*)>& kozepsoRekord = {});

// The same for a record type: the key is built from the decoded record, and the middle record
// is left in `puffer` when one is given.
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

/*
 * Sorts by partitioning around the pivot: two indexes close in from the ends, misplaced records
 * are exchanged in the file, and each side is then sorted recursively.
 */
#include "core/HelybenRendezes.h"

namespace {
std::u16string KulcsOlvas(RecordFile& f, int64_t i, const RendezoKulcsFv& kulcs) {
  std::vector<uint8_t> r(static_cast<size_t>(f.RecordSize()));
  f.Seek(i);
  f.ReadRaw(r.data());
  return kulcs(r);
}
}  // namespace

void HelybenRendezes(RecordFile& f, int64_t lo, int64_t hi, const RendezoKulcsFv& kulcs) {
  if (lo >= hi) return;
  int64_t i = lo, j = hi;
  const std::u16string pivot = KulcsOlvas(f, (lo + hi) / 2, kulcs);
  do {
    while (KulcsOlvas(f, i, kulcs) < pivot) ++i;
    while (KulcsOlvas(f, j, kulcs) > pivot) --j;
    // Equal keys stop both scans too, so neither index runs past the pivot; keys B, A are swapped
    // and leave i=1, j=0.
    if (i <= j) {
      if (i != j) RekordCsere(f, i, j);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) HelybenRendezes(f, lo, j, kulcs);
  if (i < hi) HelybenRendezes(f, i, hi, kulcs);
}

void HelybenRendezes(RecordFile& f, const RendezoKulcsFv& kulcs) {
  HelybenRendezes(f, 0, f.FileSize() - 1, kulcs);
}

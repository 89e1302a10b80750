#include "masterdata/domain/SzabadsagHely.h"

#include <unordered_map>
#include <vector>

#include "core/files/FajlbolKepzett.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/Rekordok.h"

// The monthly calculation and the payslips read the leave file for every relationship, and a
// search from the start each time made a large company's month quadratic: the places are kept.
// The place is used only while its record still holds the employee.
int64_t SzabadsagHelye(RecordFile& f, int32_t ssz) {
  static FajlbolKepzett<std::unordered_map<int32_t, int64_t>> helyek;
  const auto& h = helyek.Aktualis(f.Path(), [&](std::unordered_map<int32_t, int64_t>& m) {
    const int64_t db = f.FileSize();
    std::vector<uint8_t> puffer(static_cast<size_t>(f.RecordSize()));
    f.Seek(0);
    for (int64_t i = 0; i < db; ++i) {
      f.ReadRaw(puffer.data());
      m.emplace(rec::GetI32(puffer.data()), i);
    }
  });
  const auto it = h.find(ssz);
  if (it == h.end()) return -1;
  return RekordUjrakeres(f, it->second, [ssz](const uint8_t* p) { return rec::GetI32(p) == ssz; });
}

#include "masterdata/domain/DolgozoNevek.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/SzemelySzovegek.h"

DolgozoNevek DolgozoNevek::Beolvasas(const std::string& ut) {
  static const int ssz = rec::Field<DOLGOZOKtype>("ssz").offset;
  DolgozoNevek n;
  ForEachRecord(
      ut, DOLGOZOKtype::kSize, [&](int64_t db) { n.nevek_.reserve(static_cast<size_t>(db)); },
      [&](const uint8_t* p) { n.nevek_.emplace_back(rec::GetI32(p + ssz), DolgozoNev(DolgozoNevMezoi(p))); });
  // The employee file is kept in code order: then there is nothing to sort.
  const auto kodSzerint = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(n.nevek_.begin(), n.nevek_.end(), kodSzerint))
    std::stable_sort(n.nevek_.begin(), n.nevek_.end(), kodSzerint);
  n.nevek_.erase(std::unique(n.nevek_.begin(), n.nevek_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                 n.nevek_.end());
  return n;
}

const std::string* DolgozoNevek::Nev(int32_t ssz) const {
  const auto it = std::lower_bound(nevek_.begin(), nevek_.end(), ssz,
                                   [](const std::pair<int32_t, std::string>& e, int32_t k) { return e.first < k; });
  return it != nevek_.end() && it->first == ssz ? &it->second : nullptr;
}

std::vector<JogviszonyFajta> JogviszonyFajtak(const std::string& ut) {
  static const int ssz = rec::Field<JVtype>("ssz").offset, jvssz = rec::Field<JVtype>("jvssz").offset,
                   jelleg = rec::Field<JVtype>("jelleg").offset;
  std::vector<JogviszonyFajta> v;
  ForEachRecord(
      ut, JVtype::kSize, [&](int64_t db) { v.reserve(static_cast<size_t>(db)); },
      [&](const uint8_t* p) { v.push_back({rec::GetI32(p + ssz), rec::GetI32(p + jvssz), rec::GetI32(p + jelleg)}); });
  return v;
}

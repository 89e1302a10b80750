#include "masterdata/domain/DolgozoNevek.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

template <class R>
const rec::FieldInfo& Mezo(const char* nev) {
  for (const rec::FieldInfo& f : R::layout().fields())
    if (f.name == nev) return f;
  throw std::logic_error(std::string("no field ") + nev + " in " + R::layout().name());
}

}  // namespace

DolgozoNevek DolgozoNevek::Beolvasas(const std::string& ut) {
  using D = DOLGOZOKtype;
  struct NevMezo {
    const rec::FieldInfo* f;
    std::string D::*m;
  };
  static const int ssz = Mezo<D>("ssz").offset;
  static const std::array<NevMezo, 3> mezok{NevMezo{&Mezo<D>("titulus1"), &D::titulus1},
                                           NevMezo{&Mezo<D>("vez_nev1"), &D::vez_nev1},
                                           NevMezo{&Mezo<D>("ker_nev1"), &D::ker_nev1}};
  DolgozoNevek n;
  // One record reused for the name: only its name fields are ever filled.
  D d;
  ForEachRecord(
      ut, D::kSize, [&](int64_t db) { n.nevek_.reserve(static_cast<size_t>(db)); },
      [&](const uint8_t* p) {
        for (const NevMezo& m : mezok) d.*m.m = rec::GetText(p + m.f->offset, m.f->capacity);
        n.nevek_.emplace_back(rec::GetI32(p + ssz), DolgozoNev(d));
      });
  std::stable_sort(n.nevek_.begin(), n.nevek_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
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
  static const int ssz = Mezo<JVtype>("ssz").offset, jvssz = Mezo<JVtype>("jvssz").offset,
                   jelleg = Mezo<JVtype>("jelleg").offset;
  std::vector<JogviszonyFajta> v;
  ForEachRecord(
      ut, JVtype::kSize, [&](int64_t db) { v.reserve(static_cast<size_t>(db)); },
      [&](const uint8_t* p) { v.push_back({rec::GetI32(p + ssz), rec::GetI32(p + jvssz), rec::GetI32(p + jelleg)}); });
  return v;
}

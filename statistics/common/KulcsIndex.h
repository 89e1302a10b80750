#pragma once
// Records already read, looked up by a key built from each record: one flat array of keys in key
// order beside the record numbers, searched by halving. A month of a large office has hundreds of
// thousands of item lines; a hash of small vectors costs a heap block per key and scatters them
// over memory, where these two arrays cost 16 bytes a record and are read in order. The month
// files are kept sorted by employee, relationship and calculation, so the sort is usually skipped.
//
//   const KulcsIndex<Kulcs3> ix(ho.munkaido, [](const HMIDtype& h) { return Kulcs3{h.ssz, h.jvssz, h.hanyadik}; });
//   for (size_t i : ix.All({ssz, jvssz, hanyadik})) ...   // in file order
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

template <class K>
class KulcsIndex {
 public:
  KulcsIndex() = default;
  template <class R, class KeyOf>
  KulcsIndex(const std::vector<R>& records, KeyOf keyOf) {
    kulcsok_.reserve(records.size());
    for (const R& r : records) kulcsok_.push_back(keyOf(r));
    helyek_.resize(records.size());
    for (size_t i = 0; i < helyek_.size(); ++i) helyek_[i] = static_cast<uint32_t>(i);
    if (std::is_sorted(kulcsok_.begin(), kulcsok_.end())) return;
    // Records of one key keep their file order.
    std::stable_sort(helyek_.begin(), helyek_.end(),
                     [this](uint32_t a, uint32_t b) { return kulcsok_[a] < kulcsok_[b]; });
    std::vector<K> rendezett;
    rendezett.reserve(kulcsok_.size());
    for (uint32_t h : helyek_) rendezett.push_back(kulcsok_[h]);
    kulcsok_.swap(rendezett);
  }

  // Every record with the key, in file order (empty when none).
  std::span<const uint32_t> All(const K& key) const {
    const auto [tol, ig] = std::equal_range(kulcsok_.begin(), kulcsok_.end(), key);
    return {helyek_.data() + (tol - kulcsok_.begin()), static_cast<size_t>(ig - tol)};
  }
  std::optional<size_t> First(const K& key) const {
    const auto v = All(key);
    return v.empty() ? std::nullopt : std::optional<size_t>(v.front());
  }
  bool Contains(const K& key) const { return std::binary_search(kulcsok_.begin(), kulcsok_.end(), key); }

 private:
  std::vector<K> kulcsok_;        // in key order
  std::vector<uint32_t> helyek_;  // the record number of each key
};

#pragma once
// A record file of a month or of the master data held as its bytes in one block, each record
// decoded only when it is looked at, with look-ups by a key read straight from the bytes. A run
// over a large office keeps a file this way at the size of the file itself: a vector of decoded
// records (texts, arrays and the raw bytes of each) is several times that, and more again for a
// copy of it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/DolgozoNevek.h"

// Where the 32-bit field `nev` of record type R lies in the record.
template <class R>
size_t EgeszMezoHelye(const char* nev) {
  return static_cast<size_t>(rec::Field<R>(nev, rec::Kind::Int32).offset);
}

template <class R>
class NyersRekordok {
 public:
  NyersRekordok() = default;
  // Every record of the file at `ut`; none when it is missing.
  explicit NyersRekordok(const std::string& ut) {
    ForEachRecord(
        ut, R::kSize, [&](int64_t n) { b_.reserve(static_cast<size_t>(n) * R::kSize); },
        [&](const uint8_t* p) { b_.insert(b_.end(), p, p + R::kSize); });
  }
  // The records of the file at `ut` that `tart` keeps, given each record's bytes, in file order.
  template <class Tart>
  NyersRekordok(const std::string& ut, Tart tart) {
    ForEachRecord(ut, R::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (tart(p)) b_.insert(b_.end(), p, p + R::kSize);
    });
  }
  // The records of a file already open, from record 0.
  explicit NyersRekordok(RecordFile& f) {
    const int64_t n = f.FileSize();
    b_.resize(static_cast<size_t>(n) * R::kSize);
    f.Seek(0);
    for (int64_t i = 0; i < n; ++i) f.ReadRaw(b_.data() + static_cast<size_t>(i) * R::kSize);
  }

  size_t size() const { return b_.size() / R::kSize; }
  bool empty() const { return b_.empty(); }
  const uint8_t* Bajtok(size_t i) const { return b_.data() + i * R::kSize; }
  R operator[](size_t i) const {
    R r;
    r.FromBytes(Bajtok(i));
    return r;
  }
  int32_t Egesz(size_t i, size_t hely) const { return rec::GetI32(Bajtok(i) + hely); }
  // What the record at `i` holds from now on (the bytes `r` writes).
  void Csere(size_t i, const R& r) {
    const auto bajtok = r.ToBytes();
    std::memcpy(b_.data() + i * R::kSize, bajtok.data(), R::kSize);
  }

 private:
  std::vector<uint8_t> b_;
};

// Record places by a key, sorted once: the places of a key come in file order. Smaller and
// quicker to build than a hash map of vectors for a file of tens of thousands of records.
template <class K>
class RendezettHelyek {
 public:
  RendezettHelyek() = default;
  template <class KulcsOf>
  RendezettHelyek(size_t n, KulcsOf kulcs) {
    v_.reserve(n);
    for (size_t i = 0; i < n; ++i) v_.emplace_back(kulcs(i), i);
    std::sort(v_.begin(), v_.end());
  }
  // The places of the key in file order, as a range of (key, place) pairs.
  std::pair<typename std::vector<std::pair<K, size_t>>::const_iterator,
            typename std::vector<std::pair<K, size_t>>::const_iterator>
  Mind(const K& k) const {
    const auto eleje = std::lower_bound(v_.begin(), v_.end(), k, [](const auto& p, const K& x) { return p.first < x; });
    auto vege = eleje;
    while (vege != v_.end() && vege->first == k) ++vege;
    return {eleje, vege};
  }
  std::vector<size_t> Helyek(const K& k) const {
    std::vector<size_t> h;
    for (auto [it, vege] = Mind(k); it != vege; ++it) h.push_back(it->second);
    return h;
  }
  bool Van(const K& k) const {
    const auto r = Mind(k);
    return r.first != r.second;
  }
  // The first place of the key in file order, or -1.
  int64_t Elso(const K& k) const {
    const auto r = Mind(k);
    return r.first == r.second ? -1 : static_cast<int64_t>(r.first->second);
  }

 private:
  std::vector<std::pair<K, size_t>> v_;
};

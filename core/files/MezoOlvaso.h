#pragma once
// Reading a few fields of every record in place. A table that adds a handful of fields of every
// result, calendar or master record of the year reads them at the field's offset in the file's
// block: decoding whole records would cost many times the reading of the files. Offsets and
// capacities come from the record's layout, by the field's name there.
//
//   static const MezoOlvaso<JVtype> jv = MezoOlvaso<JVtype>()("ssz", &JVtype::ssz)("belep", &JVtype::belep);
//   const std::vector<JVtype> jogviszonyok = jv.Mind(path);   // the other members stay default
//
// The fields may go into a smaller type of their own (`MezoOlvaso<BJtype, EredmenyKivonat>`), so
// that what is kept of each record is no larger than what is read of it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/Record.h"
#include "core/files/RecordFile.h"

template <class R, class T = R>
class MezoOlvaso {
 public:
  MezoOlvaso& operator()(const char* nev, std::string T::*m) {
    const rec::FieldInfo& f = rec::Field<R>(nev);
    szovegek_.push_back({static_cast<size_t>(f.offset), f.capacity, m});
    return *this;
  }
  MezoOlvaso& operator()(const char* nev, int32_t T::*m) {
    egeszek_.push_back({static_cast<size_t>(rec::Field<R>(nev).offset), m});
    return *this;
  }
  MezoOlvaso& operator()(const char* nev, double T::*m) {
    valosak_.push_back({static_cast<size_t>(rec::Field<R>(nev).offset), m});
    return *this;
  }
  MezoOlvaso& operator()(const char* nev, bool T::*m) {
    jelzok_.push_back({static_cast<size_t>(rec::Field<R>(nev).offset), m});
    return *this;
  }
  MezoOlvaso& operator()(const char* nev, uint8_t T::*m) {
    bajtok_.push_back({static_cast<size_t>(rec::Field<R>(nev, rec::Kind::Byte).offset), m});
    return *this;
  }

  // The record at `p` with only the named fields read; the others keep their defaults.
  T Olvas(const uint8_t* p) const {
    T r;
    Olvas(p, r);
    return r;
  }
  // The named fields of the record at `p` into `r`; its other members are left as they are.
  void Olvas(const uint8_t* p, T& r) const {
    for (const auto& s : szovegek_) r.*s.m = rec::GetText(p + s.hely, s.kapacitas);
    for (const auto& e : egeszek_) r.*e.m = rec::GetI32(p + e.hely);
    for (const auto& v : valosak_) r.*v.m = rec::GetReal(p + v.hely);
    for (const auto& j : jelzok_) r.*j.m = p[j.hely] != 0;
    for (const auto& b : bajtok_) r.*b.m = p[b.hely];
  }
  // Every record of the file at `path`; none when it is missing.
  std::vector<T> Mind(const std::string& path) const {
    std::vector<T> v;
    ForEachRecord(
        path, R::kSize, [&](int64_t n) { v.reserve(static_cast<size_t>(n)); },
        [&](const uint8_t* p) { v.push_back(Olvas(p)); });
    return v;
  }

 private:
  struct Szoveg { size_t hely; int kapacitas; std::string T::*m; };
  template <class V>
  struct Tag { size_t hely; V T::*m; };
  std::vector<Szoveg> szovegek_;
  std::vector<Tag<int32_t>> egeszek_;
  std::vector<Tag<double>> valosak_;
  std::vector<Tag<bool>> jelzok_;
  std::vector<Tag<uint8_t>> bajtok_;
};

#include "payout/Torzsadatok.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/files/Record.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

// The employees' codes and names (`DolgozoNev`), the first record of each code, sorted by code:
// only the code and the name fields are read, for decoding every field of an office's employee
// records, and holding them, costs many times the reading of the file.
std::vector<std::pair<int32_t, std::string>> DolgozokNevei(const std::string& ut) {
  struct Mezo {
    int hely = 0, kapacitas = 0;
    std::string DOLGOZOKtype::*m = nullptr;
  };
  static const std::array<Mezo, 3> nevMezok = [] {
    std::array<Mezo, 3> v{};
    const std::pair<const char*, std::string DOLGOZOKtype::*> nevek[] = {
        {"titulus1", &DOLGOZOKtype::titulus1}, {"vez_nev1", &DOLGOZOKtype::vez_nev1}, {"ker_nev1", &DOLGOZOKtype::ker_nev1}};
    for (size_t i = 0; i < v.size(); ++i)
      for (const rec::FieldInfo& f : DOLGOZOKtype::layout().fields())
        if (f.name == nevek[i].first) v[i] = {f.offset, f.capacity, nevek[i].second};
    return v;
  }();
  static const int sszHely = [] {
    for (const rec::FieldInfo& f : DOLGOZOKtype::layout().fields())
      if (f.name == "ssz") return f.offset;
    return 0;
  }();
  std::vector<std::pair<int32_t, std::string>> v;
  DOLGOZOKtype d;
  ForEachRecord(
      ut, DOLGOZOKtype::kSize, [&](int64_t n) { v.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) {
        for (const Mezo& m : nevMezok) d.*m.m = rec::GetText(p + m.hely, m.kapacitas);
        v.emplace_back(rec::GetI32(p + sszHely), DolgozoNev(d));
      });
  std::stable_sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  v.erase(std::unique(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.first == y.first; }), v.end());
  return v;
}

int Hely(const rec::FieldInfo*& f, const char* nev) {
  for (const rec::FieldInfo& m : JRtype::layout().fields())
    if (m.name == nev) {
      f = &m;
      return m.offset;
    }
  throw std::logic_error(std::string("no field ") + nev + " in JRtype");
}

}  // namespace

void TetelekBejarasa(const std::string& ut, const std::function<void(const TetelAdat&)>& tetel) {
  struct Helyek {
    int ssz, jvssz, JVMssz, hanyadik, kod, kodHossz, sz_ert;
  };
  static const Helyek h = [] {
    const rec::FieldInfo* f = nullptr;
    Helyek v{};
    v.ssz = Hely(f, "ssz");
    v.jvssz = Hely(f, "jvssz");
    v.JVMssz = Hely(f, "JVMssz");
    v.hanyadik = Hely(f, "hanyadik");
    v.sz_ert = Hely(f, "sz_ert");
    v.kod = Hely(f, "kod");
    v.kodHossz = f->capacity;
    return v;
  }();
  TetelAdat t;
  ForEachRecord(ut, JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    t.ssz = rec::GetI32(p + h.ssz);
    t.jvssz = rec::GetI32(p + h.jvssz);
    t.JVMssz = rec::GetI32(p + h.JVMssz);
    t.hanyadik = rec::GetI32(p + h.hanyadik);
    const int hossz = p[h.kod] > h.kodHossz ? h.kodHossz : p[h.kod];
    t.kod.assign(reinterpret_cast<const char*>(p + h.kod + 1), static_cast<size_t>(hossz));
    t.sz_ert = rec::GetReal(p + h.sz_ert);
    tetel(t);
  });
}

Torzsadatok Torzsadatok::Beolvasas(bool helyi, bool csakNevek, bool dolgozokkal) {
  auto hol = [helyi](const std::string& nev) { return helyi ? FrissHelyiMasolat(EvFajl(nev)) : EvFajl(nev); };
  Torzsadatok a;
  a.jogviszonyok = ReadAllRecords<JVtype>(hol("JOGVISZ.DTA"));
  if (dolgozokkal && csakNevek) {
    a.csakNevek = true;
    a.nevek = DolgozokNevei(hol("DOLGOZOK.DTA"));
  } else if (dolgozokkal) {
    a.dolgozok = ReadAllRecords<DOLGOZOKtype>(hol("DOLGOZOK.DTA"));
  }
  for (JVMtype& m : ReadAllRecords<JVMtype>(hol("JOGVMUNK.DTA"))) a.munkak[m.ssz].push_back(std::move(m));
  a.jvIndex = RecordIndex<std::tuple<int32_t, int32_t>>(
      a.jogviszonyok, [](const JVtype& j) { return std::tuple<int32_t, int32_t>{j.ssz, j.jvssz}; });
  a.dolgozoIndex = RecordIndex<int32_t>(a.dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  return a;
}

const JVtype* Torzsadatok::Jogviszony(int32_t ssz, int32_t jvssz) const {
  const auto i = jvIndex.First({ssz, jvssz});
  return i ? &jogviszonyok[*i] : nullptr;
}

const DOLGOZOKtype* Torzsadatok::Dolgozo(int32_t ssz) const {
  const auto i = dolgozoIndex.First(ssz);
  return i ? &dolgozok[*i] : nullptr;
}

const std::string* Torzsadatok::NevHelye(int32_t ssz) const {
  const auto it = std::lower_bound(nevek.begin(), nevek.end(), ssz,
                                   [](const std::pair<int32_t, std::string>& e, int32_t k) { return e.first < k; });
  return it != nevek.end() && it->first == ssz ? &it->second : nullptr;
}

bool Torzsadatok::VanDolgozo(int32_t ssz) const { return csakNevek ? NevHelye(ssz) != nullptr : Dolgozo(ssz) != nullptr; }

std::string Torzsadatok::Nev(int32_t ssz) const {
  if (csakNevek) {
    const std::string* n = NevHelye(ssz);
    return n ? *n : std::string();
  }
  const DOLGOZOKtype* d = Dolgozo(ssz);
  return d ? DolgozoNev(*d) : std::string();
}

JVMtype Torzsadatok::Munka(const JVtype& j, const std::string& datum) const {
  static const std::vector<JVMtype> nincs;
  const auto m = munkak.find(j.ssz);
  return ErvenyesMunka(j, datum, m == munkak.end() ? nincs : m->second);
}

JVMtype Torzsadatok::MunkaHoVegen(const JVtype& j, int honap) const {
  return Munka(j, AdatEv + "." + HoSzoveg(honap) + ".31");
}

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
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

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
    a.nevek = DolgozoNevek::Beolvasas(hol("DOLGOZOK.DTA"));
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

bool Torzsadatok::VanDolgozo(int32_t ssz) const { return csakNevek ? nevek.Nev(ssz) != nullptr : Dolgozo(ssz) != nullptr; }

std::string Torzsadatok::Nev(int32_t ssz) const {
  if (csakNevek) {
    const std::string* n = nevek.Nev(ssz);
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

#include "payout/Torzsadatok.h"

#include <array>
#include <utility>

#include "core/files/Record.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

// The employees with their code and the name fields only: decoding every field of an office's
// employee records costs many times the reading of the file.
std::vector<DOLGOZOKtype> DolgozokNevei(const std::string& ut) {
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
  std::vector<DOLGOZOKtype> v;
  ForEachRecord(
      ut, DOLGOZOKtype::kSize, [&](int64_t n) { v.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) {
        DOLGOZOKtype& d = v.emplace_back();
        d.ssz = rec::GetI32(p + sszHely);
        for (const Mezo& m : nevMezok) d.*m.m = rec::GetText(p + m.hely, m.kapacitas);
      });
  return v;
}

}  // namespace

Torzsadatok Torzsadatok::Beolvasas(bool helyi, bool csakNevek) {
  auto hol = [helyi](const std::string& nev) { return helyi ? FrissHelyiMasolat(EvFajl(nev)) : EvFajl(nev); };
  Torzsadatok a;
  a.jogviszonyok = ReadAllRecords<JVtype>(hol("JOGVISZ.DTA"));
  a.dolgozok = csakNevek ? DolgozokNevei(hol("DOLGOZOK.DTA")) : ReadAllRecords<DOLGOZOKtype>(hol("DOLGOZOK.DTA"));
  for (const JVMtype& m : ReadAllRecords<JVMtype>(hol("JOGVMUNK.DTA"))) a.munkak[m.ssz].push_back(m);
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

std::string Torzsadatok::Nev(int32_t ssz) const {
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

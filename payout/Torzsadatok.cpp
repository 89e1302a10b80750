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
  static const size_t jSsz = EgeszMezoHelye<JVtype>("ssz"), jJvssz = EgeszMezoHelye<JVtype>("jvssz"),
                      dSsz = EgeszMezoHelye<DOLGOZOKtype>("ssz");
  Torzsadatok a;
  a.jogviszonyok = NyersRekordok<JVtype>(hol("JOGVISZ.DTA"));
  if (dolgozokkal && csakNevek) {
    a.csakNevek = true;
    a.nevek = DolgozoNevek::Beolvasas(hol("DOLGOZOK.DTA"));
  } else if (dolgozokkal) {
    a.dolgozok = NyersRekordok<DOLGOZOKtype>(hol("DOLGOZOK.DTA"));
  }
  a.munkak_.emplace(hol("JOGVMUNK.DTA"), JVMtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  // A local copy the run refreshed is only ever replaced by a rename, never changed in place.
  if (helyi) a.munkak_->BelyegMegtartasa();
  const auto& j = a.jogviszonyok;
  a.jvIndex = RendezettHelyek<std::tuple<int32_t, int32_t>>(
      j.size(), [&](size_t i) { return std::tuple<int32_t, int32_t>{j.Egesz(i, jSsz), j.Egesz(i, jJvssz)}; });
  a.dolgozoIndex = RendezettHelyek<int32_t>(a.dolgozok.size(), [&](size_t i) { return a.dolgozok.Egesz(i, dSsz); });
  return a;
}

std::optional<size_t> Torzsadatok::JogviszonyHelye(int32_t ssz, int32_t jvssz) const {
  const int64_t i = jvIndex.Elso({ssz, jvssz});
  return i < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(i));
}

std::optional<JVtype> Torzsadatok::Jogviszony(int32_t ssz, int32_t jvssz) const {
  const auto i = JogviszonyHelye(ssz, jvssz);
  return i ? std::optional<JVtype>(jogviszonyok[*i]) : std::nullopt;
}

std::optional<DOLGOZOKtype> Torzsadatok::Dolgozo(int32_t ssz) const {
  const int64_t i = dolgozoIndex.Elso(ssz);
  return i < 0 ? std::nullopt : std::optional<DOLGOZOKtype>(dolgozok[static_cast<size_t>(i)]);
}

bool Torzsadatok::VanDolgozo(int32_t ssz) const {
  return csakNevek ? nevek.Nev(ssz) != nullptr : dolgozoIndex.Van(ssz);
}

std::string Torzsadatok::Nev(int32_t ssz) const {
  if (csakNevek) {
    const std::string* n = nevek.Nev(ssz);
    return n ? *n : std::string();
  }
  const int64_t i = dolgozoIndex.Elso(ssz);
  return i < 0 ? std::string() : DolgozoNev(DolgozoNevMezoi(dolgozok.Bajtok(static_cast<size_t>(i))));
}

std::vector<JVMtype> Torzsadatok::Munkai(int32_t ssz) const {
  return munkak_ ? munkak_->Olvas<JVMtype>(ssz) : std::vector<JVMtype>{};
}

JVMtype Torzsadatok::Munka(const JVtype& j, const std::string& datum) const {
  return ErvenyesMunka(j, datum, Munkai(j.ssz));
}

JVMtype Torzsadatok::MunkaHoVegen(const JVtype& j, int honap) const {
  return Munka(j, AdatEv + "." + HoSzoveg(honap) + ".31");
}

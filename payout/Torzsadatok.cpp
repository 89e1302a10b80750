#include "payout/Torzsadatok.h"

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"

Torzsadatok Torzsadatok::Beolvasas(bool helyi) {
  auto hol = [helyi](const std::string& nev) { return helyi ? FrissHelyiMasolat(EvFajl(nev)) : EvFajl(nev); };
  Torzsadatok a;
  a.jogviszonyok = ReadAllRecords<JVtype>(hol("JOGVISZ.DTA"));
  a.dolgozok = ReadAllRecords<DOLGOZOKtype>(hol("DOLGOZOK.DTA"));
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

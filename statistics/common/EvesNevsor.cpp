#include "statistics/common/EvesNevsor.h"

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"

EvesNevsor::EvesNevsor(const std::string& irszam)
    : nevek(DolgozoNevek::Beolvasas(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)))), irszam_(irszam),
      evVege_(AdatEv + ".12.31") {
  if (irszam_.empty()) {
    jogviszonyok = JogviszonyFajtak(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  } else {
    szukito_ = TorzsAlapadatok(true);
    for (const JVtype& j : szukito_.jogviszonyok) jogviszonyok.push_back({j.ssz, j.jvssz, j.jelleg});
  }
  for (const JVMtype& m : szukito_.munkak) bejegyzesek_[m.ssz].push_back(m);
}

bool EvesNevsor::Helyen(size_t i) const {
  if (irszam_.empty()) return true;
  static const std::vector<JVMtype> nincs;
  const auto b = bejegyzesek_.find(jogviszonyok[i].ssz);
  const JVMtype munka = ErvenyesMunka(szukito_.jogviszonyok[i], evVege_, b == bejegyzesek_.end() ? nincs : b->second);
  return munka.mhirsz.rfind(irszam_, 0) == 0;
}

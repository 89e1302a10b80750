/*
 * Loads the employee, relationship and job entry files of the data year into one `TorzsAdatok`,
 * decoding only the fields named in each reader's list. Every loader first gets a local copy of a
 * file, then fills the lists or notes where the file lies, and calls `Indexeles` last.
 */
#include "statistics/common/MezoOlvaso.h"

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"

TorzsAdatok TorzsAlapadatok(bool munkakkal) {
  using D = DOLGOZOKtype;
  using J = JVtype;
  using M = JVMtype;
  // Built on the first call and reused after that. A field missing from the list is not taken from
  // the record, so a caller needing another one must have it added here.
  static const MezoOlvaso<D> dolgozo = MezoOlvaso<D>()("ssz", &D::ssz)("adoazon", &D::adoazon)(
      "titulus1", &D::titulus1)("vez_nev1", &D::vez_nev1)("ker_nev1", &D::ker_nev1);
  static const MezoOlvaso<J> jogviszony = MezoOlvaso<J>()("ssz", &J::ssz)("jvssz", &J::jvssz)("jelleg", &J::jelleg)(
      "aktiv", &J::aktiv)("belep", &J::belep)("kilep", &J::kilep);
  static const MezoOlvaso<M> munka = MezoOlvaso<M>()("ssz", &M::ssz)("jvssz", &M::jvssz)("JVMssz", &M::JVMssz)(
      "JVMkezd", &M::JVMkezd)("JVMvege", &M::JVMvege)("mido", &M::mido)("mhirsz", &M::mhirsz);
  TorzsAdatok t;
  // Each employee is decoded, reduced to an abstract and dropped, so the full records are never
  // held together; the first callback gets the record count and reserves room once.
  ForEachRecord(
      FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), D::kSize,
      [&](int64_t n) { t.kivonatok.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { t.kivonatok.push_back(Kivonat(dolgozo.Olvas(p))); });
  t.jogviszonyok = jogviszony.Mind(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  // With `munkakkal` false the job entry file is not opened and `munkak` stays empty.
  if (munkakkal) t.munkak = munka.Mind(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  t.Indexeles();
  return t;
}

namespace {

// The employees' abstracts of the labour reports and the contribution table.
void StatKivonatok(TorzsAdatok& t) {
  using D = DOLGOZOKtype;
  // `EvesStatSzamitas` picks its women's rows by `neme` and its foreign citizens' row by `allamp`,
  // both through these abstracts.
  static const MezoOlvaso<D> dolgozo = MezoOlvaso<D>()("ssz", &D::ssz)("titulus1", &D::titulus1)(
      "vez_nev1", &D::vez_nev1)("ker_nev1", &D::ker_nev1)("allamp", &D::allamp)("neme", &D::neme)("szulido",
                                                                                                     &D::szulido);
  ForEachRecord(
      FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), D::kSize,
      [&](int64_t n) { t.kivonatok.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { t.kivonatok.push_back(Kivonat(dolgozo.Olvas(p))); });
}

}  // namespace

TorzsAdatok TorzsStatAdatok() {
  TorzsAdatok t;
  StatKivonatok(t);
  t.jogviszonyok = StatJogviszonyMezok().Mind(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  t.munkak = StatMunkaMezok().Mind(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  // Must follow the loading: a `KulcsIndex` copies its keys when built and would not find records
  // added later.
  t.Indexeles();
  return t;
}

TorzsAdatok TorzsStatAdatokFajlban() {
  TorzsAdatok t;
  StatKivonatok(t);
  // Both local copies are only ever replaced by a rename, never changed in place.
  t.jogviszonyFajl = FrissHelyiMasolat(EvFajl("JOGVISZ.DTA"));
  t.munkaFajl = std::make_shared<DolgozoRekordHelyek>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")), JVMtype::kSize,
                                                      DolgozoRekordHelyek::Mod::Futas);
  t.munkaFajl->BelyegMegtartasa();
  t.Indexeles();
  return t;
}

#include "statistics/common/HaviAdatok.h"

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/files/Record.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "core/files/MezoOlvaso.h"

DolgozoKivonat Kivonat(const DOLGOZOKtype& d) { return {d.ssz, DolgozoNev(d), d.adoazon, d.allamp, d.szulido, d.neme}; }

void TorzsAdatok::Indexeles() {
  dolgozoIndex = KulcsIndex<int32_t>(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  if (!dolgozok.empty()) {
    kivonatok.clear();
    kivonatok.reserve(dolgozok.size());
    for (const DOLGOZOKtype& d : dolgozok) kivonatok.push_back(Kivonat(d));
  }
  kivonatIndex = KulcsIndex<int32_t>(kivonatok, [](const DolgozoKivonat& d) { return d.ssz; });
  jogviszonyIndex = KulcsIndex<Kulcs2>(jogviszonyok, [](const JVtype& j) { return Kulcs2{j.ssz, j.jvssz}; });
  munkaIndex = KulcsIndex<Kulcs3>(munkak, [](const JVMtype& m) { return Kulcs3{m.ssz, m.jvssz, m.JVMssz}; });
  munkaDolgozoIndex = KulcsIndex<int32_t>(munkak, [](const JVMtype& m) { return m.ssz; });
}

std::optional<DOLGOZOKtype> TorzsAdatok::Dolgozo(int32_t ssz) const {
  if (dolgozoFajl) return dolgozoFajl->Elso<DOLGOZOKtype>(ssz);
  const auto i = dolgozoIndex.First(ssz);
  if (!i) return std::nullopt;
  return dolgozok[*i];
}

bool TorzsAdatok::VanDolgozo(int32_t ssz) const {
  if (!dolgozoFajl) return dolgozoIndex.First(ssz).has_value();
  bool van = false;
  dolgozoFajl->Rekordjai(ssz, [&](const uint8_t*) { van = true; });
  return van;
}

const DolgozoKivonat* TorzsAdatok::DolgozoAdatai(int32_t ssz) const {
  const auto i = kivonatIndex.First(ssz);
  return i ? &kivonatok[*i] : nullptr;
}

const JVtype* TorzsAdatok::Jogviszony(int32_t ssz, int32_t jvssz) const {
  const auto i = jogviszonyIndex.First({ssz, jvssz});
  return i ? &jogviszonyok[*i] : nullptr;
}

const JVMtype* TorzsAdatok::Munka(int32_t ssz, int32_t jvssz, int32_t jvmssz) const {
  const auto i = munkaIndex.First({ssz, jvssz, jvmssz});
  return i ? &munkak[*i] : nullptr;
}

const std::vector<JVMtype>& TorzsAdatok::Bejegyzesei(const JVtype& jv, bool csakSajat) const {
  thread_local std::vector<JVMtype> bejegyzesek;
  bejegyzesek.clear();
  for (uint32_t i : munkaDolgozoIndex.All(jv.ssz))
    if (!csakSajat || munkak[i].jvssz == jv.jvssz) bejegyzesek.push_back(munkak[i]);
  return bejegyzesek;
}

JVMtype TorzsAdatok::MunkaDatumra(const JVtype& jv, const std::string& datum, bool csakSajat) const {
  return ErvenyesMunka(jv, datum, Bejegyzesei(jv, csakSajat));
}

JVMtype TorzsAdatok::MunkaSzamfejtesre(const JVtype& jv, int32_t JVMssz, const std::string& datum) const {
  return SzamfejtesMunkaja(jv, JVMssz, datum, Bejegyzesei(jv, true));
}

const MezoOlvaso<JVtype>& StatJogviszonyMezok() {
  using J = JVtype;
  static const MezoOlvaso<J> jogviszony = MezoOlvaso<J>()("ssz", &J::ssz)("jvssz", &J::jvssz)("jelleg", &J::jelleg)(
      "aktiv", &J::aktiv)("belep", &J::belep)("kilep", &J::kilep)("SzakkTilt", &J::SzakkTilt);
  return jogviszony;
}

const MezoOlvaso<JVMtype>& StatMunkaMezok() {
  using M = JVMtype;
  static const MezoOlvaso<M> munka = MezoOlvaso<M>()("ssz", &M::ssz)("jvssz", &M::jvssz)("JVMssz", &M::JVMssz)(
      "JVMkezd", &M::JVMkezd)("JVMvege", &M::JVMvege)("fmod", &M::fmod)("FEOR", &M::FEOR)("mhirsz", &M::mhirsz)(
      "mido", &M::mido)("napiora", &M::napiora)("hetiora", &M::hetiora)("ktsghely", &M::ktsghely)(
      "TamNFA", &M::TamNFA)("TamKezd", &M::TamKezd);
  return munka;
}

void TorzsAdatok::JogviszonyBejaras(
    const std::function<void(const JVtype&, const std::vector<JVMtype>&)>& jogviszony) const {
  std::vector<JVMtype> bejegyzesek;
  if (jogviszonyFajl.empty()) {
    for (const JVtype& jv : jogviszonyok) {
      bejegyzesek.clear();
      for (uint32_t i : munkaDolgozoIndex.All(jv.ssz)) bejegyzesek.push_back(munkak[i]);
      jogviszony(jv, bejegyzesek);
    }
    return;
  }
  const MezoOlvaso<JVtype>& jvMezok = StatJogviszonyMezok();
  const MezoOlvaso<JVMtype>& munkaMezok = StatMunkaMezok();
  ForEachRecord(
      jogviszonyFajl, JVtype::kSize, [](int64_t) {},
      [&](const uint8_t* p) {
        const JVtype jv = jvMezok.Olvas(p);
        bejegyzesek.clear();
        if (munkaFajl) munkaFajl->Rekordjai(jv.ssz, [&](const uint8_t* m) { bejegyzesek.push_back(munkaMezok.Olvas(m)); });
        jogviszony(jv, bejegyzesek);
      });
}

size_t TorzsAdatok::JogviszonySzama() const {
  return jogviszonyFajl.empty() ? jogviszonyok.size() : static_cast<size_t>(RecordCount(jogviszonyFajl, JVtype::kSize));
}

TorzsAdatok TorzsOlvasas() {
  TorzsAdatok t;
  // The local copy is only ever replaced by a rename, never changed in place.
  t.dolgozoFajl = std::make_shared<DolgozoRekordHelyek>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")),
                                                        DOLGOZOKtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  t.dolgozoFajl->BelyegMegtartasa();
  t.jogviszonyok = ReadAllRecords<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  t.munkak = ReadAllRecords<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  t.Indexeles();
  return t;
}

EredmenyKivonat Kivonat(const BJtype& e) {
  return {e.ssz, e.jvssz, e.JVMssz, e.hanyadik, e.modszer, e.brutto, e.betegsz, e.tappenz};
}

void HaviAdatok::KivonatIndexeles() {
  if (kivonatok.empty()) {
    kivonatok.reserve(eredmenyek.size());
    for (const BJtype& e : eredmenyek) kivonatok.push_back(Kivonat(e));
  }
  kivonatIndex = KulcsIndex<Kulcs3>(kivonatok, [](const EredmenyKivonat& e) { return Kulcs3{e.ssz, e.jvssz, e.hanyadik}; });
}

void HaviAdatok::Indexeles() {
  eredmenyIndex = KulcsIndex<Kulcs3>(eredmenyek, [](const BJtype& e) { return Kulcs3{e.ssz, e.jvssz, e.hanyadik}; });
  tetelIndex = KulcsIndex<Kulcs3>(tetelek, [](const JRtype& t) { return Kulcs3{t.ssz, t.jvssz, t.hanyadik}; });
}

namespace {

std::string MunkaidoFajl(int honap, const std::string& evMappa) { return evMappa + "/HMID" + HoSzoveg(honap) + ".DTA"; }

// Where a month's results are kept: decoded whole, as abstracts, or left in their file.
enum class Eredmenyek { Egeszben, Kivonatok, Fajlban };

HaviAdatok Olvasas(int honap, const std::string& evMappa, bool tetelekkel, bool munkaidovel = true,
                   const std::function<bool(const std::string&)>& tetelKell = {}, bool naptarFajlban = false,
                   Eredmenyek eredmenyek = Eredmenyek::Egeszben) {
  HaviAdatok h;
  h.honap = honap;
  const std::string mm = HoSzoveg(honap);
  if (munkaidovel) h.munkaido = ReadAllRecords<HMIDtype>(MunkaidoFajl(honap, evMappa));
  else if (naptarFajlban) h.munkaidoFajl = MunkaidoFajl(honap, evMappa);
  const std::string berj = evMappa + "/BERJ" + mm + ".DTA";
  if (eredmenyek == Eredmenyek::Fajlban) {
    h.eredmenyFajl = berj;
  } else if (eredmenyek == Eredmenyek::Kivonatok) {
    using B = BJtype;
    using E = EredmenyKivonat;
    static const MezoOlvaso<B, E> kivonat = MezoOlvaso<B, E>()("ssz", &E::ssz)("jvssz", &E::jvssz)("JVMssz", &E::JVMssz)(
        "hanyadik", &E::hanyadik)("modszer", &E::modszer)("brutto", &E::brutto)("betegsz", &E::betegsz)("tappenz",
                                                                                                        &E::tappenz);
    h.kivonatok = kivonat.Mind(berj);
  } else {
    h.eredmenyek = ReadAllRecords<BJtype>(berj);
  }
  if (tetelekkel && tetelKell) {
    // The code is looked at where it lies: only the lines kept are decoded.
    static const rec::FieldInfo& kod = rec::Field<JRtype>("kod");
    ForEachRecord(
        FrissHelyiMasolat(evMappa + "/BERD" + mm + ".DTA"), JRtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          if (tetelKell(rec::GetText(p + kod.offset, kod.capacity))) h.tetelek.emplace_back().FromBytes(p);
        });
    h.tetelek.shrink_to_fit();
  } else if (tetelekkel) {
    h.tetelek = ReadAllRecords<JRtype>(FrissHelyiMasolat(evMappa + "/BERD" + mm + ".DTA"));
  }
  h.Indexeles();
  if (eredmenyek == Eredmenyek::Kivonatok) h.KivonatIndexeles();
  return h;
}

}  // namespace

HaviAdatok HaviOlvasas(int honap, bool tetelekkel) { return Olvasas(honap, EvUtvonal(), tetelekkel); }

HaviAdatok HaviOlvasasSzurve(int honap, const std::function<bool(const std::string& kod)>& tetelKell,
                             bool munkaidovel) {
  return Olvasas(honap, EvUtvonal(), true, munkaidovel, tetelKell);
}

HaviAdatok HaviOlvasasSzurveNaptarFajlban(int honap, const std::function<bool(const std::string& kod)>& tetelKell) {
  return Olvasas(honap, EvUtvonal(), true, false, tetelKell, true);
}

HaviAdatok HaviKivonatOlvasas(int honap, const std::function<bool(const std::string& kod)>& tetelKell) {
  return Olvasas(honap, EvUtvonal(), true, false, tetelKell, true, Eredmenyek::Kivonatok);
}

HaviAdatok HaviOlvasasSzurveEredmenyFajlban(int honap, const std::function<bool(const std::string& kod)>& tetelKell) {
  return Olvasas(honap, EvUtvonal(), true, false, tetelKell, false, Eredmenyek::Fajlban);
}

HaviAdatok HaviEredmenyOlvasas(int honap, bool tetelekkel) { return Olvasas(honap, EvUtvonal(), tetelekkel, false); }

HaviAdatok HaviOlvasasMappabol(int honap, const std::string& evMappa, bool naptarFajlban) {
  return Olvasas(honap, evMappa, false, !naptarFajlban, {}, naptarFajlban);
}

namespace {

// Each record of the file decoded into one reused record, in file order.
template <class T>
void RekordokFajlban(const std::string& ut, const std::function<void(const T&)>& rekord) {
  T r;
  ForEachRecord(
      ut, T::kSize, [](int64_t) {},
      [&](const uint8_t* p) {
        r.FromBytes(p);
        rekord(r);
      });
}

}  // namespace

void HaviAdatok::MunkaidoBejaras(const std::function<void(const HMIDtype&)>& rekord) const {
  if (!munkaidoFajl.empty()) return RekordokFajlban<HMIDtype>(munkaidoFajl, rekord);
  for (const HMIDtype& m : munkaido) rekord(m);
}

void HaviAdatok::EredmenyBejaras(const std::function<void(const BJtype&)>& rekord) const {
  if (eredmenyFajl.empty()) {
    for (const BJtype& e : eredmenyek) rekord(e);
    return;
  }
  RekordokFajlban<BJtype>(eredmenyFajl, rekord);
}

size_t HaviAdatok::EredmenySzama() const {
  return eredmenyFajl.empty() ? eredmenyek.size() : static_cast<size_t>(RecordCount(eredmenyFajl, BJtype::kSize));
}

size_t HaviAdatok::MunkaidoSzama() const {
  return munkaidoFajl.empty() ? munkaido.size() : static_cast<size_t>(RecordCount(munkaidoFajl, HMIDtype::kSize));
}

void HaviMunkaidoBejaras(int honap, const std::function<void(const HMIDtype&)>& rekord) {
  RekordokFajlban<HMIDtype>(MunkaidoFajl(honap, EvUtvonal()), rekord);
}

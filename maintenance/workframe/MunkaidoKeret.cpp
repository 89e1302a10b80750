#include "maintenance/workframe/MunkaidoKeret.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <stdexcept>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/files/ValtozasNaplo.h"
#include "maintenance/common/KarbantartoValtozas.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/AlapNaptar.h"
#include "payroll/domain/BerEredmeny.h"

namespace {

std::string Ketjegyu(int n) { return NullaFeltolt(std::to_string(n), 2); }

}  // namespace

int32_t KeretOraszam(int kezdoHo, int zaroHo, double napiOra) {
  if (kezdoHo < 1 || zaroHo > 12 || zaroHo < kezdoHo) return 0;
  int napok = 0;
  for (int ho = kezdoHo; ho <= zaroHo; ++ho) {
    AlapNaptarToltes(ho);
    NapTipusSzamlalas();
    napok += HMIDrek.munkanap;
  }
  return static_cast<int32_t>(Kerekit(0, napiOra * napok));
}

std::string KeretMentes() {
  const std::string cel = EvFajl("JOGVMUNK_" + MunkaDatum.substr(5, 2) + MunkaDatum.substr(8, 2) + ".MEN");
  bool ok = false;
  FileMasolas(Utvonal(kJOGVMUNKfajl), cel, ok, false);
  if (!ok) throw std::runtime_error("Nem készült el a biztonsági másolat: " + cel);
  return cel;
}

int KeretFelulirasa(const KeretOpciok& o) {
  ExclusiveLock zar(CegUtvonal());
  FuggoValtozasBefejezese(CegUtvonal());
  const std::string ut = Utvonal(kJOGVMUNKfajl);
  // Three numbers of each entry are read and one written, in the file's own bytes: decoding and
  // encoding every entry of a large office cost many times the reading of the file.
  static const size_t mkido = static_cast<size_t>(rec::Field<JVMtype>("mkido").offset);
  static const size_t napiora = static_cast<size_t>(rec::Field<JVMtype>("napiora").offset);
  static const size_t mkeret = static_cast<size_t>(rec::Field<JVMtype>("mkeret").offset);
  auto egyezik = [&](const uint8_t* m) {
    return rec::GetI32(m + mkido) == o.honapok && rec::GetReal(m + napiora) == o.napiOra;
  };
  // Mostly the entries hold the hours already (the same frame stored again): the file is read
  // through first, and taken whole into memory only when an entry is to change.
  int db = 0;
  bool kell = false;
  ForEachRecord(ut, JVMtype::kSize, [](int64_t) {}, [&](const uint8_t* m) {
    if (!egyezik(m)) return;
    ++db;
    kell = kell || rec::GetI32(m + mkeret) != o.oraszam;
  });
  if (!kell) return db;
  std::vector<uint8_t> b = RekordBajtok(ut, JVMtype::kSize);
  std::vector<bool> valtozott(b.size() / JVMtype::kSize, false);
  for (size_t i = 0; i < valtozott.size(); ++i) {
    uint8_t* m = b.data() + i * JVMtype::kSize;
    if (!egyezik(m) || rec::GetI32(m + mkeret) == o.oraszam) continue;
    rec::PutI32(m + mkeret, o.oraszam);
    valtozott[i] = true;
  }
  TobbFajlosValtozas v(CegUtvonal(), "munkaidő keret");
  v.Modositas(ut, JVMtype::kSize, std::move(b), valtozott);
  v.Vegrehajtas();
  return db;
}

int KeretUjBejegyzes(const KeretOpciok& o) {
  if (o.kezdoHo < 1 || o.kezdoHo > 12 || o.zaroHo < o.kezdoHo || o.zaroHo > 12)
    throw std::invalid_argument("Az időkeret kezdő és záró hónapja hibás, nem módosítottam semmit.");
  ExclusiveLock zar(CegUtvonal());
  FuggoValtozasBefejezese(CegUtvonal());
  const int ev = static_cast<int>(WholeNumber(AdatEv, 1900, 2999));
  const std::string ujKezd = AdatEv + "." + Ketjegyu(o.kezdoHo) + ".01";
  const std::string elotte = o.kezdoHo == 1 ? std::to_string(ev - 1) + ".12.31"
                                            : AdatEv + "." + Ketjegyu(o.kezdoHo - 1) + "." +
                                                  Ketjegyu(HoNapszam(ev, o.kezdoHo - 1));
  const std::string keretVege = AdatEv + "." + Ketjegyu(o.zaroHo) + "." + Ketjegyu(HoNapszam(ev, o.zaroHo));

  const std::string jvmUt = Utvonal(kJOGVMUNKfajl), btUt = Utvonal(kBERTABLAfajl);
  // Every look-up goes through an index made in one pass, and only the entries paid under the
  // frame are decoded: under the exclusive lock a large office's other workstations wait for the
  // whole change.
  using Kulcs = std::tuple<int32_t, int32_t>;
  static const size_t mSsz = static_cast<size_t>(rec::Field<JVMtype>("ssz", rec::Kind::Int32).offset);
  static const size_t mJvssz = static_cast<size_t>(rec::Field<JVMtype>("jvssz", rec::Kind::Int32).offset);
  static const size_t mJVMssz = static_cast<size_t>(rec::Field<JVMtype>("JVMssz", rec::Kind::Int32).offset);
  static const size_t mEgyedi = static_cast<size_t>(rec::Field<JVMtype>("egyediSsz", rec::Kind::Int32).offset);
  static const size_t mBermod = static_cast<size_t>(rec::Field<JVMtype>("bermod", rec::Kind::Int32).offset);
  static const size_t mMkido = static_cast<size_t>(rec::Field<JVMtype>("mkido", rec::Kind::Int32).offset);
  static const size_t mNapiora = static_cast<size_t>(rec::Field<JVMtype>("napiora", rec::Kind::Real).offset);
  const std::vector<uint8_t> regiMunkak = RekordBajtok(jvmUt, JVMtype::kSize);
  const size_t n = regiMunkak.size() / JVMtype::kSize;
  auto munka = [&](size_t i) { return regiMunkak.data() + i * JVMtype::kSize; };
  std::unordered_map<Kulcs, size_t, RecordKeyHash> utolsoBejegyzes;
  std::unordered_map<Kulcs, int32_t, RecordKeyHash> legnagyobbSsz;
  std::unordered_map<Kulcs, std::optional<std::string>, RecordKeyHash> kilepesek;  // of the frame's relationships
  std::vector<size_t> keretesek;
  int32_t sorszam = 0;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* m = munka(i);
    const Kulcs k{rec::GetI32(m + mSsz), rec::GetI32(m + mJvssz)};
    utolsoBejegyzes[k] = i;
    int32_t& legnagyobb = legnagyobbSsz.try_emplace(k, 0).first->second;
    legnagyobb = std::max(legnagyobb, rec::GetI32(m + mJVMssz));
    sorszam = std::max(sorszam, rec::GetI32(m + mEgyedi));
    if (rec::GetI32(m + mBermod) == 3 && rec::GetI32(m + mMkido) == o.honapok && rec::GetReal(m + mNapiora) == o.napiOra) {
      keretesek.push_back(i);
      kilepesek.try_emplace(k);
    }
  }
  if (keretesek.empty()) return 0;
  // A relationship is the first record of its key, as a search through the file finds it.
  static const size_t jSsz = static_cast<size_t>(rec::Field<JVtype>("ssz", rec::Kind::Int32).offset);
  static const size_t jJvssz = static_cast<size_t>(rec::Field<JVtype>("jvssz", rec::Kind::Int32).offset);
  static const rec::FieldInfo& kilep = rec::Field<JVtype>("kilep", rec::Kind::Text);
  ForEachRecord(Utvonal(kJOGVISZfajl), JVtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    const auto it = kilepesek.find({rec::GetI32(p + jSsz), rec::GetI32(p + jJvssz)});
    if (it != kilepesek.end() && !it->second)
      it->second = rec::GetText(p + static_cast<size_t>(kilep.offset), kilep.capacity);
  });

  // The continuations, in the order of the entries they continue. The new file is made in one
  // buffer of its final size: grown entry by entry, a large office's file was copied again at
  // every doubling.
  std::vector<uint8_t> ujMunkak;
  ujMunkak.reserve(regiMunkak.size() + keretesek.size() * JVMtype::kSize);
  ujMunkak.assign(regiMunkak.begin(), regiMunkak.end());
  std::vector<JVMtype> folytatasok;
  folytatasok.reserve(keretesek.size());
  JVMtype e;
  for (size_t i : keretesek) {
    e.FromBytes(munka(i));
    const auto jv = kilepesek.find({e.ssz, e.jvssz});
    if (!jv->second || (!DatumUres(*jv->second) && *jv->second < ujKezd)) continue;
    if (!(e.JVMkezd < ujKezd)) continue;
    if (!DatumUres(e.JVMvege) && e.JVMvege != elotte) continue;
    if (utolsoBejegyzes.at({e.ssz, e.jvssz}) != i) continue;  // a later entry of its relationship
    e.JVMvege = elotte;
    const auto b = e.ToBytes();
    std::copy(b.begin(), b.end(), ujMunkak.begin() + static_cast<std::ptrdiff_t>(i * JVMtype::kSize));
    JVMtype uj = e;
    uj.mkeret = o.oraszam;
    uj.JVMkezd = ujKezd;
    // A blank leaving date stays blank in the form the relationship holds it.
    const std::string& kilepes = *jv->second;
    uj.JVMvege = DatumUres(kilepes) ? kilepes : kilepes < keretVege ? kilepes : keretVege;
    folytatasok.push_back(uj);
  }
  if (folytatasok.empty()) return 0;

  // The new entries get the wage-table lines of the entries they continue, in the table's order;
  // each relationship is continued once, so its new entry's number is one above its highest.
  static const size_t ssz = static_cast<size_t>(rec::Field<JRtype>("ssz").offset);
  static const size_t jvssz = static_cast<size_t>(rec::Field<JRtype>("jvssz").offset);
  static const size_t jvmssz = static_cast<size_t>(rec::Field<JRtype>("JVMssz").offset);
  std::unordered_map<std::tuple<int32_t, int32_t, int32_t>, size_t, RecordKeyHash> folytatott;
  for (size_t f = 0; f < folytatasok.size(); ++f)
    folytatott.emplace(std::tuple{folytatasok[f].ssz, folytatasok[f].jvssz, folytatasok[f].JVMssz}, f);
  const std::vector<uint8_t> tabla = RekordBajtok(btUt, JRtype::kSize);
  const size_t tablaHossz = tabla.size() / JRtype::kSize;
  std::vector<std::vector<size_t>> sorai(folytatasok.size());
  for (size_t k = 0; k < tablaHossz; ++k) {
    const uint8_t* p = tabla.data() + k * JRtype::kSize;
    const auto it = folytatott.find({rec::GetI32(p + ssz), rec::GetI32(p + jvssz), rec::GetI32(p + jvmssz)});
    if (it != folytatott.end()) sorai[it->second].push_back(k);
  }
  std::vector<uint8_t> ujSorok;
  size_t ujSorDb = 0;
  for (const auto& s : sorai) ujSorDb += s.size();
  ujSorok.reserve(ujSorDb * JRtype::kSize);
  for (size_t f = 0; f < folytatasok.size(); ++f) {
    JVMtype& uj = folytatasok[f];
    const int32_t bejegyzes = legnagyobbSsz.at({uj.ssz, uj.jvssz});
    for (size_t k : sorai[f]) {
      const uint8_t* p = tabla.data() + k * JRtype::kSize;
      ujSorok.insert(ujSorok.end(), p, p + JRtype::kSize);
      rec::PutI32(ujSorok.data() + ujSorok.size() - JRtype::kSize + jvmssz, bejegyzes + 1);
    }
    uj.JVMssz = bejegyzes + 1;
    uj.egyediSsz = ++sorszam;
    const auto b = uj.ToBytes();
    ujMunkak.insert(ujMunkak.end(), b.begin(), b.end());
  }

  TobbFajlosValtozas v(CegUtvonal(), "munkaidő keret");
  // Mostly every relationship's last entry changes: the file is then written anew beside the old.
  v.CsereLaposUjValtozattal(jvmUt, JVMtype::kSize, regiMunkak, std::move(ujMunkak));
  if (!ujSorok.empty()) {
    const auto hossz = static_cast<int64_t>(tablaHossz);
    v.Iras(btUt, JRtype::kSize, hossz, ujSorok);
    v.Hossz(btUt, JRtype::kSize, hossz + static_cast<int64_t>(ujSorok.size() / JRtype::kSize));
  }
  v.Vegrehajtas();
  return static_cast<int>(folytatasok.size());
}

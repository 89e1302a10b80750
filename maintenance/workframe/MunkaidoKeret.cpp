#include "maintenance/workframe/MunkaidoKeret.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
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

template <class R>
std::vector<uint8_t> Bajtok(const R& r) {
  const auto a = r.ToBytes();
  return {a.begin(), a.end()};
}

template <class R>
std::vector<std::vector<uint8_t>> Nyers(const std::vector<R>& v) {
  std::vector<std::vector<uint8_t>> ki;
  ki.reserve(v.size());
  for (const R& r : v) ki.push_back(Bajtok(r));
  return ki;
}

bool Egyezik(const JVMtype& m, const KeretOpciok& o) { return m.mkido == o.honapok && m.napiora == o.napiOra; }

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
  auto munkak = ReadAllRecords<JVMtype>(jvmUt);
  const auto jogviszonyok = ReadAllRecords<JVtype>(Utvonal(kJOGVISZfajl));
  auto tabla = ReadAllRecords<JRtype>(btUt);
  const auto regiMunkak = Nyers(munkak);
  const auto regiTabla = Nyers(tabla);

  // The continuations, in the order of the entries they continue.
  std::vector<JVMtype> folytatasok;
  const size_t n = munkak.size();
  for (size_t i = 0; i < n; ++i) {
    JVMtype& e = munkak[i];
    const JVtype* jv = nullptr;
    for (const JVtype& j : jogviszonyok)
      if (j.ssz == e.ssz && j.jvssz == e.jvssz) {
        jv = &j;
        break;
      }
    if (!jv || (!DatumUres(jv->kilep) && jv->kilep < ujKezd)) continue;
    if (e.bermod != 3 || !Egyezik(e, o)) continue;
    if (!(e.JVMkezd < ujKezd)) continue;
    if (!DatumUres(e.JVMvege) && e.JVMvege != elotte) continue;
    bool kesobbi = false;
    for (size_t k = i + 1; k < n && !kesobbi; ++k) kesobbi = munkak[k].ssz == e.ssz && munkak[k].jvssz == e.jvssz;
    if (kesobbi) continue;
    e.JVMvege = elotte;
    JVMtype uj = e;
    uj.mkeret = o.oraszam;
    uj.JVMkezd = ujKezd;
    // A blank leaving date stays blank in the form the relationship holds it.
    uj.JVMvege = DatumUres(jv->kilep) ? jv->kilep : jv->kilep < keretVege ? jv->kilep : keretVege;
    folytatasok.push_back(uj);
  }
  if (folytatasok.empty()) return 0;

  for (JVMtype uj : folytatasok) {
    int32_t bejegyzes = 0, sorszam = 0;
    for (const JVMtype& m : munkak) {
      sorszam = std::max(sorszam, m.egyediSsz);
      if (m.ssz == uj.ssz && m.jvssz == uj.jvssz) bejegyzes = std::max(bejegyzes, m.JVMssz);
    }
    // The new entry gets the wage-table lines of the entry it continues.
    const size_t sorok = tabla.size();
    for (size_t k = 0; k < sorok; ++k)
      if (tabla[k].ssz == uj.ssz && tabla[k].jvssz == uj.jvssz && tabla[k].JVMssz == uj.JVMssz) {
        JRtype masolat = tabla[k];
        masolat.JVMssz = bejegyzes + 1;
        tabla.push_back(masolat);
      }
    uj.JVMssz = bejegyzes + 1;
    uj.egyediSsz = sorszam + 1;
    munkak.push_back(uj);
  }

  TobbFajlosValtozas v(CegUtvonal(), "munkaidő keret");
  v.Csere(jvmUt, JVMtype::kSize, regiMunkak, Nyers(munkak));
  v.Csere(btUt, JRtype::kSize, regiTabla, Nyers(tabla));
  v.Vegrehajtas();
  return static_cast<int>(folytatasok.size());
}

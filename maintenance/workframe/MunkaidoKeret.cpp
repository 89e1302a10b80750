#include "maintenance/workframe/MunkaidoKeret.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <tuple>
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
  if (!FileMasolas(Utvonal(kJOGVMUNKfajl), cel, false)) throw std::runtime_error("Nem készült el a biztonsági másolat: " + cel);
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
  size_t valtozik = 0, osszes = 0;
  auto valtozo = [&](const uint8_t* m) { return egyezik(m) && rec::GetI32(m + mkeret) != o.oraszam; };
  ForEachRecord(ut, JVMtype::kSize, [&](int64_t n) { osszes = static_cast<size_t>(n); }, [&](const uint8_t* m) {
    db += egyezik(m) ? 1 : 0;
    valtozik += valtozo(m) ? 1 : 0;
  });
  if (valtozik == 0) return db;
  if (2 * valtozik > osszes) {
    // Most entries change: the new version is written beside the old as the file is read, never
    // held whole in memory.
    TobbFajlosValtozas v(CegUtvonal(), "munkaidő keret");
    v.UjValtozatIrasa(ut, JVMtype::kSize, [&](const TobbFajlosValtozas::RekordAtado& tovabb) {
      std::array<uint8_t, JVMtype::kSize> uj;
      ForEachRecord(ut, JVMtype::kSize, [](int64_t) {}, [&](const uint8_t* m) {
        if (!valtozo(m)) return tovabb(m);
        std::memcpy(uj.data(), m, uj.size());
        rec::PutI32(uj.data() + mkeret, o.oraszam);
        tovabb(uj.data());
      });
    });
    v.Vegrehajtas();
    return db;
  }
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
  // Only the few fields that decide are read in place, and only the entries continued are
  // decoded. What is kept per relationship is small and sorted by key, so that a large office's
  // look-ups stay in the processor's cache: under the exclusive lock a large office's other
  // workstations wait for the whole change.
  static const size_t mSsz = static_cast<size_t>(rec::Field<JVMtype>("ssz", rec::Kind::Int32).offset);
  static const size_t mJvssz = static_cast<size_t>(rec::Field<JVMtype>("jvssz", rec::Kind::Int32).offset);
  static const size_t mJVMssz = static_cast<size_t>(rec::Field<JVMtype>("JVMssz", rec::Kind::Int32).offset);
  static const size_t mEgyedi = static_cast<size_t>(rec::Field<JVMtype>("egyediSsz", rec::Kind::Int32).offset);
  static const size_t mBermod = static_cast<size_t>(rec::Field<JVMtype>("bermod", rec::Kind::Int32).offset);
  static const size_t mMkido = static_cast<size_t>(rec::Field<JVMtype>("mkido", rec::Kind::Int32).offset);
  static const size_t mNapiora = static_cast<size_t>(rec::Field<JVMtype>("napiora", rec::Kind::Real).offset);
  auto keretes = [&](const uint8_t* m) {
    return rec::GetI32(m + mBermod) == 3 && rec::GetI32(m + mMkido) == o.honapok && rec::GetReal(m + mNapiora) == o.napiOra;
  };
  // The entries' keys and numbers, in file order: the job entries themselves are read through,
  // never held whole. Mostly no entry is paid under the frame asked for, and the file is then
  // only read through once.
  using Kulcs = std::pair<int32_t, int32_t>;
  struct Bejegyzes {
    Kulcs kulcs;
    int32_t JVMssz;
    bool keretes;
  };
  std::vector<Bejegyzes> bejegyzesek;
  size_t keretesDb = 0;
  int32_t sorszam = 0;
  ForEachRecord(
      jvmUt, JVMtype::kSize, [&](int64_t db) { bejegyzesek.reserve(static_cast<size_t>(db)); },
      [&](const uint8_t* m) {
        bejegyzesek.push_back({{rec::GetI32(m + mSsz), rec::GetI32(m + mJvssz)}, rec::GetI32(m + mJVMssz), keretes(m)});
        keretesDb += bejegyzesek.back().keretes ? 1 : 0;
        sorszam = std::max(sorszam, rec::GetI32(m + mEgyedi));
      });
  if (keretesDb == 0) return 0;
  const size_t n = bejegyzesek.size();
  // The entries by relationship, each relationship's in file order.
  std::vector<uint32_t> sorrend(n);
  for (size_t i = 0; i < n; ++i) sorrend[i] = static_cast<uint32_t>(i);
  auto kulcsSzerint = [&](uint32_t x, uint32_t y) { return bejegyzesek[x].kulcs < bejegyzesek[y].kulcs; };
  if (!std::is_sorted(sorrend.begin(), sorrend.end(), kulcsSzerint))
    std::stable_sort(sorrend.begin(), sorrend.end(), kulcsSzerint);
  struct Jogviszony {
    size_t utolso = 0;        // its last entry in the file
    int32_t legnagyobb = 0;   // its highest entry number
    bool keretes = false;     // it has an entry paid under the frame
    bool megvan = false;      // found in the relationships (the first record of its key)
    std::string kilep;
  };
  std::vector<Kulcs> kulcsok;
  std::vector<Jogviszony> jogviszonyok;
  for (uint32_t i : sorrend) {
    const Bejegyzes& b = bejegyzesek[i];
    if (kulcsok.empty() || kulcsok.back() != b.kulcs) {
      kulcsok.push_back(b.kulcs);
      jogviszonyok.emplace_back();
    }
    Jogviszony& j = jogviszonyok.back();
    j.utolso = i;
    j.legnagyobb = std::max(j.legnagyobb, b.JVMssz);
    j.keretes = j.keretes || b.keretes;
  }
  auto hol = [&](const Kulcs& k) -> Jogviszony* {
    const auto it = std::lower_bound(kulcsok.begin(), kulcsok.end(), k);
    return it == kulcsok.end() || *it != k ? nullptr : &jogviszonyok[static_cast<size_t>(it - kulcsok.begin())];
  };
  // A relationship is the first record of its key, as a search through the file finds it.
  static const size_t jSsz = static_cast<size_t>(rec::Field<JVtype>("ssz", rec::Kind::Int32).offset);
  static const size_t jJvssz = static_cast<size_t>(rec::Field<JVtype>("jvssz", rec::Kind::Int32).offset);
  static const rec::FieldInfo& kilep = rec::Field<JVtype>("kilep", rec::Kind::Text);
  ForEachRecord(Utvonal(kJOGVISZfajl), JVtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    Jogviszony* j = hol({rec::GetI32(p + jSsz), rec::GetI32(p + jJvssz)});
    if (j && j->keretes && !j->megvan) {
      j->megvan = true;
      j->kilep = rec::GetText(p + static_cast<size_t>(kilep.offset), kilep.capacity);
    }
  });

  // The continuations, in the order of the entries they continue. Only the entries that may be
  // continued are decoded, from a second pass of the file.
  struct Folytatas {
    size_t hol;  // the entry continued
    int32_t ssz, jvssz, regiSsz, ujSsz, egyedi;
    const std::string* kilep;
  };
  std::vector<Folytatas> folytatasok;
  size_t lezartEltero = 0;  // closed entries whose bytes change
  JVMtype e;
  // The entry at `m` closed the day before the frame, and its continuation for the frame.
  auto lezart = [&](const uint8_t* m) {
    e.FromBytes(m);
    e.JVMvege = elotte;
    return e.ToBytes();
  };
  auto folytatasBajtjai = [&](const uint8_t* m, const Folytatas& f) {
    e.FromBytes(m);
    e.mkeret = o.oraszam;
    e.JVMkezd = ujKezd;
    // A blank leaving date stays blank in the form the relationship holds it.
    const std::string& k = *f.kilep;
    e.JVMvege = DatumUres(k) ? k : k < keretVege ? k : keretVege;
    e.JVMssz = f.ujSsz;
    e.egyediSsz = f.egyedi;
    return e.ToBytes();
  };
  {
    size_t i = 0;
    ForEachRecord(jvmUt, JVMtype::kSize, [](int64_t) {}, [&](const uint8_t* m) {
      const size_t hely = i++;
      if (hely >= n || !bejegyzesek[hely].keretes) return;
      const Jogviszony& j = *hol(bejegyzesek[hely].kulcs);
      if (!j.megvan || (!DatumUres(j.kilep) && j.kilep < ujKezd)) return;
      if (j.utolso != hely) return;  // a later entry of its relationship
      e.FromBytes(m);
      if (!(e.JVMkezd < ujKezd)) return;
      if (!DatumUres(e.JVMvege) && e.JVMvege != elotte) return;
      const auto b = lezart(m);
      lezartEltero += std::memcmp(b.data(), m, b.size()) != 0 ? 1 : 0;
      // Each relationship is continued once, so its new entry's number is one above its highest.
      folytatasok.push_back({hely, e.ssz, e.jvssz, e.JVMssz, j.legnagyobb + 1, ++sorszam, &j.kilep});
    });
  }
  if (folytatasok.empty()) return 0;

  TobbFajlosValtozas v(CegUtvonal(), "munkaidő keret");
  // Written in place, a record that differs is written twice (journal and file); a new version
  // writes every record once. Mostly every relationship's last entry changes, and the file is
  // written anew beside the old as it is read.
  const size_t ujDb = n + folytatasok.size(), eltero = lezartEltero + folytatasok.size();
  if (2 * eltero > ujDb) {
    v.UjValtozatIrasa(jvmUt, JVMtype::kSize, [&](const TobbFajlosValtozas::RekordAtado& tovabb) {
      size_t i = 0, f = 0;
      ForEachRecord(jvmUt, JVMtype::kSize, [](int64_t) {}, [&](const uint8_t* m) {
        if (f < folytatasok.size() && folytatasok[f].hol == i++) {
          ++f;
          return tovabb(lezart(m).data());
        }
        tovabb(m);
      });
      i = f = 0;
      ForEachRecord(jvmUt, JVMtype::kSize, [](int64_t) {}, [&](const uint8_t* m) {
        if (f < folytatasok.size() && folytatasok[f].hol == i++) tovabb(folytatasBajtjai(m, folytatasok[f++]).data());
      });
    });
  } else {
    const std::vector<uint8_t> regi = RekordBajtok(jvmUt, JVMtype::kSize);
    std::vector<uint8_t> uj;
    uj.reserve(regi.size() + folytatasok.size() * JVMtype::kSize);
    uj.assign(regi.begin(), regi.end());
    for (const Folytatas& f : folytatasok) {
      const uint8_t* m = regi.data() + f.hol * JVMtype::kSize;
      const auto b = lezart(m);
      std::copy(b.begin(), b.end(), uj.begin() + static_cast<std::ptrdiff_t>(f.hol * JVMtype::kSize));
      const auto u = folytatasBajtjai(m, f);
      uj.insert(uj.end(), u.begin(), u.end());
    }
    v.CsereLaposUjValtozattal(jvmUt, JVMtype::kSize, regi, std::move(uj));
  }

  // The new entries get the wage-table lines of the entries they continue, in the table's order
  // within each, the continuations one after the other. The table is read through once.
  static const size_t ssz = static_cast<size_t>(rec::Field<JRtype>("ssz").offset);
  static const size_t jvssz = static_cast<size_t>(rec::Field<JRtype>("jvssz").offset);
  static const size_t jvmssz = static_cast<size_t>(rec::Field<JRtype>("JVMssz").offset);
  using Kulcs3 = std::tuple<int32_t, int32_t, int32_t>;
  std::vector<std::pair<Kulcs3, uint32_t>> folytatott(folytatasok.size());
  for (size_t f = 0; f < folytatasok.size(); ++f)
    folytatott[f] = {{folytatasok[f].ssz, folytatasok[f].jvssz, folytatasok[f].regiSsz}, static_cast<uint32_t>(f)};
  std::sort(folytatott.begin(), folytatott.end());
  auto folytatasa = [&](const uint8_t* p) -> const uint32_t* {
    const Kulcs3 k{rec::GetI32(p + ssz), rec::GetI32(p + jvssz), rec::GetI32(p + jvmssz)};
    const auto it = std::lower_bound(folytatott.begin(), folytatott.end(), std::pair<Kulcs3, uint32_t>{k, 0});
    return it == folytatott.end() || it->first != k ? nullptr : &it->second;
  };
  // First only counted: whether the lines found are already in the continuations' order (the
  // table and the entries mostly both in key order), and how many they are.
  int64_t tablaHossz = 0;
  size_t talaltDb = 0;
  bool sorrendben = true;
  uint32_t utolso = 0;
  ForEachRecord(btUt, JRtype::kSize, [&](int64_t db) { tablaHossz = db; }, [&](const uint8_t* p) {
    const uint32_t* f = folytatasa(p);
    if (!f) return;
    sorrendben = sorrendben && *f >= utolso;
    utolso = *f;
    ++talaltDb;
  });

  if (sorrendben && 2 * talaltDb > static_cast<size_t>(tablaHossz)) {
    // Many lines to add, in order: the table is written anew beside the old as it is read, its
    // lines and then the copies. Added through the journal they would pass through memory three
    // times, a large office's tens of megabytes each time.
    v.UjValtozatIrasa(btUt, JRtype::kSize, [&](const TobbFajlosValtozas::RekordAtado& tovabb) {
      ForEachRecord(btUt, JRtype::kSize, [](int64_t) {}, tovabb);
      std::array<uint8_t, JRtype::kSize> masolat;
      ForEachRecord(btUt, JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
        const uint32_t* f = folytatasa(p);
        if (!f) return;
        std::memcpy(masolat.data(), p, masolat.size());
        rec::PutI32(masolat.data() + jvmssz, folytatasok[*f].ujSsz);
        tovabb(masolat.data());
      });
    });
  } else if (talaltDb > 0) {
    std::vector<uint8_t> talalt;         // the lines found, in the table's order
    std::vector<uint32_t> talaltHova;    // the continuation of each
    talalt.reserve(talaltDb * JRtype::kSize);
    talaltHova.reserve(talaltDb);
    ForEachRecord(btUt, JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      const uint32_t* f = folytatasa(p);
      if (!f) return;
      talalt.insert(talalt.end(), p, p + JRtype::kSize);
      talaltHova.push_back(*f);
    });
    // Placed by continuation, keeping the table's order within each.
    std::vector<uint8_t> ujSorok;
    std::vector<uint32_t> hova;
    if (sorrendben) {
      ujSorok = std::move(talalt);
      hova = std::move(talaltHova);
    } else {
      std::vector<size_t> eleje(folytatasok.size() + 1, 0);
      for (uint32_t f : talaltHova) ++eleje[f + 1];
      for (size_t f = 0; f < folytatasok.size(); ++f) eleje[f + 1] += eleje[f];
      ujSorok.resize(talalt.size());
      hova.resize(talaltHova.size());
      for (size_t k = 0; k < talaltHova.size(); ++k) {
        const size_t cel = eleje[talaltHova[k]]++;
        std::memcpy(ujSorok.data() + cel * JRtype::kSize, talalt.data() + k * JRtype::kSize, JRtype::kSize);
        hova[cel] = talaltHova[k];
      }
    }
    for (size_t k = 0; k < hova.size(); ++k)
      rec::PutI32(ujSorok.data() + k * JRtype::kSize + jvmssz, folytatasok[hova[k]].ujSsz);
    v.Iras(btUt, JRtype::kSize, tablaHossz, ujSorok);
    v.Hossz(btUt, JRtype::kSize, tablaHossz + static_cast<int64_t>(ujSorok.size() / JRtype::kSize));
  }
  v.Vegrehajtas();
  return static_cast<int>(folytatasok.size());
}

#include "maintenance/yearopen/EvNyitas.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

// The settings files copied whole: the catalogue knows where each lives and what it is called in
// a given year (the posting rules carry the year in their name). They belong to several layers,
// so they are found by their pattern.
constexpr const char* kMasoltBeallitasok[] = {"ABEVCONF.DTA", "CONFIG.DTA", "KONT{ev}.DTA", "MSZAMOK.DTA"};

const AdatFajl& EvesBejegyzes(const std::string& minta) {
  for (const AdatFajl* f : AdatFajlok({.szint = Szint::Ev}))
    if (minta == f->minta) return *f;
  throw std::logic_error("no year file in the catalogue: " + minta);
}

std::string ElozoUtvonal(const AdatFajl& f) { return os::Join(ElozoEvMappa(), FajlNev(f, ElozoEvSzam())); }

// A previous year is there when its employee and relationship files hold records: a folder alone
// (a report may have made an empty one) or empty files are no year to take over, and taking them
// over would empty this year's master files. Decided under the opening's lock, from the files as
// they are then; a file that cannot be looked at is told as such, never read as empty.
void ElozoEvKell() {
  const std::string mappa = ElozoEvMappa();
  if (!MappaLetezik(mappa))
    throw EvNyitasHiba("Nem található az előző év (" + ElozoEvSzam() + ") adatkönyvtára: \"" + mappa +
                       "\". Az adatok átvétele nem történt meg, a " + AdatEv + ". év adatai változatlanok.");
  std::string uresek;
  for (const AdatFajl* f : {&kDOLGOZOKfajl, &kJOGVISZfajl}) {
    const std::string ut = ElozoUtvonal(*f);
    int64_t meret = 0;
    const int err = os::FileSize(ut, meret);
    if (err && err != ENOENT) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Stat);
    if (err == ENOENT || meret < f->rekordMeret) uresek += (uresek.empty() ? "\"" : ", \"") + ut + "\"";
  }
  if (!uresek.empty())
    throw EvNyitasHiba("Az előző év (" + ElozoEvSzam() + ") adatai között nincsenek dolgozók és jogviszonyok (" + uresek +
                       ": üres vagy hiányzik). Az adatok átvétele nem történt meg, a " + AdatEv +
                       ". év adatai változatlanok.");
}

// The records of a file by number, read a block at a time (none when the file is missing; it is
// not created). The year's files are walked, never held whole: at 50,000 employees they are some
// 180 MB, and memory taken fresh for two copies of them cost the opening more than all its reading
// and comparing. Each walk goes forward through the file in the order the records were written,
// so it reads each block once; a record out of that order costs one read of its own.
class RekordOlvaso {
 public:
  RekordOlvaso(const std::string& ut, int meret) : f_(meret) {
    if (!FajlLetezik(ut)) return;
    f_.Assign(ut);
    f_.OpenRead();
    db_ = f_.FileSize();
  }
  explicit RekordOlvaso(const AdatFajl& f) : RekordOlvaso(ElozoUtvonal(f), f.rekordMeret) {}
  int64_t Db() const { return db_; }
  int Meret() const { return f_.RecordSize(); }
  // The bytes stay until the next record is asked for.
  const uint8_t* Rekord(int64_t i) {
    if (f_.FilePos() != i) f_.Seek(i);
    return f_.ReadInPlace();
  }
  // A close that fails stops the opening, as any other failed look at its files does.
  void Lezaras() {
    if (f_.IsOpen()) f_.Close();
  }

 private:
  RecordFile f_;
  int64_t db_ = 0;
};

// What a file of the year gets, made record by record and handed to the function it is given,
// as often as it is asked: each time the same records.
using Gyarto = std::function<void(const TobbFajlosValtozas::RekordAtado&)>;

// A file of the year gets exactly what `gyart` makes: only the records that differ are written,
// or, when most of them do, the file is replaced whole by a new version written beside it as it
// is made. The records are first compared, as they are made, with the file as it is: a file the
// change leaves alone, as most are, is neither written nor held in memory.
void Tartalom(TobbFajlosValtozas& v, const AdatFajl& f, const Gyarto& gyart) {
  const std::string ut = Utvonal(f);
  const size_t meret = static_cast<size_t>(f.rekordMeret);
  int64_t n = 0, db = 0, eltero = 0;
  {
    RekordOlvaso most(ut, f.rekordMeret);
    db = most.Db();
    gyart([&](const uint8_t* r) {
      if (n >= db || std::memcmp(most.Rekord(n), r, meret) != 0) ++eltero;  // past the old end: new
      ++n;
    });
    most.Lezaras();
  }
  if (eltero == 0 && db == n) return;  // a file the change leaves alone is not touched
  // More than half differing is what the change replaces whole, whatever the old records were.
  if (2 * eltero > n) return v.UjValtozatIrasa(ut, f.rekordMeret, gyart);
  // Runs of differing records become one write each, and the length is set.
  RekordOlvaso most(ut, f.rekordMeret);
  std::vector<uint8_t> futam;
  int64_t i = 0, kezd = 0;
  auto lezar = [&] {
    if (!futam.empty()) v.Iras(ut, f.rekordMeret, kezd, futam);
    futam.clear();
  };
  gyart([&](const uint8_t* r) {
    if (i >= db || std::memcmp(most.Rekord(i), r, meret) != 0) {
      if (futam.empty()) kezd = i;
      futam.insert(futam.end(), r, r + meret);
    } else {
      lezar();
    }
    ++i;
  });
  lezar();
  most.Lezaras();
  v.Hossz(ut, f.rekordMeret, n);
}

// Every record of last year's file, as it is.
Gyarto Egeszen(RekordOlvaso& e) {
  return [&e](const TobbFajlosValtozas::RekordAtado& ad) {
    for (int64_t i = 0; i < e.Db(); ++i) ad(e.Rekord(i));
  };
}

// The records `rekordok` of last year's file, in that order; `igazit`, when given, changes a copy
// of each (told its place in the list) before it is handed on.
Gyarto Valogatas(RekordOlvaso& e, const std::vector<uint32_t>& rekordok,
                 std::function<void(size_t, uint8_t*)> igazit = {}) {
  return [&e, &rekordok, igazit = std::move(igazit)](const TobbFajlosValtozas::RekordAtado& ad) {
    std::vector<uint8_t> b(static_cast<size_t>(e.Meret()));
    for (size_t k = 0; k < rekordok.size(); ++k) {
      const uint8_t* p = e.Rekord(rekordok[k]);
      if (!igazit) {
        ad(p);
        continue;
      }
      std::memcpy(b.data(), p, b.size());
      igazit(k, b.data());
      ad(b.data());
    }
  };
}

// A file of the year gets last year's file as it is.
void Masolat(TobbFajlosValtozas& v, const AdatFajl& f) {
  RekordOlvaso e(f);
  Tartalom(v, f, Egeszen(e));
  e.Lezaras();
}

// The whole records of the file (none when it is missing; the file is not created).
std::vector<uint8_t> Beolvasas(const std::string& ut, int meret) {
  std::vector<uint8_t> b;
  ForEachRecord(ut, meret, [&](int64_t n) { b.reserve(static_cast<size_t>(n) * static_cast<size_t>(meret)); },
                [&](const uint8_t* p) { b.insert(b.end(), p, p + meret); });
  return b;
}

// A valid-to date that still reaches into the data year (or is open).
bool MegErvenyes(const std::string& vege) { return DatumUres(vege) || vege.substr(0, 4) >= AdatEv; }

// The records that are taken over unchanged are handed on as they were read, decoded no further
// than their keys: the employee and leave records are the largest of the year. The keys sit
// where the record layouts put them: the employee code first in every record, then the
// relationship and job-entry numbers of a wage-item line, and the valid-to date of an account.
constexpr int kJRjvssz = 4, kJRJVMssz = 8, kDBvege = 155, kDatumHossz = 10;
// A job entry: its number and its running number after the relationship's, then its dates.
constexpr int kJVMssz = 8, kJVMegyedi = 12, kJVMvege = 27;

int32_t Kod(const uint8_t* p) { return rec::GetI32(p); }

// Where the records of each key lie in a file, in file order within a key: looked up by a search
// in one sorted vector, built in one walk over the file.
class Helyek {
 public:
  struct Elem {
    int32_t a, b, c;
    uint32_t i;
    bool operator<(const Elem& o) const { return std::tie(a, b, c, i) < std::tie(o.a, o.b, o.c, o.i); }
  };
  template <class Kulcs>
  Helyek(RekordOlvaso& f, Kulcs kulcs) {
    v_.reserve(static_cast<size_t>(f.Db()));
    for (int64_t i = 0; i < f.Db(); ++i) {
      Elem e = kulcs(f.Rekord(i));
      e.i = static_cast<uint32_t>(i);
      v_.push_back(e);
    }
    std::sort(v_.begin(), v_.end());
  }
  // The record numbers of key (a, b, c), in file order.
  std::pair<std::vector<Elem>::const_iterator, std::vector<Elem>::const_iterator> Keres(int32_t a, int32_t b, int32_t c) const {
    auto kisebb = [](const Elem& x, const Elem& y) { return std::tie(x.a, x.b, x.c) < std::tie(y.a, y.b, y.c); };
    return std::equal_range(v_.begin(), v_.end(), Elem{a, b, c, 0}, kisebb);
  }

 private:
  std::vector<Elem> v_;
};

Helyek::Elem KodSzerint(const uint8_t* p) { return {Kod(p), 0, 0, 0}; }

// The employees' bank accounts: those of the employees `kodok` still in force, in their order,
// each code once (so an employee standing twice in the file never gets its accounts, and its
// transfers, twice). Returns how many.
int NyitasBankszamlak(TobbFajlosValtozas& v, const std::vector<int32_t>& kodok) {
  RekordOlvaso elozo(kDOLGBANKfajl);
  // Only the accounts still in force are indexed, under their code; the others under none.
  const Helyek kodonkent(elozo, [](const uint8_t* p) -> Helyek::Elem {
    if (!MegErvenyes(rec::GetText(p + kDBvege, kDatumHossz))) return {0, 1, 0, 0};
    return {Kod(p), 0, 0, 0};
  });
  std::vector<uint32_t> rekordok;
  std::set<int32_t> kesz;
  for (int32_t kod : kodok) {
    if (!kesz.insert(kod).second) continue;
    const auto [tol, ig] = kodonkent.Keres(kod, 0, 0);
    for (auto it = tol; it != ig; ++it) rekordok.push_back(it->i);
  }
  Tartalom(v, kDOLGBANKfajl, Valogatas(elozo, rekordok));
  elozo.Lezaras();
  return static_cast<int>(rekordok.size());
}

void Penztarak(TobbFajlosValtozas& v) {
  Masolat(v, kDOLGNYPfajl);
  Masolat(v, kDOLGEGPfajl);
}

void Beallitasok(TobbFajlosValtozas& v) {
  for (const char* minta : kMasoltBeallitasok) {
    const AdatFajl& f = EvesBejegyzes(minta);
    const std::string forras = ElozoUtvonal(f);
    // A setting of the old year that cannot be looked at stops the opening, never goes missing.
    if (!FajlLetezik(forras)) continue;
    const std::string bajtok = ReadFilePatiently(forras, false);
    const std::string cel = Utvonal(f);
    if (FajlVan(cel) && ReadFilePatiently(cel, false) == bajtok) continue;
    // Whole files, byte for byte: a copy takes over whatever length the old year's file had.
    v.Iras(cel, 1, 0, std::vector<uint8_t>(bajtok.begin(), bajtok.end()));
    v.Hossz(cel, 1, static_cast<int64_t>(bajtok.size()));
  }
}

bool Kimarad(const JVtype& r, const EvNyitasOpciok& o) {
  const bool egyszerusitett = r.jelleg == 47 || r.jelleg == 48;
  if (egyszerusitett && !o.egyszerusitettek) return true;
  if (o.kilepettekIs) return false;
  return !r.aktiv || (!DatumUres(r.kilep) && r.kilep < AdatEv + ".01.01");
}

// A job entry taken over: its relationship, its number last year and its number now, where it
// lies in last year's file, and whether its wage items and barred items go along.
struct Munka {
  int32_t ssz, jvssz, regi, uj;
  uint32_t rekord;
  bool tetelekkel;
};

struct Ujak {
  std::vector<uint32_t> jogviszonyok;  // where the relationships taken lie in last year's file
  std::vector<Munka> munkak;           // the job entries taken, in the order of the new file
  std::vector<int32_t> felvett;        // every employee once, at its first relationship taken
};

// Which relationships of the previous year and which of their job entries are taken: only where
// they lie, so that the files are made from last year's as each is written.
Ujak Szemelyek(const EvNyitasOpciok& o, const std::function<void(int)>& allas) {
  RekordOlvaso munkaf(kJOGVMUNKfajl);
  const Helyek munkak(munkaf, [](const uint8_t* p) { return Helyek::Elem{Kod(p), rec::GetI32(p + kJRjvssz), 0, 0}; });
  Ujak u;
  std::set<int32_t> felvett;
  // The relationships are taken one at a time, in file order.
  RekordOlvaso jvf(kJOGVISZfajl);
  const int64_t db = jvf.Db();
  JVtype r;
  for (int64_t i = 0; i < db; ++i) {
    if (allas) allas(static_cast<int>(((i + 1) * 200 + db) / (2 * db)));
    r.FromBytes(jvf.Rekord(i));
    if (r.kilep.empty()) r.kilep = kUresDatum;
    if (Kimarad(r, o)) continue;
    u.jogviszonyok.push_back(static_cast<uint32_t>(i));
    const bool tetelekkel = o.bertablak && r.jelleg != 47 && r.jelleg != 48;
    int32_t sorszam = 1;
    const auto [tol, ig] = munkak.Keres(r.ssz, r.jvssz, 0);
    for (auto it = tol; it != ig; ++it) {
      const uint8_t* m = munkaf.Rekord(it->i);
      const std::string vege = rec::GetText(m + kJVMvege, kDatumHossz);
      if (!DatumUres(vege) && vege.substr(0, 4) < AdatEv) continue;
      u.munkak.push_back({r.ssz, r.jvssz, rec::GetI32(m + kJVMssz), sorszam++, it->i, tetelekkel});
    }
    if (felvett.insert(r.ssz).second) u.felvett.push_back(r.ssz);
  }
  jvf.Lezaras();
  munkaf.Lezaras();
  return u;
}

// The relationships taken, with an empty leaving date written as the empty date.
void Jogviszonyok(TobbFajlosValtozas& v, const Ujak& u) {
  RekordOlvaso elozo(kJOGVISZfajl);
  JVtype r;
  Tartalom(v, kJOGVISZfajl, Valogatas(elozo, u.jogviszonyok, [&r](size_t, uint8_t* b) {
             r.FromBytes(b);
             if (r.kilep.empty()) r.kilep = kUresDatum;
             const auto uj = r.ToBytes();
             std::copy(uj.begin(), uj.end(), b);
           }));
  elozo.Lezaras();
}

// The job entries taken, numbered anew: a running number over the file and one within the
// relationship.
void Munkak(TobbFajlosValtozas& v, const Ujak& u) {
  RekordOlvaso elozo(kJOGVMUNKfajl);
  std::vector<uint32_t> rekordok;
  rekordok.reserve(u.munkak.size());
  for (const Munka& m : u.munkak) rekordok.push_back(m.rekord);
  Tartalom(v, kJOGVMUNKfajl, Valogatas(elozo, rekordok, [&u](size_t k, uint8_t* b) {
             rec::PutI32(b + kJVMegyedi, static_cast<int32_t>(k + 1));
             rec::PutI32(b + kJVMssz, u.munkak[k].uj);
           }));
  elozo.Lezaras();
}

// The wage items (or barred items) of the job entries taken, with their new numbers.
void Tetelek(TobbFajlosValtozas& v, const AdatFajl& f, const std::vector<Munka>& munkak) {
  RekordOlvaso elozo(f);
  const Helyek helyek(elozo, [](const uint8_t* p) {
    return Helyek::Elem{Kod(p), rec::GetI32(p + kJRjvssz), rec::GetI32(p + kJRJVMssz), 0};
  });
  std::vector<uint32_t> rekordok;
  std::vector<int32_t> ujSzamok;
  for (const Munka& m : munkak) {
    if (!m.tetelekkel) continue;
    const auto [tol, ig] = helyek.Keres(m.ssz, m.jvssz, m.regi);
    for (auto it = tol; it != ig; ++it) {
      rekordok.push_back(it->i);
      ujSzamok.push_back(m.uj);
    }
  }
  Tartalom(v, f, Valogatas(elozo, rekordok, [&ujSzamok](size_t k, uint8_t* b) { rec::PutI32(b + kJRJVMssz, ujSzamok[k]); }));
  elozo.Lezaras();
}

// One employee record per employee taken (the first of its code); `kodok` gets the codes found,
// in the order of the new file.
void Dolgozok(TobbFajlosValtozas& v, const std::vector<int32_t>& felvett, std::vector<int32_t>& kodok) {
  RekordOlvaso elozo(kDOLGOZOKfajl);
  const Helyek helyek(elozo, KodSzerint);
  std::vector<uint32_t> rekordok;
  for (int32_t kod : felvett) {
    const auto [tol, ig] = helyek.Keres(kod, 0, 0);
    if (tol == ig) continue;
    rekordok.push_back(tol->i);
    kodok.push_back(kod);
  }
  Tartalom(v, kDOLGOZOKfajl, Valogatas(elozo, rekordok));
  elozo.Lezaras();
}

// Every leave record of each employee taken.
void Szabadsagok(TobbFajlosValtozas& v, const std::vector<int32_t>& felvett) {
  RekordOlvaso elozo(kDOLGSZABfajl);
  const Helyek helyek(elozo, KodSzerint);
  std::vector<uint32_t> rekordok;
  for (int32_t kod : felvett) {
    const auto [tol, ig] = helyek.Keres(kod, 0, 0);
    for (auto it = tol; it != ig; ++it) rekordok.push_back(it->i);
  }
  Tartalom(v, kDOLGSZABfajl, Valogatas(elozo, rekordok));
  elozo.Lezaras();
}

// The next employee code above every code of the new employee file.
SSZCONFtype KovetkezoKod(const std::vector<int32_t>& kodok) {
  const auto meglevo = ReadAllRecords<SSZCONFtype>(Utvonal(kSSZCONFfajl));
  SSZCONFtype sz;
  if (meglevo.empty()) {
    SSZCONFalapertek();
    sz = SSZCONFrek;
  } else {
    sz = meglevo.front();
  }
  for (int32_t kod : kodok)
    if (kod >= sz.kovetkezo) sz.kovetkezo = kod + 1;
  return sz;
}

// A change of the company that a failure left committed but unfinished goes in first, so that
// the new one is gathered from the files as they should be.
void Elokeszites() { FuggoValtozasBefejezese(CegUtvonal()); }

}  // namespace

std::string ElozoEvSzam() { return NullaFeltolt(std::to_string(WholeNumber(AdatEv, 1, 9999) - 1), 4); }

std::string ElozoEvMappa() { return os::Join(CegUtvonal(), ElozoEvSzam()); }

EvNyitasEredmeny SVXAtvetel(const EvNyitasOpciok& o, const EvNyitasMentes& mentes,
                            const std::function<void(int)>& allas) {
  ExclusiveLock zar(CegUtvonal());
  ElozoEvKell();
  if (mentes) mentes();
  Elokeszites();
  if (allas) allas(0);

  TobbFajlosValtozas v(CegUtvonal(), "évnyitás");
  Beallitasok(v);
  Masolat(v, kJOGCfajl);
  const Ujak u = Szemelyek(o, allas);
  Jogviszonyok(v, u);
  Munkak(v, u);
  Tetelek(v, kBERTABLAfajl, u.munkak);
  Tetelek(v, kBERTILTOfajl, u.munkak);
  std::vector<int32_t> kodok;  // the employees taken, in the order of the new employee file
  Dolgozok(v, u.felvett, kodok);
  Szabadsagok(v, u.felvett);
  const int bankDb = NyitasBankszamlak(v, kodok);
  Penztarak(v);
  const SSZCONFtype sz = KovetkezoKod(kodok);
  {
    const std::string ut = Utvonal(kSSZCONFfajl);
    const std::vector<uint8_t> regi = Beolvasas(ut, SSZCONFtype::kSize);
    // Only the first record is the counter's; whatever follows it stays.
    std::vector<uint8_t> uj = regi;
    if (uj.empty()) uj.resize(SSZCONFtype::kSize);
    const auto b = sz.ToBytes();
    std::copy(b.begin(), b.end(), uj.begin());
    v.CsereLapos(ut, SSZCONFtype::kSize, regi, uj);
  }
  v.Vegrehajtas();
  SSZCONFrek = sz;

  HNirasValtozasUtan("Dolgozó adatok átvétele: " + Levag(PELTArek.nev));
  EvNyitasEredmeny e;
  e.dolgozok = static_cast<int>(kodok.size());
  e.jogviszonyok = static_cast<int>(u.jogviszonyok.size());
  e.munkak = static_cast<int>(u.munkak.size());
  e.bankszamlak = bankDb;
  e.kovetkezoKod = sz.kovetkezo;
  // Last year's texts come over byte for byte, those typing would refuse too: each is named.
  e.javitandok = JavitandoSzovegekUzenete(Utvonal(kDOLGOZOKfajl), "Az adatok átvétele");
  return e;
}

int ElozoEviBankok() {
  ExclusiveLock zar(CegUtvonal());
  ElozoEvKell();
  Elokeszites();
  std::vector<int32_t> kodok;
  ForEachRecord(Utvonal(kDOLGOZOKfajl), kDOLGOZOKfajl.rekordMeret, [&](int64_t n) { kodok.reserve(static_cast<size_t>(n)); },
                [&](const uint8_t* p) { kodok.push_back(Kod(p)); });
  TobbFajlosValtozas v(CegUtvonal(), "bankszámlák átemelése");
  const int db = NyitasBankszamlak(v, kodok);
  v.Vegrehajtas();
  return db;
}

void ElozoEviPenztarak() {
  ExclusiveLock zar(CegUtvonal());
  ElozoEvKell();
  Elokeszites();
  TobbFajlosValtozas v(CegUtvonal(), "pénztárak átemelése");
  Penztarak(v);
  v.Vegrehajtas();
}

#include "maintenance/yearopen/EvNyitas.h"

#include <algorithm>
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
#include "platform/Os.h"

namespace os = platform::os;

namespace {

// A file's records laid end to end: the year's largest files are read and built in one buffer
// each, not one allocation per record.
using Lapos = std::vector<uint8_t>;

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

void ElozoMappaKell() {
  const std::string mappa = ElozoEvMappa();
  if (!os::DirExists(mappa))
    throw EvNyitasHiba("Nem található az előző év (" + ElozoEvSzam() + ") adatkönyvtára: \"" + mappa +
                       "\". Az adatok átvétele nem történt meg, a " + AdatEv + ". év adatai változatlanok.");
}

template <class R>
void Tesz(Lapos& v, const R& r) {
  const auto b = r.ToBytes();
  v.insert(v.end(), b.begin(), b.end());
}

// The whole records of the file (none when it is missing; the file is not created).
Lapos Beolvasas(const std::string& ut, int meret) {
  Lapos b;
  ForEachRecord(ut, meret, [&](int64_t n) { b.reserve(static_cast<size_t>(n) * static_cast<size_t>(meret)); },
                [&](const uint8_t* p) { b.insert(b.end(), p, p + meret); });
  return b;
}
Lapos ElozoBeolvasas(const AdatFajl& f) { return Beolvasas(ElozoUtvonal(f), f.rekordMeret); }

// A file of the year gets exactly `uj`: only the records that differ are written, or, when most
// of them do, the file is replaced whole and the change holds no second copy of it. The file as
// it is is first compared record by record in its block: a file that is replaced whole, as most
// are, is then never copied into memory at all.
void Tartalom(TobbFajlosValtozas& v, const AdatFajl& f, Lapos&& uj) {
  const std::string ut = Utvonal(f);
  const size_t meret = static_cast<size_t>(f.rekordMeret), n = uj.size() / meret;
  size_t eltero = 0, i = 0, db = 0;
  ForEachRecord(ut, f.rekordMeret, [&](int64_t k) { db = static_cast<size_t>(k); }, [&](const uint8_t* p) {
    if (i < n && std::memcmp(p, uj.data() + i * meret, meret) != 0) ++eltero;
    ++i;
  });
  if (n > db) eltero += n - db;  // the records past the old end
  if (eltero == 0 && db == n) return;  // a file the change leaves alone is not touched
  // More than half differing is what the change replaces whole, whatever the old records were.
  const Lapos regi = 2 * eltero > n ? Lapos() : Beolvasas(ut, f.rekordMeret);
  v.CsereLaposUjValtozattal(ut, f.rekordMeret, regi, std::move(uj));
}

// A valid-to date that still reaches into the data year (or is open).
bool MegErvenyes(const std::string& vege) { return DatumUres(vege) || vege.substr(0, 4) >= AdatEv; }

// The records that are taken over unchanged are kept as they were read, decoded no further
// than their keys: the employee and leave records are the largest of the year. The keys sit
// where the record layouts put them: the employee code first in every record, then the
// relationship and job-entry numbers of a wage-item line, and the valid-to date of an account.
constexpr int kJRjvssz = 4, kJRJVMssz = 8, kDBvege = 155, kDatumHossz = 10;
// A job entry: its number and its running number after the relationship's, then its dates.
constexpr int kJVMssz = 8, kJVMegyedi = 12, kJVMvege = 27;

int32_t Kod(const uint8_t* p) { return rec::GetI32(p); }

// Where the records of each key lie in a file read whole, in file order within a key: looked up
// by a search in one sorted vector rather than a map of copies.
class Helyek {
 public:
  struct Elem {
    int32_t a, b, c;
    uint32_t i;
    bool operator<(const Elem& o) const { return std::tie(a, b, c, i) < std::tie(o.a, o.b, o.c, o.i); }
  };
  template <class Kulcs>
  Helyek(const Lapos& b, int meret, Kulcs kulcs) {
    const size_t n = b.size() / static_cast<size_t>(meret);
    v_.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      Elem e = kulcs(b.data() + i * static_cast<size_t>(meret));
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

// The records of `b` at the places `tol`..`ig`, appended to `cel`.
void Masolas(Lapos& cel, const Lapos& b, int meret, std::vector<Helyek::Elem>::const_iterator tol,
             std::vector<Helyek::Elem>::const_iterator ig) {
  for (auto it = tol; it != ig; ++it) {
    const uint8_t* p = b.data() + static_cast<size_t>(it->i) * static_cast<size_t>(meret);
    cel.insert(cel.end(), p, p + meret);
  }
}

// The accounts of the employees `kodok` (in their order, each code once, so an employee standing
// twice in the file never gets its accounts, and its transfers, twice).
Lapos NyitasBankszamlak(const std::vector<int32_t>& kodok) {
  const int meret = kDOLGBANKfajl.rekordMeret;
  Lapos elozo = ElozoBeolvasas(kDOLGBANKfajl);
  // Only the accounts still in force are indexed, under their code; the others under none.
  const Helyek kodonkent(elozo, meret, [](const uint8_t* p) -> Helyek::Elem {
    if (!MegErvenyes(rec::GetText(p + kDBvege, kDatumHossz))) return {0, 1, 0, 0};
    return {Kod(p), 0, 0, 0};
  });
  Lapos v;
  std::set<int32_t> kesz;
  for (int32_t kod : kodok) {
    if (!kesz.insert(kod).second) continue;
    const auto [tol, ig] = kodonkent.Keres(kod, 0, 0);
    Masolas(v, elozo, meret, tol, ig);
  }
  return v;
}

void Penztarak(TobbFajlosValtozas& v) {
  Tartalom(v, kDOLGNYPfajl, ElozoBeolvasas(kDOLGNYPfajl));
  Tartalom(v, kDOLGEGPfajl, ElozoBeolvasas(kDOLGEGPfajl));
}

void Beallitasok(TobbFajlosValtozas& v) {
  for (const char* minta : kMasoltBeallitasok) {
    const AdatFajl& f = EvesBejegyzes(minta);
    const std::string forras = ElozoUtvonal(f);
    // A setting of the old year that cannot be looked at stops the opening, never goes missing.
    if (!FajlLetezik(forras)) continue;
    const std::string bajtok = ReadFilePatiently(forras, false);
    const std::string cel = Utvonal(f);
    if (os::FileExists(cel) && ReadFilePatiently(cel, false) == bajtok) continue;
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

// A job entry taken over: its relationship, its number last year and its number now.
struct Munka {
  int32_t ssz, jvssz, regi, uj;
};

struct Ujak {
  Lapos jogviszonyok, munkak;
  std::vector<Munka> tetelekkel;  // the job entries whose wage items and barred items go along
  std::vector<int32_t> felvett;   // every employee once, at its first relationship taken
  int jogviszonyDb = 0, munkaDb = 0;
};

// The relationships of the previous year and their job entries. The other files are built one at
// a time from what this finds, each handed to the change before the next is read, so that the
// year's largest files are never all held at once.
Ujak Szemelyek(const EvNyitasOpciok& o, const std::function<void(int)>& allas) {
  const int jvm = kJOGVMUNKfajl.rekordMeret;
  const Lapos munkaRek = ElozoBeolvasas(kJOGVMUNKfajl);
  const Helyek munkak(munkaRek, jvm, [](const uint8_t* p) { return Helyek::Elem{Kod(p), rec::GetI32(p + kJRjvssz), 0, 0}; });

  // Each new file is at most its old one (a record is taken once): sized so, it is never copied
  // while it grows, nor left with room for twice its records.
  Ujak u;
  u.munkak.reserve(munkaRek.size());
  std::set<int32_t> felvett;
  // The relationships are taken one at a time, in file order, as they are read.
  size_t db = 0, i = 0;
  JVtype r;
  ForEachRecord(ElozoUtvonal(kJOGVISZfajl), kJOGVISZfajl.rekordMeret, [&](int64_t n) {
    db = static_cast<size_t>(n);
    u.jogviszonyok.reserve(db * static_cast<size_t>(kJOGVISZfajl.rekordMeret));
  }, [&](const uint8_t* p) {
    ++i;
    if (allas) allas(static_cast<int>((i * 200 + db) / (2 * db)));
    r.FromBytes(p);
    if (r.kilep.empty()) r.kilep = kUresDatum;
    if (Kimarad(r, o)) return;
    Tesz(u.jogviszonyok, r);
    ++u.jogviszonyDb;
    const bool tetelekkel = o.bertablak && r.jelleg != 47 && r.jelleg != 48;
    int32_t sorszam = 1;
    const auto [tol, ig] = munkak.Keres(r.ssz, r.jvssz, 0);
    for (auto it = tol; it != ig; ++it) {
      const uint8_t* m = munkaRek.data() + static_cast<size_t>(it->i) * static_cast<size_t>(jvm);
      const std::string vege = rec::GetText(m + kJVMvege, kDatumHossz);
      if (!DatumUres(vege) && vege.substr(0, 4) < AdatEv) continue;
      const int32_t regi = rec::GetI32(m + kJVMssz), uj = sorszam++;
      const size_t hol = u.munkak.size();
      u.munkak.insert(u.munkak.end(), m, m + jvm);
      rec::PutI32(u.munkak.data() + hol + kJVMegyedi, ++u.munkaDb);
      rec::PutI32(u.munkak.data() + hol + kJVMssz, uj);
      if (tetelekkel) u.tetelekkel.push_back({r.ssz, r.jvssz, regi, uj});
    }
    if (felvett.insert(r.ssz).second) u.felvett.push_back(r.ssz);
  });
  return u;
}

// The wage items (or barred items) of the job entries taken, with their new numbers.
Lapos Tetelek(const AdatFajl& f, const std::vector<Munka>& munkak) {
  const int jr = f.rekordMeret;
  const Lapos elozo = ElozoBeolvasas(f);
  const Helyek helyek(elozo, jr, [](const uint8_t* p) {
    return Helyek::Elem{Kod(p), rec::GetI32(p + kJRjvssz), rec::GetI32(p + kJRJVMssz), 0};
  });
  Lapos uj;
  uj.reserve(elozo.size());
  for (const Munka& m : munkak) {
    const auto [tol, ig] = helyek.Keres(m.ssz, m.jvssz, m.regi);
    const size_t eleje = uj.size();
    Masolas(uj, elozo, jr, tol, ig);
    for (size_t h = eleje; h < uj.size(); h += static_cast<size_t>(jr)) rec::PutI32(uj.data() + h + kJRJVMssz, m.uj);
  }
  return uj;
}

// One employee record per employee taken (the first of its code); `kodok` gets the codes found,
// in the order of the new file.
Lapos Dolgozok(const std::vector<int32_t>& felvett, std::vector<int32_t>& kodok) {
  const int meret = kDOLGOZOKfajl.rekordMeret;
  const Lapos elozo = ElozoBeolvasas(kDOLGOZOKfajl);
  const Helyek helyek(elozo, meret, KodSzerint);
  Lapos uj;
  uj.reserve(elozo.size());
  for (int32_t kod : felvett) {
    const auto [tol, ig] = helyek.Keres(kod, 0, 0);
    if (tol == ig) continue;
    Masolas(uj, elozo, meret, tol, std::next(tol));
    kodok.push_back(kod);
  }
  return uj;
}

// Every leave record of each employee taken.
Lapos Szabadsagok(const std::vector<int32_t>& felvett) {
  const int meret = kDOLGSZABfajl.rekordMeret;
  const Lapos elozo = ElozoBeolvasas(kDOLGSZABfajl);
  const Helyek helyek(elozo, meret, KodSzerint);
  Lapos uj;
  uj.reserve(elozo.size());
  for (int32_t kod : felvett) {
    const auto [tol, ig] = helyek.Keres(kod, 0, 0);
    Masolas(uj, elozo, meret, tol, ig);
  }
  return uj;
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
  ElozoMappaKell();
  ExclusiveLock zar(CegUtvonal());
  if (mentes) mentes();
  Elokeszites();
  if (allas) allas(0);

  TobbFajlosValtozas v(CegUtvonal(), "évnyitás");
  Beallitasok(v);
  Tartalom(v, kJOGCfajl, ElozoBeolvasas(kJOGCfajl));
  Ujak u = Szemelyek(o, allas);
  Tartalom(v, kJOGVISZfajl, std::move(u.jogviszonyok));
  Tartalom(v, kJOGVMUNKfajl, std::move(u.munkak));
  Tartalom(v, kBERTABLAfajl, Tetelek(kBERTABLAfajl, u.tetelekkel));
  Tartalom(v, kBERTILTOfajl, Tetelek(kBERTILTOfajl, u.tetelekkel));
  std::vector<int32_t> kodok;  // the employees taken, in the order of the new employee file
  Tartalom(v, kDOLGOZOKfajl, Dolgozok(u.felvett, kodok));
  Tartalom(v, kDOLGSZABfajl, Szabadsagok(u.felvett));
  Lapos bank = NyitasBankszamlak(kodok);
  const int bankDb = static_cast<int>(bank.size() / static_cast<size_t>(kDOLGBANKfajl.rekordMeret));
  Tartalom(v, kDOLGBANKfajl, std::move(bank));
  Penztarak(v);
  const SSZCONFtype sz = KovetkezoKod(kodok);
  {
    const std::string ut = Utvonal(kSSZCONFfajl);
    const Lapos regi = Beolvasas(ut, SSZCONFtype::kSize);
    // Only the first record is the counter's; whatever follows it stays.
    Lapos uj = regi;
    if (uj.empty()) uj.resize(SSZCONFtype::kSize);
    const auto b = sz.ToBytes();
    std::copy(b.begin(), b.end(), uj.begin());
    v.CsereLapos(ut, SSZCONFtype::kSize, regi, uj);
  }
  v.Vegrehajtas();
  SSZCONFrek = sz;

  HNiras("Dolgozó adatok átvétele: " + Levag(PELTArek.nev));
  EvNyitasEredmeny e;
  e.dolgozok = static_cast<int>(kodok.size());
  e.jogviszonyok = u.jogviszonyDb;
  e.munkak = u.munkaDb;
  e.bankszamlak = bankDb;
  e.kovetkezoKod = sz.kovetkezo;
  return e;
}

int ElozoEviBankok() {
  ElozoMappaKell();
  ExclusiveLock zar(CegUtvonal());
  Elokeszites();
  std::vector<int32_t> kodok;
  ForEachRecord(Utvonal(kDOLGOZOKfajl), kDOLGOZOKfajl.rekordMeret, [&](int64_t n) { kodok.reserve(static_cast<size_t>(n)); },
                [&](const uint8_t* p) { kodok.push_back(Kod(p)); });
  Lapos bank = NyitasBankszamlak(kodok);
  const int db = static_cast<int>(bank.size() / static_cast<size_t>(kDOLGBANKfajl.rekordMeret));
  TobbFajlosValtozas v(CegUtvonal(), "bankszámlák átemelése");
  Tartalom(v, kDOLGBANKfajl, std::move(bank));
  v.Vegrehajtas();
  return db;
}

void ElozoEviPenztarak() {
  ElozoMappaKell();
  ExclusiveLock zar(CegUtvonal());
  Elokeszites();
  TobbFajlosValtozas v(CegUtvonal(), "pénztárak átemelése");
  Penztarak(v);
  v.Vegrehajtas();
}

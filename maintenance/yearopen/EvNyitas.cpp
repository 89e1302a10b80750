#include "maintenance/yearopen/EvNyitas.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/Record.h"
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

using Nyers = std::vector<std::vector<uint8_t>>;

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

// The previous year's records: a file missing there gives none and is not created.
template <class R>
std::vector<R> Elozo(const AdatFajl& f) {
  return ReadAllRecords<R>(ElozoUtvonal(f));
}

template <class R>
void Tesz(Nyers& v, const R& r) {
  const auto b = r.ToBytes();
  v.emplace_back(b.begin(), b.end());
}

// A file of the year gets exactly `uj`: only the records that differ are written.
void Tartalom(TobbFajlosValtozas& v, const AdatFajl& f, const Nyers& uj) {
  const std::string ut = Utvonal(f);
  v.Csere(ut, f.rekordMeret, ReadAllRecordsRaw(ut, f.rekordMeret), uj);
}

// A valid-to date that still reaches into the data year (or is open).
bool MegErvenyes(const std::string& vege) { return DatumUres(vege) || vege.substr(0, 4) >= AdatEv; }

// The records that are taken over unchanged are kept as they were read, decoded no further
// than their keys: the employee and leave records are the largest of the year. The keys sit
// where the record layouts put them: the employee code first in every record, then the
// relationship and job-entry numbers of a wage-item line, and the valid-to date of an account.
constexpr int kJRjvssz = 4, kJRJVMssz = 8, kDBvege = 155, kDatumHossz = 10;

int32_t Kod(const std::vector<uint8_t>& r) { return rec::GetI32(r.data()); }

// The accounts of the employees `kodok` (in their order, each code once, so an employee standing
// twice in the file never gets its accounts, and its transfers, twice).
Nyers Bankszamlak(const std::vector<int32_t>& kodok) {
  const Nyers elozo = ReadAllRecordsRaw(ElozoUtvonal(kDOLGBANKfajl), kDOLGBANKfajl.rekordMeret);
  std::map<int32_t, std::vector<const std::vector<uint8_t>*>> kodonkent;
  for (const auto& b : elozo)
    if (MegErvenyes(rec::GetText(b.data() + kDBvege, kDatumHossz))) kodonkent[Kod(b)].push_back(&b);
  Nyers v;
  std::set<int32_t> kesz;
  for (int32_t kod : kodok) {
    if (!kesz.insert(kod).second) continue;
    auto it = kodonkent.find(kod);
    if (it == kodonkent.end()) continue;
    for (const auto* b : it->second) v.push_back(*b);
  }
  return v;
}

void Penztarak(TobbFajlosValtozas& v) {
  Tartalom(v, kDOLGNYPfajl, ReadAllRecordsRaw(ElozoUtvonal(kDOLGNYPfajl), kDOLGNYPfajl.rekordMeret));
  Tartalom(v, kDOLGEGPfajl, ReadAllRecordsRaw(ElozoUtvonal(kDOLGEGPfajl), kDOLGEGPfajl.rekordMeret));
}

void Beallitasok(TobbFajlosValtozas& v) {
  for (const char* minta : kMasoltBeallitasok) {
    const AdatFajl& f = EvesBejegyzes(minta);
    const std::string forras = ElozoUtvonal(f);
    if (!os::FileExists(forras)) continue;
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

using JVkulcs = std::pair<int32_t, int32_t>;
using JRkulcs = std::tuple<int32_t, int32_t, int32_t>;

struct Tetelek {
  Nyers rekordok;
  std::map<JRkulcs, std::vector<size_t>> kulcs;
};
Tetelek Tetelenkent(const AdatFajl& f) {
  Tetelek t;
  t.rekordok = ReadAllRecordsRaw(ElozoUtvonal(f), f.rekordMeret);
  for (size_t i = 0; i < t.rekordok.size(); ++i) {
    const uint8_t* p = t.rekordok[i].data();
    t.kulcs[{rec::GetI32(p), rec::GetI32(p + kJRjvssz), rec::GetI32(p + kJRJVMssz)}].push_back(i);
  }
  return t;
}

struct Ujak {
  Nyers dolgozok, jogviszonyok, munkak, szabadsagok, bertabla, bertilto;
  std::vector<int32_t> kodok;  // the employees taken, in the order of the new employee file
};

// The relationships of the previous year with everything that belongs to them.
Ujak Szemelyek(const EvNyitasOpciok& o, const std::function<void(int)>& allas) {
  const auto jogviszonyok = Elozo<JVtype>(kJOGVISZfajl);
  std::map<JVkulcs, std::vector<JVMtype>> munkak;
  for (const JVMtype& m : Elozo<JVMtype>(kJOGVMUNKfajl)) munkak[{m.ssz, m.jvssz}].push_back(m);
  const Nyers dolgozoRek = ReadAllRecordsRaw(ElozoUtvonal(kDOLGOZOKfajl), kDOLGOZOKfajl.rekordMeret);
  std::map<int32_t, const std::vector<uint8_t>*> dolgozok;
  for (const auto& d : dolgozoRek) dolgozok.emplace(Kod(d), &d);  // the first wins
  const Nyers szabRek = ReadAllRecordsRaw(ElozoUtvonal(kDOLGSZABfajl), kDOLGSZABfajl.rekordMeret);
  std::map<int32_t, std::vector<const std::vector<uint8_t>*>> szabadsagok;
  for (const auto& sz : szabRek) szabadsagok[Kod(sz)].push_back(&sz);
  const auto bertabla = Tetelenkent(kBERTABLAfajl);
  const auto bertilto = Tetelenkent(kBERTILTOfajl);

  Ujak u;
  std::set<int32_t> felvett;
  const size_t db = jogviszonyok.size();
  for (size_t i = 0; i < db; ++i) {
    if (allas) allas(static_cast<int>(((i + 1) * 200 + db) / (2 * db)));
    JVtype r = jogviszonyok[i];
    if (r.kilep.empty()) r.kilep = kUresDatum;
    if (Kimarad(r, o)) continue;
    Tesz(u.jogviszonyok, r);
    const bool tetelekkel = o.bertablak && r.jelleg != 47 && r.jelleg != 48;
    int32_t sorszam = 1;
    for (JVMtype m : munkak[{r.ssz, r.jvssz}]) {
      if (!DatumUres(m.JVMvege) && m.JVMvege.substr(0, 4) < AdatEv) continue;
      const int32_t regi = m.JVMssz;
      m.egyediSsz = static_cast<int32_t>(u.munkak.size()) + 1;
      m.JVMssz = sorszam++;
      Tesz(u.munkak, m);
      if (!tetelekkel) continue;
      for (auto [forras, cel] : {std::pair{&bertabla, &u.bertabla}, std::pair{&bertilto, &u.bertilto}}) {
        auto it = forras->kulcs.find({r.ssz, r.jvssz, regi});
        if (it == forras->kulcs.end()) continue;
        for (size_t i : it->second) {
          cel->push_back(forras->rekordok[i]);
          rec::PutI32(cel->back().data() + kJRJVMssz, m.JVMssz);
        }
      }
    }
    // One employee record and one set of leave records per employee, at its first relationship.
    if (!felvett.insert(r.ssz).second) continue;
    if (auto d = dolgozok.find(r.ssz); d != dolgozok.end()) {
      u.dolgozok.push_back(*d->second);
      u.kodok.push_back(r.ssz);
    }
    if (auto sz = szabadsagok.find(r.ssz); sz != szabadsagok.end())
      for (const auto* rek : sz->second) u.szabadsagok.push_back(*rek);
  }
  return u;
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
  {
    const auto jogcimek = ReadAllRecordsRaw(ElozoUtvonal(kJOGCfajl), kJOGCfajl.rekordMeret);
    Tartalom(v, kJOGCfajl, jogcimek);
  }
  const Ujak u = Szemelyek(o, allas);
  Tartalom(v, kDOLGOZOKfajl, u.dolgozok);
  Tartalom(v, kJOGVISZfajl, u.jogviszonyok);
  Tartalom(v, kJOGVMUNKfajl, u.munkak);
  Tartalom(v, kDOLGSZABfajl, u.szabadsagok);
  Tartalom(v, kBERTABLAfajl, u.bertabla);
  Tartalom(v, kBERTILTOfajl, u.bertilto);
  const Nyers bank = Bankszamlak(u.kodok);
  Tartalom(v, kDOLGBANKfajl, bank);
  Penztarak(v);
  const SSZCONFtype sz = KovetkezoKod(u.kodok);
  Nyers szNyers;
  Tesz(szNyers, sz);
  {
    const std::string ut = Utvonal(kSSZCONFfajl);
    Nyers regi = ReadAllRecordsRaw(ut, SSZCONFtype::kSize);
    // Only the first record is the counter's; whatever follows it stays.
    Nyers uj = regi;
    if (uj.empty())
      uj = szNyers;
    else
      uj.front() = szNyers.front();
    v.Csere(ut, SSZCONFtype::kSize, regi, uj);
  }
  v.Vegrehajtas();
  SSZCONFrek = sz;

  HNiras("Dolgozó adatok átvétele: " + Levag(PELTArek.nev));
  EvNyitasEredmeny e;
  e.dolgozok = static_cast<int>(u.dolgozok.size());
  e.jogviszonyok = static_cast<int>(u.jogviszonyok.size());
  e.munkak = static_cast<int>(u.munkak.size());
  e.bankszamlak = static_cast<int>(bank.size());
  e.kovetkezoKod = sz.kovetkezo;
  return e;
}

int ElozoEviBankok() {
  ElozoMappaKell();
  ExclusiveLock zar(CegUtvonal());
  Elokeszites();
  std::vector<int32_t> kodok;
  for (const auto& d : ReadAllRecordsRaw(Utvonal(kDOLGOZOKfajl), kDOLGOZOKfajl.rekordMeret)) kodok.push_back(Kod(d));
  const Nyers bank = Bankszamlak(kodok);
  TobbFajlosValtozas v(CegUtvonal(), "bankszámlák átemelése");
  Tartalom(v, kDOLGBANKfajl, bank);
  v.Vegrehajtas();
  return static_cast<int>(bank.size());
}

void ElozoEviPenztarak() {
  ElozoMappaKell();
  ExclusiveLock zar(CegUtvonal());
  Elokeszites();
  TobbFajlosValtozas v(CegUtvonal(), "pénztárak átemelése");
  Penztarak(v);
  v.Vegrehajtas();
}

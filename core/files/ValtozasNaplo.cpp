#include "core/files/ValtozasNaplo.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

constexpr char kFej[] = "SALVIX VALTOZAS 1\n";
// A journal that replaces a file whole says so by its version, so that a program that knows only
// records written in place takes it for no journal of its own rather than carrying half of it out.
constexpr char kFejCserevel[] = "SALVIX VALTOZAS 2\n";
static_assert(sizeof kFej == sizeof kFejCserevel);
constexpr char kVeg[] = "VEGE";
// The largest file a journal may set or write into (1 TiB): far beyond any record file.
constexpr int64_t kLegnagyobbHossz = int64_t{1} << 40;

uint64_t Ellenorzo(const uint8_t* p, size_t n) { return NaploEllenorzoOsszeg(p, n); }

}  // namespace

// A journal cut short by a crash or a full disk is told from a whole one by this sum: FNV-1a
// taken eight bytes at a time, so that a journal of a large month file costs little to check.
uint64_t NaploEllenorzoOsszeg(const uint8_t* p, size_t n) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

namespace {

template <class T>
void Tesz(std::vector<uint8_t>& b, T v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  b.insert(b.end(), p, p + sizeof v);
}
void TeszSzoveg(std::vector<uint8_t>& b, const std::string& s) {
  Tesz<uint32_t>(b, static_cast<uint32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}

// Reads the journal back; throws std::runtime_error on anything malformed.
class Olvaso {
 public:
  explicit Olvaso(const std::vector<uint8_t>& b) : b_(b) {}
  template <class T>
  T Vesz() {
    Kell(sizeof(T));
    T v;
    std::memcpy(&v, b_.data() + p_, sizeof v);
    p_ += sizeof v;
    return v;
  }
  std::vector<uint8_t> Bajtok(size_t n) {
    Kell(n);
    std::vector<uint8_t> v(b_.begin() + static_cast<long>(p_), b_.begin() + static_cast<long>(p_ + n));
    p_ += n;
    return v;
  }
  std::string Szoveg() {
    const auto v = Bajtok(Vesz<uint32_t>());
    return {v.begin(), v.end()};
  }
  size_t Hely() const { return p_; }

 private:
  void Kell(size_t n) const {
    if (n > b_.size() - p_) throw std::runtime_error("journal");
  }
  const std::vector<uint8_t>& b_;
  size_t p_ = 0;
};

bool VanEgeszben(const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok) {
  return std::any_of(fajlok.begin(), fajlok.end(), [](const auto& f) { return f.second.egeszben; });
}

std::vector<uint8_t> Kodolas(const std::string& jel, const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok) {
  const bool cserevel = VanEgeszben(fajlok);
  const char* fej = cserevel ? kFejCserevel : kFej;
  // Sized up front: a month file's journal is tens of megabytes, and growing it step by step
  // copied it over and over and touched fresh memory for each copy.
  size_t meret = sizeof kFej - 1 + 4 + jel.size() + 4 + 8 + 4;
  for (const auto& [ut, f] : fajlok) {
    meret += 4 + ut.size() + 4 + 8 + (cserevel ? 1 : 0) + 4;
    for (const auto& ir : f.irasok) meret += 8 + 8 + ir.second.size();
  }
  std::vector<uint8_t> b;
  b.reserve(meret);
  b.insert(b.end(), fej, fej + sizeof kFej - 1);
  TeszSzoveg(b, jel);
  Tesz<uint32_t>(b, static_cast<uint32_t>(fajlok.size()));
  for (const auto& [ut, f] : fajlok) {
    TeszSzoveg(b, ut);
    Tesz<int32_t>(b, f.rekordMeret);
    Tesz<int64_t>(b, f.hossz);
    if (cserevel) Tesz<uint8_t>(b, f.egeszben ? 1 : 0);
    Tesz<uint32_t>(b, static_cast<uint32_t>(f.irasok.size()));
    for (const auto& [n, bajtok] : f.irasok) {
      Tesz<int64_t>(b, n);
      Tesz<uint64_t>(b, bajtok.size());
      b.insert(b.end(), bajtok.begin(), bajtok.end());
    }
  }
  Tesz<uint64_t>(b, Ellenorzo(b.data(), b.size()));
  b.insert(b.end(), kVeg, kVeg + 4);
  return b;
}

struct Naplo {
  std::string jel;
  std::map<std::string, TobbFajlosValtozas::Fajl> fajlok;
};

std::optional<Naplo> Dekodolas(const std::vector<uint8_t>& b) {
  const size_t fej = sizeof kFej - 1;
  if (b.size() < fej + 12 || std::memcmp(b.data() + b.size() - 4, kVeg, 4) != 0) return std::nullopt;
  const bool cserevel = std::memcmp(b.data(), kFejCserevel, fej) == 0;
  if (!cserevel && std::memcmp(b.data(), kFej, fej) != 0) return std::nullopt;
  uint64_t tarolt;
  std::memcpy(&tarolt, b.data() + b.size() - 12, 8);
  if (tarolt != Ellenorzo(b.data(), b.size() - 12)) return std::nullopt;
  try {
    std::vector<uint8_t> torzs(b.begin() + static_cast<long>(fej), b.end() - 12);
    Olvaso o(torzs);
    Naplo n;
    n.jel = o.Szoveg();
    for (uint32_t i = 0, db = o.Vesz<uint32_t>(); i < db; ++i) {
      const std::string ut = o.Szoveg();
      // The journal's names are the program's own: one naming anything outside the company
      // folder is not this program's journal, and nothing of it is carried out.
      for (const std::string& resz : os::SplitPath(ut))
        if (!KonyvtarNevRendben(resz)) return std::nullopt;
      TobbFajlosValtozas::Fajl f;
      f.rekordMeret = o.Vesz<int32_t>();
      f.hossz = o.Vesz<int64_t>();
      // Places and lengths no record file of the program reaches (or that do not fit a file
      // position at all) are no journal of its own either.
      if (f.rekordMeret <= 0 || f.hossz < -1 || f.hossz > kLegnagyobbHossz / f.rekordMeret) return std::nullopt;
      if (cserevel) f.egeszben = o.Vesz<uint8_t>() != 0;
      for (uint32_t j = 0, ir = o.Vesz<uint32_t>(); j < ir; ++j) {
        const int64_t hol = o.Vesz<int64_t>();
        if (hol < 0 || hol > kLegnagyobbHossz / f.rekordMeret) return std::nullopt;
        auto bajtok = o.Bajtok(o.Vesz<uint64_t>());
        if (static_cast<int64_t>(bajtok.size()) > kLegnagyobbHossz - hol * f.rekordMeret) return std::nullopt;
        f.irasok.emplace_back(hol, std::move(bajtok));
      }
      n.fajlok[ut] = std::move(f);
    }
    return n;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void UjValtozatokTorlese(const std::vector<std::string>& utak) {
  for (const auto& ut : utak) os::RemoveFile(ut);
}

[[noreturn]] void Hiba(int err, const std::string& ut, os::Op hol) { throw IoError(IoCodeFromErrno(err, ut), ut, hol); }

// The end of every write here: the file reaches the disk and is closed, the first failure kept
// with the step it came from.
int SzinkronEsZaras(int fd, int err, os::Op& hol) {
  if (!err) {
    hol = os::Op::Sync;
    err = os::SyncFile(fd);
  }
  const int zar = os::Close(fd);
  if (!err && zar) {
    hol = os::Op::Close;
    err = zar;
  }
  return err;
}

// Creates `ut` holding `b` and makes it durable; the failing call, if any, is told through `hol`.
int TartosIras(const std::string& ut, const std::vector<uint8_t>& b, os::Op& hol,
               const std::vector<std::pair<size_t, size_t>>& futamok = {}) {
  int fd = -1;
  hol = os::Op::Create;
  int err = os::Create(ut, fd);
  if (err) return err;
  size_t ki = 0;
  hol = os::Op::Write;
  if (futamok.empty()) err = os::Write(fd, b.data(), b.size(), ki);
  for (const auto& [tol, db] : futamok) {
    if (err) break;
    err = os::Write(fd, b.data() + tol, db, ki);
  }
  return SzinkronEsZaras(fd, err, hol);
}

// The new versions of the files replaced whole, with their names, reach the disk before the
// journal that makes them count. On failure none is left behind.
void UjValtozatokIrasa(const std::string& mappa, const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok) {
  std::vector<std::string> irtak;
  std::set<std::string> mappak;
  try {
    for (const auto& [rel, f] : fajlok) {
      if (!f.egeszben) continue;
      const std::string ut = UjValtozatUtvonal(os::Join(mappa, rel));
      if (f.ujValtozatKesz) {
        mappak.insert(os::DirName(ut));
        continue;
      }
      irtak.push_back(ut);
      os::Op hol = os::Op::Create;
      if (int e = TartosIras(ut, f.ujValtozat, hol, f.ujFutamok)) Hiba(e, ut, hol);
      mappak.insert(os::DirName(ut));
    }
    for (const auto& m : mappak)
      if (int e = os::SyncDir(m)) Hiba(e, m, os::Op::Sync);
  } catch (...) {
    UjValtozatokTorlese(irtak);
    throw;
  }
}

// Renames the file's new version into place. False when there is none: an earlier attempt at the
// same change renamed it already.
bool UjValtozatAtnevezese(const std::string& ut) {
  const std::string uj = UjValtozatUtvonal(ut);
  if (!FajlLetezik(uj)) return false;
  if (int e = os::RenameFile(uj, ut)) Hiba(e, ut, os::Op::Rename);
  return true;
}

// The records a change appends to the file as it was, and nothing else: one write at the old end
// and the length after it.
bool CsakHozzafuzes(const TobbFajlosValtozas::Fajl& f, const FajlPecset& elotte, int64_t& elso) {
  if (f.rekordMeret <= 0 || elotte.meret % f.rekordMeret != 0 || f.irasok.size() != 1) return false;
  elso = elotte.meret / f.rekordMeret;
  const auto& [n, bajtok] = f.irasok.front();
  return n == elso && bajtok.size() % static_cast<size_t>(f.rekordMeret) == 0 &&
         f.hossz == elso + static_cast<int64_t>(bajtok.size()) / f.rekordMeret;
}

// Writes the records at their places and sets the length, then makes the file durable. True when
// the file was created by it.
bool Alkalmazas(const std::string& ut, const TobbFajlosValtozas::Fajl& f) {
  const bool uj = !FajlLetezik(ut);
  const auto elotte = FajlPecsetje(ut);
  int fd = -1;
  if (int e = os::OpenAlways(ut, fd)) Hiba(e, ut, os::Op::Open);
  int err = 0;
  os::Op hol = os::Op::Write;
  for (const auto& [n, bajtok] : f.irasok) {
    size_t ki = 0;
    err = os::WriteAt(fd, bajtok.data(), bajtok.size(), n * f.rekordMeret, ki);
    if (err) break;
  }
  if (!err && f.hossz >= 0) {
    hol = os::Op::Truncate;
    err = os::Truncate(fd, f.hossz * f.rekordMeret);
  }
  err = SzinkronEsZaras(fd, err, hol);
  if (err) Hiba(err, ut, hol);
  int64_t elso = 0;
  if (elotte && CsakHozzafuzes(f, *elotte, elso))
    if (const auto utana = FajlPecsetje(ut))
      HozzafuzesTortent(ut, *elotte, *utana, elso, f.rekordMeret, f.irasok.front().second);
  return uj;
}

// `ujra`: a change left in the journal is being finished; a file an earlier attempt created may
// not have its name on the disk yet, so every folder is flushed.
void Vegrehajt(const std::string& mappa, const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok, bool ujra) {
  std::set<std::string> mappak;
  for (const auto& [rel, f] : fajlok) {
    const std::string ut = os::Join(mappa, rel);
    const bool nevValtozott = f.egeszben ? UjValtozatAtnevezese(ut) : Alkalmazas(ut, f);
    if (nevValtozott || ujra) mappak.insert(os::DirName(ut));
  }
  // Files the change created or renamed in must stay so after a power cut too; the names of files
  // written in place are safe, and each folder is flushed once.
  for (const auto& m : mappak)
    if (int e = os::SyncDir(m)) Hiba(e, m, os::Op::Sync);
  const std::string naplo = ValtozasNaploUtvonal(mappa);
  if (int e = os::RemoveFile(naplo)) Hiba(e, naplo, os::Op::Remove);
  // The change is whole on the disk already; should the removal not last, the journal is only
  // carried out once more.
  os::SyncDir(mappa);
}

}  // namespace

namespace {
std::vector<HozzafuzesFigyelo>& Figyelok() {
  static std::vector<HozzafuzesFigyelo> v;
  return v;
}
}  // namespace

void HozzafuzesFigyeloFelvetel(HozzafuzesFigyelo f) {
  if (std::find(Figyelok().begin(), Figyelok().end(), f) == Figyelok().end()) Figyelok().push_back(f);
}

void HozzafuzesTortent(const std::string& ut, const FajlPecset& elotte, const FajlPecset& utana, int64_t elso,
                       int rekordMeret, const std::vector<uint8_t>& bajtok) {
  for (HozzafuzesFigyelo f : Figyelok()) f(ut, elotte, utana, elso, rekordMeret, bajtok);
}

TobbFajlosValtozas::TobbFajlosValtozas(std::string mappa, std::string jel) : mappa_(std::move(mappa)), jel_(std::move(jel)) {}

std::string ValtozasNaploUtvonal(const std::string& mappa) { return os::Join(mappa, "VALTNAPL.DTA"); }

std::string UjValtozatUtvonal(const std::string& utvonal) { return utvonal + ".valt~"; }

std::vector<uint8_t> RekordBajtok(const std::string& utvonal, int rekordMeret) {
  RecordFile f(rekordMeret);
  f.Assign(utvonal);
  const int e = f.TryOpen();
  if (e == iocode::FileNotFound) return {};
  if (e) throw IoError(e, utvonal);
  const size_t m = static_cast<size_t>(rekordMeret);
  std::vector<uint8_t> b(static_cast<size_t>(f.FileSize()) * m);
  for (size_t hol = 0; hol < b.size(); hol += m) f.ReadRaw(b.data() + hol);
  f.Close();
  return b;
}

namespace {
std::string Relativ(const std::string& mappa, const std::string& ut) {
  const std::string elo = mappa + "/";
  if (ut.compare(0, elo.size(), elo) != 0) throw std::logic_error("file outside the change's folder: " + ut);
  return ut.substr(elo.size());
}
}  // namespace

TobbFajlosValtozas::Fajl& TobbFajlosValtozas::HelybenIrt(const std::string& utvonal) {
  Fajl& f = fajlok_[Relativ(mappa_, utvonal)];
  if (f.egeszben) throw std::logic_error("file both replaced whole and written in place: " + utvonal);
  return f;
}

void TobbFajlosValtozas::Iras(const std::string& utvonal, int rekordMeret, int64_t n, const std::vector<uint8_t>& bajtok) {
  Fajl& f = HelybenIrt(utvonal);
  f.rekordMeret = rekordMeret;
  if (!bajtok.empty()) f.irasok.emplace_back(n, bajtok);
}

void TobbFajlosValtozas::Hossz(const std::string& utvonal, int rekordMeret, int64_t rekordok) {
  Fajl& f = HelybenIrt(utvonal);
  f.rekordMeret = rekordMeret;
  f.hossz = rekordok;
}

namespace {
std::vector<uint8_t> Lapitas(const std::vector<std::vector<uint8_t>>& rekordok) {
  size_t meret = 0;
  for (const auto& r : rekordok) meret += r.size();
  std::vector<uint8_t> b;
  b.reserve(meret);
  for (const auto& r : rekordok) b.insert(b.end(), r.begin(), r.end());
  return b;
}

bool Elter(const std::vector<uint8_t>& regi, const std::vector<uint8_t>& uj, size_t hol, size_t meret) {
  return hol + meret > regi.size() || std::memcmp(regi.data() + hol, uj.data() + hol, meret) != 0;
}
}  // namespace

void TobbFajlosValtozas::Csere(const std::string& utvonal, int rekordMeret, const std::vector<std::vector<uint8_t>>& regi,
                               const std::vector<std::vector<uint8_t>>& uj) {
  HelybenCsere(utvonal, rekordMeret, Lapitas(regi), Lapitas(uj));
}

void TobbFajlosValtozas::CsereLapos(const std::string& utvonal, int rekordMeret, const std::vector<uint8_t>& regi,
                                    const std::vector<uint8_t>& uj) {
  HelybenCsere(utvonal, rekordMeret, regi, uj);
}

void TobbFajlosValtozas::CsereLaposUjValtozattal(const std::string& utvonal, int rekordMeret,
                                                 const std::vector<uint8_t>& regi, std::vector<uint8_t> uj) {
  if (regi == uj) return;  // a file the change leaves alone is not touched, nor created
  const size_t meret = static_cast<size_t>(rekordMeret), n = uj.size() / meret;
  size_t eltero = 0;
  for (size_t j = 0; j < n; ++j) eltero += Elter(regi, uj, j * meret, meret);
  if (2 * eltero <= n) return HelybenCsere(utvonal, rekordMeret, regi, uj);
  uj.resize(n * meret);
  EgeszbenCsere(EgeszbenIrt(utvonal), rekordMeret, std::move(uj));
}

template <class ElterF>
void TobbFajlosValtozas::FutamokIrasa(const std::string& utvonal, int rekordMeret, const std::vector<uint8_t>& uj,
                                      ElterF elter) {
  const size_t meret = static_cast<size_t>(rekordMeret);
  // Runs of changed records become one write each.
  size_t kezd = 0;
  bool futam = false;
  auto lezar = [&](size_t veg) {
    if (futam) Iras(utvonal, rekordMeret, static_cast<int64_t>(kezd / meret), {uj.begin() + static_cast<long>(kezd), uj.begin() + static_cast<long>(veg)});
    futam = false;
  };
  size_t hol = 0;
  for (; hol + meret <= uj.size(); hol += meret) {
    if (!elter(hol / meret)) {
      lezar(hol);
      continue;
    }
    if (!futam) kezd = hol;
    futam = true;
  }
  lezar(hol);
  Hossz(utvonal, rekordMeret, static_cast<int64_t>(uj.size() / meret));
}

void TobbFajlosValtozas::HelybenCsere(const std::string& utvonal, int rekordMeret, const std::vector<uint8_t>& regi,
                                      const std::vector<uint8_t>& uj) {
  if (regi == uj) return;  // a file the change leaves alone is not touched, nor created
  const size_t meret = static_cast<size_t>(rekordMeret);
  FutamokIrasa(utvonal, rekordMeret, uj, [&](size_t i) { return Elter(regi, uj, i * meret, meret); });
}

TobbFajlosValtozas::Fajl& TobbFajlosValtozas::EgeszbenIrt(const std::string& utvonal) {
  Fajl& f = fajlok_[Relativ(mappa_, utvonal)];
  if (!f.irasok.empty() || f.hossz >= 0)
    throw std::logic_error("file both replaced whole and written in place: " + utvonal);
  return f;
}

void TobbFajlosValtozas::EgeszbenCsere(Fajl& f, int rekordMeret, std::vector<uint8_t> uj) {
  f.rekordMeret = rekordMeret;
  f.egeszben = true;
  f.ujValtozat = std::move(uj);
  f.ujFutamok.clear();
}

void TobbFajlosValtozas::Modositas(const std::string& utvonal, int rekordMeret, std::vector<uint8_t> uj,
                                   const std::vector<bool>& valtozott) {
  const size_t db = static_cast<size_t>(std::count(valtozott.begin(), valtozott.end(), true));
  if (db == 0) return;  // a file the change leaves alone is not touched
  // Written in place, a record that differs is written twice (journal and file); a new version
  // writes every record once.
  if (2 * db <= uj.size() / static_cast<size_t>(rekordMeret))
    return FutamokIrasa(utvonal, rekordMeret, uj, [&](size_t i) { return i < valtozott.size() && valtozott[i]; });
  EgeszbenCsere(EgeszbenIrt(utvonal), rekordMeret, std::move(uj));
}

void TobbFajlosValtozas::CsereUjValtozattal(const std::string& utvonal, int rekordMeret, std::vector<uint8_t> regi,
                                            const std::vector<bool>& marad) {
  const size_t meret = static_cast<size_t>(rekordMeret), n = regi.size() / meret;
  const size_t db = static_cast<size_t>(std::count(marad.begin(), marad.begin() + static_cast<long>(n), true));
  if (db == n) return;  // a file the change leaves alone is not touched
  // The records that would differ from the one now at their place are counted only until they
  // are more than half: a record taken out near the start moves all the others.
  size_t eltero = 0;
  for (size_t j = 0, ide = 0; j < n && 2 * eltero <= db; ++j) {
    if (!marad[j]) continue;
    eltero += ide != j && std::memcmp(regi.data() + ide * meret, regi.data() + j * meret, meret) != 0;
    ++ide;
  }
  auto maradok = [&](auto tesz) {
    for (size_t j = 0; j < n; ++j)
      if (marad[j]) tesz(j);
  };
  // Written in place, a record that differs is written twice (journal and file); a new version
  // writes every record once.
  if (2 * eltero <= db) {
    std::vector<uint8_t> uj;
    uj.reserve(db * meret);
    maradok([&](size_t j) { uj.insert(uj.end(), regi.begin() + static_cast<long>(j * meret), regi.begin() + static_cast<long>((j + 1) * meret)); });
    return HelybenCsere(utvonal, rekordMeret, regi, uj);
  }
  Fajl& f = EgeszbenIrt(utvonal);
  std::vector<std::pair<size_t, size_t>> futamok;
  maradok([&](size_t j) {
    if (!futamok.empty() && futamok.back().first + futamok.back().second == j * meret)
      futamok.back().second += meret;
    else
      futamok.emplace_back(j * meret, meret);
  });
  EgeszbenCsere(f, rekordMeret, std::move(regi));
  // Nothing stays: the new version is empty, written as no run at all.
  f.ujFutamok = futamok.empty() ? std::vector<std::pair<size_t, size_t>>{{0, 0}} : std::move(futamok);
}

void TobbFajlosValtozas::Vegrehajtas() {
  if (fajlok_.empty()) return;
  UjValtozatokIrasa(mappa_, fajlok_);
  const std::vector<uint8_t> b = Kodolas(jel_, fajlok_);
  const std::string naplo = ValtozasNaploUtvonal(mappa_);
  os::Op hol = os::Op::Create;
  int err = TartosIras(naplo, b, hol);
  if (!err) {
    hol = os::Op::Sync;
    err = os::SyncDir(mappa_);
  }
  if (err) {
    // Not committed: nothing has been changed, and no half journal may be taken for one.
    os::RemoveFile(naplo);
    std::vector<std::string> ujak;
    for (const auto& [rel, f] : fajlok_)
      if (f.egeszben) ujak.push_back(UjValtozatUtvonal(os::Join(mappa_, rel)));
    UjValtozatokTorlese(ujak);
    Hiba(err, naplo, hol);
  }
  elkotelezett_ = true;
  Vegrehajt(mappa_, fajlok_, false);
}

void TobbFajlosValtozas::Szures(const std::string& utvonal, int rekordMeret, const std::vector<bool>& marad) {
  const auto elso = std::find(marad.begin(), marad.end(), false);
  if (elso == marad.end()) return;  // a file the change leaves alone is not touched
  const size_t db = static_cast<size_t>(std::count(marad.begin(), marad.end(), true));
  const size_t mozog = db - static_cast<size_t>(elso - marad.begin());
  if (2 * mozog <= db) return CsereUjValtozattal(utvonal, rekordMeret, RekordBajtok(utvonal, rekordMeret), marad);
  UjValtozatIrasa(utvonal, rekordMeret, [&](const RekordAtado& tesz) {
    size_t i = 0;
    ForEachRecord(utvonal, rekordMeret, [](int64_t) {}, [&](const uint8_t* r) {
      if (i >= marad.size() || marad[i]) tesz(r);
      ++i;
    });
  });
}

TobbFajlosValtozas::~TobbFajlosValtozas() {
  if (elkotelezett_) return;
  for (const auto& [rel, f] : fajlok_)
    if (f.ujValtozatKesz) os::RemoveFile(UjValtozatUtvonal(os::Join(mappa_, rel)));
}

void TobbFajlosValtozas::UjValtozatIrasa(const std::string& utvonal, int rekordMeret,
                                         const std::function<void(const RekordAtado&)>& fill) {
  Fajl& f = EgeszbenIrt(utvonal);
  EgeszbenCsere(f, rekordMeret, {});
  const std::string ut = UjValtozatUtvonal(utvonal);
  int fd = -1;
  if (int e = os::Create(ut, fd)) Hiba(e, ut, os::Op::Create);
  // From here on the version is removed with the change unless it is committed.
  f.ujValtozatKesz = true;
  const size_t meret = static_cast<size_t>(rekordMeret);
  std::vector<uint8_t> blokk;
  blokk.reserve(std::max<size_t>(65536 / meret, 1) * meret);
  int err = 0;
  os::Op hol = os::Op::Write;
  auto kiir = [&] {
    size_t ki = 0;
    if (!err && !blokk.empty()) err = os::Write(fd, blokk.data(), blokk.size(), ki);
    blokk.clear();
  };
  try {
    fill([&](const uint8_t* r) {
      blokk.insert(blokk.end(), r, r + meret);
      if (blokk.size() + meret > blokk.capacity()) kiir();
      if (err) Hiba(err, ut, hol);
    });
  } catch (...) {
    os::Close(fd);
    throw;
  }
  kiir();
  err = SzinkronEsZaras(fd, err, hol);
  if (err) Hiba(err, ut, hol);
}

std::optional<std::string> FuggoValtozasBefejezese(const std::string& mappa) {
  const std::string naplo = ValtozasNaploUtvonal(mappa);
  // A journal that cannot be looked for may hold a committed change: nothing goes on over it.
  if (!FajlLetezik(naplo)) return std::nullopt;
  int fd = -1;
  if (int e = os::Open(naplo, false, fd)) Hiba(e, naplo, os::Op::Open);
  std::vector<uint8_t> b;
  uint8_t blokk[65536];
  int err = 0;
  for (;;) {
    size_t be = 0;
    err = os::Read(fd, blokk, sizeof blokk, be);
    b.insert(b.end(), blokk, blokk + be);
    if (err || be < sizeof blokk) break;
  }
  os::Close(fd);
  if (err) Hiba(err, naplo, os::Op::Read);
  const auto n = Dekodolas(b);
  if (!n) {
    if (int e = os::RemoveFile(naplo)) Hiba(e, naplo, os::Op::Remove);
    return std::nullopt;
  }
  Vegrehajt(mappa, n->fajlok, true);
  return n->jel;
}

#include "core/files/ValtozasNaplo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <stdexcept>

#include "core/files/BajtKodolas.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlValtozasJelzes.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

constexpr char kFej[] = "SALVIX VALTOZAS 1\n";
// A journal that replaces a file whole says so by its version, so that a program that knows only
// records written in place takes it for no journal of its own rather than carrying half of it out.
constexpr char kFejCserevel[] = "SALVIX VALTOZAS 2\n";
static_assert(sizeof kFej == sizeof kFejCserevel);
constexpr char kVeg[] = "VEGE";
// The journal stays in the folder and is written over in place: creating and removing it for
// every change cost an inode, two folder flushes and, on ext4, a scan for a free inode each time.
// It opens with this header, the length of the journal that follows and that journal's sum. The
// sum is in the header because the bytes behind it may still be an earlier journal, whole and
// sealed: a write cut short that reached the header but not the body must not make that earlier
// change count again.
constexpr char kFejHelyben[] = "SALVIX VALTOZAS 3\n";
// What the header becomes once the change is carried out: the journal holds nothing.
constexpr char kFejUres[] = "SALVIX VALTOZAS 0\n";
static_assert(sizeof kFejHelyben == sizeof kFej && sizeof kFejUres == sizeof kFej);
constexpr size_t kFejHossz = sizeof kFej - 1;
constexpr size_t kBoritek = kFejHossz + 8 + 8;
// The largest file a journal may set or write into: every record file of the program stays below
// 2 GiB (record numbers are 32-bit; a month's results take about 3,300 bytes a calculation, so
// 2 GiB is over 600,000 of them). A journal naming a place beyond it is refused as it is read, and
// a change reaching beyond it is refused before it is committed, so no journal this program
// commits is ever refused.
constexpr int64_t kLegnagyobbFajl = (int64_t{1} << 31) - 1;

// Whether a file of `rekordMeret` bytes a record can hold `bajt` bytes from record `hol` on, and
// `hossz` records (-1: no length set).
bool HelyenBelul(int32_t rekordMeret, int64_t hol, uint64_t bajt) {
  if (rekordMeret <= 0 || hol < 0 || hol > kLegnagyobbFajl / rekordMeret) return false;
  return bajt <= static_cast<uint64_t>(kLegnagyobbFajl - hol * rekordMeret);
}
bool HosszBelul(int32_t rekordMeret, int64_t hossz) {
  return rekordMeret > 0 && hossz >= -1 && hossz <= kLegnagyobbFajl / rekordMeret;
}

uint64_t Ellenorzo(const uint8_t* p, size_t n) { return NaploEllenorzoOsszeg(p, n); }

}  // namespace

// A journal cut short by a crash or a full disk is told from a whole one by this sum: FNV-1a
// taken eight bytes at a time, so that a journal of a large month file costs little to check.
namespace {
constexpr uint64_t kOsszegKezdet = 1469598103934665603ull;
constexpr uint64_t kOsszegSzorzo = 1099511628211ull;
// The sum's state after the whole eight-byte words of `p`, from `h` on.
uint64_t OsszegSzavai(uint64_t h, const uint8_t* p, size_t szavak) {
  for (size_t i = 0; i < szavak; ++i) {
    uint64_t w;
    std::memcpy(&w, p + 8 * i, 8);
    h = (h ^ w) * kOsszegSzorzo;
  }
  return h;
}
// The sum of `n` bytes from `h` on: the words, then the bytes left over one by one.
uint64_t OsszegFolytatasa(uint64_t h, const uint8_t* p, size_t n) {
  h = OsszegSzavai(h, p, n / 8);
  for (size_t i = n - n % 8; i < n; ++i) h = (h ^ p[i]) * kOsszegSzorzo;
  return h;
}
}  // namespace

uint64_t NaploEllenorzoOsszeg(const uint8_t* p, size_t n) { return OsszegFolytatasa(kOsszegKezdet, p, n); }

namespace {

template <class T>
void Tesz(std::vector<uint8_t>& b, T v) {
  BajtTesz(b, v);
}
void TeszSzoveg(std::vector<uint8_t>& b, const std::string& s) { BajtTeszSzoveg(b, s); }

// Reads the journal back; throws std::runtime_error on anything malformed.
class Olvaso : public BajtOlvaso {
 public:
  explicit Olvaso(const std::vector<uint8_t>& b) : BajtOlvaso(b, "journal") {}
};

bool VanEgeszben(const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok) {
  return std::any_of(fajlok.begin(), fajlok.end(), [](const auto& f) { return f.second.egeszben; });
}

// The journal of the change. `elol`: room left in front of it, for the header it is written with;
// `egeszOsszege`, when asked for, gets the sum of the whole journal (its own sum and end included).
std::vector<uint8_t> Kodolas(const std::string& jel, const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok,
                             size_t elol = 0, uint64_t* egeszOsszege = nullptr) {
  const bool cserevel = VanEgeszben(fajlok);
  const char* fej = cserevel ? kFejCserevel : kFej;
  // Sized up front: a month file's journal is tens of megabytes, and growing it step by step
  // copied it over and over and touched fresh memory for each copy.
  size_t meret = elol + sizeof kFej - 1 + 4 + jel.size() + 4 + 8 + 4;
  for (const auto& [ut, f] : fajlok) {
    meret += 4 + ut.size() + 4 + 8 + (cserevel ? 1 : 0) + 4;
    for (const auto& ir : f.irasok) meret += 8 + 8 + ir.second.size();
  }
  std::vector<uint8_t> b;
  b.reserve(meret);
  b.resize(elol);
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
  // Both sums start alike over the same words: those are summed once.
  const size_t n = b.size() - elol, szavak = n / 8;
  const uint64_t kozos = OsszegSzavai(kOsszegKezdet, b.data() + elol, szavak);
  Tesz<uint64_t>(b, OsszegFolytatasa(kozos, b.data() + elol + 8 * szavak, n % 8));
  b.insert(b.end(), kVeg, kVeg + 4);
  if (egeszOsszege) *egeszOsszege = OsszegFolytatasa(kozos, b.data() + elol + 8 * szavak, b.size() - elol - 8 * szavak);
  return b;
}

struct Naplo {
  std::string jel;
  std::map<std::string, TobbFajlosValtozas::Fajl> fajlok;
};

// A whole journal (sum and end mark right) that names places no file of the program reaches is
// refused: `tulNagy` gets the file it names so, and nothing of it is carried out.
std::optional<Naplo> Dekodolas(const std::vector<uint8_t>& b, std::string* tulNagy = nullptr) {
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
      // position at all): carried out, they would make the file a hole of any size.
      auto tul = [&] {
        if (tulNagy) *tulNagy = ut;
        return std::nullopt;
      };
      if (!HosszBelul(f.rekordMeret, f.hossz)) return tul();
      if (cserevel) f.egeszben = o.Vesz<uint8_t>() != 0;
      for (uint32_t j = 0, ir = o.Vesz<uint32_t>(); j < ir; ++j) {
        const int64_t hol = o.Vesz<int64_t>();
        const uint64_t db = o.Vesz<uint64_t>();
        if (!HelyenBelul(f.rekordMeret, hol, db)) return tul();
        f.irasok.emplace_back(hol, o.Bajtok(db));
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

// The stamp of the open file: what a look at its path would give.
std::optional<FajlPecset> NyitottPecset(int fd) {
  FajlPecset p;
  if (os::FdStamp(fd, p.eszkoz, p.inode, p.meret, p.ido)) return std::nullopt;
  return p;
}

// The files the changes write in place, and the journals, stay open between changes: a recording
// writes the same few files every time, and opening and closing each of them cost more than its
// write. An open file is used only while its path still names it, by one look at the path's stamp
// or by the stamp its caller took under the same exclusive lock, so that a file removed or replaced
// meanwhile (by another workstation, a restore, a rewrite beside it) is opened anew. Any failure on
// it closes it.
struct NyitottFajl {
  std::string ut;
  int fd = -1;
  uint64_t eszkoz = 0, inode = 0;
};
// The record files, and apart from them the journals, so that the files of one change never push
// out the journal it is writing.
struct Nyitottak {
  std::vector<NyitottFajl> v;
  size_t legfeljebb;
};
Nyitottak& NyitottFajlok() {
  static auto* n = new Nyitottak{{}, 8};  // never destroyed: changes may run at exit
  return *n;
}
Nyitottak& NyitottNaplok() {
  static auto* n = new Nyitottak{{}, 4};
  return *n;
}

void NyitottElengedes(Nyitottak& n, const std::string& ut) {
  const auto it = std::find_if(n.v.begin(), n.v.end(), [&](const NyitottFajl& f) { return f.ut == ut; });
  if (it == n.v.end()) return;
  os::Close(it->fd);
  n.v.erase(it);
}

void NyitottakElengedese() {
  for (Nyitottak* n : {&NyitottFajlok(), &NyitottNaplok()}) {
    for (const NyitottFajl& f : n->v) os::Close(f.fd);
    n->v.clear();
  }
}

// They go with what else is kept of the files: when the operation (the window) that recorded is
// over, and when a company is opened or closed.
const bool kNyitottakElengedhetok = [] {
  RegisterStateReset(NyitottakElengedese);
  MegtartottAdatFelvetel(NyitottakElengedese);
  return true;
}();

// The file at `ut` kept open while the path still names it: `fd` is -1 when none is. `ismert`: its
// stamp taken under the lock now held, with nothing replaced since; without it the path is looked
// at. `most`: the file's stamp now. ENOENT when the path names nothing (the file kept is let go).
int Megtartott(Nyitottak& n, const std::string& ut, const std::optional<FajlPecset>& ismert, int& fd,
               std::optional<FajlPecset>& most, os::Op& hol) {
  fd = -1;
  most.reset();
  const auto it = std::find_if(n.v.begin(), n.v.end(), [&](const NyitottFajl& f) { return f.ut == ut; });
  if (it == n.v.end()) return 0;
  auto azonos = [&](const FajlPecset& p) { return p.eszkoz == it->eszkoz && p.inode == it->inode; };
  most = ismert;
  int e = 0;
  if (!most || !azonos(*most)) {
    FajlPecset p;
    hol = os::Op::Stat;
    e = os::PathStampLook(ut, p.eszkoz, p.inode, p.meret, p.ido);
    if (e && e != ENOENT) return e;
    most.reset();
    if (!e) most = p;
  }
  if (most && azonos(*most)) {
    fd = it->fd;
    // The one used last goes to the end: the first is the one closed to make room.
    std::rotate(it, it + 1, n.v.end());
    return 0;
  }
  os::Close(it->fd);
  n.v.erase(it);
  return e;
}

// The file at `ut` opened for writing, kept from an earlier use while the path still names it
// (see Megtartott). `letrehoz`: a missing file is created (`uj` then tells so); otherwise ENOENT
// is returned. `elotte`: the file's stamp now, when it could be had. Returns 0 or the error, with
// the failing step in `hol`. Each use ends with NyitottLezarasa.
int IrasraNyitott(Nyitottak& n, const std::string& ut, const std::optional<FajlPecset>& ismert, bool letrehoz,
                  int& fd, bool& uj, std::optional<FajlPecset>& elotte, os::Op& hol) {
  uj = false;
  int e = Megtartott(n, ut, ismert, fd, elotte, hol);
  if (fd >= 0) return 0;
  if (e && e != ENOENT) return e;
  hol = os::Op::Open;
  e = e ? e : os::Open(ut, true, fd);
  if (e == ENOENT && letrehoz) {
    uj = true;
    hol = os::Op::Create;
    e = os::Create(ut, fd);
  }
  if (e) return e;
  elotte = NyitottPecset(fd);
  if (!elotte) return 0;  // used once and closed by NyitottLezarasa
  if (n.v.size() >= n.legfeljebb) {
    os::Close(n.v.front().fd);
    n.v.erase(n.v.begin());
  }
  n.v.push_back({ut, fd, elotte->eszkoz, elotte->inode});
  return 0;
}

// The end of a use of a file had from IrasraNyitott: a file that failed is closed and let go, one
// not kept is closed; the close's own failure is told only for a file not kept.
int NyitottLezarasa(Nyitottak& n, const std::string& ut, int fd, bool hibas) {
  const bool tartott = !n.v.empty() && n.v.back().ut == ut && n.v.back().fd == fd;
  if (tartott && !hibas) return 0;
  if (tartott) {
    n.v.pop_back();
    os::Close(fd);
    return 0;
  }
  return os::Close(fd);
}

// Renames the file's new version into place. False when there is none: an earlier attempt at the
// same change renamed it already.
bool UjValtozatAtnevezese(const std::string& ut) {
  const std::string uj = UjValtozatUtvonal(ut);
  if (!FajlLetezik(uj)) return false;
  NyitottElengedes(NyitottFajlok(), ut);
  if (int e = os::RenameFile(uj, ut)) Hiba(e, ut, os::Op::Rename);
  return true;
}

// The records a change writes into the file as it was, each at a place the file or a run before it
// already reaches (no hole), and nothing cut: every record not written stays where it was.
bool CsakRekordIras(const TobbFajlosValtozas::Fajl& f, const FajlPecset& elotte) {
  if (f.rekordMeret <= 0 || elotte.meret % f.rekordMeret != 0 || f.irasok.empty()) return false;
  int64_t veg = elotte.meret / f.rekordMeret;
  for (const auto& [n, bajtok] : f.irasok) {
    if (n < 0 || n > veg || bajtok.size() % static_cast<size_t>(f.rekordMeret) != 0) return false;
    veg = std::max(veg, n + static_cast<int64_t>(bajtok.size()) / f.rekordMeret);
  }
  return f.hossz < 0 || f.hossz == veg;
}

// Writes the records at their places and sets the length, then makes the file durable. True when
// the file was created by it. `ismert`: the file's stamp, taken by the caller under the lock now
// held, when it has one. `utana`: the file's stamp after the change, none when it could not be had.
// The stamps are taken of the open file: a recording touches each of its files once.
bool Alkalmazas(const std::string& ut, const TobbFajlosValtozas::Fajl& f, const std::optional<FajlPecset>& ismert,
                std::optional<FajlPecset>& utana) {
  int fd = -1;
  bool uj = false;
  std::optional<FajlPecset> elotte;
  os::Op hol = os::Op::Open;
  if (int e = IrasraNyitott(NyitottFajlok(), ut, ismert, true, fd, uj, elotte, hol)) Hiba(e, ut, hol);
  const int64_t meretElotte = uj ? 0 : elotte ? elotte->meret : -1;
  // Only a change that writes records into a file that was there is told to those who keep its records.
  if (uj) elotte.reset();
  int err = 0;
  hol = os::Op::Write;
  for (const auto& [n, bajtok] : f.irasok) {
    size_t ki = 0;
    err = os::WriteAt(fd, bajtok.data(), bajtok.size(), n * f.rekordMeret, ki);
    if (err) break;
  }
  // The length is set outright, unless the writes already left it so (records appended).
  int64_t irasUtan = meretElotte;
  for (const auto& [n, bajtok] : f.irasok)
    if (irasUtan >= 0) irasUtan = std::max(irasUtan, n * f.rekordMeret + static_cast<int64_t>(bajtok.size()));
  if (!err && f.hossz >= 0 && irasUtan != f.hossz * f.rekordMeret) {
    hol = os::Op::Truncate;
    err = os::Truncate(fd, f.hossz * f.rekordMeret);
  }
  if (!err) {
    hol = os::Op::Sync;
    err = os::SyncFile(fd);
  }
  if (!err) utana = NyitottPecset(fd);
  const int zar = NyitottLezarasa(NyitottFajlok(), ut, fd, err != 0);
  if (!err && zar) {
    hol = os::Op::Close;
    err = zar;
  }
  if (err) Hiba(err, ut, hol);
  if (elotte && utana && CsakRekordIras(f, *elotte)) HozzafuzesTortent(ut, *elotte, *utana, f.rekordMeret, f.irasok);
  return uj;
}

// `ujra`: a change left in the journal is being finished; a file an earlier attempt created may
// not have its name on the disk yet, so every folder is flushed. `pecsetek`: the stamps of the
// files written in place after the change, by path.
// `ismertek`: stamps the caller took under the lock now held, by path.
void Vegrehajt(const std::string& mappa, const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok, bool ujra,
               PecsetLista* pecsetek = nullptr, const PecsetLista* ismertek = nullptr) {
  std::set<std::string> mappak;
  for (const auto& [rel, f] : fajlok) {
    const std::string ut = os::Join(mappa, rel);
    std::optional<FajlPecset> utana, ismert;
    if (ismertek) ismert = ismertek->Keres(ut);
    const bool nevValtozott = f.egeszben ? UjValtozatAtnevezese(ut) : Alkalmazas(ut, f, ismert, utana);
    // A change left by another run is that run's act.
    if (!ujra) FajlValtozott(ut);
    if (nevValtozott || ujra) mappak.insert(os::DirName(ut));
    if (pecsetek && utana) pecsetek->Tesz(ut, *utana);
  }
  // Files the change created or renamed in must stay so after a power cut too; the names of files
  // written in place are safe, and each folder is flushed once.
  for (const auto& m : mappak)
    if (int e = os::SyncDir(m)) Hiba(e, m, os::Op::Sync);
}

// A journal in the layout of earlier versions, created for its change alone, ends as it did then:
// removed, and the folder flushed. The change is whole on the disk already; should the removal not
// last, the journal is only carried out once more.
void RegiNaploVege(const std::string& mappa) {
  const std::string naplo = ValtozasNaploUtvonal(mappa);
  NyitottElengedes(NyitottNaplok(), naplo);
  if (int e = os::RemoveFile(naplo)) Hiba(e, naplo, os::Op::Remove);
  os::SyncDir(mappa);
}

// The journal files (device, inode) this process has seen to have a durable name. The journal is
// written in place and never removed, so its folder needs a flush only once for it; a journal this
// process did not flush itself (another workstation may have crashed between creating it and
// flushing its folder) gets one flush before it is first relied on.
std::set<std::pair<uint64_t, uint64_t>>& TartosNevuNaplok() {
  static std::set<std::pair<uint64_t, uint64_t>> s;
  return s;
}

// `pecset`: the journal's stamp when it is had, else its identity is asked of `fd`.
int NevTartossaTetele(const std::string& mappa, int fd, const std::optional<FajlPecset>& pecset, bool letrehozva) {
  uint64_t eszkoz = pecset ? pecset->eszkoz : 0, inode = pecset ? pecset->inode : 0;
  const bool ismert = pecset || os::Identity(fd, eszkoz, inode) == 0;
  if (!letrehozva && ismert && TartosNevuNaplok().count({eszkoz, inode})) return 0;
  if (int e = os::SyncDir(mappa)) return e;
  if (ismert) TartosNevuNaplok().insert({eszkoz, inode});
  return 0;
}

// The length and sum go with the header: behind them the emptied journal stays whole, and a later
// journal's header torn after its first bytes must not find them still matching it.
int Uresites(int fd) {
  uint8_t fej[kBoritek] = {};
  std::memcpy(fej, kFejUres, kFejHossz);
  size_t ki = 0;
  return os::WriteAt(fd, fej, sizeof fej, 0, ki);
}

// The change is whole on the disk: the journal is emptied, and that is made durable before the
// company's lock is given back. Other workstations write these files without a journal between
// two changes, so a journal still counting after a power cut would overwrite their records. A
// failure to empty it throws (the change then waits in the journal, as after a crash, and a
// retry finds it done); a failure of the flush alone does not: the change is done, and reporting
// it failed would have it made twice.
// `fd` is the journal's, had from IrasraNyitott.
void NaploUresitese(int fd, const std::string& naplo) {
  if (int e = Uresites(fd)) {
    NyitottLezarasa(NyitottNaplok(), naplo, fd, true);
    Hiba(e, naplo, os::Op::Write);
  }
  NyitottLezarasa(NyitottNaplok(), naplo, fd, os::SyncFile(fd) != 0);
}

// The journal in place: header, length and sum of the journal behind it, made in the room left
// in front of the journal.
std::vector<uint8_t> Boritek(const std::string& jel, const std::map<std::string, TobbFajlosValtozas::Fajl>& fajlok) {
  uint64_t osszeg = 0;
  std::vector<uint8_t> b = Kodolas(jel, fajlok, kBoritek, &osszeg);
  const uint64_t hossz = b.size() - kBoritek;
  std::memcpy(b.data(), kFejHelyben, kFejHossz);
  std::memcpy(b.data() + kFejHossz, &hossz, 8);
  std::memcpy(b.data() + kFejHossz + 8, &osszeg, 8);
  return b;
}

enum class NaploFajta { Nincs, Ures, Helyben, Regi };

struct BeolvasottNaplo {
  NaploFajta fajta = NaploFajta::Nincs;
  std::optional<Naplo> naplo;  // the change it commits; none for one never committed
  std::string tulNagy;         // a whole journal refused: the file it names places beyond
  std::optional<FajlPecset> pecset;  // its stamp, when it was read through the journal kept open
};

// What the journal of `mappa` holds, read through a descriptor that only reads: a folder the
// operator may only read is looked at without a failure. Throws when it cannot be told.
// `egesz`: the change itself is read too, not only what kind of journal it is.
BeolvasottNaplo NaploOlvasasa(const std::string& naplo, bool egesz = true) {
  BeolvasottNaplo ki;
  int fd = -1;
  std::optional<FajlPecset> most;
  os::Op hol = os::Op::Open;
  // A journal that cannot be looked for may hold a committed change: nothing goes on over it. The
  // one kept open by the last change is read through while its name still names it; any other is
  // opened only to read, so that a folder the operator may only read is looked at too.
  if (int e = Megtartott(NyitottNaplok(), naplo, std::nullopt, fd, most, hol)) {
    if (e == ENOENT) return ki;
    Hiba(e, naplo, hol);
  }
  const bool tartott = fd >= 0;
  if (tartott) ki.pecset = most;
  if (int e = tartott ? 0 : os::Open(naplo, false, fd)) {
    if (e == ENOENT || e == ENOTDIR) return ki;
    Hiba(e, naplo, os::Op::Open);
  }
  uint8_t fej[kBoritek];
  size_t be = 0;
  int err = os::ReadAt(fd, fej, sizeof fej, 0, be);
  std::vector<uint8_t> b;
  if (!err && be >= kFejHossz && std::memcmp(fej, kFejUres, kFejHossz) == 0) {
    ki.fajta = NaploFajta::Ures;
  } else if (!err && !egesz) {
    ki.fajta = be == kBoritek && std::memcmp(fej, kFejHelyben, kFejHossz) == 0 ? NaploFajta::Helyben : NaploFajta::Regi;
  } else if (!err && be == kBoritek && std::memcmp(fej, kFejHelyben, kFejHossz) == 0) {
    ki.fajta = NaploFajta::Helyben;
    uint64_t hossz = 0, osszeg = 0;
    std::memcpy(&hossz, fej + kFejHossz, 8);
    std::memcpy(&osszeg, fej + kFejHossz + 8, 8);
    int64_t meret = 0;
    err = os::Size(fd, meret);
    // A length beyond the file is a write cut short: never committed.
    if (!err && hossz <= static_cast<uint64_t>(meret) - kBoritek) {
      b.resize(hossz);
      err = os::ReadAt(fd, b.data(), b.size(), kBoritek, be);
      if (!err && (be != b.size() || Ellenorzo(b.data(), b.size()) != osszeg)) b.clear();
    }
  } else if (!err) {
    ki.fajta = NaploFajta::Regi;
    uint8_t blokk[65536];
    for (;;) {
      be = 0;
      err = os::ReadAt(fd, blokk, sizeof blokk, static_cast<int64_t>(b.size()), be);
      b.insert(b.end(), blokk, blokk + be);
      if (err || be < sizeof blokk) break;
    }
  }
  if (tartott)
    NyitottLezarasa(NyitottNaplok(), naplo, fd, err != 0);
  else
    os::Close(fd);
  if (err) Hiba(err, naplo, os::Op::Read);
  if (!b.empty()) ki.naplo = Dekodolas(b, &ki.tulNagy);
  return ki;
}

// Opens the journal to empty it after it was read (kept open for the next change).
int IrasraNyitas(const std::string& naplo, int& fd) {
  bool uj = false;
  std::optional<FajlPecset> pecset;
  os::Op hol = os::Op::Open;
  return IrasraNyitott(NyitottNaplok(), naplo, std::nullopt, false, fd, uj, pecset, hol);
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

void HozzafuzesTortent(const std::string& ut, const FajlPecset& elotte, const FajlPecset& utana, int rekordMeret,
                       const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& irasok) {
  for (HozzafuzesFigyelo f : Figyelok()) f(ut, elotte, utana, rekordMeret, irasok);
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

std::optional<std::vector<uint8_t>> TobbFajlosValtozas::Utana(const std::string& utvonal) const {
  const Fajl* irasai = Irasai(utvonal);
  if (!irasai || irasai->rekordMeret <= 0) return std::nullopt;
  const Fajl& f = *irasai;
  const size_t meret = static_cast<size_t>(f.rekordMeret);
  if (f.egeszben) {
    if (f.ujValtozatKesz) return RekordBajtok(UjValtozatUtvonal(utvonal), f.rekordMeret);
    if (f.ujFutamok.empty()) return f.ujValtozat;
    std::vector<uint8_t> b;
    for (const auto& [tol, n] : f.ujFutamok)
      b.insert(b.end(), f.ujValtozat.begin() + static_cast<long>(tol), f.ujValtozat.begin() + static_cast<long>(tol + n));
    return b;
  }
  std::vector<uint8_t> b = RekordBajtok(utvonal, f.rekordMeret);
  for (const auto& [n, bajtok] : f.irasok) {
    const size_t hol = static_cast<size_t>(n) * meret;
    if (b.size() < hol + bajtok.size()) b.resize(hol + bajtok.size(), 0);
    std::memcpy(b.data() + hol, bajtok.data(), bajtok.size());
  }
  if (f.hossz >= 0) b.resize(static_cast<size_t>(f.hossz) * meret, 0);
  return b;
}

const TobbFajlosValtozas::Fajl* TobbFajlosValtozas::Irasai(const std::string& utvonal) const {
  const std::string elo = mappa_ + "/";
  if (utvonal.compare(0, elo.size(), elo) != 0) return nullptr;
  const auto it = fajlok_.find(utvonal.substr(elo.size()));
  return it == fajlok_.end() ? nullptr : &it->second;
}

TobbFajlosValtozas::Fajl& TobbFajlosValtozas::HelybenIrt(const std::string& utvonal) {
  Fajl& f = fajlok_[Relativ(mappa_, utvonal)];
  if (f.egeszben) throw std::logic_error("file both replaced whole and written in place: " + utvonal);
  return f;
}

void TobbFajlosValtozas::Iras(const std::string& utvonal, int rekordMeret, int64_t n, const std::vector<uint8_t>& bajtok) {
  Iras(utvonal, rekordMeret, n, std::vector<uint8_t>(bajtok));
}

void TobbFajlosValtozas::Iras(const std::string& utvonal, int rekordMeret, int64_t n, std::vector<uint8_t>&& bajtok) {
  Fajl& f = HelybenIrt(utvonal);
  f.rekordMeret = rekordMeret;
  if (!bajtok.empty()) f.irasok.emplace_back(n, std::move(bajtok));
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

namespace {
std::vector<TobbFajlosValtozas::Koveto>& Kovetok() {
  static std::vector<TobbFajlosValtozas::Koveto> k;
  return k;
}
}  // namespace

void TobbFajlosValtozas::KovetoFelvetel(Koveto k) { Kovetok().push_back(std::move(k)); }

void TobbFajlosValtozas::Vegrehajtas() {
  if (fajlok_.empty()) return;
  if (Kovetok().empty()) return Elvegzes();
  std::vector<std::string> utak;
  for (const auto& [rel, f] : fajlok_) utak.push_back(os::Join(mappa_, rel));
  std::vector<std::function<void()>> utana;
  for (const Koveto& k : Kovetok())
    if (auto u = k(*this, utak)) utana.push_back(std::move(u));
  Elvegzes();
  for (const auto& u : utana) try {
      u();
    } catch (const std::exception&) {
      // The change is made: what follows it is told by the follower or not at all.
    }
}

void TobbFajlosValtozas::Elvegzes() {
  // A change no record file of the program can hold is refused before anything is written: its
  // journal would be refused after a crash, with the change half carried out.
  for (const auto& [rel, f] : fajlok_) {
    bool belul = HosszBelul(f.rekordMeret, f.hossz);
    for (const auto& [hol, bajtok] : f.irasok) belul = belul && HelyenBelul(f.rekordMeret, hol, bajtok.size());
    if (!belul) Hiba(EFBIG, os::Join(mappa_, rel), os::Op::Write);
    // A file the change writes in place that is a link would be refused half way through, the
    // files before it written: it is refused before the commit. (One replaced whole is renamed
    // over the link, never written through it.)
    if (!f.egeszben)
      if (int e = os::LinkE(os::Join(mappa_, rel)))
        Hiba(e, os::Join(mappa_, rel), e == os::kHivatkozas ? os::Op::Open : os::Op::Stat);
  }
  UjValtozatokIrasa(mappa_, fajlok_);
  const std::vector<uint8_t> b = Boritek(jel_, fajlok_);
  const std::string naplo = ValtozasNaploUtvonal(mappa_);
  int fd = -1;
  os::Op hol = os::Op::Open;
  bool letrehozva = false;
  std::optional<FajlPecset> naploPecset;
  const std::optional<FajlPecset> ismert = ismertek_.Keres(naplo);
  int err = IrasraNyitott(NyitottNaplok(), naplo, ismert, true, fd, letrehozva, naploPecset, hol);
  if (!err) {
    size_t ki = 0;
    hol = os::Op::Write;
    err = os::WriteAt(fd, b.data(), b.size(), 0, ki);
  }
  if (!err) {
    hol = os::Op::Sync;
    err = os::SyncFile(fd);
  }
  if (!err) err = NevTartossaTetele(mappa_, fd, naploPecset, letrehozva);
  if (err) {
    // Not committed: nothing has been changed, and no half journal may be taken for one. A
    // journal that cannot even be emptied goes.
    const bool urult = fd >= 0 && Uresites(fd) == 0;
    if (fd >= 0) NyitottLezarasa(NyitottNaplok(), naplo, fd, true);
    if (!urult) os::RemoveFile(naplo);
    std::vector<std::string> ujak;
    for (const auto& [rel, f] : fajlok_)
      if (f.egeszben) ujak.push_back(UjValtozatUtvonal(os::Join(mappa_, rel)));
    UjValtozatokTorlese(ujak);
    Hiba(err, naplo, hol);
  }
  elkotelezett_ = true;
  // From here on the change is made, whatever fails: it is completed now if it can be, and a
  // failure is never reported as a change that did not happen.
  try {
    Vegrehajt(mappa_, fajlok_, false, &pecsetek_, &ismertek_);
  } catch (const IoError& e) {
    // The journal itself holds: it stays open, committed, for the next attempt to carry out.
    NyitottLezarasa(NyitottNaplok(), naplo, fd, false);
    ElkotelezettBefejezese(e);
    return;
  }
  try {
    NaploUresitese(fd, naplo);
  } catch (const IoError& e) {
    ElkotelezettBefejezese(e);
  }
}

void TobbFajlosValtozas::ElkotelezettBefejezese(const IoError& hiba) {
  // The stamps of a half-finished attempt are not the files' any more.
  pecsetek_ = PecsetLista{};
  std::optional<std::string> kesz;
  try {
    kesz = FuggoValtozasBefejezese(mappa_);
  } catch (const IoError&) {
    throw ElkotelezettValtozasHiba(hiba);
  }
  // A journal that, read back, did not hold this change (refused) completed nothing of it.
  if (kesz != jel_) throw hiba;
}

ElkotelezettValtozasHiba::ElkotelezettValtozasHiba(const IoError& eredeti)
    : IoError(eredeti),
      eredeti_(eredeti.what()),
      szoveg_(eredeti_ +
              "\nA változás ennek ellenére megtörtént: a program a naplójában (VALTNAPL.DTA) őrzi, és a cég "
              "következő megnyitásakor vagy következő módosítása előtt befejezi. Ne ismételje meg!") {}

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

size_t ValtozoFajlOlvasasa(const std::string& utvonal, const std::optional<FajlPecset>& pecset, uint8_t* b, size_t n,
                           int64_t hol) {
  int fd = -1;
  bool uj = false;
  std::optional<FajlPecset> most;
  os::Op op = os::Op::Open;
  if (int e = IrasraNyitott(NyitottFajlok(), utvonal, pecset, false, fd, uj, most, op)) Hiba(e, utvonal, op);
  size_t be = 0;
  const int e = os::ReadAt(fd, b, n, hol, be);
  const int zar = NyitottLezarasa(NyitottFajlok(), utvonal, fd, e != 0);
  if (e) Hiba(e, utvonal, os::Op::Read);
  if (zar) Hiba(zar, utvonal, os::Op::Close);
  return be;
}

namespace {
// A journal refused as it was read is thrown away like one never committed (no file was written
// from it), and the operator is told which.
void ElutasitottNaplo(const std::string& naplo, const std::string& fajl) {
  ui::ShowMessage("A(z) \"" + naplo + "\" változásnapló a(z) " + fajl +
                  " fájlba olyan helyre írna, amely a program egyetlen fájljában sem lehet, ezért nem hajtottam végre. "
                  "A cég adatai nem változtak.");
}
}  // namespace

std::optional<std::string> FuggoValtozasBefejezese(const std::string& mappa, std::optional<FajlPecset>* naploPecset) {
  const std::string naplo = ValtozasNaploUtvonal(mappa);
  BeolvasottNaplo o = NaploOlvasasa(naplo);
  switch (o.fajta) {
    case NaploFajta::Nincs:
      return std::nullopt;
    case NaploFajta::Ures:
      if (naploPecset) *naploPecset = o.pecset;
      return std::nullopt;
    case NaploFajta::Regi:
      if (!o.naplo) {
        NyitottElengedes(NyitottNaplok(), naplo);
        if (int e = os::RemoveFile(naplo)) Hiba(e, naplo, os::Op::Remove);
        if (!o.tulNagy.empty()) ElutasitottNaplo(naplo, o.tulNagy);
        return std::nullopt;
      }
      Vegrehajt(mappa, o.naplo->fajlok, true);
      RegiNaploVege(mappa);
      return o.naplo->jel;
    case NaploFajta::Helyben:
      break;
  }
  int fd = -1;
  if (!o.naplo) {
    // Never committed. Emptied so that it is not read again; should that not last, it is only
    // thrown away again.
    if (int e = IrasraNyitas(naplo, fd)) Hiba(e, naplo, os::Op::Open);
    const int e = Uresites(fd);
    NyitottLezarasa(NyitottNaplok(), naplo, fd, e != 0);
    if (e) Hiba(e, naplo, os::Op::Write);
    if (!o.tulNagy.empty()) ElutasitottNaplo(naplo, o.tulNagy);
    return std::nullopt;
  }
  Vegrehajt(mappa, o.naplo->fajlok, true);
  if (int e = IrasraNyitas(naplo, fd)) Hiba(e, naplo, os::Op::Open);
  NaploUresitese(fd, naplo);
  return o.naplo->jel;
}

bool FuggoValtozasVan(const std::string& mappa) {
  const NaploFajta f = NaploOlvasasa(ValtozasNaploUtvonal(mappa), false).fajta;
  return f == NaploFajta::Regi || f == NaploFajta::Helyben;
}

EgeszValtozasokPillanata::EgeszValtozasokPillanata(const std::string& mappa) {
  for (;;) {
    zar_.emplace(mappa);
    // Under this process's own exclusive section the change in progress is its own.
    if (mappa.empty() || HoldsExclusive(mappa) || !FuggoValtozasVan(mappa)) return;
    zar_.reset();
    ExclusiveLock kizarolagos(mappa);
    FuggoValtozasBefejezese(mappa);
  }
}

#include "core/files/CompanyLock.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

constexpr int64_t kCegBajt = 0;
constexpr int kHelyekSzama = 64;
constexpr int64_t kElsoHelyBajt = 1;
constexpr int64_t kSorokKezdete = 4096;
constexpr size_t kSorHossz = 128;
// The line of waiting workstations. A process waiting for byte 0 locks the waiting mark of its
// slot (bytes 65..128) and keeps its place in line beside it: the number it drew from the counter
// and whether it wants the company shared or exclusive. The counter is handed out under a byte of
// its own. A mark vanishes with its process like every other lock, so a crashed waiter holds no
// place.
constexpr int64_t kElsoVaroBajt = kElsoHelyBajt + kHelyekSzama;
constexpr int64_t kSorszamBajt = kElsoVaroBajt + kHelyekSzama;
constexpr int64_t kSorszamHelye = 1024;
constexpr int64_t kHelyekKezdete = 2048;
constexpr size_t kHelyHossz = 16;
// Within a place: the waiter's pulse, counted up at every look it takes at the line. A waiter
// whose pulse stands still is not looking (stopped, frozen); one whose pulse moves is alive and
// will take the company when its turn comes, however long the company lies free meanwhile.
constexpr int64_t kPulzusHelye = 12;
// A waiter looks this often for a while after the line last moved, so a release is taken at
// once and not after a pause; a holder that keeps the company longer is waited for at the usual
// pace.
constexpr int kElsoSzunetMs = 2;
constexpr int kSurunMs = 250;
// The first in line that lets the company lie free this long is not taking it (stopped, or a
// share that shows the line late): the others no longer wait for it.
constexpr int kElakadtMs = 500;
// Record write-backs, after the line's bytes.
constexpr int64_t kIrasBajt = kSorszamBajt + 1;

// What this process holds of one lock folder.
struct Tartomany {
  int fd = -1;
  int hely = -1;
  int megosztott = 0;    // open files holding the shared lock
  int kizarolagos = 0;   // exclusive sections in progress
  int iras = 0;          // record write-backs in progress (RekordIrasZar)
  os::LockKind tartott = os::LockKind::Unlock;
};

// Never destroyed: file variables may close during the program's exit.
std::map<std::string, Tartomany>& Tartomanyok() {
  static auto* t = new std::map<std::string, Tartomany>;
  return *t;
}
std::map<const RecordFile*, std::string>& Csatolt() {
  static auto* c = new std::map<const RecordFile*, std::string>;
  return *c;
}
// The places in line (by their number) this process has found stalled and passed, by lock folder,
// with the pulse each showed then. A passed place stays passed while it neither leaves the line
// nor moves: a stopped waiter (a suspended laptop, a frozen remote session) would otherwise cost
// every later wait of this workstation the stall limit again, and the whole office would get the
// company once per limit. One that moves again is alive and has its turn back.
std::map<std::string, std::map<int64_t, uint32_t>>& Atlepettek() {
  static auto* a = new std::map<std::string, std::map<int64_t, uint32_t>>;
  return *a;
}

void Lezaras(Tartomany& t) {
  if (t.fd >= 0) ::close(t.fd);  // drops every lock of this process on the file
  t = Tartomany{};
}

pid_t Folyamat();

void SorIras(Tartomany& t) {
  if (t.fd < 0 || t.hely < 0) return;
  const bool kizarolagos = t.tartott == os::LockKind::Exclusive;
  // Made again only for another operator or process: a lock is taken for every recording.
  struct Sor {
    std::string kezelo, sor;
    pid_t folyamat = 0;
  };
  static Sor sorok[2];
  Sor& s = sorok[kizarolagos];
  if (s.sor.empty() || s.kezelo != KezeloNev || s.folyamat != Folyamat()) {
    s.sor = LockHolderText(kizarolagos);
    s.sor.resize(kSorHossz, '\0');
    s.kezelo = KezeloNev;
    s.folyamat = Folyamat();
  }
  // The holder line only explains a wait to others; the lock works without it.
  os::LockFileWriteAt(t.fd, kSorokKezdete + static_cast<int64_t>(kSorHossz) * t.hely, s.sor.data(), s.sor.size());
}

// A lock that cannot be had is never a reason to work unlocked: a colleague's write would land
// in a file being replaced, or two write-backs would overwrite each other. The act stops, naming
// the lock file, as it stops at a damaged file.
[[noreturn]] void ZarHiba(const std::string& mappa, int err, os::Op op) {
  const std::string path = LockFilePath(mappa);
  if (err == EISDIR) throw IoError::MappaAFajlHelyen(path);
  throw IoError(IoCodeFromErrno(err, path), path, op);
}

// Opens the lock file and takes a holder slot; throws when the lock file cannot be opened or
// locked (a link, a folder, a share without record locks).
void ZarMegnyitas(Tartomany& t, const std::string& mappa) {
  if (t.fd >= 0) return;
  int fd = -1;
  if (const int err = os::OpenAlways(LockFilePath(mappa), fd)) ZarHiba(mappa, err, os::Op::Open);
  t.fd = fd;
  for (int i = 0; i < kHelyekSzama; ++i) {
    int err = os::TryLock(fd, kElsoHelyBajt + i, 1, os::LockKind::Exclusive);
    if (err == 0) {
      t.hely = i;
      return;
    }
    if (err != EAGAIN) {
      Lezaras(t);
      ZarHiba(mappa, err, os::Op::Lock);
    }
  }
  // every slot taken: locked, only without a holder line
}

// The holder lines of the live slots whose lock is in the way of `akar`.
std::string Tartok(const Tartomany& t, os::LockKind akar) {
  std::vector<std::string> nevek;
  for (int i = 0; i < kHelyekSzama; ++i) {
    if (i == t.hely) continue;
    bool el = false;
    if (os::LockHeldByOther(t.fd, kElsoHelyBajt + i, 1, os::LockKind::Exclusive, el) != 0 || !el) continue;
    char buf[kSorHossz] = {};
    size_t got = 0;
    if (os::LockFileReadAt(t.fd, kSorokKezdete + static_cast<int64_t>(kSorHossz) * i, buf, sizeof buf, got) != 0 || got == 0)
      continue;
    std::string sor(buf, got);
    sor = sor.substr(0, sor.find('\0'));
    if (sor.size() < 2) continue;
    const bool kizarolagos = sor[0] == 'K';
    if (akar == os::LockKind::Shared && !kizarolagos) continue;
    std::string leiras = sor.substr(2);
    bool megvan = false;
    for (const auto& n : nevek) megvan = megvan || n == leiras;
    if (!megvan) nevek.push_back(leiras);
  }
  if (nevek.empty()) return "egy másik munkaállomás";
  std::string out;
  for (const auto& n : nevek) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string ZarKerdes(const std::string& mappa, const std::string& kik) {
  const bool kozos = mappa == MunkaKonyvtar;
  return std::string(kozos ? "A közös adatokat (a cégek listáját)" : "A cég adatait") +
         " most más használja: " + kik +
         ".\nA művelet addig nem folytatható. Megpróbáljam újra? (Nem: a művelet elmarad.)";
}

using Ora = std::chrono::steady_clock;

int64_t EltelMs(Ora::time_point ota) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Ora::now() - ota).count();
}

// A place in the line of a lock file, held while its process waits.
struct Sorhely {
  int64_t szam = 0;   // 0: a holder of the company wanting more, ahead of everyone
  bool kizarolagos = false;
  uint32_t pulzus = 0;
};

// Whether a live waiter (another process) is in the line at all: one look, on the way of every
// lock taken.
bool VanVaro(const Tartomany& t) {
  bool el = false;
  return os::LockHeldByOther(t.fd, kElsoVaroBajt, kHelyekSzama, os::LockKind::Exclusive, el) == 0 && el;
}

// The waiting marks other processes hold in [tol, ig): one look finds one of them, and the
// bytes on either side are looked at again, so the line costs a few looks, not one per slot.
void ElevenJelek(const Tartomany& t, int64_t tol, int64_t ig, std::vector<int64_t>& jelek) {
  if (tol >= ig) return;
  int64_t hol = -1;
  if (os::LockHeldByOtherAt(t.fd, tol, ig - tol, os::LockKind::Exclusive, hol) != 0 || hol < tol || hol >= ig) return;
  ElevenJelek(t, tol, hol, jelek);
  jelek.push_back(hol);
  ElevenJelek(t, hol + 1, ig, jelek);
}

// The places of the other live waiters.
std::vector<Sorhely> Varok(const Tartomany& t) {
  std::vector<int64_t> jelek;
  ElevenJelek(t, kElsoVaroBajt, kElsoVaroBajt + kHelyekSzama, jelek);
  std::vector<Sorhely> v;
  for (const int64_t jel : jelek) {
    const int64_t i = jel - kElsoVaroBajt;
    uint8_t b[kHelyHossz] = {};
    size_t got = 0;
    if (os::LockFileReadAt(t.fd, kHelyekKezdete + static_cast<int64_t>(kHelyHossz) * i, b, sizeof b, got) != 0 ||
        got < 9)
      continue;
    Sorhely h;
    std::memcpy(&h.szam, b, sizeof h.szam);
    h.kizarolagos = b[8] == 'K';
    if (got >= kPulzusHelye + sizeof h.pulzus) std::memcpy(&h.pulzus, b + kPulzusHelye, sizeof h.pulzus);
    v.push_back(h);
  }
  return v;
}

// Whether `h`, waiting ahead of `sajat`, comes first: shared requests only give way to an
// exclusive one (shared holders never keep each other out).
bool Elotte(const Sorhely& h, const Sorhely& sajat) {
  return h.szam < sajat.szam && (sajat.kizarolagos || h.kizarolagos);
}

// This process's place in the line, from the moment it has to wait until it got the lock or gave
// up. Without a holder slot, or on a share where the line's locks fail, there is no place: the
// process then tries the company as it comes.
class Sorbanallas {
 public:
  Sorbanallas(Tartomany& t, const std::string& mappa, os::LockKind akar) : t_(t), atlepett_(Atlepettek()[mappa]) {
    if (t.hely < 0) return;
    sajat_.kizarolagos = akar == os::LockKind::Exclusive;
    // A holder of the company that wants it exclusively already keeps everyone behind it out;
    // waiting behind them as well would hold both up for good.
    if (t.tartott == os::LockKind::Unlock && !SzamHuzas()) return;
    uint8_t b[kHelyHossz] = {};
    std::memcpy(b, &sajat_.szam, sizeof sajat_.szam);
    b[8] = sajat_.kizarolagos ? 'K' : 'M';
    if (os::LockFileWriteAt(t.fd, kHelyekKezdete + static_cast<int64_t>(kHelyHossz) * t.hely, b, sizeof b) != 0) return;
    aktiv_ = os::TryLock(t.fd, kElsoVaroBajt + t.hely, 1, os::LockKind::Exclusive) == 0;
  }
  ~Sorbanallas() {
    if (aktiv_) os::TryLock(t_.fd, kElsoVaroBajt + t_.hely, 1, os::LockKind::Unlock);
  }
  Sorbanallas(const Sorbanallas&) = delete;
  Sorbanallas& operator=(const Sorbanallas&) = delete;

  // Shows the others that this waiter is still looking: the pulse of its place moves on.
  void Pulzus() {
    if (!aktiv_) return;
    ++sajat_.pulzus;
    os::LockFileWriteAt(t_.fd, kHelyekKezdete + static_cast<int64_t>(kHelyHossz) * t_.hely + kPulzusHelye,
                        &sajat_.pulzus, sizeof sajat_.pulzus);
  }

  // How many waiters come before this process, and whether one of them wants the company
  // exclusively. Nobody, when it holds no place.
  // Waiters passed before, still in line and standing still, are not counted.
  int Elottem(bool& kizarolagosElotte) {
    kizarolagosElotte = false;
    elottem_.clear();
    if (!aktiv_ || sajat_.szam == 0) return 0;
    const std::vector<Sorhely> varok = Varok(t_);
    const auto most = Ora::now();
    // A passed place that left the line is forgotten (its number never comes back); one that
    // moved since is alive after all and back in line.
    for (auto it = atlepett_.begin(); it != atlepett_.end();) {
      bool marad = false;
      for (const Sorhely& h : varok) marad = marad || (h.szam == it->first && h.pulzus == it->second);
      it = marad ? std::next(it) : atlepett_.erase(it);
    }
    for (const Sorhely& h : varok) {
      auto [l, uj] = latott_.try_emplace(h.szam, Latott{h.pulzus, most});
      if (!uj && l->second.pulzus != h.pulzus) l->second = Latott{h.pulzus, most};
      if (!Elotte(h, sajat_) || atlepett_.count(h.szam)) continue;
      elottem_.push_back(h);
      kizarolagosElotte = kizarolagosElotte || h.kizarolagos;
    }
    return static_cast<int>(elottem_.size());
  }
  // The company has lain free since `ota` and those ahead at the last look did not take it. Of
  // them, the places that have not moved since then are passed, now and at every later wait of
  // this process while they stand still; a live waiter keeps its turn. How many stay ahead.
  int Atlepes(Ora::time_point ota, bool& kizarolagosElotte) {
    kizarolagosElotte = false;
    int marad = 0;
    for (const Sorhely& h : elottem_) {
      auto l = latott_.find(h.szam);
      if (l != latott_.end() && l->second.pulzus == h.pulzus && l->second.ota <= ota) {
        atlepett_[h.szam] = h.pulzus;
        continue;
      }
      ++marad;
      kizarolagosElotte = kizarolagosElotte || h.kizarolagos;
    }
    return marad;
  }

 private:
  // Draws the next number under the counter's own byte, held for one read and one write.
  bool SzamHuzas() {
    const auto kezdet = Ora::now();
    for (;;) {
      const int err = os::TryLock(t_.fd, kSorszamBajt, 1, os::LockKind::Exclusive);
      if (err == 0) break;
      // A counter that cannot be had (no record locks, or a holder stopped halfway) leaves
      // this process without a place, never without the company.
      if (err != EAGAIN || EltelMs(kezdet) >= kElakadtMs) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int64_t szam = 0;
    size_t got = 0;
    if (os::LockFileReadAt(t_.fd, kSorszamHelye, &szam, sizeof szam, got) != 0 || got != sizeof szam || szam < 0)
      szam = 0;
    sajat_.szam = szam + 1;
    const bool ok = os::LockFileWriteAt(t_.fd, kSorszamHelye, &sajat_.szam, sizeof sajat_.szam) == 0;
    os::TryLock(t_.fd, kSorszamBajt, 1, os::LockKind::Unlock);
    return ok;
  }

  // The pulse a place showed last, and since when it has shown it.
  struct Latott {
    uint32_t pulzus = 0;
    Ora::time_point ota;
  };
  Tartomany& t_;
  std::map<int64_t, uint32_t>& atlepett_;
  std::map<int64_t, Latott> latott_;
  std::vector<Sorhely> elottem_;
  Sorhely sajat_;
  bool aktiv_ = false;
};

// Takes the lock of byte 0, telling the operator who holds it after the wait limit. Throws when
// the lock cannot be taken for another reason than a holder.
//
// Waiters are served in the order they came: a workstation that keeps taking the company again
// would otherwise win almost every time against one that pauses between its tries. A process
// that finds the company taken, or others waiting, takes a place in line and tries only when
// nobody it must give way to is ahead of it. The wait limit counts from the last time the line
// moved on, so the operator is asked only when a holder really keeps the company.
void Varakozas(Tartomany& t, const std::string& mappa, os::LockKind akar) {
  if (!VanVaro(t) || t.tartott != os::LockKind::Unlock) {
    const int err = os::TryLock(t.fd, kCegBajt, 1, akar);
    if (err == 0) return;
    if (err != EAGAIN && err != EDEADLK) ZarHiba(mappa, err, os::Op::Lock);
  }
  Sorbanallas sor(t, mappa, akar);
  auto kezdet = Ora::now();
  std::optional<Ora::time_point> szabadOta;
  int elozoElottem = -1;
  for (;;) {
    sor.Pulzus();
    bool kizarolagosElotte = false;
    int elottem = sor.Elottem(kizarolagosElotte);
    if (elottem > 0) {
      // The company lies free for those ahead, yet none of them takes it: they are passed.
      bool foglalt = true;
      if (os::LockHeldByOther(t.fd, kCegBajt, 1, kizarolagosElotte ? os::LockKind::Exclusive : os::LockKind::Shared,
                              foglalt) != 0 || foglalt)
        szabadOta.reset();
      else if (!szabadOta)
        szabadOta = Ora::now();
      if (szabadOta && EltelMs(*szabadOta) >= kElakadtMs) {
        elottem = sor.Atlepes(*szabadOta, kizarolagosElotte);
        szabadOta.reset();
      }
    }
    if (elottem == 0) {
      const int err = os::TryLock(t.fd, kCegBajt, 1, akar);
      if (err == 0) return;
      if (err != EAGAIN && err != EDEADLK) ZarHiba(mappa, err, os::Op::Lock);
    }
    if (elozoElottem >= 0 && elottem < elozoElottem) kezdet = Ora::now();
    elozoElottem = elottem;
    if (EltelMs(kezdet) >= LockWait().kerdesUtanMs) {
      if (!ui::YesNo(ZarKerdes(mappa, Tartok(t, akar)))) throw OperationCancelled();
      kezdet = Ora::now();
    }
    const bool surun = EltelMs(kezdet) < kSurunMs;
    const int szunet = surun ? std::min(kElsoSzunetMs, LockWait().szunetMs) : LockWait().szunetMs;
    std::this_thread::sleep_for(std::chrono::milliseconds(szunet));
  }
}

// Takes the write-back byte. A write-back holds it for one compare and one write, so the plain
// wait serves it; the operator is asked after the wait limit, as for the company.
void IrasVarakozas(Tartomany& t, const std::string& mappa) {
  auto kezdet = Ora::now();
  for (;;) {
    const int err = os::TryLock(t.fd, kIrasBajt, 1, os::LockKind::Exclusive);
    if (err == 0) return;
    if (err != EAGAIN && err != EDEADLK) ZarHiba(mappa, err, os::Op::Lock);
    if (EltelMs(kezdet) >= LockWait().kerdesUtanMs) {
      if (!ui::YesNo(ZarKerdes(mappa, Tartok(t, os::LockKind::Exclusive)))) throw OperationCancelled();
      kezdet = Ora::now();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(LockWait().szunetMs));
  }
}

void Szamlalas(Tartomany& t, os::LockKind mit, int delta) {
  (mit == os::LockKind::Exclusive ? t.kizarolagos : t.megosztott) += delta;
}

void Felvetel(const std::string& mappa, os::LockKind akar) {
  Tartomany& t = Tartomanyok()[mappa];
  const bool marTartja = t.kizarolagos > 0 || (akar == os::LockKind::Shared && t.megosztott > 0);
  if (marTartja) {
    Szamlalas(t, akar, +1);
    return;
  }
  try {
    ZarMegnyitas(t, mappa);
    Varakozas(t, mappa, akar);
  } catch (...) {
    if (t.kizarolagos == 0 && t.megosztott == 0) Lezaras(t);
    throw;
  }
  Szamlalas(t, akar, +1);
  t.tartott = akar;
  SorIras(t);
}

void Elengedes(const std::string& mappa, os::LockKind mit) {
  auto it = Tartomanyok().find(mappa);
  if (it == Tartomanyok().end()) return;
  Tartomany& t = it->second;
  int& n = mit == os::LockKind::Exclusive ? t.kizarolagos : t.megosztott;
  if (n > 0) --n;
  if (t.kizarolagos > 0) return;
  if (t.megosztott > 0) {
    // The end of an exclusive section while files stay open: back to shared (never waits).
    if (t.tartott == os::LockKind::Exclusive && t.fd >= 0 &&
        os::TryLock(t.fd, kCegBajt, 1, os::LockKind::Shared) == 0) {
      t.tartott = os::LockKind::Shared;
      SorIras(t);
    }
    return;
  }
  Lezaras(t);
}

void Bezarva(const RecordFile& f) {
  auto it = Csatolt().find(&f);
  if (it == Csatolt().end()) return;
  const std::string mappa = it->second;
  Csatolt().erase(it);
  Elengedes(mappa, os::LockKind::Shared);
}

const bool kBekotve = [] {
  RecordFile::SetCloseListener(&Bezarva);
  RegisterStateReset([] {
    for (auto& [mappa, t] : Tartomanyok()) Lezaras(t);
    Tartomanyok().clear();
    Atlepettek().clear();
    Csatolt().clear();
  });
  return true;
}();

bool Alatta(const std::string& path, const std::string& mappa) {
  return path.size() > mappa.size() + 1 && (path[mappa.size()] == '/' || path[mappa.size()] == '\\') &&
         platform::SameTextNoCase(path.substr(0, mappa.size()), mappa);
}

}  // namespace

LockWaitPolicy& LockWait() {
  static LockWaitPolicy p;
  return p;
}

std::string LockFolderFor(const std::string& path) {
  if (MunkaKonyvtar.empty() || path.empty()) return {};
  if (!CegKonyvtar.empty() && Alatta(path, CegUtvonal())) return CegUtvonal();
  if (platform::SameTextNoCase(os::DirName(path), MunkaKonyvtar)) return MunkaKonyvtar;
  return {};
}

std::string LockFilePath(const std::string& folder) { return os::Join(folder, "SALVIX.LCK"); }

ExclusiveLock::ExclusiveLock(const std::string& folder) : folder_(folder) {
  if (!folder_.empty()) Felvetel(folder_, os::LockKind::Exclusive);
}

ExclusiveLock::~ExclusiveLock() {
  if (!folder_.empty()) Elengedes(folder_, os::LockKind::Exclusive);
}

SharedLock::SharedLock(const std::string& folder) : folder_(folder) {
  if (!folder_.empty()) Felvetel(folder_, os::LockKind::Shared);
}

SharedLock::~SharedLock() {
  if (!folder_.empty()) Elengedes(folder_, os::LockKind::Shared);
}

RekordIrasZar::RekordIrasZar(const std::string& folder) : folder_(folder) {
  if (folder_.empty()) return;
  // The shared hold keeps the lock file open for as long as the write-back byte is held.
  Felvetel(folder_, os::LockKind::Shared);
  Tartomany& t = Tartomanyok()[folder_];
  // Nobody else writes while this process holds the company exclusively.
  if (t.iras++ > 0 || t.kizarolagos > 0 || t.fd < 0) return;
  try {
    IrasVarakozas(t, folder_);
  } catch (...) {
    --t.iras;
    Elengedes(folder_, os::LockKind::Shared);
    throw;
  }
}

RekordIrasZar::~RekordIrasZar() {
  if (folder_.empty()) return;
  auto it = Tartomanyok().find(folder_);
  if (it != Tartomanyok().end()) {
    Tartomany& t = it->second;
    if (t.iras > 0 && --t.iras == 0 && t.fd >= 0) os::TryLock(t.fd, kIrasBajt, 1, os::LockKind::Unlock);
  }
  Elengedes(folder_, os::LockKind::Shared);
}

void HoldSharedWhileOpen(RecordFile& f) {
  const std::string mappa = LockFolderFor(f.Path());
  // W's own files are guarded by exclusive sections only (register and counter).
  if (mappa.empty() || mappa == MunkaKonyvtar || Csatolt().count(&f)) return;
  Felvetel(mappa, os::LockKind::Shared);
  Csatolt()[&f] = mappa;
}

void ReleaseIfClosed(const RecordFile& f) {
  if (!f.IsOpen()) Bezarva(f);
}

bool HoldsShared(const std::string& folder) {
  auto it = Tartomanyok().find(folder);
  return it != Tartomanyok().end() && it->second.megosztott > 0;
}

bool HoldsExclusive(const std::string& folder) {
  auto it = Tartomanyok().find(folder);
  return it != Tartomanyok().end() && it->second.kizarolagos > 0;
}

namespace {
// The process number, asked of the system once (and again in a child after a fork): the holder
// line is written at every lock taken.
pid_t Folyamat() {
  static pid_t pid = 0;
  static const bool kForkUtan = [] {
    pthread_atfork(nullptr, nullptr, [] { pid = 0; });
    return true;
  }();
  (void)kForkUtan;
  if (pid == 0) pid = ::getpid();
  return pid;
}
}  // namespace

std::string LockHolderText(bool exclusive) {
  const std::string kezelo = KezeloNev.empty() ? std::string("ismeretlen kezelő") : KezeloNev;
  // Asked of the system once: the line is written at every lock taken.
  static const std::string gep = os::HostName().empty() ? std::string("ismeretlen") : os::HostName();
  return std::string(exclusive ? "K" : "M") + "\t" + kezelo + " (" + gep + " gép, " +
         std::to_string(static_cast<long>(Folyamat())) + ". folyamat)";
}

#include "core/files/CompanyLock.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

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
// Record write-backs, after the holder slots.
constexpr int64_t kIrasBajt = kElsoHelyBajt + kHelyekSzama;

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

// Opens the lock file and takes a holder slot. False when the folder cannot hold a lock file
// or the share has no record locks: the work then goes on unlocked.
bool ZarMegnyitas(Tartomany& t, const std::string& mappa) {
  if (t.fd >= 0) return true;
  int fd = -1;
  if (os::OpenAlways(LockFilePath(mappa), fd) != 0) return false;
  t.fd = fd;
  for (int i = 0; i < kHelyekSzama; ++i) {
    int err = os::TryLock(fd, kElsoHelyBajt + i, 1, os::LockKind::Exclusive);
    if (err == 0) {
      t.hely = i;
      return true;
    }
    if (err != EAGAIN) {
      Lezaras(t);
      return false;
    }
  }
  return true;  // every slot taken: locked, only without a holder line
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

// Takes the lock of byte 0, telling the operator who holds it after the wait limit. False when
// the share turned out to have no record locks (the work goes on unlocked).
bool Varakozas(Tartomany& t, const std::string& mappa, os::LockKind akar, int64_t bajt = kCegBajt) {
  auto kezdet = std::chrono::steady_clock::now();
  for (;;) {
    int err = os::TryLock(t.fd, bajt, 1, akar);
    if (err == 0) return true;
    if (err != EAGAIN && err != EDEADLK) return false;
    auto eltelt = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kezdet);
    if (eltelt.count() >= LockWait().kerdesUtanMs) {
      if (!ui::YesNo(ZarKerdes(mappa, Tartok(t, akar)))) throw OperationCancelled();
      kezdet = std::chrono::steady_clock::now();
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
  if (!ZarMegnyitas(t, mappa)) {
    Szamlalas(t, akar, +1);
    return;
  }
  bool zarva = false;
  try {
    zarva = Varakozas(t, mappa, akar);
  } catch (...) {
    if (t.kizarolagos == 0 && t.megosztott == 0) Lezaras(t);
    throw;
  }
  Szamlalas(t, akar, +1);
  if (!zarva) return;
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
    Varakozas(t, folder_, os::LockKind::Exclusive, kIrasBajt);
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

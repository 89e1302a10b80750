#include "platform/Os.h"

#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Encoding.h"
#include "platform/SajatJel.h"
#include "platform/KulsoFajl.h"

namespace platform::os {
namespace {

FaultHook& Hook() {
  static FaultHook hook;
  return hook;
}

std::function<int(const std::string&, int64_t&)>& FreeSpaceFake() {
  static std::function<int(const std::string&, int64_t&)> fake;
  return fake;
}

int Injected(Op op, const std::string& path) {
  auto& h = Hook();
  return h ? h(op, path) : 0;
}

// Bumped by every lock taken and by every change of a folder this program makes. A descriptor kept
// of a folder serves no longer than the generation it was opened in: another workstation replaces
// a company's folder only under the company's lock, which this one then takes before it works on.
std::atomic<uint64_t>& Nemzedek() {
  static std::atomic<uint64_t> n{1};
  return n;
}
void UjNemzedek() { Nemzedek().fetch_add(1); }

// The path each descriptor the seam opened was opened by, so that a fault hook can fail the reads
// of one file: a hook that only ever saw an empty path for a read could never make a given file's
// read fail. Closes come from other threads too.
std::mutex& FdUtZar() {
  static std::mutex m;
  return m;
}
std::unordered_map<int, std::string>& FdUtak() {
  static auto* m = new std::unordered_map<int, std::string>;
  return *m;
}
int Jegyezve(int err, int fd, const std::string& path) {
  if (err || fd < 0) return err;
  std::lock_guard<std::mutex> z(FdUtZar());
  FdUtak()[fd] = path;
  return 0;
}
void JegyzesTorlese(int fd) {
  std::lock_guard<std::mutex> z(FdUtZar());
  FdUtak().erase(fd);
}
// Asked only while a hook is set: the look-up costs nothing on the program's own reads.
int InjectedFd(Op op, int fd) {
  auto& h = Hook();
  if (!h) return 0;
  std::string ut;
  {
    std::lock_guard<std::mutex> z(FdUtZar());
    auto it = FdUtak().find(fd);
    if (it != FdUtak().end()) ut = it->second;
  }
  return h(op, ut);
}

// The torn transfer of CutNthCall.
struct Cut {
  bool active = false;
  Op op = Op::Read;
  int nth = 0;
  int count = 0;
  size_t keep = 0;
  int err = 0;
};
Cut& CutState() {
  static Cut c;
  return c;
}

// True when this Read or Write is the torn one: `len` is cut to what it may move and `after`
// is what the call then returns.
bool Torn(Op op, size_t& len, int& after) {
  Cut& c = CutState();
  if (!c.active || c.op != op || ++c.count != c.nth) return false;
  if (len > c.keep) len = c.keep;
  after = c.err;
  return true;
}

bool ExistsUtf8(const std::string& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

// The listings of folders the resolver has read, by their system path: names by their upper
// case form. A listing is used while the folder's modification time is the one it was read at,
// so that opening or creating many files in one folder reads the folder once, not once a file.
struct Listazas {
  int64_t ido = -1;
  uint64_t inode = 0;
  std::unordered_map<std::string, std::string> nevek;  // upper-case Windows-1250 -> system name
  bool tobbszoros = false;  // some name is there in more than one letter case
};
uint64_t listazasokSzama = 0;

// The folder the resolver has just looked at, with what the look found: a change made right after
// the look, within the same operation, takes it for its own look before the change instead of
// asking the system again. Every operation that changes a folder drops it first, so it never
// outlives the operation that made it.
struct FrissNezes {
  bool van = false;
  std::string mappa;
  struct stat st {};
};
FrissNezes& UtolsoNezes() {
  static auto* n = new FrissNezes;
  return *n;
}
void NezesElejtese() { UtolsoNezes().van = false; }

std::unordered_map<std::string, Listazas>& Listazasok() {
  static auto* m = new std::unordered_map<std::string, Listazas>;
  return *m;
}

// The folder of the MappaSorozat that is running (its system path), and how many are running.
struct Sorozat {
  std::string mappa;
  int db = 0;
};
Sorozat& FutoSorozat() {
  static auto* s = new Sorozat;
  return *s;
}
// The kept listing of `dir` when a MappaSorozat of that folder runs: taken as the folder's
// without a look at it.
Listazas* MegbizhatoListazas(const std::string& dir) {
  const Sorozat& s = FutoSorozat();
  if (s.db == 0 || s.mappa != dir) return nullptr;
  auto it = Listazasok().find(dir);
  return it == Listazasok().end() ? nullptr : &it->second;
}

int64_t ModositasIdo(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The system name of the entry of folder `dir` equal to `comp` but for letter case; the first
// one the folder lists, empty when none.
std::string NevKereses(const std::string& dir, const std::string& comp, bool* mappaVan = nullptr) {
  if (const Listazas* l = MegbizhatoListazas(dir)) {
    if (mappaVan) *mappaVan = true;
    auto it = l->nevek.find(UpperCase(comp));
    return it == l->nevek.end() ? std::string() : it->second;
  }
  struct stat st {};
  const bool van = ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  if (mappaVan) *mappaVan = van;
  if (!van) {
    Listazasok().erase(dir);
    return {};
  }
  UtolsoNezes() = FrissNezes{true, dir, st};
  Listazas& l = Listazasok()[dir];
  if (l.ido != ModositasIdo(st) || l.inode != st.st_ino) {
    l.nevek.clear();
    l.tobbszoros = false;
    ++listazasokSzama;
    if (DIR* d = ::opendir(dir.c_str())) {
      while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (!l.nevek.emplace(UpperCase(Utf8ToCp1250(name)), name).second) l.tobbszoros = true;
      }
      ::closedir(d);
    }
    l.ido = ModositasIdo(st);
    l.inode = st.st_ino;
  }
  auto it = l.nevek.find(UpperCase(comp));
  return it == l.nevek.end() ? std::string() : it->second;
}

std::string RendszerMappa(const std::string& sysPath) {
  auto pos = sysPath.find_last_of('/');
  if (pos == std::string::npos) return ".";
  return pos == 0 ? "/" : sysPath.substr(0, pos);
}

// A change this program makes in a folder: a kept listing that was current before it follows the
// changed names, as the folder now has them, and takes the folder's new time; one that was not is
// read again at its next use. Only the changed names are looked at, so that writing many files
// beside each other and renaming or removing them does not read the whole folder again each time.
class MappaValtozas {
 public:
  explicit MappaValtozas(const std::string& sysPath) : mappa_(RendszerMappa(sysPath)), ut_(sysPath) {
    auto it = Listazasok().find(mappa_);
    if (MegbizhatoListazas(mappa_)) {
      UtolsoNezes().van = false;
      aktualis_ = sorozatban_ = true;
    } else if (it != Listazasok().end()) {
      // The resolver's look at this very folder a moment ago serves as the look before the change.
      FrissNezes& n = UtolsoNezes();
      struct stat st {};
      const bool friss = n.van && n.mappa == mappa_;
      if (friss) st = n.st;
      n.van = false;
      aktualis_ = (friss || ::stat(mappa_.c_str(), &st) == 0) && it->second.ido == ModositasIdo(st) &&
                  it->second.inode == st.st_ino;
    }
    nev_ = NevResz(sysPath);
  }
  // Called after the change, whether it succeeded or not; `van` tells whether the name is there
  // now when the caller knows it (-1: it is looked at).
  void Megtortent(int van = -1) { Megtortent({{ut_, van}}); }
  // The same for a change of several names of the folder (a rename within it): each system path
  // with whether it is there now (-1: it is looked at).
  void Megtortent(std::initializer_list<std::pair<std::string, int>> nevek) {
    auto it = Listazasok().find(mappa_);
    if (it == Listazasok().end()) return;
    Listazas& l = it->second;
    struct stat st {};
    // A name in more than one letter case leaves the answer to the listing. Within a run of
    // changes the folder's time is not followed: the listing is dropped when the run ends.
    if (!aktualis_ || l.tobbszoros || (!sorozatban_ && ::stat(mappa_.c_str(), &st) != 0)) {
      Listazasok().erase(it);
      return;
    }
    for (const auto& [ut, ismert] : nevek) {
      int van = ismert;
      struct stat f {};
      if (van < 0) van = ::lstat(ut.c_str(), &f) == 0 ? 1 : 0;
      const std::string nev = NevResz(ut);
      const auto n = l.nevek.find(UpperCase(Utf8ToCp1250(nev)));
      if (n != l.nevek.end() && n->second != nev) {
        Listazasok().erase(it);
        return;
      }
      if (van && n == l.nevek.end()) l.nevek.emplace(UpperCase(Utf8ToCp1250(nev)), nev);
      if (!van && n != l.nevek.end()) l.nevek.erase(n);
    }
    if (!sorozatban_) l.ido = ModositasIdo(st);
  }
  const std::string& Mappa() const { return mappa_; }

 private:
  static std::string NevResz(const std::string& ut) {
    const auto per = ut.find_last_of('/');
    return per == std::string::npos ? ut : ut.substr(per + 1);
  }

  std::string mappa_, ut_, nev_;
  bool aktualis_ = false;
  bool sorozatban_ = false;  // within a MappaSorozat of this folder
};

// Whether `sysPath` is there exactly as written, by the listing of a running MappaSorozat of its
// folder when there is one (-1: no such listing; the caller looks).
int SorozatbanVan(const std::string& sysPath) {
  const Listazas* l = MegbizhatoListazas(RendszerMappa(sysPath));
  if (!l) return -1;
  const auto per = sysPath.find_last_of('/');
  const std::string nev = per == std::string::npos ? sysPath : sysPath.substr(per + 1);
  const auto it = l->nevek.find(UpperCase(Utf8ToCp1250(nev)));
  return it != l->nevek.end() && it->second == nev ? 1 : 0;
}

}  // namespace

void SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

void FailNthCall(Op op, int nth, int err) {
  auto counter = std::make_shared<int>(0);
  SetFaultHook([=](Op o, const std::string&) {
    if (o != op) return 0;
    return ++*counter == nth ? err : 0;
  });
}

void SetFreeSpaceFake(std::function<int(const std::string&, int64_t&)> fake) { FreeSpaceFake() = std::move(fake); }

void ClearFaults() {
  Hook() = nullptr;
  FreeSpaceFake() = nullptr;
  CutState() = Cut{};
}

void CutNthCall(Op op, int nth, size_t keep, int err) { CutState() = Cut{true, op, nth, 0, keep, err}; }

uint64_t FolderListingsRead() { return listazasokSzama; }

void MappaListazasokElengedese() {
  std::unordered_map<std::string, Listazas>().swap(Listazasok());
  UjNemzedek();
}

MappaSorozat::MappaSorozat(const std::string& folder) {
  Sorozat& s = FutoSorozat();
  std::string sys = ToSystemPath(folder);
  while (sys.size() > 1 && sys.back() == '/') sys.pop_back();
  if (s.db > 0) {
    if (s.mappa != sys) return;
  } else {
    // The one look at the folder: its listing is read here unless the kept one is current.
    bool van = false;
    NevKereses(sys, "", &van);
    if (!van) return;
    s.mappa = sys;
  }
  ++s.db;
  aktiv_ = true;
}

MappaSorozat::~MappaSorozat() {
  if (!aktiv_) return;
  Sorozat& s = FutoSorozat();
  if (--s.db > 0) return;
  Listazasok().erase(s.mappa);
  s.mappa.clear();
}

namespace {

// The path as written, in the system's encoding and separators.
std::string Pontos(const std::string& path) {
  std::string exact = Cp1250ToUtf8(path);
  for (auto& c : exact)
    if (c == '\\') c = '/';
  return exact;
}

std::function<std::string()>& LinkFreeRoot() {
  static auto* r = new std::function<std::string()>;
  return *r;
}

// The link-free root as a system path without a closing separator; empty when there is none.
std::string GyokerRendszerUt() {
  if (!LinkFreeRoot()) return {};
  std::string r = Pontos(LinkFreeRoot()());
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  // Everything lies below the system's root: that is no working folder to keep links out of.
  return r == "/" ? std::string() : r;
}

// kHivatkozas when a folder of the system path `sys` below the link-free root is a link, with that
// folder in `melyik`. The last component is looked at only with `utolsoIs` (a folder the call enters
// or lists): of a file the opening itself refuses a link, and a removal or rename takes the link
// itself. A folder that is not there ends the look; the call then fails on its own.
int HivatkozoMappa(const std::string& sys, bool utolsoIs, std::string* melyik = nullptr) {
  const std::string gyoker = GyokerRendszerUt();
  if (gyoker.empty() || sys.size() <= gyoker.size() + 1 || sys.compare(0, gyoker.size(), gyoker) != 0 ||
      sys[gyoker.size()] != '/')
    return 0;
  for (size_t pos = gyoker.size() + 1; pos < sys.size();) {
    size_t vege = sys.find('/', pos);
    if (vege == std::string::npos) {
      if (!utolsoIs) return 0;
      vege = sys.size();
    }
    if (vege > pos) {
      const std::string mappa = sys.substr(0, vege);
      struct stat st {};
      if (::lstat(mappa.c_str(), &st) < 0) return 0;
      // A link that leads only round in a circle stays the path that cannot be looked at.
      if (S_ISLNK(st.st_mode) && !(::stat(mappa.c_str(), &st) < 0 && errno == ELOOP)) {
        if (melyik) *melyik = mappa;
        return kHivatkozas;
      }
    }
    pos = vege + 1;
  }
  return 0;
}

// The answer of a call below the working folder made by the kernel's own refusal of links when
// that cannot tell: the call is made again after the walk of HivatkozoMappa, as everywhere else.
constexpr int kVisszaesik = -1;

// Whether the kernel refuses the links (openat2): off for good once it is missing, and by tests.
std::atomic<bool>& KernelVizsgal() {
  static std::atomic<bool> b{true};
  return b;
}

// The working folder's descriptor, and of the folders below it the ones the kernel opened without
// meeting a link, so that a file's stamp costs one look at its name in its folder. Each is looked
// at by its name once in a generation before it serves again: the working folder by the path it
// is given, a folder below it in its own folder, without following a link there.
struct Leiro {
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
  uint64_t nemzedek = 0;
};
struct Megtartott {
  std::string gyoker;  // the working folder as a system path
  Leiro gyokerLeiro;
  std::unordered_map<std::string, Leiro> mappak;  // by the path below the working folder
};
std::mutex& MegtartottZar() {
  static std::mutex m;
  return m;
}
Megtartott& Megtartottak() {
  static auto* m = new Megtartott;
  return *m;
}
void MappakElengedese(Megtartott& m) {
  for (auto& [ut, l] : m.mappak) ::close(l.fd);
  m.mappak.clear();
}
void MegtartottElengedese(Megtartott& m) {
  MappakElengedese(m);
  if (m.gyokerLeiro.fd >= 0) ::close(m.gyokerLeiro.fd);
  m.gyokerLeiro = Leiro{};
}
bool Azonos(const struct stat& st, const Leiro& l) { return st.st_dev == l.dev && st.st_ino == l.ino; }

// The kept descriptor of the working folder `gyoker` (-1 when it cannot be had). With `nevet`, and
// once in every generation, the folder at its name is looked at first: a descriptor of a folder
// replaced under it is let go with every folder kept below it, so nothing is written through it.
int GyokerLeiro(Megtartott& m, const std::string& gyoker, bool nevet) {
  const uint64_t n = Nemzedek().load();
  Leiro& g = m.gyokerLeiro;
  if (g.fd >= 0 && m.gyoker != gyoker) MegtartottElengedese(m);
  struct stat st {};
  if (g.fd >= 0 && (nevet || g.nemzedek != n)) {
    if (::stat(gyoker.c_str(), &st) == 0 && Azonos(st, g))
      g.nemzedek = n;
    else
      MegtartottElengedese(m);
  }
  if (g.fd >= 0) return g.fd;
  // The working folder itself may be a link (a mounted share): its name is followed.
  const int fd = ::open(gyoker.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) < 0) {
    ::close(fd);
    return -1;
  }
  m.gyoker = gyoker;
  g = Leiro{fd, st.st_dev, st.st_ino, n};
  return fd;
}

int KernelNyitas(int dirfd, const char* rel, int flags, int& fd);

// The kept descriptor of the folder `rel` below the working folder (`gfd`), looked at in its own
// kept folder once a generation: 0 with `dfd`, ENOENT when it is not there, or kVisszaesik.
int MappaLeiro(Megtartott& m, int gfd, const std::string& rel, int& dfd) {
  const uint64_t n = Nemzedek().load();
  auto it = m.mappak.find(rel);
  if (it != m.mappak.end() && it->second.nemzedek == n) {
    dfd = it->second.fd;
    return 0;
  }
  const size_t per = rel.rfind('/');
  int szulo = gfd;
  if (per != std::string::npos)
    if (int e = MappaLeiro(m, gfd, rel.substr(0, per), szulo)) return e;
  const char* nev = rel.c_str() + (per == std::string::npos ? 0 : per + 1);
  struct stat st {};
  it = m.mappak.find(rel);  // the parent's look may have let it go
  if (it != m.mappak.end()) {
    if (::fstatat(szulo, nev, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) && Azonos(st, it->second)) {
      it->second.nemzedek = n;
      dfd = it->second.fd;
      return 0;
    }
    ::close(it->second.fd);
    m.mappak.erase(it);
  }
  if (int e = KernelNyitas(szulo, nev, O_PATH | O_DIRECTORY, dfd)) return e;
  if (::fstat(dfd, &st) < 0) {
    ::close(dfd);
    return kVisszaesik;
  }
  if (m.mappak.size() >= 16) MappakElengedese(m);
  m.mappak[rel] = Leiro{dfd, st.st_dev, st.st_ino, n};
  return 0;
}

// The path of `sys` below the working folder `gyoker` when the kernel can make the call on it: in
// a folder below it, without "." or ".." or an empty component; empty otherwise (a file of the
// working folder itself has no folder of the walk to look at anyway). It ends where `sys` ends.
std::string_view Alatta(const std::string& sys, const std::string& gyoker) {
  if (gyoker.empty() || sys.size() <= gyoker.size() + 1 || sys.compare(0, gyoker.size(), gyoker) != 0 ||
      sys[gyoker.size()] != '/')
    return {};
  const std::string_view rel = std::string_view(sys).substr(gyoker.size() + 1);
  if (rel.find('/') == std::string_view::npos) return {};
  for (size_t pos = 0; pos <= rel.size();) {
    size_t vege = rel.find('/', pos);
    if (vege == std::string_view::npos) vege = rel.size();
    const std::string_view resz = rel.substr(pos, vege - pos);
    if (resz.empty() || resz == "." || resz == "..") return {};
    pos = vege + 1;
  }
  return rel;
}

// openat2 of `rel` below `dirfd` with no link anywhere on the way nor in the name, and never out of
// the folder: 0 with `fd`, ENOENT (nothing met before the missing name was a link, so the walk
// finds none either), or kVisszaesik for anything else (a link, a kernel or a share without it).
int KernelNyitas(int dirfd, const char* rel, int flags, int& fd) {
  fd = -1;
  struct open_how how {};
  how.flags = static_cast<uint64_t>(flags | O_CLOEXEC);
  how.mode = (flags & O_CREAT) ? 0666 : 0;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
  long r;
  do r = ::syscall(SYS_openat2, dirfd, rel, &how, sizeof how);
  while (r < 0 && errno == EINTR);
  if (r >= 0) {
    fd = static_cast<int>(r);
    return 0;
  }
  const int err = errno;
  if (err == ENOSYS) KernelVizsgal() = false;
  return err == ENOENT ? ENOENT : kVisszaesik;
}

// The open of the system path `sys` (as the walk and `::open` with `flags` would make it) by the
// kernel relative to the working folder: every folder below it is looked at by the kernel in the
// same call, by its name as it stands now.
int GyorsNyitas(const std::string& sys, int flags, int& fd) {
  fd = -1;
  if (!KernelVizsgal().load(std::memory_order_relaxed)) return kVisszaesik;
  const std::string gyoker = GyokerRendszerUt();
  const std::string_view rel = Alatta(sys, gyoker);
  if (rel.empty()) return kVisszaesik;
  std::lock_guard<std::mutex> z(MegtartottZar());
  const int gfd = GyokerLeiro(Megtartottak(), gyoker, true);
  return gfd < 0 ? kVisszaesik : KernelNyitas(gfd, rel.data(), flags, fd);
}

// The stat (`kovet`) or lstat of the system path `sys` below the working folder in the kept
// descriptor of its folder. A name that is a link to be followed is left to the walk.
int GyorsStat(const std::string& sys, struct stat& st, bool kovet) {
  if (!KernelVizsgal().load(std::memory_order_relaxed)) return kVisszaesik;
  const std::string gyoker = GyokerRendszerUt();
  const std::string_view rel = Alatta(sys, gyoker);
  if (rel.empty()) return kVisszaesik;
  const size_t per = rel.rfind('/');
  const std::string mappa(rel.substr(0, per));
  const char* nev = rel.data() + per + 1;
  std::lock_guard<std::mutex> z(MegtartottZar());
  Megtartott& m = Megtartottak();
  const int gfd = GyokerLeiro(m, gyoker, false);
  if (gfd < 0) return kVisszaesik;
  int dfd = -1;
  if (int e = MappaLeiro(m, gfd, mappa, dfd)) return e;
  if (::fstatat(dfd, nev, &st, AT_SYMLINK_NOFOLLOW) == 0) return kovet && S_ISLNK(st.st_mode) ? kVisszaesik : 0;
  if (errno != ENOENT) return kVisszaesik;
  // A kept folder removed meanwhile holds no name: that is never read as the file missing.
  struct stat mst {};
  if (::fstat(dfd, &mst) == 0 && mst.st_nlink > 0) return ENOENT;
  MappakElengedese(m);
  return kVisszaesik;
}

// The letter-case resolution of a path, component by component from its start.
std::string KomponensenkentFeloldas(const std::string& path) {
  auto parts = SplitPath(path);
  std::string built;
  size_t i = 0;
  if (!parts.empty() && parts[0].empty()) {  // absolute path
    built = "/";
    i = 1;
  }
  bool resolving = true;
  for (; i < parts.size(); ++i) {
    const std::string& comp = parts[i];
    std::string compUtf8 = Cp1250ToUtf8(comp);
    std::string candidate = built.empty() ? compUtf8 : (built.back() == '/' ? built + compUtf8 : built + "/" + compUtf8);
    if (comp.empty() || comp == "." || comp == ".." || !resolving || ExistsUtf8(candidate)) {
      built = candidate;
      continue;
    }
    std::string match = NevKereses(built.empty() ? "." : built, comp);
    if (match.empty()) {
      resolving = false;
      built = candidate;
    } else {
      built = built.empty() ? match : (built.back() == '/' ? built + match : built + "/" + match);
    }
  }
  return built;
}

// The letter-case resolution of a path that does not exist as written (`exact`).
std::string Feloldas(const std::string& path, const std::string& exact) {
  const auto per = exact.find_last_of('/');
  const auto perCp = path.find_last_of("/\\");
  if (per == std::string::npos || per == 0 || perCp == std::string::npos) return KomponensenkentFeloldas(path);
  const std::string nev = path.substr(perCp + 1);
  if (nev.empty() || nev == "." || nev == "..") return KomponensenkentFeloldas(path);
  // Most often only the file is missing in its folder as written (a new file, or one copied
  // from Windows in other letters): one look at the folder's listing settles it.
  const std::string mappa = exact.substr(0, per);
  bool mappaVan = false;
  std::string match = NevKereses(mappa, nev, &mappaVan);
  if (mappaVan) return mappa + "/" + (match.empty() ? exact.substr(per + 1) : match);
  // The folder is not there as written either: it is resolved from the nearest folder that is,
  // so that a file asked for in a folder that is nowhere (an earlier year's) costs a few looks.
  const std::string feloldottMappa = Feloldas(path.substr(0, perCp), mappa);
  if (feloldottMappa == mappa) return exact;
  match = NevKereses(feloldottMappa, nev);
  return feloldottMappa + "/" + (match.empty() ? exact.substr(per + 1) : match);
}

// Makes `hivas` (0 or an errno) on the path as written, and only when that finds nothing
// resolves the letter case and makes it again: a path that exists as written costs the one
// call its operation needs. An operation that would create a name as written where another
// letter case of it exists must not use this.
// No call reaches through a link standing for a folder below the link-free root (`mappaba`: the
// path itself is a folder the call enters).
// `gyors` makes the call where the kernel refuses a link by itself (kVisszaesik where it cannot
// tell, and `hivas` is made after the walk instead).
template <class Gyors, class Hivas>
int UtvonalonGyorsan(const std::string& path, Gyors&& gyors, Hivas&& hivas, bool mappaba = false) {
  auto egy = [&](const std::string& sys) {
    const int e = gyors(sys);
    if (e != kVisszaesik) return e;
    if (int h = HivatkozoMappa(sys, mappaba)) return h;
    return hivas(sys);
  };
  const std::string exact = Pontos(path);
  const int err = egy(exact);
  if (err != ENOENT || exact.empty()) return err;
  const std::string sys = Feloldas(path, exact);
  if (sys == exact) return err;
  return egy(sys);
}

template <class Hivas>
int Utvonalon(const std::string& path, Hivas&& hivas, bool mappaba = false) {
  return UtvonalonGyorsan(path, [](const std::string&) { return kVisszaesik; }, hivas, mappaba);
}

// kTobbNevu for a file opened to be written under the link-free root that has a second name.
int TobbNevIrasra(const std::string& sys, int fd) {
  const std::string gyoker = GyokerRendszerUt();
  if (gyoker.empty() || sys.compare(0, gyoker.size() + 1, gyoker + "/") != 0) return 0;
  struct stat st {};
  if (::fstat(fd, &st) < 0) return errno;
  return S_ISREG(st.st_mode) && st.st_nlink > 1 ? kTobbNevu : 0;
}

int StatUtvonalon(const std::string& path, struct stat& st) {
  return UtvonalonGyorsan(
      path, [&](const std::string& p) { return GyorsStat(p, st, true); },
      [&](const std::string& p) { return ::stat(p.c_str(), &st) < 0 ? errno : 0; });
}

// The same without following a link at the name itself.
int LstatUtvonalon(const std::string& path, struct stat& st) {
  return UtvonalonGyorsan(
      path, [&](const std::string& p) { return GyorsStat(p, st, false); },
      [&](const std::string& p) { return ::lstat(p.c_str(), &st) < 0 ? errno : 0; });
}

// Opens an existing file (never creates it).
int NyitasUtvonalon(const std::string& path, int flags, int& fd) {
  return UtvonalonGyorsan(
      path, [&](const std::string& p) { return GyorsNyitas(p, flags, fd); },
      [&](const std::string& p) {
        fd = ::open(p.c_str(), flags | O_CLOEXEC);
        return fd < 0 ? errno : 0;
      });
}

// The error of an open made without following a link at the file's own name: ELOOP there is a
// link standing in the file's place (kHivatkozas), unless the link leads nowhere but round in a
// circle, which stays the unreadable path it is.
int LinkHelyett(const std::string& sys, int err) {
  if (err != ELOOP) return err;
  struct stat st {};
  if (::lstat(sys.c_str(), &st) < 0 || !S_ISLNK(st.st_mode)) return err;
  return ::stat(sys.c_str(), &st) < 0 && errno == ELOOP ? err : kHivatkozas;
}

// A file of the company or the working folder is opened where it lies, never through a link:
// anyone who may write into a shared folder could otherwise make a colleague's workstation write
// over, or pack into a backup, a file of his own elsewhere.
int NemKovetveNyitas(const std::string& path, int flags, int& fd) {
  auto tobbNev = [&](const std::string& p) {
    const int tobb = (flags & O_ACCMODE) != O_RDONLY ? TobbNevIrasra(p, fd) : 0;
    if (tobb) {
      ::close(fd);
      fd = -1;
    }
    return tobb;
  };
  auto gyors = [&](const std::string& p) {
    const int err = GyorsNyitas(p, flags | O_NOFOLLOW, fd);
    return err ? err : tobbNev(p);
  };
  return UtvonalonGyorsan(path, gyors, [&](const std::string& p) {
    fd = ::open(p.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) return tobbNev(p);
    const int err = errno;
    // A socket cannot be opened at all; it is no missing drive but a file of another kind.
    struct stat st {};
    if (err == ENXIO && ::lstat(p.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return kNemKozonsegesFajl;
    return LinkHelyett(p, err);
  });
}

}  // namespace

int MappaSorozat::NevVan(const std::string& path) const {
  if (!aktiv_) return -1;
  const std::string exact = Pontos(path);
  if (exact.empty()) return -1;
  const Listazas* l = MegbizhatoListazas(RendszerMappa(exact));
  if (!l) return -1;
  const auto per = path.find_last_of("/\\");
  const std::string nev = per == std::string::npos ? path : path.substr(per + 1);
  if (nev.empty() || nev == "." || nev == "..") return -1;
  return l->nevek.count(UpperCase(nev)) ? 1 : 0;
}

std::string ToSystemPath(const std::string& path) {
  std::string exact = Pontos(path);
  if (exact.empty() || ExistsUtf8(exact)) return exact;
  return Feloldas(path, exact);
}

void SetLinkFreeRoot(std::function<std::string()> root) {
  LinkFreeRoot() = std::move(root);
  UjNemzedek();
}

void UseKernelLinkRefusal(bool use) {
  KernelVizsgal() = use;
  UjNemzedek();
}

std::string LinkFolderOf(const std::string& path) {
  std::string melyik;
  const std::string exact = Pontos(path);
  if (!HivatkozoMappa(exact, true, &melyik)) HivatkozoMappa(Feloldas(path, exact), true, &melyik);
  return Utf8ToCp1250(melyik);
}

int SecondName(const std::string& path) {
  if (int e = Injected(Op::Stat, path)) return e;
  struct stat st {};
  const int err = LstatUtvonalon(path, st);
  if (err == ENOENT || err == ENOTDIR) return 0;
  if (err) return err;
  return S_ISREG(st.st_mode) && st.st_nlink > 1 ? kTobbNevu : 0;
}

int Open(const std::string& path, bool write, int& fd) {
  fd = -1;
  if (int e = Injected(Op::Open, path)) return e;
  // A file read may come from outside (a chosen import, a package, a pointer file someone made):
  // opening a named pipe for reading would wait for a writer for ever, so the open does not wait,
  // and only a regular file is read.
  if (int err = NemKovetveNyitas(path, write ? O_RDWR : O_RDONLY | O_NONBLOCK, fd)) return err;
  if (!write) {
    struct stat st {};
    int err = ::fstat(fd, &st) < 0 ? errno : 0;
    // Opening a folder for writing fails by itself; for reading it must be told apart here.
    if (!err && S_ISDIR(st.st_mode)) err = EISDIR;
    else if (!err && !S_ISREG(st.st_mode)) err = kNemKozonsegesFajl;
    else if (!err) {
      const int flags = ::fcntl(fd, F_GETFL);
      if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) err = errno;
    }
    if (err) {
      ::close(fd);
      fd = -1;
      return err;
    }
  }
  return Jegyezve(0, fd, path);
}

int RegularFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) < 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  return S_ISREG(st.st_mode) ? 0 : kNemKozonsegesFajl;
}

int FreeSpace(const std::string& path, int64_t& bytes) {
  bytes = 0;
  if (int e = Injected(Op::Stat, path)) return e;
  if (FreeSpaceFake()) return FreeSpaceFake()(path, bytes);
  struct statvfs st {};
  if (int err = Utvonalon(path, [&](const std::string& p) { return ::statvfs(p.c_str(), &st) < 0 ? errno : 0; }))
    return err;
  bytes = static_cast<int64_t>(st.f_bavail) * static_cast<int64_t>(st.f_frsize);
  return 0;
}

namespace {
// An existing file opened to be written anew is emptied only once it is known to have no second
// name: emptied, the other name would lose its bytes too.
int Uritve(const std::string& sys, int& fd) {
  int err = TobbNevIrasra(sys, fd);
  struct stat st {};
  if (!err && ::fstat(fd, &st) < 0) err = errno;
  // As the truncating open did: what is no regular file (a device, a pipe) has no length to cut.
  if (!err && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) < 0) err = errno;
  if (err) {
    ::close(fd);
    fd = -1;
  }
  return err;
}
}  // namespace

int Create(const std::string& path, int& fd) {
  fd = -1;
  if (int e = Injected(Op::Create, path)) return e;
  // A file that is there as written is only emptied: no name changes in its folder.
  const std::string exact = Pontos(path);
  const bool lehet = exact.empty() || SorozatbanVan(exact) != 0;
  const int gyors = lehet && !exact.empty() ? GyorsNyitas(exact, O_RDWR | O_NOFOLLOW, fd) : kVisszaesik;
  if (gyors == 0) return Jegyezve(Uritve(exact, fd), fd, path);
  if (gyors == kVisszaesik) {
    if (int e = HivatkozoMappa(exact, false)) return e;
    if (lehet) {
      fd = exact.empty() ? -1 : ::open(exact.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
      if (fd >= 0) return Jegyezve(Uritve(exact, fd), fd, path);
      if (!exact.empty() && errno != ENOENT) return LinkHelyett(exact, errno);
    }
  }
  NezesElejtese();
  const std::string sys = exact.empty() ? exact : Feloldas(path, exact);
  if (int e = HivatkozoMappa(sys, false)) return e;
  MappaValtozas v(sys);
  // A link left in the name's place, even one to nothing yet, would create its target elsewhere.
  fd = ::open(sys.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return LinkHelyett(sys, errno);
  v.Megtortent(1);
  return Jegyezve(Uritve(sys, fd), fd, path);
}

int CreateNew(const std::string& path, int& fd) {
  fd = -1;
  if (int e = Injected(Op::Create, path)) return e;
  const std::string exact = Pontos(path);
  if (exact.empty()) return ENOENT;
  if (int e = HivatkozoMappa(exact, false)) return e;
  NezesElejtese();
  // A name there in other letters is the same file to the program: that is the one to open.
  const std::string sys = Feloldas(path, exact);
  if (int e = HivatkozoMappa(sys, false)) return e;
  MappaValtozas v(sys);
  // With O_EXCL a link in the name's place counts as there and is never followed.
  fd = ::open(sys.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  v.Megtortent(1);
  return Jegyezve(0, fd, path);
}

namespace {
// Moves `len` bytes by calls of `io(done)`, each reading or writing what is left, until all moved,
// the end of the file, or an error; a call a signal cut short is made again. Where a call moves
// nothing the move ends with `semmiKor`: 0 for a read (the end of the file), ENOSPC for a write.
template <class Hivas>
int Mindet(size_t len, size_t& done, int semmiKor, Hivas io) {
  done = 0;
  while (done < len) {
    const ssize_t n = io(done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return semmiKor;
    done += static_cast<size_t>(n);
  }
  return 0;
}
}  // namespace

int Read(int fd, void* buf, size_t len, size_t& got) {
  got = 0;
  if (int e = InjectedFd(Op::Read, fd)) return e;
  int after = 0;
  if (Torn(Op::Read, len, after)) {
    int err = Read(fd, buf, len, got);
    return err ? err : after;
  }
  return Mindet(len, got, 0, [&](size_t kesz) { return ::read(fd, static_cast<char*>(buf) + kesz, len - kesz); });
}

int Write(int fd, const void* buf, size_t len, size_t& put) {
  put = 0;
  if (int e = Injected(Op::Write, "")) return e;
  int after = 0;
  if (Torn(Op::Write, len, after)) {
    int err = Write(fd, buf, len, put);
    return err ? err : after;
  }
  return Mindet(len, put, ENOSPC,
                [&](size_t kesz) { return ::write(fd, static_cast<const char*>(buf) + kesz, len - kesz); });
}

int Seek(int fd, int64_t offset) {
  if (int e = Injected(Op::Seek, "")) return e;
  return ::lseek(fd, offset, SEEK_SET) < 0 ? errno : 0;
}

namespace {
// pread/pwrite until the whole length moved, the end of the file, or an error.
int PreadAll(int fd, void* buf, size_t len, int64_t offset, size_t& got) {
  return Mindet(len, got, 0, [&](size_t kesz) {
    return ::pread(fd, static_cast<char*>(buf) + kesz, len - kesz, static_cast<off_t>(offset) + static_cast<off_t>(kesz));
  });
}

int PwriteAll(int fd, const void* buf, size_t len, int64_t offset, size_t& put) {
  return Mindet(len, put, ENOSPC, [&](size_t kesz) {
    return ::pwrite(fd, static_cast<const char*>(buf) + kesz, len - kesz,
                    static_cast<off_t>(offset) + static_cast<off_t>(kesz));
  });
}
}  // namespace

// A cut the test seam asked for moves what it keeps and then fails with the seam's error.
int ReadAt(int fd, void* buf, size_t len, int64_t offset, size_t& got) {
  got = 0;
  if (int e = InjectedFd(Op::Read, fd)) return e;
  int after = 0;
  const bool vagott = Torn(Op::Read, len, after);
  const int err = PreadAll(fd, buf, len, offset, got);
  return err || !vagott ? err : after;
}

int WriteAt(int fd, const void* buf, size_t len, int64_t offset, size_t& put) {
  put = 0;
  if (int e = Injected(Op::Write, "")) return e;
  int after = 0;
  const bool vagott = Torn(Op::Write, len, after);
  const int err = PwriteAll(fd, buf, len, offset, put);
  return err || !vagott ? err : after;
}

int Identity(int fd, uint64_t& device, uint64_t& inode) {
  device = inode = 0;
  struct stat st {};
  if (::fstat(fd, &st) < 0) return errno;
  device = static_cast<uint64_t>(st.st_dev);
  inode = static_cast<uint64_t>(st.st_ino);
  return 0;
}

int Stamp(int fd, int64_t& size, int64_t& mtimeNs) {
  size = mtimeNs = 0;
  struct stat st {};
  if (::fstat(fd, &st) < 0) return errno;
  size = st.st_size;
  mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return 0;
}

int FdStamp(int fd, uint64_t& device, uint64_t& inode, int64_t& size, int64_t& mtimeNs) {
  device = inode = 0;
  size = mtimeNs = 0;
  struct stat st {};
  if (::fstat(fd, &st) < 0) return errno;
  device = static_cast<uint64_t>(st.st_dev);
  inode = static_cast<uint64_t>(st.st_ino);
  size = st.st_size;
  mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return 0;
}

int Truncate(int fd, int64_t length) {
  if (int e = Injected(Op::Truncate, "")) return e;
  return ::ftruncate(fd, length) < 0 ? errno : 0;
}

int Size(int fd, int64_t& size) {
  size = 0;
  if (int e = Injected(Op::Stat, "")) return e;
  struct stat st {};
  if (::fstat(fd, &st) < 0) return errno;
  size = st.st_size;
  return 0;
}

int Close(int fd) {
  if (fd < 0) return 0;
  JegyzesTorlese(fd);
  if (int e = Injected(Op::Close, "")) {
    ::close(fd);
    return e;
  }
  return ::close(fd) < 0 ? errno : 0;
}

int AppendToFile(const std::string& path, const void* buf, size_t len) {
  if (int e = Injected(Op::Open, path)) return e;
  int fd = -1;
  if (int err = NemKovetveNyitas(path, O_WRONLY | O_APPEND, fd)) return err;
  size_t put = 0;
  int err = Write(fd, buf, len, put);
  int closeErr = Close(fd);
  return err ? err : closeErr;
}

int SyncFile(int fd) {
  if (int e = Injected(Op::Sync, "")) return e;
  // The data and the length it is read back with: a file written over in place then costs no
  // write of its times besides.
  return ::fdatasync(fd) < 0 ? errno : 0;
}

int SyncPath(const std::string& path) {
  if (int e = Injected(Op::Sync, path)) return e;
  int fd = -1;
  if (int err = NyitasUtvonalon(path, O_RDONLY, fd)) return err;
  int err = ::fsync(fd) < 0 ? errno : 0;
  ::close(fd);
  return err;
}

int SyncDir(const std::string& dir) {
  if (int e = Injected(Op::Sync, dir)) return e;
  int fd = -1;
  if (int err = NyitasUtvonalon(dir.empty() ? std::string(".") : dir, O_RDONLY | O_DIRECTORY, fd)) return err;
  // Some shares cannot flush a folder; the data of the files is what matters most there.
  int err = ::fsync(fd) < 0 && errno != EINVAL && errno != EROFS ? errno : 0;
  ::close(fd);
  return err;
}

int SyncTogether(const std::vector<std::string>& paths, const std::vector<int>& fds, size_t& failed) {
  failed = 0;
  for (size_t i = 0; i < paths.size(); ++i)
    if (int e = Injected(Op::Sync, paths[i])) {
      failed = i;
      return e;
    }
  for (size_t i = 0; i < fds.size(); ++i)
    if (int e = Injected(Op::Sync, "")) {
      failed = paths.size() + i;
      return e;
    }
  std::vector<int> nyitott;
  auto zaras = [&] {
    for (int fd : nyitott) ::close(fd);
  };
  for (size_t i = 0; i < paths.size(); ++i) {
    int fd = -1;
    if (int err = NyitasUtvonalon(paths[i].empty() ? std::string(".") : paths[i], O_RDONLY, fd)) {
      zaras();
      failed = i;
      return err;
    }
    nyitott.push_back(fd);
  }
  std::vector<int> mind = nyitott;
  mind.insert(mind.end(), fds.begin(), fds.end());
  std::vector<int> hibak(mind.size(), 0);
  auto flush = [&](size_t i) {
    struct stat st {};
    const bool mappa = ::fstat(mind[i], &st) == 0 && S_ISDIR(st.st_mode);
    int err = (i < nyitott.size() ? ::fsync(mind[i]) : ::fdatasync(mind[i])) < 0 ? errno : 0;
    // Some shares cannot flush a folder; the data of the files is what matters most there.
    if (mappa && (err == EINVAL || err == EROFS)) err = 0;
    hibak[i] = err;
  };
  std::vector<std::thread> szalak;
  size_t inditott = 1;
  try {
    for (; inditott < mind.size(); ++inditott) szalak.emplace_back(flush, inditott);
  } catch (const std::system_error&) {
  }
  if (!mind.empty()) flush(0);
  for (size_t i = inditott; i < mind.size(); ++i) flush(i);
  for (std::thread& t : szalak) t.join();
  zaras();
  for (size_t i = 0; i < hibak.size(); ++i)
    if (hibak[i]) {
      failed = i;
      return hibak[i];
    }
  return 0;
}

int SyncFileSystems(const std::vector<std::string>& paths) {
  if (paths.empty()) return 0;
  if (int e = Injected(Op::Sync, paths.front())) return e;
  std::vector<dev_t> flushed;
  for (const std::string& path : paths) {
    int fd = -1;
    if (int err = NyitasUtvonalon(path.empty() ? std::string(".") : path, O_RDONLY, fd)) return err;
    struct stat st {};
    int err = ::fstat(fd, &st) < 0 ? errno : 0;
    if (!err && std::find(flushed.begin(), flushed.end(), st.st_dev) == flushed.end()) {
      // Since Linux 5.8 a write-back failure of the file system since the descriptor was opened
      // is told here too.
      err = ::syncfs(fd) < 0 ? errno : 0;
      if (!err) flushed.push_back(st.st_dev);
    }
    ::close(fd);
    if (err) return err;
  }
  return 0;
}

// Not looked at for folder links: it runs in threads of its own, beside the program's changes of
// the working folder, and removes what the guarded renames of the same set have just put there.
int RemoveSystemFile(const std::string& sysPath) {
  return ::unlink(sysPath.c_str()) < 0 && errno != ENOENT ? errno : 0;
}

void CloseFromThread(int fd) {
  if (fd < 0) return;
  JegyzesTorlese(fd);
  ::close(fd);
}

int OpenAlways(const std::string& path, int& fd) {
  fd = -1;
  if (int e = Injected(Op::Lock, path)) return e;
  // Created only where no letter case of the name is there.
  if (int err = NemKovetveNyitas(path, O_RDWR, fd); err != ENOENT) return err;
  const std::string sys = ToSystemPath(path);
  if (int e = HivatkozoMappa(sys, false)) return e;
  fd = ::open(sys.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return LinkHelyett(sys, errno);
  if (int e = TobbNevIrasra(sys, fd)) {
    ::close(fd);
    fd = -1;
    return e;
  }
  return 0;
}

// The lock file's own bookkeeping stays outside the test seam: a fault injected into the data
// files must not land on the record of who holds the company.
int LockFileReadAt(int fd, int64_t offset, void* buf, size_t len, size_t& got) {
  return PreadAll(fd, buf, len, offset, got);
}

int LockFileWriteAt(int fd, int64_t offset, const void* buf, size_t len) {
  size_t put = 0;
  return PwriteAll(fd, buf, len, offset, put);
}

namespace {
struct flock LockRange(int64_t start, int64_t len, LockKind kind) {
  struct flock fl {};
  fl.l_type = kind == LockKind::Shared ? F_RDLCK : kind == LockKind::Exclusive ? F_WRLCK : F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(start);
  fl.l_len = static_cast<off_t>(len);
  return fl;
}
}  // namespace

int TryLock(int fd, int64_t start, int64_t len, LockKind kind) {
  // A release is never made to fail: a lock that cannot be let go would outlive its work.
  if (kind != LockKind::Unlock)
    if (int e = Injected(Op::Lock, "")) return e;
  struct flock fl = LockRange(start, len, kind);
  for (;;) {
    if (::fcntl(fd, F_SETLK, &fl) == 0) {
      // What another workstation changed under its lock is looked at anew once this one has one.
      if (kind != LockKind::Unlock) UjNemzedek();
      return 0;
    }
    if (errno == EINTR) continue;
    return errno == EACCES ? EAGAIN : errno;
  }
}

int LockHeldByOther(int fd, int64_t start, int64_t len, LockKind kind, bool& held) {
  held = false;
  struct flock fl = LockRange(start, len, kind);
  if (::fcntl(fd, F_GETLK, &fl) < 0) return errno;
  held = fl.l_type != F_UNLCK;
  return 0;
}

int LockHeldByOtherAt(int fd, int64_t start, int64_t len, LockKind kind, int64_t& at) {
  at = -1;
  struct flock fl = LockRange(start, len, kind);
  if (::fcntl(fd, F_GETLK, &fl) < 0) return errno;
  if (fl.l_type != F_UNLCK) at = std::max(static_cast<int64_t>(fl.l_start), start);
  return 0;
}

int AppendAtBoundary(const std::string& path, const void* buf, size_t len, size_t unit) {
  if (int e = Injected(Op::Open, path)) return e;
  // Append mode as well: a writer that does not lock (an older program) is never overwritten.
  int fd = -1;
  if (int err = NemKovetveNyitas(path, O_WRONLY | O_APPEND, fd)) return err;
  // Held until the descriptor closes. A share without record locks still gets the append.
  struct flock fl = LockRange(0, 0, LockKind::Exclusive);
  while (::fcntl(fd, F_SETLKW, &fl) < 0 && errno == EINTR) {
  }
  struct stat st {};
  if (::fstat(fd, &st) < 0) {
    int err = errno;
    ::close(fd);
    return err;
  }
  // A part record left by an earlier torn write is cut off first: padded, it would read as a
  // record that was never written.
  const auto size = static_cast<int64_t>(st.st_size);
  const int64_t whole = unit ? size - size % static_cast<int64_t>(unit) : size;
  if (whole != size) {
    if (int err = Truncate(fd, whole)) {
      Close(fd);
      return err;
    }
  }
  size_t put = 0;
  int err = Write(fd, buf, len, put);
  // A torn append is taken back, so the file never ends in a part of this record either.
  if (err && put > 0) ::ftruncate(fd, whole);
  int closeErr = Close(fd);
  return err ? err : closeErr;
}

namespace {
// Where the workstation's identity is read from: the system's own, stored once at its
// installation (an installation cloned for another workstation is given a new one). Its host
// name is no identity: cloned installations keep one name, and each would take the other's live
// copies for gone ones.
std::vector<std::string>& AzonositoFajlok() {
  static std::vector<std::string> fajlok{"/etc/machine-id", "/var/lib/dbus/machine-id"};
  return fajlok;
}

// A digest of the identity keeps the mark short and plain. A workstation whose identity cannot
// be read gets one of this process alone: no other process's mark is ever taken for its own, so
// nothing of another copy is removed as left behind.
uint32_t GepJeleSzamitasa() {
  for (const std::string& ut : AzonositoFajlok()) {
    std::string azon;
    if (FILE* f = std::fopen(ut.c_str(), "r")) {
      char buf[128];
      const size_t n = std::fread(buf, 1, sizeof buf, f);
      std::fclose(f);
      azon.assign(buf, n);
    }
    while (!azon.empty() && (azon.back() == '\n' || azon.back() == '\r' || azon.back() == ' ')) azon.pop_back();
    if (azon.empty()) continue;
    uint32_t h = 2166136261u;
    for (unsigned char c : azon) h = (h ^ c) * 16777619u;
    return h;
  }
  std::random_device r;
  return r();
}

std::atomic<uint32_t>& GepJeleTar() {
  static std::atomic<uint32_t> gep{GepJeleSzamitasa()};
  return gep;
}

uint32_t GepJele() { return GepJeleTar().load(); }

// The program file a process runs ("self": this one); empty when it cannot be told.
std::string ProgramFajl(const std::string& folyamat) {
  char ut[4096];
  const ssize_t n = ::readlink(("/proc/" + folyamat + "/exe").c_str(), ut, sizeof ut - 1);
  if (n <= 0) return {};
  std::string s(ut, static_cast<size_t>(n));
  // A program file replaced by an update while its copy runs is named "... (deleted)".
  constexpr std::string_view kTorolt = " (deleted)";
  if (s.size() > kTorolt.size() && s.compare(s.size() - kTorolt.size(), kTorolt.size(), kTorolt) == 0)
    s.resize(s.size() - kTorolt.size());
  return s;
}
}  // namespace

std::string SajatJel() {
  static std::atomic<uint64_t> szamlalo{0};
  char jel[64];
  std::snprintf(jel, sizeof jel, "~%08x-%ld-%llu", GepJele(), static_cast<long>(::getpid()),
                static_cast<unsigned long long>(++szamlalo));
  return jel;
}

std::function<int(pid_t)> FolyamatJelzes = [](pid_t pid) { return ::kill(pid, 0) == 0 ? 0 : errno; };

std::string MunkaallomasJel() {
  char jel[16];
  std::snprintf(jel, sizeof jel, "%08x", GepJele());
  return jel;
}

void MunkaallomasAzonositoFajl(const std::string& ut) {
  AzonositoFajlok() = ut.empty() ? std::vector<std::string>{"/etc/machine-id", "/var/lib/dbus/machine-id"}
                                 : std::vector<std::string>{ut};
  GepJeleTar() = GepJeleSzamitasa();
}

FolyamatAllapot FolyamatVizsgalat(pid_t pid) {
  if (pid <= 0) return FolyamatAllapot::Ismeretlen;
  if (const int hiba = FolyamatJelzes(pid); hiba != 0 && hiba != EPERM) return FolyamatAllapot::Vegzett;
  // A killed copy whose end nobody has collected yet still has a process entry, as a zombie.
  {
    std::string allapotSor;
    if (FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r")) {
      char buf[512];
      const size_t n = std::fread(buf, 1, sizeof buf, f);
      std::fclose(f);
      allapotSor.assign(buf, n);
    }
    const size_t zarojel = allapotSor.rfind(')');
    if (zarojel != std::string::npos && zarojel + 2 < allapotSor.size() && allapotSor[zarojel + 2] == 'Z')
      return FolyamatAllapot::Vegzett;
  }
  // The number of a process that ended is given again to other processes in time: one that runs
  // another program is not the one that ended.
  const std::string sajatProgram = ProgramFajl("self");
  if (sajatProgram.empty()) return FolyamatAllapot::Ismeretlen;
  const std::string masikProgram = ProgramFajl(std::to_string(pid));
  if (masikProgram.empty()) return FolyamatAllapot::Ismeretlen;
  return masikProgram == sajatProgram ? FolyamatAllapot::Fut : FolyamatAllapot::Vegzett;
}

bool JelGazdajaVegzett(const std::string& nev, const std::string& veg, bool sajatIs) {
  if (nev.size() < veg.size() || nev.compare(nev.size() - veg.size(), veg.size(), veg) != 0) return false;
  const std::string torzs = nev.substr(0, nev.size() - veg.size());
  const size_t t = torzs.rfind('~');
  if (t == std::string::npos) return false;
  // "~" + 8 hex digits + "-" + the process + "-" + the call
  unsigned gep = 0;
  long folyamat = 0;
  unsigned long long hivas = 0;
  int hossz = 0;
  const std::string jel = torzs.substr(t);
  if (std::sscanf(jel.c_str(), "~%8x-%ld-%llu%n", &gep, &folyamat, &hivas, &hossz) != 3 ||
      static_cast<size_t>(hossz) != jel.size() || jel.size() < 13 || jel[9] != '-')
    return false;
  if (gep != GepJele() || folyamat <= 0) return false;
  if (sajatIs && folyamat == static_cast<long>(::getpid())) return true;
  return FolyamatVizsgalat(static_cast<pid_t>(folyamat)) == FolyamatAllapot::Vegzett;
}

std::string HostName() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return {};
  return Utf8ToCp1250(buf);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return StatUtvonalon(path, st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirExists(const std::string& path) {
  if (path.empty()) return false;
  struct stat st {};
  return StatUtvonalon(path, st) == 0 && S_ISDIR(st.st_mode);
}

int Look(const std::string& path, Kind& kind) {
  kind = Kind::Nothing;
  if (int e = Injected(Op::Stat, path)) return e;
  if (path.empty()) return 0;
  struct stat st {};
  if (int err = StatUtvonalon(path, st)) return err == ENOENT || err == ENOTDIR ? 0 : err;
  kind = S_ISDIR(st.st_mode) ? Kind::Dir : Kind::File;
  return 0;
}

int MakeDir(const std::string& path) {
  if (int e = Injected(Op::MakeDir, path)) return e;
  NezesElejtese();
  UjNemzedek();
  const std::string sys = ToSystemPath(path);
  if (int e = HivatkozoMappa(sys, false)) return e;
  MappaValtozas v(sys);
  if (::mkdir(sys.c_str(), 0777) < 0) return errno;
  v.Megtortent();
  return 0;
}

void SetCreationMode(unsigned fileMode) {
  unsigned file = (fileMode | 0600) & 0666;
  unsigned dir = file | ((file & 0444) >> 2);
  ::umask(static_cast<mode_t>(~dir & 0777));
}

int RemoveFile(const std::string& path) {
  if (int e = Injected(Op::Remove, path)) return e;
  NezesElejtese();
  return Utvonalon(path, [](const std::string& sys) {
    MappaValtozas v(sys);
    const int err = ::unlink(sys.c_str()) < 0 ? errno : 0;
    if (err != ENOENT) v.Megtortent(err ? -1 : 0);
    return err;
  });
}

int RemoveDir(const std::string& path) {
  if (int e = Injected(Op::Remove, path)) return e;
  NezesElejtese();
  UjNemzedek();
  return Utvonalon(path, [](const std::string& sys) {
    MappaValtozas v(sys);
    const int err = ::rmdir(sys.c_str()) < 0 ? errno : 0;
    if (err != ENOENT) v.Megtortent(err ? -1 : 0);
    return err;
  });
}

namespace {

// The rename of `honnan` to `hova` (both system paths) with the kept listings following it. A
// rename that fails changes nothing, so the listings are left as they are. After one that
// succeeded the new name is there and the old one is gone, unless the new name was there already
// (`ujNev` false): a rename between two names of one file leaves both, so the old name is then
// looked at.
// The rename itself; without `felulir` it fails with EEXIST where the target is there, in one
// step, so that no file another process has just put there is replaced.
int Mozgatas(const std::string& honnan, const std::string& hova, bool felulir) {
  if (felulir) return ::rename(honnan.c_str(), hova.c_str()) < 0 ? errno : 0;
  if (::renameat2(AT_FDCWD, honnan.c_str(), AT_FDCWD, hova.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  // A file system without the flag: a second name fails as well where the target is there.
  if (::link(honnan.c_str(), hova.c_str()) < 0) return errno;
  ::unlink(honnan.c_str());
  return 0;
}

int Atnevezes(const std::string& honnan, const std::string& hova, bool ujNev, bool felulir = true) {
  if (int e = HivatkozoMappa(honnan, false)) return e;
  if (int e = HivatkozoMappa(hova, false)) return e;
  MappaValtozas cel(hova);
  if (RendszerMappa(honnan) == cel.Mappa()) {
    if (int e = Mozgatas(honnan, hova, felulir)) return e;
    cel.Megtortent({{honnan, ujNev ? 0 : -1}, {hova, 1}});
    return 0;
  }
  MappaValtozas elhagyott(honnan);
  if (int e = Mozgatas(honnan, hova, felulir)) return e;
  elhagyott.Megtortent(ujNev ? 0 : -1);
  cel.Megtortent(1);
  return 0;
}

}  // namespace

int RenameFile(const std::string& from, const std::string& to) {
  if (int e = Injected(Op::Rename, from)) return e;
  NezesElejtese();
  // A folder may be renamed too: none kept is used after it without opening it anew.
  UjNemzedek();
  const std::string celPontos = Pontos(to);
  const int sorozatban = celPontos.empty() ? -1 : SorozatbanVan(celPontos);
  const bool celVolt = !celPontos.empty() && (sorozatban >= 0 ? sorozatban == 1 : ExistsUtf8(celPontos));
  const std::string hova = celVolt || celPontos.empty() ? celPontos : Feloldas(to, celPontos);
  const bool ujNev = !celVolt && hova == celPontos;
  // The old name is tried as written first; only when nothing is there is its letter case resolved.
  const std::string pontos = Pontos(from);
  const int err = Atnevezes(pontos, hova, ujNev);
  if (err != ENOENT || pontos.empty()) return err;
  const std::string honnan = Feloldas(from, pontos);
  return honnan == pontos ? err : Atnevezes(honnan, hova, ujNev);
}

int RenameNew(const std::string& from, const std::string& to) {
  if (int e = Injected(Op::Rename, from)) return e;
  NezesElejtese();
  // A folder may be renamed too: none kept is used after it without opening it anew.
  UjNemzedek();
  const std::string celPontos = Pontos(to);
  if (celPontos.empty()) return ENOENT;
  // Another letter case of the name that is there is the target the rename must not replace.
  const std::string hova = Feloldas(to, celPontos);
  const std::string pontos = Pontos(from);
  const int err = Atnevezes(pontos, hova, true, false);
  if (err != ENOENT || pontos.empty()) return err;
  const std::string honnan = Feloldas(from, pontos);
  return honnan == pontos ? err : Atnevezes(honnan, hova, true, false);
}

int FileSize(const std::string& path, int64_t& size) {
  size = 0;
  if (int e = Injected(Op::Stat, path)) return e;
  struct stat st {};
  if (int err = StatUtvonalon(path, st)) return err;
  size = st.st_size;
  return 0;
}

int LinkE(const std::string& path) {
  if (int e = Injected(Op::Stat, path)) return e;
  struct stat st {};
  const int err = LstatUtvonalon(path, st);
  if (err == ENOENT || err == ENOTDIR) return 0;
  if (err) return err;
  return S_ISLNK(st.st_mode) ? kHivatkozas : 0;
}

int PathStamp(const std::string& path, uint64_t& device, uint64_t& inode, int64_t& size, int64_t& mtimeNs) {
  device = inode = 0;
  size = mtimeNs = 0;
  struct stat st {};
  if (int err = StatUtvonalon(path, st)) return err;
  device = static_cast<uint64_t>(st.st_dev);
  inode = static_cast<uint64_t>(st.st_ino);
  size = st.st_size;
  mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return 0;
}

int PathStampLook(const std::string& path, uint64_t& device, uint64_t& inode, int64_t& size, int64_t& mtimeNs) {
  device = inode = 0;
  size = mtimeNs = 0;
  if (int e = Injected(Op::Stat, path)) return e;
  return PathStamp(path, device, inode, size, mtimeNs);
}

bool LocalFileSystem(const std::string& path) {
  if (Injected(Op::Stat, path)) return false;
  struct statfs fs {};
  if (Utvonalon(path, [&](const std::string& p) { return ::statfs(p.c_str(), &fs) < 0 ? errno : 0; })) return false;
  switch (static_cast<uint64_t>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0xF2F52010:  // f2fs
    case 0x01021994:  // tmpfs
      return true;
    default:
      return false;
  }
}

int KeepPermissions(const std::string& path, int fd, int mode) {
  if (int e = Injected(Op::Stat, path)) return e;
  struct stat st {};
  if (int err = StatUtvonalon(path, st)) {
    if (err != ENOENT) return err;
    return mode >= 0 && ::fchmod(fd, static_cast<mode_t>(mode)) < 0 ? errno : 0;
  }
  // Owner and group first: a change of owner may clear the mode's special bits. Only what differs
  // is changed, so a user rewriting his own file in his own group needs no privilege.
  struct stat uj {};
  if (::fstat(fd, &uj) < 0) return errno;
  if ((uj.st_uid != st.st_uid || uj.st_gid != st.st_gid) &&
      ::fchown(fd, uj.st_uid != st.st_uid ? st.st_uid : static_cast<uid_t>(-1),
               uj.st_gid != st.st_gid ? st.st_gid : static_cast<gid_t>(-1)) < 0)
    return errno;
  return ::fchmod(fd, mode >= 0 ? static_cast<mode_t>(mode) : st.st_mode & 07777) < 0 ? errno : 0;
}

int ModificationTime(const std::string& path, int64_t& unixSeconds) {
  unixSeconds = 0;
  if (int e = Injected(Op::Stat, path)) return e;
  struct stat st {};
  if (int err = StatUtvonalon(path, st)) return err;
  unixSeconds = st.st_mtime;
  return 0;
}

namespace {
int Listazas(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  DIR* d = nullptr;
  const int err = Utvonalon(
      path,
      [&](const std::string& sys) {
        d = ::opendir(sys.c_str());
        return d ? 0 : errno;
      },
      true);
  if (!d) return err ? err : ENOENT;
  errno = 0;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(Utf8ToCp1250(n));
    errno = 0;
  }
  const int olvasas = errno;
  ::closedir(d);
  return olvasas;
}
}  // namespace

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  Listazas(path, names);
  return names;
}

int ListDirChecked(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  if (int e = Injected(Op::Open, path)) return e;
  return Listazas(path, names);
}

std::string CurrentDir() {
  char buf[4096];
  if (!::getcwd(buf, sizeof buf)) return {};
  return Utf8ToCp1250(buf);
}

int ChangeDir(const std::string& path) {
  if (int e = Injected(Op::ChDir, path)) return e;
  if (int err = Utvonalon(
          path, [](const std::string& sys) { return ::chdir(sys.c_str()) < 0 ? errno : 0; }, true))
    return err;
  // Listings of relative folders belonged to the old working folder, and so did kept descriptors.
  Listazasok().clear();
  UjNemzedek();
  return 0;
}

std::vector<std::string> SplitPath(const std::string& path) {
  // Each part is taken whole between separators, into room counted first: a set of thousands of
  // files splits every path.
  auto elvalaszto = [](char c) { return c == '/' || c == '\\'; };
  std::vector<std::string> parts;
  parts.reserve(static_cast<size_t>(std::count_if(path.begin(), path.end(), elvalaszto)) + 1);
  size_t eleje = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (elvalaszto(path[i])) {
      parts.emplace_back(path, eleje, i - eleje);
      eleje = i + 1;
    }
  parts.emplace_back(path, eleje);
  return parts;
}

std::string DirName(const std::string& path) {
  auto pos = path.find_last_of("/\\");
  if (pos == std::string::npos) return {};
  if (pos == 0) return "/";
  return path.substr(0, pos);
}

std::string BaseName(const std::string& path) {
  auto pos = path.find_last_of("/\\");
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (a.back() == '/') return a + b;
  return a + "/" + b;
}

}  // namespace platform::os

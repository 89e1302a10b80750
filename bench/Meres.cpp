#include "bench/Meres.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "core/files/MegtartottAdatok.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

extern char** environ;

namespace bench {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t k = v.size() / 2;
  return v.size() % 2 ? v[k] : (v[k - 1] + v[k]) / 2;
}

double Most() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Processzorido() {
  auto mp = [](const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
  };
  rusage sajat{}, gyerekek{};
  ::getrusage(RUSAGE_SELF, &sajat);
  ::getrusage(RUSAGE_CHILDREN, &gyerekek);
  return mp(sajat) + mp(gyerekek);
}

long long LapHibak() {
  rusage sajat{}, gyerekek{};
  ::getrusage(RUSAGE_SELF, &sajat);
  ::getrusage(RUSAGE_CHILDREN, &gyerekek);
  return sajat.ru_minflt + sajat.ru_majflt + gyerekek.ru_minflt + gyerekek.ru_majflt;
}

Ismetles& Ismetlesek() {
  static Ismetles i;
  return i;
}

namespace {

// One and a half times the last-level cache the system reports (64 MiB when it reports none):
// writing one byte of every cache line of it leaves nothing of what was cached before.
size_t HidegPufferMeret() {
  size_t legnagyobb = 0;
  for (int i = 0; i < 8; ++i) {
    std::ifstream f("/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(i) + "/size");
    std::string m;
    if (!(f >> m) || m.empty()) continue;
    size_t v = std::strtoull(m.c_str(), nullptr, 10);
    if (m.back() == 'K') v <<= 10;
    else if (m.back() == 'M') v <<= 20;
    legnagyobb = std::max(legnagyobb, v);
  }
  return std::max<size_t>(legnagyobb + legnagyobb / 2, size_t{64} << 20);
}

std::vector<char>& HidegPuffer() {
  static std::vector<char> b(HidegPufferMeret());  // touched whole here, so resident from now on
  return b;
}

void CacheUrites() {
  if (!Ismetlesek().hideg) return;
  static char jel = 0;
  ++jel;
  std::vector<char>& b = HidegPuffer();
  for (size_t i = 0; i < b.size(); i += 64) b[i] = jel;
}

}  // namespace

namespace {
// The most the floor writes in one call: a larger file goes in calls of this size.
constexpr uintmax_t kIrasiDarab = uintmax_t{8} << 20;

// One scratch folder for the floors of every row, named after the benchmark's own process (not
// a row's child) and emptied when that process ends.
struct PadloMappa {
  std::string ut =
      (std::filesystem::temp_directory_path() / ("salvix-bench-floor-" + std::to_string(::getpid()))).string();
  ~PadloMappa() {
    std::error_code ec;
    std::filesystem::remove_all(ut, ec);
  }
} padloMappa;
}  // namespace

long HidegPufferKiB() { return Ismetlesek().hideg ? static_cast<long>(HidegPuffer().size() >> 10) : 0; }

namespace {

struct Ido {
  double fal = 0, cpu = 0, lapHibak = 0;
};

Ido Idozit(const std::function<void()>& f) {
  CacheUrites();
  const long long h0 = LapHibak();
  const double t0 = Most(), c0 = Processzorido();
  f();
  const double fal = Most() - t0, cpu = Processzorido() - c0;
  return {fal, cpu, static_cast<double>(LapHibak() - h0)};
}

// What the program does when a menu item returns, so that every run starts as the first: a run
// that found the previous run's kept data would be timed warm, and at a size where the time frame
// leaves one run a row would compare warm runs with a cold one. The memory freed is handed back
// as before the row's first run: a later run would otherwise reuse the pages the first one was
// given, while a large office's buffers (above the allocator's mapping threshold) are mapped
// afresh at every run, and a small office's runs would again be timed warm against a large
// office's cold ones.
void FutasKezdete(const std::function<void()>& elotte) {
  if (elotte) elotte();
  MegtartottAdatokElengedese();
  // The preview of the printout before has closed, as a clerk closes it, and with it went the
  // landscape page that printout may have turned to: a printout inherits no orientation from
  // the row before it.
  elforgatas = false;
  ui::headless::ClearLog();
  ::malloc_trim(0);
}

// The paired loop; `futas` hears of every finished pair at once, so a child that crashes later
// still hands back what it measured. The first run of the operation and of its reference is not
// timed (`elsoUtan` hears when it is over): a row's first run in a process pays for what no
// later run pays again (the code's first execution, a first write of what the later runs only
// check), and a large office's row, stopped by the time frame after one run, would otherwise
// compare that first run with a small office's median of repeated ones. `elsoKesz`: the row
// already ran its operation once itself, just before, so only the reference's first run is left.
// The longest wait, in seconds, for what an operation of the row left to run after it returned.
double leghosszabbHatter = 0;

void Parok(const std::function<void()>& muvelet, const std::function<void()>& referencia,
           const std::function<void()>& elotte, const std::function<void(Ido, Ido)>& futas,
           const std::function<void()>& kozotte = {}, bool elsoKesz = false,
           const std::function<void()>& elsoUtan = {}) {
  const Ismetles& is = Ismetlesek();
  // What an operation leaves to run after it returns is over, untimed, before anything else runs:
  // the clerk's wait ends when the operation returns, and the reference does not share the disk
  // with it. The longest such wait is noted on the row.
  auto hatter = [] { leghosszabbHatter = std::max(leghosszabbHatter, HatterMunkaBevarasa()); };
  if (!elsoKesz) {
    FutasKezdete(elotte);
    muvelet();
    hatter();
    if (kozotte) kozotte();
  }
  if (referencia) referencia();
  if (elsoUtan) elsoUtan();
  double osszes = 0, sajat = 0;
  for (int k = 0; k < is.futasok || (sajat < is.legalabb && k < is.legtobb); ++k) {
    FutasKezdete(elotte);
    const Ido t = Idozit(muvelet);
    hatter();
    if (kozotte) kozotte();
    const Ido r = referencia ? Idozit(referencia) : Ido{};
    futas(t, r);
    sajat += t.fal;
    osszes += t.fal + r.fal;
    if (osszes > is.keret && k + 1 >= std::min(is.legkevesebb, is.futasok)) break;
  }
}

long RezidensKiB() {
  const long puffer = HidegPufferKiB();
  long lapok = 0, rezidens = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &lapok, &rezidens) != 2) rezidens = 0;
    std::fclose(f);
  }
  return rezidens * (sysconf(_SC_PAGESIZE) / 1024) - puffer;
}

void Ir(int fd, const std::string& s) {
  size_t kesz = 0;
  while (kesz < s.size()) {
    ssize_t w = ::write(fd, s.data() + kesz, s.size() - kesz);
    if (w <= 0) return;
    kesz += static_cast<size_t>(w);
  }
}

// The peak resident memory is counted again from what the process holds now, so that each row
// shows its own peak rather than the highest of every row before it.
// Memory freed by earlier rows is handed back first: what stays resident is what the program
// still holds (caches, kept indexes), and that belongs to the row's peak.
void CsucsNullazas() {
  ::malloc_trim(0);
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// What tells a file written again: its size, inode and modification time; none when it is missing.
struct FajlBelyeg {
  uintmax_t meret = 0;
  ino_t inode = 0;
  timespec modositva{};
  bool operator==(const FajlBelyeg& m) const {
    return meret == m.meret && inode == m.inode && modositva.tv_sec == m.modositva.tv_sec &&
           modositva.tv_nsec == m.modositva.tv_nsec;
  }
};
std::optional<FajlBelyeg> Belyeg(const std::string& ut) {
  struct stat st {};
  if (::stat(ut.c_str(), &st) != 0) return std::nullopt;
  return FajlBelyeg{static_cast<uintmax_t>(st.st_size), st.st_ino, st.st_mtim};
}

long CsucsKiB() {
  const long puffer = HidegPufferKiB();
  long kib = -1;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char sor[256];
    while (std::fgets(sor, sizeof sor, f))
      if (std::sscanf(sor, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(f);
  }
  return kib < 0 ? kib : kib - puffer;
}

}  // namespace

long RezidensMiBTrimUtan() {
  ::malloc_trim(0);
  return RezidensKiB() / 1024;
}

void Meres(Sor& s, const std::function<void()>& muvelet, const std::function<void()>& referencia,
           const std::function<void()>& elotte) {
  // A row that fails is marked and the run goes on with the next one.
  leghosszabbHatter = 0;
  try {
    CsucsNullazas();
    // An operation that prints writes the print file: its floor writes as many bytes too, once
    // (looked at, untimed, after the operation's first run). A reference that already writes
    // what its operation writes is left as it is.
    const std::string nyomtat = NyomtatFajlNev();
    const auto elotteNyomtat = Belyeg(nyomtat);
    std::optional<uintmax_t> nyomtatMeret;
    bool megnezve = s.referencia.find("as many bytes as it writes") != std::string::npos;
    auto kozotte = [&] {
      if (megnezve) return;
      megnezve = true;
      if (const auto b = Belyeg(nyomtat); b && b != elotteNyomtat) nyomtatMeret = b->meret;
    };
    const std::function<void()> padlo = [&] {
      if (referencia) referencia();
      if (nyomtatMeret) Irasok(padloMappa.ut, {{"nyomtat.txt", *nyomtatMeret}});
    };
    Parok(
        muvelet, referencia ? padlo : std::function<void()>{}, elotte,
        [&](Ido t, Ido r) {
          s.ido.push_back(t.fal);
          s.ref.push_back(r.fal);
          s.cpu.push_back(t.cpu);
          s.refCpu.push_back(r.cpu);
          s.lapHibak.push_back(t.lapHibak);
        },
        kozotte, s.elsoFutasKesz);
    if (nyomtatMeret && referencia)
      s.referencia += *nyomtatMeret > kIrasiDarab ? ", and its print file written in calls of 8 MiB"
                                                  : ", and its print file written in one call";
  } catch (const std::exception& e) {
    // The program's messages are Windows-1250; the table is UTF-8.
    s.hiba = "failed: " + platform::Cp1250ToUtf8(e.what());
  }
  if (const long k = CsucsKiB(); k > 0) s.csucsMiB = k / 1024;
  if (leghosszabbHatter >= 0.001) {
    char b[96];
    std::snprintf(b, sizeof b, "old versions removed after the set, untimed: up to %.2f s", leghosszabbHatter);
    s.megjegyzes += (s.megjegyzes.empty() ? "" : "; ") + std::string(b);
  }
}

void MeresGyerekben(Sor& s, const std::function<void()>& muvelet, const std::function<void()>& referencia,
                    const std::function<void()>& elotte, long memoriaMiB) {
  int cso[2];
  if (::pipe(cso) != 0) throw std::runtime_error("pipe");
  std::fflush(nullptr);
  const long szuloKiB = RezidensKiB();
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::close(cso[0]);
    if (memoriaMiB > 0) {
      rlimit l{};
      l.rlim_cur = l.rlim_max = static_cast<rlim_t>(memoriaMiB) << 20;
      ::setrlimit(RLIMIT_AS, &l);
    }
    try {
      CsucsNullazas();
      Parok(
          muvelet, referencia, elotte,
          [&](Ido t, Ido r) {
            char sor[128];
            std::snprintf(sor, sizeof sor, "p %.9f %.9f %.9f %.9f %.0f\n", t.fal, r.fal, t.cpu, r.cpu, t.lapHibak);
            Ir(cso[1], sor);
          },
          {}, s.elsoFutasKesz, [&] { Ir(cso[1], "w\n"); });
      rusage u{};
      ::getrusage(RUSAGE_SELF, &u);
      Ir(cso[1], "m " + std::to_string(u.ru_maxrss) + "\n");
      Ir(cso[1], "h " + std::to_string(CsucsKiB()) + "\n");
    } catch (const std::bad_alloc&) {
      Ir(cso[1], "e out of memory\n");
    } catch (const std::exception& e) {
      Ir(cso[1], "e failed: " + platform::Cp1250ToUtf8(e.what()) + "\n");
    }
    ::close(cso[1]);
    ::_exit(0);
  }
  ::close(cso[1]);
  std::string kapott;
  char buf[4096];
  // The limit holds for the untimed first run, then again for the timed runs: a row that takes
  // most of it once is still timed.
  double hatarido = Most() + Ismetlesek().gyerekKorlat;
  bool elsoUtan = false, leallitva = false;
  for (;;) {
    const double marad = hatarido - Most();
    if (marad <= 0) {
      ::kill(pid, SIGKILL);
      leallitva = true;
      break;
    }
    pollfd p{cso[0], POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(marad * 1000) + 1);
    if (r <= 0) continue;
    const ssize_t n = ::read(cso[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    kapott.append(buf, static_cast<size_t>(n));
    if (!elsoUtan && kapott.rfind("w\n", 0) == 0) {
      elsoUtan = true;
      hatarido = Most() + Ismetlesek().gyerekKorlat;
    }
  }
  ::close(cso[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::istringstream in(kapott);
  std::string sor;
  while (std::getline(in, sor)) {
    if (sor.rfind("p ", 0) == 0) {
      double t = 0, r = 0, tc = 0, rc = 0, h = 0;
      if (std::sscanf(sor.c_str() + 2, "%lf %lf %lf %lf %lf", &t, &r, &tc, &rc, &h) == 5) {
        s.ido.push_back(t);
        s.ref.push_back(r);
        s.cpu.push_back(tc);
        s.refCpu.push_back(rc);
        s.lapHibak.push_back(h);
      }
    } else if (sor.rfind("m ", 0) == 0) {
      const long csucs = std::stol(sor.substr(2)) - szuloKiB;
      if (csucs > 0) s.megjegyzes += (s.megjegyzes.empty() ? "" : "; ") + std::string("peak memory +") +
                                     std::to_string(csucs / 1024) + " MiB";
    } else if (sor.rfind("h ", 0) == 0) {
      if (const long k = std::stol(sor.substr(2)); k > 0) s.csucsMiB = k / 1024;
    } else if (sor.rfind("e ", 0) == 0) {
      s.hiba = sor.substr(2);
    }
  }
  if (leallitva) {
    // The runs finished before the limit count; with none the row says why it has no time.
    if (s.ido.empty()) {
      char t[64];
      std::snprintf(t, sizeof t, "not finished in %g s", Ismetlesek().gyerekKorlat);
      s.hiba = t;
    }
  } else if (WIFSIGNALED(status)) {
    const char* nev = sigabbrev_np(WTERMSIG(status));
    s.hiba = "crashed (" + (nev ? "SIG" + std::string(nev) : "signal " + std::to_string(WTERMSIG(status))) + ")";
    s.ido.clear();
    s.ref.clear();
    s.cpu.clear();
    s.refCpu.clear();
    s.lapHibak.clear();
  }
  // A row whose operation never finished still shows what its reference takes.
  if (s.ido.empty() && referencia) Parok(referencia, {}, {}, [&](Ido t, Ido) {
    s.ref.push_back(t.fal);
    s.refCpu.push_back(t.cpu);
  });
}

void Futtat(const std::vector<std::string>& argv, const std::string& mappa, const std::vector<std::string>& env,
            bool hibakimenet, const std::function<bool()>& megszakitva) {
  std::vector<std::string> kornyezet;
  for (char** e = environ; *e; ++e) kornyezet.emplace_back(*e);
  for (const auto& uj : env) {
    const std::string nev = uj.substr(0, uj.find('=') + 1);
    std::erase_if(kornyezet, [&](const std::string& x) { return x.rfind(nev, 0) == 0; });
    kornyezet.push_back(uj);
  }
  std::vector<char*> a, e;
  for (const auto& x : argv) a.push_back(const_cast<char*>(x.c_str()));
  a.push_back(nullptr);
  for (const auto& x : kornyezet) e.push_back(const_cast<char*>(x.c_str()));
  e.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    if (!hibakimenet) ::dup2(null, 2);
    if (!mappa.empty() && ::chdir(mappa.c_str()) != 0) ::_exit(126);
    ::execvpe(a[0], a.data(), e.data());
    ::_exit(127);
  }
  int status = 0;
  bool leallitva = false;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
    if (!leallitva && megszakitva && megszakitva()) leallitva = ::kill(pid, SIGTERM) == 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(argv[0] + std::string(WIFSIGNALED(status) ? " stopped by signal " +
                                                                             std::to_string(WTERMSIG(status))
                                                                       : " failed with exit status " +
                                                                             std::to_string(WEXITSTATUS(status))));
}

void Cat(const std::vector<std::string>& fajlok) {
  static std::vector<char> puffer(1 << 16);
  for (const auto& ut : fajlok) {
    const int fd = ::open(ut.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot read " + ut);
    ssize_t n;
    while ((n = ::read(fd, puffer.data(), puffer.size())) > 0 || (n < 0 && errno == EINTR)) {
    }
    ::close(fd);
  }
}

namespace {
// As many bytes as each file holds into a file of its name in `mappa`; `beside`: each written
// under a work name first and renamed over its place, as a set of files is committed.
void FajlokIrasa(const std::string& mappa, const std::vector<std::pair<std::string, uintmax_t>>& fajlok,
                 bool beside) {
  std::filesystem::create_directories(mappa);
  // A whole office's print file is over a gigabyte at 50,000: held whole, the floor's copy of it
  // was the peak of the printout's row, not the operation's own memory.
  uintmax_t legnagyobb = 0;
  for (const auto& f : fajlok) legnagyobb = std::max(legnagyobb, f.second);
  const std::vector<char> puffer(static_cast<size_t>(std::min<uintmax_t>(legnagyobb, kIrasiDarab)), 'x');
  for (const auto& [ut, meret] : fajlok) {
    const std::string cel = mappa + "/" + std::filesystem::path(ut).filename().string();
    const std::string hova = beside ? cel + ".uj" : cel;
    const int fd = ::open(hova.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write " + hova);
    bool ok = true;
    for (uintmax_t kesz = 0; ok && kesz < meret;) {
      const size_t db = static_cast<size_t>(std::min<uintmax_t>(meret - kesz, puffer.size()));
      const ssize_t w = ::write(fd, puffer.data(), db);
      ok = w > 0;
      if (ok) kesz += static_cast<uintmax_t>(w);
    }
    ::close(fd);
    if (!ok || (beside && ::rename(hova.c_str(), cel.c_str()) != 0)) throw std::runtime_error("cannot write " + cel);
  }
}

// A folder's files as an export commits them: each written beside under a work name and renamed
// over its place (the second run on replaces the first's files, as the operation's timed runs
// do), then the folder flushed once. The least the set's guarantee costs the file system.
void KeszletIras(const std::string& mappa, const std::vector<std::pair<std::string, uintmax_t>>& fajlok) {
  if (fajlok.empty()) return;
  FajlokIrasa(mappa, fajlok, true);
  const int d = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0 || ::fsync(d) != 0) {
    if (d >= 0) ::close(d);
    throw std::runtime_error("cannot flush " + mappa);
  }
  ::close(d);
}
void Lemezre(const std::string& ut, bool mappa, bool fajlrendszer) {
  const int fd = ::open(ut.c_str(), O_RDONLY | O_CLOEXEC | (mappa ? O_DIRECTORY : 0));
  if (fd < 0 || (fajlrendszer ? ::syncfs(fd) : ::fsync(fd)) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("cannot flush " + ut);
  }
  ::close(fd);
}

// The files as a set is made durable, done directly: written beside under work names into a
// folder of their own new to this run (so that no old version is removed), flushed by the cheaper
// way for their number (each file and the folder, or one flush of the file system), renamed in
// and the folder flushed.
void TartosIras(const std::vector<std::pair<std::string, uintmax_t>>& fajlok) {
  if (fajlok.empty()) return;
  static int sorszam = 0;
  const std::string mappa = padloMappa.ut + "/tartos-" + std::to_string(++sorszam);
  std::vector<std::pair<std::string, uintmax_t>> munkak;
  for (const auto& [ut, meret] : fajlok) munkak.push_back({std::filesystem::path(ut).filename().string() + ".uj", meret});
  FajlokIrasa(mappa, munkak, false);
  const bool keves = fajlok.size() <= kKeszletFajlonkent;
  if (keves)
    for (const auto& [nev, meret] : munkak) Lemezre(mappa + "/" + nev, false, false);
  Lemezre(mappa, true, !keves);
  for (const auto& [nev, meret] : munkak) {
    const std::string ut = mappa + "/" + nev;
    if (::rename(ut.c_str(), ut.substr(0, ut.size() - 3).c_str()) != 0) throw std::runtime_error("cannot rename " + ut);
  }
  Lemezre(mappa, true, false);
}
}  // namespace

double HatterMunkaBevarasa() {
  const double t0 = Most();
  KeszletTorlesekBevarasa();
  return Most() - t0;
}

void Irasok(const std::string& mappa, const std::vector<std::pair<std::string, uintmax_t>>& fajlok) {
  FajlokIrasa(mappa, fajlok, false);
}

std::function<void()> Padlo(std::vector<std::string> olvas, std::vector<std::string> ir) {
  // The files written one by one, and those of each folder, written as a set.
  struct Meretek {
    std::vector<std::pair<std::string, uintmax_t>> egyes;
    std::vector<std::vector<std::pair<std::string, uintmax_t>>> keszletek;
  };
  auto meretek = std::make_shared<Meretek>();
  auto felmerve = std::make_shared<bool>(false);
  return [olvas = std::move(olvas), ir = std::move(ir), meretek, felmerve] {
    if (!*felmerve) {
      *felmerve = true;
      for (const auto& ut : ir) {
        if (std::filesystem::is_directory(ut)) {
          auto& k = meretek->keszletek.emplace_back();
          for (const auto& e : std::filesystem::directory_iterator(ut))
            if (e.is_regular_file()) k.push_back({e.path().string(), e.file_size()});
        } else {
          meretek->egyes.push_back({ut, std::filesystem::file_size(ut)});
        }
      }
    }
    Cat(olvas);
    if (Ismetlesek().tartosPadlo) {
      std::vector<std::pair<std::string, uintmax_t>> mind = meretek->egyes;
      for (const auto& k : meretek->keszletek) mind.insert(mind.end(), k.begin(), k.end());
      TartosIras(mind);
      return;
    }
    Irasok(padloMappa.ut, meretek->egyes);
    for (size_t i = 0; i < meretek->keszletek.size(); ++i)
      KeszletIras(padloMappa.ut + "/keszlet-" + std::to_string(i), meretek->keszletek[i]);
  };
}

}  // namespace bench

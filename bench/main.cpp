// The benchmark of a large payroll office: generates a company year, times every operation the
// program has over it, and prints one table with each operation's median beside its reference.
//
//   salvix_bench [--employees N] [--large] [--runs K] [--limit S] [--md FILE]
//   salvix_bench --growth [--runs K] [--limit S]   the same at 500, 5,000 and 50,000 employees
// --large adds the record-file rows at ten times their size; --month-only times the whole-month row
// alone; --row NAME only the groups of rows whose function's name holds NAME (e.g. --row
// Kilepo,NYENYI), --group NAME only those whose function's name is NAME; --runs K
// runs each row K times (default 5) after an untimed first run, a row of short runs more, until its
// runs take 0.2 s (at most 21; --min-time S sets that time, 0 none), and a slow row fewer (at least
// three), once its runs and references take 8 s (--frame S sets that time); --limit
// stops a row that runs in a child process (the sorts, the spreadsheet) after S seconds; --warm
// leaves the processor's caches as the last run left them instead of emptying them before each run.
// --growth generates each size's office once, in a child process, and keeps it while it runs
// every group of rows at each size back to back, each in a child process of its own that opens the
// kept office (--make-office DIR and --office DIR, with --group and --tsv FILE for the rows);
// --processes P goes through the sizes P times in fresh processes and pools a row's runs.
// --busy-disk MB runs the rows while another process keeps about MB megabytes written and not yet
// on the disk of the office's file system (as a second workstation's copy or a backup does), and
// makes every writing row's reference do its set's durable work directly; e.g.
//   salvix_bench --busy-disk 2048 --group CsoportosAtutalasSor,HetiExportSor,Bevallas1508Sor
#include <signal.h>
#include <sys/prctl.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Ceg.h"
#include "bench/Meres.h"
#include "bench/Sorok.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/TextFile.h"
#include "maintenance/AdatFajlok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace fs = std::filesystem;
using bench::Sor;

namespace {

struct Beallitas {
  long long dolgozok = 5000;
  bool novekedes = false;
  bool nagy = false;
  std::string sor;         // only the groups whose function name holds one of these texts
  std::string csoport;     // only the groups whose function name is one of these
  std::string iroda;       // the office kept in this folder, opened instead of generating one
  bool irodaKeszites = false;  // generate the office into `iroda`, keep it and time nothing
  std::vector<long long> meretek{500, 5000, 50000};  // the growth's sizes
  // Growth: how many child processes time each group at each size, their runs pooled.
  int folyamatok = 1;
  std::string md;   // the markdown copy of the table; empty: beside the program
  std::string tsv;  // growth passes: the raw rows for the parent
  bool katalogus = false;  // the company's operations only, then every file checked against the catalogue
  long long terhelo = 0;   // --busy-disk: megabytes another process keeps unwritten meanwhile
};

[[noreturn]] void Hasznalat() {
  std::cerr << "usage: salvix_bench [--employees N] [--large] [--month-only] [--row NAME] [--group NAME] [--runs K] [--min-time S] [--frame S] [--limit S] [--warm] [--md FILE] [--catalogue] [--busy-disk MB]\n"
               "       salvix_bench --make-office DIR [--employees N] [--large]\n"
               "       salvix_bench --office DIR [--employees N] [--large] [--month-only] [--row NAME] [--group NAME] [--runs K]\n"
               "       salvix_bench --growth [--processes P] [--row NAME] [--group NAME] [--runs K] [--min-time S] [--frame S] [--limit S] [--warm] [--md FILE]\n";
  std::exit(2);
}

long long Szam(const char* s) {
  char* vege = nullptr;
  const long long v = std::strtoll(s, &vege, 10);
  if (!vege || *vege || v <= 0) Hasznalat();
  return v;
}

double Tizedes(const char* s) {
  char* vege = nullptr;
  const double v = std::strtod(s, &vege);
  if (!vege || *vege || !(v >= 0)) Hasznalat();
  return v;
}

Beallitas Argumentumok(int argc, char** argv) {
  Beallitas b;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto kov = [&]() -> const char* {
      if (i + 1 >= argc) Hasznalat();
      return argv[++i];
    };
    if (a == "--employees") b.dolgozok = Szam(kov());
    else if (a == "--growth") b.novekedes = true;
    else if (a == "--processes") b.folyamatok = static_cast<int>(Szam(kov()));
    else if (a == "--large") b.nagy = true;
    else if (a == "--month-only") b.csoport = "EgeszHonap";
    else if (a == "--row") b.sor = kov();
    else if (a == "--group") b.csoport = kov();
    else if (a == "--office") b.iroda = kov();
    else if (a == "--make-office") {
      b.iroda = kov();
      b.irodaKeszites = true;
    } else if (a == "--sizes") {
      b.meretek.clear();
      std::stringstream ss(kov());
      for (std::string t; std::getline(ss, t, ',');) b.meretek.push_back(Szam(t.c_str()));
      if (b.meretek.empty()) Hasznalat();
    }
    else if (a == "--runs") bench::Ismetlesek().futasok = static_cast<int>(Szam(kov()));
    else if (a == "--min-time") bench::Ismetlesek().legalabb = Tizedes(kov());
    else if (a == "--limit") bench::Ismetlesek().gyerekKorlat = static_cast<double>(Szam(kov()));
    else if (a == "--frame") bench::Ismetlesek().keret = Tizedes(kov());
    // The benchmark works in the office's folder: a relative path would land there and go with it.
    else if (a == "--md") b.md = fs::absolute(kov()).string();
    else if (a == "--tsv") b.tsv = fs::absolute(kov()).string();
    else if (a == "--busy-disk") b.terhelo = Szam(kov());
    else if (a == "--catalogue") b.katalogus = true;
    else if (a == "--warm") bench::Ismetlesek().hideg = false;
    else Hasznalat();
  }
  // The growth's children each open the office anew; the condition is one pass's.
  if (b.terhelo && b.novekedes) Hasznalat();
  bench::Ismetlesek().tartosPadlo = b.terhelo > 0;
  return b;
}

std::string ProgramMappa() {
  std::error_code ec;
  const auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : p.parent_path().string();
}

std::string Ido(double s) {
  char b[32];
  if (s < 1e-3) std::snprintf(b, sizeof b, "%.3f ms", s * 1e3);
  else if (s < 1) std::snprintf(b, sizeof b, "%.1f ms", s * 1e3);
  else std::snprintf(b, sizeof b, "%.2f s", s);
  return b;
}

std::string Ezres(long long n) {
  std::string s = std::to_string(n);
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ",");
  return s;
}

std::string Arany(double t, double r) {
  if (r <= 0) return "-";
  char b[32];
  std::snprintf(b, sizeof b, "%.1fx", t / r);
  return b;
}

// A markdown table with padded columns, readable as it stands in a terminal.
std::string Tablazat(const std::vector<std::string>& fej, const std::vector<std::vector<std::string>>& sorok) {
  std::vector<size_t> szel(fej.size());
  for (size_t i = 0; i < fej.size(); ++i) szel[i] = fej[i].size();
  for (const auto& s : sorok)
    for (size_t i = 0; i < s.size(); ++i) szel[i] = std::max(szel[i], s[i].size());
  auto sor = [&](const std::vector<std::string>& s) {
    std::string out = "|";
    for (size_t i = 0; i < fej.size(); ++i) {
      const std::string c = i < s.size() ? s[i] : "";
      out += " " + c + std::string(szel[i] - c.size(), ' ') + " |";
    }
    return out + "\n";
  };
  std::string out = sor(fej) + "|";
  for (size_t w : szel) out += std::string(w + 2, '-') + "|";
  out += "\n";
  for (const auto& s : sorok) out += sor(s);
  return out;
}

// The machine's load average over the last one, five and fifteen minutes.
std::string Terheles() {
  double l[3] = {0, 0, 0};
  if (::getloadavg(l, 3) != 3) return "unknown";
  char b[64];
  std::snprintf(b, sizeof b, "%.1f / %.1f / %.1f", l[0], l[1], l[2]);
  return b;
}

// Where the generated office's files lie: a file system in memory or a disk.
std::string AdatHelye() {
  const std::string ut = fs::temp_directory_path().string();
  struct statfs f {};
  if (::statfs(ut.c_str(), &f) != 0) return "in " + ut;
  switch (static_cast<unsigned long>(f.f_type)) {
    case 0x01021994UL: return "in memory (tmpfs at " + ut + ")";
    case 0x858458f6UL: return "in memory (ramfs at " + ut + ")";
    case 0xEF53UL: return "on disk (ext4 at " + ut + ")";
    case 0x58465342UL: return "on disk (xfs at " + ut + ")";
    case 0x9123683EUL: return "on disk (btrfs at " + ut + ")";
    case 0x794c7630UL: return "on disk (overlay at " + ut + ")";
    default: {
      char b[32];
      std::snprintf(b, sizeof b, "0x%lx", static_cast<unsigned long>(f.f_type));
      return "on disk (file system " + std::string(b) + " at " + ut + ")";
    }
  }
}

// What the figures were measured on: processors, load before and after, where the data lies.
struct Gep {
  std::string elotte, utana;
  std::string feltetel;  // --busy-disk: what ran beside the rows
  std::string Szoveg() const {
    return std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " processors; load average (1 / 5 / 15 min) " + elotte +
           " at the start, " + utana + " at the end; the data " + AdatHelye() +
           (feltetel.empty() ? std::string() : "; beside the rows " + feltetel);
  }
};

void Kiiras(const std::string& szoveg, const std::string& md) {
  std::cout << szoveg << std::flush;
  if (md.empty()) return;
  std::ofstream f(md, std::ios::trunc);
  f << szoveg;
  f.close();
  if (!f) throw std::runtime_error("cannot write the table to " + md);
  std::cerr << "(table written to " << md << ")\n";
}

// Megabytes written and not yet on the disk, the whole machine's (0 when it cannot be told).
long long IrasraVaroMB() {
  std::ifstream f("/proc/meminfo");
  long long kb = 0;
  std::string nev, egyseg;
  for (long long v; f >> nev >> v >> egyseg;)
    if (nev == "Dirty:" || nev == "Writeback:") kb += v;
  return kb / 1024;
}

// --busy-disk: another program keeping about `mb` megabytes written and not yet on the disk of
// the office's file system, as a second workstation's copy or a backup does. A child process
// writes a file of that size once, then rewrites it in place over and over without flushing it
// (a file truncated and written anew would be written back at its close, and the load would go).
// The file loses its name as it is made, so however the benchmark ends nothing of it stays; the
// child ends with the benchmark (it is killed when its parent dies, Ctrl-C included).
class LemezTerhelo {
 public:
  LemezTerhelo(const std::string& mappa, long long mb) : mb_(mb) {
    int cso[2];
    if (::pipe(cso) != 0) throw std::runtime_error("pipe");
    const pid_t szulo = ::getpid();
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the writer");
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != szulo) ::_exit(1);
      ::close(cso[0]);
      const std::string ut = mappa + "/terhelo-" + std::to_string(::getpid()) + ".tmp";
      const int fd = ::open(ut.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0) ::_exit(1);
      ::unlink(ut.c_str());
      std::vector<char> blokk(1 << 20, 'x');
      for (long long i = 0; i < mb; ++i)
        if (::write(fd, blokk.data(), blokk.size()) != static_cast<ssize_t>(blokk.size())) ::_exit(1);
      // Its blocks are on the disk: every later write goes over them in place.
      if (::fdatasync(fd) != 0) ::_exit(1);
      if (::write(cso[1], "k", 1) != 1) ::_exit(1);
      ::close(cso[1]);
      for (unsigned kor = 0;; ++kor) {
        blokk[0] = static_cast<char>(kor);
        for (long long i = 0; i < mb; ++i)
          if (::pwrite(fd, blokk.data(), blokk.size(), static_cast<off_t>(i) << 20) < 0) ::_exit(1);
      }
    }
    ::close(cso[1]);
    char k = 0;
    const bool kesz = ::read(cso[0], &k, 1) == 1;
    ::close(cso[0]);
    if (!kesz) {
      Leallitas();
      throw std::runtime_error("the writer could not make its file in " + mappa);
    }
    // Until most of the file waits to be written, or a minute.
    const double t0 = bench::Most();
    while (IrasraVaroMB() < mb_ * 3 / 4 && bench::Most() - t0 < 60) ::usleep(200000);
    Minta();
  }
  ~LemezTerhelo() { Leallitas(); }
  LemezTerhelo(const LemezTerhelo&) = delete;
  LemezTerhelo& operator=(const LemezTerhelo&) = delete;

  // Notes how much waits to be written now.
  void Minta() {
    const long long m = IrasraVaroMB();
    legkevesebb_ = std::min(legkevesebb_, m);
    legtobb_ = std::max(legtobb_, m);
  }
  std::string Szoveg() const {
    return "another process rewriting a " + std::to_string(mb_) + " MB file in place without flushing it; written and "
           "not yet on the disk (the machine's, after each group of rows): " + std::to_string(legkevesebb_) + " to " +
           std::to_string(legtobb_) + " MB; every writing row's reference does its set's durable work directly (its "
           "files written beside, flushed each with its folder up to " + std::to_string(kKeszletFajlonkent) +
           " files and by one flush of the file system above, renamed in under new names, the folder flushed)";
  }

 private:
  void Leallitas() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  long long mb_;
  pid_t pid_ = -1;
  long long legkevesebb_ = 1LL << 40, legtobb_ = 0;
};

// The files of the company's shared folders (not their sub-folders) a restore on another
// installation would lack: named by no catalogue entry, or by one marked neither for backup nor as
// a work file. Left out on purpose: the lock and the backup's own package and volume files. The
// per-workstation folders under P are not the company's data.
std::vector<std::string> MentesbolKimaradok() {
  static const AdatFajl* const kSzandekosan[] = {&kZarFajl,         &kCSOMAGfajl,       &kMentesCimkeFajl,
                                                 &kMentesCegNevFajl, &kMentesHosszFajl, &kMentesKotetFajl};
  std::vector<std::string> ki;
  for (Szint szint : {Szint::Ceg, Szint::Ev}) {
    const std::string mappa = SzintMappa(szint);
    for (const std::string& nev : platform::os::ListDir(mappa)) {
      const std::string ut = platform::os::Join(mappa, nev);
      if (platform::os::DirExists(ut)) continue;
      const AdatFajl* f = Azonositas(szint, nev);
      if (f && (f->mentendo || f->munka || std::find(std::begin(kSzandekosan), std::end(kSzandekosan), f) !=
                                               std::end(kSzandekosan)))
        continue;
      ki.push_back(ut);
    }
  }
  return ki;
}

// What every group of rows is given: the office, and the sizes of the data and print layers' rows.
struct Kornyezet {
  const bench::Ceg& c;
  std::string mappa;  // the data layers' rows' own folder
  long long rekordok, fajlok, pdfOldalak, elonezetOldalak;
  bool nagy;
};
using Jelento = std::function<void(Sor)>;

// A group of rows: what one function of the rows times, selected by that function's name. The
// groups run in this order, and a row that changes the office puts it back, so a group finds the
// office as the groups before it left it, whether they ran in this process or in earlier ones.
struct Csoport {
  const char* nev;
  void (*fut)(const Kornyezet&, const Jelento&);
  bool cegMuvelet;   // the company's own operations (the rest: the data and print layers at sizes of their own)
  bool nyomtatFajl;  // reads the list printout's print file `NyomtatasIras` writes
};

#define SOR(F) {#F, [](const Kornyezet& k, const Jelento& j) { j(bench::F(k.c)); }, true, false}
#define SOROK(F) {#F, [](const Kornyezet& k, const Jelento& j) { for (auto& s : bench::F(k.c)) j(std::move(s)); }, true, false}

const std::vector<Csoport>& Csoportok() {
  static const std::vector<Csoport> g{
      SOR(CegevNyitasa),
      SOR(AdatbazisFrissitese),
      SOR(HaviAdatokRendezeseSor),
      SOR(JogcimlistaRendezese),
      SOR(CegRegiszterRendezese),
      SOROK(TorzsfajlokOlvasasa),
      SOR(DolgozoLista),
      SOR(DolgozoListaSzurve),
      {"DolgozoListaNyomtatasSor",
       [](const Kornyezet& k, const Jelento& j) {
         j(bench::DolgozoListaNyomtatasSor(k.c, false));
         j(bench::DolgozoListaNyomtatasSor(k.c, true));
       },
       true, false},
      SOR(DolgozoListaEgyedi),
      SOR(RegiszterLista),
      SOR(HaviSzamfejtesMindenkinek),
      SOROK(RogzitesEsTorles),
      SOR(EgyBerlap),
      SOR(HaviAdatEllenorzesSor),
      SOR(TaroltMunkaidoLista),
      SOR(TaroltTetelekEllenorzeseSor),
      SOROK(KifizetesSorok),
      SOROK(StatisztikaSorok),
      SOROK(SzabadsagSorok),
      SOROK(ListaSorok),
      SOROK(EvesTablaSorok),
      SOROK(JogcimTablaSorok),
      SOR(UtalasTablaFeltoltes),
      SOR(UtalasOsszesitoSor),
      SOR(UtalasOsszesitoLejartSzamlakkal),
      SOR(EvesIgazolasExport),
      SOR(CsoportosAtutalasSor),
      SOR(HetiExportSor),
      SOR(AtemelesSor),
      SOR(EvNyitasSor),
      SOR(Bevallas1508Sor),
      SOR(EvesIgazolasNyomtatas),
      SOR(KilepoAdatlapok),
      SOR(AllaskeresoLapok),
      SOR(BelepoPapirokSor),
      SOR(NYENYIlapok),
      SOR(SzabadsagKartonok),
      SOR(BerKartonok),
      SOROK(IgazolasSorok),
      SOR(JelenletiIvek),
      SOR(FoglalkoztatasiNaptarak),
      SOR(KilepoMunkaltatoiEsTartasi),
      SOR(KilepoEkho),
      SOR(Bevallas1558Sor),
      SOROK(BerszamfejtesAblak),
      SOROK(MentesSorok),
      SOR(JogcimCsereSor),
      SOROK(KarbantartasSorok),
      SOROK(TomegesKarbantartasSorok),
      {"KozosRendezes",
       [](const Kornyezet& k, const Jelento& j) {
         std::vector<long long> meretek{k.rekordok};
         if (k.nagy) meretek.push_back(10 * k.rekordok);
         for (long long r : meretek) {
           j(bench::KozosRendezes(k.mappa, r, bench::Sorrend::MasodikSzamfejtesVegen));
           j(bench::KozosRendezes(k.mappa, r, bench::Sorrend::FelLe));
           j(bench::SorosOlvasas(k.mappa, r));
           j(bench::VeletlenOlvasas(k.mappa, r));
         }
       },
       false, false},
      {"JogEllenorzesBelepeskor", [](const Kornyezet& k, const Jelento& j) { j(bench::JogEllenorzesBelepeskor(k.c)); },
       false, false},
      {"FajlokLetrehozasa", [](const Kornyezet& k, const Jelento& j) { j(bench::FajlokLetrehozasa(k.mappa, k.fajlok)); },
       false, false},
      {"XlsxOlvasas", [](const Kornyezet& k, const Jelento& j) { j(bench::XlsxOlvasas(k.mappa, k.rekordok)); }, false,
       false},
      {"XlsOlvasas", [](const Kornyezet& k, const Jelento& j) { j(bench::XlsOlvasas(k.mappa, k.rekordok)); }, false,
       false},
      {"ElonezetElsoLapozas",
       [](const Kornyezet& k, const Jelento& j) { j(bench::ElonezetElsoLapozas(k.elonezetOldalak)); }, false, true},
      {"ElonezetLapozas", [](const Kornyezet& k, const Jelento& j) { j(bench::ElonezetLapozas(k.elonezetOldalak)); },
       false, true},
      {"ElonezetUtolsoOldal",
       [](const Kornyezet& k, const Jelento& j) { j(bench::ElonezetUtolsoOldal(k.elonezetOldalak)); }, false, true},
      // Last: the Qt application it starts is not to be copied into the child processes above.
      {"PdfNyomtatas", [](const Kornyezet& k, const Jelento& j) { j(bench::PdfNyomtatas(k.mappa, k.pdfOldalak)); },
       false, true},
      {"EgeszHonap", [](const Kornyezet& k, const Jelento& j) { j(bench::EgeszHonap(k.c)); }, false, false},
  };
  return g;
}

#undef SOR
#undef SOROK

// Whether the group named `nev` is selected: --row picks the groups whose name holds one of its
// comma-separated texts, --group those whose name is one of them exactly.
bool Kivalasztva(const Beallitas& b, const std::string& nev) {
  if (b.sor.empty() && b.csoport.empty()) return true;
  auto van = [&](const std::string& lista, bool pontos) {
    std::stringstream ss(lista);
    for (std::string t; std::getline(ss, t, ',');)
      if (!t.empty() && (pontos ? nev == t : nev.find(t) != std::string::npos)) return true;
    return false;
  };
  return (!b.sor.empty() && van(b.sor, false)) || (!b.csoport.empty() && van(b.csoport, true));
}

// One pass: generate the company of `dolgozok` employees (or open the office kept at --office)
// and time every selected group of rows.
std::vector<Sor> Meresek(const Beallitas& b, std::string* feltetel = nullptr) {
  const long long n = b.dolgozok;
  std::unique_ptr<bench::Munkaterulet> m = b.iroda.empty() ? std::make_unique<bench::Munkaterulet>()
                                                           : std::make_unique<bench::Munkaterulet>(b.iroda);
  const std::string mappa = m->gyoker + "/meres";
  fs::create_directories(mappa);

  std::vector<Sor> sorok;
  // --catalogue: the company is walked after every operation, so that a file one operation
  // writes and a later one removes is named too.
  std::vector<std::string> kimaradok;
  auto jelent = [&](Sor s) {
    if (b.katalogus)
      for (const std::string& ut : MentesbolKimaradok()) kimaradok.push_back(s.muvelet + ": " + ut);
    // What the program does when the operation's menu item returns: what it kept of the files goes.
    MegtartottAdatokElengedese();
    // The headless stand-in of the screen logs every message box, where a real screen keeps none.
    ui::headless::ClearLog();
    std::cerr << "  " << s.muvelet << " (" << Ezres(s.n) << "): "
              << (s.hiba.empty() ? Ido(bench::Median(s.cpu)) + " processor, " + Ido(bench::Median(s.ido)) + " wall"
                                 : s.hiba)
              << "; resident after it: " << bench::RezidensMiBTrimUtan() << " MiB\n";
    sorok.push_back(std::move(s));
  };

  const double t0 = bench::Most();
  bench::Ceg c;
  if (b.iroda.empty() || b.irodaKeszites) {
    std::cerr << "salvix_bench: generating a company year of " << Ezres(n) << " employees in " << m->gyoker << "\n";
    c = bench::CegGeneralas(*m, static_cast<int>(n), 1000, 10);
    std::cerr << "  generated " << Ezres(c.dolgozok) << " employees, " << Ezres(c.jogviszonyok)
              << " relationships, " << Ezres(c.allandoTetelek) << " standing items, " << Ezres(c.letiltasok)
              << " garnishments, " << Ezres(c.cegek) << " companies, " << Ezres(c.jogok) << " rights in "
              << Ido(bench::Most() - t0) << "\n";
  } else {
    c = bench::CegMegnyitas(*m);
    if (c.dolgozok != n)
      throw std::runtime_error("the office at " + b.iroda + " has " + std::to_string(c.dolgozok) + " employees, not " +
                               std::to_string(n));
  }
  if (b.irodaKeszites) {
    bench::CegIras(*m, c);
    return sorok;
  }
  // Stopped before the office goes.
  std::unique_ptr<LemezTerhelo> terhelo;
  if (b.terhelo) {
    std::cerr << "salvix_bench: another process keeps " << b.terhelo << " MB unwritten beside the rows\n";
    terhelo = std::make_unique<LemezTerhelo>(m->gyoker, b.terhelo);
  }

  const Kornyezet k{c, mappa, 20 * n, std::max(1LL, n / 5), std::max(1LL, n / 5), n, b.nagy};
  bool nyomtatFajl = false;
  auto futtat = [&](const Csoport& g) {
    if (!Kivalasztva(b, g.nev)) return;
    if (g.nyomtatFajl && !nyomtatFajl) {
      bench::NyomtatasIras(k.elonezetOldalak);
      nyomtatFajl = true;
    }
    g.fut(k, jelent);
    if (terhelo) terhelo->Minta();
  };
  for (const Csoport& g : Csoportok())
    if (g.cegMuvelet) futtat(g);
  // Backup and restore take what the catalogue names: a file the operations above left in the
  // company's folders that it does not name would be lost on a restore.
  if (b.katalogus) {
    const auto kivul = KatalogonKivuliFajlok();
    for (const auto& ut : kivul) std::cerr << "salvix_bench: not in the data-file catalogue: " << ut << "\n";
    if (!kivul.empty()) throw std::runtime_error(std::to_string(kivul.size()) + " file(s) outside the catalogue");
    for (const auto& k : kimaradok) std::cerr << "salvix_bench: not marked for backup after " << k << "\n";
    if (!kimaradok.empty())
      throw std::runtime_error(std::to_string(kimaradok.size()) + " file(s) a backup would leave out");
    std::cerr << "salvix_bench: every file of the company's folders is in the data-file catalogue\n";
    return sorok;
  }
  for (const Csoport& g : Csoportok())
    if (!g.cegMuvelet) futtat(g);
  if (terhelo && feltetel) *feltetel = terhelo->Szoveg();
  return sorok;
}

std::string Csucs(long mib) { return mib < 0 ? std::string("-") : Ezres(mib); }

// A row stopped after one run by the time allowance says so: its figure is one run, not a median.
std::string Megjegyzes(const Sor& s, int futasok) {
  if (!s.hiba.empty() || futasok <= 1 || s.ido.size() != 1) return s.megjegyzes;
  const std::string egyszer = "ran once: one run took longer than the time allowance";
  return s.megjegyzes.empty() ? egyszer : egyszer + "; " + s.megjegyzes;
}

std::string Egyszeri(const std::vector<Sor>& sorok, long long dolgozok, int futasok, const Gep& gep) {
  std::vector<std::vector<std::string>> t;
  for (const auto& s : sorok) {
    const double med = bench::Median(s.ido), ref = bench::Median(s.ref), cpu = bench::Median(s.cpu),
                 refCpu = bench::Median(s.refCpu);
    const std::string refOszlop = s.ref.empty() ? "-" : Ido(ref), refCpuOszlop = s.refCpu.empty() ? "-" : Ido(refCpu);
    if (!s.hiba.empty())
      t.push_back({s.muvelet, Ezres(s.n), "-", s.hiba, "-", "-", s.referencia, refOszlop, refCpuOszlop, "-",
                   Csucs(s.csucsMiB), Megjegyzes(s, futasok)});
    else
      t.push_back({s.muvelet, Ezres(s.n), std::to_string(s.ido.size()), Ido(med), Ido(cpu),
                   s.lapHibak.empty() ? "-" : Ezres(std::llround(bench::Median(s.lapHibak))), s.referencia, refOszlop,
                   refCpuOszlop, Arany(cpu, refCpu), Csucs(s.csucsMiB), Megjegyzes(s, futasok)});
  }
  const bench::Ismetles& is = bench::Ismetlesek();
  char futasSzoveg[512];
  std::snprintf(futasSzoveg, sizeof futasSzoveg,
                "median of %d run%s, more for a row whose runs take under %g s together (at most %d), fewer once a "
                "row's runs and references take %g s, after an untimed first run of the row and of its reference; "
                "every run starts with the program's kept data let go, as a menu item does",
                futasok, futasok == 1 ? "" : "s", is.legalabb, std::max(futasok, is.legtobb), is.keret);
  return "Salvix benchmark, " + Ezres(dolgozok) + " employees (" + futasSzoveg +
         "; each run paired with a run of its reference; processor time is user + system, the ratio is of "
         "processor times; page faults are the operation's, a median as the times, memory it took fresh; " +
         (bench::Ismetlesek().hideg ? std::string("every run starts with the processor's caches emptied")
                                    : std::string("the caches kept warm between runs")) +
         ")\n\nMeasured on " + gep.Szoveg() + ".\n\n" +
         Tablazat({"Operation", "N", "runs", "wall", "processor", "page faults", "reference", "reference wall",
                   "reference processor", "ratio", "peak MiB", "note"},
                  t);
}

// --- Growth: every group of rows at each size, back to back -------------------------------------

// The largest of the rows' own peaks (each row's peak resident memory, counted afresh for it in
// this process or in its child process) and the row it belongs to; -1 when no row has one. The
// pass's own getrusage would not do: a row in a child process is not in it, and every row resets
// the process's peak count, so it holds little more than the last rows' peaks.
std::pair<long, std::string> LegnagyobbCsucs(const std::vector<Sor>& sorok) {
  std::pair<long, std::string> m{-1, {}};
  for (const auto& s : sorok)
    if (s.csucsMiB > m.first) m = {s.csucsMiB, s.muvelet};
  return m;
}

// The rows a growth child hands its parent, whole (every run's figures), one row a line of
// tab-separated fields; a text loses its tabs and line breaks.
std::string TsvSzoveg(std::string s) {
  for (char& ch : s)
    if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
  return s;
}

std::string TsvSzamok(const std::vector<double>& v) {
  std::string out;
  char b[40];
  for (double x : v) {
    std::snprintf(b, sizeof b, "%.17g", x);
    out += (out.empty() ? "" : " ") + std::string(b);
  }
  return out;
}

std::vector<double> TsvSzamokOlvasasa(const std::string& s) {
  std::vector<double> v;
  std::istringstream in(s);
  for (double x; in >> x;) v.push_back(x);
  if (!in.eof()) throw std::runtime_error("unreadable figures: " + s);
  return v;
}

void TsvIras(const std::string& ut, const std::vector<Sor>& sorok) {
  std::ofstream f(ut, std::ios::trunc);
  for (const auto& s : sorok)
    f << TsvSzoveg(s.muvelet) << '\t' << s.n << '\t' << TsvSzoveg(s.referencia) << '\t' << TsvSzoveg(s.megjegyzes)
      << '\t' << TsvSzoveg(s.hiba) << '\t' << s.csucsMiB << '\t' << TsvSzamok(s.ido) << '\t' << TsvSzamok(s.ref)
      << '\t' << TsvSzamok(s.cpu) << '\t' << TsvSzamok(s.refCpu) << '\t' << TsvSzamok(s.lapHibak) << '\n';
  f.close();
  if (!f) throw std::runtime_error("cannot write " + ut);
}

std::vector<Sor> TsvOlvasas(const std::string& ut) {
  std::ifstream f(ut);
  if (!f) throw std::runtime_error("cannot read " + ut);
  std::vector<Sor> v;
  for (std::string sor; std::getline(f, sor);) {
    std::vector<std::string> m;
    std::istringstream in(sor);
    for (std::string t; std::getline(in, t, '\t');) m.push_back(t);
    if (!sor.empty() && sor.back() == '\t') m.emplace_back();
    if (m.size() != 11) throw std::runtime_error("unreadable row in " + ut + ": " + sor);
    Sor s;
    s.muvelet = m[0];
    s.n = std::stoll(m[1]);
    s.referencia = m[2];
    s.megjegyzes = m[3];
    s.hiba = m[4];
    s.csucsMiB = std::stol(m[5]);
    s.ido = TsvSzamokOlvasasa(m[6]);
    s.ref = TsvSzamokOlvasasa(m[7]);
    s.cpu = TsvSzamokOlvasasa(m[8]);
    s.refCpu = TsvSzamokOlvasasa(m[9]);
    s.lapHibak = TsvSzamokOlvasasa(m[10]);
    v.push_back(std::move(s));
  }
  if (f.bad()) throw std::runtime_error("cannot read " + ut);
  return v;
}

// A signal that stops the growth run (Ctrl-C, a kill): the child at work is stopped too, and the
// offices go before the run ends.
volatile std::sig_atomic_t megszakitoJel = 0;
extern "C" void MegszakitoJel(int jel) { megszakitoJel = jel; }

// The offices of a growth run under the temporary folder, one a size, kept while the run lasts
// and removed when it ends in whatever way it ends but a kill that cannot be caught.
struct Irodak {
  std::string gyoker = (fs::temp_directory_path() / ("salvix-bench-growth-" + std::to_string(::getpid()))).string();
  Irodak() { fs::create_directories(gyoker); }
  ~Irodak() { bench::Torol(gyoker); }
  Irodak(const Irodak&) = delete;
  Irodak& operator=(const Irodak&) = delete;
  std::string Iroda(long long n) const { return gyoker + "/office-" + std::to_string(n); }
};

std::string SzabadHely(const std::string& ut) {
  struct statfs f {};
  if (::statfs(ut.c_str(), &f) != 0) return "free space unknown";
  char b[64];
  std::snprintf(b, sizeof b, "%.1f GB free",
                static_cast<double>(f.f_bavail) * static_cast<double>(f.f_bsize) / 1e9);
  return b;
}

// The figures of one row at one size, as the growth table compares them.
struct Nyers {
  const Sor* s = nullptr;
  double med = 0, cpu = 0, refCpu = 0, lapHibak = -1;
  bool Jo() const { return s && s->hiba.empty(); }
};

Nyers Nyerse(const Sor* s) {
  Nyers x;
  if (!s) return x;
  x.s = s;
  x.med = bench::Median(s->ido);
  x.cpu = bench::Median(s->cpu);
  x.refCpu = s->refCpu.empty() ? 0 : bench::Median(s->refCpu);
  x.lapHibak = s->lapHibak.empty() ? -1 : bench::Median(s->lapHibak);
  return x;
}

std::string Tenyezo(double a, double b) {
  if (!(a > 0) || !(b >= 0)) return "-";
  char t[32];
  std::snprintf(t, sizeof t, "%.1fx", b / a);
  return t;
}

// A row timed again in another process joins its earlier runs; a run that failed keeps its
// failure, since a row that crashes once is not made good by another process.
void Egyesites(std::vector<Sor>& sorok, Sor uj) {
  const auto it = std::find_if(sorok.begin(), sorok.end(), [&](const Sor& s) { return s.muvelet == uj.muvelet; });
  if (it == sorok.end()) {
    sorok.push_back(std::move(uj));
    return;
  }
  Sor& s = *it;
  if (!s.hiba.empty()) return;
  if (!uj.hiba.empty()) {
    s = std::move(uj);
    return;
  }
  for (auto [ide, innen] : {std::pair{&s.ido, &uj.ido}, std::pair{&s.ref, &uj.ref}, std::pair{&s.cpu, &uj.cpu},
                            std::pair{&s.refCpu, &uj.refCpu}, std::pair{&s.lapHibak, &uj.lapHibak}})
    ide->insert(ide->end(), innen->begin(), innen->end());
  s.csucsMiB = std::max(s.csucsMiB, uj.csucsMiB);
}

int Novekedes(const Beallitas& b) {
  const double kezdet = bench::Most();
  struct sigaction sa {};
  sa.sa_handler = MegszakitoJel;  // no SA_RESTART: the wait for a child hears of the signal
  sigemptyset(&sa.sa_mask);
  for (int jel : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(jel, &sa, nullptr);
  const std::vector<long long>& meretek = b.meretek;
  const size_t db = meretek.size();
  Gep gep;
  gep.elotte = Terheles();
  const std::string szabad = SzabadHely(fs::temp_directory_path().string());
  Irodak irodak;
  const std::string tsv = irodak.gyoker + "/rows.tsv";
  const auto megszakitva = [] { return megszakitoJel != 0; };
  // What a child leaves in the temporary folder when it is stopped goes with the offices.
  const std::vector<std::string> gyerekKornyezet{"TMPDIR=" + irodak.gyoker};
  auto kozos = [&](long long n) {
    std::vector<std::string> argv{"/proc/self/exe", "--employees", std::to_string(n), "--runs",
                                  std::to_string(bench::Ismetlesek().futasok), "--min-time",
                                  std::to_string(bench::Ismetlesek().legalabb), "--frame",
                                  std::to_string(bench::Ismetlesek().keret), "--limit",
                                  std::to_string(static_cast<long long>(bench::Ismetlesek().gyerekKorlat))};
    if (!bench::Ismetlesek().hideg) argv.push_back("--warm");
    return argv;
  };
  std::vector<std::string> hibak;  // the children that failed

  // First the offices, each generated once in a process of its own and kept.
  std::vector<bool> van(db, false);
  for (size_t i = 0; i < db && !megszakitva(); ++i) {
    std::cerr << "salvix_bench --growth: generating the office of " << Ezres(meretek[i]) << " employees\n";
    auto argv = kozos(meretek[i]);
    argv.insert(argv.end(), {"--make-office", irodak.Iroda(meretek[i])});
    try {
      bench::Futtat(argv, {}, gyerekKornyezet, true, megszakitva);
      van[i] = true;
    } catch (const std::exception& e) {
      if (!megszakitva()) hibak.push_back("generating the office of " + Ezres(meretek[i]) + " employees: " + e.what());
    }
  }
  const double generalva = bench::Most();

  // Then every group at each size, one after the other, each in a child process that opens the
  // size's office: the sizes of a row are timed minutes apart no more. With --processes P each
  // group runs P times at every size, each time in fresh processes, and a row's runs at a size are
  // pooled: one process can run a few tenths faster or slower throughout than the next, and a
  // median over several processes keeps that out of the growth factor.
  std::vector<std::vector<Sor>> meresek(db);
  std::vector<std::string> sorrend;  // the rows' names in the order they ran
  for (const Csoport& g : Csoportok()) {
    if (megszakitva()) break;
    if (!Kivalasztva(b, g.nev)) continue;
    std::vector<std::string> nevek;
    for (size_t k = 0; k < db * static_cast<size_t>(b.folyamatok) && !megszakitva(); ++k) {
      const size_t i = k % db;
      if (!van[i]) continue;
      std::cerr << "salvix_bench --growth: " << g.nev << " at " << Ezres(meretek[i]) << " employees";
      if (b.folyamatok > 1) std::cerr << " (process " << k / db + 1 << " of " << b.folyamatok << ")";
      std::cerr << "\n";
      auto argv = kozos(meretek[i]);
      argv.insert(argv.end(), {"--office", irodak.Iroda(meretek[i]), "--group", g.nev, "--tsv", tsv});
      std::error_code ec;
      fs::remove(tsv, ec);
      try {
        bench::Futtat(argv, {}, gyerekKornyezet, true, megszakitva);
        std::vector<Sor> sorok = TsvOlvasas(tsv);
        if (sorok.size() > nevek.size()) {
          nevek.clear();
          for (const auto& s : sorok) nevek.push_back(s.muvelet);
        }
        for (auto& s : sorok) Egyesites(meresek[i], std::move(s));
      } catch (const std::exception& e) {
        if (!megszakitva()) hibak.push_back(std::string(g.nev) + " at " + Ezres(meretek[i]) + " employees: " + e.what());
      }
    }
    for (const auto& nev : nevek)
      if (std::find(sorrend.begin(), sorrend.end(), nev) == sorrend.end()) sorrend.push_back(nev);
  }
  if (megszakitva()) {
    std::cerr << "salvix_bench --growth: stopped by signal " << megszakitoJel << "; the offices are removed\n";
    return 128 + megszakitoJel;
  }
  gep.utana = Terheles();

  // Each size's own table, with every row's reference and notes, beside the growth table.
  const std::string md = b.md.empty() ? ProgramMappa() + "/bench-growth.md" : b.md;
  const std::string mdMappa = fs::path(md).parent_path().empty() ? "." : fs::path(md).parent_path().string();
  for (size_t i = 0; i < db; ++i)
    std::ofstream(mdMappa + "/bench-growth-" + std::to_string(meretek[i]) + ".md", std::ios::trunc)
        << Egyszeri(meresek[i], meretek[i], bench::Ismetlesek().futasok, gep);

  auto keres = [&](size_t i, const std::string& muvelet) -> const Sor* {
    for (const auto& s : meresek[i])
      if (s.muvelet == muvelet) return &s;
    return nullptr;
  };
  // Processor time, with wall time beside it: the machine may be shared, and processor time is
  // what the growth factor compares.
  auto ido = [](const Nyers& x) {
    return !x.s ? std::string("-") : !x.s->hiba.empty() ? x.s->hiba : Ido(x.cpu) + " (" + Ido(x.med) + ")";
  };
  std::vector<std::vector<std::string>> t;
  for (const auto& muvelet : sorrend) {
    std::vector<Nyers> x;
    for (size_t i = 0; i < db; ++i) x.push_back(Nyerse(keres(i, muvelet)));
    std::vector<std::string> sor{muvelet};
    std::string n;
    for (const Nyers& e : x) n += (n.empty() ? "" : " / ") + (e.s ? Ezres(e.s->n) : std::string("-"));
    sor.push_back(n);
    for (const Nyers& e : x) sor.push_back(ido(e));
    std::string refLepesek, hibaLepesek;
    // A step above 12x whose reference grew about as much (its ratio to the reference grew by a
    // fifth at most) is the growth of reading and writing the data once it outgrows the caches,
    // not of the program's own work; the note says which it is, and how the page faults grew,
    // which the machine's load does not move.
    std::string megjegyzes = x.back().s ? Megjegyzes(*x.back().s, bench::Ismetlesek().futasok) : "";
    for (size_t l = 0; l + 1 < db; ++l) {
      const Nyers &a = x[l], &c = x[l + 1];
      const bool mindketto = a.Jo() && c.Jo();
      sor.push_back(mindketto ? Tenyezo(a.cpu, c.cpu) : "-");
      const std::string ref = mindketto && a.refCpu > 0 && c.refCpu > 0 ? Tenyezo(a.refCpu, c.refCpu) : "-";
      const std::string lap = mindketto && a.lapHibak > 0 ? Tenyezo(a.lapHibak, c.lapHibak) : "-";
      refLepesek += (l ? " / " : "") + ref;
      hibaLepesek += (l ? " / " : "") + lap;
      if (!mindketto || a.cpu <= 0 || c.cpu / a.cpu <= 12) continue;
      const std::string lepes = Ezres(meretek[l]) + " -> " + Ezres(meretek[l + 1]) + ": above 12x";
      std::string sz = a.refCpu > 0 && c.refCpu > 0 && (c.cpu / c.refCpu) <= 1.2 * (a.cpu / a.refCpu)
                           ? lepes + " as its reference (" + ref + "), the data outgrowing the caches"
                           : lepes + ", faster than its reference";
      if (lap != "-") sz += "; page faults " + lap;
      megjegyzes += (megjegyzes.empty() ? "" : "; ") + sz;
    }
    sor.push_back(refLepesek);
    sor.push_back(hibaLepesek);
    sor.push_back(x.back().Jo() ? Arany(x.back().cpu, x.back().refCpu) : "-");
    sor.push_back(x.back().s ? Csucs(x.back().s->csucsMiB) : "-");
    sor.push_back(megjegyzes);
    t.push_back(std::move(sor));
  }
  std::vector<std::string> fej{"Operation"};
  std::string meretSzoveg, lepesSzoveg;
  for (size_t i = 0; i < db; ++i) meretSzoveg += (i ? " / " : "") + Ezres(meretek[i]);
  fej.push_back("N at " + meretSzoveg);
  for (size_t i = 0; i < db; ++i) fej.push_back("at " + Ezres(meretek[i]));
  for (size_t l = 0; l + 1 < db; ++l) fej.push_back("growth " + Ezres(meretek[l]) + " -> " + Ezres(meretek[l + 1]));
  const std::string utolso = Ezres(meretek.back());
  for (const std::string& f :
       {std::string("reference's growth, the same steps"), std::string("page faults' growth, the same steps"),
        "ratio to reference at " + utolso, "peak MiB at " + utolso, "note at " + utolso})
    fej.push_back(f);

  std::string csucs;
  for (size_t i = 0; i < db; ++i)
    if (const auto [mib, sor] = LegnagyobbCsucs(meresek[i]); mib >= 0)
      csucs += (csucs.empty() ? "" : "; ") + Ezres(meretek[i]) + ": " + Ezres(mib) + " MiB (" + sor + ")";
  std::string meretLista;
  for (size_t i = 0; i < db; ++i) meretLista += (i ? " to " : "") + Ezres(meretek[i]);
  std::string hibaLista;
  for (const auto& h : hibak) hibaLista += "\n- " + h;
  char eltelt[160];
  std::snprintf(eltelt, sizeof eltelt, " The run took %.1f minutes, %.1f of them generating the offices.",
                (bench::Most() - kezdet) / 60, (generalva - kezdet) / 60);
  Kiiras("Salvix benchmark, growth from " + meretLista +
             " employees (each step x10 in employees; linear growth shows as 10x, n log n as about 12x; the "
             "register rows stay at 1,000 companies). Each group of rows was timed at every size back to back: "
             "each office was generated once beforehand and kept, and the group ran at each size in a child "
             "process of its own that opened that size's office, in the order of a single pass, so the machine's "
             "drift over the run stays out of a row's growth factor. " +
             (b.folyamatok > 1 ? "Each group ran " + std::to_string(b.folyamatok) +
                                     " times at every size, each time in new child processes, and a row's timed "
                                     "runs at a size are pooled from all of them. "
                               : std::string()) +
             "Times are processor time (user + system) "
             "with wall time in brackets, each the median of a row's timed runs, after an untimed first run of the "
             "row and of its reference at every size, every run starting with the program's kept data let go; the "
             "factors compare processor times, and the page faults' factors the medians of the operation's page "
             "faults; " +
             std::string(bench::Ismetlesek().hideg ? "every run starts with the processor's caches emptied."
                                                   : "the caches kept warm between runs.") +
             std::string(eltelt) +
             " The largest peak resident memory of a row at each size (each row's own peak, whether it ran in its "
             "group's process or in a child process of its own; generating the office is not a row): " +
             (csucs.empty() ? std::string("none measured") : csucs) + ".\n\nMeasured on " + gep.Szoveg() + ", " +
             szabad + " there at the start.\n\n" + Tablazat(fej, t) +
             (hibak.empty() ? std::string() : "\nChild processes that failed:" + hibaLista + "\n"),
         md);
  return hibak.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The desktop parts the print row uses run without a display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const Beallitas b = Argumentumok(argc, argv);
  // A group's name mistyped would time nothing and say nothing.
  std::stringstream csoportok(b.csoport);
  for (std::string nev; std::getline(csoportok, nev, ',');)
    if (!nev.empty() && std::none_of(Csoportok().begin(), Csoportok().end(),
                                     [&](const Csoport& g) { return nev == g.nev; })) {
      std::cerr << "salvix_bench: no group of rows is named " << nev << "\n";
      return 2;
    }
  try {
    if (b.novekedes) return Novekedes(b);
    if (!b.irodaKeszites) bench::HidegPufferKiB();  // made and touched now, so that every memory figure can leave it out
    Gep gep;
    gep.elotte = Terheles();
    const auto sorok = Meresek(b, &gep.feltetel);
    gep.utana = Terheles();
    if (b.irodaKeszites) return 0;
    // A growth child hands its rows to the parent, which prints the tables.
    if (!b.tsv.empty()) {
      TsvIras(b.tsv, sorok);
      if (b.md.empty()) return 0;
    }
    const std::string tabla = Egyszeri(sorok, b.dolgozok, bench::Ismetlesek().futasok, gep);
    Kiiras(tabla, b.md.empty() ? ProgramMappa() + "/bench.md" : b.md);
    // A row that failed measured nothing: the run says so in its status too, so that the small
    // office run by the tests stops a change that breaks an operation the table would only mark.
    const auto hibas = std::count_if(sorok.begin(), sorok.end(), [](const Sor& s) { return !s.hiba.empty(); });
    if (hibas) {
      std::cerr << "salvix_bench: " << hibas << " row(s) failed\n";
      return 3;
    }
  } catch (const std::exception& e) {
    std::cerr << "salvix_bench: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// The benchmark of a large payroll office: generates a company year, times every operation the
// program has over it, and prints one table with each operation's median beside its reference.
//
//   salvix_bench [--employees N] [--large] [--runs K] [--limit S] [--md FILE]
//   salvix_bench --growth [--runs K] [--limit S]   the same at 500, 5,000 and 50,000 employees
// --large adds the record-file rows at ten times their size; --month-only times the whole-month row
// alone; --row NAME only the rows whose function's name holds NAME (e.g. --row Kilepo,NYENYI); --runs K
// runs each row K times (default 5) after an untimed first run, a row of short runs more, until its
// runs take 0.2 s (at most 21; --min-time S sets that time, 0 none), and a slow row fewer, once its
// runs and references take 8 s; --limit
// stops a row that runs in a child process (the sorts, the spreadsheet) after S seconds; --warm
// leaves the processor's caches as the last run left them instead of emptying them before each run.
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Ceg.h"
#include "bench/Meres.h"
#include "bench/Sorok.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/MegtartottAdatok.h"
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
  bool csakHonap = false;  // only the whole-month row, for profiling it
  std::string sor;         // only the rows whose function name holds this
  std::string md;   // the markdown copy of the table; empty: beside the program
  std::string tsv;  // growth passes: the raw rows for the parent
  bool katalogus = false;  // the company's operations only, then every file checked against the catalogue
};

[[noreturn]] void Hasznalat() {
  std::cerr << "usage: salvix_bench [--employees N] [--large] [--month-only] [--row NAME] [--runs K] [--min-time S] [--limit S] [--warm] [--md FILE] [--catalogue]\n"
               "       salvix_bench --growth [--runs K] [--min-time S] [--limit S] [--warm]\n";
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
    else if (a == "--large") b.nagy = true;
    else if (a == "--month-only") b.csakHonap = true;
    else if (a == "--row") b.sor = kov();
    else if (a == "--runs") bench::Ismetlesek().futasok = static_cast<int>(Szam(kov()));
    else if (a == "--min-time") bench::Ismetlesek().legalabb = Tizedes(kov());
    else if (a == "--limit") bench::Ismetlesek().gyerekKorlat = static_cast<double>(Szam(kov()));
    else if (a == "--md") b.md = kov();
    else if (a == "--tsv") b.tsv = kov();
    else if (a == "--catalogue") b.katalogus = true;
    else if (a == "--warm") bench::Ismetlesek().hideg = false;
    else Hasznalat();
  }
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
  std::string Szoveg() const {
    return std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " processors; load average (1 / 5 / 15 min) " + elotte +
           " at the start, " + utana + " at the end; the data " + AdatHelye();
  }
};

void Kiiras(const std::string& szoveg, const std::string& md) {
  std::cout << szoveg << std::flush;
  if (md.empty()) return;
  std::ofstream f(md, std::ios::trunc);
  f << szoveg;
  std::cerr << "(table written to " << md << ")\n";
}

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

// One pass: generate the company of `dolgozok` employees and time every row.
std::vector<Sor> Meresek(const Beallitas& b) {
  const long long n = b.dolgozok;
  const long long rekordok = 20 * n, fajlok = std::max(1LL, n / 5), pdfOldalak = std::max(1LL, n / 5),
                  elonezetOldalak = n;
  bench::Munkaterulet m;
  const std::string mappa = m.gyoker + "/meres";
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

  std::cerr << "salvix_bench: generating a company year of " << Ezres(n) << " employees in " << m.gyoker << "\n";
  const double t0 = bench::Most();
  const bench::Ceg c = bench::CegGeneralas(m, static_cast<int>(n), 1000, 10);
  std::cerr << "  generated " << Ezres(c.dolgozok) << " employees, " << Ezres(c.jogviszonyok) << " relationships, "
            << Ezres(c.allandoTetelek) << " standing items, " << Ezres(c.letiltasok) << " garnishments, "
            << Ezres(c.cegek) << " companies, " << Ezres(c.jogok) << " rights in " << Ido(bench::Most() - t0) << "\n";

  // --row: only the rows whose function name holds one of the comma-separated texts (a row's
  // memory or profile alone).
  auto kell = [&](const char* sor) {
    if (b.sor.empty()) return true;
    std::stringstream ss(b.sor);
    for (std::string t; std::getline(ss, t, ',');)
      if (!t.empty() && std::string(sor).find(t) != std::string::npos) return true;
    return false;
  };
  if (b.csakHonap) {
    jelent(bench::EgeszHonap(c));
    return sorok;
  }
  if (kell("CegevNyitasa")) jelent(bench::CegevNyitasa(c));
  if (kell("AdatbazisFrissitese")) jelent(bench::AdatbazisFrissitese(c));
  if (kell("HaviAdatokRendezeseSor")) jelent(bench::HaviAdatokRendezeseSor(c));
  if (kell("JogcimlistaRendezese")) jelent(bench::JogcimlistaRendezese(c));
  if (kell("CegRegiszterRendezese")) jelent(bench::CegRegiszterRendezese(c));
  if (kell("TorzsfajlokOlvasasa")) for (auto& s : bench::TorzsfajlokOlvasasa(c)) jelent(std::move(s));
  if (kell("DolgozoLista")) jelent(bench::DolgozoLista(c));
  if (kell("DolgozoListaSzurve")) jelent(bench::DolgozoListaSzurve(c));
  if (kell("DolgozoListaNyomtatasSor")) jelent(bench::DolgozoListaNyomtatasSor(c, false));
  if (kell("DolgozoListaNyomtatasSor")) jelent(bench::DolgozoListaNyomtatasSor(c, true));
  if (kell("DolgozoListaEgyedi")) jelent(bench::DolgozoListaEgyedi(c));
  if (kell("RegiszterLista")) jelent(bench::RegiszterLista(c));
  if (kell("HaviSzamfejtesMindenkinek")) jelent(bench::HaviSzamfejtesMindenkinek(c));
  if (kell("RogzitesEsTorles")) for (auto& s : bench::RogzitesEsTorles(c)) jelent(std::move(s));
  if (kell("EgyBerlap")) jelent(bench::EgyBerlap(c));
  if (kell("HaviAdatEllenorzesSor")) jelent(bench::HaviAdatEllenorzesSor(c));
  if (kell("TaroltMunkaidoLista")) jelent(bench::TaroltMunkaidoLista(c));
  if (kell("TaroltTetelekEllenorzeseSor")) jelent(bench::TaroltTetelekEllenorzeseSor(c));
  if (kell("KifizetesSorok")) for (auto& s : bench::KifizetesSorok(c)) jelent(std::move(s));
  if (kell("StatisztikaSorok")) for (auto& s : bench::StatisztikaSorok(c)) jelent(std::move(s));
  if (kell("SzabadsagSorok")) for (auto& s : bench::SzabadsagSorok(c)) jelent(std::move(s));
  if (kell("ListaSorok")) for (auto& s : bench::ListaSorok(c)) jelent(std::move(s));
  if (kell("EvesTablaSorok")) for (auto& s : bench::EvesTablaSorok(c)) jelent(std::move(s));
  if (kell("JogcimTablaSorok")) for (auto& s : bench::JogcimTablaSorok(c)) jelent(std::move(s));
  if (kell("UtalasTablaFeltoltes")) jelent(bench::UtalasTablaFeltoltes(c));
  if (kell("UtalasOsszesitoSor")) jelent(bench::UtalasOsszesitoSor(c));
  if (kell("UtalasOsszesitoLejartSzamlakkal")) jelent(bench::UtalasOsszesitoLejartSzamlakkal(c));
  if (kell("EvesIgazolasExport")) jelent(bench::EvesIgazolasExport(c));
  if (kell("CsoportosAtutalasSor")) jelent(bench::CsoportosAtutalasSor(c));
  if (kell("AtemelesSor")) jelent(bench::AtemelesSor(c));
  if (kell("EvNyitasSor")) jelent(bench::EvNyitasSor(c));
  if (kell("Bevallas1508Sor")) jelent(bench::Bevallas1508Sor(c));
  if (kell("EvesIgazolasNyomtatas")) jelent(bench::EvesIgazolasNyomtatas(c));
  if (kell("KilepoAdatlapok")) jelent(bench::KilepoAdatlapok(c));
  if (kell("AllaskeresoLapok")) jelent(bench::AllaskeresoLapok(c));
  if (kell("BelepoPapirokSor")) jelent(bench::BelepoPapirokSor(c));
  if (kell("NYENYIlapok")) jelent(bench::NYENYIlapok(c));
  if (kell("SzabadsagKartonok")) jelent(bench::SzabadsagKartonok(c));
  if (kell("BerKartonok")) jelent(bench::BerKartonok(c));
  if (kell("IgazolasSorok")) for (auto& s : bench::IgazolasSorok(c)) jelent(std::move(s));
  if (kell("JelenletiIvek")) jelent(bench::JelenletiIvek(c));
  if (kell("FoglalkoztatasiNaptarak")) jelent(bench::FoglalkoztatasiNaptarak(c));
  if (kell("KilepoMunkaltatoiEsTartasi")) jelent(bench::KilepoMunkaltatoiEsTartasi(c));
  if (kell("KilepoEkho")) jelent(bench::KilepoEkho(c));
  if (kell("Bevallas1558Sor")) jelent(bench::Bevallas1558Sor(c));
  if (kell("BerszamfejtesAblak")) for (auto& s : bench::BerszamfejtesAblak(c)) jelent(std::move(s));
  if (kell("MentesSorok")) for (auto& s : bench::MentesSorok(c)) jelent(std::move(s));
  if (kell("JogcimCsereSor")) jelent(bench::JogcimCsereSor(c));
  if (kell("KarbantartasSorok")) for (auto& s : bench::KarbantartasSorok(c)) jelent(std::move(s));
  if (kell("TomegesKarbantartasSorok")) for (auto& s : bench::TomegesKarbantartasSorok(c)) jelent(std::move(s));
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

  std::vector<long long> meretek{rekordok};
  if (b.nagy) meretek.push_back(10 * rekordok);
  for (long long r : kell("KozosRendezes") ? meretek : std::vector<long long>{}) {
    jelent(bench::KozosRendezes(mappa, r, bench::Sorrend::MasodikSzamfejtesVegen));
    jelent(bench::KozosRendezes(mappa, r, bench::Sorrend::FelLe));
    jelent(bench::SorosOlvasas(mappa, r));
    jelent(bench::VeletlenOlvasas(mappa, r));
  }
  if (kell("JogEllenorzesBelepeskor")) jelent(bench::JogEllenorzesBelepeskor(c));
  if (kell("FajlokLetrehozasa")) jelent(bench::FajlokLetrehozasa(mappa, fajlok));
  if (kell("XlsxOlvasas")) jelent(bench::XlsxOlvasas(mappa, rekordok));
  if (kell("XlsOlvasas")) jelent(bench::XlsOlvasas(mappa, rekordok));
  if (kell("Elonezet")) bench::NyomtatasIras(elonezetOldalak);
  if (kell("ElonezetElsoLapozas")) jelent(bench::ElonezetElsoLapozas(elonezetOldalak));
  if (kell("ElonezetLapozas")) jelent(bench::ElonezetLapozas(elonezetOldalak));
  if (kell("ElonezetUtolsoOldal")) jelent(bench::ElonezetUtolsoOldal(elonezetOldalak));
  // Last: the Qt application it starts is not to be copied into the child processes above.
  if (kell("PdfNyomtatas")) jelent(bench::PdfNyomtatas(mappa, pdfOldalak));
  if (kell("EgeszHonap")) jelent(bench::EgeszHonap(c));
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
      t.push_back({s.muvelet, Ezres(s.n), "-", s.hiba, "-", s.referencia, refOszlop, refCpuOszlop, "-",
                   Csucs(s.csucsMiB), Megjegyzes(s, futasok)});
    else
      t.push_back({s.muvelet, Ezres(s.n), std::to_string(s.ido.size()), Ido(med), Ido(cpu), s.referencia, refOszlop,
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
         "processor times; " +
         (bench::Ismetlesek().hideg ? std::string("every run starts with the processor's caches emptied")
                                    : std::string("the caches kept warm between runs")) +
         ")\n\nMeasured on " + gep.Szoveg() + ".\n\n" +
         Tablazat({"Operation", "N", "runs", "wall", "processor", "reference", "reference wall",
                   "reference processor", "ratio", "peak MiB", "note"},
                  t);
}

// --- Growth: the same passes in child processes at three sizes ---------------------------------

struct Nyers {
  long long n = 0;
  double med = 0, ref = 0, cpu = 0, refCpu = 0;
  std::string hiba;
  std::string megjegyzes;
  long csucsMiB = -1;
};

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

void TsvIras(const std::string& ut, const std::vector<Sor>& sorok, const Gep& gep) {
  std::ofstream f(ut, std::ios::trunc);
  const auto [csucs, csucsSor] = LegnagyobbCsucs(sorok);
  f << "#peak\t" << csucs << '\t' << csucsSor << '\n';
  f << "#env\t" << gep.Szoveg() << '\n';
  for (const auto& s : sorok)
    f << s.muvelet << '\t' << s.n << '\t' << bench::Median(s.ido) << '\t' << bench::Median(s.ref) << '\t'
      << bench::Median(s.cpu) << '\t' << bench::Median(s.refCpu) << '\t' << Megjegyzes(s, bench::Ismetlesek().futasok) << '\t' << s.hiba << '\t' << s.csucsMiB << '\n';
}

std::vector<std::pair<std::string, Nyers>> TsvOlvasas(const std::string& ut) {
  std::vector<std::pair<std::string, Nyers>> v;
  std::ifstream f(ut);
  for (std::string sor; std::getline(f, sor);) {
    if (sor.rfind("#env\t", 0) == 0) {
      Nyers x;
      x.megjegyzes = sor.substr(5);
      v.push_back({"#env", x});
      continue;
    }
    if (sor.rfind("#peak\t", 0) == 0) {
      Nyers x;
      const size_t tab = sor.find('\t', 6);
      x.n = std::stoll(sor.substr(6, tab == std::string::npos ? std::string::npos : tab - 6));
      if (tab != std::string::npos) x.megjegyzes = sor.substr(tab + 1);
      v.push_back({"#peak", x});
      continue;
    }
    std::istringstream in(sor);
    std::string muvelet, n, med, ref, cpu, refCpu, megjegyzes, hiba, csucs;
    std::getline(in, muvelet, '\t');
    std::getline(in, n, '\t');
    std::getline(in, med, '\t');
    std::getline(in, ref, '\t');
    std::getline(in, cpu, '\t');
    std::getline(in, refCpu, '\t');
    std::getline(in, megjegyzes, '\t');
    std::getline(in, hiba, '\t');
    std::getline(in, csucs);
    v.push_back({muvelet, {std::stoll(n), std::stod(med), std::stod(ref), std::stod(cpu), std::stod(refCpu), hiba,
                           megjegyzes, csucs.empty() ? -1 : std::stol(csucs)}});
  }
  return v;
}

int Novekedes(const Beallitas& b) {
  const double kezdet = bench::Most();
  const std::vector<long long> meretek{500, 5000, 50000};
  std::vector<std::vector<std::pair<std::string, Nyers>>> eredmenyek;
  const std::string ideiglenes = (fs::temp_directory_path() / ("salvix-bench-" + std::to_string(::getpid()))).string();
  for (long long n : meretek) {
    const std::string tsv = ideiglenes + "-" + std::to_string(n) + ".tsv";
    // Each pass's own table, with every row's reference and notes, is kept beside the program.
    const std::string passMd = ProgramMappa() + "/bench-growth-" + std::to_string(n) + ".md";
    std::vector<std::string> argv{"/proc/self/exe", "--employees", std::to_string(n), "--md", passMd, "--tsv", tsv,
                                  "--runs", std::to_string(bench::Ismetlesek().futasok), "--min-time",
                                  std::to_string(bench::Ismetlesek().legalabb), "--limit",
                                  std::to_string(static_cast<long long>(bench::Ismetlesek().gyerekKorlat))};
    if (!bench::Ismetlesek().hideg) argv.push_back("--warm");
    std::cerr << "salvix_bench --growth: pass at " << Ezres(n) << " employees\n";
    try {
      bench::Futtat(argv, {}, {}, true);
    } catch (const std::exception& e) {
      std::cerr << "  the pass at " << Ezres(n) << " employees failed: " << e.what() << "\n";
    }
    eredmenyek.push_back(TsvOlvasas(tsv));
    fs::remove(tsv);
  }
  auto keres = [&](size_t i, const std::string& muvelet) -> const Nyers* {
    for (const auto& [m, x] : eredmenyek[i])
      if (m == muvelet) return &x;
    return nullptr;
  };
  // Processor time, with wall time beside it: the machine may be shared, and processor time is
  // what the growth factor compares.
  auto ido = [](const Nyers* x) {
    return !x ? std::string("-") : !x->hiba.empty() ? x->hiba : Ido(x->cpu) + " (" + Ido(x->med) + ")";
  };
  auto tenyezo = [](const Nyers* a, const Nyers* b) {
    if (!a || !b || !a->hiba.empty() || !b->hiba.empty() || a->cpu <= 0) return std::string("-");
    char t[32];
    std::snprintf(t, sizeof t, "%.1fx", b->cpu / a->cpu);
    return std::string(t);
  };
  // The same for the reference: reading the same files grows faster than the bytes once they
  // no longer fit in the processor's caches, and a row that grows no faster than its reference
  // is not doing more work per record.
  auto refTenyezo = [](const Nyers* a, const Nyers* b) {
    if (!a || !b || !a->hiba.empty() || !b->hiba.empty() || a->refCpu <= 0 || b->refCpu <= 0) return std::string("-");
    char t[32];
    std::snprintf(t, sizeof t, "%.1fx", b->refCpu / a->refCpu);
    return std::string(t);
  };
  std::vector<std::vector<std::string>> t;
  // The rows in the order of the pass that got furthest.
  size_t alap = 0;
  for (size_t i = 1; i < eredmenyek.size(); ++i)
    if (eredmenyek[i].size() >= eredmenyek[alap].size()) alap = i;
  std::string csucs, gepek;
  for (size_t i = 0; i < eredmenyek.size(); ++i)
    for (const auto& [m, x] : eredmenyek[i])
      if (m == "#peak" && x.n >= 0)
        csucs += (csucs.empty() ? "" : "; ") + Ezres(meretek[i]) + ": " + Ezres(x.n) + " MiB (" + x.megjegyzes + ")";
      else if (m == "#env")
        gepek += "\n- the pass at " + Ezres(meretek[i]) + " employees: " + x.megjegyzes;
  for (const auto& [muvelet, utolso] : eredmenyek[alap]) {
    (void)utolso;
    if (muvelet == "#peak" || muvelet == "#env") continue;
    const Nyers* x[3] = {keres(0, muvelet), keres(1, muvelet), keres(2, muvelet)};
    std::string n;
    for (const Nyers* e : x) n += (n.empty() ? "" : " / ") + (e ? Ezres(e->n) : std::string("-"));
    // A step above 12x whose reference grew about as much (its ratio to the reference grew by a
    // fifth at most) is the growth of reading and writing the data once it outgrows the caches,
    // not of the program's own work; the note says which it is.
    std::string megjegyzes = x[2] ? x[2]->megjegyzes : "";
    const char* const lepesek[2] = {"500 -> 5,000", "5,000 -> 50,000"};
    for (int l = 0; l < 2; ++l) {
      const Nyers *a = x[l], *b = x[l + 1];
      if (!a || !b || !a->hiba.empty() || !b->hiba.empty() || a->cpu <= 0 || b->cpu / a->cpu <= 12) continue;
      char sz[200];
      if (a->refCpu > 0 && b->refCpu > 0 && (b->cpu / b->refCpu) <= 1.2 * (a->cpu / a->refCpu))
        std::snprintf(sz, sizeof sz, "%s: above 12x as its reference (%.1fx), the data outgrowing the caches",
                      lepesek[l], b->refCpu / a->refCpu);
      else
        std::snprintf(sz, sizeof sz, "%s: above 12x, faster than its reference", lepesek[l]);
      megjegyzes += (megjegyzes.empty() ? "" : "; ") + std::string(sz);
    }
    t.push_back({muvelet, n, ido(x[0]), ido(x[1]), ido(x[2]), tenyezo(x[0], x[1]), tenyezo(x[1], x[2]),
                 refTenyezo(x[0], x[1]) + " / " + refTenyezo(x[1], x[2]),
                 x[2] && x[2]->hiba.empty() ? Arany(x[2]->cpu, x[2]->refCpu) : "-", x[2] ? Csucs(x[2]->csucsMiB) : "-",
                 megjegyzes});
  }
  const std::string md = b.md.empty() ? ProgramMappa() + "/bench-growth.md" : b.md;
  char eltelt[96];
  std::snprintf(eltelt, sizeof eltelt, " The three passes took %.1f minutes.", (bench::Most() - kezdet) / 60);
  Kiiras("Salvix benchmark, growth from 500 to 5,000 to 50,000 employees (each step x10 in employees; linear "
         "growth shows as 10x, n log n as about 12x; the register rows stay at 1,000 companies). Times are "
         "processor time (user + system) with wall time in brackets, each the median of a row's timed runs in its "
         "pass, after an untimed first run of the row and of its reference at every size, every run starting with "
         "the program's kept data let go; the factors compare processor times; " +
             std::string(bench::Ismetlesek().hideg ? "every run starts with the processor's caches emptied."
                                                   : "the caches kept warm between runs.") +
             std::string(eltelt) +
             " The largest peak resident memory of a row in each pass (each row's own peak, whether it ran in the "
             "pass's process or in a child process of its own; generating the office is not a row): " +
             (csucs.empty() ? std::string("none measured") : csucs) +
             ".\n\nMeasured on:" + gepek + "\n\n" +
             Tablazat({"Operation", "N at 500 / 5,000 / 50,000", "at 500", "at 5,000", "at 50,000",
                       "growth 500 -> 5,000", "growth 5,000 -> 50,000", "reference's growth, the same two steps", "ratio to reference at 50,000",
                       "peak MiB at 50,000", "note at 50,000"},
                      t),
         md);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The desktop parts the print row uses run without a display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const Beallitas b = Argumentumok(argc, argv);
  try {
    if (b.novekedes) return Novekedes(b);
    bench::HidegPufferKiB();  // made and touched now, so that every memory figure can leave it out
    Gep gep;
    gep.elotte = Terheles();
    const auto sorok = Meresek(b);
    gep.utana = Terheles();
    if (!b.tsv.empty()) TsvIras(b.tsv, sorok, gep);
    const bool sajatMd = b.tsv.empty() && b.md.empty();
    const std::string tabla = Egyszeri(sorok, b.dolgozok, bench::Ismetlesek().futasok, gep);
    // A growth pass writes its table to its file only; the parent prints the growth table.
    if (!b.tsv.empty()) {
      if (!b.md.empty()) std::ofstream(b.md, std::ios::trunc) << tabla;
    } else {
      Kiiras(tabla, sajatMd ? ProgramMappa() + "/bench.md" : b.md);
    }
  } catch (const std::exception& e) {
    std::cerr << "salvix_bench: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

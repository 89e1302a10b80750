// The maintenance rows: the monthly closing, the stored summaries' list and check, and the check
// and clean-up routines over a year of results of every relationship.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Sorok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/closing/HaviZaras.h"
#include "maintenance/closing/TaroltOsszesitok.h"
#include "maintenance/repair/ArvaRekordok.h"
#include "maintenance/repair/EllenorzoRutinok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

namespace fs = std::filesystem;

namespace bench {

namespace {

// Answers yes to whatever it is asked, so the routines that take it run without waiting for
// anybody.
const auto kIgen = [](const std::string&) { return true; };

// A year of one open calculation per relationship on its first job entry, with a wage line, a
// family support line and, for every tenth, a union fee with a fraction.
void KarbantartasiEv(const std::vector<JVtype>& jogviszonyok) {
  // Replaces both files of all twelve months, so the originals must be copied aside before this is
  // called. The results and the lines are written in the same order of relationships.
  for (int ho = 1; ho <= 12; ++ho) {
    ReplaceFileByWriting(BERJutvonal(ho), BJtype::kSize, [&](RecordFile& f) {
      f.WriteBehind(true);
      for (const JVtype& jv : jogviszonyok) {
        BJtype r = ElsoEredmeny(jv);
        r.brutto = 250000;
        f.Write(r);
      }
    });
    ReplaceFileByWriting(BERDutvonal(ho), JRtype::kSize, [&](RecordFile& f) {
      f.WriteBehind(true);
      for (const JVtype& jv : jogviszonyok) {
        auto tetel = [&](const char* kod, double ertek) {
          JRtype l = ElsoTetel(jv, BalraIgazit(kod, 8));
          l.sz_ert = ertek;
          f.Write(l);
        };
        tetel("1111", 250000);
        tetel("16011", 12000);
        // The fraction gives the fee rounding something to change. Of the serial numbers 1 to 400,
        // the 40 that end in 0 get this line each month.
        if (jv.ssz % 10 == 0) tetel("93013", 2500.4);
      }
    });
  }
}

// The files the rows change, copied aside and put back when the rows are done.
struct Mentett {
  // `volt` runs parallel to `fajlok` and notes which files existed; those alone get a copy beside
  // them. List each path once: the destructor removes the copy after the first use, and a second
  // entry would not find it.
  explicit Mentett(std::vector<std::string> f) : fajlok(std::move(f)) {
    for (const std::string& ut : fajlok) {
      volt.push_back(fs::exists(ut));
      if (volt.back()) Masol(ut, ut + ".bench");
    }
  }
  // Runs when the owner's scope ends, also when an exception unwinds it. A file that existed gets
  // its old content back, and one that did not is removed, so files made by the rows do not stay
  // behind.
  ~Mentett() {
    for (size_t i = 0; i < fajlok.size(); ++i) {
      if (volt[i]) {
        Masol(fajlok[i] + ".bench", fajlok[i]);
        fs::remove(fajlok[i] + ".bench");
      } else {
        fs::remove(fajlok[i]);
      }
    }
  }
  std::vector<std::string> fajlok;
  std::vector<bool> volt;
};

}  // namespace

// The rows work on the same files one after another, so their order matters: the closing puts its
// month back to open, and the fee rounding starts from the results the family support check left.
std::vector<Sor> KarbantartasSorok(const Ceg& c) {
  const std::vector<JVtype> jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  std::vector<std::string> honapok, valtozok;
  for (int ho = 1; ho <= 12; ++ho)
    for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho), HMIDutvonal(ho), TBRJutvonal(ho),
                                 TBRDutvonal(ho), THMIutvonal(ho)})
      valtozok.push_back(f);
  for (const char* n : {"JOGVISZ.DTA", "JOGVMUNK.DTA", "TJOGVISZ.DTA", "BERJ13.DTA"}) valtozok.push_back(EvFajl(n));
  valtozok.push_back(HelyiEvUtvonal() + "/BERJ13.DTA");
  for (const char* n : {"TARTKOTMOZG.DTA", "TARTASIKOT.DTA"}) valtozok.push_back(CegFajl(n));
  // Has to stand before the made-up year is written, or the copies would hold that year instead of
  // the original data. It lives until the function returns.
  Mentett mentett(valtozok);
  KarbantartasiEv(jogviszonyok);
  for (int ho = 1; ho <= 12; ++ho) {
    honapok.push_back(BERJutvonal(ho));
    honapok.push_back(BERDutvonal(ho));
    // The results and lines were written just above, but the worked-time file of a month may be
    // missing and is then left out of the reference. The list has 24 to 36 paths.
    if (fs::exists(HMIDutvonal(ho))) honapok.push_back(HMIDutvonal(ho));
  }
  std::vector<std::string> torzs{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  std::vector<Sor> sorok;
  auto sor = [&](const std::string& muvelet) {
    Sor s;
    s.muvelet = muvelet;
    s.n = c.jogviszonyok;
    s.referencia = "reading the same files";
    return s;
  };

  {
    // Each run closes the month anew: the open month is copied back first, in both runs.
    const std::string berj = BERJutvonal(3), nyitott = berj + ".nyitott";
    // Keeps the open state, because after the first run the file itself holds a closed month. The
    // copying back is part of both measured steps, so it weighs on both.
    Masol(berj, nyitott);
    Sor s = sor("monthly closing (March)");
    Meres(
        s, [&] { Masol(nyitott, berj); HaviZaras(3, "2015.04.01"); },
        [&] { Masol(nyitott, berj); Cat({berj}); });
    // The closed file is handed over first; only then is the open month put back for the rows that
    // follow.
    Kimenet("zaras-BERJ03.DTA", berj);
    Masol(nyitott, berj);
    fs::remove(nyitott);
    sorok.push_back(std::move(s));
  }
  {
    Sor s = sor("stored summaries: check and repair of March (sound files)");
    Meres(s, [] { BJadatEllenorzes(3, true, kIgen); }, [] { Cat({BERJutvonal(3), BERDutvonal(3)}); });
    sorok.push_back(std::move(s));
  }
  {
    Sor s = sor("stored summaries: list of the whole year");
    std::vector<std::string> f{EvFajl("DOLGOZOK.DTA")};
    for (int ho = 1; ho <= 12; ++ho) f.push_back(BERJutvonal(ho));
    BJlistaSzuro egeszEv;
    egeszEv.honap = kEgeszEv;
    Meres(s, [&] { TaroltOsszesitok(egeszEv); }, [&] { Cat(f); });
    sorok.push_back(std::move(s));
    // Without the variable nothing is written. The measured runs throw their list away, so it is
    // gathered once more here, outside the measurement.
    if (const char* ki = std::getenv("SALVIX_BENCH_OUT")) {
      const BJlista l = TaroltOsszesitok(egeszEv);
      std::ofstream o(std::string(ki) + "/tarolt-osszesitok.txt", std::ios::binary);
      for (size_t i = 0; i < l.sorok.size(); ++i) o << l.sorok[i] << '\n';
      Kimenet("tarolt-BERJ13.DTA", l.fajl);
    }
  }
  {
    std::vector<std::string> f = torzs;
    f.insert(f.end(), honapok.begin(), honapok.end());
    Sor s = sor("archiving the data of deleted employees (year, none deleted)");
    Meres(s, [] { HatteradatokTorlese(kIgen); }, [&] { Cat(f); });
    sorok.push_back(std::move(s));
  }
  {
    std::vector<std::string> f;
    for (int ho = 1; ho <= 12; ++ho) f.insert(f.end(), {BERJutvonal(ho), BERDutvonal(ho)});
    // Every run finds the year as the first one did and writes as much: the results without their
    // family support, and then the fees not yet rounded. The files are put back before each run,
    // untimed, from copies taken before the check and after it.
    const std::string mentes = PFajl("karbantartas-mentes");
    fs::create_directories(mentes);
    // The state goes in front of the file name, so several states fit in one folder: "csaladi" and
    // BERJ03.DTA give csaladi-BERJ03.DTA.
    auto masolat = [&](const std::string& ut, const char* allapot) {
      return mentes + "/" + allapot + "-" + fs::path(ut).filename().string();
    };
    // The results are saved each time, the lines only when `sorokIs` is true.
    auto ment = [&](const char* allapot, bool sorokIs) {
      for (int ho = 1; ho <= 12; ++ho) {
        Masol(BERJutvonal(ho), masolat(BERJutvonal(ho), allapot));
        if (sorokIs) Masol(BERDutvonal(ho), masolat(BERDutvonal(ho), allapot));
      }
    };
    // The two arguments pick the saved state of the results and of the lines separately. A null
    // `sorok` leaves the lines as they are; the parameter hides the list of rows of the same name.
    auto vissza = [&](const char* eredmenyek, const char* sorok) {
      for (int ho = 1; ho <= 12; ++ho) {
        Masol(masolat(BERJutvonal(ho), eredmenyek), BERJutvonal(ho));
        if (sorok) Masol(masolat(BERDutvonal(ho), sorok), BERDutvonal(ho));
      }
    };
    // Must come before the first check, since every run of it starts from this copy.
    ment("elotte", true);
    Sor s = sor("family support check (year)");
    Meres(s, [] { CsalTamEll(kIgen); }, [&] { Cat(f); }, [&] { vissza("elotte", nullptr); });
    sorok.push_back(std::move(s));
    Kimenet("csaltam-BERJ03.DTA", BERJutvonal(3));
    // Saves the results as the check left them. The rounding then starts each run from these and
    // from the lines saved under "elotte", the only copy of the lines there is.
    ment("csaladi", false);
    Sor e = sor("union fee rounding (year)");
    Meres(e, [] { ErdekkepviseletKerekites(kIgen); }, [&] { Cat(f); }, [&] { vissza("csaladi", "elotte"); });
    sorok.push_back(std::move(e));
    Kimenet("erdekk-BERJ03.DTA", BERJutvonal(3));
    Kimenet("erdekk-BERD03.DTA", BERDutvonal(3));
    // Only after the last measurement that restores from this folder; earlier, `vissza` would find
    // no copies.
    fs::remove_all(mentes);
    std::vector<std::string> g = f;
    // Either file may be missing, and only those present are read in the reference, so the list
    // has 24 to 26 paths.
    for (const std::string& t : {EvFajl("JOGVMUNK.DTA"), EvFajl("TORLJOGVMUNK.DTA")})
      if (fs::exists(t)) g.push_back(t);
    Sor j = sor("restore of deleted job entries (year)");
    Meres(j, [] { ToroltJVMrekHelyreall(); }, [&] { Cat(g); });
    sorok.push_back(std::move(j));
    Kimenet("helyreall-JOGVMUNK.DTA", EvFajl("JOGVMUNK.DTA"));
  }
  {
    std::vector<std::string> f{CegFajl("TARTKOTMOZG.DTA"), CegFajl("TARTASIKOT.DTA"), EvFajl("JOGVISZ.DTA"),
                               EvFajl("DOLGOZOK.DTA")};
    for (int ho = 1; ho <= 12; ++ho) f.push_back(BERJutvonal(ho));
    Sor s = sor("garnishment movement check");
    Meres(s, [] { TartKotEll(); }, [&] { Cat(f); });
    sorok.push_back(std::move(s));
  }
  // The return also ends the life of `mentett`, which puts the original files back.
  return sorok;
}

}  // namespace bench

// The statistics rows: the monthly labour report and its full-time-equivalent form over the
// recorded March of every relationship.
#include <filesystem>
#include <cstdio>
#include <cstdlib>

#include "bench/Sorok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "payroll/Rekordok.h"
#include "statistics/labour/EvesStat.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "statistics/taxes/AdoJarulekAlapok.h"
#include "statistics/taxes/JarulekAdoTabla.h"
#include "statistics/labour/ReszletesMunkaugyi.h"
#include "statistics/labour/ZaroLetszam.h"

namespace bench {

// Does nothing unless SALVIX_BENCH_OUT is set. The copy is whatever the print file holds at that
// moment, so call it straight after the measurement whose printout is wanted, before another
// report prints.
void NyomtatKimenet(const std::string& nev) {
  if (const char* mappa = std::getenv("SALVIX_BENCH_OUT")) Masol(NyomtatFajlNev(), std::string(mappa) + "/" + nev);
}

// Each block times one report with Meres, keeps its printout and adds its row. The monthly,
// yearly, detailed and closing reports run between the rewriting of HMID03.DTA and its restoring;
// the two yearly tables at the end run on the restored file. A row that needs March's working time
// tied to a calculation therefore belongs before the restoring copy.
std::vector<Sor> StatisztikaSorok(const Ceg& c) {
  // March's working time of every relationship belongs to its recorded calculation (untimed;
  // the file the company was generated with is put back afterwards).
  const std::string hmid = EvFajl("HMID03.DTA"), mentes = PFajl("HMID03.bench");
  // Must come before the rewriting below: this copy is what the generated bytes are restored from.
  Masol(hmid, mentes);
  auto munkaido = kit::ReadRecords<HMIDtype>(hmid);
  for (HMIDtype& m : munkaido) m.hanyadik = 1;
  kit::WriteRecords(hmid, munkaido);
  // The reference reads February's files beside March's. This list only feeds Cat, so it has to
  // follow what the report reads: a file too many or too few shifts the ratio without any error.
  const std::vector<std::string> fajlok = {hmid,
                                           EvFajl("BERJ03.DTA"),
                                           EvFajl("BERD03.DTA"),
                                           EvFajl("HMID02.DTA"),
                                           EvFajl("BERJ02.DTA"),
                                           EvFajl("DOLGOZOK.DTA"),
                                           EvFajl("JOGVISZ.DTA"),
                                           EvFajl("JOGVMUNK.DTA")};
  std::vector<Sor> sorok;
  HaviStatOpciok o;
  o.honap = 3;
  o.datum = "2015.04.10";
  o.reszletes = true;
  for (const bool egyenerteku : {false, true}) {
    Sor s;
    // The two variants need different names, as the growth run in main.cpp pools rows by muvelet
    // and would merge two rows of the same name into one.
    s.muvelet = egyenerteku ? "full-time-equivalent labour report of a month" : "monthly labour report with detail list";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    Meres(s, [&] { egyenerteku ? UjHaviStat(o) : HaviStat(o); }, [&] { Cat(fajlok); });
    NyomtatKimenet(egyenerteku ? "havistat-egyenerteku.txt" : "havistat.txt");
    sorok.push_back(std::move(s));
  }
  {
    // The yearly report reads every month's working time, results and item lines.
    std::vector<std::string> evFajlok = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
    for (int m = 1; m <= 12; ++m) {
      // Two digits and the closing zero: month 3 gives "03", hence HMID03.DTA, BERJ03.DTA and
      // BERD03.DTA. With the three master files the list comes to 3 + 12 * 3 = 39 names.
      char hh[3];
      std::snprintf(hh, sizeof hh, "%02d", m);
      for (const char* f : {"HMID", "BERJ", "BERD"}) evFajlok.push_back(EvFajl(std::string(f) + hh + ".DTA"));
    }
    Sor s;
    s.muvelet = "yearly headcount and earnings report";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    EvesStatOpciok eo;
    eo.ezerFt = true;
    Meres(s, [&] { EvesStat(eo); }, [&] { Cat(evFajlok); });
    NyomtatKimenet("evesstat.txt");
    sorok.push_back(std::move(s));
  }
  {
    Sor s;
    s.muvelet = "detailed labour report of the year";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    ReszletesOpciok ro;
    // The period is given twice, as month numbers and as the names of those months. Nothing here
    // derives one from the other, so change them together.
    ro.kezdHo = 1;
    ro.vegeHo = 12;
    ro.kezdNev = "Január";
    ro.vegeNev = "December";
    ro.datum = "2016/01/10";
    std::vector<std::string> evFajlok = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
    for (int m = 1; m <= 12; ++m) {
      char hh[3];
      std::snprintf(hh, sizeof hh, "%02d", m);
      for (const char* f : {"HMID", "BERJ", "BERD"}) evFajlok.push_back(EvFajl(std::string(f) + hh + ".DTA"));
    }
    // elforgatas outlives the call, so it is cleared within each run; whatever the report leaves
    // in it cannot reach the next run or a later printout.
    Meres(s, [&] { ReszletezoNyomt(ro); elforgatas = false; }, [&] { Cat(evFajlok); });
    NyomtatKimenet("reszletes-munkaugyi.txt");
    sorok.push_back(std::move(s));
  }
  {
    Sor s;
    s.muvelet = "quarterly closing headcount";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    const std::vector<std::string> torzsFajlok = {EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"), EvFajl("DOLGOZOK.DTA")};
    Meres(s, [&] { NevesZaroLetszam(4, ""); }, [&] { Cat(torzsFajlok); });
    NyomtatKimenet("zaroletszam.txt");
    sorok.push_back(std::move(s));
  }
  Masol(mentes, hmid);

  // The bases and amounts table over the whole year: twelve result files.
  std::vector<std::string> evFajlai = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  // A month without a results file is left out of the reference, so the list holds between 3 and
  // 15 names.
  for (int m = 1; m <= 12; ++m)
    if (std::filesystem::exists(EvFajl("BERJ" + HoSzoveg(m) + ".DTA"))) evFajlai.push_back(EvFajl("BERJ" + HoSzoveg(m) + ".DTA"));
  Sor a;
  a.muvelet = "tax and contribution bases table of the year";
  a.n = c.jogviszonyok;
  a.referencia = "cat of the files it reads";
  // The options are built anew for each run, so no run can hand a changed setting to the next.
  Meres(a, [] { AesJTabla(AesJOpciok{}); }, [&] { Cat(evFajlai); });
  NyomtatKimenet("ado-jarulek-alapok.txt");
  sorok.push_back(std::move(a));

  // The contribution and tax table reads every month's results and wage-item lines.
  std::vector<std::string> tablaFajlai = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  // Two files a month where they exist, at most 3 + 12 * 2 = 27 names with the master files.
  for (int m = 1; m <= 12; ++m)
    for (const char* f : {"BERJ", "BERD"}) {
      const std::string ut = EvFajl(std::string(f) + HoSzoveg(m) + ".DTA");
      if (std::filesystem::exists(ut)) tablaFajlai.push_back(ut);
    }
  Sor j;
  j.muvelet = "contribution and tax table of the year";
  j.n = c.jogviszonyok;
  j.referencia = "cat of the files it reads";
  Meres(j, [] { AdoesJarulekTabla(AJTOpciok{}); }, [&] { Cat(tablaFajlai); });
  NyomtatKimenet("jarulek-ado-tabla.txt");
  sorok.push_back(std::move(j));
  return sorok;
}

}  // namespace bench

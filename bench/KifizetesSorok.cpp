// Rows of the pay-out subsystem: the monthly posting, the spreadsheet exports and the pay-out
// lists over the generated company year.
#include "bench/Sorok.h"

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "masterdata/AdatFajlok.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/paylists/HetiElszamolas.h"
#include "payout/posting/KontirFeladas.h"
#include "payout/spreadsheet/BerOsszesito.h"
#include "payout/spreadsheet/VIRexport.h"
#include "payout/weekly/HetiNyilvantarto.h"
#include "payroll/AdatFajlok.h"
#include "platform/Os.h"

namespace bench {

namespace {

// Builds a March of synthetic results and weekly advances, then times six pay-out operations on
// it, one row each. HaviEredmenyek writes its files before the first row, and HetiTetelek adds the
// advances just before the weekly ledger. Each block fills a Sor, has Meres time the operation
// against a floor of file reads or writes, and passes the output to Kimenet. The month is also
// spelled out in file names, dates and the printed month name, so changing this constant alone
// would leave the operations looking at a month without the generated data.
constexpr int kHonap = 3;
// A workbook's floor: what it is made of read, and the saved workbook's bytes written.
constexpr const char* kMunkafuzetPadlo = "reading the files it reads, and writing as many bytes as the workbook holds";

Sor UjSor(const std::string& muvelet, long long n) {
  Sor s;
  s.muvelet = muvelet;
  s.n = n;
  s.referencia = "reading the files it reads";
  return s;
}

// A recorded March for every relationship: one result and four item lines each, so the posting
// has wage items, contributions, tax and bank transfers to post.
void HaviEredmenyek() {
  std::vector<BJtype> eredmenyek;
  std::vector<JRtype> tetelek;
  for (const JVtype& jv : ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"))) {
    BJtype r = ElsoEredmeny(jv);
    // The gross varies with the employee number, 250234 for ssz 1234, while the three amounts
    // below stay fixed at 10, 15 and 27 percent of the 250000 base.
    r.brutto = 250000 + jv.ssz % 1000;
    r.nyugdd = 25000;
    r.szjam = 37500;
    r.szocado = 67500;
    eredmenyek.push_back(r);
    // The codes are padded with blanks to eight characters; keep that width when adding one.
    for (const auto& [kod, ertek] : {std::pair{"1101    ", 250000.0}, std::pair{"2111    ", 25000.0},
                                     std::pair{"6101    ", 37500.0}, std::pair{"2121    ", 67500.0}}) {
      JRtype t = ElsoTetel(jv, kod);
      t.nev = "Tétel";
      // The remainder adds 0 to 6 for a non-negative number, so ssz 10 turns 250000 into 250003.
      t.sz_ert = ertek + jv.ssz % 7;
      tetelek.push_back(t);
    }
  }
  kit::WriteRecords<BJtype>(EvFajl("BERJ03.DTA"), eredmenyek);
  kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), tetelek);
}

// Four weekly advances in March for every relationship, the last one transferred.
void HetiTetelek() {
  std::vector<HBtype> v;
  for (const JVtype& jv : ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA")))
    for (int h = 0; h < 4; ++h) {
      HBtype t;
      t.ssz = jv.ssz;
      t.jvssz = jv.jvssz;
      t.sorszam = h + 1;
      // h = 2 gives item 3 dated 2015.03.20. All four dates lie inside the interval the weekly
      // ledger row asks for.
      t.datum = "2015.03." + std::string(h == 0 ? "06" : h == 1 ? "13" : h == 2 ? "20" : "27");
      t.elszam = 40000 + jv.ssz % 1000;
      t.utalva = h == 3 ? t.elszam : 0;
      // An empty date keeps its dots and the ten-character width of a filled one.
      t.vvdatum = "    .  .  ";
      v.push_back(t);
    }
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), v);
}

}  // namespace

std::vector<Sor> KifizetesSorok(const Ceg& c) {
  // Runs outside Meres, so generating the data is in no row's time, and an exception here isn't
  // turned into a failed row but leaves the function.
  HaviEredmenyek();
  std::vector<Sor> sorok;
  const std::vector<std::string> kontir = {EvFajl("BERJ03.DTA"), EvFajl("BERD03.DTA"), EvFajl("DOLGOZOK.DTA"),
                                           EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"), EvFajl("DOLGBANK.DTA")};
  {
    Sor s = UjSor("monthly posting run with cost centres", c.jogviszonyok);
    KontirFeladasOpciok o;
    o.honap = kHonap;
    o.ktsgbont = true;
    o.bankis = true;
    Meres(s, [&] { KontirFileEpites(o); }, [&] { Cat(kontir); });
    Kimenet("kontir-munka.dta", PFajl("MUNKA.DTA"));
    sorok.push_back(std::move(s));
  }
  {
    Sor s = UjSor("wage summary workbook of a month", c.jogviszonyok);
    std::string hiba;
    // Replaces the text set by UjSor, because Padlo writes as well as reads.
    s.referencia = kMunkafuzetPadlo;
    // Padlo looks up the workbook's size at its first call. Meres makes that call after the
    // operation's untimed first run, when the workbook has been written; a missing one would make
    // the size lookup throw and mark the row failed.
    Meres(s, [&] { BerOsszesitoXLSbe(kHonap, PFajl("berosszesito.xlsx"), {}, hiba); },
          Padlo({EvFajl("BERJ03.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA")}, {PFajl("berosszesito.xlsx")}));
    Kimenet("berosszesito.xlsx", PFajl("berosszesito.xlsx"));
    sorok.push_back(std::move(s));
  }
  {
    Sor s = UjSor("master-data workbook of every employee", c.dolgozok);
    std::string hiba;
    s.referencia = kMunkafuzetPadlo;
    // As the window does after its question: the workbook is only created.
    Meres(s, [&] {
          // The removal sits inside the measured operation because Meres repeats it, and every run
          // after the first would otherwise find the previous workbook. The last run's file stays
          // for Kimenet.
          platform::os::RemoveFile(PFajl("torzsadatok.xlsx"));
          TorzsadatExport(PFajl("torzsadatok.xlsx"), {}, hiba);
        },
          Padlo({EvFajl("DOLGOZOK.DTA"), EvFajl("DOLGBANK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")},
                {PFajl("torzsadatok.xlsx")}));
    Kimenet("torzsadatok.xlsx", PFajl("torzsadatok.xlsx"));
    sorok.push_back(std::move(s));
  }
  {
    HetiTetelek();
    // The count follows the four items HetiTetelek writes per relationship: 100 relationships make
    // 400.
    Sor s = UjSor("weekly ledger of a month (4 items per relationship)", c.jogviszonyok * 4);
    Meres(s, [&] { HetiElszamoloTabla("2015.03.01", "2015.03.31"); },
          [&] {
            Cat({EvFajl("HETIBER.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"),
                 EvFajl("DOLGBANK.DTA")});
          });
    Kimenet("heti-nyilvantarto.txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  {
    Sor s = UjSor("pay register of a month, with the employer line", c.jogviszonyok);
    FizetesiListaOpciok o;
    o.honap = kHonap;
    o.honapNev = "Március";
    o.datum = MunkaDatum;
    Meres(s, [&] { Berjegyzek(o); },
          [&] { Cat({EvFajl("BERJ03.DTA"), EvFajl("BERD03.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"),
                     EvFajl("JOGVMUNK.DTA"), EvFajl("DOLGBANK.DTA")}); });
    Kimenet("berjegyzek.txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  {
    Sor s = UjSor("settlement of the weekly payments of a month", c.jogviszonyok);
    // ElszFeltolt is evaluated inside the lambda, so each run times the collecting as well as the
    // printing.
    Meres(s, [&] { ElszNyomt(kHonap, "", ElszFeltolt(kHonap)); },
          [&] { Cat({EvFajl("BERJ03.DTA"), EvFajl("BERD03.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"),
                     EvFajl("JOGVMUNK.DTA"), EvFajl("DOLGBANK.DTA")}); });
    Kimenet("heti-elszamolas.txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  return sorok;
}

}  // namespace bench

// The contribution and tax table: which line each result and wage-item line feeds, the filters,
// the employment fund's support, and the printout with its two consistency notes.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/EvesParameterek.h"
#include "statistics/StatAdatok.h"
#include "statistics/taxes/JarulekAdoTabla.h"
#include "statistics/taxes/TAJTform.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// Most tests stay in memory: they put results and wage lines into honapok, adjust torzs, and
// Gyujtes runs AJTGyujtes over both, collecting its messages in uzenetek. The printout tests hand
// AJTNyomtatas a filled AJTSorok directly, and the last ones go through the year's files and the
// window.
class ContributionTable : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 7, 10);
    // The vocational contribution's rate in percent: the expected 4'500 on a base of 300'000 rests
    // on it.
    SzakkepzesiSzazalek = 1.5;
    Alaphelyzet();
  }
  // SetUp calls this, and so does each pass of a loop that adds its own results or lines; without
  // it, one case's figures would add to the next one's and old messages would stay.
  void Alaphelyzet() {
    torzs = {};
    uzenetek.clear();
    torzs.dolgozok = {Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó")};
    torzs.jogviszonyok = {Jogviszony(1, 0), Jogviszony(2, 0)};   // main employment
    // The second relationship differs from the first in daily hours (4), manual or non-manual work
    // and postcode, which gives the filters something to separate.
    torzs.munkak = {Munka(1), Munka(2, 1, 1, 20, 4, 1, "8200")};
    honapok.assign(12, HaviAdatok{});
    // Month m lives at index m - 1, and the helpers below rely on that.
    for (int m = 1; m <= 12; ++m) honapok[m - 1].honap = m;
  }
  void Eredmeny(int m, const BJtype& e) { honapok[m - 1].eredmenyek.push_back(e); }
  // This member and Eredmeny hide the statkit functions of the same name inside the class, which
  // is why the tests write statkit::Tetel and statkit::Eredmeny when they build a record.
  void Tetel(int m, const JRtype& t) { honapok[m - 1].tetelek.push_back(t); }
  // Indexes are rebuilt on every call, because tests change torzs and the months after SetUp.
  // Messages are added to uzenetek and not cleared, so a test that gathers twice and compares
  // messages has to clear them in between.
  AJTSorok Gyujtes(const AJTOpciok& o = {}) {
    torzs.Indexeles();
    for (HaviAdatok& ho : honapok) ho.Indexeles();
    return AJTGyujtes(o, torzs, honapok, [this](const std::string& u) { uzenetek.push_back(u); });
  }
  static JRtype Sor(int32_t ssz, const std::string& kod, double alap, double ertek) {
    JRtype t = statkit::Tetel(ssz, kod, ertek);
    t.sz_alap = alap;
    return t;
  }
  TorzsAdatok torzs;
  std::vector<HaviAdatok> honapok;
  std::vector<std::string> uzenetek;
};

TEST_F(ContributionTable, WageItemLinesFeedTheirLines) {
  struct Vart {
    int sor;
    double alap, ertek;
  };
  struct Case {
    const char* name;
    const char* kod;
    double alap, ertek;
    // Only the lines that must change are listed; the loop at the end compares all kAJTSorok
    // lines, so an amount that also strays onto another line fails the case.
    std::vector<Vart> vart;   // every other line stays 0
  };
  const Case cases[] = {
      {"4301 at 17%", "4301", 100000, 17000, {{3, 100000, 17000}}},
      {"4301 without amount: base on 48", "4301", 100000, 0, {{48, 100000, 0}}},
      {"4301 at another rate", "4301", 100000, 5000, {{3, 100000, 0}, {48, 0, 5000}}},
      {"4302 at 17%", "4302", 100000, 17000, {{3, 100000, 17000}}},
      {"4302 at 7%", "4302", 100000, 7000, {{4, 100000, 7000}}},
      {"4302 matching both rates goes to one line", "4302", 2, 0, {{3, 2, 0}}},
      {"4302 at neither rate", "4302", 100000, 1000, {{48, 100000, 1000}}},
      // 17 % of 50 is 8.5 and 7 % of 950 is 66.5: the rates are tested against the even forint.
      {"4301 at 17% of 50 is 8", "4301", 50, 8, {{3, 50, 8}}},
      {"4301 of 50 rounded up is another rate", "4301", 50, 9, {{3, 50, 0}, {48, 0, 9}}},
      {"4302 at 7% of 950 is 66", "4302", 950, 66, {{4, 950, 66}}},
      {"4302 of 950 rounded up is neither rate", "4302", 950, 67, {{48, 950, 67}}},
      {"114 amount is the EKHO base", "1140", 80000, 150000, {{29, 150000, 0}}},
      {"previous year's difference", "9202", 0, 3000, {{22, 0, 3000}}},
      {"previous year's refund", "6299", 0, 1000, {{22, 0, -1000}}},
      // Without a TB base the calculation left nothing out of the vocational contribution.
      {"vocational allowance is also an other allowance", "4405", 1, 2, {{46, 1, 2}}},
      {"health service contribution: amount only", "3121", 500, 7000, {{7, 0, 7000}}},
      {"EHO deducted", "5114", 100000, 14000, {{23, 100000, 14000}}},
      {"EKHO employer's part", "2019", 5, 300, {{29, 0, 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Alaphelyzet();
    Eredmeny(3, statkit::Eredmeny(1, 0));
    Tetel(3, Sor(1, c.kod, c.alap, c.ertek));
    // The table reads a month without the lines it takes no code of.
    EXPECT_TRUE(AJTTetele(c.kod));
    const AJTSorok s = Gyujtes();
    AJTSorok v;
    for (const Vart& x : c.vart) {
      v.alap[x.sor] = x.alap;
      v.ertek[x.sor] = x.ertek;
    }
    for (int k = 0; k < kAJTSorok; ++k) {
      EXPECT_EQ(s.alap[k], v.alap[k]) << "base of line " << k;
      EXPECT_EQ(s.ertek[k], v.ertek[k]) << "amount of line " << k;
    }
  }
}

TEST_F(ContributionTable, LinesOfOtherCodesFeedNothingAndAreLeftUnread) {
  // The line carries both a base and an amount, so a code taken by mistake would show in either
  // array. The month also has a result for the same relationship, as in the test of the codes that
  // do count.
  for (const char* kod : {"1101", "6101", "2121", "9301", "1150", "8500"}) {
    SCOPED_TRACE(kod);
    Alaphelyzet();
    Eredmeny(3, statkit::Eredmeny(1, 0));
    Tetel(3, Sor(1, kod, 100000, 5000));
    const AJTSorok s = Gyujtes();
    EXPECT_EQ(s.alap, AJTSorok{}.alap);
    EXPECT_EQ(s.ertek, AJTSorok{}.ertek);
    EXPECT_FALSE(AJTTetele(kod));
  }
}

TEST_F(ContributionTable, ResultFieldsAndTotals) {
  // The fields hold mostly different numbers, so a figure on the wrong line can be traced to its
  // field.
  BJtype e = statkit::Eredmeny(1, 300000);
  e.adoalap = 300000;
  e.szjam = 48000;
  e.szjakem = 3000;
  e.TBalap = 300000;
  e.szocado = 81000;
  e.Szakk = 4500;
  e.RehabKedvAlap = 101;
  e.CafAlap = 10000;
  e.CafKedvA = 20000;
  e.CafjSZJA = 4800;
  e.efjell = 3;
  e.kozteher = 1000;
  Eredmeny(4, e);
  BJtype m = statkit::Eredmeny(2, 50000);   // a kind outside employment: the other income line
  m.adoalap = 50000;
  m.szjam = 8000;
  m.RehabKedvAlap = 101;
  // The kind is changed in the master data, not in the result: the income line is chosen by
  // looking up the relationship.
  torzs.jogviszonyok[1].jelleg = 28;
  Eredmeny(4, m);
  const AJTSorok s = Gyujtes();
  EXPECT_EQ(s.alap[14], 300000);
  // The amount is szjam less szjakem: 48'000 - 3'000.
  EXPECT_EQ(s.ertek[14], 45000);
  EXPECT_EQ(s.alap[15], 50000);
  EXPECT_EQ(s.ertek[15], 8000);
  EXPECT_EQ(s.alap[0], 300000);
  EXPECT_EQ(s.ertek[0], 81000);
  EXPECT_EQ(s.alap[37], 300000);
  EXPECT_EQ(s.ertek[37], 4500);
  // Each result's allowance is rounded on its own (27 + 27), as the register rounds it, not the
  // total's 54.54.
  EXPECT_EQ(s.alap[47], 202);
  EXPECT_EQ(s.ertek[47], 54);
  // CafAlap and CafKedvA share one base, 10'000 + 20'000, while the amount is CafjSZJA alone.
  EXPECT_EQ(s.alap[18], 30000);
  EXPECT_EQ(s.ertek[18], 4800);
  EXPECT_EQ(s.ertek[41], 1000);
}

// A simplified employment's public charge goes to the line of its kind: kinds 1 to 4 on lines
// 39 to 42 (kind 4 is the last with a line); a result of no kind or of kind 5 feeds none.
TEST_F(ContributionTable, SimplifiedEmploymentChargesGoToTheLineOfTheirKind) {
  for (int32_t fajta = 0; fajta <= 5; ++fajta) {
    BJtype e = statkit::Eredmeny(1, 10000);
    e.efjell = fajta;
    // The charge differs for each kind, 1000 for kind 0 up to 6000 for kind 5, so every sum below
    // tells which kind fed the line.
    e.kozteher = 1000 * (fajta + 1);
    Eredmeny(4, e);
  }
  const AJTSorok s = Gyujtes();
  EXPECT_EQ(s.ertek[38], 0);
  EXPECT_EQ(s.ertek[39], 2000);
  EXPECT_EQ(s.ertek[40], 3000);
  EXPECT_EQ(s.ertek[41], 4000);
  EXPECT_EQ(s.ertek[42], 5000);
  EXPECT_EQ(s.ertek[43], 0);
}

// The tax of employment (line 14) against that of other relationships (line 15), by kind:
// main and second employment, the pensioner's employment, public servants, cooperative members.
TEST_F(ContributionTable, EmploymentKindsChooseTheTaxLine) {
  for (int32_t jelleg : {0, 2, 5, 9, 17, 1, 3, 6, 28}) {
    SCOPED_TRACE(jelleg);
    Alaphelyzet();
    torzs.jogviszonyok[0].jelleg = jelleg;
    BJtype e = statkit::Eredmeny(1, 100000);
    e.adoalap = 100000;
    e.szjam = 16000;
    Eredmeny(3, e);
    const AJTSorok s = Gyujtes();
    // The expectation is spelled out by kind here; a kind added to the loop above must also be
    // placed on the right side of this condition.
    const bool munkaviszony = jelleg == 0 || jelleg == 2 || jelleg == 5 || jelleg == 9 || jelleg == 17;
    EXPECT_EQ(s.ertek[14], munkaviszony ? 16000 : 0);
    EXPECT_EQ(s.ertek[15], munkaviszony ? 0 : 16000);
  }
}

// The bases are chosen so that each sum shows what was counted: relationship 1 brings 200, 300 and
// 400 (900), relationship 2 brings 1 a month (3), and the individual calculation in March brings
// 7. March alone is therefore 300 + 1 + 7.
TEST_F(ContributionTable, FiltersAndPeriod) {
  BJtype egyedi = statkit::Eredmeny(2, 0, 1);
  egyedi.adoalap = 7;
  for (int m : {2, 3, 4}) {
    BJtype e = statkit::Eredmeny(1, 0);
    e.adoalap = 100 * m;
    Eredmeny(m, e);
    BJtype f = statkit::Eredmeny(2, 0);
    f.adoalap = 1;
    Eredmeny(m, f);
  }
  Eredmeny(3, egyedi);
  struct Case {
    const char* name;
    AJTOpciok o;
    double vart;
  };
  const Case cases[] = {
      {"one month of three", {3, 3}, 300 + 1 + 7},
      {"start after end", {4, 3}, 0},
      {"non-manual only", {1, 12, 1}, 3 + 7},
      {"manual only", {1, 12, 2}, 900},
      {"postcode 8", {1, 12, 0, "8"}, 3 + 7},
      {"without individual calculations", {1, 12, 0, "", false}, 900 + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same months are gathered again for each case without a reset, so the gathering must
    // leave the results as they were.
    EXPECT_EQ(Gyujtes(c.o).alap[14], c.vart);
  }
}

TEST_F(ContributionTable, MissingRelationshipSkipsThatResultOnlyInAnyMonth) {
  Eredmeny(1, statkit::Eredmeny(9, 0));   // outside the period, still reported
  BJtype e = statkit::Eredmeny(9, 0);
  Eredmeny(5, e);
  BJtype j = statkit::Eredmeny(1, 0);
  j.adoalap = 500;
  Eredmeny(5, j);
  // The period is May only. January's result of the missing relationship adds nothing but is
  // reported, which together with May's makes two messages; the valid result after the faulty one
  // in May still counts.
  const AJTSorok s = Gyujtes({5, 5});
  EXPECT_EQ(s.alap[14], 500);
  ASSERT_EQ(uzenetek.size(), 2u);
  EXPECT_EQ(uzenetek[0], "Súlyos hiba! Nem találom \"9\" kódú dolgozó, \"1\" jogviszonyát!");
}

TEST_F(ContributionTable, MonthByMonthGivesWhatTheWholeYearGives) {
  // Each month's own relationships, lines and a missing relationship: a month handed out of
  // place, or one kept over into the next, changes the sums or the messages.
  for (int m : {1, 2, 6, 12}) {
    BJtype e = statkit::Eredmeny(m % 2 + 1, 0);
    e.adoalap = 1000 * m;
    Eredmeny(m, e);
    Tetel(m, Sor(m % 2 + 1, "2111", 10 * m, m));
  }
  Eredmeny(6, statkit::Eredmeny(9, 0));
  const AJTOpciok o{2, 6};
  const AJTSorok egyben = Gyujtes(o);
  const std::vector<std::string> egybenUzenetek = uzenetek;
  // The first run's messages are set aside and the list emptied, so the two runs can be compared
  // as wholes.
  uzenetek.clear();
  std::vector<int> kert;
  // This overload asks for the months one at a time through a callback, which here hands out a
  // copy. It relies on the indexes that Gyujtes built just above.
  const AJTSorok honaponkent = AJTGyujtes(
      o, torzs,
      [&](int m) {
        kert.push_back(m);
        return honapok[m - 1];
      },
      [this](const std::string& u) { uzenetek.push_back(u); });
  // All twelve months are asked for, in order and once each, although the period is 2 to 6:
  // missing relationships are reported for months outside it too.
  EXPECT_EQ(kert, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(honaponkent.alap, egyben.alap);
  EXPECT_EQ(honaponkent.ertek, egyben.ertek);
  EXPECT_EQ(egyben.alap[14], 2000 + 6000);
  // Months 2 and 6 fall in the period; 1 and 12 carry lines as well and must stay out.
  EXPECT_EQ(egyben.ertek[8], 2 + 6);
  EXPECT_EQ(uzenetek, egybenUzenetek);
  EXPECT_EQ(uzenetek.size(), 1u);
}

// The share falls with each year since the start: 1 in the first, 0.75 in the second, 0.5 after
// the second anniversary and 0 after the fourth. In the split month 30'000 over 30 days is 1'000 a
// day, so 10 x 1'000 x 0.75 = 7'500 and 20 x 1'000 x 0.5 = 10'000. An entry on the 20th comes
// after the change of rate, so the whole amount is taken at 0.5. The blank dates stand for no
// leaving date.
TEST(EmploymentFundSupport, ByYearsSinceTheStart) {
  struct Case {
    const char* name;
    std::string kezd, belep, kilep;
    double vart;
  };
  const Case cases[] = {
      // June 2015 has 30 days; the day after the 2nd anniversary is the 11th: 10 days at 0.75,
      // 20 at 0.5.
      {"second anniversary within the month", "2013.06.10", "2010.01.01", "    .  .  ", 7500 + 10000},
      {"first year", "2015.01.05", "2010.01.01", "    .  .  ", 30000},
      {"second year", "2014.01.05", "2010.01.01", "    .  .  ", 22500},
      {"after the fourth anniversary", "2010.01.05", "2010.01.01", "    .  .  ", 0},
      {"entered mid-month after the 2nd", "2013.06.10", "2015.06.20", "    .  .  ", 15000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NFATamogatas(30000, 6, c.kezd, c.belep, c.kilep), c.vart);
  }
}

TEST_F(ContributionTable, SupportStartWithoutYearIsReported) {
  torzs.jogviszonyok[0].jelleg = 55;
  torzs.munkak[0].TamNFA = 1;
  // A date field left empty still holds its dots, so the text is not empty but has no year to
  // count from.
  torzs.munkak[0].TamKezd = "    .  .  ";
  Eredmeny(6, statkit::Eredmeny(1, 0));
  Tetel(6, Sor(1, "3121", 0, 30000));
  const AJTSorok s = Gyujtes();
  EXPECT_EQ(s.ertek[45], 0);
  EXPECT_EQ(s.ertek[7], 30000);
  ASSERT_EQ(uzenetek.size(), 1u);
  EXPECT_EQ(uzenetek[0], "Hibás a támogatás kezdetének beállítása Kovács Anna dolgozó esetében");
}

// --- The printout ---

std::string Nyomtatas(const AJTSorok& s) {
  AJTOpciok o{3, 5, 0, "", true, "Március", "Május"};
  AJTNyomtatas(o, s);
  return kit::PrintFileText(NyomtatFajlNev());
}

// Returns the text from the first place where the label occurs to the end of that printed line. A
// label that is part of another one therefore finds whichever is printed first, and a missing
// label gives an empty string.
std::string SorA(const std::string& ki, const std::string& cimke) {
  const size_t p = ki.find(cimke);
  if (p == std::string::npos) return {};
  return ki.substr(p, ki.find('\n', p) - p);
}
// The line under the one holding `cimke`.
std::string SorAlatta(const std::string& ki, const std::string& cimke) {
  const size_t p = ki.find(cimke);
  if (p == std::string::npos) return {};
  // A label on the last line has nothing under it, which gives an empty string as a missing label
  // does.
  const size_t k = ki.find('\n', p);
  return k == std::string::npos ? std::string() : ki.substr(k + 1, ki.find('\n', k + 1) - k - 1);
}

TEST_F(ContributionTable, ReferencePrint) {
  AJTSorok s;
  s.alap[0] = 1000000;
  s.ertek[0] = 270000;
  s.alap[3] = 100000;
  s.ertek[3] = 17000;
  s.alap[14] = 800000;
  s.ertek[14] = 120000;
  s.alap[15] = 200000;
  s.ertek[15] = 30000;
  s.ertek[22] = 5000;   // not in the income tax total
  s.alap[23] = 100000;
  // 14 % of 100'000 would be 14'000. The amount of 14'140 belongs to a base of 101'000, and that
  // is the calculated base expected in the note under the line.
  s.ertek[23] = 14140;
  // The three EKHO bases agree, so the print must carry no HIBA! mark.
  s.alap[29] = s.alap[30] = s.alap[34] = 150000;
  s.alap[37] = 1000000;
  s.ertek[37] = 15000;
  s.alap[38] = 100000;
  s.ertek[38] = 1500;
  s.ertek[41] = 2000;
  const std::string ki = Nyomtatas(s);
  EXPECT_TRUE(kit::MatchesGolden(ki, "statistics/data/jarulek_ado_tabla.txt", kit::GoldenText::Utf8));
  EXPECT_NE(SorA(ki, "EHO 14%-os, levont").find("14'140"), std::string::npos);
  EXPECT_NE(SorAlatta(ki, "EHO 14%-os, levont").find("(szám.alap:101'000)"), std::string::npos);
  EXPECT_NE(SorA(ki, "Összesen").find("1'000'000      150'000"), std::string::npos);
  EXPECT_EQ(SorA(ki, "EKHO munkáltató").find("HIBA!"), std::string::npos);
}

TEST_F(ContributionTable, NotesOnTheHealthContributionAndEkho) {
  struct Case {
    const char* name;
    double eho, ekho30, ekho34;
    bool megjegyzes, hiba;
  };
  const Case cases[] = {
      {"agreeing", 14000, 150000, 150000, false, false},
      {"EHO on another base", 14140, 150000, 150000, true, false},
      {"EKHO advance base differs", 14000, 150001, 150000, false, true},
      {"EKHO health base differs", 14000, 150000, 149000, false, true},
      {"EKHO bases differ by fillér only", 14000, 150000.4, 150000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJTSorok s;
    s.alap[23] = 100000;
    s.ertek[23] = c.eho;
    s.alap[29] = 150000;
    s.alap[30] = c.ekho30;
    s.alap[34] = c.ekho34;
    const std::string ki = Nyomtatas(s);
    EXPECT_EQ(SorAlatta(ki, "EHO 14%-os, levont").find("szám.alap") != std::string::npos, c.megjegyzes);
    EXPECT_EQ(SorA(ki, "EKHO munkáltató").find("HIBA!") != std::string::npos, c.hiba);
  }
}

TEST_F(ContributionTable, EmptyPeriodPrintsEveryLineWithZero) {
  // With every base and amount at 0 the comparisons agree, so neither note may appear.
  const std::string ki = Nyomtatas(AJTSorok{});
  EXPECT_EQ(ki.find("HIBA"), std::string::npos);
  EXPECT_EQ(ki.find("szám.alap"), std::string::npos);
  EXPECT_NE(SorA(ki, "Tényleges szociális").find("0"), std::string::npos);
  for (const char* c : {"Kisösszegű kifizetés", "Cégautó adó", "EKHO MNYP tagdíj (3,8%)", "Bérkompenzáció kedvezménye"})
    EXPECT_NE(SorA(ki, c), "") << c;
}

TEST_F(ContributionTable, WindowPrintsFromTheYearsFiles) {
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), torzs.dolgozok);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), torzs.jogviszonyok);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), torzs.munkak);
  BJtype e = statkit::Eredmeny(1, 0);
  e.adoalap = 123000;
  // Today is fixed at 10 July and the window offers the month before, so the files of June are the
  // ones its default period reads.
  kit::WriteRecords(EvFajl("BERJ06.DTA"), std::vector<BJtype>{e});
  kit::WriteRecords(EvFajl("BERD06.DTA"), std::vector<JRtype>{Sor(1, "5114", 100000, 14000)});
  kit::PreviewClosesAtOnce();
  // OK prints and leaves the window open; it takes the second click to close it, hence mrCancel.
  EXPECT_EQ(kit::Drive<TAJTform>([](TAJTform& f) {
              h::Click(f.RendbenGomb);
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
  const std::string ki = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(SorA(ki, "Munkaviszonyból származó SZJA").find("123'000"), std::string::npos);
  EXPECT_NE(SorA(ki, "EHO 14%-os, levont").find("14'000"), std::string::npos);
  // Reading a month that has no file must not create one.
  EXPECT_FALSE(kit::Exists(EvFajl("BERJ05.DTA")));
}

// The vocational lines reconcile: the reduction is what the calculation left out, so the
// contribution before it is 1.5 % of the TB base and the payable is the calculation's. At 4 daily
// hours a researcher ("4410") at 400,000 has 500,000 x 4 / 8 = 250,000 left out: 3,750 of 6,000;
// a doctoral trainee's "4416" alone leaves nothing out; "4405" keeps the full 100,000 on any day;
// two lowering lines leave 50,000 out once. A full day at 110,000 with 20,000 of income kept out
// of the allowance base: that income stays charged, the reduction takes the other 90,000 (1,350 of
// 1,650), and 300 is payable.
TEST_F(ContributionTable, VocationalReductionIsTheCalculationsOwn) {
  // An income line that is part of the TB base but is kept out of the allowance base: the case
  // that uses it expects 110'000 - 20'000 = 90'000 as the reduction's base.
  JRtype kizart = Sor(1, "1571", 20000, 20000);
  kizart.noveli = true;
  kizart.TBalap = 1;
  struct Case {
    const char* name;
    int32_t ssz;   // 1 works 8 hours a day, 2 four
    std::vector<JRtype> sorok;
    double TBalap, szakk;
    // The expected texts keep their leading blanks, so they fix the column positions as well as
    // the figures. The blank in " 300" also stops a longer amount that merely ends in 300 from
    // matching.
    const char *elotte, *kedvezmeny, *fizetendo;
  } const cases[] = {
      {"researcher", 2, {Sor(2, "4410", 0, 0)}, 400000, 2250, "     400'000        6'000", "     250'000        3'750 -",
       "2'250"},
      {"doctoral trainee alone", 2, {Sor(2, "4416", 0, 0)}, 300000, 4500, "     300'000        4'500",
       "           0            0 -", "4'500"},
      {"4405", 2, {Sor(2, "4405", 0, 0)}, 300000, 3000, "     300'000        4'500", "     100'000        1'500 -", "3'000"},
      {"two lowering lines", 2, {Sor(2, "4407", 0, 0), Sor(2, "4414", 0, 0)}, 300000, 3750, "     300'000        4'500",
       "      50'000          750 -", "3'750"},
      {"income kept out of the allowance base", 1, {Sor(1, "4407", 0, 0), kizart}, 110000, 300,
       "     110'000        1'650", "      90'000        1'350 -", " 300"},
  };
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), torzs.dolgozok);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), torzs.jogviszonyok);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), torzs.munkak);
  kit::PreviewClosesAtOnce();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BJtype e = statkit::Eredmeny(c.ssz, c.TBalap);
    e.TBalap = c.TBalap;
    e.Szakk = c.szakk;
    // June's two files are written anew for each case, while the master data above serves all of
    // them.
    kit::WriteRecords(EvFajl("BERJ06.DTA"), std::vector<BJtype>{e});
    kit::WriteRecords(EvFajl("BERD06.DTA"), c.sorok);
    AdoesJarulekTabla(AJTOpciok{6, 6});
    const std::string ki = kit::PrintFileText(NyomtatFajlNev());
    // This label is also the beginning of the "kedv." label, so the check relies on the plain
    // contribution line being printed before the reduction.
    EXPECT_TRUE(SorA(ki, "Szakképzési hozzájárulás ").ends_with(c.elotte)) << SorA(ki, "Szakképzési hozzájárulás ");
    EXPECT_TRUE(SorA(ki, "Szakképzési hozzájárulás kedv.").ends_with(c.kedvezmeny))
        << SorA(ki, "Szakképzési hozzájárulás kedv.");
    EXPECT_NE(SorA(ki, "Fizetendő szakképzési hozzájárulás").find(c.fizetendo), std::string::npos);
  }
}

TEST_F(ContributionTable, WindowPresetsThePreviousMonth) {
  EXPECT_EQ(kit::Drive<TAJTform>([](TAJTform& f) {
              EXPECT_EQ(f.Caption, "Járulék- és adótábla");
              // Index 6 goes with the text "Június" below, so the index in this box is the month's
              // own number.
              EXPECT_EQ(f.CBkezd.ItemIndex, 6);
              EXPECT_EQ(f.CBvege.ItemIndex, 6);
              EXPECT_EQ(f.CBfoglmod.ItemIndex, 0);
              EXPECT_TRUE(f.CBegyediis.Checked);
              EXPECT_FALSE(f.EMSZ.Enabled);
              h::Fill(f.EIrsz, "h8");
              h::Select(f.CBfoglmod, 2);
              const AJTOpciok o = f.Opciok();
              // The postcode typed in small letters comes out in capitals.
              EXPECT_EQ(o.irsz, "H8");
              EXPECT_EQ(o.foglmod, 2);
              EXPECT_EQ(o.kezdSzoveg, "Június");
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
}

}  // namespace

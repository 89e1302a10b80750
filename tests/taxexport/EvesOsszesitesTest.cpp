/*
 * Checks the yearly totals of one employee by writing small record files into a folder, summing
 * them with EvesOsszesites and comparing cells of the resulting table. Tests fill the fixture's
 * month vectors, settings and scripted answers first, then call Futtat, which turns them into
 * files, reads those back through EvesForras and returns an EvesTabla. Numbers are checked in
 * EvesErtek and their formatted texts in EvesSzoveg, both indexed by row and column. One test
 * skips the summing and queries EvesForras directly. The fixture's state lasts for a whole test,
 * so a later Futtat call sees whatever the earlier steps left in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/KezeloKerdes.h"
#include "platform/Os.h"
#include "taxexport/yearly/EvesOsszesites.h"

namespace os = platform::os;

namespace {

// Builds an item line for employee 7, the number SetUp gives to d. SZJAalp is a percentage, so the
// default of 100 makes the whole amount taxable; tests that need a cost share lower it or set a
// cost field.
JRtype Tetel(const std::string& kod, double ertek, int32_t jvssz = 1) {
  JRtype l;
  l.ssz = 7;
  l.jvssz = jvssz;
  l.kod = BalraIgazit(kod, 8);
  l.sz_ert = ertek;
  l.SZJAalp = 100;
  return l;
}

BJtype Eredmeny(int32_t jvssz = 1) {
  BJtype r;
  r.ssz = 7;
  r.jvssz = jvssz;
  return r;
}

// The four values go to ertek in order, but the table column each one reaches depends on the code:
// the first value of a 165 row shows up in column B, while for 6.10 it is the second that does.
ADATLAPtype AdatlapSor(const std::string& kod, std::array<double, 4> oszlop, int32_t jvssz = 1) {
  ADATLAPtype r;
  r.ssz = 7;
  r.jvssz = jvssz;
  r.kod = kod;
  for (int i = 0; i < 4; ++i) r.ertek[i] = oszlop[i];
  return r;
}

struct Cella {
  int sor, osz;
  double ertek;
};

class EvesOsszesitesTest : public kit::TestEnv {
 public:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    EvesParameterek2015();  // the daily minimum wages simplified employment is exempt by
    mappa = root + "/ev";
    os::MakeDir(mappa);
    // Has to equal the number stamped by Tetel, Eredmeny and AdatlapSor, or the records would
    // belong to somebody else and the totals would stay zero.
    d.ssz = 7;
    d.vez_nev1 = "Kiss";
    d.ker_nev1 = "Anna";
    // With mode 1 nothing bars the tax statement by default, so a test that expects a bar has to
    // cause it itself; mode 0 is a bar of its own.
    d.adozasmod = 1;
  }

  // Writes the files that hold something, removes the others (a missing file counts as empty),
  // and sums the year.
  EvesTabla Futtat(int32_t jvssz = 1) {
    // Only the source is new in each call. Since d, b and kerdes carry over, two calls in one test
    // stand for two employees of the same run.
    const EvesFajlok f = EvesFajlokMappaban(mappa);
    for (int i = 0; i < 12; ++i) {
      Ir(f.berj[i], berj[i]);
      Ir(f.berd[i], berd[i]);
    }
    Ir(f.adatlap, adatlap);
    Ir(f.dolgszab, szabadsag);
    EvesForras forras(f);
    return EvesOsszesites(forras, d, jvssz, b, kerdes);
  }

  template <class R>
  static void Ir(const std::string& ut, const std::vector<R>& v) {
    // Needed when a test calls Futtat repeatedly: a file left from an earlier call would otherwise
    // be summed again after its vector was emptied.
    if (v.empty()) os::RemoveFile(ut);
    else kit::WriteRecords(ut, v);
  }

  std::string mappa;
  // Index 0 is January, so berj[2] and berd[2] are what the source returns for month 3.
  std::array<std::vector<BJtype>, 12> berj;
  std::array<std::vector<JRtype>, 12> berd;
  std::vector<ADATLAPtype> adatlap;
  std::vector<DOLGSZABtype> szabadsag;
  DOLGOZOKtype d;
  EvesBeallitasok b;
  // Replays the answers put into igenNem and collects the texts asked or shown in elhangzott,
  // which lets a test check both the wording and how often it came up.
  SzkriptesKerdes kerdes;
};

TEST_F(EvesOsszesitesTest, AnEmployeeWithoutResultsGetsZeroTotalsAndSignedDifferences) {
  d.adozasmod = 0;
  const EvesTabla t = Futtat();
  EXPECT_EQ(t.EvesSzoveg[10][OszD], "        0");
  EXPECT_EQ(t.EvesSzoveg[11][OszD], "        0");
  EXPECT_EQ(t.EvesSzoveg[42][OszB], "       +0");
  EXPECT_EQ(t.EvesSzoveg[43][OszB], "       +0");
  int nemUres = 0;
  for (const auto& sor : t.EvesSzoveg)
    for (const auto& c : sor) nemUres += !c.empty();
  // The four texts checked above are the only ones allowed; a zero printed in another cell would
  // raise the count.
  EXPECT_EQ(nemUres, 4);
  EXPECT_FALSE(t.voltAdatlap);
  EXPECT_EQ(t.EvesErtek[46][OszE], 1);  // tax mode 0: never a tax statement
  EXPECT_EQ(t.szabadsag.megoszt, 0);     // no leave record: sharing not set
  EXPECT_TRUE(kerdes.elhangzott.empty());
}

// A run asks for employees in the order of the employee file, which need not be that of the
// year's files: each gets its own records in file order, however they lie among the others'.
TEST_F(EvesOsszesitesTest, EachEmployeeGetsHisOwnRecordsInFileOrderWhateverOrderHeIsAskedIn) {
  // The files are written directly because the shared helpers stamp employee 7, and this test
  // needs the records of several employees mixed in one file.
  const EvesFajlok f = EvesFajlokMappaban(mappa);
  auto eredmeny = [](int32_t ssz, int32_t jvssz) {
    BJtype r;
    r.ssz = ssz;
    r.jvssz = jvssz;
    return r;
  };
  auto tetel = [](int32_t ssz, double ertek) {
    JRtype l;
    l.ssz = ssz;
    l.sz_ert = ertek;
    return l;
  };
  auto szabadsag = [](int32_t ssz, int32_t megoszt) {
    DOLGSZABtype r;
    r.ssz = ssz;
    r.megoszt = megoszt;
    return r;
  };
  kit::WriteRecords(f.berj[2], std::vector<BJtype>{eredmeny(9, 1), eredmeny(3, 1), eredmeny(9, 2), eredmeny(3, 2)});
  kit::WriteRecords(f.berd[2], std::vector<JRtype>{tetel(3, 1), tetel(9, 2), tetel(3, 3), tetel(3, 4), tetel(9, 5)});
  kit::WriteRecords(f.dolgszab, std::vector<DOLGSZABtype>{szabadsag(9, 1), szabadsag(3, 2), szabadsag(9, 3)});
  EvesForras forras(f);
  // The second round asks the same source again, going back from employee 5 to 9, so records must
  // remain available after they have been handed out once.
  for (int kor = 0; kor < 2; ++kor) {
    SCOPED_TRACE(kor);
    // Neither ascending nor the order in the files, and 5 has no records at all, which must give
    // empty lists and no leave record.
    for (int32_t ssz : {9, 3, 5}) {
      std::vector<int32_t> jvsszek;
      // A record of another employee becomes -1, so it fails the comparison below even if its
      // other fields happen to match.
      for (const BJtype& r : forras.Eredmenyek(3, ssz)) jvsszek.push_back(r.ssz == ssz ? r.jvssz : -1);
      std::vector<double> ertekek;
      for (const JRtype& l : forras.Tetelek(3, ssz)) ertekek.push_back(l.ssz == ssz ? l.sz_ert : -1);
      const auto sz = forras.Szabadsag(ssz);
      if (ssz == 5) {
        EXPECT_TRUE(jvsszek.empty() && ertekek.empty() && !sz);
        continue;
      }
      EXPECT_EQ(jvsszek, (std::vector<int32_t>{1, 2})) << ssz;
      EXPECT_EQ(ertekek, (ssz == 9 ? std::vector<double>{2, 5} : std::vector<double>{1, 3, 4}));
      ASSERT_TRUE(sz);
      EXPECT_EQ(sz->megoszt, ssz == 9 ? 1 : 2);  // the first of his records
    }
  }
  EXPECT_TRUE(forras.Eredmenyek(1, 9).empty());  // a month file that is not there
}

TEST_F(EvesOsszesitesTest, ItemLinesCountInTheRowsOfTheirCodes) {
  // Only the cells listed in vart are compared, so a zero is listed where the amount must not
  // land.
  struct Case {
    const char* name;
    JRtype sor;
    bool kifizetohely;
    std::vector<Cella> vart;
  };
  // The cost can be given as a percentage (ktsgSz) or as an amount (ktsgFt): on 1000, a ktsgSz of
  // 30 gives a cost of 300, and a ktsgFt of 200 gives 200.
  auto l = [](const char* kod, double a, double szjaAlap = 100, double ktsgSz = 0, double ktsgFt = 0) {
    JRtype r = Tetel(kod, a);
    r.SZJAalp = szjaAlap;
    r.ktsg_sz = ktsgSz;
    r.ktsg_ft = ktsgFt;
    return r;
  };
  // Two roundings are pinned here. Wage takes halves to even, so 1000.5 becomes 1000, while code
  // 181 takes 1000.5 up to 1001. With a tax base of 60 its cost is 40%, rounded to 400, and the
  // income is 601, which is 1001 less 400 and not the 600.3 that 60% of the raw amount would give.
  // Longer codes can leave the row of their prefix: 17031 belongs to row 1, although 1703 belongs
  // to row 5.
  const std::vector<Case> cases = {
      {"a code equal to 1111 is wage", l("1111", 1000), false, {{0, OszD, 1000}}},
      {"a longer 1111 code is not", l("11110", 1000), false, {{0, OszD, 0}}},
      {"wage rounds halves to even", l("1101", 1000.5), false, {{0, OszD, 1000}}},
      {"and 1001.5 up", l("1101", 1001.5), false, {{0, OszD, 1002}}},
      {"a working-time frame's base wage is wage", l("1181", 1000), false, {{0, OszD, 1000}}},
      {"union dues leave the wage", l("9301", 500), false, {{0, OszD, -500}, {21, OszB, 500}}},
      {"93013 puts them back", l("93013", 500), false, {{0, OszD, 500}, {21, OszB, -500}}},
      {"1701 without tax base is all cost", l("1701", 1000, 0), false,
       {{1, OszB, 1000}, {1, OszC, 1000}, {1, OszD, 0}}},
      {"1701 cost from its share", l("1701", 1000, 100, 30), false, {{1, OszB, 1000}, {1, OszC, 300}, {1, OszD, 700}}},
      {"17031 is a cost reimbursement, not line 6", l("17031", 1000, 100, 0, 200), false,
       {{1, OszB, 1000}, {1, OszC, 200}, {1, OszD, 800}, {5, OszB, 0}, {5, OszD, 0}}},
      {"16 only at a pay-out office", l("1601", 1000), false, {{0, OszD, 0}}},
      {"16 at a pay-out office", l("1601", 1000), true, {{0, OszD, 1000}}},
      {"1202 other non-independent", l("1202", 1000), false, {{4, OszD, 1000}}},
      {"1702 with its cost share", l("1702", 1000, 100, 10), false, {{5, OszB, 1000}, {5, OszC, 100}, {5, OszD, 900}}},
      {"1281 other title", l("1281", 1000), false, {{7, OszB, 1000}, {7, OszD, 1000}}},
      {"1801 service abroad", l("1801", 1000), false, {{2, OszD, 1000}}},
      {"1803 is all cost", l("1803", 1000), false, {{2, OszB, 1000}, {2, OszC, 1000}, {2, OszD, 0}}},
      {"1804 is all income", l("1804", 1000), false, {{2, OszB, 1000}, {2, OszC, 0}, {2, OszD, 1000}}},
      {"1259 is line 7 and its letting part", l("1259", 1000, 100, 10), false,
       {{6, OszB, 1000}, {6, OszC, 100}, {6, OszD, 900}, {24, OszB, 1000}, {24, OszC, 100}, {24, OszD, 900}}},
      {"1251 only line 7", l("1251", 1000), false, {{6, OszB, 1000}, {24, OszB, 0}}},
      {"181 taxed abroad, money rounding", l("181", 1000.5, 60), false,
       {{8, OszB, 1001}, {8, OszC, 400}, {8, OszD, 601}, {23, OszB, 1001}}},
      {"1958 exchange gain and its tax", l("1958", 1000), false, {{12, OszB, 1000}, {12, OszC, 1000}, {12, OszD, 160}}},
      {"6108 tax withheld on it", l("6108", 160), false, {{12, OszE, 160}, {17, OszE, 160}, {18, OszE, 160}}},
      {"1951 dividend", l("1951", 1000), false, {{13, OszB, 1000}, {13, OszD, 160}, {17, OszC, 1000}}},
      {"1953 withdrawn income", l("1953", 1000), false, {{15, OszB, 1000}, {15, OszD, 160}}},
      {"1952 dividend advance", l("1952", 1000), false, {{22, OszB, 1000}}},
      {"6104 its tax", l("6104", 150), false, {{22, OszA, 150}}},
      {"6204 disability allowance", l("6204", 1000), false, {{20, OszB, 1000}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the line of the previous case, so each case is summed alone.
    berd[2] = {c.sor};
    b.kifizetohely = c.kifizetohely;
    const EvesTabla t = Futtat();
    for (const Cella& v : c.vart) EXPECT_EQ(t.EvesErtek[v.sor][v.osz], v.ertek) << "row " << v.sor << " col " << v.osz;
  }
}

// Service abroad paid in January stays in row 2 d when a separately settled line follows in March.
TEST_F(EvesOsszesitesTest, ServiceAbroadIncomeSurvivesALater1803Line) {
  berd[0] = {Tetel("1801", 100000)};
  berd[2] = {Tetel("1803", 50000)};
  EvesTabla t = Futtat();
  // Column B holds the 1803 amount only. If column D were worked out as B less C over the whole
  // year, it would be 0 and January's 100000 would be lost.
  EXPECT_EQ(t.EvesErtek[2][OszB], 50000);
  EXPECT_EQ(t.EvesErtek[2][OszC], 50000);
  EXPECT_EQ(t.EvesErtek[2][OszD], 100000);
  berd[2] = {Tetel("1804", 50000)};
  t = Futtat();
  EXPECT_EQ(t.EvesErtek[2][OszD], 150000);
}

// Asked at the first line of the run, the answer holds for the others, in later months and for
// the next employee too.
TEST_F(EvesOsszesitesTest, A1802LineWithoutCostAsksOncePerRunAndYesMakesItCost) {
  JRtype l = Tetel("1802", 1000);
  l.SZJAalp = 0;
  berd[2] = {l, l};
  // The second answer differs on purpose: if the question came up again for the second line, the
  // no would be used up and the cost would no longer be 2000.
  kerdes.igenNem = {true, false};
  EvesTabla t = Futtat();
  // Stops the test here if nothing was asked, since the next check reads the first element.
  ASSERT_EQ(kerdes.elhangzott.size(), 1u);
  EXPECT_EQ(kerdes.elhangzott[0],
            "Kiss Anna dolgozó, 03. hónap 1802 jogcím beállítása alapján az adóalaphoz 0% adódik, de nincs tárolt "
            "költség. Ezzel a beállítással a teljes összeg költségnek számít. A teljes kifizetést költségként szeretné "
            "kezelni (adómentes kifizetés volt)?");
  EXPECT_EQ(t.EvesErtek[5][OszB], 2000);
  EXPECT_EQ(t.EvesErtek[5][OszC], 2000);
  EXPECT_EQ(t.EvesErtek[5][OszD], 0);
  t = Futtat();   // the next employee of the same run
  EXPECT_EQ(kerdes.elhangzott.size(), 1u);
  EXPECT_EQ(t.EvesErtek[5][OszC], 2000);
}

TEST_F(EvesOsszesitesTest, A1703LineWithoutCostGetsItFromTheTaxBaseShareAndOneNotice) {
  // A tax base of 60 leaves 40% as cost, 400 on each 1000. The two months together give 800 cost
  // and 1200 income, yet the notice appears once.
  JRtype l = Tetel("1703", 1000);
  l.SZJAalp = 60;
  berd[0] = {l};
  berd[4] = {l};
  const EvesTabla t = Futtat();
  EXPECT_EQ(t.EvesErtek[5][OszC], 800);
  EXPECT_EQ(t.EvesErtek[5][OszD], 1200);
  EXPECT_EQ(kerdes.elhangzott,
            std::vector<std::string>{"Kiss Anna\rNem volt beállítva a ktsg a 1703 jogcímhez. Az adóalaphoz adandó % "
                                     "alapján kiszámoltam a költséget, de feltétlen ellenőrizze az adatokat!"});
}

// The result belongs to relationship 2 while the run is for relationship 1. Days count
// inclusively, so "01" to "05" is five. The exempt part is days times the daily wage, but at most
// the amount paid: 10 x 4830 = 48300 is cut to 30000 and leaves 0, whereas 5 x 4830 = 24150 leaves
// 5850.
TEST_F(EvesOsszesitesTest, SimplifiedEmploymentCountsForEveryRelationshipWithItsExemptPartCapped) {
  struct Case {
    const char* name;
    bool tilt, levonassal, garber;
    const char* utolsoNap;
    double vart;
  };
  const Case cases[] = {
      {"taken for another selected relationship", false, false, false, "10", 30000},
      {"left out when barred", true, false, false, "10", 0},
      {"10 days at 4830 against 30000 paid", false, true, false, "10", 0},
      {"5 days at the minimum wage", false, true, false, "05", 30000 - 5 * 4830},
      {"5 days at the guaranteed minimum", false, true, true, "05", 30000 - 5 * 5620},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BJtype r = Eredmeny(2);
    r.efjell = 3;
    r.efkezd = "01";
    r.efvege = c.utolsoNap;
    r.kifizj = 30000;
    berj[5] = {r};
    b.CBegyszTilt = c.tilt;
    b.CBegyszLevonassal = c.levonassal;
    b.RBEFOgarber = c.garber;
    EXPECT_EQ(Futtat(1).EvesErtek[0][OszD], c.vart);
  }
}

// The amounts are chosen so that each sum shows which records went in. The 5000 of employee 8 lies
// between the two own results and must not appear in any case, nor may the 7 of the data sheet row
// of relationship 2. The row with relationship 0 counts in all three cases.
TEST_F(EvesOsszesitesTest, TheSelectedRelationshipDecidesWhichResultsAndDataSheetRowsCount) {
  BJtype r1 = Eredmeny(1), r2 = Eredmeny(2), idegen = Eredmeny(1);
  r1.szjam = 100;
  r2.szjam = 20;
  idegen.ssz = 8;
  idegen.szjam = 5000;
  berj[0] = {r1, idegen, r2};
  adatlap = {AdatlapSor("55", {0, 0, 0, 1}, 0), AdatlapSor("55", {0, 0, 0, 3}, 1), AdatlapSor("55", {0, 0, 0, 7}, 2)};
  struct Case {
    const char* name;
    int32_t jvssz;
    bool osszevon;
    double vart;
  };
  const Case cases[] = {
      {"one relationship: its results and the rows of all", 1, false, 100 + 1 + 3},
      {"number 0: every result, rows of relationship 0 only", 0, false, 120 + 1},
      {"merged: every result, rows of the relationship", 1, true, 120 + 1 + 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    b.CBjvOsszevon = c.osszevon;
    EXPECT_EQ(Futtat(c.jvssz).EvesErtek[11][OszD], c.vart);
  }
}

TEST_F(EvesOsszesitesTest, TheWithheldAdvanceIsTheTaxLessTheAllowancesGranted) {
  BJtype r = Eredmeny();
  r.szjam = 100;
  r.szjakem = 30;
  berj[0] = {r};
  EXPECT_EQ(Futtat().EvesErtek[11][OszD], 70);  // 100 tax - 30 allowance
}

TEST_F(EvesOsszesitesTest, DataSheetRowsAddByTheirCleanedCode) {
  adatlap = {
      AdatlapSor("1", {0, 0, 0, 250000}),
      AdatlapSor("6.10", {0, 40000, 0, 1}),  // points dropped: row 610
      AdatlapSor("1-2", {0, 0, 0, 99}),      // no whole number: no line, but data from elsewhere
      AdatlapSor("165", {10, 20, 30, 40}),
      AdatlapSor("903", {100, 20, 5, 0}),
      AdatlapSor("43", {0, 0, 0, 0}),
  };
  // Code 903 lands in row 28 because the family table starts with January in row 26, and its third
  // value also reaches the yearly total in row 38.
  const EvesTabla t = Futtat();
  EXPECT_TRUE(t.voltAdatlap);
  EXPECT_EQ(t.EvesErtek[0][OszD], 250000);
  EXPECT_EQ(t.EvesErtek[19][OszB], 40000);
  EXPECT_EQ(t.EvesErtek[46][OszB], 1);
  EXPECT_EQ(t.EvesErtek[12][OszB], 10);
  EXPECT_EQ(t.EvesErtek[12][OszE], 40);
  EXPECT_EQ(t.EvesErtek[18][OszE], 40);
  // A month row from the data sheet makes the family table needed.
  EXPECT_EQ(t.EvesErtek[28][OszA], 100);
  EXPECT_EQ(t.EvesSzoveg[28][OszA], "                  100");
  EXPECT_EQ(t.EvesErtek[38][OszC], 5);
  EXPECT_EQ(t.EvesSzoveg[10][OszD], "  250'000");
}

TEST_F(EvesOsszesitesTest, FamilyContributionTableOnlyWhenNeeded) {
  BJtype jan = Eredmeny(), feb = Eredmeny();
  jan.aegbiztd = 300000;
  jan.egbiztd = 21000;
  jan.nyugdd = 30000;
  jan.csalkedvjar_t = 10000.5;  // rounds to the even 10000
  feb.aegbiztd = 300000;
  feb.egbiztd = 21000;
  feb.nyugdd = 30000;
  berj[0] = {jan};
  berj[1] = {feb};
  {
    const EvesTabla t = Futtat();
    // Rows 26 to 37 are the months and 38 is their total. An allowance in the January result alone
    // is not enough to fill them; the setting switched on below is.
    for (int s = 26; s <= 38; ++s)
      for (int o = OszA; o <= OszD; ++o) {
        EXPECT_EQ(t.EvesErtek[s][o], 0);
        EXPECT_EQ(t.EvesSzoveg[s][o], "");
      }
  }
  b.CBkellJKedv = true;
  const EvesTabla t = Futtat();
  // January's contributions are 21000 + 30000 = 51000, less the 10000 allowance gives 41000.
  // February adds its full 51000, so the yearly total in column D is 92000.
  EXPECT_EQ(t.EvesErtek[26][OszB], 51000);
  EXPECT_EQ(t.EvesErtek[26][OszC], 10000);
  EXPECT_EQ(t.EvesErtek[26][OszD], 41000);
  EXPECT_EQ(t.EvesErtek[38][OszA], 600000);
  EXPECT_EQ(t.EvesErtek[38][OszD], 92000);
  EXPECT_EQ(t.EvesSzoveg[38][OszA], "              600'000");
  // February used no allowance, and inside a filled table that cell is left blank instead of
  // showing a zero.
  EXPECT_EQ(t.EvesSzoveg[27][OszC], "");
  // The allowance used makes the tax statement impossible.
  EXPECT_EQ(t.EvesErtek[46][OszE], 1);
}

// The tax due is 16% of the 2000000 wage less the 100000 family allowance: 1900000 x 0.16 =
// 304000. Row 42 shows the withheld tax less this, with its sign. An excess of 1000 still permits
// the tax statement, while 2000 too much or 4000 too little bars it.
TEST_F(EvesOsszesitesTest, TaxLinesCompareTheTaxWithheldWithTheTaxDue) {
  berd[0] = {Tetel("1111", 2000000)};
  BJtype r = Eredmeny();
  r.csalkedv = 100000;
  struct Case {
    const char* name;
    double szjam;
    const char* szoveg42;
    double tilos;
  };
  const Case cases[] = {
      {"withheld exactly", 304000, "       +0", 0},
      {"1000 more is still fine", 305000, "   +1'000", 0},
      {"2000 more", 306000, "   +2'000", 1},
      {"too little", 300000, "   -4'000", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    r.szjam = c.szjam;
    berj[0] = {r};
    const EvesTabla t = Futtat();
    EXPECT_EQ(t.EvesErtek[10][OszD], 2000000);
    EXPECT_EQ(t.EvesErtek[39][OszB], 2000000);
    EXPECT_EQ(t.EvesErtek[40][OszB], 304000);
    EXPECT_EQ(t.EvesErtek[41][OszB], c.szjam);
    EXPECT_EQ(t.EvesSzoveg[42][OszB], c.szoveg42);
    EXPECT_EQ(t.EvesSzoveg[19][OszB], "  100'000");
    EXPECT_EQ(t.EvesErtek[46][OszE], c.tilos);
  }
}

TEST_F(EvesOsszesitesTest, WhatBarsTheTaxStatement) {
  struct Case {
    const char* name;
    // Works through a reference to the fixture, which is why the fixture's members are public: a
    // test body could not reach protected ones through a base class reference.
    std::function<void(EvesOsszesitesTest&)> beallit;
  };
  // Captures the line by value because the returned function runs later, when the parameter no
  // longer exists.
  auto sor = [](JRtype l) { return [l](EvesOsszesitesTest& f) { f.berd[6] = {l}; }; };
  // The amount is 0, so only the line's own cost of 10 can be what bars the statement.
  JRtype koltseges = Tetel("2901", 0);
  koltseges.mibol = 0;
  koltseges.noveli = true;
  koltseges.ktsgtip = 3;
  koltseges.ktsg_ft = 10;
  const Case cases[] = {
      {"tax mode 0", [](EvesOsszesitesTest& f) { f.d.adozasmod = 0; }},
      {"barred for everyone", [](EvesOsszesitesTest& f) { f.b.CBadonyilTilt = true; }},
      {"family allowance shared",
       [](EvesOsszesitesTest& f) {
         DOLGSZABtype sz;
         sz.ssz = 7;
         sz.megoszt = 2;
         f.szabadsag = {sz};
       }},
      {"a 114 line", sor(Tetel("1141", 5000))},
      {"a line with its own cost", sor(koltseges)},
      {"income taxed abroad", sor(Tetel("181", 5000))},
      {"a dividend advance", sor(Tetel("1952", 5000))},
  };
  // Shows that nothing is barred before a case is applied; without it the 1 expected below could
  // come from the common set-up.
  EXPECT_EQ(Futtat().EvesErtek[46][OszE], 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous case changed, so each bar has to work by itself. A new case that
    // touches berj or adatlap needs a reset here as well.
    d.adozasmod = 1;
    b = {};
    berd = {};
    szabadsag.clear();
    c.beallit(*this);
    EXPECT_EQ(Futtat().EvesErtek[46][OszE], 1);
  }
}

TEST_F(EvesOsszesitesTest, ImportTextsLoseSeparatorsAndBlanks) {
  berd[0] = {Tetel("1111", 1234567)};
  BJtype r = Eredmeny();
  r.szjam = 100000;
  berj[0] = {r};
  const auto sz = ImportSzovegek(Futtat());
  EXPECT_EQ(sz[0][OszD], "1234567");
  // 16% of 1234567 is 197530.72, rounded to 197531; with 100000 withheld the difference is -97531.
  // The sign survives the clean-up, as does the plus of a zero difference, and an empty cell stays
  // empty.
  EXPECT_EQ(sz[42][OszB], "-97531");
  EXPECT_EQ(sz[43][OszB], "+0");
  EXPECT_EQ(sz[1][OszB], "");
}

}  // namespace

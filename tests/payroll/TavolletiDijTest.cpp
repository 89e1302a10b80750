/*
 * Checks how the absence fee is computed from the six months before the calculated one. The tests
 * write small month files of results, worked hours and pay lines into a company folder, set up the
 * calculation environment and compare the resulting table, base, hours, supplements and fee. In
 * the general case the hourly base is the monthly wage over the divisor, the supplements are
 * spread over the worked hours, and the sum is taken times the daily hours. The working-day rule
 * and the confirmation window are tested last, the window being driven by handlers registered
 * before it opens. The data year is held outside the environment, so a test that changes it must
 * do so before the calculation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/calculation/TTavolletiForm.h"
#include "payroll/engine/TavolletiDij.h"
#include "ui/Headless.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Encoding.h"

namespace fs = std::filesystem;

namespace {

// Builds a line of the calculation being made. The three keys are the ones SetUp gives the
// relationship and its work record, so the line belongs to the fixture's employee.
JRtype Sor(const std::string& kod, double erteke, double sz_alap = 0) {
  JRtype t;
  t.ssz = 1;
  t.jvssz = 1;
  t.JVMssz = 1;
  t.kod = Kod8(kod);
  t.erteke = erteke;
  t.sz_alap = sz_alap;
  return t;
}

// A recorded line of a past month: its quantity and amount.
JRtype Tetel(const std::string& kod, double szorzo, double sz_ert) {
  // The value stays 0, because a past line carries its quantity in szorzo and its amount in
  // sz_ert. The hanyadik of 1 ties it to the result and the working time that Eredmeny writes for
  // the same month.
  JRtype t = Sor(kod, 0);
  t.hanyadik = 1;
  t.szorzo = szorzo;
  t.sz_ert = sz_ert;
  return t;
}

// Collects the paths below a folder as a set, so two snapshots compare equal whatever order the
// directory is walked in. It sees files and folders appear or vanish, but not a change of content.
std::set<std::string> Fa(const std::string& gyoker) {
  std::set<std::string> v;
  for (const auto& e : fs::recursive_directory_iterator(platform::Cp1250ToUtf8(gyoker))) v.insert(e.path().string());
  return v;
}

// One employee with one monthly-paid relationship at 100 %, 8 hours a day, calculated for March
// of 2015 with 20 working days: the month hours are 160.
class Tavolleti : public kit::TestEnv {
 protected:
  // These defaults give the figure many tests start from: 20 days x 8 hours = 160, a wage of 200
  // 000 / 160 = 1 250 an hour, and 1 250 x 8 = 10 000 a day. Changing one of them shifts expected
  // values throughout the tests.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    EvesParameterek2015();
    k.honap = 3;
    k.jogviszony.ssz = 1;
    k.jogviszony.jvssz = 1;
    k.jogviszony.tavdij = 100;
    k.munka.ssz = 1;
    k.munka.jvssz = 1;
    k.munka.JVMssz = 1;
    k.munka.napiora = 8;
    k.munkaido.munkanap = 20;
    // The environment holds a pointer, not a copy. A test that puts another object here must keep
    // it alive for as long as it calculates with k.
    k.kerdes = &kerdes;
  }

  // Makes the year's folder at the moment something is written into it; a folder that already
  // exists is no error. SetUp does not call it, so a test can run without records for the previous
  // year.
  std::string Mappa(const std::string& ev) {
    const std::string m = CegUtvonal() + "/" + ev;
    fs::create_directories(platform::Cp1250ToUtf8(m));
    return m;
  }

  // A recorded calculation of the relationship in a past month with its worked hours and
  // sick-leave pay.
  void Eredmeny(const std::string& ev, int ho, double orak, double betegsz = 0) {
    // The result and the working time go into two files under the same keys. A test can delete one
    // and keep the other to see what the calculation does with half a month.
    BJtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.hanyadik = 1;
    r.betegsz = betegsz;
    kit::WriteRecords(Mappa(ev) + "/BERJ" + HoSzoveg(ho) + ".DTA", std::vector<BJtype>{r});
    HMIDtype h;
    h.ssz = 1;
    h.jvssz = 1;
    h.hanyadik = 1;
    h.nap[0] = 1;
    h.tipus[0] = naptipus::Ledolgozott;
    h.ora[0] = orak;
    // The 100 hours make a wrong sum visible: with 160 worked hours a test would find 260 if the
    // paid leave were added in.
    h.nap[1] = 2;
    h.tipus[1] = naptipus::FizSzabadsag;  // hours of other days do not count
    h.ora[1] = 100;
    kit::WriteRecords(Mappa(ev) + "/HMID" + HoSzoveg(ho) + ".DTA", std::vector<HMIDtype>{h});
  }

  // Separate from Eredmeny, so a test can record pay lines for a month that has neither a result
  // nor worked hours.
  void Tetelek(const std::string& ev, int ho, std::vector<JRtype> t) {
    kit::WriteRecords(Mappa(ev) + "/BERD" + HoSzoveg(ho) + ".DTA", std::move(t));
  }

  // Tests alter this freely: googletest builds a new fixture for each test, so changes do not
  // reach the next one. Within a test they stay, and loops over cases must set again whatever an
  // earlier case changed.
  SzamfejtesKornyezet k;
  // Answers the engine's questions from a list prepared by the test and logs what was asked or
  // told in elhangzott.
  SzkriptesKerdes kerdes;
};

}  // namespace

// Index 0 is the oldest month and index 5 the one just before the calculation. The month at index
// i is honap - 6 + i; below 1 it gets 12 added and belongs to the previous year. For April, index
// 0 is 4 - 6 = -2, so October 2014, and index 3 is January 2015.
TEST_F(Tavolleti, TheSixMonthsGoBackOverTheYearsTurn) {
  const TavolletiTabla jan = TablaFeltoltes(1);
  EXPECT_EQ(jan[0].ev, "2014");
  EXPECT_EQ(jan[0].honap, 7);
  EXPECT_EQ(jan[5].ev, "2014");
  EXPECT_EQ(jan[5].honap, 12);
  const TavolletiTabla apr = TablaFeltoltes(4);
  EXPECT_EQ(apr[0].ev, "2014");
  EXPECT_EQ(apr[0].honap, 10);
  EXPECT_EQ(apr[3].ev, "2015");
  EXPECT_EQ(apr[3].honap, 1);
  EXPECT_EQ(apr[5].honap, 3);
}

TEST_F(Tavolleti, JanuaryReadsThePreviousYearsFolder) {
  // January looks back on July to December 2014. The two amounts of 99 000 lie just outside that,
  // one by month and one by year; taking in either would raise S from 16 000 to 115 000.
  k.honap = 1;
  Eredmeny("2014", 12, 160);
  Tetelek("2014", 12, {Tetel("1102", 20, 16000)});
  Eredmeny("2014", 6, 160);  // before the period
  Tetelek("2014", 6, {Tetel("1102", 20, 99000)});
  Tetelek("2015", 12, {Tetel("1102", 20, 99000)});  // the data year's December is not the one before
  const TavolletiSzamitas e = TablaAdatFeltoltes(k, Sor("1101", 200000), 160);
  EXPECT_EQ(e.H, 160);
  EXPECT_EQ(e.S, 16000);
  EXPECT_EQ(e.tabla[5].muszakft, 16000);
  EXPECT_EQ(e.tabla[5].muszakora, 20);
  EXPECT_DOUBLE_EQ(e.A, 1250);
  EXPECT_EQ(e.TavolletiDij, 10800);  // (1 250 + 16 000 / 160) x 8
}

// Calculations one after another look back from their own month of their own data year.
TEST_F(Tavolleti, EachCalculationLooksBackFromItsOwnMonthAndYear) {
  Eredmeny("2014", 12, 160);
  Tetelek("2014", 12, {Tetel("1102", 20, 16000)});
  struct Case {
    const char* ev;
    int honap;
    double S;
  };
  // The only lines are those of December 2014. July 2015 looks back to January and misses them,
  // June reaches exactly to December, and January 2016 covers the second half of 2015. The first
  // case comes back at the end to show that nothing of the earlier calculations is kept.
  for (const Case& c : {Case{"2015", 1, 16000}, Case{"2015", 7, 0}, Case{"2015", 6, 16000}, Case{"2016", 1, 0},
                        Case{"2015", 1, 16000}}) {
    SCOPED_TRACE(std::string(c.ev) + "." + std::to_string(c.honap));
    AdatEv = c.ev;
    k.honap = c.honap;
    EXPECT_EQ(TablaAdatFeltoltes(k, Sor("1101", 200000), 160).S, c.S);
  }
  AdatEv = "2015";
}

TEST_F(Tavolleti, JanuaryWithoutThePreviousYearsFolderCreatesNothing) {
  k.honap = 1;
  // Taken after SetUp, so the company's own files are in both snapshots and only what the
  // calculation creates would differ.
  const auto elotte = Fa(root);
  EXPECT_EQ(AlapTavolletiSzamol(k, Sor("1101", 200000)), 10000);
  EXPECT_EQ(Fa(root), elotte);
}

TEST_F(Tavolleti, WithoutWorkedHoursTheFeeIsTheBaseAlone) {
  // A month's lines count even when it has no result, but without worked hours they are not spread.
  Eredmeny("2015", 2, 160);
  fs::remove(platform::Cp1250ToUtf8(EvFajl("BERJ02.DTA")));  // the working time stays, the result goes
  Tetelek("2015", 2, {Tetel("1102", 20, 16000)});
  const TavolletiSzamitas e = TablaAdatFeltoltes(k, Sor("1101", 200000), 160);
  // The hours file still holds 160 hours, yet none are counted: a month's worked hours need its
  // result beside them.
  EXPECT_EQ(e.H, 0);
  EXPECT_EQ(e.tabla[5].osszpotlek, 16000);
  EXPECT_EQ(e.S, 16000);
  EXPECT_EQ(e.TavolletiDij, 10000);  // R2(1 250 x 8)
}

TEST_F(Tavolleti, LinesCountByTheirCodeGroupsAndThePayMethod) {
  struct Case {
    const char* nev;
    int32_t bermod;
    const char* ev;
    const char* kod;
    double telj, ossz, alapora, muszakft, ugyeletft;
  };
  // One line of quantity 10 and amount 500 is recorded per case, so a 500 shows which sums took
  // the amount, and the 10 in alapora shows that the hours were taken instead.
  const Case cases[] = {
      {"performance supplement", 0, "2015", "11048", 500, 0, 0, 0, 0},
      {"performance supplement 1161", 0, "2015", "1161", 500, 0, 0, 0, 0},
      {"shift supplement", 0, "2015", "1103", 0, 500, 0, 500, 0},
      {"on-call 11045 is no shift", 0, "2015", "11045", 0, 500, 0, 0, 500},
      {"on-call 1128", 3, "2015", "1128", 0, 500, 0, 0, 500},
      {"other supplement", 0, "2015", "1105", 0, 500, 0, 0, 0},
      {"base wage hours, hourly", 1, "2015", "1101", 0, 0, 10, 0, 0},
      {"base wage, monthly", 0, "2015", "1101", 0, 0, 0, 0, 0},
      {"performance pay: base wage is performance", 2, "2015", "1101", 500, 0, 0, 0, 0},
      {"performance pay: no shift", 2, "2015", "1102", 0, 500, 0, 0, 0},
      {"performance pay: no performance supplement", 2, "2015", "11048", 0, 0, 0, 0, 0},
      {"hour+performance: shift of the data year", 4, "2015", "1102", 0, 500, 0, 0, 0},
      {"hour+performance: shift of the previous year", 4, "2014", "1102", 0, 500, 0, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    // Clears the files earlier cases may have left in either year, so the table holds nothing but
    // this case's line.
    fs::remove_all(platform::Cp1250ToUtf8(CegUtvonal() + "/2014"));
    fs::remove(platform::Cp1250ToUtf8(EvFajl("BERD02.DTA")));
    k.munka.bermod = c.bermod;
    // Both choices put the line at index 5: for January the month before is December 2014, for
    // March it is February 2015.
    k.honap = std::string(c.ev) == "2014" ? 1 : 3;
    Tetelek(c.ev, std::string(c.ev) == "2014" ? 12 : 2, {Tetel(c.kod, 10, 500)});
    const TavolletiSzamitas e = TablaAdatFeltoltes(k, Sor("1101", 200000, 1000), 160);
    EXPECT_EQ(e.tabla[5].teljpotlek, c.telj);
    EXPECT_EQ(e.tabla[5].osszpotlek, c.ossz);
    EXPECT_EQ(e.tabla[5].alapora, c.alapora);
    EXPECT_EQ(e.tabla[5].muszakft, c.muszakft);
    EXPECT_EQ(e.tabla[5].ugyeletft, c.ugyeletft);
  }
}

TEST_F(Tavolleti, PerformancePayLosesTheSickLeavePay) {
  k.munka.bermod = 2;
  Eredmeny("2015", 2, 160, 8000);
  Tetelek("2015", 2, {Tetel("1101", 1, 30000), Tetel("11011", 1, 20000)});
  const TavolletiSzamitas e = TablaAdatFeltoltes(k, Sor("1101", 200000), 160);
  // Both codes count as performance here, and the month's sick-leave pay is taken off: 30 000 + 20
  // 000 - 8 000 = 42 000.
  EXPECT_EQ(e.tabla[5].teljpotlek, 42000);
  EXPECT_EQ(e.B, 0);
}

TEST_F(Tavolleti, ShiftBoxesAllOrNoneByTheShareOfShiftHours) {
  struct Case {
    const char* nev;
    double muszakora, ledolgora;
    bool szamit;
  };
  const Case cases[] = {
      {"exactly 30 %", 30, 100, true},
      {"29.9 %", 29.9, 100, false},
      {"over 30 %", 60, 100, true},
      {"no worked hours", 30, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    TavolletiTabla t = TablaFeltoltes(3);
    // Shift hours and worked hours are put into different months on purpose. The share is that of
    // the six months' totals, so 30 against 100 reaches the limit although no single month has
    // both.
    t[2].muszakora = c.muszakora;
    t[4].ledolgora = c.ledolgora;
    EXPECT_EQ(MuszakpotlekSzamit(t), c.szamit);
  }
}

TEST_F(Tavolleti, OnCallBoxFromNinetySix) {
  // The limit of 96 is inclusive and judged on the amount rounded to whole numbers, so 95.5 passes
  // and 95 does not.
  EXPECT_FALSE(UgyeletSzamit(95));
  EXPECT_TRUE(UgyeletSzamit(96));
  EXPECT_TRUE(UgyeletSzamit(95.5));  // shown as 96
  EXPECT_FALSE(UgyeletSzamit(0));
}

TEST_F(Tavolleti, BaseFeeByPayMethod) {
  struct Case {
    const char* nev;
    int32_t bermod;
    bool sajat;  // the line being computed is the base-wage line
    double B;
  };
  const Case cases[] = {
      {"monthly, own line, 80 %", 0, true, 160000},
      {"monthly, first line of the work file", 0, false, 160000},
      {"working-time frame", 3, true, 160000},
      {"hourly, own line: daily hours / 8 x month hours", 1, true, 240000},  // R2(1500 x 0.8) x 10/8 x 160
      {"hourly, work file: month hours only", 4, false, 192000},
      {"performance pay", 2, true, 0},
  };
  k.jogviszony.tavdij = 80;
  k.munka.napiora = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    k.munka.bermod = c.bermod;
    // The base-wage line stands second, behind another code, so it has to be found by its code. It
    // is needed when the line being computed is not itself the base wage. For monthly pay its
    // value counts, 200 000 x 0.8 = 160 000; for hourly pay its rate, 1 500 x 0.8 x 160 = 192 000.
    k.tetelek = {Sor("2111", 5), Sor("1101", 200000, 1500)};
    const JRtype sor = c.sajat ? Sor("1101", 200000, 1500) : Sor("2111", 5);
    EXPECT_DOUBLE_EQ(TablaAdatFeltoltes(k, sor, 160).B, c.B);
  }
  k.tetelek.clear();
  EXPECT_EQ(TablaAdatFeltoltes(k, Sor("2111", 5), 160).B, 0);
}

TEST_F(Tavolleti, HourlyWithoutDailyHoursAsksForThem) {
  k.munka.bermod = 1;
  k.munka.napiora = 0;
  // One answer is scripted, with a decimal comma. The first calculation uses it up and stores 7.5
  // in the work record; the second finds no answer left, which counts as a cancel.
  kerdes.ertekek = {std::string("7,5")};
  const TavolletiSzamitas e = TablaAdatFeltoltes(k, Sor("1101", 0, 1000), 160);
  EXPECT_EQ(k.munka.napiora, 7.5);
  EXPECT_EQ(e.B, 150000);  // 1 000 x 7.5 / 8 x 160
  ASSERT_FALSE(kerdes.elhangzott.empty());
  // A search backwards from position 0 can match only at the start, so this tests the beginning of
  // the logged question and leaves the rest of its text open.
  EXPECT_EQ(kerdes.elhangzott[0].rfind("Távolléti díjhoz óra|", 0), 0u);
  // Cancelled: the daily hours stay 0, and so does the divisor.
  k.munka.napiora = 0;
  kerdes.elhangzott.clear();
  const TavolletiSzamitas m = TablaAdatFeltoltes(k, Sor("1101", 0, 1000), 160);
  EXPECT_EQ(k.munka.napiora, 0);
  // With a divisor of 0 the hourly base is set to 0 instead of being divided, and the operator is
  // told.
  EXPECT_EQ(m.A, 0);
  EXPECT_EQ(kerdes.elhangzott.back(),
            "HIBA! Nem tudtam kiszámolni az órai távolléti díjat! Állítsa be a jogviszony munkaidő adatait!");
}

TEST_F(Tavolleti, MissingPercentageCountsAsHundred) {
  k.jogviszony.tavdij = 0;
  EXPECT_EQ(AlapTavolletiSzamol(k, Sor("1101", 200000)), 10000);
  // The 100 is written back into the relationship, so later steps working from the same
  // environment see it too.
  EXPECT_EQ(k.jogviszony.tavdij, 100);
  ASSERT_EQ(kerdes.elhangzott.size(), 1u);
  EXPECT_EQ(kerdes.elhangzott[0], "Nincs beállítva a távolléti díj százaléka!");
}

TEST_F(Tavolleti, MonthHoursAndDivisor) {
  // The general hours are 20 x 8 = 160 and the divisor scales them to the daily hours, 160 x 6 / 8
  // = 120. Code 54 adds the two holidays: 22 x 8 = 176, and 132 for 6 hours. In a frame the
  // monthly divisor is 22 x 6 = 132, while over the whole period it is 480 / 3 = 160; with 0
  // months the 480 stays undivided.
  struct Case {
    const char* nev;
    int32_t jelleg, bermod;
    uint8_t mkoszto;
    int32_t mkeret, mkido;
    double ora, D;
  };
  // May: 2 paid holidays, 20 working days; 6 hours a day.
  const Case cases[] = {
      {"general", 0, 0, 0, 0, 0, 160, 120},
      {"public work scheme", 54, 0, 0, 0, 0, 176, 132},
      {"frame, monthly divisor", 0, 3, 1, 480, 3, 132, 132},
      {"frame, whole period", 0, 3, 0, 480, 3, 160, 160},
      {"frame without months", 0, 3, 0, 480, 0, 160, 480},
  };
  k.honap = 5;
  k.munka.napiora = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    k.jogviszony.jelleg = c.jelleg;
    k.munka.bermod = c.bermod;
    k.config.MKoszto = c.mkoszto;
    k.munka.mkeret = c.mkeret;
    k.munka.mkido = c.mkido;
    EXPECT_EQ(HaviOraszam(k), c.ora);
    EXPECT_DOUBLE_EQ(TablaAdatFeltoltes(k, Sor("1101", 200000), HaviOraszam(k)).D, c.D);
  }
}

TEST_F(Tavolleti, CombinedHourAndPerformancePay) {
  // With this setting on, hourly pay is computed as combined hour and performance pay, which the
  // test confirms by kombinalt before looking at the figures.
  k.config.specbeall = 1;
  k.munka.bermod = 1;
  Eredmeny("2015", 2, 100);
  // The three lines go different ways: the base wage enters A through its 60 hours, 11048 enters A
  // by its amount, and 1105 goes to the supplements. Both parts are then divided by the 100 worked
  // hours, 80 000 / 100 = 800 and 5 000 / 100 = 50.
  Tetelek("2015", 2, {Tetel("1101", 60, 60000), Tetel("11048", 1, 20000), Tetel("1105", 1, 5000)});
  const TavolletiSzamitas e = TablaAdatFeltoltes(k, Sor("1101", 1000, 1000), 160);
  ASSERT_TRUE(e.kombinalt);
  EXPECT_EQ(e.A, 800);    // (20 000 + 60 x 1 000) / 100
  EXPECT_EQ(e.S, 5000);   // the supplements without the performance ones
  EXPECT_EQ(e.TavolletiDij, 6800);  // (800 + 50) x 8
  EXPECT_DOUBLE_EQ(e.napiAlap, 6000);
}

TEST_F(Tavolleti, WorkingDayRule) {
  k.jogviszony.tavdij = 100;
  MunkanapSzamitas e = MunkanapSzerint(k, Sor("1101", 200000));
  EXPECT_EQ(e.oszto, 160);
  EXPECT_EQ(e.A, 1250);
  EXPECT_EQ(e.TavolletiDij, 10000);
  // Here the two paid holidays of May count as working days: 22 x 8 = 176, and 220 000 / 176 is
  // again 1 250 an hour.
  k.jogviszony.jelleg = 54;
  k.honap = 5;
  e = MunkanapSzerint(k, Sor("1101", 220000));
  EXPECT_EQ(e.oszto, 176);
  EXPECT_EQ(e.TavolletiDij, 10000);
  k.jogviszony.jelleg = 0;
  // Shows where rounding happens. The divisor is 168 and the fee is rounded at the end; rounding
  // the hourly rate first would give 1 190.48 x 8 = 9 523.84.
  k.munkaido.munkanap = 21;
  EXPECT_DOUBLE_EQ(MunkanapSzerint(k, Sor("1101", 200000)).TavolletiDij, 9523.81);  // 200,000 / 21 = 9,523.8095
  // A month without working days gives a divisor of 0, and the fee comes out as 0 rather than as a
  // division by zero.
  k.munkaido.munkanap = 0;
  EXPECT_EQ(MunkanapSzerint(k, Sor("1101", 220000)).TavolletiDij, 0);
}

namespace h = ui::headless;

TEST_F(Tavolleti, TheWindowLetsTheOperatorChooseTheSupplements) {
  // February gets a shift line and an on-call fee just under the limit, January one exactly on it.
  // The 60 shift hours are 37.5 % of the 160 worked, over the 30 % limit, so the shift boxes start
  // ticked in all six months.
  Eredmeny("2015", 2, 160);
  Tetelek("2015", 2, {Tetel("1102", 60, 16000), Tetel("1128", 2, 95)});
  Tetelek("2015", 1, {Tetel("1128", 2, 96)});
  AblakosKerdes ablakos;
  TavolletiAblakBekotes(ablakos);
  k.kerdes = &ablakos;
  // The handler must be registered before the fee is asked for: it runs while the window is open,
  // and the call returns after the handler has closed it.
  h::OnShow<TTavolletiForm>([](TTavolletiForm& f) {
    EXPECT_EQ(f.Caption, "Távolléti díj megerősítése");
    EXPECT_EQ(f.melyikho, 3);
    EXPECT_EQ(f.Label[0]->Caption, "2014. szeptember");
    EXPECT_EQ(f.Label[5]->Caption, "2015. február");
    EXPECT_EQ(f.MPFT[5]->Text, "16'000");
    EXPECT_EQ(f.MPSZ[5]->Text, "38%");  // 60 of 160 hours
    for (auto& b : f.MuszakBox) EXPECT_TRUE(b->Checked);
    EXPECT_FALSE(f.UgyeletBox[5]->Checked);  // 95
    EXPECT_TRUE(f.UgyeletBox[4]->Checked);   // 96
    EXPECT_EQ(f.Edit14->Text, "16'096");     // 16'191 less February's on-call fee
    EXPECT_EQ(f.Edit21->Text, "160,0");
    EXPECT_EQ(f.Edit15->Text, "200'000");
    EXPECT_EQ(f.Edit20->Text, "1'250,000");
    EXPECT_EQ(f.Edit18->Text, "8");
    EXPECT_EQ(f.Edit17->Text, "10804,8");    // (1'250 + 16'096 / 160) x 8
    EXPECT_TRUE(f.Edit17->Focused());
    EXPECT_TRUE(f.UjraszamolGomb->Visible);

    // Takes out February's 16 000 and leaves January's on-call fee: (1 250 + 96 / 160) x 8 = 10
    // 004.8. The fee follows the box at once, without a recalculation being asked for.
    h::Check(*f.MuszakBox[5], false);
    EXPECT_EQ(f.Edit14->Text, "96");
    EXPECT_EQ(f.Edit17->Text, "10004,8");
    h::Click(*f.Semmi2Gomb);
    EXPECT_EQ(f.Edit14->Text, "0");
    EXPECT_EQ(f.Edit17->Text, "10000");
    // Ticks the shift boxes again but leaves the on-call ones cleared, so the sum is 16 000 and
    // not 16 096.
    h::Click(*f.Jelol1Gomb);
    EXPECT_EQ(f.Edit14->Text, "16'000");
    // A mistyped fee is refused with the window open, never taken as 0.
    for (const char* rossz : {"5 OOO", "4.100,5", "-5", ""}) {
      SCOPED_TRACE(rossz);
      h::Fill(*f.Edit17, rossz);
      h::Click(*f.RendbenGomb);
      EXPECT_TRUE(h::WasShown("A(z) \"Napi távolléti díj\" mezőbe 0 és 999'999'999 közötti számot írjon!"));
      EXPECT_TRUE(f.Showing());
    }
    // A space between the thousands is accepted, unlike the letters in the refused list. The typed
    // amount is what the call returns, in place of the computed fee.
    h::Fill(*f.Edit17, "9 999,5");
    h::Click(*f.RendbenGomb);
  });
  EXPECT_EQ(ablakos.TavolletiDij(k, Sor("1101", 200000)), 9999.5);

  // The working-day rule is only taken on a second word.
  h::OnShow<TTavolletiForm>([](TTavolletiForm& f) {
    // The answer is queued before the click because the question comes up during it. After a No
    // the choice jumps back to the general rule and its figures stay.
    h::QueueNo();
    h::Click(*f.RBtavalyi);
    EXPECT_TRUE(f.RB201308->Checked);
    EXPECT_EQ(f.Edit21->Text, "160,0");
    h::QueueYes();
    h::Click(*f.RBtavalyi);
    EXPECT_TRUE(h::WasShown("Egészen biztosan nem az általános szabályok szerint szeretné számoltatni?"));
    EXPECT_EQ(f.Edit19->Text, "160,000");
    // The worked hours are blank because this rule does not use them; it divides the wage by the
    // month's own working days.
    EXPECT_EQ(f.Edit21->Text, "");
    EXPECT_EQ(f.Edit17->Text, "10000");  // 200 000 / 20 working days
    h::Press(*f.Edit17, ui::VK_ESCAPE);
  });
  // A cancelled window gives no value at all. Since 0 is an amount the operator may enter, the
  // caller needs this to tell a cancel from a fee of 0.
  EXPECT_EQ(ablakos.TavolletiDij(k, Sor("1101", 200000)), std::nullopt);
  EXPECT_EQ(ui::Ablak<TTavolletiForm>().TavolletiDij, 0);
}

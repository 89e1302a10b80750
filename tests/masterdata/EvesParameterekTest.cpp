/*
 * Checks the yearly amounts and the month calendars of 2015, and how a company's own month file
 * takes the place of a standard month. AlapNaptar gives a month as a row of cells, each with a
 * day, a status and hours, together with the number of working days; the holiday functions then
 * work on such a month. AdatEv chooses the year and the company's files are looked for in the
 * year's folder, so tests that need an override create a company first.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/files/Record.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"

// Cells are counted from 1 and a week starts on Monday, so the 1st of a month lies in the cell of
// its weekday: Thursday 1 January 2015 is cell 4 and day d of that month is cell d + 3.
class EvesParameterekTest : public kit::TestEnv {
 protected:
  // `k` must be at least 1; it is turned into the zero-based index of `cellak`.
  static const NaptarCella& Cella(const HaviNaptar& n, int k) { return n.cellak[static_cast<size_t>(k - 1)]; }
};

TEST_F(EvesParameterekTest, AmountsOf2015AndNoneForOtherYears) {
  // The year without amounts goes first, while no 2015 values have been loaded by this test that
  // could be left standing in the globals.
  AdatEv = "2014";
  EvesParameterek2015();
  EXPECT_EQ(MinimalBer, 0.0);
  EXPECT_EQ(BetegszabSzazalek, 0.0);
  AdatEv = "2015";
  EvesParameterek2015();
  // The table copies the globals, so it has to be built after the call for 2015.
  struct Case {
    const char* name;
    double value, expected;
  } cases[] = {
      {"BetegszabSzazalek", BetegszabSzazalek, 70.0}, {"TappenzSzazalek", TappenzSzazalek, 60.0},
      {"MinimalBer", MinimalBer, 105000.0},           {"MinimalBerOra", MinimalBerOra, 604.0},
      {"GarantaltBer", GarantaltBer, 122000.0},       {"GarantaltBerOra", GarantaltBerOra, 702.0},
      {"MinimalNyugdij", MinimalNyugdij, 28500.0},    {"SzakkepzesiSzazalek", SzakkepzesiSzazalek, 1.5},
      {"EuSzolgJarulekNap", EuSzolgJarulekNap, 231.0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

// January has 22 weekdays; the holiday on the 1st and the bridge day on the 2nd take two away and
// the worked Saturday, the 10th, gives one back: 21. Cells before the 1st and after the 31st hold
// day 0.
TEST_F(EvesParameterekTest, JanuaryHasItsHolidayBridgeDayAndWorkedSaturday) {
  MakeCompany();
  HaviNaptar n = AlapNaptar(1);
  EXPECT_EQ(n.munkanap, 21);
  EXPECT_EQ(Cella(n, 3).nap, 0);  // before the 1st, a Thursday
  EXPECT_EQ(Cella(n, 4).nap, 1);
  EXPECT_EQ(Cella(n, 4).allapot, kFizetettUnnep);
  EXPECT_EQ(Cella(n, 5).allapot, kMunkaszunet);
  EXPECT_EQ(Cella(n, 13).nap, 10);
  EXPECT_EQ(Cella(n, 13).allapot, kLedolgozott);
  EXPECT_EQ(Cella(n, 34).nap, 31);
  EXPECT_EQ(Cella(n, 35).nap, 0);
  EXPECT_TRUE(n.felulirtRekord.empty());
}

TEST_F(EvesParameterekTest, FebruaryAndASundayHoliday) {
  MakeCompany();
  HaviNaptar feb = AlapNaptar(2);
  // 1 February is a Sunday, cell 7, so the day is the cell number less 6 and the 28th lands in
  // cell 34.
  for (int k = 7; k <= 34; ++k) EXPECT_EQ(Cella(feb, k).nap, k - 6) << "cell " << k;
  EXPECT_EQ(Cella(feb, 6).nap, 0);
  EXPECT_EQ(Cella(feb, 35).nap, 0);
  EXPECT_EQ(Cella(feb, 34).allapot, kMunkaszunet);  // Saturday 28 February
  HaviNaptar nov = AlapNaptar(11);
  EXPECT_EQ(Cella(nov, 7).nap, 1);
  // A holiday that falls on a Sunday is marked as a rest day, not as a paid holiday, and takes no
  // working day from the month's 21.
  EXPECT_EQ(Cella(nov, 7).allapot, kMunkaszunet);
  EXPECT_EQ(nov.munkanap, 21);
}

// In every month the cells marked worked are exactly the month's working days, and every day of
// the month lies in one cell in order.
TEST_F(EvesParameterekTest, WorkedCellsMatchTheWorkingDaysOfEveryMonth) {
  MakeCompany();
  const int napok[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int ho = 1; ho <= 12; ++ho) {
    SCOPED_TRACE(ho);
    HaviNaptar n = AlapNaptar(ho);
    int ledolgozott = 0, utolso = 0;
    // Comparing each day with the one before catches gaps, repeats and wrong order in one pass; a
    // cell without a day must have status 0, or it could be counted as worked.
    for (const auto& c : n.cellak) {
      if (c.allapot == kLedolgozott) ++ledolgozott;
      if (c.nap != 0) {
        EXPECT_EQ(c.nap, utolso + 1);
        utolso = c.nap;
      } else {
        EXPECT_EQ(c.allapot, 0);
      }
    }
    EXPECT_EQ(utolso, napok[ho - 1]);
    EXPECT_EQ(ledolgozott, n.munkanap);
  }
  // A month number past 12 gives an empty month rather than an error.
  EXPECT_EQ(AlapNaptar(13).munkanap, 0);
}

TEST_F(EvesParameterekTest, CompanyOverrideReplacesTheMonthUnlessItIsEmpty) {
  MakeCompany();
  // An override file without a record counts as no override, so May keeps its standard 19 days: 21
  // weekdays less the holidays on the 1st and the 25th.
  kit::WriteBytes(EvFajl("ALAPHM05.DTA"), {});
  HaviNaptar maj = AlapNaptar(5);
  EXPECT_TRUE(maj.felulirtRekord.empty());
  EXPECT_EQ(maj.munkanap, 19);
  EXPECT_EQ(Cella(maj, 5).allapot, kFizetettUnnep);

  // Two records are written, of which the first alone is taken. For cell k the day lies at 16 +
  // 8k, the status at 20 + 8k and the hours at 328 + 32k, so cell 4 uses the offsets 48, 52 and
  // 456.
  std::vector<uint8_t> rekord(1824 * 2, 0);
  rec::PutI32(&rekord[16], 17);             // working days
  rec::PutI32(&rekord[16 + 8 * 4], 1);      // cell 4: day 1
  rec::PutI32(&rekord[20 + 8 * 4], 9);      //         rest day
  rec::PutReal(&rekord[328 + 32 * 4], 2.5);  //        hours
  rekord[1823] = 0x5A;                      // a counter byte, taken over as it stands
  // The name is in lower case here, and the override has to be found all the same.
  kit::WriteBytes(EvFajl("alaphm01.dta"), rekord);
  HaviNaptar jan = AlapNaptar(1);
  ASSERT_EQ(jan.felulirtRekord.size(), 1824u);
  EXPECT_EQ(jan.felulirtRekord, std::vector<uint8_t>(rekord.begin(), rekord.begin() + 1824));
  EXPECT_EQ(jan.munkanap, 17);
  EXPECT_EQ(Cella(jan, 4).nap, 1);
  EXPECT_EQ(Cella(jan, 4).allapot, kMunkaszunet);
  EXPECT_EQ(Cella(jan, 4).ora, 2.5);
  // The standard January has the worked Saturday in this cell; 0 shows that the override replaces
  // the month whole and is not merged with it.
  EXPECT_EQ(Cella(jan, 13).allapot, 0);
}

// The company's override of a month that cannot be looked at is no override missing: the standard
// month in its place would change the working days every time-based wage is paid by.
TEST_F(EvesParameterekTest, AnOverrideThatCannotBeLookedAtStopsTheMonth) {
  MakeCompany();
  kit::WriteBytes(EvFajl("ALAPHM01.DTA"), std::vector<uint8_t>(1824, 0));
  // The failure lasts as long as this object lives, so it has to stay a named variable until after
  // the call.
  kit::LookFails nincsValasz(EvFajl("ALAPHM01.DTA"));
  EXPECT_THROW(AlapNaptar(1), IoError);
}

TEST_F(EvesParameterekTest, StandardMonthIsFilledOnlyForTheYear2015) {
  MakeCompany();
  HaviNaptar n;
  // 99 is a marker: for a year other than 2015 the call must return false and leave the caller's
  // month as it was.
  n.munkanap = 99;
  AdatEv = "2016";
  EXPECT_FALSE(AlapNaptarToltes(1, n));
  EXPECT_EQ(n.munkanap, 99);
  AdatEv = "2015";
  EXPECT_TRUE(AlapNaptarToltes(1, n));
  EXPECT_EQ(n.munkanap, 21);
}

TEST_F(EvesParameterekTest, PaidHolidaysAndHolidayWork) {
  // Just the holidays falling on weekdays are counted: May has two, while November's falls on a
  // Sunday and gives 0. Months 0 and 13 also give 0.
  struct Case {
    int ho, unnepek;
  } cases[] = {{1, 1}, {2, 0}, {4, 1}, {5, 2}, {8, 1}, {10, 1}, {11, 0}, {12, 1}, {0, 0}, {13, 0}};
  for (const auto& c : cases) EXPECT_EQ(FizetettUnnepek(c.ho), c.unnepek) << c.ho;
  // Paid days are the working days plus the paid holidays: 19 + 2 = 21.
  EXPECT_EQ(FizetettNapok(5, 19), 21);

  HaviNaptar jan = AlapNaptar(1);
  EXPECT_FALSE(UnnepnapiMunka(1, jan));
  EXPECT_EQ(UnnepnapiOrak(1, jan), 0.0);
  // Index 3 is cell 4, the 1st. Its 8 hours count as holiday work, while the 6 hours of the
  // Saturday in cell 13 do not, so the sum is 8 and not 14.
  jan.cellak[3].allapot = kLedolgozott;  // 1 January worked
  jan.cellak[3].ora = 8;
  jan.cellak[12].ora = 6;                // a worked Saturday that is no holiday
  EXPECT_TRUE(UnnepnapiMunka(1, jan));
  EXPECT_EQ(UnnepnapiOrak(1, jan), 8.0);
  // With this setting on, UnnepnapiMunka answers no although the hours are still summed. The
  // setting is global and is put back before the cases that expect a yes.
  CONFIGrek.unnepKiiras = true;
  EXPECT_FALSE(UnnepnapiMunka(1, jan));
  EXPECT_EQ(UnnepnapiOrak(1, jan), 8.0);
  CONFIGrek.unnepKiiras = false;

  HaviNaptar jun = AlapNaptar(6);
  // June has no holiday, so even a month with each cell marked worked gives no holiday work.
  for (auto& c : jun.cellak) c.allapot = kLedolgozott;
  EXPECT_FALSE(UnnepnapiMunka(6, jun));
  // A Sunday holiday worked counts too.
  HaviNaptar mar = AlapNaptar(3);
  // Index 20 is cell 21, Sunday 15 March, which is a rest day in the standard month.
  mar.cellak[20].allapot = kLedolgozott;
  mar.cellak[20].ora = 4;
  EXPECT_TRUE(UnnepnapiMunka(3, mar));
  EXPECT_EQ(UnnepnapiOrak(3, mar), 4.0);
}

// Every public holiday, bridging rest day and worked Saturday of 2015 with its cell, day and
// status, as the calendar of that year has them; a changed status is a changed payslip.
TEST_F(EvesParameterekTest, EveryHolidayCellOf2015KeepsItsStatus) {
  MakeCompany();
  // The cell is the day plus the number of weekdays before the 1st, counted from Monday: 1 May is
  // a Friday, so the 25th is in cell 25 + 4 = 29. Holidays on a Saturday or Sunday are expected as
  // rest days, the others as paid holidays.
  struct Case {
    const char* name;
    int ho, cella, nap;
    int32_t allapot;
  } cases[] = {
      {"1 January", 1, 4, 1, kFizetettUnnep},        {"2 January, bridge", 1, 5, 2, kMunkaszunet},
      {"10 January, Saturday worked", 1, 13, 10, kLedolgozott},
      {"15 March, a Sunday", 3, 21, 15, kMunkaszunet},
      {"5 April, a Sunday", 4, 7, 5, kMunkaszunet},  {"6 April", 4, 8, 6, kFizetettUnnep},
      {"1 May", 5, 5, 1, kFizetettUnnep},            {"24 May, a Sunday", 5, 28, 24, kMunkaszunet},
      {"25 May", 5, 29, 25, kFizetettUnnep},
      {"8 August, Saturday worked", 8, 13, 8, kLedolgozott},
      {"20 August", 8, 25, 20, kFizetettUnnep},      {"21 August, bridge", 8, 26, 21, kMunkaszunet},
      {"23 October", 10, 26, 23, kFizetettUnnep},
      {"1 November, a Sunday", 11, 7, 1, kMunkaszunet},
      {"12 December, Saturday worked", 12, 13, 12, kLedolgozott},
      {"24 December, bridge", 12, 25, 24, kMunkaszunet},
      {"25 December", 12, 26, 25, kFizetettUnnep},   {"26 December, a Saturday", 12, 27, 26, kMunkaszunet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HaviNaptar n = AlapNaptar(c.ho);
    EXPECT_EQ(Cella(n, c.cella).nap, c.nap);
    EXPECT_EQ(Cella(n, c.cella).allapot, c.allapot);
  }
}

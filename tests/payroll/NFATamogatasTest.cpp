// The employment fund's support by the years since its start: the edges the payslip, the
// transfers register, the 1508 return and the contribution table all take from one rule.
#include <gtest/gtest.h>

#include "core/runtime/RunState.h"
#include "payroll/results/NFATamogatas.h"

namespace {

TEST(NFATamogatas, SharesAndDaysAtTheAnniversaries) {
  AdatEv = "2015";
  const std::string nyitott = "    .  .  ";
  struct Case {
    const char* nev;
    double osszeg;
    int honap;
    const char* kezdet;
    const char* belep;
    double arany1, arany2;
    int napok1, napok2;
    double resz1, resz2;
  } cases[] = {
      // The day after the first anniversary is 11 March: 10 days whole, 21 at three quarters.
      {"first anniversary inside", 6930, 3, "2014.03.10", "2014.01.01", 1, 0.75, 10, 21, 2235, 3521},
      // 1 March is the day after the anniversary: the whole month is of the second year.
      {"month begins the second year", 6930, 3, "2014.02.28", "2014.01.01", 0.75, 0, 0, 0, 5198, 0},
      {"entry on the day after the anniversary", 6930, 3, "2014.03.10", "2015.03.11", 0.75, 0, 0, 0, 5198, 0},
      {"third year", 6930, 3, "2012.06.10", "2012.06.10", 0.5, 0, 0, 0, 3465, 0},
      // 10 days at a quarter; the rest at a millionth, nothing below 500,000.
      {"fourth anniversary inside", 31000, 3, "2011.03.10", "2011.03.10", 0.25, 0.000001, 10, 21, 2500, 0},
      // The support ended with the day before 1 August: no millionth share is left for August.
      {"month begins after the fourth year", 700000, 8, "2011.07.31", "2011.07.31", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    const NFAReszek n = NFATamogatasReszei(c.osszeg, c.honap, c.kezdet, c.belep, nyitott);
    EXPECT_TRUE(n.kezdet);
    EXPECT_EQ(n.arany1, c.arany1);
    EXPECT_EQ(n.arany2, c.arany2);
    EXPECT_EQ(n.napok1, c.napok1);
    EXPECT_EQ(n.napok2, c.napok2);
    EXPECT_EQ(n.resz1, c.resz1);
    EXPECT_EQ(n.resz2, c.resz2);
  }
  // A start without a year gives no support at all.
  EXPECT_FALSE(NFATamogatasReszei(6930, 3, "    .03.10", "2014.01.01", nyitott).kezdet);
  EXPECT_EQ(NFATamogatasReszei(6930, 3, "    .03.10", "2014.01.01", nyitott).Osszesen(), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

std::string Sor(const std::string& szoveg, const std::string& mit) {
  const size_t p = szoveg.find(mit);
  if (p == std::string::npos) return "";
  const size_t eleje = szoveg.rfind('\n', p) + 1;
  return szoveg.substr(eleje, szoveg.find('\n', p) - eleje);
}

// A month's working-time record whose days `tol`..`ig` hold `allapot` and the rest are worked.
HMIDtype Munkaido(int ho, int tol, int ig, int32_t allapot) {
  HMIDtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.hanyadik = 1;
  const int napok = HoNapszam(2015, ho);
  for (int k = 0; k < napok; ++k) {
    m.nap[static_cast<size_t>(k)] = k + 1;
    m.tipus[static_cast<size_t>(k)] = k + 1 >= tol && k + 1 <= ig ? allapot : 1;
  }
  return m;
}

class NyugdijAdatlap : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    MinimalBer = 105000;
    dolgozo.neme = 1;
    dolgozo.tajszam = "123456788";
    dolgozo.allamp = "HU";
    jv.jelleg = 0;
    jv.belep = "2015.01.01";
    jv.kilep = kUresDatum;
    jogviszonyok = {jv};
    CONFIGrek.kifizetohely = false;
    BevallasiMunkaltatoAdatai = [] { return BevallasiMunkaltato{"123-45678-9", "12345678-2-13"}; };
  }
  void TearDown() override {
    BevallasiMunkaltatoAdatai = nullptr;
    kit::Kilepo::TearDown();
  }

  // Gross `ber` in months `tol`..`ig`, with its pension contribution and social contribution tax.
  void Berek(int tol, int ig, double ber) {
    for (int ho = tol; ho <= ig; ++ho) {
      BJtype r;
      r.ssz = 1;
      r.jvssz = 1;
      r.hanyadik = 1;
      r.brutto = ber;
      r.anyugdd = ber;
      r.nyugdd = ber * 0.1;
      r.TBalap = ber;
      r.szocado = ber * 0.27;
      berj[static_cast<size_t>(ho - 1)].push_back(r);
    }
  }

  std::string Nyomtatas() {
    jogviszonyok = {jv};
    Iras();
    for (int ho = 1; ho <= 12; ++ho) kit::WriteRecords(HMIDutvonal(ho), hmid[static_cast<size_t>(ho - 1)]);
    TobbNYENYInyomtatas(jogviszonyok, "2016.01.15");
    return kit::PrintFileText(NyomtatFajlNev());
  }

  // The sheet's figures straight from a value, without the files.
  NYENYIadatok Ertek() const {
    NYENYIadatok a;
    a.szemely = SzemelyErtek(dolgozo, jv);
    a.eredmenyek = berj;
    a.munkaido = hmid;
    return a;
  }

  std::array<std::vector<HMIDtype>, 12> hmid;
};

TEST_F(NyugdijAdatlap, MidYearEntrantWithFundAndAbsencesMatchesItsGoldenPrint) {
  jv.belep = "2015.03.16";
  jv.kilep = "2015.10.20";
  Berek(3, 10, 250000);
  berj[2][0].brutto = berj[2][0].anyugdd = 120000;
  hmid[4] = {Munkaido(5, 4, 8, 7)};     // sick pay
  hmid[6] = {Munkaido(7, 20, 31, 3)};   // unpaid leave
  hmid[7] = {Munkaido(8, 1, 3, 3)};
  NYPtype p;
  p.ssz = 1;
  p.kod = "0115";
  p.nev = "Példa Magánnyugdíjpénztár";
  p.kezd = "2010.03.01";
  p.vege = kUresDatum;
  penztarak.push_back(p);
  JVMtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.FEOR = "4121";
  m.munkakor = "Bérszámfejtő";
  m.mido = 1;
  m.hetiora = 40;
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{m});
  const std::string szoveg = Nyomtatas();
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/nyenyi.txt", kit::GoldenText::Utf8));
}

// The proportional service days: the earnings' ratio to the minimum wage of the insured period,
// applied to that period's own days. From 1 July: 184 days against 6 x 105 000 = 630 000.
//   at 40 %: 184 x 0.4 = 73.6 -> 74;  at 60 %: 184 x 0.6 = 110.4 -> 110
//   November unpaid: 184 x 5 x 42 000 / 630 000 = 61.33 -> 61, and the ten days of GYES: 71
TEST_F(NyugdijAdatlap, ProportionalServiceDays) {
  struct Case {
    const char* name;
    const char* belep;
    int tol;
    double arany;  // of the minimum wage, each month from `tol`
    int gyesNapok; // days of GYES in November, without wage
    int vart;
  };
  const Case cases[] = {
      {"whole year at the minimum wage", "2015.01.01", 1, 1.0, 0, 365},
      {"whole year above it", "2015.01.01", 1, 1.5, 0, 365},
      {"July entrant at 40 per cent", "2015.07.01", 7, 0.4, 0, 74},
      {"July entrant at 60 per cent", "2015.07.01", 7, 0.6, 0, 110},
      {"July entrant at 40 per cent with ten days of GYES", "2015.07.01", 7, 0.4, 10, 71},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    berj = {};
    hmid = {};
    jv.belep = c.belep;
    Berek(c.tol, 12, MinimalBer * c.arany);
    if (c.gyesNapok) {
      hmid[10] = {Munkaido(11, 1, c.gyesNapok, 22)};
      berj[10].clear();
    }
    const NYENYIadatok a = Ertek();
    const NYENYIidoszak i = NYENYIbiztositasiIdo(a);
    EXPECT_EQ(i.tol, c.belep);
    EXPECT_EQ(i.ig, "2015.12.31");
    EXPECT_EQ(NYENYIaranyosNapok(a, i.tol, i.ig), c.vart);
  }
  EXPECT_TRUE(h::Messages().empty());
}

// The days that count as service on top of the proportional ones: the sick-leave and sick-pay
// counters, and the cells of accident sick pay (12), infant-care fee (13) and statuses 18 to 24
// (military service .. nursing fee). The base is the July entrant at 40 % with November unpaid:
// 61 days (above).
TEST_F(NyugdijAdatlap, BenefitDaysAddToTheProportionalDays) {
  struct Case {
    const char* name;
    int szamlaloHely;  // the summary counter set to `napok` (7 sick-leave, 8 sick-pay days), or -1
    int32_t allapot; // the status of `napok` November cells, or 0
    int napok;
    int vart;
  } const cases[] = {
      {"sick-leave days", 7, 0, 3, 64},
      {"sick-pay days", 8, 0, 10, 71},
      {"accident sick pay", -1, 12, 2, 63},
      {"infant-care fee", -1, 13, 2, 63},
      {"military service", -1, 18, 4, 65},
      {"nursing fee", -1, 24, 2, 63},
      {"status 17 is no service", -1, 17, 2, 61},
      {"status 25 is no service", -1, 25, 2, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    berj = {};
    hmid = {};
    jv.belep = "2015.07.01";
    Berek(7, 12, MinimalBer * 0.4);
    berj[10].clear();
    HMIDtype m = Munkaido(11, 1, c.allapot ? c.napok : 0, c.allapot);
    if (c.szamlaloHely >= 0) m.napszamlalo[static_cast<size_t>(c.szamlaloHely)] = c.napok;
    hmid[10] = {m};
    EXPECT_EQ(NYENYIaranyosNapok(Ertek(), "2015.07.01", "2015.12.31"), c.vart);
  }
}

// Both roundings of the proportional days take an exact half to the even neighbour.
//   January alone at a minimum wage of 62 000 with 21 000 gross: 31 x 21 000 / 62 000 = 10.5 -> 10
//   (a half rounded up would give 11).
//   From 17 January to February at 105 001: January's 15 days are 15 x 105 001 / 30 = 52 500.5
//   -> 52 500, so the minimum is 52 500 + 105 001 = 157 501; the period's 15 + 28 = 43 days give
//   43 x 38 459.60 / 157 501 = 10.500014 -> 11 (with 52 501 the minimum is 157 502 and
//   10.499948 -> 10).
TEST_F(NyugdijAdatlap, ProportionalDaysRoundHalvesToEven) {
  struct Case {
    const char* name;
    double minimalBer, brutto;
    const char *tol, *ig;
    int vart;
  } const cases[] = {
      {"the days", 62000, 21000, "2015.01.01", "2015.01.31", 10},
      {"the minimum of a part month", 105001, 38459.60, "2015.01.17", "2015.02.28", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MinimalBer = c.minimalBer;
    berj = {};
    Berek(1, 1, c.brutto);
    EXPECT_EQ(NYENYIaranyosNapok(Ertek(), c.tol, c.ig), c.vart);
  }
}

// A part month's minimum wage is its days' thirtieths: from 17 January, 15 x 105,000 / 30 =
// 52,500 against January's gross of 50,400 gives its 15 days x 50,400 / 52,500 = 14.4 -> 14 (its
// days' 31sts, 50,806, would give 14.88 -> 15; the whole month's 31 days 29.76, cut to 15).
TEST_F(NyugdijAdatlap, APartMonthsMinimumWageIsItsDaysThirtieths) {
  Berek(1, 1, 50400);
  EXPECT_EQ(NYENYIaranyosNapok(Ertek(), "2015.01.17", "2015.01.31"), 14);
}

TEST_F(NyugdijAdatlap, WholeYearAtTheMinimumWagePrintsNoProportionalLine) {
  Berek(1, 12, MinimalBer);
  const std::string szoveg = Nyomtatas();
  EXPECT_NE(szoveg.find("2015.01.01 - 2015.12.31 Naptári napok: 365 nap"), std::string::npos);
  EXPECT_EQ(szoveg.find("Arányos szolgálati idő"), std::string::npos);
  EXPECT_NE(szoveg.find("  Munkakör, foglalkozás    FEOR     Megnevezése"), std::string::npos);
}

TEST_F(NyugdijAdatlap, SoleTraderGetsTheActivityHeadingAndNoProportionalDays) {
  jv.jelleg = 7;
  jv.belep = "2015.07.01";
  Berek(7, 12, MinimalBer * 0.4);
  EXPECT_EQ(NYENYIaranyosNapok(Ertek(), "2015.07.01", "2015.12.31"), 0);
  const std::string szoveg = Nyomtatas();
  EXPECT_NE(szoveg.find("  Munkakör, foglalkozás    TEÁOR    Megnevezése"), std::string::npos);
  EXPECT_EQ(szoveg.find("Arányos szolgálati idő"), std::string::npos);
}

TEST_F(NyugdijAdatlap, SocialContributionBaseIsZeroWithoutTheTax) {
  Berek(1, 2, 200000);
  for (auto& ho : berj)
    for (BJtype& r : ho) r.szocado = 0;
  const std::string szoveg = Nyomtatas();
  // base, bonus, deducted, paid in, tax base, tax
  EXPECT_NE(szoveg.find("|      400'000 |           0 |    40'000 |    40'000 |            0 |           0 |"),
            std::string::npos)
      << szoveg;
}

// Without any result in the year the period still ends on a real day and nothing complains.
TEST_F(NyugdijAdatlap, NoResultsEndTheInsuredPeriodOnTheExitOrTheLastDay) {
  const NYENYIidoszak i = NYENYIbiztositasiIdo(Ertek());
  EXPECT_EQ(i.utolsoHo, 0);
  EXPECT_EQ(i.ig, "2015.12.31");
  EXPECT_EQ(NYENYIaranyosNapok(Ertek(), i.tol, i.ig), 0);
  jv.kilep = "2015.05.15";
  EXPECT_EQ(NYENYIbiztositasiIdo(Ertek()).ig, "2015.05.15");
  const std::string szoveg = Nyomtatas();
  EXPECT_TRUE(h::Messages().empty());
  EXPECT_NE(szoveg.find("2015.01.01 - 2015.05.15 Naptári napok: 135 nap"), std::string::npos);
  EXPECT_NE(szoveg.find("Arányos szolgálati idő   : 0 nap"), std::string::npos);
}

// The insured period ends with the last month calculated, or on an exit of the data year before
// it; an exit after the year (or on its last day with December not calculated) is no end in it.
TEST_F(NyugdijAdatlap, TheInsuredPeriodEndsWithTheLastMonthCalculatedOrAnExitWithinTheYear) {
  struct Eset {
    const char* nev;
    int utolsoHo;
    std::string kilep, sor;
  };
  const Eset esetek[] = {
      {"results in January only", 1, kUresDatum, "2015.01.01 - 2015.01.31 Naptári napok: 31 nap"},
      {"an exit in the next year", 12, "2016.03.31", "2015.01.01 - 2015.12.31 Naptári napok: 365 nap"},
      {"an exit on 31 December, December not calculated", 11, "2015.12.31",
       "2015.01.01 - 2015.11.30 Naptári napok: 334 nap"},
      {"an exit in May, results to June", 6, "2015.05.20", "2015.01.01 - 2015.05.20 Naptári napok: 140 nap"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    berj = {};
    Berek(1, e.utolsoHo, 120000);
    jv.kilep = e.kilep;
    const std::string szoveg = Nyomtatas();
    EXPECT_NE(szoveg.find("Biztosításban töltött idő: " + e.sor), std::string::npos) << szoveg;
  }
}

TEST_F(NyugdijAdatlap, IdentityLinesCarryTheirValues) {
  const std::string szoveg = Nyomtatas();
  EXPECT_EQ(Sor(szoveg, "  TAJ             : "), "  TAJ             : 123456788");
  EXPECT_EQ(Sor(szoveg, "  Adóazonosító    : "), "  Adóazonosító    : 8123456789");
  EXPECT_EQ(Sor(szoveg, "  Állampolgárság  : "), "  Állampolgárság  : HU");
  EXPECT_NE(szoveg.find("  Folyószámlaszám       : 123-45678-9\n"), std::string::npos);
}

// The fund membership in force on the exit day, or at the end of the insured period.
TEST_F(NyugdijAdatlap, FundMembershipInForceOnTheReferenceDay) {
  auto penztar = [](const char* kod, const char* kezd, const char* vege) {
    NYPtype p;
    p.ssz = 1;
    p.kod = kod;
    p.nev = "Pénztár";
    p.kezd = kezd;
    p.vege = vege;
    return p;
  };
  penztarak = {penztar("0101", "2010.01.01", "2015.05.31"), penztar("0202", "2015.06.01", kUresDatum)};
  Berek(1, 12, 200000);
  jv.kilep = "2015.05.15";
  EXPECT_NE(Nyomtatas().find("  Magánnyugdíjpénztár: 0101 Pénztár"), std::string::npos);
  jv.kilep = kUresDatum;
  EXPECT_NE(Nyomtatas().find("  Magánnyugdíjpénztár: 0202 Pénztár"), std::string::npos);
}

// More suspension periods than the page holds go on with the short header.
TEST_F(NyugdijAdatlap, LongSuspensionListContinuesOnASecondPage) {
  Berek(1, 12, 200000);
  for (int ho = 1; ho <= 12; ++ho) {
    HMIDtype m = Munkaido(ho, 0, 0, 1);
    for (int nap = 2; nap <= 28; nap += 2) m.tipus[static_cast<size_t>(nap - 1)] = 3;
    hmid[static_cast<size_t>(ho - 1)] = {m};
  }
  const std::string szoveg = Nyomtatas();
  EXPECT_EQ(Hanyszor(szoveg, "Fizetés nélküli szabadság"), 12 * 14);
  // 168 periods: the first page holds 18, the next ones 51 each, so four pages
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 3);
  EXPECT_EQ(Hanyszor(szoveg, "  Adóazonosító          : 8123456789 TAJ: 123456788"), 3);
}

TEST_F(NyugdijAdatlap, SeveralRelationshipsInOneJobAndNoEmployeeNoSheet) {
  Berek(1, 12, 200000);
  JVtype masik = jv;
  masik.ssz = 9;  // nobody's
  jogviszonyok = {jv, masik, jv};
  Iras();
  TobbNYENYInyomtatas(jogviszonyok, "2016.01.15");
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, "NYENYI 2015"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 1);
}

}  // namespace

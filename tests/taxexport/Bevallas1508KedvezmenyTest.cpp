#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

#include "Bevallas1508Kit.h"
#include "kit/Golden.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/NettoKifizetes.h"
#include "taxexport/m1508/Kedvezmeny1508.h"

namespace {

// Sheets M11 and M12 (the social contribution tax allowances) and M13 (simplified employment),
// exported through the whole monthly return.
class Kedvezmenyek1508 : public Bevallas1508 {
 protected:
  // One employee with one relationship of kind 0 in the START mode `jvfajt`.
  void Egy(int32_t jvfajt) {
    dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
    Jogviszony(1, 1, 0).jvfajt = jvfajt;
  }
  JVtype& Jv() { return jogviszonyok.back(); }
  std::string M() const { return Dolgozoi(1); }
  // The value of a field on a page, or "<nincs>".
  static std::string L(const std::string& t, int mezo, int lap = 1) {
    return Ertek(t, std::to_string(mezo) + "[" + std::to_string(lap) + "]");
  }
  // The lines of the file whose field is one of `mezok`, on any page, in file order.
  static std::vector<std::string> Lapsorok(const std::string& t, std::initializer_list<int> mezok) {
    std::vector<std::string> ki;
    for (const auto& s : Sorok(t))
      for (int m : mezok)
        if (s.starts_with(std::to_string(m) + "[")) ki.push_back(s);
    return ki;
  }
};

constexpr std::initializer_list<int> kM11 = {23638, 23639, 23594, 23596, 23597, 23598, 23601, 23602, 23723,
                                             23725, 23751, 21200, 21201, 22485, 22479, 22480, 22481, 22482,
                                             22483, 22484};
constexpr std::initializer_list<int> kM12 = {22494, 22495, 22496, 22497, 22498, 22499, 23698, 23699, 23771,
                                             23772, 24014, 24015, 24016, 24017, 24018, 24019, 24020, 24026,
                                             24028, 24032};

// --- M11 ---

TEST_F(Kedvezmenyek1508, StartCardSheet) {
  Egy(1);
  Jv().spkezd = "2014.06.01";  // before the relationship: its start counts, then the month's
  Jv().spvege = "2016.05.31";  // after the month: the month's end
  // START (17 % off for the first period) on 200,000 of 300,000: the payroll charges 81,000 -
  // 34,000 = 47,000, the sheet 10 % of 200,000 and 27 % of the other 100,000.
  BJtype r = Eredmeny(1, 1, 300000);
  r.ST1alap = 200000;
  eredmenyek.push_back(r);
  tetelek.push_back(Tetel(1, 1, "4301", 34000, 200000));
  Export();
  const std::string m = M();
  EXPECT_EQ(Lapsorok(m, kM11),
            (std::vector<std::string>{"23638[1]=300000", "23639[1]=81000", "23597[1]=200000", "23598[1]=34000",
                                      "23723[1]=20000", "23751[1]=27000", "21200[1]=20150301",
                                      "21201[1]=20150331", "22485[1]=1", "22479[1]=20150301", "22480[1]=20150331",
                                      "22481[1]=0 ", "22482[1]=20", "22483[1]=150101", "22484[1]=001"}));
  // With no "44" line and no rehabilitation base, sheet M12 has nothing to say.
  EXPECT_TRUE(Lapsorok(m, kM12).empty());
}

TEST_F(Kedvezmenyek1508, StartCardSheetIsWrittenOnlyWithAStartBase) {
  struct Case {
    const char* nev;
    int32_t jvfajt;
    double st;
    int32_t adomod;
    bool irva;
  } cases[] = {
      {"no START base in the month", 1, 0, 0, false},
      {"REHAB card", 6, 50000, 0, false},
      {"small business tax", 1, 50000, 1, false},
      {"START Extra", 4, 50000, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    CONFIGrek.adomod = c.adomod;
    Egy(c.jvfajt);
    BJtype r = Eredmeny(1, 1, 300000);
    r.ST2alap = c.st;
    eredmenyek.push_back(r);
    tetelek.push_back(Tetel(1, 1, "4301", -5000, 100000));
    Export();
    EXPECT_EQ(L(M(), 23638) != "<nincs>", c.irva);
  }
}

TEST_F(Kedvezmenyek1508, StartCardSchemesAndPeriods) {
  struct Case {
    const char* nev;
    int32_t jvfajt;
    const char* spkezd;
    const char* spvege;
    const char* belep;
    const char* kilep;
    const char* kod;                 // 22485
    const char* kezd;                // 21200
    const char* vege;                // 21201
    double ertek1, ertek2;           // the payroll's "4301" and "4302" values at the scheme's rates
    std::vector<std::string> alapok; // 23594..23602 and 23723/23725 as written
  } cases[] = {
      {"START Bónusz, scheme from mid-month", 5, "2015.03.10", "2016.03.09", "2015.01.01", kUresDatum, "5",
       "20150310", "20150331", 27000, 0, {"23594[1]=100000", "23596[1]=27000"}},
      {"START Extra: the second line counts with the first of the others", 4, "2015.01.01", "2015.03.20",
       "2015.01.01", kUresDatum, "3", "20150301", "20150320", 27000, 6800,
       {"23594[1]=100000", "23596[1]=27000", "23597[1]=40000", "23598[1]=6800", "23723[1]=4000"}},
      {"START Plusz: the second line at 20 %", 3, "2015.01.01", kUresDatum, "2015.01.01", kUresDatum, "2",
       "20150301", "        ", 17000, 2800,
       {"23597[1]=100000", "23598[1]=17000", "23601[1]=40000", "23602[1]=2800", "23723[1]=10000",
        "23725[1]=8000"}},
      {"scheme end after the relationship's end", 2, "2015.01.01", "2016.01.01", "2015.01.01", "2015.03.15", "1",
       "20150301", "20150315", 17000, 2800,
       {"23597[1]=100000", "23598[1]=17000", "23601[1]=40000", "23602[1]=2800", "23723[1]=10000",
        "23725[1]=8000"}},
      {"no START mode: no scheme code", 0, "2015.01.01", kUresDatum, "2015.03.05", kUresDatum, nullptr,
       "20150305", "        ", 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    Egy(c.jvfajt);
    Jv().spkezd = c.spkezd;
    Jv().spvege = c.spvege;
    Jv().belep = c.belep;
    Jv().kilep = c.kilep;
    BJtype r = Eredmeny(1, 1, 300000);
    r.ST1alap = 100000;
    eredmenyek.push_back(r);
    tetelek.push_back(Tetel(1, 1, "4301", c.ertek1, 100000));
    tetelek.push_back(Tetel(1, 1, "4302", c.ertek2, 40000));
    Export();
    const std::string m = M();
    EXPECT_EQ(L(m, 22485), c.kod ? c.kod : "<nincs>");
    EXPECT_EQ(L(m, 21200), c.kezd);
    EXPECT_EQ(L(m, 21201), c.vege);
    EXPECT_EQ(Lapsorok(m, {23594, 23596, 23597, 23598, 23601, 23602, 23723, 23725}), c.alapok);
    // The tax at 27 % on what the allowance bases leave of the tax base.
    double alapok = 0;
    for (const auto& s : c.alapok)
      if (s.starts_with("23594") || s.starts_with("23597") || s.starts_with("23601"))
        alapok += std::stod(s.substr(s.find('=') + 1));
    EXPECT_EQ(L(m, 23751), std::to_string(static_cast<int64_t>(Kerekit(0, (300000 - alapok) * 0.27))));
  }
}

TEST_F(Kedvezmenyek1508, StartCardWageCompensationWithoutWorkingTimeIsReported) {
  Egy(1);
  BJtype r = Eredmeny(1, 1, 300000);
  r.ST1alap = 100000;
  r.jogosult = true;
  eredmenyek.push_back(r);
  Export();
  EXPECT_TRUE(ui::headless::WasShownContaining("Nem találom a munkaidő adatfájlt! Futtassa le a hibaellenőrzést!"));
  EXPECT_EQ(L(M(), 23638), "300000");

  // With its working time recorded, nothing to say.
  Ures();
  Egy(1);
  eredmenyek.push_back(r);
  HMIDtype h;
  h.ssz = 1;
  h.jvssz = 1;
  h.JVMssz = 1;
  h.hanyadik = 1;
  munkaidok.push_back({3, {h}});
  Export();
  EXPECT_FALSE(ui::headless::WasShownContaining("munkaidő adatfájlt"));
}

// --- M12 ---

TEST_F(Kedvezmenyek1508, AllowanceCeilings) {
  struct Case {
    int kod;
    double napiOra, plafon;
  } cases[] = {
      {4401, 8, 100000}, {4401, 4, 50000},  {4401, 10, 100000}, {4404, 4, 105000}, {4404, 8, 210000},
      {4405, 4, 100000}, {4410, 6, 375000}, {4411, 4, 98150},   {4412, 8, 125840}, {4413, 8, 138424},
      {4416, 4, 100000}, {4403, 0, 0},      {4499, 8, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kod) + " " + std::to_string(c.napiOra));
    EXPECT_EQ(SzochoKedvezmenyPlafon(c.kod, c.napiOra), c.plafon);
  }
}

// Each case as the payroll recorded it: the tax 27 % of the TB base, the allowance line's base and
// value, the result's allowance the same. The sheet's 24032 is what the month charges beyond 27 % of
// the allowance's base less the allowance, which is 27 % of the base the allowance did not cover.
TEST_F(Kedvezmenyek1508, AllowanceByItemCode) {
  struct Case {
    const char* nev;
    const char* kod;
    double alap, ertek, napiOra, TBalap, betegsz;
    int32_t bsz44;
    std::vector<std::string> sorok;  // 24014 onwards
  } cases[] = {
      // 40,500 - 12,500 = 28,000 payable; 27 % of 100,000 less 12,500 is 14,500, so 13,500 above.
      {"4401 full time", "4401", 120000, 12500, 8, 150000, 0, 0,
       {"24014[1]=05", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=13500"}},
      // 40,500 - 6,250 = 34,250; 13,500 - 6,250 = 7,250 on the sheet: 27,000 above.
      {"4401 part time", "4401", 120000, 6250, 4, 150000, 0, 0,
       {"24014[1]=05", "24017[1]=50000", "24018[1]=6250", "24026[1]=6250", "24032[1]=27000"}},
      // 81,000 - 28,350 = 52,650 = 195,000 x 27 %.
      {"4404 part time, two minimum wages", "4404", 300000, 28350, 4, 300000, 0, 0,
       {"24014[1]=04", "24015[1]=105000", "24016[1]=28350", "24032[1]=52650"}},
      // The base above the doctoral ceiling is taxed at the full 27 %: 67,500 - 54,000 = 13,500.
      {"4416 above its ceiling at 27 %", "4416", 250000, 54000, 8, 250000, 0, 0,
       {"24014[1]=13", "24015[1]=200000", "24016[1]=54000", "24032[1]=13500"}},
      {"4411 below its ceiling", "4411", 50000, 6750, 8, 50000, 0, 0,
       {"24014[1]=02", "24019[1]=50000", "24020[1]=6750", "24028[1]=6750", "24032[1]=0"}},
      // 21,600 - 6,750 = 14,850; 13,500 - 6,750 on the sheet leaves 8,100 = 30,000 x 27 %.
      {"4411 with sick-leave pay kept out of the base", "4411", 50000, 6750, 8, 80000, 10000, 2,
       {"24014[1]=02", "24019[1]=50000", "24020[1]=6750", "24028[1]=6750", "24032[1]=8100"}},
      // A result recorded with an allowance no row carries: the sheet declares the whole tax.
      {"unknown code", "4499", 50000, 5000, 8, 80000, 0, 0, {"24014[1]=", "24032[1]=21600"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    CONFIGrek.bsz44 = c.bsz44;
    Egy(0);
    munkak.back().napiora = c.napiOra;
    BJtype r = Eredmeny(1, 1, c.TBalap);
    r.betegsz = c.betegsz;
    r.EgyebSzochoKedv = c.ertek;
    r.ST1alap = 100000;  // a START base does not bring sheet M11 once a "44" line was handled
    eredmenyek.push_back(r);
    tetelek.push_back(Tetel(1, 1, c.kod, c.ertek, c.alap));
    Export();
    std::vector<std::string> vart = {"22494[1]=20150301", "22495[1]=20150331", "22496[1]=0 ",
                                     "22497[1]=20",       "22498[1]=150101",   "22499[1]=001",
                                     "23698[1]=20150301", "23699[1]=20150331",
                                     "23771[1]=" + Egesz(c.TBalap), "23772[1]=" + Egesz(r.szocado)};
    vart.insert(vart.end(), c.sorok.begin(), c.sorok.end());
    EXPECT_EQ(Lapsorok(M(), kM12), vart);
    EXPECT_EQ(L(M(), 23638), "<nincs>");
  }
}

TEST_F(Kedvezmenyek1508, AllowanceTakesTheFirstLineWithAValue) {
  Egy(0);
  BJtype r1 = Eredmeny(1, 1, 150000);
  BJtype r2 = Eredmeny(1, 1, 200000);
  r2.hanyadik = 2;
  eredmenyek = {r1, r2};
  tetelek.push_back(Tetel(1, 1, "4401", 0, 80000));  // no value: passed over
  JRtype t = Tetel(1, 1, "4407", -9000, 90000);
  t.hanyadik = 2;
  tetelek.push_back(t);
  tetelek.push_back(Tetel(1, 1, "4402", -5000, 40000));
  Export();
  const std::string m = M();
  EXPECT_EQ(L(m, 24014), "06");
  EXPECT_EQ(L(m, 23771), "350000");  // the relationship's month, both calculations
  EXPECT_EQ(Darab(m, "24014["), 1);
}

// The same allowance on two calculations of the month, the second taking what the ceiling left
// ("4401", H 8, 100,000): 80,000 valued 10,000 and 50,000 valued 2,500. The month's base 130,000 is
// capped at 100,000, the values add up to 12,500, its allowance; 24032 = (80,000 + 50,000 -
// 100,000) x 27 % = 8,100, so the return's payable 8,100 + 27,000 - 12,500 = 22,600 is the payroll's
// 21,600 + 13,500 - 12,500.
TEST_F(Kedvezmenyek1508, TheSameAllowanceOnTwoCalculationsIsTheMonths) {
  Egy(0);
  BJtype r1 = Eredmeny(1, 1, 80000);
  r1.EgyebSzochoKedv = 10000;
  BJtype r2 = Eredmeny(1, 1, 50000);
  r2.hanyadik = 2;
  r2.EgyebSzochoKedv = 2500;
  eredmenyek = {r1, r2};
  JRtype t2 = Tetel(1, 1, "4401", 2500, 50000);
  t2.hanyadik = 2;
  tetelek = {Tetel(1, 1, "4401", 10000, 80000), t2};
  Export();
  EXPECT_EQ(Lapsorok(M(), {23771, 23772, 24017, 24018, 24026, 24032}),
            (std::vector<std::string>{"23771[1]=130000", "23772[1]=35100", "24017[1]=100000", "24018[1]=12500",
                                      "24026[1]=12500", "24032[1]=8100"}));
}

TEST_F(Kedvezmenyek1508, AllowanceWhoseCalculationIsMissingIsReportedNotDropped) {
  Egy(1);
  BJtype r = Eredmeny(1, 1, 150000);
  r.ST1alap = 100000;
  eredmenyek.push_back(r);
  JRtype t = Tetel(1, 1, "4401", -12500, 100000);
  t.hanyadik = 2;  // no such calculation in the month
  tetelek.push_back(t);
  Export();
  const std::string m = M();
  EXPECT_TRUE(Lapsorok(m, kM12).empty());
  EXPECT_TRUE(Lapsorok(m, kM11).empty());
  bool uzent = false;
  for (const auto& u : ui::headless::Messages())
    if (u.find("Nagy Éva 1. jogviszonyának március havi számfejtését") != std::string::npos &&
        u.find("4401") != std::string::npos)
      uzent = true;
  EXPECT_TRUE(uzent);
}

TEST_F(Kedvezmenyek1508, AllowanceWithoutDailyHoursIsReported) {
  Egy(0);
  munkak.back().napiora = 0;
  // Recorded while the job entry still had its hours: the allowance taken has no base the sheet
  // can show, so the whole tax base is taxed and the allowance is declared as taken.
  BJtype r = Eredmeny(1, 1, 100000);
  r.EgyebSzochoKedv = 12500;
  eredmenyek.push_back(r);
  tetelek.push_back(Tetel(1, 1, "4403", 12500, 100000));
  Export();
  EXPECT_TRUE(ui::headless::WasShownContaining("Hibás napi óraszám beállítás a dolgozónál, rossz lesz az export: Nagy Éva"));
  const std::string m = M();
  EXPECT_EQ(L(m, 24017), "<nincs>");
  EXPECT_EQ(L(m, 24032), "27000");
}

TEST_F(Kedvezmenyek1508, RehabilitationCardAllowance) {
  struct Case {
    const char* nev;
    int32_t jvfajt;
    double szocado, masodik;  // masodik: the TB base of a second calculation without the card's base
    std::vector<std::string> sorok;  // after 22494-22499
    // What the export's closing message names: the sheet's payable against the payroll's.
    const char* elteres = nullptr;
  } cases[] = {
      {"REHAB card", 6, 40000, 0,
       {"23698[1]=20150301", "23699[1]=20150331", "24014[1]=03", "23771[1]=150000", "23772[1]=40000",
        "24015[1]=100001", "24016[1]=27000", "24032[1]=13000"}},
      // The payroll charged 20,000 - 27,000 = -7,000; the sheet declares no negative tax: 0 + 27,000
      // - 27,000 = 0, named when the export ends.
      {"allowance above the tax: no negative tax", 6, 20000, 0,
       {"23698[1]=20150301", "23699[1]=20150331", "24014[1]=03", "23771[1]=150000", "23772[1]=20000",
        "24015[1]=100001", "24016[1]=27000", "24032[1]=0"},
       "Nagy Éva 1. jogviszonya: bevallás 0 Ft, számfejtés -7'000 Ft"},
      // A bonus of 50,000 calculated apart (13,500 of tax) is the month's too: 200,000, 53,500, and
      // 53,500 - 27,000 = 26,500 payable.
      {"a second calculation of the month", 6, 40000, 50000,
       {"23698[1]=20150301", "23699[1]=20150331", "24014[1]=03", "23771[1]=200000", "23772[1]=53500",
        "24015[1]=100001", "24016[1]=27000", "24032[1]=26500"}},
      // A card's base recorded while the relationship is in another mode: the payroll took 27,000
      // off 40,000 = 13,000; the month belongs to the card's sheet, which in another mode carries
      // no tax at all (0). Named when the export ends.
      {"base recorded for another mode", 1, 40000, 0, {}, "Nagy Éva 1. jogviszonya: bevallás 0 Ft, számfejtés 13'000 Ft"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    Egy(c.jvfajt);
    BJtype r = Eredmeny(1, 1, 150000);
    r.szocado = c.szocado;
    r.RehabKedvAlap = 100001;  // 27 000.27: 27000 whichever way it is rounded
    eredmenyek.push_back(r);
    if (c.masodik != 0) {
      eredmenyek.push_back(Eredmeny(1, 1, c.masodik));
      eredmenyek.back().hanyadik = 2;
    }
    Export();
    std::vector<std::string> vart = {"22494[1]=20150301", "22495[1]=20150331", "22496[1]=0 ",
                                     "22497[1]=20",       "22498[1]=150101",   "22499[1]=001"};
    vart.insert(vart.end(), c.sorok.begin(), c.sorok.end());
    EXPECT_EQ(Lapsorok(M(), kM12), vart);
    EXPECT_EQ(ui::headless::WasShownContaining(
                  "FIGYELEM! Ezeknek a jogviszonyoknak a havi szociális hozzájárulási adója a bevallásban más, mint a "
                  "számfejtésben:\r"),
              c.elteres != nullptr);
    if (c.elteres) { EXPECT_TRUE(ui::headless::WasShownContaining(c.elteres)); }
  }
}

// The return carries the allowance the payroll took: 27 % of 100,150 is 27,040.50, taken as 27,041
// on the payslip and the register, so the tax left is 12,959 and the two add up to the tax.
TEST_F(Kedvezmenyek1508, RehabilitationAllowanceAsThePayrollTookIt) {
  Egy(6);
  BJtype r = Eredmeny(1, 1, 150000);
  r.szocado = 40000;
  r.RehabKedvAlap = 100150;
  ASSERT_EQ(RehabKedvezmeny(r), 27041);
  eredmenyek.push_back(r);
  Export();
  EXPECT_EQ(L(M(), 24016), "27041");
  EXPECT_EQ(L(M(), 24032), "12959");
}

TEST_F(Kedvezmenyek1508, AllowancesGoOnTheRelationshipsPage) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Jogviszony(1, 2, 0, "0-20-150101-002").jvfajt = 2;
  eredmenyek.push_back(Eredmeny(1, 1, 100000));
  BJtype r = Eredmeny(1, 2, 200000);
  r.ST1alap = 100000;
  eredmenyek.push_back(r);
  tetelek.push_back(Tetel(1, 1, "4401", -12500, 100000));
  tetelek.push_back(Tetel(1, 2, "4301", -5000, 100000));
  Export();
  const std::string m = M();
  EXPECT_EQ(L(m, 24014, 1), "05");
  EXPECT_EQ(L(m, 23638, 2), "200000");
  EXPECT_EQ(L(m, 22484, 2), "002");
  EXPECT_EQ(Darab(m, "24014["), 1);
  EXPECT_EQ(Darab(m, "23638["), 1);
}

// --- M13 ---

class Egyszerusitett1508 : public Kedvezmenyek1508 {
 protected:
  // An employee with a simplified-employment relationship (kind 48).
  void Egysz(int32_t jvssz = 1) {
    if (dolgozok.empty()) dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
    Jogviszony(1, jvssz, 48, "0-20-150101-00" + std::to_string(jvssz));
  }
  // A payment of kind `efjell` from day `kezd` to `vege` of the month.
  void Fizetes(int32_t jvssz, int32_t efjell, const char* kezd, const char* vege, double kifizj, double kozteher,
               int32_t JVMssz = 1) {
    BJtype r;
    r.ssz = 1;
    r.jvssz = jvssz;
    r.JVMssz = JVMssz;
    r.hanyadik = static_cast<int32_t>(eredmenyek.size()) + 1;
    r.efjell = efjell;
    r.efkezd = kezd;
    r.efvege = vege;
    r.kifizj = kifizj;
    r.kozteher = kozteher;
    eredmenyek.push_back(r);
  }
};

TEST_F(Egyszerusitett1508, RowsOfTheMonth) {
  Egysz();
  dolgozok[0].isk_vegz = 4;  // "Érettségi"
  Fizetes(1, 1, "03", "05", 15000, 1500);
  Fizetes(1, 3, "10", "10", 8000.5, 1000);
  Export();
  const std::string m = M();
  EXPECT_EQ(Lapsorok(m, {22031, 21948, 21949, 22237, 21979, 21980, 24216, 22615, 22616, 22617, 22618, 22619,
                         22620, 24217, 22520, 22521, 22522, 22523, 22025, 22023, 22524}),
            (std::vector<std::string>{"22031[1]=03", "21948[1]=0303", "21949[1]=0305", "22237[1]=3",
                                      "21979[1]=15000", "21980[1]=1500", "24216[1]=I", "22615[1]=06",
                                      "22616[1]=0310", "22617[1]=0310", "22618[1]=1", "22619[1]=8000",
                                      "22620[1]=1000", "24217[1]=I", "22520[1]=0 ", "22521[1]=20",
                                      "22522[1]=150101", "22523[1]=001", "22025[1]=23000", "22023[1]=2500"}));
  // No sheet of the insured relationships for a simplified one.
  EXPECT_EQ(Darab(m, "13653["), 0);
  EXPECT_EQ(Darab(m, "16494["), 0);
}

TEST_F(Egyszerusitett1508, SixteenRowsToAPage) {
  struct Case {
    int fizetesek;
    int zaroLap;
  } cases[] = {{0, 0}, {16, 1}, {17, 2}, {32, 2}, {33, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fizetesek);
    Ures();
    Egysz();
    for (int i = 0; i < c.fizetesek; ++i) Fizetes(1, 3, "01", "01", 10000, 1000);
    Export();
    const std::string m = M();
    EXPECT_EQ(Darab(m, "22031["), (c.fizetesek + 15) / 16);
    if (c.zaroLap == 0) {
      EXPECT_EQ(Darab(m, "22025["), 0);
      continue;
    }
    EXPECT_EQ(L(m, 22025, c.zaroLap), std::to_string(c.fizetesek * 10000));
    EXPECT_EQ(L(m, 22699, c.zaroLap), c.fizetesek % 16 == 0 ? "06" : "<nincs>");  // row 16
    if (c.fizetesek % 16 == 1) {
      EXPECT_EQ(L(m, 22031, c.zaroLap), "06");
    }
  }
}

TEST_F(Egyszerusitett1508, EducationTheWorkRequires) {
  struct Case {
    const char* nev;
    int32_t vegzIgeny;
    int32_t iskVegz;
    int32_t JVMssz;  // the entry the payment was calculated with
    const char* vart;
  } cases[] = {
      {"not chosen, secondary school", 0, 4, 1, "I"},
      {"not chosen, vocational school", 0, 3, 1, "I"},
      {"not chosen, eight classes", 0, 2, 1, "N"},
      {"no secondary education needed", 1, 5, 1, "N"},
      {"secondary education needed", 2, 1, 1, "I"},
      {"entry not in the file: the employee's schooling", 1, 4, 7, "I"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    Egysz();
    dolgozok[0].isk_vegz = c.iskVegz;
    munkak.back().vegzIgeny = c.vegzIgeny;
    Fizetes(1, 2, "01", "02", 10000, 1000, c.JVMssz);
    Export();
    EXPECT_EQ(L(M(), 24216), c.vart);
  }
}

TEST_F(Egyszerusitett1508, TotalsRoundEachRowHalfToEven) {
  Egysz();
  Jv().kulf_biz = 1;
  Fizetes(1, 1, "01", "01", 12500.5, 0);
  Fizetes(1, 1, "02", "02", 12500.5, 0);
  Export();
  const std::string m = M();
  EXPECT_EQ(L(m, 21979), "12500");
  EXPECT_EQ(L(m, 22025), "25000");
  EXPECT_EQ(L(m, 22023), "0");
  EXPECT_EQ(L(m, 22524), "X");
}

TEST_F(Egyszerusitett1508, AnEmployeesRelationshipsEachKeepTheirPages) {
  // A relationship of kind 0, two simplified ones: the insured one on page 1 of its sheets, the
  // simplified ones one after the other on the pages of sheet M13.
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  eredmenyek.push_back(Eredmeny(1, 1, 200000));
  Egysz(2);
  Egysz(3);
  for (int i = 0; i < 17; ++i) Fizetes(2, 3, "01", "01", 1000, 100);
  Fizetes(3, 1, "05", "06", 5000, 1000);
  Export();
  const std::string m = M();
  EXPECT_EQ(Darab(m, "13844="), 1);  // one main page
  EXPECT_EQ(L(m, 16494, 1), "20150301");
  EXPECT_EQ(L(m, 22523, 2), "002");
  EXPECT_EQ(L(m, 22025, 2), "17000");
  EXPECT_EQ(L(m, 22031, 3), "03");
  EXPECT_EQ(L(m, 22523, 3), "003");
  EXPECT_EQ(L(m, 22025, 3), "5000");
}

}  // namespace

namespace {

// An employee's March file with each of the three sheets, read against the form's fields line by
// line: a START-card relationship (M11), one with a job-protection allowance (M12) and a
// simplified-employment one (M13).
TEST_F(Egyszerusitett1508, GoldenSheetsM11ToM13) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  dolgozok[0].isk_vegz = 2;
  JVtype& start = Jogviszony(1, 1, 0, "0-20-150101-001");
  start.jvfajt = 1;
  start.spkezd = "2015.01.01";
  start.spvege = "2016.12.31";
  Jogviszony(1, 2, 0, "0-20-150101-002");
  munkak.back().napiora = 6;
  Egysz(3);
  munkak.back().vegzIgeny = 2;

  BJtype r1 = Eredmeny(1, 1, 250000);
  r1.ST1alap = 250000;
  BJtype r2 = Eredmeny(1, 2, 120000);
  r2.EgyebSzochoKedv = 9375;
  eredmenyek = {r1, r2};
  Fizetes(3, 2, "14", "15", 20000, 1000);
  Fizetes(3, 2, "21", "21", 9000, 500);
  tetelek = {Tetel(1, 1, "1101", 250000), Tetel(1, 1, "4301", 42500, 250000), Tetel(1, 2, "1101", 120000),
             Tetel(1, 2, "4415", 9375, 120000)};
  Export();
  const std::string kapott = M();
  EXPECT_TRUE(kit::MatchesGolden(kapott, "taxexport/data/1508kedv/I1508M0001.IMP"));
}

}  // namespace

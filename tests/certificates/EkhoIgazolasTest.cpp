/*
 * Prints the EKHO certificate from payroll lines written to the company's files and checks its
 * table, its tax sentence and the messages shown. Tests add lines with Ekho, adjust jv, then call
 * Nyomtatas, which writes the records, loads them back and prints. In the table the insurance code
 * picks the row and the set of deduction codes picks one of three column pairs, base and
 * deduction. Cellak cuts a row into its six cells so that a figure in a wrong place fails as
 * surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/simplified/EkhoIgazolas.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "ui/Messages.h"

namespace {

namespace h = ui::headless;

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// The amounts of a table row: the six ten-character cells after the text column.
std::vector<std::string> Cellak(const std::string& szoveg, const std::string& cimke) {
  // The first occurrence of the label is taken, so in a print of several copies this reads the
  // first copy. A missing label gives an empty vector, which differs from any expected six cells.
  const size_t p = szoveg.find(cimke);
  if (p == std::string::npos) return {};
  std::vector<std::string> v;
  size_t q = p + cimke.size() + 62 + 1;  // the text, then its border
  // The step is 11: ten characters of the cell and one of border.
  for (int i = 0; i < 6; ++i, q += 11) v.push_back(szoveg.substr(q, 10));
  return v;
}

// A cell without a figure prints as blanks, not as 0.
const std::string kUres(10, ' ');

class EkhoIgazolas : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.jvfajt = 9;
    jv.EKHOhatar = 1;
  }
  // A fresh company for the next case of a table.
  void Ujra() {
    // The lists are emptied between TearDown and SetUp, because SetUp puts the relationship back
    // that Nyomtatas overwrites at index 0. Lines added before this call are lost, so a case adds
    // its own afterwards.
    TearDown();
    for (std::vector<JRtype>& m : berd) m.clear();
    jogviszonyok.clear();
    SetUp();
  }
  void Ekho(int ho, int32_t jvssz, const std::string& kod, double ertek) {
    berd[ho - 1].push_back(Tetel(jvssz, kod, ertek, ho));
  }
  std::string Nyomtatas(int peldany = 1, const JVMtype& munka = JVMtype{}) {
    // Tests change jv, but the files are written from the list, so the change has to be copied
    // there before Iras.
    jogviszonyok[0] = jv;
    Iras();
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv, munka), KilepoTagsag{1, jv.jvssz, {}});
    // A fixed issue date keeps the golden text independent of the day the test runs.
    a.kelte = "2015.12.31";
    NyomtatasKezdes();
    EKHOigazolas(a, peldany);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

TEST_F(EkhoIgazolas, EmploymentAtFifteenPercentMatchesItsGoldenPrint) {
  Ekho(1, 1, "1141", 200000);
  Ekho(2, 1, "1149", 50000);
  Ekho(1, 1, "2016", 19000);
  Ekho(1, 1, "2017", 3000);
  Ekho(2, 1, "2018", 15500);
  JVMtype munka;
  munka.FEOR = "4123";
  munka.munkakor = "Bérelszámoló";
  const std::string szoveg = Nyomtatas(1, munka);
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/ekhoigazolas.txt", kit::GoldenText::Utf8));
  // Base 200'000 + 50'000 and deductions 19'000 + 3'000 + 15'500 = 37'500, exactly 15 %. Item 4
  // below takes the lines of code 2016 alone, hence 19'000.
  EXPECT_EQ(Cellak(szoveg, " 3.1 "), (std::vector<std::string>{"   250'000", "    37'500", kUres, kUres, kUres, kUres}));
  EXPECT_NE(szoveg.find("9,5%-os személyi jövedelemadó összege: 19'000 Ft"), std::string::npos);
  EXPECT_TRUE(h::Messages().empty());
}

// The deductions present in the year choose the rate column; no rate leaves the table empty
// while item 4 still states the 9,5 % tax.
TEST_F(EkhoIgazolas, DeductionsChooseTheRateColumn) {
  // The column is 0, 1 or 2 for the pair of cells expected to be filled, and -1 when the set of
  // codes fits no rate.
  struct Eset {
    std::vector<const char*> kodok;
    int oszlop;
  };
  const std::vector<Eset> esetek = {
      {{"2016", "2017", "2018"}, 0}, {{"2016", "2018"}, 1}, {{"2016"}, 2}, {{"2017"}, -1}, {{}, -1},
      {{"2016", "2017"}, -1}, {{"2017", "2018"}, -1}, {{"2018"}, -1}};
  for (const Eset& e : esetek) {
    Ujra();
    Ekho(3, 1, "1141", 100000);
    for (const char* k : e.kodok) Ekho(3, 1, k, 1000);
    const std::string szoveg = Nyomtatas();
    std::vector<std::string> vart(6, kUres);
    // Looking at the first code is enough, since the table lists 2016 first wherever it occurs.
    const double d1 = e.kodok.empty() || std::string(e.kodok[0]) != "2016" ? 0 : 1000;
    if (e.oszlop >= 0) {
      // Column c fills cells 2c and 2c + 1: codes 2016 and 2018 give column 1, so cell 2 holds
      // 100'000 and cell 3 holds 2 x 1'000.
      vart[static_cast<size_t>(e.oszlop * 2)] = "   100'000";
      vart[static_cast<size_t>(e.oszlop * 2 + 1)] = SzamFormazNulla(10, 0, 1000.0 * e.kodok.size());
    }
    SCOPED_TRACE(e.kodok.size());
    EXPECT_EQ(Cellak(szoveg, " 3.1 "), vart);
    EXPECT_NE(szoveg.find("összege: " + SzamTagol(0, '\'', d1) + " Ft"), std::string::npos);
    if (e.oszlop < 0) {
      // The whole list is compared, so a second message or one left from the previous case would
      // fail too.
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"Nem tudom besorolni az EKHO táblázatba Kovács Péter "
                                                        "jövedelmeit (15; 11,1; 9,5%). Kérem ellenőrizze!"});
    } else {
      EXPECT_TRUE(h::Messages().empty());
    }
  }
}

TEST_F(EkhoIgazolas, InsuranceCodeChoosesTheRow) {
  struct Eset {
    const char* azon;
    const char* sor;  // nullptr: no row
  };
  // Only the second part of the code differs between the cases: 20, 53 and 41 have a row, 22 has
  // none.
  for (const Eset& e : {Eset{"1-20-150101-001", " 3.1 "}, Eset{"1-53-150101-001", " 3.2 "},
                        Eset{"1-41-150101-001", " 3.3 "}, Eset{"1-22-150101-001", nullptr}}) {
    Ujra();
    jv.azon = e.azon;
    Ekho(5, 1, "1141", 80000);
    Ekho(5, 1, "2016", 7600);
    const std::string szoveg = Nyomtatas();
    SCOPED_TRACE(e.azon);
    // All three rows are read in every case, so the figures must appear in the chosen row and
    // nowhere else.
    for (const char* cimke : {" 3.1 ", " 3.2 ", " 3.3 "}) {
      std::vector<std::string> vart(6, kUres);
      if (e.sor && std::string(e.sor) == cimke) {
        // Code 2016 alone selects the last pair, cells 4 and 5; 7'600 is 9,5 % of 80'000.
        vart[4] = "    80'000";
        vart[5] = "     7'600";
      }
      EXPECT_EQ(Cellak(szoveg, cimke), vart) << cimke;
    }
    if (!e.sor) {
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"Nem tudom besorolni az EKHO táblázatba Kovács Péter "
                                                        "foglalkoztatás módját. Kérem ellenőrizze!"});
    }
  }
}

// Every relationship of the employee counts; someone else's lines never do.
TEST_F(EkhoIgazolas, SumsEveryRelationshipOfTheEmployee) {
  Ekho(2, 1, "1141", 100000);
  Ekho(7, 2, "1149", 60000);
  Ekho(2, 1, "2016", 9500);
  Ekho(7, 2, "2016", 5700);
  // Same relationship number and month as lines that could count, but another employee: only ssz
  // keeps the 999'999 out of the sum.
  JRtype masik = Tetel(1, "1141", 999999, 7);
  masik.ssz = 2;
  berd[6].push_back(masik);
  const std::string szoveg = Nyomtatas();
  // 100'000 + 60'000 across relationships 1 and 2; the deductions add up to 9'500 + 5'700 =
  // 15'200.
  EXPECT_EQ(Cellak(szoveg, " 3.1 ")[4], "   160'000");
  EXPECT_EQ(Cellak(szoveg, " 3.1 ")[5], "    15'200");
}

TEST_F(EkhoIgazolas, MissingValueLimitIsReportedAndCopiesFollowOnTheSamePageFlow) {
  jv.EKHOhatar = 0;
  Ekho(1, 1, "1141", 100000);
  Ekho(1, 1, "2016", 9500);
  const std::string szoveg = Nyomtatas(2);
  // One message although two copies are printed, and the certificate is still printed, with 0 as
  // the limit.
  EXPECT_EQ(h::Messages(),
            std::vector<std::string>{"Nincs beállítva a jogviszony lapon az EKHO értékhatár! Hibás lesz az igazolás!"});
  EXPECT_EQ(Hanyszor(szoveg, "Igazolás"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "cégszerű aláírás"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 0);
  EXPECT_NE(szoveg.find("(1,2,3): 0"), std::string::npos);
}

}  // namespace

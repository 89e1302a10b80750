// The garnishment register: the summary and the detailed list, the movements that belong to a
// garnishment, the total and its warning, and the older year files read from the decision's date.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "payroll/Rekordok.h"
#include "statistics/StatAdatok.h"
#include "statistics/lists/TartKotLista.h"

using namespace statkit;

namespace {

TKtype Tartas(int32_t ssz, const std::string& hatsz, const std::string& kelte, double ossz, double hatra) {
  TKtype t;
  t.ssz = ssz;
  t.hatsz = hatsz;
  t.kelte = kelte;
  t.ossz = ossz;
  t.hatra = hatra;
  return t;
}

// Keeps jvssz and hanyadik at 1, so the rows a test builds differ in employee, decision, month and
// amount alone.
TKMtype Mozgas(int32_t ssz, const std::string& hatsz, int ev, int ho, double osszeg) {
  TKMtype m;
  m.ssz = ssz;
  m.hatsz = hatsz;
  m.ev = ev;
  m.ho = ho;
  m.osszeg = osszeg;
  m.jvssz = 1;
  m.hanyadik = 1;
  return m;
}

class GarnishmentList : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 4, 10);
    MunkaDatum = "2015.04.10";
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó")});
  }
  void Tartasok(const std::vector<TKtype>& t, const std::vector<TKMtype>& m) {
    kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), t);
    kit::WriteRecords(CegFajl("TARTKOTMOZG.DTA"), m);
  }
  // TartKotLista prints to a file, NyomtatFajlNev names it, and the text read back shows page
  // breaks as <FF> and bold as <b>.
  std::string Lista(bool reszletes) {
    TartKotLista(reszletes);
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

TEST_F(GarnishmentList, TotalMatchesWhatWasPaidOffOrWarnsInBold) {
  struct Eset {
    double ossz, hatra;
    std::vector<double> levonasok;
    std::string vart;   // the total line's end
  };
  // What should have been withheld is ossz - hatra: 100000 - 40000 = 60000 agrees with two rows of
  // 30000, while a single row leaves 30000 unexplained and brings the warning. The plain cases
  // expect a line end right after the amount, which proves that no warning follows it.
  const std::vector<Eset> esetek{
      {100000, 40000, {30000, 30000}, "Összesen:               60'000,00 \n"},
      {100000, 40000, {30000}, "Összesen:               30'000,00 HIBA!   30'000 Ft ***"},
      {0, 0, {30000}, "Összesen:               30'000,00 \n"},            // no full amount: never a warning
      {100000, 70000, {30000, 0}, "Összesen:               30'000,00 \n"},  // a zero row adds nothing
  };
  for (const Eset& c : esetek) {
    std::vector<TKMtype> m;
    for (double l : c.levonasok) m.push_back(Mozgas(1, "H-1", 2015, 2, l));
    Tartasok({Tartas(1, "H-1", "2015.01.10", c.ossz, c.hatra)}, m);
    const std::string t = Lista(true);
    SCOPED_TRACE(t);
    EXPECT_NE(t.find(c.vart), std::string::npos);
    if (c.vart.find("HIBA") != std::string::npos) { EXPECT_NE(t.find("<b>" + std::string(43, ' ') + "Összesen:"), std::string::npos); }
  }
  EXPECT_NE(Lista(true).find("2015.02             0,00 nem beleszámítandó ktg."), std::string::npos);
}

TEST_F(GarnishmentList, OlderYearsFromTheDecisionDateAndOnlyItsOwnDecision) {
  const std::string ev2012 = CegUtvonal() + "/2012";
  std::filesystem::create_directories(ev2012);
  kit::WriteRecords(ev2012 + "/TARTKM.DTA",
                    std::vector<TKMtype>{Mozgas(1, "H-1", 2012, 3, 1111), Mozgas(1, "H-1", 2012, 9, 2222),
                                         Mozgas(1, "H-1", 2011, 12, 3333)});
  // Both full amounts are 0, so no warning is due. The decision of 2012.05.20 leaves out March
  // 2012 and takes September: 2222 from the 2012 file and 4444 from the company file give 6666.
  Tartasok({Tartas(1, "H-1", "2012.05.20", 0, 0), Tartas(2, "H-2", "2012.01.01", 0, 0)},
           {Mozgas(1, "H-1", 2014, 1, 4444), Mozgas(1, "H-9", 2015, 1, 5555), Mozgas(2, "H-2", 2013, 1, 7777)});
  const std::string t = Lista(true);
  EXPECT_EQ(t.find("1'111,00"), std::string::npos);   // before the decision's month
  EXPECT_NE(t.find("2012.09         2'222,00"), std::string::npos);
  EXPECT_EQ(t.find("3'333,00"), std::string::npos);   // a 2011 row in the 2012 file
  EXPECT_NE(t.find("2014.01         4'444,00"), std::string::npos);
  EXPECT_EQ(t.find("5'555,00"), std::string::npos);   // another decision of the same employee
  EXPECT_EQ(t.find("7'777,00"), std::string::npos);   // the company file holds 2014 on only
  EXPECT_NE(t.find("Összesen:                6'666,00"), std::string::npos) << "2,222 + 4,444";
}

TEST_F(GarnishmentList, SummaryAndDetailedPrintouts) {
  // The first garnishment has 60000 paid off, but its movements come to 30000 + 30000 - 5000 =
  // 55000, so the printouts cover a negative row and a difference of 5000. Employee 3 is not among
  // the records SetUp writes and has no movements.
  Tartasok({Tartas(1, "H-1/2014", "2014.11.03", 100000, 40000), Tartas(3, "B-77", "2015.02.01", 50000, 50000)},
           {Mozgas(1, "H-1/2014", 2014, 12, 30000), Mozgas(1, "H-1/2014", 2015, 1, 30000),
            Mozgas(1, "H-1/2014", 2015, 1, -5000)});
  EXPECT_TRUE(kit::MatchesGolden(Lista(false), "statistics/data/tartasi_osszesito.txt", kit::GoldenText::Utf8));
  EXPECT_TRUE(kit::MatchesGolden(Lista(true), "statistics/data/tartasi_reszletes.txt", kit::GoldenText::Utf8));
}

TEST_F(GarnishmentList, BreakInsideTheMovementsRepeatsTheHeader) {
  std::vector<TKMtype> m;
  // Seventy rows are enough to overflow a page; the months run from 1 to 12 and start again. 70 *
  // 100 = 7000 equals the full amount with nothing left to pay, which keeps the total free of a
  // warning.
  for (int i = 0; i < 70; ++i) m.push_back(Mozgas(1, "H-1", 2015, 1 + i % 12, 100));
  Tartasok({Tartas(1, "H-1", "2015.01.01", 7000, 0), Tartas(2, "H-2", "2015.01.01", 0, 0)}, m);
  const std::string t = Lista(true);
  EXPECT_NE(t.find("Oldal:  2"), std::string::npos);
  // Takes the text from the first page break on. The header must appear there again, and the total
  // must cover all 70 rows, not just those on this page. Without a page break, find gives npos and
  // substr throws.
  const std::string masodik = t.substr(t.find("<FF>"));
  EXPECT_NE(masodik.find("Jogviszony HSz."), std::string::npos);
  EXPECT_NE(masodik.find("Összesen:                7'000,00 \n"), std::string::npos);
}

}  // namespace

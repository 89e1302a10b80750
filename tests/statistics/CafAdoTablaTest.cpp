// The cafeteria tax table: the benefit groups, the recorded taxes beside them, the postcode of
// each line's own job entry, the detailed form and the printout.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/taxtables/CafAdoTabla.h"
#include "statistics/taxtables/TCafAdoForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// Checks the cafeteria tax table from benefit lines and monthly tax results written to the year's
// files. T builds a benefit line and Caf the taxes recorded for a month, both tied to a job entry,
// whose postcode decides whether they pass the filter in the options. Ceg writes the shared
// company, and the tests then call CafGyujtes for the rows or CafAdotabla for the print file. The
// fixture's options start at March, so a test using another month has to write that month's files
// as well.
JRtype T(int32_t ssz, const std::string& kod, double ertek, const std::string& nev, int32_t jvmssz = 1) {
  JRtype t = Tetel(ssz, kod, ertek, 1, jvmssz);
  t.nev = nev;
  return t;
}

// The two EHO amounts are recorded apart but expected as one sum in the row: 1,120 and 2,700 give
// 3,820.
BJtype Caf(int32_t ssz, double kedv, double alap, double szja, double eho10, double eho27, int32_t jvmssz = 1) {
  BJtype b = Eredmeny(ssz, 0, 0, 1, jvmssz);
  b.CafKedvA = kedv;
  b.CafAlap = alap;
  b.CafjSZJA = szja;
  b.CafjEHO10 = eho10;
  b.CafjEHO27 = eho27;
  return b;
}

class CafeteriaTaxTable : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 4, 10);
    kit::PreviewClosesAtOnce();
    h::Reset();
    o.honap = 3;
    o.honapNev = "Március";
    o.datum = "2015.04.10";
  }
  // Kovács has benefits at two workplaces (job entries 1 at 1011 and 2 at 8000); Szabó has taxes
  // but no benefit line; relationship 4 has no employee.
  void Ceg() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó")});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1), Jogviszony(2), Jogviszony(4)});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1), Munka(1, 1, 0, 40, 8, 2, "8000"), Munka(2)});
    // The codes cover each way a line can go: 8501 counts in column a, 8502 and 2203 in column b,
    // 8555 is listed in neither, and 1101 is no benefit and does not appear.
    kit::WriteRecords(EvFajl("BERD03.DTA"),
                      std::vector<JRtype>{T(1, "8501", 10000, "  Üdülési szolgáltatás"), T(1, "8502", 8000, "Erzsébet-utalvány"),
                                          T(1, "2203", 5000, "Iskolakezdés", 2), T(1, "8555", 700, "Egyéb 85"),
                                          T(1, "1101", 250000, "Alapbér"), T(4, "8501", 1, "Árva")});
    kit::WriteRecords(EvFajl("BERJ03.DTA"), std::vector<BJtype>{Caf(1, 8000, 10000, 3100, 1120, 2700),
                                                                 Caf(1, 5000, 0, 800, 700, 0, 2), Caf(2, 1, 2, 3, 4, 5)});
  }
  CafOpciok o;
};

// The postcode filter matches by its beginning: "10" takes 1011 and "8" takes 8000. Without a
// filter both job entries add up, so the tax is 3,100 + 800 = 3,900 and column b 8,000 + 5,000 =
// 13,000.
TEST_F(CafeteriaTaxTable, GroupsTaxesAndPostcodeOfEachLine) {
  Ceg();
  struct Case {
    const char* name;
    std::string irsz;
    double a, b, kedv, alap, szja, eho;
    size_t tetelek;
  } cases[] = {
      {"everybody", "", 10000, 13000, 13000, 10000, 3900, 4520, 4},
      {"first workplace", "10", 10000, 8000, 8000, 10000, 3100, 3820, 3},
      {"second workplace", "8", 0, 5000, 5000, 0, 800, 700, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    o.irsz = c.irsz;
    // Each gathering reports relationship 4 again, so the messages are cleared to leave exactly
    // one to compare.
    h::Reset();
    const auto e = CafGyujtes(o);
    EXPECT_EQ(e.jogviszonyDb, 3u);
    ASSERT_EQ(e.sorok.size(), 1u);   // Szabó's taxes have no benefit behind them
    const CafSor& s = e.sorok[0];
    EXPECT_EQ(s.nev, "Kovács Anna         ");   // cut or padded to 20
    EXPECT_DOUBLE_EQ(s.a, c.a);
    EXPECT_DOUBLE_EQ(s.b, c.b);
    EXPECT_DOUBLE_EQ(s.kedvAlap, c.kedv);
    EXPECT_DOUBLE_EQ(s.alap, c.alap);
    EXPECT_DOUBLE_EQ(s.szja, c.szja);
    EXPECT_DOUBLE_EQ(s.eho, c.eho);
    EXPECT_EQ(s.tetelek.size(), c.tetelek);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"});
  }
  // An 85 code of neither group is listed with nothing in either column.
  const auto e = CafGyujtes({3, "Március", true, "", ""});
  EXPECT_EQ(e.sorok[0].tetelek[3].nev, "Egyéb 85            ");
  EXPECT_DOUBLE_EQ(e.sorok[0].tetelek[3].a + e.sorok[0].tetelek[3].b, 0);
  // The trimmed name is exactly twenty characters long, so the blanks have to go before it is cut
  // to the column; cutting first would lose its last two letters.
  EXPECT_EQ(e.sorok[0].tetelek[0].nev, "Üdülési szolgáltatás");   // leading blanks dropped
}

TEST_F(CafeteriaTaxTable, DetailedMatchesItsReferencePrint) {
  Ceg();
  o.reszletes = true;
  CafAdotabla(o);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/cafeteria_adotabla.txt",
                                 kit::GoldenText::Utf8));
}

// With 1,000 for each relationship the totals show how many were printed: 63'000 closes the first
// page, and the second adds the remaining seven to reach 70'000.
TEST_F(CafeteriaTaxTable, MonthNoneGivesNoRowsAndPagesCarryRunningTotals) {
  Ceg();
  o.honap = 0;
  EXPECT_TRUE(CafGyujtes(o).sorok.empty());
  // 70 relationships with a benefit each: the first page closes after its 69th counted line.
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  std::vector<JRtype> t;
  for (int k = 1; k <= 70; ++k) {
    d.push_back(Dolgozo(k, "Dolgozó"));
    j.push_back(Jogviszony(k));
    t.push_back(T(k, "8501", 1000, "Üdülés"));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  // No tax results are written for May, and relationships 3 to 70 have no job entry; with no
  // postcode asked for, their benefits still count.
  kit::WriteRecords(EvFajl("BERD05.DTA"), t);
  o.honap = 5;
  CafAdotabla(o);
  const std::string n = kit::PrintFileText(NyomtatFajlNev());
  const size_t o1 = n.find("Összesen:"), o2 = n.find("Összesen:", o1 + 1);
  // Covers both searches: if the first finds nothing, o1 + 1 wraps round to 0 and the second finds
  // nothing either. It must stop the test here, since substr throws on such a position.
  ASSERT_NE(o2, std::string::npos);
  EXPECT_NE(n.substr(o1, 60).find("63'000"), std::string::npos);
  EXPECT_NE(n.substr(o2, 60).find("70'000"), std::string::npos);
}

TEST_F(CafeteriaTaxTable, DialogPresetsThePreviousMonth) {
  MunkaDatum = "2015.04.10";
  kit::Drive<TCafAdoForm>([](TCafAdoForm& f) {
    EXPECT_EQ(f.CBhonap.ItemIndex, 3);
    EXPECT_FALSE(f.CBreszletes.Checked);
    EXPECT_EQ(f.EDatum.Text, "2015.04.10");
    h::Check(f.CBreszletes, true);
    h::Fill(f.EIRSZ, "10");
    h::Click(f.RendbenGomb);
  });
  // Read after the window has closed, so the form has to keep what was entered.
  const auto opc = ui::Ablak<TCafAdoForm>().Opciok();
  EXPECT_EQ(opc.honap, 3);
  EXPECT_EQ(opc.honapNev, "Március");
  EXPECT_TRUE(opc.reszletes);
  EXPECT_EQ(opc.irsz, "10");
  // Today stays fixed in April, so the preset is seen to follow MunkaDatum. January has no
  // previous month in the year and stays at 1, as index 0 would mean no month.
  MunkaDatum = "2015.01.10";
  kit::Drive<TCafAdoForm>([](TCafAdoForm& f) {
    EXPECT_EQ(f.CBhonap.ItemIndex, 1);
    h::Click(f.MegseGomb);
  });
}

}  // namespace

// The period wage-item table: the running thousands, the filters, the code order and the printout.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/wageitems/IdoszakiJogcimTabla.h"
#include "statistics/wageitems/TIJTform.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

JRtype T(int32_t ssz, const std::string& kod, double ertek, const std::string& nev = "Alapbér") {
  JRtype t = Tetel(ssz, kod, ertek);
  t.nev = nev;
  return t;
}

// Ceg() writes wage lines for January, February and June only; the other months have no file and
// count as 0. IJTgyujtes sums the lines into one row per code, IJTgongyolites works out a row's
// rounded thousands, and IJTfeldolg goes through to the print.
class PeriodWageItemTable : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 12, 10);
    kit::PreviewClosesAtOnce();
  }
  // Kovács works at 8000, Tóth is a sole trader at 1011, relationship 9 no longer exists.
  void Ceg() {
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1, 0), Jogviszony(2, 7)});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1, 1, 0, 40, 8, 1, "8000"), Munka(2)});
    // The codes stand out of order in the file, so the sorted rows cannot come from reading order.
    kit::WriteRecords(EvFajl("BERD01.DTA"), std::vector<JRtype>{T(1, "1101", 600), T(2, "1101", 10), T(9, "1101", 5),
                                                                 T(1, "85", 1, "Egyéb"), T(1, "1153", 3, "Prémium")});
    kit::WriteRecords(EvFajl("BERD02.DTA"), std::vector<JRtype>{T(1, "1101", 300), T(1, "1101", 300)});
    kit::WriteRecords(EvFajl("BERD06.DTA"), std::vector<JRtype>{T(1, "12", 2500, "Jutalom")});
  }
};

// A month shows the rounded running total less the one before it. At 600 a month the totals are
// 0.6, 1.2 and 1.8 thousand, rounded 1, 1 and 2, so the months show 1, 0 and 1. Rounding each
// month alone would give 3 for a year of 1.8. With -1500, 0, 3000 the totals round to -2, -2 and
// 2, hence -2, 0 and 4.
TEST_F(PeriodWageItemTable, RunningThousandsAddUpToTheYearRounded) {
  struct Case {
    const char* name;
    std::array<double, 12> havi;
    std::array<double, 12> kerek;
  } cases[] = {
      {"600 a month", {600, 600, 600}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"2'500 to the even 2", {2500}, {2}},
      {"3'500 to the even 4", {3500}, {4}},
      {"a half thousand then more", {500, 1000}, {0, 2}},
      {"a deduction", {-1500, 0, 3000}, {-2, 0, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IJTSor s;
    s.havi = c.havi;
    IJTgongyolites(s);
    EXPECT_EQ(s.kerekitett, c.kerek);
    double osszes = 0;
    for (double k : s.kerekitett) osszes += k;
    // The differences cancel out in pairs, so their sum must equal the year's total rounded once.
    EXPECT_DOUBLE_EQ(osszes, static_cast<double>(KerekitParosra(s.gongyolitett[11] / 1000)));
  }
}

TEST_F(PeriodWageItemTable, FiltersAndCodeOrder) {
  Ceg();
  struct Case {
    const char* name;
    int szures;
    std::string irszam;
    // Codes are ordered as text, so "12" comes after "1153" and not before "1101".
    std::vector<std::string> kodok;
    // January's 1101 lines are 600, 10 and 5. All three count without a filter (615); any filter
    // drops the 5, because relationship 9 has no record to test it against.
    double jan1101;
  } cases[] = {
      {"everybody, also a relationship gone", 0, "", {"1101", "1153", "12", "85"}, 615},
      {"sole traders", 1, "", {"1101"}, 10},
      {"all but sole traders", 2, "", {"1101", "1153", "12", "85"}, 600},
      {"postcode prefix", 0, "8", {"1101", "1153", "12", "85"}, 600},
      {"postcode of nobody", 0, "9", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sorok = IJTgyujtes({c.szures, c.irszam});
    std::vector<std::string> kodok;
    for (const auto& s : sorok) kodok.push_back(s.kod);
    EXPECT_EQ(kodok, c.kodok);
    // "1101" is the first row in each case that yields rows; the postcode of nobody yields none.
    if (!sorok.empty()) { EXPECT_DOUBLE_EQ(sorok[0].havi[0], c.jan1101); }
  }
  const auto sorok = IJTgyujtes({});
  EXPECT_DOUBLE_EQ(sorok[0].havi[1], 600);   // two lines of a month in one cell
  EXPECT_DOUBLE_EQ(sorok[2].havi[4], 0);     // 12 first in June
  EXPECT_DOUBLE_EQ(sorok[2].havi[5], 2500);
}

TEST_F(PeriodWageItemTable, GrowsPastFiveHundredCodes) {
  std::vector<JRtype> t;
  // The codes 10000 to 10699 are all different, so each one needs a row of its own.
  for (int k = 0; k < 700; ++k) t.push_back(T(1, std::to_string(10000 + k), 1));
  kit::WriteRecords(EvFajl("BERD03.DTA"), t);
  EXPECT_EQ(IJTgyujtes({}).size(), 700u);
}

TEST_F(PeriodWageItemTable, MatchesItsReferencePrintAndPagesByFourLineRows) {
  Ceg();
  IJTfeldolg({2, ""});
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/idoszaki_jogcim_tabla.txt",
                                 kit::GoldenText::Utf8));
  // 56 lines a page: a header of 7 and twelve rows of 4, then the next would pass the page.
  std::vector<IJTSor> sorok(13);
  for (size_t i = 0; i < sorok.size(); ++i) sorok[i].kod = std::to_string(i);
  NyomtatasKezdes();
  // 7 + 12 x 4 = 55 lines fit into 56, and a thirteenth row would need 59. The codes are the row
  // indexes, so row 11 closes the first page and row 12 opens the second. The caller opens and
  // closes the print around this call.
  IJTnyomtatas(sorok, {}, 56);
  NyomtatasVege();
  const std::string n = kit::PrintFileText(NyomtatFajlNev());
  size_t lap2 = n.find("Oldal:  2");
  ASSERT_NE(lap2, std::string::npos);
  EXPECT_LT(n.find("     11 "), lap2);
  EXPECT_GT(n.find("     12 "), lap2);
}

TEST_F(PeriodWageItemTable, WindowResetsAndStaysOpen) {
  Ceg();
  kit::Drive<TIJTform>([](TIJTform& f) {
    EXPECT_TRUE(f.RBmindenki.Checked);
    h::Click(f.RBEV);
    h::Fill(f.EIrszam, "10");
    EXPECT_EQ(f.Opciok().szures, 1);
    EXPECT_EQ(f.Opciok().irszam, "10");
    h::Click(f.RendbenGomb);
    // The OK button prints but does not close the window, and the progress bar is back at 0, ready
    // for another run.
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.Csik.Position, 0);
    h::Click(f.MegseGomb);
  });
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("egyéni vállalkozóra"), std::string::npos);
  // Opening the window again must not bring back the sole trader choice or the postcode of the
  // previous run.
  kit::Drive<TIJTform>([](TIJTform& f) {
    EXPECT_TRUE(f.RBmindenki.Checked);
    EXPECT_FALSE(f.RBEV.Checked);
    EXPECT_EQ(f.EIrszam.Text, "");
    h::Click(f.MegseGomb);
  });
}

}  // namespace

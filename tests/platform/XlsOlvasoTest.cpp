#include <gtest/gtest.h>

#include <cmath>

#include "kit/TestEnv.h"
#include "kit/Xlsx.h"
#include "platform/XlsOlvaso.h"

namespace {

class XlsOlvasoTest : public kit::TestEnv {};

TEST_F(XlsOlvasoTest, OldWorkbookCellsAsShown) {
  kit::WriteXls(W + "/regi.xls", {
                                     {1, 1, "Név"},
                                     {2, 1, "Őrségi Ödön"},
                                     {2, 2, "", 1234.5},
                                     {2, 3, "", 42073, 14},
                                     {2, 4, "", 42073.5, 22},
                                     {2, 5, "", 0.75, 21},
                                     {2, 6, "", 8123456789.0},
                                     {4, 2, "negyedik"},
                                 });
  EXPECT_TRUE(platform::IsOldWorkbook(W + "/regi.xls"));
  std::vector<platform::SheetRow> rows;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheetRowsXls(
      W + "/regi.xls", [&](const platform::SheetRow& r) { rows.push_back(r); return true; }, hiba))
      << hiba;
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0].Cell(1), "Név");
  struct {
    int col;
    const char* text;
  } cases[] = {{1, "Őrségi Ödön"}, {2, "1234,5"}, {3, "2015.03.10"}, {4, "2015.03.10 12:00:00"}, {5, "18:00:00"},
               {6, "8123456789"},  {7, ""}};
  ASSERT_EQ(rows[1].row, 2);
  for (const auto& c : cases) EXPECT_EQ(rows[1].Cell(c.col), c.text) << c.col;
  EXPECT_TRUE(rows[2].cells.empty());
  EXPECT_EQ(rows[3].Cell(2), "negyedik");
}

TEST_F(XlsOlvasoTest, NotAnOldWorkbook) {
  kit::WriteText(W + "/a.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 cut short", 18));
  kit::WriteSimpleXlsx(W + "/b.xlsx", {{"x"}});
  EXPECT_TRUE(platform::IsOldWorkbook(W + "/a.xls"));
  EXPECT_FALSE(platform::IsOldWorkbook(W + "/b.xlsx"));
  EXPECT_FALSE(platform::IsOldWorkbook(W + "/nincs.xls"));
  std::string hiba;
  EXPECT_FALSE(platform::ReadFirstSheetRowsXls(W + "/a.xls", [](const platform::SheetRow&) { return true; }, hiba));
  EXPECT_NE(hiba.find("sérült"), std::string::npos) << hiba;
}

// A value the library cannot make a date of is refused with its cell named, not imported as a
// date of 1900 or of the year 9999.
TEST_F(XlsOlvasoTest, BadDatesAndNumbersAreRefusedNamingTheCell) {
  struct {
    const char* name;
    double value;
    int format;
    const char* reason;
  } cases[] = {
      {"huge date", 1e300, 14, "A(z) C7 cella dátuma érvénytelen."},
      {"not a number", std::nan(""), 14, "A(z) C7 cella dátuma érvénytelen."},
      {"infinite date and time", HUGE_VAL, 22, "A(z) C7 cella dátuma érvénytelen."},
      {"negative date", -1, 14, "A(z) C7 cella dátuma érvénytelen."},
      {"after 9999", 2958466, 14, "A(z) C7 cella dátuma érvénytelen."},
      {"infinite number", HUGE_VAL, 0, "A(z) C7 cella száma érvénytelen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::WriteXls(W + "/rossz.xls", {{6, 3, "", 42073, 14}, {7, 3, "", c.value, c.format}});
    std::string hiba;
    EXPECT_FALSE(platform::ReadFirstSheetRowsXls(W + "/rossz.xls", [](const platform::SheetRow&) { return true; }, hiba));
    EXPECT_EQ(hiba, c.reason);
  }
}

}  // namespace

/*
 * Writes small workbooks with the test kit, reads them back through ReadFirstSheetRowsXls and
 * compares either the rows handed to the callback or the Hungarian error text. The callback
 * returns true to go on and false to stop. Later tests make the parsing child process fail through
 * a hook and limits set for the whole test program, and check that the caller gets an error and
 * can still read the next workbook.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "kit/TestEnv.h"
#include "kit/Xlsx.h"
#include "platform/XlsOlvaso.h"

namespace {

class XlsOlvasoTest : public kit::TestEnv {};

TEST_F(XlsOlvasoTest, OldWorkbookCellsAsShown) {
  // Each entry is row, column, text, number and number format, counted from 1. Dates are day
  // serials: 42073 is 2015.03.10, the added .5 is noon, and 0.75 alone is 18:00. Formats 14, 22
  // and 21 show a date, a date with time, and a time.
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
  // Row 3 has no cells but still arrives, as an empty row, so rows[3] is row 4 of the sheet.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0].Cell(1), "Név");
  // Column 7 was not written and reads as empty text; 8123456789 is too big for 32 bits and must
  // still come out in full.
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
  // Eight signature bytes and ten of text: enough for IsOldWorkbook to say yes, though reading the
  // workbook then fails.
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
  // Serial 2958465 is 31 December 9999, so 2958466 is the first day past it. With format 0 the
  // infinite value is refused as a number, not as a date.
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
    // The good date in C6 shows that the message names the bad cell, not merely the first one in
    // the column.
    kit::WriteXls(W + "/rossz.xls", {{6, 3, "", 42073, 14}, {7, 3, "", c.value, c.format}});
    std::string hiba;
    EXPECT_FALSE(platform::ReadFirstSheetRowsXls(W + "/rossz.xls", [](const platform::SheetRow&) { return true; }, hiba));
    EXPECT_EQ(hiba, c.reason);
  }
}

}  // namespace

namespace {
// A library fault stood in for by the child's test hook: the crafted files that make the
// library read out of bounds do not crash it reliably outside a checked build.
class XlsGyermekTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    kit::WriteXls(W + "/regi.xls", {{1, 1, "Név"}, {2, 1, "Alfa"}});
  }
  void TearDown() override {
    platform::SetXlsChildHook(nullptr);
    platform::SetXlsChildLimits({});
    kit::TestEnv::TearDown();
  }
};
}  // namespace

TEST_F(XlsGyermekTest, AFaultHangOrMemoryHogOfTheParserEndsOnlyTheChild) {
  // The pause uses no processor time and the loop uses all it can get, so the limit has to work
  // for both. The volatile read keeps the compiler from dropping the loop. Four blocks of 16 MiB
  // already make up the 64 MiB allowed below.
  struct Case {
    const char* name;
    std::function<void()> fault;
  } cases[] = {
      {"crash", [] { ::raise(SIGSEGV); }},
      {"abort", [] { std::abort(); }},
      {"hang", [] { for (;;) ::pause(); }},
      {"endless loop", [] { volatile int x = 0; for (;;) (void)x; }},
      {"memory", [] {
         std::vector<std::vector<char>> v;
         for (;;) v.emplace_back(size_t{16} << 20, 'x');
       }},
      {"exits early", [] { ::_exit(0); }},
  };
  platform::SetXlsChildLimits({1500, size_t{64} << 20});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetXlsChildHook(c.fault);
    std::string hiba;
    const auto kezd = std::chrono::steady_clock::now();
    // An exit with status 0 before any row was sent must also count as a failure.
    EXPECT_FALSE(platform::ReadFirstSheetRowsXls(W + "/regi.xls", [](const platform::SheetRow&) { return true; }, hiba));
    EXPECT_EQ(hiba, "A régi (.xls) munkafüzet sérült vagy nem olvasható.");
    EXPECT_LT(std::chrono::steady_clock::now() - kezd, std::chrono::seconds(10));
  }
  // The program goes on, and the next workbook reads.
  platform::SetXlsChildHook(nullptr);
  std::vector<platform::SheetRow> rows;
  std::string hiba;
  ASSERT_TRUE(platform::ReadFirstSheetRowsXls(
      W + "/regi.xls", [&](const platform::SheetRow& r) { rows.push_back(r); return true; }, hiba)) << hiba;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].Cell(1), "Alfa");
}

// A reader that stops early, or whose row handler throws, leaves no child behind.
TEST_F(XlsGyermekTest, StoppingOrThrowingEndsTheChild) {
  std::string hiba;
  int sorok = 0;
  // The first call returns 1 < 1, which is false, so reading ends after one of the two rows.
  // Stopping by choice still counts as success.
  EXPECT_TRUE(platform::ReadFirstSheetRowsXls(W + "/regi.xls", [&](const platform::SheetRow&) { return ++sorok < 1; }, hiba));
  EXPECT_EQ(sorok, 1);
  EXPECT_THROW(platform::ReadFirstSheetRowsXls(
                   W + "/regi.xls", [](const platform::SheetRow&) -> bool { throw std::runtime_error("x"); }, hiba),
               std::runtime_error);
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // no child left, not even a finished one
  // A child still running would have given 0, and a finished one not yet waited for its pid.
  EXPECT_EQ(errno, ECHILD);
}

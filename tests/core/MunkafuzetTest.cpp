#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cerrno>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/IoError.h"
#include "core/text/Munkafuzet.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/TestEnv.h"
#include "kit/Xlsx.h"
#include "platform/XlsOlvaso.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

class MunkafuzetTest : public kit::TestEnv {
 protected:
  // Heads, three people, a row whose first cell is empty, and one more person behind it.
  void Dolgozok() {
    kit::WriteSimpleXlsx(W + "/dolgozok.xlsx", {
                                                   {"Név", "Utónév", "Város"},
                                                   {"Kovács", "  Anna ", "Győr"},
                                                   {"Szabó", "", "Pécs"},
                                                   {"  Tóth", "Ödön", "Eger\tváros"},
                                                   {"", "Nincs", "Vezetéknév"},
                                                   {"Kiss", "Béla", "Vác"},
                                               });
  }
};

TEST_F(MunkafuzetTest, RowsUntilTheFirstEmptyFirstCell) {
  Dolgozok();
  bool ok = false;
  XLSbeolvasas(W + "/dolgozok.xlsx", ok, 0, 3);
  EXPECT_TRUE(ok);
  // Rows 2 to 4 only; every cell trimmed and followed by a TAB; a TAB inside a cell stands as the
  // control byte the import refuses and names as a TAB (never as a blank nobody typed).
  EXPECT_EQ(kit::ReadText(MunkaTxtUtvonal()),
            "Kovács\tAnna\tGyőr\t\r\n"
            "Szabó\t\tPécs\t\r\n"
            "Tóth\tÖdön\tEger\x1Fváros\t\r\n");
  EXPECT_EQ(MunkafuzetCellaEredeti("Eger\x1Fváros"), "Eger\tváros");
  EXPECT_TRUE(ui::headless::Messages().empty());
}

TEST_F(MunkafuzetTest, RowLimitAndColumnCount) {
  Dolgozok();
  struct {
    int hatar, oszlopok;
    const char* vart;
  } esetek[] = {
      {3, 2, "Kovács\tAnna\t\r\n"},                            // stops before row 3
      {100, 1, "Kovács\t\r\nSzabó\t\r\nTóth\t\r\n"},          // the empty first cell still ends it
      {0, 5, "Kovács\tAnna\tGyőr\t\t\t\r\nSzabó\t\tPécs\t\t\t\r\nTóth\tÖdön\tEger\x1Fváros\t\t\t\r\n"},
      {2, 3, ""},
  };
  for (const auto& e : esetek) {
    bool ok = false;
    XLSbeolvasas(W + "/dolgozok.xlsx", ok, e.hatar, e.oszlopok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(kit::ReadText(MunkaTxtUtvonal()), e.vart) << e.hatar << "/" << e.oszlopok;
  }
}

TEST_F(MunkafuzetTest, UnreadableWorkbookIsToldAndLeavesNoOldRows) {
  kit::WriteText(MunkaTxtUtvonal(), "Régi\tsor\t\r\n");
  kit::WriteText(W + "/dolgozok.xlsx", "this is no workbook");
  bool ok = true;
  XLSbeolvasas(W + "/dolgozok.xlsx", ok, 0, 27);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("munka.txt")));
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_NE(ui::headless::Messages()[0].find("Nem sikerült beolvasni a munkafüzetet"), std::string::npos);
}

TEST_F(MunkafuzetTest, WriteFailureIsAnIoError) {
  Dolgozok();
  platform::os::FailNthCall(platform::os::Op::Create, 1, EACCES);
  bool ok = true;
  EXPECT_THROW(XLSbeolvasas(W + "/dolgozok.xlsx", ok, 0, 3), IoError);
  EXPECT_FALSE(ok);
}

// The import receives each cell as the workbook shows it, not its stored value.
TEST_F(MunkafuzetTest, CellsComeAsTheWorkbookShowsThem) {
  const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string styles = "<styleSheet xmlns=\"" + ns + "\"><numFmts>"
      "<numFmt numFmtId=\"164\" formatCode=\"000\"/><numFmt numFmtId=\"165\" formatCode=\"yyyy\\.mm\\.dd\\.;@\"/>"
      "</numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"9\"/><xf numFmtId=\"164\"/><xf numFmtId=\"4\"/>"
      "<xf numFmtId=\"165\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
  const std::string data =
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Név</t></is></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Kovács</t></is></c><c r=\"B2\" s=\"1\"><v>0.15</v></c>"
      "<c r=\"C2\" s=\"2\"><v>7</v></c><c r=\"D2\" s=\"3\"><v>1234.5</v></c><c r=\"E2\" s=\"4\"><v>29221</v></c>"
      "<c r=\"F2\" s=\"5\"><v>42073</v></c><c r=\"G2\"><v>1234.5</v></c></row>";
  kit::WriteZip(W + "/dolgozok.xlsx", kit::XlsxParts(data, {{"xl/styles.xml", styles}}));
  bool ok = false;
  XLSbeolvasas(W + "/dolgozok.xlsx", ok, 0, 7);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kit::ReadText(MunkaTxtUtvonal()), "Kovács\t15%\t007\t1 234,50\t1980.01.01.\t2015.03.10\t1234,5\t\r\n");
}

TEST_F(MunkafuzetTest, OldXlsWorkbook) {
  kit::WriteXls(W + "/dolgozok.xls", {{1, 1, "Név"}, {2, 1, "Őri"}, {2, 2, "", 42073, 14}, {2, 3, "", 15},
                                      {3, 1, "Tóth"}, {4, 2, "nincs neve"}, {5, 1, "Kiss"}});
  bool ok = false;
  XLSbeolvasas(W + "/dolgozok.xls", ok, 0, 3);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kit::ReadText(MunkaTxtUtvonal()), "Őri\t2015.03.10\t15\t\r\nTóth\t\t\t\r\n");
}

// A workbook that brings down the .xls library (stood in for by the parsing child's test hook
// after the rows of the first employees): the usual message, no rows left behind, and the
// program reads the next workbook.
TEST_F(MunkafuzetTest, AnOldWorkbookThatCrashesTheLibraryIsRefusedAndTheProgramGoesOn) {
  kit::WriteXls(W + "/dolgozok.xls", {{1, 1, "Név"}, {2, 1, "Őri"}, {3, 1, "Tóth"}});
  platform::SetXlsChildHook([] { ::raise(SIGSEGV); });
  bool ok = true;
  XLSbeolvasas(W + "/dolgozok.xls", ok, 0, 1);
  platform::SetXlsChildHook(nullptr);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("munka.txt")));
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Nem sikerült beolvasni a munkafüzetet: " + W +
                                                               "/dolgozok.xls\nA régi (.xls) munkafüzet sérült vagy nem olvasható."});
  XLSbeolvasas(W + "/dolgozok.xls", ok, 0, 1);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kit::ReadText(MunkaTxtUtvonal()), "Őri\t\r\nTóth\t\r\n");
}

// A crafted workbook on which the library reads below its stack buffer (found by the fuzzer of
// the .xls reader; outside a checked build the read passes unnoticed): refused with the usual
// message, and nothing is imported.
TEST_F(MunkafuzetTest, ACraftedOldWorkbookIsRefusedWithTheUsualMessage) {
  const auto bajtok = kit::ReadBytes(std::string(SALVIX_SOURCE_DIR) + "/tests/platform/data/freexl_verem_alulcsordulas.xls");
  ASSERT_EQ(bajtok.size(), 5460u);
  kit::WriteBytes(W + "/kuldott.xls", bajtok);
  bool ok = true;
  XLSbeolvasas(W + "/kuldott.xls", ok, 0, 5);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("munka.txt")));
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Nem sikerült beolvasni a munkafüzetet: " + W +
                                                               "/kuldott.xls\nA régi (.xls) munkafüzet sérült vagy nem olvasható."});
}

// A cell the workbook cannot show stops the import with the cell named; the rows read before it
// are not left behind as if they were the whole sheet.
TEST_F(MunkafuzetTest, BadDateIsToldWithItsCellAndLeavesNoRows) {
  std::vector<kit::NumberCell> cells(6, kit::NumberCell{"42073", "", 14});
  cells.push_back({"1e300", "", 14});
  kit::WriteNumberXlsx(W + "/dolgozok.xlsx", cells);
  bool ok = true;
  XLSbeolvasas(W + "/dolgozok.xlsx", ok, 0, 2);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("munka.txt")));
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_NE(ui::headless::Messages()[0].find("A(z) A7 cella dátuma érvénytelen: 1e300."), std::string::npos)
      << ui::headless::Messages()[0];
}

// A large sheet is written out block by block while it is read; a write failure halfway ends the
// reading with the I/O error and leaves no half file.
TEST_F(MunkafuzetTest, WriteFailureWhileStreamingLeavesNoHalfFile) {
  std::vector<std::vector<std::string>> rows = {{"Név", "Város"}};
  for (int i = 0; i < 5000; ++i) rows.push_back({"Dolgozó " + std::to_string(i), "Kisvárda utca 12."});
  kit::WriteSimpleXlsx(W + "/nagy.xlsx", rows);
  bool ok = true;
  platform::os::FailNthCall(platform::os::Op::Write, 1, ENOSPC);
  EXPECT_THROW(XLSbeolvasas(W + "/nagy.xlsx", ok, 0, 2), IoError);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("munka.txt")));

  platform::os::ClearFaults();
  XLSbeolvasas(W + "/nagy.xlsx", ok, 0, 2);
  EXPECT_TRUE(ok);
  std::string text = kit::ReadText(MunkaTxtUtvonal());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5000);
  EXPECT_TRUE(text.ends_with("Dolgozó 4999\tKisvárda utca 12.\t\r\n"));
}

}  // namespace

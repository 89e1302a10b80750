#include <gtest/gtest.h>

#include <cerrno>

#include "core/files/IoError.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/TestEnv.h"
#include "kit/Xlsx.h"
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
  // Rows 2 to 4 only; every cell trimmed and followed by a TAB; a TAB inside a cell is a blank.
  EXPECT_EQ(kit::ReadText(P + "/munka.txt"),
            "Kovács\tAnna\tGyőr\t\r\n"
            "Szabó\t\tPécs\t\r\n"
            "Tóth\tÖdön\tEger város\t\r\n");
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
      {0, 5, "Kovács\tAnna\tGyőr\t\t\t\r\nSzabó\t\tPécs\t\t\t\r\nTóth\tÖdön\tEger város\t\t\t\r\n"},
      {2, 3, ""},
  };
  for (const auto& e : esetek) {
    bool ok = false;
    XLSbeolvasas(W + "/dolgozok.xlsx", ok, e.hatar, e.oszlopok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(kit::ReadText(P + "/munka.txt"), e.vart) << e.hatar << "/" << e.oszlopok;
  }
}

TEST_F(MunkafuzetTest, UnreadableWorkbookIsToldAndLeavesNoOldRows) {
  kit::WriteText(P + "/munka.txt", "Régi\tsor\t\r\n");
  kit::WriteText(W + "/dolgozok.xlsx", "this is no workbook");
  bool ok = true;
  XLSbeolvasas(W + "/dolgozok.xlsx", ok, 0, 27);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(kit::Exists(P + "/munka.txt"));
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

}  // namespace

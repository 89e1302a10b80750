#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/print/NyomtElonezet.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"

namespace {

TEST(NyomtElonezet, ZoomBoxKeepsTheZoomBetweenOneAndTwoHundred) {
  struct Case {
    const char* be;
    double z;
    const char* szoveg;
  };
  const Case cases[] = {
      {"250", 200, "200 %"}, {"50", 100, "100 %"},  {"150 %", 150, "150 %"}, {"abc", 100, "100 %"},
      {"", 100, "100 %"},    {"125,5", 125.5, "125,5 %"}, {"1.2.3", 100, "100 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.be);
    EXPECT_EQ(NagyitasErtek(c.be), c.z);
    EXPECT_EQ(NagyitasSzoveg(NagyitasErtek(c.be)), c.szoveg);
  }
}

TEST(NyomtElonezet, SizesAtAZoomRoundHalvesToEven) {
  EXPECT_EQ(NagyitottMeret(11, 150), 16);  // 16.5
  EXPECT_EQ(NagyitottMeret(9, 150), 14);   // 13.5
  EXPECT_EQ(NagyitottMeret(8, 150), 12);   // a font-size escape of 8 points
  EXPECT_EQ(NagyitottMeret(22, 100), 22);
}

TEST(NyomtElonezet, PageLabelsJumpAndPageCount) {
  EXPECT_EQ(OldalCimke(1, false), "1. oldal");
  EXPECT_EQ(OldalCimke(3, true), "Ez a 3. oldal");
  EXPECT_EQ(UgrasOldal("3"), 3);
  EXPECT_EQ(UgrasOldal(" 12 "), 12);
  EXPECT_EQ(UgrasOldal("x"), 0);
  EXPECT_EQ(UgrasOldal("2,5"), 0);
  EXPECT_EQ(OldalakSzama(""), 1);
  EXPECT_EQ(OldalakSzama("a\x0C" "b\x0C"), 2);
  EXPECT_EQ(OldalakSzama("a\x0C" "b"), 2);
}

class SzovegkentMentesTest : public kit::TestEnv {};

TEST_F(SzovegkentMentesTest, KeepsTextAndPageBreaksAndDropsStylingAndBoxes) {
  kit::WriteText(NyomtatFajlNev(),
                 "\x01" "Cím\x02\r\n\x1E\x1B\x1B\x16\r\n\x14" "ab\x14\r\n\\\\FONTSIZE=08\\ x\r\n\x07\x0C" "Lap 2");
  MakeCompany();
  EXPECT_EQ(MentesAlapCel(), W + "/CEG1/eredmeny.txt");
  ASSERT_TRUE(SzovegkentMentes(NyomtatFajlNev(), MentesAlapCel()));
  EXPECT_EQ(kit::ReadText(MentesAlapCel()), "Cím\r\n\r\nab\r\n\\\\FONTSIZE=08\\ x\r\n\x0C" "Lap 2\r\n");
  EXPECT_FALSE(SzovegkentMentes(NyomtatFajlNev(), W + "/nincs/eredmeny.txt"));
}

}  // namespace

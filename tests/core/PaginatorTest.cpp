#include <gtest/gtest.h>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"

namespace {

class PaginatorTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    NyomtatasKezdes();
  }
  std::string Eredmeny() {
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  // A report of `n` lines on pages of `keret` body lines with a two-line header.
  std::string Jelentes(double keret, int n) {
    Paginator lap(keret, 2, [](int oldal) { NyomtatFile.WriteLn("Fej " + std::to_string(oldal)); NyomtatFile.WriteLn(); },
                  [] { NyomtatFile.WriteLn("---"); });
    for (int i = 1; i <= n; ++i) {
      lap.Line("sor " + std::to_string(i));
      lap.BreakIfFull();
    }
    lap.Finish();
    return Eredmeny();
  }
};

TEST_F(PaginatorTest, BudgetIsLinesPerPageTimesNormalOverMedium) {
  NYCONFtype r;
  r.Maxsor = 60;
  r.normalMeret = 11;
  r.kozepMeret = 9;
  EXPECT_DOUBLE_EQ(LapKeret(r), 60.0 * 11 / 9);
  r.kozepMeret = 0;
  EXPECT_DOUBLE_EQ(LapKeret(r), 660);
}

TEST_F(PaginatorTest, HeaderOnEveryPageAndTheClosingRuleOnTheLast) {
  // A budget of 3.5 takes the header's two lines and two body lines: the page breaks after the
  // line that passes it.
  EXPECT_EQ(Jelentes(3.5, 5), "Fej 1\n\nsor 1\nsor 2\n---\n<FF>\n"
                              "Fej 2\n\nsor 3\nsor 4\n---\n<FF>\n"
                              "Fej 3\n\nsor 5\n---\n");
}

TEST_F(PaginatorTest, AFullLastPageIsClosedOnceAndNoLinesPrintNothing) {
  EXPECT_EQ(Jelentes(3, 2), "Fej 1\n\nsor 1\nsor 2\n---\n");
  NyomtatasKezdes();
  EXPECT_EQ(Jelentes(3, 0), "");
}

}  // namespace

/*
 * Drives the usage-log window over a log of two entries, written in SetUp under operators 3 and 4
 * for one company. The tests set the filter fields, apply them with Enter or the print button,
 * then check the rows, the messages and the print file. Both actions read the fields themselves,
 * so printing needs no Enter before it.
 */
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/company/HNformUnit.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"

namespace h = ui::headless;

class HasznalatiNaploAblak : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany("ALFA");
    PELTArek.cegkod = 2;
    PELTArek.nev = "Alfa Kft.";
    BelepesAllapot = 3;
    KezeloNev = "Kovács";
    // HNiras takes the operator from BelepesAllapot at the moment of the call, so the number must
    // be set before each entry.
    HNiras("Cég kiválasztva: Alfa Kft.");
    BelepesAllapot = 4;
    HNiras("Dolgozó törlése: (12)");
  }
};

TEST_F(HasznalatiNaploAblak, ListsTheMonthAndFiltersOnEnter) {
  kit::Drive<THNform>([](THNform& f) {
    EXPECT_EQ(f.EKezd.Text, "2015.01.01 00:00");
    EXPECT_EQ(f.EVege.Text, "2015.12.31 23:59");
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.TetelLabel.Caption, "2 bejegyzés");
    EXPECT_TRUE(f.Lista.Focused());
    h::Type(f.Eszoveg, "dolgozó");
    EXPECT_EQ(f.Eszoveg.Text, "DOLGOZÓ");
    h::Press(f.Eszoveg, ui::VK_RETURN);
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    EXPECT_EQ(f.Lista.Items[0].substr(0, 4), "004 ");
    // The number in brackets is the entry's place in the log counted from 0, not its row: the
    // second entry keeps [1] though it is now listed first.
    EXPECT_EQ(f.Lista.Items[0].substr(f.Lista.Items[0].size() - 4), " [1]");
    EXPECT_TRUE(f.Lista.Focused());
  });
}

// A typing slip in the operator number is told, not reported as a program error.
TEST_F(HasznalatiNaploAblak, NonNumericOperatorFilterShowsAMessage) {
  const std::string nyomtat = NyomtatFajlNev();
  kit::Drive<THNform>([&](THNform& f) {
    h::Fill(f.EuserSsz, "x3");
    h::Press(f.EuserSsz, ui::VK_RETURN);
    EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{kHNkezeloHiba});
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_TRUE(f.EuserSsz.Focused());
    // Printing checks the operator field again, so a second message comes and no print file is
    // made.
    h::Click(f.NyomtatGomb);
    EXPECT_EQ(ui::headless::Messages().size(), 2u);
    EXPECT_FALSE(kit::Exists(nyomtat));
  });
}

TEST_F(HasznalatiNaploAblak, PrintButtonWritesThePrintoutOfTheFilter) {
  kit::Drive<THNform>([](THNform& f) {
    h::Fill(f.EuserSsz, "3");
    h::Click(f.NyomtatGomb);
  });
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Kezelő: 3"), std::string::npos);
  EXPECT_NE(t.find("003 Kovács"), std::string::npos);
  EXPECT_EQ(t.find("004 Kovács"), std::string::npos);
}

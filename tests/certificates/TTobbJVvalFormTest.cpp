#include <gtest/gtest.h>

#include <string>

#include "KilepoTest.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "ui/Keys.h"

namespace h = ui::headless;

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

class TobbJVval : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    JVtype masik = Jogviszony(12345, "1-20-150101-002");  // a number too long for the line's columns
    masik.ssz = 1;
    jogviszonyok.push_back(masik);
    Fizetes(1, 200000);
    Iras();
  }
  std::string Nyomtatas(int mit, const std::function<void(TTobbJVvalForm&)>& script) {
    ui::Ablak<TTobbJVvalForm>().mit = mit;
    kit::Drive<TTobbJVvalForm>([&](TTobbJVvalForm& f) {
      script(f);
      h::Click(f.RendbenGomb);
      h::Click(f.MegseGomb);
    });
    if (!kit::Exists(NyomtatFajlNev())) return "";
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// Ticked lines print in list order; each line prints its own relationship, whatever its
// numbers look like in the text.
TEST_F(TobbJVval, TickedRelationshipsPrintTheirPensionSheets) {
  const std::string szoveg = Nyomtatas(3, [](TTobbJVvalForm& f) {
    ASSERT_EQ(f.JVlista.Items.Count(), 2);
    EXPECT_EQ(f.JVlista.Items[0].substr(0, 20), "   1  1 Kovács Péter");
    EXPECT_EQ(f.Ekelt.Text, "2015.07.03");
    h::Fill(f.Ekelt, "2016.01.15");
    h::ClickCheck(f.JVlista, 1);
  });
  EXPECT_EQ(Hanyszor(szoveg, "NYENYI 2015"), 1);
  EXPECT_NE(szoveg.find("Naptári napok: 365 nap"), std::string::npos);  // the second relationship: no results
  EXPECT_NE(szoveg.find("Budapest, 2016.01.15"), std::string::npos);
}

TEST_F(TobbJVval, NothingTickedPrintsTheSelectedLine) {
  const std::string szoveg = Nyomtatas(4, [](TTobbJVvalForm& f) { h::Select(f.JVlista, 0); });
  EXPECT_EQ(Hanyszor(szoveg, "15NY29*"), 1);
}

// Typing searches the list; Enter with a search text moves on, without one it prints the line
// found; Esc first ends the search, then closes the window.
TEST_F(TobbJVval, TypeAheadSearchPicksTheLineToPrint) {
  ui::Ablak<TTobbJVvalForm>().mit = 4;
  kit::Drive<TTobbJVvalForm>([](TTobbJVvalForm& f) {
    EXPECT_FALSE(f.TajekLabel.Visible);
    h::Type(f.JVlista, "kov");
    EXPECT_EQ(f.JVlista.ItemIndex, 0);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: kov");
    EXPECT_TRUE(f.TajekLabel.Visible);
    EXPECT_EQ(f.JVlabel.Caption, "1/2 tétel");
    h::Type(f.JVlista, "q");   // no line holds it: the text stays
    EXPECT_EQ(f.kereso, "kov");
    h::Press(f.JVlista, ui::VK_RETURN);
    EXPECT_EQ(f.JVlista.ItemIndex, 1);
    EXPECT_EQ(f.JVlabel.Caption, "2/2 tétel");
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.KeresoLabel.Caption, "");
    EXPECT_FALSE(f.TajekLabel.Visible);
    h::Press(f.JVlista, ui::VK_RETURN);   // prints the selected line
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_EQ(Hanyszor(kit::PrintFileText(NyomtatFajlNev()), "15NY29*"), 1);
}

TEST_F(TobbJVval, MalformedPrintDateIsRefused) {
  const std::string szoveg = Nyomtatas(3, [](TTobbJVvalForm& f) {
    h::Fill(f.Ekelt, "2015.13.45");
    h::ClickCheck(f.JVlista, 0);
  });
  EXPECT_EQ(szoveg.find("NYENYI"), std::string::npos);
  EXPECT_FALSE(h::Messages().empty());
}

}  // namespace

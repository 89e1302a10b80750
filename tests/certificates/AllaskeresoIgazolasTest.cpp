#include <gtest/gtest.h>

#include <string>

#include "KilepoTest.h"
#include "certificates/jobseeker/AllaskeresoIgazolas.h"
#include "certificates/jobseekerform/TMNL2010Form.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

class AllaskeresoIgazolas : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.kilep = "2015.05.20";
    JOGVISZrek = jv;
    munka.munkakor = "Raktáros";
    munka.FEOR = "9332";
    CONFIGrek.teaor = "5210";
    dolgozo.tajszam = "123456788";
    Iras();
  }
  KilepoAdatok Adatok() {
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv, munka), KilepoTagsag{1, 1, {1}});
    a.kelte = "2015.05.20";
    return a;
  }
  std::string Nyomtatas(const AllaskeresoMezok& m, int peldany) {
    NyomtatasKezdes();
    AllaskeresesiIgNyomt(Adatok(), m, peldany);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  static AllaskeresoMezok Mezok() {
    AllaskeresoMezok m;
    m.kezdonap = "2014.04.01";
    m.jarAlap = "3600000";
    m.honapszam = "12";
    m.munkakor6 = "Raktáros";
    m.feor6 = "9332";
    m.szabadsag = {"2014.06.01", "2014.07.15", kUresDatum, kUresDatum, kUresDatum, kUresDatum};
    m.alapber = "300000";
    return m;
  }
  JVMtype munka;
};

TEST_F(AllaskeresoIgazolas, CertificateMatchesItsGoldenPrint) {
  EXPECT_TRUE(kit::MatchesGolden(Nyomtatas(Mezok(), 1), "certificates/data/allaskeresoigazolas.txt",
                                 kit::GoldenText::Utf8));
}

// No leave periods: every date dashed; no job of six months: the dashed line; the months with two
// decimals in 16 characters.
TEST_F(AllaskeresoIgazolas, EmptyFieldsPrintDashes) {
  AllaskeresoMezok m = Mezok();
  m.szabadsag.fill(kUresDatum);
  m.munkakor6 = "  ";
  const std::string s = Nyomtatas(m, 1);
  EXPECT_EQ(Hanyszor(s, "    --    "), 6);
  EXPECT_NE(s.find("megnevezése:     ------------------------------ FEOR: ----"), std::string::npos);
  EXPECT_NE(s.find("<b>           12,00</b>"), std::string::npos);
}

// Two copies from one showing of the data window, both with the values typed there; a cancelled
// window prints nothing.
TEST_F(AllaskeresoIgazolas, DataWindowShownOnceForAllCopies) {
  int mutatva = 0;
  ui::headless::OnShow<TMNL2010Form>([&](TMNL2010Form& w) {
    ++mutatva;
    w.Ealapber.Text = "412345";
    w.MaskEdit1.Text = "2014.02.01";
    ui::headless::Click(w.RendbenGomb);
  });
  NyomtatasKezdes();
  EXPECT_TRUE(AllaskeresesiNyomt(Adatok(), 2));
  NyomtatasVege();
  const std::string s = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(mutatva, 1);
  EXPECT_EQ(Hanyszor(s, "     412'345 Ft"), 2);
  EXPECT_EQ(Hanyszor(s, "2014.02.01"), 2);
  EXPECT_EQ(Hanyszor(s, "Igazolólap"), 2);

  ui::headless::OnShow<TMNL2010Form>([](TMNL2010Form& w) { ui::headless::Click(w.MegseGomb); });
  NyomtatasKezdes();
  EXPECT_FALSE(AllaskeresesiNyomt(Adatok(), 2));
  NyomtatasVege();
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()).find("Igazolólap"), std::string::npos);
}

// A leave start refused as a date the calendar has not got can be emptied again: the emptied
// field holds the mask's blanks, which are no date, and the certificate prints with the period
// dashed.
TEST_F(AllaskeresoIgazolas, AnEmptiedDateAfterARefusalIsTaken) {
  namespace h = ui::headless;
  h::OnShow<TMNL2010Form>([](TMNL2010Form& w) {
    w.Ealapber.Text = "412345";
    h::Fill(w.MaskEdit1, "20150230");
    h::Click(w.RendbenGomb);
    EXPECT_TRUE(h::WasShownContaining("hibás a dátum: \"2015.02.30\""));
    h::Fill(w.MaskEdit1, "");
    // Emptied, it shows the blank date as every date field does.
    EXPECT_EQ(w.MaskEdit1.Text, kUresDatum);
    const size_t uzenetek = h::Messages().size();
    h::Click(w.RendbenGomb);
    EXPECT_EQ(h::Messages().size(), uzenetek);
  });
  NyomtatasKezdes();
  ASSERT_TRUE(AllaskeresesiNyomt(Adatok(), 1));
  NyomtatasVege();
  const std::string s = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(s, "Igazolólap"), 1);
  EXPECT_EQ(s.find("____"), std::string::npos);
  EXPECT_EQ(Hanyszor(s, "    --    "), 6);
}

}  // namespace

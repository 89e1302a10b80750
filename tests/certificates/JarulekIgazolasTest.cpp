#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/leavers/JarulekIgazolas.h"
#include "certificates/common/KilepoAdatok.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// The certificate's amount rows: every line ending in " Ft".
std::vector<std::string> Sorok(const std::string& szoveg) {
  std::vector<std::string> v;
  for (size_t p = 0, q; p < szoveg.size(); p = q + 1) {
    q = szoveg.find('\n', p);
    if (q == std::string::npos) q = szoveg.size();
    const std::string sor = szoveg.substr(p, q - p);
    if (sor.size() > 3 && sor.compare(sor.size() - 3, 3, " Ft") == 0) v.push_back(sor);
  }
  return v;
}

class JarulekIgazolas : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.jelleg = 1;
    Fizetes(1, 300000);
    for (BJtype& r : berj[0]) {
      r.cskj_tegb = 2000;
      r.cskj_nyj = 1000;
      r.MEPJD = 4500;
      r.TBalap = 300000;
      r.szocado = 81000;
      r.LevontEHO = 700;
      r.UtanaEHO = 1200;
    }
  }
  std::string Nyomtatas(int peldany, bool munkaltatoit) {
    Iras();
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv), KilepoTagsag{1, 1, {1}});
    a.kelte = "2015.07.03";
    NyomtatasKezdes();
    JarulekIgNyomt(a, peldany, munkaltatoit);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

TEST_F(JarulekIgazolas, CertificateWithTheEmployersRowsMatchesItsGoldenPrint) {
  berd[2].push_back(Tetel(1, "4401", 1234.4));
  berd[2].push_back(Tetel(1, "4301", 100));
  berd[2].push_back(Tetel(1, "2202", 300));
  berd[2].push_back(Tetel(1, "3202", 5000));
  berd[2].push_back(Tetel(1, "3121", 7050));
  NYPtype p;
  p.ssz = 1;
  p.kod = "0115";
  p.nev = "Példa Magánnyugdíjpénztár";
  p.nysz = "MNYP-4711";
  p.kezd = "2010.03.01";
  p.vege = kUresDatum;
  penztarak.push_back(p);
  const std::string szoveg = Nyomtatas(1, true);
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/jarulekigazolas.txt", kit::GoldenText::Utf8));
  // The credit is summed unrounded and shown whole.
  EXPECT_NE(szoveg.find("(-)       1'334 Ft"), std::string::npos);
}

// Data on paper is text: the employee's and the company's names holding a page break or the font
// escape print as typed on the leaver's certificate; the copy keeps its pages and sizes.
TEST_F(JarulekIgazolas, NamesHoldingAPageBreakOrTheFontEscapePrintAsTyped) {
  const std::string kesz = "\\\\FONTSIZE=40\\";
  Nyomtatas(1, true);
  const std::string tiszta = kit::ReadText(NyomtatFajlNev());
  dolgozo.vez_nev1 = kesz + "Kovács";
  dolgozo.avez_nev = "Szabó\x0C";
  PELTArek.nev = "Alfa\x0C" + kesz + " Kft.";
  const std::string t = Nyomtatas(1, true);
  const std::string nyers = kit::ReadText(NyomtatFajlNev());
  EXPECT_EQ(std::count(nyers.begin(), nyers.end(), '\x0C'), std::count(tiszta.begin(), tiszta.end(), '\x0C'));
  EXPECT_EQ(t.find("<40pt>"), std::string::npos) << t;
  for (const std::string& minta : {kesz + "Kovács", std::string("Szabó"), "Alfa" + kesz + " Kft."})
    EXPECT_NE(t.find(minta), std::string::npos) << minta << "\n" << t;
}

// Without the employer's rows: nine numbered rows and the four rows of the family allowance.
TEST_F(JarulekIgazolas, EmployeeRowsOnly) {
  const std::vector<std::string> sorok = Sorok(Nyomtatas(1, false));
  ASSERT_EQ(sorok.size(), 13u);
  const std::vector<std::string> szamok{" 1.", " 2.", "", "", " 3.", " 4.", "", "", " 5.", " 6.", " 7.", " 8.", " 9."};
  for (size_t i = 0; i < sorok.size(); ++i)
    EXPECT_EQ(sorok[i].substr(0, 7), szamok[i].empty() ? std::string(7, ' ') : "    " + szamok[i]) << sorok[i];
  EXPECT_NE(sorok[10].find("önkéntes egészségpénztári"), std::string::npos);
  EXPECT_NE(sorok[11].find("Munkaerőpiaci járulék"), std::string::npos);
  EXPECT_NE(sorok[12].find("munkavállalótól levont"), std::string::npos);
}

// What the rows show: a base without its contribution is 0; the paid social contribution tax
// row only with a credit; the family allowance comes off what was assessed.
TEST_F(JarulekIgazolas, RowsFollowTheContributions) {
  for (auto& h : berj)
    for (BJtype& r : h) r.egbiztd = 0;
  std::string szoveg = Nyomtatas(1, true);
  const std::vector<std::string> sorok = Sorok(szoveg);
  EXPECT_NE(sorok[0].find("           0 Ft"), std::string::npos) << sorok[0];
  EXPECT_NE(sorok[4].find("   1'800'000 Ft"), std::string::npos) << sorok[4];
  EXPECT_NE(sorok[7].find("     179'000 Ft"), std::string::npos) << sorok[7];  // 180'000 − 1'000
  EXPECT_EQ(szoveg.find("Ténylegesen fizetett szociális"), std::string::npos);
  EXPECT_NE(szoveg.find("Kifizető"), std::string::npos);
}

// A simplified-employment relationship is certified from its own results, whatever result a
// window loaded last; copies are whole pages one after another.
TEST_F(JarulekIgazolas, SimplifiedEmploymentAndCopies) {
  jv.jelleg = 48;
  Fizetes(2, 99999, 1);
  const std::string szoveg = Nyomtatas(3, false);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 2);  // three pages
  EXPECT_EQ(Hanyszor(szoveg, "   1'800'000 Ft"), 6);  // both bases of relationship 1 alone
  EXPECT_EQ(Hanyszor(szoveg, "2.9 Alkalmazás minősége:    Egyszerűsített foglalkoztatás \n"), 3);
}

}  // namespace

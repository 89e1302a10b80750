/*
 * Prints the sheet of an employee's court-ordered obligations and checks the resulting text. Each
 * test fills the fixture's list of obligations, then calls one printing helper, which writes the
 * records, runs the print and returns the print file as text. The records have to be in the list
 * before that call, since the print works from what was written. The text is compared with a
 * golden file or cut into pages, where headings and notices are counted. The cases cover which
 * obligations are listed, how they are numbered, and where pages and copies begin.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/leavers/TartasiAdatlap.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"

namespace {

// The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// Cuts at the five characters of the page-break mark and drops them. The rest after the last mark
// is added even when empty, so text without a mark is one page and a mark at the very end shows up
// as an extra page.
std::vector<std::string> Oldalak(const std::string& s) {
  std::vector<std::string> v;
  size_t p = 0;
  for (size_t q; (q = s.find("<FF>\n", p)) != std::string::npos; p = q + 5) v.push_back(s.substr(p, q - p));
  v.push_back(s.substr(p));
  return v;
}

const char* kFej = "A BÍRÓSÁGI VÉGZÉSSEL MEGHATÁROZOTT TARTÁSI KÖTELEZETTSÉGEKRŐL";
const char* kFigyelmeztetes = "tatásnak következménye és az ellátás a 37.§ alapján visszakövetelni nem lehet.";

class TartasiAdatlap : public kit::Kilepo {
 protected:
  std::string Nyomtatas(bool csakGyerektartas, int peldany = 1) {
    Iras();
    // Has to follow Iras, so that no file written there is left when the print starts.
    if (fajlNelkul) std::filesystem::remove(CegFajl("TARTASIKOT.DTA"));
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv), KilepoTagsag{1, 1, {1}});
    // A fixed date keeps the text comparable with the golden file.
    a.kelte = "2015.07.03";
    NyomtatasKezdes();
    TartasiKotNyomt(a, peldany, csakGyerektartas);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  bool fajlNelkul = false;  // the company has no garnishment file yet
  // A child maintenance and a tax debt, with another employee's between them.
  void KetKotelezettseg() {
    // The second argument is the kind: 0 stays when only child maintenance is asked for, while the
    // tax debt's 4 is dropped.
    TKtype gyerek = Letiltas("P.20.123/2014/4", 0, 0);
    gyerek.ossz = 0;
    gyerek.hszaz = 33.3;
    gyerek.hmin = 12500;
    gyerek.kedvn = "Kovács Péterné";
    gyerek.kirsz = "6722";
    gyerek.kcim = "Szeged, Tisza Lajos körút 101.";
    gyerek.banksz = "11735005-20512345-00000000";
    gyerek.bankn = "OTP Bank Nyrt.";
    gyerek.birsz = "6720";
    gyerek.bcim = "Szeged, Klauzál tér 4.";
    gyerek.megj = "Szegedi Járásbíróság";
    TKtype ado = Letiltas("NAV-2015/778", 4, 123456.4);
    ado.ossz = 200000;
    ado.hmin = 15000;
    ado.kedvn = "Nemzeti Adó- és Vámhivatal";
    ado.banksz = "10032000-06056353-00000000";
    ado.bankn = "Magyar Államkincstár";
    ado.megj = "NAV Dél-alföldi Igazgatóság";
    // Like the child maintenance it passes 0 as third argument, but its ossz is 50000 instead of
    // 0. That total marks it as repaid, while the one without a total is still listed.
    TKtype kifizetett = Letiltas("VH-1/2013", 0, 0);
    kifizetett.ossz = 50000;
    // The other employee's record stands before the tax debt, which must still be numbered 2
    // although it is third in the list.
    letiltasok = {gyerek, Letiltas("MASIK-1", 0, 9999, 2), ado, kifizetett};
  }
};

// Every obligation when the box is not ticked, numbered in deduction order.
TEST_F(TartasiAdatlap, SheetMatchesItsGoldenPrint) {
  KetKotelezettseg();
  const std::string szoveg = Nyomtatas(false);
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/tartasiadatlap.txt", kit::GoldenText::Utf8));
  EXPECT_NE(szoveg.find("Összes tartási kötelezettség(db): 2 azaz Kettő darab\n"), std::string::npos);
  // The 33.3 set in hszaz is printed as 33.
  EXPECT_NE(szoveg.find("\nSzázalékérték:                       33 %\n"), std::string::npos);  // no decimals
  EXPECT_NE(szoveg.find("\n2. Határozatszám: NAV-2015/778"), std::string::npos);
  EXPECT_EQ(szoveg.find("MASIK-1"), std::string::npos);
  EXPECT_EQ(szoveg.find("VH-1/2013"), std::string::npos);  // repaid
}

// The box of the window: child maintenance only.
TEST_F(TartasiAdatlap, OnlyChildMaintenanceWhenTicked) {
  KetKotelezettseg();
  const std::string szoveg = Nyomtatas(true);
  EXPECT_NE(szoveg.find("Összes tartási kötelezettség(db): 1 azaz Egy darab\n"), std::string::npos);
  EXPECT_NE(szoveg.find("\n1. Határozatszám: P.20.123/2014/4"), std::string::npos);
  EXPECT_EQ(szoveg.find("NAV-2015/778"), std::string::npos);
  EXPECT_EQ(szoveg.find("2. Határozatszám"), std::string::npos);
}

// Without any: the count, its words, no block, and the notice all the same.
TEST_F(TartasiAdatlap, NoObligationStillStatesTheCountAndTheNotice) {
  for (bool vanFajl : {true, false}) {
    SCOPED_TRACE(vanFajl);
    fajlNelkul = !vanFajl;
    const std::string szoveg = Nyomtatas(false);
    EXPECT_NE(szoveg.find("Összes tartási kötelezettség(db): 0 azaz Nulla darab\n"), std::string::npos);
    EXPECT_EQ(szoveg.find("Határozatszám"), std::string::npos);
    EXPECT_EQ(Hanyszor(szoveg, kFigyelmeztetes), 1);
    EXPECT_EQ(Oldalak(szoveg).size(), 1u);
    EXPECT_NE(szoveg.find("                                                          Kifizető"), std::string::npos);
  }
}

// With the default 56 lines a page, three blocks fit under the head (22 + 3 × 12 goes beyond only after the
// third); the next page repeats the head. A page goes on only for an obligation still to list.
TEST_F(TartasiAdatlap, PagesBreakBeforeTheFourthBlock) {
  struct Eset {
    const char* nev;
    int sajat, masik;
    size_t oldalak;
  } const esetek[] = {
      {"three", 3, 0, 1},
      {"three, then others' records", 3, 2, 1},
      {"four", 4, 0, 2},
      {"seven", 7, 0, 3},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The fixture lives through all the cases, so the previous case's records must go first.
    letiltasok.clear();
    for (int i = 1; i <= e.sajat; ++i) letiltasok.push_back(Letiltas("HAT-" + std::to_string(i), 1, 1000));
    for (int i = 1; i <= e.masik; ++i) letiltasok.push_back(Letiltas("MAS", 1, 1000, 2));
    const std::vector<std::string> oldalak = Oldalak(Nyomtatas(false));
    ASSERT_EQ(oldalak.size(), e.oldalak);
    for (size_t i = 0; i < oldalak.size(); ++i) {
      const std::string& o = oldalak[i];
      const bool utolso = i + 1 == oldalak.size();
      EXPECT_EQ(Hanyszor(o, kFej), 1);
      // Full pages hold three blocks and the last one the remainder: 7 obligations leave (7 - 1) %
      // 3 + 1 = 1, and 3 leave 3, not 0.
      EXPECT_EQ(Hanyszor(o, "Határozatszám"), utolso ? (e.sajat - 1) % 3 + 1 : 3);
      EXPECT_EQ(Hanyszor(o, "Vége az oldalnak. Folytatás a következőn."), utolso ? 0 : 1);
      EXPECT_EQ(Hanyszor(o, kFigyelmeztetes), utolso ? 1 : 0);
    }
    // Numbering runs on across pages: with seven obligations the third page ends with number 7.
    EXPECT_NE(oldalak.back().find(std::to_string(e.sajat) + ". Határozatszám: HAT-" + std::to_string(e.sajat)),
              std::string::npos);
  }
}

// A shorter page holds fewer blocks; copies follow one another, each with its own pages.
TEST_F(TartasiAdatlap, PageLengthAndCopies) {
  // Defaults come first, so that only the page length differs from them.
  NYCONFalapertek();
  NYCONFrek.Maxsor = 40;
  kit::WriteRecords(CegFajl("NYCONF.DTA"), std::vector<NYCONFtype>{NYCONFrek});
  for (int i = 1; i <= 3; ++i) letiltasok.push_back(Letiltas("HAT-" + std::to_string(i), 1, 1000));
  const std::vector<std::string> oldalak = Oldalak(Nyomtatas(false, 2));
  ASSERT_EQ(oldalak.size(), 4u);  // 22 + 24 is beyond 40: two blocks, then one
  EXPECT_EQ(Hanyszor(oldalak[0], "Határozatszám"), 2);
  // The third page opens the second copy, where numbering starts again at 1.
  EXPECT_NE(oldalak[2].find("1. Határozatszám: HAT-1"), std::string::npos);
}

}  // namespace

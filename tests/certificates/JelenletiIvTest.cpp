#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "certificates/AdatFajlok.h"
#include "certificates/attendance/JelenletiIv.h"
#include "certificates/attendanceform/TJelNyForm.h"
#include "core/print/NyomtUnit.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

class JelenletiIv : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.02.20";
    PELTArek.nev = "Kőműves és Fűtő Kft.";
    PELTArek.adosz = "12345678-2-13";
    kit::PreviewClosesAtOnce();
  }

  // Employee `ssz` with one relationship from `kezd` to `vege` and a job entry at workplace `irsz`.
  void Ember(int32_t ssz, const std::string& nev, const std::string& kezd, const std::string& vege,
             const std::string& irsz, bool dolgozoval = true) {
    if (dolgozoval) {
      DOLGOZOKtype d;
      d.ssz = ssz;
      d.vez_nev1 = nev;
      d.ker_nev1 = "Anna";
      dolgozok.push_back(d);
    }
    JVtype j;
    j.ssz = ssz;
    j.jvssz = 1;
    j.belep = j.JVkezd = kezd;
    j.kilep = j.JVvege = vege;
    jogviszonyok.push_back(j);
    JVMtype m;
    m.ssz = ssz;
    m.jvssz = 1;
    m.JVMkezd = kezd;
    m.JVMvege = kUresDatum;
    m.munkakor = "Raktáros";
    m.FEOR = "9321";
    m.mhirsz = irsz;
    m.mhnev = "Központi raktár";
    munkak.push_back(m);
  }
  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
  }
  std::vector<std::string> Lista(int honap, const std::string& irsz = "") {
    std::vector<std::string> v;
    for (const JelenletiSor& s : JelenletiLista(honap, irsz, [](const std::string&) {})) v.push_back(s.szoveg.substr(5, 10));
    return v;
  }

  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
};

// February 2015: days 1-16 on the left, 17-28 on the right, rows 13-16 of the right half blank;
// the day names under the numbers, the summary lines and the manager's signature line.
TEST_F(JelenletiIv, FebruarySheetMatchesItsGoldenPrint) {
  Ember(7, "Szabó", "2014.03.01", kUresDatum, "1011");
  Iras();
  NyomtatasKezdes();
  JelenletiIvekIrasa({{0, 7, 1}}, 2, {true, true, true}, {}, [](const std::string&) {});
  NyomtatasVege();
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/jelenleti_iv.txt", kit::GoldenText::Utf8));
  EXPECT_NE(szoveg.find("<b>28</b>"), std::string::npos);
  EXPECT_EQ(szoveg.find("<b>29</b>"), std::string::npos);
  EXPECT_NE(szoveg.find("|Vas|"), std::string::npos);   // 1 February 2015 was a Sunday
}

// The employer's name is data: holding a page break or the font escape, and as long as its place
// on the sheet, it prints as typed, the sheet keeping its one page and its sizes.
TEST_F(JelenletiIv, AnEmployerNameHoldingCodesPrintsAsTyped) {
  Ember(7, "Szabó", "2014.03.01", kUresDatum, "1011");
  Iras();
  PELTArek.nev = "Alfa\x0C\\\\FONTSIZE=40\\ Kft." + std::string(11, 'x');  // 34 characters once the page break is out
  NyomtatasKezdes();
  JelenletiIvekIrasa({{0, 7, 1}}, 2, {true, true, true}, {}, [](const std::string&) {});
  NyomtatasVege();
  const std::string nyers = kit::ReadText(NyomtatFajlNev());
  EXPECT_EQ(std::count(nyers.begin(), nyers.end(), '\x0C'), 1);  // the sheet's own, at its end
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(szoveg.find("Foglalkoztató neve: Alfa\\\\FONTSIZE=40\\ Kft." + std::string(11, 'x') + " Adószám"),
            std::string::npos)
      << szoveg;
  EXPECT_EQ(szoveg.find("<40pt>"), std::string::npos);
}

TEST_F(JelenletiIv, OptionsOffLeaveOnlyTheGrid) {
  Ember(7, "Szabó", "2014.03.01", kUresDatum, "1011");
  Iras();
  NyomtatasKezdes();
  JelenletiIvekIrasa({{0, 7, 1}}, 3, {}, {}, [](const std::string&) {});
  NyomtatasVege();
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(szoveg.find("2015. március"), std::string::npos);
  EXPECT_NE(szoveg.find("<b>31</b>"), std::string::npos);
  EXPECT_EQ(szoveg.find("Vezető aláírása"), std::string::npos);
  EXPECT_EQ(szoveg.find("Ledolgozott munkanapok"), std::string::npos);
  EXPECT_EQ(szoveg.find("Hét"), std::string::npos);
}

// Which relationships a month lists: started by the month's end, not ended before it; the
// workplace filter; no month at all.
TEST_F(JelenletiIv, TheListHoldsTheRelationshipsOfTheMonth) {
  Ember(1, "Egész", "2014.03.01", kUresDatum, "1011");
  Ember(2, "Márciusi", "2015.03.15", kUresDatum, "1011");
  Ember(3, "Februári", "2014.05.01", "2015.02.10", "2030");
  Ember(4, "Idei", "2015.01.05", kUresDatum, "6720");
  Iras();
  struct Eset {
    const char* nev;
    int honap;
    std::string irsz;
    std::vector<std::string> vart;
  } const esetek[] = {
      {"February", 2, "", {"Egész Anna", "Februári A", "Idei Anna "}},
      {"March", 3, "", {"Egész Anna", "Márciusi A", "Idei Anna "}},
      {"postcode filter", 3, "10", {"Egész Anna", "Márciusi A"}},
      {"no month: before the year and not ended before it", 0, "", {"Egész Anna", "Februári A"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(Lista(e.honap, e.irsz), e.vart);
  }
}

TEST_F(JelenletiIv, NoMonthPrintsTheYearAndDaysToSixteen) {
  Ember(1, "Egész", "2014.03.01", kUresDatum, "1011");
  Iras();
  NyomtatasKezdes();
  JelenletiIvekIrasa({{0, 1, 1}}, 0, {}, {}, [](const std::string&) {});
  NyomtatasVege();
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(szoveg.find("<b>16</b>"), std::string::npos);
  EXPECT_EQ(szoveg.find("<b>17</b>"), std::string::npos);
}

// The window: the options survive a new showing, ticked lines print a page each in list order,
// and a relationship without an employee is reported while listing and passed over in print.
TEST_F(JelenletiIv, WindowRemembersOptionsAndPrintsTickedLines) {
  Ember(1, "Első", "2014.03.01", kUresDatum, "1011");
  Ember(2, "Második", "2014.03.01", kUresDatum, "1011", false);
  Ember(3, "Harmadik", "2014.03.01", kUresDatum, "1011");
  Iras();
  kit::Drive<TJelNyForm>([](TJelNyForm& f) {
    EXPECT_EQ(f.CBHonap.ItemIndex, 2);
    EXPECT_FALSE(f.CBalairas.Checked);
    h::Click(f.CBalairas);
    h::Click(f.CBnapOssz);
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(kit::ReadBytes(CegFajl("jeliv_alair.dta")), (std::vector<uint8_t>{1, 1, 0}));
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"));
  kit::Drive<TJelNyForm>([](TJelNyForm& f) {
    EXPECT_TRUE(f.CBalairas.Checked);
    EXPECT_TRUE(f.CBnapOssz.Checked);
    EXPECT_FALSE(f.CBnapNev.Checked);
    ASSERT_EQ(f.JVlista.Items.Count(), 3);
    h::Fill(f.EMHirsz, "20");   // no workplace of that postcode: leaving the field empties the list
    h::Press(f.EMHirsz, ui::VK_RETURN);
    EXPECT_TRUE(f.JVlista.Focused());
    EXPECT_EQ(f.JVlista.Items.Count(), 0);
    h::Fill(f.EMHirsz, "");
    h::Click(f.JVlista);
    ASSERT_EQ(f.JVlista.Items.Count(), 3);
    h::Type(f.JVlista, "harm");
    EXPECT_EQ(f.JVlista.ItemIndex, 2);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: harm");
    h::Press(f.JVlista, ui::VK_RETURN);   // Enter with a search text: no further match, nothing printed
    h::Press(f.JVlista, ui::VK_ESCAPE);
    h::Press(f.JVlista, ui::VK_RETURN);   // without one: nothing either
    EXPECT_TRUE(f.Showing());
    h::Click(f.MindenGomb);
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.Csik.Position, 0);
    h::Click(f.MegseGomb);
  });
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, "Jelenléti ív"), 2);
  EXPECT_LT(szoveg.find("Első Anna"), szoveg.find("Harmadik Anna"));
  EXPECT_EQ(Hanyszor(szoveg, "Vezető aláírása"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 1);
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a dolgozó alapadatait! Kérjen segítséget a Forgalmazótól."));
}

// The clerk ticks "Másik"; before "Rendben" a colleague rewrites the relationships. Sorted by
// code, Másik's place (the first) holds Egész; with Egész deleted, the second place holds
// Harmadik. The sheet is never the other person's: the line is told as changed and prints
// nothing. Untouched, Másik's sheet is printed.
TEST_F(JelenletiIv, ATickedLineWhosePlaceHoldsAnotherRelationshipIsToldChanged) {
  struct Eset {
    const char* nev;
    std::vector<int32_t> elotte, utana;  // the relationships' employee codes in file order
    int lapok;
  };
  const Eset esetek[] = {
      {"untouched", {1, 2, 3}, {1, 2, 3}, 1},
      {"sorted by a colleague", {2, 1, 3}, {1, 2, 3}, 0},
      {"an earlier one deleted by a colleague", {1, 2, 3}, {2, 3}, 0},
  };
  const char* nevek[] = {"", "Egész", "Másik", "Harmadik"};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    kit::PreviewClosesAtOnce();
    dolgozok.clear();
    jogviszonyok.clear();
    munkak.clear();
    for (int32_t ssz : e.elotte) Ember(ssz, nevek[ssz], "2014.03.01", kUresDatum, "1011");
    Iras();
    const auto sorrend = [&](const std::vector<int32_t>& kodok) {
      std::vector<JVtype> v;
      for (int32_t k : kodok)
        for (const JVtype& j : jogviszonyok)
          if (j.ssz == k) v.push_back(j);
      kit::WriteRecords(EvFajl("JOGVISZ.DTA"), v);
    };
    kit::Drive<TJelNyForm>([&](TJelNyForm& f) {
      int masik = -1;
      for (int i = 0; i < f.JVlista.Items.Count(); ++i)
        if (f.JVlista.Items[i].find("Másik") != std::string::npos) masik = i;
      ASSERT_GE(masik, 0);
      h::ClickCheck(f.JVlista, masik);
      sorrend(e.utana);
      h::Click(f.RendbenGomb);
      h::Click(f.MegseGomb);
    });
    const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_EQ(Hanyszor(szoveg, "Jelenléti ív"), e.lapok);
    EXPECT_EQ(szoveg.find("Egész Anna"), std::string::npos);
    EXPECT_EQ(szoveg.find("Harmadik Anna"), std::string::npos);
    EXPECT_EQ(szoveg.find("Másik Anna") != std::string::npos, e.lapok == 1);
    // The refusal names the ticked line's person.
    EXPECT_EQ(h::WasShownContaining("A kijelölt jogviszony (Másik Anna, "), e.lapok == 0);
    EXPECT_EQ(h::WasShownContaining(") időközben megváltozott vagy törlődött a listából."), e.lapok == 0);
  }
}

}  // namespace

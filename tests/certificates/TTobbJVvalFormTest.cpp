#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "certificates/picker/TobbJVnyomtatasok.h"
#include "core/print/NyomtUnit.h"
#include "certificates/AdatFajlok.h"
#include "certificates/common/KilepoAdatok.h"
#include "kit/Golden.h"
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

// Nothing ticked: the selected line's own relationship prints, not the first line's.
TEST_F(TobbJVval, NothingTickedPrintsTheRelationshipOfTheSelectedLine) {
  const std::string szoveg = Nyomtatas(3, [](TTobbJVvalForm& f) { h::Select(f.JVlista, 1); });
  EXPECT_EQ(Hanyszor(szoveg, "NYENYI 2015"), 1);
  EXPECT_NE(szoveg.find("Naptári napok: 365 nap"), std::string::npos);  // relationship 12345: no results
}

// A five-digit employee number overflows its four columns; the ticked line still prints that
// employee's relationship.
TEST_F(TobbJVval, FiveDigitEmployeeNumberPrintsItsOwnRelationship) {
  JVtype otjegyu = Jogviszony(1, "2-20-150101-001");
  otjegyu.ssz = 12345;
  jogviszonyok.push_back(otjegyu);
  Iras();
  DOLGOZOKtype masik = dolgozo;
  masik.ssz = 12345;
  masik.vez_nev1 = "Szabó";
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo, masik});
  const std::string szoveg = Nyomtatas(3, [](TTobbJVvalForm& f) {
    ASSERT_EQ(f.JVlista.Items.Count(), 3);
    h::ClickCheck(f.JVlista, 2);
  });
  EXPECT_EQ(Hanyszor(szoveg, "NYENYI 2015"), 1);
  EXPECT_NE(szoveg.find("Szabó"), std::string::npos);
  EXPECT_EQ(szoveg.find("Kovács"), std::string::npos);
}

TEST_F(TobbJVval, MalformedPrintDateIsRefused) {
  const std::string szoveg = Nyomtatas(3, [](TTobbJVvalForm& f) {
    h::Fill(f.Ekelt, "2015.13.45");
    h::ClickCheck(f.JVlista, 0);
  });
  EXPECT_EQ(szoveg.find("NYENYI"), std::string::npos);
  EXPECT_FALSE(h::Messages().empty());
}


TEST_F(TobbJVval, TickAllUntickAllAndTheCounter) {
  Nyomtatas(4, [](TTobbJVvalForm& f) {
    EXPECT_FALSE(f.CBosszevont.Visible);
    h::Click(f.MindenGomb);
    EXPECT_TRUE(f.JVlista.Checked(0) && f.JVlista.Checked(1));
    h::Click(f.SenkitGomb);
    EXPECT_FALSE(f.JVlista.Checked(0) || f.JVlista.Checked(1));
    h::Select(f.JVlista, 1);
    EXPECT_EQ(f.JVlabel.Caption, "2/2 tétel");
  });
}

// egybeJV.dta lists every relationship the list shows, ticked or not, but never a kind
// certified on its own.
TEST_F(TobbJVval, MergedFileHoldsEveryListedRelationshipButKinds47And48) {
  jogviszonyok[1].jelleg = 48;
  JVtype harmadik = Jogviszony(3, "1-20-150101-003");
  jogviszonyok.push_back(harmadik);
  Iras();
  Nyomtatas(4, [](TTobbJVvalForm& f) { h::ClickCheck(f.JVlista, 0); });
  std::vector<int32_t> egybe;
  for (const JVtype& r : kit::ReadRecords<JVtype>(Utvonal(kEgybeJVfajl))) egybe.push_back(r.jvssz);
  EXPECT_EQ(egybe, (std::vector<int32_t>{1, 3}));
}

// A contributions certificate per employee covers his relationships in egybeJV.dta: three
// relationships, one of kind 48, give one certificate over the other two. Another employee's
// ordinary relationship with the kind 48's number must not bring it in.
TEST_F(TobbJVval, MergedContributionsCertificateCoversTheEmployeesOtherRelationships) {
  jogviszonyok[1].jelleg = 48;
  jogviszonyok.push_back(Jogviszony(3, "1-20-150101-003"));
  JVtype idegen = Jogviszony(12345, "2-20-150101-001");
  idegen.ssz = 2;
  jogviszonyok.push_back(idegen);
  Fizetes(3, 100000);
  Iras();
  DOLGOZOKtype masik = dolgozo;
  masik.ssz = 2;
  masik.vez_nev1 = "Szabó";
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo, masik});
  const std::string szoveg = Nyomtatas(5, [](TTobbJVvalForm& f) {
    EXPECT_TRUE(f.CBosszevont.Visible);
    EXPECT_TRUE(f.CBmunkaltatoit.Checked);
    h::Check(f.CBosszevont, true);
    ASSERT_EQ(f.JVlista.Items.Count(), 2);
    EXPECT_EQ(f.JVlista.Items[1].substr(0, 14), "   2    Szabó ");
    EXPECT_EQ(f.JVlista.Items.Tail(0), "[0]");  // the record number rides along unseen
    h::ClickCheck(f.JVlista, 0);
  });
  EXPECT_EQ(Hanyszor(szoveg, "Igazolás\n"), 1);
  // Six months of 200 000 and six of 100 000; the kind 48 relationship's own results are left out.
  const std::string alap = SzamFormaz(12, 0, 6 * 300000.0);
  EXPECT_NE(szoveg.find("Egészségbiztosítási alapot képező jövedelem                      " + alap), std::string::npos)
      << szoveg;
  std::vector<int32_t> egybe;
  for (const JVtype& r : kit::ReadRecords<JVtype>(Utvonal(kEgybeJVfajl))) egybe.push_back(r.jvssz);
  EXPECT_EQ(egybe, (std::vector<int32_t>{1, 3, 12345}));
}

TEST_F(TobbJVval, ContributionsCertificatePerTickedRelationship) {
  const std::string szoveg = Nyomtatas(5, [](TTobbJVvalForm& f) {
    h::Check(f.CBmunkaltatoit, false);
    h::Fill(f.Ekelt, "2015.12.31");
    h::Click(f.MindenGomb);
  });
  EXPECT_EQ(Hanyszor(szoveg, "Igazolás\n"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "Budapest, 2015.12.31"), 2);
  EXPECT_EQ(szoveg.find("Szociális hozzájárulási adó alapja"), std::string::npos);  // employer's rows left out
}

TEST_F(TobbJVval, MalformedPrintDateStopsTheContributionsCertificate) {
  for (const char* datum : {"2015.02.30", "    .  .  "}) {
    SCOPED_TRACE(datum);
    const size_t elotte = h::Messages().size();
    const std::string szoveg = Nyomtatas(5, [&](TTobbJVvalForm& f) {
      h::Fill(f.Ekelt, datum);
      h::ClickCheck(f.JVlista, 0);
    });
    EXPECT_EQ(szoveg.find("Igazolás"), std::string::npos);
    EXPECT_GT(h::Messages().size(), elotte);
  }
}

// The table of regular and irregular gross income: regular items on a relationship's first
// line, irregular ones on its second; "85" items and items that decrease are never counted.
class RSZjovedelmek : public TobbJVval {
 protected:
  JRtype Sor(int32_t jvssz, const char* kod, double ertek, int32_t jovtip, bool noveli) const {
    JRtype t = Tetel(jvssz, kod, ertek);
    t.jovtip = jovtip;
    t.noveli = noveli;
    return t;
  }
};

TEST_F(RSZjovedelmek, RegularAndIrregularIncomeByMonth) {
  for (auto& honap : berd) honap.clear();
  berd[0] = {Sor(1, "1111", 200000, 0, true), Sor(1, "1410", 50000, 1, true), Sor(1, "8501", 9000, 0, true),
             Sor(1, "2101", 7000, 0, false)};
  berd[2] = {Sor(1, "1111", 210000, 0, true), Sor(12345, "1111", 99000, 0, true)};
  berd[11] = {Sor(1, "1520", 120000, 2, true)};
  Iras();
  const std::string szoveg = Nyomtatas(6, [](TTobbJVvalForm& f) { h::ClickCheck(f.JVlista, 0); });
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/rszjovedelmek.txt", kit::GoldenText::Utf8));
  EXPECT_FALSE(elforgatas);
  const std::vector<RSZsor> sorok = RSZosszesites({jogviszonyok[0]});
  ASSERT_EQ(sorok.size(), 1u);
  EXPECT_EQ(sorok[0].rendszeres[12], 410000);
  EXPECT_EQ(sorok[0].nemRendszeres[12], 170000);
}

// Thirty relationships a page, in file order, the pages numbered from 1; no page is left empty.
TEST_F(RSZjovedelmek, ThirtyRelationshipsAPage) {
  jogviszonyok.clear();
  for (auto& honap : berd) honap.clear();
  for (int32_t j = 1; j <= 61; ++j) {
    jogviszonyok.push_back(Jogviszony(j, "1-20-150101-001"));
    berd[1].push_back(Sor(j, "1111", 1000.0 * j, 0, true));
  }
  Iras();
  const std::string szoveg = Nyomtatas(6, [](TTobbJVvalForm& f) { h::Click(f.MindenGomb); });
  EXPECT_EQ(Hanyszor(szoveg, "Oldal:  1"), 1);
  EXPECT_EQ(Hanyszor(szoveg, "Oldal:  3"), 1);
  EXPECT_EQ(Hanyszor(szoveg, "Oldal:  4"), 0);
  EXPECT_EQ(Hanyszor(szoveg, "Az első sor adata"), 3);
  // The 31st relationship opens the second page.
  const size_t masodik = szoveg.find("Oldal:  2");
  EXPECT_LT(szoveg.find("   1 30 "), masodik);
  EXPECT_GT(szoveg.find("   1 31 "), masodik);
  // A two-digit relationship number keeps the months under their headings.
  for (const char* sor : {"   1 9 Kovács Péter", "   1 31 Kovács Péte"}) {
    SCOPED_TRACE(sor);
    const size_t p = szoveg.find(sor);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(szoveg.find('\n', p) - p, 193u);
  }
}

// Every page starts from zero: a relationship on the second page shows its own months, and its
// totals are the sums of the months printed.
TEST_F(RSZjovedelmek, EachPageHoldsItsOwnAmountsAndTotalsAreTheSumOfTheMonths) {
  jogviszonyok.clear();
  for (auto& honap : berd) honap.clear();
  for (int32_t j = 1; j <= 31; ++j) {
    jogviszonyok.push_back(Jogviszony(j, "1-20-150101-001"));
    berd[1].push_back(Sor(j, "1111", 1000.0 * j, 0, true));
    berd[6].push_back(Sor(j, "1111", 10.0 * j, 0, true));
    berd[6].push_back(Sor(j, "1520", 7.0 * j, 1, true));
  }
  Iras();
  // The twelve months and the total of a printed line: after the 36 characters of numbers and
  // name, twelve amounts of 12, a blank and the total.
  const auto szamok = [](const std::string& sor) {
    std::vector<std::string> v;
    for (size_t k = 36; k <= 36 + 12 * 12; k += 12) {
      std::string m = sor.substr(k == 36 + 12 * 12 ? k + 1 : k, 12);
      m.erase(0, m.find_first_not_of(' '));
      v.push_back(m);
    }
    return v;
  };
  const std::string minden = Nyomtatas(6, [](TTobbJVvalForm& f) { h::Click(f.MindenGomb); });
  const size_t lap2 = minden.find("Oldal:  2");
  ASSERT_NE(lap2, std::string::npos);
  const size_t p = minden.find("\n   1 31 ", lap2);
  ASSERT_NE(p, std::string::npos);
  const size_t v1 = minden.find('\n', p + 1), v2 = minden.find('\n', v1 + 1);
  EXPECT_EQ(szamok(minden.substr(p + 1, v1 - p - 1)),
            (std::vector<std::string>{"0", "31'000", "0", "0", "0", "0", "310", "0", "0", "0", "0", "0", "31'310"}));
  EXPECT_EQ(szamok(minden.substr(v1 + 1, v2 - v1 - 1)),
            (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "217", "0", "0", "0", "0", "0", "217"}));
  EXPECT_EQ(Hanyszor(minden, "Oldal:  3"), 0);
}

TEST_F(RSZjovedelmek, NothingTickedNorSelectedGivesOnePageOfHeadings) {
  const std::string szoveg = Nyomtatas(6, [](TTobbJVvalForm&) {});
  EXPECT_EQ(Hanyszor(szoveg, "Oldal:  1"), 1);
  EXPECT_EQ(Hanyszor(szoveg, "Kovács"), 0);
}

}  // namespace

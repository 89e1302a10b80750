// The wage-item tables by month: one relationship's items of the year and one item across the
// relationships, their rows, their paging and their printouts.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/wageitems/TJRform.h"
#include "statistics/wageitems/JogcimTablak.h"
#include "statistics/wageitems/TEgyJogcDolgForm.h"
#include "ui/Keys.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// Puts the value before the name and the relationship number, so calls that only care about code
// and amount can leave the last two out. The code goes in exactly as written, blank-padded in some
// calls and bare in others.
JRtype T(int32_t ssz, const std::string& kod, double ertek, const std::string& nev = "Alapbér", int32_t jvssz = 1) {
  JRtype t = Tetel(ssz, kod, ertek);
  t.jvssz = jvssz;
  t.nev = nev;
  return t;
}

// Only the code and the name are set, since the item search under test hands back nothing else.
// Callers pad the code to eight characters.
JRtype Katalogus(const std::string& kod, const std::string& nev) {
  JRtype r;
  r.kod = kod;
  r.nev = nev;
  return r;
}

// Each search restarts one character after the last hit, so overlapping matches would count too.
// Zero means the text is absent, which is how the tests show that nothing was printed.
size_t Db(const std::string& t, const std::string& mit) {
  size_t n = 0;
  for (size_t p = t.find(mit); p != std::string::npos; p = t.find(mit, p + 1)) ++n;
  return n;
}

// Every test starts with a fresh company and writes only the month files it needs; the gathering
// and printing functions then read those files. A record file therefore has to be written before
// the call that is to see it.
class WageItemTables : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    // A fixed day keeps whatever depends on today's date the same at each run, which the
    // comparisons with stored prints need.
    kit::FixToday(2015, 12, 10);
    // The printing functions are called directly, with nobody there to close a preview window.
    kit::PreviewClosesAtOnce();
    h::Reset();
  }
  // Reads the print file as it stands at the moment of the call, so it belongs after the printing
  // it is to check.
  std::string Nyomtatas() { return kit::PrintFileText(NyomtatFajlNev()); }
};

// Slots 0 to 11 of osszeg are the months and slot 12 is the year's sum. Codes are matched whole:
// 11011 begins with 1101 and still gets its own row.
TEST_F(WageItemTables, OneRelationshipSumsEachExactCodeByMonth) {
  // January of 1101 is 100,000 + 0.4 = 100,000.4. The 999 of employee 2 and the 777 of the same
  // employee's second relationship must stay out of it.
  kit::WriteRecords(EvFajl("BERD01.DTA"), std::vector<JRtype>{T(1, "1101    ", 100000, "  Alapbér"), T(1, "11011", 5000, "Pótlék"),
                                                               T(1, "1101    ", 0.4), T(2, "1101    ", 999), T(1, "1101    ", 777, "", 2)});
  // Here 2000 comes before 1101, yet its row is expected last, so the rows do not follow the order
  // within this one file.
  kit::WriteRecords(EvFajl("BERD03.DTA"), std::vector<JRtype>{T(1, "2000", 300), T(1, "1101    ", 100000)});
  const auto s = DolgozoEvesJogcimeiGyujtes(1, 1);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].kod, "1101    ");
  EXPECT_EQ(s[0].nev, "Alapbér");   // the leading blanks dropped
  EXPECT_DOUBLE_EQ(s[0].osszeg[0], 100000.4);
  EXPECT_DOUBLE_EQ(s[0].osszeg[2], 100000);
  // 100,000.4 from January and 100,000 from March.
  EXPECT_DOUBLE_EQ(s[0].osszeg[12], 200000.4);
  EXPECT_EQ(s[1].kod, "11011");
  EXPECT_DOUBLE_EQ(s[1].osszeg[12], 5000);
  EXPECT_EQ(s[2].kod, "2000");
  EXPECT_DOUBLE_EQ(s[2].osszeg[2], 300);
  // An employee with no items gives an empty list, not rows of zeros.
  EXPECT_TRUE(DolgozoEvesJogcimeiGyujtes(9, 1).empty());
}

TEST_F(WageItemTables, OneRelationshipMatchesItsReferencePrint) {
  // The two files cover the first and the last month column, a fractional amount and, in December,
  // a negative one.
  kit::WriteRecords(EvFajl("BERD01.DTA"), std::vector<JRtype>{T(1, "1101    ", 250000), T(1, "11011", 12345.5, "Műszakpótlék")});
  kit::WriteRecords(EvFajl("BERD12.DTA"), std::vector<JRtype>{T(1, "1101    ", 260000), T(1, "7100", -1500, "Levonás")});
  JVMtype m = Munka(1);
  m.munkakor = "Könyvelő";
  DolgozoEvesJogcimei(Dolgozo(1, "Kovács"), Jogviszony(1), m);
  EXPECT_TRUE(kit::MatchesGolden(Nyomtatas(), "statistics/data/dolgozo_eves_jogcimei.txt", kit::GoldenText::Utf8));
}

// The column heading appears once a page, so counting it counts the pages: none without items, two
// for 60 codes.
TEST_F(WageItemTables, OneRelationshipPrintsNoPageWithoutLinesAndPagesOnPastFiftyCodes) {
  DolgozoEvesJogcimei(Dolgozo(1, "Kovács"), Jogviszony(1), Munka(1));
  EXPECT_EQ(Db(Nyomtatas(), "Jogcím kódja"), 0u);
  std::vector<JRtype> t;
  for (int k = 0; k < 60; ++k) t.push_back(T(1, std::to_string(3000 + k), k + 1));
  kit::WriteRecords(EvFajl("BERD05.DTA"), t);
  DolgozoEvesJogcimei(Dolgozo(1, "Kovács"), Jogviszony(1), Munka(1));
  const std::string n = Nyomtatas();
  EXPECT_EQ(Db(n, "Jogcím kódja"), 2u);
  // The blanks around the code keep it from matching inside a longer run of digits.
  for (int k = 0; k < 60; ++k) EXPECT_EQ(Db(n, "   " + std::to_string(3000 + k) + " "), 1u) << k;
  // Codes start at 3000, so 3049 is the fiftieth and must stand before the second heading, while
  // 3050 opens the second page.
  EXPECT_LT(n.find("3049"), n.find("Jogcím kódja", n.find("Jogcím kódja") + 1));
  EXPECT_GT(n.find("3050"), n.find("Jogcím kódja", n.find("Jogcím kódja") + 1));
}

// A catalogue code has to match in full once padded, so 1102 finds nothing although 1101 exists. A
// pseudo item is also found by its beginning: 63021 gives 6302.
TEST_F(WageItemTables, ItemTableFindsCatalogueAndPseudoItemsAndNothingElse) {
  kit::WriteRecords(EvFajl("JOGC" + AdatEv + ".DTA"), std::vector<JRtype>{Katalogus("1101    ", "Alapbér"), Katalogus("11011   ", "Pótlék")});
  struct Case {
    const char* name;
    std::string jogcim;
    bool van;
    std::string kod, nev;
  } cases[] = {
      {"catalogue code padded", "1101", true, "1101    ", "Alapbér"},
      {"longer code", "11011", true, "11011   ", "Pótlék"},
      {"pseudo item", "6200", true, "6200    ", "Családi kedvezmény igénybevett összege"},
      {"pseudo item by its beginning", "63021", true, "6302    ", "Családi jár. kedv. pénzbeli"},
      {"unknown", "1102", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string kod, nev;
    EXPECT_EQ(JogcimKeres(c.jogcim, kod, nev), c.van);
    // For an unknown item only the return value is checked; the two output strings carry no
    // expectation.
    if (!c.van) continue;
    EXPECT_EQ(kod, c.kod);
    EXPECT_EQ(nev, c.nev);
  }
  JogcimDolgozokra("1102", "");
  EXPECT_EQ(Db(Nyomtatas(), "Jogcím:"), 0u);
}

// Six relationships, one case each: 1 has two months and a similar code, 2 and 3 are of excluded
// kinds, 4 lacks an employee record, 5 received nothing and 6 has another workplace code. Six less
// the two excluded kinds leaves four rows.
TEST_F(WageItemTables, ItemTableRowsFiltersAndMissingEmployee) {
  kit::WriteRecords(EvFajl("JOGC" + AdatEv + ".DTA"), std::vector<JRtype>{Katalogus("1101    ", "Alapbér")});
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó"),
                                                                       Dolgozo(3, "Tóth"), Dolgozo(5, "Nagy"), Dolgozo(6, "Kiss")});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1), Jogviszony(2, 47), Jogviszony(3, 48),
                                                                Jogviszony(4), Jogviszony(5), Jogviszony(6)});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1), Munka(2), Munka(3), Munka(4),
                                                                  Munka(5), Munka(6, 1, 0, 40, 8, 1, "2030")});
  // Relationship 2 does have an amount here, so its absence from the rows comes from its kind and
  // not from a lack of items.
  kit::WriteRecords(EvFajl("BERD02.DTA"), std::vector<JRtype>{T(1, "1101    ", 1000), T(1, "11011", 50), T(2, "1101    ", 7),
                                                               T(6, "1101    ", 30)});
  kit::WriteRecords(EvFajl("BERD04.DTA"), std::vector<JRtype>{T(1, "1101    ", 2000), T(4, "1101    ", 9)});
  const auto e = JogcimDolgozokraGyujtes("1101", "");
  ASSERT_TRUE(e.van);
  ASSERT_EQ(e.sorok.size(), 4u);   // kinds 47 and 48 never
  EXPECT_EQ(e.sorok[0].ssz, 1);
  EXPECT_DOUBLE_EQ(e.sorok[0].osszeg[1], 1000);
  EXPECT_DOUBLE_EQ(e.sorok[0].osszeg[3], 2000);
  EXPECT_DOUBLE_EQ(e.sorok[0].osszeg[12], 3000);   // 11011 is another item
  EXPECT_EQ(e.sorok[1].ssz, 4);                     // no employee record: kept, without a name
  EXPECT_DOUBLE_EQ(e.sorok[1].osszeg[12], 9);
  EXPECT_EQ(e.sorok[2].ssz, 5);
  EXPECT_DOUBLE_EQ(e.sorok[2].osszeg[12], 0);       // printed with nothing received
  EXPECT_EQ(e.sorok[3].ssz, 6);
  // Checked before the narrowed gathering below, which could add messages of its own. The missing
  // employee is reported once and does not stop the rows after it.
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"});
  // The second argument is the beginning of the workplace code: "20" keeps 2030 and drops the
  // rest.
  const auto szukitett = JogcimDolgozokraGyujtes("1101", "20");
  ASSERT_EQ(szukitett.sorok.size(), 1u);
  EXPECT_EQ(szukitett.sorok[0].ssz, 6);
  JogcimDolgozokra("1101", "20");
  EXPECT_TRUE(kit::MatchesGolden(Nyomtatas(), "statistics/data/egy_jogcim_dolgozokra.txt", kit::GoldenText::Utf8));
}

// A relationship whose employee record is missing keeps its row and its amounts under an empty
// name, never under the name of the one before: the total is the item's, 1,000 + 50 + 30 = 1,080.
TEST_F(WageItemTables, ItemTableKeepsARelationshipWithoutItsEmployeeUnderAnEmptyName) {
  kit::WriteRecords(EvFajl("JOGC" + AdatEv + ".DTA"), std::vector<JRtype>{Katalogus("1101    ", "Alapbér")});
  // Employee 2 is missing between two existing ones, so a name left over from the previous row
  // would show up as a second Kovács.
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(3, "Tóth")});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1), Jogviszony(2), Jogviszony(3)});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1), Munka(2), Munka(3)});
  kit::WriteRecords(EvFajl("BERD02.DTA"),
                    std::vector<JRtype>{T(1, "1101    ", 1000), T(2, "1101    ", 50), T(3, "1101    ", 30)});
  JogcimDolgozokra("1101", "");
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"});
  const std::string n = Nyomtatas();
  // Cuts the printed line from the given beginning to its end. When the beginning is not found it
  // gives an empty string, so the expectations fail instead of substr throwing.
  const auto sor = [&](const std::string& eleje) {
    const size_t p = n.find(eleje);
    return p == std::string::npos ? std::string() : n.substr(p, n.find('\n', p) - p);
  };
  EXPECT_EQ(Db(n, "Kovács"), 1u);
  EXPECT_EQ(Db(n, "Tóth"), 1u);
  EXPECT_EQ(sor("      2    1 ").substr(0, 34), "      2    1                      ");
  EXPECT_NE(sor("      2    1 ").find("          50 "), std::string::npos) << n;
  EXPECT_NE(sor("   Összesen :").find("       1'080 "), std::string::npos) << n;
}

// 120 relationships fill blocks of 50, 50 and 20, each with its own heading and total line. The
// totals run on from block to block: 50 x 100 = 5,000, then 10,000, then 12,000.
TEST_F(WageItemTables, ItemTableBlocksOfFiftyCarryTheTotalsOfAll) {
  kit::WriteRecords(EvFajl("JOGC" + AdatEv + ".DTA"), std::vector<JRtype>{Katalogus("1101    ", "Alapbér")});
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  std::vector<JVMtype> m;
  std::vector<JRtype> t;
  for (int k = 1; k <= 120; ++k) {
    d.push_back(Dolgozo(k, "Dolgozó"));
    j.push_back(Jogviszony(k));
    m.push_back(Munka(k));
    t.push_back(T(k, "1101    ", 100));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
  kit::WriteRecords(EvFajl("BERD06.DTA"), t);
  JogcimDolgozokra("1101", "");
  const std::string n = Nyomtatas();
  EXPECT_EQ(Db(n, "Dolgozó neve"), 3u);
  EXPECT_EQ(Db(n, "Dolgozó Anna"), 120u);
  const size_t o1 = n.find("Összesen :"), o2 = n.find("Összesen :", o1 + 1), o3 = n.find("Összesen :", o2 + 1);
  ASSERT_NE(o3, std::string::npos);
  const auto sor = [&](size_t p) { return n.substr(p, n.find('\n', p) - p); };
  EXPECT_NE(sor(o1).find("5'000"), std::string::npos);
  EXPECT_NE(sor(o2).find("10'000"), std::string::npos);
  EXPECT_NE(sor(o3).find("12'000"), std::string::npos);
}

// The first showing is filled in and cancelled, so the second proves that abandoned input does not
// come back.
TEST_F(WageItemTables, DialogStartsEmptyAndPicksTheCodeWithF1) {
  kit::Drive<TEgyJogcDolgForm>([](TEgyJogcDolgForm& f) {
    h::Fill(f.Ejkod, "2000");
    h::Fill(f.Eirsz, "10");
    h::Click(f.MegseGomb);
  });
  // Has to be registered before F1 is pressed, as it plays the user in the list window. The choice
  // travels through the global JRrek, and ok tells the dialog that something was picked.
  h::OnShow<TJRform>([](TJRform& l) {
    EXPECT_EQ(l.melyiket, 1);
    EXPECT_FALSE(l.ok);
    JRrek.kod = "11011   ";
    l.ok = true;
  });
  kit::Drive<TEgyJogcDolgForm>([](TEgyJogcDolgForm& f) {
    EXPECT_EQ(f.Ejkod.Text, "");
    EXPECT_EQ(f.Eirsz.Text, "");
    h::Press(f.Ejkod, ui::VK_F1);
    // The record's code is padded to eight characters; the field shows it without the trailing
    // blanks.
    EXPECT_EQ(f.Ejkod.Text, "11011");
    h::Fill(f.Eirsz, "20");
    h::Click(f.RendbenGomb);
  });
  // Both values are read from the window after it has closed, as a caller would do.
  EXPECT_EQ(ui::Ablak<TEgyJogcDolgForm>().Jogcim(), "11011");
  EXPECT_EQ(ui::Ablak<TEgyJogcDolgForm>().Irszam(), "20");
}

}  // namespace

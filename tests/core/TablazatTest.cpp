/*
 * Checks the text tables of the printouts, from a single row up to whole pages. Column
 * descriptions turn values into padded rows and headings, and frames draw the rules between rows
 * from the cell widths above and below. The report class adds groups, page breaks and totals, and
 * the paper class prints several copies from a list of page parts. The first tests compare
 * returned strings, while the fixture's tests write a real printout and read it back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/print/Urlap.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"

namespace {

TEST(Tablazat, ValuesTakeTheirColumnsAlignmentAndNumberFormat) {
  // A column gives its width, alignment, number of decimals (-1 for none) and the text before it,
  // which is one blank unless stated. A full row here is 3 + 6 + 6 + 7 + 13 plus five separators,
  // 40 characters.
  const std::vector<Oszlop> o{{3, Igazitas::Jobb, -1, "|"}, {6, Igazitas::Bal}, {6, Igazitas::BalVag},
                              {7, Igazitas::Kozep}, {13, Igazitas::Jobb, 2}};
  struct Eset {
    const char* nev;
    std::vector<Ertek> ertekek;
    std::string sor;
  } const esetek[] = {
      {"every kind", {7, "Kis", "  Nagy", "k", 1234567.891}, "|  7 Kis    Nagy      k     1'234'567,89"},
      {"a left text is kept whole, a cut one is cut, an odd centre leans left", {1, "Hosszabb", "Hosszabb", "", -5.0},
       "|  1 Hosszabb Hossza                 -5,00"},
      {"a right text is kept whole", {1234, "", "", "ab", 0.0}, "|1234                  ab            0,00"},
      {"an amount too wide loses its grouping", {1, "", "", "", 123456789.123}, "|  1                        123456789,12"},
      {"a text in an amount column", {1, "", "", "", "n/a"}, "|  1                                 n/a"},
      {"a short row stops after its last value", {1, "Kis"}, "|  1 Kis   "},
      {"a text over three columns with what stands between them", {1, Atfog("Összesen:", 3), 10.0},
       "|  1 Összesen:                     10,00"},
      {"an amount in a text column is a plain number", {1, 2.5}, "|  1 2,5   "},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // With grouping, 123456789.123 would need 14 places in a column of 13, so it is printed
    // without, in 12. Atfog over three columns takes 6 + 1 + 6 + 1 + 7 = 21 places, which keeps
    // the amount after it in its own column.
    EXPECT_EQ(SorSzoveg(o, e.ertekek), e.sor);
  }
}

// A total wider than its column kept none of its separators where the rows above it had them.
TEST(Tablazat, ATotalKeepsItsSeparatorsOnASecondLine) {
  // The columns end at 10, 19, 28, 37 and 48. A figure like 1'370'000 has 9 characters for a width
  // of 8 and would run into its neighbour.
  const std::vector<Oszlop> o{{10, Igazitas::Bal, -1, ""}, {8, Igazitas::Jobb, 0}, {8, Igazitas::Jobb, 0},
                              {8, Igazitas::Jobb, 0}, {10, Igazitas::Jobb, 0}};
  struct Eset {
    const char* nev;
    std::vector<Ertek> ertekek;
    std::vector<std::string> sorok;
  } const esetek[] = {
      {"every figure fits: one line as ever", {"Összesen", 369900.0, 1000.0, 0.0, 1370900.0},
       {"Összesen    369'900    1'000        0  1'370'900"}},
      {"figures too wide take turns on two lines", {"Összesen", 1370000.0, 1331000.0, 1400000.0, 4101000.0},
       {"Összesen  1'370'000         1'400'000", "                   1'331'000           4'101'000"}},
      {"a narrow figure between wide ones still ends under its column", {"Össz", 1370000.0, 5.0, 1400000.0},
       {"Össz      1'370'000         1'400'000", "                           5"}},
      {"a figure with no room even so keeps its place ungrouped", {Atfog("Összesen mindössz.", 2), 12345678.0, 9.0},
       {"Összesen mindössz.  12345678", "                                    9"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // When one figure is too wide, neighbours take turns on two lines and each can reach left into
    // the empty place beside it. In the last case the label takes 10 + 1 + 8 = 19 places, which
    // leaves 9 up to the column's end at 28, one too few for 12'345'678.
    EXPECT_EQ(OsszegSorSzovegek(o, e.ertekek), e.sorok);
  }
}

// The weekly ledger's shape: three framed groups after an indent.
TEST(Tablazat, HeadingAndOpenFrameComeFromTheColumns) {
  const std::vector<Oszlop> o{{3, Igazitas::Jobb, -1, "  ", "SSz"}, {8, Igazitas::Bal, -1, " ", "Név"},
                              {6, Igazitas::Jobb, 0, Oszlop::Vonal, "Összeg"}, {5, Igazitas::Jobb, 0, " ", "Levon"},
                              {4, Igazitas::Bal, -1, Oszlop::Vonal, "Nap"}};
  EXPECT_EQ(FejSor(o), "  SSz Név      \x14 Összeg Levon \x14 Nap ");
  const Oszlopok c = KeretCellak(o);
  // The rule is printed with a blank on both sides, and these count to the cells: 3 + 1 + 8 + 1 =
  // 13, then 1 + 6 + 1 + 5 + 1 = 14, then 1 + 4 = 5. The indent is left out, as the frame prints
  // it itself.
  EXPECT_EQ(c, (Oszlopok{13, 14, 5}));
  const Keret k("  ", true);
  EXPECT_EQ(kit::PrintText(k.VonalSzoveg(nullptr, &c) + "\n"), "  -------------+--------------+-----\n");
  EXPECT_EQ(kit::PrintText(SorSzoveg(o, {1, "Kiss", 1000.0, 0.0, "01"}) + "\n"),
            "    1 Kiss     |  1'000     0 | 01  \n");
  EXPECT_EQ(kit::PrintText(k.SorSzoveg(c, {"x", "y", ""}) + "\n"), "  x            |y             |     \n");
  // Past the two blanks of the indent come 13 dashes and the junction. Its shape depends on which
  // side has cells: with cells above only it points up, with cells below only it points down.
  EXPECT_EQ(k.VonalSzoveg(&c, nullptr).substr(2, 14), std::string(13, '\x1b') + "\x18");
  EXPECT_EQ(k.VonalSzoveg(nullptr, &c).substr(2, 14), std::string(13, '\x1b') + "\x19");
}

// A closed frame joins rows of different cells with tees and crosses where their rules meet.
TEST(Tablazat, ClosedFrameJoinsRowsOfDifferentCells) {
  const Keret k("", false);
  // Both rows are 9 wide inside the frame: 5 + 1 + 3 and 2 + 1 + 2 + 1 + 3. The rule after place 5
  // is common to both and gives a cross; the one after place 2 exists below only and gives a tee.
  const Oszlopok fej{5, 3}, sor{2, 2, 3};
  EXPECT_EQ(k.VonalSzoveg(nullptr, &fej), "\x1e\x1b\x1b\x1b\x1b\x1b\x19\x1b\x1b\x1b\x16");
  EXPECT_EQ(k.VonalSzoveg(&fej, &sor), "\x1a\x1b\x1b\x19\x1b\x1b\x1c\x1b\x1b\x1b\x15");
  EXPECT_EQ(k.VonalSzoveg(&sor, nullptr), "\x17\x1b\x1b\x18\x1b\x1b\x18\x1b\x1b\x1b\x1d");
  // "abc" is cut to the two places of its cell, and the text missing for the third cell is printed
  // as blanks.
  EXPECT_EQ(k.SorSzoveg(sor, {"abc", "d"}), "\x14" "ab\x14" "d \x14   \x14");
  // A text with print controls is never cut, so that no bold is left open.
  EXPECT_EQ(CellaKitolt("\x01" "ab\x02", 3), "\x01" "ab\x02 ");
  EXPECT_EQ(CellaKitolt("\x01" "abcd\x02", 3), "\x01" "abcd\x02");
}

class TablaJelentesTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    // Opens the printout, so it has to come before a test writes to NyomtatFile.
    NyomtatasKezdes();
  }
  // Closes the printout before reading it back, so it is called once, after the last row is
  // written.
  std::string Eredmeny() {
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  const std::vector<Oszlop> oszlopok{{2, Igazitas::Bal, -1, ""}, {4, Igazitas::Jobb, 0}, {4, Igazitas::Jobb, 0}};
};

// Page totals start again on every page, the carried totals run on, a group's totals are its own
// and its totals row is added to none of them.
TEST_F(TablaJelentesTest, PageGroupAndCarriedTotals) {
  TablaLeiras l(oszlopok, 5, 1);
  // The header lines do not count towards the five of a page: the first page holds four rows and
  // one group total besides its header and footer.
  l.fejlec = [](TablaJelentes&, int oldal) { NyomtatFile.WriteLn("Oldal " + std::to_string(oldal)); };
  l.lablec = [](TablaJelentes& t) {
    NyomtatFile.WriteLn(SorSzoveg(t.Oszlopai(), t.OsszegErtekek(t.LapOsszeg(), "L", 1)));
    NyomtatFile.WriteLn(SorSzoveg(t.Oszlopai(), t.OsszegErtekek(t.Halmozott(), "H", 1)));
  };
  l.csoportVege = [](TablaJelentes& t, const std::string& kulcs, const Osszegek& o) {
    t.OsszegSor(t.OsszegErtekek(o, kulcs, 1));
  };
  TablaJelentes t(l);
  const struct {
    const char* csoport;
    double a, b;
  } sorok[] = {{"A", 1, 10}, {"A", 2, 20}, {"B", 4, 40}, {"B", 8, 80}, {"C", 16, 160}};
  for (const auto& s : sorok) {
    // The group key goes first, because a change of key prints the totals of the group before it;
    // the row follows, and only then is the page checked for being full.
    t.Csoport(s.csoport);
    t.Sor({"", s.a, s.b});
    t.ToresHaTele();
  }
  t.Vege();
  // Group B is split by the page break: its total 4 + 8 = 12 stands on page 2, while that page's
  // own total is just the 16 of its one row. The carried total is 15 + 16 = 31.
  EXPECT_EQ(Eredmeny(),
            "Oldal 1\n"
            "      1   10\n"
            "      2   20\n"
            "A     3   30\n"
            "      4   40\n"
            "      8   80\n"
            "L    15  150\n"
            "H    15  150\n"
            "<FF>\n"
            "Oldal 2\n"
            "B    12  120\n"
            "     16  160\n"
            "C    16  160\n"
            "L    16  160\n"
            "H    31  310\n");
}

TEST_F(TablaJelentesTest, LandscapeIsSetForTheHeaderAndARowStopsAtTheLastAmount) {
  std::vector<Oszlop> o = oszlopok;
  o.emplace_back(5);
  TablaLeiras l(o, 10, 0);
  l.fekvo = true;
  TablaJelentes t(l);
  // The flag is set as soon as the report object exists, before a row is written.
  EXPECT_TRUE(elforgatas);
  // Sums are given by column, and the label takes the place of the first. The added last column
  // has no sum, so the row ends after the 2 without trailing blanks.
  const auto v = t.OsszegErtekek({0, 1, 2, 0}, "Ö", 1);
  EXPECT_EQ(SorSzoveg(o, v), "Ö     1    2");
}

// A paper's copies follow one another, every page ending with a page break; the numbered rows
// take one line per description line and a rule under each.
TEST_F(TablaJelentesTest, PaperCopiesAndNumberedRows) {
  struct Adat {
    std::string nev;
    double osszeg;
  };
  const Urlap<Adat> papir({[](const Adat& a) { NyomtatFile.WriteLn(a.nev); },
                           [](const Adat& a) {
                             const Keret k(" ");
                             // The heading's first cell covers the number and the description
                             // below it: 3 + 1 + 4 = 8.
                             const Oszlopok fej{8, 5}, sor{3, 4, 5};
                             k.Vonal(nullptr, &fej);
                             // The bold codes do not count in the width, so "Cím" still gets five
                             // blanks to fill its cell of 8.
                             k.Sor(fej, {FelkoverCim("", "Cím"), BetuCella('a', 5)});
                             k.Vonal(&fej, &sor);
                             // The number and the amount stand on the first line of an item; a
                             // second description line such as "ket" leaves both cells blank.
                             SzamozottSorok(k, sor,
                                            {{"1.", {"Egy", "ket"}, {OsszegCella(a.osszeg, 5)}},
                                             {"2.", {"Ha"}, {OsszegCella("x", 5)}}});
                           }});
  papir.Peldanyok({{"Kiss", 1500}, {"Nagy", 2}});
  const std::string s = Eredmeny();
  EXPECT_EQ(s.substr(0, s.find("Nagy")),
            "Kiss\n"
            "<FF>\n"
            " +--------+-----+\n"
            " |<b>Cím</b>     |  a  |\n"
            " +---+----+-----+\n"
            " |1. |Egy |1'500|\n"
            " |   |ket |     |\n"
            " +---+----+-----+\n"
            " |2. |Ha  |    x|\n"
            " +---+----+-----+\n"
            "<FF>\n");
  // The second copy is filled from its own data, so its amount is 2 where the first had 1'500.
  EXPECT_NE(s.find("|1. |Egy |    2|\n"), std::string::npos);
  // Four pages; the last ends like every other, with the normal size and a page break.
  const std::string bajtok = kit::ReadText(NyomtatFajlNev());
  // Two copies of two page parts each.
  EXPECT_EQ(std::count(bajtok.begin(), bajtok.end(), '\x0c'), 4);
  EXPECT_EQ(bajtok.substr(bajtok.size() - 2), "\x07\x0c");
}

}  // namespace

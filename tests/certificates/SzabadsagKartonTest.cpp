/*
 * Checks the leave card in two ways: as printed text and as bare numbers. The fixture keeps a
 * relationship, a leave record, a job entry and twelve months of working-time records, which a
 * test changes before it calls a helper. Nyomtatas then writes them to the data files, runs the
 * printing and returns its text, while Szamok hands the records straight to the calculation and
 * touches no file. A change made after either call has no effect on the result already returned.
 */
#include <gtest/gtest.h>

#include <string>

#include "KilepoTest.h"
#include "certificates/cards/SzabadsagKarton.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "kit/Windows.h"

namespace h = ui::headless;

namespace {

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// On the first line rfind gives npos, and adding 1 wraps it to 0, the right start. A last line
// without a newline works as well, because substr cuts the oversized length at the end of the
// text.
std::string Sor(const std::string& szoveg, const std::string& mit) {
  const size_t p = szoveg.find(mit);
  if (p == std::string::npos) return "";
  const size_t eleje = szoveg.rfind('\n', p) + 1;
  return szoveg.substr(eleje, szoveg.find('\n', p) - eleje);
}

// A month's working-time record of relationship 1 whose days `tol`..`ig` hold `allapot`.
HMIDtype Munkaido(int ho, int tol, int ig, int32_t allapot) {
  HMIDtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.hanyadik = 1;
  // Slots past the end of the month keep their defaults. An empty range such as 0..-1 matches no
  // day and gives a month of status 1 throughout.
  for (int k = 0; k < HoNapszam(2015, ho); ++k) {
    m.nap[static_cast<size_t>(k)] = k + 1;
    m.tipus[static_cast<size_t>(k)] = k + 1 >= tol && k + 1 <= ig ? allapot : 1;
  }
  return m;
}

class SzabadsagKarton : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    // Without an exit date the relationship runs to the end of the year, which the whole-year
    // figures rely on.
    jv.kilep = kUresDatum;
    szab.ssz = 1;
    szab.alapszab = 25;
    szab.GYkieg = 2;
    szab.nyito = 3;
    szab.gynv[0] = "Kovács Anna";
    szab.gyns[0] = "2008.03.01";
    szab.gynv[1] = "Kovács Bence";
    szab.gyns[1] = "2011.09.12";
    munka.ssz = 1;
    munka.jvssz = 1;
    munka.JVMkezd = "2015.01.01";
    munka.munkakor = "Könyvelő";
    munka.FEOR = "3611";
    munka.mhnev = "Központ";
    munka.mhirsz = "1011";
  }

  std::string Nyomtatas() {
    jogviszonyok = {jv};
    Iras();
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{munka});
    if (vanSzab) kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), std::vector<DOLGSZABtype>{szab});
    // Months without records are written as well, so that a second call in the same test does not
    // meet days from the first.
    for (int ho = 1; ho <= 12; ++ho) kit::WriteRecords(HMIDutvonal(ho), hmid[static_cast<size_t>(ho - 1)]);
    TobbSzabKartonNyomtatas(jogviszonyok);
    return kit::PrintFileText(NyomtatFajlNev());
  }

  SzabKartonSzamok Szamok(double eves) const {
    SzabKartonAdatok a;
    a.szemely = SzemelyErtek(dolgozo, jv, munka);
    a.szab = szab;
    a.evesSzabadsag = eves;
    return SzabKartonErtekek(a);
  }

  DOLGSZABtype szab;
  JVMtype munka;
  // When false, DOLGSZAB.DTA is not written.
  bool vanSzab = true;
  // Hides the base fixture's member of the same name. Iras cannot see these records, so they reach
  // the files only through the loop in Nyomtatas.
  std::array<std::vector<HMIDtype>, 12> hmid;
};

TEST_F(SzabadsagKarton, WholeYearWithLeaveAndChildrenMatchesItsGoldenPrint) {
  szab.megvaltott = 2;
  // Index 2 is March and index 7 August. Both ranges run from Monday to Friday, one as paid leave
  // and one as unpaid.
  hmid[2] = {Munkaido(3, 9, 13, 2)};
  hmid[7] = {Munkaido(8, 3, 7, 3)};
  const std::string szoveg = Nyomtatas();
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/szabadsagkarton.txt", kit::GoldenText::Utf8));
}

TEST_F(SzabadsagKarton, EntitlementRowOfAWholeYear) {
  const std::string szoveg = Nyomtatas();
  // B 25 + G 2 = 27; base 20, the rest 7 as extra; with 3 carried over 30.
  const std::string sor = Sor(szoveg, "|2015|");
  // The spaces belong to the search: they keep the 3 carried over from being found inside the
  // total of 30.
  EXPECT_NE(sor.find("   3 ") , std::string::npos) << sor;
  EXPECT_NE(sor.find(" 20 "), std::string::npos) << sor;
  EXPECT_NE(sor.find("  7 "), std::string::npos) << sor;
  EXPECT_NE(sor.find("  30  "), std::string::npos) << sor;
  EXPECT_NE(szoveg.find("Eltartott gyermekek      : 2  Gyermekekre tekintettel kieg.szabadság:  2"), std::string::npos);
}

TEST_F(SzabadsagKarton, ProportionalDaysOfAPartYear) {
  // Both end days count, and an entry before the year counts from 1 January. Entry on 29 October
  // gives 3 + 30 + 31 = 64 days; exit on 31 March gives 90, so 20 x 90 / 365 = 4.93 becomes 5 and
  // the children's 2 x 90 / 365 = 0.49 becomes 0.
  struct Case {
    const char* name;
    const char* belep;
    const char* kilep;
    int N, Z, gyermek;
  } cases[] = {
      {"whole year", "2014.05.01", kUresDatum, 365, 20, 2},
      {"entry on 1 July", "2015.07.01", kUresDatum, 184, 10, 1},
      {"entry on 7 March: 16.44 and 1.64 days", "2015.03.07", kUresDatum, 300, 16, 2},
      {"exit on 31 March", "2015.01.01", "2015.03.31", 90, 5, 0},
      {"exit on 31 December", "2015.01.01", "2015.12.31", 365, 20, 2},
      {"entry on 29 October: 64 / 365 x 20 = 3.51", "2015.10.29", kUresDatum, 64, 4, 0},
      {"entry on 2 April: children 2 x 274 / 365 = 1.50", "2015.04.02", kUresDatum, 274, 15, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jv.belep = c.belep;
    jv.kilep = c.kilep;
    const SzabKartonSzamok s = Szamok(13.5);
    EXPECT_EQ(s.N, c.N);
    EXPECT_EQ(s.Z, c.Z);
    EXPECT_EQ(s.gyermekKieg, c.gyermek);
    EXPECT_EQ(s.P, 14);  // an exact half goes to the even neighbour
  }
}

TEST_F(SzabadsagKarton, FourChildrenListedAllNamedCounted) {
  // SetUp gives birth dates to the first two children only, so the count of 6 goes by the names.
  for (size_t i = 0; i < 6; ++i) szab.gynv[i] = "Gyerek " + std::to_string(i + 1);
  const std::string szoveg = Nyomtatas();
  EXPECT_NE(szoveg.find("Eltartott gyermekek      : 6"), std::string::npos);
  EXPECT_NE(szoveg.find("Gyerek 4"), std::string::npos);
  EXPECT_EQ(szoveg.find("Gyerek 5"), std::string::npos);
}

TEST_F(SzabadsagKarton, LeavePeriodLinesAndFillers) {
  // The list is filled up to twelve lines: 2 periods leave 10 blank ones, while 13 leave none and
  // must still all be printed.
  struct Case {
    const char* name;
    int periodusok;
    int ures;
  } cases[] = {{"two periods", 2, 10}, {"thirteen periods", 13, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one fixture; without this the days of the first would be added to the
    // second.
    for (auto& m : hmid) m.clear();
    // One leave day a week from January on; status 3 on the first, paid leave on the rest.
    for (int i = 0; i < c.periodusok; ++i) {
      // Each month takes four days, the 1st, 8th, 15th and 22nd, too far apart to join into one
      // period. For example i = 5 is 8 February and i = 12 is 1 April.
      const int ho = 1 + i / 4, nap = 1 + (i % 4) * 7;
      // A month already begun is taken up again, otherwise its earlier leave days would be lost.
      HMIDtype m = hmid[static_cast<size_t>(ho - 1)].empty() ? Munkaido(ho, 0, -1, 1) : hmid[static_cast<size_t>(ho - 1)][0];
      m.tipus[static_cast<size_t>(nap - 1)] = i == 0 ? 3 : 2;
      hmid[static_cast<size_t>(ho - 1)] = {m};
    }
    const std::string szoveg = Nyomtatas();
    EXPECT_EQ(Hanyszor(szoveg, "01.01-01.01"), 1);
    EXPECT_NE(szoveg.find("01.01-01.01   0   0    1"), std::string::npos);  // unpaid
    const std::string fizetett = std::to_string(c.periodusok - 1);
    // The paid total is right-aligned in three columns, so 1 needs two spaces before it and 12
    // needs one.
    EXPECT_NE(szoveg.find("Összesen:   " + std::string(3 - fizetett.size(), ' ') + fizetett + "   0    1"), std::string::npos);
    const size_t eleje = szoveg.find("nap nap  nap");
    const size_t vege = szoveg.find("Összesen:");
    int uresSorok = 0;
    // Steps from newline to newline between the column heading and the total. A line counts as a
    // filler when its first 26 characters are blank, whatever follows them.
    for (size_t p = szoveg.find('\n', eleje); p < vege; p = szoveg.find('\n', p + 1))
      if (szoveg.compare(p + 1, 2, "  ") == 0 && szoveg.compare(p + 1, 26, std::string(26, ' ')) == 0) ++uresSorok;
    EXPECT_EQ(uresSorok, c.ures);
  }
}

TEST_F(SzabadsagKarton, MissingLeaveRecordWarnsAndStillPrints) {
  vanSzab = false;
  const std::string szoveg = Nyomtatas();
  ASSERT_EQ(h::Messages().size(), 1u);
  EXPECT_NE(h::Messages()[0].find("Figyelem! A dolgozóhoz (1) még nincs tárolt szabadság adat!"), std::string::npos);
  EXPECT_EQ(Hanyszor(szoveg, "SZABADSÁGNYILVÁNTARTÁS"), 1);
}

TEST_F(SzabadsagKarton, PickerPrintsACardPerTickedRelationship) {
  jogviszonyok = {jv};
  // Called for the data files it writes; its text is dropped because the print file is read again
  // after the window has run.
  Nyomtatas();
  EXPECT_TRUE(TobbJVmodKesz(2));
  ui::Ablak<TTobbJVvalForm>().mit = 2;
  kit::Drive<TTobbJVvalForm>([&](TTobbJVvalForm& f) {
    h::ClickCheck(f.JVlista, 0);
    h::Click(f.RendbenGomb);
    h::Click(f.MegseGomb);
  });
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, "SZABADSÁGNYILVÁNTARTÁS"), 1);
  EXPECT_NE(szoveg.find("A munkavállaló neve      : Kovács Péter"), std::string::npos);
}

}  // namespace

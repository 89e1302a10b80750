// The tax-transfer register: its twenty lines, the filling of a month from the recorded payroll
// and the thousand-forint rounding that keeps the months adding up to the year.
#include <gtest/gtest.h>

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/Torzsadatok.h"
#include "payout/transfers/UtalasTabla.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

class UtalasTabla : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    UTALfile.Assign(UtalFajl());
  }

  bool Tolt(int ho, const std::string& munkaszam = "", const std::string& irsz = "") {
    UtalasFeltoltes o;
    o.honap = ho;
    o.munkaszam = munkaszam;
    o.iranyitoszam = irsz;
    return TablaFeltoltes(o);
  }
  std::vector<UTALtype> Sorok() { return kit::ReadRecords<UTALtype>(UtalFajl()); }
  // Value `v` of month `ho` (1..12) on line `sor` (1..20).
  double E(int sor, int ho, int v) { return Sorok().at(static_cast<size_t>(sor - 1)).ertek[ho - 1][v]; }
};

TEST_F(UtalasTabla, NewCompanyGetsTheTwentyLinesAndTheChosenMonth) {
  Ceg c;
  c.Dolgozo(1, "Kiss");
  c.Ir();
  BJtype r = Eredmeny(1);
  r.szocado = 27000;
  Honap(3, {r});
  ASSERT_TRUE(Tolt(3));
  const auto s = Sorok();
  ASSERT_EQ(s.size(), 20u);
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    const UTALtype& x = s[static_cast<size_t>(n - 1)];
    EXPECT_EQ(x.kod, BalraIgazit(std::to_string(n) + ".", 8));
    EXPECT_EQ(UtalasSorSzama(x), n);
    EXPECT_EQ(x.szamla.size(), 25u);
  }
  EXPECT_EQ(s[0].nev, "Egészségbiztosítási és munkaerő-piaci járulék beszedési szám");
  EXPECT_EQ(s[0].szamla, "10032000-06055981        ");
  EXPECT_EQ(s[0].adonem, 293);
  EXPECT_EQ(s[5].nev, "Magánszemélytől levont EHO (2012.02.29-ig)");
  EXPECT_EQ(s[15].adonem, 0);
  EXPECT_EQ(s[19].adonem, 193);
  EXPECT_EQ(E(8, 3, utal::Havi), 27000);
  EXPECT_EQ(E(8, 3, utal::Utalando), 27);
  EXPECT_EQ(E(8, 3, utal::Utalt), 27);
  EXPECT_EQ(E(8, 3, utal::Arany), 1);
  for (int ho : {1, 2, 4, 12}) {
    EXPECT_EQ(E(8, ho, utal::Havi), 0);
    EXPECT_EQ(E(8, ho, utal::Arany), 0);
  }
}

// A file without its 20 lines is checked line by line: a stale account or a missing tax type is
// rewritten from the table, the line's months kept.
TEST_F(UtalasTabla, TheStructureCheckRepairsAStaleAccountAndTaxType) {
  Ceg c;
  c.Dolgozo(1, "Kiss");
  c.Ir();
  Honap(3, {Eredmeny(1)});
  ASSERT_TRUE(Tolt(3));
  auto s = Sorok();
  const UTALtype ep3 = s[2], ep4 = s[3];
  s[2].szamla = BalraIgazit("10032000-99999999", 25);
  s[2].ertek[0][utal::Utalt] = 5;
  s[3].adonem = 0;
  s.pop_back();   // 19 lines: the check runs
  kit::WriteRecords<UTALtype>(UtalFajl(), s);
  ASSERT_TRUE(Tolt(3));
  s = Sorok();
  ASSERT_EQ(s.size(), 20u);
  EXPECT_EQ(s[2].szamla, ep3.szamla);
  EXPECT_EQ(s[2].ertek[0][utal::Utalt], 5);
  EXPECT_EQ(s[3].adonem, ep4.adonem);
}

TEST_F(UtalasTabla, ThousandsOfTheMonthsAddUpToTheRoundedYear) {
  Ceg c;
  c.Dolgozo(1, "Kiss");
  c.Ir();
  BJtype r = Eredmeny(1);
  r.Szakk = 1400;      // line 12
  r.kozteher = 1500;   // line 9, simplified employment: kept unrounded
  for (int ho = 1; ho <= 3; ++ho) {
    Honap(ho, {r});
    ASSERT_TRUE(Tolt(ho));
  }
  const double utalando[] = {1, 2, 1}, kerekitett[] = {1, 1, 1}, korrekcio[] = {0, 1, 0};
  for (int ho = 1; ho <= 3; ++ho) {
    SCOPED_TRACE(ho);
    EXPECT_EQ(E(12, ho, utal::Gorgetett), 1400.0 * ho);
    EXPECT_EQ(E(12, ho, utal::Utalando), utalando[ho - 1]);
    EXPECT_EQ(E(12, ho, utal::Kerekitett), kerekitett[ho - 1]);
    EXPECT_EQ(E(12, ho, utal::Korrekcio), korrekcio[ho - 1]);
    EXPECT_EQ(E(9, ho, utal::Utalando), 1.5);
    EXPECT_EQ(E(9, ho, utal::Kerekitett), 1.5);
    EXPECT_EQ(E(9, ho, utal::Korrekcio), 0);
  }
}

TEST_F(UtalasTabla, ResultsGoToTheLinesOfEmployeesOrOfSoleTraders) {
  Ceg c;
  c.Dolgozo(1, "Alkalmazott");
  c.Dolgozo(2, "Vállalkozó", 7);
  c.Ir();
  BJtype a = Eredmeny(1), v = Eredmeny(2);
  for (BJtype* r : {&a, &v}) {
    r->egbiztd = 7000;
    r->cskj_tegb = 500;
    r->MEPJD = 1500;
    r->nyugdd = 10000;
    r->cskj_nyj = 1000;
    r->szjam = 16000;
    r->szjakem = 1000;
    r->szocado = 27000;
    r->RehabKedvAlap = 10000;   // relief 2700
    r->EgyebSzochoKedv = 300;
    r->euszolg = 6930;
  }
  v.euszolg = 70;
  Honap(4, {a, v});
  ASSERT_TRUE(Tolt(4));
  struct Case {
    int sor;
    double havi;
  } cases[] = {{1, 8000}, {2, 9000}, {4, 15000}, {8, 24000}, {7, 7000},
               {13, 9000}, {14, 8000}, {15, 24000}, {16, 15000}, {3, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.sor);
    EXPECT_EQ(E(k.sor, 4, utal::Havi), k.havi);
  }
  // The sole traders' lines keep forints: transferred = obligation + revision, ratio on it.
  EXPECT_EQ(E(14, 4, utal::Utalt), 8000);
  EXPECT_EQ(E(14, 4, utal::Arany), 1);
}

TEST_F(UtalasTabla, ItemLinesAddOrSubtractByTheirCodes) {
  Ceg c;
  c.Dolgozo(1, "Alkalmazott");
  c.Dolgozo(2, "Nyugdíjas").azon = "3-20-140101-001";
  c.Dolgozo(3, "Vállalkozó", 22);
  c.Dolgozo(4, "Státusz tíz").azon = "A-20-140101-001";
  c.Dolgozo(5, "Státusz egy").azon = "1-20-140101-001";
  c.Ir();
  Honap(5, {Eredmeny(1), Eredmeny(2), Eredmeny(3)},
        {Tetel(1, "6103", 100), Tetel(1, "4301", 40), Tetel(1, "2016", 5), Tetel(1, "214", 7),
         Tetel(1, "2011", 3), Tetel(1, "4104", 9), Tetel(1, "5111", 11), Tetel(2, "2017", 13),
         Tetel(3, "214", 17), Tetel(3, "4302", 19), Tetel(3, "6104", 23), Tetel(3, "6102", 1000),
         Tetel(4, "2018", 29), Tetel(5, "2016", 31)});
  ASSERT_TRUE(Tolt(5));
  struct Case {
    int sor;
    double havi;
  } cases[] = {{4, 100}, {8, -40}, {10, 5}, {17, 7}, {11, 3}, {18, 9}, {5, 11},
               {20, 13 + 29 + 31}, {13, 17}, {15, -19}, {16, 23}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.sor);
    EXPECT_EQ(E(k.sor, 5, utal::Havi), k.havi);
  }
}

TEST_F(UtalasTabla, WorkNumberShareAndPostcodeFilter) {
  Ceg c;
  c.Dolgozo(1, "Budai", 0, "1011");
  c.Dolgozo(2, "Pesti", 0, "1234");
  c.Dolgozo(3, "Vidéki", 0, "2100");
  c.Ir();
  std::vector<BJtype> e;
  for (int k = 1; k <= 3; ++k) {
    e.push_back(Eredmeny(k));
    e.back().Szakk = 1000.0 * k;
  }
  Honap(6, e, {Tetel(1, "4104", 100)});
  MSZHtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.kod = "M12";
  m.arany = 40;
  kit::WriteRecords<MSZHtype>(MSZHFajl(6), {m});
  ASSERT_TRUE(Tolt(6, "M12"));
  EXPECT_DOUBLE_EQ(E(12, 6, utal::Havi), 400);
  EXPECT_DOUBLE_EQ(E(18, 6, utal::Havi), 40);
  ASSERT_TRUE(Tolt(6, "M1"));   // "M1" does not collect "M12"
  EXPECT_DOUBLE_EQ(E(12, 6, utal::Havi), 0);
  ASSERT_TRUE(Tolt(6, "", "1"));
  EXPECT_EQ(E(12, 6, utal::Havi), 3000);
  ASSERT_TRUE(Tolt(6, "", "2"));
  EXPECT_EQ(E(12, 6, utal::Havi), 3000);
}

TEST_F(UtalasTabla, RefillingAMonthKeepsTheOtherMonthsTransfers) {
  Ceg c;
  c.Dolgozo(1, "Kiss");
  c.Ir();
  BJtype r = Eredmeny(1);
  r.Szakk = 5000;
  Honap(1, {r});
  Honap(2, {r});
  ASSERT_TRUE(Tolt(1));
  ASSERT_TRUE(Tolt(2));
  // The operator records what was really paid in January and a revision in February.
  auto s = Sorok();
  s[11].ertek[0][utal::Utalt] = 4;
  s[11].ertek[1][utal::Revizio] = 2;
  s[11].ertek[1][utal::Utalt] = 99;
  kit::WriteRecords(UtalFajl(), s);
  ASSERT_TRUE(Tolt(2));
  EXPECT_EQ(E(12, 1, utal::Utalt), 4);
  EXPECT_EQ(E(12, 1, utal::Arany), 0.8);
  EXPECT_EQ(E(12, 2, utal::Utalt), 7);   // to transfer 5 + revision 2
  EXPECT_EQ(E(12, 2, utal::Arany), 1);
}

TEST_F(UtalasTabla, MissingRelationshipLeavesTheRegisterAsItWas) {
  Ceg c;
  c.Dolgozo(1, "Kiss");
  c.Ir();
  BJtype r = Eredmeny(1);
  r.Szakk = 5000;
  Honap(2, {r});
  ASSERT_TRUE(Tolt(2));
  const auto elotte = kit::ReadBytes(UtalFajl());
  r.Szakk = 8000;
  Honap(2, {r, Eredmeny(9, 2)});
  EXPECT_FALSE(Tolt(2));
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Havi utalás lista feltöltésekor nem találom a rögzített havi összesítő "
                          "adathoz tartozó jogviszonyt (9/2)!"));
  Honap(2, {r}, {Tetel(8, "4104", 1)});
  EXPECT_FALSE(Tolt(2));
  EXPECT_TRUE(h::WasShownContaining("részletező adathoz tartozó jogviszonyt (8/1)!"));
  EXPECT_EQ(kit::ReadBytes(UtalFajl()), elotte);
}

TEST_F(UtalasTabla, SupportReliefFallsAQuarterAtEachAnniversary) {
  struct Case {
    const char* nev;
    const char* kezdet;
    const char* belep;
    int honap;
    double kedvezmeny;
  } cases[] = {
      {"before the first anniversary", "2014.06.10", "2014.06.10", 3, 31000},
      {"first anniversary on the 11th", "2014.03.10", "2014.03.10", 3, 10000 + 15750},
      {"second year", "2013.06.10", "2013.06.10", 3, 23250},
      {"fourth anniversary inside", "2011.03.10", "2011.03.10", 3, 2500},
      {"after the fourth", "2010.06.10", "2010.06.10", 3, 0},
      {"entered mid-month", "2014.06.10", "2015.03.20", 3, 31000},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.nev);
    EXPECT_DOUBLE_EQ(TamogatasiKedvezmeny(k.kezdet, k.belep, UresDatum, k.honap, 31000), k.kedvezmeny);
  }
}

TEST_F(UtalasTabla, SupportReliefReducesLineSeven) {
  Ceg c;
  c.Dolgozo(1, "Támogatott", 55);
  c.munkak[0].TamNFA = 1;
  c.munkak[0].TamKezd = "2014.03.10";
  c.Dolgozo(2, "Rosszul", 55);
  c.munkak[1].TamNFA = 1;
  c.munkak[1].TamKezd = "    .03.10";
  c.Ir();
  BJtype a = Eredmeny(1), b = Eredmeny(2);
  a.euszolg = 40000;
  Honap(3, {a, b}, {Tetel(1, "3121", 31000), Tetel(2, "3121", 5000)});
  ASSERT_TRUE(Tolt(3));
  EXPECT_EQ(E(7, 3, utal::Havi), 40000 - 25750);
  EXPECT_TRUE(h::WasShown("Hibás a támogatás kezdetének beállítása Rosszul Anna dolgozó esetében"));
}

// The register reads only the fields it needs of the relationships and job entries and sorts
// them by key: whatever order the files hold them in, a key stands for the first relationship
// of it, and the job entry in force at the end of the month is the last valid one of the
// employee's entries in file order, as when the whole records are read.
TEST_F(UtalasTabla, MasterRecordsCountWhateverTheirFileOrder) {
  Ceg c;
  c.Dolgozo(1, "Egyes", 0, "1011");
  c.Dolgozo(2, "Vállalkozó", 7, "1011");
  c.Dolgozo(3, "Hármas", 0, "2100");
  const JVtype egyes = c.jogviszonyok[0], vallalkozo = c.jogviszonyok[1], harmas = c.jogviszonyok[2];
  JVtype masodik = harmas, ismetelt = vallalkozo;
  masodik.jvssz = 2;
  ismetelt.jelleg = 0;  // the same key later in the file: never the one found
  c.jogviszonyok = {masodik, harmas, vallalkozo, ismetelt, egyes};
  // Employee 3's first relationship has two open entries; from March the later one in the file,
  // at a postcode of 1, is in force. Its second relationship works at a postcode of 2.
  const JVMtype m1 = c.munkak[0], m2 = c.munkak[1], m3 = c.munkak[2];
  JVMtype m3b = m3, marcius = m3;
  m3b.jvssz = 2;
  marcius.JVMssz = 2;
  marcius.JVMkezd = "2015.03.01";
  marcius.mhirsz = "1011";
  c.munkak = {m3, m1, m3b, m2, marcius};
  c.Ir();

  BJtype a = Eredmeny(1), v = Eredmeny(2), h1 = Eredmeny(3), h2 = Eredmeny(3, 2);
  a.Szakk = 1;
  v.szjam = 100;
  h1.Szakk = 1000;
  h2.Szakk = 10000;
  Honap(2, {a, v, h1, h2});
  Honap(3, {a, v, h1, h2});
  struct Case {
    int ho;
    const char* irsz;
    double szakk, evSzja, szja;
  } cases[] = {{3, "", 11001, 100, 0}, {3, "1", 1001, 100, 0}, {3, "2", 10000, 0, 0},
               {2, "1", 1, 100, 0},       {2, "2", 11000, 0, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.ho) + "/" + k.irsz);
    ASSERT_TRUE(Tolt(k.ho, "", k.irsz));
    EXPECT_EQ(E(12, k.ho, utal::Havi), k.szakk);
    EXPECT_EQ(E(16, k.ho, utal::Havi), k.evSzja);
    EXPECT_EQ(E(4, k.ho, utal::Havi), k.szja);
    // The same as from the whole records, byte for byte.
    const auto kivonatbol = kit::ReadBytes(UtalFajl());
    UtalasFeltoltes o;
    o.honap = k.ho;
    o.iranyitoszam = k.irsz;
    ASSERT_TRUE(TablaFeltoltes(o, Torzsadatok::Beolvasas(true, false, false)));
    EXPECT_EQ(kit::ReadBytes(UtalFajl()), kivonatbol);
  }
}

}  // namespace

// The personal income tax and allowances table: the recomputed tax and its mark, what is gathered
// for each relationship over the year, the pages of the plain and the detailed form.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "statistics/StatAdatok.h"
#include "statistics/taxtables/AdokesKedvezmenyek.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

TEST(AdokesKedvEllenorzes, RecomputedTaxAndMark) {
  struct Case {
    const char* name;
    double c, a, e, f, g;   // tax base, family allowance base, disability allowance, separate base, deducted
    double T, S, K;         // recomputed tax, allowed disability allowance, separately taxed tax
    const char* jel;
  } cases[] = {
      {"nothing recorded", 0, 0, 0, 0, 0, 0, 0, 0, ""},
      {"deducted exactly", 300000, 100000, 0, 0, 32000, 32000, 0, 0, ""},
      {"tax rounded half away from zero", 100003.125, 0, 0, 0, 16001, 16001, 0, 0, ""},
      {"disability allowance capped at the tax", 50000, 0, 12000, 0, 0, 8000, 8000, 0, ""},
      {"short by exactly 10,000", 100000, 0, 0, 0, 6000, 16000, 0, 0, "-"},
      {"short by 10,000.5", 100000, 0, 0, 0, 5999.5, 16000, 0, 0, "-!!!"},
      {"short by half a forint", 100000, 0, 0, 0, 15999.5, 16000, 0, 0, "-"},
      {"short by less than half a forint", 100000, 0, 0, 0, 15999.6, 16000, 0, 0, ""},
      {"deducted too much", 100000, 0, 0, 0, 40000, 16000, 0, 0, "+"},
      {"over by 20,000 is no alarm", 100000, 0, 2000, 0, 34000, 16000, 2000, 0, "+"},
      // The deduction holds the separately taxed tax: weighed against the whole tax recomputed.
      {"separately taxed, deducted exactly", 100000, 0, 0, 50000, 24000, 16000, 0, 8000, ""},
      {"separately taxed hides no shortfall", 100000, 0, 0, 50000, 20000, 16000, 0, 8000, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdokesKedvOsszegek ev;
    ev.adoalap = c.c;
    ev.csaladiAlap = c.a;
    ev.sulyosFogy = c.e;
    ev.kulonAlap = c.f;
    ev.levont = c.g;
    const AdokesKedvEllenorzes k = AdokesKedvEllenoriz(ev);
    EXPECT_DOUBLE_EQ(k.szamoltSzja, c.T);
    EXPECT_DOUBLE_EQ(k.fogyKedv, c.S);
    EXPECT_DOUBLE_EQ(k.kulonSzja, c.K);
    EXPECT_DOUBLE_EQ(k.szamoltOsszes, c.K + c.T - c.S);
    EXPECT_EQ(k.jel, c.jel);
  }
}

JRtype T(int32_t ssz, int32_t jvssz, const std::string& kod, double alap, double ertek) {
  JRtype t = Tetel(ssz, kod, ertek);
  t.jvssz = jvssz;
  t.sz_alap = alap;
  return t;
}

BJtype E(int32_t ssz, int32_t jvssz, double adoalap, double szjam, double szjakem = 0, double kifizal = 0,
         double szjak = 0, double szjakek = 0) {
  BJtype b = Eredmeny(ssz, adoalap);
  b.jvssz = jvssz;
  b.adoalap = adoalap;
  b.szjam = szjam;
  b.szjakem = szjakem;
  b.kifizal = kifizal;
  b.szjak = szjak;
  b.szjakek = szjakek;
  return b;
}

DOLGSZABtype Szab(int32_t ssz, std::vector<std::pair<bool, double>> gyermekek) {
  DOLGSZABtype d;
  d.ssz = ssz;
  for (size_t k = 0; k < gyermekek.size(); ++k) {
    d.jogosult[k] = gyermekek[k].first;
    d.mert[k] = gyermekek[k].second;
  }
  return d;
}

class SzjaKedvezmenyTabla : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2016, 1, 15);
    MunkaDatum = "2016.01.15";
    kit::PreviewClosesAtOnce();
    h::Reset();
  }
  // Kovács has two relationships; relationship 9/1 has no employee; Szabó has two, the second with
  // separately taxed income; Tóth's is simplified employment.
  void Ceg() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"),
                      std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(2, "  Szabó"), Dolgozo(3, "Tóth")});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"),
                      std::vector<JVtype>{Jogviszony(1), Jogviszony(9), Jogviszony(2), Jogviszony(2, 1, 2),
                                          Jogviszony(3, 47), Jogviszony(1, 1, 2)});
    // Szabó's first leave record counts: two of its children are entitled.
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"),
                      std::vector<DOLGSZABtype>{Szab(1, {{false, 10000}}), Szab(2, {{true, 10000}, {false, 5000}, {true, 6000}}),
                                                Szab(2, {{true, 99999}})});
    kit::WriteRecords(EvFajl("BERD01.DTA"),
                      std::vector<JRtype>{T(1, 1, "6200    ", 66670, 10667), T(1, 1, "62001", 5000, 800),
                                          T(9, 1, "6200", 66670, 10667), T(3, 1, "6200", 1000, 160)});
    kit::WriteRecords(EvFajl("BERD02.DTA"), std::vector<JRtype>{T(1, 1, "6200", 66670, 10667)});
    kit::WriteRecords(EvFajl("BERD03.DTA"), std::vector<JRtype>{T(2, 1, "6204", 0, 5000), T(2, 1, "62041", 0, 2000)});
    kit::WriteRecords(EvFajl("BERJ01.DTA"), std::vector<BJtype>{E(1, 1, 300000, 37333), E(9, 1, 1, 1), E(3, 1, 50000, 8000)});
    kit::WriteRecords(EvFajl("BERJ02.DTA"), std::vector<BJtype>{E(1, 1, 300000, 37333)});
    kit::WriteRecords(EvFajl("BERJ03.DTA"), std::vector<BJtype>{E(2, 1, 100000, 16000, 5000), E(1, 2, 200000, 0)});
    // Two calculations of one month add up.
    kit::WriteRecords(EvFajl("BERJ12.DTA"), std::vector<BJtype>{E(2, 2, 150000, 24000, 0, 50000, 8000),
                                                                 E(2, 2, 50000, 8000, 0, 0, 500, 500)});
  }
};

TEST_F(SzjaKedvezmenyTabla, GathersEachRelationshipsYear) {
  Ceg();
  std::vector<int> allas;
  const auto sorok = AdokesKedvGyujtes([&allas](int p) { allas.push_back(p); });
  EXPECT_EQ(allas, (std::vector<int>{17, 33, 50, 67, 83, 100}));
  ASSERT_EQ(sorok.size(), 4u);
  // The relationship without an employee is left out silently and the next one has its own name.
  EXPECT_TRUE(h::Messages().empty());
  struct Case {
    int32_t ssz, jvssz;
    const char* nev;
    int gyermek;
    double jogosult, a, b, c, d, e, f, h, g;
  } cases[] = {
      {1, 1, "Kovács Anna                ", 0, 0, 133340, 21334, 600000, 74666, 0, 0, 0, 74666},
      {2, 1, "Szabó Anna                 ", 2, 16000, 0, 0, 100000, 16000, 7000, 0, 0, 11000},
      {2, 2, "Szabó Anna                 ", 2, 16000, 0, 0, 200000, 32000, 0, 50000, 8500, 40000},
      {1, 2, "Kovács Anna                ", 0, 0, 0, 0, 200000, 0, 0, 0, 0, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const AdokesKedvSor& s = sorok[i];
    SCOPED_TRACE(s.nev);
    EXPECT_EQ(s.ssz, c.ssz);
    EXPECT_EQ(s.jvssz, c.jvssz);
    EXPECT_EQ(s.nev, c.nev);
    EXPECT_EQ(s.gyermek, c.gyermek);
    EXPECT_DOUBLE_EQ(s.jogosultOsszeg, c.jogosult);
    EXPECT_DOUBLE_EQ(s.ev.csaladiAlap, c.a);
    EXPECT_DOUBLE_EQ(s.ev.csaladi, c.b);
    EXPECT_DOUBLE_EQ(s.ev.adoalap, c.c);
    EXPECT_DOUBLE_EQ(s.ev.szja, c.d);
    EXPECT_DOUBLE_EQ(s.ev.sulyosFogy, c.e);
    EXPECT_DOUBLE_EQ(s.ev.kulonAlap, c.f);
    EXPECT_DOUBLE_EQ(s.ev.kulonSzja, c.h);
    EXPECT_DOUBLE_EQ(s.ev.levont, c.g);
  }
  // The months stay apart: Kovács's allowance in January and February, Szabó's disability in March.
  EXPECT_DOUBLE_EQ(sorok[0].honapok[1].csaladi, 10667);
  EXPECT_DOUBLE_EQ(sorok[0].honapok[2].adoalap, 0);
  EXPECT_DOUBLE_EQ(sorok[1].honapok[2].sulyosFogy, 7000);
  EXPECT_DOUBLE_EQ(sorok[2].honapok[11].levont, 40000);
}

TEST_F(SzjaKedvezmenyTabla, DetailedMatchesItsReferencePrint) {
  Ceg();
  AdokesKedvezmenyek(true);
  EXPECT_FALSE(elforgatas);
  // Four relationships of fourteen lines: the page closes after the fourth one's January.
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/szja_kedvezmenyek.txt",
                                 kit::GoldenText::Utf8));
}

TEST_F(SzjaKedvezmenyTabla, PlainFormHasTwoLinesARelationshipAndPagesAfterFiftyLines) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  for (int k = 1; k <= 30; ++k) {
    d.push_back(Dolgozo(k, "Dolgozó"));
    j.push_back(Jogviszony(k));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  NyomtatasKezdes();
  AdokesKedvNyomtatas(AdokesKedvGyujtes(), false);
  NyomtatasVege();
  const std::string n = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(n.find("január"), std::string::npos);
  EXPECT_EQ(n.find("<b>  SSz."), std::string::npos);
  // The header's six lines and 23 relationships of two lines: the counter passes 50 at the 23rd.
  const size_t lap = n.find("<FF>");
  ASSERT_NE(lap, std::string::npos);
  EXPECT_NE(n.rfind("\n    23  1 Dolgozó Anna", lap), std::string::npos);
  EXPECT_EQ(n.find("\n    24  1 Dolgozó Anna"), n.find("\n", n.find("----", n.find(" oldal:  2"))));
  EXPECT_EQ(n.find(" oldal:  3"), std::string::npos);
  // The last page is closed with its rule like the first.
  EXPECT_NE(n.find("    30  1 Dolgozó Anna"), std::string::npos);
  EXPECT_EQ(n.find("  ---", n.find("    30  1 Dolgozó Anna")), n.find("  ---", n.rfind("( számolt SZJA")));
}

TEST_F(SzjaKedvezmenyTabla, NoRelationshipsPrintsNoPage) {
  NyomtatasKezdes();
  AdokesKedvNyomtatas(AdokesKedvGyujtes(), true);
  NyomtatasVege();
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()).find("oldal:"), std::string::npos);
}

}  // namespace

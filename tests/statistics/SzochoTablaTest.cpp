// The yearly social contribution tax and allowance table: what each group sums, who is listed and
// who printed, the page foot's running totals, and the printout.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/yearly/SzochoTabla.h"
#include "statistics/yearly/TSzochoForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

BJtype Szocho(int32_t ssz, double alap, double ado, double rehabAlap = 0, double egyeb = 0) {
  BJtype r = Eredmeny(ssz, alap);
  r.TBalap = alap;
  r.szocado = ado;
  r.RehabKedvAlap = rehabAlap;
  r.EgyebSzochoKedv = egyeb;
  return r;
}

class SocialTaxTable : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 12, 10);
    kit::PreviewClosesAtOnce();
  }
  // 1 Kovács: two months with a START card line and an individual calculation in March.
  // 2 Szabó: a rehabilitation allowance only. 3 Tóth: a sole trader with results.
  // 4 has no employee. 5 Nagy: a retired member (kind 6), never listed.
  // 6 Kiss: nothing recorded. 7 Varga: workplace 2040.
  void Ceg() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"),
                      std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó"), Dolgozo(3, "Tóth"),
                                                Dolgozo(5, "Nagy"), Dolgozo(6, "Kiss"), Dolgozo(7, "Varga")});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"),
                      std::vector<JVtype>{Jogviszony(1), Jogviszony(2), Jogviszony(3, 7), Jogviszony(4),
                                          Jogviszony(5, 6), Jogviszony(6), Jogviszony(7)});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"),
                      std::vector<JVMtype>{Munka(1), Munka(2), Munka(3), Munka(4), Munka(5), Munka(6),
                                           Munka(7, 1, 0, 40, 8, 1, "2040")});
    BJtype egyedi = Szocho(1, 10000, 2700, 0, 500);
    egyedi.hanyadik = 2;
    kit::WriteRecords(EvFajl("BERJ01.DTA"),
                      std::vector<BJtype>{Szocho(1, 200000, 54000), Szocho(2, 0, 0, 100001), Szocho(3, 90000, 24300),
                                          Szocho(4, 50000, 13500), Szocho(5, 80000, 21600), Szocho(7, 1000, 270)});
    kit::WriteRecords(EvFajl("BERJ03.DTA"), std::vector<BJtype>{Szocho(1, 210000, 56700), egyedi});
    kit::WriteRecords(EvFajl("BERD03.DTA"),
                      std::vector<JRtype>{Tetel(1, "43011", 21000), Tetel(1, "43021", 6000), Tetel(1, "4303", 999),
                                          Tetel(3, "43011", 7000)});
  }
  const SzochoSor* Ki(const SzochoEredmeny& e, int32_t ssz) {
    for (const auto& s : e.sorok)
      if (s.ssz == ssz) return &s;
    return nullptr;
  }
};

TEST_F(SocialTaxTable, GroupsSumTheRecordedResultsByMonth) {
  Ceg();
  const SzochoEredmeny e = SzochoGyujtes("");
  const SzochoSor* k = Ki(e, 1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->nev, BalraIgazitVag("Kovács Anna", 20));
  // March holds the individual calculation too.
  EXPECT_DOUBLE_EQ(k->g[kSzAlap][2], 220000);
  EXPECT_DOUBLE_EQ(k->g[kSzAlap][kSzEv], 420000);
  EXPECT_DOUBLE_EQ(k->g[kSzAdo][kSzEv], 54000 + 56700 + 2700);
  EXPECT_DOUBLE_EQ(k->g[kSzEgyeb][2], 500);
  // "4303" is no START card line.
  EXPECT_DOUBLE_EQ(k->g[kSzStart][2], 27000);
  EXPECT_DOUBLE_EQ(k->g[kSzBerkomp][kSzEv] + k->g[kSzJarTam][kSzEv], 0);
  // 27 % of the recorded base, rounded per record: 27000.27 -> 27000.
  ASSERT_NE(Ki(e, 2), nullptr);
  EXPECT_DOUBLE_EQ(Ki(e, 2)->g[kSzRehab][0], 27000);
  // The sole trader is listed, with nothing summed; the retired member is not listed.
  ASSERT_NE(Ki(e, 3), nullptr);
  EXPECT_DOUBLE_EQ(Ki(e, 3)->g[kSzAlap][kSzEv] + Ki(e, 3)->g[kSzStart][kSzEv], 0);
  EXPECT_FALSE(SzochoNyomtatando(*Ki(e, 3)));
  EXPECT_EQ(Ki(e, 5), nullptr);
  // The relationship without an employee is skipped, the others still follow it.
  EXPECT_EQ(Ki(e, 4), nullptr);
  ASSERT_EQ(e.hianyzoDolgozo.size(), 1u);
  EXPECT_EQ(e.hianyzoDolgozo[0], std::make_pair(4, 1));
  EXPECT_NE(Ki(e, 6), nullptr);
  EXPECT_EQ(e.sorok.size(), 5u);
}

TEST_F(SocialTaxTable, PostcodePrefixOfTheYearEndJobEntry) {
  Ceg();
  struct Case {
    const char* irsz;
    size_t db;
  } cases[] = {{"", 5}, {"2", 1}, {"20", 1}, {"1", 4}, {"3", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.irsz);
    EXPECT_EQ(SzochoGyujtes(c.irsz).sorok.size(), c.db);
  }
  // A job entry without a postcode is left out whenever a prefix is typed.
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1, 1, 0, 40, 8, 1, "")});
  EXPECT_EQ(SzochoGyujtes("1").sorok.size(), 0u);
}

TEST_F(SocialTaxTable, TableMatchesItsReferencePrint) {
  Ceg();
  SzochoTabla("");
  ASSERT_EQ(h::Messages().size(), 1u);
  EXPECT_EQ(h::Messages()[0], "Nem találom a jogviszonyhoz tartozó dolgozót (4/1! Kérjen segítséget a forgalmazótól!");
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(t, "statistics/data/szocho_tabla.txt", kit::GoldenText::Utf8));
  // The rehabilitation-only relationship is printed; the sole trader and the empty one are not.
  EXPECT_NE(t.find("Szabó Anna"), std::string::npos);
  EXPECT_EQ(t.find("Tóth Anna"), std::string::npos);
  EXPECT_EQ(t.find("Kiss Anna"), std::string::npos);
}

TEST_F(SocialTaxTable, FootCarriesTheRunningTotalsOfEveryPageSoFar) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  std::vector<BJtype> r;
  for (int i = 1; i <= 30; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    j.push_back(Jogviszony(i));
    r.push_back(Szocho(i, 1000, 270, 0, 10));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  kit::WriteRecords(EvFajl("BERJ05.DTA"), r);
  const SzochoEredmeny e = SzochoGyujtes("");
  NyomtatasKezdes();
  SzochoNyomtatas(e, 56);
  NyomtatasVege();
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const size_t lap = t.find("<FF>");
  ASSERT_NE(lap, std::string::npos);
  // Three lines a block after a header of 15: the 14th block passes 56 and closes the page.
  const std::string elso = t.substr(0, lap);
  size_t blokk = 0;
  for (size_t p = elso.find("Dolgozó Anna"); p != std::string::npos; p = elso.find("Dolgozó Anna", p + 1)) ++blokk;
  EXPECT_EQ(blokk, 14u);
  const auto fizetendo = [](const std::string& s, size_t p) {
    p = s.rfind("Ténylegesen fizetendő", p);
    return p == std::string::npos ? std::string() : s.substr(p, s.find('\n', p) - p);
  };
  // 14 blocks of 260 in May, then the year's column.
  EXPECT_EQ(fizetendo(elso, std::string::npos).substr(29 + 4 * 9), "   3'640        0        0        0        0        0        0        0      3'640");
  // The last foot: the year's net tax of everybody, 30 × (270 - 10); every page has its foot.
  EXPECT_EQ(fizetendo(t, std::string::npos).substr(29 + 4 * 9, 8), "   7'800");
  size_t labak = 0;
  for (size_t p = t.find("Szocho alap összesen"); p != std::string::npos; p = t.find("Szocho alap összesen", p + 1)) ++labak;
  EXPECT_EQ(labak, 3u);
}

// Each month's tax of a relationship goes under the one allowance that reduced it; the rows add up
// to the tax of the foot.
TEST_F(SocialTaxTable, TheDevelopmentBreakdownSplitsEachMonthsTaxByItsAllowance) {
  struct Eset {
    const char* nev;
    int csoport;   // the allowance given in January, -1: none
    int csoport2;  // a second one, -1: none
    SzochoBontas sor;
  } esetek[] = {
      {"no allowance", -1, -1, kBontasNincs},
      {"START card", kSzStart, -1, kBontasStartRehab},
      {"rehabilitation card", kSzRehab, -1, kBontasStartRehab},
      {"other", kSzEgyeb, -1, kBontasEgyeb},
      {"START and other", kSzStart, kSzEgyeb, kBontasTobb},
  };
  for (const Eset& c : esetek) {
    SCOPED_TRACE(c.nev);
    SzochoEredmeny e;
    SzochoSor s;
    s.g[kSzAdo][0] = 27000;
    s.g[kSzAdo][1] = 13500;   // February without an allowance
    s.g[kSzAdo][kSzEv] = 40500;
    for (int g : {c.csoport, c.csoport2})
      if (g >= 0) s.g[g][0] = s.g[g][kSzEv] = 1000;
    e.sorok = {s, SzochoSor{}};   // one with nothing recorded: not on paper, not counted
    const SzochoBontasSorok b = SzochoKedvezmenyBontas(e);
    for (int sor = 0; sor < kBontasDb; ++sor) {
      const double jan = sor == c.sor ? 27000 : 0;
      const double feb = sor == kBontasNincs ? 13500 : 0;
      EXPECT_EQ(b[sor][0], jan) << sor;
      EXPECT_EQ(b[sor][1], feb) << sor;
      EXPECT_EQ(b[sor][kSzEv], jan + feb) << sor;
    }
  }
}

TEST_F(SocialTaxTable, OnlyADevelopmentInstallationPrintsTheBreakdown) {
  Ceg();
  SzochoTabla("");
  std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(t.find("bontása a csökkentő kedvezmények szerint"), std::string::npos);

  TelepitesiBeallitasMentes("fejleszto_munkakonyvtar", W);
  SzochoTabla("");
  t = kit::PrintFileText(NyomtatFajlNev());
  const size_t bontas = t.find("Szoc. hozzájár. adó bontása a csökkentő kedvezmények szerint (fejlesztői kimutatás)");
  ASSERT_NE(bontas, std::string::npos) << t;
  EXPECT_GT(bontas, t.rfind("Ténylegesen fizetendő"));
  // Kovács and Varga had no allowance in January; Kovács's March had a START card and another.
  const auto sor = [&](const std::string& cimke) {
    const size_t p = t.find(cimke, bontas);
    return p == std::string::npos ? std::string() : t.substr(p, t.find('\n', p) - p);
  };
  EXPECT_EQ(sor("Adó kedvezmény nélkül").substr(29, 9), "  54'270 ");
  EXPECT_EQ(sor("Adó több kedvezménnyel").substr(29 + 2 * 9, 9), "  59'400 ");
  EXPECT_NE(sor("Adó START/REHAB kedvezménnyel"), "");
}

TEST_F(SocialTaxTable, NoRelationshipsPrintsNothing) {
  SzochoTabla("");
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), "");
}

TEST_F(SocialTaxTable, DialogNarrowsToThePostcodeAndClosesTheWorkNumber) {
  Ceg();
  kit::Drive<TSzochoForm>([](TSzochoForm& f) {
    EXPECT_FALSE(f.EMSZ.Enabled);
    EXPECT_FALSE(f.LMSZ.Enabled);
    h::Type(f.EIrsz, "2");
    h::Click(f.RendbenGomb);
  });
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Varga Anna"), std::string::npos);
  EXPECT_EQ(t.find("Kovács Anna"), std::string::npos);
  // Shown again, it starts empty.
  kit::Drive<TSzochoForm>([](TSzochoForm& f) {
    EXPECT_EQ(f.EIrsz.Text, "");
    h::Click(f.MegseGomb);
  });
}

}  // namespace

// Monthly totals of over a million forints outgrow the month columns: the foot put them in as bare
// digits beside the grouped figures of the lines. They keep their separators on two lines.
TEST_F(SocialTaxTable, FootTotalsWiderThanTheirColumnsKeepTheirSeparators) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  for (int i = 1; i <= 4; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    j.push_back(Jogviszony(i));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  for (const char* ho : {"BERJ05.DTA", "BERJ06.DTA"})
    kit::WriteRecords(EvFajl(ho), std::vector<BJtype>{Szocho(1, 342500, 92475, 0, 0), Szocho(2, 342500, 92475, 0, 0),
                                                     Szocho(3, 342500, 92475, 0, 0), Szocho(4, 342500, 92475, 0, 0)});
  NyomtatasKezdes();
  SzochoNyomtatas(SzochoGyujtes(""), 56);
  NyomtatasVege();
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const size_t p = t.find("Szocho alap összesen");
  ASSERT_NE(p, std::string::npos);
  const std::string elso = t.substr(p, t.find('\n', p) - p);
  const size_t k = t.find('\n', p) + 1;
  const std::string masodik = t.substr(k, t.find('\n', k) - k);
  EXPECT_NE((elso + masodik).find("1'370'000"), std::string::npos) << elso << "\n" << masodik;
  EXPECT_NE((elso + masodik).find("2'740'000"), std::string::npos) << elso << "\n" << masodik;
  EXPECT_EQ((elso + masodik).find("1370000"), std::string::npos);
}

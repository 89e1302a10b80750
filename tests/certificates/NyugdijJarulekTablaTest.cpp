#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/pension/NY29.h"
#include "certificates/pension/NyugdijJarulekTabla.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

std::vector<std::string> Sorai(const std::string& szoveg, const std::string& kezdet) {
  std::vector<std::string> v;
  for (size_t p = 0, q; p < szoveg.size(); p = q + 1) {
    q = szoveg.find('\n', p);
    if (q == std::string::npos) q = szoveg.size();
    const std::string sor = szoveg.substr(p, q - p);
    if (sor.find(kezdet) != std::string::npos) v.push_back(sor);
  }
  return v;
}

class NyugdijJarulekTabla : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jogviszonyok.clear();
  }
  // Relationship `jvssz` of employee 1 with a base of `alap` in months `tol`..`ig`, 10 per cent
  // contribution and `kedvezmeny` allowance a month.
  void Jogviszony(int32_t jvssz, double alap, int tol, int ig, double kedvezmeny) {
    JVtype j = kit::Kilepo::Jogviszony(jvssz, "1-20-150101-00" + std::to_string(jvssz));
    jogviszonyok.push_back(j);
    for (int ho = tol; ho <= ig; ++ho) {
      BJtype r;
      r.ssz = 1;
      r.jvssz = jvssz;
      r.anyugdd = alap;
      r.nyugdd = alap * 0.1;
      r.cskj_nyj = kedvezmeny;
      berj[static_cast<size_t>(ho - 1)].push_back(r);
    }
  }
  std::string Tabla() {
    Iras();
    EXPECT_TRUE(LevontNYJtable());
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// Three relationships on one page: one with the allowance (three lines), one without (two), one
// with nothing at all (none), an amount too wide for its grouping, the totals and a page break.
TEST_F(NyugdijJarulekTabla, OnePageMatchesItsGoldenPrint) {
  Jogviszony(1, 300000, 1, 12, 5000);
  Jogviszony(2, 150000, 3, 8, 0);
  Jogviszony(3, 0, 1, 12, 0);
  berj[11].front().anyugdd = 12345678;
  const std::string szoveg = Tabla();
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/nyugdijjarulek_tabla.txt", kit::GoldenText::Utf8));
  EXPECT_EQ(Hanyszor(szoveg, "- ny.b. járulék"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "- csl.ny.jár.kedv."), 1);
  EXPECT_NE(szoveg.find("12345678"), std::string::npos);
}

TEST_F(NyugdijJarulekTabla, CompanyYearWithoutRelationshipsGivesAnEmptyPrintFile) {
  EXPECT_EQ(Tabla(), "");
}

// With more relationships than a page holds every page ends with the totals so far.
TEST_F(NyugdijJarulekTabla, EveryPageEndsWithTheRunningTotals) {
  NyomtatasKezdes();
  NyomtatasVege();
  auto nyconf = kit::ReadBytes(CegFajl("NYCONF.DTA"));
  nyconf[20] = 21;  // lines per page: the header's 15 and three relationships of three lines
  kit::WriteBytes(CegFajl("NYCONF.DTA"), nyconf);
  NYCONFalapertek();
  for (int32_t j = 1; j <= 5; ++j) Jogviszony(j, 100000, 1, 1, 1000);
  const std::string szoveg = Tabla();
  EXPECT_EQ(Hanyszor(szoveg, "Éves nyugdíjjárulék tábla"), 2);
  const std::vector<std::string> alap = Sorai(szoveg, "Ny.b.j.alap összesen");
  ASSERT_EQ(alap.size(), 2u);
  EXPECT_NE(alap[0].find(" 300'000 "), std::string::npos) << alap[0];
  EXPECT_NE(alap[1].find(" 500'000 "), std::string::npos) << alap[1];
  // What is payable is the contribution less the allowance: 5 × (10'000 - 1'000).
  const std::vector<std::string> fizetendo = Sorai(szoveg, "Ténylegesen fizetendő");
  ASSERT_EQ(fizetendo.size(), 2u);
  EXPECT_EQ(fizetendo[1].substr(28, 9), "   45'000");
  EXPECT_EQ(fizetendo[1].substr(fizetendo[1].size() - 10), "    45'000");
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 1);
}

// A relationship without its employee stops the run: nothing printed, and no preview shows the
// print file an earlier printout left.
TEST_F(NyugdijJarulekTabla, MissingEmployeeStopsWithTheMessageAndNoPreview) {
  Jogviszony(1, 100000, 1, 1, 0);
  jogviszonyok.front().ssz = 7;
  Iras();
  NyomtatasKezdes();
  NyomtatFile.WriteLn("előző nyomtatás");
  NyomtatasVege();
  h::Reset();
  EXPECT_FALSE(LevontNYJtable());
  EXPECT_TRUE(h::WasShown("Nem találom a jogviszonyhoz tartozó dolgozót (7/1! Kérjen segítséget a forgalmazótól!"));
  EXPECT_TRUE(h::ShownWindows().empty());
}

class NY29nyilatkozat : public kit::Kilepo {};

TEST_F(NY29nyilatkozat, DeclarationMatchesItsGoldenPrint) {
  dolgozo.vez_nev3 = "Kovács ";
  dolgozo.ker_nev3 = " Péter";
  Iras();
  TobbNY29Nyomtatas({jv});
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "certificates/data/ny29.txt",
                                 kit::GoldenText::Utf8));
}

// Two declarations in one job, each whole and ending with its page break; a relationship
// without its employee is passed over.
TEST_F(NY29nyilatkozat, TwoDeclarationsInOneJob) {
  JVtype arva = jv;
  arva.ssz = 9;
  Iras();
  TobbNY29Nyomtatas({jv, arva, jv});
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, "15NY29*"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "15NY30*"), 2);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 1);
}

// The years follow the data year.
TEST_F(NY29nyilatkozat, YearsFollowTheDataYear) {
  AdatEv = "2016";
  NyomtatasKezdes();
  NY29(SzemelyErtek(dolgozo, jv));
  NyomtatasVege();
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(szoveg.find("pítást - 2017. március 20-áig részére átadom."), std::string::npos);
  EXPECT_NE(szoveg.find("16NY29*"), std::string::npos);
  EXPECT_NE(szoveg.find("16NY30*"), std::string::npos);
  EXPECT_NE(szoveg.find("a 1653-as  bevallást"), std::string::npos);
  EXPECT_NE(szoveg.find("1653-as bevallást kell"), std::string::npos);
  EXPECT_NE(szoveg.find("magánszemélynek 2022.XII.31-éig"), std::string::npos);
  EXPECT_NE(szoveg.find("______________, 2017. __________ hó ____ nap"), std::string::npos);
}

}  // namespace

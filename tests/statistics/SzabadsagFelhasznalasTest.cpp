// The leave usage summary: who is listed, the entitlement parts, the leave taken in the period,
// the printout and the period dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/leave/SzabadsagFelhasznalas.h"
#include "statistics/leave/THonapBeForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

JVtype Jv(int32_t ssz, const std::string& belep = "2010.01.01", const std::string& kilep = "    .  .  ",
          int32_t jelleg = 2) {
  JVtype j = Jogviszony(ssz, jelleg);
  j.aktiv = true;
  j.belep = belep;
  j.kilep = kilep;
  return j;
}

DOLGSZABtype Szab(int32_t ssz, int32_t nyito, int32_t alap, int32_t kieg, int32_t gyermek, int32_t hozott) {
  DOLGSZABtype s;
  s.ssz = ssz;
  s.nyito = nyito;
  s.alapszab = alap;
  s.kieg = kieg;
  s.GYkieg = gyermek;
  s.kivettszab = hozott;
  return s;
}

HMIDtype Ho(int32_t ssz, int honap, int32_t hanyadik, int32_t fizetett, int32_t masik = 0) {
  HMIDtype m = Munkaido(ssz, honap, hanyadik);
  m.napszamlalo[2] = fizetett;
  m.napszamlalo[3] = masik;
  return m;
}

class LeaveUsage : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 6, 20);
    kit::PreviewClosesAtOnce();
    o.kezd = 1;
    o.vege = 6;
  }
  // Kovács works all year at a 12xx workplace; Szabó enters in July; Tóth left in May, Nagy
  // leaves in August; Varga's kind earns no leave; Kiss is inactive; Molnár has no leave
  // record; relationship 8 has no employee.
  void Ceg() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"),
                      std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács", "1975.04.02"), Dolgozo(2, "Szabó", "1990.11.30"),
                                                Dolgozo(3, "Tóth", "1980.01.01"), Dolgozo(4, "Nagy", "1980.01.01"),
                                                Dolgozo(5, "Varga"), Dolgozo(6, "Kiss"), Dolgozo(7, "Molnár", "1960.02.02")});
    JVtype inaktiv = Jv(6);
    inaktiv.aktiv = false;
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"),
                      std::vector<JVtype>{Jv(1), Jv(2, "2015.07.01"), Jv(3, "2010.01.01", "2015.05.31"),
                                          Jv(4, "2010.01.01", "2015.08.15"), Jv(5, "2010.01.01", "    .  .  ", 47),
                                          inaktiv, Jv(7), Jv(8)});
    std::vector<JVMtype> munkak;
    for (int32_t ssz = 1; ssz <= 8; ++ssz) munkak.push_back(Munka(ssz, 1, 0, 40, 8, 1, ssz == 1 ? "1211" : "1011"));
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"),
                      std::vector<DOLGSZABtype>{Szab(1, 3, 27, 2, 4, 1), Szab(2, 2, 21, 3, 0, 0), Szab(3, 0, 23, 0, 0, 0),
                                                Szab(4, 0, 23, 0, 0, 0), Szab(5, 0, 23, 0, 0, 0), Szab(6, 0, 23, 0, 0, 0)});
    // January: paid leave and the other leave kind count; a record of no calculation does not.
    kit::WriteRecords(EvFajl("HMID01.DTA"), std::vector<HMIDtype>{Ho(1, 1, 1, 3, 1), Ho(1, 1, 0, 5), Ho(4, 1, 1, 2)});
    // July lies after the period.
    kit::WriteRecords(EvFajl("HMID07.DTA"), std::vector<HMIDtype>{Ho(1, 7, 1, 2)});
  }
  const SzabFelhSor* Sor(const SzabFelhEredmeny& e, int32_t ssz) {
    for (const auto& s : e.sorok)
      if (s.ssz == ssz) return &s;
    return nullptr;
  }
  SzabFelhOpciok o;
};

TEST_F(LeaveUsage, EntitlementPartsAndLeaveTakenInThePeriod) {
  Ceg();
  const auto e = SzabadsagFelhasznalas(o);
  std::vector<int32_t> kodok;
  for (const auto& s : e.sorok) kodok.push_back(s.ssz);
  EXPECT_EQ(kodok, (std::vector<int32_t>{1, 2, 3, 4, 7}));
  struct Varas {
    int32_t ssz, athozat, korGyermek, egyeb;
    int64_t ossz, kivett, maradek;
  };
  // Szabó's 21 days over 184 of 365 are 10.59, so 11, and the carry-over and other extra whole;
  // Nagy's 23 over 227 days are 14.30.
  const Varas varas[] = {{1, 3, 11, 2, 36, 5, 31}, {2, 2, 1, 3, 16, 0, 16}, {4, 0, 3, 0, 14, 2, 12}, {7, 0, 10, 0, 30, 0, 30}};
  for (const auto& v : varas) {
    SCOPED_TRACE(v.ssz);
    const SzabFelhSor* s = Sor(e, v.ssz);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->athozat, v.athozat);
    EXPECT_EQ(s->korGyermek, v.korGyermek);
    EXPECT_EQ(s->egyeb, v.egyeb);
    EXPECT_EQ(s->osszArany, v.ossz);
    EXPECT_EQ(s->kivett, v.kivett);
    EXPECT_EQ(s->maradek, v.maradek);
  }
  ASSERT_EQ(h::Log().size(), 1u);
  EXPECT_EQ(h::Log()[0].text, "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
}

// Entering on 24 April gives 252 of the year's 365 days: 21 x 252 / 365 = 14.4986, to two
// decimals 14.50, which goes to the even 14.
TEST_F(LeaveUsage, ProratedEntitlementRoundsHalvesToEven) {
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács", "1990.01.01")});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jv(1, "2015.04.24")});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1)});
  kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), std::vector<DOLGSZABtype>{Szab(1, 0, 21, 0, 0, 0)});
  const auto e = SzabadsagFelhasznalas(o);
  ASSERT_EQ(e.sorok.size(), 1u);
  EXPECT_EQ(e.sorok[0].osszArany, 14);
}

TEST_F(LeaveUsage, LeaversWithinThePeriodOnlyWhenAskedFor) {
  Ceg();
  o.kilepettIs = false;
  auto e = SzabadsagFelhasznalas(o);
  EXPECT_EQ(Sor(e, 3), nullptr);
  EXPECT_NE(Sor(e, 4), nullptr);
  // With the period running to August, Nagy left within it too.
  o.vege = 8;
  e = SzabadsagFelhasznalas(o);
  EXPECT_EQ(Sor(e, 4), nullptr);
}

TEST_F(LeaveUsage, PostcodeIsAPrefixAndAnEndBeforeTheStartCountsNoMonth) {
  Ceg();
  o.irsz = "12";
  auto e = SzabadsagFelhasznalas(o);
  ASSERT_EQ(e.sorok.size(), 1u);
  EXPECT_EQ(e.sorok[0].ssz, 1);
  o.irsz.clear();
  o.kezd = 6;
  o.vege = 3;
  e = SzabadsagFelhasznalas(o);
  ASSERT_NE(Sor(e, 1), nullptr);
  EXPECT_EQ(Sor(e, 1)->kivett, 1);
}

TEST_F(LeaveUsage, SummaryMatchesItsReferencePrint) {
  Ceg();
  DolgSzabLista(o);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/szabadsag_felhasznalas.txt",
                                 kit::GoldenText::Utf8));
  o.irsz = "12";
  DolgSzabLista(o);
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("A kimutatás szűkítve \"12\" irányítószámra"), std::string::npos);
}

TEST_F(LeaveUsage, SixtyThreeRowsOnAPageOfSixtyNineLines) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  for (int i = 1; i <= 70; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    j.push_back(Jv(i));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  DolgSzabLista(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const auto lap = t.find("<FF>");
  ASSERT_NE(lap, std::string::npos);
  const std::string elso = t.substr(0, lap);
  // The six counted header lines and 63 rows fill the 56 x 11 / 9 lines of the medium size.
  size_t sorok = 0;
  for (size_t p = elso.find("Dolgozó Anna"); p != std::string::npos; p = elso.find("Dolgozó Anna", p + 1)) ++sorok;
  EXPECT_EQ(sorok, 63u);
  EXPECT_NE(t.find(" Oldal:  2"), std::string::npos);
}

TEST_F(LeaveUsage, EmptyRelationshipFileGivesAnEmptyPrint) {
  DolgSzabLista(o);
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), "");
}

TEST_F(LeaveUsage, DialogStartsFromJanuaryToTheWorkingMonth) {
  MunkaDatum = "2015.06.20";
  kit::Drive<THonapBeForm>([](THonapBeForm& f) {
    EXPECT_EQ(f.CBhoKezd.ItemIndex, 1);
    EXPECT_EQ(f.CBhoVege.ItemIndex, 6);
    EXPECT_TRUE(f.CBkilepettis.Checked);
    h::Fill(f.EMHirsz, "12ab");
    h::Click(f.RendbenGomb);
  });
  const auto opc = ui::Ablak<THonapBeForm>().Opciok();
  EXPECT_EQ(opc.kezd, 1);
  EXPECT_EQ(opc.vege, 6);
  EXPECT_EQ(opc.irsz, "12AB");
}

}  // namespace

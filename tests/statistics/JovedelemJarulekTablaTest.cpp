// The income and contribution table: the summed results of a period and the columns taken from
// them, who is listed, the running totals at each page foot, the dialog and the printout.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "payroll/results/NettoKifizetes.h"
#include "statistics/StatAdatok.h"
#include "statistics/yearly/JovedelemJarulekTabla.h"
#include "statistics/yearly/TJovJarForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

BJtype Ber(int32_t ssz, double brutto) {
  BJtype r = Eredmeny(ssz, brutto);
  r.nyugdd = brutto * 0.1;
  r.egbiztd = brutto * 0.085;
  r.szjam = brutto * 0.15;
  r.szocado = brutto * 0.27;
  r.Szakk = brutto * 0.015;
  return r;
}

HMIDtype Beteg(int32_t ssz, int32_t betegszabadsag, int32_t tappenz) {
  HMIDtype m = Munkaido(ssz, 3);
  m.napszamlalo[7] = betegszabadsag;
  m.napszamlalo[8] = tappenz;
  return m;
}

class IncomeTable : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 4, 10);
    kit::PreviewClosesAtOnce();
    o.tol = 2;
    o.ig = 3;
    o.datum = "2015.04.10";
  }
  // 1 Kovács: February, and two calculations in March with sick pay, an item added to the net,
  // other deductions, a rehabilitation base, EKHO and a START card line. 2 has no employee.
  // 3 Szabó: nothing recorded. 4 Tóth: a sole trader, workplace 2040.
  void Ceg() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"),
                      std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(3, "Szabó"), Dolgozo(4, "Tóth")});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"),
                      std::vector<JVtype>{Jogviszony(1), Jogviszony(2), Jogviszony(3), Jogviszony(4, 7)});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1), Munka(2), Munka(3),
                                                                    Munka(4, 1, 0, 40, 8, 1, "2040")});
    BJtype masodik = Ber(1, 20000);
    masodik.hanyadik = 2;
    masodik.kifizj = 5000;
    masodik.nettohoz = 1000;
    masodik.egyeble = 3000;
    masodik.tappenz = 12000;
    masodik.betegsz = 8000;
    masodik.RehabKedvAlap = 100001;   // 27 % is 27000.27: 27000
    masodik.EKHOalap = 2.5;           // 20 % is 0.5: to the even 0
    masodik.euszolg = 700;
    kit::WriteRecords(EvFajl("BERJ02.DTA"), std::vector<BJtype>{Ber(1, 100000), Ber(4, 50000)});
    kit::WriteRecords(EvFajl("BERJ03.DTA"), std::vector<BJtype>{Ber(1, 200000), masodik, Ber(2, 1000)});
    kit::WriteRecords(EvFajl("BERJ04.DTA"), std::vector<BJtype>{Ber(1, 999999)});
    kit::WriteRecords(EvFajl("HMID03.DTA"), std::vector<HMIDtype>{Beteg(1, 2, 5)});
    kit::WriteRecords(EvFajl("BERD03.DTA"), std::vector<JRtype>{Tetel(1, "43011", 6000), Tetel(1, "4303", 999)});
  }
  const JovJarSor* Ki(const JovJarEredmeny& e, int32_t ssz) {
    for (const auto& s : e.sorok)
      if (s.ssz == ssz) return &s;
    return nullptr;
  }
  JovJarOpciok o;
};

TEST_F(IncomeTable, SumsThePeriodsResultsOfEachRelationship) {
  Ceg();
  const JovJarEredmeny e = JovJarGyujtes(o);
  const JovJarSor* k = Ki(e, 1);
  ASSERT_NE(k, nullptr);
  // Both calculations of March count; April is outside the period.
  EXPECT_DOUBLE_EQ(k->osszeg.brutto, 320000);
  EXPECT_DOUBLE_EQ(k->osszeg.kifizj, 5000);
  EXPECT_EQ(k->betegszNap, 2);
  EXPECT_EQ(k->tappenzNap, 5);
  // Social tax 86400 less the rehabilitation 27000, the EU service 700, EKHO 0, vocational 4800,
  // less the START card line 6000.
  EXPECT_DOUBLE_EQ(k->munkaltatoi, 86400 - 27000 + 700 + 0 + 4800 - 6000);
  // Every relationship whose employee exists is listed, with or without results, of any kind.
  ASSERT_NE(Ki(e, 3), nullptr);
  EXPECT_DOUBLE_EQ(Ki(e, 3)->osszeg.brutto, 0);
  EXPECT_NE(Ki(e, 4), nullptr);
  EXPECT_EQ(Ki(e, 2), nullptr);
  EXPECT_EQ(e.hianyzoDolgozo.size(), 1u);

  o.irsz = "20";
  ASSERT_EQ(JovJarGyujtes(o).sorok.size(), 1u);
  EXPECT_EQ(JovJarGyujtes(o).sorok[0].ssz, 4);
  o.irsz.clear();
  o.tol = 4;
  o.ig = 3;
  for (const auto& s : JovJarGyujtes(o).sorok) EXPECT_DOUBLE_EQ(s.osszeg.brutto + s.munkaltatoi, 0);
}

// The employer pays 20 % on the EKHO base: 150 000 x 0.2 = 30 000 beside a 1 000 social tax.
TEST_F(IncomeTable, EmployersEkhoIsAFifthOfItsBase) {
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács")});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1)});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1)});
  BJtype r = Ber(1, 150000);
  r.szocado = 1000;
  r.Szakk = 0;
  r.EKHOalap = 150000;
  kit::WriteRecords(EvFajl("BERJ02.DTA"), std::vector<BJtype>{r});
  kit::WriteRecords(EvFajl("BERJ03.DTA"), std::vector<BJtype>{});
  const JovJarEredmeny e = JovJarGyujtes(o);
  ASSERT_NE(Ki(e, 1), nullptr);
  EXPECT_DOUBLE_EQ(Ki(e, 1)->munkaltatoi, 1000 + 30000);
}

TEST_F(IncomeTable, TableMatchesItsReferencePrint) {
  Ceg();
  JovedelemEsJarulekTabla(o);
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(t, "statistics/data/jovedelem_jarulek.txt", kit::GoldenText::Utf8));
}

TEST_F(IncomeTable, FortyRowsAPageAndRunningTotalsAtEachFoot) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  std::vector<BJtype> r;
  for (int i = 1; i <= 45; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    j.push_back(Jogviszony(i));
    r.push_back(Ber(i, 1000));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  kit::WriteRecords(EvFajl("BERJ03.DTA"), r);
  JovedelemEsJarulekTabla(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const size_t lap = t.find("<FF>");
  ASSERT_NE(lap, std::string::npos);
  size_t sorok = 0;
  for (size_t p = t.find("Dolgozó Anna"); p < lap; p = t.find("Dolgozó Anna", p + 1)) ++sorok;
  EXPECT_EQ(sorok, 40u);
  const auto brutto = [&t](size_t p) {
    p = t.find("Összesen:", p);
    return t.substr(p + 26, 12);
  };
  EXPECT_EQ(brutto(0), "      40'000");
  EXPECT_EQ(brutto(lap), "      45'000");
}

TEST_F(IncomeTable, NetAndDeductionsAreThePayrollsOwnFigures) {
  Ceg();
  const JovJarSor* k = Ki(JovJarGyujtes(o), 1);
  ASSERT_NE(k, nullptr);
  // The net includes the item added to the net, as the payslip's payable amount does.
  EXPECT_DOUBLE_EQ(NettoKifizetendo(k->osszeg), 320000 + 5000 + 1000 - 320000 * 0.335 - 3000);
  JovedelemEsJarulekTabla(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Kovács Anna             1      320'000        5'000   110'200   215'800      58'900       107'200"),
            std::string::npos)
      << t;
}

TEST_F(IncomeTable, DialogPresetsTheMonthBeforeTheWorkingDate) {
  struct Case {
    const char* datum;
    int ho;
  } cases[] = {{"2015.04.10", 3}, {"2015.01.20", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datum);
    MunkaDatum = c.datum;
    kit::Drive<TJovJarForm>([&c](TJovJarForm& f) {
      EXPECT_EQ(f.CBkezdHo.ItemIndex, c.ho);
      EXPECT_EQ(f.CBvegeHo.ItemIndex, c.ho);
      EXPECT_EQ(f.EDatum.Text, c.datum);
      h::Type(f.EIRSZ, "10");
      h::Click(f.RendbenGomb);
    });
    const JovJarOpciok opc = ui::Ablak<TJovJarForm>().Opciok();
    EXPECT_EQ(opc.tol, c.ho);
    EXPECT_EQ(opc.irsz, "10");
  }
}

}  // namespace

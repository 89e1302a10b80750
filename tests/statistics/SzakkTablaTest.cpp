// The yearly vocational training contribution table and the worked-hours table: which
// relationships count, the work-number share, the practical-training reductions, the base of a
// simplified entrepreneur, the printed blocks and the dialog.
#include <gtest/gtest.h>

#include <sstream>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/Szamfejtes.h"
#include "statistics/StatAdatok.h"
#include "statistics/yearly/SzakkTabla.h"
#include "statistics/yearly/TSzakkForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

BJtype Szakk(int32_t ssz, double alap, int32_t hanyadik = 1) {
  BJtype r = Eredmeny(ssz, alap, 0, hanyadik);
  r.TBalap = alap;
  r.Szakk = alap * 0.015;
  return r;
}

JRtype Gyakorlat(int32_t ssz, const std::string& kod, double alap, int32_t hanyadik = 1) {
  JRtype t = Tetel(ssz, kod, 0, hanyadik);
  t.sz_alap = alap;
  return t;
}

MSZHtype Megoszlas(int32_t ssz, const std::string& kod, double szazalek) {
  MSZHtype m;
  m.ssz = ssz;
  m.jvssz = 1;
  m.kod = kod;
  m.arany = szazalek;
  return m;
}

class VocationalTable : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 12, 10);
    kit::PreviewClosesAtOnce();
    MinimalBer = 105000;
    SzakkepzesiSzazalek = 1.5;
    CONFIGrek.tagNemFizetSz = false;
    CONFIGrek.tanulonal_szak = 0;
    PELTArek.adosz = "12345678-2-42";
  }
  // 1 Kovács (4 daily hours): March has two calculations, the second with a 4407 line.
  // 2 Szabó: only reductions, no base. 3 a retired member, 4 barred from the contribution,
  // 5 an apprentice, 6 a member, 7 a sole trader. 8 has no employee. 9 Kiss: workplace 2040.
  void Ceg() {
    std::vector<DOLGOZOKtype> d;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 9}) d.push_back(Dolgozo(i, i == 1 ? "Kovács" : i == 2 ? "Szabó" : i == 9 ? "Kiss" : "Egyéb"));
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
    JVtype tiltott = Jogviszony(4, 0);
    tiltott.SzakkTilt = true;
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"),
                      std::vector<JVtype>{Jogviszony(1, 0), Jogviszony(2, 0), Jogviszony(3, 6), tiltott, Jogviszony(5, 19),
                                          Jogviszony(6, 1), Jogviszony(7, 7), Jogviszony(8, 0), Jogviszony(9, 2)});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"),
                      std::vector<JVMtype>{Munka(1, 2, 0, 20, 4), Munka(2), Munka(9, 1, 0, 40, 8, 1, "2040")});
    std::vector<BJtype> marc{Szakk(1, 200000), Szakk(1, 100000, 2), Szakk(2, 0)};
    marc[1].Szakk = 750;  // its 4407 at 4 daily hours leaves 50,000 out: 1.5 % of the other 50,000
    for (int i : {3, 4, 5, 6, 7, 8, 9}) marc.push_back(Szakk(i, 100000));
    kit::WriteRecords(EvFajl("BERJ03.DTA"), marc);
    kit::WriteRecords(EvFajl("BERD03.DTA"), std::vector<JRtype>{Gyakorlat(1, "44071", 900000, 2), Gyakorlat(1, "4409", 900000),
                                                                 Gyakorlat(2, "4410", 300000)});
    kit::WriteRecords(EvFajl("MSZH03.DTA"), std::vector<MSZHtype>{Megoszlas(1, "12", 25), Megoszlas(1, "2", 75)});
  }
  const SzakkSor* Ki(const EvesGyujtes<SzakkSor>& e, int32_t ssz) {
    for (const auto& s : e.sorok)
      if (s.ssz == ssz) return &s;
    return nullptr;
  }
  SzakkOpciok o;
};

TEST_F(VocationalTable, KindsSettingsAndPostcodeDecideWhoIsListed) {
  Ceg();
  struct Case {
    const char* name;
    std::function<void()> beallit;
    std::vector<int32_t> lista;
  } cases[] = {
      {"default", [] {}, {1, 2, 6, 9}},
      {"members not paid for", [] { CONFIGrek.tagNemFizetSz = true; }, {1, 2, 9}},
      {"apprentices counted", [] { CONFIGrek.tanulonal_szak = 100; }, {1, 2, 5, 6, 9}},
      {"simplified entrepreneur", [] { PELTArek.adosz = "12345678-3-42"; }, {1, 2, 9}},
      {"postcode 20", [this] { o.irsz = "20"; }, {9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CONFIGrek.tagNemFizetSz = false;
    CONFIGrek.tanulonal_szak = 0;
    PELTArek.adosz = "12345678-2-42";
    o.irsz.clear();
    c.beallit();
    std::vector<int32_t> lista;
    const auto e = SzakkGyujtes(o);
    for (const auto& s : e.sorok) lista.push_back(s.ssz);
    EXPECT_EQ(lista, c.lista);
    EXPECT_EQ(e.hianyzoDolgozo, (std::vector<std::pair<int32_t, int32_t>>{{8, 1}}));
  }
}

TEST_F(VocationalTable, ReductionsShareAndSimplifiedBase) {
  Ceg();
  auto e = SzakkGyujtes(o);
  const SzakkSor* k = Ki(e, 1);
  ASSERT_NE(k, nullptr);
  EXPECT_DOUBLE_EQ(k->alap[2], 300000);
  EXPECT_DOUBLE_EQ(k->hozzajarulas[kEvOszlop], 3750);  // 3,000 + 750
  // 4407 at 4 daily hours: 50,000 and 750; "4409" is no practical-training item.
  EXPECT_DOUBLE_EQ(k->kedvAlap[2], 50000);
  EXPECT_DOUBLE_EQ(k->kedvezmeny[2], 750);
  // A calculation without a TB base had nothing left out, whatever its 4410 line says.
  ASSERT_NE(Ki(e, 2), nullptr);
  EXPECT_DOUBLE_EQ(Ki(e, 2)->kedvAlap[kEvOszlop], 0);

  o.msz = "1";   // "12" holds a quarter; the reductions count whole
  e = SzakkGyujtes(o);
  ASSERT_NE(Ki(e, 1), nullptr);
  ASSERT_NE(Ki(e, 9), nullptr);
  EXPECT_DOUBLE_EQ(Ki(e, 1)->alap[2], 75000);
  EXPECT_DOUBLE_EQ(Ki(e, 1)->hozzajarulas[2], 937.5);  // a quarter of 3,750
  EXPECT_DOUBLE_EQ(Ki(e, 1)->kedvAlap[2], 50000);
  EXPECT_DOUBLE_EQ(Ki(e, 9)->alap[2], 0);   // no split for that work number

  o.msz.clear();
  o.eva = true;   // twice the minimum wage per calculation, whatever the earnings
  e = SzakkGyujtes(o);
  ASSERT_NE(Ki(e, 1), nullptr);
  ASSERT_NE(Ki(e, 2), nullptr);
  EXPECT_DOUBLE_EQ(Ki(e, 1)->alap[2], 420000);
  EXPECT_DOUBLE_EQ(Ki(e, 2)->alap[2], 210000);
}

// The reduction is the one the calculation made, so the row reconciles: base less reduction base
// at 1.5 % is the contribution the payslip shows. A 4-hour researcher at 400,000 has
// 500,000 x 4 / 8 = 250,000 left out: 2,250 charged, 3,750 reduced. A 4-hour doctoral trainee's
// line alone reduces nothing: 4,500 charged on the whole 300,000. Beside a "4407" line it brings
// the researcher's ceiling, 250,000; at 260,000 with 20,000 of income kept out of the allowance
// base, that income stays charged and the reduction takes only the other 240,000: 20,000 charged
// (300), 240,000 left out (3,600).
TEST_F(VocationalTable, APartTimersReductionIsThePayslipsAndTheRowReconciles) {
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"),
                    std::vector<DOLGOZOKtype>{Dolgozo(1, "Kutató"), Dolgozo(2, "Doktor"), Dolgozo(3, "Gyakornok")});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1, 0), Jogviszony(2, 0), Jogviszony(3, 0)});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"),
                    std::vector<JVMtype>{Munka(1, 2, 0, 20, 4), Munka(2, 2, 0, 20, 4), Munka(3, 2, 0, 20, 4)});
  JRtype kizart = Tetel(3, "1571", 20000);
  kizart.noveli = true;
  kizart.TBalap = 100;
  struct Case {
    int32_t ssz;
    std::vector<JRtype> sorok;
    double TBalap, szakk, kedvAlap, kedvezmeny;
  } const cases[] = {
      {1, {Gyakorlat(1, "4410", 400000)}, 400000, 2250, 250000, 3750},
      {2, {Gyakorlat(2, "4416", 300000)}, 300000, 4500, 0, 0},
      {3, {Gyakorlat(3, "4407", 260000), Gyakorlat(3, "4416", 260000), kizart}, 260000, 300, 240000, 3600},
  };
  std::vector<BJtype> eredmenyek;
  std::vector<JRtype> tetelek;
  for (const Case& c : cases) {
    BJtype r = Szakk(c.ssz, c.TBalap);
    CONFIGtype cfg;
    cfg.vanszak = true;
    JVMtype munka;
    munka.napiora = 4;
    // The stored contribution is the calculation's own.
    r.Szakk = SzakkepzesiHozzajarulas(cfg, JVtype{}, munka, "12345678-2-42", r, SzochoKedvKizartOsszeg(c.sorok, r, cfg),
                                      SzakkJelzokSorokbol(c.sorok), false)
                  .osszeg;
    eredmenyek.push_back(r);
    tetelek.insert(tetelek.end(), c.sorok.begin(), c.sorok.end());
  }
  kit::WriteRecords(EvFajl("BERJ03.DTA"), eredmenyek);
  kit::WriteRecords(EvFajl("BERD03.DTA"), tetelek);
  const auto e = SzakkGyujtes(o);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ssz);
    const SzakkSor* s = Ki(e, c.ssz);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->alap[2], c.TBalap);
    EXPECT_DOUBLE_EQ(s->hozzajarulas[2], c.szakk);
    EXPECT_DOUBLE_EQ(s->kedvAlap[2], c.kedvAlap);
    EXPECT_DOUBLE_EQ(s->kedvezmeny[2], c.kedvezmeny);
    EXPECT_DOUBLE_EQ((s->alap[2] - s->kedvAlap[2]) * 0.015, s->hozzajarulas[2]);
  }
}

// An EVA company's contribution is the flat 1.5 % of twice the minimum wage, 3,150, and the
// calculation lowers it by nothing, whatever the 4-hour researcher's "4410" line: with the box
// ticked no reduction is listed beside the 210,000 base. Without the box the same line is the
// 250,000 left out of 400,000 (500,000 x 4 / 8), 2,250 charged and 3,750 reduced.
TEST_F(VocationalTable, TheSimplifiedEntrepreneursFlatContributionListsNoReduction) {
  PELTArek.adosz = "12345678-3-42";
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kutató")});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1, 0)});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Munka(1, 2, 0, 20, 4)});
  kit::WriteRecords(EvFajl("BERD03.DTA"), std::vector<JRtype>{Gyakorlat(1, "4410", 400000)});
  struct Case {
    bool eva;
    double szakk;
    std::vector<std::string> blokk;
  } const cases[] = {
      {true,
       3150,
       {"   1  1 Kutató Anna                 0        0  210'000        0        0        0        0        0        0        0        0        0    210'000",
        "                                    0        0    3'150        0        0        0        0        0        0        0        0        0      3'150"}},
      {false,
       2250,
       {"   1  1 Kutató Anna                 0        0  400'000        0        0        0        0        0        0        0        0        0    400'000",
        "   igénybe vett kedv.alapja:        0        0  250'000        0        0        0        0        0        0        0        0        0    250'000",
        "                                    0        0    2'250        0        0        0        0        0        0        0        0        0      2'250",
        "   igénybe vett kedvezmény:         0        0    3'750        0        0        0        0        0        0        0        0        0      3'750"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eva);
    BJtype r = Szakk(1, 400000);
    r.Szakk = c.szakk;
    kit::WriteRecords(EvFajl("BERJ03.DTA"), std::vector<BJtype>{r});
    o.eva = c.eva;
    EvesSzakkTabla(o);
    // The rows between the rule under the head and the rule over the totals.
    std::istringstream t(kit::PrintFileText(NyomtatFajlNev()));
    std::vector<std::string> blokk;
    int vonalak = 0;
    for (std::string s; std::getline(t, s) && vonalak < 2;)
      if (s.starts_with("-----"))
        ++vonalak;
      else if (vonalak == 1)
        blokk.push_back(s);
    EXPECT_EQ(blokk, c.blokk);
  }
}

TEST_F(VocationalTable, TableMatchesItsReferencePrint) {
  Ceg();
  o.msz = "1";
  EvesSzakkTabla(o);
  EXPECT_TRUE(h::WasShown("Nem találom a jogviszonyhoz tartozó dolgozót (8/1! Kérjen segítséget a forgalmazótól!"));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(t, "statistics/data/szakk_tabla.txt", kit::GoldenText::Utf8));
  // Only reductions, no base nor contribution: not printed.
  EXPECT_EQ(t.find("Szabó Anna"), std::string::npos);
}

TEST_F(VocationalTable, HoursTableAddsEveryDayCellOfTheCalculations) {
  Ceg();
  HMIDtype a = Munkaido(1, 3), b = Munkaido(1, 3, 2), c = Munkaido(2, 3, 5);
  a.ora[0] = 8, a.ora[1] = 7.5;   // whatever the kind of day
  b.ora[3] = 4;
  c.ora[0] = 100;                 // no calculation 5: not counted
  kit::WriteRecords(EvFajl("HMID03.DTA"), std::vector<HMIDtype>{a, b, c});
  const auto e = OraGyujtes();
  ASSERT_EQ(e.sorok.size(), 8u);   // every relationship with its employee, of any kind
  EXPECT_DOUBLE_EQ(e.sorok[0].ora[2], 19.5);
  EXPECT_DOUBLE_EQ(e.sorok[0].ora[kEvOszlop], 19.5);
  EXPECT_DOUBLE_EQ(e.sorok[1].ora[kEvOszlop], 0);
  // Printed although an employee is missing.
  Oratabla();
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(t, "statistics/data/munkaora_tabla.txt", kit::GoldenText::Utf8));
}

TEST_F(VocationalTable, DialogOffersTheSimplifiedBaseOnlyToSuchACompany) {
  for (const auto& [adosz, eva] : {std::pair<std::string, bool>{"12345678-3-42", true}, {"12345678-2-42", false}}) {
    SCOPED_TRACE(adosz);
    PELTArek.adosz = adosz;
    kit::Drive<TSzakkForm>([eva](TSzakkForm& f) {
      EXPECT_EQ(f.CBevas_szakk.Enabled, eva);
      EXPECT_EQ(f.CBevas_szakk.Checked, eva);
      EXPECT_EQ(f.EIrsz.Text, "");
      h::Type(f.EMSZ, "12");
      h::Click(f.RendbenGomb);
    });
    const SzakkOpciok opc = ui::Ablak<TSzakkForm>().Opciok();
    EXPECT_EQ(opc.eva, eva);
    EXPECT_EQ(opc.msz, "12");
  }
}

}  // namespace

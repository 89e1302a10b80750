/*
 * Checks the steps that turn a net income into the amount paid out: garnishments, additions to the
 * net, deductions from it, and the sums that report net earnings, net income and the payable. The
 * fixture feeds a step from three sides: garnishment records in the company's files, the running
 * result and items in `k`, and answers queued in `kerdes` before the step is called. What the step
 * did is then read back from `k` and from the log of questions and messages. Each expected figure
 * follows from the few amounts set in its own test, without any real wage calculation before it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "payroll/engine/MunkaFajlIras.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"

namespace {

// A garnishment with a total debt `ossz` of 0 has no debt to run down, so its `hatra` of 0 does
// not stop the deduction. With a total given, `hatra` is what is still owed, and 0 there means it
// is finished.
TKtype Letiltas(const std::string& hatsz, double hszaz, double hmin, double ossz = 0, double hatra = 0, bool aktiv = true) {
  TKtype t;
  t.ssz = 1;
  t.hatsz = hatsz;
  t.hszaz = hszaz;
  t.hmin = hmin;
  t.ossz = ossz;
  t.hatra = hatra;
  t.aktiv = aktiv;
  t.kedvn = "Gyermektartás";
  return t;
}

// A split gives a beneficiary either a percentage of the deducted amount or a fixed sum; the
// unused one is 0. `hatsz` must equal that of the garnishment for the split to belong to it.
TKBtype Bontas(const std::string& hatsz, double szaz, double fixft) {
  TKBtype b;
  b.ssz = 1;
  b.hatsz = hatsz;
  b.szaz = szaz;
  b.fixft = fixft;
  return b;
}

// Set up so that the item's value is `erteke` itself. `noveli` decides the side: true is added to
// the net, false is taken from it.
JRtype NettoSor(const std::string& kod, bool noveli, double erteke) {
  JRtype t;
  t.kod = Kod8(kod);
  t.nev = "Tétel " + kod;
  t.mibol = 1;
  t.szamol = 8;
  t.noveli = noveli;
  t.erteke = erteke;
  t.szorzo = 1;
  return t;
}

// One employee whose net is set directly through the result's gross; no deductions before.
class Netto : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    EvesParameterek2015();
    k.honap = 3;
    k.jogviszony.ssz = 1;
    k.jogviszony.jvssz = 2;
    // The context keeps a pointer to the fixture's own member. Tests that need a clean script
    // assign a new value to `kerdes`, which leaves this pointer valid.
    k.kerdes = &kerdes;
  }
  void Nettoja(double n) { k.eredmeny.brutto = n; }
  void Letiltasok(std::vector<TKtype> t, std::vector<TKBtype> b = {}) {
    kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), std::move(t));
    kit::WriteRecords(CegFajl("TARTKOTBONTAS.DTA"), std::move(b));
  }
  void Tetelek(std::vector<JRtype> t) {
    k.tetelek = std::move(t);
    // The marks run parallel to the items, one for each, so they are resized together and every
    // item is marked.
    k.jelolt.assign(k.tetelek.size(), true);
  }
  // The default each garnishment box offered, in order.
  std::vector<std::string> Javaslatok() const {
    std::vector<std::string> v;
    // The log mixes input boxes with yes/no questions and messages. Only the garnishment box
    // starts with this title, and its default stands after the last bar.
    for (const auto& s : kerdes.elhangzott)
      if (s.rfind("Letiltás jóváhagyása|", 0) == 0) v.push_back(s.substr(s.rfind('|') + 1));
    return v;
  }

  SzamfejtesKornyezet k;
  SzkriptesKerdes kerdes;
};

}  // namespace

TEST_F(Netto, AMaintenanceObligationByItsPercentageWithItsSplitsAndMovement) {
  // 33 % of 150,000 is 49,500, above the minimum of 20,000, so the percentage decides. The third
  // split carries another `hatsz` and must not appear among the results.
  Letiltasok({Letiltas("V-1", 33, 20000)}, {Bontas("V-1", 60, 0), Bontas("V-1", 0, 5000), Bontas("MAS", 50, 0)});
  Nettoja(150000);
  kerdes.ertekek = {std::nullopt};  // the proposal is confirmed as offered
  TartasiKotelezettseg(k);

  EXPECT_EQ(Javaslatok(), std::vector<std::string>{"49500"});
  EXPECT_EQ(kerdes.elhangzott[0],
            "Letiltás jóváhagyása|Gyermektartás (V-1)\rBeáll.: 33.00%, min.      20000 Ft,\rhátralévő tartozás:          0 "
            "Ft\rÖsszeg [Ft]:|49500");
  EXPECT_EQ(kerdes.elhangzott.size(), 1u);  // under the ceiling of 75,000: no question
  EXPECT_EQ(k.eredmeny.egyeble, 49500);
  ASSERT_EQ(k.mozgasok.size(), 1u);
  EXPECT_EQ(k.mozgasok[0].osszeg, 49500);
  EXPECT_EQ(k.mozgasok[0].ev, 2015);
  EXPECT_EQ(k.mozgasok[0].ho, 3);
  EXPECT_EQ(k.mozgasok[0].jvssz, 2);
  EXPECT_EQ(k.mozgasok[0].hanyadik, 0);
  ASSERT_EQ(k.bontasok.size(), 2u);
  // 60 % of the 49,500 deducted, not of the net; the fixed 5,000 beside it is taken as it stands.
  EXPECT_EQ(k.bontasok[0].osszeg, 29700);
  EXPECT_EQ(k.bontasok[1].osszeg, 5000);
  // The movement and the splits must reach the work files too, not only the lists in memory.
  EXPECT_EQ(kit::ReadRecords<TKMtype>(LetiltasMozgasMunkaFajl()).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<TKBtype>(LetiltasBontasMunkaFajl()).size(), 2u);
}

TEST_F(Netto, TheLimitsOfTheDeduction) {
  // With a net of 140,000 the ceiling is 70,000: the first of the two garnishments uses it up, and
  // the second is still offered at 70,000 before the question cuts it to 0. Below the minimum
  // pension, 12,500 is likewise offered even where the final deduction is 0. A remaining debt of
  // 15,000 replaces the 70,000 that 50 % would give.
  struct Case {
    const char* nev;
    std::vector<TKtype> letiltasok;
    double netto;
    std::vector<bool> igenNem;
    std::vector<std::string> javaslatok;
    double levont;
    const char* kerdesEleje;  // a question or message that must have been put
  } cases[] = {
      {"two of 50 %: the second finds the ceiling reached",
       {Letiltas("A", 50, 0), Letiltas("B", 50, 0)}, 140000, {true}, {"70000", "70000"}, 70000,
       "A dolgozó nettó bére:       140000 Ft\rLetiltás: Gyermektartás (B) Érték: 70000 Ft,\rEzzel a levonással "
       "túlfutnánk a maximálisan levonható összegen. Módosíthatom 0 Ft-ra?"},
      {"below the minimum pension, not entered by hand", {Letiltas("A", 50, 0)}, 25000, {false, true}, {"12500"}, 0,
       "A nettó jövedelem alacsonyabb, mint a minimálnyugdíj. Szeretné a letiltást kézzel megadva rögzíteni?"},
      {"below the minimum pension, entered by hand", {Letiltas("A", 50, 0)}, 25000, {true}, {"12500"}, 12500,
       "A nettó jövedelem alacsonyabb"},
      {"inactive with a debt", {Letiltas("A", 50, 0, 100000, 40000, false)}, 140000, {}, {}, 0,
       "Nem fogom vonni a(z) \"A\" határozatszámú letiltást, mivel azt deaktiválta! Amikor újra szeretné vonatni, ne "
       "felejtse majd aktívra állítani!"},
      {"the debt caps the proposal", {Letiltas("A", 50, 0, 100000, 15000)}, 140000, {}, {"15000"}, 15000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    // Drops the answers and the log of the case before, so the proposals read below belong to this
    // case alone.
    kerdes = SzkriptesKerdes{};
    k.eredmeny = BJtype{};
    Letiltasok(c.letiltasok);
    Nettoja(c.netto);
    kerdes.igenNem.assign(c.igenNem.begin(), c.igenNem.end());
    TartasiKotelezettseg(k);
    EXPECT_EQ(Javaslatok(), c.javaslatok);
    EXPECT_EQ(k.eredmeny.egyeble, c.levont);
    // The movements are not cleared between cases, so this sum also shows that the step starts its
    // list afresh. It must equal the deduction in the result, or the books and the payslip would
    // differ.
    double mozgas = 0;
    for (const auto& m : k.mozgasok) mozgas += m.osszeg;
    EXPECT_EQ(mozgas, c.levont);
    bool volt = false;
    // Only the start of a text has to match, so a case may give just its opening words.
    for (const auto& s : kerdes.elhangzott) volt = volt || s.rfind(c.kerdesEleje, 0) == 0;
    EXPECT_TRUE(volt);
  }
}

// Typed above the remaining debt, the deduction is the debt: nothing is taken that no beneficiary
// gets, and the recording has no negative movement to book.
TEST_F(Netto, AGarnishmentTypedAboveItsDebtTakesTheDebt) {
  // Half of the 140,000 net is 70,000, so the typed 25,000 is well under the ceiling and only the
  // debt of 10,000 can limit it.
  Letiltasok({Letiltas("A", 0, 10000, 100000, 10000)});
  Nettoja(140000);
  kerdes.ertekek = {std::string("25000")};
  TartasiKotelezettseg(k);
  EXPECT_EQ(k.eredmeny.egyeble, 10000);
  ASSERT_EQ(k.mozgasok.size(), 1u);
  EXPECT_EQ(k.mozgasok[0].osszeg, 10000);
  EXPECT_NE(std::find(kerdes.elhangzott.begin(), kerdes.elhangzott.end(),
                      "A beírt összeg (25000 Ft) több, mint a(z) \"A\" határozatszámú letiltás hátralévő tartozása "
                      "(10000 Ft). Csak a hátralévő tartozást vonom le."),
            kerdes.elhangzott.end());
}

// The garnishment base takes the EKHO employee share at 15 % of the EKHO income in place of the
// EHO deducted: 200,000 - 15 % of 100,000 = 185,000, of which 33 % is 61,050.
TEST_F(Netto, TheGarnishmentBaseTakesTheEkhoShare) {
  Letiltasok({Letiltas("E", 33, 0)});
  Nettoja(200000);
  k.eredmeny.EKHOalap = 100000;
  // This must not count beside the EKHO share: taking off both would leave 180,000 and offer
  // 59,400, and taking off the EHO alone would offer 64,350.
  k.eredmeny.LevontEHO = 5000;
  kerdes.ertekek = {std::nullopt};
  TartasiKotelezettseg(k);
  EXPECT_EQ(Javaslatok(), std::vector<std::string>{"61050"});
  EXPECT_EQ(k.eredmeny.egyeble, 61050);
}

TEST_F(Netto, AFinishedGarnishmentIsSkippedSilently) {
  // A total of 100,000 with nothing left to pay. Unlike an inactive garnishment with a debt, which
  // is reported, this one gives no message.
  Letiltasok({Letiltas("A", 50, 0, 100000, 0)});
  Nettoja(140000);
  TartasiKotelezettseg(k);
  EXPECT_TRUE(kerdes.elhangzott.empty());
  EXPECT_TRUE(k.mozgasok.empty());
}

TEST_F(Netto, AWeeklyAdvanceAboveThePayableIsCutToItWithTheDifferenceShown) {
  Nettoja(50000);
  Tetelek({NettoSor("900129", false, 60000)});
  kerdes.igenNem = {true};
  NettobolVonandok(k);
  EXPECT_EQ(kerdes.elhangzott[0],
            "Több lenne a visszavonandó heti bérelőleg (60'000 Ft), mint a nettó jövedelem (50'000 Ft). Korrigálhatom az "
            "összeget?");
  EXPECT_EQ(kerdes.elhangzott[1],
            "Ne felejtse majd el a különbözetet a későbbiekben korrigálni, mivel azt a rendszer önműködően nem teszi "
            "meg. A rendezendő összeg: 10'000 Ft.");
  // The cut is written back to the item as well as to the deductions, so the two agree and the
  // payable ends at 0 instead of 10,000 below it.
  EXPECT_EQ(k.tetelek[0].sz_ert, 50000);
  EXPECT_EQ(k.eredmeny.egyeble, 50000);
  EXPECT_EQ(NettoKifizetendo(k.eredmeny), 0);
}

TEST_F(Netto, AdditionsToNetAndTheAdvanceDeductionAskedAsThePayable) {
  Nettoja(100000);
  JRtype koltseg = NettoSor("9101", true, 12000);
  koltseg.ktsg_sz = 12.5;  // 1,500
  JRtype bekert = NettoSor("9102", true, 0);
  bekert.szamol = 9;  // of the worked time, which is nothing here: the amount is asked
  JRtype ajandek = NettoSor("8501", true, 5000);  // fringe benefits are valued by their own step
  JRtype eloleg = NettoSor("9002", false, 0);
  Tetelek({koltseg, bekert, ajandek, eloleg});
  // The answers are used up in order across both steps: the first goes to the 9102 item, the
  // second to the advance. The decimal comma is accepted and 3000,4 is rounded to 3,000.
  kerdes.ertekek = {std::string("3000,4"), std::string("90000")};
  // Additions have to come first, because the advance is offered the payable as it stands by then:
  // 100,000 + 12,000 + 3,000 = 115,000.
  NettohozAdandok(k);
  NettobolVonandok(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 12000);
  EXPECT_EQ(k.tetelek[0].ktsg_ft, 1500);
  EXPECT_EQ(k.tetelek[1].sz_ert, 3000);
  EXPECT_EQ(kerdes.elhangzott[0], "Érték bekérés|9102 jogcím, Tétel 9102|");
  EXPECT_EQ(k.tetelek[2].sz_ert, 0);
  // 12,000 + 3,000: the cost of 1,500 is recorded on its item but does not lower the addition, and
  // the 8501 item adds nothing.
  EXPECT_EQ(k.eredmeny.nettohoz, 15000);
  EXPECT_EQ(kerdes.elhangzott[1], "Kifizetendő|Érték|115000");
  EXPECT_EQ(k.tetelek[3].sz_ert, 90000);
  EXPECT_EQ(NettoKifizetendo(k.eredmeny), 25000);
}

namespace {

// Net earnings are gross less the deductions a certificate shows: an item paid with the net is
// no earnings, a private fund's contribution and the EHO are deducted, and the family allowance
// on the contributions is taken off them unless it is left in.
TEST(NettoKereset, GrossLessTheDeductionsOfEarnings) {
  BJtype r;
  r.brutto = 250000;
  r.szjam = 37500;
  r.nyugdd = 25000;
  r.egbiztd = 17500;
  r.MEPJD = 3750;
  r.nettohoz = 20000;  // a reimbursement paid with the net
  // 250'000 - 37'500 - 25'000 - 17'500 - 3'750 = 166'250; the payslip's net income is 186'250.
  EXPECT_EQ(NettoKereset(r), 166250);
  EXPECT_EQ(NettoJovedelem(r), 186250);
  // Each case changes a few fields of the base result of 166,250. The tax credits give 5,000 -
  // 1,000 + 400 = 4,400 back, making 170,650; the family allowance gives 3,000 + 1,000 + 500 =
  // 4,500, making 170,750, or no change when it is left in.
  struct Case {
    const char* name;
    void (*allit)(BJtype&);
    bool kedvezmennyel;
    double netto;
  } const cases[] = {
      {"simplified-employment payment is earnings", [](BJtype& b) { b.kifizj = 10000; }, true, 176250},
      {"private fund contribution deducted", [](BJtype& b) { b.MNYP = 2000; }, true, 164250},
      {"EHO deducted", [](BJtype& b) { b.LevontEHO = 1400; }, true, 164850},
      {"tax credits given back", [](BJtype& b) { b.szjakem = 5000; b.szjak = 1000; b.szjakek = 400; }, true, 170650},
      {"family allowance taken off the contributions",
       [](BJtype& b) { b.cskj_nyj = 3000; b.cskj_tegb = 1000; b.cskj_pegb = 500; }, true, 170750},
      {"family allowance left in", [](BJtype& b) { b.cskj_nyj = 3000; b.cskj_tegb = 1000; b.cskj_pegb = 500; },
       false, 166250},
      {"other deductions are no concern of earnings", [](BJtype& b) { b.egyeble = 9000; }, true, 166250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps the changes from adding up.
    BJtype b = r;
    c.allit(b);
    EXPECT_EQ(NettoKereset(b, c.kedvezmennyel), c.netto);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/calculation/THMIDtorlesForm.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Keys.h"

namespace {

// One recorded calculation of employee 3's relationship 1 in May, with its working time tied.
class TorlesMenete : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.06.01";
    HMIDtype h;
    h.ssz = 3;
    h.jvssz = 1;
    NapokRacsba(h, 2015, 5, 1);
    kit::WriteRecords<HMIDtype>(HMIDutvonal(5), {h});
    Rogzites(150000);
    jv.ssz = 3;
    jv.jvssz = 1;
    jv.azon = "JV-3/1";
    listazott = kit::ReadRecords<BJtype>(BERJutvonal(5)).at(0);
  }
  // A calculation of the relationship recorded with one base wage line of `ertek`.
  static bool Rogzites(double ertek) {
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    k.kerdes = &kerdes;
    k.honap = 5;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = 3;
    k.eredmeny.jvssz = 1;
    k.vanMunkaido = true;  // a normal calculation, made from the month's working time
    JRtype sor;
    sor.kod = "1101    ";
    sor.sz_ert = ertek;
    return SzamfejtesRogzitese(k, {sor});
  }
  JVtype jv;
  BJtype listazott;  // the calculation as the run window's list showed it
};

}  // namespace

TEST_F(TorlesMenete, WithoutASelectionOrWithNoNothingIsDeleted) {
  EXPECT_FALSE(SzamfejtesTorlesMenete(5, -1, BJtype{}, jv));
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Először válasszon egy számfejtést!"});
  ui::headless::QueueNo();
  EXPECT_FALSE(SzamfejtesTorlesMenete(5, 0, listazott, jv));
  EXPECT_TRUE(ui::headless::WasShown("Biztosan töröljem?"));
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(5)).size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TorlesMenete, TheBoxDecidesTheWorkingTimeWhicheverWayTheDialogCloses) {
  struct Case {
    const char* nev;
    std::function<void(THMIDtorlesForm&)> zaras;
    bool munkaidoIs;
  } cases[] = {
      {"ticked, Rendben", [](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); }, true},
      {"unticked, Rendben",
       [](THMIDtorlesForm& f) {
         ui::headless::Check(f.CBmunkaidotIs, false);
         ui::headless::Click(f.RendbenGomb);
       },
       false},
      {"Mégse", [](THMIDtorlesForm& f) { ui::headless::Click(f.MegseGomb); }, false},
      {"Esc", [](THMIDtorlesForm& f) { ui::headless::Press(f.CBmunkaidotIs, ui::VK_ESCAPE); }, false},
      // Enter answers the box, whatever has the keyboard.
      {"ticked, Enter", [](THMIDtorlesForm& f) { ui::headless::Press(f.CBmunkaidotIs, ui::VK_RETURN); }, true},
      {"unticked, Enter",
       [](THMIDtorlesForm& f) {
         ui::headless::Check(f.CBmunkaidotIs, false);
         ui::headless::Press(f.CBmunkaidotIs, ui::VK_RETURN);
       },
       false},
  };
  const auto berj = kit::ReadBytes(BERJutvonal(5));
  const auto berd = kit::ReadBytes(BERDutvonal(5));
  const auto hmid = kit::ReadBytes(HMIDutvonal(5));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    kit::WriteBytes(BERJutvonal(5), berj);
    kit::WriteBytes(HelyiMasolat(BERJutvonal(5)), berj);  // the copy the run window listed
    kit::WriteBytes(BERDutvonal(5), berd);
    kit::WriteBytes(HMIDutvonal(5), hmid);
    ui::headless::Reset();
    ui::headless::QueueYes();
    ui::headless::OnShow<THMIDtorlesForm>([&](THMIDtorlesForm& f) {
      EXPECT_TRUE(f.CBmunkaidotIs.Checked);
      c.zaras(f);
    });
    EXPECT_TRUE(SzamfejtesTorlesMenete(5, 0, listazott, jv));
    EXPECT_TRUE(kit::AllAnswered());
    EXPECT_EQ(kit::FileLength(BERJutvonal(5)), 0);
    const auto maradt = kit::ReadRecords<HMIDtype>(HMIDutvonal(5));
    if (c.munkaidoIs) {
      EXPECT_TRUE(maradt.empty());
      EXPECT_EQ(ui::headless::Messages().back(), "A számfejtést és a beállított munkaidő adatot töröltem.");
    } else {
      ASSERT_EQ(maradt.size(), 1u);
      EXPECT_EQ(maradt[0].hanyadik, 0);
      EXPECT_EQ(ui::headless::Messages().back(), "A számfejtést töröltem.");
    }
  }
}

// The list was read before the month was closed: the shared month file decides.
TEST_F(TorlesMenete, AClosedMonthIsRefusedEvenWhenTheListWasStale) {
  auto rekordok = kit::ReadRecords<BJtype>(BERJutvonal(5));
  kit::WriteRecords(HelyiMasolat(BERJutvonal(5)), rekordok);  // the list's copy: still open
  rekordok[0].zdatum = "2015.06.01";
  kit::WriteRecords(BERJutvonal(5), rekordok);
  const auto elotte = kit::ReadBytes(BERJutvonal(5));
  ui::headless::QueueYes();
  ui::headless::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); });
  EXPECT_FALSE(SzamfejtesTorlesMenete(5, 0, listazott, jv));
  EXPECT_EQ(ui::headless::Messages().back(), "A számfejtés hónapját közben lezárták, a számfejtés nem törölhető!");
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(5)), elotte);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(5)).size(), 1u);
  EXPECT_FALSE(kit::Exists(TBRJutvonal(5)));
}

// The line showed calculation 1; a colleague deleted it and recorded calculation 2 of the same
// relationship, which now lies at the line's place: the delete compares the keys and recording
// time the list showed with the shared month file, tells, and deletes nothing.
TEST_F(TorlesMenete, ACalculationRecordedAtTheListedPlaceSinceIsNotDeleted) {
  ASSERT_EQ(SzamfejtesTorlese(5, 0, listazott, false).eredmeny, TorlesEredmeny::Torolve);
  ASSERT_TRUE(Rogzites(15000));
  const auto elotte = kit::ReadBytes(BERJutvonal(5));
  ui::headless::QueueYes();
  ui::headless::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); });
  EXPECT_TRUE(SzamfejtesTorlesMenete(5, 0, listazott, jv));
  EXPECT_EQ(ui::headless::Messages().back(),
            "A kiválasztott számfejtés már nincs meg a havi adatok között (közben törölhették), nem töröltem semmit.");
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(5)), elotte);
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(5)).at(0).hanyadik, 2);
}

// A rehabilitation card (up to 2 x 105,000 = 210,000 a month) on two June calculations of 200,000:
// the second holds the month's remaining 10,000. The first deleted, the second alone is under the
// ceiling and holds its 200,000; the clerk is told it was re-valued, its net untouched.
TEST_F(TorlesMenete, ADeletionReValuesTheMonthsOtherCalculationsAndSaysWhich) {
  EvesParameterek2015();
  JVtype kartya;
  kartya.ssz = 4;
  kartya.jvssz = 1;
  kartya.jvfajt = 6;
  kartya.belep = "2015.01.01";
  kartya.kilep = "    .  .  ";
  kartya.spkezd = "2015.01.01";
  kartya.spvege = "2016.12.31";
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{kartya});
  for (int i = 0; i < 2; ++i) {
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    k.kerdes = &kerdes;
    k.honap = 6;
    k.jogviszony = kartya;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = 4;
    k.eredmeny.jvssz = 1;
    k.eredmeny.brutto = k.eredmeny.TBalap = 200000;
    k.eredmeny.szocado = 54000;
    k.eredmeny.RehabKedvAlap = 200000;  // the card's step on the calculation alone
    JRtype sor;
    sor.kod = "1101    ";
    sor.sz_ert = 200000;
    ASSERT_TRUE(SzamfejtesRogzitese(k, {sor}));
  }
  auto alapok = [] {
    std::vector<double> v;
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(6))) v.push_back(r.RehabKedvAlap);
    return v;
  };
  EXPECT_EQ(alapok(), (std::vector<double>{200000, 10000}));
  ui::headless::QueueYes();
  ui::headless::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); });
  JVtype lista = kartya;
  lista.azon = "JV-4/1";
  EXPECT_TRUE(SzamfejtesTorlesMenete(6, 0, kit::ReadRecords<BJtype>(BERJutvonal(6)).at(0), lista));
  EXPECT_EQ(alapok(), std::vector<double>{200000});
  EXPECT_EQ(ui::headless::Messages().back(),
            "A számfejtést és a beállított munkaidő adatot töröltem.\rA hónap kedvezményei és plafonjai miatt a "
            "munkáltatói terheket újraértékeltem a(z) 2. számfejtésben (a dolgozó nettója nem változott).");
}

// Second calculations recorded in turn for two relationships on the rehabilitation card: each
// sees its own first one wherever the month put it, also after another workstation rewrote the
// lines' file and after a deletion moved the month's records up. The card's month ceiling is twice
// the 2015 minimum wage, 2 x 105,000 = 210,000: a second calculation's base is what the first
// left of it (A: 210,000 - 200,000 = 10,000; B: 210,000 - 150,000 = 60,000).
TEST_F(TorlesMenete, SecondCalculationsRecordedInTurnEachSeeTheirOwnFirst) {
  EvesParameterek2015();
  std::vector<JVtype> jogviszonyok;
  for (int32_t ssz : {4, 5}) {
    JVtype j;
    j.ssz = ssz;
    j.jvssz = 1;
    j.jvfajt = 6;
    j.belep = "2015.01.01";
    j.kilep = "    .  .  ";
    j.spkezd = "2015.01.01";
    j.spvege = "2016.12.31";
    jogviszonyok.push_back(j);
  }
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  auto rogzit = [&](size_t melyik, double brutto) {
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    k.kerdes = &kerdes;
    k.honap = 6;
    k.jogviszony = jogviszonyok[melyik];
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = k.jogviszony.ssz;
    k.eredmeny.jvssz = 1;
    k.eredmeny.brutto = k.eredmeny.TBalap = brutto;
    k.eredmeny.RehabKedvAlap = brutto;  // the card's step on the calculation alone
    JRtype sor;
    sor.kod = "1101    ";
    sor.sz_ert = brutto;
    ASSERT_TRUE(SzamfejtesRogzitese(k, {sor, sor}));
  };
  auto alapok = [](int32_t ssz) {
    std::vector<double> v;
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(6)))
      if (r.ssz == ssz) v.push_back(r.RehabKedvAlap);
    return v;
  };
  for (const char* eset : {"in turn", "lines' file rewritten", "after a deletion"}) {
    SCOPED_TRACE(eset);
    kit::WriteRecords(BERJutvonal(6), std::vector<BJtype>{});
    kit::WriteRecords(BERDutvonal(6), std::vector<JRtype>{});
    if (std::string(eset) == "after a deletion") rogzit(0, 50000);
    rogzit(0, 200000);
    rogzit(1, 150000);
    if (std::string(eset) == "lines' file rewritten")
      kit::WriteBytes(BERDutvonal(6), kit::ReadBytes(BERDutvonal(6)));
    if (std::string(eset) == "after a deletion") {
      ASSERT_EQ(SzamfejtesTorlese(6, 0, kit::ReadRecords<BJtype>(BERJutvonal(6)).at(0), false).eredmeny,
                TorlesEredmeny::Torolve);
      rogzit(1, 10000);  // B's own second: 60,000 left, all of it taken
    }
    rogzit(0, 200000);
    rogzit(1, 100000);
    EXPECT_EQ(alapok(4), (std::vector<double>{200000, 10000}));
    if (std::string(eset) == "after a deletion")
      EXPECT_EQ(alapok(5), (std::vector<double>{150000, 10000, 50000}));
    else
      EXPECT_EQ(alapok(5), (std::vector<double>{150000, 60000}));
    // Every calculation keeps its own two lines.
    std::map<std::pair<int32_t, int32_t>, int> sorok;
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(6))) ++sorok[{t.ssz, t.hanyadik}];
    for (const auto& [kulcs, db] : sorok) EXPECT_EQ(db, 2) << kulcs.first << "/" << kulcs.second;
  }
}

// The income tax allowances granted by the month: the family allowance, the first-married couples'
// allowance, the personal allowance and the family contribution allowance taken once over all of
// a relationship's calculations of the month, through the calculation, the recording and the
// deletion of each calculation in turn, in both recording orders.
#include <tuple>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/print/NyomtUnit.h"
#include "kit/FaultSweep.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "kit/Windows.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/calculation/THMIDtorlesForm.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/SzamfejtesKit.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

constexpr const char* kUres = "    .  .  ";

class SzjaHonap : public kit::RogzitettHonap {
 protected:
  // The employee's entitled dependants, each with its monthly allowance for the whole year.
  static void Eltartottak(const std::vector<double>& osszegek) {
    DOLGSZABalapertek();
    DOLGSZABtype d = DOLGSZABrek;
    d.ssz = 1;
    for (size_t i = 0; i < osszegek.size(); ++i) {
      d.jogosult[i] = true;
      d.mert[i] = osszegek[i];
      d.igkezd[i] = d.igvege[i] = kUres;
    }
    SzabadsagRogzites(d);
  }
  // The relationship as the year's file holds it (the deletion reads it from there).
  void Jogviszony(int32_t csalkedv, double ehosszeg) {
    alap.jogviszony.csalkedv = csalkedv;
    alap.jogviszony.ehfajta = ehosszeg > 0 ? 1 : 0;
    alap.jogviszony.ehosszeg = ehosszeg;
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {alap.jogviszony});
  }

  // A normal March calculation of `ber` with the contributions (17 %) and the tax (16 %), made
  // from the month as it stands and recorded.
  BJtype Rogzit(double ber, bool szemelyi = false, int32_t modszer = 0, BJtype* szamolt = nullptr) {
    SzamfejtesKornyezet c = alap;
    c.kerdes = &kerdes;
    c.eredmeny.modszer = modszer;
    c.tetelek = {Brutto("1101", ber), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1),
                 Levonas("6101", 5, 16, 1)};
    if (szemelyi) {
      JRtype t = Levonas("6204", 8, 5250, 0);
      t.mibol = 2;
      c.tetelek.push_back(t);
    }
    c.jelolt.assign(c.tetelek.size(), true);
    // Below the minimum wage its question is answered keeping the wage.
    kerdes.ertekek.clear();
    if (ber < MinimalBer) kerdes.ertekek = {std::to_string(static_cast<long>(ber))};
    SzamfejtesFuttatas(c);
    if (szamolt) *szamolt = c.eredmeny;  // what the calculation window shows
    EXPECT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
    return c.eredmeny;
  }

  static std::vector<BJtype> Eredmenyek() { return kit::ReadRecords<BJtype>(BERJutvonal(3)); }
  static const BJtype& Szamu(const std::vector<BJtype>& v, int32_t hanyadik) {
    for (const BJtype& r : v)
      if (r.hanyadik == hanyadik) return r;
    ADD_FAILURE() << "no calculation " << hanyadik;
    return v.front();
  }
  static double Levont(const BJtype& r) { return r.szjam - r.szjakem; }
  // A recorded line's amount, -1 when the calculation has none.
  static double Sor(int32_t hanyadik, const std::string& kod) {
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(3)))
      if (t.hanyadik == hanyadik && JobbLevag(t.kod) == kod) return t.sz_ert;
    return -1;
  }

  // The monthly check's list of the relationship's March.
  std::string HaviEllenorzes() const {
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {alap.munka});
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, alap.jogviszony.ssz, alap.jogviszony.jvssz}};
    HaviAdatEllenorzes(o);
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// Dependants worth 125,000 and a first-married allowance of 31,250 a month; contributions 17 %.
// The first calculation takes both: 6304 = 31,250 x 16 % = 5,000; tax (294,000 - 125,000) x 16 %
// = 27,040, withheld 22,040; 6200 = 125,000 x 16 % = 20,000. The second finds nothing left:
// 294,000 x 16 % = 47,040. The month: 588,000 x 16 % - 20,000 - 5,000 = 69,080 (not 2 x 22,040).
// Payable: 294,000 - 49,980 - withheld. Deleting the first gives both allowances to the second
// (22,040 withheld, 221,980 payable, the lines added, the clerk told); deleting the second moves
// nothing.
TEST_F(SzjaHonap, FamilyAndFirstMarriedAllowancesAreTakenOnceAMonth) {
  Eltartottak({62500, 62500});
  Jogviszony(0, 31250);
  Rogzit(294000);
  Rogzit(294000);
  {
    const auto v = Eredmenyek();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(Levont(Szamu(v, 1)), 22040);
    EXPECT_EQ(Levont(Szamu(v, 2)), 47040);
    EXPECT_EQ(Levont(Szamu(v, 1)) + Levont(Szamu(v, 2)), 69080);
    EXPECT_EQ(NettoKifizetendo(Szamu(v, 1)), 221980);
    EXPECT_EQ(NettoKifizetendo(Szamu(v, 2)), 196980);
    EXPECT_EQ(Szamu(v, 2).csalkedv, 0);
    EXPECT_EQ(Szamu(v, 2).EHkedv, 0);
    EXPECT_EQ(Sor(1, "6200"), 20000);
    EXPECT_EQ(Sor(1, "6304"), 5000);
    EXPECT_EQ(Sor(2, "6200"), -1);
    EXPECT_EQ(Sor(2, "6304"), -1);
  }

  struct Eset {
    int32_t torolt;
    double marado, levont, kifizetendo;
    bool szol;
  };
  for (const Eset e : {Eset{1, 2, 22040, 221980, true}, Eset{2, 1, 22040, 221980, false}}) {
    SCOPED_TRACE(e.torolt);
    const auto elotte = kit::ReadBytes(BERJutvonal(3));
    const auto sorokElotte = kit::ReadBytes(BERDutvonal(3));
    const Torles t = SzamfejtesTorlese(3, -1, Szamu(Eredmenyek(), e.torolt), false);
    ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
    const auto v = Eredmenyek();
    ASSERT_EQ(v.size(), 1u);
    const BJtype& m = v.front();
    EXPECT_EQ(m.hanyadik, e.marado);
    EXPECT_EQ(Levont(m), e.levont);
    EXPECT_EQ(NettoKifizetendo(m), e.kifizetendo);
    EXPECT_EQ(m.csalkedv, 125000);
    EXPECT_EQ(m.EHkedv, 31250);
    EXPECT_EQ(Sor(m.hanyadik, "6200"), 20000);
    EXPECT_EQ(Sor(m.hanyadik, "6304"), 5000);
    EXPECT_EQ(Sor(m.hanyadik, "6101"), 27040);
    ASSERT_EQ(t.ujraertekelve.size(), e.szol ? 1u : 0u);
    if (e.szol) {
      EXPECT_EQ(t.ujraertekelve[0],
                "A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont "
                "adóelőleg 47'040 Ft helyett 22'040 Ft, a kifizetendő 196'980 Ft helyett 221'980 Ft.");
    }
    kit::WriteBytes(BERJutvonal(3), elotte);
    kit::WriteBytes(BERDutvonal(3), sorokElotte);
    std::filesystem::remove(TBRJutvonal(3));
    std::filesystem::remove(TBRDutvonal(3));
  }
}

// Deleted from the run window, the first calculation of the case above: after "A számfejtést
// töröltem." the clerk reads, in the same box, which calculation took the allowances and its figures.
TEST_F(SzjaHonap, TheDeletionTellsTheClerkWhichCalculationWasReValued) {
  Eltartottak({125000});
  Jogviszony(0, 31250);
  Rogzit(294000);
  Rogzit(294000);
  const BJtype listazott = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);  // the line the list showed
  ui::headless::Reset();
  ui::headless::QueueYes();
  ui::headless::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); });
  EXPECT_TRUE(SzamfejtesTorlesMenete(3, 0, listazott, alap.jogviszony));
  const auto uzenetek = ui::headless::Messages();
  ASSERT_FALSE(uzenetek.empty());
  EXPECT_EQ(uzenetek.back(),
            "A számfejtést és a beállított munkaidő adatot töröltem.\r"
            "A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont "
            "adóelőleg 47'040 Ft helyett 22'040 Ft, a kifizetendő 196'980 Ft helyett 221'980 Ft.");
  EXPECT_EQ(Levont(Eredmenyek().at(0)), 22040);

  // The remaining calculation's payslip shows what it took: the base for the tax 294,000 -
  // 125,000 - 31,250 = 137,750.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {alap.munka});
  NyomtatasKezdes();
  BerszamfejtoLap(RogzitettBerlap(3, Eredmenyek().at(0)), 1);
  NyomtatasVege();
  const std::string lap = kit::PrintFileText(NyomtatFajlNev());
  auto sora = [&](const std::string& eleje) {
    const size_t i = lap.find(eleje);
    return i == std::string::npos ? std::string() : lap.substr(i, lap.find('\n', i) - i);
  };
  EXPECT_NE(sora("Az adóalap számításnál figyelembe vett családi kedvezmény").find("125'000"), std::string::npos) << lap;
  EXPECT_NE(sora("Az adóalap számításnál figyelembe vett első házas kedv.").find("31'250"), std::string::npos);
  EXPECT_NE(sora("Adóelőleg számításnál ténylegesen figyelembe vett adóalap").find("137'750"), std::string::npos);
}

// The same month with calculation 2's pay in a bank batch (c01.dat): the deletion that moves its
// payable from 196,980 to 221,980 names the batch with both figures, so the 25,000 still due is
// not left to a batch the clerk may never make.
TEST_F(SzjaHonap, ADeletionThatMovesASentPayNamesItsBatch) {
  Eltartottak({125000});
  Jogviszony(0, 31250);
  Rogzit(294000);
  Rogzit(294000);
  // Calculation 2's pay went in c01; calculation 1 in no batch.
  SzamfejtesBankiFeladasai = [](int honap, const BJtype& r) {
    return honap == 3 && r.ssz == 1 && r.jvssz == 1 && r.hanyadik == 2
               ? BankiFeladasok{{"c01.dat (2015.04.02 09:05)", ""}}
               : BankiFeladasok{};
  };
  const BJtype listazott = Eredmenyek().at(0);
  ui::headless::Reset();
  ui::headless::QueueYes();
  ui::headless::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); });
  const bool ok = SzamfejtesTorlesMenete(3, 0, listazott, alap.jogviszony);
  SzamfejtesBankiFeladasai = nullptr;
  EXPECT_TRUE(ok);
  EXPECT_EQ(ui::headless::Messages().back(),
            "Figyelem! A törlés megváltoztatta az alábbi számfejtés fizetendőjét, pedig a bank a korábbi összeget "
            "kaphatta meg; a különbözetet vagy a túlfizetést a hónap következő banki feladása megnevezi:\r2. "
            "számfejtés: a fizetendő 196'980 Ft helyett 221'980 Ft, az utalását már tartalmazza: c01.dat (2015.04.02 "
            "09:05)");
}

// A large and a small calculation, against the tax alone ("Igénybe veszi csak SZJA-ra"):
// dependants 125,000, first-married 31,250. The month: (354,000 - 125,000) x 16 % - 5,000 =
// 31,640 withheld in either order.
//  - 294,000 first: it takes both (22,040); 60,000 then pays 9,600.
//  - 60,000 first: first-married 31,250 (5,000), the family allowance what the base leaves,
//    60,000 - 31,250 = 28,750: tax (60,000 - 28,750) x 16 % = 5,000, withheld 0; 294,000 then
//    takes the 96,250 left: (294,000 - 96,250) x 16 % = 31,640.
// Deleting either gives the other what it may take: the large one alone 22,040; the small one
// alone keeps 0 (the base takes no more), or, after the large one that took everything,
// gets 28,750 and 31,250: withheld 0.
TEST_F(SzjaHonap, EitherRecordingOrderGivesTheMonthsTaxAndEachDeletionReValues) {
  Eltartottak({125000});
  Jogviszony(0, 31250);
  struct Eset {
    const char* nev;
    double elso, masodik;
    double levont1, levont2;
    double torlesUtan[2];  // the remaining calculation's withholding when the 1st / 2nd is deleted
  };
  const Eset esetek[] = {
      {"large first", 294000, 60000, 22040, 9600, {0, 22040}},
      {"small first", 60000, 294000, 0, 31640, {22040, 0}},
  };
  for (const Eset& e : esetek) {
    for (int torolt = 1; torolt <= 2; ++torolt) {
      SCOPED_TRACE(std::string(e.nev) + " deleting " + std::to_string(torolt));
      for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
        std::filesystem::remove(f);
      Rogzit(e.elso);
      Rogzit(e.masodik);
      auto v = Eredmenyek();
      ASSERT_EQ(v.size(), 2u);
      EXPECT_EQ(Levont(Szamu(v, 1)), e.levont1);
      EXPECT_EQ(Levont(Szamu(v, 2)), e.levont2);
      EXPECT_EQ(Levont(Szamu(v, 1)) + Levont(Szamu(v, 2)), 31640);
      SzamfejtesTorlese(3, -1, Szamu(v, torolt), false);
      v = Eredmenyek();
      ASSERT_EQ(v.size(), 1u);
      EXPECT_EQ(Levont(v.front()), e.torlesUtan[torolt - 1]);
    }
  }
}

// The personal allowance is 5 % of the minimum wage, 5,250, once a month: two calculations of
// 200,000 each with the line withhold 32,000 - 5,250 = 26,750 and 32,000; the deleted first one's
// allowance goes to the second. A one-off on the relationship's own table ("Dolgozó bértáblája",
// method 1) takes what is left just the same.
TEST_F(SzjaHonap, ThePersonalAllowanceIsTakenOnceAMonth) {
  Jogviszony(0, 0);
  for (const int32_t modszer : {0, 1}) {
    SCOPED_TRACE(modszer);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    Rogzit(200000, true);
    Rogzit(200000, true, modszer);
    EXPECT_EQ(Sor(1, "6204"), 5250);
    EXPECT_EQ(Sor(2, "6204"), 0);
    auto v = Eredmenyek();
    EXPECT_EQ(Levont(Szamu(v, 1)), 26750);
    EXPECT_EQ(Levont(Szamu(v, 2)), 32000);
    const Torles t = SzamfejtesTorlese(3, -1, Szamu(v, 1), false);
    v = Eredmenyek();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(Levont(v.front()), 26750);
    EXPECT_EQ(Sor(2, "6204"), 5250);
    EXPECT_EQ(t.ujraertekelve.size(), 1u);
  }
}

// A correction of -50,000 with the personal allowance's line: its tax is -50,000 x 16 % = -8,000,
// of which no allowance is taken (6204 = 0): -8,000 withheld, not 0. Recorded first, it leaves
// the month's 5,250 to the 200,000 after it: 32,000 - 5,250 = 26,750.
TEST_F(SzjaHonap, ACorrectionTakesNoPersonalAllowance) {
  Jogviszony(0, 0);
  Rogzit(-50000, true);
  EXPECT_EQ(Sor(1, "6204"), 0);
  EXPECT_EQ(Levont(Szamu(Eredmenyek(), 1)), -8000);
  Rogzit(200000, true);
  EXPECT_EQ(Sor(2, "6204"), 5250);
  EXPECT_EQ(Levont(Szamu(Eredmenyek(), 2)), 26750);
}

// The personal allowance is held to the month's tax: a pay of 100,000 with the line (tax 16,000,
// 6204 = 5,250) and a correction of -80,000 (tax -12,800, no allowance). The month's tax 16,000 -
// 12,800 = 3,200 carries 3,200 of the 5,250: the pay withholds 16,000 - 3,200 = 12,800 and the
// correction -12,800, the month 0 (not -2,050), in either order; the pay's payable 100,000 -
// 17,000 - 12,800 = 70,200, the correction's -80,000 + 13,600 + 12,800 = -53,600. Recorded after
// the pay, the correction lowers its allowance and the clerk is told (10,750 withheld and 72,250
// payable before). The correction deleted, the pay takes its whole 5,250 again (10,750, 72,250);
// the pay deleted, the correction stays as it was. The monthly check names nothing as recorded,
// and names the month once the pay's allowance is one forint more than its tax carries.
TEST_F(SzjaHonap, ThePersonalAllowanceIsHeldToTheMonthsTax) {
  Jogviszony(0, 0);
  const std::string kNemFedezi =
      "A(z) 1/1 jogviszony 1. számfejtésének SZJA kedvezményét a hónap adóalapja már nem fedezi: a levont adóelőleg "
      "10'750 Ft helyett 12'800 Ft, a kifizetendő 72'250 Ft helyett 70'200 Ft.";
  for (const bool berElobb : {true, false})
    for (const int torolt : {0, 1, 2}) {
      SCOPED_TRACE(std::string(berElobb ? "pay first" : "correction first") + ", deleted " + std::to_string(torolt));
      for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
        std::filesystem::remove(f);
      kerdes.elhangzott.clear();
      Rogzit(berElobb ? 100000 : -80000, true);
      Rogzit(berElobb ? -80000 : 100000, true);
      const int32_t ber = berElobb ? 1 : 2, korr = berElobb ? 2 : 1;
      auto v = Eredmenyek();
      EXPECT_EQ(Sor(ber, "6204"), 3200);
      EXPECT_EQ(Levont(Szamu(v, ber)), 12800);
      EXPECT_EQ(Levont(Szamu(v, korr)), -12800);
      EXPECT_EQ(NettoKifizetendo(Szamu(v, ber)), 70200);
      EXPECT_EQ(NettoKifizetendo(Szamu(v, korr)), -53600);
      EXPECT_EQ(Elhangzott(kerdes, kNemFedezi), berElobb);
      if (torolt == 0) {
        EXPECT_EQ(HaviEllenorzes().find("havi szabály szerint"), std::string::npos) << HaviEllenorzes();
        // One forint more allowance on the pay than the month's tax carries.
        std::vector<BJtype> eredmenyek = v;
        for (BJtype& r : eredmenyek)
          if (r.hanyadik == ber) r.szjakem += 1;
        std::vector<JRtype> sorok = kit::ReadRecords<JRtype>(BERDutvonal(3));
        for (JRtype& t : sorok)
          if (t.hanyadik == ber && JobbLevag(t.kod) == "6204") t.sz_ert += 1;
        kit::WriteRecords(BERJutvonal(3), eredmenyek);
        kit::WriteRecords(BERDutvonal(3), sorok);
        const std::string lista = HaviEllenorzes();
        EXPECT_NE(lista.find("adóból levont kedvezmények számfejtve:     3'201 Ft, havi szabály szerint legfeljebb:"
                             "     3'200 Ft"),
                  std::string::npos)
            << lista;
        continue;
      }
      const int32_t t = torolt == 1 ? ber : korr;
      ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(v, t), false).eredmeny, TorlesEredmeny::Torolve);
      v = Eredmenyek();
      ASSERT_EQ(v.size(), 1u);
      if (t == korr) {
        EXPECT_EQ(Sor(ber, "6204"), 5250);
        EXPECT_EQ(Levont(v.front()), 10750);
        EXPECT_EQ(NettoKifizetendo(v.front()), 72250);
      } else {
        EXPECT_EQ(Levont(v.front()), -12800);
        EXPECT_EQ(NettoKifizetendo(v.front()), -53600);
      }
    }
}

// Each open calculation is held to what the month leaves beside the closed ones and those before
// it, the second as much as the first. Contributions 17 %, tax 16 %; the calculations in the
// order recorded, one closed where the row says so before the next is recorded.
//  - Dependants 125,000 and a first-married allowance of 31,250; two pays of 100,000 and a
//    correction of -150,000: the month's base 50,000 carries the first-married 31,250 and 18,750
//    of the family allowance, all on the first: (100,000 - 18,750) x 16 % - 5,000 = 8,000; the
//    second takes nothing, 16,000; the correction -24,000: the month 0 (were the second given the
//    31,250 the first-married allowance already set against the base, -5,000).
//  - The personal allowance (5,250 a month): a pay of 20,000 with its line takes its whole tax,
//    3,200; a pay of 100,000 with the line the 2,050 left; a correction of -100,000 (-16,000)
//    leaves the month 3,200 + 16,000 - 16,000 = 3,200 of tax, all the first's: the second is cut
//    to 0 and withholds 16,000, whether the first is closed or open (counting neither the closed
//    first nor the open one before it, the second would keep 2,050: the month -2,050).
//  - Dependants 125,000: a pay of 100,000 takes 100,000 of them (tax 0), closed; a correction of
//    -100,000 (-16,000); a pay of 60,000 finds the month's base 60,000 less the 100,000 the
//    closed one set against it: nothing, 9,600 withheld (taking the 25,000 left of the allowance
//    it would withhold 5,600).
TEST_F(SzjaHonap, EveryOpenCalculationIsHeldToWhatTheMonthLeavesIt) {
  struct Szamfejtes {
    double ber;
    bool szemelyi, lezart;
  };
  struct Eset {
    const char* nev;
    double eltartott, elsoHazas;
    std::vector<Szamfejtes> szamfejtesek;
    std::vector<double> levont;
  };
  const Eset esetek[] = {
      {"the first-married allowance against the base", 125000, 31250,
       {{100000, false, false}, {100000, false, false}, {-150000, false, false}}, {8000, 16000, -24000}},
      {"the personal allowance beside a closed one", 0, 0,
       {{20000, true, true}, {100000, true, false}, {-100000, false, false}}, {0, 16000, -16000}},
      {"the personal allowance of the second open one", 0, 0,
       {{20000, true, false}, {100000, true, false}, {-100000, false, false}}, {0, 16000, -16000}},
      // The month's base 60,000 carries 60,000 of the 100,000 the closed one set against it: the
      // correction gives back 40,000, (-100,000 + 40,000) x 16 % = -9,600; the month withholds 0.
      {"the base a closed one took", 125000, 0,
       {{100000, false, true}, {-100000, false, false}, {60000, false, false}}, {0, -9600, 9600}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    Eltartottak(e.eltartott > 0 ? std::vector<double>{e.eltartott} : std::vector<double>{});
    Jogviszony(0, e.elsoHazas);
    for (const Szamfejtes& sz : e.szamfejtesek) {
      const BJtype r = Rogzit(sz.ber, sz.szemelyi);
      if (!sz.lezart) continue;
      std::vector<BJtype> v = Eredmenyek();
      for (BJtype& b : v)
        if (b.hanyadik == r.hanyadik) b.zdatum = "2015.04.05";
      kit::WriteRecords(BERJutvonal(3), v);
    }
    const auto v = Eredmenyek();
    for (size_t i = 0; i < e.levont.size(); ++i)
      EXPECT_EQ(Levont(Szamu(v, static_cast<int32_t>(i + 1))), e.levont[i]) << i + 1;
  }
}

// Dependants of 125,000 ("SZJA" only); a pay of 120,000 sets 120,000 against its base (withheld 0)
// and is closed. The month's tax is what its base and allowance make it with the closed figures
// kept: the open calculations give back what the closed one holds beyond the month's base.
//  - a correction of -50,000: base 70,000 carries it all, the month withholds 0, so the correction
//    sets -50,000 against its base: (-50,000 + 50,000) x 16 % = 0 (not -8,000); payable -50,000 +
//    17 % = -41,500; the return's family allowance 120,000 - 50,000 = 70,000.
//  - beside it a pay of 30,000, either order: base 100,000, the month withholds 0. The correction
//    gives back 120,000 - 100,000 = 20,000: (-50,000 + 20,000) x 16 % = -4,800; the pay sets
//    nothing against its base: 30,000 x 16 % = 4,800.
TEST_F(SzjaHonap, AClosedCalculationsAllowanceIsGivenBackByTheOpenCorrection) {
  Eltartottak({125000});
  Jogviszony(0, 0);
  struct Eset {
    const char* nev;
    std::vector<double> nyitott;
    std::vector<double> levont, csalkedv;  // calculations 2.. in recording order
  };
  const Eset esetek[] = {
      {"the correction alone", {-50000}, {0}, {-50000}},
      {"the correction before a pay", {-50000, 30000}, {-4800, 4800}, {-20000, 0}},
      {"the pay before the correction", {30000, -50000}, {4800, -4800}, {0, -20000}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    Rogzit(120000);
    std::vector<BJtype> v = Eredmenyek();
    ASSERT_EQ(v.size(), 1u);
    ASSERT_EQ(Levont(v.front()), 0);
    v.front().zdatum = "2015.04.05";
    kit::WriteRecords(BERJutvonal(3), v);
    const auto lezartElotte = v.front().ToBytes();
    for (double ber : e.nyitott) Rogzit(ber);
    v = Eredmenyek();
    ASSERT_EQ(v.size(), e.nyitott.size() + 1);
    EXPECT_EQ(Szamu(v, 1).ToBytes(), lezartElotte);
    double csaladSum = 0;
    for (const BJtype& r : v) csaladSum += r.csalkedv;
    for (size_t i = 0; i < e.levont.size(); ++i) {
      const BJtype& r = Szamu(v, static_cast<int32_t>(i + 2));
      EXPECT_EQ(Levont(r), e.levont[i]) << i + 2;
      EXPECT_EQ(r.csalkedv, e.csalkedv[i]) << i + 2;
      EXPECT_EQ(Sor(static_cast<int32_t>(i + 2), "6101"), e.levont[i]) << i + 2;
    }
    // The month's family allowance against its base is the base itself.
    EXPECT_EQ(csaladSum, 120000 - 50000 + (e.nyitott.size() > 1 ? 30000 : 0));
    if (e.nyitott.size() == 1) EXPECT_EQ(NettoKifizetendo(Szamu(v, 2)), -41500);
    const std::string lista = HaviEllenorzes();
    EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
  }
}

// "SZJA+JÁRULÉK", dependants of 125,000; three pays of 100,000 and a correction of -250,000. The
// month's base 50,000 takes 50,000 of the allowance (the first pay's); the rest, 75,000 x 16 % =
// 12,000, goes against the month's contributions, 300,000 x 17 % - 250,000 x 17 % = 8,500, all of
// them, held by the last pay. They are taken back in the order 4 %, 3 %, 10 % of the month:
// 4 %: 12,000 - 10,000 = 2,000; 3 %: 9,000 - 7,500 = 1,500; 10 %: 30,000 - 25,000 = 5,000 (not the
// last pay's own 4,000 / 3,000 / 1,500). Its payable 100,000 - 17,000 + 8,500 - 16,000 = 75,500.
// With the correction recorded first the last pay (4.) holds the same split.
TEST_F(SzjaHonap, TheFamilyContributionAllowanceIsSplitByTheMonthsContributions) {
  Eltartottak({125000});
  Jogviszony(1, 0);
  struct Eset {
    std::vector<double> berek;
    int32_t tarto;
  };
  for (const Eset& e : {Eset{{100000, 100000, 100000, -250000}, 3}, Eset{{-250000, 100000, 100000, 100000}, 4}}) {
    SCOPED_TRACE(e.tarto);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    for (double ber : e.berek) Rogzit(ber);
    const auto v = Eredmenyek();
    ASSERT_EQ(v.size(), 4u);
    const BJtype& b = Szamu(v, e.tarto);
    EXPECT_EQ(b.csalkedvjar_t, 8500);
    EXPECT_EQ(b.cskj_tegb, 2000);
    EXPECT_EQ(b.cskj_pegb, 1500);
    EXPECT_EQ(b.cskj_nyj, 5000);
    EXPECT_EQ(Sor(e.tarto, "6301"), 2000);
    EXPECT_EQ(Sor(e.tarto, "6302"), 1500);
    EXPECT_EQ(Sor(e.tarto, "6303"), 5000);
    if (e.tarto == 3) EXPECT_EQ(NettoKifizetendo(b), 75500);
    double osszes = 0;
    for (const BJtype& r : v) osszes += r.csalkedvjar_t;
    EXPECT_EQ(osszes, 8500);
    const std::string lista = HaviEllenorzes();
    EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
  }
}

// The share a correction gives back of what the closed calculation holds beyond the month's base
// follows every recording and deletion, and the window shows what the recording keeps. Dependants
// of 125,000 ("SZJA" only); a closed pay of 120,000 sets 120,000 against its base (withheld 0).
//  - correction A of -50,000: base 70,000 carries 70,000 of the 120,000, A gives back 50,000:
//    (-50,000 + 50,000) x 16 % = 0 withheld.
//  - a pay P of 30,000 beside: base 100,000; A gives back 20,000: (-50,000 + 20,000) x 16 % =
//    -4,800; P finds no base left: 30,000 x 16 % = 4,800.
//  - P deleted: base 70,000 again, A gives back 50,000 and withholds 0 (not the -8,000 of a
//    correction that gives back nothing).
//  - A deleted instead: base 150,000, the closed one holds 120,000, P takes the month's last
//    5,000: (30,000 - 5,000) x 16 % = 4,000.
//  - a second correction B of -30,000 beside A: base 40,000, the closed one holds 80,000 beyond
//    it: A keeps its 50,000, B gives back 30,000; both withhold 0. A then deleted: base 90,000,
//    B gives back 30,000 still; A recorded again (-50,000): base 40,000, A gives back 50,000.
//  - A closed with its share: the month declared 120,000 - 50,000 = 70,000 of its 125,000. A pay
//    of 100,000 (base 170,000, 100,000 of it free) takes the 55,000 left: (100,000 - 55,000) x 16 %
//    = 7,200 (not 5,000 and 15,200, as if the closed pay's 120,000 stood alone). A correction C of
//    -60,000: base 110,000, 70,000 of it closed, so C gives back nothing (-60,000 x 16 % =
//    -9,600, not -8,000) and the pay is held to 40,000: 60,000 x 16 % = 9,600.
TEST_F(SzjaHonap, ACorrectionsGivenBackShareFollowsEveryRecordingAndDeletion) {
  Eltartottak({125000});
  Jogviszony(0, 0);
  struct Lepes {
    double ber;        // recorded; 0: a deletion, or every calculation closed when none is deleted
    int32_t torolt;    // the calculation deleted
    std::vector<std::tuple<int32_t, double, double>> vart;  // calculation, share, withheld
  };
  struct Eset {
    const char* nev;
    std::vector<Lepes> lepesek;
  };
  const Eset esetek[] = {
      {"a pay beside, then deleted",
       {{-50000, 0, {{2, -50000, 0}}},
        {30000, 0, {{2, -20000, -4800}, {3, 0, 4800}}},
        {0, 3, {{2, -50000, 0}}}}},
      {"the correction deleted beside the pay",
       {{-50000, 0, {{2, -50000, 0}}}, {30000, 0, {{2, -20000, -4800}, {3, 0, 4800}}}, {0, 2, {{3, 5000, 4000}}}}},
      {"a second correction",
       {{-50000, 0, {{2, -50000, 0}}},
        {-30000, 0, {{2, -50000, 0}, {3, -30000, 0}}},
        {0, 2, {{3, -30000, 0}}},
        {-50000, 0, {{3, -30000, 0}, {4, -50000, 0}}}}},
      {"a closed correction's share",
       {{-50000, 0, {{2, -50000, 0}}},
        {0, 0, {}},
        {100000, 0, {{3, 55000, 7200}}},
        {-60000, 0, {{3, 40000, 9600}, {4, 0, -9600}}}}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    Rogzit(120000);
    std::vector<BJtype> v = Eredmenyek();
    ASSERT_EQ(v.size(), 1u);
    ASSERT_EQ(Levont(v.front()), 0);
    v.front().zdatum = "2015.04.05";
    kit::WriteRecords(BERJutvonal(3), v);
    const auto lezart = v.front().ToBytes();
    for (size_t l = 0; l < e.lepesek.size(); ++l) {
      const Lepes& lp = e.lepesek[l];
      SCOPED_TRACE(l);
      if (lp.ber != 0) {
        BJtype latott;
        Rogzit(lp.ber, false, 0, &latott);
        // The window showed what was recorded.
        const BJtype& rogzitett = Eredmenyek().back();
        EXPECT_EQ(Levont(latott), Levont(rogzitett));
        EXPECT_EQ(latott.csalkedv, rogzitett.csalkedv);
      } else if (lp.torolt == 0) {
        v = Eredmenyek();
        for (BJtype& r : v) r.zdatum = "2015.04.05";
        kit::WriteRecords(BERJutvonal(3), v);
        continue;
      } else {
        ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(Eredmenyek(), lp.torolt), false).eredmeny, TorlesEredmeny::Torolve);
      }
      v = Eredmenyek();
      EXPECT_EQ(Szamu(v, 1).ToBytes(), lezart);
      double levont = 0;
      for (const auto& [n, cs, ado] : lp.vart) {
        const BJtype& r = Szamu(v, n);
        EXPECT_EQ(r.csalkedv, cs) << n;
        EXPECT_EQ(Levont(r), ado) << n;
        EXPECT_EQ(Sor(n, "6101"), ado) << n;
        levont += Levont(r);
      }
      // The month withholds what its base less its allowance makes.
      if (v.size() == lp.vart.size() + 1) {
        double alap = 0;
        for (const BJtype& r : v) alap += r.adoalap;
        EXPECT_EQ(levont, std::max(0.0, alap - 125000) * 0.16);
      }
      const std::string lista = HaviEllenorzes();
      EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
    }
  }
}

// The month's tax base carries the family and first-married allowances: 294,000 beside a
// correction of -250,000 with dependants of 125,000 and a first-married allowance of 31,250 sets
// 31,250 + 12,750 = 44,000 against the month's base of 44,000, and the check names nothing. The
// correction's stored base one forint lower leaves the month 43,999: named.
TEST_F(SzjaHonap, TheMonthlyCheckNamesAllowancesAboveTheMonthsTaxBase) {
  Eltartottak({62500, 62500});
  Jogviszony(0, 31250);
  Rogzit(294000);
  Rogzit(-250000);
  EXPECT_EQ(HaviEllenorzes().find("havi szabály szerint"), std::string::npos) << HaviEllenorzes();
  std::vector<BJtype> v = Eredmenyek();
  for (BJtype& r : v)
    if (r.hanyadik == 2) r.adoalap -= 1;
  kit::WriteRecords(BERJutvonal(3), v);
  const std::string lista = HaviEllenorzes();
  EXPECT_NE(lista.find("adóalapból levont kedvezmények számfejtve:    44'000 Ft, havi szabály szerint legfeljebb:"
                       "    43'999 Ft"),
            std::string::npos)
      << lista;
}

// A pay of 294,000 and a correction of -250,000 beside it, dependants 125,000 and a first-married
// allowance of 31,250 (their tax 20,000 + 5,000 = 25,000), contributions 17 %. The month's tax base
// is 44,000: it carries the first-married 31,250 (6304 = 5,000) and of the family allowance
// 44,000 - 31,250 = 12,750 (6200 = 2,040); the pay withholds (294,000 - 12,750) x 16 % - 5,000 =
// 40,000, the correction -250,000 x 16 % = -40,000: the month withholds 0 (not 22,040 - 40,000 =
// -17,960), in either order. Against the tax alone the pay's payable is 294,000 - 49,980 - 40,000
// = 204,020; with "SZJA+JÁRULÉK" the family allowance the base no longer carries, 125,000 - 12,750
// = 112,250, goes against the contributions: 112,250 x 16 % = 17,960, but the month's health and
// pension contributions are 294,000 x 17 % - 250,000 x 17 % = 49,980 - 42,500 = 7,480, all it can
// take back (split by the month's 4 %, 3 % and 10 %): payable 294,000 - 49,980 +
// 7,480 - 40,000 = 211,500, and the month pays 211,500 - 167,500 = 44,000 = its gross less nothing
// (not 54,480). The correction's payable: -250,000 + 42,500 + 40,000 = -167,500. Deleting the correction gives the pay
// its whole allowance back (22,040 withheld, payable 221,980, nothing against contributions);
// deleting the pay leaves the correction as it was.
TEST_F(SzjaHonap, ACorrectionLowersTheMonthsTaxBaseTheAllowancesAreSetAgainst) {
  Eltartottak({125000});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {alap.munka});
  struct Eset {
    int32_t csalkedv;
    bool berElobb;
    double kifizetendo, jarulekbol;
  };
  for (const Eset e : {Eset{0, true, 204020, 0}, Eset{0, false, 204020, 0}, Eset{1, true, 211500, 7480},
                       Eset{1, false, 211500, 7480}}) {
    Jogviszony(e.csalkedv, 31250);
    for (int torolt = 1; torolt <= 2; ++torolt) {
      SCOPED_TRACE(std::to_string(e.csalkedv) + (e.berElobb ? " pay first" : " correction first") + ", deleting " +
                   std::to_string(torolt));
      for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
        std::filesystem::remove(f);
      kerdes.elhangzott.clear();
      const int32_t ber = e.berElobb ? 1 : 2, korr = 3 - ber;
      Rogzit(e.berElobb ? 294000 : -250000);
      Rogzit(e.berElobb ? -250000 : 294000);
      auto v = Eredmenyek();
      ASSERT_EQ(v.size(), 2u);
      const BJtype& b = Szamu(v, ber);
      EXPECT_EQ(Levont(b), 40000);
      EXPECT_EQ(Levont(Szamu(v, korr)), -40000);
      EXPECT_EQ(b.csalkedv, 12750);
      EXPECT_EQ(b.EHkedv, 31250);
      EXPECT_EQ(Sor(ber, "6200"), 2040);
      EXPECT_EQ(Sor(ber, "6304"), 5000);
      EXPECT_EQ(Sor(ber, "6101"), 45000);
      EXPECT_EQ(b.csalkedvjar_t, e.jarulekbol);
      // Split by the month's contributions, 4 %, 3 %, 10 %: 11,760 - 10,000 = 1,760; 8,820 - 7,500
      // = 1,320; 29,400 - 25,000 = 4,400 (together 7,480); the lines are added to the pay.
      const bool jar = e.jarulekbol > 0;
      EXPECT_EQ(std::max(0.0, Sor(ber, "6301")), jar ? 1760 : 0);
      EXPECT_EQ(std::max(0.0, Sor(ber, "6302")), jar ? 1320 : 0);
      EXPECT_EQ(std::max(0.0, Sor(ber, "6303")), jar ? 4400 : 0);
      EXPECT_EQ(NettoKifizetendo(b), e.kifizetendo);
      EXPECT_EQ(NettoKifizetendo(Szamu(v, korr)), -167500);
      // The monthly check finds each figure where the month's rule puts it.
      {
        HibaEllOpciok o;
        o.honap = 3;
        o.tetelek = {{0, true}};
        HaviAdatEllenorzes(o);
        const std::string l = kit::PrintFileText(NyomtatFajlNev());
        EXPECT_EQ(l.find("havi szabály szerint"), std::string::npos) << l;
      }
      if (e.berElobb && e.csalkedv == 0) {
        EXPECT_TRUE(Elhangzott(kerdes, "A(z) 1/1 jogviszony 1. számfejtésének SZJA kedvezményét a hónap adóalapja már "
                                       "nem fedezi: a levont adóelőleg 22'040 Ft helyett 40'000 Ft, a kifizetendő "
                                       "221'980 Ft helyett 204'020 Ft."));
      }
      const int32_t t = torolt == 1 ? ber : korr;
      ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(v, t), false).eredmeny, TorlesEredmeny::Torolve);
      v = Eredmenyek();
      ASSERT_EQ(v.size(), 1u);
      if (t == korr) {
        EXPECT_EQ(Levont(v.front()), 22040);
        EXPECT_EQ(v.front().csalkedv, 125000);
        EXPECT_EQ(v.front().csalkedvjar_t, 0);
        EXPECT_EQ(NettoKifizetendo(v.front()), 221980);
      } else {
        EXPECT_EQ(Levont(v.front()), -40000);
        EXPECT_EQ(NettoKifizetendo(v.front()), -167500);
      }
    }
  }
}

// The same allowances over two pays of 294,000 and the correction of -250,000 after them: the
// month's base 338,000 carries all 156,250; the first takes them (22,040 withheld), the second
// none (47,040), the correction -40,000: (338,000 - 156,250) x 16 % = 29,080. A deletion that
// lowers the month's base to 44,000 (either pay) leaves the remaining pay what the case above
// gives it: 40,000 withheld, payable 204,020, or with "SZJA+JÁRULÉK" 7,480 taken back from the
// contributions and payable 211,500. Deleting the correction moves nothing.
TEST_F(SzjaHonap, ADeletionThatLowersTheMonthsTaxBaseLowersTheAllowances) {
  Eltartottak({125000});
  struct Eset {
    int32_t csalkedv;
    double kifizetendo, jarulekbol;
  };
  for (const Eset e : {Eset{0, 204020, 0}, Eset{1, 211500, 7480}}) {
    Jogviszony(e.csalkedv, 31250);
    for (int torolt = 1; torolt <= 3; ++torolt) {
      SCOPED_TRACE(std::to_string(e.csalkedv) + ", deleting " + std::to_string(torolt));
      for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
        std::filesystem::remove(f);
      Rogzit(294000);
      Rogzit(294000);
      Rogzit(-250000);
      auto v = Eredmenyek();
      ASSERT_EQ(v.size(), 3u);
      EXPECT_EQ(Levont(Szamu(v, 1)), 22040);
      EXPECT_EQ(Levont(Szamu(v, 2)), 47040);
      EXPECT_EQ(Levont(Szamu(v, 3)), -40000);
      EXPECT_EQ(Szamu(v, 1).csalkedvjar_t, 0);
      ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(v, torolt), false).eredmeny, TorlesEredmeny::Torolve);
      v = Eredmenyek();
      ASSERT_EQ(v.size(), 2u);
      if (torolt == 3) {
        EXPECT_EQ(Levont(Szamu(v, 1)), 22040);
        EXPECT_EQ(Levont(Szamu(v, 2)), 47040);
        continue;
      }
      const BJtype& b = Szamu(v, 3 - torolt);
      EXPECT_EQ(Levont(b), 40000);
      EXPECT_EQ(b.csalkedv, 12750);
      EXPECT_EQ(b.EHkedv, 31250);
      EXPECT_EQ(Sor(b.hanyadik, "6200"), 2040);
      EXPECT_EQ(b.csalkedvjar_t, e.jarulekbol);
      EXPECT_EQ(NettoKifizetendo(b), e.kifizetendo);
      EXPECT_EQ(Levont(Szamu(v, 3)), -40000);
    }
  }
}

// Three dependants of 99,000 (297,000) with "Igénybe veszi SZJA+JÁRULÉK" on two calculations of
// The family allowance is set against every tax base of the month before any contribution:
// dependants worth 297,000, taken against the contributions too; contributions 17 % (4 + 3 + 10),
// tax 16 %. Each pair in both recording orders, then each calculation deleted in turn.
//  - 200,000 and 150,000: the bases 350,000 carry all 297,000, the month withholds (350,000 -
//    297,000) x 16 % = 8,480 and nothing comes from the contributions. 200,000 first: it takes
//    200,000, the 150,000 the 97,000 left: 53,000 x 16 % = 8,480 withheld, 150,000 - 25,500 -
//    8,480 = 116,020 payable; the 200,000's 97,000 x 16 % = 15,520 from its contributions goes
//    back: 200,000 - 34,000 = 166,000 (was 181,520; the month's net 282,020 either way).
//    150,000 first: the 200,000 takes 147,000, (200,000 - 147,000) x 16 % = 8,480, payable
//    200,000 - 34,000 - 8,480 = 157,520; the 150,000 150,000 - 25,500 = 124,500 (was 148,020).
//  - 200,000 and 60,000: the bases 260,000 carry 260,000, the rest 37,000 x 16 % = 5,920 comes
//    from the contributions, the latest calculation's first. 200,000 first: the 60,000 takes
//    60,000 against its base and 5,920 of its 10,200 contributions: 60,000 - 10,200 + 5,920 =
//    55,720; the 200,000 166,000. 60,000 first: the 200,000 takes 200,000 and 5,920 of its
//    34,000: 171,920; the 60,000 60,000 - 10,200 = 49,800 (its 10,200 went back).
//  Alone: 200,000 takes 97,000 x 16 % = 15,520 from its contributions: 181,520; 150,000 takes
//  147,000 x 16 % = 23,520: 148,020; 60,000 takes 237,000 x 16 % = 37,920, cut to its 10,200:
//  60,000. The month's tax and contribution allowance are the return's figures; the check names
//  nothing.
TEST_F(SzjaHonap, TheFamilyAllowanceTakesEveryTaxBaseOfTheMonthBeforeTheContributions) {
  struct Szf {
    double ber, levont, jarulekbol, kifizetendo;
  };
  struct Eset {
    const char* nev;
    Szf elso, masodik;
    Szf elsoEgyedul, masodikEgyedul;
  };
  const Eset esetek[] = {
      {"200,000 then 150,000", {200000, 0, 0, 166000}, {150000, 8480, 0, 116020}, {200000, 0, 15520, 181520},
       {150000, 0, 23520, 148020}},
      {"150,000 then 200,000", {150000, 0, 0, 124500}, {200000, 8480, 0, 157520}, {150000, 0, 23520, 148020},
       {200000, 0, 15520, 181520}},
      {"200,000 then 60,000", {200000, 0, 0, 166000}, {60000, 0, 5920, 55720}, {200000, 0, 15520, 181520},
       {60000, 0, 10200, 60000}},
      {"60,000 then 200,000", {60000, 0, 0, 49800}, {200000, 0, 5920, 171920}, {60000, 0, 10200, 60000},
       {200000, 0, 15520, 181520}},
  };
  auto egyezik = [](const BJtype& r, const Szf& v) {
    EXPECT_EQ(r.brutto, v.ber);
    EXPECT_EQ(Levont(r), v.levont);
    EXPECT_EQ(r.csalkedvjar_t, v.jarulekbol);
    EXPECT_EQ(NettoKifizetendo(r), v.kifizetendo);
  };
  for (const Eset& e : esetek)
    for (int32_t torolt : {0, 1, 2}) {
      SCOPED_TRACE(std::string(e.nev) + ", deleted " + std::to_string(torolt));
      for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
        std::filesystem::remove(f);
      Eltartottak({99000, 99000, 99000});
      Jogviszony(1, 0);
      Rogzit(e.elso.ber);
      Rogzit(e.masodik.ber);
      auto v = Eredmenyek();
      ASSERT_EQ(v.size(), 2u);
      egyezik(Szamu(v, 1), e.elso);
      egyezik(Szamu(v, 2), e.masodik);
      if (torolt) {
        ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(v, torolt), false).eredmeny, TorlesEredmeny::Torolve);
        v = Eredmenyek();
        ASSERT_EQ(v.size(), 1u);
        egyezik(v.front(), torolt == 1 ? e.masodikEgyedul : e.elsoEgyedul);
      }
      // The month's allowance lines add up to what it holds: the base's 16 % on 6200, the
      // contributions' on 6301..6303.
      double sor6200 = 0, jarSorok = 0, jarKedv = 0, csalkedv = 0;
      for (const BJtype& r : v) {
        jarKedv += r.csalkedvjar_t;
        csalkedv += r.csalkedv;
      }
      for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(3))) {
        if (t.kod.rfind("6200", 0) == 0) sor6200 += t.sz_ert;
        if (t.kod.rfind("630", 0) == 0 && t.kod.rfind("6304", 0) != 0) jarSorok += t.sz_ert;
      }
      EXPECT_EQ(sor6200, std::round(csalkedv * 16 / 100));
      EXPECT_EQ(jarSorok, jarKedv);
      const std::string lista = HaviEllenorzes();
      EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
    }
}

// Two calculations made from the same empty month: the first recorded takes the allowances; the
// second, recorded after it, would take them a second time and is refused with nothing written.
// A calculation that takes no allowance is recorded beside it.
TEST_F(SzjaHonap, ARecordingThatTheMonthNoLongerLeavesRoomForIsRefused) {
  Eltartottak({125000});
  Jogviszony(0, 0);
  auto keszit = [&](double ber) {
    SzamfejtesKornyezet c = alap;
    c.kerdes = &kerdes;
    c.tetelek = {Brutto("1101", ber), Levonas("6101", 5, 16, 1)};
    c.jelolt.assign(c.tetelek.size(), true);
    SzamfejtesFuttatas(c);
    return c;
  };
  SzamfejtesKornyezet elso = keszit(294000), masodik = keszit(294000);
  EXPECT_EQ(masodik.eredmeny.csalkedv, 125000);
  ASSERT_TRUE(SzamfejtesRogzitese(elso, elso.tetelek));
  const auto elotte = kit::ReadBytes(BERJutvonal(3));
  EXPECT_FALSE(SzamfejtesRogzitese(masodik, masodik.tetelek));
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
  SzamfejtesKornyezet harmadik = keszit(294000);
  EXPECT_EQ(harmadik.eredmeny.csalkedv, 0);
  EXPECT_TRUE(SzamfejtesRogzitese(harmadik, harmadik.tetelek));
  EXPECT_EQ(Eredmenyek().size(), 2u);
}

// A calculation made while another of the month held the allowances, recorded after that one was
// deleted, would record the smaller share it was made with: it is refused with nothing written,
// and made again it takes the month's whole allowance.
//  - dependants 125,000: the first 294,000 takes them, (294,000 - 125,000) x 16 % = 27,040; the
//    second, made beside it, takes none: 294,000 x 16 % = 47,040; made again alone, 27,040;
//  - the personal allowance 5 % x 105,000 = 5,250 on 200,000: the second, made beside the first,
//    takes none, 32,000; made again alone, 32,000 - 5,250 = 26,750.
TEST_F(SzjaHonap, ARecordingMadeBesideACalculationDeletedSinceIsRefused) {
  struct Eset {
    const char* nev;
    std::vector<double> eltartottak;
    bool szemelyi;
    double ber, beside, alone;
  };
  const Eset esetek[] = {
      {"family", {125000}, false, 294000, 47040, 27040},
      {"personal", {}, true, 200000, 32000, 26750},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    Eltartottak(e.eltartottak);
    Jogviszony(0, 0);
    auto keszit = [&] {
      SzamfejtesKornyezet c = alap;
      c.kerdes = &kerdes;
      c.tetelek = {Brutto("1101", e.ber), Levonas("6101", 5, 16, 1)};
      if (e.szemelyi) {
        JRtype t = Levonas("6204", 8, 5250, 0);
        t.mibol = 2;
        c.tetelek.push_back(t);
      }
      c.jelolt.assign(c.tetelek.size(), true);
      SzamfejtesFuttatas(c);
      return c;
    };
    SzamfejtesKornyezet elso = keszit();
    ASSERT_TRUE(SzamfejtesRogzitese(elso, elso.tetelek));
    SzamfejtesKornyezet masodik = keszit();
    EXPECT_EQ(Levont(masodik.eredmeny), e.beside);
    SzamfejtesTorlese(3, -1, Eredmenyek().at(0), false);
    ASSERT_TRUE(Eredmenyek().empty());
    const auto elotte = kit::ReadBytes(BERJutvonal(3));
    EXPECT_FALSE(SzamfejtesRogzitese(masodik, masodik.tetelek));
    // Worked again beside the month as it stands it takes the whole allowance: the figures moved,
    // and the input that moved them is named.
    EXPECT_EQ(masodik.akadaly, RogzitesAkadaly::Bemenet);
    EXPECT_EQ(masodik.akadalyOka, "a hónap többi számfejtése");
    EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
    SzamfejtesKornyezet ujra = keszit();
    EXPECT_EQ(Levont(ujra.eredmeny), e.alone);
    EXPECT_TRUE(SzamfejtesRogzitese(ujra, ujra.tetelek));
    ASSERT_EQ(Eredmenyek().size(), 1u);
    EXPECT_EQ(Levont(Eredmenyek().front()), e.alone);
  }
}

// The deletion and the allowances it gives the remaining calculation are one change: whichever
// call of the deletion fails, the month is, once the company is opened again, either both
// calculations as recorded (the second withholding 294,000 x 16 % = 47,040) or the second alone
// with dependants 125,000 and first-married 31,250: (294,000 - 125,000) x 16 % - 5,000 = 22,040
// withheld - never the first gone and the second still at 47,040.
TEST_F(SzjaHonap, TheDeletionAndTheAllowancesItFreesAreOneChange) {
  Eltartottak({125000});
  Jogviszony(0, 31250);
  Rogzit(294000);
  Rogzit(294000);
  const BJtype elso = Szamu(Eredmenyek(), 1);
  EXPECT_EQ(Levont(Szamu(Eredmenyek(), 2)), 47040);
  kit::FaultSweep torles{"deleting with the month's income tax allowances", {CegUtvonal()}, {"SALVIX.LCK"},
                         [&] { SzamfejtesTorlese(3, -1, elso, false); }, [] { FuggoRogzitesBefejezese(); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(torles);
  EXPECT_EQ(r.consistent, r.cases) << (r.faults.empty() ? "" : r.faults.front());
  EXPECT_GT(r.cases, 5);
  // The sweep leaves the month as it found it; the clean deletion:
  SzamfejtesTorlese(3, -1, elso, false);
  ASSERT_EQ(Eredmenyek().size(), 1u);
  EXPECT_EQ(Levont(Eredmenyek().front()), 22040);
  EXPECT_EQ(Sor(2, "6200"), 20000);
}

// The relationship's family allowance option changed after the calculation and before its
// recording: the recording is refused with nothing written, as after a change of dependants, and
// the calculation made again takes the option as it is. Dependants 125,000 on a wage of 100,000:
// the tax base 100,000 takes 100,000 of it (tax 16,000 - 16,000 = 0); the 25,000 left goes against
// the contributions only with option 1: 16 % of it, 4,000, off the contributions of 17 % = 17,000.
// Payable: 100,000 - 17,000 = 83,000 with option 0, 100,000 - 17,000 + 4,000 = 87,000 with option 1.
TEST_F(SzjaHonap, ARecordingAfterTheFamilyAllowanceOptionChangedIsRefused) {
  Eltartottak({62500, 62500});
  Jogviszony(0, 0);
  SzamfejtesKornyezet c = alap;
  c.kerdes = &kerdes;
  c.tetelek = {Brutto("1101", 100000), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1),
               Levonas("6101", 5, 16, 1)};
  c.jelolt.assign(c.tetelek.size(), true);
  kerdes.ertekek = {"100000"};
  SzamfejtesFuttatas(c);
  EXPECT_EQ(c.eredmeny.csalkedvjar_a, 0);
  EXPECT_EQ(NettoKifizetendo(c.eredmeny), 83000);

  Jogviszony(1, 0);  // another workstation sets "SZJA+JÁRULÉK"
  EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
  EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
  EXPECT_EQ(c.akadalyOka, "a jogviszony adatai (kártyák, beállítások)");
  EXPECT_FALSE(std::filesystem::exists(BERJutvonal(3)) && !Eredmenyek().empty());
  EXPECT_TRUE(kit::ReadRecords<JRtype>(BERDutvonal(3)).empty());

  const BJtype r = Rogzit(100000);
  EXPECT_EQ(r.csalkedvjar_a, 25000);
  EXPECT_EQ(Levont(r), 0);
  EXPECT_EQ(NettoKifizetendo(r), 87000);
  ASSERT_EQ(Eredmenyek().size(), 1u);
  EXPECT_EQ(NettoKifizetendo(Eredmenyek().front()), 87000);

  // The first-married allowance of the relationship is a setting the calculation works from too.
  SzamfejtesKornyezet d = alap;
  d.kerdes = &kerdes;
  d.tetelek = c.tetelek;
  d.jelolt.assign(d.tetelek.size(), true);
  kerdes.ertekek = {"100000"};
  SzamfejtesFuttatas(d);
  Jogviszony(1, 31250);
  EXPECT_FALSE(SzamfejtesRogzitese(d, d.tetelek));
  EXPECT_EQ(Eredmenyek().size(), 1u);
}

// The re-valuation itself on a recorded calculation's figures: a tax line whose amount was not
// the rule's (entered by hand) keeps it, and the personal allowance never passes the tax left.
TEST_F(SzjaHonap, ReValuationKeepsAHandEnteredTaxAndHoldsTheAllowanceToTheTax) {
  BJtype r;
  r.ssz = r.jvssz = 1;
  r.hanyadik = 2;
  r.adoalap = 30000;
  r.szjam = 4000;  // by hand, not 30,000 x 16 % = 4,800
  JRtype ado = Levonas("6101", 5, 16, 1);
  ado.sz_alap = 30000;
  ado.sz_ert = 4000;
  JRtype szemelyi = Levonas("6204", 8, 5250, 0);
  szemelyi.mibol = 2;
  std::vector<JRtype> sorok = {ado, szemelyi};
  JVtype jv;
  SzjaHaviKedvezmeny elerheto;
  elerheto.szemelyi = 5250;
  EXPECT_TRUE(SzjaKedvezmenyUjraertekeles(r, sorok, jv, elerheto));
  EXPECT_EQ(sorok[0].sz_ert, 4000);
  EXPECT_EQ(sorok[1].sz_ert, 4000);  // the tax left, not 5,250
  EXPECT_EQ(r.szjakem, 4000);
  EXPECT_EQ(r.szjam, 4000);
  // Given the family allowance, the hand-entered line still stays.
  elerheto.csalad = 10000;
  SzjaKedvezmenyUjraertekeles(r, sorok, jv, elerheto);
  EXPECT_EQ(sorok[0].sz_ert, 4000);
  EXPECT_EQ(r.csalkedv, 10000);
}

// --- Guards of the month's income tax rules, each case worked by hand from the 2015 law ---

// A closed calculation has been paid and declared as it stands: dependants 125,000, two
// calculations of 294,000, the first takes the allowance ((294,000 - 125,000) x 16 % = 27,040
// withheld), the second none (294,000 x 16 % = 47,040 withheld, 294,000 - 49,980 - 47,040 =
// 196,980 payable). The second closed, the first deleted: the second keeps 47,040 / 196,980, no
// allowance line, and the clerk is told of no re-valued calculation (re-valued, it would hold
// 27,040 / 216,980 after it was paid).
TEST_F(SzjaHonap, AClosedCalculationKeepsItsFiguresWhenTheMonthsAllowanceIsFreed) {
  Eltartottak({125000});
  Jogviszony(0, 0);
  Rogzit(294000);
  Rogzit(294000);
  std::vector<BJtype> v = Eredmenyek();
  ASSERT_EQ(v.size(), 2u);
  for (BJtype& r : v)
    if (r.hanyadik == 2) r.zdatum = "2015.04.10";
  kit::WriteRecords<BJtype>(BERJutvonal(3), v);
  const auto lezartElotte = Szamu(v, 2).ToBytes();
  const Torles t = SzamfejtesTorlese(3, -1, Szamu(v, 1), false);
  ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
  v = Eredmenyek();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(Levont(v.front()), 47040);
  EXPECT_EQ(NettoKifizetendo(v.front()), 196980);
  EXPECT_EQ(v.front().ToBytes(), lezartElotte);
  EXPECT_EQ(Sor(2, "6200"), -1);
  EXPECT_TRUE(t.ujraertekelve.empty());
}

// Made with two children (2 x 62,500 = 125,000: (294,000 - 125,000) x 16 % = 27,040 withheld);
// before "Rögzítés" one child's entitlement is removed, so the month grants 62,500 and the
// calculation would withhold 10,000 of tax too little ((294,000 - 62,500) x 16 % = 37,040). The
// month's other calculations (none) are as it read them: the month's own grant refuses it, with
// nothing written; made again it takes 62,500.
TEST_F(SzjaHonap, ARecordingIsRefusedWhenTheMonthNowGrantsLessThanTheCalculationTook) {
  Eltartottak({62500, 62500});
  Jogviszony(0, 0);
  auto keszit = [&] {
    SzamfejtesKornyezet c = alap;
    c.kerdes = &kerdes;
    c.tetelek = {Brutto("1101", 294000), Levonas("6101", 5, 16, 1)};
    c.jelolt.assign(c.tetelek.size(), true);
    SzamfejtesFuttatas(c);
    return c;
  };
  SzamfejtesKornyezet c = keszit();
  EXPECT_EQ(c.eredmeny.csalkedv, 125000);
  EXPECT_EQ(Levont(c.eredmeny), 27040);
  Eltartottak({62500});
  EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
  EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
  EXPECT_EQ(c.akadalyOka, "a dolgozó eltartottjai és szabadsága");
  EXPECT_TRUE(Eredmenyek().empty());
  SzamfejtesKornyezet ujra = keszit();
  EXPECT_EQ(ujra.eredmeny.csalkedv, 62500);
  ASSERT_TRUE(SzamfejtesRogzitese(ujra, ujra.tetelek));
  EXPECT_EQ(Levont(Eredmenyek().at(0)), 37040);
}

// What a deletion frees is held to what the remaining calculation can take:
//  - first-married 31,250 a month; 294,000 takes it, then 20,000 (tax 3,200) takes none. The
//    first deleted: the second's tax base 20,000 takes 20,000 of it, "6304" 20,000 x 16 % =
//    3,200, withheld 0 (not 31,250 and 5,000, beyond its tax);
//  - dependants 125,000 against the tax only ("Igénybe veszi csak SZJA-ra"); 294,000 takes them,
//    then 100,000 (tax 16,000) none. The first deleted: the second's base takes 100,000, withheld
//    0; the 25,000 its base cannot take stays off its contributions (none deducted, no "6301" to
//    "6303"): payable 100,000 - 17 % = 83,000, not 83,000 + 16 % x 25,000 = 87,000.
TEST_F(SzjaHonap, AFreedAllowanceIsHeldToTheTaxBaseAndToWhatTheRelationshipTakes) {
  struct Eset {
    const char* nev;
    std::vector<double> eltartottak;
    double elsoHazas, masodik;
    double ehKedv, sor6304, csalKedv, kifizetendo;
  };
  const Eset esetek[] = {
      {"first-married beyond the tax base", {}, 31250, 20000, 20000, 3200, 0, 16600},
      {"family allowance against the tax only", {125000}, 0, 100000, 0, -1, 100000, 83000},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    Eltartottak(e.eltartottak);
    Jogviszony(0, e.elsoHazas);
    Rogzit(294000);
    Rogzit(e.masodik);
    EXPECT_EQ(Levont(Szamu(Eredmenyek(), 2)), e.masodik * 0.16);
    ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(Eredmenyek(), 1), false).eredmeny, TorlesEredmeny::Torolve);
    const auto v = Eredmenyek();
    ASSERT_EQ(v.size(), 1u);
    const BJtype& m = v.front();
    EXPECT_EQ(Levont(m), 0);
    EXPECT_EQ(m.EHkedv, e.ehKedv);
    EXPECT_EQ(Sor(2, "6304"), e.sor6304);
    EXPECT_EQ(m.csalkedv, e.csalKedv);
    EXPECT_EQ(m.csalkedvjar_a, 0);
    EXPECT_EQ(m.csalkedvjar_t, 0);
    for (const char* kod : {"6301", "6302", "6303"}) EXPECT_LE(Sor(2, kod), 0) << kod;
    EXPECT_EQ(NettoKifizetendo(m), e.kifizetendo);
  }
}

// The monthly check holds each calculation's income tax allowances and tax withheld to the
// figures they come from, and the month's allowances to what the month grants. The case above:
// 294,000 twice with dependants of 125,000 and a first-married allowance of 31,250; the first
// holds 6200 = 20,000 on 125,000, 6304 = 5,000 on 31,250 and 6101 = (294,000 - 125,000) x 16 %
// = 27,040. As recorded nothing is named; each stored figure one forint up or down is named with
// the one it should be (a base one forint off is named by its line's base, as 16 % of it rounds
// to the same forint). Raising the family allowance the first holds to 125,001 everywhere (its
// line's base, its amount 20,000.16 -> 20,000 and its tax line 27,039.84 -> 27,040 agree) is
// named as more than the month grants.
TEST_F(SzjaHonap, TheMonthlyCheckNamesEachIncomeTaxShareOneForintOff) {
  Eltartottak({62500, 62500});
  Jogviszony(0, 31250);
  Rogzit(294000);
  Rogzit(294000);
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {alap.munka});
  std::vector<JRtype> katalogus;
  for (const char* kod : {"1101", "2111", "3111", "3112", "6101", "6204"}) katalogus.push_back(Levonas(kod, 0, 0, 0));
  kit::WriteRecords(WFajl("JOGC2015.DTA"), katalogus);
  auto lista = [this] {
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, alap.jogviszony.ssz, alap.jogviszony.jvssz}};
    HaviAdatEllenorzes(o);
    return kit::PrintFileText(NyomtatFajlNev());
  };
  EXPECT_EQ(lista().find("havi szabály szerint"), std::string::npos) << lista();

  const auto berj = kit::ReadBytes(BERJutvonal(3)), berd = kit::ReadBytes(BERDutvonal(3));
  struct Eset {
    const char* mi;
    const char* kod;           // the line changed, or nullptr: the result
    double BJtype::*mezo;      // the result's field changed
    bool alap;                 // the line's base rather than its amount
    const char* szabaly;       // what the check names
  };
  const Eset esetek[] = {
      {"family allowance line", "6200", nullptr, false, "családi SZJA kedvezmény számfejtve:%s Ft, havi szabály szerint:    20'000 Ft"},
      {"family allowance base", "6200", nullptr, true, "családi kedvezmény alapja számfejtve:%s Ft, havi szabály szerint:   125'000 Ft"},
      {"family allowance held", nullptr, &BJtype::csalkedv, false, "családi kedvezmény alapja számfejtve:   125'000 Ft, havi szabály szerint:%s Ft"},
      {"first-married line", "6304", nullptr, false, "első házas SZJA kedvezmény számfejtve:%s Ft, havi szabály szerint:     5'000 Ft"},
      {"first-married held", nullptr, &BJtype::EHkedv, false, "első házas kedvezmény alapja számfejtve:    31'250 Ft, havi szabály szerint:%s Ft"},
      {"tax line", "6101", nullptr, false, "SZJA tétel (6101) számfejtve:%s Ft, havi szabály szerint:    27'040 Ft"},
      {"tax withheld", nullptr, &BJtype::szjam, false, "levont SZJA előleg számfejtve:%s Ft, havi szabály szerint:    27'040 Ft"},
  };
  for (const Eset& e : esetek)
    for (const double d : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(e.mi) + (d > 0 ? " +1" : " -1"));
      kit::WriteBytes(BERJutvonal(3), berj);
      kit::WriteBytes(BERDutvonal(3), berd);
      double uj = 0;
      if (e.kod) {
        auto sorok = kit::ReadRecords<JRtype>(BERDutvonal(3));
        for (JRtype& t : sorok)
          if (t.hanyadik == 1 && JobbLevag(t.kod) == e.kod) uj = (e.alap ? t.sz_alap : t.sz_ert) += d;
        kit::WriteRecords(BERDutvonal(3), sorok);
      } else {
        auto v = Eredmenyek();
        for (BJtype& r : v)
          if (r.hanyadik == 1) uj = r.*e.mezo += d;
        kit::WriteRecords(BERJutvonal(3), v);
      }
      char varhato[200];
      std::snprintf(varhato, sizeof varhato, e.szabaly, SzamFormaz(10, 0, uj).c_str());
      const std::string l = lista();
      EXPECT_NE(l.find(varhato), std::string::npos) << varhato << "\n" << l;
    }

  // The family or the first-married allowance raised by one forint consistently (the first-married
  // 31,251 x 16 % = 5,000.16 -> 5,000 on its line too): only the month's grant names it.
  const struct Tobb {
    double BJtype::*mezo;
    const char* kod;
    const char* szabaly;
  } tobbek[] = {
      {&BJtype::csalkedv, "6200", "családi kedvezmény számfejtve:   125'001 Ft, havi szabály szerint legfeljebb:   125'000 Ft"},
      {&BJtype::EHkedv, "6304", "első házas kedvezmény számfejtve:    31'251 Ft, havi szabály szerint legfeljebb:    31'250 Ft"},
  };
  for (const Tobb& e : tobbek) {
    SCOPED_TRACE(e.kod);
    kit::WriteBytes(BERJutvonal(3), berj);
    kit::WriteBytes(BERDutvonal(3), berd);
    auto v = Eredmenyek();
    for (BJtype& r : v)
      if (r.hanyadik == 1) r.*e.mezo += 1;
    kit::WriteRecords(BERJutvonal(3), v);
    auto sorok = kit::ReadRecords<JRtype>(BERDutvonal(3));
    for (JRtype& t : sorok)
      if (t.hanyadik == 1 && JobbLevag(t.kod) == e.kod) t.sz_alap += 1;
    kit::WriteRecords(BERDutvonal(3), sorok);
    const std::string l = lista();
    EXPECT_NE(l.find(e.szabaly), std::string::npos) << l;
    EXPECT_EQ(l.find("havi szabály szerint:"), std::string::npos) << l;
  }
}

// The month's personal allowance line is held to what the month grants (5,250) as far as its tax
// carries it: a pay of 200,000 (tax 32,000) with the line holds 5,250. Stored at 5,251 or 5,249
// (its tax withheld following, so that no other figure is off) the check names the month's
// allowance against 5,250; as recorded it names nothing.
TEST_F(SzjaHonap, TheMonthlyCheckNamesThePersonalAllowanceOneForintOff) {
  Jogviszony(0, 0);
  Rogzit(200000, true);
  EXPECT_EQ(Sor(1, "6204"), 5250);
  EXPECT_EQ(HaviEllenorzes().find("személyi kedvezmény"), std::string::npos) << HaviEllenorzes();
  const auto berj = kit::ReadBytes(BERJutvonal(3)), berd = kit::ReadBytes(BERDutvonal(3));
  for (const double d : {1.0, -1.0}) {
    SCOPED_TRACE(d);
    std::vector<BJtype> eredmenyek = Eredmenyek();
    eredmenyek.at(0).szjakem += d;
    std::vector<JRtype> sorok = kit::ReadRecords<JRtype>(BERDutvonal(3));
    for (JRtype& t : sorok)
      if (JobbLevag(t.kod) == "6204") t.sz_ert += d;
    kit::WriteRecords(BERJutvonal(3), eredmenyek);
    kit::WriteRecords(BERDutvonal(3), sorok);
    const std::string lista = HaviEllenorzes();
    EXPECT_NE(lista.find("személyi kedvezmény számfejtve:" + SzamFormaz(10, 0, 5250 + d) +
                         " Ft, havi szabály szerint:" + SzamFormaz(10, 0, 5250) + " Ft"),
              std::string::npos)
        << lista;
    kit::WriteBytes(BERJutvonal(3), berj);
    kit::WriteBytes(BERDutvonal(3), berd);
  }
}

// The family allowance is the person's: a second relationship of the employee calculated beside one
// whose recorded March calculation took it is told so; barred on its sheet it is told only that,
// and beside one that took none nothing is said.
TEST_F(SzjaHonap, ASecondRelationshipTakingTheFamilyAllowanceIsTold) {
  const std::string figyelmeztetes =
      "Figyelmeztetés\rA dolgozó családi kedvezményét ebben a hónapban a(z) 1. jogviszonya már igénybe vette! Ha a "
      "kedvezmény ebben a jogviszonyban nem jár, a jogviszony adatlapján tiltsa le.";
  auto masodik = [&](int32_t csalkedv) {
    SzamfejtesKornyezet c = alap;
    c.kerdes = &kerdes;
    c.jogviszony.jvssz = c.eredmeny.jvssz = c.munka.jvssz = 2;
    c.jogviszony.csalkedv = csalkedv;
    c.tetelek = {Brutto("1101", 200000), Levonas("6101", 5, 16, 1)};
    c.jelolt.assign(c.tetelek.size(), true);
    kerdes.elhangzott.clear();
    kerdes.ertekek.clear();
    SzamfejtesFuttatas(c);
    return Elhangzott(kerdes, figyelmeztetes);
  };
  Eltartottak({62500});
  Jogviszony(0, 0);
  EXPECT_FALSE(masodik(0));  // nothing recorded yet
  Rogzit(294000);
  EXPECT_TRUE(masodik(0));
  EXPECT_TRUE(masodik(1));
  EXPECT_FALSE(masodik(2));
  EXPECT_TRUE(Elhangzott(kerdes, "Ebben a jogviszonyban tiltotta a családi kedvezmény figyelembevételét!"));
}

// The family allowance barred on the relationship's sheet after a pay of 200,000 was recorded with
// dependants of 40,000: its tax 16 % x 200,000 - 16 % x 40,000 = 25,600 becomes 32,000, its payable
// 200,000 - 34,000 - 25,600 = 140,400 becomes 134,000. The clerk is told the sheet's setting is the
// reason, not the month's tax base (200,000 carries the 40,000 whole), whether the sheet's save or a
// second calculation's recording works the month again.
TEST_F(SzjaHonap, AFamilyAllowanceBarredOnTheSheetIsNamedAsTheReason) {
  const std::string kUzenet =
      "A(z) 1/1 jogviszony 1. számfejtéséből elvettem a családi kedvezményt, mert a jogviszony adatlapján a családi "
      "kedvezmény beállítása megváltozott (tiltva): a levont adóelőleg 25'600 Ft helyett 32'000 Ft, a kifizetendő "
      "140'400 Ft helyett 134'000 Ft.";
  for (const bool rogzitessel : {false, true}) {
    SCOPED_TRACE(rogzitessel ? "a second calculation recorded" : "the sheet saved");
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    Jogviszony(0, 0);
    Eltartottak({40000});
    ASSERT_EQ(Levont(Rogzit(200000)), 25600);
    Jogviszony(2, 0);
    kerdes.elhangzott.clear();
    std::vector<std::string> uzenetek;
    if (rogzitessel) {
      Rogzit(100000);
      for (const std::string& u : kerdes.elhangzott)
        if (u.find("1. számfejtés") != std::string::npos) uzenetek.push_back(u);
    } else {
      uzenetek = JogviszonyEvenekUjraszamolasa(1, 1);
    }
    EXPECT_EQ(uzenetek, std::vector<std::string>{kUzenet});
    EXPECT_EQ(Levont(Szamu(Eredmenyek(), 1)), 32000);
  }
}

// The relationship's family allowance setting turned to count against the contributions too between
// "Számfejtés" and "Rögzítés", the figures the same (200,000 of tax base carries 40,000 whole): the
// refusal names the relationship's data, not the month's working time or calculations.
TEST_F(SzjaHonap, ARefusalAfterTheFamilyAllowanceSettingMovedNamesIt) {
  Jogviszony(0, 0);
  Eltartottak({40000});
  SzamfejtesKornyezet c = alap;
  c.kerdes = &kerdes;
  c.tetelek = {Brutto("1101", 200000), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1),
               Levonas("6101", 5, 16, 1)};
  c.jelolt.assign(c.tetelek.size(), true);
  SzamfejtesFuttatas(c);
  ASSERT_EQ(Levont(c.eredmeny), 25600);
  Jogviszony(1, 0);
  EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
  EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
  EXPECT_EQ(c.akadalyOka, "a jogviszony adatai (kártyák, beállítások)");
  EXPECT_FALSE(std::filesystem::exists(BERJutvonal(3)) && !Eredmenyek().empty());
}

}  // namespace

#include <cerrno>
#include <filesystem>
#include <tuple>

#include "core/files/IoError.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/SzamfejtesKit.h"
#include "platform/Os.h"

namespace {

// A line valued from another line's amount (method 3).
JRtype Szazaleka(const std::string& kod, const std::string& ajogc, double erteke) {
  JRtype t = Sor(kod, 3, erteke, 1);
  t.ajogc = ajogc;
  t.ajszaz = 100;
  return t;
}

const JRtype* Keres(const SzamfejtesKornyezet& k, const std::string& kod) {
  for (const JRtype& t : k.tetelek)
    if (JobbLevag(t.kod) == kod) return &t;
  return nullptr;
}

// The full-time employee of March with every day worked, so a monthly line pays its value.
class Adozas : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    k.munkaido.munkanap = 31;
  }

  // The employee's entitled dependants, each with its monthly allowance and period.
  void Eltartottak(std::vector<std::tuple<double, const char*, const char*>> e) {
    DOLGSZABalapertek();
    DOLGSZABtype d = DOLGSZABrek;
    d.ssz = 1;
    for (size_t i = 0; i < e.size(); ++i) {
      d.jogosult[i] = true;
      d.mert[i] = std::get<0>(e[i]);
      d.igkezd[i] = std::get<1>(e[i]);
      d.igvege[i] = std::get<2>(e[i]);
    }
    SzabadsagRogzites(d);
  }

  // A normal month of a 200,000 wage with the contributions and the tax of the shipped table.
  void Honap(double ber = 200000) {
    Tetelek({Brutto("1101", ber), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1),
             Levonas("6101", 5, 16, 1)});
  }
};

constexpr const char* kUres = "    .  .  ";

}  // namespace

// --- Lines valued from other lines ---

TEST_F(Adozas, APercentageOfALineIsSummedOnceHoweverOftenItIsValued) {
  // The deduction step values the pension line first; the revaluations pass it over.
  Tetelek({Brutto("1101", 200000), Szazaleka("2111", "1101", 10)});
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.tetelek[1].sz_ert, 20000);
  EXPECT_EQ(k.eredmeny.nyugdd, 20000);

  // A line whose reference has no amount yet stays empty until it has one, then counts once.
  JRtype kesobb = Sor("9001", 8, 0);
  Tetelek({kesobb, Szazaleka("93015", "9001", 50)});
  k.eredmeny = BJtype{};
  JogcimbolSzamol(k);
  EXPECT_EQ(k.tetelek[1].sz_ert, 0);
  k.tetelek[0].sz_ert = 3000;
  for (int i = 0; i < 3; ++i) JogcimbolSzamol(k);
  EXPECT_EQ(k.tetelek[1].sz_ert, 1500);
  EXPECT_EQ(k.eredmeny.egyeble, 1500);
}

TEST_F(Adozas, APercentageOfALineGoesWhereItsCodeSays) {
  struct Case {
    const char* nev;
    const char* kod;
    bool foglalk, noveli;
    int32_t egyseg;
    uint8_t adomod;
    double BJtype::*mezo;
    double vart;
  } cases[] = {
      {"private pension fund", "2112", false, false, 1, 0, &BJtype::MNYP, 1000},
      {"social contribution tax", "2121", true, false, 1, 0, &BJtype::szocado, 1000},
      {"social contribution tax, small business", "2121", true, false, 1, 1, &BJtype::szocado, 0},
      {"health", "3112", false, false, 1, 0, &BJtype::egbiztd, 1000},
      {"labour market", "3113", false, false, 1, 0, &BJtype::MEPJD, 1000},
      {"other deduction", "9302", false, false, 1, 0, &BJtype::egyeble, 1000},
      {"employer's line is no deduction", "9302", true, false, 1, 0, &BJtype::egyeble, 0},
      {"gross line is no deduction", "9302", false, true, 1, 0, &BJtype::egyeble, 0},
      {"health contribution in forints is left alone", "5118", false, false, 0, 0, &BJtype::egyeble, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    JRtype ref = Sor("1951", 8);
    ref.sz_ert = 10000;
    JRtype t = Szazaleka(c.kod, "1951", 10);
    t.foglalk = c.foglalk;
    t.noveli = c.noveli;
    t.egyseg = c.egyseg;
    if (c.egyseg == 0) t.erteke = 0.1;
    Tetelek({ref, t});
    k.config.adomod = c.adomod;
    k.eredmeny = BJtype{};
    JogcimbolSzamol(k);
    EXPECT_EQ(k.eredmeny.*c.mezo, c.vart);
  }
}

// --- Personal income tax and allowances ---

// The leave file is looked at once per calculation: what another workstation writes in it between
// two calculations counts at the next one, wherever the employee's record moved, and a look that
// fails stops the calculation instead of taking the employee for one without dependants.
TEST_F(Adozas, TheFamilyAllowanceFollowsTheLeaveFileBetweenCalculations) {
  const std::string ut = EvFajl("DOLGSZAB.DTA");
  Eltartottak({{66670, kUres, kUres}});
  auto szamol = [&] {
    Honap();
    SzamfejtesFuttatas(k);
    return k.eredmeny.csalkedv;
  };
  EXPECT_EQ(szamol(), 66670);
  DOLGSZABtype sajat = kit::ReadRecords<DOLGSZABtype>(ut).at(0), masik = sajat;
  masik.ssz = 2;
  masik.mert[0] = 10000;
  sajat.mert[0] = 33335;
  struct Case {
    const char* nev;
    std::vector<DOLGSZABtype> fajl;
    double vart;
  };
  for (const Case& c : {Case{"moved back, changed", {masik, sajat}, 33335}, Case{"moved forward", {sajat, masik}, 33335},
                        Case{"gone", {masik}, 0}, Case{"back", {masik, sajat}, 33335}}) {
    SCOPED_TRACE(c.nev);
    kit::WriteRecords<DOLGSZABtype>(ut, c.fajl);
    EXPECT_EQ(szamol(), c.vart);
  }
  std::filesystem::remove(ut);
  EXPECT_EQ(szamol(), 0);
  kit::WriteRecords<DOLGSZABtype>(ut, {sajat});
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& p) {
    return op == platform::os::Op::Stat && p == ut ? EIO : 0;
  });
  EXPECT_THROW(szamol(), IoError);
  platform::os::ClearFaults();
  EXPECT_EQ(szamol(), 33335);
}

// Every call a calculation makes into the file system failing in turn, each kind on its own: the
// calculation either stops with the failure or comes to the clean run's figures, never to those of
// an employee without the records it could not read; and the next calculation is whole again.
TEST_F(Adozas, ACalculationWhoseCallFailsStopsOrComesToTheSameFigures) {
  using platform::os::Op;
  Eltartottak({{66670, kUres, kUres}});
  auto szamol = [&] {
    Honap();
    SzamfejtesFuttatas(k);
    return std::tuple{k.eredmeny.csalkedv, k.eredmeny.szjam, NettoKifizetendo(k.eredmeny)};
  };
  const auto tiszta = szamol();
  ASSERT_EQ(std::get<0>(tiszta), 66670);
  for (const Op op : {Op::Stat, Op::Open, Op::Read, Op::Write, Op::Truncate, Op::Close}) {
    bool elert = true;
    for (int n = 1; elert; ++n) {
      SCOPED_TRACE(std::to_string(static_cast<int>(op)) + "/" + std::to_string(n));
      int hivas = 0;
      elert = false;
      platform::os::SetFaultHook([&](Op o, const std::string&) {
        if (o != op || ++hivas != n) return 0;
        elert = true;
        return EIO;
      });
      try {
        const auto kapott = szamol();
        EXPECT_EQ(kapott, tiszta);
      } catch (const IoError&) {
        EXPECT_TRUE(elert);
      }
      platform::os::ClearFaults();
      EXPECT_EQ(szamol(), tiszta);
    }
  }
}

TEST_F(Adozas, TwoDependantsReduceTheTaxBaseAndShowTheFamilyLine) {
  Eltartottak({{66670, kUres, kUres}, {66670, kUres, kUres}, {66670, kUres, "2015.02.28"}, {66670, "2015.04.01", kUres}});
  Honap();
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.eredmeny.csalkedv, 133340);
  ASSERT_NE(Keres(k, "6101"), nullptr);
  EXPECT_EQ(Keres(k, "6101")->sz_ert, 10666);
  EXPECT_EQ(k.eredmeny.szjam, 10666);
  EXPECT_EQ(k.eredmeny.csalkedvjar_a, 0);
  const JRtype* csalad = Keres(k, "6200");
  ASSERT_NE(csalad, nullptr);
  EXPECT_EQ(csalad->sz_alap, 133340);
  EXPECT_EQ(csalad->sz_ert, 21334);
  EXPECT_EQ(csalad->mibol, 4);
  EXPECT_EQ(csalad->szorzo, 1);
  EXPECT_EQ(csalad->nev.size(), 50u);
  EXPECT_FALSE(k.jelolt[static_cast<size_t>(csalad - k.tetelek.data())]);
  EXPECT_EQ(k.eredmeny.szjakem, 0);  // the family line only shows what the base lost
}

TEST_F(Adozas, WhatTheTaxBaseCannotTakeComesFromTheContributions) {
  Eltartottak({{99000, kUres, kUres}, {99000, kUres, kUres}, {99000, kUres, kUres}});
  k.jogviszony.csalkedv = 1;  // "Igénybe veszi SZJA+JÁRULÉK"
  Honap();
  SzamfejtesFuttatas(k);
  const BJtype& r = k.eredmeny;
  EXPECT_EQ(r.csalkedv, 200000);
  EXPECT_EQ(r.szjam, 0);
  EXPECT_EQ(r.csalkedvjar_a, 97000);
  EXPECT_EQ(r.csalkedvjar_o, 15520);
  EXPECT_EQ(r.csalkedvjar_t, 15520);
  EXPECT_EQ(r.cskj_tegb, 8000);
  EXPECT_EQ(r.cskj_pegb, 6000);
  EXPECT_EQ(r.cskj_nyj, 1520);
  for (const char* kod : {"6301", "6302", "6303"}) ASSERT_NE(Keres(k, kod), nullptr) << kod;
  EXPECT_EQ(Keres(k, "6301")->sz_ert, 8000);
  EXPECT_EQ(Keres(k, "6302")->sz_ert, 6000);
  EXPECT_EQ(Keres(k, "6303")->sz_ert, 1520);
  EXPECT_EQ(Keres(k, "6303")->sz_alap, 200000);
  // The allowance is paid out with the net: 200,000 less 34,000 contributions plus 15,520.
  EXPECT_EQ(NettoKifizetendo(r), 181520);

  // Taken against the tax alone, nothing comes from the contributions.
  k.jogviszony.csalkedv = 0;
  Honap();
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.eredmeny.csalkedv, 200000);
  EXPECT_EQ(k.eredmeny.csalkedvjar_a, 0);
  EXPECT_EQ(k.eredmeny.csalkedvjar_o, 0);
  EXPECT_EQ(Keres(k, "6301"), nullptr);
}

// Three dependants at 206,250 against a wage of 150,000: the tax base takes 150,000 of the
// 618,750, and 16 % of the other 468,750 = 75,000 comes off the contributions as far as they go,
// each at its own rate of the 150,000: health in kind 4 % = 6,000, in cash 3 % = 4,500, pension
// 10 % = 15,000; 25,500 in all, so the net is the whole wage.
TEST_F(Adozas, TheContributionAllowanceTakesEachContributionAtItsOwnRate) {
  Eltartottak({{206250, kUres, kUres}, {206250, kUres, kUres}, {206250, kUres, kUres}});
  k.jogviszony.csalkedv = 1;
  Honap(150000);
  SzamfejtesFuttatas(k);
  const BJtype& r = k.eredmeny;
  EXPECT_EQ(r.csalkedvjar_a, 468750);
  EXPECT_EQ(r.csalkedvjar_o, 75000);
  EXPECT_EQ(r.csalkedvjar_t, 25500);
  EXPECT_EQ(r.cskj_tegb, 6000);
  EXPECT_EQ(r.cskj_pegb, 4500);
  EXPECT_EQ(r.cskj_nyj, 15000);
  const JRtype* nyugdij = Keres(k, "6303");
  ASSERT_NE(nyugdij, nullptr);
  EXPECT_EQ(nyugdij->sz_ert, 15000);
  EXPECT_EQ(NettoKifizetendo(r), 150000);

  // The pension part is of the pension base: with a health base of 100,000 and a pension base of
  // 150,000 the parts are 4,000, 3,000 and 15,000 of the 22,000 contributions.
  k.eredmeny = BJtype{};
  k.eredmeny.csalkedvjar_a = 468750;
  k.eredmeny.brutto = 150000;
  k.eredmeny.aegbiztd = 100000;
  k.eredmeny.anyugdd = 150000;
  k.eredmeny.egbiztd = 7000;
  k.eredmeny.nyugdd = 15000;
  Tetelek({});
  CsaladiJarKedv(k);
  EXPECT_EQ(k.eredmeny.cskj_tegb, 4000);
  EXPECT_EQ(k.eredmeny.cskj_pegb, 3000);
  EXPECT_EQ(k.eredmeny.cskj_nyj, 15000);
}

// A dependant counts in the month its entitlement starts and in the month it ends, whatever the
// day: 62,500 entitled from 10 March and 10,000 entitled until 5 March both count in March, so
// the 200,000 wage is taxed on 200,000 - 72,500 = 127,500: 16 % = 20,400.
TEST_F(Adozas, ADependantCountsInTheMonthsItsEntitlementStartsAndEnds) {
  Eltartottak({{62500, "2015.03.10", kUres}, {10000, kUres, "2015.03.05"}});
  Honap();
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.eredmeny.csalkedv, 72500);
  EXPECT_EQ(k.eredmeny.szjam, 20400);
}

TEST_F(Adozas, APartnersContributionAllowanceIsHeldToAShareOfTheGross) {
  k.jogviszony.jelleg = 1;
  k.eredmeny.brutto = 50000;
  k.eredmeny.csalkedv = 50000;
  k.eredmeny.csalkedvjar_a = 100000;
  k.eredmeny.egbiztd = k.eredmeny.nyugdd = 100000;
  k.eredmeny.aegbiztd = k.eredmeny.anyugdd = 1000000;
  Tetelek({});
  CsaladiJarKedv(k);
  EXPECT_EQ(k.eredmeny.csalkedvjar_o, 8500);  // 17 % of 50,000, not 16 % of 100,000
}

TEST_F(Adozas, ABarredAllowanceWarnsAtEveryCalculation) {
  k.jogviszony.csalkedv = 2;
  Honap();
  SzamfejtesFuttatas(k);
  EXPECT_TRUE(Elhangzott(kerdes, "Figyelmeztetés\rEbben a jogviszonyban tiltotta a családi kedvezmény"));
  EXPECT_EQ(k.eredmeny.csalkedv, 0);
  EXPECT_EQ(k.eredmeny.szjam, 32000);
}

TEST_F(Adozas, ACustomCalculationCountsNoDependants) {
  Eltartottak({{66670, kUres, kUres}});
  k.eredmeny.modszer = 1;
  Honap();
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.eredmeny.csalkedv, 0);
  EXPECT_EQ(k.eredmeny.szjam, 32000);
  EXPECT_EQ(Keres(k, "6200"), nullptr);
}

TEST_F(Adozas, PersonalAllowanceIsCorrectedAndHeldToTheTax) {
  JRtype szemelyi = Levonas("6204", 8, 5000, 0);
  szemelyi.mibol = 2;
  Honap();
  k.tetelek.push_back(szemelyi);
  k.jelolt.push_back(true);
  SzamfejtesFuttatas(k);
  EXPECT_TRUE(Elhangzott(kerdes, "Rosszul van beállítva a bértáblában a személyi kedvezmény értéke! Kérem javítsa!"));
  ASSERT_NE(Keres(k, "6204"), nullptr);
  EXPECT_EQ(Keres(k, "6204")->erteke, 5250);
  EXPECT_EQ(Keres(k, "6204")->sz_ert, 5250);
  EXPECT_EQ(k.eredmeny.szjakem, 5250);

  // On a small wage the allowance takes no more than the tax.
  kerdes.elhangzott.clear();
  Honap(20000);
  szemelyi.erteke = 5250;
  k.tetelek.push_back(szemelyi);
  k.jelolt.push_back(true);
  kerdes.ertekek = {std::string("20000")};  // the minimum-wage question: keep the wage
  SzamfejtesFuttatas(k);
  EXPECT_FALSE(Elhangzott(kerdes, "személyi kedvezmény"));
  EXPECT_EQ(k.eredmeny.szjam, 3200);
  ASSERT_NE(Keres(k, "6204"), nullptr);
  EXPECT_EQ(Keres(k, "6204")->sz_ert, 3200);
}

TEST_F(Adozas, FirstMarriageAllowanceIsWrittenOnce) {
  k.jogviszony.ehfajta = 1;
  k.jogviszony.ehosszeg = 31250;
  Honap();
  SzamfejtesFuttatas(k);
  const JRtype* eh = Keres(k, "6304");
  ASSERT_NE(eh, nullptr);
  EXPECT_EQ(eh->sz_alap, 31250);
  EXPECT_EQ(eh->sz_ert, 5000);
  EXPECT_EQ(eh->erteke, 5000);
  EXPECT_EQ(k.eredmeny.szjakem, 5000);

  // A work file that holds the line already gets no second one, and its amount is not added.
  JRtype marVan = *eh;
  marVan.sz_ert = 0;
  k.eredmeny = BJtype{};
  k.eredmeny.adoalap = 200000;
  Tetelek({marVan});
  SZJAszamitas(k);
  EXPECT_EQ(k.tetelek.size(), 1u);
  EXPECT_EQ(k.eredmeny.szjakem, 0);
  EXPECT_EQ(k.eredmeny.EHkedv, 31250);
}

// --- Tax base and fringe benefits ---

namespace {
JRtype Juttatas(const std::string& kod, double osszeg) {
  JRtype t = Sor(kod, 8, osszeg);
  t.noveli = true;
  t.mibol = 7;
  t.sz_ert = osszeg;
  return t;
}
}  // namespace

TEST_F(Adozas, FringeBenefitBasesAndTheirTaxes) {
  struct Case {
    const char* nev;
    std::vector<JRtype> sorok;
    double kedv, alap, szja, eho14, eho27;
  } cases[] = {
      {"accommodation card", {Juttatas("85031", 300000)}, 225000, 75000, 57120, 37485, 24098},
      {"catering card", {Juttatas("85032", 100000)}, 100000, 0, 19040, 16660, 0},
      {"meals above the limit", {Juttatas("85061", 20000)}, 12500, 7500, 3808, 2082, 2410},
      {"other benefit at 27 %", {Juttatas("8508", 10000)}, 0, 10000, 1904, 0, 3213},
      {"cash benefit", {Juttatas("85042", 10000)}, 10000, 0, 1904, 1666, 0},
      {"withdrawn holiday cheque", {Juttatas("8503", 10000)}, 0, 0, 0, 0, 0},
      {"housing loan keeps the 27 % base before it",
       {Juttatas("8599", 10000), Juttatas("8516", 100000)}, 17000, 10000, 5141, 2832, 3213},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    Tetelek(c.sorok);
    k.eredmeny = BJtype{};
    CafeteriaAlapSzamitas(k);
    EXPECT_EQ(k.eredmeny.CafKedvA, c.kedv);
    EXPECT_EQ(k.eredmeny.CafAlap, c.alap);
    EXPECT_EQ(k.eredmeny.CafjSZJA, c.szja);
    EXPECT_EQ(k.eredmeny.CafjEHO10, c.eho14);
    EXPECT_EQ(k.eredmeny.CafjEHO27, c.eho27);
  }
  EXPECT_TRUE(Elhangzott(kerdes, "SÚLYOS BEÁLLÍTÁSI HIBA! 2013-ban már nem vehető igénybe üdülési csekk!"));
  EXPECT_TRUE(Elhangzott(kerdes, "Kedvezményes alap|Széchenyi kártya szálláshely kedvezményes alap:|225000"));
  EXPECT_TRUE(Elhangzott(kerdes, "Kedvezményes alap bekérés|Lakáshitel törlesztés támogatás adómentes rész: |83000"));
}

TEST_F(Adozas, SchoolStartSupportAboveItsLimitPaysTheFullRateOnTheExcess) {
  Tetelek({Juttatas("8502", 40000)});
  kerdes.ertekek = {std::string("1"), std::nullopt};  // one child; the limit box kept
  CafeteriaAlapSzamitas(k);
  EXPECT_EQ(k.eredmeny.CafKedvA, 31500);   // 30 % of the 105,000 minimum wage x 1 child
  EXPECT_EQ(k.eredmeny.CafAlap, 8500);     // 40,000 - 31,500
  EXPECT_EQ(k.eredmeny.CafjEHO27, 2731);   // 8,500 x 1.19 x 27 % = 2,731.05
  EXPECT_TRUE(Elhangzott(kerdes, "Kedvezményes alap|Iskolakezdési támogatás:|31500"));
}

TEST_F(Adozas, ACashBenefitIsAddedToTheNet) {
  Tetelek({Juttatas("85042", 10000)});
  k.eredmeny.nettohoz = 500;
  CafeteriaAlapSzamitas(k);
  EXPECT_EQ(k.eredmeny.nettohoz, 10500);  // 500 already due + the 10,000 benefit
}

TEST_F(Adozas, ACulturalVoucherAboveItsLimitRaisesTheFourBases) {
  Tetelek({Juttatas("8511", 60000)});
  k.eredmeny.TBalap = k.eredmeny.anyugdd = k.eredmeny.aegbiztd = k.eredmeny.adoalap = 100000;
  CafeteriaAlapSzamitas(k);
  for (double v : {k.eredmeny.TBalap, k.eredmeny.anyugdd, k.eredmeny.aegbiztd, k.eredmeny.adoalap})
    EXPECT_EQ(v, 110000);
  EXPECT_EQ(k.eredmeny.CafKedvA + k.eredmeny.CafAlap, 0);
  EXPECT_TRUE(Elhangzott(kerdes, "Mivel 50.000 Ft feletti a kulturális utalvány összege, megemeltem az alapokat!"));
}

TEST_F(Adozas, BenefitLinesAreValuedOnlyWhenChecked) {
  JRtype szazalek = Sor("85041", 5, 10, 1);  // 10 % of the tax base
  JRtype kimarad = Juttatas("85033", 0);
  kimarad.erteke = 40000;
  Tetelek({szazalek, kimarad});
  k.jelolt[1] = false;
  k.eredmeny.adoalap = 123456;
  CafeteriaAlapSzamitas(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 12346);
  EXPECT_EQ(k.tetelek[0].egyseg, 0);
  EXPECT_EQ(k.tetelek[1].sz_ert, 0);
  EXPECT_EQ(k.eredmeny.CafKedvA, 12346);

  // An unchecked line that has an amount still counts in the bases.
  k.tetelek[1].sz_ert = 40000;
  CafeteriaAlapSzamitas(k);
  EXPECT_EQ(k.eredmeny.CafKedvA, 12346 + 40000);
}

TEST_F(Adozas, TaxBaseSupplementsAreAdded) {
  JRtype kieg = Brutto("1701", 0);
  kieg.mibol = 5;
  kieg.sz_ert = 7000;
  JRtype ures = kieg;
  ures.sz_ert = 0;
  Tetelek({kieg, ures});
  k.jelolt[0] = false;  // checked or not
  k.eredmeny.adoalap = 100000;
  AdoalapSzamitas(k);
  EXPECT_EQ(k.eredmeny.adoalap, 107000);
}

// --- START and REHAB cards ---

namespace {
// April 2015: 30 days, every one worked.
HMIDtype Aprilis() {
  HMIDtype h;
  h.ssz = h.jvssz = 1;
  h.munkanap = 21;
  NapokRacsba(h, 2015, 4, naptipus::Ledolgozott);
  NapTipusSzamlalas(h);
  return h;
}
}  // namespace

class StartKartya : public Adozas {
 protected:
  void SetUp() override {
    Adozas::SetUp();
    k.honap = 4;
    k.munkaido = Aprilis();
    k.eredmeny.brutto = k.eredmeny.TBalap = 150000;
  }
  void Kartya(int32_t jvfajt, const char* kezd, const char* vege) {
    k.jogviszony.jvfajt = jvfajt;
    k.jogviszony.spkezd = kezd;
    k.jogviszony.spvege = vege;
  }
};

TEST_F(StartKartya, BasesOfThePeriods) {
  struct Case {
    const char* nev;
    int32_t jvfajt, iskVegz;
    const char* kezd;
    const char* vege;
    double st1, st2;
    size_t kerdesek;
  } cases[] = {
      {"wholly in the first period", 2, 0, "2015.01.01", "2016.12.31", 150000, 0, 0},
      {"wholly in the second period", 2, 0, "2014.03.01", "2016.02.28", 0, 150000, 0},
      {"10 / 20 days", 2, 0, "2014.04.10", "2016.04.09", 50000, 100000, 2},
      {"a graduate's second period after nine months", 2, 7, "2014.07.15", "2016.07.14", 75000, 75000, 2},
      {"the same without a degree", 2, 0, "2014.07.15", "2016.07.14", 150000, 0, 0},
      {"ended in an earlier month", 2, 0, "2014.01.01", "2015.03.31", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    kerdes.elhangzott.clear();
    Kartya(c.jvfajt, c.kezd, c.vege);
    k.dolgozo.isk_vegz = c.iskVegz;
    STARTalapSzamitas(k);
    EXPECT_EQ(k.eredmeny.ST1alap, c.st1);
    EXPECT_EQ(k.eredmeny.ST2alap, c.st2);
    EXPECT_EQ(k.eredmeny.RehabKedvAlap, 0);
    EXPECT_EQ(kerdes.elhangzott.size(), c.kerdesek);
  }
  // The split is offered for confirmation, the second part after the first.
  EXPECT_EQ(kerdes.elhangzott.size(), 0u);
  Kartya(2, "2014.04.10", "2016.04.09");
  kerdes.ertekek = {std::string("60000"), std::nullopt};
  STARTalapSzamitas(k);
  EXPECT_EQ(kerdes.elhangzott[0], "START 1. időszak|START-kedv. alap megerősítése|50000");
  EXPECT_EQ(kerdes.elhangzott[1], "START 2. időszak|START-kedv. alap megerősítése|90000");
  EXPECT_EQ(k.eredmeny.ST1alap, 60000);
  EXPECT_EQ(k.eredmeny.ST2alap, 90000);
}

TEST_F(StartKartya, ConfirmedBasesWithoutCalendarDaysStayFinite) {
  Kartya(1, "2015.01.01", "2016.12.31");
  k.jogviszony.SpecAlapBekeres = 1;
  k.munkaido = HMIDtype{};
  kerdes.specAlapok = {std::make_pair(120000.0, 0.0)};
  STARTalapSzamitas(k);
  EXPECT_EQ(kerdes.elhangzott, std::vector<std::string>{"Speciális foglalkoztatás alap bekérése|150000|0"});
  EXPECT_EQ(k.eredmeny.ST1alap, 120000);
  EXPECT_EQ(k.eredmeny.ST2alap, 0);
}

// A START 2x card from 16 March with the entry on the same day: 15 of March's 31 days are
// outside the relationship. The card's ceiling 2 x 105,000 = 210,000 prorated to 16 days is
// 108,387.10, offered as 108,387; the part month's base 150,000 / 22 x 12 = 81,818 is lower, so
// the base is 81,818 and "4301" 17 % of it = 13,909.06 -> 13,909. The part-month base is not
// prorated again (81,818 / 31 x 16 would give 42,229 and 7,179).
TEST_F(Adozas, StartCardInAPartMonthIsProratedOnce) {
  HMIDtype h = Marcius();
  for (int nap = 1; nap <= 15; ++nap) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::NemJogviszony;
  NapTipusSzamlalas(h);
  k.munkaido = h;
  k.jogviszony.jvfajt = 2;
  k.jogviszony.spkezd = k.jogviszony.belep = "2015.03.16";
  k.jogviszony.spvege = "2017.03.15";
  k.eredmeny.brutto = k.eredmeny.TBalap = 81818;
  Tetelek({Munkaltatoi("4301", 4, 0, 1), Munkaltatoi("4302", 4, 0, 1)});
  STARTalapSzamitas(k);
  // The box names the card it asks about; cancelled, it keeps the whole forints it offered.
  EXPECT_EQ(kerdes.elhangzott, std::vector<std::string>{"Havi START alap|START alap megerősítése (16 napra)|108387"});
  EXPECT_EQ(k.eredmeny.ST1alap, 81818);
  EXPECT_EQ(k.eredmeny.ST2alap, 0);
  StartKartyasSzamitas(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 13909);

  // A full month's base above the prorated ceiling is capped by it, in whole forints.
  k.eredmeny.brutto = k.eredmeny.TBalap = 150000;
  STARTalapSzamitas(k);
  EXPECT_EQ(k.eredmeny.ST1alap, 108387);

  // A REHAB card asks under its own name.
  kerdes.elhangzott.clear();
  k.jogviszony.jvfajt = 6;
  STARTalapSzamitas(k);
  ASSERT_FALSE(kerdes.elhangzott.empty());
  EXPECT_EQ(kerdes.elhangzott[0], "Havi REHAB alap|REHAB alap megerősítése (16 napra)|108387");
}

TEST_F(StartKartya, ACardWithoutDatesStopsWithTheMessage) {
  Kartya(1, kUres, "2016.01.01");
  STARTalapSzamitas(k);
  EXPECT_EQ(kerdes.elhangzott, std::vector<std::string>{"HIBA! Nincs megadva a start dátum! Nem tudok számfejteni!"});
  EXPECT_EQ(k.eredmeny.ST1alap + k.eredmeny.ST2alap, 0);
}

TEST_F(StartKartya, RehabCardDaysAreCountedInsideTheMonth) {
  struct Case {
    const char* nev;
    const char* kezd;
    const char* vege;
    double brutto;
    double alap;
    const char* ujVege;
  } cases[] = {
      {"no end date runs to the month end", "2015.02.01", kUres, 150000, 150000, "2015.04.30"},
      {"started last year, ends on the 10th", "2014.05.01", "2015.04.10", 150000, 50000, "2015.04.10"},
      {"started this year, ends on the 10th", "2015.01.01", "2015.04.10", 150000, 50000, "2015.04.10"},
      {"started on the 21st", "2015.04.21", "2016.04.20", 150000, 50000, "2016.04.20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    Kartya(6, c.kezd, c.vege);
    k.eredmeny.brutto = c.brutto;
    STARTalapSzamitas(k);
    EXPECT_EQ(k.eredmeny.RehabKedvAlap, c.alap);
    EXPECT_EQ(k.eredmeny.ST1alap + k.eredmeny.ST2alap, 0);
    EXPECT_EQ(k.jogviszony.spvege, c.ujVege);
  }
  EXPECT_TRUE(Elhangzott(kerdes, "Megerősítés (2014.05.01-2015.04.10)|Rehab kedvezmény alapja|50000"));
}

TEST_F(StartKartya, AllowanceLinesByCard) {
  struct Case {
    int32_t jvfajt;
    double elso, masodik;
  } cases[] = {{1, 17000, 7000}, {4, 27000, 17000}, {5, 27000, 0}, {6, 27000, 27000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jvfajt);
    k.jogviszony.jvfajt = c.jvfajt;
    k.eredmeny.ST1alap = k.eredmeny.ST2alap = 100000;
    Tetelek({Munkaltatoi("4301", 4, 0, 1), Munkaltatoi("4302", 4, 0, 1)});
    k.jelolt = {false, false};  // the check marks do not matter
    StartKartyasSzamitas(k);
    EXPECT_EQ(k.tetelek[0].sz_ert, c.elso);
    EXPECT_EQ(k.tetelek[1].sz_ert, c.masodik);
    EXPECT_EQ(k.tetelek[1].sz_alap, 100000);
  }
}

TEST_F(StartKartya, EmployersPercentageHealthContributionIsStoredInForints) {
  Tetelek({Munkaltatoi("5119", 4, 14, 1), Munkaltatoi("5119", 4, 0, 0)});
  k.eredmeny.TBalap = 100000;
  FoglEHOszamitas(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 14000);
  EXPECT_EQ(k.tetelek[0].egyseg, 0);
  EXPECT_EQ(k.eredmeny.UtanaEHO, 14000);
  EXPECT_EQ(k.eredmeny.UtanaEHOalap, 200000);
}

TEST_F(StartKartya, TheDriverTurnsTheBasesIntoAllowanceLines) {
  Kartya(4, "2015.01.01", "2016.12.31");
  k.eredmeny.modszer = 0;
  Tetelek({Brutto("1101", 150000), Munkaltatoi("4301", 4, 0, 1), Munkaltatoi("4302", 4, 0, 1)});
  k.munkaido.munkanap = 30;
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.eredmeny.ST1alap, 150000);
  EXPECT_EQ(k.tetelek[1].sz_ert, 40500);
  EXPECT_EQ(k.tetelek[2].sz_ert, 0);
}

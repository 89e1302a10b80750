#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Naplo.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/check/THibaEllForm.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

JRtype Sor(const std::string& kod, double ertek, int32_t hanyadik = 1) {
  JRtype t;
  t.ssz = 1;
  t.jvssz = 1;
  t.JVMssz = 1;
  t.hanyadik = hanyadik;
  t.kod = Kod8(kod);
  t.nev = "Tétel " + kod;
  t.sz_ert = ertek;
  return t;
}

// One employee with one relationship that entered on 1 March 2015, its job entry, and a March
// calculation whose stored amounts agree with its lines, its working time tied to it.
class HibaEllenorzes : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.04.10";
    EvesParameterek2015();
    NYCONFalapertek();
    CONFIGrek = CONFIGtype{};
    CONFIGrek.vanszak = true;
    PELTArek.adosz = "12345678-2-13";
    kit::PreviewClosesAtOnce();

    dolgozo.ssz = 1;
    dolgozo.vez_nev1 = "Kovács";
    dolgozo.ker_nev1 = "Anna";
    dolgozo.allamp = "HU";
    jv.ssz = jv.jvssz = 1;
    jv.azon = "1-00-150301-000";
    jv.belep = "2015.03.01";
    munka.ssz = munka.jvssz = munka.JVMssz = 1;
    munka.JVMkezd = "2015.03.01";
    munka.JVMvege = "    .  .  ";
    munka.munkakor = "Könyvelő";
    munka.napiora = 8;
    BJalapertek(bj);
    bj.ssz = bj.jvssz = bj.JVMssz = 1;
    bj.hanyadik = 1;
    bj.TBalap = 200000;
    bj.Szakk = 3000;
    bj.nyugdd = 20000;
    sorok = {Sor("1101", 200000), Sor("2111", 20000)};
    hmid.ssz = hmid.jvssz = 1;
    hmid.hanyadik = 1;
    katalogus = {"1101", "2111", "2121", "3111", "3113", "3121", "44"};
  }

  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{munka});
    kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{bj});
    kit::WriteRecords(BERDutvonal(3), sorok);
    kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{hmid});
    std::vector<JRtype> k;
    for (const auto& kod : katalogus) k.push_back(Sor(kod, 0, 0));
    kit::WriteRecords(WFajl("JOGC2015.DTA"), k);
  }

  HibaEllEredmeny Futtat(bool javit = false, bool evas = false) {
    Iras();
    HibaEllOpciok o;
    o.honap = 3;
    o.autoJavitas = javit;
    o.evasSzakk = evas;
    o.tetelek = {{0, true, 1, 1}};
    return HaviAdatEllenorzes(o);
  }
  std::string Lista() const { return kit::PrintFileText(NyomtatFajlNev()); }
  BJtype Tarolt() const { return kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0); }

  DOLGOZOKtype dolgozo;
  JVtype jv;
  JVMtype munka;
  BJtype bj;
  std::vector<JRtype> sorok;
  HMIDtype hmid;
  std::vector<std::string> katalogus;
};

TEST_F(HibaEllenorzes, ACorrectMonthHasNoErrorAndAnEmptyListPage) {
  const auto e = Futtat(true);
  EXPECT_EQ(e.hibak, 0);
  EXPECT_TRUE(e.Rendben());
  const std::string l = Lista();
  EXPECT_NE(l.find("Hiba ellenőrző lista              Dátum: 2015.04.10 Hónap:  3 Oldal:  1"), std::string::npos) << l;
  EXPECT_NE(l.find("Talált hibák:  0 Javítva:  0 Nem sikerült javítani:  0"), std::string::npos) << l;
}

// An empty citizenship counts as Hungarian in the statistics and returns: the check names the
// employee once, however many relationships are checked, so a foreign worker is set right.
TEST_F(HibaEllenorzes, AnEmptyCitizenshipIsNamedOncePerEmployee) {
  dolgozo.allamp = "  ";
  JVtype masodik = jv;
  masodik.jvssz = 2;
  Iras();
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv, masodik});
  HibaEllOpciok o;
  o.honap = 3;
  o.tetelek = {{0, true, 1, 1}, {1, true, 1, 2}};
  EXPECT_EQ(HaviAdatEllenorzes(o).hibak, 1);
  const std::string l = Lista();
  const std::string sor = BalraIgazit("Kovács Anna", 30) +
                          " Állampolgárság nincs megadva (bevallásban magyar, munkaügyi statisztikában külföldi)";
  EXPECT_NE(l.find(sor), std::string::npos) << l;
}

TEST_F(HibaEllenorzes, IdentifierDateDigitsAgainstTheEntryDate) {
  struct Case {
    const char* nev;
    int32_t jelleg;
    const char* belep;
    bool hiba;
  } cases[] = {{"same day", 0, "2015.03.01", false},
               {"a day later", 0, "2015.03.02", true},
               {"simplified kinds are not tested", 47, "2015.03.02", false},
               {"up to 51", 51, "2015.03.02", false},
               {"52 is tested again", 52, "2015.03.02", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    jv.jelleg = c.jelleg;
    jv.belep = c.belep;
    bj.Szakk = c.jelleg == 52 ? 0 : 3000;  // a sole-trader kind pays none
    Futtat();
    const std::string l = Lista();
    EXPECT_EQ(l.find("(DÁTUM HIBA?)") != std::string::npos, c.hiba) << l;
    if (c.hiba) {
      EXPECT_NE(l.find("Kovács Anna                    Belépés: 2015.03.02 Fogl.kód: 1 -00-<b>150301</b>-000 (DÁTUM HIBA?)"),
                std::string::npos)
          << l;
    }
  }
}

TEST_F(HibaEllenorzes, VocationalContributionAsTheCalculationComputesIt) {
  struct Case {
    const char* nev;
    const char* adosz;
    bool evas;
    int32_t adomod;
    double tbalap;
    const char* kod;   // allowance line, or none
    double napiora;
    double tarolt;
    double varhato;    // what the record holds after the repair
    double alap;
    double kedvezmeny;  // the allowance line's value, as the month grants it (27 % up to the ceiling)
  } cases[] = {
      {"EVA: twice the minimum wage", "12345678-3-13", true, 0, 500000, nullptr, 8, 7500, 3150, 210000, 0},
      // 4405: 100,000 on any day, 27,000; 4407 at 4 hours: 50,000, 13,500; 90,000 x 27 % = 24,300.
      {"4405 over the full-time limit", "12345678-2-13", false, 0, 150000, "4405", 8, 2250, 750, 50000, 27000},
      {"4407 with 4 daily hours", "12345678-2-13", false, 0, 150000, "4407", 4, 2250, 1500, 100000, 13500},
      {"4405 under the limit", "12345678-2-13", false, 0, 90000, "4405", 8, 1350, 0, 0, 24300},
      {"KIVA pays none", "12345678-2-13", false, 1, 200000, nullptr, 8, 500, 0, 0, 0},
      // A base with none stored is still checked: 200,000 x 1.5 % = 3,000.
      {"stored without it", "12345678-2-13", false, 0, 200000, nullptr, 8, 0, 3000, 200000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    PELTArek.adosz = c.adosz;
    CONFIGrek.adomod = c.adomod;
    bj.TBalap = c.tbalap;
    bj.Szakk = c.tarolt;
    munka.napiora = c.napiora;
    sorok = {Sor("1101", c.tbalap), Sor("2111", 20000)};
    bj.EgyebSzochoKedv = c.kedvezmeny;
    if (c.kod) {
      sorok.push_back(Sor(c.kod, c.kedvezmeny));
      sorok.back().mibol = 8;
    }
    const auto e = Futtat(true, c.evas);
    EXPECT_EQ(e.hibak, 1);
    EXPECT_TRUE(e.Rendben());
    EXPECT_NE(Lista().find(" Szakképzési: " + SzamFormaz(5, 1, c.tarolt) + " Javítva: " + SzamFormaz(5, 1, c.varhato)),
              std::string::npos)
        << Lista();
    EXPECT_EQ(Tarolt().Szakk, c.varhato);
    EXPECT_EQ(Tarolt().SzakkAlapja, c.alap);
  }
}

TEST_F(HibaEllenorzes, ACorrectResearcherAllowanceCalculationIsLeftAlone) {
  bj.TBalap = 600000;
  bj.Szakk = 1500;
  bj.SzakkAlapja = 100000;
  // The researcher's allowance as the month grants it: 27 % of 500,000.
  bj.EgyebSzochoKedv = 135000;
  sorok = {Sor("1101", 600000), Sor("2111", 20000), Sor("4410", 135000)};
  sorok.back().mibol = 8;
  Iras();
  const auto elotte = kit::ReadBytes(BERJutvonal(3));
  const auto e = Futtat(true);
  EXPECT_EQ(e.hibak, 0);
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
  EXPECT_EQ(Lista().find("Szakképzési"), std::string::npos);
}

// A difference below the third decimal is rewritten like any other, so it counts as repaired and
// the run can end in success.
TEST_F(HibaEllenorzes, ATinyVocationalDifferenceIsRepairedAndCounted) {
  bj.Szakk = 3000.0004;
  const auto e = Futtat(true);
  EXPECT_EQ(e.hibak, 1);
  EXPECT_EQ(e.javitva, 1);
  EXPECT_EQ(Tarolt().Szakk, 3000);
  EXPECT_EQ(Tarolt().SzakkAlapja, 200000);
}

TEST_F(HibaEllenorzes, TotalsAreRepairedOnlyWhenAskedAndTheMonthIsOpen) {
  bj.nyugdd = 19000;
  sorok.push_back(Sor("3111", 14000));
  {
    const auto e = Futtat(false);
    EXPECT_EQ(e.hibak, 2);
    EXPECT_EQ(e.javitva, 0);
    EXPECT_NE(Lista().find(" NYBJ 10%   :   19'000 Gyűjtött :   20'000"), std::string::npos) << Lista();
    EXPECT_NE(Lista().find(" EGB(D)7%   :        0 Gyűjtött :   14'000"), std::string::npos) << Lista();
    EXPECT_EQ(Tarolt().nyugdd, 19000);
  }
  {
    const auto e = Futtat(true);
    EXPECT_EQ(e.javitva, 2);
    EXPECT_NE(Lista().find(" NYBJ 10%   :   19'000 Javítva  :   20'000"), std::string::npos) << Lista();
    EXPECT_EQ(Tarolt().nyugdd, 20000);
    EXPECT_EQ(Tarolt().egbiztd, 14000);
  }
  {
    bj.zdatum = "2015.04.05";
    const auto e = Futtat(true);
    EXPECT_EQ(e.hibak, 2);
    EXPECT_EQ(e.javitva, 0);
    EXPECT_EQ(Tarolt().nyugdd, 19000);
  }
}

// Both health lines make the stored total, so a repair leaves a right one as it is.
TEST_F(HibaEllenorzes, TheHealthTotalTakesTheCashLineToo) {
  katalogus.push_back("3112");
  sorok.push_back(Sor("3111", 8000));
  sorok.push_back(Sor("3112", 6000));
  bj.egbiztd = 14000;  // 8,000 in kind + 6,000 in cash
  const auto e = Futtat(true);
  EXPECT_EQ(e.hibak, 0);
  EXPECT_EQ(Lista().find("EGB(D)7%"), std::string::npos) << Lista();
  EXPECT_EQ(Tarolt().egbiztd, 14000);
}

TEST_F(HibaEllenorzes, UnderKivaTheSocialTaxTotalIsZero) {
  CONFIGrek.adomod = 1;
  bj.Szakk = 0;
  bj.szocado = 5000;
  sorok.push_back(Sor("2121", 5000));
  const auto e = Futtat(false);
  EXPECT_EQ(e.hibak, 1);
  EXPECT_NE(Lista().find(" SZOC 27%   :    5'000 Gyűjtött :        0"), std::string::npos) << Lista();
}

TEST_F(HibaEllenorzes, UnusableAndUnknownItemsAgainstTheWholeCatalogue) {
  // The known code sits far beyond the first thousand items of the catalogue.
  for (int i = 0; i < 1500; ++i) katalogus.push_back("9" + std::to_string(1000 + i));
  katalogus.push_back("77");
  sorok.push_back(Sor("1156", 0));
  sorok.push_back(Sor("8888", 0));
  sorok.push_back(Sor("6200", 0));
  sorok.push_back(Sor("6301", 0));
  sorok.push_back(Sor("77123", 0));
  const auto e = Futtat(true);
  EXPECT_EQ(e.hibak, 2);
  const std::string l = Lista();
  EXPECT_NE(l.find("    Jogcím: 1156     Tétel 1156                     (nem használható!) Dolgozó: Kovács Anna"),
            std::string::npos)
      << l;
  EXPECT_NE(l.find("Jogcím: 8888     Tétel 8888                     (nem létező jogcím) Dolgozó: Kovács Anna"),
            std::string::npos);
  EXPECT_EQ(l.find("6200"), std::string::npos);
  EXPECT_EQ(l.find("77123"), std::string::npos);
}

TEST_F(HibaEllenorzes, WorkingTimeIsTiedToItsCalculationWithoutBeingAsked) {
  hmid.hanyadik = 0;
  const auto e = Futtat(false);
  EXPECT_EQ(e.hibak, 1);
  EXPECT_EQ(e.javitva, 1);
  EXPECT_NE(Lista().find("Havi munkaidő adat tárolás javítva"), std::string::npos);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).at(0).hanyadik, 1);

  // The working time of another calculation is not this one's: tying it would take it away.
  hmid.hanyadik = 2;
  EXPECT_FALSE(Futtat(false).Rendben());
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).at(0).hanyadik, 2);
  EXPECT_NE(Lista().find("Havi munkaidő adat hiányzik!"), std::string::npos);

  hmid.hanyadik = 0;
  hmid.ssz = 2;  // nothing of this relationship
  const auto e2 = Futtat(false);
  EXPECT_FALSE(e2.Rendben());
  EXPECT_NE(Lista().find("Havi munkaidő adat hiányzik!"), std::string::npos);

  bj.modszer = 1;  // an individual calculation is not looked at
  EXPECT_EQ(Futtat(false).hibak, 0);
}

// Two calculations of the relationship and two untied working-time records: each calculation
// takes the first record still untied when it comes, so the second never takes the first's.
TEST_F(HibaEllenorzes, TwoCalculationsTieTwoUntiedRecordsOneEach) {
  Iras();
  BJtype masodik = bj;
  masodik.hanyadik = 2;
  kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{bj, masodik});
  std::vector<JRtype> ketto = sorok;
  for (JRtype t : sorok) {
    t.hanyadik = 2;
    ketto.push_back(t);
  }
  kit::WriteRecords(BERDutvonal(3), ketto);
  HMIDtype a = hmid, b = hmid, mas = hmid;
  a.hanyadik = b.hanyadik = 0;
  a.munkanap = 20;
  b.munkanap = 21;
  mas.jvssz = 2;  // another relationship's, untied: left alone
  mas.hanyadik = 0;
  kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{mas, a, b});
  HibaEllOpciok o;
  o.honap = 3;
  o.tetelek = {{0, true, 1, 1}};
  const auto e = HaviAdatEllenorzes(o);
  EXPECT_EQ(e.hibak, 2);
  EXPECT_EQ(e.javitva, 2);
  const auto f = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].hanyadik, 0);
  EXPECT_EQ(f[1].hanyadik, 1);
  EXPECT_EQ(f[1].munkanap, 20);
  EXPECT_EQ(f[2].hanyadik, 2);
  EXPECT_EQ(f[2].munkanap, 21);
  // Run again, both are found tied: nothing to report about the working time.
  EXPECT_EQ(HaviAdatEllenorzes(o).hibak, 0);
}

TEST_F(HibaEllenorzes, TheRehabBaseIsClearedSilentlyEvenInAClosedMonth) {
  jv.jvfajt = 6;  // "REHAB kártya", whose tax the return declares with the card's allowance
  bj.szocado = 54000;
  sorok.push_back(Sor("2121", 54000));
  bj.RehabKedvAlap = bj.ST1alap = 20000;
  bj.zdatum = "2015.04.05";
  const auto e = Futtat(false);
  EXPECT_EQ(e.hibak, 0);
  EXPECT_EQ(Tarolt().ST1alap, 0);
  EXPECT_EQ(Tarolt().RehabKedvAlap, 20000);
}

// The 1508 declares a relationship's social contribution tax from the stored results and lines;
// a month it cannot declare as the transfers pay it is named with both figures. 200,000 at 27 % is
// 54,000; "4401" (8 hours, 12.5 % of 100,000) takes 12,500, so 41,500 on both, 27,000 above the
// ceiling on the return. Changed by hand: an allowance stored on a result without an allowance line
// (the return declares the whole 54,000 on M05), and a "4499" line the return has no row for.
TEST_F(HibaEllenorzes, TheReturnsTaxThatDiffersFromThePayrollsIsNamedWithBothFigures) {
  struct Eset {
    const char* nev;
    const char* kod;      // the allowance line, if any
    double kedvezmeny;    // the result's allowance
    const char* sor;      // the line reported, empty for none
  } const esetek[] = {
      {"as the payroll recorded it", "4401", 12500, ""},
      {"an allowance written into the result by hand", nullptr, 10000,
       "Kovács Anna                    március szocho 1508:   54'000 Ft, bérszámf.:   44'000 Ft"},
      {"an allowance of no row of the return's table", "4499", 27000,
       "Kovács Anna                    március szocho 1508:   54'000 Ft, bérszámf.:   27'000 Ft"},
  };
  // The month's rule grants a code of no row nothing: the 27,000 taken is named as well.
  const std::string sorNelkul =
      "Kovács Anna                    március szocho kedvezmény számfejtve:    27'000 Ft, havi szabály szerint:         0 Ft";
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    bj.szocado = 54000;
    bj.EgyebSzochoKedv = e.kedvezmeny;
    sorok = {Sor("1101", 200000), Sor("2111", 20000), Sor("2121", 54000)};
    if (e.kod) {
      JRtype t = Sor(e.kod, e.kedvezmeny);
      t.sz_alap = 200000;
      t.mibol = 8;
      sorok.push_back(t);
    }
    const auto h = Futtat(false);
    const std::string l = Lista();
    if (*e.sor == 0) {
      EXPECT_EQ(h.hibak, 0) << l;
    } else {
      const bool kodNelkul = e.kod && std::string(e.kod) == "4499";
      EXPECT_EQ(h.hibak, kodNelkul ? 2 : 1) << l;
      EXPECT_NE(l.find(e.sor), std::string::npos) << l;
      if (kodNelkul) {
        EXPECT_NE(l.find(sorNelkul), std::string::npos) << l;
      }
    }
  }
}

TEST_F(HibaEllenorzes, SimplifiedEmploymentGetsNoFurtherCheck) {
  bj.efjell = 6;
  bj.Szakk = 999;
  bj.nyugdd = 1;
  hmid.ssz = 2;
  EXPECT_EQ(Futtat(false).hibak, 0);
}

TEST_F(HibaEllenorzes, JobEntryOfEveryCalculationOfTheMonth) {
  bj.JVMssz = 2;
  auto e = Futtat(false);
  EXPECT_EQ(e.hibak, 1);
  EXPECT_NE(Lista().find("    (1)Kovács Anna                    Nincs jogviszony kiegészítő adat: JV=1 M.idő adat: 2"),
            std::string::npos)
      << Lista();

  bj.JVMssz = 1;
  munka.JVMvege = "2015.02.28";
  e = Futtat(false);
  EXPECT_EQ(e.hibak, 1);
  EXPECT_NE(Lista().find("Kovács Anna                    Hibás érv. dátum beállítás: JV=1 M.idő adat: 1 2015.03.01-2015.02.28"),
            std::string::npos)
      << Lista();
}

TEST_F(HibaEllenorzes, DuplicateBankAccountsGoWithABackupOfTheWholeFile) {
  DBtype a;
  a.ssz = 1;
  a.szla = "11111111-22222222-33333333";
  a.kezd = "2015.01.01";
  a.vege = "    .  .  ";
  DBtype b = a;
  b.szla = "11111111-22222222-44444444";
  kit::WriteRecords(EvFajl("DOLGBANK.DTA"), std::vector<DBtype>{a, b, a});
  {
    const auto e = Futtat(false);
    EXPECT_EQ(e.hibak, 0);
    EXPECT_EQ(kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA")).size(), 3u);
  }
  const auto e = Futtat(true);
  EXPECT_EQ(e.hibak, 1);
  EXPECT_TRUE(e.Rendben());
  const auto marad = kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA"));
  ASSERT_EQ(marad.size(), 2u);
  EXPECT_EQ(marad[1].szla, b.szla);
  EXPECT_EQ(kit::FileLength(EvFajl("BANKMENT.BAK")), 3 * DBtype::kSize);
}

TEST_F(HibaEllenorzes, PagesEndAtTheLineBudgetWithTheRunningTotals) {
  // The page is tested after the item totals: a calculation's item lines stay on one page, the
  // working-time line after them opens the next.
  for (int i = 0; i < 80; ++i) sorok.push_back(Sor("8888", 0));
  hmid.ssz = 2;
  Futtat(false);
  const std::string l = Lista();
  EXPECT_NE(l.find("Oldal:  2"), std::string::npos);
  EXPECT_NE(l.find("<FF>"), std::string::npos);
  EXPECT_NE(l.find("Talált hibák: 80 Javítva:  0 Nem sikerült javítani: 80"), std::string::npos) << l;
  EXPECT_NE(l.find("Talált hibák: 81 Javítva:  0 Nem sikerült javítani: 81"), std::string::npos) << l;
}

// --- The window ---

class HibaEllAblak : public HibaEllenorzes {
 protected:
  void SetUp() override {
    HibaEllenorzes::SetUp();
    Iras();
  }
};

// The bar moved at the start of each relationship and stood short of its end (at 66 % with three)
// beside the message that the check was over.
TEST_F(HibaEllAblak, TheBarStandsFullBesideTheClosingMessage) {
  struct Rogzito : ui::MessageBackend {
    std::vector<int> allas;
    void ShowMessage(const std::string&) override { allas.push_back(ui::Ablak<THibaEllForm>().Csik.Position); }
    bool YesNo(const std::string&) override { return false; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
  } rogzito;
  kit::Drive<THibaEllForm>([&](THibaEllForm& f) {
    ui::SetMessageBackend(&rogzito);
    ui::headless::Click(f.EllenorzesGomb);
    ui::SetMessageBackend(nullptr);
    EXPECT_EQ(rogzito.allas, std::vector<int>{f.Csik.Max});
    EXPECT_EQ(f.Csik.Position, 0);
  });
}

TEST_F(HibaEllAblak, NoErrorClosesWithOk) {
  kit::Drive<THibaEllForm>([](THibaEllForm& f) {
    EXPECT_EQ(f.CBhonap.ItemIndex, 3);  // the month before the working date's
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    // The record number rides along unseen.
    EXPECT_EQ(f.Lista.Items[0], "    1 Kovács Anna               Könyvelő                  " "   ");
    EXPECT_EQ(f.Lista.Items.Tail(0), "[0]");
    EXPECT_TRUE(f.Lista.Checked(0));
    ui::headless::Click(f.EllenorzesGomb);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_TRUE(ui::Ablak<THibaEllForm>().ok);
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Adatok rendben."});
}

TEST_F(HibaEllAblak, UnrepairedErrorsKeepTheWindowOpenAndOkFalse) {
  bj.nyugdd = 1;
  Iras();
  kit::Drive<THibaEllForm>([](THibaEllForm& f) {
    ui::headless::Click(f.EllenorzesGomb);
    EXPECT_TRUE(f.Showing());
    EXPECT_FALSE(f.ok);
    // Ticking the repair and running again succeeds.
    ui::headless::Check(f.CBauto, true);
    ui::headless::Click(f.EllenorzesGomb);
  });
  EXPECT_TRUE(ui::Ablak<THibaEllForm>().ok);
  const auto m = ui::headless::Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find("nem lettek javítva!"), std::string::npos);
  EXPECT_EQ(m[1], "A hibák javítása megtörtént!");
  // The repair writes, and is logged as every write through a window is; the check alone is not.
  const auto sorok = kit::NaploSorok();
  std::vector<std::string> javitasok;
  for (const std::string& s : sorok)
    if (s.find("Havi adatok javítása") != std::string::npos) javitasok.push_back(s.substr(s.find(": ") + 2));
  EXPECT_EQ(javitasok, std::vector<std::string>{"Havi adatok javítása: Március, 1 hiba javítva"});
}

TEST_F(HibaEllAblak, ClosingWithoutARunLeavesOkFalseAndACallersMonthIsKept) {
  MunkaDatum = "2015.01.20";
  kit::Drive<THibaEllForm>([](THibaEllForm& f) {
    EXPECT_EQ(f.CBhonap.ItemIndex, 1);  // January in January
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_FALSE(ui::Ablak<THibaEllForm>().ok);
  auto& f = ui::Ablak<THibaEllForm>();
  f.CBhonap.ItemIndex = 7;
  kit::Drive<THibaEllForm>([](THibaEllForm& f) {
    EXPECT_EQ(f.CBhonap.ItemIndex, 7);
    EXPECT_FALSE(f.CBauto.Checked);
  });
}

TEST_F(HibaEllAblak, AnEvaCompanyIsAskedAboutTheFlatContribution) {
  PELTArek.adosz = "12345678-3-13";
  bj.Szakk = 3150;
  Iras();
  ui::headless::QueueYes();
  kit::Drive<THibaEllForm>([](THibaEllForm& f) { ui::headless::Click(f.EllenorzesGomb); });
  EXPECT_TRUE(ui::Ablak<THibaEllForm>().ok);
  EXPECT_TRUE(ui::headless::WasShown("EVÁ-s szakképzésivel számoljak?"));
}

}  // namespace

// The check runs on the relationships the clerk ticked, known by their keys: after a colleague's
// sort puts another relationship at the ticked line's place, the ticked one (its pension
// contribution 1,000 short of 10 % of 200,000 = 20,000) is still the one checked and its error
// found, never "Adatok rendben."; a ticked relationship a colleague deleted is named as not
// checked, so the month is not called in order either.
TEST_F(HibaEllAblak, TheTickedRelationshipIsCheckedAfterAColleaguesSortOrDeletion) {
  bj.nyugdd = 19000;
  Iras();
  JVtype masik = jv;
  masik.jvssz = 2;  // no calculation in March: nothing to find in it
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv, masik});
  struct Eset {
    const char* nev;
    std::vector<JVtype> kollega;
    const char* lista;  // what the error list must hold
  } esetek[] = {
      {"sorted", {masik, jv}, "Kovács Anna"},
      {"deleted", {masik}, "    1/1 jogviszony: a listázás óta törölték, nem ellenőriztem."},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv, masik});
    kit::Drive<THibaEllForm>([&](THibaEllForm& f) {
      ASSERT_EQ(f.Lista.Items.Count(), 2);
      ui::headless::Click(f.Button2);      // nobody
      f.Lista.SetChecked(0, true);         // the first line: relationship 1/1
      kit::WriteRecords(EvFajl("JOGVISZ.DTA"), e.kollega);
      ui::headless::Click(f.EllenorzesGomb);
      EXPECT_FALSE(f.ok);
      f.Close();
    });
    const auto m = ui::headless::Messages();
    ASSERT_FALSE(m.empty());
    EXPECT_NE(m[0], "Adatok rendben.");
    EXPECT_NE(m[0].find("nem lettek javítva!"), std::string::npos) << m[0];
    const std::string l = Lista();
    EXPECT_NE(l.find(e.lista), std::string::npos) << l;
  }
}

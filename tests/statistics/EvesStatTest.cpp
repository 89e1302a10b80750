// The yearly headcount and earnings report: the gathering over records built in memory, and the
// printout read from the print file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/files/CompanyLock.h"
#include "core/files/IoError.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "statistics/StatAdatok.h"
#include "statistics/labour/EvesStat.h"
#include "statistics/labour/ReszletesMunkaugyi.h"
#include "statistics/labour/TEvesStatForm.h"
#include "kit/Windows.h"
#include "platform/Os.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

class YearlyReport : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2016, 2, 10);
  }
  // One relationship with the same calendar, gross and item lines in every month.
  void Egy(const DOLGOZOKtype& d, int32_t jelleg, const JVMtype& m, double brutto, std::function<int(int)> allapot = {},
           std::vector<JRtype> tetelek = {}, int32_t modszer = 0) {
    torzs.dolgozok.push_back(d);
    torzs.jogviszonyok.push_back(Jogviszony(d.ssz, jelleg));
    torzs.munkak.push_back(m);
    for (int mh = 1; mh <= 12; ++mh) {
      HaviAdatok& ho = honapok[mh];
      ho.honap = mh;
      ho.munkaido.push_back(Munkaido(d.ssz, mh, 1, allapot));
      ho.eredmenyek.push_back(Eredmeny(d.ssz, brutto, modszer));
      for (const JRtype& t : tetelek) ho.tetelek.push_back(t);
    }
  }
  EvesStatEredmeny Szamit(const EvesStatOpciok& o = {}, std::vector<std::string>* uzenetek = nullptr) {
    torzs.Indexeles();
    for (auto& [m, ho] : honapok) ho.Indexeles();
    return EvesStatSzamitas(
        o, torzs,
        [&](int m) {
          auto it = honapok.find(m);
          return it == honapok.end() ? HaviAdatok{} : it->second;
        },
        StatHonapNapjai, [&](int32_t s, int32_t j) { if (uzenetek) uzenetek->push_back(HianyzoJogviszonyUzenet(s, j)); });
  }
  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), torzs.dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), torzs.jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), torzs.munkak);
    for (auto& [m, ho] : honapok) {
      char hh[3];
      std::snprintf(hh, sizeof hh, "%02d", m);
      kit::WriteRecords(EvFajl(std::string("HMID") + hh + ".DTA"), ho.munkaido);
      kit::WriteRecords(EvFajl(std::string("BERJ") + hh + ".DTA"), ho.eredmenyek);
      kit::WriteRecords(EvFajl(std::string("BERD") + hh + ".DTA"), ho.tetelek);
    }
  }
  static DOLGOZOKtype No(DOLGOZOKtype d) {
    d.neme = 2;
    return d;
  }
  TorzsAdatok torzs;
  std::map<int, HaviAdatok> honapok;
};

// The first ten days of every month worked, the rest not employed.
int TizNap(int nap) { return nap <= 10 ? 1 : 10; }

TEST_F(YearlyReport, HeadcountIsTheYearsDayCountOverItsCalendarDays) {
  Egy(Dolgozo(1, "Kovács"), 1, Munka(1), 100000, TizNap);
  const EvesStatEredmeny r = Szamit();
  EXPECT_EQ(r.napok, 365);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].a, 0.33);   // 120 / 365
  EXPECT_DOUBLE_EQ(r.sorok[kR7].a, 0.33);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].b, 1200000);
  EXPECT_DOUBLE_EQ(r.oraFizikai, 0);   // the builder's days carry no hours
}

TEST_F(YearlyReport, DaysAboveKindNineAreNotOnTheStaffOthersAre) {
  // Rest days and leave count; not employed and the other absences do not.
  Egy(Dolgozo(1, "Kovács"), 1, Munka(1), 0, [](int nap) { return nap <= 10 ? 9 : nap <= 20 ? 4 : 12; });
  EXPECT_DOUBLE_EQ(Szamit().sorok[kR0].a, 0.66);   // 240 / 365
}

TEST_F(YearlyReport, CategoryCitizenshipAndSexRows) {
  struct Case {
    const char* name;
    DOLGOZOKtype dolgozo;
    int32_t jelleg;
    JVMtype munka;
    int sor;   // -1: left out
    bool kulfoldi, no;
  };
  const Case cases[] = {
      {"full-time manual woman", No(Dolgozo(1, "A")), 1, Munka(1), kR0, false, true},
      {"full-time non-manual woman", No(Dolgozo(1, "A")), 1, Munka(1, 1, 1), kR1, false, true},
      {"part-time over 15 hours", No(Dolgozo(1, "A")), 1, Munka(1, 2, 0, 20, 4), kR2, false, false},
      {"part-time non-manual", Dolgozo(1, "A"), 1, Munka(1, 2, 1, 16, 4), kR3, false, false},
      {"15 hours is short hours", Dolgozo(1, "A"), 1, Munka(1, 2, 1, 15, 3), kR4, false, false},
      {"casual work booklet", Dolgozo(1, "A"), 47, Munka(1, 2, 0, 10, 2), kR5, false, false},
      {"simplified employment", Dolgozo(1, "A"), 48, Munka(1, 2, 0, 10, 2), kR5, false, false},
      {"outworker", Dolgozo(1, "A"), 28, Munka(1, 2, 0, 10, 2), kR6, false, false},
      {"empty citizenship is not a Hungarian one", Dolgozo(1, "A", "1980.01.01", ""), 1, Munka(1), kR0, true, false},
      {"lower-case hu", Dolgozo(1, "A", "1980.01.01", "hu"), 1, Munka(1), kR0, false, false},
      {"German", Dolgozo(1, "A", "1980.01.01", "DE"), 1, Munka(1), kR0, true, false},
      {"kind 4 occasional job", Dolgozo(1, "A"), 4, Munka(1, 3, 0, 10, 2), -1, false, false},
      {"kind 4 full-time", Dolgozo(1, "A"), 4, Munka(1), kR0, false, false},
      {"kind 16", Dolgozo(1, "A"), 16, Munka(1), -1, false, false},
      {"kind 19", Dolgozo(1, "A"), 19, Munka(1), -1, false, false},
      {"kind 49", Dolgozo(1, "A"), 49, Munka(1), -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    torzs = {};
    honapok.clear();
    Egy(c.dolgozo, c.jelleg, c.munka, 1000);
    const EvesStatEredmeny r = Szamit();
    for (int i = 0; i < kEvesSorok; ++i) {
      const bool vart = c.sor >= 0 && (i == c.sor || i == kR7 || (i == kR8 && c.kulfoldi) ||
                                       (c.no && i == (c.sor == kR0 ? kW0 : kW1)));
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(r.sorok[i].b, vart ? 12000 : 0);
      EXPECT_EQ(r.sorok[i].a > 0, vart);
    }
  }
}

// A job of no category still brings a foreign worker's amounts to the foreign row: 12 x 1 000.
TEST_F(YearlyReport, ForeignAmountsOfAJobWithoutACategory) {
  Egy(Dolgozo(1, "A", "1980.01.01", "DE"), 1, Munka(1, 1, 2), 1000);
  const EvesStatEredmeny r = Szamit();
  EXPECT_DOUBLE_EQ(r.sorok[kR8].b, 12000);
  EXPECT_DOUBLE_EQ(r.sorok[kR7].b, 0);
}

TEST_F(YearlyReport, BonusesOtherIncomeAndIndividualCalculations) {
  Egy(Dolgozo(1, "A"), 1, Munka(1), 300000, {}, {Tetel(1, "1153", 20000), Tetel(1, "8501", 15000), Tetel(1, "1156", 5000)});
  Egy(Dolgozo(2, "B"), 1, Munka(2), 50000, {}, {Tetel(2, "1154", 10000)}, 1);
  const EvesStatEredmeny r = Szamit();
  EXPECT_DOUBLE_EQ(r.sorok[kR0].b, 12 * (275000.0 + 40000));
  EXPECT_DOUBLE_EQ(r.sorok[kR0].c, 12 * 15000.0);
  // A one-off calculation is a bonus as a whole; its 1154 line is not added a second time.
  EXPECT_DOUBLE_EQ(r.sorok[kR0].d, 12 * (20000.0 + 50000));
}

// A part-timer from April at 200,000 a month; in June 200,000 x 17 / 22 = 154,545 for her days
// and 20,000 sick pay beside it. The year's earnings leave the sick pay out:
// 8 x 200,000 + 154,545 = 1,754,545.
TEST_F(YearlyReport, SickPayIsNoEarnings) {
  Egy(Dolgozo(1, "Kovács"), 1, Munka(1, 2, 0, 20, 4), 200000);
  for (int mh = 1; mh <= 3; ++mh) honapok.erase(mh);
  BJtype& junius = honapok[6].eredmenyek.front();
  junius.brutto = 174545;
  junius.tappenz = 20000;
  honapok[6].tetelek = {Tetel(1, "1101", 154545), Tetel(1, "16014", 20000)};
  // Sick pay settled in a one-off calculation is neither earnings nor a bonus: 12 x (50,000 -
  // 10,000) = 480,000 in both columns of the full-timer.
  Egy(Dolgozo(2, "Szabó"), 1, Munka(2), 50000, {}, {}, 1);
  for (auto& [mh, ho] : honapok) ho.eredmenyek.back().tappenz = 10000;
  const EvesStatEredmeny r = Szamit();
  EXPECT_DOUBLE_EQ(r.sorok[kR2].b, 1754545);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].b, 480000);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].d, 480000);

  Iras();
  EvesStat({});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("1'754'545"), std::string::npos) << t;
  EXPECT_NE(t.find("480'000"), std::string::npos) << t;
}

// The yearly form takes an empty citizenship for a foreign one: a whole year at 100,000 a month
// is 365 / 365 = 1.0 person and 1,200,000 on the foreign row; "hu" is Hungarian whatever its case.
TEST_F(YearlyReport, AnEmptyCitizenshipIsPrintedOnTheForeignRow) {
  Egy(Dolgozo(1, "Üres", "1980.01.01", ""), 1, Munka(1), 100000);
  Egy(Dolgozo(2, "Kisbetűs", "1980.01.01", "hu"), 1, Munka(2), 50000);
  Iras();
  EvesStat({});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const size_t sor = t.find("ebből nem magyar állampolg.");
  ASSERT_NE(sor, std::string::npos) << t;
  const std::string kulfoldi = t.substr(sor, t.find('\n', sor) - sor);
  EXPECT_NE(kulfoldi.find("     1,0 |"), std::string::npos) << kulfoldi;
  EXPECT_NE(kulfoldi.find(" 1'200'000 |"), std::string::npos) << kulfoldi;
}

TEST_F(YearlyReport, ThousandsRoundHalvesToEven) {
  struct Case {
    double ft, ezer;
  } const cases[] = {{1499, 1}, {1500, 2}, {2500, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ft);
    torzs = {};
    honapok.clear();
    Egy(Dolgozo(1, "A"), 1, Munka(1), 0, TizNap);
    honapok[1].eredmenyek.front().brutto = c.ft;
    EvesStatOpciok o;
    o.ezerFt = true;
    const EvesStatEredmeny r = Szamit(o);
    EXPECT_DOUBLE_EQ(r.sorok[kR0].b, c.ezer);
    EXPECT_DOUBLE_EQ(r.sorok[kR0].a, 0.33);   // headcounts are never divided
  }
}

TEST_F(YearlyReport, TechnicalTotalCountsTheTotalRowToo) {
  Egy(Dolgozo(1, "A"), 1, Munka(1), 1000);
  Egy(Dolgozo(2, "B", "1980.01.01", "AT"), 28, Munka(2, 2, 0, 10, 2), 500);
  const EvesStatEredmeny r = Szamit();
  EXPECT_DOUBLE_EQ(r.sorok[kR7].b, 18000);
  EXPECT_DOUBLE_EQ(r.technikai.b, 12000 + 6000 + 18000 + 6000);
}

TEST_F(YearlyReport, PostcodeFilterUsesTheYearEndWorkplace) {
  Egy(Dolgozo(1, "A"), 1, Munka(1, 1, 0, 40, 8, 1, "6720"), 1000, {}, {Tetel(1, "8501", 100)});
  Egy(Dolgozo(2, "B"), 1, Munka(2), 2000);
  honapok[3].tetelek.push_back(Tetel(9, "8501", 7));   // a line of a relationship that is gone
  EvesStatOpciok o;
  o.irsz = "6720";
  std::vector<std::string> uzenetek;
  const EvesStatEredmeny r = Szamit(o, &uzenetek);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].b, 12000);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].c, 1200);
  EXPECT_NEAR(r.sorok[kR0].a, 1.0, 0.005);
  EXPECT_EQ(uzenetek, std::vector<std::string>{"Súlyos hiba! Nem találom 9 ssz. dolgozó / 1 jogviszonyát!"});
}

// A line of the month is taken by the workplace of that month's job entry; who takes part at all
// goes by the year-end one. Worked both in the file walk and over the records held.
TEST_F(YearlyReport, PostcodeFilterTakesEachMonthsLinesByThatMonthsWorkplace) {
  JVMtype tavasz = Munka(1, 1, 0, 40, 8, 1, "6720"), osz = Munka(1, 1, 0, 40, 8, 2, "1011");
  tavasz.JVMkezd = "2015.01.01";
  tavasz.JVMvege = "2015.06.30";
  osz.JVMkezd = "2015.07.01";
  Egy(Dolgozo(1, "A"), 1, tavasz, 1000, {}, {Tetel(1, "8501", 100)});
  torzs.munkak.push_back(osz);
  EvesStatOpciok o;
  o.irsz = "1011";
  const EvesStatEredmeny r = Szamit(o);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].b, 12000);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].c, 600);
  o.irsz = "6720";
  EXPECT_DOUBLE_EQ(Szamit(o).sorok[kR7].b, 0);

  Iras();
  o.irsz = "1011";
  o.ezerFt = false;
  EvesStat(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Teljes munkaidőben  Fizikai fogl.   |     1,0 |          12'000 |          600 |"), std::string::npos)
      << t;
}

TEST_F(YearlyReport, ResultsWithoutWorkingTimeAddNothing) {
  Egy(Dolgozo(1, "A"), 1, Munka(1), 1000);
  honapok[5].munkaido.clear();
  const EvesStatEredmeny r = Szamit();
  EXPECT_DOUBLE_EQ(r.sorok[kR0].b, 11000);
}

// A bonus paid in a calculation of its own ("Jutalom kifizetés") ties no working time: its
// 300,000 is earnings and a bonus of the year all the same, and adds no day (the headcount stays
// 1.0): 12 x 100,000 + 300,000 = 1,500,000.
TEST_F(YearlyReport, AOneOffCalculationCountsWithoutWorkingTime) {
  Egy(Dolgozo(1, "A"), 1, Munka(1), 100000);
  honapok[3].eredmenyek.push_back(Eredmeny(1, 300000, 3, 2));
  const EvesStatEredmeny r = Szamit();
  EXPECT_DOUBLE_EQ(r.sorok[kR0].a, 1.0);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].b, 1500000);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].d, 300000);
  EXPECT_DOUBLE_EQ(r.sorok[kR7].d, 300000);
}

TEST_F(YearlyReport, OutsideTheStandardCalendarsYearTheDayCountsStand) {
  Egy(Dolgozo(1, "A"), 1, Munka(1), 1000, TizNap);   // built on the 2015 calendar
  AdatEv = "2014";
  const EvesStatEredmeny r = Szamit();
  EXPECT_EQ(r.napok, 0);
  EXPECT_DOUBLE_EQ(r.sorok[kR0].a, 120);
}

TEST_F(YearlyReport, EmptyYearPrintsTheWholeFormWithZeros) {
  EvesStat({});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Technikai összesen"), std::string::npos) << t;
  EXPECT_NE(t.find("Bérjárulékok"), std::string::npos) << t;
  EXPECT_EQ(t.find("1.0"), std::string::npos) << t;
}

TEST_F(YearlyReport, PrintMatchesItsReference) {
  Egy(No(Dolgozo(1, "Kovács")), 1, Munka(1), 320000, {}, {Tetel(1, "1153", 20000), Tetel(1, "8501", 15000)});
  Egy(Dolgozo(2, "Szabó", "1968.11.30", "DE"), 1, Munka(2, 1, 1), 540000);
  Egy(Dolgozo(3, "Tóth"), 1, Munka(3, 2, 0, 30, 6), 160000);
  Egy(Dolgozo(4, "Nagy"), 1, Munka(4, 2, 1, 20, 4), 110000, TizNap);
  Egy(Dolgozo(5, "Horváth"), 1, Munka(5, 2, 0, 10, 2), 45000);
  Egy(Dolgozo(6, "Varga"), 47, Munka(6, 2, 0, 10, 2), 30000);
  Egy(Dolgozo(7, "Kiss"), 28, Munka(7, 2, 0, 12, 3), 52000);
  for (auto& [m, ho] : honapok)
    for (HMIDtype& h : ho.munkaido)
      for (int k = 0; k < HMIDtype::kNapok; ++k)
        if (h.tipus[k] == 1) h.ora[k] = 8;
  Iras();
  EvesStatOpciok o;
  o.ezerFt = true;
  EvesStat(o);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/eves_letszam_kereset.txt",
                                 kit::GoldenText::Utf8));
}

// The yearly and the detailed report read their files as they go: any read, look or opening that
// fails stops the report with the error, and is never taken for a file or a record that is not
// there (a printout with someone left out). Each call of the seam fails in turn.
TEST_F(YearlyReport, AFailedReadStopsTheReportsAndNeverLeavesAnyoneOut) {
  Egy(No(Dolgozo(1, "Kovács")), 1, Munka(1), 320000, {}, {Tetel(1, "8501", 15000)});
  Egy(Dolgozo(2, "Szabó"), 1, Munka(2, 2, 1, 20, 4), 110000);
  JVMtype uj = Munka(2, 1, 1, 40, 8, 2);
  uj.JVMkezd = "2015.07.01";
  torzs.munkak.push_back(uj);
  Iras();
  struct Jelentes {
    const char* name;
    std::function<void()> run;
  };
  ReszletesOpciok ro;
  ro.kezdHo = 1;
  ro.vegeHo = 12;
  ro.datum = "2016/01/10";
  const Jelentes jelentesek[] = {
      {"yearly", [] { EvesStat({}); }},
      {"detailed", [&ro] { ReszletezoNyomt(ro); elforgatas = false; }},
  };
  namespace os = platform::os;
  for (const Jelentes& j : jelentesek) {
    j.run();
    const std::string tiszta = kit::PrintFileText(NyomtatFajlNev());
    ASSERT_NE(tiszta.find("1'320'000"), std::string::npos) << tiszta;
    int n = 1;
    for (;; ++n) {
      SCOPED_TRACE(std::string(j.name) + " call " + std::to_string(n));
      std::filesystem::remove(NyomtatFajlNev());
      auto hivasok = std::make_shared<int>(0);
      os::SetFaultHook([=](os::Op, const std::string&) { return ++*hivasok == n ? EIO : 0; });
      bool hiba = false;
      try {
        j.run();
      } catch (const IoError&) {
        hiba = true;
      } catch (const OperationCancelled&) {  // a local copy that failed, told by name
        hiba = true;
      }
      os::ClearFaults();
      if (*hivasok < n) break;
      if (!hiba && kit::Exists(NyomtatFajlNev())) {
        EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), tiszta);
      }
    }
    EXPECT_GT(n, 10);
  }
}

TEST_F(YearlyReport, DialogStartsEmptyEveryTime) {
  EvesStatOpciok kapott;
  EXPECT_EQ(kit::Drive<TEvesStatForm>([&](TEvesStatForm& f) {
              EXPECT_FALSE(f.EMSZ.Enabled);
              h::Fill(f.EIrsz, "6720");
              h::Check(f.CBezerFt, true);
              h::Click(f.RendbenGomb);
              kapott = f.Opciok();
            }),
            ui::mrOk);
  EXPECT_EQ(kapott.irsz, "6720");
  EXPECT_TRUE(kapott.ezerFt);
  EXPECT_EQ(kit::Drive<TEvesStatForm>([](TEvesStatForm& f) {
              EXPECT_TRUE(f.EIrsz.Text.empty());
              EXPECT_FALSE(f.CBezerFt.Checked);
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
}

}  // namespace

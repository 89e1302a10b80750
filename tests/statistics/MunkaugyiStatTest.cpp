// The counting of the monthly labour report: which records count, how they are classified, the
// amounts, days and hours they bring, and the full-time-equivalent weights.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "platform/Os.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/Kerekitesek.h"
#include "statistics/common/MezoOlvaso.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "statistics/StatAdatok.h"

using namespace statkit;

namespace {

TEST(StatKiesoNap, AbsenceKindsForTheLongAbsenceTest) {
  for (int s = 0; s <= 25; ++s) {
    SCOPED_TRACE(s);
    const bool kieso = s == 5 || s == 7 || s == 10 || s >= 12;
    EXPECT_EQ(StatKiesoNap(s), kieso);
  }
}

TEST(StatBesorolas, CategoryAndLabelByJobEntryAndKind) {
  struct Case {
    const char* name;
    int32_t mido, fmod;
    double heti;
    int32_t jelleg;
    int kategoria;
    const char* cimke;
  };
  const Case cases[] = {
      {"full-time manual", 1, 0, 40, 1, kTeljesFizikai, "TELJ.MUNK.FIZ.    "},
      {"full-time non-manual, public work", 1, 1, 40, 54, kTeljesSzellemi, "TELJ.MUNK.SZL.KÖZF"},
      {"full-time of neither kind", 1, 2, 40, 1, kNincsKategoria, ""},
      {"full-time whatever its weekly hours", 1, 0, 10, 28, kTeljesFizikai, "TELJ.MUNK.FIZ.    "},
      {"16 h a week is part-time", 2, 0, 16, 1, kReszFizikai, "60 ÓRA>FIZIKAI    "},
      {"part-time non-manual public work", 2, 1, 20, 54, kReszSzellemi, "60 ÓRA>SZELL.KÖZF."},
      {"part-time manual public work", 3, 0, 20, 54, kReszFizikai, "60 ÓRA>FIZIKAI.KÖZ"},
      {"part-time of neither kind", 2, 5, 20, 1, kNincsKategoria, ""},
      {"15 h a week is short hours", 2, 0, 15, 1, kRovidMunkaido, "HAVI 60 ÓRÁNÁL<FOG"},
      {"outworker", 2, 1, 10, 28, kEgyebFoglalkoztatott, "60 ÓRA<EGYÉB FOGL."},
      {"simplified employment", 3, 0, 8, 48, kAllomanyonKivul, "60 ÓRA<ÁLL.NEM T. "},
      {"benefit", 2, 0, 0, 47, kAllomanyonKivul, "60 ÓRA<ÁLL.NEM T. "},
      {"public work of 10 h a week", 2, 0, 10, 54, kRovidMunkaido, "60 ÓRA<KÖZFOGLALK."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Besorolas b = StatBesorolas(Munka(1, c.mido, c.fmod, c.heti), c.jelleg);
    EXPECT_EQ(b.kategoria, c.kategoria);
    EXPECT_EQ(b.cimke, c.cimke);
  }
}

TEST(KimaradoJelleg, KindsLeftOut) {
  for (int32_t j : {16, 49, 50, 51}) {
    EXPECT_TRUE(KimaradoJelleg(j, Munka(1), false)) << j;
    EXPECT_TRUE(KimaradoJelleg(j, Munka(1), true)) << j;
  }
  EXPECT_TRUE(KimaradoJelleg(19, Munka(1), false));   // apprenticeship: monthly report only
  EXPECT_FALSE(KimaradoJelleg(19, Munka(1), true));
  EXPECT_TRUE(KimaradoJelleg(4, Munka(1, 3), false));  // other work, occasional
  EXPECT_FALSE(KimaradoJelleg(4, Munka(1, 2), false));
  EXPECT_FALSE(KimaradoJelleg(1, Munka(1, 3), false));
}

TEST(FiatalVagyIdos, BirthYearAsText) {
  EXPECT_TRUE(FiatalVagyIdos("1990.12.31", "2015"));
  EXPECT_FALSE(FiatalVagyIdos("1989.12.31", "2015"));
  EXPECT_TRUE(FiatalVagyIdos("1960.01.01", "2015"));
  EXPECT_FALSE(FiatalVagyIdos("1961.01.01", "2015"));
  EXPECT_TRUE(FiatalVagyIdos("", "2015"));
}

TEST(StatKerekites, HalvesToEven) {
  EXPECT_EQ(EzerForintParosra(1500), 2);
  EXPECT_EQ(EzerForintParosra(2500), 2);
  EXPECT_EQ(EzerForintParosra(2501), 3);
  EXPECT_DOUBLE_EQ(KetTizedesParosra(0.125), 0.12);
  EXPECT_DOUBLE_EQ(Kerekit(2, 0.125), 0.13);
}

// --- Long absence ---

class LongAbsence : public kit::TestEnv {};

TEST_F(LongAbsence, ThirtyAbsentDaysOrARunAcrossTheMonthsOverTwentyNine) {
  MakeCompany();
  // 30 days of sick pay in June: out, however the month before ended.
  EXPECT_FALSE(HosszuTavollet(Munkaido(1, 6, 1, [](int) { return 7; }), 0));
  const HMIDtype tiz = Munkaido(1, 6, 1, [](int d) { return d <= 10 ? 5 : 1; });
  EXPECT_TRUE(HosszuTavollet(tiz, 19));
  EXPECT_FALSE(HosszuTavollet(tiz, 20));
  // Unpaid leave (3) and status 11 are no absence.
  EXPECT_EQ(NyitoKiesoSorozat(Munkaido(1, 6, 1, [](int d) { return d <= 5 ? 3 : d <= 10 ? 11 : 1; })), 0);
  // A month starting at work ignores the month before.
  EXPECT_TRUE(HosszuTavollet(Munkaido(1, 6, 1, [](int d) { return d == 1 ? 1 : 12; }), 29));
  // July: a worked first day and 30 days of sick pay after it are out on the count alone.
  EXPECT_FALSE(HosszuTavollet(Munkaido(1, 7, 1, [](int d) { return d == 1 ? 1 : 7; }), 0));
}

TEST_F(LongAbsence, ClosingRunOfTheLastNormalCalculationOfTheMonthBefore) {
  MakeCompany();
  HaviAdatok majus;
  majus.munkaido = {Munkaido(1, 5, 1, [](int d) { return d > 11 ? 10 : 1; }),   // 20 days to the end
                    Munkaido(1, 5, 2, [](int) { return 1; })};
  BJtype egyedi = Eredmeny(1, 1000, 1, 2);   // a one-off calculation gives no closing run
  majus.eredmenyek = {Eredmeny(1, 1000, 0, 1), egyedi};
  majus.Indexeles();
  const ElozoHonapZaroNapok z(majus);
  EXPECT_EQ(z.Zaro(1, 1), 20);
  EXPECT_EQ(z.Zaro(2, 1), 0);
  EXPECT_FALSE(HosszuTavollet(Munkaido(1, 6, 1, [](int d) { return d <= 10 ? 5 : 1; }), z.Zaro(1, 1)));
}

// A report only reads: last year's folder made here would be taken for a previous year by the
// year opening, which would then empty this year's people.
TEST_F(LongAbsence, JanuaryLooksAtLastDecemberAndCreatesNothing) {
  MakeCompany();
  const std::string elozo = CegUtvonal() + "/2014";
  EXPECT_EQ(ElozoHonapOlvasas(1).Zaro(1, 1), 0);
  EXPECT_FALSE(kit::Exists(elozo));
  platform::os::MakeDir(elozo);
  EXPECT_EQ(ElozoHonapOlvasas(1).Zaro(1, 1), 0);
  EXPECT_FALSE(kit::Exists(elozo + "/HMID12.DTA"));
  EXPECT_FALSE(kit::Exists(elozo + "/BERJ12.DTA"));
  // Nor is the month before created in the year folder.
  ElozoHonapOlvasas(6);
  EXPECT_FALSE(kit::Exists(EvFajl("HMID05.DTA")));
  // Last year's folder that cannot be looked at (a link to itself) is not taken for missing.
  std::filesystem::remove(elozo);
  std::filesystem::create_directory_symlink(elozo, elozo);
  EXPECT_THROW(ElozoHonapOlvasas(1), IoError);
}

// --- Amounts ---

TEST(StatOsszegek, EarningsOtherIncomeAndBonus) {
  struct Case {
    const char* name;
    int32_t modszer;
    std::vector<JRtype> tetelek;
    float kereset, egyeb, jutalom;
  };
  const Case cases[] = {
      {"normal calculation", 0, {}, 90000, 0, 0},
      {"one-off calculation is a bonus as well", 1, {}, 90000, 0, 90000},
      {"bonus items move in a normal calculation", 0, {Tetel(1, "1153", 5000), Tetel(1, "11541", 2000)}, 83000, 0, 7000},
      {"bonus items only leave earnings in a one-off", 1, {Tetel(1, "1153", 5000)}, 85000, 0, 90000},
      {"other income and items out of earnings", 0,
       {Tetel(1, "85", 3000), Tetel(1, "1156", 1000), Tetel(1, "160", 500), Tetel(1, "1101", 7000)}, 88500, 3000, 0},
      // Sick pay is out through the result's own sum; a childcare fee line of the group is not.
      {"sick pay lines are not taken off again", 0, {Tetel(1, "16014", 4000), Tetel(1, "16011", 2000)}, 88000, 0, 0},
      {"codes next to the ones read count nothing", 0,
       {Tetel(1, "86", 3000), Tetel(1, "1155", 1000), Tetel(1, "161", 500), Tetel(1, "8", 700)}, 90000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HaviAdatok ho;
    BJtype e = Eredmeny(1, 100000, c.modszer);
    e.betegsz = 6000;
    e.tappenz = 4000;
    ho.eredmenyek = {e};
    ho.tetelek = c.tetelek;
    ho.Indexeles();
    const RekordOsszegek o = StatOsszegek(ho, Munkaido(1, 0), false);
    EXPECT_EQ(o.kereset, c.kereset);
    EXPECT_EQ(o.egyeb, c.egyeb);
    EXPECT_EQ(o.jutalom, c.jutalom);
    // The reports read a month with the other lines left out: the sums must not notice.
    HaviAdatok szurt = ho;
    std::erase_if(szurt.tetelek, [](const JRtype& t) { return !LetszamJelentesTetele(t.kod); });
    szurt.Indexeles();
    const RekordOsszegek sz = StatOsszegek(szurt, Munkaido(1, 0), false);
    EXPECT_EQ(sz.kereset, c.kereset);
    EXPECT_EQ(sz.egyeb, c.egyeb);
    EXPECT_EQ(sz.jutalom, c.jutalom);
  }
}

class MonthReading : public kit::TestEnv {};

TEST_F(MonthReading, KeepsOnlyTheLinesAskedForAndIndexesThem) {
  MakeCompany();
  kit::WriteRecords(EvFajl("BERJ06.DTA"), std::vector<BJtype>{Eredmeny(1, 1000), Eredmeny(2, 2000)});
  kit::WriteRecords(EvFajl("BERD06.DTA"),
                    std::vector<JRtype>{Tetel(1, "1101", 1), Tetel(2, "85", 2), Tetel(1, "1153", 3),
                                        Tetel(2, "2111", 4), Tetel(1, "160", 5), Tetel(1, "85", 6, 2)});
  const HaviAdatok ho = HaviOlvasasSzurve(6, LetszamJelentesTetele);
  std::vector<double> ertekek;
  for (const JRtype& t : ho.tetelek) ertekek.push_back(t.sz_ert);
  EXPECT_EQ(ertekek, (std::vector<double>{2, 3, 5, 6}));
  auto tetelei = [&](int32_t ssz, int32_t hanyadik) {
    std::vector<double> v;
    for (size_t i : ho.Tetelei(ssz, 1, hanyadik)) v.push_back(ho.tetelek[i].sz_ert);
    return v;
  };
  EXPECT_EQ(tetelei(1, 1), (std::vector<double>{3, 5}));
  EXPECT_EQ(tetelei(2, 1), (std::vector<double>{2}));
  EXPECT_EQ(tetelei(1, 2), (std::vector<double>{6}));
  EXPECT_EQ(ho.eredmenyek.size(), 2u);
  // A month nobody recorded reads as empty and creates nothing.
  EXPECT_TRUE(HaviOlvasasSzurve(7, LetszamJelentesTetele).tetelek.empty());
  EXPECT_FALSE(kit::Exists(EvFajl("BERD07.DTA")));
  // The results left in their file are walked in file order, and a missing file is no result.
  const HaviAdatok fajlban = HaviOlvasasSzurveEredmenyFajlban(6, LetszamJelentesTetele);
  EXPECT_TRUE(fajlban.eredmenyek.empty());
  std::vector<double> bruttok;
  fajlban.EredmenyBejaras([&](const BJtype& e) { bruttok.push_back(e.brutto); });
  EXPECT_EQ(bruttok, (std::vector<double>{1000, 2000}));
  EXPECT_EQ(fajlban.EredmenySzama(), 2u);
  EXPECT_EQ(HaviOlvasasSzurveEredmenyFajlban(7, LetszamJelentesTetele).EredmenySzama(), 0u);
  EXPECT_FALSE(kit::Exists(EvFajl("BERJ07.DTA")));
}

// The results read as abstracts alone hold what the abstracts made from the whole records hold.
TEST_F(MonthReading, ResultAbstractsReadAloneMatchTheWholeRecords) {
  MakeCompany();
  BJtype egyedi = Eredmeny(2, 2000, 3, 2, 4);
  egyedi.betegsz = 150.5;
  egyedi.tappenz = 70.25;
  kit::WriteRecords(EvFajl("BERJ06.DTA"), std::vector<BJtype>{Eredmeny(1, 1000), egyedi, Eredmeny(1, 500)});
  HaviAdatok egesz = HaviOlvasasSzurve(6, LetszamJelentesTetele);
  egesz.KivonatIndexeles();
  const HaviAdatok kivonat = HaviKivonatOlvasas(6, LetszamJelentesTetele);
  EXPECT_TRUE(kivonat.eredmenyek.empty());
  ASSERT_EQ(kivonat.kivonatok.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const EredmenyKivonat &a = egesz.kivonatok[i], &b = kivonat.kivonatok[i];
    EXPECT_EQ(std::tie(a.ssz, a.jvssz, a.JVMssz, a.hanyadik, a.modszer, a.brutto, a.betegsz, a.tappenz),
              std::tie(b.ssz, b.jvssz, b.JVMssz, b.hanyadik, b.modszer, b.brutto, b.betegsz, b.tappenz));
  }
  EXPECT_EQ(kivonat.kivonatok[1].tappenz, 70.25);
  auto bruttok = [&](int32_t ssz, int32_t hanyadik) {
    std::vector<double> v;
    for (size_t i : kivonat.Kivonatai(ssz, 1, hanyadik)) v.push_back(kivonat.kivonatok[i].brutto);
    return v;
  };
  EXPECT_EQ(bruttok(1, 1), (std::vector<double>{1000, 500}));
  EXPECT_EQ(bruttok(2, 2), (std::vector<double>{2000}));
  EXPECT_TRUE(HaviKivonatOlvasas(7, LetszamJelentesTetele).kivonatok.empty());
  EXPECT_FALSE(kit::Exists(EvFajl("BERJ07.DTA")));
}

// The reports' own read of the master files keeps, of every field they look at, what the whole
// records hold; the job entry on a date comes from the employee's entries in file order.
TEST_F(MonthReading, MasterFieldsTheReportsUseMatchTheWholeRecords) {
  MakeCompany();
  DOLGOZOKtype kulfoldi = Dolgozo(1, "Kovács", "1950.02.03", "DE");
  kulfoldi.titulus1 = "dr.";
  kulfoldi.neme = 2;
  kulfoldi.adoazon = "8123456789";
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{kulfoldi, Dolgozo(2, "Nagy")});
  JVtype jv1 = Jogviszony(1, 54), jv2 = Jogviszony(1, 1, 2);
  jv1.belep = "2014.03.01";
  jv1.kilep = "2015.08.31";
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv1, jv2, Jogviszony(2)});
  JVMtype regi = Munka(1, 1, 1, 40, 8, 1, "6720"), uj = Munka(1, 2, 0, 20, 4, 2, "1011"), masik = Munka(1);
  regi.JVMkezd = "2014.03.01";
  regi.JVMvege = "2015.05.31";
  regi.FEOR = "2511";
  regi.ktsghely = "K12";
  uj.JVMkezd = "2015.06.01";
  uj.TamNFA = 1;
  uj.TamKezd = "2015.06.01";
  masik.jvssz = 2;
  // Employee 2's entry between employee 1's: the file is not in employee order.
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{regi, Munka(2), uj, masik});

  const TorzsAdatok egesz = TorzsOlvasas(), stat = TorzsStatAdatok(), lista = TorzsAlapadatok();
  EXPECT_TRUE(stat.dolgozok.empty());
  EXPECT_TRUE(lista.dolgozok.empty());
  for (int32_t ssz : {1, 2}) {
    SCOPED_TRACE(ssz);
    // The whole record, looked up in the file, against the fields read in place.
    const std::optional<DOLGOZOKtype> d = egesz.Dolgozo(ssz);
    const DolgozoKivonat* b = stat.DolgozoAdatai(ssz);
    const DolgozoKivonat* c = lista.DolgozoAdatai(ssz);
    ASSERT_TRUE(d && b && c);
    EXPECT_TRUE(egesz.VanDolgozo(ssz));
    const DolgozoKivonat a = Kivonat(*d);
    EXPECT_EQ(std::tie(a.nev, a.allamp, a.szulido, a.neme), std::tie(b->nev, b->allamp, b->szulido, b->neme));
    EXPECT_EQ(std::tie(a.nev, a.adoazon), std::tie(c->nev, c->adoazon));
  }
  EXPECT_FALSE(egesz.Dolgozo(3));
  EXPECT_FALSE(egesz.VanDolgozo(3));
  ASSERT_NE(stat.DolgozoAdatai(1), nullptr);
  EXPECT_EQ(stat.DolgozoAdatai(1)->nev, "dr. Kovács Anna");
  ASSERT_EQ(stat.jogviszonyok.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const JVtype &a = egesz.jogviszonyok[i], &b = stat.jogviszonyok[i];
    EXPECT_EQ(std::tie(a.ssz, a.jvssz, a.jelleg, a.aktiv, a.belep, a.kilep),
              std::tie(b.ssz, b.jvssz, b.jelleg, b.aktiv, b.belep, b.kilep));
  }
  ASSERT_EQ(stat.munkak.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const JVMtype &a = egesz.munkak[i], &b = stat.munkak[i];
    EXPECT_EQ(std::tie(a.ssz, a.jvssz, a.JVMssz, a.JVMkezd, a.JVMvege, a.fmod, a.FEOR, a.mhirsz, a.mido, a.napiora,
                       a.hetiora, a.ktsghely, a.TamNFA, a.TamKezd),
              std::tie(b.ssz, b.jvssz, b.JVMssz, b.JVMkezd, b.JVMvege, b.fmod, b.FEOR, b.mhirsz, b.mido, b.napiora,
                       b.hetiora, b.ktsghely, b.TamNFA, b.TamKezd));
  }
  const JVtype& elso = stat.jogviszonyok[0];
  EXPECT_EQ(stat.MunkaDatumra(elso, "2015.03.31").JVMssz, 1);
  EXPECT_EQ(stat.MunkaDatumra(elso, "2015.07.31").JVMssz, 2);
  // Every entry of the employee counts, the other relationship's last one too, unless the
  // relationship's own are asked for.
  JVtype barmelyik = elso;
  barmelyik.jvssz = 0;
  EXPECT_EQ(stat.MunkaDatumra(barmelyik, "2015.07.31").jvssz, 2);
  EXPECT_EQ(stat.MunkaDatumra(barmelyik, "2015.07.31", true).ssz, 0);

  // The reports of a period walk the relationships in their file, each with its employee's job
  // entries looked up in theirs: the same walk as over the records held.
  const TorzsAdatok fajlban = TorzsStatAdatokFajlban();
  EXPECT_TRUE(fajlban.jogviszonyok.empty());
  EXPECT_TRUE(fajlban.munkak.empty());
  auto bejaras = [](const TorzsAdatok& t) {
    std::vector<std::string> v;
    t.JogviszonyBejaras([&](const JVtype& jv, const std::vector<JVMtype>& munkak) {
      std::string s = std::to_string(jv.ssz) + "/" + std::to_string(jv.jvssz) + " " + std::to_string(jv.jelleg) +
                      " " + jv.belep + " " + jv.kilep + ":";
      for (const JVMtype& m : munkak)
        s += " " + std::to_string(m.jvssz) + "." + std::to_string(m.JVMssz) + " " + m.JVMkezd + "-" + m.JVMvege +
             " " + m.FEOR + " " + m.mhirsz + " " + m.ktsghely + " " + std::to_string(m.mido) + " " +
             std::to_string(m.hetiora) + " " + std::to_string(m.fmod);
      const JVMtype julius = ErvenyesMunka(jv, "2015.07.31", munkak);
      v.push_back(s + " | " + std::to_string(julius.jvssz) + "." + std::to_string(julius.JVMssz));
    });
    return v;
  };
  const std::vector<std::string> sorok = bejaras(fajlban);
  EXPECT_EQ(sorok, bejaras(stat));
  ASSERT_EQ(sorok.size(), 3u);
  EXPECT_EQ(fajlban.JogviszonySzama(), 3u);
  EXPECT_TRUE(sorok[0].ends_with(" | 1.2")) << sorok[0];
  ASSERT_NE(fajlban.DolgozoAdatai(1), nullptr);
  EXPECT_EQ(fajlban.DolgozoAdatai(1)->nev, "dr. Kovács Anna");
}

// --- The gathering ---

class Gathering : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    o.honap = 6;   // June 2015: 30 days
  }
  HaviStatEredmeny Szamit(bool egyenerteku, const ElozoHonapZaroNapok& elozo = {}) {
    ho.honap = o.honap;
    ho.Indexeles();
    torzs.Indexeles();
    return HaviStatSzamitas(o, egyenerteku, ho, torzs, elozo, "2015", StatHonapNapjai(o.honap),
                            [this](int32_t ssz) { nelkul.push_back(ssz); });
  }
  // One employee with a job entry and a relationship of `jelleg`, working the standard June.
  void Egy(int32_t ssz, const JVMtype& m, int32_t jelleg = 1, const DOLGOZOKtype* d = nullptr) {
    torzs.dolgozok.push_back(d ? *d : Dolgozo(ssz, "Dolgozó" + std::to_string(ssz)));
    torzs.jogviszonyok.push_back(Jogviszony(ssz, jelleg));
    torzs.munkak.push_back(m);
    ho.munkaido.push_back(Munkaido(ssz, o.honap));
    ho.eredmenyek.push_back(Eredmeny(ssz, 100000));
  }
  HaviStatOpciok o;
  HaviAdatok ho;
  TorzsAdatok torzs;
  std::vector<int32_t> nelkul;
};

TEST_F(Gathering, CountedDaysOverTheMonthAndHoursWorked) {
  Egy(1, Munka(1));
  // Every day of the month a status below 10 counts: the whole month is 1.0.
  const HaviStatEredmeny r = Szamit(false);
  EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].a, 1.0);
  EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].b, 100000);
  EXPECT_DOUBLE_EQ(r.osszes.a, 1.0);
  EXPECT_DOUBLE_EQ(r.oraFizikai, 8.0 * 22);   // June 2015 has 22 working days
  EXPECT_DOUBLE_EQ(r.oraOsszes, r.oraFizikai);
  EXPECT_DOUBLE_EQ(r.oraTulora, 0);
  EXPECT_EQ(r.fiatalIdos, 0);
}

TEST_F(Gathering, FullTimeEquivalentWeightsDaysByDailyHours) {
  struct Case {
    double napi;
    double a;
  };
  for (const Case c : {Case{4, 0.5}, Case{8, 1.0}, Case{10, 1.25}, Case{0, 0}}) {
    SCOPED_TRACE(c.napi);
    ho = {};
    torzs = {};
    Egy(1, Munka(1, 1, 0, 40, c.napi));
    const HaviStatEredmeny r = Szamit(true);
    EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].a, c.a);
    EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].b, 100000);   // the amounts count whatever the weight
    EXPECT_TRUE(r.munkaSorok.empty());
  }
}

TEST_F(Gathering, LongAbsentEmployeeIsNotCountedInTheMonthlyReportButIsInTheEquivalent) {
  Egy(1, Munka(1));
  for (int k = 0; k < HMIDtype::kNapok; ++k)
    if (ho.munkaido[0].nap[k]) ho.munkaido[0].tipus[k] = 5;
  HaviStatEredmeny r = Szamit(false);
  EXPECT_EQ(r.sorok[kTeljesFizikai].a, 0);
  EXPECT_EQ(r.sorok[kTeljesFizikai].b, 0);
  ASSERT_EQ(r.munkaSorok.size(), 1u);
  EXPECT_EQ(r.munkaSorok[0], "Dolgozó1 Anna                       1    1    1 NEM  ");
  r = Szamit(true);
  EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].a, 1.0);
}

TEST_F(Gathering, ApprenticeshipOnlyInTheEquivalentReport) {
  Egy(1, Munka(1), 19);
  EXPECT_EQ(Szamit(false).osszes.b, 0);
  EXPECT_EQ(Szamit(true).osszes.b, 100000);
}

TEST_F(Gathering, TwoJobEntriesUnderOneCalculation) {
  Egy(1, Munka(1));
  torzs.munkak.push_back(Munka(1, 1, 0, 40, 8, 2));
  ho.munkaido.push_back(Munkaido(1, o.honap, 1, {}, 2));
  // Only the record of the job entry the result was calculated for takes its amounts.
  EXPECT_EQ(Szamit(false).sorok[kTeljesFizikai].b, 100000);
  EXPECT_EQ(Szamit(true).sorok[kTeljesFizikai].b, 100000);
}

// Amounts and days go by one rule: the code upper-cased, and only a citizenship known to be
// Hungarian is not foreign, one left empty included; the full-time-equivalent report alike.
TEST_F(Gathering, CitizenshipDecidesAmountsAndDaysAlike) {
  struct Case {
    const char* allamp;
    bool kulfoldi;
  } const cases[] = {{"HU", false}, {"hu", false}, {" hu", false}, {"", true}, {"  ", true}, {"DE", true}, {"ro", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allamp);
    ho = {};
    torzs = {};
    const DOLGOZOKtype d = Dolgozo(1, "Kis", "1980.01.01", c.allamp);
    Egy(1, Munka(1), 1, &d);
    const HaviStatEredmeny r = Szamit(false);
    EXPECT_EQ(r.kulfoldi.b, c.kulfoldi ? 100000 : 0);
    EXPECT_DOUBLE_EQ(r.kulfoldi.a, c.kulfoldi ? 1.0 : 0);
    EXPECT_EQ(r.munkaSorok[0].substr(91, 4), c.kulfoldi ? "    " : " HU ");
    const HaviStatEredmeny e = Szamit(true);
    EXPECT_EQ(e.kulfoldi.b, c.kulfoldi ? 100000 : 0);
    EXPECT_DOUBLE_EQ(e.kulfoldi.a, c.kulfoldi ? 1.0 : 0);
  }
}

// A bonus paid in a calculation of its own has no working time tied to it, yet it is earnings and
// a bonus of the month: June's 100,000 and a one-off 300,000 give (b) 400,000 and (d) 300,000,
// the headcount stays 1.0. Its items of 1153 leave (b) without reaching (d); a long-absent
// employee's one-off stays out with him.
TEST_F(Gathering, AOneOffCalculationCountsWithoutWorkingTime) {
  for (const bool egyenerteku : {false, true}) {
    SCOPED_TRACE(egyenerteku ? "full-time equivalent" : "monthly");
    ho = {};
    torzs = {};
    const DOLGOZOKtype d = Dolgozo(1, "Kis", "1980.01.01", "DE");
    Egy(1, Munka(1), 1, &d);
    ho.eredmenyek.push_back(Eredmeny(1, 300000, 3, 2));
    ho.tetelek.push_back(Tetel(1, "1153", 20000, 2));
    const HaviStatEredmeny r = Szamit(egyenerteku);
    EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].a, 1.0);
    EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].b, 380000);
    EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].d, 300000);
    EXPECT_DOUBLE_EQ(r.osszes.b, 380000);
    EXPECT_DOUBLE_EQ(r.kulfoldi.b, 380000);
    EXPECT_DOUBLE_EQ(r.kulfoldi.d, 300000);
    EXPECT_DOUBLE_EQ(r.kulfoldi.a, 1.0);
    if (!egyenerteku) {
      ASSERT_EQ(r.munkaSorok.size(), 2u);
      EXPECT_EQ(r.fiatalIdos, 0);
    }
  }
  // A one-off with no normal calculation in the month counts as well, with no day.
  ho = {};
  torzs = {};
  Egy(1, Munka(1));
  ho.munkaido.clear();
  ho.eredmenyek = {Eredmeny(1, 300000, 3, 1)};
  HaviStatEredmeny r = Szamit(false);
  EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].b, 300000);
  EXPECT_DOUBLE_EQ(r.sorok[kTeljesFizikai].d, 300000);
  EXPECT_EQ(r.osszes.a, 0);

  // Long absent: neither the month's record nor its one-off counts.
  ho = {};
  torzs = {};
  Egy(1, Munka(1));
  for (int k = 0; k < HMIDtype::kNapok; ++k)
    if (ho.munkaido[0].nap[k]) ho.munkaido[0].tipus[k] = 5;
  ho.eredmenyek.push_back(Eredmeny(1, 300000, 3, 2));
  r = Szamit(false);
  EXPECT_EQ(r.osszes.b, 0);
  EXPECT_EQ(r.osszes.d, 0);
}

// A full-time job of neither manual nor non-manual work has no category, yet its foreign worker
// is counted: June's 30 days over 30 make 1.0, and the 100 000 of earnings.
TEST_F(Gathering, ForeignWorkerWithoutACategoryIsStillForeign) {
  const DOLGOZOKtype d = Dolgozo(1, "Schmidt", "1980.01.01", "DE");
  Egy(1, Munka(1, 1, 2), 1, &d);
  const HaviStatEredmeny r = Szamit(false);
  EXPECT_DOUBLE_EQ(r.kulfoldi.a, 1.0);
  EXPECT_DOUBLE_EQ(r.kulfoldi.b, 100000);
  EXPECT_EQ(r.osszes.a, 0);
  EXPECT_EQ(r.osszes.b, 0);
}

TEST_F(Gathering, AllParticipantsAndThousands) {
  Egy(1, Munka(1, 2, 0, 10), 47);   // not on the staff: headcount in the total only
  Egy(2, Munka(2, 2, 0, 10), 28);   // other employed: amounts in the total only
  ho.eredmenyek[0].brutto = 1500;
  ho.eredmenyek[1].brutto = 1000;
  o.ezerFt = true;
  const HaviStatEredmeny r = Szamit(false);
  EXPECT_DOUBLE_EQ(r.osszes.a, 2.0);
  EXPECT_EQ(r.sorok[kAllomanyonKivul].b, 2);   // 1500 -> 2
  EXPECT_EQ(r.sorok[kEgyebFoglalkoztatott].b, 1);
  EXPECT_EQ(r.osszes.b, 2);   // 2500 -> 2: rounded from its own sum
  EXPECT_DOUBLE_EQ(r.oraRovid, 2 * 8.0 * 22);
}

// The postcode filter is a prefix of the job entry's workplace postcode (not the address).
TEST_F(Gathering, SelectionByWorkplacePostcodePrefixAndTheWorkFileLine) {
  Egy(1, Munka(1, 2, 1, 30, 6, 1, "1011"));
  Egy(2, Munka(2, 1, 0, 40, 8, 1, "2000"));   // other postcode
  Egy(3, Munka(3, 3, 0, 20), 4);               // occasional work
  ho.munkaido.push_back(Munkaido(9, o.honap));  // employee missing
  HMIDtype nincs = Munkaido(4, o.honap, 0);     // no calculation
  ho.munkaido.push_back(nincs);
  o.irsz = "10";
  const HaviStatEredmeny r = Szamit(false);
  EXPECT_EQ(nelkul, std::vector<int32_t>{4});
  ASSERT_EQ(r.munkaSorok.size(), 4u);
  EXPECT_EQ(r.munkaSorok[0],
            "Dolgozó1 Anna                       1    1    1 IGEN      100'000            0            0 HU "
            "60 ÓRA>SZELLEMI   ");
  EXPECT_EQ(r.munkaSorok[0].size(), 113u);
  EXPECT_EQ(r.munkaSorok[1], "Dolgozó2 Anna                       2    1    1 IGEN ");
  EXPECT_EQ(r.munkaSorok[2], "Dolgozó3 Anna                       3    1    1 IGEN ");
  EXPECT_EQ(r.munkaSorok[3], "");
  EXPECT_DOUBLE_EQ(r.osszes.b, 100000);
  EXPECT_DOUBLE_EQ(r.oraResz, 6.0 * 22);
}

TEST_F(Gathering, YoungOrOldCountsRecordsMonthlyAndWeightedDaysEquivalent) {
  const DOLGOZOKtype d = Dolgozo(1, "Fiatal", "1995.03.01");
  Egy(1, Munka(1, 1, 0, 40, 4), 1, &d);
  EXPECT_EQ(Szamit(false).fiatalIdos, 1);
  EXPECT_DOUBLE_EQ(Szamit(true).fiatalIdos, 0.5);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdio>

#include "Bevallas1508Kit.h"
#include "core/print/NyomtUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "taxexport/m1508/Jogviszony1508.h"

namespace {

class Lapok1508 : public Bevallas1508 {
 protected:
  // One employee with one full-time relationship of kind 0 and its result of the month.
  void Egy(double alap = 300000) {
    dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
    Jogviszony(1, 1, 0);
    BJtype r = Eredmeny(1, 1, alap);
    eredmenyek.push_back(r);
    Munkaido(k.honap, 1, 1);
  }
  std::string M() const { return Dolgozoi(1); }
  // The service-time list has a line ending in `vege`, or no line of the employee when empty.
  void SzolgIdoListaban(const char* vege) const {
    const std::string lista = kit::PrintFileText(NyomtatFajlNev());
    if (*vege) {
      EXPECT_NE(lista.find(vege), std::string::npos) << lista;
    } else {
      EXPECT_EQ(lista.find("Nagy"), std::string::npos) << lista;
    }
  }
};

// --- M08 ---

TEST_F(Lapok1508, OccupationAndWeeklyHoursBlocks) {
  struct Case {
    const char* nev;
    const char* feor;
    int32_t mido;
    double napiOra, hetiOra;
    const char* feorSor;  // 13653[1]
    const char* teljes;   // 13662[1]
    const char* reszido;  // 13659[1]
  } cases[] = {
      {"full time", "4110    ", 1, 8, 40, "4110    ", "40", "<nincs>"},
      {"part time, short week", "4110    ", 2, 4, 8, "4110    ", "<nincs>", "08"},
      {"no occupation code", "        ", 1, 8, 40, "<nincs>", "40", "<nincs>"},
      {"occupation digits give 0", "0000    ", 1, 8, 40, "<nincs>", "40", "<nincs>"},
      {"working time not chosen", "4110    ", 0, 8, 40, "4110    ", "<nincs>", "<nincs>"},
      {"occasional work", "4110    ", 3, 8, 40, "4110    ", "<nincs>", "<nincs>"},
      {"no daily hours", "4110    ", 1, 0, 40, "4110    ", "<nincs>", "<nincs>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    munkak.clear();
    jogviszonyok.clear();
    dolgozok.clear();
    eredmenyek.clear();
    munkaidok.clear();
    Egy();
    auto& m = Munka(1, 1);
    m.FEOR = c.feor;
    m.mido = c.mido;
    m.napiora = c.napiOra;
    m.hetiora = c.hetiOra;
    Export();
    const std::string f = M();
    // Occasional work of a kind other than 3 gets no sheet M08 at all.
    if (c.mido == 3) {
      EXPECT_EQ(Darab(f, "16494"), 0);
      continue;
    }
    EXPECT_EQ(Ertek(f, "13653[1]"), c.feorSor);
    EXPECT_EQ(Ertek(f, "13662[1]"), c.teljes);
    EXPECT_EQ(Ertek(f, "13659[1]"), c.reszido);
    EXPECT_EQ(Ertek(f, "16494[1]"), "20150301");
    EXPECT_EQ(Ertek(f, "16496[1]"), "0 ");
    EXPECT_EQ(Ertek(f, "16498[1]"), "150101");
  }
}

TEST_F(Lapok1508, InsuredPeriodFollowsTheRelationshipWithinTheMonth) {
  Egy();
  Export();
  EXPECT_EQ(Ertek(M(), "13654[1]"), "20150301");
  EXPECT_EQ(Ertek(M(), "13655[1]"), "20150331");
  EXPECT_EQ(Ertek(M(), "20127[1]"), "<nincs>");

  jogviszonyok[0].belep = "2015.03.10";
  jogviszonyok[0].kilep = "2015.03.20";
  Export();
  EXPECT_EQ(Ertek(M(), "13654[1]"), "20150310");
  EXPECT_EQ(Ertek(M(), "13655[1]"), "20150320");
  EXPECT_EQ(Ertek(M(), "20127[1]"), "20150320");
  EXPECT_EQ(Ertek(M(), "16495[1]"), "20150320");
}

TEST_F(Lapok1508, AbsencesFillThirteenRowsAndThenGoOnTheNextPage) {
  Egy(30000);
  // 13 one-day sick leaves on the odd days 1..25.
  std::vector<std::pair<int, int32_t>> napok;
  for (int nap = 1; nap <= 25; nap += 2) napok.push_back({nap, naptipus::Tappenz});
  munkaidok.clear();
  Munkaido(3, 1, 1, napok);
  jogviszonyok[0].kilep = "2015.03.31";
  Export();
  std::string f = M();
  EXPECT_EQ(Ertek(f, "13668[1]"), "11");
  EXPECT_EQ(Ertek(f, "13669[1]"), "20150301");
  EXPECT_EQ(Ertek(f, "13670[1]"), "20150301");
  EXPECT_EQ(Ertek(f, "15426[1]"), "11");
  EXPECT_EQ(Ertek(f, "15427[1]"), "20150325");
  EXPECT_EQ(Ertek(f, "20127[1]"), "20150331");
  EXPECT_EQ(Darab(f, "13668[2]"), 0);
  EXPECT_FALSE(ui::headless::WasShownContaining("14-nél több"));

  // The 14th goes to row 1 of the next page, and the rest of the sheet with it.
  napok.push_back({27, 18});  // a kind without a report code
  munkaidok.clear();
  Munkaido(3, 1, 1, napok);
  Export();
  f = M();
  EXPECT_EQ(Ertek(f, "15426[1]"), "11");
  EXPECT_EQ(Ertek(f, "13668[2]"), "00");
  EXPECT_EQ(Ertek(f, "13669[2]"), "20150327");
  // 31 days less 14 absent: 17 × 3500 is the prorated wage, 30000 of it gives 16 days.
  EXPECT_EQ(Ertek(f, "13715[2]"), "16");
  EXPECT_EQ(Ertek(f, "20127[2]"), "20150331");
  EXPECT_EQ(Ertek(f, "16494[2]"), "20150301");
  EXPECT_EQ(Ertek(f, "16499[2]"), "001");
  EXPECT_EQ(Darab(f, "16494[1]"), 0);
  EXPECT_TRUE(ui::headless::WasShownContaining("14-nél több"));
  // Sheet M09 stays on the relationship's own page.
  EXPECT_EQ(Darab(f, "22436[1]"), 1);
}

// Every kind of day that interrupts the insurance gets its row, in the order of the days, and
// the kinds that do not (paid leave, sick leave) none, whichever other runs the month holds.
TEST_F(Lapok1508, EveryInterruptingKindOfAbsenceHasItsRowAndNoOtherKind) {
  Egy(30000);
  munkaidok.clear();
  Munkaido(3, 1, 1,
           {{2, naptipus::FizNelkSzabadsag}, {3, naptipus::FizNelkSzabadsag}, {5, naptipus::FizSzabadsag},
            {6, naptipus::FizNelkTavollet}, {8, naptipus::BetegSzabadsag}, {10, naptipus::Tappenz},
            {11, naptipus::Tappenz}, {14, naptipus::EgyebKieso}, {16, naptipus::FizSzabadsag}});
  Export();
  const std::string f = M();
  const struct {
    int mezo;
    const char *kod, *kezd, *vege;
  } sorok[] = {{13668, "71", "20150302", "20150303"},
               {13671, "71", "20150306", "20150306"},
               {13674, "11", "20150310", "20150311"},
               {13677, "00", "20150314", "20150314"}};
  for (const auto& s : sorok) {
    SCOPED_TRACE(s.mezo);
    EXPECT_EQ(Ertek(f, std::to_string(s.mezo) + "[1]"), s.kod);
    EXPECT_EQ(Ertek(f, std::to_string(s.mezo + 1) + "[1]"), s.kezd);
    EXPECT_EQ(Ertek(f, std::to_string(s.mezo + 2) + "[1]"), s.vege);
  }
  EXPECT_EQ(Darab(f, "13680[1]"), 0);
}

// The window's period may run over more than one month: the absences starting within it come
// from every month it touches, whichever months' working time the run reads.
TEST_F(Lapok1508, AbsencesOfAPeriodOverTwoMonthsComeFromBothMonths) {
  Egy();
  munkaidok.clear();
  Munkaido(1, 1, 1, {{20, naptipus::Tappenz}});
  Munkaido(2, 1, 1, {{16, naptipus::Tappenz}, {27, naptipus::Tappenz}});
  Munkaido(3, 1, 1, {{3, naptipus::Tappenz}, {20, naptipus::Tappenz}});
  Munkaido(4, 1, 1, {{2, naptipus::Tappenz}});
  k.Ekezd = "2015.02.16";
  k.Evege = "2015.03.10";
  Export();
  const std::string f = M();
  EXPECT_EQ(Ertek(f, "13669[1]"), "20150216");
  EXPECT_EQ(Ertek(f, "13672[1]"), "20150227");
  EXPECT_EQ(Ertek(f, "13675[1]"), "20150303");
  EXPECT_EQ(Darab(f, "13677[1]"), 0) << "an absence outside the period";
}

TEST(IdoszakHonapja, AMonthIsReadWhenARunOfItCanStartWithinThePeriod) {
  struct Case {
    int ho;
    const char *kezd, *vege;
    bool kell;
  } cases[] = {
      {3, "2015.03.01", "2015.03.31", true},  {2, "2015.03.01", "2015.03.31", false},
      {4, "2015.03.01", "2015.03.31", false}, {2, "2015.02.16", "2015.03.10", true},
      {3, "2015.02.16", "2015.03.10", true},  {1, "2015.02.16", "2015.03.10", false},
      {6, "2015.01.01", "2015.12.31", true},  {3, "2015.03.31", "2015.03.31", true},
      {3, "2015.03.20", "2015.03.10", false},  // a period ending before it starts holds nothing
      {3, "2014.12.01", "2014.12.31", false}, {12, "2015.12.31", "2016.01.31", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ho) + " " + c.kezd + " " + c.vege);
    EXPECT_EQ(IdoszakHonapja(c.ho, c.kezd, c.vege), c.kell);
  }
}

// Sick-leave days (kind 6) are paid by the employer and never interrupt the insurance: between
// thirteen sick-pay periods they take no row, and each period has its own row of the table.
TEST_F(Lapok1508, SickLeaveDaysAreNoAbsencesAndEveryRowHasItsFields) {
  Egy(30000);
  std::vector<std::pair<int, int32_t>> napok;
  for (int nap = 1; nap <= 25; nap += 2) napok.push_back({nap, naptipus::Tappenz});
  for (int nap : {2, 4, 12, 26}) napok.push_back({nap, naptipus::BetegSzabadsag});
  munkaidok.clear();
  Munkaido(3, 1, 1, napok);
  Export();
  const std::string f = M();
  const int sorok[13][3] = {{13668, 13669, 13670}, {13671, 13672, 13673}, {13674, 13675, 13676},
                            {13677, 13678, 13679}, {13680, 13681, 13682}, {13683, 13684, 13685},
                            {13686, 13687, 13688}, {13689, 13690, 13691}, {13692, 13693, 13694},
                            {13695, 13696, 13697}, {13698, 13699, 13700}, {15423, 15424, 15425},
                            {15426, 15427, 15428}};
  for (int s = 0; s < 13; ++s) {
    SCOPED_TRACE(s + 1);
    char nap[16];
    std::snprintf(nap, sizeof nap, "201503%02d", 2 * s + 1);
    EXPECT_EQ(Ertek(f, std::to_string(sorok[s][0]) + "[1]"), "11");
    EXPECT_EQ(Ertek(f, std::to_string(sorok[s][1]) + "[1]"), nap);
    EXPECT_EQ(Ertek(f, std::to_string(sorok[s][2]) + "[1]"), nap);
  }
  EXPECT_EQ(Darab(f, "13668[2]"), 0);
  EXPECT_FALSE(ui::headless::WasShownContaining("14-nél több"));
}

TEST_F(Lapok1508, ProportionalServiceTime) {
  struct Case {
    const char* nev;
    int honap;
    int32_t mido;
    double alap;
    std::vector<std::pair<int, int32_t>> napok;
    const char* szolgIdo;  // 13715[1]
    const char* listaban;  // the list line's tail, or "" for no line
  } cases[] = {
      {"half the minimum wage over a whole month", 3, 1, 52500, {}, "16", "   105'000  50,00    16"},
      {"full time at the minimum wage", 3, 1, 105000, {}, "<nincs>", ""},
      {"ten sick days of a 30-day month", 4, 2, 35000,
       {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}, {10, 7}}, "15", "  10      70'000  50,00    15"},
      {"part time reaching the prorated wage", 3, 2, 105000, {}, "<nincs>", ""},
      // 60 000 / 105 000 = 57.14 %, 31 x 0.5714 + 0.49 = 18.2.
      {"part time at 60 000", 3, 2, 60000, {}, "18", "   105'000  57,14    18"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    dolgozok.clear();
    jogviszonyok.clear();
    munkak.clear();
    eredmenyek.clear();
    munkaidok.clear();
    Honap(c.honap);
    Egy(c.alap);
    Munka(1, 1).mido = c.mido;
    munkaidok.clear();
    Munkaido(c.honap, 1, 1, c.napok);
    Export();
    EXPECT_EQ(Ertek(M(), "13715[1]"), c.szolgIdo);
    SzolgIdoListaban(c.listaban);
  }
}

TEST_F(Lapok1508, ServiceTimeListPagesWithItsHeaderOnEveryPage) {
  for (int32_t ssz = 1; ssz <= 70; ++ssz) {
    dolgozok.push_back(Dolgozo(ssz, "Dolgozó", std::to_string(ssz)));
    Jogviszony(ssz, 1, 0);
    Munka(ssz, 1).mido = 2;
    eredmenyek.push_back(Eredmeny(ssz, 1, 52500));
  }
  Export();
  const std::string lista = kit::PrintFileText(NyomtatFajlNev());
  const auto ff = lista.find("<FF>");
  ASSERT_NE(ff, std::string::npos);
  // 56 lines of the normal size make 68 of the medium: a header of 7 and 62 employees.
  const std::string elso = lista.substr(0, ff), masodik = lista.substr(ff);
  EXPECT_NE(elso.find("Dolgozó 62 "), std::string::npos);
  EXPECT_EQ(elso.find("Dolgozó 63 "), std::string::npos);
  EXPECT_NE(masodik.find("Oldal:  2"), std::string::npos);
  EXPECT_NE(masodik.find("SSz. JV Dolgozó neve"), std::string::npos);
  EXPECT_NE(masodik.find("Dolgozó 70 "), std::string::npos);
}

// One relationship's March on two job entries, 8 hours full time to the 15th (calculation 1) and 4
// hours part time from the 16th (calculation 2). The service time is the relationship's: its whole
// pension base against the minimum wage over the whole month, whichever entry was written first.
//   150 000 + 60 000 = 210 000, not below 105 000: a full month, no 13715 and no list line; so also
//   when each calculation's working time marks the other entry's days as not employed (kind 10),
//   since every day of the month is employed in one of them.
//   40 000 + 30 000 = 70 000: 66.67 %, 31 x 0.6667 + 0.49 = 21.16 -> 21 days.
//   The same with sick pay on the 20th and 21st in entry 2's working time: (31 - 2) x 105 000 / 30
//   = 101 500 prorated, 68.97 %, 31 x 0.6897 + 0.49 = 21.87 -> 22 days.
TEST_F(Lapok1508, ServiceTimeOfAMonthOnTwoJobEntriesIsTheRelationshipsInEitherOrder) {
  struct Case {
    const char* nev;
    double alap1, alap2;
    bool jelolt;           // each working time marks the other entry's days kind 10
    bool tappenz;          // sick pay on the 20th and 21st in entry 2's working time
    const char* szolgIdo;  // 13715[1]
    const char* listaban;  // the list line's tail, or "" for no line
  } const cases[] = {
      {"above the minimum wage together", 150000, 60000, false, false, "<nincs>", ""},
      {"above it, the other entry's days not employed", 150000, 60000, true, false, "<nincs>", ""},
      {"below it together", 40000, 30000, true, false, "21", "    70'000      31           105'000  66,67    21"},
      {"below it, sick pay in the second half", 40000, 30000, true, true, "22",
       "    70'000      31     2     101'500  68,97    22"},
  };
  for (const Case& c : cases)
    for (const bool negyOrasElol : {false, true}) {
      SCOPED_TRACE(std::string(c.nev) + (negyOrasElol ? ", 4-hour entry first" : ", 8-hour entry first"));
      Ures();
      KetMunkaMarciusban(negyOrasElol);
      for (JVMtype& m : munkak)
        if (m.JVMssz == 2) m.mido = 2;
      // Days not employed in entry 1's calculation (after the 15th) and in entry 2's (up to it).
      std::vector<std::pair<int, int32_t>> nemJv[2];
      for (int nap = 1; nap <= 31 && c.jelolt; ++nap)
        nemJv[nap <= 15 ? 1 : 0].push_back({nap, naptipus::NemJogviszony});
      if (c.tappenz) nemJv[1].insert(nemJv[1].end(), {{20, naptipus::Tappenz}, {21, naptipus::Tappenz}});
      for (int32_t n : {1, 2}) {
        BJtype r = Eredmeny(1, 1, n == 1 ? c.alap1 : c.alap2);
        r.JVMssz = r.hanyadik = n;
        eredmenyek.push_back(r);
        Munkaido(3, 1, 1, nemJv[n - 1]);
        HMIDtype& h = munkaidok.back().second.back();
        h.JVMssz = h.hanyadik = n;
      }
      Export();
      EXPECT_EQ(Ertek(M(), "13715[1]"), c.szolgIdo);
      SzolgIdoListaban(c.listaban);
    }
}

// One employee with two relationships at 40,000 each in March; the second's working time, with
// sick pay on the 20th and 21st, is written first. Each relationship's service time is laid from
// its own working time alone:
//   first:  40,000 / 105,000 = 38.10 %, 31 x 0.3810 + 0.49 = 12.30 -> 12 days;
//   second: (31 - 2) x 105,000 / 30 = 101,500 prorated, 40,000 / 101,500 = 39.41 %,
//           31 x 0.3941 + 0.49 = 12.71 -> 13 days.
TEST_F(Lapok1508, EachRelationshipsServiceTimeTakesOnlyItsOwnWorkingTime) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Jogviszony(1, 2, 0, "0-20-150101-002");
  for (int32_t jv : {1, 2}) {
    Munka(1, jv).mido = 2;
    eredmenyek.push_back(Eredmeny(1, jv, 40000));
  }
  Munkaido(3, 1, 2, {{20, naptipus::Tappenz}, {21, naptipus::Tappenz}});
  Munkaido(3, 1, 1);
  Export();
  const std::string f = M();
  EXPECT_EQ(Ertek(f, "13715[1]"), "12") << f;
  EXPECT_EQ(Ertek(f, "13715[2]"), "13") << f;
  const std::string lista = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(lista.find("    40'000      31           105'000  38,10    12"), std::string::npos) << lista;
  EXPECT_NE(lista.find("    40'000      31     2     101'500  39,41    13"), std::string::npos) << lista;
}

TEST_F(Lapok1508, MoreAbsentDaysThanTheMonthHasGiveNoNegativeServiceTime) {
  Egy(50000);
  munkaidok.clear();
  Munkaido(3, 1, 1);
  munkaidok[0].second[0].napszamlalo[szamlalo::TappenzNap] = 40;  // a damaged record
  Export();
  EXPECT_TRUE(ui::headless::WasShownContaining("Hiba történt az arányos szolgálati idő számításakor"));
  EXPECT_EQ(Ertek(M(), "13715[1]"), "<nincs>");
}

TEST_F(Lapok1508, ARelationshipWithoutAnyLineGetsNoIdentification) {
  Egy(105000);
  auto& m = Munka(1, 1);
  m.FEOR = "";
  m.napiora = 0;
  Export();
  EXPECT_EQ(Darab(M(), "1649"), 0);
}

TEST_F(Lapok1508, KindsWithoutSheetsM08OrM09) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  dolgozok.push_back(Dolgozo(2, "Kis", "Ádám"));
  dolgozok.push_back(Dolgozo(3, "Tóth", "Ede"));
  Jogviszony(1, 1, 0);
  Jogviszony(2, 1, 36);
  Jogviszony(3, 1, 19);
  eredmenyek = {Eredmeny(1, 1, 200000), Eredmeny(2, 1, 200000), Eredmeny(3, 1, 200000)};
  Export();
  EXPECT_NE(Dolgozoi(1).find("$d_lap2=1508-9,1\r\n"), std::string::npos);
  EXPECT_EQ(Dolgozoi(2).find("1508-9"), std::string::npos);  // kind 36: no M09
  EXPECT_EQ(Dolgozoi(2).find("$d_lap2=1508-10,1\r\n"), Dolgozoi(2).find("$d_lap2="));
  EXPECT_EQ(Darab(Dolgozoi(2), "22436"), 0);
  EXPECT_EQ(Darab(Dolgozoi(3), "16494"), 0);  // kind 19: no M08
  EXPECT_EQ(Darab(Dolgozoi(3), "22436[1]"), 1);
}

// --- The pages of an employee's relationships ---

TEST_F(Lapok1508, TwoRelationshipsAndASimplifiedOneMakeOneFile) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Jogviszony(1, 2, 48);
  Jogviszony(1, 3, 0, "0-20-150101-003");
  eredmenyek = {Eredmeny(1, 1, 200000), Eredmeny(1, 3, 100000)};
  Munkaido(3, 1, 1);
  Munkaido(3, 1, 3);
  Export();
  EXPECT_EQ(k.szamlalo, 1);
  const std::string f = M();
  EXPECT_EQ(Darab(f, "13841="), 1);
  EXPECT_EQ(Darab(f, "22830="), 1);
  EXPECT_EQ(Ertek(f, "16499[1]"), "001");
  EXPECT_EQ(Ertek(f, "16499[2]"), "003");
  EXPECT_EQ(Ertek(f, "22441[1]"), "001");
  EXPECT_EQ(Ertek(f, "22441[2]"), "003");
  EXPECT_EQ(Darab(f, "16499[3]"), 0);
}

TEST_F(Lapok1508, ARelationshipAfterAnOverflowingOneStartsSheetM08AfterIt) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Jogviszony(1, 2, 0, "0-20-150101-002");
  eredmenyek = {Eredmeny(1, 1, 200000), Eredmeny(1, 2, 100000)};
  std::vector<std::pair<int, int32_t>> napok;
  for (int nap = 1; nap <= 27; nap += 2) napok.push_back({nap, naptipus::FizNelkSzabadsag});
  Munkaido(3, 1, 1, napok);
  Munkaido(3, 1, 2);
  Export();
  const std::string f = M();
  EXPECT_EQ(Ertek(f, "16499[2]"), "001");  // the first relationship's 14th absence
  EXPECT_EQ(Ertek(f, "16499[3]"), "002");
  EXPECT_EQ(Ertek(f, "22441[1]"), "001");
  EXPECT_EQ(Ertek(f, "22441[2]"), "002");
  EXPECT_EQ(Darab(f, "16499[1]"), 0);
}

// --- M09 ---

TEST_F(Lapok1508, PensionBaseLinesByTheRelationshipCode) {
  struct Case {
    const char* nev;
    const char* azon;
    double anyugdd;
    const char* m20596;
    const char* m20598;
  } cases[] = {
      {"first part 4, base all benefits and 1153", "4-20-150101-001", 30000, "<nincs>", "<nincs>"},
      {"first part 4, more base", "4-20-150101-001", 50000, "20000", "<nincs>"},
      {"first part 1", "1-20-150101-001", 50000, "<nincs>", "40000"},
      {"first part 7", "7-20-150101-001", 50000, "<nincs>", "40000"},
      {"first part 9", "9-20-150101-001", 50000, "<nincs>", "40000"},
      {"first part 8", "8-20-150101-001", 50000, "20000", "<nincs>"},
      {"second part 53 with no base", "1-53-150101-001", 0, "<nincs>", "-10000"},
      {"second part 53 with no base, first part 4", "4-53-150101-001", 0, "-30000", "<nincs>"},
      {"stored 10", "A-20-150101-001", 50000, "20000", "<nincs>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    dolgozok = {Dolgozo(1, "Nagy", "Éva")};
    dolgozok[0].ny_fajta = c.azon[0] == '1' || c.azon[0] == '7' || c.azon[0] == '9' ? c.azon[0] - '0' : 4;
    jogviszonyok.clear();
    munkak.clear();
    Jogviszony(1, 1, 0, c.azon);
    BJtype r = Eredmeny(1, 1, 0);
    r.anyugdd = c.anyugdd;
    eredmenyek = {r};
    tetelek = {Tetel(1, 1, "1153", 10000), Tetel(1, 1, "16012", 15000), Tetel(1, 1, "16013", 5000)};
    Export();
    EXPECT_EQ(Ertek(M(), "20596[1]"), c.m20596);
    EXPECT_EQ(Ertek(M(), "20598[1]"), c.m20598);
    EXPECT_EQ(Ertek(M(), "20597[1]"), "10000");
  }
}

TEST_F(Lapok1508, NoPayrollResultGivesTheMessageAndOnlyTheLineFields) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  tetelek = {Tetel(1, 1, "1153", 10000), Tetel(1, 1, "157", 3000), Tetel(1, 1, "6301", 2000)};
  Export();
  EXPECT_TRUE(ui::headless::WasShown("Nem találok összesítő fájlt\rNagy Éva"));
  const std::string f = M();
  EXPECT_EQ(Ertek(f, "20597[1]"), "10000");
  EXPECT_EQ(Ertek(f, "21170[1]"), "<nincs>");
  EXPECT_EQ(Ertek(f, "24182"), "2000");
  EXPECT_EQ(Ertek(f, "22456"), "N");
  EXPECT_EQ(Ertek(f, "22436[1]"), "20150301");
}

// The family allowance taken from the contributions: the lines' 8,000 in kind (24182), 6,000 in
// cash (24184) and 1,520 of pension (24186); the 97,000 the tax base could not take (24177) and its
// 16 %, 15,520 (24178); what the contributions gave, 12,000.46 -> 12,000 (24180; rounded through
// the tenths it would be 12,001). A partner's gross (24179) only for a partner.
TEST_F(Lapok1508, FamilyContributionAllowanceFields) {
  Egy(200000);
  jogviszonyok[0].csalkedv = 1;
  eredmenyek[0].csalkedvjar_a = 97000;
  eredmenyek[0].csalkedvjar_o = 12000.46;
  tetelek = {Tetel(1, 1, "6301", 8000), Tetel(1, 1, "6302", 6000), Tetel(1, 1, "6303", 1520)};
  Export();
  std::string f = M();
  EXPECT_EQ(Ertek(f, "24182"), "8000");
  EXPECT_EQ(Ertek(f, "24184"), "6000");
  EXPECT_EQ(Ertek(f, "24186"), "1520");
  EXPECT_EQ(Ertek(f, "24177"), "97000");
  EXPECT_EQ(Ertek(f, "24178"), "15520");
  EXPECT_EQ(Ertek(f, "24179"), "<nincs>");
  EXPECT_EQ(Ertek(f, "24180"), "12000");
  EXPECT_EQ(Ertek(f, "22456"), "I");

  jogviszonyok[0].jelleg = 1;
  Export();
  EXPECT_EQ(Ertek(M(), "24179"), "200000");
}

// A "1958" income: 50,000 (14153) and 45,000 after its 5,000 cost (14160).
TEST_F(Lapok1508, IncomeOf1958AndItsPartAfterTheCost) {
  Egy();
  JRtype t = Tetel(1, 1, "1958", 50000);
  t.ktsg_ft = 5000;
  tetelek = {t};
  Export();
  EXPECT_EQ(Ertek(M(), "14153"), "50000");
  EXPECT_EQ(Ertek(M(), "14160"), "45000");
}

TEST_F(Lapok1508, EarlyRetirementJobAndHealthBases) {
  Egy();
  Munka(1, 1).korkedv = 1;
  BJtype& r = eredmenyek[0];
  r.aegbiztd = 250000;
  tetelek = {Tetel(1, 1, "4104", 39000, 300000), Tetel(1, 1, "3111", 1000), Tetel(1, 1, "214", 500)};
  Export();
  const std::string f = M();
  EXPECT_EQ(Ertek(f, "20615[1]"), "300000");
  EXPECT_EQ(Ertek(f, "20617[1]"), "39000");
  EXPECT_EQ(Ertek(f, "13701[1]").size(), 5u);
  EXPECT_EQ(Ertek(f, "13702[1]"), "20150301");
  EXPECT_EQ(Ertek(f, "24181[1]"), "1000");
  EXPECT_EQ(Ertek(f, "20826[1]"), "250000");
  EXPECT_EQ(Ertek(f, "21172[1]"), "500");
}

TEST_F(Lapok1508, StatePaidPartOfTheHealthServiceContribution) {
  JOGVISZrek = JVtype{};
  JOGVISZrek.belep = "2014.01.01";
  JOGVISZrek.kilep = kUresDatum;
  // The anniversary falls into March: 15 days at the full rate, 16 at three quarters.
  EXPECT_EQ(AllamiResz(7161, "2014.03.15", 3), Kerekit(0, 15.0 / 31 * 7161) + Kerekit(0, 16.0 / 31 * 7161 * 0.75));
  // Between the first and the second anniversary: three quarters.
  EXPECT_EQ(AllamiResz(7161, "2013.06.10", 3), Kerekit(0, 0.75 * 7161));
  EXPECT_EQ(AllamiResz(7161, "2015.01.10", 3), 7161);
  EXPECT_EQ(AllamiResz(7161, "2010.01.10", 3), 0);

  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 55).belep = "2014.01.01";
  Munka(1, 1).TamNFA = 1;
  Munka(1, 1).TamKezd = "2014.03.15";
  BJtype r = Eredmeny(1, 1, 100000);
  r.euszolg = 7161;
  eredmenyek = {r};
  Export();
  const double resz = Kerekit(0, 15.0 / 31 * 7161) + Kerekit(0, 16.0 / 31 * 7161 * 0.75);
  EXPECT_EQ(Ertek(M(), "24104[1]"), Egesz(resz));
  EXPECT_EQ(Ertek(M(), "20595[1]"), Egesz(7161 - resz));

  Munka(1, 1).TamKezd = kUresDatum;
  Export();
  EXPECT_TRUE(ui::headless::WasShown(
      "Súlyos hiba! Nincs kitöltve az NFA támogatás kezdő időpontja \"Nagy Éva\" dolgozónál!"));
  EXPECT_EQ(Ertek(M(), "20595[1]"), "7161");
  EXPECT_EQ(Ertek(M(), "24104[1]"), "<nincs>");
}

TEST_F(Lapok1508, PaymentOfficePart) {
  CONFIGrek.kifizetohely = true;
  CONFIGrek.lap0901 = true;
  CONFIGrek.kifmod = 1;
  Egy();
  jogviszonyok[0].csalkedv = 1;
  tetelek = {Tetel(1, 1, "6301", 2000)};
  Export();
  std::string f = M();
  EXPECT_EQ(Ertek(f, "24157[1]"), "20150301");
  EXPECT_EQ(Ertek(f, "24162[1]"), "001");
  EXPECT_EQ(Ertek(f, "24163[1]"), "1");
  EXPECT_EQ(Ertek(f, "24188"), "I");
  for (const char* m : {"24205[1]", "24204[1]", "24194[1]", "24169[1]", "24170[1]", "24193[1]"})
    EXPECT_EQ(Ertek(f, m), "0") << m;

  // Benefits: their pension contribution is that of both, each field written once.
  tetelek = {Tetel(1, 1, "16012", 20000), Tetel(1, 1, "16013", 10000)};
  CONFIGrek.lap0901 = false;
  Export();
  f = M();
  EXPECT_EQ(Ertek(f, "24188"), "N");
  EXPECT_EQ(Ertek(f, "24169[1]"), "20000");
  EXPECT_EQ(Ertek(f, "24170[1]"), "10000");
  EXPECT_EQ(Ertek(f, "24193[1]"), "3000");
  EXPECT_EQ(Darab(f, "24193"), 1);
  EXPECT_EQ(Ertek(f, "24185[1]"), "27000");

  // Not a payment office: only the benefits and their contribution.
  CONFIGrek.kifizetohely = false;
  Export();
  f = M();
  EXPECT_EQ(Ertek(f, "24157[1]"), "<nincs>");
  EXPECT_EQ(Ertek(f, "24169[1]"), "20000");
  EXPECT_EQ(Ertek(f, "24193[1]"), "3000");
}

// --- M10 ---

TEST_F(Lapok1508, SimplifiedPublicContributionTax) {
  struct Case {
    const char* nev;
    double E114, E2011, E2016, E2017, E2018;
    int32_t hatar;
    std::vector<std::string> sorok;  // the sheet's lines, in order
  } cases[] = {
      {"two kinds of income without 2017", 5000, 0, 100000, 0, 20000, 2,
       {"15923=120000", "16602=5000", "22465[1]=20150301", "22466[1]=20150331", "22467[1]=0 ", "22468[1]=20",
        "22469[1]=150101", "22470[1]=001", "23590[1]=2"}},
      {"2017 alone", 5000, 0, 0, 7000, 0, 1,
       {"15926=7000", "16603=5000", "22465[1]=20150301", "22466[1]=20150331", "22467[1]=0 ", "22468[1]=20",
        "22469[1]=150101", "22470[1]=001", "23590[1]=1"}},
      {"only 114", 5000, 0, 0, 0, 0, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    dolgozok = {Dolgozo(1, "Nagy", "Éva")};
    jogviszonyok.clear();
    munkak.clear();
    JVtype& jv = Jogviszony(1, 1, 0);
    jv.jvfajt = 9;
    jv.EKHOhatar = c.hatar;
    tetelek = {Tetel(1, 1, "1141", c.E114), Tetel(1, 1, "2011", c.E2011), Tetel(1, 1, "2016", c.E2016),
               Tetel(1, 1, "2017", c.E2017), Tetel(1, 1, "2018", c.E2018)};
    Export();
    std::vector<std::string> lapM10;
    for (const auto& s : Sorok(M()))
      for (const char* m : {"15923", "15924", "15925", "15926", "15936", "1660", "2246", "2247", "23590"})
        if (s.starts_with(m)) lapM10.push_back(s);
    EXPECT_EQ(lapM10, c.sorok);
  }
}

TEST_F(Lapok1508, MissingCeilingIsReportedAndLeftOut) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0).jvfajt = 9;
  tetelek = {Tetel(1, 1, "2016", 100000)};
  Export();
  EXPECT_TRUE(ui::headless::WasShownContaining("Nem állította be az EKHO határt Nagy Éva dolgozónál!"));
  EXPECT_EQ(Darab(M(), "23590"), 0);
  EXPECT_EQ(Darab(M(), "22465[1]"), 1);
}

}  // namespace

// A one-off payment ("Jutalom kifizetés") in the labour reports: recorded without working time it
// ties none, so the month's one calendar goes to the normal calculation; and a month whose data
// already hold a second calendar of the relationship (one tied to a one-off) counts the person's
// days and hours once and every calculation's pay once, in the monthly, the full-time-equivalent,
// the detailed and the yearly report.
#include <gtest/gtest.h>

#include <map>

#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "statistics/StatAdatok.h"
#include "statistics/labour/EvesStat.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "statistics/labour/ReszletesMunkaugyi.h"

using namespace statkit;

namespace {

// March 2015: 31 days, 22 working days of 8 hours = 176 hours.
HMIDtype Marcius(int32_t hanyadik) {
  HMIDtype h = Munkaido(1, 3, hanyadik);
  for (int k = 0; k < HMIDtype::kNapok; ++k)
    if (h.tipus[k] == 1) h.ora[k] = 8;
  return h;
}

class EgyszeriKifizetes : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    kit::FixToday(2015, 4, 2, 9, 5, 7);
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";
    // Born 1995: young, counted in the monthly report's young-or-old figure.
    torzs.dolgozok.push_back(Dolgozo(1, "Kovács", "1995.03.01"));
    // An employee (kind 2) on a full-time manual job.
    torzs.jogviszonyok.push_back(Jogviszony(1, 2));
    JVMtype m = Munka(1);
    m.FEOR = "5111";
    torzs.munkak.push_back(m);
    torzs.Indexeles();
  }

  // A calculation of March recorded through the engine: the one-off without working time, the
  // normal one made from the month's calendar.
  void Rogzit(int32_t modszer, double brutto) {
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    k.honap = 3;
    k.kerdes = &kerdes;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = k.eredmeny.jvssz = k.eredmeny.JVMssz = 1;
    k.eredmeny.modszer = modszer;
    k.eredmeny.brutto = brutto;
    k.jogviszony.ssz = k.jogviszony.jvssz = 1;
    k.vanMunkaido = modszer == 0;
    if (k.vanMunkaido) k.munkaido = Marcius(0);
    ASSERT_TRUE(SzamfejtesRogzitese(k, {}));
  }

  struct Jelentesek {
    HaviStatEredmeny havi, egyenerteku;
    ReszletesSor reszletes;
    EvesStatEredmeny eves;
  };
  // The four reports of March over `ho` (the other months empty).
  Jelentesek Mind(HaviAdatok ho) {
    ho.honap = 3;
    ho.Indexeles();
    Jelentesek j;
    HaviStatOpciok o;
    o.honap = 3;
    j.havi = HaviStatSzamitas(o, false, ho, torzs, {}, "2015", StatHonapNapjai(3));
    j.egyenerteku = HaviStatSzamitas(o, true, ho, torzs, {}, "2015", StatHonapNapjai(3));
    auto honap = [&](int m) { return m == 3 ? ho : HaviAdatok{}; };
    ReszletesOpciok ro;
    ro.kezdHo = ro.vegeHo = 3;
    const auto r = ReszletesGyujtes(ro, torzs, honap);
    EXPECT_EQ(r[1].size(), 1u);
    if (!r[1].empty()) j.reszletes = r[1][0];
    j.eves = EvesStatSzamitas({}, torzs, honap, StatHonapNapjai, {});
    return j;
  }

  TorzsAdatok torzs;
};

// One person on 176 hours with a normal March pay of 300,000 and a bonus of 600,000 paid on its
// own: 1.0 person (31 of 31 days), 176 hours, earnings 900,000 of which 600,000 bonus, in every
// report; the yearly headcount is March's 31 days of the year's 365 = 0.08 (0.17 counted twice),
// the person young once (not twice).
void Egyszer(const HaviStatEredmeny& havi, const HaviStatEredmeny& egyenerteku, const ReszletesSor& reszletes,
             const EvesStatEredmeny& eves, double bonusz) {
  EXPECT_DOUBLE_EQ(havi.sorok[kTeljesFizikai].a, 1.0);
  EXPECT_DOUBLE_EQ(havi.oraFizikai, 176);
  EXPECT_DOUBLE_EQ(havi.oraOsszes, 176);
  EXPECT_DOUBLE_EQ(havi.sorok[kTeljesFizikai].b, 300000 + bonusz);
  EXPECT_DOUBLE_EQ(havi.sorok[kTeljesFizikai].d, bonusz);
  EXPECT_EQ(havi.fiatalIdos, 1);
  EXPECT_DOUBLE_EQ(egyenerteku.sorok[kTeljesFizikai].a, 1.0);
  EXPECT_DOUBLE_EQ(egyenerteku.oraFizikai, 176);
  EXPECT_DOUBLE_EQ(egyenerteku.fiatalIdos, 1.0);
  EXPECT_DOUBLE_EQ(reszletes.ora, 176);
  EXPECT_DOUBLE_EQ(reszletes.kereset, 300000 + bonusz);
  EXPECT_DOUBLE_EQ(reszletes.jutalom, bonusz);
  EXPECT_DOUBLE_EQ(eves.sorok[kR0].b, 300000 + bonusz);
  EXPECT_DOUBLE_EQ(eves.sorok[kR0].d, bonusz);
  EXPECT_DOUBLE_EQ(eves.sorok[kR0].a, 0.08);
  EXPECT_DOUBLE_EQ(eves.oraFizikai, 176);
}

// The clerk stores March's working time, records the bonus, then the normal calculation: the
// bonus leaves the calendar untied, the normal calculation takes it, and the reports read from
// the files count the person once.
TEST_F(EgyszeriKifizetes, ARecordedOneOffLeavesTheWorkingTimeToTheNormalCalculation) {
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Marcius(0)});
  Rogzit(3, 600000);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).at(0).hanyadik, 0);
  Rogzit(0, 300000);
  const auto naptarak = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
  ASSERT_EQ(naptarak.size(), 1u);
  EXPECT_EQ(naptarak[0].hanyadik, 2);
  const Jelentesek j = Mind(HaviOlvasas(3));
  Egyszer(j.havi, j.egyenerteku, j.reszletes, j.eves, 600000);
}

// Months recorded before: the bonus (number 1) took the calendar and the clerk stored a second
// one for the normal calculation (number 2). Counted once: not 2.0 people and 352 hours, and the
// yearly report keeps both pays (900,000, not the bonus's 600,000; 300,000, not 0, when the
// bonus has no amount). Either calendar first in the file.
TEST_F(EgyszeriKifizetes, ASecondCalendarOfTheRelationshipCountsNoDayTwice) {
  for (const double bonusz : {600000.0, 0.0})
    for (const bool bonuszElol : {true, false}) {
      SCOPED_TRACE(std::to_string(bonusz) + (bonuszElol ? " bonus calendar first" : " normal calendar first"));
      HaviAdatok ho;
      ho.munkaido = bonuszElol ? std::vector<HMIDtype>{Marcius(1), Marcius(2)}
                               : std::vector<HMIDtype>{Marcius(2), Marcius(1)};
      ho.eredmenyek = {Eredmeny(1, bonusz, 3, 1), Eredmeny(1, 300000, 0, 2)};
      const Jelentesek j = Mind(ho);
      Egyszer(j.havi, j.egyenerteku, j.reszletes, j.eves, bonusz);
    }
}

// The young employee's only calculation of March is a bonus of 600,000 paid on its own, without
// working time: it brings no day, so no one is counted - not in the headcount, not in the
// "25 év alatt/55 év fel." figure (0, not 1) - while the 600,000 is the month's earnings and bonus.
TEST_F(EgyszeriKifizetes, AOneOffAloneBringsNoYoungOrOldEmployee) {
  HaviAdatok ho;
  ho.honap = 3;
  ho.eredmenyek = {Eredmeny(1, 600000, 3, 1)};
  ho.Indexeles();
  HaviStatOpciok o;
  o.honap = 3;
  const HaviStatEredmeny havi = HaviStatSzamitas(o, false, ho, torzs, {}, "2015", StatHonapNapjai(3));
  const HaviStatEredmeny egyenerteku = HaviStatSzamitas(o, true, ho, torzs, {}, "2015", StatHonapNapjai(3));
  EXPECT_EQ(havi.fiatalIdos, 0);
  EXPECT_DOUBLE_EQ(havi.sorok[kTeljesFizikai].a, 0);
  EXPECT_DOUBLE_EQ(havi.sorok[kTeljesFizikai].b, 600000);
  EXPECT_DOUBLE_EQ(havi.sorok[kTeljesFizikai].d, 600000);
  EXPECT_DOUBLE_EQ(egyenerteku.fiatalIdos, 0);
}

}  // namespace

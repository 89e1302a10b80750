// The month's social contribution tax allowance as the monthly return declares it: the month's
// base and allowance of a "44" row over every line of the month, and sheet M12's covered base
// when the payroll took less than the month's allowance. Figures at the 2015 rates: group A
// 12.5 %, group B 27 %, the ceiling 100,000 on a full day of 8 hours, prorated by the hours.
#include <gtest/gtest.h>

#include "payroll/SzamfejtesKit.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/SzochoBevallas.h"

namespace {

// Lines in any order, a ceiling held once at the highest the job entries give, a sum never below
// nothing, the allowance rounded once for the month.
TEST(SzochoBevallas, TheMonthsAllowanceIsWorkedOnceOverEveryLineOfItsRow) {
  struct Eset {
    const char* nev;
    const char* kod;
    std::vector<SzochoKedvezmenySor> sorok;
    double alap, osszeg;
  };
  const Eset esetek[] = {
      // 12.5 % of 90,006 = 11,250.75 -> 11,251 (each line alone: 6,250 + 5,000 = 11,250).
      {"rounded once", "4401", {{50003, 8}, {40003, 8}}, 90006, 11251},
      // 8 hours and 4 hours: one ceiling, the full day's 100,000 (not 4 / 8 x 100,000 = 50,000),
      // whichever line comes first: 12.5 % = 12,500.
      {"hours change, full day first", "4401", {{60000, 8}, {60000, 4}}, 100000, 12500},
      {"hours change, half day first", "4401", {{60000, 4}, {60000, 8}}, 100000, 12500},
      // 4 hours alone: 50,000 of 120,000, 6,250.
      {"half a day", "4401", {{120000, 4}}, 50000, 6250},
      // A correction larger than the month's base: 30,000 - 50,000 is below nothing, no
      // allowance (not 12.5 % of -20,000 = -2,500).
      {"a correction below nothing", "4401", {{30000, 8}, {-50000, 8}}, 0, 0},
      // "4407" at 27 %: 40,000 + 70,000 = 110,000 over the ceiling, 27,000.
      {"group B over the ceiling", "4407", {{40000, 8}, {70000, 8}}, 100000, 27000},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const SzochoKedvezmenyTipus* tipus = SzochoKedvezmenyTetele(e.kod);
    ASSERT_NE(tipus, nullptr);
    const SzochoHaviKedvezmeny h = SzochoKedvezmenyHonapja(*tipus, e.sorok);
    EXPECT_EQ(h.alap, e.alap);
    EXPECT_EQ(h.osszeg, e.osszeg);
  }
}

// Sheet M12 of a "4407" month (27 %, ceiling 100,000 on 8 hours).
//  - The payroll took 1,000 of the month's 27,000 (an amount typed lower): the base declared is
//    the one 1,000 covers, 1,000 / 27 % = 3,703.7 -> 3,704 (to the nearest forint, not cut to
//    3,703); 24032 = 27,000 - 27 % of 3,704 (1,000.08 -> 1,000) = 26,000.
//  - 100,000 with its 27,000 and a correction of -150,000 with -40,500: the month's base is below
//    nothing, so none is declared covered (not -13,500 / 27 % = -50,000).
TEST(SzochoBevallas, SheetM12DeclaresTheBaseTheAllowanceTakenCovers) {
  struct Szamf {
    double TBalap, szocado, sorAlap, sorErtek;
  };
  struct Eset {
    const char* nev;
    std::vector<Szamf> szamfejtesek;
    double alap, kedvezmeny, felett;
  };
  const Eset esetek[] = {
      {"less taken than the month allows", {{100000, 27000, 100000, 1000}}, 3704, 1000, 26000},
      {"a correction below the month's base",
       {{100000, 27000, 100000, 27000}, {-150000, -40500, -150000, -40500}},
       0,
       -13500,
       0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<BJtype> eredmenyek;
    std::vector<JRtype> tetelek;
    for (size_t i = 0; i < e.szamfejtesek.size(); ++i) {
      const Szamf& s = e.szamfejtesek[i];
      BJtype r;
      r.ssz = r.jvssz = r.JVMssz = 1;
      r.hanyadik = static_cast<int32_t>(i) + 1;
      r.TBalap = s.TBalap;
      r.szocado = s.szocado;
      eredmenyek.push_back(r);
      JRtype t = Munkaltatoi("4407", 4, 27, 1);
      t.ssz = t.jvssz = t.JVMssz = 1;
      t.hanyadik = r.hanyadik;
      t.sz_alap = s.sorAlap;
      t.sz_ert = s.sorErtek;
      tetelek.push_back(t);
    }
    SzochoHonap h;
    for (const BJtype& r : eredmenyek) h.eredmenyek.push_back(&r);
    for (const JRtype& t : tetelek) h.tetelek.push_back(&t);
    ASSERT_EQ(SzochoLapja(h), SzochoLap::M12);
    const SzochoKedvezmenyLap l = SzochoKedvezmenyLapja(h, [](int32_t) { return 8.0; });
    EXPECT_EQ(l.alap, e.alap);
    EXPECT_EQ(l.kedvezmeny, e.kedvezmeny);
    EXPECT_EQ(l.felett, e.felett);
  }
}

}  // namespace

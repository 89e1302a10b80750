// A social contribution tax allowance valued by the calculation and then reported on the 1508
// return: the allowance the payslip carries is the rate on the base up to the ceiling the return
// reports, and the return taxes the base above that same ceiling, on a full day and on part of one.
#include <gtest/gtest.h>

#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "tests/taxexport/Bevallas1508Kit.h"

namespace {

class SzochoKedvezmenyEgyezes : public Bevallas1508 {
 protected:
  // The allowance line `kod` at `erteke` % with the wage table's maximum `hmax`, valued by the
  // employer-charges step for the job entry `munka` of relationship 1/1 at `TBalap`.
  JRtype Ertekelt(const JVMtype& munka, const std::string& kod, double erteke, double hmax, double TBalap) {
    ValasztottJogviszony v;
    v.dolgozo = dolgozok.back();
    v.jogviszony = jogviszonyok.back();
    v.munka = munka;
    SzamfejtesKornyezet sz = UjSzamfejtes(v, 3);
    SzkriptesKerdes kerdes;
    sz.kerdes = &kerdes;
    sz.eredmeny.TBalap = TBalap;
    JRtype t;
    t.kod = BalraIgazit(kod, 8);
    t.foglalk = true;
    t.mibol = 8;
    t.szamol = 4;  // on the TB base
    t.egyseg = 1;  // %
    t.erteke = erteke;
    t.szorzo = 1;
    t.hmax = hmax;
    sz.tetelek = {t};
    sz.jelolt = {true};
    UtanaFizetendok(sz, false);
    JRtype ertekelt = sz.tetelek.front();
    ertekelt.ssz = ertekelt.jvssz = ertekelt.hanyadik = 1;
    ertekelt.JVMssz = munka.JVMssz;
    return ertekelt;
  }

  // The allowance fields of the return, 24015 to 24032, as written.
  std::vector<std::string> KedvezmenyMezok() const {
    std::vector<std::string> lap;
    for (const char* m : {"24015[1]", "24016[1]", "24017[1]", "24018[1]", "24019[1]", "24020[1]", "24026[1]",
                          "24028[1]", "24032[1]"})
      if (const std::string v = Ertek(Dolgozoi(1), m); v != "<nincs>") lap.push_back(std::string(m) + "=" + v);
    return lap;
  }
};

// The wage table's rates and maxima as shipped ("4404" 12.5 % up to 12,500, "4411" 27 % up to
// 27,000, "4412" 14.5 % up to 14,500, "4413" 12.5 % up to 12,500); minimum wage 105,000.
//   4404, 8 h, 300,000: ceiling 2 x 105,000 = 210,000; 210,000 x 12.5 % = 26,250; above it
//     90,000 x 27 % = 24,300.
//   4404, 4 h, 300,000: ceiling 4 / 8 x 210,000 = 105,000; 13,125; 195,000 x 27 % = 52,650.
//   4404, 4 h, 80,000: below the 105,000 ceiling: 80,000 x 12.5 % = 10,000, nothing above.
//   4411, 4 h, 150,000: 98,150 on any day; 98,150 x 27 % = 26,500.5 -> 26,501; the return's
//     13.5 % 13,250.25 -> 13,250; 51,850 x 27 % = 13,999.5 -> 14,000.
//   4412, 8 h, 200,000: 125,840; x 14.5 % = 18,246.8 -> 18,247; x 13.5 % = 16,988.4 -> 16,988;
//     74,160 x 27 % = 20,023.2 -> 20,023.
//   4413, 6 h, 150,000: 138,424 on any day; x 12.5 % = 17,303; x 13.5 % = 18,687.24 -> 18,687;
//     11,576 x 27 % = 3,125.52 -> 3,126.
TEST_F(SzochoKedvezmenyEgyezes, PayslipAndReturnTakeOneCeiling) {
  struct Eset {
    const char* nev;
    const char* kod;
    double napiora, erteke, hmax, TBalap, kedvezmeny;
    std::vector<std::string> lap;  // 24015 to 24032 of the return
  } const esetek[] = {
      {"4404 full day", "4404", 8, 12.5, 12500, 300000, 26250,
       {"24015[1]=210000", "24016[1]=26250", "24032[1]=24300"}},
      {"4404 half day", "4404", 4, 12.5, 12500, 300000, 13125,
       {"24015[1]=105000", "24016[1]=13125", "24032[1]=52650"}},
      {"4404 half day below its ceiling", "4404", 4, 12.5, 12500, 80000, 10000,
       {"24015[1]=80000", "24016[1]=10000", "24032[1]=0"}},
      {"4411 half day", "4411", 4, 27, 27000, 150000, 26501,
       {"24019[1]=98150", "24020[1]=26501", "24028[1]=13250", "24032[1]=14000"}},
      {"4412 full day", "4412", 8, 14.5, 14500, 200000, 18247,
       {"24019[1]=125840", "24020[1]=18247", "24028[1]=16988", "24032[1]=20023"}},
      {"4413 six hours", "4413", 6, 12.5, 12500, 150000, 17303,
       {"24019[1]=138424", "24020[1]=17303", "24028[1]=18687", "24032[1]=3126"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
    Jogviszony(1, 1, 0);
    Munka(1, 1).napiora = e.napiora;
    Munka(1, 1).hetiora = e.napiora * 5;
    const JRtype t = Ertekelt(Munka(1, 1), e.kod, e.erteke, e.hmax, e.TBalap);
    EXPECT_EQ(t.sz_ert, e.kedvezmeny);

    tetelek = {Tetel(1, 1, "1101", e.TBalap), t};
    eredmenyek = {Eredmeny(1, 1, e.TBalap)};
    Munkaido(3, 1, 1);
    Export();
    EXPECT_EQ(KedvezmenyMezok(), e.lap);
  }
}

// March on two job entries, 8 hours to the 15th and 4 from the 16th, with one calculation, on the
// 8-hour entry: a "4401" line (12.5 % up to 12,500) at 150,000 takes 100,000 x 8 / 8 = 100,000 as
// its ceiling, 12,500, on the payslip and on the return (12.5 % of it 12,500, 50,000 x 27 % =
// 13,500 above it), whichever entry is in force at the month's end or first on file.
TEST_F(SzochoKedvezmenyEgyezes, TheCeilingFollowsTheCalculationsOwnJobEntry) {
  for (const bool negyOrasElol : {false, true}) {
    SCOPED_TRACE(negyOrasElol ? "4-hour entry first on file" : "8-hour entry first on file");
    Ures();
    const JRtype t = Ertekelt(KetMunkaMarciusban(negyOrasElol).nyolc, "4401", 12.5, 12500, 150000);
    EXPECT_EQ(t.sz_ert, 12500);

    tetelek = {Tetel(1, 1, "1101", 150000), t};
    eredmenyek = {Eredmeny(1, 1, 150000)};
    Munkaido(3, 1, 1);
    Export();
    EXPECT_EQ(KedvezmenyMezok(),
              (std::vector<std::string>{"24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=13500"}));
  }
}

}  // namespace

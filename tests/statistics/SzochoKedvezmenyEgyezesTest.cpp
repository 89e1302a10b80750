// A social contribution tax allowance valued by the calculation and then reported on the 1508
// return: the allowance the payslip carries is its group's rate on the base up to the ceiling the
// return reports, which is the return's own allowance figure, and the return taxes the base above
// that same ceiling, on a full day and on part of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "core/print/NyomtUnit.h"
#include "kit/FaultSweep.h"
#include "payroll/engine/HaviUjraszamolas.h"
#include "payroll/engine/MunkaFajl.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "payout/transfers/UtalasTabla.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/calculation/THMIDtorlesForm.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/HaviAlapminimum.h"
#include "payroll/engine/HaviSzochoDontes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"
#include "statistics/taxes/JarulekAdoTabla.h"
#include "statistics/yearly/SzakkTabla.h"
#include "payroll/results/NettoKifizetes.h"
#include "statistics/yearly/SzochoTabla.h"
#include "tests/payout/UtalasAdatok.h"
#include "tests/statistics/MunkaltatoiTerhek.h"
#include "tests/taxexport/Bevallas1508Kit.h"
#include "maintenance/closing/HaviZaras.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "payout/transfers/MitHovaUtaljak.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "payroll/engine/LeadottHonapok.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "core/settings/AlapBeallitasok.h"
#include "masterdata/jobentries/MunkaBejegyzesek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"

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
    // A case of its own: no calculation of the month recorded before it.
    kit::WriteRecords<JRtype>(BERDutvonal(3), {});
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

  // What an employee's file of the return declares: the social contribution tax (M05 and each
  // page's M11 or M12), the allowances, and the tax payable the form works out of them: M05's tax,
  // on each page the tax above the allowance (24032) with 27 % of the allowance's base less the
  // allowance (group B's value is its allowance), and a START page's 10 % and 20 % and the tax on
  // the rest (23723, 23725, 23751).
  struct Bevallott {
    double ado = 0, kedvezmeny = 0, fizetendo = 0;
  };
  static Bevallott Bevallasbol(const std::string& fajl) {
    std::map<int, std::map<int, double>> lapok;  // page, field, value
    Bevallott b;
    for (const std::string& s : Sorok(fajl)) {
      const size_t zj = s.find('['), eq = s.find('=');
      if (s.starts_with("23607=")) b.ado = b.fizetendo = SzamErtek(s.substr(6));
      if (zj == std::string::npos || eq == std::string::npos || eq < zj) continue;
      lapok[std::stoi(s.substr(zj + 1))][std::stoi(s.substr(0, zj))] = SzamErtek(s.substr(eq + 1));
    }
    for (auto& [lap, m] : lapok) {
      const double kedv = m[24016] + m[24026] + m[24028];
      b.ado += m[23772] + m[23639];
      b.kedvezmeny += kedv;
      b.fizetendo += m[24032] + Kerekit(0, (m[24015] + m[24017] + m[24019]) * 0.27) - kedv;
      b.fizetendo += m[23751] + m[23723] + m[23725];
    }
    return b;
  }

  // The transfers' social contribution tax of an employee's recorded month: the tax less the
  // rehabilitation card's 27 %, the other allowances and the START lines.
  double Atutalando(int32_t ssz) const {
    double s = 0;
    for (const BJtype& r : eredmenyek)
      if (r.ssz == ssz) s += r.szocado - Kerekit(0, r.RehabKedvAlap * 0.27) - r.EgyebSzochoKedv;
    for (const JRtype& t : tetelek)
      if (t.ssz == ssz && (t.kod.starts_with("4301") || t.kod.starts_with("4302"))) s -= t.sz_ert;
    return s;
  }

  // The yearly table's "Ténylegesen fizetendő" of the year, its last column.
  static std::string EvesFizetendo() {
    NyomtatasKezdes();
    SzochoNyomtatas(SzochoGyujtes(""), 56);
    NyomtatasVege();
    std::istringstream lap(kit::PrintFileText(NyomtatFajlNev()));
    std::string fizetendo;
    for (std::string s; std::getline(lap, s);)
      if (s.find("Ténylegesen fizetendő") != std::string::npos) fizetendo = s;
    return fizetendo;
  }

  // One calculation of a case: the relationship, the job entry (1, or 2 from the 16th), the gross
  // lines, sick-leave pay kept out, the allowance line as the wage table gives it and the card.
  struct Szamf {
    Szamf(int32_t jv, int32_t jvm, std::vector<std::pair<std::string, double>> b, double beteg = 0,
          std::string k = "", double e = 20, double h = 0, terhek::Kartya c = {})
        : jvssz(jv), JVMssz(jvm), brutto(std::move(b)), betegsz(beteg), kod(std::move(k)), erteke(e), hmax(h),
          kartya(c) {}
    int32_t jvssz, JVMssz;
    std::vector<std::pair<std::string, double>> brutto;
    double betegsz;
    std::string kod;
    double erteke, hmax;
    terhek::Kartya kartya;
  };
  // Records the calculations of employee `ssz` in the order given, each valued by the payroll's
  // step while the ones before it stand recorded in the month's files; the messages are kept.
  void Rogzites(int32_t ssz, const std::vector<Szamf>& szamfejtesek, std::vector<std::string>& uzenetek) {
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    for (const Szamf& sf : szamfejtesek) {
      const JVtype* jv = nullptr;
      for (const JVtype& j : jogviszonyok)
        if (j.ssz == ssz && j.jvssz == sf.jvssz) jv = &j;
      const JVMtype* munka = nullptr;
      for (const JVMtype& m : munkak)
        if (m.ssz == ssz && m.jvssz == sf.jvssz && m.JVMssz == sf.JVMssz) munka = &m;
      int32_t hanyadik = 1;
      for (const BJtype& r : eredmenyek) hanyadik += r.ssz == ssz && r.jvssz == sf.jvssz;
      SzkriptesKerdes kerdes;
      const terhek::Szamfejtett sz = terhek::MunkaltatoiTerhek(*Dolgozoja(ssz), *jv, *munka, k.honap, hanyadik,
                                                               sf.brutto, sf.betegsz, sf.kod, sf.erteke, sf.hmax,
                                                               sf.kartya, &kerdes);
      uzenetek.insert(uzenetek.end(), kerdes.elhangzott.begin(), kerdes.elhangzott.end());
      eredmenyek.push_back(sz.eredmeny);
      tetelek.insert(tetelek.end(), sz.tetelek.begin(), sz.tetelek.end());
      // The step reads only the employee's own records of the month.
      std::vector<BJtype> sajatEredmenyek;
      for (const BJtype& r : eredmenyek)
        if (r.ssz == ssz) sajatEredmenyek.push_back(r);
      std::vector<JRtype> sajatTetelek;
      for (const JRtype& t : tetelek)
        if (t.ssz == ssz) sajatTetelek.push_back(t);
      kit::WriteRecords(BERJutvonal(k.honap), sajatEredmenyek);
      kit::WriteRecords(BERDutvonal(k.honap), sajatTetelek);
      HonapDontes(*jv);
    }
  }
  // What the recording then does: the month decides every calculation's share of it.
  void HonapDontes(const JVtype& jv) {
    std::vector<HaviSzamfejtes> h;
    std::vector<JRtype> masok;
    for (const BJtype& r : eredmenyek)
      if (r.ssz == jv.ssz && r.jvssz == jv.jvssz) {
        HaviSzamfejtes sz{r, {}, 0};
        for (const JVMtype& m : munkak)
          if (m.ssz == r.ssz && m.jvssz == r.jvssz && m.JVMssz == r.JVMssz) sz.napiora = m.napiora;
        for (const JRtype& t : tetelek)
          if (t.ssz == r.ssz && t.jvssz == r.jvssz && t.hanyadik == r.hanyadik) sz.tetelek.push_back(t);
        h.push_back(sz);
      }
    for (const JRtype& t : tetelek)
      if (t.ssz != jv.ssz || t.jvssz != jv.jvssz) masok.push_back(t);
    HaviDontesAlapja a;
    a.jogviszony = jv;
    a.config = CONFIGrek;
    a.adoszam = PELTArek.adosz;
    a.honap = k.honap;
    SzochoHonapDontese(h, a);
    size_t i = 0;
    for (BJtype& r : eredmenyek)
      if (r.ssz == jv.ssz && r.jvssz == jv.jvssz) r = h[i++].eredmeny;
    for (const HaviSzamfejtes& sz : h) masok.insert(masok.end(), sz.tetelek.begin(), sz.tetelek.end());
    tetelek = std::move(masok);
  }
  const DOLGOZOKtype* Dolgozoja(int32_t ssz) const {
    for (const DOLGOZOKtype& d : dolgozok)
      if (d.ssz == ssz) return &d;
    return nullptr;
  }

  // The lines of an employee's file that declare the social contribution tax.
  std::vector<std::string> SzochoSorai(int32_t ssz) const {
    std::vector<std::string> kapott;
    for (const std::string& s : Sorok(Dolgozoi(ssz)))
      for (const char* m : {"23606=", "23607=", "23638[", "23639[", "23597[", "23598[", "23723[", "23751[", "23771[",
                            "23772[", "240"})
        if (s.starts_with(m)) kapott.push_back(s);
    return kapott;
  }

  // The allowance fields of the return, 24014 to 24032, as written.
  std::vector<std::string> KedvezmenyMezok() const {
    std::vector<std::string> lap;
    for (const char* m : {"24014[1]", "24015[1]", "24016[1]", "24017[1]", "24018[1]", "24019[1]", "24020[1]", "24026[1]",
                          "24028[1]", "24032[1]"})
      if (const std::string v = Ertek(Dolgozoi(1), m); v != "<nincs>") lap.push_back(std::string(m) + "=" + v);
    return lap;
  }
};

// Every allowance code at a full day and at half a day, on a March gross of 600,000 that is above
// every ceiling, so each ceiling and its following the hours shows. The line comes from a wage
// table whose rate (20 %) and maximum (none) agree with no code: the return's table values it.
// Minimum wage 105,000; tax 27 %, above every ceiling too.
//   Group A, 12.5 % (24017 base, 24018 value, 24026 allowance):
//     100,000 ceiling: 12,500; above it 500,000 x 27 % = 135,000.
//     half a day, 50,000: 6,250; 550,000 x 27 % = 148,500.
//     4406 does not follow the hours: 100,000 on half a day too.
//   Group B, 27 % (24015 base, 24016 value):
//     100,000: 27,000; 135,000 above. Half a day 50,000: 13,500; 148,500 above (4405: 100,000).
//     4404, two minimum wages 210,000: 56,700; 390,000 x 27 % = 105,300.
//       half a day 105,000: 28,350; 495,000 x 27 % = 133,650.
//     4410, 500,000: 135,000; 100,000 x 27 % = 27,000. Half a day 250,000: 67,500; 350,000 x 27 % = 94,500.
//     4416, 200,000: 54,000; 400,000 x 27 % = 108,000. Half a day 100,000: 27,000; 500,000 x 27 % = 135,000.
//   Group C, 13.5 % (24019 base, 24020 value, 24028 allowance), fixed ceilings on any day:
//     4411, 98,150: 13,250.25 -> 13,250; the payroll charges 162,000 - 13,250 = 148,750, and the
//       sheet's 27 % of 98,150 (26,500.5 -> 26,501) less 13,250 is 13,251, so 24032 = 135,499 (the
//       135,499.5 of 501,850 rounded on its own would declare a forint more than was charged).
//     4412, 125,840: 16,988.4 -> 16,988; 474,160 x 27 % = 128,023.2 -> 128,023.
//     4413, 138,424: 18,687.24 -> 18,687; 461,576 x 27 % = 124,625.52 -> 124,626.
// Then the cases of a gross near the ceiling: 4404 on 250,000 at a full day: 56,700, 40,000 x 27 % =
// 10,800 above; on 300,000 at 4 hours: 28,350, 195,000 x 27 % = 52,650; 4401 on 40,000 at 4 hours,
// below its 50,000 ceiling: 5,000, nothing above.
TEST_F(SzochoKedvezmenyEgyezes, EveryAllowanceOnThePayslipIsTheReturnsFigure) {
  struct Eset {
    const char* kod;
    double napiora, TBalap, kedvezmeny;
    std::vector<std::string> lap;  // 24014 to 24032 of the return
  } const esetek[] = {
      {"4401", 8, 600000, 12500, {"24014[1]=05", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4401", 4, 600000, 6250, {"24014[1]=05", "24017[1]=50000", "24018[1]=6250", "24026[1]=6250", "24032[1]=148500"}},
      {"4402", 8, 600000, 12500, {"24014[1]=07", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4402", 4, 600000, 6250, {"24014[1]=07", "24017[1]=50000", "24018[1]=6250", "24026[1]=6250", "24032[1]=148500"}},
      {"4403", 8, 600000, 12500, {"24014[1]=08", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4403", 4, 600000, 6250, {"24014[1]=08", "24017[1]=50000", "24018[1]=6250", "24026[1]=6250", "24032[1]=148500"}},
      {"4404", 8, 600000, 56700, {"24014[1]=04", "24015[1]=210000", "24016[1]=56700", "24032[1]=105300"}},
      {"4404", 4, 600000, 28350, {"24014[1]=04", "24015[1]=105000", "24016[1]=28350", "24032[1]=133650"}},
      {"4405", 8, 600000, 27000, {"24014[1]=10", "24015[1]=100000", "24016[1]=27000", "24032[1]=135000"}},
      {"4405", 4, 600000, 27000, {"24014[1]=10", "24015[1]=100000", "24016[1]=27000", "24032[1]=135000"}},
      {"4406", 8, 600000, 12500, {"24014[1]=10", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4406", 4, 600000, 12500, {"24014[1]=10", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4407", 8, 600000, 27000, {"24014[1]=06", "24015[1]=100000", "24016[1]=27000", "24032[1]=135000"}},
      {"4407", 4, 600000, 13500, {"24014[1]=06", "24015[1]=50000", "24016[1]=13500", "24032[1]=148500"}},
      {"4408", 8, 600000, 27000, {"24014[1]=09", "24015[1]=100000", "24016[1]=27000", "24032[1]=135000"}},
      {"4408", 4, 600000, 13500, {"24014[1]=09", "24015[1]=50000", "24016[1]=13500", "24032[1]=148500"}},
      {"4409", 8, 600000, 12500, {"24014[1]=09", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4409", 4, 600000, 6250, {"24014[1]=09", "24017[1]=50000", "24018[1]=6250", "24026[1]=6250", "24032[1]=148500"}},
      {"4410", 8, 600000, 135000, {"24014[1]=12", "24015[1]=500000", "24016[1]=135000", "24032[1]=27000"}},
      {"4410", 4, 600000, 67500, {"24014[1]=12", "24015[1]=250000", "24016[1]=67500", "24032[1]=94500"}},
      {"4411", 8, 600000, 13250, {"24014[1]=02", "24019[1]=98150", "24020[1]=13250", "24028[1]=13250", "24032[1]=135499"}},
      {"4411", 4, 600000, 13250, {"24014[1]=02", "24019[1]=98150", "24020[1]=13250", "24028[1]=13250", "24032[1]=135499"}},
      {"4412", 8, 600000, 16988, {"24014[1]=02", "24019[1]=125840", "24020[1]=16988", "24028[1]=16988", "24032[1]=128023"}},
      {"4412", 4, 600000, 16988, {"24014[1]=02", "24019[1]=125840", "24020[1]=16988", "24028[1]=16988", "24032[1]=128023"}},
      {"4413", 8, 600000, 18687, {"24014[1]=02", "24019[1]=138424", "24020[1]=18687", "24028[1]=18687", "24032[1]=124626"}},
      {"4413", 4, 600000, 18687, {"24014[1]=02", "24019[1]=138424", "24020[1]=18687", "24028[1]=18687", "24032[1]=124626"}},
      {"4414", 8, 600000, 27000, {"24014[1]=11", "24015[1]=100000", "24016[1]=27000", "24032[1]=135000"}},
      {"4414", 4, 600000, 13500, {"24014[1]=11", "24015[1]=50000", "24016[1]=13500", "24032[1]=148500"}},
      {"4415", 8, 600000, 12500, {"24014[1]=11", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4415", 4, 600000, 6250, {"24014[1]=11", "24017[1]=50000", "24018[1]=6250", "24026[1]=6250", "24032[1]=148500"}},
      {"4416", 8, 600000, 54000, {"24014[1]=13", "24015[1]=200000", "24016[1]=54000", "24032[1]=108000"}},
      {"4416", 4, 600000, 27000, {"24014[1]=13", "24015[1]=100000", "24016[1]=27000", "24032[1]=135000"}},
      {"4417", 8, 600000, 12500, {"24014[1]=15", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500", "24032[1]=135000"}},
      {"4417", 4, 600000, 6250, {"24014[1]=15", "24017[1]=50000", "24018[1]=6250", "24026[1]=6250", "24032[1]=148500"}},
      {"4404", 8, 250000, 56700, {"24014[1]=04", "24015[1]=210000", "24016[1]=56700", "24032[1]=10800"}},
      {"4404", 4, 300000, 28350, {"24014[1]=04", "24015[1]=105000", "24016[1]=28350", "24032[1]=52650"}},
      {"4401", 4, 40000, 5000, {"24014[1]=05", "24017[1]=40000", "24018[1]=5000", "24026[1]=5000", "24032[1]=0"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.kod) + " at " + std::to_string(static_cast<int>(e.napiora)) + " hours on " +
                 std::to_string(static_cast<int>(e.TBalap)));
    Ures();
    dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
    Jogviszony(1, 1, 0);
    Munka(1, 1).napiora = e.napiora;
    Munka(1, 1).hetiora = e.napiora * 5;
    const JRtype t = Ertekelt(Munka(1, 1), e.kod, 20, 0, e.TBalap);
    EXPECT_EQ(t.sz_ert, e.kedvezmeny);

    tetelek = {Tetel(1, 1, "1101", e.TBalap), t};
    eredmenyek = {Eredmeny(1, 1, e.TBalap)};
    eredmenyek[0].EgyebSzochoKedv = t.sz_ert;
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
    eredmenyek[0].EgyebSzochoKedv = t.sz_ert;
    Munkaido(3, 1, 1);
    Export();
    EXPECT_EQ(KedvezmenyMezok(),
              (std::vector<std::string>{"24014[1]=05", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500",
                                        "24032[1]=13500"}));
  }
}

// The payroll's social contribution tax of each employee and month against what the month's
// return declares, one employee's case a month (H = daily hours; minimum wage 105,000; tax 27 %):
//  January, two relationships: 200,000 with "4401" (H 8: 12.5 % of 100,000 = 12,500; tax 54,000)
//    and 100,000 without an allowance (27,000): payable 54,000 - 12,500 + 27,000 = 68,500. M05
//    carries the second, 100,000 / 27,000; M12 the first, 100,000 x 27 % = 27,000 above the ceiling.
//  February, two calculations: "4404" at H 6 on 240,000 (ceiling 6 / 8 x 210,000 = 157,500, 27 %
//    of it 42,525) and a one-off bonus "1154" of 100,000: M12 23771 340,000, 23772 64,800 + 27,000 =
//    91,800, 24015 157,500, 24016 42,525, 24032 (340,000 - 157,500) x 27 % = 49,275.
//  March, a bonus kept out of the allowance: "4404" (H 8, ceiling 210,000) on 150,000 of wage and a
//    "1154" bonus of 100,000: base 150,000, 40,500; 24032 100,000 x 27 % = 27,000 of 67,500.
//  April, sick-leave pay kept out ("Kedvezmény számítási alapba ne számolja bele a
//    betegszabadságot"): "4405" (100,000 on any day) at H 4 on 104,000 with 14,000 of sick-leave pay:
//    base 90,000, 24,300; 24032 14,000 x 27 % = 3,780 of 28,080.
//  May, group C: "4411" (98,150) on 110,000 with 20,000 of sick-leave pay: base 90,000, 13.5 % =
//    12,150; 24032 20,000 x 27 % = 5,400; payable 29,700 - 12,150 = 17,550.
//  June, group A with a bonus: "4401" (H 8) on 80,000 and a "1154" of 20,000: base 80,000, 12.5 % =
//    10,000; 24032 5,400; payable 27,000 - 10,000 = 17,000.
// The yearly table's payable is then the twelve returns' sum: 68,500 + 49,275 + 27,000 + 3,780 +
// 17,550 + 17,000 = 183,105.
TEST_F(SzochoKedvezmenyEgyezes, EveryForintOfTaxThePayrollChargesIsOnTheReturn) {
  CONFIGrek.bsz44 = 2;
  const char* nevek[] = {"Ács", "Bodnár", "Csonka", "Dér", "Erdős", "Fehér"};
  for (int32_t ssz = 1; ssz <= 6; ++ssz) {
    dolgozok.push_back(Dolgozo(ssz, nevek[ssz - 1], "Anna"));
    Jogviszony(ssz, 1, 0);
  }
  Jogviszony(1, 2, 0, "0-20-150101-002");
  Munka(2, 1).napiora = 6;
  Munka(4, 1).napiora = 4;
  for (int32_t ssz : {2, 4}) Munka(ssz, 1).hetiora = Munka(ssz, 1).napiora * 5;

  std::map<int, std::vector<terhek::Szamfejtett>> honapok;
  auto szamfejt = [&](int ho, int32_t ssz, int32_t jvssz, int32_t hanyadik,
                      const std::vector<std::pair<std::string, double>>& brutto, double betegsz, const char* kod) {
    const JVtype* jv = nullptr;
    for (const JVtype& j : jogviszonyok)
      if (j.ssz == ssz && j.jvssz == jvssz) jv = &j;
    honapok[ho].push_back(terhek::MunkaltatoiTerhek(dolgozok[static_cast<size_t>(ssz - 1)], *jv, Munka(ssz, jvssz),
                                                    ho, hanyadik, brutto, betegsz, kod));
  };
  szamfejt(1, 1, 1, 1, {{"1101", 200000}}, 0, "4401");
  szamfejt(1, 1, 2, 1, {{"1101", 100000}}, 0, "");
  szamfejt(2, 2, 1, 1, {{"1101", 240000}}, 0, "4404");
  szamfejt(2, 2, 1, 2, {{"1154", 100000}}, 0, "");
  szamfejt(3, 3, 1, 1, {{"1101", 150000}, {"1154", 100000}}, 0, "4404");
  szamfejt(4, 4, 1, 1, {{"1101", 104000}}, 14000, "4405");
  szamfejt(5, 5, 1, 1, {{"1101", 110000}}, 20000, "4411");
  szamfejt(6, 6, 1, 1, {{"1101", 80000}, {"1154", 20000}}, 0, "4401");

  // The sheets of each month's case, worked above.
  const std::map<int, std::vector<std::string>> lapok = {
      {1, {"23606=100000", "23607=27000", "23771[1]=200000", "23772[1]=54000", "24014[1]=05", "24017[1]=100000",
           "24018[1]=12500", "24026[1]=12500", "24032[1]=27000"}},
      {2, {"23771[1]=340000", "23772[1]=91800", "24014[1]=04", "24015[1]=157500", "24016[1]=42525",
           "24032[1]=49275"}},
      {3, {"23771[1]=250000", "23772[1]=67500", "24014[1]=04", "24015[1]=150000", "24016[1]=40500",
           "24032[1]=27000"}},
      {4, {"23771[1]=104000", "23772[1]=28080", "24014[1]=10", "24015[1]=90000", "24016[1]=24300", "24032[1]=3780"}},
      {5, {"23771[1]=110000", "23772[1]=29700", "24014[1]=02", "24019[1]=90000", "24020[1]=12150",
           "24028[1]=12150", "24032[1]=5400"}},
      {6, {"23771[1]=100000", "23772[1]=27000", "24014[1]=05", "24017[1]=80000", "24018[1]=10000",
           "24026[1]=10000", "24032[1]=5400"}},
  };
  const double fizetendok[] = {68500, 49275, 27000, 3780, 17550, 17000};

  double evesBevallott = 0;
  for (int ho = 1; ho <= 6; ++ho) {
    SCOPED_TRACE("month " + std::to_string(ho));
    Honap(ho);
    eredmenyek.clear();
    tetelek.clear();
    for (const terhek::Szamfejtett& sz : honapok[ho]) {
      eredmenyek.push_back(sz.eredmeny);
      tetelek.insert(tetelek.end(), sz.tetelek.begin(), sz.tetelek.end());
    }
    for (const JVtype& j : jogviszonyok) Munkaido(ho, j.ssz, j.jvssz);
    Export();

    std::vector<std::string> kapott;
    const std::string sajat = Dolgozoi(ho);
    for (const std::string& s : Sorok(sajat))
      for (const char* m : {"23606=", "23607=", "23771[", "23772[", "240"})
        if (s.starts_with(m)) kapott.push_back(s);
    EXPECT_EQ(kapott, lapok.at(ho));

    // Every employee of the month: the return's tax, allowances and payable are the payroll's.
    for (int32_t ssz = 1; ssz <= 6; ++ssz) {
      SCOPED_TRACE("employee " + std::to_string(ssz));
      Bevallott bergyartas;
      for (const BJtype& r : eredmenyek)
        if (r.ssz == ssz) {
          bergyartas.ado += r.szocado;
          bergyartas.kedvezmeny += r.EgyebSzochoKedv;
          bergyartas.fizetendo += r.szocado - r.EgyebSzochoKedv;
        }
      const Bevallott b = Bevallasbol(Dolgozoi(ssz));
      EXPECT_EQ(b.ado, bergyartas.ado);
      EXPECT_EQ(b.kedvezmeny, bergyartas.kedvezmeny);
      EXPECT_EQ(b.fizetendo, bergyartas.fizetendo);
      if (ssz == ho) { EXPECT_EQ(b.fizetendo, fizetendok[ho - 1]); }
      evesBevallott += b.fizetendo;
    }
  }
  EXPECT_EQ(evesBevallott, 183105);

  // The yearly table's "Ténylegesen fizetendő" of the year, its last column.
  NyomtatasKezdes();
  SzochoNyomtatas(SzochoGyujtes(""), 56);
  NyomtatasVege();
  std::istringstream lap(kit::PrintFileText(NyomtatFajlNev()));
  std::string fizetendo;
  for (std::string s; std::getline(lap, s);)
    if (s.find("Ténylegesen fizetendő") != std::string::npos) fizetendo = s;
  EXPECT_TRUE(fizetendo.ends_with(" 183'105")) << fizetendo;
}

// A company's own allowance "44071" copied from "4407" with the catalogue's 27 % and maximum
// 27,000, at 4 hours on 250,000, with the vocational contribution: it takes "4407"'s row. The
// ceiling 100,000 x 4 / 8 = 50,000, so the payslip's allowance is 13,500, and the return reports
// it: 24014 "06", 24015 50,000, 24016 13,500, 24032 (250,000 - 50,000) x 27 % = 54,000, which
// with 27 % of 50,000 less 13,500 is the payroll's 67,500 - 13,500. The vocational contribution
// leaves out the scaled full-time limit 50,000: 1.5 % of 200,000 = 3,000; the return 24274 = 250,
// 24273 = 50 and the yearly table 50,000 / 750 of reduction.
TEST_F(SzochoKedvezmenyEgyezes, ACompanysOwnSubCodeTakesItsCodesRowOnEveryPaper) {
  CONFIGrek.vanszak = true;
  CONFIGrek.szakkny = true;
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Munka(1, 1).napiora = 4;
  Munka(1, 1).hetiora = 20;
  const terhek::Szamfejtett sz = terhek::MunkaltatoiTerhek(dolgozok[0], jogviszonyok[0], Munka(1, 1), 3, 1,
                                                           {{"1101", 250000}}, 0, "44071", 27, 27000);
  EXPECT_EQ(sz.tetelek.back().sz_ert, 13500);
  EXPECT_EQ(sz.eredmeny.EgyebSzochoKedv, 13500);
  EXPECT_EQ(sz.eredmeny.szocado, 67500);
  EXPECT_EQ(sz.eredmeny.SzakkAlapja, 200000);
  EXPECT_EQ(sz.eredmeny.Szakk, 3000);

  eredmenyek = {sz.eredmeny};
  tetelek = sz.tetelek;
  Munkaido(3, 1, 1);
  Export();
  EXPECT_EQ(KedvezmenyMezok(), (std::vector<std::string>{"24014[1]=06", "24015[1]=50000", "24016[1]=13500",
                                                         "24032[1]=54000"}));
  const Bevallott b = Bevallasbol(Dolgozoi(1));
  EXPECT_EQ(b.kedvezmeny, 13500);
  EXPECT_EQ(b.fizetendo, 54000);
  EXPECT_EQ(Ertek(Munkaltatoi(), "24274"), "250");
  EXPECT_EQ(Ertek(Munkaltatoi(), "24273"), "50");

  const auto tabla = SzakkGyujtes(SzakkOpciok{});
  ASSERT_EQ(tabla.sorok.size(), 1u);
  EXPECT_EQ(tabla.sorok[0].kedvAlap[2], 50000);
  EXPECT_EQ(tabla.sorok[0].kedvezmeny[2], 750);
}

// Every case of a month the payroll charges and the return declares, each employee's March worked
// by hand (tax 27 %; H the daily hours; the allowance as the return's table gives it), recorded in
// the order given and, where there are two calculations, in the other order too: the transfers'
// payable, the return's payable and the yearly table agree to the forint with the figure worked.
TEST_F(SzochoKedvezmenyEgyezes, EveryCaseIsDeclaredAsThePayrollChargesIt) {
  using Sf = Szamf;
  struct Eset {
    const char* nev;
    std::vector<std::pair<int32_t, int32_t>> jogviszonyok;  // jvssz, START/REHAB mode
    std::vector<double> orak;                               // relationship 1's entries: H to the 15th, then
    std::vector<Sf> szamfejtesek;
    double fizetendo;
    std::vector<std::string> lap, forditva;  // the file's tax lines; in the other order when they differ
    const char* uzenet;
    double fizetendoForditva = -1;  // recorded the other way round, when it differs
  };
  const Sf alap120{1, 1, {{"1101", 120000}}, 0, "4401"};
  const std::vector<Eset> esetek = {
      // 200,000 with "4401" (12.5 % of 100,000 = 12,500 of 54,000) and 100,000 alone (27,000): 68,500;
      // M12 carries 100,000 x 27 % above the ceiling, M05 the other relationship.
      {"a second relationship beside an allowance", {{1, 0}, {2, 0}}, {8},
       {{1, 1, {{"1101", 200000}}, 0, "4401"}, {2, 1, {{"1101", 100000}}}}, 68500,
       {"23606=100000", "23607=27000", "23771[1]=200000", "23772[1]=54000", "24014[1]=05", "24017[1]=100000",
        "24018[1]=12500", "24026[1]=12500", "24032[1]=27000"}, {}, nullptr},
      // "4404" at H 6 (6 / 8 x 210,000 = 157,500, 42,525) on 240,000 and a bonus of 100,000 apart:
      // 91,800 - 42,525 = 49,275 = 182,500 x 27 %.
      {"a bonus on a second calculation", {{1, 0}}, {6},
       {{1, 1, {{"1101", 240000}}, 0, "4404"}, {1, 1, {{"1154", 100000}}}}, 49275,
       {"23771[1]=340000", "23772[1]=91800", "24014[1]=04", "24015[1]=157500", "24016[1]=42525", "24032[1]=49275"},
       {}, nullptr},
      // "1154" is kept out of the allowance's base: 150,000 of 250,000, 40,500 of 67,500.
      {"a bonus kept out of the allowance", {{1, 0}}, {8},
       {{1, 1, {{"1101", 150000}, {"1154", 100000}}, 0, "4404"}}, 27000,
       {"23771[1]=250000", "23772[1]=67500", "24014[1]=04", "24015[1]=150000", "24016[1]=40500", "24032[1]=27000"},
       {}, nullptr},
      // Sick-leave pay kept out: "4405" on 90,000 of 104,000, 24,300 of 28,080.
      {"sick-leave pay kept out", {{1, 0}}, {4}, {{1, 1, {{"1101", 104000}}, 14000, "4405"}}, 3780,
       {"23771[1]=104000", "23772[1]=28080", "24014[1]=10", "24015[1]=90000", "24016[1]=24300", "24032[1]=3780"},
       {}, nullptr},
      // A company's "44071" copied from "4407" at 27 % up to 27,000, H 4: 50,000, 13,500 of 67,500.
      {"a company's own sub-code", {{1, 0}}, {4}, {{1, 1, {{"1101", 250000}}, 0, "44071", 27, 27000}}, 54000,
       {"23771[1]=250000", "23772[1]=67500", "24014[1]=06", "24015[1]=50000", "24016[1]=13500", "24032[1]=54000"},
       {}, nullptr},
      // A "4499" copied from "4407": no row of the return's table, no allowance; M05 declares 67,500.
      {"an allowance code no return carries", {{1, 0}}, {8}, {{1, 1, {{"1101", 250000}}, 0, "4499", 27, 27000}},
       67500, {"23606=250000", "23607=67500"}, {},
       "A(z) 4499 szocho kedvezmény kód nem szerepel a bevallás kedvezménytáblájában, nem érvényesítem!"},
      // 120,000 with "4401" and a correction of -50,000: the month's base is 70,000, 8,750 of
      // 18,900, 10,150 payable, nothing above the ceiling.
      {"a negative correction beside an allowance", {{1, 0}}, {8},
       {alap120, {1, 1, {{"1101", -50000}}, 0, "4401"}}, 10150,
       {"23771[1]=70000", "23772[1]=18900", "24014[1]=05", "24017[1]=70000", "24018[1]=8750", "24026[1]=8750",
        "24032[1]=0"}, {}, nullptr},
      // 8 hours to the 15th, 4 from the 16th, 60,000 on each entry: 120,000, of which the month's
      // ceiling (the 8-hour 100,000) takes 100,000, 12,500 of 32,400; 20,000 x 27 % above it.
      {"the hours change in the month", {{1, 0}}, {8, 4},
       {{1, 1, {{"1101", 60000}}, 0, "4401"}, {1, 2, {{"1101", 60000}}, 0, "4401"}}, 19900,
       {"23771[1]=120000", "23772[1]=32400", "24014[1]=05", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500",
        "24032[1]=5400"}, {}, nullptr},
      // "4401" on 150,000 and "4407" on 100,000: one allowance a month, the first recorded. "4401"
      // first: 12.5 % of 100,000 = 12,500, 67,500 - 12,500 = 55,000, 24032 150,000 x 27 % =
      // 40,500. "4407" first: 27 % of 100,000 = 27,000, 40,500 payable, 24032 40,500.
      {"two allowance codes on two calculations", {{1, 0}}, {8},
       {{1, 1, {{"1101", 150000}}, 0, "4401"}, {1, 1, {{"1101", 100000}}, 0, "4407", 27, 27000}}, 55000,
       {"23771[1]=250000", "23772[1]=67500", "24014[1]=05", "24017[1]=100000", "24018[1]=12500", "24026[1]=12500",
        "24032[1]=40500"},
       {"23771[1]=250000", "23772[1]=67500", "24014[1]=06", "24015[1]=100000", "24016[1]=27000", "24032[1]=40500"},
       "szocho kedvezmény egy jogviszonyon egy hónapban együttesen nem vehető igénybe!", 40500},
      // A START card (17 % off 150,000 = 25,500) takes the month; the allowance is not granted:
      // 40,500 - 25,500 = 15,000, which is 10 % of the card's base.
      {"an allowance beside a START card", {{1, 1}}, {8},
       {{1, 1, {{"1101", 150000}}, 0, "4407", 27, 27000, {150000, 0}}}, 15000,
       {"23638[1]=150000", "23639[1]=40500", "23597[1]=150000", "23598[1]=25500", "23723[1]=15000", "23751[1]=0"},
       {}, "A(z) 4407 szocho kedvezmény a START vagy REHAB kártya kedvezménye mellett nem vehető igénybe"},
      // A rehabilitation card's 27 % of 100,000 takes the whole tax; the allowance is not granted.
      {"an allowance beside a rehabilitation card", {{1, 6}}, {8},
       {{1, 1, {{"1101", 100000}}, 0, "4401", 20, 0, {0, 100000}}}, 0,
       {"24014[1]=03", "23771[1]=100000", "23772[1]=27000", "24015[1]=100000", "24016[1]=27000", "24032[1]=0"}, {},
       "A(z) 4401 szocho kedvezmény a START vagy REHAB kártya kedvezménye mellett nem vehető igénybe"},
      // "4416" up to 200,000 (54,000); the 50,000 above it at the full 27 %: 13,500.
      {"the doctoral allowance above its ceiling", {{1, 0}}, {8}, {{1, 1, {{"1101", 250000}}, 0, "4416"}}, 13500,
       {"23771[1]=250000", "23772[1]=67500", "24014[1]=13", "24015[1]=200000", "24016[1]=54000", "24032[1]=13500"},
       {}, nullptr},
      {"the doctoral allowance and a bonus apart", {{1, 0}}, {8},
       {{1, 1, {{"1101", 200000}}, 0, "4416"}, {1, 1, {{"1154", 50000}}}}, 13500,
       {"23771[1]=250000", "23772[1]=67500", "24014[1]=13", "24015[1]=200000", "24016[1]=54000", "24032[1]=13500"},
       {}, nullptr},
      // "4411" on 200,000: 13.5 % of 98,150 = 13,250.25 -> 13,250 of 54,000, 40,750 payable. The
      // sheet's 27 % of 98,150 is 26,500.5 -> 26,501, so 24032 = 40,750 - (26,501 - 13,250) = 27,499.
      {"a forint rounded on the sheet", {{1, 0}}, {8}, {{1, 1, {{"1101", 200000}}, 0, "4411"}}, 40750,
       {"23771[1]=200000", "23772[1]=54000", "24014[1]=02", "24019[1]=98150", "24020[1]=13250", "24028[1]=13250",
        "24032[1]=27499"}, {}, nullptr},
  };

  CONFIGrek.bsz44 = 2;
  struct Futas {
    const Eset* e;
    bool forditva;
    int32_t ssz;
    std::vector<std::string> uzenetek;
  };
  std::vector<Futas> futasok;
  int32_t ssz = 0;
  for (const Eset& e : esetek)
    for (bool forditva : {false, true}) {
      if (forditva && e.szamfejtesek.size() < 2) continue;
      ++ssz;
      dolgozok.push_back(Dolgozo(ssz, "Dolgozó", std::to_string(ssz)));
      for (auto [jvssz, jvfajt] : e.jogviszonyok) {
        JVtype& jv = Jogviszony(ssz, jvssz, 0, "0-20-150101-00" + std::to_string(jvssz));
        jv.jvfajt = jvfajt;
        jv.spkezd = "2015.01.01";
        jv.spvege = "2016.12.31";
        Munka(ssz, jvssz).napiora = jvssz == 1 ? e.orak[0] : 8;
        Munka(ssz, jvssz).hetiora = Munka(ssz, jvssz).napiora * 5;
      }
      if (e.orak.size() > 1) {
        JVMtype& elso = Munka(ssz, 1);
        elso.JVMvege = "2015.03.15";
        JVMtype masodik = elso;
        masodik.JVMssz = 2;
        masodik.JVMkezd = "2015.03.16";
        masodik.JVMvege = kUresDatum;
        masodik.napiora = e.orak[1];
        masodik.hetiora = e.orak[1] * 5;
        munkak.push_back(masodik);
      }
      futasok.push_back({&e, forditva, ssz, {}});
    }
  for (Futas& f : futasok) {
    std::vector<Sf> sorrend = f.e->szamfejtesek;
    if (f.forditva) std::reverse(sorrend.begin(), sorrend.end());
    Rogzites(f.ssz, sorrend, f.uzenetek);
  }
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();

  double osszesen = 0;
  for (const Futas& f : futasok) {
    SCOPED_TRACE(std::string(f.e->nev) + (f.forditva ? ", recorded the other way round" : ""));
    const double fizetendo = f.forditva && f.e->fizetendoForditva >= 0 ? f.e->fizetendoForditva : f.e->fizetendo;
    EXPECT_EQ(Atutalando(f.ssz), fizetendo);
    EXPECT_EQ(Bevallasbol(Dolgozoi(f.ssz)).fizetendo, fizetendo);
    EXPECT_EQ(SzochoSorai(f.ssz), f.forditva && !f.e->forditva.empty() ? f.e->forditva : f.e->lap);
    if (f.e->uzenet) {
      // The message names every allowance code of the case.
      bool volt = false;
      for (const std::string& u : f.uzenetek) {
        bool mind = u.find(f.e->uzenet) != std::string::npos;
        for (const Sf& sf : f.e->szamfejtesek) mind = mind && u.find(sf.kod) != std::string::npos;
        volt = volt || mind;
      }
      EXPECT_TRUE(volt);
    }
    osszesen += fizetendo;
  }
  // 2 x 68,500 + 2 x 49,275 + 27,000 + 3,780 + 54,000 + 67,500 + 2 x 10,150 + 2 x 19,900 + 55,000
  // + 40,500 + 15,000 + 0 + 13,500 + 2 x 13,500 + 40,750
  EXPECT_EQ(osszesen, 639680);
  EXPECT_TRUE(EvesFizetendo().ends_with(" 639'680")) << EvesFizetendo();
}

// A sweep of 240 random employee-months: one or two relationships, an allowance of any row (a
// company's sub-code, a code without a row), a START or rehabilitation card, bonuses kept out,
// sick-leave pay, corrections, a second allowance code, the hours changing in the month, each
// employee's calculations recorded in a random order. The return declares every employee what the
// transfers pay, and the yearly table their sum, to the forint.
TEST_F(SzochoKedvezmenyEgyezes, ARandomSweepOfMonthsDeclaresEveryForintCharged) {
  uint64_t mag = 20150138;
  auto veletlen = [&mag](int n) {  // 0 .. n-1, the same on every platform
    mag = mag * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((mag >> 33) % static_cast<uint64_t>(n));
  };
  const std::vector<int> sorok = SzochoKedvezmenyKodok();
  auto kodot = [&]() -> std::string {
    const int v = veletlen(20);
    if (v < 12) return std::to_string(sorok[static_cast<size_t>(veletlen(static_cast<int>(sorok.size())))]);
    if (v == 12) return "44071";
    if (v == 13) return "4499";
    return "";
  };
  CONFIGrek.bsz44 = 2;
  const double orak[] = {4, 6, 8};
  constexpr int32_t kDolgozok = 240;
  std::vector<std::vector<Szamf>> sorrendek;
  for (int32_t ssz = 1; ssz <= kDolgozok; ++ssz) {
    dolgozok.push_back(Dolgozo(ssz, "Véletlen", std::to_string(ssz)));
    const int32_t jvDb = veletlen(4) == 0 ? 2 : 1;
    std::vector<Szamf> sf;
    for (int32_t jvssz = 1; jvssz <= jvDb; ++jvssz) {
      const int kartya = veletlen(7);  // 0: START, 1: REHAB, else none
      const int32_t jvfajt = kartya == 0 ? 1 + veletlen(5) : kartya == 1 ? 6 : 0;
      JVtype& jv = Jogviszony(ssz, jvssz, 0, "0-20-150101-00" + std::to_string(jvssz));
      jv.jvfajt = jvfajt;
      jv.spkezd = "2015.01.01";
      jv.spvege = "2016.12.31";
      const double H = orak[veletlen(3)];
      Munka(ssz, jvssz).napiora = H;
      Munka(ssz, jvssz).hetiora = H * 5;
      const bool ketMunka = veletlen(8) == 0;
      if (ketMunka) {
        JVMtype& elso = Munka(ssz, jvssz);
        elso.JVMvege = "2015.03.15";
        JVMtype masodik = elso;
        masodik.JVMssz = 2;
        masodik.JVMkezd = "2015.03.16";
        masodik.JVMvege = kUresDatum;
        masodik.napiora = orak[veletlen(3)];
        masodik.hetiora = masodik.napiora * 5;
        munkak.push_back(masodik);
      }
      const std::string kod = kodot();
      // As the card's step takes it: the ceiling, at most the calculation's base (a correction's
      // negative base lowers the card's month as it lowers the tax).
      auto kartyaja = [&](double TBalap) {
        terhek::Kartya k;
        if (jvfajt == 6) k.RehabKedvAlap = std::min(TBalap, 2 * MinimalBer);
        else if (jvfajt != 0) k.ST1alap = std::min(TBalap, (jvfajt == 1 || jvfajt == 5 ? 1.5 : 2) * MinimalBer);
        return k;
      };
      auto szamf = [&](int32_t JVMssz, std::vector<std::pair<std::string, double>> brutto, double betegsz,
                       const std::string& k) {
        double TBalap = 0;
        for (const auto& b : brutto) TBalap += b.second;
        const bool sajat = k == "44071" || k == "4499";
        sf.push_back({jvssz, JVMssz, std::move(brutto), betegsz, k, sajat ? 27.0 : 20.0, sajat ? 27000.0 : 0.0,
                      kartyaja(TBalap)});
      };
      const double ber = 50000 + veletlen(550001);
      const double betegsz = veletlen(10) == 0 ? static_cast<double>(veletlen(static_cast<int>(ber / 4))) : 0;
      std::vector<std::pair<std::string, double>> elso = {{"1101", ber}};
      if (veletlen(5) == 0) elso.push_back({"1154", 10000 + veletlen(200000)});
      szamf(1, elso, betegsz, kod);
      switch (veletlen(6)) {
        case 0: szamf(1, {{"1154", 5000 + veletlen(150000)}}, 0, kod); break;        // a bonus apart
        case 1: szamf(1, {{"1101", -1 - veletlen(static_cast<int>(ber / 2))}}, 0, kod); break;  // a correction
        case 2: szamf(1, {{"1101", 20000 + veletlen(200000)}}, 0, kodot()); break;  // maybe another code
        case 3:
          if (ketMunka) szamf(2, {{"1101", 20000 + veletlen(300000)}}, 0, kod);  // on the second entry
          break;
        default: break;
      }
    }
    for (size_t i = sf.size(); i > 1; --i) std::swap(sf[i - 1], sf[static_cast<size_t>(veletlen(static_cast<int>(i)))]);
    sorrendek.push_back(std::move(sf));
  }
  std::vector<std::string> uzenetek;
  for (int32_t ssz = 1; ssz <= kDolgozok; ++ssz) Rogzites(ssz, sorrendek[static_cast<size_t>(ssz - 1)], uzenetek);
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();

  double osszesen = 0;
  int elteres = 0;
  for (int32_t ssz = 1; ssz <= kDolgozok; ++ssz) {
    const double atutalando = Atutalando(ssz), bevallott = Bevallasbol(Dolgozoi(ssz)).fizetendo;
    if (atutalando != bevallott) {
      ++elteres;
      ADD_FAILURE() << "employee " << ssz << ": transfers " << atutalando << ", return " << bevallott;
    }
    osszesen += atutalando;
  }
  EXPECT_EQ(elteres, 0);
  std::string ezres = std::to_string(static_cast<int64_t>(osszesen));
  for (int i = static_cast<int>(ezres.size()) - 3; i > 0; i -= 3) ezres.insert(static_cast<size_t>(i), "'");
  EXPECT_TRUE(EvesFizetendo().ends_with(" " + ezres)) << EvesFizetendo() << " / " << ezres;
}

// --- The month decided at every recording and deletion ---

class HaviDontesek : public SzochoKedvezmenyEgyezes {
 protected:
  // One calculation as the clerk makes it: its job entry, gross lines and allowance line.
  struct Sz {
    int32_t JVMssz;
    std::vector<std::pair<std::string, double>> brutto;
    std::string kod = "";
    double erteke = 20, hmax = 0;
  };

  // The family allowance of employee `ssz`'s relationship taken against the contributions too
  // ("Igénybe veszi SZJA+JÁRULÉK"), its dependants' monthly allowance bases `eltartottak` in the
  // leave and family record (kept here, written by `Kiiras` or the caller).
  void Eltartottak(int32_t ssz, const std::vector<double>& eltartottak) {
    jogviszonyok.back().csalkedv = 1;
    DOLGSZABalapertek();
    DOLGSZABtype d = DOLGSZABrek;
    d.ssz = ssz;
    for (size_t i = 0; i < eltartottak.size(); ++i) {
      d.jogosult[i] = true;
      d.mert[i] = eltartottak[i];
      d.igkezd[i] = d.igvege[i] = kUresDatum;
    }
    szabadsagok.push_back(d);
  }

  // A relationship of employee `ssz` in START/REHAB mode `jvfajt` with the card over the whole year,
  // on a job entry of `orak[0]` daily hours, and from the 16th of `orak[1]` when given.
  void Dolgozonak(int32_t ssz, int32_t jvfajt, const std::vector<double>& orak) {
    dolgozok.push_back(Dolgozo(ssz, "Havi", std::to_string(ssz)));
    JVtype& jv = Jogviszony(ssz, 1, 0);
    jv.jvfajt = jvfajt;
    jv.spkezd = "2015.01.01";
    jv.spvege = "2016.12.31";
    JVMtype& m = Munka(ssz, 1);
    m.napiora = orak[0];
    m.hetiora = orak[0] * 5;
    if (orak.size() > 1) {
      m.JVMvege = "2015.03.15";
      JVMtype masodik = m;
      masodik.JVMssz = 2;
      masodik.JVMkezd = "2015.03.16";
      masodik.JVMvege = kUresDatum;
      masodik.napiora = orak[1];
      masodik.hetiora = orak[1] * 5;
      munkak.push_back(masodik);
    }
  }

  // Calculates and records `sf` of employee `ssz` through the payroll's recording, the month's
  // calculations recorded before standing in the month files. The card's step is taken as it
  // leaves a calculation on its own: its base up to the card's ceiling.
  void Rogzit(int32_t ssz, const Sz& sf, std::vector<std::string>& uzenetek,
              const std::function<void(SzamfejtesKornyezet&)>& igazitas = {}) {
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    const JVtype* jv = nullptr;
    for (const JVtype& j : jogviszonyok)
      if (j.ssz == ssz) jv = &j;
    const JVMtype* munka = nullptr;
    for (const JVMtype& m : munkak)
      if (m.ssz == ssz && m.JVMssz == sf.JVMssz) munka = &m;
    double TBalap = 0;
    for (const auto& b : sf.brutto) TBalap += b.second;
    terhek::Kartya kartya;
    if (jv->jvfajt == 6) kartya.RehabKedvAlap = std::min(TBalap, 2 * MinimalBer);
    else if (jv->jvfajt != 0) kartya.ST1alap = std::min(TBalap, (jv->jvfajt == 1 || jv->jvfajt == 5 ? 1.5 : 2) * MinimalBer);
    SzkriptesKerdes kerdes;
    SzamfejtesKornyezet sz = terhek::MunkaltatoiTerhekKornyezete(*Dolgozoja(ssz), *jv, *munka, 3, sf.brutto, 0, sf.kod,
                                                                sf.erteke, sf.hmax, kartya, kerdes);
    if (igazitas) igazitas(sz);
    ASSERT_TRUE(SzamfejtesRogzitese(sz, sz.tetelek));
    uzenetek.insert(uzenetek.end(), kerdes.elhangzott.begin(), kerdes.elhangzott.end());
  }

  // Deletes calculation `hanyadik` of employee `ssz` as the list shows it.
  Torles Torol(int32_t ssz, int32_t hanyadik) {
    const std::vector<BJtype> r = kit::ReadRecords<BJtype>(BERJutvonal(3));
    for (size_t i = 0; i < r.size(); ++i)
      if (r[i].ssz == ssz && r[i].hanyadik == hanyadik) return SzamfejtesTorlese(3, static_cast<int64_t>(i), r[i], false);
    ADD_FAILURE() << "no calculation " << ssz << "/" << hanyadik;
    return {};
  }

  void Beolvasas() {
    eredmenyek = kit::ReadRecords<BJtype>(BERJutvonal(3));
    tetelek = kit::ReadRecords<JRtype>(BERDutvonal(3));
  }

  // The monthly check of March over every relationship, its list's text.
  // Line `sor` (1..20) of the tax-transfer register's March, filled from the month as it stands.
  static double Utalando(int sor, int ho = 3) {
    UtalasFeltoltes o;
    o.honap = ho;
    EXPECT_TRUE(TablaFeltoltes(o));
    for (const UTALtype& r : kit::ReadRecords<UTALtype>(utalas_teszt::UtalFajl()))
      if (UtalasSorSzama(r) == sor) return r.ertek[static_cast<size_t>(ho - 1)][utal::Havi];
    ADD_FAILURE() << "no line " << sor;
    return 0;
  }

  std::string HaviEllenorzes() {
    std::vector<JRtype> katalogus;
    for (const char* kod : {"1101", "1154", "2121", "4301", "4302", "44"}) {
      JRtype t;
      t.kod = Kod8(kod);
      katalogus.push_back(t);
    }
    kit::WriteRecords(WFajl("JOGC2015.DTA"), katalogus);
    HibaEllOpciok o;
    o.honap = 3;
    for (size_t i = 0; i < jogviszonyok.size(); ++i) o.tetelek.push_back({static_cast<int>(i), true, jogviszonyok[i].ssz, jogviszonyok[i].jvssz});
    HaviAdatEllenorzes(o);
    return kit::PrintFileText(NyomtatFajlNev());
  }

  double HaviSzakk(int32_t ssz) const {
    double s = 0;
    for (const BJtype& r : eredmenyek)
      if (r.ssz == ssz) s += r.Szakk;
    return s;
  }
};

// Every case of a month with a ceiling or a once-a-month grant, recorded in both orders through
// the payroll's recording, and then each of its calculations deleted in turn; each run is an
// employee of its own in one March. Tax 27 %, vocational contribution 1.5 %, minimum wage 105,000
// (a card's ceiling 2 x 105,000 = 210,000); "4401" 12.5 % up to 100,000 x H / 8, "4407" 27 % up to
// 100,000 x H / 8, "4410" 27 % up to 500,000 x H / 8. The transfers' payable, the return's payable,
// the yearly table and the monthly check (which names nothing) hold the figure worked by hand.
TEST_F(HaviDontesek, EveryCeilingIsTheMonthsWhateverTheOrderAndWhicheverCalculationIsDeleted) {
  CONFIGrek.vanszak = true;
  constexpr double kNincs = -1e9;  // a deletion the case does not try
  struct Eset {
    const char* nev;
    int32_t jvfajt;
    std::vector<double> orak;
    std::vector<Sz> szamfejtesek;
    double fizetendo, fizetendoForditva;  // recorded as listed, the other way round
    std::vector<double> torolve;           // after deleting the listed calculation i
    double szakk, szakkForditva;           // the month's vocational contribution, kNincs: not looked at
  };
  const std::vector<Eset> esetek = {
      // A rehabilitation card on 200,000 + 200,000: tax 108,000, the card 27 % of 210,000 = 56,700
      // once: 51,300. Either deleted: 200,000 under the ceiling, 54,000 - 54,000 = 0.
      {"rehabilitation card on two calculations", 6, {8}, {{1, {{"1101", 200000}}}, {1, {{"1101", 200000}}}}, 51300,
       51300, {0, 0}, kNincs, kNincs},
      // 250,000 and a correction of -50,000: the month's 200,000 under the ceiling, 54,000 - 54,000
      // = 0. The correction deleted: 67,500 - 56,700 = 10,800.
      {"rehabilitation card and a correction", 6, {8}, {{1, {{"1101", 250000}}}, {1, {{"1101", -50000}}}}, 0, 0,
       {kNincs, 10800}, kNincs, kNincs},
      // A START card (twice the minimum wage, 17 %) on 200,000 + 200,000: 108,000 - 17 % of 210,000
      // (35,700) = 72,300. Either deleted: 54,000 - 34,000 = 20,000.
      {"START card on two calculations", 2, {8}, {{1, {{"1101", 200000}}}, {1, {{"1101", 200000}}}}, 72300, 72300,
       {20000, 20000}, kNincs, kNincs},
      // "4410" on 600,000 twice: 324,000 - 27 % of 500,000 (135,000) = 189,000; vocational 1.5 % of
      // (1,200,000 - 500,000) = 10,500. Either deleted: 162,000 - 135,000 = 27,000.
      {"researcher's allowance on two calculations", 0, {8},
       {{1, {{"1101", 600000}}, "4410"}, {1, {{"1101", 600000}}, "4410"}}, 189000, 189000, {27000, 27000}, 10500,
       10500},
      // "4410" beside a START card on 600,000: the allowance refused, so no vocational reduction
      // (1.5 % of 600,000 = 9,000); 162,000 - 17 % of 210,000 = 126,300.
      {"an allowance beside a START card", 2, {8}, {{1, {{"1101", 600000}}, "4410"}}, 126300, 126300, {}, 9000,
       kNincs},
      // "4401" and "4407" on 200,000 each: the first recorded is the month's. "4401" first:
      // 108,000 - 12,500 = 95,500, vocational 1.5 % of 400,000 = 6,000; "4407" first: 108,000 -
      // 27,000 = 81,000, vocational 1.5 % of 300,000 = 4,500. "4401"'s deleted: 54,000 - 27,000 =
      // 27,000; "4407"'s deleted: 54,000 - 12,500 = 41,500.
      {"two allowance codes", 0, {8}, {{1, {{"1101", 200000}}, "4401"}, {1, {{"1101", 200000}}, "4407", 27, 27000}},
       95500, 81000, {27000, 41500}, 6000, 4500},
      // 8 hours to the 15th on 90,912 (tax 24,546.24 -> 24,546; alone 12.5 % = 11,364) and 4 hours
      // from the 16th on 54,544 (14,726.88 -> 14,727): the month's ceiling the 8-hour 100,000,
      // 12,500 of 39,273 = 26,773. The first deleted: 4 hours alone, 50,000, 6,250 of 14,727 = 8,477;
      // the second deleted: 24,546 - 11,364 = 13,182.
      {"the hours change and a half is deleted", 0, {8, 4},
       {{1, {{"1101", 90912}}, "4401"}, {2, {{"1101", 54544}}, "4401"}}, 26773, 26773, {8477, 13182}, kNincs,
       kNincs},
      // "4401" on 120,000 and a bonus clawed back by a one-off (1154 -50,000): the month was taxed
      // on 70,000 (18,900), so the allowance covers 70,000: 8,750, 10,150 payable. The one-off
      // deleted: 32,400 - 12,500 = 19,900.
      {"a clawed-back bonus", 0, {8}, {{1, {{"1101", 120000}}, "4401"}, {1, {{"1154", -50000}}}}, 10150, 10150,
       {kNincs, 19900}, kNincs, kNincs},
  };

  struct Futas {
    const Eset* e;
    bool forditva;
    int torolt;  // the listed calculation deleted, -1: none
    int32_t ssz;
    double fizetendo;
    std::vector<std::string> uzenetek;
    std::vector<int32_t> ujraertekelt;
  };
  std::vector<Futas> futasok;
  int32_t ssz = 0;
  for (const Eset& e : esetek)
    for (bool forditva : {false, true}) {
      if (forditva && e.szamfejtesek.size() < 2) continue;
      for (int torolt = -1; torolt < static_cast<int>(e.torolve.size()); ++torolt) {
        if (torolt >= 0 && e.torolve[static_cast<size_t>(torolt)] == kNincs) continue;
        const double fizetendo = torolt >= 0 ? e.torolve[static_cast<size_t>(torolt)]
                                 : forditva  ? e.fizetendoForditva
                                             : e.fizetendo;
        futasok.push_back({&e, forditva, torolt, ++ssz, fizetendo, {}, {}});
        Dolgozonak(ssz, e.jvfajt, e.orak);
      }
    }
  Beolvasas();
  for (Futas& f : futasok) {
    const size_t n = f.e->szamfejtesek.size();
    for (size_t i = 0; i < n; ++i) Rogzit(f.ssz, f.e->szamfejtesek[f.forditva ? n - 1 - i : i], f.uzenetek);
    if (f.torolt >= 0) {
      // The listed calculation's number is its place in the recording order.
      const int32_t hanyadik = f.forditva ? static_cast<int32_t>(n) - f.torolt : f.torolt + 1;
      const Torles t = Torol(f.ssz, hanyadik);
      EXPECT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
      f.ujraertekelt = t.ujraertekelt;
    }
  }
  Beolvasas();
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();

  double osszesen = 0;
  for (const Futas& f : futasok) {
    SCOPED_TRACE(std::string(f.e->nev) + (f.forditva ? ", recorded the other way round" : "") +
                 (f.torolt >= 0 ? ", calculation " + std::to_string(f.torolt + 1) + " deleted" : ""));
    EXPECT_EQ(Atutalando(f.ssz), f.fizetendo);
    EXPECT_EQ(Bevallasbol(Dolgozoi(f.ssz)).fizetendo, f.fizetendo);
    const double szakk = f.forditva ? f.e->szakkForditva : f.e->szakk;
    if (f.torolt < 0 && szakk != kNincs) {
      EXPECT_EQ(HaviSzakk(f.ssz), szakk);
    }
    osszesen += f.fizetendo;
  }
  std::string ezres = std::to_string(static_cast<int64_t>(osszesen));
  for (int i = static_cast<int>(ezres.size()) - 3; i > 0; i -= 3) ezres.insert(static_cast<size_t>(i), "'");
  EXPECT_TRUE(EvesFizetendo().ends_with(" " + ezres)) << EvesFizetendo() << " / " << ezres;

  // The clerk hears which code the month keeps, and which calculations a deletion re-valued.
  for (const Futas& f : futasok) {
    if (std::string(f.e->nev) != "two allowance codes" || f.torolt >= 0) continue;
    const std::string marad = f.forditva ? "4407" : "4401", masik = f.forditva ? "4401" : "4407";
    bool volt = false;
    for (const std::string& u : f.uzenetek)
      volt = volt || u.find("A hónap kedvezménye a(z) " + marad + ", a(z) " + masik + " kedvezményt nem érvényesítem") !=
                         std::string::npos;
    EXPECT_TRUE(volt) << marad;
  }
  for (const Futas& f : futasok)
    if (std::string(f.e->nev) == "rehabilitation card on two calculations" && f.torolt == 0 && !f.forditva) {
      EXPECT_EQ(f.ujraertekelt, std::vector<int32_t>{2});  // its 10,000 became 200,000
    }

  const std::string lista = HaviEllenorzes();
  EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
  EXPECT_EQ(lista.find("szocho 1508:"), std::string::npos) << lista;
}

// The monthly check works the month's allowance again from the bases: a stored allowance share one
// forint off, however the result's total agrees with it, is named with both figures. "4401" on
// 150,000 and 100,000: the month's 100,000 takes 12,500, on the first calculation.
TEST_F(HaviDontesek, TheMonthlyCheckNamesAnAllowanceShareOneForintOff) {
  Dolgozonak(1, 0, {8});
  Beolvasas();
  std::vector<std::string> uzenetek;
  Rogzit(1, {1, {{"1101", 150000}}, "4401"}, uzenetek);
  Rogzit(1, {1, {{"1101", 100000}}, "4401"}, uzenetek);
  Beolvasas();
  Munkaido(3, 1, 1);
  Kiiras();
  EXPECT_EQ(HaviEllenorzes().find("havi szabály szerint"), std::string::npos);

  for (JRtype& t : tetelek)
    if (t.kod.starts_with("4401") && t.hanyadik == 1) {
      EXPECT_EQ(t.sz_ert, 12500);
      t.sz_ert += 1;
    }
  for (BJtype& r : eredmenyek)
    if (r.hanyadik == 1) r.EgyebSzochoKedv += 1;
  Kiiras();
  const std::string lista = HaviEllenorzes();
  EXPECT_NE(lista.find("március szocho kedvezmény számfejtve:    12'501 Ft, havi szabály szerint:    12'500 Ft"),
            std::string::npos)
      << lista;

  // A forint less: named as well, and the return declares the base that 12,499 covers, 12,499 /
  // 12.5 % = 99,992, with the month's tax 67,500 less 27 % of it (26,997.84 -> 26,998) = 40,502
  // above it: 40,502 + 26,998 - 12,499 = 55,001, what the transfers pay.
  for (JRtype& t : tetelek)
    if (t.kod.starts_with("4401") && t.hanyadik == 1) t.sz_ert -= 2;
  for (BJtype& r : eredmenyek)
    if (r.hanyadik == 1) r.EgyebSzochoKedv -= 2;
  Kiiras();
  EXPECT_NE(HaviEllenorzes().find("szocho kedvezmény számfejtve:    12'499 Ft, havi szabály szerint:    12'500 Ft"),
            std::string::npos);
  Export();
  EXPECT_EQ(KedvezmenyMezok(), (std::vector<std::string>{"24014[1]=05", "24017[1]=99992", "24018[1]=12499",
                                                         "24026[1]=12499", "24032[1]=40502"}));
  EXPECT_EQ(Bevallasbol(Dolgozoi(1)).fizetendo, 55001);
  EXPECT_EQ(Atutalando(1), 55001);
}

// A sweep of random months recorded in a random order through the payroll's recording, some with
// one calculation deleted afterwards: every month's stored allowance, card base and vocational
// contribution are those of the month's rule worked here on its own, and the return declares what
// the transfers pay. The rule: the month's base is its calculations' TB bases (no more than their
// gross for a card), from 0 up to the ceiling once; the allowance is the first recorded code's.
TEST_F(HaviDontesek, ARandomSweepWithDeletionsHoldsTheMonthsRule) {
  CONFIGrek.vanszak = true;
  uint64_t mag = 20150317;
  auto veletlen = [&mag](int n) {
    mag = mag * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((mag >> 33) % static_cast<uint64_t>(n));
  };
  const char* kodok[] = {"4401", "4404", "4407", "4410", "4416", ""};
  constexpr int32_t kDolgozok = 60;
  struct Honap {
    int32_t jvfajt;
    double H;
    std::vector<Sz> szamfejtesek;  // in the order recorded
    int torolt;
  };
  std::vector<Honap> honapok;
  for (int32_t ssz = 1; ssz <= kDolgozok; ++ssz) {
    const int kartya = veletlen(6);
    Honap h;
    h.jvfajt = kartya == 0 ? 2 : kartya == 1 ? 6 : 0;
    h.H = 4 + 2 * veletlen(3);
    Dolgozonak(ssz, h.jvfajt, {h.H});
    const int db = 1 + veletlen(3);
    for (int i = 0; i < db; ++i) {
      const double ber = veletlen(5) == 0 ? -1 - veletlen(100000) : 20000 + veletlen(400000);
      h.szamfejtesek.push_back({1, {{"1101", ber}}, kodok[veletlen(6)]});
    }
    h.torolt = db > 1 && veletlen(2) == 0 ? veletlen(db) : -1;
    honapok.push_back(h);
  }
  Beolvasas();
  for (int32_t ssz = 1; ssz <= kDolgozok; ++ssz) {
    const Honap& h = honapok[static_cast<size_t>(ssz - 1)];
    std::vector<std::string> uzenetek;
    for (const Sz& sf : h.szamfejtesek) Rogzit(ssz, sf, uzenetek);
    if (h.torolt >= 0) Torol(ssz, h.torolt + 1);
  }
  Beolvasas();
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();

  int elteres = 0;
  for (int32_t ssz = 1; ssz <= kDolgozok; ++ssz) {
    const Honap& h = honapok[static_cast<size_t>(ssz - 1)];
    std::vector<double> berek;
    std::string kod;
    for (size_t i = 0; i < h.szamfejtesek.size(); ++i) {
      if (static_cast<int>(i) == h.torolt) continue;
      berek.push_back(h.szamfejtesek[i].brutto[0].second);
      if (kod.empty()) kod = h.szamfejtesek[i].kod;
    }
    double osszes = 0;
    for (double b : berek) osszes += b;
    double kedvezmeny = 0, kartyaAlap = 0, szakk = 0, levon = 0;
    if (h.jvfajt != 0) {
      kartyaAlap = std::clamp(osszes, 0.0, 210000.0);
    } else if (!kod.empty()) {
      const double teljes = kod == "4410" ? 500000 : kod == "4416" ? 200000 : kod == "4404" ? 210000 : 100000;
      const double plafon = std::round(teljes * std::min(h.H, 8.0) / 8);  // each follows the hours
      const double kulcs = kod == "4401" ? 0.125 : 0.27;
      kedvezmeny = std::round(std::clamp(osszes, 0.0, plafon) * kulcs);
      if (kod == "4407" || kod == "4410")
        levon = std::max(std::min(kod == "4410" ? 500000 * h.H / 8 : 100000 * h.H / 8, osszes), 0.0);
    }
    for (double b : berek) szakk += b * 0.015;
    szakk -= levon * 0.015;
    double tKedv = 0, tKartya = 0, tSzakk = 0;
    for (const BJtype& r : eredmenyek)
      if (r.ssz == ssz) {
        tKartya += r.ST1alap + r.ST2alap + r.RehabKedvAlap;
        tSzakk += r.Szakk;
      }
    for (const JRtype& t : tetelek)
      if (t.ssz == ssz && t.kod.starts_with("44")) tKedv += t.sz_ert;
    const bool jo = tKedv == kedvezmeny && tKartya == kartyaAlap && std::abs(tSzakk - szakk) < 0.01 &&
                    (osszes < 0 || Atutalando(ssz) == Bevallasbol(Dolgozoi(ssz)).fizetendo);
    if (!jo) {
      ++elteres;
      ADD_FAILURE() << "employee " << ssz << ": allowance " << tKedv << " / " << kedvezmeny << ", card " << tKartya
                    << " / " << kartyaAlap << ", vocational " << tSzakk << " / " << szakk << ", transfers "
                    << Atutalando(ssz) << ", return " << Bevallasbol(Dolgozoi(ssz)).fizetendo;
    }
  }
  EXPECT_EQ(elteres, 0);
}

// The researcher's allowance ("4410", 27 % up to 500,000 on a full day) on two calculations of
// 600,000: the vocational contribution leaves 500,000 out once over the month, 1.5 % of 1,200,000 =
// 18,000 less 7,500 = 10,500, on the tax table, the 1508 (24274 1,200 thousand, 24273 500) and the
// yearly vocational table. The first deleted, the second alone leaves out the same 500,000:
// 9,000 - 7,500 = 1,500.
TEST_F(HaviDontesek, TheVocationalReductionIsTheMonthsOnTheTaxTableAndTheReturns) {
  CONFIGrek.vanszak = true;
  CONFIGrek.szakkny = true;
  Dolgozonak(1, 0, {8});
  Beolvasas();
  std::vector<std::string> uzenetek;
  Rogzit(1, {1, {{"1101", 600000}}, "4410"}, uzenetek);
  Rogzit(1, {1, {{"1101", 600000}}, "4410"}, uzenetek);
  auto sor = [](const std::string& ki, const std::string& cimke) {
    const size_t p = ki.find(cimke);
    return p == std::string::npos ? std::string() : ki.substr(p, ki.find('\n', p) - p);
  };
  struct Lepes {
    const char* nev;
    const char *elotte, *kedvezmeny, *fizetendo, *m24274;
    double kedvAlap, kedv;
  } const lepesek[] = {
      {"both recorded", "   1'200'000       18'000", "     500'000        7'500 -", "10'500", "1200", 500000, 7500},
      {"the first deleted", "     600'000        9'000", "     500'000        7'500 -", "1'500", "600", 500000, 7500},
  };
  for (const Lepes& l : lepesek) {
    SCOPED_TRACE(l.nev);
    if (std::string(l.nev) == "the first deleted") Torol(1, 1);
    Beolvasas();
    Munkaido(3, 1, 1);
    Export();
    EXPECT_EQ(Ertek(Munkaltatoi(), "24274"), l.m24274);
    EXPECT_EQ(Ertek(Munkaltatoi(), "24273"), "500");
    AdoesJarulekTabla(AJTOpciok{3, 3});
    const std::string ki = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_TRUE(sor(ki, "Szakképzési hozzájárulás ").ends_with(l.elotte)) << sor(ki, "Szakképzési hozzájárulás ");
    EXPECT_TRUE(sor(ki, "Szakképzési hozzájárulás kedv.").ends_with(l.kedvezmeny))
        << sor(ki, "Szakképzési hozzájárulás kedv.");
    EXPECT_NE(sor(ki, "Fizetendő szakképzési hozzájárulás").find(l.fizetendo), std::string::npos)
        << sor(ki, "Fizetendő szakképzési hozzájárulás");
    const auto tabla = SzakkGyujtes(SzakkOpciok{});
    ASSERT_EQ(tabla.sorok.size(), 1u);
    EXPECT_EQ(tabla.sorok[0].kedvAlap[2], l.kedvAlap);
    EXPECT_EQ(tabla.sorok[0].kedvezmeny[2], l.kedv);
  }
}


// A START card's allowance follows the card after the recording, on the transfers and on the
// 1508 alike. March's 150,000 recorded with the card from 1 January 2015 (first year: 17 % of a
// base up to 1.5 x 105,000 = 157,500): 27 % of 150,000 = 40,500 charged less 25,500, so 15,000.
// The card taken off, or ended on 28 February, and the relationship saved: 40,500 is charged and
// declared; a +10,000 correction recorded after it, 27 % of 160,000 = 43,200.
TEST_F(HaviDontesek, ACardChangedAfterTheRecordingIsChargedAndDeclaredAsItStands) {
  struct Eset {
    const char* nev;
    int32_t utana;     // the card after the save
    const char* vege;  // the card's end after the save
  } const esetek[] = {
      {"taken off", 0, "2016.12.31"},
      {"ended on 28 February", 1, "2015.02.28"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)}) std::filesystem::remove(f);
    Dolgozonak(1, 1, {8});
    std::vector<std::string> uzenetek;
    Rogzit(1, {1, {{"1101", 150000}}}, uzenetek);
    Beolvasas();
    ASSERT_EQ(Atutalando(1), 15000);
    jogviszonyok.back().jvfajt = e.utana;
    jogviszonyok.back().spvege = e.vege;
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    EXPECT_EQ(JogviszonyEvenekUjraszamolasa(1, 1),
              std::vector<std::string>{"A(z) 1/1 jogviszony márciusi 1. számfejtésének munkáltatói terheit "
                                       "újraszámoltam: 15'000 Ft helyett 40'500 Ft (a dolgozó nettója nem változott)."});
    Beolvasas();
    Munkaido(3, 1, 1);
    Export();
    EXPECT_EQ(Atutalando(1), 40500);
    EXPECT_EQ(Bevallasbol(Dolgozoi(1)).fizetendo, 40500);
    Rogzit(1, {1, {{"1101", 10000}}}, uzenetek);
    Beolvasas();
    Export();
    EXPECT_EQ(Atutalando(1), 43200);
    EXPECT_EQ(Bevallasbol(Dolgozoi(1)).fizetendo, 43200);
  }
}

// --- The partner's minimum contribution bases decided by the month ---

// Answers a partner's calculation: every raise to the minimum base is allowed but those of the bases
// named in `elutasit` ("nyugdíjbizt.", "egbizt.", "szoc.hozzájár."); any other question is answered
// "no" and every box cancelled (a wage below the minimum wage stays as it is).
class AlapminimumKerdes : public SzkriptesKerdes {
 public:
  std::vector<std::string> elutasit;
  bool IgenNem(const std::string& kerdes) override {
    elhangzott.push_back(kerdes);
    if (kerdes.find("Megemelhetem") == std::string::npos) return false;
    for (const std::string& e : elutasit)
      if (kerdes.starts_with("A vállalkozó " + e + " alapja")) return false;
    return true;
  }
};

class HaviAlapminimum : public HaviDontesek {
 protected:
  // One calculation of a partner: its gross line, whether it was made with March's working time and
  // how many of March's first days were unpaid leave (uninsured), and the raises the clerk refuses.
  struct Tagi {
    double ber;
    bool munkaidovel = true;
    int kieso = 0;
    std::string kod = "1101";
    std::vector<std::string> elutasit = {};
    int32_t modszer = 0;  // 0: the normal calculation; above it an individual one on a wage table
  };

  // Employee `ssz` as a member of a partnership (relationship kind 1) from January, 8 hours a day.
  void Tag(int32_t ssz) {
    dolgozok.push_back(Dolgozo(ssz, "Tag", std::to_string(ssz)));
    Jogviszony(ssz, 1, 1);
  }

  // The calculation as the clerk makes it, through every step of the payroll: the gross line on
  // the time worked, the pension contribution (10 % of the pension base), the health contributions
  // (4 % and 3 % of the health base), the income tax (16 %) and the social contribution tax (27 % of
  // its base).
  SzamfejtesKornyezet Szamol(int32_t ssz, const Tagi& t, AlapminimumKerdes& kerdes) {
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), szabadsagok);
    ValasztottJogviszony v;
    v.dolgozo = *Dolgozoja(ssz);
    for (const JVtype& j : jogviszonyok)
      if (j.ssz == ssz) v.jogviszony = j;
    v.munka = Munka(ssz, 1);
    SzamfejtesKornyezet sz = UjSzamfejtes(v, 3);
    sz.eredmeny.modszer = t.modszer;
    sz.kerdes = &kerdes;
    kerdes.elutasit = t.elutasit;
    if (t.munkaidovel) {
      HMIDtype h;
      h.ssz = ssz;
      h.jvssz = 1;
      h.munkanap = 22;
      NapokRacsba(h, 2015, 3, naptipus::Ledolgozott);
      for (int nap = 1; nap <= t.kieso; ++nap)
        h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::FizNelkSzabadsag;
      NapTipusSzamlalas(h);
      sz.munkaido = h;
      sz.vanMunkaido = true;
    }
    auto sor = [](const std::string& kod, int32_t szamol, double szazalek) {
      JRtype j;
      j.kod = Kod8(kod);
      j.nev = "Tétel " + kod;
      j.szamol = szamol;
      j.erteke = szazalek;
      j.egyseg = 1;
      j.szorzo = 1;
      return j;
    };
    JRtype brutto = sor(t.kod, 0, t.ber);
    brutto.egyseg = 0;
    brutto.noveli = true;
    brutto.TBalap = brutto.NYJalap = brutto.EGBalap = brutto.SZJAalp = 100;
    JRtype szocho = sor("2121", 4, 27);
    szocho.foglalk = true;
    sz.tetelek = {brutto, sor("2111", 6, 10), sor("3111", 7, 4), sor("3112", 7, 3), sor("6101", 5, 16), szocho};
    sz.jelolt.assign(sz.tetelek.size(), true);
    SzamfejtesFuttatas(sz);
    return sz;
  }
  BJtype Rogzit(int32_t ssz, const Tagi& t, std::vector<std::string>* uzenetek = nullptr) {
    AlapminimumKerdes kerdes;
    SzamfejtesKornyezet sz = Szamol(ssz, t, kerdes);
    EXPECT_TRUE(SzamfejtesRogzitese(sz, sz.tetelek));
    if (uzenetek) uzenetek->insert(uzenetek->end(), kerdes.elhangzott.begin(), kerdes.elhangzott.end());
    return sz.eredmeny;
  }

  // Calculation `hanyadik` of employee `ssz` as recorded.
  static BJtype Rogzitett(int32_t ssz, int32_t hanyadik) {
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3)))
      if (r.ssz == ssz && r.hanyadik == hanyadik) return r;
    ADD_FAILURE() << "no calculation " << ssz << "/" << hanyadik;
    return {};
  }
  // The month's stored bases of employee `ssz`: pension, health, social contribution tax, and
  // the social contribution tax charged.
  static std::array<double, 4> Honapja(int32_t ssz) {
    std::array<double, 4> h{};
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3)))
      if (r.ssz == ssz) {
        h[0] += r.anyugdd;
        h[1] += r.aegbiztd;
        h[2] += r.TBalap;
        h[3] += r.szocado;
      }
    return h;
  }
  // Pension contribution, health contributions, payable.
  static std::array<double, 3> Levonasai(const BJtype& r) { return {r.nyugdd, r.egbiztd, NettoKifizetendo(r)}; }

  // March's family-allowance figures summed over its stored calculations: the tax withheld, the
  // allowance against the tax base, the contribution part's base and deduction, the contributions
  // and the payable.
  struct CsaladiHonap {
    double levont, csalkedv, jarAlap, jarKedv, jarulek, kifizetendo;
  };
  static CsaladiHonap CsaladiHonapja() {
    CsaladiHonap h{};
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3))) {
      h.levont += r.szjam - r.szjakem;
      h.csalkedv += r.csalkedv;
      h.jarAlap += r.csalkedvjar_a;
      h.jarKedv += r.csalkedvjar_t;
      h.jarulek += r.nyugdd + r.egbiztd;
      h.kifizetendo += NettoKifizetendo(r);
    }
    return h;
  }
  // March as stored is `vart` on every paper: the calculations' sums, the transfer register (the
  // tax advance; the contributions less the allowance), the 1508 of employee 1 (24178 declares
  // `jarKedvBevallott`, what the contribution part grants before any cut) and the monthly check.
  void CsaladiHonapEgyezik(const CsaladiHonap& vart, double jarKedvBevallott) {
    const auto mezo = [](const std::string& m, const char* kod) {
      const std::string v = Ertek(m, kod);
      return v == "<nincs>" ? 0.0 : std::stod(v);
    };
    const CsaladiHonap h = CsaladiHonapja();
    EXPECT_EQ(h.levont, vart.levont);
    EXPECT_EQ(h.csalkedv, vart.csalkedv);
    EXPECT_EQ(h.jarAlap, vart.jarAlap);
    EXPECT_EQ(h.jarKedv, vart.jarKedv);
    EXPECT_EQ(h.jarulek, vart.jarulek);
    EXPECT_EQ(h.kifizetendo, vart.kifizetendo);
    EXPECT_EQ(Utalando(4), vart.levont);
    EXPECT_EQ(Utalando(1) + Utalando(2), vart.jarulek - vart.jarKedv);
    Beolvasas();
    munkaidok.clear();
    Munkaido(3, 1, 1);
    Export();
    const std::string m = Dolgozoi(1);
    EXPECT_EQ(mezo(m, "22830"), vart.levont);
    EXPECT_EQ(mezo(m, "22819"), vart.csalkedv);
    EXPECT_EQ(mezo(m, "24177"), vart.jarAlap);
    EXPECT_EQ(mezo(m, "24178"), jarKedvBevallott);
    EXPECT_EQ(mezo(m, "24182") + mezo(m, "24184") + mezo(m, "24186"), vart.jarKedv);
    const std::string lista = HaviEllenorzes();
    EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
  }
};

// A partner with two normal March calculations of 60,000, no day uninsured; minimum wage 105,000,
// the health base's floor 1.5 x 105,000 = 157,500, the social contribution tax base's 1.125 x
// 105,000 = 118,125. The month: pension base max(120,000; 105,000) = 120,000, health base
// max(120,000; 157,500) = 157,500, social contribution tax base max(120,000; 118,125) = 120,000,
// 27 % = 32,400 (each raised on its own would be 2 x 31,894 = 63,788).
// Whichever is recorded first takes the floor: 105,000 / 157,500 / 118,125; pension 10,500, health
// 4 % + 3 % of 157,500 = 6,300 + 4,725 = 11,025, tax 9,600, payable 60,000 - 10,500 - 11,025 -
// 9,600 = 28,875; social contribution tax 27 % of 118,125 = 31,893.75 -> 31,894. The second takes
// what the month has left: 120,000 - 105,000 = 15,000 / 157,500 - 157,500 = 0 / 120,000 - 118,125
// = 1,875; pension 1,500, health 0, payable 60,000 - 1,500 - 9,600 = 48,900; tax 27 % of 1,875 =
// 506.25 -> 506; 31,894 + 506 = 32,400.
// The first deleted: the second alone carries the floor again, 105,000 / 157,500 / 118,125 with
// the first one's figures (payable 28,875), and the clerk is told; the second deleted: the first
// already carries it, nothing moves.
TEST_F(HaviAlapminimum, TheMonthCarriesTheFloorOnceWhicheverIsRecordedFirstOrDeleted) {
  const std::array<double, 3> vivo = {10500, 11025, 28875}, maradek = {1500, 0, 48900};
  struct Futas {
    int32_t ssz;
    int torolt;  // 0: none
  };
  std::vector<Futas> futasok;
  int32_t ssz = 0;
  // Both calculations are alike: the recording order shows in which of them carries the floor, so
  // each number is deleted once with its calculation recorded first and once second.
  for (int torolt : {0, 1, 2}) {
    futasok.push_back({++ssz, torolt});
    Tag(ssz);
  }
  Beolvasas();
  for (const Futas& f : futasok) {
    SCOPED_TRACE("employee " + std::to_string(f.ssz) + ", deleted " + std::to_string(f.torolt));
    std::vector<std::string> kerdesek;
    Rogzit(f.ssz, {60000}, &kerdesek);
    // Each of the three raises asked once, on the first: "A vállalkozó nyugdíjbizt. alapja kisebb,
    // mint havi 105'000 Ft. Megemelhetem erre az összegre?".
    EXPECT_EQ(std::count_if(kerdesek.begin(), kerdesek.end(), [](const std::string& q) { return q.find("Megemelhetem") != std::string::npos; }), 3);
    EXPECT_NE(std::find(kerdesek.begin(), kerdesek.end(),
                        "A vállalkozó nyugdíjbizt. alapja kisebb, mint havi 105'000 Ft. Megemelhetem erre az összegre?"),
              kerdesek.end());
    kerdesek.clear();
    Rogzit(f.ssz, {60000}, &kerdesek);
    EXPECT_EQ(std::count_if(kerdesek.begin(), kerdesek.end(), [](const std::string& q) { return q.find("Megemelhetem") != std::string::npos; }), 0);
    EXPECT_EQ(TaroltAlapok(Rogzitett(f.ssz, 1)), (JarulekAlapok{105000, 157500, 118125}));
    EXPECT_EQ(TaroltAlapok(Rogzitett(f.ssz, 2)), (JarulekAlapok{15000, 0, 1875}));
    EXPECT_EQ(Levonasai(Rogzitett(f.ssz, 1)), vivo);
    EXPECT_EQ(Levonasai(Rogzitett(f.ssz, 2)), maradek);
    EXPECT_EQ(Rogzitett(f.ssz, 1).szocado, 31894);
    EXPECT_EQ(Rogzitett(f.ssz, 2).szocado, 506);
    EXPECT_EQ(Honapja(f.ssz), (std::array<double, 4>{120000, 157500, 120000, 32400}));
    if (f.torolt == 0) continue;
    const Torles t = Torol(f.ssz, f.torolt);
    ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
    const int32_t marad = 3 - f.torolt;
    EXPECT_EQ(TaroltAlapok(Rogzitett(f.ssz, marad)), (JarulekAlapok{105000, 157500, 118125}));
    EXPECT_EQ(Levonasai(Rogzitett(f.ssz, marad)), vivo);
    EXPECT_EQ(Honapja(f.ssz), (std::array<double, 4>{105000, 157500, 118125, 31894}));
    if (f.torolt == 1) {
      ASSERT_EQ(t.ujraertekelve.size(), 1u);
      EXPECT_EQ(t.ujraertekelve[0],
                "A(z) " + std::to_string(f.ssz) +
                    "/1 jogviszony 2. számfejtése viseli a hónap vállalkozói járulékalap-minimumát: a "
                    "nyugdíjbiztosítási alap 15'000 Ft helyett 105'000 Ft, az egészségbiztosítási alap 0 Ft helyett "
                    "157'500 Ft, a szocho alap 1'875 Ft helyett 118'125 Ft; a levont járulékok 1'500 Ft helyett "
                    "21'525 Ft, a kifizetendő 48'900 Ft helyett 28'875 Ft. A munkáltatói terhek 506 Ft helyett "
                    "31'894 Ft.");
      // Its net changed: it is not among those whose employer charges alone moved.
      EXPECT_TRUE(t.ujraertekelt.empty());
    } else {
      EXPECT_TRUE(t.ujraertekelve.empty());
    }
  }

  // The return declares the month's bases: employee 1 (both kept) pension base 120,000, health base
  // 157,500, the social contribution tax on 120,000 = 32,400; the monthly check names nothing.
  Beolvasas();
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();
  const std::string lap = Dolgozoi(1);
  EXPECT_EQ(Ertek(lap, "23606"), "120000") << lap;
  EXPECT_EQ(Ertek(lap, "23607"), "32400");
  EXPECT_EQ(Ertek(lap, "20826[1]"), "157500");
  EXPECT_EQ(Ertek(lap, "24185[1]"), "12000");
  EXPECT_EQ(Bevallasbol(Dolgozoi(2)).fizetendo, 31894);
  const std::string lista = HaviEllenorzes();
  EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
}


// A partner's normal 60,000 beside an individual 60,000 (the month's second calculation, on his own
// wage table). The individual one's bases count in the month, but only the normal one claims the
// floor (105,000 / 157,500 / 118,125), so the month is as for two normal ones: 120,000 / 157,500 /
// 120,000, the social contribution tax 27 % of 120,000 = 32,400 (each charged on its own would be
// 31,894 + 16,200 = 48,094). Every calculation pays 16 % income tax on 60,000 = 9,600.
// - Normal first: it holds the floor, 105,000 / 157,500 / 118,125 (tax 31,893.75 -> 31,894); the
//   individual takes what the month leaves, 15,000 / 0 / 1,875 (1,500 pension, tax 506.25 -> 506,
//   payable 60,000 - 1,500 - 9,600 = 48,900). Nothing is asked on the individual one.
// - Individual first: alone it claims nothing, its own 60,000 / 60,000 / 60,000 (tax 16,200); the
//   normal one takes 120,000 - 60,000 = 60,000 / 157,500 - 60,000 = 97,500 / 120,000 - 60,000 =
//   60,000 (tax 16,200), the health raise the one question, asked on 97,500.
// - The normal one deleted: the individual alone has no floor, back to its own 60,000 / 60,000 /
//   60,000 (16,200); normal first, that moves it from 15,000 / 0 / 1,875: contributions 6,000 +
//   2,400 + 1,800 = 10,200 for 1,500, payable 60,000 - 10,200 - 9,600 = 40,200 for 48,900.
// - The individual one deleted: the normal one carries the floor again, 105,000 / 157,500 /
//   118,125 (31,894); individual first, it moves from 60,000 / 97,500 / 60,000: contributions
//   6,000 + 6,825 = 12,825 -> 10,500 + 11,025 = 21,525, payable 37,575 -> 28,875, its social
//   contribution tax 16,200 -> 31,894 named with them (506 -> 16,200 where the normal one goes).
// - Two individual ones alone: no floor, each its own 60,000 / 60,000 / 60,000, month 120,000 /
//   120,000 / 120,000, 32,400.
TEST_F(HaviAlapminimum, AnIndividualCalculationCountsInTheMonthButClaimsNoFloor) {
  using A = JarulekAlapok;
  const A padlo = {105000, 157500, 118125}, sajat = {60000, 60000, 60000};
  const std::array<double, 4> ket = {120000, 157500, 120000, 32400}, csakPadlo = {105000, 157500, 118125, 31894},
                              csakSajat = {60000, 60000, 60000, 16200};
  const Tagi normal{60000}, egyedi{60000, true, 0, "1101", {}, 1};
  struct Eset {
    const char* mi;
    Tagi elso, masodik;
    int kerdesek;  // the raises asked on the second
    A elsoAlap, masodikAlap;
    int torolt;  // 0: none
    std::array<double, 4> honap;
    std::string uzenet;  // the re-valued calculation, "" when none moves
  } const esetek[] = {
      {"normal, individual", normal, egyedi, 0, padlo, {15000, 0, 1875}, 0, ket, ""},
      {"individual, normal", egyedi, normal, 1, sajat, {60000, 97500, 60000}, 0, ket, ""},
      {"normal, individual; normal deleted", normal, egyedi, 0, padlo, {15000, 0, 1875}, 1, csakSajat,
       "2. számfejtése viseli a hónap vállalkozói járulékalap-minimumát: a nyugdíjbiztosítási alap 15'000 Ft "
       "helyett 60'000 Ft, az egészségbiztosítási alap 0 Ft helyett 60'000 Ft, a szocho alap 1'875 Ft helyett "
       "60'000 Ft; a levont járulékok 1'500 Ft helyett 10'200 Ft, a kifizetendő 48'900 Ft helyett 40'200 Ft. A "
       "munkáltatói terhek 506 Ft helyett 16'200 Ft."},
      {"normal, individual; individual deleted", normal, egyedi, 0, padlo, {15000, 0, 1875}, 2, csakPadlo, ""},
      {"individual, normal; individual deleted", egyedi, normal, 1, sajat, {60000, 97500, 60000}, 1, csakPadlo,
       "2. számfejtése viseli a hónap vállalkozói járulékalap-minimumát: a nyugdíjbiztosítási alap 60'000 Ft "
       "helyett 105'000 Ft, az egészségbiztosítási alap 97'500 Ft helyett 157'500 Ft, a szocho alap 60'000 Ft "
       "helyett 118'125 Ft; a levont járulékok 12'825 Ft helyett 21'525 Ft, a kifizetendő 37'575 Ft helyett "
       "28'875 Ft. A munkáltatói terhek 16'200 Ft helyett 31'894 Ft."},
      {"individual, normal; normal deleted", egyedi, normal, 1, sajat, {60000, 97500, 60000}, 2, csakSajat, ""},
      {"individual, individual", egyedi, egyedi, 0, sajat, sajat, 0, {120000, 120000, 120000, 32400}, ""},
  };
  int32_t ssz = 0;
  for (const Eset& e : esetek) {
    (void)e;
    Tag(++ssz);
  }
  Beolvasas();
  auto emelesek = [](const std::vector<std::string>& k) {
    return std::count_if(k.begin(), k.end(), [](const std::string& q) { return q.find("Megemelhetem") != std::string::npos; });
  };
  ssz = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    ++ssz;
    std::vector<std::string> kerdesek;
    Rogzit(ssz, e.elso, &kerdesek);
    EXPECT_EQ(emelesek(kerdesek), e.elso.modszer == 0 ? 3 : 0);
    kerdesek.clear();
    Rogzit(ssz, e.masodik, &kerdesek);
    EXPECT_EQ(emelesek(kerdesek), e.kerdesek);
    if (e.kerdesek == 1) {
      EXPECT_NE(std::find(kerdesek.begin(), kerdesek.end(),
                          "A vállalkozó egbizt. alapja a hónap többi számfejtésével együtt is kisebb, mint havi "
                          "157'500 Ft. Megemelhetem ebben a számfejtésben 97'500 Ft-ra?"),
                kerdesek.end());
    }
    EXPECT_EQ(TaroltAlapok(Rogzitett(ssz, 1)), e.elsoAlap);
    EXPECT_EQ(TaroltAlapok(Rogzitett(ssz, 2)), e.masodikAlap);
    if (e.torolt != 0) {
      const Torles t = Torol(ssz, e.torolt);
      ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
      if (e.uzenet.empty()) EXPECT_TRUE(t.ujraertekelve.empty());
      else EXPECT_EQ(t.ujraertekelve, std::vector<std::string>{"A(z) " + std::to_string(ssz) + "/1 jogviszony " + e.uzenet});
    }
    EXPECT_EQ(Honapja(ssz), e.honap);
  }
  // The return declares the month's bases: both orders 120,000 and 32,400; the monthly check finds
  // every month as the rule works it.
  Beolvasas();
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();
  for (int32_t s : {1, 2}) {
    const std::string lap = Dolgozoi(s);
    EXPECT_EQ(Ertek(lap, "23606"), "120000") << lap;
    EXPECT_EQ(Ertek(lap, "23607"), "32400") << lap;
  }
  const std::string lista = HaviEllenorzes();
  EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
}

// The normal calculation with March's first 10 days unpaid (21 insured days of 31) on 60,000: its own
// bases R(21 x 60,000 / 30) = 42,000, its floor prorated: pension R(21 x 105,000 / 30) = 73,500,
// health R(21 x 1.5 x 3,500) = 110,250, social contribution tax R(21 x 1.125 x 3,500) = R(82,687.5)
// = 82,688. Beside it a one-off of 20,000 made without working time, whose whole-month floor
// (105,000 / 157,500 / 118,125) the month does not take while a calculation with working time is
// there. The month, whichever came first: 62,000 of own bases under the prorated floor, so 73,500 /
// 110,250 / 82,688, the tax 27 % of 82,688 = 22,325.76 -> 22,326 (one-off first: it took 118,125 on
// its own, 31,893.75 -> 31,894, and the normal one 82,688 - 118,125 = -35,437, -9,567.99 -> -9,568).
// With the normal one deleted the one-off alone carries the whole-month floor: 31,894.
TEST_F(HaviAlapminimum, AOneOffWithoutWorkingTimeLeavesTheProratedFloor) {
  const std::array<double, 4> aranyos = {73500, 110250, 82688, 22326}, egesz = {105000, 157500, 118125, 31894};
  struct Eset {
    bool egyszeriElol;
    int torolt;  // the calculation number deleted, 0: none
    std::array<double, 4> honap;
  } const esetek[] = {{false, 0, aranyos}, {true, 0, aranyos}, {false, 2, aranyos},
                      {true, 1, aranyos},  {false, 1, egesz},  {true, 2, egesz}};
  int32_t ssz = 0;
  for (const Eset& e : esetek) {
    (void)e;
    Tag(++ssz);
  }
  Beolvasas();
  ssz = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.egyszeriElol ? "one-off first" : "normal first") + ", deleted " +
                 std::to_string(e.torolt));
    ++ssz;
    const Tagi normal{60000, true, 10}, egyszeri{20000, false, 0, "1154"};
    Rogzit(ssz, e.egyszeriElol ? egyszeri : normal);
    Rogzit(ssz, e.egyszeriElol ? normal : egyszeri);
    if (e.torolt != 0) {
      ASSERT_EQ(Torol(ssz, e.torolt).eredmeny, TorlesEredmeny::Torolve);
    }
    EXPECT_EQ(Honapja(ssz), e.honap);
  }
  Beolvasas();
  EXPECT_EQ(HaviEllenorzes().find("havi szabály szerint"), std::string::npos);
}

// A correction of -50,000 (made without working time) beside 200,000 takes the month's own bases down to 150,000: pension and
// social contribution tax bases 150,000, health max(150,000; 157,500) = 157,500, the tax 27 % of
// 150,000 = 40,500. Recorded after: the correction holds -50,000 / 157,500 - 200,000 = -42,500 /
// -50,000 (54,000 - 13,500); its health base is raised to -42,500 (the month below the floor), and
// nothing is asked: the 200,000's own floor holds the month at 157,500, so a "no" would change nothing.
// Recorded first, it carried the whole floor alone and the 200,000 takes 45,000 / 0 / 31,875
// (31,893.75 -> 31,894 + 8,606.25 -> 8,606 = 40,500). The correction deleted: 200,000 alone, 54,000;
// the 200,000 deleted: the correction carries the floor, 118,125 -> 31,894.
TEST_F(HaviAlapminimum, ACorrectionTakesTheMonthsOwnBasesDown) {
  const std::array<double, 4> honap = {150000, 157500, 150000, 40500};
  struct Eset {
    bool korrekcioElol;
    int torolt;
    std::array<double, 4> honap;
  } const esetek[] = {{false, 0, honap},
                      {true, 0, honap},
                      {false, 2, {200000, 200000, 200000, 54000}},
                      {true, 2, {105000, 157500, 118125, 31894}}};
  int32_t ssz = 0;
  for (size_t i = 0; i < std::size(esetek); ++i) Tag(++ssz);
  Beolvasas();
  ssz = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.korrekcioElol ? "correction first" : "correction second") + ", deleted " +
                 std::to_string(e.torolt));
    ++ssz;
    const Tagi ber{200000}, korrekcio{-50000, false, 0, "1154"};
    std::vector<std::string> kerdesek;
    Rogzit(ssz, e.korrekcioElol ? korrekcio : ber);
    Rogzit(ssz, e.korrekcioElol ? ber : korrekcio, &kerdesek);
    if (!e.korrekcioElol) {
      EXPECT_EQ(TaroltAlapok(Rogzitett(ssz, 2)), (JarulekAlapok{-50000, -42500, -50000}));
      for (const std::string& k : kerdesek) EXPECT_EQ(k.find("Megemelhetem"), std::string::npos) << k;
    } else {
      EXPECT_EQ(TaroltAlapok(Rogzitett(ssz, 2)), (JarulekAlapok{45000, 0, 31875}));
    }
    if (e.torolt != 0) {
      ASSERT_EQ(Torol(ssz, e.torolt).eredmeny, TorlesEredmeny::Torolve);
    }
    EXPECT_EQ(Honapja(ssz), e.honap);
  }
}

// The clerk refuses the pension base's raise on a 60,000 calculation: it keeps 60,000 (6,000
// contribution) and claims nothing, while the health and tax bases are raised (157,500; 118,125);
// the month is as the rule says. A second calculation of 30,000 claims the floor: the month's own
// 90,000 below 105,000, so it is asked to take 105,000 - 60,000 = 45,000 and does.
TEST_F(HaviAlapminimum, ARefusedRaiseClaimsNothing) {
  Tag(1);
  Beolvasas();
  Rogzit(1, {60000, true, 0, "1101", {"nyugdíjbizt."}});
  EXPECT_EQ(TaroltAlapok(Rogzitett(1, 1)), (JarulekAlapok{60000, 157500, 118125}));
  EXPECT_EQ(Rogzitett(1, 1).nyugdd, 6000);
  Beolvasas();
  EXPECT_EQ(HaviEllenorzes().find("havi szabály szerint"), std::string::npos);
  std::vector<std::string> kerdesek;
  Rogzit(1, {30000}, &kerdesek);
  EXPECT_NE(std::find(kerdesek.begin(), kerdesek.end(),
                      "A vállalkozó nyugdíjbizt. alapja a hónap többi számfejtésével együtt is kisebb, mint havi "
                      "105'000 Ft. Megemelhetem ebben a számfejtésben 45'000 Ft-ra?"),
            kerdesek.end());
  EXPECT_EQ(TaroltAlapok(Rogzitett(1, 2)), (JarulekAlapok{45000, 0, 0}));
}

// The monthly check works the month's bases again from the calculations' own bases and floors: a
// stored share one forint off is named with both figures (the worked month: 120,000 / 157,500 /
// 120,000).
TEST_F(HaviAlapminimum, TheMonthlyCheckNamesABaseShareOneForintOff) {
  Tag(1);
  Beolvasas();
  Rogzit(1, {60000});
  Rogzit(1, {60000});
  struct Eset {
    double BJtype::*mezo;
    double elteres;
    const char* sor;
  } const esetek[] = {
      {&BJtype::TBalap, 1, "szocho alap számfejtve:   120'001 Ft, havi szabály szerint:   120'000 Ft"},
      {&BJtype::anyugdd, -1, "nyugdíjbizt. alap számfejtve:   119'999 Ft, havi szabály szerint:   120'000 Ft"},
      {&BJtype::aegbiztd, 1, "egbizt. alap számfejtve:   157'501 Ft, havi szabály szerint:   157'500 Ft"},
  };
  for (const Eset& e : esetek) {
    Beolvasas();
    for (BJtype& r : eredmenyek)
      if (r.hanyadik == 2) r.*(e.mezo) += e.elteres;
    Kiiras();
    const std::string lista = HaviEllenorzes();
    EXPECT_NE(lista.find(e.sor), std::string::npos) << lista;
    for (BJtype& r : eredmenyek)
      if (r.hanyadik == 2) r.*(e.mezo) -= e.elteres;
    Kiiras();
  }
  EXPECT_EQ(HaviEllenorzes().find("havi szabály szerint"), std::string::npos);
}

// A calculation takes its share of the month as the others held it when it was made: one recorded
// or deleted since leaves the share wrong, and the recording writes nothing; made again, it records.
TEST_F(HaviAlapminimum, ARecordingIsRefusedWhenTheMonthChangedSinceTheCalculation) {
  Tag(1);
  Beolvasas();
  Rogzit(1, {60000});
  for (const char* mi : {"recorded", "deleted"}) {
    SCOPED_TRACE(mi);
    AlapminimumKerdes kerdes;
    SzamfejtesKornyezet sz = Szamol(1, {60000}, kerdes);
    if (std::string(mi) == "recorded") Rogzit(1, {10000});
    else ASSERT_EQ(Torol(1, 2).eredmeny, TorlesEredmeny::Torolve);
    const auto elotte = kit::ReadBytes(BERJutvonal(3));
    EXPECT_FALSE(SzamfejtesRogzitese(sz, sz.tetelek));
    // Worked again beside the month as it stands now it gives another share: named as what moved.
    EXPECT_EQ(sz.akadaly, RogzitesAkadaly::Bemenet);
    EXPECT_EQ(sz.akadalyOka, "a hónap többi számfejtése");
    EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
  }
  Rogzit(1, {60000});
  EXPECT_EQ(Honapja(1), (std::array<double, 4>{120000, 157500, 120000, 32400}));
}


// The family allowance is set against the month's tax bases first, across all its calculations,
// and only the rest against the contributions the moved bases give. Dependants worth 125,000,
// taken against the contributions too. Two calculations of 60,000: the month's tax base 120,000
// carries 120,000 of the allowance (6200 = 19,200 of its 20,000), so neither withholds tax; the
// rest 5,000 x 16 % = 800 (below a partner's 17 % of 60,000 = 10,200) comes from the
// contributions, the latest calculation's first: the second's pension 10 % x 15,000 = 1,500 takes
// it. The first carries the floor (10,500 + 11,025): payable 60,000 - 21,525 = 38,475; the second
// 60,000 - 1,500 + 800 = 59,300; the month 97,775 (before: 9,400 withheld and 10,200 from the
// contributions, the same net). The first deleted: the second carries the floor and takes the
// whole allowance, 60,000 against its base and 65,000 x 16 % = 10,400 cut to 10,200 against its
// contributions: tax 0, payable 60,000 - 21,525 + 10,200 = 48,675, named once from what it held.
TEST_F(HaviAlapminimum, TheFamilyAllowanceIsTakenAgainstTheMovedContributions) {
  Tag(1);
  Eltartottak(1, {125000});
  Beolvasas();
  Rogzit(1, {60000});
  Rogzit(1, {60000});
  EXPECT_EQ(Levonasai(Rogzitett(1, 1)), (std::array<double, 3>{10500, 11025, 38475}));
  EXPECT_EQ(Rogzitett(1, 1).csalkedvjar_t, 0);
  EXPECT_EQ(Levonasai(Rogzitett(1, 2)), (std::array<double, 3>{1500, 0, 59300}));
  EXPECT_EQ(Rogzitett(1, 2).csalkedvjar_t, 800);
  const Torles t = Torol(1, 1);
  ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
  const BJtype m = Rogzitett(1, 2);
  EXPECT_EQ(Levonasai(m), (std::array<double, 3>{10500, 11025, 48675}));
  EXPECT_EQ(m.csalkedvjar_t, 10200);
  EXPECT_EQ(m.szjam, 0);
  // Named once, from what it held to what it holds: 1,500 - 800 = 700 of contributions before.
  ASSERT_EQ(t.ujraertekelve.size(), 1u);
  EXPECT_NE(t.ujraertekelve[0].find("a levont járulékok 700 Ft helyett 11'325 Ft, a kifizetendő 59'300 Ft helyett "
                                    "48'675 Ft."),
            std::string::npos)
      << t.ujraertekelve[0];
  EXPECT_EQ(t.ujraertekelve[0].find("adóelőleg"), std::string::npos) << t.ujraertekelve[0];
}

// The month decides the family allowance's split, whatever was recorded or deleted on the way: a
// partner with dependants worth 125,000 and three calculations of 60,000. Three: the month's tax
// base 180,000 takes the whole 125,000 (the first two 60,000 each, the third 5,000): withheld
// (180,000 - 125,000) x 16 % = 8,800, nothing from the contributions (17 % of 180,000 = 30,600,
// no floor); net 180,000 - 30,600 - 8,800 = 140,600. Each one deleted leaves two of 60,000: the
// month's tax 19,200 carries 19,200 of the 20,000, so the return declares 0 tax and an 800
// contribution allowance on 5,000 (never 9,400 and 10,200); the contributions the floor gives
// 10 % x 120,000 + 7 % x 157,500 = 23,025, less 800 to pay; the net 120,000 - 23,025 + 800 =
// 97,775. The transfer register, the 1508 and the monthly check each show it.
TEST_F(HaviAlapminimum, TheFamilyAllowanceTakesEveryTaxBaseBeforeTheContributions) {
  UTALfile.Assign(utalas_teszt::UtalFajl());
  for (int32_t torolt : {0, 1, 2, 3}) {
    SCOPED_TRACE(torolt);
    // Each row starts from an empty March.
    for (const std::string& f :
         {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3), HMIDutvonal(3), HMTRutvonal(3)})
      if (std::filesystem::exists(f)) std::filesystem::resize_file(f, 0);
    dolgozok.clear();
    jogviszonyok.clear();
    munkak.clear();
    szabadsagok.clear();
    Tag(1);
    Eltartottak(1, {125000});
    Beolvasas();
    for (int i = 0; i < 3; ++i) Rogzit(1, {60000});
    if (torolt) {
      ASSERT_EQ(Torol(1, torolt).eredmeny, TorlesEredmeny::Torolve);
    }
    const CsaladiHonap vart =
        torolt ? CsaladiHonap{0, 120000, 5000, 800, 23025, 97775} : CsaladiHonap{8800, 125000, 0, 0, 30600, 140600};
    CsaladiHonapEgyezik(vart, vart.jarKedv);
  }
}


// An employee with dependants of 125,000 ("Igénybe veszi SZJA"); a pay of 120,000 (contributions
// 17 % = 20,400) sets 120,000 against its base and withholds 0; the month is closed. A correction
// of -50,000 (contributions -8,500): the month's base 70,000 carries the whole allowance it holds,
// the month withholds 0, so the correction gives back 50,000 of the closed one's 120,000 and
// withholds (-50,000 + 50,000) x 16 % = 0; payable -50,000 + 8,500 = -41,500. A pay of 30,000
// beside it (base 100,000): the correction -4,800, the pay 4,800, still 0 for the month; the pay
// deleted, the correction withholds 0 again. The transfer register's tax withheld (290), the
// 1508's 22830 and the monthly check hold 0 at each step.
TEST_F(HaviAlapminimum, AClosedPaysAllowanceBeyondTheMonthsBaseIsGivenBackOnEveryPaper) {
  UTALfile.Assign(utalas_teszt::UtalFajl());
  dolgozok.push_back(Dolgozo(1, "Havi", "1"));
  Jogviszony(1, 1, 0);
  Eltartottak(1, {125000});
  jogviszonyok.back().csalkedv = 0;
  Beolvasas();
  Rogzit(1, {120000, false});
  Beolvasas();
  ASSERT_EQ(eredmenyek.size(), 1u);
  ASSERT_EQ(eredmenyek[0].szjam - eredmenyek[0].szjakem, 0);
  eredmenyek[0].zdatum = "2015.04.05";
  Kiiras();
  const auto mezo = [](const std::string& m, const char* kod) {
    const std::string v = Ertek(m, kod);
    return v == "<nincs>" ? 0.0 : std::stod(v);
  };
  const struct Lepes {
    const char* nev;
    std::function<void()> tesz;
    double korrekcioAdoja;
  } lepesek[] = {
      {"the correction", [&] { EXPECT_EQ(NettoKifizetendo(Rogzit(1, {-50000, false})), -41500); }, 0},
      {"a pay beside", [&] { Rogzit(1, {30000, false}); }, -4800},
      {"the pay deleted", [&] { ASSERT_EQ(Torol(1, 3).eredmeny, TorlesEredmeny::Torolve); }, 0},
  };
  for (const Lepes& l : lepesek) {
    SCOPED_TRACE(l.nev);
    l.tesz();
    const BJtype korrekcio = Rogzitett(1, 2);
    EXPECT_EQ(korrekcio.szjam - korrekcio.szjakem, l.korrekcioAdoja);
    EXPECT_EQ(Utalando(4), 0);
    Beolvasas();
    munkaidok.clear();
    Munkaido(3, 1, 1);
    Export();
    EXPECT_EQ(mezo(Dolgozoi(1), "22830"), 0);
    const std::string lista = HaviEllenorzes();
    EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
  }
}

// A closed calculation's return declared its whole family allowance, the contribution part it held
// beyond its deduction too: the month's open calculations share only what that leaves, so each
// forint is declared once. A partner with dependants worth 125,000 (the relationship takes it
// against the contributions too); the first calculation of 60,000 alone carries the floor (pension
// 10,500, health 11,025) and sets 60,000 against its tax base (tax 0), holds the rest 65,000 as its
// contribution part and deducts 16 % x 65,000 = 10,400 cut to a partner's 17 % x 60,000 = 10,200:
// payable 60,000 - 21,525 + 10,200 = 48,675. It is closed. A second 60,000 finds 125,000 - 60,000 -
// 65,000 = 0 left (it used to take the 1,250 of the rest the first could not deduct: 9,400 withheld,
// 61,250 + 65,000 = 126,250 declared): tax 16 % x 60,000 = 9,600, pension 10 % x (120,000 - 105,000)
// = 1,500, health 0 (the floor 157,500 is the first's), payable 60,000 - 1,500 - 9,600 = 48,900.
// The month: tax 9,600, against the tax 60,000, the contribution part 65,000 (24178: 16 % = 10,400),
// deducted 10,200, contributions 21,525 + 1,500 = 23,025, payable 97,575. A third 60,000 beside
// them: tax 9,600, pension 10 % x 60,000 = 6,000, health 7 % x (180,000 - 157,500) = 1,575, payable
// 42,825; the month's tax 19,200, contributions 30,600 (17 % x 180,000), payable 140,400. The
// second then deleted: the third takes the second's figures (48,900), the month as with two. The
// transfer register, the 1508 and the monthly check show each state.
TEST_F(HaviAlapminimum, AClosedCalculationsDeclaredRemainderIsNotDeclaredAgain) {
  UTALfile.Assign(utalas_teszt::UtalFajl());
  Tag(1);
  Eltartottak(1, {125000});
  Beolvasas();
  Rogzit(1, {60000});
  Beolvasas();
  ASSERT_EQ(eredmenyek.size(), 1u);
  EXPECT_EQ(eredmenyek[0].csalkedv, 60000);
  EXPECT_EQ(eredmenyek[0].csalkedvjar_a, 65000);
  EXPECT_EQ(eredmenyek[0].csalkedvjar_t, 10200);
  EXPECT_EQ(NettoKifizetendo(eredmenyek[0]), 48675);
  eredmenyek[0].zdatum = "2015.04.05";
  Kiiras();
  const auto lezart = eredmenyek[0].ToBytes();
  const CsaladiHonap ketto{9600, 60000, 65000, 10200, 23025, 97575};
  const CsaladiHonap harom{19200, 60000, 65000, 10200, 30600, 140400};
  const struct Lepes {
    const char* nev;
    std::function<void()> tesz;
    CsaladiHonap vart;
  } lepesek[] = {
      {"a second recorded", [&] { EXPECT_EQ(Levonasai(Rogzit(1, {60000})), (std::array<double, 3>{1500, 0, 48900})); },
       ketto},
      {"a third recorded", [&] { EXPECT_EQ(Levonasai(Rogzit(1, {60000})), (std::array<double, 3>{6000, 1575, 42825})); },
       harom},
      {"the second deleted",
       [&] {
         ASSERT_EQ(Torol(1, 2).eredmeny, TorlesEredmeny::Torolve);
         EXPECT_EQ(Levonasai(Rogzitett(1, 3)), (std::array<double, 3>{1500, 0, 48900}));
       },
       ketto},
  };
  for (const Lepes& l : lepesek) {
    SCOPED_TRACE(l.nev);
    l.tesz();
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3))) {
      if (r.hanyadik == 1) { EXPECT_EQ(r.ToBytes(), lezart); }
      if (r.hanyadik != 1) { EXPECT_EQ(r.csalkedv, 0); }
    }
    // 24178 declares the closed one's whole contribution part, 16 % x 65,000, not the 10,200 it deducted.
    CsaladiHonapEgyezik(l.vart, 10400);
  }
  // The monthly check counts what the month declares: the closed one's contribution part one
  // forint above its 65,000 makes 125,001 of the 125,000.
  Beolvasas();
  eredmenyek[0].csalkedvjar_a += 1;
  Kiiras();
  EXPECT_NE(HaviEllenorzes().find("családi kedvezmény számfejtve:   125'001 Ft, havi szabály szerint legfeljebb:   "
                                  "125'000 Ft"),
            std::string::npos);
}

// The income tax re-valuation of a deletion sees the lines the deletion already adds: on the
// worked month above, before the first is deleted, the second is handed an added pension family
// contribution line ("6303", 0 Ft, as if an earlier step of the same deletion had added it). The
// first's deletion frees the allowance; the second's tax base 60,000 takes 60,000 of it and the
// rest goes against its contributions: its only contribution is the pension 10 % x 15,000 =
// 1,500, below 16 % x 65,000 = 10,400 and 17 % x 60,000 = 10,200, so "6303" is 1,500 - changed
// where it was added, never added a second time.
TEST_F(HaviAlapminimum, TheIncomeTaxReValuationChangesALineTheDeletionAddsRatherThanAddingItAgain) {
  Tag(1);
  Eltartottak(1, {125000});
  Beolvasas();
  Rogzit(1, {60000});
  Rogzit(1, {60000});
  // The second holds the month's 800 on its pension line: taken out, as if it lacked the line.
  std::vector<JRtype> sorok;
  for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(3)))
    if (t.hanyadik != 2 || t.kod.rfind("6303", 0) != 0) sorok.push_back(t);
  kit::WriteRecords(BERDutvonal(3), sorok);
  JRtype hozzaadott;
  for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(3)))
    if (t.hanyadik == 2) hozzaadott = t;
  ASSERT_EQ(hozzaadott.hanyadik, 2);
  hozzaadott.kod = "6303";
  hozzaadott.sz_alap = hozzaadott.sz_ert = 0;
  std::vector<JRtype> ujSorok{hozzaadott};
  std::vector<HaviUjraSzamfejtes> honap = UjraszamolandoHonap(JogviszonyHaviRekordjaiOlvasas(3, 1, 1, 1), 1, ujSorok);
  ASSERT_EQ(honap.size(), 1u);
  const std::optional<JVtype> jv = JogviszonyMost(1, 1);
  ASSERT_TRUE(jv.has_value());
  SzjaHonapFelszabadulas(honap, *jv, 3, ujSorok);
  EXPECT_EQ(honap[0].eredmeny.cskj_nyj, 1500);
  EXPECT_EQ(ujSorok.size(), 1u);
  int db = 0;
  for (const auto& [hely, t] : honap[0].tetelek)
    if (t.kod.rfind("6303", 0) == 0) {
      ++db;
      EXPECT_EQ(hely, -1);
      EXPECT_EQ(t.sz_ert, 1500);
    }
  EXPECT_EQ(db, 1);
}


// A closed calculation keeps what it holds: three calculations of 60,000, the second closed; the
// first (105,000 / 157,500 / 118,125) deleted, the month is max(120,000; 105,000) = 120,000 /
// 157,500 / max(120,000; 118,125) = 120,000 and the second keeps 15,000 / 0 / 1,875, so the third
// (it held 180,000 - 120,000 = 60,000 / 180,000 - 157,500 = 22,500 / 180,000 - 120,000 = 60,000)
// takes 105,000 / 157,500 / 118,125.
TEST_F(HaviAlapminimum, AClosedCalculationKeepsItsShareAtADeletion) {
  Tag(1);
  Beolvasas();
  for (int i = 0; i < 3; ++i) Rogzit(1, {60000});
  EXPECT_EQ(TaroltAlapok(Rogzitett(1, 3)), (JarulekAlapok{60000, 22500, 60000}));
  Beolvasas();
  for (BJtype& r : eredmenyek)
    if (r.hanyadik == 2) r.zdatum = "2015.04.05";
  Kiiras();
  ASSERT_EQ(Torol(1, 1).eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(TaroltAlapok(Rogzitett(1, 2)), (JarulekAlapok{15000, 0, 1875}));
  EXPECT_EQ(TaroltAlapok(Rogzitett(1, 3)), (JarulekAlapok{105000, 157500, 118125}));
}

// A partner with the vocational contribution (1.5 %) and two calculations of 60,000: the first
// carries the social contribution tax base's floor 1.125 x 105,000 = 118,125, the second holds
// 120,000 - 118,125 = 1,875 (vocational 28.125). The first deleted, the second carries the floor
// and its vocational base follows it: 118,125, 1.5 % = 1,771.875 - the contribution is decided
// from the bases as the floor leaves them, not as they stood before.
TEST_F(HaviAlapminimum, TheVocationalContributionFollowsTheFloorADeletionMoves) {
  CONFIGrek.vanszak = true;
  Tag(1);
  Beolvasas();
  Rogzit(1, {60000});
  Rogzit(1, {60000});
  EXPECT_EQ(Rogzitett(1, 2).SzakkAlapja, 1875);
  EXPECT_DOUBLE_EQ(Rogzitett(1, 2).Szakk, 28.125);
  ASSERT_EQ(Torol(1, 1).eredmeny, TorlesEredmeny::Torolve);
  const BJtype m = Rogzitett(1, 2);
  EXPECT_EQ(m.TBalap, 118125);
  EXPECT_EQ(m.SzakkAlapja, 118125);
  EXPECT_DOUBLE_EQ(m.Szakk, 1771.875);
}

// A contribution line whose amount the clerk typed stays as typed when a deletion moves the
// partner's bases: two calculations of 60,000, the second's pension line typed as 2,000 (the
// rule's 10 % of 15,000 is 1,500). The first deleted, the second carries the floor: its health
// lines follow the health base 157,500 (4 % = 6,300, 3 % = 4,725), its typed pension line keeps
// 2,000, not 10 % of 105,000 = 10,500.
TEST_F(HaviAlapminimum, AContributionLineTypedByHandStaysWhenADeletionMovesTheBases) {
  Tag(1);
  Beolvasas();
  Rogzit(1, {60000});
  Rogzit(1, {60000});
  Beolvasas();
  for (JRtype& t : tetelek)
    if (t.hanyadik == 2 && t.kod.starts_with("2111")) {
      EXPECT_EQ(t.sz_ert, 1500);
      t.sz_ert = 2000;
    }
  for (BJtype& r : eredmenyek)
    if (r.hanyadik == 2) r.nyugdd += 500;
  Kiiras();
  ASSERT_EQ(Torol(1, 1).eredmeny, TorlesEredmeny::Torolve);
  auto sor = [](const char* kod) {
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(3)))
      if (t.hanyadik == 2 && t.kod.starts_with(kod)) return t.sz_ert;
    return -1.0;
  };
  EXPECT_EQ(sor("2111"), 2000);
  EXPECT_EQ(sor("3111"), 6300);
  EXPECT_EQ(sor("3112"), 4725);
  const BJtype m = Rogzitett(1, 2);
  EXPECT_EQ(m.anyugdd, 105000);
  EXPECT_EQ(m.nyugdd, 2000);
}

// The month's "4401" allowance is rounded once, over the month: 50,003 and 40,003 on 8 hours
// (under the 100,000 ceiling), 12.5 % of 90,006 = 11,250.75 -> 11,251; the shares 12.5 % of 50,003
// = 6,250.375 -> 6,250 and 11,251 - 6,250 = 5,001 (each rounded alone: 6,250 + 5,000.375 ->
// 5,000, 11,250 against the return's 11,251).
TEST_F(HaviDontesek, TheMonthsAllowanceIsRoundedOnceOverItsShares) {
  Dolgozonak(1, 0, {8});
  Beolvasas();
  std::vector<std::string> uzenetek;
  Rogzit(1, {1, {{"1101", 50003}}, "4401"}, uzenetek);
  Rogzit(1, {1, {{"1101", 40003}}, "4401"}, uzenetek);
  Beolvasas();
  ASSERT_EQ(eredmenyek.size(), 2u);
  EXPECT_EQ(eredmenyek[0].EgyebSzochoKedv, 6250);
  EXPECT_EQ(eredmenyek[1].EgyebSzochoKedv, 5001);
}

// A closed calculation has been paid and declared as it stands: "4401" on 100,000 takes 12,500
// and is closed; a bonus clawed back by a one-off (1154 -50,000) is recorded after it, so the
// month's allowance is 12.5 % of 50,000 = 6,250 - the closed calculation still holds its 12,500,
// byte for byte, and is not named as re-valued.
TEST_F(HaviDontesek, AClosedCalculationKeepsItsAllowanceShareAtARecording) {
  Dolgozonak(1, 0, {8});
  Beolvasas();
  std::vector<std::string> uzenetek;
  Rogzit(1, {1, {{"1101", 100000}}, "4401"}, uzenetek);
  Beolvasas();
  ASSERT_EQ(eredmenyek.size(), 1u);
  EXPECT_EQ(eredmenyek[0].EgyebSzochoKedv, 12500);
  eredmenyek[0].zdatum = "2015.04.05";
  Kiiras();
  const auto lezart = eredmenyek[0].ToBytes();
  const auto sorai = kit::ReadBytes(BERDutvonal(3));
  uzenetek.clear();
  Rogzit(1, {1, {{"1154", -50000}}}, uzenetek);
  Beolvasas();
  ASSERT_EQ(eredmenyek.size(), 2u);
  EXPECT_EQ(eredmenyek[0].ToBytes(), lezart);
  EXPECT_EQ(eredmenyek[0].EgyebSzochoKedv, 12500);
  const auto most = kit::ReadBytes(BERDutvonal(3));
  ASSERT_GE(most.size(), sorai.size());
  EXPECT_TRUE(std::equal(sorai.begin(), sorai.end(), most.begin()));  // the closed one's lines as they were
  for (const std::string& u : uzenetek) EXPECT_EQ(u.find("újraértékeltem"), std::string::npos) << u;
}

// --- One deletion re-valuing a remaining calculation by both month rules ---

// Employee 1's relationship 1/1 with two dependants of 62,500 each (the 2015 family allowance of
// two children, 125,000 a month) and "Igénybe veszi SZJA+JÁRULÉK", on 8 hours a day, or on 8
// hours to the 15th and 4 hours from the 16th; each of its March calculations made by the whole
// calculation: the base wage, the contributions (pension 10 %, health 4 % and 3 %), the tax
// advance 16 %, the social contribution tax 27 % with "4401" (12.5 % up to 100,000 x H / 8) and
// the vocational contribution 1.5 %.
class KetHaviSzabaly : public HaviDontesek {
 protected:
  void SetUp() override {
    HaviDontesek::SetUp();
    CONFIGrek.vanszak = true;
    UTALfile.Assign(utalas_teszt::UtalFajl());
  }

  // Starts a case afresh: March without a calculation, the relationship on job entries of `orak`
  // daily hours, and its dependants' monthly family allowance bases `eltartottak`.
  void UjHonap(const std::vector<double>& orak = {8}, const std::vector<double>& eltartottak = {62500, 62500}) {
    Ures();
    szabadsagok.clear();
    // A fresh March has no return exported and no closing either.
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3), HMIDutvonal(3),
                                 HMTRutvonal(3), utalas_teszt::UtalFajl(), LeadottUtvonal()})
      std::filesystem::remove(f);
    Dolgozonak(1, 0, orak);
    jogviszonyok.back().tavdij = 100;
    Eltartottak(1, eltartottak);
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), szabadsagok);
  }

  // Calculates March's base wage `ber` on job entry `JVMssz` from every day worked (a negative
  // `ber`: a bonus of the month clawed back, "1154", as it is), with the month's calculations
  // recorded before it standing, and records it.
  void Teljes(double ber, std::vector<std::string>& uzenetek, int32_t JVMssz = 1, const std::vector<JRtype>& tobb = {}) {
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    ValasztottJogviszony v;
    v.dolgozo = dolgozok.front();
    v.jogviszony = jogviszonyok.front();
    v.munka = munkak.at(static_cast<size_t>(JVMssz - 1));
    SzkriptesKerdes kerdes;
    SzamfejtesKornyezet sz = UjSzamfejtes(v, 3);
    sz.kerdes = &kerdes;
    HMIDtype h;
    h.ssz = h.jvssz = 1;
    h.JVMssz = JVMssz;
    NapokRacsba(h, 2015, 3, naptipus::Ledolgozott);
    NapTipusSzamlalas(h);
    h.munkanap = 31;  // every one of its days a working day: the wage is the month's whole
    sz.munkaido = h;
    sz.vanMunkaido = true;
    auto sor = [](const char* kod, int32_t szamol, double erteke, bool munkaltatoi) {
      JRtype t;
      t.kod = Kod8(kod);
      t.nev = std::string("Tétel ") + kod;
      t.szamol = szamol;
      t.erteke = erteke;
      t.egyseg = 1;  // %
      t.szorzo = 1;
      t.foglalk = munkaltatoi;
      return t;
    };
    JRtype alapber = ber < 0 ? sor("1154", 8, ber, false) : sor("1101", 0, ber, false);
    alapber.egyseg = 0;
    alapber.noveli = true;
    alapber.TBalap = alapber.NYJalap = alapber.EGBalap = alapber.SZJAalp = 100;
    JRtype kedvezmeny = sor("4401", 4, 12.5, true);
    kedvezmeny.mibol = 8;
    sz.tetelek = {alapber,
                  sor("2111", 6, 10, false),
                  sor("3111", 7, 4, false),
                  sor("3112", 7, 3, false),
                  sor("6101", 5, 16, false),
                  sor("2121", 4, 27, true),
                  kedvezmeny};
    sz.tetelek.insert(sz.tetelek.end(), tobb.begin(), tobb.end());
    sz.jelolt.assign(sz.tetelek.size(), true);
    SzamfejtesFuttatas(sz);
    ASSERT_TRUE(SzamfejtesRogzitese(sz, sz.tetelek));
    uzenetek.insert(uzenetek.end(), kerdes.elhangzott.begin(), kerdes.elhangzott.end());
  }

  // Deletes calculation `hanyadik` from the run window's list, its working time with it; the
  // messages the clerk reads.
  std::vector<std::string> Torles(int32_t hanyadik) {
    ui::headless::Reset();
    const std::vector<BJtype> r = kit::ReadRecords<BJtype>(BERJutvonal(3));
    for (size_t i = 0; i < r.size(); ++i)
      if (r[i].hanyadik == hanyadik) {
        ui::headless::QueueYes();
        ui::headless::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); });
        EXPECT_TRUE(SzamfejtesTorlesMenete(3, static_cast<int64_t>(i), r[i], jogviszonyok.front()));
        return ui::headless::Messages();
      }
    ADD_FAILURE() << "no calculation " << hanyadik;
    return {};
  }

  // March's working time of every day worked stored for the relationship, as the calendar window
  // leaves it before a calculation: the recording ties it, and the calculation worked again reads it.
  // `db` of them, one for each calculation to be recorded.
  static void MarciusiMunkaido(size_t db = 1) {
    HMIDtype h;
    h.ssz = h.jvssz = h.JVMssz = 1;
    NapokRacsba(h, 2015, 3, naptipus::Ledolgozott);
    NapTipusSzamlalas(h);
    h.munkanap = 31;
    kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>(db, h));
  }

  // A recorded line's base and amount, {-1, -1} when the calculation has none.
  std::pair<double, double> Sor(int32_t hanyadik, const std::string& kod) const {
    for (const JRtype& t : tetelek)
      if (t.hanyadik == hanyadik && Levag(t.kod) == kod) return {t.sz_alap, t.sz_ert};
    return {-1, -1};
  }

};

// What one calculation of the cases holds, worked by hand (contributions 17 %, tax 16 %, social
// contribution tax 27 %, vocational 1.5 %; the family allowance 125,000; "4401" 12.5 % of at
// most 100,000 a month on 8 hours, 50,000 on 4).
struct Szamitott {
  double ber;
  int32_t JVMssz;        // 1: 8 hours, 2: 4 hours
  double csalkedv;       // the family allowance against the tax base ("6200": its 16 %)
  double jarAlap;        // what of it the tax base could not take
  double jar[3];         // 16 % of that from the contributions: "6301" (4 %), "6302" (3 %), "6303" (10 %)
  double levont;         // the tax advance withheld
  double kifizetendo;    // the wage less the contributions and the advance, the allowance back
  double kedvezmeny;     // "4401"
  double szocho;         // the social contribution tax less the allowance
};
// 160,000 alone or recorded first: the base takes the whole 125,000 (6200 = 20,000), the advance
// (160,000 - 125,000) x 16 % = 5,600; payable 160,000 - 27,200 - 5,600 = 127,200; "4401" 12.5 %
// of 100,000 = 12,500, the tax 43,200 - 12,500 = 30,700.
constexpr Szamitott kNagyElso{160000, 1, 125000, 0, {0, 0, 0}, 5600, 127200, 12500, 30700};
// 120,000 alone or recorded first: the base takes 120,000 (6200 = 19,200), 0 withheld; 5,000 x
// 16 % = 800 from the contributions (6301, under 4 % of 120,000 = 4,800); payable 120,000 -
// 20,400 + 800 = 100,400; "4401" 12,500, the tax 32,400 - 12,500 = 19,900.
constexpr Szamitott kKicsiElso{120000, 1, 120000, 5000, {800, 0, 0}, 0, 100400, 12500, 19900};
// 120,000 first with 160,000 recorded after it: the month's tax bases take the whole allowance
// before any contribution does (120,000 + 160,000 >= 125,000), so its 800 from the contributions
// goes back to the later one's base: 0 withheld, 120,000 - 20,400 = 99,600 payable; "4401" as
// recorded first.
constexpr Szamitott kKicsiElsoNagyMellett{120000, 1, 120000, 0, {0, 0, 0}, 0, 99600, 12500, 19900};
// 160,000 after 120,000: its base takes the 125,000 - 120,000 = 5,000 left (6200 = 800):
// (160,000 - 5,000) x 16 % = 24,800 withheld, 160,000 - 27,200 - 24,800 = 108,000 payable (the
// month 99,600 + 108,000 = 207,600, as 100,400 + 107,200 before; the return's tax 24,800 and no
// contribution allowance where it was 25,600 and 800); no "4401" left, 43,200 charged.
constexpr Szamitott kNagyMasodikKicsiUtan{160000, 1, 5000, 0, {0, 0, 0}, 24800, 108000, 0, 43200};
// 120,000 after 160,000: 120,000 x 16 % = 19,200 withheld, 120,000 - 20,400 - 19,200 = 80,400
// payable; no "4401" left, 32,400 charged.
constexpr Szamitott kKicsiMasodik{120000, 1, 0, 0, {0, 0, 0}, 19200, 80400, 0, 32400};
// 120,000 beside a correction of -50,000, in either order: the month was taxed on 70,000 only.
// Its base carries 70,000 of the family allowance (6200 = 11,200): (120,000 - 70,000) x 16 % =
// 8,000 withheld, the month's tax 8,000 - 8,000 = 0; the other 55,000 x 16 % = 8,800 comes from
// the contributions (within the month's 70,000 x 17 % = 11,900), split by the month's: 6301 = 4 %
// of 70,000 = 2,800, 6302 = 3 % = 2,100, 6303 the 3,900 left (of 7,000); payable 120,000 - 20,400
// + 8,800 - 8,000 = 100,400. "4401" covers 70,000: 8,750, 32,400 - 8,750 = 23,650.
constexpr Szamitott kKicsiJavitassal{120000, 1, 70000, 55000, {2800, 2100, 3900}, 8000, 100400, 8750, 23650};
// The correction of -50,000, whichever calculation stands beside it, or none: a base below zero
// takes no allowance: -8,000 withheld; payable -50,000 + 8,500 + 8,000 = -33,500; no "4401",
// -13,500 charged.
constexpr Szamitott kJavitas{-50000, 1, 0, 0, {0, 0, 0}, -8000, -33500, 0, -13500};
// 110,000 on 8 hours alone or recorded first: the base takes 110,000 (6200 = 17,600), 15,000 x
// 16 % = 2,400 from the contributions (6301, under 4 % = 4,400); payable 110,000 - 18,700 +
// 2,400 = 93,700; "4401" 12.5 % of 100,000 = 12,500, the tax 29,700 - 12,500 = 17,200.
constexpr Szamitott kNyolcElso{110000, 1, 110000, 15000, {2400, 0, 0}, 0, 93700, 12500, 17200};
// 110,000 on 8 hours first with 70,000 on 4 recorded after it: the later one's base takes the
// 15,000 its contributions held, 0 withheld, 110,000 - 18,700 = 91,300 payable; "4401" 12,500,
// 17,200 charged.
constexpr Szamitott kNyolcElsoNegyMellett{110000, 1, 110000, 0, {0, 0, 0}, 0, 91300, 12500, 17200};
// 70,000 on 4 hours after 110,000 on 8: its base takes the 15,000 left (6200 = 2,400):
// (70,000 - 15,000) x 16 % = 8,800 withheld, 70,000 - 11,900 - 8,800 = 49,300 payable (the
// month 91,300 + 49,300 = 140,600, as 93,700 + 46,900); no "4401", 18,900 charged.
constexpr Szamitott kNegyMasodikNyolcUtan{70000, 2, 15000, 0, {0, 0, 0}, 8800, 49300, 0, 18900};
// 70,000 on 4 hours first with 110,000 on 8 after it: the later base takes the 55,000 its
// contributions held: 0 withheld, 70,000 - 11,900 = 58,100 payable; the 8-hour ceiling lets it
// hold its whole 70,000: "4401" 8,750, 18,900 - 8,750 = 10,150.
constexpr Szamitott kNegyElsoNyolcMellettAdoban{70000, 2, 70000, 0, {0, 0, 0}, 0, 58100, 8750, 10150};
// 110,000 on 8 hours after 70,000 on 4: its base takes the 55,000 left (6200 = 8,800):
// (110,000 - 55,000) x 16 % = 8,800 withheld, 110,000 - 18,700 - 8,800 = 82,500 payable (the
// month 58,100 + 82,500 = 140,600, as 66,900 + 73,700); "4401" 12,500 - 8,750 = 3,750, the tax
// 29,700 - 3,750 = 25,950.
constexpr Szamitott kNyolcMasodikNegyUtan{110000, 1, 55000, 0, {0, 0, 0}, 8800, 82500, 3750, 25950};
// 70,000 on 4 hours alone or recorded first: the base takes 70,000 (6200 = 11,200), 55,000 x 16 %
// = 8,800 from the contributions: 4 % 2,800, 3 % 2,100, and 3,900 of the 10 % 7,000; payable
// 70,000 - 11,900 + 8,800 = 66,900; "4401" on 4 hours 50,000: 6,250, the tax 18,900 - 6,250 =
// 12,650.
constexpr Szamitott kNegyElso{70000, 2, 70000, 55000, {2800, 2100, 3900}, 0, 66900, 6250, 12650};

// Three children: 3 x 206,250 = 618,750 of family allowance a month, more than the calculations'
// tax bases and contributions can take. A calculation takes what the others recorded before it
// left: against its own tax base, then 16 % of the rest against its own contributions (17 %);
// what those cannot take stays the month's, the part it deducted counted as 6.25 times the
// deduction. The last recorded that can hold it keeps the month's rest, so that the month's
// contribution part adds up to the family allowance its tax bases left once.
// 160,000 alone: its base takes 160,000 (6200 = 25,600), the rest 458,750 x 16 % = 73,400 is
// cut to its contributions 27,200 (6,400 + 4,800 + 16,000); 0 withheld, 160,000 payable;
// "4401" 12,500, the tax 43,200 - 12,500 = 30,700.
constexpr Szamitott kHaromNagyEgyedul{160000, 1, 160000, 458750, {6400, 4800, 16000}, 0, 160000, 12500, 30700};
// 160,000 recorded first, a later one holding the month's rest: the 27,200 it deducted stands
// for 170,000 of the allowance.
constexpr Szamitott kHaromNagyElso{160000, 1, 160000, 170000, {6400, 4800, 16000}, 0, 160000, 12500, 30700};
// 120,000 after it: 618,750 - 330,000 = 288,750 left, its base takes 120,000, 168,750 x 16 % =
// 27,000 against its contributions 20,400 (4,800 + 3,600 + 12,000): 0 withheld, 120,000
// payable (the fault withheld 19,200 and paid 80,400); no "4401" left, 32,400 charged.
constexpr Szamitott kHaromKicsiMasodik{120000, 1, 120000, 168750, {4800, 3600, 12000}, 0, 120000, 0, 32400};
// 120,000 alone: 498,750 x 16 % = 79,800 cut to 20,400; "4401" 12,500, 32,400 - 12,500 = 19,900.
constexpr Szamitott kHaromKicsiEgyedul{120000, 1, 120000, 498750, {4800, 3600, 12000}, 0, 120000, 12500, 19900};
// 120,000 recorded first, a later one holding the rest: 20,400 stands for 127,500.
constexpr Szamitott kHaromKicsiElso{120000, 1, 120000, 127500, {4800, 3600, 12000}, 0, 120000, 12500, 19900};
// 160,000 after it: 618,750 - 247,500 = 371,250 left, its base takes 160,000, 211,250 x 16 % =
// 33,800 cut to 27,200: 0 withheld, 160,000 payable; no "4401", 43,200 charged.
constexpr Szamitott kHaromNagyMasodik{160000, 1, 160000, 211250, {6400, 4800, 16000}, 0, 160000, 0, 43200};
// 120,000 second of three, the third holding the month's rest: 20,400 stands for 127,500.
constexpr Szamitott kHaromKicsiKozepen{120000, 1, 120000, 127500, {4800, 3600, 12000}, 0, 120000, 0, 32400};
// 160,000, 120,000 and 100,000: the month's bases take 380,000 of the 618,750 first, the rest
// 238,750 x 16 % = 38,200 goes against the contributions, the latest first: the 100,000 its
// 17,000 (106,250 of the allowance), the 120,000 its 20,400 (127,500), the 160,000 the 5,000 x
// 16 % = 800 left (6301): 0 withheld anywhere, 160,000 - 27,200 + 800 = 133,600 payable; "4401"
// 12,500, 30,700 charged.
constexpr Szamitott kHaromNagyElsoKetMellett{160000, 1, 160000, 5000, {800, 0, 0}, 0, 133600, 12500, 30700};
// 100,000 third after 160,000 and 120,000: its base takes 100,000, its contributions 17,000
// (4,000 + 3,000 + 10,000); last, it holds the month's rest beyond the others' 132,500: 106,250;
// 0 withheld (the month's tax 0, not 9,400), 100,000 payable (the month 133,600 + 120,000 +
// 100,000 = 353,600, as 160,000 + 120,000 + 73,600); no "4401", 27,000 charged.
constexpr Szamitott kHaromHarmadik{100000, 1, 100000, 106250, {4000, 3000, 10000}, 0, 100000, 0, 27000};
// The same 100,000 once the 160,000 is deleted: 618,750 - 247,500 = 371,250 left, its base takes
// 100,000, 271,250 x 16 % = 43,400 cut to its contributions 17,000 (4,000 + 3,000 + 10,000): 0
// withheld, 100,000 payable.
constexpr Szamitott kHaromHarmadikElsoNelkul{100000, 1, 100000, 271250, {4000, 3000, 10000}, 0, 100000, 0, 27000};

// A normal March calculation of 160,000 and a second one of 120,000, recorded in both orders,
// then each deleted in turn. The calculation recorded first takes both month allowances; the
// one recorded after it finds them taken. Deleting the first gives the remaining one both the
// family allowance (its advance corrected, the clerk told) and "4401", in one deletion; deleting
// the second leaves the first as it was, holding all it could. The same with 110,000 on 8 hours
// and 70,000 on 4 hours: the 4-hour one alone takes all three contribution allowances and 4
// hours' "4401", and beside the 8-hour one the month's 8-hour ceiling, which deleting the 8-hour
// one lowers again. Then 120,000 beside a correction of -50,000: deleting the correction gives
// the other the "4401" the month's lower base held back (its net unchanged); deleting the 120,000
// leaves the correction on its own -8,000, never the freed family allowance's 125,000 x 16 % =
// 20,000 on top. The record and lines of each calculation that stands, the messages, the
// tax-transfer register, the 1508 and the monthly check each show it.
TEST_F(KetHaviSzabaly, ADeletionReValuesTheRemainingCalculationByBothMonthRulesInEitherOrder) {
  const std::string kTorolve = "A számfejtést és a beállított munkaidő adatot töröltem.";
  const std::string kUjraertekelve = "\rA hónap kedvezményei és plafonjai miatt a munkáltatói terheket újraértékeltem a(z) ";
  const std::string kNettoNem = " számfejtésben (a dolgozó nettója nem változott).";
  // A calculation whose pay moved is named once, its employer charges (the social contribution tax
  // less "4401", and the vocational contribution 1.5 %) with it: 120,000 beside the correction
  // 23,650 + 1,800 = 25,450, alone 19,900 + 1,800 = 21,700.
  auto javitasTorolve = [](int hanyadik) {
    return "A(z) 1/1 jogviszony " + std::to_string(hanyadik) +
           ". számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont adóelőleg 8'000 Ft helyett 0 "
           "Ft, a kifizetendő 100'400 Ft helyett 100'400 Ft. A munkáltatói terhek 25'450 Ft helyett 21'700 Ft.";
  };
  auto teher = [](const char* elotte, const char* utana) {
    return elotte ? std::string(" A munkáltatói terhek ") + elotte + " Ft helyett " + utana + " Ft." : std::string();
  };
  auto ujra = [&](int hanyadik, const char* elotte, const char* utana, const char* terhElotte = nullptr,
                  const char* terhUtana = nullptr) {
    return "A(z) 1/1 jogviszony " + std::to_string(hanyadik) +
           ". számfejtését a hónap változása miatt újraszámoltam: a kifizetendő " + elotte + " Ft helyett " + utana +
           " Ft." + teher(terhElotte, terhUtana);
  };
  auto szja = [&](const char* elotte, const char* utana, const char* kifElotte, const char* kifUtana,
                  const char* terhElotte, const char* terhUtana) {
    return std::string("A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont "
                       "adóelőleg ") +
           elotte + " Ft helyett " + utana + " Ft, a kifizetendő " + kifElotte + " Ft helyett " + kifUtana + " Ft." +
           teher(terhElotte, terhUtana);
  };
  struct Eset {
    const char* nev;
    std::vector<double> orak;              // the job entries' daily hours
    std::vector<Szamitott> rogzitve;       // in recording order, as each is once all are recorded
    int32_t torolt;                        // 0: none
    std::vector<Szamitott> vart;           // the calculations that stand after the deletion
    std::vector<std::string> uzenetek;     // the deletion's
    std::vector<double> eltartottak = {62500, 62500};
  };
  const std::vector<double> kHarom = {206250, 206250, 206250};
  const Eset esetek[] = {
      {"160,000 then 120,000", {8}, {kNagyElso, kKicsiMasodik}, 0, {}, {}},
      {"160,000 then 120,000, the first deleted", {8}, {kNagyElso, kKicsiMasodik}, 1, {kKicsiElso},
       // Its employer charges 32,400 + 1,800 = 34,200 -> 19,900 + 1,800 = 21,700.
       {kTorolve, szja("19'200", "0", "80'400", "100'400", "34'200", "21'700")}},
      {"160,000 then 120,000, the second deleted", {8}, {kNagyElso, kKicsiMasodik}, 2, {kNagyElso}, {kTorolve}},
      {"120,000 then 160,000", {8}, {kKicsiElsoNagyMellett, kNagyMasodikKicsiUtan}, 0, {}, {}},
      {"120,000 then 160,000, the first deleted", {8}, {kKicsiElsoNagyMellett, kNagyMasodikKicsiUtan}, 1,
       // 43,200 + 2,400 = 45,600 -> 30,700 + 2,400 = 33,100.
       {kNagyElso}, {kTorolve, szja("24'800", "5'600", "108'000", "127'200", "45'600", "33'100")}},
      // The second deleted, the first's contributions take the 5,000 its base cannot back.
      {"120,000 then 160,000, the second deleted", {8}, {kKicsiElsoNagyMellett, kNagyMasodikKicsiUtan}, 2,
       {kKicsiElso}, {kTorolve, ujra(1, "99'600", "100'400")}},
      {"8 hours then 4", {8, 4}, {kNyolcElsoNegyMellett, kNegyMasodikNyolcUtan}, 0, {}, {}},
      {"8 hours then 4, the first deleted", {8, 4}, {kNyolcElsoNegyMellett, kNegyMasodikNyolcUtan}, 1, {kNegyElso},
       // 18,900 + 1,050 = 19,950 -> 12,650 + 1,050 = 13,700.
       {kTorolve, szja("8'800", "0", "49'300", "66'900", "19'950", "13'700")}},
      {"8 hours then 4, the second deleted", {8, 4}, {kNyolcElsoNegyMellett, kNegyMasodikNyolcUtan}, 2,
       {kNyolcElso}, {kTorolve, ujra(1, "91'300", "93'700")}},
      {"4 hours then 8", {8, 4}, {kNegyElsoNyolcMellettAdoban, kNyolcMasodikNegyUtan}, 0, {}, {}},
      {"4 hours then 8, the first deleted", {8, 4}, {kNegyElsoNyolcMellettAdoban, kNyolcMasodikNegyUtan}, 1,
       // 25,950 + 1,650 = 27,600 -> 17,200 + 1,650 = 18,850.
       {kNyolcElso}, {kTorolve, szja("8'800", "0", "82'500", "93'700", "27'600", "18'850")}},
      // The second deleted, the first takes its 55,000 against its contributions again (8,800)
      // and the 4-hour ceiling again ("4401" 6,250): its charges 10,150 + 1,050 = 11,200 -> 12,650 +
      // 1,050 = 13,700, named with its pay.
      {"4 hours then 8, the second deleted", {8, 4}, {kNegyElsoNyolcMellettAdoban, kNyolcMasodikNegyUtan}, 2,
       {kNegyElso}, {kTorolve, ujra(1, "58'100", "66'900", "11'200", "13'700")}},
      {"120,000 then a correction", {8}, {kKicsiJavitassal, kJavitas}, 0, {}, {}},
      {"120,000 then a correction, the first deleted", {8}, {kKicsiJavitassal, kJavitas}, 1, {kJavitas}, {kTorolve}},
      // The correction deleted, the month's base takes the whole allowance again: the advance
      // falls 8,000 -> 0 and the contributions give back 800 in place of 8,800, the payable stays.
      {"120,000 then a correction, the correction deleted", {8}, {kKicsiJavitassal, kJavitas}, 2, {kKicsiElso},
       {kTorolve, javitasTorolve(1)}},
      {"a correction then 120,000", {8}, {kJavitas, kKicsiJavitassal}, 0, {}, {}},
      {"a correction then 120,000, the correction deleted", {8}, {kJavitas, kKicsiJavitassal}, 1, {kKicsiElso},
       {kTorolve, javitasTorolve(2)}},
      {"a correction then 120,000, the second deleted", {8}, {kJavitas, kKicsiJavitassal}, 2, {kJavitas}, {kTorolve}},
      // Three children: what one calculation's contributions cannot take goes to the next, and a
      // deletion gives it back; the employee's net moves only where an advance does.
      {"three children: 160,000 then 120,000", {8}, {kHaromNagyElso, kHaromKicsiMasodik}, 0, {}, {}, kHarom},
      {"three children: 160,000 then 120,000, the first deleted", {8}, {kHaromNagyElso, kHaromKicsiMasodik}, 1,
       {kHaromKicsiEgyedul}, {kTorolve + kUjraertekelve + "2." + kNettoNem}, kHarom},
      {"three children: 160,000 then 120,000, the second deleted", {8}, {kHaromNagyElso, kHaromKicsiMasodik}, 2,
       {kHaromNagyEgyedul}, {kTorolve}, kHarom},
      {"three children: 120,000 then 160,000", {8}, {kHaromKicsiElso, kHaromNagyMasodik}, 0, {}, {}, kHarom},
      {"three children: 120,000 then 160,000, the first deleted", {8}, {kHaromKicsiElso, kHaromNagyMasodik}, 1,
       {kHaromNagyEgyedul}, {kTorolve + kUjraertekelve + "2." + kNettoNem}, kHarom},
      {"three children: 120,000 then 160,000, the second deleted", {8}, {kHaromKicsiElso, kHaromNagyMasodik}, 2,
       {kHaromKicsiEgyedul}, {kTorolve}, kHarom},
      // A third of 100,000: its base takes its 100,000 and its contributions go first. Deleting
      // the first gives the second its "4401"; the third, last, holds the month's rest (its net
      // and the month's tax unmoved).
      {"three children: 160,000, 120,000, 100,000", {8},
       {kHaromNagyElsoKetMellett, kHaromKicsiKozepen, kHaromHarmadik}, 0, {}, {}, kHarom},
      {"three children: 160,000, 120,000, 100,000, the first deleted", {8},
       {kHaromNagyElsoKetMellett, kHaromKicsiKozepen, kHaromHarmadik}, 1,
       {kHaromKicsiElso, kHaromHarmadikElsoNelkul}, {kTorolve + kUjraertekelve + "2." + kNettoNem}, kHarom},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    UjHonap(e.orak, e.eltartottak);
    std::vector<std::string> uzenetek;
    for (const Szamitott& sz : e.rogzitve) Teljes(sz.ber, uzenetek, sz.JVMssz);
    std::vector<std::string> torlesUzenetek;
    if (e.torolt) torlesUzenetek = Torles(e.torolt);
    const std::vector<Szamitott>& vart = e.torolt ? e.vart : e.rogzitve;
    Beolvasas();
    ASSERT_EQ(eredmenyek.size(), vart.size());

    // The month's sums the register and the return carry, added up from the figures above.
    double egbizt = 0, nyugd = 0, szja = 0, szocho = 0, szakk = 0, csalkedv = 0, jarAlap = 0, jarElvi = 0, jarKedv = 0,
           tegb = 0, pegb = 0, nyj = 0, ado = 0, alap = 0;
    for (size_t i = 0; i < vart.size(); ++i) {
      const Szamitott& v = vart[i];
      const BJtype& r = eredmenyek[i];
      SCOPED_TRACE(v.ber);
      const double jar = v.jar[0] + v.jar[1] + v.jar[2];
      EXPECT_EQ(r.brutto, v.ber);
      EXPECT_EQ(r.JVMssz, v.JVMssz);
      EXPECT_EQ(r.csalkedv, v.csalkedv);
      EXPECT_EQ(r.EHkedv, 0);
      EXPECT_EQ(r.csalkedvjar_a, v.jarAlap);
      // Its 16 %, before the contributions cut it: on a part cut to what was deducted, the deduction.
      EXPECT_EQ(r.csalkedvjar_o, std::round(v.jarAlap * 16 / 100));
      EXPECT_EQ(r.csalkedvjar_t, jar);
      EXPECT_EQ(r.cskj_tegb, v.jar[0]);
      EXPECT_EQ(r.cskj_pegb, v.jar[1]);
      EXPECT_EQ(r.cskj_nyj, v.jar[2]);
      EXPECT_EQ(r.szjam - r.szjakem, v.levont);
      EXPECT_EQ(NettoKifizetendo(r), v.kifizetendo);
      EXPECT_EQ(r.EgyebSzochoKedv, v.kedvezmeny);
      EXPECT_EQ(r.szocado - r.EgyebSzochoKedv, v.szocho);
      EXPECT_EQ(r.Szakk, v.ber * 15 / 1000);  // "4401" lowers no vocational contribution
      // The lines: the tax advance on its base less the allowance, the allowance's own line, the
      // contribution allowance's, and "4401" on the base it covers.
      EXPECT_EQ(Sor(r.hanyadik, "6101"), std::make_pair(v.ber, v.levont));
      EXPECT_EQ(Sor(r.hanyadik, "6200"),
                v.csalkedv ? std::make_pair(v.csalkedv, v.csalkedv * 16 / 100) : std::make_pair(-1.0, -1.0));
      const char* jarSorok[] = {"6301", "6302", "6303"};
      // A line a re-valuation lowered to nothing may stay with 0.
      for (size_t j = 0; j < 3; ++j)
        EXPECT_EQ(std::max(0.0, Sor(r.hanyadik, jarSorok[j]).second), v.jar[j]) << j;
      EXPECT_EQ(Sor(r.hanyadik, "6304").second, -1);
      EXPECT_EQ(Sor(r.hanyadik, "4401"), std::make_pair(v.kedvezmeny * 8, v.kedvezmeny));
      egbizt += v.ber * 7 / 100 - v.jar[0] - v.jar[1];
      nyugd += v.ber * 10 / 100 - v.jar[2];
      szja += v.levont;
      szocho += v.szocho;
      szakk += v.ber * 15 / 1000;
      csalkedv += v.csalkedv;
      jarAlap += v.jarAlap;
      jarElvi += std::round(v.jarAlap * 16 / 100);
      jarKedv += jar;
      tegb += v.jar[0];
      pegb += v.jar[1];
      nyj += v.jar[2];
      ado += v.szocho + v.kedvezmeny;
      alap += v.kedvezmeny * 8;
    }

    // A deletion names what it re-valued: the remaining calculation's employer charges and, where
    // the income tax allowances moved its net, the advance and payable before and after, in the
    // deletion's own box.
    if (e.torolt) {
      std::string egyben;
      for (const std::string& u : e.uzenetek) egyben += (egyben.empty() ? "" : "\r") + u;
      EXPECT_EQ(torlesUzenetek, std::vector<std::string>{egyben});
    }

    // The tax-transfer register: health 7 % and pension 10 % less the contribution allowance, the
    // tax advance, the social contribution tax less "4401", vocational 1.5 %.
    EXPECT_EQ(Utalando(1), egbizt);
    EXPECT_EQ(Utalando(2), nyugd);
    EXPECT_EQ(Utalando(4), szja);
    EXPECT_EQ(Utalando(8), szocho);
    EXPECT_EQ(Utalando(12), szakk);

    // The 1508: the advance and the family allowance against the base, the contribution allowance
    // with its base, and "4401" once over the month: 27 % of the base it covers off the month's
    // tax. A month below zero corrects an earlier one and is declared there.
    Munkaido(3, 1, 1);
    Export();
    const std::string m = Dolgozoi(1);
    if (ado >= 0) {
      auto egesz = [](double x) { return std::to_string(static_cast<int64_t>(x)); };
      EXPECT_EQ(Ertek(m, "22830"), egesz(szja));
      EXPECT_EQ(Ertek(m, "22819"), csalkedv ? egesz(csalkedv) : "<nincs>");
      EXPECT_EQ(Ertek(m, "24182"), jarKedv ? egesz(tegb) : "<nincs>");
      EXPECT_EQ(Ertek(m, "24184"), jarKedv ? egesz(pegb) : "<nincs>");
      EXPECT_EQ(Ertek(m, "24186"), jarKedv ? egesz(nyj) : "<nincs>");
      // The family allowance the month's tax bases left, its 16 % and that 16 % as the
      // calculations hold it: three children on 160,000 and 120,000 in either order 618,750 -
      // 280,000 = 338,750, 54,200 (27,200 + 27,000, or 20,400 + 33,800).
      EXPECT_EQ(Ertek(m, "24177"), jarKedv ? egesz(jarAlap) : "<nincs>");
      EXPECT_EQ(Ertek(m, "24178"), jarKedv ? egesz(std::round(jarAlap * 16 / 100)) : "<nincs>");
      EXPECT_EQ(Ertek(m, "24180"), jarKedv ? egesz(jarElvi) : "<nincs>");
      EXPECT_EQ(KedvezmenyMezok(),
                (std::vector<std::string>{"24014[1]=05", "24017[1]=" + egesz(alap), "24018[1]=" + egesz(alap / 8),
                                          "24026[1]=" + egesz(alap / 8),
                                          "24032[1]=" + egesz(ado - alap * 27 / 100)}));
      EXPECT_EQ(Bevallasbol(m).fizetendo, szocho);
    }

    const std::string lista = HaviEllenorzes();
    EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
    EXPECT_EQ(lista.find("szocho 1508:"), std::string::npos) << lista;
  }
}

// The deletion that gives the remaining calculation both month allowances, with each call to the
// operating system failed in turn (and each write torn): once the company is opened again the
// month is either both calculations as recorded or the remaining one holding both its family
// allowance and its "4401" - never one re-valuation without the other. The first recorded is
// deleted, in both orders and on two job entries of 8 and 4 hours, where the remaining one gains
// four allowance lines it lacked (6200 and the three contribution lines); the figures are the
// table's above.
TEST_F(KetHaviSzabaly, TheDeletionAndBothReValuationsAreOneChange) {
  struct Eset {
    const char* nev;
    std::vector<double> orak;
    std::vector<Szamitott> rogzitve;
    Szamitott marad;
  };
  const Eset esetek[] = {
      {"160,000 then 120,000", {8}, {kNagyElso, kKicsiMasodik}, kKicsiElso},
      {"120,000 then 160,000", {8}, {kKicsiElsoNagyMellett, kNagyMasodikKicsiUtan}, kNagyElso},
      {"8 hours then 4", {8, 4}, {kNyolcElsoNegyMellett, kNegyMasodikNyolcUtan}, kNegyElso},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    UjHonap(e.orak);
    std::vector<std::string> uzenetek;
    for (const Szamitott& sz : e.rogzitve) Teljes(sz.ber, uzenetek, sz.JVMssz);
    const BJtype elso = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
    kit::FaultSweep torles{"deleting with both month allowances re-valued", {CegUtvonal()}, {"SALVIX.LCK"},
                           [&] { SzamfejtesTorlese(3, 0, elso, false); }, [] { FuggoRogzitesBefejezese(); }, {}};
    const kit::SweepResult r = kit::RunFaultSweep(torles);
    EXPECT_EQ(r.consistent, r.cases) << (r.faults.empty() ? "" : r.faults.front());
    EXPECT_GT(r.cases, 5);
    // The sweep leaves the month as it found it; the clean deletion:
    SzamfejtesTorlese(3, 0, elso, false);
    Beolvasas();
    ASSERT_EQ(eredmenyek.size(), 1u);
    EXPECT_EQ(eredmenyek[0].szjam - eredmenyek[0].szjakem, e.marad.levont);
    EXPECT_EQ(eredmenyek[0].csalkedvjar_t, e.marad.jar[0] + e.marad.jar[1] + e.marad.jar[2]);
    EXPECT_EQ(eredmenyek[0].EgyebSzochoKedv, e.marad.kedvezmeny);
  }
}

// A calculation of a closed month was paid and declared as it stands: it keeps its shares, and a
// calculation recorded beside it takes the month less what the closed one holds, a correction a
// share below nothing. Each case in both orders, the first recorded closed before the second is
// recorded; then the open one deleted. Tax 27 %; "4401" 12.5 % up to 100,000 x H / 8.
TEST_F(HaviDontesek, AClosedCalculationKeepsItsShareAndTheOpenOneTakesTheMonthsRest) {
  struct Eset {
    const char* nev;
    std::vector<double> orak;
    std::vector<Sz> szamfejtesek;
    double fizetendo;                  // either order: the month's figure
    double torolveElore, torolveHatra; // the open (second recorded) one deleted, as listed / the other way
    double zartKedv, zartKedvForditva;  // the closed one's allowance, as listed / the other way
  };
  const std::vector<Eset> esetek = {
      // 120,000 with "4401" and a correction of -50,000: the month's base 70,000, its allowance
      // 12.5 % = 8,750, tax 18,900 - 8,750 = 10,150. The 120,000 closed first keeps 100,000 /
      // 12,500 and the correction takes -30,000 / -3,750 (a line of the month's code added to
      // it): 32,400 - 12,500 - 13,500 + 3,750 = 10,150. The correction closed first holds nothing
      // of it (its base below nothing): the 120,000 takes 70,000 / 8,750. The correction deleted:
      // 32,400 - 12,500 = 19,900; the 120,000 deleted: the correction alone, -13,500.
      {"a correction beside a closed pay", {8}, {{1, {{"1101", 120000}}, "4401"}, {1, {{"1101", -50000}}}}, 10150,
       19900, -13500, 12500, 0},
      // 70,000 on 4 hours and 110,000 on 8 hours, both "4401": the month's ceiling the 8-hour
      // 100,000, its base 180,000: 12,500, tax 48,600 - 12,500 = 36,100. The 4-hour one closed
      // first holds 50,000 / 6,250; the 8-hour one takes 100,000 - 50,000 = 50,000 / 6,250. The
      // 8-hour one closed first holds 100,000 / 12,500; the other takes 0. The open one deleted:
      // 18,900 - 6,250 = 12,650, or 29,700 - 12,500 = 17,200.
      {"a closed lower ceiling", {4, 8}, {{1, {{"1101", 70000}}, "4401"}, {2, {{"1101", 110000}}, "4401"}}, 36100,
       12650, 17200, 6250, 12500},
  };
  struct Futas {
    const Eset* e;
    bool forditva, torol;
    int32_t ssz;
    double fizetendo;
  };
  std::vector<Futas> futasok;
  int32_t ssz = 0;
  for (const Eset& e : esetek)
    for (bool forditva : {false, true})
      for (bool torol : {false, true}) {
        futasok.push_back({&e, forditva, torol, ++ssz,
                           !torol ? e.fizetendo : forditva ? e.torolveHatra : e.torolveElore});
        Dolgozonak(ssz, 0, e.orak);
      }
  Beolvasas();
  for (const Futas& f : futasok) {
    std::vector<std::string> uzenetek;
    Rogzit(f.ssz, f.e->szamfejtesek[f.forditva ? 1 : 0], uzenetek);
    std::vector<BJtype> berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
    for (BJtype& r : berj)
      if (r.ssz == f.ssz) r.zdatum = "2015.04.05";
    kit::WriteRecords(BERJutvonal(3), berj);
    Rogzit(f.ssz, f.e->szamfejtesek[f.forditva ? 0 : 1], uzenetek);
    if (f.torol) { EXPECT_EQ(Torol(f.ssz, 2).eredmeny, TorlesEredmeny::Torolve); }
  }
  Beolvasas();
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();
  for (const Futas& f : futasok) {
    SCOPED_TRACE(std::string(f.e->nev) + (f.forditva ? ", the other way round" : "") +
                 (f.torol ? ", the open one deleted" : ""));
    EXPECT_EQ(Atutalando(f.ssz), f.fizetendo);
    EXPECT_EQ(Bevallasbol(Dolgozoi(f.ssz)).fizetendo, f.fizetendo);
    // The closed calculation's allowance is the one it was paid and declared with.
    double kedv = 0;
    for (const JRtype& t : tetelek)
      if (t.ssz == f.ssz && t.hanyadik == 1 && t.kod.starts_with("44")) kedv += t.sz_ert;
    EXPECT_EQ(kedv, f.forditva ? f.e->zartKedvForditva : f.e->zartKedv);
  }
  const std::string lista = HaviEllenorzes();
  EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
  EXPECT_EQ(lista.find("szocho 1508:"), std::string::npos) << lista;
}

// The card's ceiling of a month with days without pay is prorated by them, as the card's monthly
// proration at the calculation: 300,000 in a March of 31 days with 5 days of unpaid leave (or of
// sick pay), the ceiling 210,000 x 26 / 31 = 176,129.03 -> 176,129. Tax 81,000; START 17 % of it
// 29,941.93 -> 29,942, 51,058 payable; rehabilitation 27 % 47,554.83 -> 47,555, 33,445 payable.
// Two calculations, 150,000 and 50,000, on a START card: 200,000 above the 176,129, 17 % 29,942,
// 54,000 - 29,942 = 24,058 in either order; either deleted, what is left is under the ceiling:
// 50,000 alone 13,500 - 8,500 = 5,000, 150,000 alone 40,500 - 25,500 = 15,000. The 150,000
// closed at its 25,500 before the 50,000 is recorded keeps it, and the 50,000 takes 29,942 -
// 25,500 = 4,442: 24,058 again, and the check names nothing of the closed one.
TEST_F(HaviDontesek, TheCardsCeilingFollowsTheDaysWithoutPay) {
  struct Eset {
    const char* nev;
    int32_t jvfajt, naptipus;
    std::vector<double> berek;
    bool forditva;
    int torolt;  // the listed calculation deleted, -1: none
    double fizetendo;
    bool elsoLezart = false;  // the first closed before the second is recorded
  };
  const std::vector<Eset> esetek = {
      {"START, unpaid leave", 2, naptipus::FizNelkSzabadsag, {300000}, false, -1, 51058},
      {"START, sick pay", 2, naptipus::Tappenz, {300000}, false, -1, 51058},
      {"rehabilitation, unpaid leave", 6, naptipus::FizNelkSzabadsag, {300000}, false, -1, 33445},
      {"START, two calculations", 2, naptipus::FizNelkSzabadsag, {150000, 50000}, false, -1, 24058},
      {"START, two calculations the other way", 2, naptipus::FizNelkSzabadsag, {150000, 50000}, true, -1, 24058},
      {"START, the first deleted", 2, naptipus::FizNelkSzabadsag, {150000, 50000}, false, 0, 5000},
      {"START, the second deleted", 2, naptipus::FizNelkSzabadsag, {150000, 50000}, false, 1, 15000},
      {"START, the first closed", 2, naptipus::FizNelkSzabadsag, {150000, 50000}, false, -1, 24058, true},
  };
  auto naptar = [](int32_t ssz, int32_t hanyadik, int32_t tipus) {
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = 1;
    h.JVMssz = 1;
    h.hanyadik = hanyadik;
    NapokRacsba(h, 2015, 3, naptipus::Ledolgozott);
    for (int nap = 2; nap <= 6; ++nap) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = tipus;
    NapTipusSzamlalas(h);
    return h;
  };
  int32_t ssz = 0;
  for (const Eset& e : esetek) Dolgozonak(++ssz, e.jvfajt, {8});
  Beolvasas();
  std::vector<HMIDtype> szabad;
  for (ssz = 1; ssz <= static_cast<int32_t>(esetek.size()); ++ssz)
    szabad.push_back(naptar(ssz, 0, esetek[static_cast<size_t>(ssz - 1)].naptipus));
  kit::WriteRecords(HMIDutvonal(3), szabad);
  ssz = 0;
  for (const Eset& e : esetek) {
    ++ssz;
    std::vector<std::string> uzenetek;
    const size_t n = e.berek.size();
    for (size_t i = 0; i < n; ++i) {
      Rogzit(ssz, {1, {{"1101", e.berek[e.forditva ? n - 1 - i : i]}}}, uzenetek,
             [](SzamfejtesKornyezet& k) { MunkaidoBetoltes(k); });
      if (i > 0 || !e.elsoLezart) continue;
      std::vector<BJtype> v = kit::ReadRecords<BJtype>(BERJutvonal(3));
      for (BJtype& r : v)
        if (r.ssz == ssz) r.zdatum = "2015.04.05";
      kit::WriteRecords(BERJutvonal(3), v);
    }
    if (e.torolt >= 0) { EXPECT_EQ(Torol(ssz, e.torolt + 1).eredmeny, TorlesEredmeny::Torolve); }
  }
  Beolvasas();
  // The month's working time as the calculations tied it, for the return and the check.
  ssz = 0;
  for (const Eset& e : esetek) {
    ++ssz;
    const int32_t kotott = e.torolt == 0 ? 0 : 1;
    munkaidok.resize(1);
    munkaidok[0].first = 3;
    munkaidok[0].second.push_back(naptar(ssz, kotott, e.naptipus));
  }
  Export();
  ssz = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ++ssz;
    EXPECT_EQ(Atutalando(ssz), e.fizetendo);
    EXPECT_EQ(Bevallasbol(Dolgozoi(ssz)).fizetendo, e.fizetendo);
  }
  const std::string lista = HaviEllenorzes();
  EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;

  // The monthly check holds the stored base to the same rule: the full 210,000 is named.
  for (BJtype& r : eredmenyek)
    if (r.ssz == 1) r.ST1alap = 210000;
  Kiiras();
  EXPECT_NE(HaviEllenorzes().find("START kártya alap számfejtve:   210'000 Ft, havi szabály szerint:   176'129 Ft"),
            std::string::npos);
}

// A START card whose second period begins on the 16th of March (the card from 2014.03.15, a year
// of the first period: to the 15th, 15 days; the second 16 days), with two calculations of
// 150,000 and 50,000 and both period lines (17 % and 7 %). The month's base 200,000 (under
// 210,000): the first period's part 200,000 x 15 / 31 = 96,774.19 -> 96,774, the second 103,226.
// Recorded 150,000 first: it takes 96,774 of the first and 53,226 of the second, no more than its
// pay; the 50,000 the second's 50,000. 17 %: 16,451.58 -> 16,452; 7 %: 3,725.82 -> 3,726 and of
// 103,226 7,225.82 -> 7,226, 3,500 to the 50,000. Payable 54,000 - 16,452 - 7,226 = 30,322.
// Recorded 50,000 first: it takes 50,000 of the first, the 150,000 46,774 of the first and
// 103,226 of the second; the same 30,322. The 150,000 deleted: 50,000 x 15 / 31 = 24,193.55 ->
// 24,194 (4,112.98 -> 4,113) and 25,806 (1,806.42 -> 1,806): 13,500 - 5,919 = 7,581. The 50,000
// deleted: 72,580.65 -> 72,581 (12,338.77 -> 12,339) and 77,419 (5,419.33 -> 5,419): 40,500 -
// 17,758 = 22,742.
TEST_F(HaviDontesek, AStartCardAcrossItsTwoPeriodsGivesNoCalculationMoreBaseThanItsPay) {
  struct Eset {
    bool forditva;
    int torolt;  // the 150,000 (0) or the 50,000 (1) deleted, -1: none
    double fizetendo;
    std::map<double, std::pair<double, double>> alapok;  // per pay: first and second period base
  };
  const std::vector<Eset> esetek = {
      {false, -1, 30322, {{150000, {96774, 53226}}, {50000, {0, 50000}}}},
      {true, -1, 30322, {{150000, {46774, 103226}}, {50000, {50000, 0}}}},
      {false, 0, 7581, {{50000, {24194, 25806}}}},
      {true, 0, 7581, {{50000, {24194, 25806}}}},
      {false, 1, 22742, {{150000, {72581, 77419}}}},
      {true, 1, 22742, {{150000, {72581, 77419}}}},
  };
  int32_t ssz = 0;
  for (size_t i = 0; i < esetek.size(); ++i) {
    Dolgozonak(++ssz, 2, {8});
    jogviszonyok.back().spkezd = "2014.03.15";
  }
  Beolvasas();
  auto ketSor = [](SzamfejtesKornyezet& k) {
    JRtype t;
    for (const JRtype& s : k.tetelek)
      if (s.kod.starts_with("4301")) t = s;
    t.kod = Kod8("4302");
    t.sz_alap = t.sz_ert = 0;
    k.tetelek.push_back(t);
    k.jelolt.push_back(true);
  };
  ssz = 0;
  for (const Eset& e : esetek) {
    ++ssz;
    std::vector<std::string> uzenetek;
    const std::vector<double> berek = e.forditva ? std::vector<double>{50000, 150000} : std::vector<double>{150000, 50000};
    for (double b : berek) Rogzit(ssz, {1, {{"1101", b}}}, uzenetek, ketSor);
    if (e.torolt >= 0) {
      const int32_t hanyadik = (e.torolt == 0) != e.forditva ? 1 : 2;
      EXPECT_EQ(Torol(ssz, hanyadik).eredmeny, TorlesEredmeny::Torolve);
    }
  }
  Beolvasas();
  for (const JVtype& j : jogviszonyok) Munkaido(3, j.ssz, j.jvssz);
  Export();
  ssz = 0;
  for (const Eset& e : esetek) {
    ++ssz;
    SCOPED_TRACE(std::to_string(ssz));
    EXPECT_EQ(Atutalando(ssz), e.fizetendo);
    EXPECT_EQ(Bevallasbol(Dolgozoi(ssz)).fizetendo, e.fizetendo);
    std::map<double, std::pair<double, double>> alapok;
    for (const BJtype& r : eredmenyek)
      if (r.ssz == ssz) {
        alapok[r.brutto] = {r.ST1alap, r.ST2alap};
        EXPECT_LE(r.ST1alap + r.ST2alap, r.brutto);
      }
    EXPECT_EQ(alapok, e.alapok);
  }
  const std::string lista = HaviEllenorzes();
  EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
}

}  // namespace


// The month's shares reach the tax-transfer register, the 1508 and the monthly check. The health
// service contribution (3121, 6,930 a month) on two calculations of 200,000 and 100,000: register
// line 7 carries 6,930, not 13,860, and so does the relationship's sheet of the 1508 (20595, the
// results' health service contribution); either deleted, the other holds 6,930. The 14 % health
// contribution (5111) on a second calculation of 2,000,000 beside a first of 3,000,000, whose health
// contributions (7 %) are 210,000 of the year's 450,000: 240,000 on register line 5 and on the
// employee's sheet (15019: the 5111 lines' base, 2,000,000; 15020: their amount, 240,000); the
// first deleted, 14 % of 2,000,000 = 280,000 on both; the second deleted, no 5111 line is left and
// neither field is written. The monthly check finds every stored total its lines' sum, and names
// the 240,000 share one forint above or below the year's room.
TEST_F(KetHaviSzabaly, TheMonthsSharesReachTheTransfersAndTheCheck) {
  auto sor = [](const char* kod, int32_t szamol, double erteke, int32_t egyseg, bool munkaltatoi) {
    JRtype t;
    t.kod = Kod8(kod);
    t.nev = std::string("Tétel ") + kod;
    t.szamol = szamol;
    t.erteke = erteke;
    t.egyseg = egyseg;
    t.szorzo = 1;
    t.foglalk = munkaltatoi;
    return t;
  };
  const JRtype eusz = sor("3121", 8, 6930, 0, true), eho = sor("5111", 0, 14, 1, false);
  struct Eset {
    const char* mi;
    double ber[2];
    std::vector<JRtype> sorok[2];
    int utalasSor;
    double honap, torlesUtan;
    // The 1508's fields after each deletion (none, the first, the second), "<nincs>": not written.
    std::vector<std::pair<std::string, std::string>> mezok[3];
  } const esetek[] = {
      {"3121", {200000, 100000}, {{eusz}, {eusz}}, 7, 6930, 6930,
       {{{"A", "20595[1]=6930"}}, {{"A", "20595[1]=6930"}}, {{"A", "20595[1]=6930"}}}},
      {"5111", {3000000, 2000000}, {{}, {eho}}, 5, 240000, 280000,
       {{{"15019", "2000000"}, {"15020", "240000"}},
        {{"15019", "2000000"}, {"15020", "280000"}},
        {{"15019", "<nincs>"}, {"15020", "<nincs>"}}}},
  };
  for (const Eset& e : esetek) {
    for (int32_t torolt = 0; torolt <= 2; ++torolt) {
      SCOPED_TRACE(std::string(e.mi) + ", deleting " + std::to_string(torolt));
      UjHonap({8}, {});
      std::vector<std::string> u;
      Teljes(e.ber[0], u, 1, e.sorok[0]);
      Teljes(e.ber[1], u, 1, e.sorok[1]);
      double varhato = e.honap;
      if (torolt != 0) {
        Torles(torolt);
        // Deleting the first leaves the second whole; deleting the second leaves the first's
        // share, which for 5111 is none.
        varhato = torolt == 1 ? e.torlesUtan : (e.utalasSor == 5 ? 0 : e.honap);
      }
      EXPECT_EQ(Utalando(e.utalasSor), varhato);
      const std::string lista = HaviEllenorzes();
      EXPECT_EQ(lista.find("EÜSZOLG."), std::string::npos) << lista;
      EXPECT_EQ(lista.find("éves keret szerint"), std::string::npos) << lista;
      Beolvasas();
      Export();
      const std::string dolgozoi = Dolgozoi(1);
      for (const auto& [mezo, ertek] : e.mezok[torolt]) {
        if (mezo == "A") {
          // A page's field: the relationship's sheet of the employee's file.
          EXPECT_EQ(Darab(dolgozoi, ertek.substr(0, ertek.find('=') + 1)), 1) << dolgozoi;
          EXPECT_NE(dolgozoi.find(ertek + "\r\n"), std::string::npos) << dolgozoi;
        } else {
          EXPECT_EQ(Ertek(dolgozoi, mezo), ertek) << mezo;
        }
      }
      if (e.utalasSor != 5 || torolt != 0) continue;
      for (const double elteres : {1.0, -1.0}) {
        SCOPED_TRACE(elteres);
        Beolvasas();
        for (JRtype& t : tetelek)
          if (t.hanyadik == 2 && t.kod.starts_with("5111")) t.sz_ert += elteres;
        for (BJtype& r : eredmenyek)
          if (r.hanyadik == 2) r.LevontEHO += elteres;
        Kiiras();
        const std::string l = HaviEllenorzes();
        EXPECT_NE(l.find("március 2. EHO 14% (5111) számfejtve:" + SzamFormaz(10, 0, 240000 + elteres) +
                         " Ft, éves keret szerint:" + SzamFormaz(10, 0, 240000) + " Ft"),
                  std::string::npos)
            << l;
        for (JRtype& t : tetelek)
          if (t.hanyadik == 2 && t.kod.starts_with("5111")) t.sz_ert -= elteres;
        for (BJtype& r : eredmenyek)
          if (r.hanyadik == 2) r.LevontEHO -= elteres;
        Kiiras();
      }
    }
  }
}

// The monthly check holds every 14 % health contribution line to the year's room and names one a
// forint off either way: a line the room caps and one it leaves whole alike, and a closed
// calculation, which keeps its figures when the month is worked again yet counts against the room.
// A first calculation of 3,000,000 bears 7 % health contributions, 210,000 of the year's 450,000;
// a second of 2,000,000 with 14 % (280,000 whole) takes the 240,000 left. The first deleted, the
// second's line is whole at 280,000. The second closed beside the first: still held to 240,000.
TEST_F(KetHaviSzabaly, TheMonthlyCheckNamesAHealthContributionLineAForintOff) {
  JRtype eho;
  eho.kod = Kod8("5111");
  eho.nev = "Tétel 5111";
  eho.erteke = 14;
  eho.egyseg = 1;
  eho.szorzo = 1;
  const struct Eset {
    const char* mi;
    bool elsoTorolve, lezart;
    double keretSzerint;
  } esetek[] = {
      {"capped by the room", false, false, 240000},
      {"whole", true, false, 280000},
      {"closed, capped by the room", false, true, 240000},
  };
  for (const Eset& e : esetek) {
    for (const double elteres : {0.0, 1.0, -1.0}) {
      SCOPED_TRACE(std::string(e.mi) + ", " + std::to_string(elteres));
      UjHonap({8}, {});
      std::vector<std::string> u;
      Teljes(3000000, u);
      Teljes(2000000, u, 1, {eho});
      if (e.elsoTorolve) Torles(1);
      Beolvasas();
      for (JRtype& t : tetelek)
        if (t.hanyadik == 2 && t.kod.starts_with("5111")) {
          EXPECT_EQ(t.sz_ert, e.keretSzerint);
          t.sz_ert += elteres;
        }
      for (BJtype& r : eredmenyek)
        if (r.hanyadik == 2) {
          r.LevontEHO += elteres;
          if (e.lezart) r.zdatum = "2015.04.10";
        }
      Kiiras();
      const std::string l = HaviEllenorzes();
      if (elteres == 0) {
        EXPECT_EQ(l.find("éves keret szerint"), std::string::npos) << l;
        continue;
      }
      EXPECT_NE(l.find("március 2. EHO 14% (5111) számfejtve:" + SzamFormaz(10, 0, e.keretSzerint + elteres) +
                       " Ft, éves keret szerint:" + SzamFormaz(10, 0, e.keretSzerint) +
                       (e.lezart ? " Ft (lezárt)" : " Ft")),
                std::string::npos)
          << l;
    }
  }
}

// The 1508 declares the vocational contribution's practical-training deduction calculation by
// calculation, never below nothing; the monthly check names a month whose calculations charge
// another deduction, with both figures. A wage of 150,000 (1.5 % = 2,250 charged, no lowering
// line) and a clawback of -30,000 (1.5 % = -450): no deduction charged or declared, nothing named.
// The clawback holding 0 charges a deduction of -450 - 0 = -450 the return cannot declare (0: a
// calculation that charged nothing without a lowering line has none), so the return's base of
// 120,000 declares 1,800 where the transfers pay 2,250; the
// wage holding 2,251 charges 2,250 - 2,251 = -1 (declared 0: the base it leaves out, 150,000 -
// 2,251 / 1.5 % = -67, is below nothing); holding 2,249 it charges 1, and the return declares
// 1.5 % of 150,000 - 149,933 = 67, 1.005: the same forint, not named here (the contribution's own
// check names the share).
TEST_F(KetHaviSzabaly, TheMonthlyCheckNamesAVocationalDeductionTheReturnCannotDeclare) {
  UjHonap({8}, {});
  std::vector<std::string> u;
  Teljes(150000, u);
  Teljes(-30000, u);
  Beolvasas();
  ASSERT_EQ(eredmenyek.size(), 2u);
  EXPECT_EQ(eredmenyek[0].Szakk, 2250);
  EXPECT_EQ(eredmenyek[1].Szakk, -450);
  EXPECT_EQ(HaviEllenorzes().find("szakképzési csökkentés"), std::string::npos);
  struct Eset {
    size_t melyik;
    double Szakk;
    const char* nevezve;  // nullptr: not named
  } const esetek[] = {
      {1, 0, "március szakképzési csökkentés 1508:        0 Ft, bérszámf.:     -450 Ft"},
      {0, 2251, "március szakképzési csökkentés 1508:        0 Ft, bérszámf.:       -1 Ft"},
      {0, 2249, nullptr},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.Szakk);
    Beolvasas();
    const double volt = eredmenyek[e.melyik].Szakk;
    eredmenyek[e.melyik].Szakk = e.Szakk;
    Kiiras();
    const std::string lista = HaviEllenorzes();
    if (e.nevezve)
      EXPECT_NE(lista.find(e.nevezve), std::string::npos) << lista;
    else
      EXPECT_EQ(lista.find("szakképzési csökkentés"), std::string::npos) << lista;
    eredmenyek[e.melyik].Szakk = volt;
    Kiiras();
  }
}

namespace {

// One March of one employee, each case its two calculations recorded in both orders and then
// each deleted in turn, every state read through every paper: the stored results, the
// tax-transfer register, the 1508, the contributions-and-taxes table by its print text and the
// monthly check. What a deletion tells the clerk a calculation held before is what it stored.
// What left for a month is named at the act that changes the month: March's return exported, or
// March closed, with one calculation of 250,000 (contributions 17 %, tax 16 %, social contribution
// tax 27 % less the "4401" allowance of 12.5 % of 100,000, vocational contribution 1.5 %), then a
// correction of 30,000 recorded into March and deleted again.
TEST_F(KetHaviSzabaly, AChangeOfAMonthWhoseReturnOrClosingLeftNamesWhatLeftAndWhatDiffersNow) {
  struct Eset {
    const char* mi;
    bool zaras;
    const char* elotag;
    const char* akkor;
    const char* utotag;
  } const esetek[] = {
      {"the return exported", false,
       "Figyelem! A március havi 1508-as bevallás már elkészült (exportálva: 2015.04.10), ez a változás nincs benne. "
       "A bevallás és a hónap most eltér:\r",
       "bevallva", "\rA különbözetet a bevallás helyesbítésével (önellenőrzéssel) rendezze!"},
      {"the month closed", true,
       "Figyelem! A március hónapot már lezárták (zárás: 2015.04.10), a lezárt számfejtések ezt a változást nem "
       "tartalmazzák. A zárás és a hónap most eltér:\r",
       "a záráskor", ""},
  };
  const auto figyelmeztetesek = [] {
    std::vector<std::string> v;
    for (const std::string& m : ui::headless::Messages())
      if (m.rfind("Figyelem! A március", 0) == 0) v.push_back(m);
    return v;
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    UjHonap({8}, {});
    MarciusiMunkaido();
    std::vector<std::string> u;
    Teljes(250000, u);
    if (e.zaras) {
      EXPECT_EQ(HaviZaras(3, MunkaDatum).lezarva, 1);
    } else {
      Beolvasas();
      Export();
    }
    ui::headless::Reset();
    Teljes(30000, u);
    // 250,000 -> 280,000: the tax 16 % 40,000 -> 44,800; the contributions 17 % 42,500 -> 47,600;
    // the social contribution tax 27 % less 12,500: 55,000 -> 75,600 - 12,500 = 63,100 (the
    // allowance's 100,000 taken whole by the first); the vocational contribution 3,750 -> 4,200.
    const std::string akkor = e.akkor;
    const std::string sor = ": az adóalap " + akkor + " 250'000 Ft, most 280'000 Ft (+30'000 Ft); a levont adóelőleg " +
                            akkor + " 40'000 Ft, most 44'800 Ft (+4'800 Ft); a járulékok " + akkor +
                            " 42'500 Ft, most 47'600 Ft (+5'100 Ft); a szociális hozzájárulási adó " + akkor +
                            " 55'000 Ft, most 63'100 Ft (+8'100 Ft); a szakképzési hozzájárulás " + akkor +
                            " 3'750 Ft, most 4'200 Ft (+450 Ft)";
    EXPECT_EQ(figyelmeztetesek(), std::vector<std::string>{std::string(e.elotag) + "a(z) 1/1 jogviszony (Havi 1)" +
                                                           sor + "\ra hónap összesen" + sor + e.utotag});
    // The correction deleted, the month reads again as what left: nothing to name.
    const std::vector<std::string> torles = Torles(2);
    EXPECT_TRUE(std::none_of(torles.begin(), torles.end(),
                             [](const std::string& m) { return m.rfind("Figyelem! A március", 0) == 0; }));
  }
}

// A calculation one of whose inputs moved after its recording (a dependant of 62,500 entered: the
// tax 16 % of 250,000 = 40,000 less 16 % of 62,500 = 10,000; the payable 250,000 - 42,500 - 40,000
// = 167,500 -> 177,500) is named by every way the month's figures leave by, and each refuses.
TEST_F(KetHaviSzabaly, EveryWayOutOfAMonthWithAStaleCalculationNamesItAndRefuses) {
  UjHonap({8}, {});
  Kiiras();
  MarciusiMunkaido();
  std::vector<std::string> u;
  Teljes(250000, u);
  EXPECT_TRUE(ElavultSzamfejtesek(3).empty());
  szabadsagok.clear();
  Eltartottak(1, {62500});
  kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), szabadsagok);

  const std::vector<ElavultSzamfejtes> elavult = ElavultSzamfejtesek(3);
  ASSERT_EQ(elavult.size(), 1u);
  EXPECT_FALSE(elavult[0].ismeretlen);
  EXPECT_EQ(elavult[0].mozdult, std::vector<std::string>{"a dolgozó eltartottjai és szabadsága"});
  const std::string sor =
      "a(z) 1/1 jogviszony (Havi 1) márciusi 1. számfejtése (megváltozott: a dolgozó eltartottjai és szabadsága): a "
      "kifizetendő 167'500 Ft helyett most 177'500 Ft";
  EXPECT_EQ(ElavultSzamfejtesSorok(3, elavult), std::vector<std::string>{sor});

  // The transfer summary and the bank batch.
  ui::headless::Reset();
  UtalasOsszesitoOpciok o;
  o.honap = 3;
  EXPECT_FALSE(UtalasOsszesitoSzamitas(o).ok);
  EXPECT_TRUE(ui::headless::WasShownContaining(sor)) << ::testing::PrintToString(ui::headless::Messages());
  EXPECT_TRUE(ui::headless::WasShownContaining("! Az utalási összesítő nem készült el."));
  const std::string kulcs = SzamitasKulcs(1, 1, 1);
  EXPECT_EQ(ValtozottSzamitasok(3, SzamitasokLenyomata(3), {kulcs}), std::set<std::string>{kulcs});
  // The return: no file written.
  ui::headless::Reset();
  std::filesystem::remove_all(root + "/EXPORT");
  std::filesystem::create_directories(root + "/EXPORT");
  k.szamlalo = 0;
  Export1508(k, v);
  EXPECT_TRUE(ui::headless::WasShownContaining(sor));
  EXPECT_TRUE(ui::headless::WasShownContaining("! Az exportálás nem történt meg."));
  EXPECT_FALSE(std::filesystem::exists(root + "/EXPORT/" + Nev1508A(3)));
  // The closing closes nothing.
  const HaviZarasEredmeny z = HaviZaras(3, MunkaDatum);
  EXPECT_EQ(z.lezarva, 0);
  EXPECT_EQ(z.elavult, std::vector<std::string>{sor});
  EXPECT_FALSE(Lezart(kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0)));
  // The check names it.
  EXPECT_NE(HaviEllenorzes().find("március 1. számfejtése újraszámolva más összegeket ad (megváltozott: a dolgozó "
                                  "eltartottjai és szabadsága)"),
            std::string::npos);
  // Recorded before its inputs were kept: listed as unknown, never refused.
  std::filesystem::remove(SzamfejtesAlapjaUtvonal(3));
  const std::vector<ElavultSzamfejtes> ismeretlen = ElavultSzamfejtesek(3);
  ASSERT_EQ(ismeretlen.size(), 1u);
  EXPECT_TRUE(ismeretlen[0].ismeretlen);
  EXPECT_TRUE(ElavultSzamfejtesSorok(3, ismeretlen).empty());
  EXPECT_EQ(HaviZaras(3, MunkaDatum).lezarva, 1);
}

// The closing closes only what the check saw as it stands: March's second calculation (2,000,000
// with the 14 % health contribution line) re-valued after the check by the first's deletion (its
// 14 % 240,000 -> 280,000, the yearly ceiling's room no longer taken by the first) is left open.
TEST_F(KetHaviSzabaly, TheClosingLeavesOpenACalculationReValuedAfterTheCheck) {
  JRtype eho;
  eho.kod = Kod8("5111");
  eho.nev = "Tétel 5111";
  eho.erteke = 14;
  eho.egyseg = 1;
  eho.szorzo = 1;
  UjHonap({8}, {});
  MarciusiMunkaido(2);
  std::vector<std::string> u;
  Teljes(3000000, u);
  Teljes(2000000, u, 1, {eho});
  const std::set<ZarasKulcs> latott = HaviEredmenyKulcsok(3);
  Torles(1);
  Beolvasas();
  ASSERT_EQ(eredmenyek.size(), 1u);
  const HaviZarasEredmeny z = HaviZaras(3, MunkaDatum, {}, &latott);
  EXPECT_EQ(z.lezarva, 0);
  EXPECT_EQ(z.kimaradt, 1);
  EXPECT_FALSE(Lezart(kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0)));
}

class HonapValtozasa : public HaviDontesek {
 protected:
  void SetUp() override {
    HaviDontesek::SetUp();
    UTALfile.Assign(utalas_teszt::UtalFajl());
  }

  // The question a calculation asks: a partner's floor is taken, everything else keeps what the
  // calculation proposed (a box left empty).
  class Kerdes : public SzkriptesKerdes {
   public:
    bool IgenNem(const std::string& kerdes) override {
      elhangzott.push_back(kerdes);
      return kerdes.find("Megemelhetem") != std::string::npos;
    }
  };

  enum class Mi { Semmi, Letiltas, SorANetton, Eho, Euszolg };
  struct Allapot {
    double levont;       // the tax advance withheld, the month's
    double kifizetendo;  // what the employee is paid, the month's
    double szocho;       // the social contribution tax less its allowances
    double egyeb;        // the case's own figure (`Mi`)
  };
  struct Szf {
    std::vector<JRtype> sorok;
    int32_t modszer = 0;
    int32_t JVMssz = 1;  // the job entry
    int kieso = 0;       // March's first days of unpaid leave
    bool naptarbol = false;  // the working time the clerk stored for the job entry, looked up
  };

  // March 2015 has 22 working days. Entry 1 works the weekdays of 1-17 March (12 days), entry 2
  // those of 18-31 March (10 days); each calendar marks the other entry's days as outside the
  // relationship.
  static HMIDtype Naptar(int32_t jvm) {
    HMIDtype h;
    h.ssz = 1;
    h.jvssz = 1;
    h.JVMssz = jvm;
    h.munkanap = 22;
    NapokRacsba(h, 2015, 3, naptipus::Pihenonap);
    for (int nap = 1; nap <= 31; ++nap) {
      const bool sajat = jvm == 1 ? nap <= 17 : nap >= 18;
      const int hetnap = (ElsoNapCellaja(2015, 3) - 1 + nap - 1) % 7;  // 0 Monday .. 6 Sunday
      auto& t = h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))];
      t = !sajat ? naptipus::NemJogviszony : hetnap < 5 ? naptipus::Ledolgozott : naptipus::Pihenonap;
    }
    NapTipusSzamlalas(h);
    return h;
  }

  static JRtype Tetel(const char* kod, int32_t szamol, double erteke, int32_t egyseg = 1, bool munkaltatoi = false) {
    JRtype t;
    t.kod = Kod8(kod);
    t.nev = std::string("Tétel ") + kod;
    t.szamol = szamol;
    t.erteke = erteke;
    t.egyseg = egyseg;
    t.szorzo = 1;
    t.foglalk = munkaltatoi;
    return t;
  }
  // A wage (a bonus of the month clawed back, "1154", when below nothing) with the pension
  // contribution 10 %, the health contributions 4 % and 3 %, the tax 16 % and the social
  // contribution tax 27 %, and `tobb` after them.
  static Szf Ber(double ber, std::vector<JRtype> tobb = {}, int32_t modszer = 0) {
    return Ber(ber, std::move(tobb), modszer, 1, 0);
  }
  // The same on job entry `JVMssz`, with `kieso` days of unpaid leave; a wage beside days off is
  // the amount given.
  static Szf Ber(double ber, std::vector<JRtype> tobb, int32_t modszer, int32_t JVMssz, int kieso) {
    JRtype b = ber < 0 || kieso > 0 ? Tetel(ber < 0 ? "1154" : "1101", 8, ber, 0) : Tetel("1101", 0, ber, 0);
    b.noveli = true;
    b.TBalap = b.NYJalap = b.EGBalap = b.SZJAalp = 100;
    Szf s{{b, Tetel("2111", 6, 10), Tetel("3111", 7, 4), Tetel("3112", 7, 3), Tetel("6101", 5, 16),
           Tetel("2121", 4, 27, 1, true)},
          modszer, JVMssz, kieso};
    s.sorok.insert(s.sorok.end(), tobb.begin(), tobb.end());
    return s;
  }

  static Szf Naptarbol(Szf s) {
    s.naptarbol = true;
    return s;
  }

  // A March with no calculation and no garnishment, employee 1 with the relationship `jelleg`
  // (`jvfajt`: a card over the whole year) on a job entry of `orak[0]` daily hours, and of
  // `orak[1]` from the 16th when given.
  void UjHonap(int32_t jelleg, const std::vector<double>& orak = {8}, int32_t jvfajt = 0) {
    Ures();
    szabadsagok.clear();
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3), HMIDutvonal(3),
                                 HMTRutvonal(3), utalas_teszt::UtalFajl(), CegFajl("TARTASIKOT.DTA"),
                                 CegFajl("TARTKOTBONTAS.DTA"), CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA2015.DTA")})
      std::filesystem::remove(f);
    dolgozok.push_back(Dolgozo(1, "Havi", "Éva"));
    JVtype& jv = Jogviszony(1, 1, jelleg);
    jv.tavdij = 100;
    if (jvfajt != 0) {
      jv.jvfajt = jvfajt;
      jv.spkezd = "2015.01.01";
      jv.spvege = "2016.12.31";
    }
    JVMtype& m = Munka(1, 1);
    m.napiora = orak[0];
    m.hetiora = orak[0] * 5;
    if (orak.size() > 1) {
      m.JVMvege = "2015.03.15";
      JVMtype masodik = m;
      masodik.JVMssz = 2;
      masodik.JVMkezd = "2015.03.16";
      masodik.JVMvege = kUresDatum;
      masodik.napiora = orak[1];
      masodik.hetiora = orak[1] * 5;
      munkak.push_back(masodik);
    }
  }
  // A garnishment of 33 % on a debt of 1,000,000 of which 500,000 remains, all to one beneficiary.
  static void Letiltas() {
    TKtype t;
    t.ssz = 1;
    t.hatsz = "V-1";
    t.ossz = 1000000;
    t.hszaz = 33;
    t.hatra = 500000;
    t.aktiv = true;
    t.kedvn = "Gyámhivatal";
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {t});
    TKBtype b;
    b.ssz = 1;
    b.hatsz = "V-1";
    b.szaz = 100;
    kit::WriteRecords<TKBtype>(CegFajl("TARTKOTBONTAS.DTA"), {b});
  }

  // Calculates `sf` from every day of March worked, the month's calculations recorded before it
  // standing, and records it; the questions it asked.
  std::vector<std::string> Rogzites(const Szf& sf, int ho = 3) {
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), szabadsagok);
    ValasztottJogviszony v;
    v.dolgozo = dolgozok.front();
    v.jogviszony = jogviszonyok.front();
    v.munka = munkak.at(static_cast<size_t>(sf.JVMssz - 1));
    Kerdes kerdes;
    SzamfejtesKornyezet sz = UjSzamfejtes(v, ho);
    sz.kerdes = &kerdes;
    sz.eredmeny.modszer = sf.modszer;
    if (sf.naptarbol) {
      sz.munka.JVMssz = sz.eredmeny.JVMssz = sf.JVMssz;
      EXPECT_TRUE(MunkaidoBetoltes(sz));
      sz.tetelek = sf.sorok;
      sz.jelolt.assign(sz.tetelek.size(), true);
      SzamfejtesFuttatas(sz);
      EXPECT_TRUE(SzamfejtesRogzitese(sz, sz.tetelek));
      return kerdes.elhangzott;
    }
    HMIDtype h;
    h.ssz = h.jvssz = 1;
    h.JVMssz = sf.JVMssz;
    NapokRacsba(h, 2015, ho, naptipus::Ledolgozott);
    for (int nap = 1; nap <= sf.kieso; ++nap) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::FizNelkSzabadsag;
    NapTipusSzamlalas(h);
    // Every one of its days a working day: the wage is the month's whole.
    h.munkanap = h.napszamlalo[szamlalo::NaptariNap];
    sz.munkaido = h;
    sz.vanMunkaido = true;
    // The clerk stored the month's working time first; the recording ties it to the calculation.
    std::vector<HMIDtype> hmid = kit::ReadRecords<HMIDtype>(HMIDutvonal(ho));
    hmid.push_back(h);
    kit::WriteRecords(HMIDutvonal(ho), hmid);
    sz.tetelek = sf.sorok;
    sz.jelolt.assign(sz.tetelek.size(), true);
    SzamfejtesFuttatas(sz);
    EXPECT_TRUE(SzamfejtesRogzitese(sz, sz.tetelek));
    return kerdes.elhangzott;
  }

  // Deletes calculation `hanyadik`. What the clerk is told a calculation held and now holds is
  // what it stored, and each calculation whose pay moved is told once.
  void Torles(int32_t hanyadik) {
    const std::map<int32_t, double> elotte = Kifizetendok();
    const ::Torles t = Torol(1, hanyadik);
    ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
    const std::map<int32_t, double> utana = Kifizetendok();
    std::map<int32_t, int> elmondva;
    for (const auto& [szam, volt, lett] : Elmondott(t.ujraertekelve)) {
      ++elmondva[szam];
      EXPECT_EQ(volt, elotte.at(szam)) << szam;
      EXPECT_EQ(lett, utana.at(szam)) << szam;
    }
    for (const auto& [szam, lett] : utana) {
      EXPECT_EQ(elmondva[szam], lett != elotte.at(szam) ? 1 : 0) << szam;
    }
  }

  static std::map<int32_t, double> Kifizetendok() {
    std::map<int32_t, double> m;
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3))) m[r.hanyadik] = NettoKifizetendo(r);
    return m;
  }
  // Every "a kifizetendő X Ft helyett Y Ft" a deletion told: calculation, X, Y.
  static std::vector<std::tuple<int32_t, double, double>> Elmondott(const std::vector<std::string>& uzenetek) {
    auto szam = [](std::string s) {
      std::erase(s, '\'');
      return std::stod(s);
    };
    std::vector<std::tuple<int32_t, double, double>> v;
    for (const std::string& u : uzenetek) {
      const size_t jv = u.find("jogviszony "), sz = u.find(". számfejt"), k = u.find("a kifizetendő ");
      if (jv == std::string::npos || sz == std::string::npos || k == std::string::npos) continue;
      const size_t x = k + std::string("a kifizetendő ").size(), h = u.find(" Ft helyett ", x);
      const size_t y = h + std::string(" Ft helyett ").size(), vege = u.find(" Ft", y);
      v.emplace_back(std::stoi(u.substr(jv + 11, sz - jv - 11)), szam(u.substr(x, h - x)), szam(u.substr(y, vege - y)));
    }
    return v;
  }

  // The last figure of the table's line that starts with `cimke`.
  static std::string TablaSor(const std::string& tabla, const std::string& cimke) {
    std::istringstream be(tabla);
    for (std::string s; std::getline(be, s);) {
      if (s.find(cimke) == std::string::npos) continue;
      // The print text's type marks (bold, size) are no part of a figure.
      for (size_t p; (p = s.find('<')) != std::string::npos;) s.erase(p, s.find('>', p) - p + 1);
      std::istringstream sor(s);
      std::string szo, utolso;
      while (sor >> szo)
        if (std::isdigit(static_cast<unsigned char>(szo.back())) || szo.back() == '-') utolso = szo;
      return utolso;
    }
    return "<nincs>";
  }
  static std::string Szamkent(double x) { return Levag(SzamFormaz(12, 0, x)); }

  // Every paper of the month as it stands holds `vart`.
  void Papirok(const Allapot& vart, Mi mi) {
    Beolvasas();
    double levont = 0, kifizetendo = 0, egyeb = 0;
    for (const BJtype& r : eredmenyek) {
      levont += r.szjam - r.szjakem;
      kifizetendo += NettoKifizetendo(r);
      if (mi == Mi::Eho) egyeb += r.LevontEHO;
      if (mi == Mi::Euszolg) egyeb += r.euszolg;
    }
    if (mi == Mi::SorANetton)
      for (const JRtype& t : tetelek)
        if (t.kod.starts_with("9101")) egyeb += t.sz_ert;
    if (mi == Mi::Letiltas) {
      // What the books hold of the calculations that stand.
      std::set<int32_t> all;
      for (const BJtype& r : eredmenyek) all.insert(r.hanyadik);
      for (const TKMtype& m : kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")))
        if (LevontMozgas(m) && all.contains(m.hanyadik)) egyeb += m.osszeg;
      double kedvezmenyezett = 0;
      for (const TKBtype& b : kit::ReadRecords<TKBtype>(CegFajl("TKBA2015.DTA")))
        if (all.contains(b.hanyadik)) kedvezmenyezett += b.osszeg;
      EXPECT_EQ(kedvezmenyezett, vart.egyeb) << "the beneficiary's";
      // The transfer summary sends the beneficiary what the month deducted, nothing of a net
      // below nothing.
      UtalasOsszesitoOpciok o;
      o.honap = 3;
      const UtalasOsszesito osszesito = UtalasOsszesitoSzamitas(o);
      EXPECT_EQ(osszesito.letiltasOsszesen, vart.egyeb) << "the transfer summary's";
      for (const LetiltasTetel& t : osszesito.letiltasok) EXPECT_GT(t.osszeg, 0) << t.kulcs;
      EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).at(0).hatra, 500000 - vart.egyeb) << "the debt";
    }
    EXPECT_EQ(levont, vart.levont);
    EXPECT_EQ(kifizetendo, vart.kifizetendo);
    EXPECT_EQ(Atutalando(1), vart.szocho);
    if (mi != Mi::Semmi && mi != Mi::Letiltas) {
      EXPECT_EQ(egyeb, vart.egyeb);
    }
    if (mi == Mi::Letiltas) {
      EXPECT_EQ(egyeb, vart.egyeb) << "the books'";
    }
    // The tax-transfer register: the tax advance, the social contribution tax, the case's line.
    EXPECT_EQ(Utalando(4), vart.levont);
    EXPECT_EQ(Utalando(8), vart.szocho);
    if (mi == Mi::Eho) {
      EXPECT_EQ(Utalando(5), vart.egyeb);
    }
    if (mi == Mi::Euszolg) {
      EXPECT_EQ(Utalando(7), vart.egyeb);
    }
    // The 1508.
    munkaidok = {{3, kit::ReadRecords<HMIDtype>(HMIDutvonal(3))}};
    Export();
    const std::string m = Dolgozoi(1);
    const std::string adoelo = Ertek(m, "22830");
    EXPECT_EQ(adoelo == "<nincs>" ? 0.0 : std::stod(adoelo), vart.levont) << m;
    EXPECT_EQ(Bevallasbol(m).fizetendo, vart.szocho) << m;
    if (mi == Mi::Eho) {
      EXPECT_EQ(Ertek(m, "15020"), vart.egyeb ? std::to_string(static_cast<long>(vart.egyeb)) : "<nincs>");
    }
    if (mi == Mi::Euszolg) {
      EXPECT_NE(m.find("20595[1]=" + std::to_string(static_cast<long>(vart.egyeb)) + "\r\n"), std::string::npos) << m;
    }
    // The contributions-and-taxes table of March.
    AdoesJarulekTabla(AJTOpciok{3, 3, 0, "", true, "Március", "Március"});
    const std::string tabla = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_EQ(TablaSor(tabla, "Összesen"), Szamkent(vart.levont)) << tabla;
    EXPECT_EQ(TablaSor(tabla, "Tényleges szociális hozzájárulási adó"), Szamkent(vart.szocho)) << tabla;
    if (mi == Mi::Eho) {
      EXPECT_EQ(TablaSor(tabla, "EHO 14%-os, levont"), Szamkent(vart.egyeb)) << tabla;
    }
    if (mi == Mi::Euszolg) {
      EXPECT_EQ(TablaSor(tabla, "Egészségügyi szolgáltatási járulék"), Szamkent(vart.egyeb)) << tabla;
    }
    // The monthly check finds the month as its rules work it.
    std::vector<JRtype> katalogus;
    for (const char* kod : {"1101", "1154", "1401", "2111", "2121", "3111", "3112", "3121", "4301", "44", "5111", "6101",
                            "9101"}) {
      JRtype t;
      t.kod = Kod8(kod);
      katalogus.push_back(t);
    }
    kit::WriteRecords(WFajl("JOGC2015.DTA"), katalogus);
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek.push_back({0, true, 1, 1});
    HaviAdatEllenorzes(o);
    const std::string lista = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_NE(lista.find("Talált hibák:  0"), std::string::npos) << lista;
  }
};

// Each case in both recording orders, then with each calculation deleted in turn (a closed one
// is never deleted: the open one is). A state with one calculation left holds what that one
// holds alone; both standing hold the month's figures whichever came first.
TEST_F(HonapValtozasa, EveryPaperFollowsTheMonthInBothOrdersAndAfterEachDeletion) {
  using M = Mi;
  struct Eset {
    const char* nev;
    int32_t jelleg;              // 0 an employee, 1 a partner
    std::vector<double> orak;    // the job entries' daily hours
    int32_t jvfajt;              // 6: a rehabilitation card
    std::vector<double> eltartottak;
    uint8_t csalkedv;            // 1: the family allowance against the contributions too
    bool letiltas;
    Szf sz[2];
    bool elsoZart;               // the first recorded is closed before the second is recorded
    Mi mi;
    Allapot mindketto, csakElso, csakMasodik;
  };
  const JRtype szazalekNetto = [] {
    JRtype t = Tetel("9101", 1, 1);
    t.mibol = 1;
    return t;
  }();
  const JRtype kedvezmeny4401 = [] {
    JRtype t = Tetel("4401", 4, 12.5, 1, true);
    t.mibol = 8;
    return t;
  }();
  const JRtype eusz = Tetel("3121", 8, 6930, 0, true);
  JRtype osztalek = Tetel("1401", 0, 2000000, 0);
  osztalek.noveli = true;
  JRtype osztalekSemmi = osztalek, osztalekAlatta = osztalek;
  osztalekSemmi.erteke = 0;
  osztalekAlatta.erteke = -100000;
  const JRtype eho14 = Tetel("5111", 0, 14);
  // The START card's line, valued by the card's step.
  const JRtype start = [] {
    JRtype t = Tetel("4301", 0, 0, 1, true);
    t.mibol = 3;
    return t;
  }();
  const std::vector<Eset> esetek = {
      // A garnishment (33 % of the net) and a line of 1 % of the net on 294,000 and 150,000, the
      // dependants' 125,000 (20,000 of tax) against the tax. Contributions 17 %: 49,980 and 25,500.
      // 294,000 with the allowance: tax 47,040 - 20,000 = 27,040, net 216,980, garnishment
      // 71,603.4 -> 71,603, line 2,169.8 -> 2,170; without: net 196,980, 65,003, 1,970.
      // 150,000 with it: tax 24,000 - 20,000 = 4,000, net 120,500, 39,765, 1,205; without: net
      // 100,500, 33,165, 1,005. Both: tax 71,040 - 20,000 = 51,040; nets 317,480 whichever took
      // the allowance; lines 2,170 + 1,005 = 1,205 + 1,970 = 3,175; garnishments 71,603 + 33,165
      // = 39,765 + 65,003 = 104,768; paid 317,480 - 3,175 - 104,768 = 209,537. Social
      // contribution tax 27 % of 444,000 = 119,880. Alone: 294,000 pays 216,980 - 2,170 - 71,603
      // = 143,207, 79,380 of tax on it; 150,000 pays 120,500 - 1,205 - 39,765 = 79,530, 40,500.
      {"a garnishment beside a freed family allowance", 0, {8}, 0, {125000}, 0, true,
       {Ber(294000, {szazalekNetto}), Ber(150000, {szazalekNetto})}, false, M::Letiltas,
       {51040, 209537, 119880, 104768}, {27040, 143207, 79380, 71603}, {4000, 79530, 40500, 39765}},
      {"a line of 1 % of the net beside a freed family allowance", 0, {8}, 0, {125000}, 0, false,
       {Ber(294000, {szazalekNetto}), Ber(150000, {szazalekNetto})}, false, M::SorANetton,
       {51040, 317480 - 3175, 119880, 3175}, {27040, 216980 - 2170, 79380, 2170}, {4000, 120500 - 1205, 40500, 1205}},
      // 294,000 with the family allowance (125,000) and a correction of -250,000: the month's tax
      // base 44,000 carries 44,000 of it, 7,040: the month withholds 47,040 - 40,000 - 7,040 = 0;
      // contributions 49,980 - 42,500 = 7,480, paid 44,000 - 7,480 = 36,520; social contribution
      // tax 79,380 - 67,500 = 11,880. Alone, 294,000 as above; the correction takes no allowance
      // (its base below nothing): -40,000 withheld, -250,000 + 42,500 + 40,000 = -167,500 paid,
      // -67,500. The correction is never offered the minimum wage.
      {"a correction beside the family allowance", 0, {8}, 0, {125000}, 0, false, {Ber(294000), Ber(-250000)}, false,
       M::Semmi, {0, 36520, 11880, 0}, {27040, 216980, 79380, 0}, {-40000, -167500, -67500, 0}},
      // 120,000 with "4401" (12.5 % of at most 100,000) closed, and a correction of -50,000: the
      // month's base 70,000, its allowance 8,750, tax 18,900 - 8,750 = 10,150; the tax advance
      // 11,200, paid 70,000 - 11,900 - 11,200 = 46,900. The closed one keeps its share, the open
      // one takes the month's rest, in either order. The open one deleted: 120,000 alone, 19,200
      // withheld, 120,000 - 20,400 - 19,200 = 80,400 paid, 32,400 - 12,500 = 19,900; the
      // correction alone -8,000, -50,000 + 8,500 + 8,000 = -33,500, -13,500.
      {"a correction beside a closed pay with a monthly allowance", 0, {8}, 0, {}, 0, false,
       {Ber(120000, {kedvezmeny4401}), Ber(-50000, {kedvezmeny4401})}, true, M::Semmi,
       {11200, 46900, 10150, 0}, {19200, 80400, 19900, 0}, {-8000, -33500, -13500, 0}},
      // The health service contribution, 6,930 a month, on a normal calculation of 200,000 and an
      // individual one of 50,000: charged once, whichever stands. Tax 32,000 + 8,000; paid
      // 200,000 - 34,000 - 32,000 = 134,000 and 50,000 - 8,500 - 8,000 = 33,500; 27 %: 54,000 and
      // 13,500.
      {"the health service contribution", 0, {8}, 0, {}, 0, false, {Ber(200000, {eusz}), Ber(50000, {eusz}, 1)}, false,
       M::Euszolg, {40000, 167500, 67500, 6930}, {32000, 134000, 54000, 6930}, {8000, 33500, 13500, 6930}},
      // A wage of 3,000,000 (health contributions 7 % = 210,000 of the year's 450,000 room of the
      // 14 % health tax) and a dividend of 2,000,000 with the 14 % health tax: 240,000 beside the
      // wage, 280,000 alone. The wage: tax 480,000, paid 3,000,000 - 510,000 - 480,000 =
      // 2,010,000, 27 % 810,000; the dividend pays 2,000,000 - 240,000 = 1,760,000 beside it,
      // 1,720,000 alone, and no other tax.
      {"the 14 % health tax's yearly room", 0, {8}, 0, {}, 0, false,
       {Ber(3000000), Szf{{osztalek, Tetel("5111", 0, 14)}}}, false, M::Eho,
       {480000, 3770000, 810000, 240000}, {480000, 2010000, 810000, 0}, {0, 1720000, 0, 280000}},
      // A partner on 60,000 and 50,000 with dependants of 125,000 taken against the contributions
      // too. The month: pension 10 % of max(110,000; 105,000) = 11,000, health 7 % of the floor
      // 157,500 = 11,025; the tax base 110,000 takes 110,000 of the allowance (tax 0), the rest
      // 15,000 x 16 % = 2,400 from the contributions: paid 110,000 - 22,025 + 2,400 = 90,375;
      // social contribution tax 27 % of max(110,000; 118,125) = 31,893.75 -> 31,894. Alone, each
      // carries the floor (10,500 + 11,025) and takes its own base of the allowance, the rest from
      // the contributions at most a partner's 17 % of the gross: 60,000 + 10,200 - 21,525 =
      // 48,675; 50,000 + 8,500 - 21,525 = 36,975; each 31,894.
      {"a partner's family allowance split by the month", 1, {8}, 0, {125000}, 1, false, {Ber(60000), Ber(50000)}, false,
       M::Semmi, {0, 90375, 31894, 0}, {0, 48675, 31894, 0}, {0, 36975, 31894, 0}},
      // 70,000 on 4 hours (entry 1) and 110,000 on 8 hours (entry 2), both "4401", the first
      // recorded closed: the month's ceiling is the 8-hour 100,000, its allowance 12,500, the tax
      // 27 % of 180,000 = 48,600 - 12,500 = 36,100 in either order (the closed 4-hour one keeps
      // 6,250 and the other takes 6,250; the closed 8-hour one keeps 12,500 and the other takes
      // none). Tax 11,200 + 17,600 = 28,800, paid 180,000 - 30,600 - 28,800 = 120,600. The open
      // one deleted: 70,000 alone 11,200 withheld, 70,000 - 11,900 - 11,200 = 46,900 paid,
      // 18,900 - 50,000 x 12.5 % = 12,650; 110,000 alone 17,600, 110,000 - 18,700 - 17,600 =
      // 73,700, 29,700 - 12,500 = 17,200.
      {"a closed calculation on the lower ceiling", 0, {4, 8}, 0, {}, 0, false,
       {Ber(70000, {kedvezmeny4401}, 0, 1, 0), Ber(110000, {kedvezmeny4401}, 0, 2, 0)}, true, M::Semmi,
       {28800, 120600, 36100, 0}, {11200, 46900, 12650, 0}, {17600, 73700, 17200, 0}},
      // A rehabilitation card and five days of unpaid leave: the card's ceiling 2 x 105,000 x 26
      // / 31 = 176,129.03 -> 176,129, 27 % 47,554.83 -> 47,555 once a month. 300,000 and 50,000:
      // tax 27 % 94,500 - 47,555 = 46,945; 300,000 alone 81,000 - 47,555 = 33,445; 50,000 alone
      // under the ceiling, 13,500 - 13,500 = 0. Tax 48,000 + 8,000; paid 300,000 - 51,000 -
      // 48,000 = 201,000 and 50,000 - 8,500 - 8,000 = 33,500.
      {"a rehabilitation card's ceiling beside days off", 0, {8}, 6, {}, 0, false,
       {Ber(300000, {}, 0, 1, 5), Ber(50000, {}, 0, 1, 5)}, false, M::Semmi,
       {56000, 234500, 46945, 0}, {48000, 201000, 33445, 0}, {8000, 33500, 0, 0}},
      // Two job entries, each calculation on its own entry's working time (12 and 10 of March's 22
      // working days), whatever order the calendars were stored and the calculations made in:
      // 110,000 / 22 x 12 = 60,000 and 220,000 / 22 x 10 = 100,000 (with the calendars swapped
      // 50,000 and 120,000). 60,000: contributions 10,200, tax 9,600, paid 40,200, 27 % 16,200;
      // 100,000: 17,000, 16,000, 67,000, 27,000.
      {"two job entries' own working time", 0, {8, 8}, 0, {}, 0, false,
       {Naptarbol(Ber(110000, {}, 0, 1, 0)), Naptarbol(Ber(220000, {}, 0, 2, 0))}, false, M::Semmi,
       {25600, 107200, 43200, 0}, {9600, 40200, 16200, 0}, {16000, 67000, 27000, 0}},
      // A pay of 160,000 garnished 33 % and a correction of -300,000 ("1154"). The pay: 17 %
      // contributions 27,200, tax 25,600, net 107,200, garnished 35,376 (even already), paid
      // 71,824; 27 % 43,200. The correction: -51,000 and -48,000, net -201,000 (the employee
      // owes it back): nothing to garnish, paid -201,000; -81,000. The month: tax -22,400, paid
      // 71,824 - 201,000 = -129,176, 27 % -37,800, the beneficiary 35,376 and no more.
      {"a correction below nothing beside a garnished pay", 0, {8}, 0, {}, 0, true, {Ber(160000), Ber(-300000)}, false,
       M::Letiltas, {-22400, -129176, -37800, 35376}, {25600, 71824, 43200, 35376}, {-48000, -201000, -81000, 0}},
      // Two job entries on their stored calendars (entry 1, 8 hours, the weekdays of 1-17 March:
      // 12 of 22, 110,000 / 22 x 12 = 60,000; entry 2, 4 hours, 18-31 March: 10 of 22, 50,000),
      // each calendar holding the other's days out of its entry, and no day off: the card's
      // month is 2 x 105,000 = 210,000 whole, above 110,000. START charges 27 % - 17 % = 10 %:
      // 6,000 + 5,000 = 11,000 (holding the month to 210,000 x 14 / 31 = 94,839 would charge the
      // second 17 % more of 15,161); the rehabilitation card charges 27 % - 27 % = 0. Tax 9,600 +
      // 8,000; paid 60,000 - 10,200 - 9,600 = 40,200 and 50,000 - 8,500 - 8,000 = 33,500.
      {"a START card beside a second job entry", 0, {8, 4}, 2, {}, 0, false,
       {Naptarbol(Ber(110000, {start}, 0, 1, 0)), Naptarbol(Ber(110000, {start}, 0, 2, 0))}, false, M::Semmi,
       {17600, 73700, 11000, 0}, {9600, 40200, 6000, 0}, {8000, 33500, 5000, 0}},
      {"a rehabilitation card beside a second job entry", 0, {8, 4}, 6, {}, 0, false,
       {Naptarbol(Ber(110000, {}, 0, 1, 0)), Naptarbol(Ber(110000, {}, 0, 2, 0))}, false, M::Semmi,
       {17600, 73700, 0, 0}, {9600, 40200, 0, 0}, {8000, 33500, 0, 0}},
      // Two dividends of 2,000,000 in one month, each with the 14 % health tax: the year's room
      // 450,000 holds the first recorded to 280,000 and the second to 170,000; either deleted,
      // the other is raised back to 280,000. Paid 4,000,000 - 450,000 = 3,550,000, alone
      // 1,720,000.
      {"two dividends' 14 % in one month", 0, {8}, 0, {}, 0, false,
       {Szf{{osztalek, eho14}}, Szf{{osztalek, eho14}}}, false, M::Eho,
       {0, 3550000, 0, 450000}, {0, 1720000, 0, 280000}, {0, 1720000, 0, 280000}},
      // The 14 % line on a dividend of nothing and of -100,000 beside a pay of 150,000, the pay
      // closed first: 14 % of nothing is nothing, and below nothing too (never 14 forints, never a
      // refund). The pay: tax 24,000, paid 150,000 - 25,500 - 24,000 = 100,500, 27 % 40,500.
      {"a 14 % line on a dividend of nothing", 0, {8}, 0, {}, 0, false, {Ber(150000), Szf{{osztalekSemmi, eho14}}},
       true, M::Eho, {24000, 100500, 40500, 0}, {24000, 100500, 40500, 0}, {0, 0, 0, 0}},
      {"a 14 % line on a dividend below nothing", 0, {8}, 0, {}, 0, false, {Ber(150000), Szf{{osztalekAlatta, eho14}}},
       true, M::Eho, {24000, 500, 40500, 0}, {24000, 100500, 40500, 0}, {0, -100000, 0, 0}},
  };
  for (const Eset& e : esetek) {
    for (const bool forditva : {false, true}) {
      for (int torolt = 0; torolt <= 3; ++torolt) {
        // torolt: 0 none, 1 the listed first, 2 the listed second (by the list, not the order),
        // 3 both, and then both made again the other way round.
        const int elsoRogzitett = forditva ? 1 : 0;
        if (e.elsoZart && torolt != 0 && torolt != 2 - elsoRogzitett) continue;
        SCOPED_TRACE(std::string(e.nev) + (forditva ? ", the other way round" : "") +
                     (torolt == 3   ? ", both deleted and made again"
                      : torolt != 0 ? ", deleting the listed " + std::to_string(torolt)
                                    : ""));
        UjHonap(e.jelleg, e.orak, e.jvfajt);
        if (!e.eltartottak.empty()) {
          Eltartottak(1, e.eltartottak);
          jogviszonyok.back().csalkedv = e.csalkedv;
        }
        if (e.letiltas) Letiltas();
        Beolvasas();
        // The job entries' working time is stored first, in the listed order whatever order the
        // calculations are made in; a deletion leaves it untied for the calculation made again.
        if (e.sz[0].naptarbol) {
          for (const Szf& sf : e.sz) {
            HMIDtype h = Naptar(sf.JVMssz);
            MunkaidoMentes(3, h);
          }
        }
        auto rogzit = [&](bool forditott) {
          for (int i = 0; i < 2; ++i) {
            const Szf& sf = e.sz[forditott ? 1 - i : i];
            const std::vector<std::string> kerdesek = Rogzites(sf);
            if (sf.sorok.front().erteke < 0) {
              for (const std::string& k : kerdesek) EXPECT_EQ(k.find("minimálbér"), std::string::npos) << k;
            }
            if (i == 0 && e.elsoZart) {
              std::vector<BJtype> berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
              for (BJtype& r : berj) r.zdatum = "2015.04.05";
              kit::WriteRecords(BERJutvonal(3), berj);
            }
          }
        };
        auto torol = [&](int32_t hanyadik) { Torles(hanyadik); };
        rogzit(forditva);
        Allapot vart = e.mindketto;
        if (torolt == 3) {
          torol(2);
          torol(1);
          rogzit(!forditva);
        } else if (torolt != 0) {
          // The listed calculation's number is its place in the recording order.
          torol(torolt - 1 == elsoRogzitett ? 1 : 2);
          vart = torolt == 1 ? e.csakMasodik : e.csakElso;
        }
        Papirok(vart, e.mi);
      }
    }
  }
}

// A partner with two dependants (62,500 each, 20,000 of tax) taken against the contributions too,
// and three calculations of 60,000; each deleted in turn. Three: pension 10 % of 180,000 =
// 18,000, health 7 % of max(180,000; 157,500) = 12,600; tax 28,800 - 20,000 = 8,800; paid 180,000
// - 30,600 - 8,800 = 140,600; 27 % of 180,000 = 48,600. Two left: pension 12,000, health 7 % of
// the floor 157,500 = 11,025; the tax base 120,000 takes 120,000 (tax 19,200 - 19,200 = 0), the
// rest 5,000 x 16 % = 800 from the contributions: paid 120,000 - 23,025 + 800 = 97,775; 27 % of
// max(120,000; 118,125) = 32,400. Every box of a deletion tells a calculation's stored payable.
TEST_F(HonapValtozasa, ThreeCalculationsEachDeletedInTurnTellWhatEachStored) {
  for (int32_t torolt = 0; torolt <= 3; ++torolt) {
    SCOPED_TRACE(torolt);
    UjHonap(1);
    Eltartottak(1, {62500, 62500});
    Beolvasas();
    for (int i = 0; i < 3; ++i) Rogzites(Ber(60000));
    if (torolt) Torles(torolt);
    Papirok(torolt ? Allapot{0, 97775, 32400, 0} : Allapot{8800, 140600, 48600, 0}, Mi::Semmi);
  }
}

// A card, the job entry's hours or the vocational contribution changed after March was recorded,
// each saved through its own window's save path: the save works March again in the same step, and
// every paper of the month (the stored results, the tax-transfer register, the 1508, the
// contributions-and-taxes table and the monthly check) holds the month as it is now due, and still
// does with a correction of 10,000 (a bonus, "1154", the amount given) recorded after it.
// Contributions 17 %, tax 16 %, social contribution tax 27 %:
//  - 150,000 with a START card (17 % of it in its first year, 25,500): withheld 24,000, paid
//    150,000 - 25,500 - 24,000 = 100,500, charged 40,500 - 25,500 = 15,000. Taken off: 40,500.
//    With the correction: withheld 16 % of 160,000 = 25,600, paid 160,000 - 27,200 - 25,600 =
//    107,200, charged 27 % of 160,000 = 43,200 (kept, 15,000 + 2,700 = 17,700).
//  - The same with a rehabilitation card (27 % of up to 2 x 105,000 = 210,000: all 40,500 of it):
//    charged 0; taken off, 40,500, and 43,200 with the correction (kept, 0 + 2,700).
//  - 200,000 with "4401" (12.5 % of at most 100,000 x daily hours / 8): withheld 32,000, paid
//    200,000 - 34,000 - 32,000 = 134,000, charged 54,000 - 12,500 = 41,500. Hours 8 -> 4: the
//    allowance 12.5 % of 50,000 = 6,250, charged 47,750. With the correction the month's base of
//    210,000 still gives 6,250: charged 56,700 - 6,250 = 50,450, withheld 33,600, paid 210,000 -
//    35,700 - 33,600 = 140,700.
//  - 200,000 with the vocational contribution of 1.5 % (3,000; 3,150 with the correction): the
//    relationship barred from it, or the company's setting switched off, none is due, on the
//    register's line nor as the return's vocational sheet; the other figures stay.
TEST_F(HonapValtozasa, AnInputSavedAfterTheRecordingReachesEveryPaper) {
  const auto jogviszonyUtana = JogviszonySzamfejteseiUtana;
  const auto cegUtana = CegSzamfejteseiUtana;
  JogviszonySzamfejteseiUtana = JogviszonyokEvenekUjraszamolasa;
  CegSzamfejteseiUtana = CegEvenekUjraszamolasa;
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  const JRtype start = [] {
    JRtype t = Tetel("4301", 0, 0, 1, true);
    t.mibol = 3;
    return t;
  }();
  const JRtype kedvezmeny4401 = [] {
    JRtype t = Tetel("4401", 4, 12.5, 1, true);
    t.mibol = 8;
    return t;
  }();
  // The relationship's window saves it.
  const auto jogviszonyMentes = [this](const std::function<void(JVtype&)>& f) {
    JVtype j = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).at(0);
    OlvasottRekord<JVtype> o;
    o.Olvasva(j);
    f(j);
    f(jogviszonyok.front());
    int64_t poz = 0;
    ASSERT_EQ(JogviszonyVisszairas(j, poz, o), VisszairasEredmeny::Irva);
  };
  const auto kartyaLe = [](JVtype& j) {
    j.jvfajt = 0;
    j.spkezd = j.spvege = kUresDatum;
  };
  struct Eset {
    const char* nev;
    int32_t jvfajt;
    bool szakk;  // the company charges the vocational contribution
    Szf sz;
    std::function<void()> mentes;
    Allapot elotte, utana, korrekcioval;
    double szakkElotte, szakkUtana, szakkKorrekcioval;
    // The return's vocational sheet's base in thousands, after the save and with the correction.
    const char* lapUtana = "<nincs>";
    const char* lapKorrekcioval = "<nincs>";
  };
  const std::vector<Eset> esetek = {
      {"a START card taken off", 1, false, Ber(150000, {start}), [&] { jogviszonyMentes(kartyaLe); },
       {24000, 100500, 15000, 0}, {24000, 100500, 40500, 0}, {25600, 107200, 43200, 0}, 0, 0, 0},
      {"a rehabilitation card taken off", 6, false, Ber(150000), [&] { jogviszonyMentes(kartyaLe); },
       {24000, 100500, 0, 0}, {24000, 100500, 40500, 0}, {25600, 107200, 43200, 0}, 0, 0, 0},
      {"the job entry's daily hours 8 -> 4", 0, false, Ber(200000, {kedvezmeny4401}),
       [&] {
         JVMtype m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).at(0);
         OlvasottRekord<JVMtype> o;
         o.Olvasva(m);
         m.napiora = munkak.front().napiora = 4;
         m.hetiora = munkak.front().hetiora = 20;
         int64_t poz = 0;
         ASSERT_EQ(MunkaBejegyzesVisszairas(m, poz, o), VisszairasEredmeny::Irva);
       },
       {32000, 134000, 41500, 0}, {32000, 134000, 47750, 0}, {33600, 140700, 50450, 0}, 0, 0, 0},
      {"the relationship barred from the vocational contribution", 0, true, Ber(200000),
       [&] { jogviszonyMentes([](JVtype& j) { j.SzakkTilt = true; }); }, {32000, 134000, 54000, 0},
       {32000, 134000, 54000, 0}, {33600, 140700, 56700, 0}, 3000, 0, 0},
      {"the company's vocational setting switched off", 0, true, Ber(200000),
       [] {
         AlapBeallitasok b = AlapBeallitasokBetoltese();
         OlvasottRekord<CONFIGtype> o;
         o.Olvasva(CONFIGrek);
         b.config.vanszak = false;
         ASSERT_TRUE(AlapBeallitasokMentese(b, o));
       },
       {32000, 134000, 54000, 0}, {32000, 134000, 54000, 0}, {33600, 140700, 56700, 0}, 3000, 0, 0},
      // Saved unchanged: the contribution stays due, its sheet declares 200,000 and then 210,000.
      {"the relationship saved unchanged", 0, true, Ber(200000), [&] { jogviszonyMentes([](JVtype&) {}); },
       {32000, 134000, 54000, 0}, {32000, 134000, 54000, 0}, {33600, 140700, 56700, 0}, 3000, 3000, 3150, "200",
       "210"},
  };
  // A bonus of 10,000, the amount given: no wage floor is offered for it.
  Szf korrekcio = Ber(-10000);
  korrekcio.sorok.front().erteke = 10000;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    UjHonap(0, {8}, e.jvfajt);
    CONFIGrek = CONFIGtype{};
    CONFIGrek.vanszak = e.szakk;
    const CONFIGtype beallitas = CONFIGrek;
    AlapBeallitasokBetoltese();
    BeallitasValtoztatas([&](CONFIGtype& c) { c = beallitas; });
    Beolvasas();
    Rogzites(e.sz);
    Szf k = korrekcio;
    k.sorok.insert(k.sorok.end(), e.sz.sorok.begin() + 6, e.sz.sorok.end());
    // Read from the stored results alone: the papers' export forgets what the calculation kept.
    Beolvasas();
    ASSERT_EQ(eredmenyek.size(), 1u);
    EXPECT_EQ(Atutalando(1), e.elotte.szocho);
    EXPECT_EQ(eredmenyek[0].Szakk, e.szakkElotte);
    ui::headless::Reset();
    e.mentes();
    if (e.szakkUtana != e.szakkElotte || e.utana.szocho != e.elotte.szocho) {
      EXPECT_TRUE(ui::headless::WasShownContaining("rögzített számfejtése"))
          << ::testing::PrintToString(ui::headless::Messages());
    }
    for (const bool korrekcioval : {false, true}) {
      SCOPED_TRACE(korrekcioval ? "with the correction" : "after the save");
      if (korrekcioval) Rogzites(k);
      Papirok(korrekcioval ? e.korrekcioval : e.utana, Mi::Semmi);
      const double szakk = korrekcioval ? e.szakkKorrekcioval : e.szakkUtana;
      double tarolt = 0;
      for (const BJtype& r : eredmenyek) tarolt += r.Szakk;
      EXPECT_EQ(tarolt, szakk);
      EXPECT_EQ(Utalando(12), szakk);
      EXPECT_EQ(Ertek(Munkaltatoi(), "24274"), korrekcioval ? e.lapKorrekcioval : e.lapUtana);
    }
  }
  JogviszonySzamfejteseiUtana = jogviszonyUtana;
  CegSzamfejteseiUtana = cegUtana;
}

// Dividends of 2,000,000 with the 14 % health tax in January, February and March, recorded in
// either order: the year's room of 450,000 holds January 280,000, February 170,000, March 0.
// January deleted: February 280,000, March 450,000 - 280,000 = 170,000 (not left at 0: 170,000
// not withheld). Each month's transfer register (line 152), the 1508 (15020) and the monthly
// check's yearly room hold it; paid 1,720,000 and 1,830,000.
TEST_F(HonapValtozasa, TheYearsHealthTaxRoomFreedByADeletionReachesTheLaterMonthsPapers) {
  JRtype osztalek = Tetel("1401", 0, 2000000, 0);
  osztalek.noveli = true;
  const Szf osztalekSzf{{osztalek, Tetel("5111", 0, 14)}};
  auto eho = [](int ho) {
    double s = 0;
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(ho)))
      if (JobbLevag(t.kod) == "5111") s += t.sz_ert;
    return s;
  };
  for (const std::vector<int>& rend : {std::vector<int>{1, 2, 3}, std::vector<int>{3, 2, 1}}) {
    SCOPED_TRACE(std::to_string(rend[0]) + std::to_string(rend[1]) + std::to_string(rend[2]));
    UjHonap(0);
    for (int ho : {1, 2})
      for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho), TBRJutvonal(ho), TBRDutvonal(ho), HMIDutvonal(ho)})
        std::filesystem::remove(f);
    for (int ho : rend) Rogzites(osztalekSzf, ho);
    EXPECT_EQ(eho(1), 280000);
    EXPECT_EQ(eho(2), 170000);
    EXPECT_EQ(eho(3), 0);
    const std::vector<BJtype> januar = kit::ReadRecords<BJtype>(BERJutvonal(1));
    ASSERT_EQ(januar.size(), 1u);
    ASSERT_EQ(SzamfejtesTorlese(1, 0, januar[0], false).eredmeny, TorlesEredmeny::Torolve);
    for (const auto& [ho, vart] : {std::pair{2, 280000.0}, std::pair{3, 170000.0}}) {
      SCOPED_TRACE(ho);
      EXPECT_EQ(eho(ho), vart);
      const std::vector<BJtype> r = kit::ReadRecords<BJtype>(BERJutvonal(ho));
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(r[0].LevontEHO, vart);
      EXPECT_EQ(NettoKifizetendo(r[0]), 2000000 - vart);
      EXPECT_EQ(Utalando(5, ho), vart);
      k.honap = ho;
      eredmenyek = r;
      tetelek = kit::ReadRecords<JRtype>(BERDutvonal(ho));
      munkaidok = {{ho, kit::ReadRecords<HMIDtype>(HMIDutvonal(ho))}};
      Export();
      EXPECT_EQ(Ertek(Dolgozoi(1), "15020"), std::to_string(static_cast<long>(vart)));
      std::vector<JRtype> katalogus;
      for (const char* kod : {"1401", "5111"}) {
        JRtype t;
        t.kod = Kod8(kod);
        katalogus.push_back(t);
      }
      kit::WriteRecords(WFajl("JOGC2015.DTA"), katalogus);
      HibaEllOpciok o;
      o.honap = ho;
      o.tetelek.push_back({0, true, 1, 1});
      HaviAdatEllenorzes(o);
      // The check finds the year's room as the month holds it, and the calculation the deletion
      // re-valued is kept with what it is decided from now: nothing is stale, nothing refused.
      const std::string lista = kit::PrintFileText(NyomtatFajlNev());
      EXPECT_EQ(lista.find("éves keret szerint"), std::string::npos) << lista;
      EXPECT_NE(lista.find("Talált hibák:  0"), std::string::npos) << lista;
      EXPECT_TRUE(ElavultSzamfejtesSorok(ho, ElavultSzamfejtesek(ho)).empty());
    }
    k.honap = 3;
  }
}

}  // namespace

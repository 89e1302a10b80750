// Published 2015 payroll examples recalculated end to end on the shipped data: a one-employee
// company set up from the reference files, one month calculated with no operator, the result
// compared to the forint. Each case names where its figures come from.
#include <gtest/gtest.h>

#include <string>

#include "bench/pelda/PeldaCeg.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/TestEnv.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "platform/Os.h"

namespace {

struct Minta {
  const char* nev;
  const char* forras;
  pelda::Bemenet be;
  double brutto, nyugdij, egeszseg, munkaeropiaci, ado, csaladiJarulek, netto, szocho, szakkepzesi;
};

// March 2015: 22 working days, no weekday holiday. The sick-leave case: 3 days of sick leave and
// 2 of sick pay (the health insurer's, outside the payroll) out of 22; the absence fee of a
// monthly wage is the wage over the month's 176 hours, 9,090.91 a day, of which sick leave pays
// 70 %: 19,091; the 17 days worked 154,545.
const Minta kMintak[] = {
    {"minimum wage", "it.scribd.com/doc/261498172/Munkaber (2015 minimálbér, garantált bérminimum)",
     {105000, 0}, 105000, 10500, 7350, 1575, 16800, 0, 68775, 28350, 1575},
    {"guaranteed wage minimum", "it.scribd.com/doc/261498172/Munkaber",
     {122000, 0}, 122000, 12200, 8540, 1830, 19520, 0, 79910, 32940, 1830},
    {"200,000 without a child", "rates of it.scribd.com/doc/261498172/Munkaber (SZJA 16 %, járulékok 18,5 %, szocho 27 %, szakképzési 1,5 %)",
     {200000, 0}, 200000, 20000, 14000, 3000, 32000, 0, 131000, 54000, 3000},
    {"200,000 with one child", "privatbankar.hu/cikkek/szemelyes_penzugyek/errol-meg-ne-feledkezz-mert-sok-penzt-bukhatsz-291571.html (NAV: 10 000 Ft havonta eltartottanként 1-2 gyermeknél)",
     {200000, 1}, 200000, 20000, 14000, 3000, 22000, 0, 141000, 54000, 3000},
    {"200,000 with two children", "adotbkalauz.hu (Családi adókedvezmény 2015: 62 500 Ft egy és két eltartott esetén)",
     {200000, 2}, 200000, 20000, 14000, 3000, 12000, 0, 151000, 54000, 3000},
    {"200,000 with three children", "adotbkalauz.hu (206 250 Ft három eltartottnál); centerkonyveles.hu/egeszseg-biztositas (családi járulékkedvezmény: a fel nem használt kedvezmény adója, legfeljebb a 4 %+3 %+10 % járulék)",
     {200000, 3}, 200000, 20000, 14000, 3000, 0, 34000, 197000, 54000, 3000},
    {"200,000 first married", "privatbankar.hu (NAV: első házasok kedvezménye 2015-ben 31 250 Ft adóalap, havi 5000 Ft)",
     {200000, 0, 40, 0, 0, true}, 200000, 20000, 14000, 3000, 27000, 0, 136000, 54000, 3000},
    {"200,000 with sick leave and sick pay", "eurotantusz.hu/?p=71 (betegszabadság: a távolléti díj 70 %-a, Mt. 146. § (4)); rsm.hu/blog/2013/08 (2013. augusztus 1-jétől a havi alapbért a hónap munkaóráival kell osztani)",
     {200000, 0, 40, 3, 2}, 173636, 17364, 12154, 2605, 27782, 0, 113731, 46882, 2605},
    {"part-timer, 20 hours a week for 60,000", "rates of it.scribd.com/doc/261498172/Munkaber: the same rates on the part-time wage",
     {60000, 0, 20}, 60000, 6000, 4200, 900, 9600, 0, 39300, 16200, 900},
};

class MintaPeldak : public kit::TestEnv {};

}  // namespace

TEST_F(MintaPeldak, PublishedExamplesToTheForint) {
  int n = 0;
  for (const Minta& m : kMintak) {
    SCOPED_TRACE(std::string(m.nev) + " — " + m.forras);
    const std::string gyoker = root + "/minta" + std::to_string(++n);
    platform::os::MakeDir(gyoker);
    const pelda::Eredmeny e = pelda::Szamfejtes(m.be, gyoker, std::string(SALVIX_SOURCE_DIR) + "/data");
    const BJtype& r = e.bj;
    EXPECT_EQ(r.brutto, m.brutto);
    EXPECT_EQ(r.nyugdd, m.nyugdij);
    EXPECT_EQ(r.egbiztd, m.egeszseg);
    EXPECT_EQ(r.MEPJD, m.munkaeropiaci);
    EXPECT_EQ(r.szjam - r.szjakem, m.ado);
    EXPECT_EQ(r.csalkedvjar_t, m.csaladiJarulek);
    EXPECT_EQ(NettoKifizetendo(r), m.netto);
    EXPECT_EQ(r.szocado, m.szocho);
    EXPECT_EQ(Kerekit(0, r.Szakk), m.szakkepzesi);
  }
}

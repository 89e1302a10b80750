#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/jobseeker/Alapber.h"
#include "certificates/jobseeker/EgbiztIgazolas.h"
#include "core/files/AdatFajlok.h"
#include "core/files/Record.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "masterdata/Rekordok.h"
#include "platform/Os.h"

namespace {

KIESOMUNtype Kieso(const std::string& tol, const std::string& ig, int32_t allapot) {
  KIESOMUNtype k;
  k.kezd = tol;
  k.vege = ig;
  k.allapot = allapot;
  return k;
}

// A working-time record (1824 bytes): the keys, the recorded calculation and a status per day in
// cells of a day number and a status from byte 24; where a month's first day sits does not matter
// to the absence periods.
std::vector<uint8_t> Munkaido(int32_t jvssz, int napok, const std::map<int, int32_t>& allapotok) {
  std::vector<uint8_t> r(1824, 0);
  rec::PutI32(&r[0], 1);       // employee
  rec::PutI32(&r[4], jvssz);   // relationship
  rec::PutI32(&r[12], 1);      // the calculation it belongs to
  for (int nap = 1; nap <= napok; ++nap) {
    rec::PutI32(&r[static_cast<size_t>(24 + 8 * (nap - 1))], nap);
    const auto a = allapotok.find(nap);
    rec::PutI32(&r[static_cast<size_t>(28 + 8 * (nap - 1))], a == allapotok.end() ? 0 : a->second);
  }
  return r;
}

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

class EgbiztIgazolas : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.jelleg = 1;
    Fizetes(1, 300000);
  }
  JRtype NemRendszeres(double ertek, double egbAlap) const {
    JRtype t = Tetel(1, "1410", ertek);
    t.nev = "Prémium";
    t.jovtip = 2;
    t.noveli = true;
    t.EGBalap = egbAlap;
    return t;
  }
  KilepoAdatok Adatok() {
    Iras();
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv), KilepoTagsag{1, 1, {1}});
    a.kelte = "2015.07.03";
    return a;
  }
  EgbiztAdatok Osszesites(const std::vector<KIESOMUNtype>& kieso = {}) {
    const KilepoAdatok a = Adatok();
    return EgbiztOsszesites(a, ElozoEviAdatokBetoltese(1), kieso, 250000);
  }
  std::string Nyomtatas(double alapber, int peldany) {
    const KilepoAdatok a = Adatok();
    HaviFajlokLetrehozasa();
    KIESOMUNfile.Assign(SajatPeldanyFajl("KIESOMUN.DTA"));  // as opening the company does
    NyomtatasKezdes();
    UjEgbiztIgazolas(a, alapber, peldany);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// A relationship from the year before, with periods without income in both years, more of them
// than the twelve month lines hold.
TEST_F(EgbiztIgazolas, CertificateMatchesItsGoldenPrint) {
  jv.belep = "2014.10.01";
  dolgozo.tajszam = "123456788";
  dolgozo.vez_nev3 = "Kovács ";  // the birth name is printed, not the previous one
  dolgozo.ker_nev3 = "Péter Pál";
  dolgozo.vez_nev2 = "Szabó";
  dolgozo.ker_nev2 = "Péter";
  CONFIGrek.kifizetohely = true;
  berj[2][0].kifizdat = "2015.04.08";
  berd[2].push_back(NemRendszeres(100000, 100));
  BJtype r = berj[0][0];
  r.aegbiztd = 280000;
  r.egbiztd = 19600;
  r.kifizdat = "2014.12.05";
  JRtype t = NemRendszeres(40000, 50);
  t.nev = "Jutalom";
  t.idkezd = "2014.01.01";
  t.idvege = "2014.11.30";
  ASSERT_EQ(platform::os::MakeDir(CegUtvonal() + "/2014"), 0);
  kit::WriteRecords(CegUtvonal() + "/2014/BERJ11.DTA", std::vector<BJtype>{r});
  kit::WriteRecords(CegUtvonal() + "/2014/BERD11.DTA", std::vector<JRtype>{t});
  kit::WriteBytes(CegUtvonal() + "/2014/HMID11.DTA", Munkaido(1, 30, {{3, 7}, {4, 7}, {20, 1}}));
  for (int ho = 1; ho <= 6; ++ho)
    kit::WriteBytes(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"),
                    Munkaido(1, 28, {{1, 7}, {2, 7}, {5, 3}, {9, 17}, {12, 14}, {13, 14}, {20, 2}}));
  const std::string szoveg = Nyomtatas(250000, 1);
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/egbiztigazolas.txt", kit::GoldenText::Utf8));
}

// A March non-regular item lowers March by its share of the base and is listed whole, for the
// whole month when it has no period of its own; a result without the contribution has no base.
TEST_F(EgbiztIgazolas, RegularAndNonRegularIncomes) {
  struct Case {
    const char* name;
    double egbAlap;
    double marcius;
  } const cases[] = {{"whole share", 100, 200000}, {"half share", 50, 250000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    berd = {};
    berj = {};
    Fizetes(1, 300000);
    berj[2][0].kifizdat = "2015.04.08";
    berj[1][0].egbiztd = 0;  // February: nothing deducted
    berd[2].push_back(NemRendszeres(100000, c.egbAlap));
    const EgbiztAdatok e = Osszesites();
    EXPECT_EQ(e.aktualis[0], 300000);
    EXPECT_EQ(e.aktualis[1], 0);
    EXPECT_EQ(e.aktualis[2], c.marcius);
    EXPECT_EQ(e.aktualisOssz, 300000 * 4 + c.marcius);
    ASSERT_EQ(e.nemRendszeres.size(), 1u);
    EXPECT_EQ(e.nemRendszeres[0].kifizetes, "2015.04.08");
    EXPECT_EQ(e.nemRendszeres[0].tol, "2015.03.01");
    EXPECT_EQ(e.nemRendszeres[0].ig, "2015.03.31");
    EXPECT_EQ(e.nemRendszeres[0].osszeg, 100000);
    EXPECT_EQ(e.nemRendszeresOssz, 100000);
  }
}

// Months add rounded bases while the total adds them unrounded; the period is cut to the
// relationship.
TEST_F(EgbiztIgazolas, RoundingAndPeriodCutToTheRelationship) {
  for (auto& h : berj)
    for (BJtype& r : h) r.aegbiztd = 100000.4;
  jv.belep = "2015.01.15";
  JRtype t = NemRendszeres(5000, 0);
  t.idkezd = "2015.01.01";
  t.idvege = "2015.12.31";
  berd[0].push_back(t);
  const EgbiztAdatok e = Osszesites();
  EXPECT_EQ(e.aktualis[0], 100000);
  EXPECT_NEAR(e.aktualisOssz, 600002.4, 1e-6);
  ASSERT_EQ(e.nemRendszeres.size(), 1u);
  EXPECT_EQ(e.nemRendszeres[0].kifizetes, "");
  EXPECT_EQ(e.nemRendszeres[0].tol, "2015.01.15");
  EXPECT_EQ(e.nemRendszeres[0].ig, "2015.06.30");
}

// The year before takes part for a relationship that began before the data year, from its own
// folder; a missing folder is simply no data, and nothing is created for it.
TEST_F(EgbiztIgazolas, PreviousYear) {
  EXPECT_FALSE(ElozoEvReszt(jv));
  const EgbiztAdatok uj = Osszesites();
  EXPECT_EQ(uj.elozoOssz, 0);
  jv.belep = "2014.03.01";
  EXPECT_TRUE(ElozoEvReszt(jv));
  EXPECT_EQ(Osszesites().elozoOssz, 0);
  EXPECT_FALSE(platform::os::FileExists(CegUtvonal() + "/2014"));

  BJtype r = berj[0][0];
  r.aegbiztd = 200000;
  r.egbiztd = 14000;
  r.kifizdat = "2014.12.05";
  JRtype t = NemRendszeres(40000, 100);
  platform::os::MakeDir(CegUtvonal() + "/2014");
  kit::WriteRecords(CegUtvonal() + "/2014/BERJ11.DTA", std::vector<BJtype>{r});
  kit::WriteRecords(CegUtvonal() + "/2014/BERD11.DTA", std::vector<JRtype>{t});
  const EgbiztAdatok e = Osszesites();
  EXPECT_EQ(e.elozo[10], 160000);
  EXPECT_EQ(e.elozoOssz, 160000);
  ASSERT_EQ(e.nemRendszeres.size(), 1u);
  EXPECT_EQ(e.nemRendszeres[0].kifizetes, "2014.12.05");
  EXPECT_EQ(e.nemRendszeres[0].tol, "2014.11.01");
  EXPECT_EQ(e.nemRendszeres[0].ig, "2014.11.30");
}

// Only the periods without income are listed; 35 fit, from the 36th on the last row says that
// not all could be shown.
TEST_F(EgbiztIgazolas, PeriodsWithoutIncome) {
  std::vector<KIESOMUNtype> k;
  for (int allapot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 17, 18, 25})
    k.push_back(Kieso("2015.02.01", "2015.02.03", allapot));
  const EgbiztAdatok e = Osszesites(k);
  ASSERT_EQ(e.kiesoSorok.size(), 7u);
  EXPECT_EQ(e.kiesoSorok[0].substr(0, 22), "2015.02.01-2015.02.03 ");
  EXPECT_EQ(e.kiesoSorok[0].find('('), std::string::npos);
  for (size_t n : {35u, 36u, 40u}) {
    SCOPED_TRACE(n);
    const std::vector<KIESOMUNtype> sok(n, Kieso("2015.03.01", "2015.03.02", 7));
    const EgbiztAdatok s = Osszesites(sok);
    ASSERT_EQ(s.kiesoSorok.size(), std::min<size_t>(n, 36));
    EXPECT_EQ(s.kiesoSorok.back() == "Nem tudom megjeleníteni az összes kieső időt!", n > 35);
    EXPECT_EQ(s.kiesoSorok[34].substr(0, 10), "2015.03.01");
  }
}

// Copies are whole pages; an empty contract wage is looked up from the standing items.
TEST_F(EgbiztIgazolas, CopiesAndContractWageLookup) {
  JRtype b = Tetel(1, "1101", 333000);
  b.erteke = 333000;
  kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{b});
  const std::string szoveg = Nyomtatas(0, 3);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 2);  // three pages
  EXPECT_EQ(Hanyszor(szoveg, "havi jövedelem:        333'000 Ft"), 3);
}

// The contract wage follows the job's pay method: hourly wages make a month of 174 hours at
// the job's daily hours; only a monthly wage needs no checking.
TEST_F(EgbiztIgazolas, ContractWageFollowsThePayMethod) {
  JRtype b = Tetel(1, "1201", 1500);
  b.erteke = 1500;
  JRtype mas = Tetel(1, "1111", 9);  // not a base wage
  mas.erteke = 9;
  kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{mas, b});
  struct Case {
    const char* name;
    int32_t bermod;
    double napiora;
    double ber;
    bool ellenorizendo;
  } const cases[] = {{"monthly", 0, 8, 1500, false}, {"hourly, 8 hours", 1, 8, 261000, true},
                     {"hourly, 6 hours", 1, 6, 195750, true}, {"piece rate", 2, 8, 1500, true},
                     {"hours and percent", 4, 8, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JVMtype m;
    m.bermod = c.bermod;
    m.napiora = c.napiora;
    const SzerzodesesBer s = AlapberKereses(jv, m);
    EXPECT_EQ(s.ber, c.ber);
    EXPECT_EQ(s.ellenorizendo, c.ellenorizendo);
  }
  JVtype masik = jv;
  masik.jvssz = 2;
  EXPECT_EQ(AlapberKereses(masik, JVMtype{}).ber, 0);
}

}  // namespace

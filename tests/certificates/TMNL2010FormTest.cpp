#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/jobseeker/AllaskeresoJavaslat.h"
#include "certificates/jobseekerform/TMNL2010Form.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Os.h"

namespace {

using ui::headless::WasShown;

class TMNL2010FormTest : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.belep = "2013.03.01";
    jv.kilep = "2015.05.20";
    JOGVISZrek = jv;
    ASSERT_EQ(platform::os::MakeDir(Elozo("")), 0);
    kit::WriteRecords(Elozo("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo});
    Iras();  // the data year's months empty; each test writes the months it needs
  }
  static std::string Elozo(const std::string& f) { return CegUtvonal() + "/2014" + (f.empty() ? "" : "/" + f); }
  // A month's result and its working-time record: `kieso` days of the `naptari` without pay.
  void Honap(const std::string& berj, const std::string& hmid, double alap, int naptari, int kieso,
             int32_t modszer = 0) {
    BJtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.aegbiztd = alap;
    r.modszer = modszer;
    kit::WriteRecords(berj, std::vector<BJtype>{r});
    HMIDtype h;
    h.ssz = 1;
    h.jvssz = 1;
    h.napszamlalo[0] = naptari;
    h.napszamlalo[11] = kieso;
    kit::WriteRecords(hmid, std::vector<HMIDtype>{h});
  }
  JarulekalapJavaslat Kereses(const std::string& kezdonap) {
    return JarulekalapKereses(dolgozo, jv, KilepoTagsag{1, 1, {1}}, kezdonap);
  }
};

// The four quarters before the exit: months from the quarter's month of the year before to the
// month before it in the data year; a month counts its insured share of the calendar days.
TEST_F(TMNL2010FormTest, ProposalCountsTheFourQuartersBeforeTheExit) {
  for (int ho = 1; ho <= 12; ++ho)
    Honap(Elozo("BERJ" + HoSzoveg(ho) + ".DTA"), Elozo("HMID" + HoSzoveg(ho) + ".DTA"), 1000 * ho, 30, 0);
  Honap(Elozo("BERJ05.DTA"), Elozo("HMID05.DTA"), 5000, 31, 10);          // 0,68
  Honap(Elozo("BERJ06.DTA"), Elozo("HMID06.DTA"), 6000, 30, 0, 1);        // another method: not counted
  for (int ho = 1; ho <= 5; ++ho) Honap(BERJutvonal(ho), HMIDutvonal(ho), 100000, 31, 0);
  Honap(BERJutvonal(2), HMIDutvonal(2), 100000, 31, 0, 1);  // the data year's months count whatever the method
  const JarulekalapJavaslat j = Kereses("2014.04.01");
  // 2014: April to December without June; 2015: January to March.
  EXPECT_EQ(j.alap, 4000 + 5000 + 7000 + 8000 + 9000 + 10000 + 11000 + 12000 + 300000);
  EXPECT_DOUBLE_EQ(j.honapok, 1 + 0.68 + 6 + 3);
  EXPECT_TRUE(j.uzenetek.empty());
  // An exit in the first quarter takes the year before alone.
  const JarulekalapJavaslat elso = Kereses("2014.01.01");
  EXPECT_EQ(elso.alap, 78000 - 6000);
}

// A calendar month is one insured month at most: March has two results of the relationship (a
// second run) and two working-time records of 31 days with 10 unpaid; each result adds its base
// and each record's 0,68, 2,72 in all, and the month counts 1,00. February's 14 of 28 days 0,50.
TEST_F(TMNL2010FormTest, ACalendarMonthIsOneInsuredMonthAtMost) {
  Honap(BERJutvonal(2), HMIDutvonal(2), 50000, 28, 14);
  Honap(BERJutvonal(3), HMIDutvonal(3), 100000, 31, 10);
  BJtype masodik = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
  masodik.hanyadik = 2;
  kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0), masodik});
  HMIDtype h = kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).at(0);
  kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{h, h});
  const JarulekalapJavaslat j = Kereses("2014.04.01");
  EXPECT_EQ(j.alap, 50000 + 2 * 100000);
  EXPECT_DOUBLE_EQ(j.honapok, 0.5 + 1);
}

TEST_F(TMNL2010FormTest, UnknownLastYearEmployeeAndMonthWithoutCalendarDays) {
  kit::WriteRecords(Elozo("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{});
  Honap(BERJutvonal(1), HMIDutvonal(1), 100000, 0, 0);
  const JarulekalapJavaslat j = Kereses("2014.04.01");
  ASSERT_EQ(j.uzenetek.size(), 2u);
  EXPECT_EQ(j.uzenetek[0], "Nem tudtam beazonosítani a tavalyi jogviszonyát a dolgozónak!");
  EXPECT_EQ(j.uzenetek[1], "HIBA! " + EvFajl("HMID01") + ".DTA naptári nap=0!");
  EXPECT_EQ(j.alap, 100000);
  EXPECT_EQ(j.honapok, 0);
  // A relationship of the data year is not looked for in the year before.
  jv.belep = "2015.03.01";
  EXPECT_TRUE(Kereses("2014.07.01").uzenetek.size() == 1u);
}

// A company with no year before the data year has nobody to find there: no warning, and only the
// data year's months count.
TEST_F(TMNL2010FormTest, NoEarlierYearGivesNoWarning) {
  std::filesystem::remove_all(platform::os::ToSystemPath(Elozo("")));
  Honap(BERJutvonal(1), HMIDutvonal(1), 100000, 31, 0);
  const JarulekalapJavaslat j = Kereses("2014.04.01");
  EXPECT_TRUE(j.uzenetek.empty());
  EXPECT_EQ(j.alap, 100000);
}

// The window proposes when shown and asks before closing without a contract wage.
TEST_F(TMNL2010FormTest, WindowProposesAndAsksForAMissingContractWage) {
  auto& f = ui::Ablak<TMNL2010Form>();
  ui::headless::OnShow<TMNL2010Form>([](TMNL2010Form& w) {
    EXPECT_EQ(w.EKezdonap.Text, "2014.04.01");
    EXPECT_EQ(w.EJarAlap.Text, "0");
    EXPECT_EQ(w.Ehonapszam.Text, "0,00");
    EXPECT_EQ(w.MaskEdit6.Text, "    .  .  ");
    ui::headless::QueueYes();
    ui::headless::Click(w.RendbenGomb);
    EXPECT_FALSE(w.ok);
    w.Ealapber.Text = "250000";
    ui::headless::Click(w.RendbenGomb);
  });
  f.ShowModal();
  EXPECT_TRUE(f.ok);
  EXPECT_TRUE(WasShown("Nem adott meg szerződés szerinti alapbért! Javítsuk?"));
}

// Leaving the start day recomputes the proposal only for a relationship older than the data year.
TEST_F(TMNL2010FormTest, EditedStartDayRecomputesForOlderRelationships) {
  for (int ho = 1; ho <= 12; ++ho)
    Honap(Elozo("BERJ" + HoSzoveg(ho) + ".DTA"), Elozo("HMID" + HoSzoveg(ho) + ".DTA"), 1000, 30, 0);
  struct Case {
    const char* name;
    const char* belep;
    const char* alap;
  } const cases[] = {{"since 2013", "2013.03.01", "6000"}, {"since 2015", "2015.03.01", "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JOGVISZrek.belep = c.belep;
    auto& f = ui::Ablak<TMNL2010Form>();
    f.EJarAlap.Text = "7";
    f.EKezdonap.Text = "2014.07.01";
    f.EKezdonapExit();
    EXPECT_EQ(f.EJarAlap.Text, c.alap);
  }
}

}  // namespace

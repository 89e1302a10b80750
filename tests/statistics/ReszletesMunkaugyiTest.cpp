// The detailed labour report: categories, the amounts over a range of months, and the printout.
#include <gtest/gtest.h>

#include <map>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/labour/ReszletesMunkaugyi.h"
#include "statistics/labour/TMunkaugyiForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// Takes the job entry by value, so it can wrap a Munka(...) call and hand back the changed copy.
// Without a cost centre the entry gets KP01.
JVMtype Feor(JVMtype m, const std::string& feor, const std::string& ktsg = "KP01") {
  m.FEOR = feor;
  m.ktsghely = ktsg;
  return m;
}

// Neighbouring cases differ in one input, so a failure points at the rule that moved. The same
// 10-hour entry gives 5 under kind 2 and 6 under kinds 47, 48 and 28, while kind 48 at 20 hours
// falls back to 3, as for kind 2. Kinds 1 and 6 give 7 even at full time, and kinds 16 and 19 give
// 0, which is no category.
TEST(DetailedLabourCategory, ByJobEntryAndKind) {
  struct Case {
    const char* name;
    JVMtype munka;
    int32_t jelleg;
    int kat;
  } const cases[] = {
      {"full-time 5111", Feor(Munka(1), "5111"), 2, 1},
      {"full-time 2511", Feor(Munka(1), "2511"), 2, 2},
      {"full-time empty FEOR is intellectual", Feor(Munka(1), ""), 2, 2},
      {"part-time 20 h manual", Feor(Munka(1, 2, 0, 20, 4), "9310"), 2, 3},
      {"part-time 20 h empty FEOR", Feor(Munka(1, 2, 0, 20, 4), ""), 2, 4},
      {"short hours", Feor(Munka(1, 2, 0, 10, 2), "9310"), 2, 5},
      {"kind 48 short hours only once", Feor(Munka(1, 2, 0, 10, 2), "9310"), 48, 6},
      {"kind 47", Feor(Munka(1, 2, 0, 10, 2), "9310"), 47, 6},
      {"outworker", Feor(Munka(1, 2, 0, 10, 2), "9310"), 28, 6},
      {"kind 48 over 15 hours", Feor(Munka(1, 2, 0, 20, 4), "9310"), 48, 3},
      {"partnership member", Feor(Munka(1), "1110"), 1, 7},
      {"pensioner member", Feor(Munka(1), "1110"), 6, 7},
      {"kind 16", Feor(Munka(1), "5111"), 16, 0},
      {"kind 19", Feor(Munka(1), "5111"), 19, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReszletesKategoria(c.munka, c.jelleg), c.kat);
  }
}

// Egy fills the master data and months in memory. From there a test either collects directly with
// Gyujt, or saves the records with Iras and prints from the files. Both ways use the options in o,
// preset to April to June.
class DetailedLabourReport : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 7, 10);
    o.kezdHo = 4;
    o.vegeHo = 6;
    o.kezdNev = "Április";
    o.vegeNev = "Június";
    o.datum = "2015/07/10";
  }
  // Adds one person with the same result and the same wage items in all twelve months, so a test
  // can move the range without adding data. Figures over the preset range are therefore three
  // times the monthly ones, unless a test alters a single month afterwards.
  void Egy(const DOLGOZOKtype& d, int32_t jelleg, const JVMtype& m, double brutto, std::vector<JRtype> tetelek = {},
           int32_t modszer = 0) {
    torzs.dolgozok.push_back(d);
    JVtype jv = Jogviszony(d.ssz, jelleg);
    jv.belep = "2014.03.01";
    torzs.jogviszonyok.push_back(jv);
    torzs.munkak.push_back(m);
    for (int mh = 1; mh <= 12; ++mh) {
      HaviAdatok& ho = honapok[mh];
      ho.honap = mh;
      // Days 1 to 20 get status 1, weekends included, and later days get status 10. Slots outside
      // the month stay 0.
      ho.munkaido.push_back(Munkaido(d.ssz, mh, 1, [](int nap) { return nap <= 20 ? 1 : 10; }));
      // Hours go only into slots of status 1, which makes 20 x 8 = 160 a month.
      for (int k = 0; k < HMIDtype::kNapok; ++k)
        if (ho.munkaido.back().tipus[k] == 1) ho.munkaido.back().ora[k] = 8;
      ho.eredmenyek.push_back(Eredmeny(d.ssz, brutto, modszer));
      for (const JRtype& t : tetelek) ho.tetelek.push_back(t);
    }
  }
  // Indexes are rebuilt on every call because tests add records between two collections. The
  // result is subscripted by category number, so r[1] holds the people for whom ReszletesKategoria
  // gives 1.
  std::array<std::vector<ReszletesSor>, 8> Gyujt() {
    torzs.Indexeles();
    for (auto& [m, ho] : honapok) ho.Indexeles();
    // A month that was never filled is handed over as empty data instead of letting at() throw.
    return ReszletesGyujtes(o, torzs, [&](int m) { return honapok.count(m) ? honapok.at(m) : HaviAdatok{}; });
  }
  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), torzs.dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), torzs.jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), torzs.munkak);
    for (auto& [m, ho] : honapok) {
      char hh[3];
      // Two digits and the terminator fill hh exactly, so May gives HMID05.DTA, BERJ05.DTA and
      // BERD05.DTA.
      std::snprintf(hh, sizeof hh, "%02d", m);
      kit::WriteRecords(EvFajl(std::string("HMID") + hh + ".DTA"), ho.munkaido);
      kit::WriteRecords(EvFajl(std::string("BERJ") + hh + ".DTA"), ho.eredmenyek);
      kit::WriteRecords(EvFajl(std::string("BERD") + hh + ".DTA"), ho.tetelek);
    }
  }
  ReszletesOpciok o;
  TorzsAdatok torzs;
  std::map<int, HaviAdatok> honapok;
};

TEST_F(DetailedLabourReport, AmountsOverTheRange) {
  Egy(Dolgozo(1, "Kovács"), 2, Feor(Munka(1), "5111"), 300000,
      {Tetel(1, "1153", 20000), Tetel(1, "8501", 15000), Tetel(1, "1156", 5000)});
  Egy(Dolgozo(2, "Szabó"), 2, Feor(Munka(2), "2511"), 100000, {Tetel(2, "1154", 1000)}, 1);
  // Index 1 is Szabó, the second person added. Only May is changed, so the 4,000 and 6,000 come
  // off once over the range, not three times.
  honapok[5].eredmenyek[1].betegsz = 4000;
  honapok[5].eredmenyek[1].tappenz = 6000;
  const auto r = Gyujt();
  ASSERT_EQ(r[1].size(), 1u);
  ASSERT_EQ(r[2].size(), 1u);
  // A month's 300,000 loses the 1153 line of 20,000 and the 1156 line of 5,000, leaving 275,000.
  // The 8501 line is shown as other pay without lowering the earnings, and 1156 does not appear
  // among the bonuses.
  EXPECT_DOUBLE_EQ(r[1][0].kereset, 3 * 275000.0);
  EXPECT_DOUBLE_EQ(r[1][0].egyeb, 3 * 15000.0);
  EXPECT_DOUBLE_EQ(r[1][0].jutalom, 3 * 20000.0);
  // Day slots of kind 10 and above are not hours worked.
  EXPECT_GT(r[1][0].ora, 0);
  EXPECT_LE(r[1][0].ora, 3 * 20 * 8);
  // An individual calculation: gross less sick pay and benefit in both; its 1154 line leaves
  // the earnings and is not a bonus again.
  EXPECT_DOUBLE_EQ(r[2][0].kereset, 3 * 99000.0 - 10000);
  EXPECT_DOUBLE_EQ(r[2][0].jutalom, 3 * 100000.0 - 10000);
}

// A one-off calculation of May with no working time tied to it is listed with its relationship:
// 3 x 300,000 + 250,000 of earnings, 250,000 of bonus, and no hour more.
TEST_F(DetailedLabourReport, AOneOffCalculationCountsWithoutWorkingTime) {
  Egy(Dolgozo(1, "Kovács"), 2, Feor(Munka(1), "5111"), 300000);
  // The hours are taken before the extra result is added, so the later comparison does not depend
  // on how they are counted.
  const double orak = Gyujt()[1][0].ora;
  // Method 3 with sequence number 2, while the month's only working-time record has number 1.
  honapok[5].eredmenyek.push_back(Eredmeny(1, 250000, 3, 2));
  const auto r = Gyujt();
  ASSERT_EQ(r[1].size(), 1u);
  EXPECT_DOUBLE_EQ(r[1][0].kereset, 3 * 300000.0 + 250000);
  EXPECT_DOUBLE_EQ(r[1][0].jutalom, 250000);
  EXPECT_DOUBLE_EQ(r[1][0].ora, orak);
}

TEST_F(DetailedLabourReport, FiltersAndTheLastMonthsJobEntry) {
  Egy(Dolgozo(1, "Kovács"), 2, Feor(Munka(1, 1, 0, 40, 8, 1, "1011"), "5111", "KP01"), 1000);
  Egy(Dolgozo(2, "Szabó"), 2, Feor(Munka(2, 1, 0, 40, 8, 1, "2000"), "5111", "ÜZEM"), 1000);
  // Kind 16 has no category, so Tóth is missing from the count of two below.
  Egy(Dolgozo(3, "Tóth"), 16, Feor(Munka(3), "5111"), 1000);
  torzs.dolgozok.pop_back();
  torzs.dolgozok.push_back(Dolgozo(3, "Tóth"));
  EXPECT_EQ(Gyujt()[1].size(), 2u);
  // The postcode filter matches by its beginning: 10 keeps 1011 and drops 2000.
  o.irsz = "10";
  EXPECT_EQ(Gyujt()[1].size(), 1u);
  // Cleared before the cost centre is tried, since Szabó, whom ÜZ should find, works at 2000.
  o.irsz.clear();
  o.ktsgHely = "ÜZ";
  ASSERT_EQ(Gyujt()[1].size(), 1u);
  EXPECT_EQ(Gyujt()[1][0].ssz, 2);
  // A first month after the last lists the people with no amounts.
  o.ktsgHely.clear();
  o.kezdHo = 7;
  EXPECT_EQ(Gyujt()[1].size(), 2u);
  EXPECT_DOUBLE_EQ(Gyujt()[1][0].kereset, 0);
}

// The four people fall into categories 1, 2, 6 and 7, one in each. All have the default workplace
// 1011, so the filter 10 keeps them all.
TEST_F(DetailedLabourReport, PrintMatchesItsReference) {
  Egy(Dolgozo(1, "Kovács"), 2, Feor(Munka(1), "5111"), 300000, {Tetel(1, "1153", 20000), Tetel(1, "8501", 15000)});
  Egy(Dolgozo(2, "Szabó", "1968.11.30", "DE"), 2, Feor(Munka(2), "2511"), 540000);
  Egy(Dolgozo(3, "Varga"), 48, Feor(Munka(3, 2, 0, 10, 2), "9310"), 30000);
  Egy(Dolgozo(4, "Kiss"), 1, Feor(Munka(4), "1110"), 400000);
  // The print receives only the options, so the records must be in the files before it runs.
  Iras();
  o.irsz = "10";
  ReszletezoNyomt(o);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/reszletes_munkaugyi.txt",
                                 kit::GoldenText::Utf8));
}

TEST_F(DetailedLabourReport, PageBreakInsideACategoryShowsItsRunningTotal) {
  for (int32_t i = 1; i <= 8; ++i) Egy(Dolgozo(i, "Kovács"), 2, Feor(Munka(i), "5111"), 1000);
  Iras();
  NYCONFalapertek();
  NYCONFrek.Maxsor = 12;   // heading 6 + category 4 + 3 lines
  kit::WriteRecords(CegFajl("NYCONF.DTA"), std::vector<NYCONFtype>{NYCONFrek});
  ReszletezoNyomt(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Oldal:  2"), std::string::npos) << t;
  const size_t masodik = t.find("Oldal:  2");
  // The footer before the break: the three lines of page 1, 3 months of 1,000 each.
  EXPECT_NE(t.rfind("9'000", masodik), std::string::npos) << t;
  // The category goes on under its heading again, and its final footer has all eight.
  EXPECT_NE(t.find("Teljes munkaidős, fizikai foglalkozású", masodik), std::string::npos);
  // Eight people with 3 x 1,000 each.
  EXPECT_NE(t.find("24'000"), std::string::npos) << t;
}

TEST_F(DetailedLabourReport, WindowPresetsTheMonthBeforeAndFollowsTheStart) {
  EXPECT_EQ(kit::Drive<TMunkaugyiForm>([](TMunkaugyiForm& f) {
              EXPECT_EQ(f.CBkezdHo.ItemIndex, 6);
              EXPECT_EQ(f.CBvegeHo.ItemIndex, 6);
              EXPECT_EQ(f.EDatum.Text, "2015.07.10");
              // Only the start is chosen here, and the end must move from 6 to 3 with it.
              h::Select(f.CBkezdHo, 3);
              EXPECT_EQ(f.CBvegeHo.ItemIndex, 3);
              h::Fill(f.EKtsgHely, "kp");
              EXPECT_EQ(f.Opciok().ktsgHely, "KP");
              // Cancelling closes the window, and Drive returns that result for the outer
              // comparison.
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
}

}  // namespace

/*
 * Checks how the entry in force for a date is picked from the job entry file, and covers
 * identifier conversion, account and fund validity, wage table choice and several code predicates.
 * The functions under test take much of their input from global records and leave results there,
 * so a test fills records such as JOGVISZrek, calls a function and reads another record or a file
 * object. The fixture sets employee 5, relationship 1 as the key being looked up, and entries with
 * other numbers serve as noise.
 */
#include <gtest/gtest.h>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "ui/Messages.h"

namespace {
// One row of the job entry file; munkakor has a default so that tests about dates can leave the
// title out.
struct Bejegyzes {
  int32_t ssz, jvssz, JVMssz;
  const char* kezd;
  const char* vege;
  const char* munkakor = "";
};
}  // namespace

class JogviszonyMunkaTest : public kit::TestEnv {
 protected:
  // The defaults must be loaded before ssz and jvssz are set, since loading them afterwards would
  // wipe the key that the lookups match on.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
    JOGVISZalapertek();
    JOGVISZrek.ssz = 5;
    JOGVISZrek.jvssz = 1;
  }
  void TearDown() override {
    if (JOGVMUNKfile.IsOpen()) JOGVMUNKfile.Close();
    kit::TestEnv::TearDown();
  }
  // Rewrite starts the file afresh, so a second call within a test replaces the earlier entries.
  // Rows are written in list order, and some expectations depend on which entry comes later in the
  // file.
  void Bejegyzesek(std::initializer_list<Bejegyzes> b) {
    JOGVMUNKfile.Rewrite();
    for (const auto& e : b) {
      JOGVMUNKalapertek();
      JOGVMUNKrek.ssz = e.ssz;
      JOGVMUNKrek.jvssz = e.jvssz;
      JOGVMUNKrek.JVMssz = e.JVMssz;
      JOGVMUNKrek.JVMkezd = e.kezd;
      JOGVMUNKrek.JVMvege = e.vege;
      JOGVMUNKrek.munkakor = e.munkakor;
      JOGVMUNKfile.Write(JOGVMUNKrek);
    }
  }
  // JVMBetoltes works on a file its caller has opened and must leave it open. Its result is not
  // returned but left in JOGVMUNKrek, which is why the entry number is read from there after
  // closing.
  int32_t Betolt(const std::string& d) {
    JOGVMUNKfile.Open();
    JVMBetoltes(d);
    EXPECT_TRUE(JOGVMUNKfile.IsOpen());
    JOGVMUNKfile.Close();
    return JOGVMUNKrek.JVMssz;
  }
};

TEST_F(JogviszonyMunkaTest, EntryInForceIsTheLastFittingOneOfTheMonth) {
  Bejegyzesek({{5, 1, 1, "2015.01.01", "2015.05.31"},
               {9, 1, 7, "2015.01.01", "    .  .  "},  // another employee's
               {5, 1, 2, "2015.06.01", "    .  .  "}});
  struct Case {
    const char* datum;
    int32_t JVMssz;
  } cases[] = {
      {"2015.05.20", 1}, {"2015.06.01", 2}, {"2015.12.31", 2}, {"", 2}, {"    .  .  ", 2},
      {"2015.02.31", 1},  // a day past the month's end is the month's last day
      {"2015.05.00", 1},  // the whole month
  };
  // An empty or blank date sets no month limit, so the last entry of the relationship, 2, is
  // expected; entry 7 never qualifies because it belongs to employee 9.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.datum);
    EXPECT_EQ(Betolt(c.datum), c.JVMssz);
  }
}

TEST_F(JogviszonyMunkaTest, TheLeavingMonthDecidesForLaterDates) {
  JOGVISZrek.kilep = "2015.03.15";
  // Entry 2 covers September, yet it begins in April, after the relationship ended in March. The
  // lookup for 2015.09.30 is therefore made as of the leaving month, where entry 1 alone is in
  // force.
  Bejegyzesek({{5, 1, 1, "2015.01.01", "    .  .  "}, {5, 1, 2, "2015.04.01", "    .  .  "}});
  EXPECT_EQ(Betolt("2015.09.30"), 1);
}

TEST_F(JogviszonyMunkaTest, OverlappingEntriesFallBacksAndAnyRelationship) {
  Bejegyzesek({{5, 1, 1, "2015.01.01", "2015.04.10"}, {5, 1, 2, "2015.04.11", "    .  .  "}});
  EXPECT_EQ(Betolt("2015.04.05"), 2);  // both in force in April: the later one in the file

  Bejegyzesek({{5, 2, 3, "2015.08.01", "    .  .  "}});
  EXPECT_EQ(Betolt("2015.03.01"), 0);  // no entry of relationship 1 at all: all zero
  EXPECT_EQ(JOGVMUNKrek.JVMkezd, "");
  JOGVISZrek.jvssz = 0;  // any relationship of the employee
  EXPECT_EQ(Betolt("2015.03.01"), 3);  // none in force: the last that took part
}

TEST_F(JogviszonyMunkaTest, EntryOverTheWholeRelationship) {
  JOGVISZrek.belep = "2015.02.01";
  JOGVISZrek.kilep = "2015.10.31";
  // Entry 2 is the one that spans the whole relationship, 2015.02.01 to 2015.10.31. Entry 3 comes
  // later in the file but starts in July, so full cover must outweigh file position.
  Bejegyzesek({{5, 1, 1, "2015.02.01", "2015.06.30"}, {5, 1, 2, "2015.01.15", "2015.12.31"},
               {5, 1, 3, "2015.07.01", "    .  .  "}});
  JVMUtolsoBetoltes();
  EXPECT_EQ(JOGVMUNKrek.JVMssz, 2);
  EXPECT_FALSE(JOGVMUNKfile.IsOpen());
}

TEST_F(JogviszonyMunkaTest, JobTitleOfAMonthNeedsAnEntryCoveringIt) {
  // Day 00 asks for the whole month: the entry from 2015.04.10 misses the start of April, so the
  // second one answers. On 2015.04.20 both are in force and the first in the file wins. Titles are
  // padded to 30 characters, for example 8 letters and 22 spaces.
  Bejegyzesek({{5, 1, 1, "2015.04.10", "    .  .  ", "Könyvelő"},
               {5, 1, 2, "2015.03.01", "2015.05.31", "Bérszámfejtő"}});
  EXPECT_EQ(MunkakorNev("2015.04.00"), "Bérszámfejtő" + std::string(18, ' '));
  EXPECT_EQ(MunkakorNev("2015.04.20"), "Könyvelő" + std::string(22, ' '));
  EXPECT_EQ(MunkakorNev("2015.02.00"), std::string(30, ' '));
  EXPECT_FALSE(JOGVMUNKfile.IsOpen());
  JOGVISZrek.jelleg = 48;
  EXPECT_EQ(MunkakorNev("2015.04.20"), std::string(30, ' '));
}

TEST_F(JogviszonyMunkaTest, IdentifierFormsRoundTripForEveryStatus) {
  for (const char* s : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"}) {
    const std::string tarolt = std::string(s) + "-20-150101-001";
    SCOPED_TRACE(tarolt);
    // The stored form has 15 characters and the displayed one 16, because the status takes two
    // places there: A becomes 10, and 3 becomes 3 with a space.
    EXPECT_EQ(FoglKodKijelzes(tarolt).size(), 16u);
    EXPECT_EQ(FoglKodTarolas(FoglKodKijelzes(tarolt)), tarolt);
  }
  EXPECT_EQ(FoglKodKijelzes("A-20-150101-001"), "10-20-150101-001");
  EXPECT_EQ(FoglKodKijelzes("3-20-150101-001"), "3 -20-150101-001");
}

TEST_F(JogviszonyMunkaTest, AccountAndFundValidityCompareMonths) {
  DOLGBANKalapertek();
  // Days are ignored at both ends: a start on the 20th still admits all of March, and an end on
  // the 1st still admits June.
  DOLGBANKrek.kezd = "2015.03.20";
  DOLGBANKrek.vege = "2015.06.01";
  EXPECT_TRUE(BankszamlaErvenyes("2015.03"));
  EXPECT_TRUE(BankszamlaErvenyes("2015.06"));
  EXPECT_FALSE(BankszamlaErvenyes("2015.02"));
  EXPECT_FALSE(BankszamlaErvenyes("2015.07"));
  JOGVISZrek.banktilt = true;
  EXPECT_FALSE(BankszamlaErvenyes("2015.03"));

  DOLGEGPalapertek();
  DOLGEGPrek.kezd = "2015.01.01";
  DOLGEGPrek.vege = UresDatum;
  // With mjarsz set and djarft still zero, 32011 is accepted while 32021 is refused; a non-zero
  // djarft is what turns 32021 on.
  DOLGEGPrek.mjarsz = 2;
  EXPECT_FALSE(EGPtagsagErvenyes("2015.05", "32021"));  // the employee's supplement is 0
  EXPECT_TRUE(EGPtagsagErvenyes("2015.05", "32011"));
  DOLGEGPrek.djarft = 1000;
  EXPECT_TRUE(EGPtagsagErvenyes("2015.05", "32021"));
  DOLGNYPalapertek();
  DOLGNYPrek.kezd = "2015.06.01";
  DOLGNYPrek.djarsz = 1;
  EXPECT_FALSE(NYPtagsagErvenyes("2015.05", "22021"));
  EXPECT_TRUE(NYPtagsagErvenyes("2015.06", "22021"));
  EXPECT_FALSE(NYPtagsagErvenyes("2015.06", "22031"));
  // The month a membership ends in still pays its contribution.
  DOLGNYPrek.vege = "2015.08.15";
  EXPECT_TRUE(NYPtagsagErvenyes("2015.08", "22021"));
  EXPECT_FALSE(NYPtagsagErvenyes("2015.09", "22021"));
  DOLGEGPrek.vege = "2015.05.31";
  EXPECT_TRUE(EGPtagsagErvenyes("2015.05", "32021"));
  EXPECT_FALSE(EGPtagsagErvenyes("2015.06", "32021"));
}

TEST_F(JogviszonyMunkaTest, WageTableOfAKind) {
  struct Case {
    int jelleg;
    const char* fajl;
  } cases[] = {{0, "BT012015.DTA"}, {17, "BT012015.DTA"}, {44, "BT032015.DTA"}, {24, "BT082015.DTA"},
               {18, "BT312015.DTA"}, {55, "BT322015.DTA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jelleg);
    BertablaValasztas(c.jelleg);
    EXPECT_EQ(JOGCfile.Path(), W + "/" + c.fajl);
  }
  EXPECT_TRUE(ui::headless::Messages().empty());

  // Kind 8 has no wage table, so the path falls back to BT00, the file stays closed and a single
  // message names the kind.
  BertablaValasztas(8);
  EXPECT_EQ(JOGCfile.Path(), W + "/BT002015.DTA");
  EXPECT_FALSE(JOGCfile.IsOpen());
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_EQ(ui::headless::Messages()[0],
            "Nem tudom betölteni a bértáblát(8)!\nOrszággyűlési képviselő (19) 8\n"
            "Hívja a forgalmazót és adja meg, melyik jogviszony típussal volt probléma!");
  BertablaValasztas(60);
  EXPECT_EQ(JOGCfile.Path(), W + "/BT002015.DTA");
}

TEST_F(JogviszonyMunkaTest, KindsAndWageItemCodes) {
  JOGVISZrek.jelleg = 53;
  EXPECT_TRUE(EgyeniVallalkozo());
  EXPECT_FALSE(TarsasVallalkozo());
  JOGVISZrek.jelleg = 3;
  EXPECT_TRUE(TarsasVallalkozo());

  CONFIGalapertek();
  CONFIGrek.kulszolgegyben = false;
  EXPECT_TRUE(Kod1803Vizsgalat("18041   "));
  CONFIGrek.kulszolgegyben = true;
  EXPECT_FALSE(Kod1803Vizsgalat("18041   "));

  CONFIGrek.fizunmod = 0;
  JOGVMUNKrek.bermod = 0;
  JOGVISZrek.jelleg = 0;
  EXPECT_FALSE(FizUnnepBontas());
  CONFIGrek.fizunmod = 251;
  EXPECT_TRUE(FizUnnepBontas());

  JRtype j;
  // These codes are padded with spaces to eight characters, whereas the 16011 and 16014 checks
  // below take the bare five digits.
  for (const char* kod : {"1251    ", "11562   ", "15701   "}) {
    j.kod = kod;
    EXPECT_TRUE(JogcimKodListaban(j)) << kod;
  }
  j.kod = "11563   ";
  EXPECT_FALSE(JogcimKodListaban(j));
  EXPECT_TRUE(Kod16011Vizsgalat("16013"));
  EXPECT_FALSE(Kod16011Vizsgalat("16014"));
  EXPECT_TRUE(Kod16014Vizsgalat("16019"));
}

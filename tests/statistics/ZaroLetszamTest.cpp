// The quarterly closing headcount: who is counted on the quarter's last day, by which row, and
// the printout.
#include <gtest/gtest.h>

#include <sstream>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/labour/TNevesStatForm.h"
#include "statistics/labour/ZaroLetszam.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// Relationships and job entries are collected in torzs and counted from memory through Szamit; the
// printout test writes the same rows to the year's files first.
class ClosingHeadcount : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 10, 5);
  }
  // Adds a relationship and a job entry under the same employee number; the occupation code and
  // the postcode go on the job entry. The dotted blank date means that the employee has not left.
  // Use the returned reference at once: the next call adds to the same container and may move the
  // element.
  JVtype& Egy(int32_t ssz, const std::string& feor, const std::string& belep = "2014.01.01",
              const std::string& kilep = "    .  .  ", int32_t jelleg = 1, const std::string& irsz = "1011") {
    JVtype jv = Jogviszony(ssz, jelleg);
    jv.belep = belep;
    jv.kilep = kilep;
    torzs.jogviszonyok.push_back(jv);
    JVMtype m = Munka(ssz, 1, 0, 40, 8, 1, irsz);
    m.FEOR = feor;
    torzs.munkak.push_back(m);
    return torzs.jogviszonyok.back();
  }
  ZaroLetszamEredmeny Szamit(int negyedev = 3, const std::string& irsz = "") {
    // The indexes are rebuilt before each count, because tests add or change rows in torzs after
    // the Egy calls.
    torzs.Indexeles();
    return ZaroLetszamSzamitas(negyedev, irsz, torzs);
  }
  TorzsAdatok torzs;
};

TEST_F(ClosingHeadcount, OccupationCodeRows) {
  // The first digit after the leading blanks gives the row, and a leading 0 gives row 10: "  9310
  // " is row 9, "0110" is row 10. A result of 0 means no usable code; the count itself puts such
  // people in row 10.
  struct Case {
    const char* feor;
    int sor;
  } const cases[] = {{"5111", 5}, {"2511", 2}, {"  9310 ", 9}, {"0110", 10}, {"", 0}, {"x123", 0}, {"    ", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feor);
    EXPECT_EQ(FeorSor(c.feor), c.sor);
  }
}

TEST_F(ClosingHeadcount, WhoIsOnTheStaffAtTheQuartersClose) {
  Egy(1, "5111");                                        // counted
  Egy(2, "2511", "2015.09.30");                          // starts on the last day: counted
  Egy(3, "2511", "2014.01.01", "2015.09.30");            // leaves on the last day: not
  Egy(4, "2511", "2015.07.10", "2015.08.20");            // began and ended within: not
  Egy(5, "2511", "2015.10.01");                          // starts after: not
  Egy(6, "7111", "2014.01.01", "2015.10.01");            // leaves the day after: counted
  Egy(7, "");                                            // no occupation code: row 10
  Egy(11, "x123");                                       // not a number: row 10
  Egy(8, "5111", "2014.01.01", "    .  .  ", 16);        // kind 16 never
  Egy(9, "5111", "2014.01.01", "    .  .  ", 19);        // kind 19 never
  Egy(10, "5111", "2014.01.01", "    .  .  ", 4).ssz = 10;
  torzs.munkak.back().mido = 3;                          // kind 4 occasional job: left out
  const ZaroLetszamEredmeny r = Szamit();
  EXPECT_EQ(r.sorok[5], 1);
  EXPECT_EQ(r.sorok[2], 1);
  EXPECT_EQ(r.sorok[7], 1);
  // Relationships 7 and 11 have no usable code. They are counted in row 10 and reported once more
  // in ismeretlen, which is not added to the total: 1 + 1 + 1 + 2 = 5.
  EXPECT_EQ(r.sorok[10], 2);
  EXPECT_EQ(r.ismeretlen, 2);
  EXPECT_EQ(r.Osszes(), 5);
}

TEST_F(ClosingHeadcount, JobEntryOfTheQuartersLastMonthDecides) {
  Egy(1, "5111");
  torzs.munkak.back().JVMvege = "2015.08.31";
  JVMtype uj = Munka(1, 1, 0, 40, 8, 2, "2000");
  uj.JVMkezd = "2015.09.01";
  uj.FEOR = "2511";
  torzs.munkak.push_back(uj);
  // September, the last month of the third quarter, falls to the new entry, hence row 2. In June,
  // the last month of the second quarter, the old entry still holds, so the same relationship is
  // in row 5.
  EXPECT_EQ(Szamit().sorok[2], 1);
  EXPECT_EQ(Szamit(3, "2").sorok[2], 1);   // the new entry's workplace too
  EXPECT_EQ(Szamit(3, "1").Osszes(), 0);
  EXPECT_EQ(Szamit(2).sorok[5], 1);
}

TEST_F(ClosingHeadcount, PostcodeFilterIsAPrefix) {
  Egy(1, "5111", "2014.01.01", "    .  .  ", 1, "1011");
  Egy(2, "5111", "2014.01.01", "    .  .  ", 1, "1190");
  Egy(3, "5111", "2014.01.01", "    .  .  ", 1, "6720");
  EXPECT_EQ(Szamit(3, "1").Osszes(), 2);
  EXPECT_EQ(Szamit(3, "").Osszes(), 3);
}

TEST_F(ClosingHeadcount, PrintMatchesItsReference) {
  Egy(1, "5111");
  Egy(2, "2511");
  Egy(3, "2512");
  Egy(4, "0110");
  Egy(5, "");
  // NevesZaroLetszam is not handed torzs, so the rows must be on disk before it runs. They give 1
  // in row 5, 2 in row 2 and 2 in row 10, five in all.
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), torzs.jogviszonyok);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), torzs.munkak);
  NevesZaroLetszam(3, "");
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "statistics/data/negyedeves_zaroletszam.txt", kit::GoldenText::Utf8));

  // Read as the statistics office reads it: the ten rows add up to the total, and the
  // relationship without an occupation code is in row 10 beside the armed forces' one.
  int sorokOsszege = 0, tizedik = -1, osszes = -1;
  // A line's number is read from its last four characters. Row 3.10 is indented one blank less
  // than the single-digit rows, so a line matches at most one of the two prefixes. tizedik and
  // osszes start at -1, so a line that was not found fails the checks below.
  std::istringstream be(szoveg);
  for (std::string sor; std::getline(be, sor);) {
    const std::string ertek = sor.size() >= 4 ? sor.substr(sor.size() - 4) : "";
    if (sor.starts_with("       3.") || sor.starts_with("      3.10")) sorokOsszege += std::stoi(ertek);
    if (sor.starts_with("      3.10")) tizedik = std::stoi(ertek);
    if (sor.find("összlétszáma:") != std::string::npos) osszes = std::stoi(ertek);
  }
  EXPECT_EQ(tizedik, 2);
  EXPECT_EQ(osszes, 5);
  EXPECT_EQ(sorokOsszege, osszes);
}

TEST_F(ClosingHeadcount, DialogOffersOkOnlyWithAQuarter) {
  EXPECT_EQ(kit::Drive<TNevesStatForm>([](TNevesStatForm& f) {
              // Item 0 of the quarter list means no choice, so OK must go off again when the user
              // returns to it.
              EXPECT_EQ(f.CBnev.ItemIndex, 0);
              EXPECT_FALSE(f.RendbenGomb.Enabled);
              h::Select(f.CBnev, 2);
              EXPECT_TRUE(f.RendbenGomb.Enabled);
              h::Select(f.CBnev, 0);
              EXPECT_FALSE(f.RendbenGomb.Enabled);
              h::Select(f.CBnev, 4);
              h::Fill(f.EIRSZ, "1");
              h::Click(f.RendbenGomb);
            }),
            ui::mrOk);
  // A new showing must not carry over the postcode typed before the dialog was last accepted.
  EXPECT_EQ(kit::Drive<TNevesStatForm>([](TNevesStatForm& f) {
              EXPECT_TRUE(f.EIRSZ.Text.empty());
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
}

}  // namespace

// The printout of the monthly labour report and of its full-time-equivalent form, read from the
// print file, and the option dialog.
#include <gtest/gtest.h>

#include "core/files/AdatFajlKatalogus.h"
#include "statistics/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "statistics/labour/THStatForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// Builds a company in memory, writes it to the June files and checks the printed labour report,
// its full-time-equivalent form and the work file. Egy and Ceg fill the vectors, a test may add or
// change rows in them, and Iras must then write them before HaviStat or UjHaviStat is called,
// because the reports read the files. The options in o choose the month and the form of the print.
// The last test drives the option dialog instead and needs no records.
class LabourReport : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 7, 10);
    o.honap = 6;
    o.datum = "2015.07.10";
  }
  // Adds one employee with a matching row in each list. The relationship, working time and result
  // take their number from d, but m and tetelek bring their own ssz, so the caller must give them
  // the same one. The working time is made for o.honap as it stands at the call.
  void Egy(const DOLGOZOKtype& d, int32_t jelleg, const JVMtype& m, double brutto, std::vector<JRtype> tetelek = {}) {
    dolgozok.push_back(d);
    jogviszonyok.push_back(Jogviszony(d.ssz, jelleg));
    munkak.push_back(m);
    munkaido.push_back(Munkaido(d.ssz, o.honap));
    eredmenyek.push_back(Eredmeny(d.ssz, brutto));
    for (auto& t : tetelek) tetelek_.push_back(t);
  }
  // The month is fixed in the file names, so the rows are found only while o.honap is 6. With
  // berdIs false the wage-item file is not written at all, which differs from writing an empty
  // one.
  void Iras(bool berdIs = true) {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("HMID06.DTA"), munkaido);
    kit::WriteRecords(EvFajl("BERJ06.DTA"), eredmenyek);
    if (berdIs) kit::WriteRecords(EvFajl("BERD06.DTA"), tetelek_);
  }
  // A company of every row: manual and non-manual full-timers, part-timers, short hours, public
  // work, the benefit and outworker kinds, a foreigner, a young and an old employee, and a
  // scholarship that is left out.
  void Ceg() {
    // Item 1153 is a bonus and moves out of earnings, while 8501 is other income and is not taken
    // off: 320,000 - 20,000 gives 300,000 earnings, 15,000 other income and 20,000 bonus.
    Egy(Dolgozo(1, "Kovács", "1975.04.02"), 1, Munka(1), 320000, {Tetel(1, "1153", 20000), Tetel(1, "8501", 15000)});
    Egy(Dolgozo(2, "Szabó", "1968.11.30", "DE"), 1, Munka(2, 1, 1), 540000);
    // For part-timers the weekly hours choose the row: 16 or more is part-time, as with the 30
    // here and the 20 of the next employee, and the 10 hours of public work after them count as
    // short hours.
    Egy(Dolgozo(3, "Tóth", "1992.06.15"), 1, Munka(3, 2, 0, 30, 6), 160000);
    Egy(Dolgozo(4, "Nagy", "1958.01.20"), 1, Munka(4, 2, 1, 20, 4), 110000);
    Egy(Dolgozo(5, "Horváth", "1980.09.09"), 54, Munka(5, 2, 0, 10, 2), 45000);
    Egy(Dolgozo(6, "Varga", "1985.02.14"), 47, Munka(6, 2, 0, 10, 2), 30000);
    Egy(Dolgozo(7, "Kiss", "1971.07.07"), 28, Munka(7, 2, 0, 12, 3), 52000);
    Egy(Dolgozo(8, "Molnár", "1994.05.05"), 16, Munka(8), 90000);
    eredmenyek.push_back(Eredmeny(1, 100000, 1, 2));   // a one-off bonus calculation of Kovács
    // Ties working time to the second calculation through its number, so the bonus above is met by
    // way of a working-time record too.
    munkaido.push_back(Munkaido(1, o.honap, 2));
  }
  HaviStatOpciok o;
  // Rows waiting for Iras. Tests append to these directly for cases Egy cannot make, such as
  // working time without a result.
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  std::vector<HMIDtype> munkaido;
  std::vector<BJtype> eredmenyek;
  std::vector<JRtype> tetelek_;
};

TEST_F(LabourReport, MonthlyReportMatchesItsReferencePrint) {
  Ceg();
  Iras();
  o.reszletes = true;
  HaviStat(o);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/havi_munkaugyi.txt",
                                 kit::GoldenText::Utf8));
  // The work file holds the same lines as the detail list, with Windows line ends.
  const std::string munka = kit::ReadText(Utvonal(kTfmunkaFajl));
  // The amounts are those of the first calculation; the 100,000 of the one-off is not added into
  // this line.
  EXPECT_NE(munka.find("Kovács Anna                         1    1    1 IGEN      300'000       15'000       20'000 HU "
                       "TELJ.MUNK.FIZ.    \r\n"),
            std::string::npos)
      << munka;
}

// A part-timer's June: 200,000 x 17 / 22 = 154,545 for her days and 20,000 sick pay beside it.
// Sick pay is no earnings from the employment and is left out once: 154,545, in the report, in
// its full-time-equivalent form and in the work file alike.
TEST_F(LabourReport, SickPayIsLeftOutOfEarningsOnce) {
  // The gross of 174,545 is the pay for her days and the sick pay together: 154,545 + 20,000. The
  // sick pay also stands as an item line of its own, 16014.
  Egy(Dolgozo(1, "Kovács"), 1, Munka(1, 2, 0, 20, 4), 174545, {Tetel(1, "1101", 154545), Tetel(1, "16014", 20000)});
  // The reports take sick pay off through this sum in the result record, so it has to be set
  // before Iras. 174,545 - 20,000 gives 154,545.
  eredmenyek.back().tappenz = 20000;
  Iras();
  o.reszletes = true;
  HaviStat(o);
  std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("154'545"), std::string::npos) << t;
  // 134,545 is what would appear if the 16014 line were taken off as well as the sum in the
  // result.
  EXPECT_EQ(t.find("134'545"), std::string::npos) << t;
  EXPECT_NE(kit::ReadText(Utvonal(kTfmunkaFajl)).find("  154'545 "), std::string::npos);
  // The other report makes its own printout, so the text is read again before the same two checks.
  UjHaviStat(o);
  t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("154'545"), std::string::npos) << t;
  EXPECT_EQ(t.find("134'545"), std::string::npos) << t;
}

TEST_F(LabourReport, EquivalentReportMatchesItsReferencePrint) {
  Ceg();
  Iras();
  // Amounts are printed in thousands here, so the reference also covers the rounding.
  o.ezerFt = true;
  o.reszletes = true;   // no detail list in this one
  UjHaviStat(o);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/egyenertekes.txt",
                                 kit::GoldenText::Utf8));
}

TEST_F(LabourReport, HoursTableStaysOnPageOneWithoutYoungOrOld) {
  // Born in 1975, the employee is neither young nor old in 2015, so the part that would push the
  // hours table to a second page is missing.
  Egy(Dolgozo(1, "Kovács", "1975.04.02"), 1, Munka(1), 320000);
  Iras();
  HaviStat(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(t.find("folytatása (2. oldal)"), std::string::npos);
  EXPECT_NE(t.find("Teljesített munkaórák száma"), std::string::npos);
  EXPECT_NE(t.find("Időszak: 2015.06.01 - 2015.06.30"), std::string::npos);
  EXPECT_EQ(t.find("Összesítő tábla részletes adatai"), std::string::npos);   // not asked for
  // The work file is made even when the detail list is not asked for.
  EXPECT_TRUE(kit::Exists(Utvonal(kTfmunkaFajl)));
}

TEST_F(LabourReport, EightyFiveDetailLinesAPage) {
  // One employee more than a page holds, so the last one alone must open page two.
  for (int i = 1; i <= 86; ++i) Egy(Dolgozo(i, "Dolgozó" + std::to_string(i)), 1, Munka(i), 100000);
  Iras();
  o.reszletes = true;
  HaviStat(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const size_t p1 = t.find("Oldal:   1"), p2 = t.find("Oldal:   2");
  // Both page marks must exist before the cut below: substr throws when its start is npos.
  ASSERT_NE(p1, std::string::npos);
  ASSERT_NE(p2, std::string::npos);
  const std::string elso = t.substr(p1, p2 - p1);
  // The given name after the number closes the match, so a shorter number cannot pass for a longer
  // one.
  EXPECT_NE(elso.find("Dolgozó85 Anna"), std::string::npos);
  EXPECT_EQ(elso.find("Dolgozó86 Anna"), std::string::npos);
  EXPECT_NE(t.find("Dolgozó86 Anna", p2), std::string::npos);
  EXPECT_EQ(t.find("Oldal:   3"), std::string::npos);
}

// Nothing is written for February, so the period line must come from the month and year alone;
// 2015 is no leap year and ends it on the 28th.
TEST_F(LabourReport, FebruaryPeriodLine) {
  o.honap = 2;
  HaviStat(o);
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("Időszak: 2015.02.01 - 2015.02.28"), std::string::npos);
}

TEST_F(LabourReport, RecordWithoutCalculationIsNamedAndLeftOut) {
  Egy(Dolgozo(1, "Kovács"), 1, Munka(1), 320000);
  // The 0 means that no calculation belongs to this working time. Employee 2 is in no other list
  // either, so the message can name only the code.
  munkaido.push_back(Munkaido(2, o.honap, 0));
  Iras();
  HaviStat(o);
  EXPECT_TRUE(h::WasShown("HIBA! Havi munkaidő adat van rögzítve \"2\" kódú dolgozóhoz, amihez nincs számfejtés! "
                          "A kimutatások lekérése előtt ezt törölje vagy tároljon hozzá számfejtést!"));
  UjHaviStat(o);
  EXPECT_TRUE(h::WasShown("HIBA! Havi munkaidő adat van rögzítve \"2\" kódú dolgozóhoz, amihez nem tudtam mindent "
                          "betölteni! A kimutatások lekérése előtt ezt törölje vagy tároljon hozzá számfejtést!"));
  // One message from each report: the two word it differently, and neither may repeat it.
  EXPECT_EQ(h::Messages().size(), 2u);
}

// A month without wage-item lines (nothing but gross pay recorded) is printed, not refused, and
// no month file is created by the report.
TEST_F(LabourReport, MissingMonthFilesCountAsEmpty) {
  Egy(Dolgozo(1, "Kovács"), 1, Munka(1), 320000);
  Iras(false);
  HaviStat(o);
  EXPECT_TRUE(h::Messages().empty());
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("320'000"), std::string::npos);
  EXPECT_FALSE(kit::Exists(EvFajl("BERD06.DTA")));
  // The report looks back at May for absences running into June, so the month before must not be
  // created either.
  EXPECT_FALSE(kit::Exists(EvFajl("HMID05.DTA")));
  EXPECT_FALSE(kit::Exists(EvFajl("BERJ05.DTA")));
}

TEST_F(LabourReport, DialogPresetsTheMonthBeforeAndRefusesNoMonth) {
  kit::FixToday(2015, 1, 20);
  HaviStatOpciok kapott;
  EXPECT_EQ(kit::Drive<THStatForm>([&](THStatForm& f) {
              // This dialog presets from today's date. In January the month before would fall in
              // the previous year, so it stays on 1 instead of moving to 0, which stands for no
              // month chosen.
              EXPECT_EQ(f.CBhonap.ItemIndex, 1);   // January in January
              EXPECT_EQ(f.EDatum.Text, "2015.01.20");
              EXPECT_FALSE(f.CBreszletes.Enabled);
              h::Select(f.CBhonap, 0);
              // OK without a month shows the message and leaves the dialog open, so the same
              // handler can go on to choose June and press OK again.
              h::Click(f.RendbenGomb);
              EXPECT_TRUE(h::WasShown("Válasszon hónapot!"));
              h::Select(f.CBhonap, 6);
              h::Fill(f.EIRSZ, "10");
              h::Check(f.CBezerFt, true);
              h::Click(f.RendbenGomb);
              kapott = f.Opciok();
            }),
            ui::mrOk);
  EXPECT_EQ(kapott.honap, 6);
  EXPECT_EQ(kapott.irsz, "10");
  EXPECT_TRUE(kapott.ezerFt);
  kit::FixToday(2015, 7, 10);
  // A second opening starts afresh: the thousands box and the postcode set before are cleared, and
  // July presets June.
  EXPECT_EQ(kit::Drive<THStatForm>([](THStatForm& f) {
              EXPECT_EQ(f.CBhonap.ItemIndex, 6);
              EXPECT_FALSE(f.CBezerFt.Checked);
              EXPECT_TRUE(f.EIRSZ.Text.empty());
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
}

}  // namespace

/*
 * Checks the list functions and the two windows that show garnishment movements and their splits
 * per beneficiary. The fixture writes a small company with employees, movements and splits, and
 * the tests read these back either through TartasMozgasSorok and TartasBontasLista or by driving
 * the windows. Each row ends in the record's position in its file, in brackets, and the tests use
 * that number to tell which record a filtered row stands for. The deletion test also reads the
 * files again afterwards, so that what the window shows and what is stored are both checked.
 */
#include <gtest/gtest.h>

#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/garnishmentlist/TartasMozgasLista.h"
#include "maintenance/garnishmentlistform/TTKBAform.h"
#include "maintenance/garnishmentlistform/TTKDBform.h"
#include "platform/Os.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"

namespace h = ui::headless;

namespace {

// The year is a parameter here, while Bontas fixes it at 2015, because the movements need one
// record of another year to show that the filter ignores it.
TKMtype Mozgas(int32_t ssz, int32_t ev, int32_t ho, const std::string& hatsz, double osszeg, int32_t jvssz = 1) {
  TKMtype m;
  m.ssz = ssz;
  m.ev = ev;
  m.ho = ho;
  m.hatsz = hatsz;
  m.osszeg = osszeg;
  m.jvssz = jvssz;
  m.hanyadik = 1;
  return m;
}

TKBtype Bontas(int32_t ssz, int32_t ho, const std::string& hatsz, const std::string& kedvn, double osszeg) {
  TKBtype b;
  b.ssz = ssz;
  b.jvssz = 1;
  b.hanyadik = 1;
  b.hatsz = hatsz;
  b.kedvn = kedvn;
  b.ev = 2015;
  b.ho = ho;
  b.osszeg = osszeg;
  return b;
}

// DOLGOZOKalapertek fills the shared DOLGOZOKrek with defaults, so it has to run before the copy
// is taken; the fields set afterwards change only the copy.
DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = ker;
  return d;
}

class TartasMozgasTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    // Employee 2's full name is longer than the 20 characters a list row gives it, and employee 9,
    // who has a movement below, has no record here.
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                    {Dolgozo(1, "Kiss", "Anna"), Dolgozo(2, "Nagyváradi-Szentgyörgyi", "Erzsébet")});
    // The order matters: the tests name these records by position, 0 to 3. Positions 0 and 3 are
    // the same employee and decision in different years and months.
    kit::WriteRecords<TKMtype>(Utvonal(kTARTKOTMOZGfajl),
                               {Mozgas(1, 2014, 12, "12.Pk.345/2013/4", 25000), Mozgas(2, 2015, 1, "B-77", 1234567.5, 2),
                                Mozgas(9, 2015, 1, "V-1", 100), Mozgas(1, 2015, 2, "12.Pk.345/2013/4", 25000)});
    // The first two splits share employee, month and decision and together make up the 25,000 of
    // movement 3 (15,000 + 10,000). Only the beneficiary and the amount tell them apart.
    kit::WriteRecords<TKBtype>(Utvonal(kTKBAfajl), {Bontas(1, 2, "12.Pk.345/2013/4", "Kiss Béla", 15000),
                                                     Bontas(1, 2, "12.Pk.345/2013/4", "Kovács-Szabó Mária Terézia", 10000),
                                                     Bontas(2, 1, "B-77", "Gyámhivatal", 1234567.5)});
  }
  // A development installation: the working folder's name holds the marker.
  void Fejleszto() {
    // The marker is taken from the working folder itself, so it matches whatever that folder is
    // called. The file must be written before the settings are loaded again, as the load is what
    // brings the marker into effect.
    kit::WriteText(P + "/telepites.txt", "fejleszto_munkakonyvtar=" + platform::os::BaseName(W) + "\n");
    TelepitesiBeallitasokBetoltese();
  }
};

TEST_F(TartasMozgasTest, FiltersByEmployeeAndMonthButNeverByYear) {
  const std::string d = EvFajl("DOLGOZOK.DTA");
  const auto mind = TartasMozgasSorok({}, d);
  ASSERT_EQ(mind.size(), 4u);
  EXPECT_EQ(mind[0], "   1 Kiss Anna            2014 12 12.Pk.345/2013/4          25'000,00  1   1   [0]");
  // The name is cut at 20 characters, and 1234567.5 is written with apostrophes between thousands
  // and two decimals after a comma. The 2 and 1 after it are jvssz and hanyadik.
  EXPECT_EQ(mind[1], "   2 Nagyváradi-Szentgyör 2015  1 B-77                   1'234'567,50  2   1   [1]");
  // Nobody of that code in the year: an empty name, the line still listed.
  EXPECT_EQ(mind[2], "   9                      2015  1 V-1                          100,00  1   1   [2]");
  struct Eset {
    const char* nev;
    TartasMozgasSzuro sz;
    std::vector<size_t> rekordok;
  };
  // The pair is employee, then month, and 0 in either means no restriction. {1, 12} finds record
  // 0, which is of 2014, although the company's other movements are of 2015.
  const Eset esetek[] = {
      {"employee", {1, 0}, {0, 3}}, {"month", {0, 1}, {1, 2}}, {"both", {1, 12}, {0}}, {"none", {3, 0}, {}}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto v = TartasMozgasSorok(e.sz, d);
    ASSERT_EQ(v.size(), e.rekordok.size());
    // Comparing with the unfiltered rows also proves that the bracketed number stays the position
    // in the file: for employee 1 the second row still ends in [3], not [1].
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], mind[e.rekordok[i]]);
  }
}

// Employee 9 was deleted: his deductions stay in the movement file and are listed with his name
// from the deleted employees' store, in the movement list and in the split list alike.
TEST_F(TartasMozgasTest, ADeletedEmployeesDeductionsAreListedWithHisName) {
  // Only the path of DOLGOZOK.DTA is passed to the list functions, so the name has to come from
  // the deleted employees' store without the caller naming it.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("TORLDOLG.DTA"), {Dolgozo(9, "Törölt", "Tamás")});
  kit::WriteRecords<TKBtype>(Utvonal(kTKBAfajl), {Bontas(9, 1, "V-1", "Gyámhivatal", 100)});
  EXPECT_EQ(TartasMozgasSorok({9, 0}, EvFajl("DOLGOZOK.DTA")),
            std::vector<std::string>{"   9 Törölt Tamás         2015  1 V-1                          100,00  1   1   [2]"});
  const auto bontas = TartasBontasLista({9, 0}, EvFajl("DOLGOZOK.DTA")).sorok;
  ASSERT_EQ(bontas.size(), 1u);
  EXPECT_NE(bontas[0].find("Törölt Tamás"), std::string::npos);
}

TEST_F(TartasMozgasTest, TheWindowFiltersOnEnterAndKeepsTheSelection) {
  kit::Drive<TTKDBform>([](TTKDBform& f) {
    EXPECT_EQ(f.Fejsor.Caption, "Dolgozó kódja és neve      Év  Hó Határozat száma       Levont összeg JV Hsz");
    EXPECT_EQ(f.ESsz.Text, "0");
    EXPECT_EQ(f.CBhonap.Current(), "Minden hónap");
    EXPECT_EQ(f.Lista.Items.Count(), 4);
    EXPECT_EQ(f.TetelLabel.Caption, "0/4 tétel");
    h::Select(f.Lista, 2);
    EXPECT_EQ(f.TetelLabel.Caption, "3/4 tétel");
    // Rebuilt with the same filter: the line stays selected.
    h::Fill(f.ESsz, "");
    h::Press(f.ESsz, '\r');
    EXPECT_EQ(f.Lista.ItemIndex, 2);
    EXPECT_EQ(f.TetelLabel.Caption, "3/4 tétel");
    EXPECT_TRUE(f.CBhonap.Focused());
    // Employee 1 has two rows, positions 0 and 1, so the earlier selection at 2 has nothing to
    // point to and is dropped rather than moved to another record.
    h::Fill(f.ESsz, "1");
    h::Press(f.ESsz, '\r');
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.Lista.ItemIndex, -1);  // beyond the shorter list
    // Entry 0 is every month, so entry 2 is February. Together with employee 1, still in the code
    // field, that leaves only record 3.
    h::Select(f.CBhonap, 2);
    h::Press(f.CBhonap, '\r');
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    EXPECT_TRUE(f.Lista.Focused());
    EXPECT_EQ(f.Lista.Items[0].substr(f.Lista.Items[0].size() - 3), "[3]");
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TartasMozgasTest, TheSplitsAreListedLikeTheMovementsWithTheirBeneficiary) {
  const auto l = TartasBontasLista({}, EvFajl("DOLGOZOK.DTA"));
  ASSERT_EQ(l.sorok.size(), 3u);
  EXPECT_EQ(l.sorok[0],
            "   1 Kiss Anna            2015  2 12.Pk.345/2013/4          15'000,00  1   1 Kiss Béla              [0]");
  EXPECT_EQ(l.sorok[1],
            "   1 Kiss Anna            2015  2 12.Pk.345/2013/4          10'000,00  1   1 Kovács-Szabó Mária T   [1]");
  EXPECT_EQ(l.sorok[2],
            "   2 Nagyváradi-Szentgyör 2015  1 B-77                   1'234'567,50  1   1 Gyámhivatal            [2]");
  ASSERT_EQ(l.rekordok.size(), 3u);
  // The rows cut the beneficiary's name, but rekordok holds the whole record at the same index as
  // its row.
  EXPECT_EQ(l.rekordok[2].kedvn, "Gyámhivatal");
  const auto februar = TartasBontasLista({0, 2}, EvFajl("DOLGOZOK.DTA")).sorok;
  // The extra parentheses keep the comma inside the braces from being read as one between macro
  // arguments.
  EXPECT_EQ(februar, (std::vector<std::string>{l.sorok[0], l.sorok[1]}));
  EXPECT_EQ(TartasBontasLista({2, 0}, EvFajl("DOLGOZOK.DTA")).sorok, std::vector<std::string>{l.sorok[2]});
}

// The delete button is a developer's: hidden in an office, and where it shows it removes the
// chosen record of the list's own file, found again when another workstation has moved it.
TEST_F(TartasMozgasTest, OnlyADevelopmentInstallationDeletesFromTheLists) {
  kit::Drive<TTKDBform>([](TTKDBform& f) {
    EXPECT_FALSE(f.TorlesGomb.IsVisible());
    h::Click(f.BezarasGomb);
  });

  Fejleszto();
  const auto mozgasok = kit::ReadRecords<TKMtype>(Utvonal(kTARTKOTMOZGfajl));
  kit::Drive<TTKDBform>([&](TTKDBform& f) {
    EXPECT_TRUE(f.TorlesGomb.IsVisible());
    h::Click(f.TorlesGomb);
    EXPECT_TRUE(h::WasShown("Jelölje ki, melyiket töröljük!"));
    // This line is employee 2's B-77 movement. It stays selected through the refusal, so the
    // second click below acts on the same record.
    h::Select(f.Lista, 1);
    h::QueueNo();
    h::Click(f.TorlesGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 4);
    // Another workstation removed the first movement since the list was read.
    kit::WriteRecords<TKMtype>(Utvonal(kTARTKOTMOZGfajl), {mozgasok[1], mozgasok[2], mozgasok[3]});
    h::QueueYes();
    h::Click(f.TorlesGomb);
    // Four rows were listed, but one had already gone from the file and one is deleted now, so the
    // rebuilt list shows the file as it is.
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    h::Click(f.BezarasGomb);
  });
  const auto maradt = kit::ReadRecords<TKMtype>(Utvonal(kTARTKOTMOZGfajl));
  ASSERT_EQ(maradt.size(), 2u);
  EXPECT_EQ(maradt[0].hatsz, "V-1");
  EXPECT_EQ(maradt[1].ho, 2);

  kit::Drive<TTKBAform>([](TTKBAform& f) {
    EXPECT_EQ(f.Caption, "Tartási kötelezettség bontott adatbázis");
    EXPECT_EQ(f.Fejsor.Caption,
              "Dolgozó kódja és neve      Év  Hó Határozat száma       Levont összeg JV Hsz Kedvezményezett");
    EXPECT_EQ(f.TetelLabel.Caption, "0/3 tétel");
    // The second split agrees with this one in employee, month and decision, so a delete matching
    // on those alone could remove both; exactly one may go.
    h::Select(f.Lista, 0);
    h::QueueYes();
    h::Click(f.TorlesGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    h::Click(f.BezarasGomb);
  });
  const auto bontasok = kit::ReadRecords<TKBtype>(Utvonal(kTKBAfajl));
  ASSERT_EQ(bontasok.size(), 2u);
  EXPECT_EQ(bontasok[0].kedvn, "Kovács-Szabó Mária Terézia");
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace

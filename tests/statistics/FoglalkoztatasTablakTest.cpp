// The absence-time and employment tables: the day columns of each, the hours, the surcharge
// lines, the filters, and the printout.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/leave/FoglalkoztatasTablak.h"
#include "statistics/leave/TFTform.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// A second record of the same ssz differs only in its counts, since the other key fields are fixed
// at 1. States fill tipus from cell 0 without gaps, in the ascending order in which std::map
// iterates: {{12, 2}, {14, 1}} puts 12 into cells 0 and 1 and 14 into cell 2.
HMIDtype Napok(int32_t ssz, int32_t munkanap, std::map<int, int32_t> szamlalok, std::map<int, int> cellak = {}) {
  HMIDtype m;
  m.ssz = ssz;
  m.jvssz = 1;
  m.JVMssz = 1;
  m.hanyadik = 1;
  m.munkanap = munkanap;
  for (auto [k, v] : szamlalok) m.napszamlalo[k] = v;
  int c = 0;
  for (auto [allapot, db] : cellak)
    for (int i = 0; i < db; ++i) m.tipus[c++] = allapot;
  return m;
}

// The hours travel in szorzo and the amount stays 0.
JRtype Sor(int32_t ssz, const std::string& kod, double orak) {
  JRtype t = Tetel(ssz, kod, 0);
  t.szorzo = orak;
  return t;
}

// The tests work on files: Ceg() writes the master data and March's calendars and wage lines,
// FoglalkoztatasGyujtes(o) collects them into rows, and FoglalkoztatasTabla(o) prints the table.
// SetUp does not call Ceg(), so a test that needs the staff calls it itself and may then add files
// of further months.
class EmploymentTables : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 4, 10);
    kit::PreviewClosesAtOnce();
    // March alone, the month of the calendar and wage files that Ceg() writes; a test that widens
    // the period brings the files of the added month.
    o.tol = 3;
    o.ig = 3;
  }
  // Kovács (monthly paid, 8 hours) has two working-time records in March; Szabó is paid by the
  // hour; Tóth is a sole trader; relationship 4 has no employee; Nagy's daily hours are 30.
  void Ceg() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó"),
                                                                         Dolgozo(3, "Tóth"), Dolgozo(5, "Nagy")});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jogviszony(1, 0), Jogviszony(2, 0), Jogviszony(3, 7),
                                                                  Jogviszony(4, 0), Jogviszony(5, 0)});
    JVMtype ora = Munka(2, 1, 1);
    ora.bermod = 1;
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"),
                      std::vector<JVMtype>{Munka(1), ora, Munka(3), Munka(4), Munka(5, 1, 0, 40, 30)});
    // The two records of relationship 1 add up: 22 + 0 working days, and 14 + 2 in counter 1.
    // Relationship 4 gets no calendar and must still have a row.
    kit::WriteRecords(EvFajl("HMID03.DTA"),
                      std::vector<HMIDtype>{Napok(1, 22, {{1, 14}, {2, 2}, {4, 1}, {6, 1}, {8, 0}, {9, 1}, {10, 0}, {7, 0}, {11, 3}},
                                                  {{12, 2}, {14, 1}}),
                                            Napok(1, 0, {{1, 2}}), Napok(2, 22, {{1, 20}}), Napok(3, 22, {{1, 22}}),
                                            Napok(5, 22, {{1, 1}})});
    kit::WriteRecords(EvFajl("BERD03.DTA"),
                      std::vector<JRtype>{Sor(1, "1102", 4.4), Sor(1, "1191", 3), Sor(1, "11041", 2.5), Sor(1, "1192", 1),
                                          Sor(1, "11043", 1), Sor(2, "1101", 160.4), Sor(2, "1103", 6)});
  }
  // The pointer leads into e.sorok, so it is good only until e is destroyed or assigned again;
  // null means the relationship has no row.
  const FoglTablaSor* Ki(const FoglTablaEredmeny& e, int32_t ssz) {
    for (const auto& s : e.sorok)
      if (s.ssz == ssz) return &s;
    return nullptr;
  }
  FoglTablaOpciok o;
};

TEST_F(EmploymentTables, DayColumnsOfEachTableAndSurchargesOncePerMonth) {
  Ceg();
  auto e = FoglalkoztatasGyujtes(o);
  ASSERT_EQ(e.sorok.size(), 5u);
  const FoglTablaSor* k = Ki(e, 1);
  ASSERT_NE(k, nullptr);
  using N = std::array<int64_t, kFoglNapOszlop>;
  EXPECT_EQ(k->napok, (N{22, 16, 1, 1, 2, 1, 0, 3}));
  // Hours are days times the 8 daily hours: 22 x 8 = 176, 16 x 8 = 128.
  EXPECT_EQ(k->orak, (N{176, 128, 8, 8, 16, 8, 0, 24}));
  // Two records in the month, but its lines count once; 2.5 hours go to 2.
  EXPECT_EQ(k->potlek, (std::array<int64_t, kFoglPotlekDb>{4, 0, 3, 3, 1, 0, 0}));
  // The hourly paid row takes its worked hours from the lines.
  ASSERT_NE(Ki(e, 2), nullptr);
  ASSERT_NE(Ki(e, 4), nullptr);
  EXPECT_EQ(Ki(e, 2)->orak[1], 160);
  // No employee record has number 4; the row stays, with an empty name.
  EXPECT_EQ(Ki(e, 4)->nev, "");
  o.kieso = false;
  // This assignment replaces the rows that k points into, so row 1 is looked up again below.
  e = FoglalkoztatasGyujtes(o);
  ASSERT_NE(Ki(e, 1), nullptr);
  EXPECT_EQ(Ki(e, 1)->napok, (N{22, 16, 2, 1, 0, 0, 0, 3}));
}

// Over two months: a month's surcharge lines count only where the relationship has a calendar in
// that month, and a calendar or line of a relationship not on file is left out.
TEST_F(EmploymentTables, SurchargesOnlyInAMonthWithACalendar) {
  Ceg();
  kit::WriteRecords(EvFajl("HMID04.DTA"), std::vector<HMIDtype>{Napok(2, 20, {{1, 20}}), Napok(9, 20, {{1, 20}})});
  kit::WriteRecords(EvFajl("BERD04.DTA"), std::vector<JRtype>{Sor(1, "1102", 5), Sor(2, "1103", 2), Sor(9, "1102", 7)});
  o.ig = 4;
  const auto e = FoglalkoztatasGyujtes(o);
  ASSERT_EQ(e.sorok.size(), 5u);
  ASSERT_NE(Ki(e, 1), nullptr);
  ASSERT_NE(Ki(e, 2), nullptr);
  EXPECT_EQ(Ki(e, 1)->potlek[0], 4);   // March's line only: no calendar of April
  // 6 hours in March and 2 in April.
  EXPECT_EQ(Ki(e, 2)->potlek[1], 8);
  EXPECT_EQ(Ki(e, 2)->napok[1], 40);
}

// The filters apply together, so each goes back to its neutral value before the next is tried. For
// jelleg, 1 leaves out the sole trader, 2 keeps only the sole trader and 0 takes everybody.
TEST_F(EmploymentTables, FiltersAndAnEndBeforeTheStart) {
  Ceg();
  o.jelleg = 1;
  auto e = FoglalkoztatasGyujtes(o);
  EXPECT_EQ(Ki(e, 3), nullptr);
  EXPECT_NE(Ki(e, 1), nullptr);
  o.jelleg = 2;
  e = FoglalkoztatasGyujtes(o);
  ASSERT_EQ(e.sorok.size(), 1u);
  EXPECT_EQ(e.sorok[0].ssz, 3);
  o.jelleg = 0;
  o.bermod = 1;
  e = FoglalkoztatasGyujtes(o);
  ASSERT_EQ(e.sorok.size(), 1u);
  EXPECT_EQ(e.sorok[0].ssz, 2);
  o.bermod = 0;
  o.fmod = 2;
  e = FoglalkoztatasGyujtes(o);
  ASSERT_EQ(e.sorok.size(), 1u);
  EXPECT_EQ(e.sorok[0].ssz, 2);
  o.fmod = 0;
  o.irsz = "101";   // compared whole
  EXPECT_TRUE(FoglalkoztatasGyujtes(o).sorok.empty());
  o.irsz = "1011";
  EXPECT_EQ(FoglalkoztatasGyujtes(o).sorok.size(), 5u);
  o.irsz.clear();
  // The period 4 to 3 holds no month, so nothing may be added to whatever rows come back.
  o.tol = 4;
  for (const auto& s : FoglalkoztatasGyujtes(o).sorok) EXPECT_EQ(s.napok[0] + s.napok[1] + s.potlek[0], 0);
}

TEST_F(EmploymentTables, AbsenceTableMatchesItsReferencePrint) {
  Ceg();
  o.irsz = "1011";
  FoglalkoztatasTabla(o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(t, "statistics/data/kieso_ido_tabla.txt", kit::GoldenText::Utf8));
  // Nagy's 30 daily hours cannot be true of a day.
  EXPECT_NE(t.find("Nagy Anna"), std::string::npos);
  EXPECT_NE(t.find(" ???? "), std::string::npos);
}

TEST_F(EmploymentTables, PageClosesAfterItsSixtyNinthCountedLine) {
  // Neither calendars nor work records are written: an employee and a relationship are enough for
  // a printed row.
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  for (int i = 1; i <= 70; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    j.push_back(Jogviszony(i, 0));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  for (const bool kieso : {true, false}) {
    o.kieso = kieso;
    FoglalkoztatasTabla(o);
    const std::string t = kit::PrintFileText(NyomtatFajlNev());
    // The first page ends at the form feed. Without one, find gives npos, substr keeps the whole
    // text, and the count of 70 rows fails the test.
    const std::string elso = t.substr(0, t.find("<FF>"));
    size_t sorok = 0;
    for (size_t p = elso.find("Dolgozó Anna"); p != std::string::npos; p = elso.find("Dolgozó Anna", p + 1)) ++sorok;
    // The header counts 10 lines (9 in the employment table).
    EXPECT_EQ(sorok, kieso ? 59u : 60u);
    EXPECT_NE(t.find(" Oldal:  2"), std::string::npos);
  }
}

TEST_F(EmploymentTables, EmptyRelationshipFileGivesAnEmptyPrint) {
  // Ceg() is not called here, so there is no relationship to list, and not even a header may be
  // printed.
  FoglalkoztatasTabla(o);
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), "");
}

TEST_F(EmploymentTables, DialogPresetsThePeriodAndTheFilters) {
  // The period offered runs from the first month to the month of MunkaDatum. Opciok gives ig = 4
  // for index 4, so the index in this box is the month's own number.
  MunkaDatum = "2015.04.10";
  kit::Drive<TFTform>([](TFTform& f) {
    EXPECT_EQ(f.CBhonaptol.ItemIndex, 1);
    EXPECT_EQ(f.CBhonapig.ItemIndex, 4);
    EXPECT_EQ(f.CBjelleg.ItemIndex, 0);
    h::Select(f.CBjelleg, 1);
    h::Click(f.RendbenGomb);
  });
  // The form can still be read after Drive has returned. The argument of Opciok becomes kieso,
  // which chooses between the two tables.
  const auto opc = ui::Ablak<TFTform>().Opciok(false);
  EXPECT_EQ(opc.ig, 4);
  EXPECT_EQ(opc.jelleg, 1);
  EXPECT_FALSE(opc.kieso);
}

}  // namespace

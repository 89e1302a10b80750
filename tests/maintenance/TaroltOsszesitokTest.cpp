/*
 * Tests the list of stored payroll results and the check that repairs a month's files. The first
 * fixture writes results for January and March; TaroltOsszesitok turns them into text lines, and
 * TBJlistaForm shows them by month or for the whole year. The second fixture writes a month with
 * one damaged result, which BJadatEllenorzes counts or moves out together with its detail lines.
 * Each listed line ends in the record's position in brackets, and that number ties a line back to
 * its record in the file.
 */
#include <gtest/gtest.h>

#include "core/files/AdatFajlKatalogus.h"
#include "maintenance/AdatFajlok.h"
#include "core/files/ValtozasNaplo.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/Windows.h"
#include "maintenance/closing/TBJlistaForm.h"
#include "maintenance/closing/TaroltOsszesitok.h"
#include "maintenance/common/MentesHivas.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/calculation/TBJreszlForm.h"
#include "tests/maintenance/KarbantartasKit.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

// Two employees exist, 1 and 2, while March also holds two results of employee 7, who is not in
// DOLGOZOK.DTA. Those two cannot be listed but still take up positions 1 and 3, so the listed
// lines carry 0, 2 and 4.
class TaroltOsszesitokTeszt : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {karb::Dolgozo(1, "Kovács"), karb::Dolgozo(2, "Szabó", "Péter")});
    BJtype a = karb::Eredmeny(1, 1, 2, 1, 250000);
    a.ledolgoz = 200000;
    a.szjam = 40000;
    a.szjak = 1000;
    a.szjakem = 5000;
    a.szjakek = 500;
    a.rogzido = "2015.03.10 10:00:00";
    a.rogzito = 3;
    a.zdatum = "2015.04.01";
    // A simplified result, marked by efjell 1. Its line shows kifizj where a normal one shows
    // brutto, the days efkezd and efvege as "05 - 06", and kozteher in the last amount column. It
    // has no zdatum, so that column prints only the dots.
    BJtype efo = karb::Eredmeny(2, 1, 1, 2, 0);
    efo.efjell = 1;
    efo.kifizj = 8000;
    efo.kozteher = 1000;
    efo.efkezd = "05";
    efo.efvege = "06";
    efo.rogzido = "2015.03.11 09:00:00";
    efo.rogzito = 3;
    // A negative efjell belongs to neither kind: it is listed under Mind but hidden by both the
    // normal and the simplified filter.
    BJtype negativ = karb::Eredmeny(2, 1, 1, 3, 100);
    negativ.efjell = -1;
    kit::WriteRecords<BJtype>(BERJutvonal(3), {a, karb::Eredmeny(7, 1, 1, 1), efo, karb::Eredmeny(7, 2, 1, 1), negativ});
    kit::WriteRecords<BJtype>(BERJutvonal(1), {karb::Eredmeny(1, 1, 1, 1, 90000)});
  }
  static std::vector<std::string> Sorok(const BJlistaSzuro& sz) {
    const BJlista l = TaroltOsszesitok(sz);
    std::vector<std::string> v;
    for (size_t i = 0; i < l.sorok.size(); ++i) v.emplace_back(l.sorok[i]);
    return v;
  }
};

TEST_F(TaroltOsszesitokTeszt, LinesOfNormalAndSimplifiedResults) {
  const BJlista l = TaroltOsszesitok({3});
  ASSERT_EQ(l.sorok.size(), 3u);
  EXPECT_EQ(l.sorok[0],
            "   1  1   2 Kovács Anna                     1        250'000        200'000         35'500 2015.03.10"
            "    3 2015.04.01    [0]");
  EXPECT_EQ(l.sorok[1],
            "   2  1   1 Szabó Péter                EFO  2          8'000 05 - 06                 1'000 2015.03.11"
            "    3     .  .      [2]");
  // Employee 7 has two results in the month but is reported once.
  EXPECT_EQ(l.hianyzok, std::vector<int32_t>{7});
}

TEST_F(TaroltOsszesitokTeszt, Filters) {
  struct Eset {
    const char* nev;
    BJlistaSzuro sz;
    std::vector<int32_t> sorszamok;
  };
  // The expected numbers are file positions, not row numbers. The filter fields are month, kind,
  // employee and relationship. The last case comes out empty although the record at position 3 has
  // relationship 2, because its employee 7 is not found.
  const Eset esetek[] = {
      {"every kind", {3, BJfajta::Mind}, {0, 2, 4}},
      {"normal hides negative kinds too", {3, BJfajta::Normal}, {0}},
      {"simplified", {3, BJfajta::Egyszerusitett}, {2}},
      {"employee", {3, BJfajta::Mind, 2}, {2, 4}},
      {"relationship", {3, BJfajta::Mind, std::nullopt, 2}, {}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<int32_t> kapott;
    for (const auto& s : Sorok(e.sz)) kapott.push_back(SzogletesSzam(s));
    EXPECT_EQ(kapott, e.sorszamok);
  }
}

// The employees the list cannot find are told once, in one message, however many results they have.
TEST_F(TaroltOsszesitokTeszt, MissingEmployeesInOneMessage) {
  EXPECT_EQ(HianyzoDolgozokUzenete({7}), "Hiba! Nem találom a(z) 7 kódú dolgozót!");
  EXPECT_EQ(HianyzoDolgozokUzenete({7, 9}), "Hiba! Nem találom a következő kódú dolgozókat: 7, 9!");
  kit::Drive<TBJlistaForm>([](TBJlistaForm& f) {
    // The check works on one month's files, so its button stays disabled until a month is chosen.
    EXPECT_FALSE(f.AdatEllGomb.Enabled);
    h::Select(f.CBhonap, 3);
    EXPECT_EQ(f.Lista.Items.Count(), 3);
    EXPECT_TRUE(f.AdatEllGomb.Enabled);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Hiba! Nem találom a(z) 7 kódú dolgozót!"});
  // A typed filter that is no whole number is refused before anything is listed.
  kit::Drive<TBJlistaForm>([](TBJlistaForm& f) {
    h::Select(f.CBhonap, 3);
    h::Fill(f.ESSZ, "1a");
    char enter = '\r';
    f.ESSZKeyPress(enter);
    // Choosing the month had already filled the list, so 0 shows that a refused filter empties it
    // instead of leaving the earlier lines. With the filter "2" the records at positions 2 and 4
    // remain.
    EXPECT_EQ(f.Lista.Items.Count(), 0);
    h::Fill(f.ESSZ, "2");
    f.ESSZKeyPress(enter);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(h::WasShownContaining("Dolgozó"));
}

// In the whole year the numbers are positions in the joined file, and a double click shows that record.
TEST_F(TaroltOsszesitokTeszt, WholeYearDoubleClickOpensTheJoinedRecord) {
  BJtype mutatott;
  kit::Drive<TBJlistaForm>([&](TBJlistaForm& f) {
    h::Select(f.CBhonap, kEgeszEv);
    EXPECT_TRUE(h::WasShown("Hiba! Nem találom a(z) 7 kódú dolgozót!"));
    EXPECT_FALSE(f.AdatEllGomb.Enabled);
    ASSERT_EQ(f.Lista.Items.Count(), 4);
    // The joined file holds January's one record at position 0 and March's five from 1 to 5.
    // Employee 7's records are in it too, so it has 6 records while the list shows 4 lines.
    EXPECT_EQ(SzogletesSzam(f.Lista.Items[1]), 1);  // March's first result follows January's one
    h::Select(f.Lista, 1);
    EXPECT_EQ(f.TetelLabel.Caption, "2/4");
    // Set before the double click so that it is in place when the detail window opens. It copies
    // the record out and closes the window; the gross of 250000 then tells March's record from
    // January's 90000.
    h::OnShow<TBJreszlForm>([&](TBJreszlForm& r) {
      mutatott = r.berj;
      r.Close();
    });
    h::DblClick(f.Lista);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(mutatott.brutto, 250000);
  EXPECT_EQ(kit::ReadRecords<BJtype>(Utvonal(kBERJ13fajl)).size(), 6u);
}

// Month 5 has three results of one employee, each with one detail line under the same four keys.
// The middle one has job entry 0, which makes it damaged. The last argument of each line (5, 6, 7)
// is its sz_ert value, by which the tests recognise the lines after a repair.
class AdatEllenorzesTeszt : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {karb::Dolgozo(1, "Kovács")});
    kit::WriteRecords<BJtype>(BERJutvonal(5), {karb::Eredmeny(1, 1, 1, 1), karb::Eredmeny(1, 1, 0, 2), karb::Eredmeny(1, 1, 1, 3)});
    kit::WriteRecords<JRtype>(BERDutvonal(5), {karb::Sor(1, 1, 1, 1, "10000", 5), karb::Sor(1, 1, 0, 2, "10000", 6),
                                       karb::Sor(1, 1, 1, 3, "10000", 7)});
  }
};

// Check only: the damaged result (job entry 0) is counted, nothing moves.
TEST_F(AdatEllenorzesTeszt, CheckOnlyCountsAndMovesNothing) {
  // Taken before the window opens, so anything the check wrote would show as a difference.
  // SALVIX.LCK is left out of both snapshots.
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  kit::Drive<TBJlistaForm>([](TBJlistaForm& f) {
    h::Select(f.CBhonap, 5);
    h::QueueNo();
    h::Click(f.AdatEllGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Javíthatom automatikusan az adatbázist?"));
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Találtam 1 hibás tételt."});
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
}

TEST_F(AdatEllenorzesTeszt, RepairMovesResultsAndLinesByTheirOwnKeys) {
  // A line whose employee is 0 goes too, though it belongs to no removed result.
  auto sorok = kit::ReadRecords<JRtype>(BERDutvonal(5));
  sorok.push_back(karb::Sor(0, 1, 1, 1, "10000", 8));
  kit::WriteRecords(BERDutvonal(5), sorok);
  bool mentes = false;
  // The hook is shared by the whole program and the replacement refers to a local variable, so the
  // original is kept and put back before the test ends.
  const auto alapMentes = BiztonsagiMentesAblak();
  BiztonsagiMentesAblak() = [&] { mentes = true; };
  kit::Drive<TBJlistaForm>([](TBJlistaForm& f) {
    h::Select(f.CBhonap, 5);
    h::QueueYes();
    h::QueueYes();
    h::Click(f.AdatEllGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    h::Click(f.BezarasGomb);
  });
  BiztonsagiMentesAblak() = alapMentes;
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_TRUE(mentes);
  // Only results are counted: the stray line of employee 0 is moved as well, but the number stays
  // 1.
  EXPECT_TRUE(h::WasShownContaining("Töröltem 1 hibás tételt, a hozzá tartozó részletezőkkel együtt."));
  const auto bj = kit::ReadRecords<BJtype>(BERJutvonal(5));
  ASSERT_EQ(bj.size(), 2u);
  EXPECT_EQ(bj[1].hanyadik, 3);
  EXPECT_EQ(kit::ReadRecords<BJtype>(TBRJutvonal(5)).size(), 1u);
  const auto jr = kit::ReadRecords<JRtype>(BERDutvonal(5));
  ASSERT_EQ(jr.size(), 2u);
  EXPECT_EQ(jr[1].sz_ert, 7);
  const auto tbrd = kit::ReadRecords<JRtype>(TBRDutvonal(5));
  ASSERT_EQ(tbrd.size(), 2u);
  EXPECT_EQ(tbrd[1].sz_ert, 8);

  // Only the stray line left: moved, and the month reported sound.
  kit::WriteRecords<JRtype>(BERDutvonal(5), {karb::Sor(1, 0, 1, 1, "10000", 9)});
  const BJellenorzes e = BJadatEllenorzes(5, true, [](const std::string&) { return true; });
  EXPECT_EQ(e.hibas, 0);
  EXPECT_EQ(BJellenorzesUzenete(true, e.hibas), "Nem találtam hibát.");
  EXPECT_TRUE(kit::ReadRecords<JRtype>(BERDutvonal(5)).empty());
  EXPECT_EQ(kit::ReadRecords<JRtype>(TBRDutvonal(5)).size(), 3u);
}

// A closed month is named and asked about before its records move; "Nem" keeps it whole.
TEST_F(AdatEllenorzesTeszt, ClosedMonthIsAskedFirst) {
  auto bj = kit::ReadRecords<BJtype>(BERJutvonal(5));
  // A closing date on one result is enough to make the month count as closed, even though the
  // damaged record is a different one. The snapshot is taken after this change, so it compares
  // only what the repair does.
  bj[0].zdatum = "2015.06.01";
  kit::WriteRecords(BERJutvonal(5), bj);
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  std::string kerdes;
  const BJellenorzes e = BJadatEllenorzes(5, true, [&](const std::string& k) {
    kerdes = k;
    return false;
  });
  EXPECT_TRUE(e.elvetve);
  EXPECT_EQ(kerdes, "A művelet lezárt hónap adatait is módosítja (május). Biztosan folytatja?");
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
}

TEST_F(AdatEllenorzesTeszt, RepairFaultSweep) {
  // The repair changes several files that must agree with each other, so it is interrupted at many
  // points. After a fault FuggoValtozasBefejezese settles the pending change; in the kill sweep
  // FelbehagyottMunkakRendezese plays the part of the next opening.
  kit::FaultSweep s{"stored summaries repair", {CegUtvonal()}, {"SALVIX.LCK"},
                    [] { BJadatEllenorzes(5, true, [](const std::string&) { return true; }); },
                    [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(r.consistent, r.cases);
  // Without a lower limit the comparison above would also hold for a sweep that ran no cases.
  EXPECT_GT(r.cases, 10);
}

}  // namespace

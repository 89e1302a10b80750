/*
 * Checks that deleted employees and deleted employment relationships can be brought back from
 * their stores, TORLDOLG.DTA and TORLJOGV.DTA, into the live files. A restore moves records: they
 * are appended to the live file and disappear from the store, so most tests read both files
 * afterwards. Employees are restored by position and record content, relationships by employee
 * code and relationship number. The last test interrupts both kinds of restore and checks that the
 * company's files stay consistent.
 */
#include <gtest/gtest.h>

#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include <cstdio>

#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/restore/TDolgVisszaForm.h"
#include "maintenance/restore/TJogvVisszaForm.h"
#include "maintenance/restore/TorlesVisszaallitas.h"
#include "masterdata/Rekordok.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

// The tax id is built from the code so that it differs per employee and keeps ten digits: 13 gives
// 8100000013.
DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& nev) {
  DOLGOZOKtype d;
  d.ssz = ssz;
  d.vez_nev1 = nev;
  d.ker_nev1 = "Béla";
  d.adoazon = "8" + std::to_string(100000000 + ssz);
  d.tajszam = "123456789";
  return d;
}

// The blank date in kilep stands for a relationship that has not ended; the list prints it as
// spaces, without the dots.
JVtype Jogviszony(int32_t ssz, int32_t jvssz, const std::string& belep = "2015.01.05") {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.jelleg = 0;
  j.belep = belep;
  j.kilep = "    .  .  ";
  return j;
}

// Codes come back in file order, so comparing them checks the order of the records as well as
// which ones are there.
std::vector<int32_t> Kodok(const std::vector<DOLGOZOKtype>& v) {
  std::vector<int32_t> k;
  for (const auto& d : v) k.push_back(d.ssz);
  return k;
}

class Visszaallitas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    AdatEv = "2015";
    MakeCompany("CEG1");
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Megvan"), Dolgozo(17, "Tizenhét")});
    // Code 13 stands at position 2, the line the window test and the fault sweep restore.
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("TORLDOLG.DTA"), {Dolgozo(11, "Első"), Dolgozo(12, "Második"),
                                                             Dolgozo(13, "Harmadik"), Dolgozo(14, "Negyedik"),
                                                             Dolgozo(15, "Ötödik")});
  }
};

TEST_F(Visszaallitas, TheThirdOfFiveDeletedEmployeesComesBackAndTheListKeepsItsLine) {
  // The answer has to be queued before the click that raises the question.
  h::QueueYes();
  kit::Drive<TDolgVisszaForm>([](TDolgVisszaForm& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 5);
    // Code in 5, name in 40, tax id in 10, tax number in 13, TAJ number in 11, record number.
    EXPECT_EQ(f.Lista.Items[2], "   13 Harmadik Béla" + std::string(27, ' ') + " 8100000013 " + std::string(13, ' ') +
                                    " 123456789      [2]");
    h::Select(f.Lista, 2);
    EXPECT_EQ(f.TetelLabel.Caption, "3/5 tétel");
    h::Click(f.VisszaGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 4);
    EXPECT_EQ(f.Lista.ItemIndex, 2);
    EXPECT_EQ(f.Lista.Items[2].substr(0, 14), "   14 Negyedik");
    EXPECT_EQ(f.TetelLabel.Caption, "3/4 tétel");
  });
  EXPECT_TRUE(h::WasShown("Valóban visszaállíthatom?"));
  EXPECT_EQ(Kodok(kit::ReadRecords<DOLGOZOKtype>(EvFajl("TORLDOLG.DTA"))), (std::vector<int32_t>{11, 12, 14, 15}));
  // The restored employee goes to the end of the file; the records are not sorted by code, so 13
  // follows 17.
  EXPECT_EQ(Kodok(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"))), (std::vector<int32_t>{1, 17, 13}));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Visszaallitas, AnEmployeeTheStoreNoLongerHoldsIsNotRestoredAndNoStoreIsAnEmptyList) {
  // The list is read while the store still holds five employees, so its records and positions are
  // out of date once the store is rewritten with employee 11 alone.
  const auto lista = ToroltDolgozok();
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("TORLDOLG.DTA"), {Dolgozo(11, "Első")});
  EXPECT_FALSE(DolgozoVisszaallitas(2, lista[2].rekord));
  // Moved forward by another workstation: found again by its bytes.
  EXPECT_TRUE(DolgozoVisszaallitas(3, lista[0].rekord));
  EXPECT_TRUE(kit::ReadRecords<DOLGOZOKtype>(EvFajl("TORLDOLG.DTA")).empty());
  std::remove(platform::os::ToSystemPath(EvFajl("TORLDOLG.DTA")).c_str());
  EXPECT_TRUE(ToroltDolgozok().empty());
}

TEST_F(Visszaallitas, RelationshipRestores) {
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(17, 2), Jogviszony(1, 1)});
  // Relationship 2 of employee 17 exists in the live file too, with another entry date, and the
  // last two records share employee 1 and number 3.
  kit::WriteRecords<JVtype>(EvFajl("TORLJOGV.DTA"), {Jogviszony(17, 2, "2014.01.01"), Jogviszony(18, 2),
                                                     Jogviszony(1, 3, "2015.02.01"), Jogviszony(1, 3, "2015.03.01")});
  const auto lista = ToroltJogviszonyok();
  ASSERT_EQ(lista.size(), 4u);
  // Employee 18 is not in DOLGOZOK.DTA, so a message takes the place of the name. The comparison
  // covers the two codes, nine characters, and the first 40 of the message.
  EXPECT_EQ(lista[1].sor.substr(0, 49), "  18   2 Nem találom a dolgozót! Először azt állí");
  EXPECT_EQ(lista[2].sor, "   1   3 Megvan Béla                              2015.02.01            "
                          "Főfoglalkozású munkaviszony (20)");

  const auto elotte = kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK"});
  // The refusal goes by employee and number alone: the stored entry date is 2014.01.01 and the
  // live one 2015.01.05, yet it counts as present. The snapshots, which leave out the lock file,
  // show that a refusal changes nothing.
  EXPECT_EQ(JogviszonyVisszaallitas(17, 2), JogviszonyVisszaallitasEredmeny::MarVan);
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK"})), "");

  // Employee 18 has no relationship 2 (17 has): restored, though its employee is missing.
  EXPECT_EQ(JogviszonyVisszaallitas(18, 2), JogviszonyVisszaallitasEredmeny::Visszaallitva);
  // Both stored records of one relationship come back together.
  EXPECT_EQ(JogviszonyVisszaallitas(1, 3), JogviszonyVisszaallitasEredmeny::Visszaallitva);
  const auto jv = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  // Two records were there, one came back for employee 18 and two for employee 1, each appended in
  // the order of the restores.
  ASSERT_EQ(jv.size(), 5u);
  EXPECT_EQ(jv[2].ssz, 18);
  EXPECT_EQ(jv[3].belep, "2015.02.01");
  EXPECT_EQ(jv[4].belep, "2015.03.01");
  const auto tar = kit::ReadRecords<JVtype>(EvFajl("TORLJOGV.DTA"));
  // The refused relationship stays in the store, so a refusal loses nothing.
  ASSERT_EQ(tar.size(), 1u);
  EXPECT_EQ(tar[0].ssz, 17);
}

TEST_F(Visszaallitas, RelationshipWindowHintsWithoutALineAndReportsARefusal) {
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(17, 2)});
  kit::WriteRecords<JVtype>(EvFajl("TORLJOGV.DTA"), {Jogviszony(17, 2), Jogviszony(17, 3)});
  kit::Drive<TJogvVisszaForm>([](TJogvVisszaForm& f) {
    h::Click(f.HelyreGomb);
    EXPECT_TRUE(h::WasShown("Először álljon rá arra a sorra, amit szeretne visszaállítani!"));
    // The refused line remains in the list, which is why the next relationship is still at index
    // 1.
    h::Select(f.JVlista, 0);
    h::Click(f.HelyreGomb);
    EXPECT_TRUE(h::WasShown("Nem lehetett helyreállítani, mivel van már ilyen sorszámú jogviszonya a dolgozónak!"));
    h::Select(f.JVlista, 1);
    h::Click(f.HelyreGomb);
    EXPECT_TRUE(h::WasShown("A helyreállítás megtörtént!"));
    EXPECT_EQ(f.JVlista.Items.Count(), 1);
  });
  EXPECT_EQ(kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).size(), 2u);
}

TEST_F(Visszaallitas, RestoreFaultSweeps) {
  // Number 3 is stored twice, so the restore under test has to move two records as one change and
  // leave number 1 behind.
  kit::WriteRecords<JVtype>(EvFajl("TORLJOGV.DTA"), {Jogviszony(17, 1), Jogviszony(17, 3), Jogviszony(17, 3)});
  const auto d = ToroltDolgozok()[2].rekord;
  // Each entry gives a name, the folders compared, the files left out, the operation and the step
  // that finishes a pending change afterwards. The employee's record is captured by value, so each
  // run of the operation starts from the same one.
  for (kit::FaultSweep s : {
           kit::FaultSweep{"employee restore", {CegUtvonal()}, {"SALVIX.LCK"}, [d] { DolgozoVisszaallitas(2, d); },
                           [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}},
           kit::FaultSweep{"relationship restore", {CegUtvonal()}, {"SALVIX.LCK"},
                           [] { JogviszonyVisszaallitas(17, 3); }, [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}},
       }) {
    const kit::SweepResult r = kit::RunFaultSweep(s);
    // The kill sweep is given a different recovery, FelbehagyottMunkakRendezese, as its opening
    // step.
    kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
    EXPECT_EQ(r.consistent, r.cases) << s.name << ::testing::PrintToString(r.faults);
    // Without a lower limit, a sweep that ran no case would pass the check above, as 0 equals 0.
    EXPECT_GT(r.cases, 5) << s.name;
  }
}

}  // namespace

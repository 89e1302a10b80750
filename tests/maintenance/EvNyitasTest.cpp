/*
 * Checks the year opening that carries a company's data from the 2014 folder into the 2015 one.
 * The fixture fills 2015 with records of an employee 77 and makes an empty 2014 folder beside it;
 * a test then writes last year's files, runs SVXAtvetel directly, through Futtat or through
 * TAdatImportForm, and reads the 2015 files back. What is taken hangs on the relationships: they
 * decide which employees come over, and job entries, wage items, leave records and bank accounts
 * follow them. Refusals are checked by comparing folder snapshots, interrupted runs by the fault
 * and kill sweeps. AdatEv and the company must be set before a path is built with EvFajl or
 * CegUtvonal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "core/files/AdatFajlok.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/yearopen/EvNyitas.h"
#include "maintenance/yearopen/TAdatImportForm.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "masterdata/AdatFajlok.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

// The given name is fixed, and the message expected in the window test on old texts relies on it:
// employee 1 is named there as "Kovács<CR><LF> Anna".
DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& nev = "Minta") {
  DOLGOZOKtype d;
  d.ssz = ssz;
  d.vez_nev1 = nev;
  d.ker_nev1 = "Anna";
  return d;
}

// The defaults give a relationship the opening takes: active, begun in 2010, with the blank date
// for leaving. An empty kilep is a separate case from kUresDatum, and the opening turns the first
// into the second. The filter tests use jelleg 47 for simplified employment and 48 for casual
// work.
JVtype Jogviszony(int32_t ssz, int32_t jvssz, bool aktiv = true, const std::string& kilep = kUresDatum,
                  int32_t jelleg = 0) {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.aktiv = aktiv;
  j.jelleg = jelleg;
  j.belep = "2010.01.01";
  j.kilep = kilep;
  return j;
}

JVMtype Munka(int32_t ssz, int32_t jvssz, int32_t JVMssz, const std::string& vege) {
  JVMtype m;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = JVMssz;
  // Starts at 91 so that it cannot be mistaken for the running number the opening gives out, which
  // begins at 1.
  m.egyediSsz = 90 + JVMssz;
  m.JVMkezd = kUresDatum;
  m.JVMvege = vege;
  // Keeps the old entry number in a field the opening does not renumber, so a test can still tell
  // which entry it has: "Munka 2" ends up with JVMssz 1.
  m.munkakor = "Munka " + std::to_string(JVMssz);
  return m;
}

JRtype Tetel(int32_t ssz, int32_t jvssz, int32_t JVMssz, const std::string& kod) {
  JRtype r;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.JVMssz = JVMssz;
  r.kod = kod;
  return r;
}

// The callers put the employee and the reason for the case into szla, so the account that survives
// can be recognised by its text alone.
DBtype Bank(int32_t ssz, const std::string& szla, const std::string& vege) {
  DBtype b;
  b.ssz = ssz;
  b.szla = szla;
  b.kezd = "2010.01.01";
  b.vege = vege;
  return b;
}

// alap doubles as a marker: the tests tell the leave records of one employee apart by it.
DOLGSZABtype Szab(int32_t ssz, int32_t alap) {
  DOLGSZABtype s;
  s.ssz = ssz;
  s.alapszab = alap;
  return s;
}

// Keeps the order of the file, so comparing the result checks the order of the employees as well
// as who was taken.
std::vector<int32_t> Kodok(const std::vector<DOLGOZOKtype>& v) {
  std::vector<int32_t> k;
  for (const auto& d : v) k.push_back(d.ssz);
  return k;
}

// No record: a file the take-over found missing and left so is as empty as an emptied one.
bool Ures(const std::string& ut) { return kit::FileLength(ut) <= 0; }

// Holds a company whose current year is 2015 and the path of its 2014 folder in elozo. That folder
// is empty after SetUp, so a test that needs last year's data writes its own files or calls
// TeljesElozoEv.
class EvNyitas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    AdatEv = "2015";
    MakeCompany("CEG1");
    PELTArek.nev = "Minta Kft.   ";
    elozo = CegUtvonal() + "/2014";
    // Paths are kept in code page 1250, while std::filesystem gets them in UTF-8 here; the kit and
    // platform::os calls take elozo as it is.
    std::filesystem::create_directories(platform::Cp1250ToUtf8(elozo));
    // What the year held before: a take-over replaces all of it.
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(77, "Régi")});
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(77, 1)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Bank(77, "régi", kUresDatum)});
    kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {Tetel(77, 1, 1, "9999    ")});
    SSZCONFtype sz;
    sz.kovetkezo = 5;
    // A mark in a field the opening has no reason to touch: it must still be 42 after kovetkezo
    // has been set anew.
    sz.tartalek[0] = 42;
    kit::WriteRecords<SSZCONFtype>(EvFajl("SSZCONF.DTA"), {sz});
  }

  // A previous year with the usual cases.
  void TeljesElozoEv() {
    // Code 12 stands before 4, so the order of the file differs from the order of the codes, and
    // the next free code, 13, cannot be had from the last record.
    kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA",
                                    {Dolgozo(1), Dolgozo(2), Dolgozo(3), Dolgozo(12), Dolgozo(4)});
    // With the default options four of the six are taken: 1/1, 1/2 (it leaves on the first day of
    // 2015), 12/1 (empty leave date, casual work) and 4/1. Employee 2 left on 2014.12.31 and
    // employee 3 is inactive, so both drop out with everything that belongs to them.
    kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA",
                              {Jogviszony(1, 1), Jogviszony(1, 2, true, "2015.01.01"), Jogviszony(2, 1, true, "2014.12.31"),
                               Jogviszony(3, 1, false), Jogviszony(12, 1, true, "", 48), Jogviszony(4, 1)});
    // Entry 1 of relationship 1/1 ended in 2014 and is dropped, so entries 2 and 3 move up to 1
    // and 2. The wage items below point at entries by the old numbers and have to move with them.
    kit::WriteRecords<JVMtype>(elozo + "/JOGVMUNK.DTA",
                               {Munka(1, 1, 1, "2014.05.31"), Munka(1, 1, 2, "2015.06.30"), Munka(1, 1, 3, kUresDatum),
                                Munka(4, 1, 1, kUresDatum), Munka(12, 1, 1, kUresDatum)});
    kit::WriteRecords<JRtype>(elozo + "/BERTABLA.DTA",
                              {Tetel(1, 1, 1, "1101    "), Tetel(1, 1, 2, "1102    "), Tetel(1, 1, 3, "1103    "),
                               Tetel(12, 1, 1, "1104    "), Tetel(4, 1, 1, "1105    ")});
    kit::WriteRecords<JRtype>(elozo + "/BERTILTO.DTA", {Tetel(1, 1, 3, "9001    ")});
    // The two records of employee 1 are separated by one of employee 2, who is not taken: 20, 21,
    // 22, 23 must come out as 20, 22, 23.
    kit::WriteRecords<DOLGSZABtype>(elozo + "/DOLGSZAB.DTA", {Szab(1, 20), Szab(2, 21), Szab(1, 22), Szab(4, 23)});
    // Employee 4 comes first here but after employee 1 in the new employee file, so the output
    // shows whose order is followed. Of employee 1's accounts one ran out in 2014 and one runs
    // into 2015; employee 2's is open but its owner is not taken.
    kit::WriteRecords<DBtype>(elozo + "/DOLGBANK.DTA",
                              {Bank(4, "4-nyitott", kUresDatum), Bank(1, "1-lejárt", "2014.06.30"),
                               Bank(1, "1-márciusig", "2015.03.31"), Bank(2, "2-nincs átvéve", kUresDatum)});
    // The name of the catalogue carries the year, so its copy has to be called JOGC2015.DTA.
    kit::WriteRecords<JRtype>(elozo + "/JOGC2014.DTA", {Tetel(0, 0, 0, "1101    "), Tetel(0, 0, 0, "1102    ")});
    NYPtype nyp;
    nyp.ssz = 2;
    kit::WriteRecords<NYPtype>(elozo + "/DOLGNYP.DTA", {nyp});
  }

  // The three options are, in order, taking ended relationships, taking simplified employment and
  // taking the wage tables; by default the first is off and the others are on. The safety step
  // passed here does nothing.
  EvNyitasEredmeny Futtat(EvNyitasOpciok o = {}) { return SVXAtvetel(o, [] {}); }

  std::string elozo;
};

// Only ended relationships: none is taken, so the people files end empty; the catalogue is copied.
TEST_F(EvNyitas, WithoutRelationshipsToTakeThePeopleFilesEndEmptyAndTheCatalogueIsCopied) {
  kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {Dolgozo(1)});
  kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA", {Jogviszony(1, 1, true, "2014.12.31")});
  kit::WriteRecords<DBtype>(elozo + "/DOLGBANK.DTA", {Bank(1, "1", kUresDatum)});
  kit::WriteRecords<JRtype>(elozo + "/JOGC2014.DTA", {Tetel(0, 0, 0, "1101    ")});

  Futtat();

  // SetUp wrote records of employee 77 into four of these files, so finding them empty shows that
  // the old content went and was not merely left without additions.
  for (const char* f : {"DOLGOZOK.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGSZAB.DTA", "DOLGBANK.DTA", "BERTABLA.DTA"})
    EXPECT_TRUE(Ures(EvFajl(f))) << f;
  EXPECT_EQ(kit::ReadBytes(EvFajl("JOGC2015.DTA")), kit::ReadBytes(elozo + "/JOGC2014.DTA"));
  // The previous year is only read: its missing files are not made there.
  EXPECT_FALSE(kit::Exists(elozo + "/JOGVMUNK.DTA"));
}

TEST_F(EvNyitas, RelationshipFilters) {
  struct Case {
    const char* name;
    JVtype jv;
    EvNyitasOpciok o;
    bool atveve;
  };
  // kilepettek turns on the ended relationships, egyszerusitettNelkul turns off simplified
  // employment and casual work; the wage tables stay on in both.
  const EvNyitasOpciok alap, kilepettek{true, true, true}, egyszerusitettNelkul{false, false, true};
  // The boundary is the first day of the new year: 2014.12.31 is out and 2015.01.01 is in. An
  // inactive relationship counts as ended whatever its leave date, and leaving out simplified
  // employment wins over the box for ended ones, as the last case shows.
  const Case cases[] = {
      {"left on the last day of the year before", Jogviszony(1, 1, true, "2014.12.31"), alap, false},
      {"left, with the box ticked", Jogviszony(1, 1, true, "2014.12.31"), kilepettek, true},
      {"leaves on the first day of the year", Jogviszony(1, 1, true, "2015.01.01"), alap, true},
      {"no leave date", Jogviszony(1, 1, true, kUresDatum), alap, true},
      {"empty leave date", Jogviszony(1, 1, true, ""), alap, true},
      {"inactive without a leave date", Jogviszony(1, 1, false, kUresDatum), alap, false},
      {"inactive, with the box ticked", Jogviszony(1, 1, false, "2016.01.01"), kilepettek, true},
      {"simplified employment", Jogviszony(1, 1, true, kUresDatum, 47), alap, true},
      {"simplified employment left out", Jogviszony(1, 1, true, kUresDatum, 47), egyszerusitettNelkul, false},
      {"casual work left out", Jogviszony(1, 1, true, kUresDatum, 48), egyszerusitettNelkul, false},
      {"ended casual work left out even with ended ones", Jogviszony(1, 1, true, "2014.03.01", 48),
       {true, false, true}, false},
  };
  kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {Dolgozo(1)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only last year's relationship needs rewriting between the cases: each run replaces the whole
    // of this year's file, so nothing of the case before can be counted.
    kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA", {c.jv});
    Futtat(c.o);
    const auto jv = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
    ASSERT_EQ(jv.size(), c.atveve ? 1u : 0u);
    EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")).size(), c.atveve ? 1u : 0u);
    // An empty leave date is written as the blank date.
    if (c.atveve) {
      EXPECT_EQ(jv[0].kilep, c.jv.kilep.empty() ? std::string(kUresDatum) : c.jv.kilep);
    }
  }
}

TEST_F(EvNyitas, JobEntriesEndedBeforeTheYearAreDroppedAndTheRestRenumberedWithTheirWageItems) {
  TeljesElozoEv();
  Futtat();

  const auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  ASSERT_EQ(m.size(), 4u);  // 1/1 entries 2 and 3, 12/1, 4/1
  EXPECT_EQ(m[0].munkakor, "Munka 2");
  // Two numberings are checked side by side. JVMssz starts again at 1 within each relationship,
  // while egyediSsz runs through the whole file: the four entries get JVMssz 1, 2, 1, 1 and
  // egyediSsz 1, 2, 3, 4.
  EXPECT_EQ(m[0].JVMssz, 1);
  EXPECT_EQ(m[0].egyediSsz, 1);
  EXPECT_EQ(m[1].munkakor, "Munka 3");
  EXPECT_EQ(m[1].JVMssz, 2);
  EXPECT_EQ(m[1].egyediSsz, 2);
  EXPECT_EQ(m[2].ssz, 12);
  EXPECT_EQ(m[2].egyediSsz, 3);
  EXPECT_EQ(m[3].ssz, 4);
  EXPECT_EQ(m[3].JVMssz, 1);
  EXPECT_EQ(m[3].egyediSsz, 4);

  const auto bt = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
  ASSERT_EQ(bt.size(), 3u);  // the first entry's line dropped, casual work's not taken
  // The item of old entry 2 now points at entry 1 and that of old entry 3 at entry 2; a number
  // left as it was would tie the wage item to another job or to none.
  EXPECT_EQ(bt[0].kod, "1102    ");
  EXPECT_EQ(bt[0].JVMssz, 1);
  EXPECT_EQ(bt[1].kod, "1103    ");
  EXPECT_EQ(bt[1].JVMssz, 2);
  EXPECT_EQ(bt[2].kod, "1105    ");
  const auto tilt = kit::ReadRecords<JRtype>(EvFajl("BERTILTO.DTA"));
  ASSERT_EQ(tilt.size(), 1u);
  EXPECT_EQ(tilt[0].JVMssz, 2);

  // Without the wage tables the files are emptied all the same.
  Futtat({false, true, false});
  EXPECT_TRUE(Ures(EvFajl("BERTABLA.DTA")));
  EXPECT_TRUE(Ures(EvFajl("BERTILTO.DTA")));
  // Leaving out the wage tables affects those two files alone: the job entries are taken as
  // before.
  EXPECT_EQ(kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).size(), 4u);
}

TEST_F(EvNyitas, EmployeesLeaveRecordsBankAccountsFundsAndTheNextCode) {
  TeljesElozoEv();
  const EvNyitasEredmeny e = Futtat();

  // Employee 1 has two relationships: it stands once, with one set of leave records.
  const auto d = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  // The order is that of last year's file, not of the codes: 12 stays ahead of 4.
  EXPECT_EQ(Kodok(d), (std::vector<int32_t>{1, 12, 4}));
  EXPECT_EQ(kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).size(), 4u);
  const auto sz = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"));
  ASSERT_EQ(sz.size(), 3u);
  EXPECT_EQ(sz[0].alapszab, 20);
  EXPECT_EQ(sz[1].alapszab, 22);
  EXPECT_EQ(sz[2].alapszab, 23);

  // Grouped by the new employee file; the one that ran out in 2014 and those of employees not
  // taken are dropped.
  const auto b = kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA"));
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].szla, "1-márciusig");
  EXPECT_EQ(b[1].szla, "4-nyitott");
  EXPECT_EQ(e.bankszamlak, 2);

  // This file is copied whole and not filtered by person: its one record belongs to employee 2,
  // who is not taken, and it is still there.
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGNYP.DTA")), kit::ReadBytes(elozo + "/DOLGNYP.DTA"));
  EXPECT_TRUE(Ures(EvFajl("DOLGEGP.DTA")));

  const auto s = kit::ReadRecords<SSZCONFtype>(EvFajl("SSZCONF.DTA"));
  ASSERT_EQ(s.size(), 1u);
  // One above the highest employee code, 12 + 1, in place of the 5 that SetUp stored. Last year
  // has no SSZCONF.DTA in this test, so the 42 below can only come from this year's own record.
  EXPECT_EQ(s[0].kovetkezo, 13);
  EXPECT_EQ(s[0].tartalek[0], 42);
  EXPECT_EQ(e.kovetkezoKod, 13);
}

// Last year's files are walked, not held whole: files of many blocks whose records lie in another
// order than the relationships' (employees from the highest code down, each one's leave records
// apart) still come out in the relationships' order, each record whole.
TEST_F(EvNyitas, FilesOfManyBlocksInAnotherOrderComeOutInTheRelationshipsOrder) {
  constexpr int kDb = 300;  // some 340 KB of employees: several of the reader's blocks
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<DOLGSZABtype> szabadsagok;
  for (int k = kDb; k >= 1; --k) dolgozok.push_back(Dolgozo(k, "Név " + std::to_string(k)));
  for (int k = 1; k <= kDb; ++k) jogviszonyok.push_back(Jogviszony(k, 1));
  // Two rounds put the records of one employee 300 places apart, with k in the first round and
  // 1000 + k in the second, so the value tells both the owner and the round.
  for (int kor = 0; kor < 2; ++kor)
    for (int k = kDb; k >= 1; --k) szabadsagok.push_back(Szab(k, 1000 * kor + k));
  kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", dolgozok);
  kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA", jogviszonyok);
  kit::WriteRecords<DOLGSZABtype>(elozo + "/DOLGSZAB.DTA", szabadsagok);

  Futtat();

  const auto d = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  ASSERT_EQ(d.size(), static_cast<size_t>(kDb));
  const auto sz = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"));
  ASSERT_EQ(sz.size(), static_cast<size_t>(2 * kDb));
  for (int k = 1; k <= kDb; ++k) {
    EXPECT_EQ(d[k - 1].ssz, k);
    EXPECT_EQ(d[k - 1].vez_nev1, "Név " + std::to_string(k));
    // Each employee's pair must now stand together with the rounds in their old order. For k = 3
    // these are places 4 and 5, holding 3 and 1003.
    EXPECT_EQ(sz[2 * (k - 1)].alapszab, k);
    EXPECT_EQ(sz[2 * (k - 1) + 1].alapszab, 1000 + k);
  }
}

TEST_F(EvNyitas, SettingsFilesAreCopiedWholeOnlyWhenTheyExist) {
  kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {Dolgozo(1)});
  kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA", {Jogviszony(1, 1)});
  // Each file is filled with a byte value of its own, so a copy that landed under the wrong name
  // would show. CONFIG.DTA and KONT2014.DTA exist last year only; ABEVCONF.DTA and MSZAMOK.DTA
  // exist this year only and must be left as they are.
  kit::WriteBytes(elozo + "/CONFIG.DTA", std::vector<uint8_t>(284, 7));
  kit::WriteBytes(elozo + "/KONT2014.DTA", std::vector<uint8_t>(157 * 2, 3));
  kit::WriteBytes(EvFajl("ABEVCONF.DTA"), std::vector<uint8_t>(1088, 1));
  kit::WriteBytes(EvFajl("MSZAMOK.DTA"), {9, 9, 9});

  Futtat();

  EXPECT_EQ(kit::ReadBytes(EvFajl("CONFIG.DTA")), std::vector<uint8_t>(284, 7));
  EXPECT_EQ(kit::ReadBytes(EvFajl("KONT2015.DTA")), std::vector<uint8_t>(157 * 2, 3));
  EXPECT_EQ(kit::ReadBytes(EvFajl("ABEVCONF.DTA")), std::vector<uint8_t>(1088, 1));
  EXPECT_EQ(kit::ReadBytes(EvFajl("MSZAMOK.DTA")), (std::vector<uint8_t>{9, 9, 9}));
}

TEST_F(EvNyitas, AMissingPreviousYearIsReportedAndNothingChanges) {
  std::filesystem::remove_all(platform::Cp1250ToUtf8(elozo));
  // The lock the decision is taken under is no data.
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  bool mentve = false;
  EXPECT_THROW(SVXAtvetel({}, [&] { mentve = true; }), EvNyitasHiba);
  // The two smaller take-overs, bank accounts and funds, refuse in the same way as the full one.
  EXPECT_THROW(ElozoEviBankok(), EvNyitasHiba);
  EXPECT_THROW(ElozoEviPenztarak(), EvNyitasHiba);
  EXPECT_FALSE(mentve);
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
  // Looking for last year's files must not bring its folder into being, or the next opening would
  // find a folder there.
  EXPECT_FALSE(platform::os::DirExists(elozo));
}

// The January labour report of a company with no 2014 looks for December's closing days and
// makes no folder; the year opening after it finds no previous year. Nor is a previous year a
// folder whose employee or relationship file holds no record: taken over, this year's 1 employee,
// 1 relationship and 1 wage-table line would be emptied, with OK. Each is refused before the
// safety step, naming what is missing, and nothing changes; with both files holding records
// the take-over runs (1 employee, 1 relationship).
TEST_F(EvNyitas, NoPreviousYearIsDecidedByItsEmployeeAndRelationshipRecords) {
  std::filesystem::remove_all(platform::Cp1250ToUtf8(elozo));
  MunkaDatum = "2015.02.05";
  HaviStatOpciok jelentes;
  jelentes.honap = 1;
  jelentes.datum = "2015.02.05";
  HaviStat(jelentes);
  EXPECT_FALSE(platform::os::DirExists(elozo));
  struct Eset {
    const char* nev;
    std::function<void()> elozoEv;
    std::string uzenet;  // empty: taken over
  };
  // The start of the refusal text; each case adds the quoted paths of the files without records.
  // With employees present and relationships absent, only JOGVISZ.DTA is named.
  const std::string hianyzik = "Az előző év (2014) adatai között nincsenek dolgozók és jogviszonyok (";
  const Eset esetek[] = {
      {"after the January labour report: no folder", [] {}, "Nem található az előző év (2014) adatkönyvtára"},
      {"an empty folder", [&] { platform::os::MakeDir(elozo); }, hianyzik + "\"" + elozo + "/DOLGOZOK.DTA\", \"" + elozo + "/JOGVISZ.DTA\""},
      {"empty files", [&] {
         platform::os::MakeDir(elozo);
         kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {});
         kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA", {});
       }, hianyzik + "\"" + elozo + "/DOLGOZOK.DTA\", \"" + elozo + "/JOGVISZ.DTA\""},
      {"employees without relationships", [&] {
         platform::os::MakeDir(elozo);
         kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {Dolgozo(1)});
       }, hianyzik + "\"" + elozo + "/JOGVISZ.DTA\""},
      {"both hold records", [&] {
         platform::os::MakeDir(elozo);
         kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {Dolgozo(1)});
         kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA", {Jogviszony(1, 1)});
       }, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Every case starts without the folder and builds its own state, so files of the case before
    // cannot fill a gap.
    std::filesystem::remove_all(platform::Cp1250ToUtf8(elozo));
    e.elozoEv();
    const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
    bool mentve = false;
    if (e.uzenet.empty()) {
      const EvNyitasEredmeny r = SVXAtvetel({}, [&] { mentve = true; });
      EXPECT_TRUE(mentve);
      EXPECT_EQ(r.dolgozok, 1);
      EXPECT_EQ(r.jogviszonyok, 1);
      EXPECT_EQ(Kodok(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"))), std::vector<int32_t>{1});
      continue;
    }
    for (const std::function<void()>& atvetel : std::vector<std::function<void()>>{
             [&] { SVXAtvetel({}, [&] { mentve = true; }); }, [] { ElozoEviBankok(); }, [] { ElozoEviPenztarak(); }}) {
      try {
        atvetel();
        // ADD_FAILURE records the failure without leaving the test, so the remaining take-overs
        // and cases still run.
        ADD_FAILURE() << "taken over";
      } catch (const EvNyitasHiba& h) {
        EXPECT_NE(std::string(h.what()).find(e.uzenet), std::string::npos) << h.what();
        // Besides the reason, the message must say that the data of 2015 is unchanged, which the
        // snapshot comparison below confirms on the disk.
        EXPECT_NE(std::string(h.what()).find("a 2015. év adatai változatlanok"), std::string::npos) << h.what();
      }
    }
    EXPECT_FALSE(mentve);
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
  }
}

TEST_F(EvNyitas, TheSafetyStepRunsBeforeTheFirstWriteAndItsFailureChangesNothing) {
  TeljesElozoEv();
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  int irasok = 0;
  // Counts the operations that change files, leaving out those on the lock file. It returns 0 in
  // each case because it only observes and lets the operation go on.
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    if (ut.find("SALVIX.LCK") != std::string::npos) return 0;
    if (op == platform::os::Op::Write || op == platform::os::Op::Create || op == platform::os::Op::Rename ||
        op == platform::os::Op::Truncate || op == platform::os::Op::Remove)
      ++irasok;
    return 0;
  });
  // Starts at -1 so that a safety step that never ran cannot pass for one that ran before any
  // write: the value must become exactly 0.
  int irasokMenteskor = -1;
  EXPECT_THROW(SVXAtvetel({}, [&] {
                 irasokMenteskor = irasok;
                 throw std::runtime_error("Nem sikerült a biztonsági mentés!");
               }),
               std::runtime_error);
  platform::os::ClearFaults();
  // Only the lock file (the lock holder's line) is written before it.
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
  EXPECT_EQ(irasokMenteskor, 0);
  EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")).size(), 1u);

  // A safety step that passes lets the take-over through.
  bool mentve = false;
  SVXAtvetel({}, [&] {
    mentve = true;
    // Read from inside the safety step: the old employee is still on the disk, so a backup made at
    // this point holds the year as it was before the opening.
    EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"))[0].vez_nev1, "Régi");
  });
  EXPECT_TRUE(mentve);
  EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")).size(), 3u);
}

TEST_F(EvNyitas, TakeOverFaultSweep) {
  TeljesElozoEv();
  // Adds a settings file, so the sweep also breaks off a plain copy and not just the files built
  // record by record.
  kit::WriteBytes(elozo + "/CONFIG.DTA", std::vector<uint8_t>(284, 7));
  // The fields are the name, the folder compared, the file left out of the comparison, the
  // operation and the step that finishes a pending change after a fault. The kill sweep recovers
  // through FelbehagyottMunkakRendezese instead.
  kit::FaultSweep s{"year opening", {CegUtvonal()}, {"SALVIX.LCK"}, [] { SVXAtvetel({}, [] {}); },
                    [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(r.consistent, r.cases) << ::testing::PrintToString(r.faults);
  // Without a lower limit the equality above would also hold for a sweep that tried nothing, 0 of
  // 0.
  EXPECT_GT(r.cases, 10);
}

// An opening over a year that already holds what it would write, with one file touched in one
// way, brings every file back to the same bytes: a file left alone, a record written in place, a
// longer file cut back, a shorter one filled up.
TEST_F(EvNyitas, ASecondOpeningOverAlmostTheSameYearEndsInTheSameBytes) {
  TeljesElozoEv();
  Futtat();
  const std::vector<std::string> fajlok = {"DOLGOZOK.DTA", "JOGVISZ.DTA",  "JOGVMUNK.DTA", "BERTABLA.DTA",
                                           "BERTILTO.DTA", "DOLGSZAB.DTA", "DOLGBANK.DTA", "SSZCONF.DTA"};
  std::map<std::string, std::vector<uint8_t>> elso;
  for (const auto& f : fajlok) elso[f] = kit::ReadBytes(EvFajl(f));
  // The edits below need this much: one flips byte 60 of the job entries, another cuts a whole
  // record off the leave file and must leave at least one behind.
  ASSERT_GE(elso["JOGVMUNK.DTA"].size(), 2u * JVMtype::kSize);
  ASSERT_GE(elso["DOLGSZAB.DTA"].size(), 2u * DOLGSZABtype::kSize);
  struct Eset {
    const char* nev;
    const char* fajl;
    std::function<void(std::vector<uint8_t>&)> rontas;
  };
  // Each case spoils one file after the first opening. The extra wage item is a copy of the first
  // one added at the end, so 3 records become 4; cutting the last leave record turns 3 into 2.
  const Eset esetek[] = {
      {"nothing touched", "DOLGOZOK.DTA", [](std::vector<uint8_t>&) {}},
      {"one job title changed", "JOGVMUNK.DTA", [](std::vector<uint8_t>& b) { b[60] ^= 1; }},  // in "munkakor"
      {"one wage item more", "BERTABLA.DTA",
       [](std::vector<uint8_t>& b) { b.insert(b.end(), b.begin(), b.begin() + JRtype::kSize); }},
      {"the last leave record missing", "DOLGSZAB.DTA", [](std::vector<uint8_t>& b) { b.resize(b.size() - DOLGSZABtype::kSize); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<uint8_t> b = elso[e.fajl];
    e.rontas(b);
    kit::WriteBytes(EvFajl(e.fajl), b);
    Futtat();
    for (const auto& f : fajlok) EXPECT_EQ(kit::ReadBytes(EvFajl(f)), elso[f]) << f;
    // The change must be closed as well as written: a pending one would be taken up again later by
    // the recovery.
    EXPECT_FALSE(FuggoValtozasVan(CegUtvonal()));
  }
}

TEST_F(EvNyitas, BankAccountsAloneFollowTheYearsEmployeesOnceEach) {
  TeljesElozoEv();
  // Here this year's own employee file decides, not last year's relationships. Employee 2's
  // account is therefore taken although the full opening drops it, and employee 4, listed twice,
  // gets the account once.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(4), Dolgozo(2), Dolgozo(4)});
  EXPECT_EQ(ElozoEviBankok(), 2);
  const auto b = kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA"));
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].szla, "4-nyitott");
  EXPECT_EQ(b[1].szla, "2-nincs átvéve");
}

// --- The window ---

class EvNyitasAblak : public EvNyitas {
 protected:
  // The window reaches the safety backup and the leave adjustment through two replaceable
  // functions. Counters stand in for them here, so a test can tell whether and how often each was
  // called without a real backup being made.
  void SetUp() override {
    EvNyitas::SetUp();
    TeljesElozoEv();
    auto& f = ui::Ablak<TAdatImportForm>();
    f.biztonsagiMentes = [this] { ++mentesek; };
    f.szabadsagAllitas = [this](const std::function<void(int)>&) { ++szabadsag; };
  }
  int mentesek = 0, szabadsag = 0;
};

TEST_F(EvNyitasAblak, RunsAfterBothQuestionsAndClosesWithTheLeaveAdjustmentWhenAsked) {
  // One answer is enough: the question about leaving out simplified employment comes up only when
  // its box is unticked, and here it stays ticked.
  h::QueueYes();
  const int eredmeny = kit::Drive<TAdatImportForm>([](TAdatImportForm& f) {
    EXPECT_EQ(f.Caption, "Adatok importálása Salvix2014-ből");
    EXPECT_FALSE(f.CBdrlista.IsVisible());
    EXPECT_FALSE(f.CBkilepettetis.Checked);
    EXPECT_TRUE(f.CBamkonyves.Checked);
    EXPECT_TRUE(f.CBbertabla.Checked);
    h::Check(f.CBszabAllitas, true);
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(eredmeny, ui::mrOk);
  EXPECT_TRUE(h::WasShownContaining("CSILLAGGAL JELÖLT DOLGOZÓK ADATAIT MÓDOSÍTOTTA"));
  EXPECT_TRUE(kit::AskedWithNemUnderEnter(" Egészen biztosan felülírhatom a 2015. évi adatokat az importálttal?"));
  EXPECT_EQ(mentesek, 1);
  // The adjustment runs because its box was ticked; the test with the absent folder expects 0.
  EXPECT_EQ(szabadsag, 1);
  EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")).size(), 3u);
  EXPECT_TRUE(kit::AllAnswered());
}

// Texts of last year that typing refuses now (a pasted line end, a page break, a TAB) come over
// byte for byte, and once the opening is done one message names each person and field to mend.
// An opening without such texts says nothing of them.
TEST_F(EvNyitasAblak, TextsOfBeforeTheRuleComeOverAsTheyWereAndAreNamed) {
  // Three control characters in three records: a line end, a page break and, in the town of the
  // third, a TAB. The accented letters are there to show that text outside ASCII is not reported
  // by itself.
  DOLGOZOKtype kovacs = Dolgozo(1, "Kovács\r\n"), nagy = Dolgozo(12, "Nagy\x0C"), szabo = Dolgozo(4, "Szabó");
  szabo.all_varos = "Győr\tIfj.";
  szabo.szulhely = "Pécs";
  kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {kovacs, Dolgozo(2), Dolgozo(3), nagy, szabo});
  h::QueueYes();
  kit::Drive<TAdatImportForm>([](TAdatImportForm& f) { h::Click(f.RendbenGomb); });
  // Compares the whole list, so a second message would fail too. The people appear in the order of
  // the new employee file, 1, 12, 4, with the control characters spelled out to make them visible.
  EXPECT_EQ(h::Messages(),
            std::vector<std::string>{
                "Ezek a dolgozói adatok korábban kerültek be, és olyan karaktert tartalmaznak, amelyet a program ma már "
                "nem fogad el beírva. Átvettem őket változatlanul; kérem, javítsa ki őket a dolgozó adatlapján:\n"
                "1 Kovács<CR><LF> Anna: \"Dolgozó neve (vezetéknév)\" (\"Kovács<CR><LF>\") vezérlőkaraktert tartalmaz\n"
                "12 Nagy<0x0C> Anna: \"Dolgozó neve (vezetéknév)\" (\"Nagy<0x0C>\") vezérlőkaraktert tartalmaz\n"
                "4 Szabó Anna: \"Állandó lakás (Város)\" (\"Győr<TAB>Ifj.\") vezérlőkaraktert tartalmaz"});
  // Taken as they were: the employees' records are last year's bytes.
  const auto d = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].vez_nev1, "Kovács\r\n");
  EXPECT_EQ(d[1].vez_nev1, "Nagy\x0C");
  EXPECT_EQ(d[2].all_varos, "Győr\tIfj.");
  EXPECT_TRUE(kit::AllAnswered());

  // Clears the messages of the first run, which would otherwise make the check for an empty list
  // fail, and the next line puts back last year's files without such texts.
  h::Reset();
  TeljesElozoEv();
  h::QueueYes();
  kit::Drive<TAdatImportForm>([](TAdatImportForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_TRUE(h::Messages().empty()) << testing::PrintToString(h::Messages());
}

TEST_F(EvNyitasAblak, UntickingSimplifiedEmploymentAndAnsweringNoChangesNothing) {
  // The lock file is not left out of this snapshot: a "Nem" has to stop the window before even
  // that is touched.
  const auto elotte = kit::TakeSnapshot({W});
  h::QueueNo();
  kit::Drive<TAdatImportForm>([](TAdatImportForm& f) {
    h::Check(f.CBamkonyves, false);
    h::Click(f.RendbenGomb);
    // After "Nem" the window is still open, so the test has to close it itself for Drive to
    // return.
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Biztosan ne vegyem át az egyszerűsített foglalkoztatottakat?"));
  EXPECT_FALSE(h::WasShownContaining("Egészen biztosan"));
  EXPECT_EQ(mentesek, 0);
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W})), "");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(EvNyitasAblak, AMissingPreviousYearIsToldAndTheWindowStaysOpen) {
  std::filesystem::remove_all(platform::Cp1250ToUtf8(elozo));
  h::QueueYes();
  kit::Drive<TAdatImportForm>([](TAdatImportForm& f) {
    h::Click(f.RendbenGomb);
    // No modal result means the window was not closed by the refusal, so the user can read the
    // message and leave with the close button.
    EXPECT_EQ(f.ModalResult, ui::mrNone);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(h::WasShownContaining("Nem található az előző év (2014) adatkönyvtára"));
  EXPECT_EQ(mentesek, 0);
  EXPECT_EQ(szabadsag, 0);
  // The one record is employee 77 from SetUp: this year's data survived the refusal.
  EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")).size(), 1u);
}

}  // namespace

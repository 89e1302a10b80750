/*
 * Tests the life of an employment relationship record: building its identifier, recording,
 * changing, deleting and listing it, and the windows that do this for the user. The tests put
 * record files into a fresh company directory, call a function or drive a window, then read the
 * files, the log and the shown messages back. Window tests register a handler for each nested
 * window before the click that opens it, because that window runs inside the click. Global records
 * such as DOLGOZOKrek carry the current employee into the windows, so they must be set before a
 * window is driven.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/files/SajatPeldanyFajl.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/jobentries/TJVMlapForm.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "masterdata/relationships/TJVfoglForm.h"
#include "masterdata/relationships/TJVform.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "masterdata/relationships/TJVvalForm.h"

namespace h = ui::headless;

namespace {

// Builds the record from the defaults in the global DOLGOZOKrek, so a call overwrites whatever
// that record held. A test that needs a current employee has to assign DOLGOZOKrek after its last
// call of this helper.
DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, int nyFajta = 0) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = "Anna";
  d.szulido = UresDatum;
  d.ny_fajta = nyFajta;
  return d;
}

// Resets the global JOGVISZrek on the way, just as Dolgozo does with its own record. The entry
// date and the start of validity are both 2015.03.01 whatever date the identifier contains, so
// tests can vary the identifier alone.
JVtype Jv(int32_t ssz, int32_t jvssz, const std::string& azon = "0-20-150301-001", int jelleg = 0) {
  JOGVISZalapertek();
  JVtype j = JOGVISZrek;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.azon = azon;
  j.jelleg = jelleg;
  j.belep = "2015.03.01";
  j.JVkezd = "2015.03.01";
  return j;
}

// An open-ended job entry built without touching the global records. The three numbers are what
// the tests use to tell which entries were moved and which stayed.
JVMtype Munka(int32_t ssz, int32_t jvssz, int32_t JVMssz) {
  JVMtype m;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = JVMssz;
  m.JVMkezd = "2015.01.01";
  m.JVMvege = UresDatum;
  return m;
}

// A payroll month record of `meret` bytes naming employee `ssz` and relationship `jvssz`.
void HaviFajl(const std::string& nev, int meret, int32_t ssz, int32_t jvssz) {
  // Only the two numbers are filled in, at offsets 0 and 4, and the rest stays zero. The size
  // therefore has to be at least 8, and the callers pass one fixed size for each kind of month
  // file.
  std::vector<uint8_t> r(static_cast<size_t>(meret), 0);
  rec::PutI32(r.data(), ssz);
  rec::PutI32(r.data() + 4, jvssz);
  kit::WriteBytes(EvFajl(nev), r);
}

// Returns the log texts in file order without their trailing padding. A log that has no path yet
// or was never created gives an empty list, so tests can call this before anything was logged. A
// text of spaces alone becomes an empty string, since npos plus one is zero.
std::vector<std::string> Naplo() {
  std::vector<std::string> t;
  if (HNfile.Path().empty() || !kit::Exists(HNfile.Path())) return t;
  for (const HNtype& r : kit::ReadRecords<HNtype>(HNfile.Path())) t.push_back(r.szoveg.substr(0, r.szoveg.find_last_not_of(" ") + 1));
  return t;
}

class Jogviszonyok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    // The sheet test expects this amount to appear as 122000 in EjarAlap when CBj_teny is switched
    // on.
    GarantaltBer = 122000;
    JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  }
  std::string JvFajl() { return EvFajl("JOGVISZ.DTA"); }
};

}  // namespace

// --- Kinds and identifier ---

TEST_F(Jogviszonyok, KindTextsAndInsuranceCodes) {
  EXPECT_EQ(JellegSzoveg(0), "Főfoglalkozású munkaviszony (20) 0");
  EXPECT_EQ(BiztKodJellegbol(0), "20");
  EXPECT_EQ(BiztKodJellegbol(47), "60");  // differs from its caption
  EXPECT_EQ(BiztKodJellegbol(55), "17");
  // Kind 55 is the last one with a code; 56 and -1 lie outside the table and must give an empty
  // text instead of being used as an index.
  EXPECT_EQ(BiztKodJellegbol(56), "");
  EXPECT_EQ(BiztKodJellegbol(-1), "");
}

TEST_F(Jogviszonyok, IdentifierGeneration) {
  // The higher serial comes first for employee 7, so taking the last record's serial would give
  // 003 instead of 006. Serial 009 belongs to employee 8 and must not count.
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1, "0-20-150301-005"), Jv(7, 2, "0-20-150301-002"), Jv(8, 1, "0-20-150301-009")});
  struct Case {
    const char* name;
    int32_t ssz;
    int ny, jelleg;
    const char* belep;
    bool uj;
    const char* tarolt;
    bool uzenet;
  } cases[] = {
      {"first relationship of the employee", 1, 0, 0, "2015.03.01", true, "0-20-150301-001", false},
      {"highest serial wins, not the last record's", 7, 0, 0, "2015.03.01", true, "0-20-150301-006", true},
      {"an existing record keeps serial 1", 7, 0, 0, "2015.03.01", false, "0-20-150301-001", false},
      {"pension status 10 is stored as A", 1, 10, 0, "2015.03.01", true, "A-20-150301-001", false},
      {"pension status 3", 1, 3, 4, "2015.04.15", true, "3-41-150415-001", false},
      {"simplified employment has no date or serial", 7, 0, 48, "2015.03.01", true, "0-60-000000-000", false},
      {"blank entry date keeps the identifier", 1, 0, 0, "    .  .  ", true, "régi", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The identifier is put together from the pension status, the insurance code of the kind, the
    // entry date as YYMMDD and a serial: status 3, kind 4 and 2015.04.15 give 3-41-150415-001. The
    // flag is expected only where existing relationships pushed the serial past 001.
    const auto j = FoglKodGen(c.ssz, c.ny, c.jelleg, c.belep, c.uj, "régi", JvFajl());
    EXPECT_EQ(j.tarolt, c.tarolt);
    EXPECT_EQ(j.sorszamValtozott, c.uzenet);
  }
  EXPECT_EQ(FoglKodKijelzes("0-20-150301-001"), "0 -20-150301-001");
  EXPECT_EQ(FoglKodKijelzes("A-20-150301-001"), "10-20-150301-001");
  EXPECT_EQ(FoglKodTarolas("10-20-150301-001"), "A-20-150301-001");
}

TEST_F(Jogviszonyok, RecordButtonNeedsANonZeroIdentifier) {
  // A form with nothing but zeros, blanks or no text at all cannot be recorded. Simplified
  // employment has zeros for date and serial too, but its 60 is enough to make it recordable.
  EXPECT_FALSE(AzonositoRogzitheto("0 -00-000000-000"));
  EXPECT_FALSE(AzonositoRogzitheto("  -  -      -   "));
  EXPECT_FALSE(AzonositoRogzitheto(""));
  EXPECT_TRUE(AzonositoRogzitheto("0 -20-150301-001"));
  EXPECT_TRUE(AzonositoRogzitheto("0 -60-000000-000"));
}

// --- Recording ---

TEST_F(Jogviszonyok, NewRelationshipTakesNumberAboveTheEmployeesHighestAndRefusesAnActiveDuplicate) {
  // Employee 7 has numbers 1, 2 and 5, so the next is 6: the gap at 3 is not refilled, and the 8
  // of employee 9 has no influence. The number passed in is 0 and is set by the recording.
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1, "0-20-150101-001"), Jv(9, 8), Jv(7, 2, "0-20-150101-002"),
                          Jv(7, 5, "0-20-150101-003")});
  JVtype uj = Jv(7, 0, "0-20-150301-004");
  // Position -1 asks for a new record; on success it becomes the index of the record written, here
  // 4 behind the four existing ones.
  int64_t poz = -1;
  EXPECT_EQ(JogviszonyRogzites(uj, poz), JogviszonyRogzitesEredmeny::Felveve);
  EXPECT_EQ(uj.jvssz, 6);
  EXPECT_EQ(poz, 4);
  EXPECT_EQ(Naplo().back(), "Jogviszony felvitele: (7/6) 0 -20-150301-004");

  JVtype dupla = Jv(7, 0, "0-20-150101-002");
  poz = -1;
  EXPECT_EQ(JogviszonyRogzites(dupla, poz), JogviszonyRogzitesEredmeny::MarLetezik);
  EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl()).size(), 5u);

  // Another employee's identifier, and an inactive one, are no duplicates.
  JVtype masik = Jv(3, 0, "0-20-150101-001");
  poz = -1;
  EXPECT_EQ(JogviszonyRogzites(masik, poz), JogviszonyRogzitesEredmeny::Felveve);
  EXPECT_EQ(masik.jvssz, 1);
  // The inactive relationship does not block its identifier from being used again, but its number
  // 7 still counts as taken, so the new one gets 8.
  JVtype inaktiv = Jv(7, 7, "0-20-150101-009");
  inaktiv.aktiv = false;
  auto jvk = kit::ReadRecords<JVtype>(JvFajl());
  jvk.push_back(inaktiv);
  kit::WriteRecords<JVtype>(JvFajl(), jvk);
  JVtype ujra = Jv(7, 0, "0-20-150101-009");
  poz = -1;
  EXPECT_EQ(JogviszonyRogzites(ujra, poz), JogviszonyRogzitesEredmeny::Felveve);
  EXPECT_EQ(ujra.jvssz, 8);

  // Simplified employment all share one identifier.
  for (int i = 0; i < 2; ++i) {
    JVtype e = Jv(7, 0, "0-60-000000-000", 48);
    poz = -1;
    EXPECT_EQ(JogviszonyRogzites(e, poz), JogviszonyRogzitesEredmeny::Felveve);
  }
  // The four records at the start, three accepted new ones, the inactive one written directly and
  // two of simplified employment make ten; the refused duplicate added nothing.
  EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl()).size(), 10u);
}

TEST_F(Jogviszonyok, ChangeIsWrittenOverTheSameRelationshipFoundAgain) {
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 2), Jv(7, 1)});  // moved since the list said record 0
  // Holds the record as it was read, which the write-back receives next to the edited one and the
  // position.
  OlvasottRekord<JVtype> olvasott;
  olvasott.Olvasva(Jv(7, 1));
  JVtype r = Jv(7, 1);
  r.tavdij = 80;
  // Position 0 is out of date and now holds relationship 2. The write-back has to look for
  // employee 7, relationship 1, correct the position to 1 and leave record 0 with its default of
  // 100.
  int64_t poz = 0;
  EXPECT_EQ(JogviszonyVisszairas(r, poz, olvasott), VisszairasEredmeny::Irva);
  EXPECT_EQ(poz, 1);
  EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl())[1].tavdij, 80);
  EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl())[0].tavdij, 100);
  // A relationship that is no longer in the file is reported as gone. It is not appended again and
  // not logged, so the log below still holds just the one change.
  JVtype nincs = Jv(7, 9);
  olvasott.Olvasva(nincs);
  poz = 0;
  EXPECT_EQ(JogviszonyVisszairas(nincs, poz, olvasott), VisszairasEredmeny::Eltunt);
  EXPECT_EQ(Naplo(), std::vector<std::string>{"Jogviszony módosítása: (7) 0 -20-150301-001"});
}

// --- Deletion ---

TEST_F(Jogviszonyok, RelationshipNamedByAMonthIsNotDeletedAndTheFirstMonthIsNamed) {
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1)});
  // The wage file names the relationship in March and the time file in January. The refusal must
  // give the earliest month over both sets of files, which is 1.
  HaviFajl("BERJ03.DTA", 672, 7, 1);
  HaviFajl("HMID01.DTA", 1824, 7, 1);
  HaviFajl("HMID02.DTA", 1824, 7, 2);  // another relationship of the employee
  const auto e = JogviszonyTorles(0, 7, 1);
  EXPECT_EQ(e.allapot, JogviszonyTorlesEredmeny::Rogzitett);
  EXPECT_EQ(e.honap, 1);
  EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl()).size(), 1u);
  // A refused deletion must stop before anything is stored, so the file for deleted relationships
  // does not even come into being.
  EXPECT_FALSE(kit::Exists(EvFajl("TORLJOGV.DTA")));
  EXPECT_EQ(RogzitettHonap(7, 2), 2);
  EXPECT_EQ(RogzitettHonap(8, 1), 0);
  EXPECT_TRUE(kit::Exists(EvFajl("BERJ12.DTA")));  // missing months are created empty
}

TEST_F(Jogviszonyok, DeletingTheMiddleRelationshipMovesItAndItsJobEntriesIntoTheStores) {
  // The deleted record stands between two others and its job entries are scattered, so the test
  // also shows that the remaining records close up and keep their order.
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1), Jv(7, 2, "0-20-150301-002"), Jv(8, 1)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1), Munka(7, 2, 1), Munka(8, 1, 1), Munka(7, 2, 2)});
  const auto e = JogviszonyTorles(1, 7, 2);
  EXPECT_EQ(e.allapot, JogviszonyTorlesEredmeny::Torolve);
  // The file must really get shorter: two records of 408 bytes remain, with no leftover of the
  // third at the end.
  EXPECT_EQ(kit::FileLength(JvFajl()), 2 * 408);
  auto marad = kit::ReadRecords<JVtype>(JvFajl());
  EXPECT_EQ(marad[0].jvssz, 1);
  EXPECT_EQ(marad[1].ssz, 8);
  auto torolt = kit::ReadRecords<JVtype>(EvFajl("TORLJOGV.DTA"));
  ASSERT_EQ(torolt.size(), 1u);
  EXPECT_EQ(torolt[0].azon, "0-20-150301-002");
  auto tm = kit::ReadRecords<JVMtype>(EvFajl("TORLJOGVMUNK.DTA"));
  ASSERT_EQ(tm.size(), 2u);
  EXPECT_EQ(tm[1].JVMssz, 2);
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].ssz, 7);
  EXPECT_EQ(m[1].ssz, 8);
  EXPECT_EQ(Naplo().back(), "Jogviszony törlése: (7) 0-20-150301-002");
}

TEST_F(Jogviszonyok, DeletionStoppedAfterStoringIsFinishedWithoutDoublingTheStore) {
  // An earlier run moved the job entries and stored the relationship, then stopped.
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1), Jv(7, 2)});
  kit::WriteRecords<JVtype>(EvFajl("TORLJOGV.DTA"), {Jv(7, 2)});
  kit::WriteRecords<JVMtype>(EvFajl("TORLJOGVMUNK.DTA"), {Munka(7, 2, 1)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1)});
  // The relationship is already in the store but still in the live file, so this run only has the
  // removal left to do. Storing it again would leave two copies, which the counts of one below
  // would catch.
  EXPECT_EQ(JogviszonyTorles(1, 7, 2).allapot, JogviszonyTorlesEredmeny::Torolve);
  EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl()).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<JVtype>(EvFajl("TORLJOGV.DTA")).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<JVMtype>(EvFajl("TORLJOGVMUNK.DTA")).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).size(), 1u);
  // The same call once more finds nothing at that place or elsewhere, and says so instead of
  // deleting another record.
  EXPECT_EQ(JogviszonyTorles(1, 7, 2).allapot, JogviszonyTorlesEredmeny::NemTalalhato);
}

// --- Lists ---

TEST_F(Jogviszonyok, ListLinesOfTheEmployeeAndOfTheChooser) {
  JVtype a = Jv(7, 1);
  a.jvfajt = 9;
  JVtype b = Jv(7, 12, "0-60-000000-000", 48);
  b.aktiv = false;
  b.kilep = "2015.05.31";
  kit::WriteRecords<JVtype>(JvFajl(), {a, Jv(8, 1), b, Jv(99, 1)});
  auto l = JogviszonyLista(JvFajl(), 7);
  // Employee 8 and the orphan are left out. The number in brackets at the end of a line is the
  // record's index in the file, which lets a line lead back to its record.
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].sor,
            "  1 Főfoglalkozású munkaviszony (20)         2015.03.01            2015.03.01-           "
            "0 -20-150301-001 EKHO                       [0]");
  EXPECT_FALSE(l[0].jeloles);
  EXPECT_EQ(l[1].sor.substr(0, 24), " 12 Egyszerűsített fogla");
  EXPECT_TRUE(l[1].jeloles);  // inactive

  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(7, "Kovács"), Dolgozo(8, "Nagy")});
  // Zero as the last argument lists the relationships of all employees, and an employee number
  // narrows the list to that one. Relationships without an employee record are collected apart
  // instead of being listed.
  auto v = JogviszonyValasztoKeszites(JvFajl(), EvFajl("DOLGOZOK.DTA"), 0);
  ASSERT_EQ(v.tetelek.size(), 3u);
  EXPECT_EQ(v.tetelek[0].sor,
            "   7 Kovács Anna                    0-20-150301-001 2015.03.01     .  .   2015.03.01-    .  .   "
            "Főfoglalkozású munkaviszony              [0]");
  EXPECT_TRUE(v.tetelek[2].jeloles);  // left on 2015.05.31
  ASSERT_EQ(v.arvak.size(), 1u);       // employee 99 is missing
  EXPECT_EQ(v.arvak[0].ssz, 99);
  EXPECT_EQ(JogviszonyValasztoKeszites(JvFajl(), EvFajl("DOLGOZOK.DTA"), 8).tetelek.size(), 1u);
}

// --- Windows ---

TEST_F(Jogviszonyok, NewRelationshipLeftWithoutAJobEntryIsTold) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(7, "Kovács")});
  kit::Drive<TDRform>([&](TDRform& l) {
    h::Select(l.Lista, 0);
    h::OnShow<TJVform>([&](TJVform& jv) {
      h::OnShow<TJVlapForm>([&](TJVlapForm& f) {
        h::Select(f.CBjelleg, 0);
        h::Fill(f.EBelep, "20150301");
        h::Click(f.Eazon);
        h::Click(f.RogzitesGomb);
      });
      // Cancelling the job entry does not undo the relationship recorded just before it. The list
      // keeps its one line, and the user is told that the job entry is missing.
      h::OnShow<TJVMlapForm>([](TJVMlapForm& m) { h::Click(m.MegseGomb); });
      h::Click(jv.HozzaadGomb);
      EXPECT_EQ(jv.Lista.Items.Count(), 1);
      h::Click(jv.BezarasGomb);
    });
    h::Click(l.JVgomb);
  });
  EXPECT_TRUE(h::WasShownContaining("A jogviszonyhoz nincs munkaviszony bejegyzés rögzítve"));
}

TEST_F(Jogviszonyok, FirstAndSecondRelationshipThroughTheEmployeeList) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(7, "Kovács")});
  // Makes a handler with the checks that the first and second new sheet share: recording is
  // disabled until kind, entry date and identifier are given. The parameter is the identifier
  // expected to be generated, 001 the first time and 002 the second.
  auto lap = [](const char* megjelenik) {
    return [megjelenik](TJVlapForm& f) {
      EXPECT_EQ(f.Caption, "Jogviszony adatlapja (Kovács Anna)");
      EXPECT_FALSE(f.RogzitesGomb.Enabled);  // "0 -00-000000-000"
      h::Select(f.CBjelleg, 0);
      h::Fill(f.EBelep, "20150301");
      h::Click(f.Eazon);  // entering the identifier generates it
      EXPECT_EQ(f.Eazon.Text, megjelenik);
      EXPECT_EQ(f.EJVkezd.Text, "2015.03.01");  // validity follows the entry date
      EXPECT_TRUE(f.RogzitesGomb.Enabled);
    };
  };
  kit::Drive<TDRform>([&](TDRform& l) {
    h::Select(l.Lista, 0);
    ASSERT_TRUE(l.JVgomb.Enabled);
    h::OnShow<TJVform>([&](TJVform& jv) {
      EXPECT_EQ(jv.Caption, "Jogviszonyok kezelése (Kovács Anna)");
      EXPECT_EQ(jv.Lista.Items.Count(), 0);
      // The list is still empty, so modifying has no record to work on and must end in a message
      // without opening a sheet.
      h::Click(jv.ModositGomb);
      EXPECT_TRUE(h::WasShown("Először jelölje ki a listában, melyiket!"));
      h::OnShow<TJVlapForm>([&](TJVlapForm& f) {
        lap("0 -20-150301-001")(f);
        h::Click(f.RogzitesGomb);
      });
      // The new relationship's first job entry is edited at once.
      h::OnShow<TJVMlapForm>([](TJVMlapForm& m) {
        // The job entry has no number yet, so the sheet shows a word in its place; its start is
        // taken from the relationship just recorded.
        EXPECT_EQ(m.EJVMssz.Text, "ÚJ!");
        EXPECT_EQ(m.EErvKezd.Text, "2015.03.01");
        h::Select(m.CBmido, 1);
        h::Click(m.RogzitesGomb);
      });
      h::Click(jv.HozzaadGomb);
      ASSERT_EQ(jv.Lista.Items.Count(), 1);
      h::OnShow<TJVlapForm>([&](TJVlapForm& f) {
        lap("0 -20-150301-002")(f);
        EXPECT_TRUE(h::WasShown("Van már a dolgozónak jogviszonya, ezért a sorszámot megváltoztattam!"));
        f.Eazon.Text = "0 -20-150301-001";  // typed back over the serial
        // Assigning the text in code is followed by an explicit change event, so that the sheet
        // handles it as typed input before recording is tried.
        ui::input::Changed(f.Eazon);
        h::Click(f.RogzitesGomb);
        // The first is active: refused, and the sheet stays open with the input.
        EXPECT_TRUE(h::WasShown("Már létezik ez a jogviszonykód a listában és aktív!"));
        EXPECT_TRUE(f.Showing());
        EXPECT_EQ(f.Eazon.Text, "0 -20-150301-001");
        h::Click(f.MegseGomb);
      });
      h::Click(jv.HozzaadGomb);
      EXPECT_EQ(jv.Lista.Items.Count(), 1);
      // A copy gets its own identifier and number.
      h::Select(jv.Lista, 0);
      // A copy starts with an empty identifier mask, since keeping the original's would make it an
      // active duplicate. Entering the field generates serial 002, because 001 is in the file.
      h::OnShow<TJVlapForm>([&](TJVlapForm& f) {
        EXPECT_EQ(f.Eazon.Text, "  -  -      -   ");
        h::Click(f.Eazon);
        EXPECT_EQ(f.Eazon.Text, "0 -20-150301-002");
        h::Click(f.RogzitesGomb);
      });
      h::Click(jv.JVmasolasGomb);
      EXPECT_EQ(jv.Lista.Items.Count(), 2);
      h::Click(jv.BezarasGomb);
    });
    h::Click(l.JVgomb);
  });
  auto j = kit::ReadRecords<JVtype>(JvFajl());
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[0].azon, "0-20-150301-001");
  EXPECT_EQ(j[0].jvssz, 1);
  EXPECT_EQ(j[0].ssz, 7);
  EXPECT_EQ(j[1].azon, "0-20-150301-002");
  EXPECT_EQ(j[1].jvssz, 2);
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  ASSERT_EQ(m.size(), 1u);  // only the relationship that was added has its entry
  EXPECT_EQ(m[0].ssz, 7);
  EXPECT_EQ(m[0].jvssz, 1);
  EXPECT_EQ(m[0].JVMssz, 1);
  EXPECT_EQ(m[0].egyediSsz, 1);
  EXPECT_EQ(m[0].hetiora, 40);
  EXPECT_TRUE(h::WasShown("Van már a dolgozónak jogviszonya, ezért a sorszámot megváltoztattam!"));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Jogviszonyok, SimplifiedEmploymentGetsItsJobEntryWithoutTheEditor) {
  // The relationship window has no employee argument here and works with the one in DOLGOZOKrek.
  DOLGOZOKrek = Dolgozo(7, "Kovács");
  kit::Drive<TJVform>([](TJVform& jv) {
    h::OnShow<TJVlapForm>([](TJVlapForm& f) {
      // Without an identifier the grey button says what it waits for.
      EXPECT_FALSE(f.RogzitesGomb.Enabled);
      EXPECT_NE(f.RogzitesGomb.Hint.find("\"Alk. minősége kód\""), std::string::npos) << f.RogzitesGomb.Hint;
      // Choosing kind 48 is enough to fill in the fixed identifier, so recording becomes possible
      // at once, while the fields that do not apply to it are greyed out.
      h::Select(f.CBjelleg, 48);
      EXPECT_EQ(f.RogzitesGomb.Hint, "");
      EXPECT_EQ(f.Eazon.Text, "0 -60-000000-000");
      EXPECT_FALSE(f.EBelep.Enabled);
      EXPECT_FALSE(f.CBjvfajt.Enabled);
      EXPECT_TRUE(f.CBkulf_biz.Enabled);
      EXPECT_TRUE(f.CBaktiv.Enabled);
      EXPECT_FALSE(f.EEvesEHO.Enabled);
      EXPECT_FALSE(f.EJarFizASZ.Enabled);
      EXPECT_TRUE(f.RogzitesGomb.Enabled);
      h::Click(f.RogzitesGomb);
    });
    // No handler for the job entry sheet is registered: for this kind the entry is written
    // directly, with blank dates and egyediSsz 0, where the edited entry of the earlier test had
    // 1.
    h::Click(jv.HozzaadGomb);
    h::Click(jv.BezarasGomb);
  });
  auto j = kit::ReadRecords<JVtype>(JvFajl());
  ASSERT_EQ(j.size(), 1u) << kit::ShownLog();
  EXPECT_EQ(j[0].azon, "0-60-000000-000");
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].ssz, 7);
  EXPECT_EQ(m[0].jvssz, 1);
  EXPECT_EQ(m[0].JVMssz, 1);
  EXPECT_EQ(m[0].egyediSsz, 0);
  EXPECT_EQ(m[0].JVMkezd, UresDatum);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Jogviszonyok, SheetRulesOnLoadingAndChanging) {
  DOLGOZOKrek = Dolgozo(7, "Kovács");
  JVtype r = Jv(7, 1);
  r.tavdij = 45;
  // The percentage 45 makes the sheet ask a question while loading. Yes changes it to 100 and No
  // keeps 45; the record is written anew for each answer, since the previous round saved its own
  // changes.
  for (bool igen : {false, true}) {
    SCOPED_TRACE(igen ? "Yes" : "No");
    kit::WriteRecords<JVtype>(JvFajl(), {r});
    JOGVISZrek = r;
    // The answer must be queued before the window is driven, because the question comes up during
    // loading.
    if (igen) h::QueueYes();
    else h::QueueNo();
    kit::Drive<TJVlapForm>([igen](TJVlapForm& f) {
      f.pozicio = 0;
      EXPECT_EQ(f.Etavdij.Text, igen ? "100" : "45");
      EXPECT_FALSE(f.CBaktiv.Enabled);
      EXPECT_FALSE(f.CBEKHOhatar.Enabled);
      h::Select(f.CBjvfajt, 9);
      // The EKHO limit can be chosen only while kind 9 is selected; leaving that kind must also
      // reset the choice, or a hidden value would be saved with the record.
      EXPECT_TRUE(f.CBEKHOhatar.Enabled);
      h::Select(f.CBEKHOhatar, 2);
      h::Select(f.CBjvfajt, 0);
      EXPECT_EQ(f.CBEKHOhatar.ItemIndex, 0);  // "Válasszon!"
      h::Select(f.CBj_teny, 1);
      EXPECT_EQ(f.EjarAlap.Text, "122000");
      h::Select(f.CBj_teny, 0);
      EXPECT_FALSE(f.EjarAlap.Enabled);
      EXPECT_EQ(f.EjarAlap.Text, "0");
      h::Select(f.CBelsohazasfajta, 2);
      EXPECT_EQ(f.Eelsohazasosszeg.Text, "31250");
      h::Click(f.CBtobbesJV);
      // Kind 7 can be selected, but on leaving the field it is put back to 0 with a message, so
      // the retired value never reaches the file.
      h::Select(f.CBjvfajt, 7);
      h::Click(f.Etavdij);  // leaving the special kind with a retired value
      EXPECT_EQ(f.CBjvfajt.ItemIndex, 0);
      h::Click(f.RogzitesGomb);
    });
    EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl())[0].tavdij, igen ? 100 : 45);
    EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl())[0].tobbesJV, 1);
    EXPECT_EQ(kit::ReadRecords<JVtype>(JvFajl())[0].ehosszeg, 31250);
  }
  EXPECT_TRUE(h::WasShown("Ennek a jelölőnek a használatához kérjük olvassa el a T1041 kitöltési útmutatóját!"));
  EXPECT_TRUE(h::WasShown(
      "Ne használja ettől az évtől ezt a beállítást! Válasszon kedvezményt a megfelelő 44xx kódú jogcímekből!"));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Jogviszonyok, DeletionFromTheListNamesTheFirstMonth) {
  DOLGOZOKrek = Dolgozo(7, "Kovács");
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1)});
  HaviFajl("BERJ03.DTA", 672, 7, 1);
  HaviFajl("HMID01.DTA", 1824, 7, 1);
  kit::Drive<TJVform>([](TJVform& jv) {
    // The user confirms the deletion first and the month files refuse it afterwards, so the queued
    // Yes is used up and the line remains.
    h::QueueYes();
    h::Click(jv.TorlesGomb);
    EXPECT_TRUE(h::WasShown(
        "Ehhez a jogviszonyhoz van rögzített számfejtés vagy havi munkaidő adat (1 hónapban), így nem törölhető!"));
    EXPECT_EQ(jv.Lista.Items.Count(), 1);
    EXPECT_EQ(jv.Lista.Items[0].find('['), std::string::npos);  // the record number is the line's, unseen
    EXPECT_EQ(jv.Lista.Items.Tail(0), "[0]");
    h::Click(jv.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Jogviszonyok, StoredTimeDataOpensWithEveryMonthFilePresent) {
  DOLGOZOKrek = Dolgozo(7, "Kovács");
  KIESOMUNfile.Assign(SajatPeldanyFajl("KIESOMUN.DTA"));
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1)});
  kit::Drive<TJVform>([](TJVform& jv) {
    h::OnShow<TJVfoglForm>([](TJVfoglForm& f) {
      EXPECT_EQ(f.Caption, "Kovács Anna foglalkoztatási adatai");
      EXPECT_EQ(f.Lista.Items.Count(), 0);
      h::Click(f.BezarasGomb);
    });
    h::Click(jv.FoglGomb);
    h::Click(jv.BezarasGomb);
  });
  // No month file was written by this test, so opening the window must itself have provided the
  // local copy of all twelve.
  for (int ho = 1; ho <= 12; ++ho) EXPECT_TRUE(kit::Exists(HelyiMasolat(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"))));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Jogviszonyok, ChooserSearchesHandsOnItsChoiceAndReopensOnTheLastLine) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(7, "Kiss"), Dolgozo(8, "Nagy"), Dolgozo(9, "Kistó")});
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1), Jv(8, 1), Jv(55, 1), Jv(9, 1)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(9, 1, 1)});
  h::OnShow<TJVvalForm>([](TJVvalForm& f) {
    EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot! (55/1)"));
    ASSERT_EQ(f.JVlista.Items.Count(), 3);
    h::Type(f.JVlista, "kis");
    EXPECT_EQ(f.JVlista.ItemIndex, 0);
    h::Type(f.JVlista, "q");  // no line holds "KISQ": ignored
    EXPECT_EQ(f.kereso, "kis");
    h::Press(f.JVlista, ui::VK_RETURN);
    EXPECT_EQ(f.JVlista.ItemIndex, 2);  // the next line with "KIS", the last one
    EXPECT_EQ(f.TetelLabel.Caption, "3/3 tétel");
    // Escape first clears the search and leaves the window open; only then does Enter choose the
    // line. With no search text, as in the second opening below, Escape closes the window without
    // a choice.
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_EQ(f.kereso, "");
    h::Press(f.JVlista, ui::VK_RETURN);
  });
  auto v = JogviszonyValasztasa(0);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->dolgozo.ssz, 9);
  EXPECT_EQ(v->jogviszony.ssz, 9);
  // The choice brings the employee, the relationship and its job entry together, and also leaves
  // the relationship in the global record.
  EXPECT_EQ(v->munka.JVMssz, 1);
  EXPECT_EQ(JOGVISZrek.ssz, 9);
  h::OnShow<TJVvalForm>([](TJVvalForm& f) {
    EXPECT_EQ(f.JVlista.ItemIndex, 2);
    h::Press(f.JVlista, ui::VK_ESCAPE);
  });
  EXPECT_FALSE(JogviszonyValasztasa(0).has_value());
  h::OnShow<TJVvalForm>([](TJVvalForm& f) {
    ASSERT_EQ(f.JVlista.Items.Count(), 1);  // only employee 8's
    EXPECT_EQ(f.JVlista.ItemIndex, -1);       // the line chosen before is not in this list
    h::Press(f.JVlista, ui::VK_RETURN);
    EXPECT_TRUE(h::WasShown("Először válasszon jogviszonyt!"));
    h::Select(f.JVlista, 0);
    h::Press(f.JVlista, ui::VK_RETURN);
  });
  EXPECT_EQ(JogviszonyValasztasa(8)->dolgozo.ssz, 8);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Jogviszonyok, ChoiceOfARelationshipWhoseEmployeeVanishedIsNoChoice) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(7, "Kovács")});
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1)});
  // A different employee is left in the global record on purpose: when the chosen one cannot be
  // found, these old data must not be handed on as the result.
  DOLGOZOKrek = Dolgozo(3, "Előző");
  h::OnShow<TJVvalForm>([](TJVvalForm& f) {
    // Another workstation deleted the employee after the list was read.
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {});
    h::Select(f.JVlista, 0);
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot! (7/1)"));
    EXPECT_FALSE(f.ok);
    h::Click(f.MegseGomb);
  });
  EXPECT_FALSE(JogviszonyValasztasa(0).has_value());
  EXPECT_TRUE(kit::AllAnswered());
}

// Without right 16 the relationship list does not open, and with the right taken while it
// stands open the sheet opens on no way (the buttons, a double-click, Enter, a handler called
// past the window) and nothing is deleted.
TEST_F(Jogviszonyok, WithoutTheRightToChangeRelationshipsNoWayOpensTheSheetOrWrites) {
  DOLGOZOKrek = Dolgozo(7, "Kovács");
  kit::WriteRecords<JVtype>(JvFajl(), {Jv(7, 1)});
  const auto elotte = kit::ReadBytes(JvFajl());
  // From here on a user is signed in whose right to change relationships is stored explicitly, so
  // the test can grant and withdraw it for this company.
  BelepesAllapot = 5;
  JogTarolas(5, PELTArek.cegkod, kJogviszonyJog, false);
  // Without the right the window ends with a cancel result before it is shown; the only trace is
  // the message naming the missing right.
  EXPECT_EQ(ui::Ablak<TJVform>().ShowModal(), ui::mrCancel);
  EXPECT_TRUE(h::ShownWindows().empty());
  EXPECT_TRUE(h::WasShown("Ehhez nincs jogosultsága: \"Jogviszonyok módosítása\"."));
  h::Reset();
  // One way of reaching a change: a name for the failure trace and the step that tries it. The
  // last four call the handlers directly, so a disabled button alone would not pass the test.
  struct Ut {
    const char* nev;
    std::function<void(TJVform&)> lepes;
  } utak[] = {
      {"double-click", [](TJVform& l) { h::DblClick(l.Lista); }},
      {"Enter in the list", [](TJVform& l) { h::Press(l.Lista, ui::VK_RETURN); }},
      {"modify", [](TJVform& l) { h::Click(l.ModositGomb); }},
      {"add", [](TJVform& l) { h::Click(l.HozzaadGomb); }},
      {"copy", [](TJVform& l) { h::Click(l.JVmasolasGomb); }},
      {"delete", [](TJVform& l) { h::Click(l.TorlesGomb); }},
      {"modify past the window", [](TJVform& l) { l.ModositGombClick(); }},
      {"add past the window", [](TJVform& l) { l.HozzaadGombClick(); }},
      {"copy past the window", [](TJVform& l) { l.JVmasolasGombClick(); }},
      {"delete past the window", [](TJVform& l) { l.TorlesGombClick(); }},
  };
  for (const Ut& u : utak) {
    SCOPED_TRACE(u.nev);
    // The previous round ended with the right withdrawn, so it has to be granted again or the list
    // would not open at all. It is taken away below once the line is selected, which makes the
    // step itself do the checking.
    JogTarolas(5, PELTArek.cegkod, kJogviszonyJog, true);
    kit::Drive<TJVform>([&](TJVform& l) {
      h::Select(l.Lista, 0);
      JogTarolas(5, PELTArek.cegkod, kJogviszonyJog, false);   // on another workstation
      u.lepes(l);
      h::Click(l.BezarasGomb);
    });
    // The one window shown is the list; a second would mean that the sheet had opened despite the
    // missing right.
    EXPECT_EQ(h::ShownWindows().size(), 1u) << kit::ShownLog();
    EXPECT_TRUE(h::WasShown("Ehhez nincs jogosultsága: \"Jogviszonyok módosítása\".")) << kit::ShownLog();
    // Comparing raw bytes catches a rewrite that keeps the record count but alters a field.
    EXPECT_EQ(kit::ReadBytes(JvFajl()), elotte);
    EXPECT_TRUE(kit::AllAnswered());
    // Clears the shown windows and messages, so that a refusal from this round cannot satisfy the
    // check of the next one.
    h::Reset();
  }
}

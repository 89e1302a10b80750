#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/files/IoError.h"
#include "core/files/ValtozasNaplo.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "maintenance/repair/ArvaRekordok.h"
#include "maintenance/repair/TVegyesForm.h"
#include "core/print/NyomtUnit.h"
#include "tests/maintenance/KarbantartasKit.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

const auto kIgen = [](const std::string&) { return true; };

HMIDtype Munkaido(int32_t ssz, int32_t jvssz) {
  HMIDtype m;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = 1;
  return m;
}

class ArvaRekordokTeszt : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {karb::Dolgozo(1, "Kovács"), karb::Dolgozo(2, "Szabó")});
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {karb::Jogviszony(1, 1), karb::Jogviszony(2, 1)});
    kit::WriteRecords<BJtype>(BERJutvonal(3), {karb::Eredmeny(1, 1, 1, 1), karb::Eredmeny(2, 1, 1, 1)});
    kit::WriteRecords<JRtype>(BERDutvonal(3), {karb::Sor(1, 1, 1, 1, "10000", 1), karb::Sor(2, 1, 1, 1, "10000", 2)});
    kit::WriteRecords<HMIDtype>(EvFajl("HMID03.DTA"), {Munkaido(1, 1), Munkaido(2, 1)});
  }
  static void Inditas(int mit, bool nyitvaMarad = false) {
    ui::Ablak<TVegyesForm>().mit = mit;
    kit::Drive<TVegyesForm>([&](TVegyesForm& f) {
      h::QueueYes();
      h::Click(f.RendbenGomb);
      EXPECT_EQ(f.Showing(), nyitvaMarad);
      if (f.Showing()) h::Click(f.MegseGomb);
    });
    EXPECT_TRUE(kit::AllAnswered());
  }
};

TEST_F(ArvaRekordokTeszt, ArchivingWithNoDeletedEmployeeChangesNothing) {
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  Inditas(2);
  EXPECT_TRUE(h::WasShown("Az adatok archiválása megtörtént."));
  EXPECT_EQ(ui::Ablak<TVegyesForm>().Caption, "Törölt dolgozók ellenőrzése");
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
}

// Employee 2 still exists but relationship 2/1 was deleted before: its results, lines and working
// time go to the archives although no relationship is archived now.
TEST_F(ArvaRekordokTeszt, ArchivesTheDataOfADeletedRelationship) {
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {karb::Jogviszony(1, 1), karb::Jogviszony(3, 1)});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                  {karb::Dolgozo(1, "Kovács"), karb::Dolgozo(2, "Szabó"), karb::Dolgozo(3, "Nagy")});
  // March is closed: named, and "Nem" keeps the year as it was.
  auto bj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  bj[0].zdatum = "2015.04.02";
  kit::WriteRecords<BJtype>(BERJutvonal(3), bj);
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  std::string kerdes;
  EXPECT_FALSE(HatteradatokTorlese([&](const std::string& k) {
    kerdes = k;
    return false;
  }));
  EXPECT_EQ(kerdes, "A művelet lezárt hónap adatait is módosítja (március). Biztosan folytatja?");
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
  ASSERT_TRUE(HatteradatokTorlese(kIgen));
  EXPECT_EQ(kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).size(), 2u);
  EXPECT_FALSE(kit::Exists(EvFajl("TJOGVISZ.DTA")));
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0).ssz, 1);
  EXPECT_EQ(kit::ReadRecords<BJtype>(TBRJutvonal(3)).at(0).ssz, 2);
  EXPECT_EQ(kit::ReadRecords<JRtype>(TBRDutvonal(3)).at(0).ssz, 2);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(EvFajl("HMID03.DTA")).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(EvFajl("THMI03.DTA")).at(0).ssz, 2);
}

// A movement of another year stays untested; one of the data year whose calculation was
// deleted, or whose month has no result file at all, goes, is printed and is given back to its
// garnishment (not when that garnishment's total is 0).
TEST_F(ArvaRekordokTeszt, GarnishmentMovementCheck) {
  auto mozgas = [](int32_t ssz, int32_t ev, int32_t ho, const std::string& hatsz, double osszeg, int32_t hanyadik) {
    TKMtype m;
    m.ssz = ssz;
    m.ev = ev;
    m.ho = ho;
    m.hatsz = hatsz;
    m.osszeg = osszeg;
    m.jvssz = 1;
    m.hanyadik = hanyadik;
    return m;
  };
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"),
                             {mozgas(9, 2014, 5, "H-1", 100, 1),      // other year: stays
                              mozgas(1, 2015, 3, "H-1", 5000, 1),     // recorded: stays
                              mozgas(1, 2015, 3, "H-1", 7000, 2),     // calculation deleted
                              mozgas(2, 2015, 7, "H-2", 3000, 1),     // no result file for July
                              mozgas(3, 2015, 3, "H-3", 1000, 1)});   // no relationship
  TKtype a, b;
  a.ssz = 1;
  a.hatsz = "H-1";
  a.ossz = 100000;
  a.hatra = 20000;
  b.ssz = 2;
  b.hatsz = "H-2";
  b.ossz = 0;  // no total: the balance is left alone
  b.hatra = 50;
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {a, b});
  kit::PreviewClosesAtOnce();
  Inditas(3);
  EXPECT_EQ(ui::Ablak<TVegyesForm>().Caption, "Tartási kötelezettségek");
  const auto marad = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  ASSERT_EQ(marad.size(), 2u);
  EXPECT_EQ(marad[0].ev, 2014);
  EXPECT_EQ(marad[1].osszeg, 5000);
  const auto tk = kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"));
  EXPECT_EQ(tk[0].hatra, 27000);
  EXPECT_EQ(tk[1].hatra, 50);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "maintenance/data/tartasi_mozgasok.txt",
                                 kit::GoldenText::Utf8));

  // Employee 3 was deleted: his movement is named from the deleted employees' store.
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {mozgas(3, 2015, 3, "H-3", 1000, 1)});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("TORLDOLG.DTA"), {karb::Dolgozo(3, "Törölt")});
  const auto toroltDolgozoje = TartKotEll();
  ASSERT_EQ(toroltDolgozoje.size(), 1u);
  EXPECT_NE(toroltDolgozoje[0].nev.find("Törölt"), std::string::npos) << toroltDolgozoje[0].nev;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {mozgas(1, 2015, 3, "H-1", 5000, 1), mozgas(9, 2014, 5, "H-1", 100, 1)});

  // A relationship file emptied is no office without relationships: the movements stay.
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {});
  EXPECT_THROW(TartKotEll(), GazdaFajlHiba);
  EXPECT_EQ(kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")).size(), 2u);
}

// The year without its employee file (gone, or emptied), or without its relationship file: the
// archiving would move every relationship and the whole year's results, lines and working time
// into archives nothing reads back, and the garnishment check after it would give March's recorded
// 49,714 deduction back (840,286 -> 890,000). Each repair is refused naming the empty file and a
// file naming it, and nothing changes: the garnishment check then leaves 840,286 (890,000 -
// 49,714). An employee file that cannot be looked at (a link to itself) is an I/O error, never
// "empty".
TEST_F(ArvaRekordokTeszt, ARepairIsRefusedWhileAnOwnerFileIsEmptyAndTheFilesNamingItAreNot) {
  TKMtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.ev = 2015;
  m.ho = 3;
  m.hatsz = "H-1";
  m.osszeg = 49714;
  m.hanyadik = 1;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m});
  TKtype tk;
  tk.ssz = 1;
  tk.hatsz = "H-1";
  tk.ossz = 890000;
  tk.hatra = 840286;
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {tk});
  struct Eset {
    const char* nev;
    std::function<void()> hiba;
    std::string ures, hivatkozo;
  };
  const Eset esetek[] = {
      {"no employee file", [] { platform::os::RemoveFile(EvFajl("DOLGOZOK.DTA")); }, "DOLGOZOK.DTA", "JOGVISZ.DTA"},
      {"an emptied employee file", [] { kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {}); }, "DOLGOZOK.DTA",
       "JOGVISZ.DTA"},
      {"no relationship file", [] { platform::os::RemoveFile(EvFajl("JOGVISZ.DTA")); }, "JOGVISZ.DTA", "BERJ03.DTA"},
  };
  const auto rendben = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    kit::RestoreSnapshot({W}, rendben, {"SALVIX.LCK"});
    e.hiba();
    const auto elotte = kit::TakeSnapshot({W, P}, {"SALVIX.LCK"});
    Inditas(2, true);
    const std::string uzenet = "A(z) \"" + EvFajl(e.ures) + "\" fájl üres vagy hiányzik, pedig a(z) \"" +
                               EvFajl(e.hivatkozo) + "\" fájl rekordjai hivatkoznak rá. A javítást nem végeztem el, az adatok nem változtak.";
    EXPECT_TRUE(h::WasShown(uzenet)) << testing::PrintToString(h::Messages());
    EXPECT_FALSE(h::WasShown("Az adatok archiválása megtörtént."));
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W, P}, {"SALVIX.LCK"})), "");
    if (std::string(e.ures) == "JOGVISZ.DTA") { EXPECT_THROW(TartKotEll(), GazdaFajlHiba); }
    kit::RestoreSnapshot({W}, rendben, {"SALVIX.LCK"});
    EXPECT_TRUE(TartKotEll().empty());
    EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).at(0).hatra, 840286);
  }
  kit::RestoreSnapshot({W}, rendben, {"SALVIX.LCK"});
  platform::os::RemoveFile(EvFajl("DOLGOZOK.DTA"));
  std::filesystem::create_symlink(platform::os::ToSystemPath(EvFajl("DOLGOZOK.DTA")), platform::os::ToSystemPath(EvFajl("DOLGOZOK.DTA")));
  EXPECT_THROW(HatteradatokTorlese(kIgen), IoError);
  EXPECT_EQ(kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).size(), 2u);
}

// Relationships and results out of key order are found all the same: every movement here stays.
TEST_F(ArvaRekordokTeszt, GarnishmentMovementCheckReadsFilesOutOfKeyOrder) {
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"),
                            {karb::Jogviszony(5, 1), karb::Jogviszony(3, 2), karb::Jogviszony(1, 1), karb::Jogviszony(3, 1)});
  kit::WriteRecords<BJtype>(BERJutvonal(3), {karb::Eredmeny(5, 1, 1, 1), karb::Eredmeny(3, 2, 1, 2), karb::Eredmeny(1, 1, 1, 1),
                                             karb::Eredmeny(3, 1, 1, 1), karb::Eredmeny(3, 2, 1, 1)});
  std::vector<TKMtype> mozgasok;
  for (const auto& [ssz, jvssz, hanyadik] : {std::tuple{1, 1, 1}, {3, 1, 1}, {3, 2, 1}, {3, 2, 2}, {5, 1, 1}}) {
    TKMtype m;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.hanyadik = hanyadik;
    m.ev = 2015;
    m.ho = 3;
    m.hatsz = "H";
    m.osszeg = 10;
    mozgasok.push_back(m);
  }
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), mozgasok);
  EXPECT_TRUE(TartKotEll().empty());
  EXPECT_EQ(kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")).size(), mozgasok.size());
}

TEST_F(ArvaRekordokTeszt, RestoresDeletedJobEntriesOnce) {
  JVMtype megvan;
  megvan.ssz = 2;
  megvan.jvssz = 1;
  megvan.JVMssz = 1;
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {megvan});
  kit::WriteRecords<BJtype>(BERJutvonal(4), {karb::Eredmeny(1, 1, 1, 2), karb::Eredmeny(1, 1, 1, 3)});
  Inditas(6, true);  // the window stays open
  EXPECT_TRUE(h::WasShown("Felvittem 1 db tételt."));
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].ssz, 1);
  EXPECT_EQ(m[1].JVMkezd, "0000.00.00");
  EXPECT_EQ(m[1].JVMvege, "9999.99.99");
  Inditas(6, true);
  EXPECT_TRUE(h::WasShown("Nem volt szükség visszaállításra."));

  // A deleted copy comes back as it was.
  JVMtype torolt = megvan;
  torolt.ssz = 5;
  torolt.munkakor = "könyvelő";
  torolt.JVMkezd = "2015.01.01";
  kit::WriteRecords<JVMtype>(EvFajl("TORLJOGVMUNK.DTA"), {torolt});
  kit::WriteRecords<BJtype>(BERJutvonal(5), {karb::Eredmeny(5, 1, 1, 1)});
  EXPECT_EQ(ToroltJVMrekHelyreall(), 1);
  m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  EXPECT_EQ(m.back().ToBytes(), torolt.ToBytes());
}

TEST_F(ArvaRekordokTeszt, FaultSweeps) {
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {karb::Jogviszony(1, 1), karb::Jogviszony(3, 1)});
  TKMtype m;
  m.ssz = 2;
  m.ev = 2015;
  m.ho = 3;
  m.jvssz = 1;
  m.hatsz = "H";
  m.osszeg = 10;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m, m});
  TKtype t;
  t.ssz = 2;
  t.hatsz = "H";
  t.ossz = 5;
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {t});
  struct Eset {
    const char* nev;
    std::function<void()> futas;
  };
  const Eset esetek[] = {
      {"archiving of deleted employees", [] { HatteradatokTorlese(kIgen); }},
      {"garnishment movement check", [] { TartKotEll(); }},
      {"restore of job entries", [] { ToroltJVMrekHelyreall(); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto elotte = kit::TakeSnapshot({W});
    kit::FaultSweep s{e.nev, {CegUtvonal()}, {"SALVIX.LCK"}, e.futas, [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
    const kit::SweepResult r = kit::RunFaultSweep(s);
    kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
    EXPECT_EQ(r.consistent, r.cases);
    EXPECT_GT(r.cases, 3);
    kit::RestoreSnapshot({W}, elotte);
  }
}

}  // namespace

// The leave adjustment: which relationships it lists, what it writes under which flag, the safety
// copy, the list's pages, and the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/FaultSweep.h"
#include "kit/Golden.h"
#include "kit/KillSweep.h"
#include "kit/Naplo.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "statistics/StatAdatok.h"
#include "statistics/leave/SzabadsagAllitas.h"
#include "statistics/leave/TSZABmodForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

DOLGSZABtype Szab(int32_t ssz, int32_t nyito, int32_t alap, int32_t kieg, int32_t gyermek,
                  std::vector<std::string> gyerekSzuletes = {}) {
  DOLGSZABtype s;
  s.ssz = ssz;
  s.nyito = nyito;
  s.alapszab = alap;
  s.kieg = kieg;
  s.GYkieg = gyermek;
  s.kivettszab = 11;   // a field the adjustment must leave alone
  for (size_t i = 0; i < gyerekSzuletes.size(); ++i) {
    s.gynv[i] = "Gyerek " + std::to_string(i + 1);
    s.gyns[i] = gyerekSzuletes[i];
  }
  return s;
}

JVtype Aktiv(int32_t ssz, int32_t jvssz = 1, int32_t jelleg = 1, const std::string& kilep = "    .  .  ") {
  JVtype j = Jogviszony(ssz, jelleg, jvssz);
  j.aktiv = true;
  j.kilep = kilep;
  return j;
}

class LeaveAdjustment : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 1, 12);
    kit::PreviewClosesAtOnce();
    mappa = std::filesystem::path(EvFajl("DOLGSZAB.DTA")).parent_path().string();
  }
  // Kovács is right already (40 years: 27 days, no child); Szabó (25: 21 days, two children
  // under 17: 4 days) is not; Tóth has two relationships; the others must be passed over: a
  // leaver, an inactive one, kinds 47 and 48, an employee without a leave record, and a
  // relationship whose employee is missing.
  void Ceg() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"),
                      std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács", "1975.04.02"), Dolgozo(2, "Szabó", "1990.11.30"),
                                                Dolgozo(3, "Tóth", "1960.06.15"), Dolgozo(4, "Nagy"), Dolgozo(5, "Horváth"),
                                                Dolgozo(6, "Varga"), Dolgozo(7, "Kiss"), Dolgozo(9, "Molnár")});
    JVtype inaktiv = Aktiv(5);
    inaktiv.aktiv = false;
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"),
                      std::vector<JVtype>{Aktiv(1), Aktiv(2), Aktiv(3, 1), Aktiv(4, 1, 1, "2015.03.31"), inaktiv,
                                          Aktiv(6, 1, 47), Aktiv(7, 1, 48), Aktiv(3, 2), Aktiv(9), Aktiv(8)});
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"),
                      std::vector<DOLGSZABtype>{Szab(1, 3, 27, 0, 0), Szab(2, 5, 20, 3, 2, {"2005.03.01", "2010.07.07", "1995.01.01"}),
                                                Szab(3, 0, 25, 0, 7), Szab(4, 2, 1, 0, 0), Szab(5, 2, 1, 0, 0),
                                                Szab(6, 2, 1, 0, 0), Szab(7, 2, 1, 0, 0)});
  }
  std::vector<DOLGSZABtype> Rekordok() { return ReadAllRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA")); }
  std::string mappa;
};

TEST_F(LeaveAdjustment, ListsQualifyingRelationshipsAndWritesNothingWhenOnlyListing) {
  Ceg();
  const auto elotte = kit::ReadBytes(EvFajl("DOLGSZAB.DTA"));
  const auto e = SzabadsagAllitas(false, false, mappa);
  ASSERT_EQ(e.sorok.size(), 4u);
  struct Varas {
    int32_t ssz, jvssz, nyito, alapElozo, alapIdei, kieg, gyElozo, gyIdei;
    bool elter;
  };
  const Varas varas[] = {{1, 1, 3, 27, 27, 0, 0, 0, false},
                         {2, 1, 5, 20, 21, 3, 2, 4, true},
                         {3, 1, 0, 25, 30, 0, 7, 0, true},
                         {3, 2, 0, 25, 30, 0, 7, 0, true}};
  for (size_t i = 0; i < std::size(varas); ++i) {
    const auto& s = e.sorok[i];
    const auto& v = varas[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(s.ssz, v.ssz);
    EXPECT_EQ(s.jvssz, v.jvssz);
    EXPECT_EQ(s.nyito, v.nyito);
    EXPECT_EQ(s.alapElozo, v.alapElozo);
    EXPECT_EQ(s.alapIdei, v.alapIdei);
    EXPECT_EQ(s.kieg, v.kieg);
    EXPECT_EQ(s.gyermekElozo, v.gyElozo);
    EXPECT_EQ(s.gyermekIdei, v.gyIdei);
    EXPECT_EQ(s.elter, v.elter);
  }
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGSZAB.DTA")), elotte);
  EXPECT_FALSE(kit::Exists(SzabadsagMentesFajl(mappa)));
  // The missing employee is named once, and no leave record is made for anybody.
  ASSERT_EQ(h::Log().size(), 1u);
  EXPECT_EQ(h::Log()[0].text, "Súlyos hiba! Nem találom a dolgozó alapadatait (8)");
  EXPECT_EQ(Rekordok().size(), 7u);
}

TEST_F(LeaveAdjustment, BothFlagsWriteTheDueDaysKeepACopyAndLeaveTheRestAlone) {
  Ceg();
  const auto elotte = kit::ReadBytes(EvFajl("DOLGSZAB.DTA"));
  SzabadsagAllitas(true, true, mappa);
  const auto r = Rekordok();
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[1].alapszab, 21);
  EXPECT_EQ(r[1].GYkieg, 4);
  EXPECT_EQ(r[1].nyito, 0);
  EXPECT_EQ(r[1].kieg, 3);
  EXPECT_EQ(r[1].kivettszab, 11);
  EXPECT_EQ(r[1].gyns[2], "1995.01.01");
  EXPECT_EQ(r[2].alapszab, 30);
  EXPECT_EQ(r[2].GYkieg, 0);
  for (int i = 3; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].nyito, 2);
    EXPECT_EQ(r[i].alapszab, 1);
  }
  EXPECT_EQ(kit::ReadBytes(SzabadsagMentesFajl(mappa)), elotte);
  // A second run finds everything as due.
  for (const auto& s : SzabadsagAllitas(true, true, mappa).sorok) EXPECT_FALSE(s.elter) << s.ssz;
  // The copy beside is the file before the last writing run; putting it back restores that.
  const auto elsoUtan = kit::ReadBytes(EvFajl("DOLGSZAB.DTA"));
  EXPECT_TRUE(SzabadsagMentesVisszaallitas(mappa));
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGSZAB.DTA")), elsoUtan);
}

// The leave file and the copy of it kept beside change together: whichever call fails, or
// wherever the run is killed, the next opening of the company finds both as before or both as
// after, never a copy of the new days taken for the way back.
TEST_F(LeaveAdjustment, TheFileAndItsCopyChangeTogetherWhateverFailsOrKills) {
  Ceg();
  kit::FaultSweep s{"leave adjustment", {CegUtvonal()}, {"SALVIX.LCK"}, [&] { SzabadsagAllitas(true, true, mappa); },
                    [] { FelbehagyottMunkakRendezese(); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 5);
  kit::RunKillSweep(s);
}

TEST_F(LeaveAdjustment, CarryOverClearedAloneWithoutTheAdjustment) {
  Ceg();
  SzabadsagAllitas(false, true, mappa);
  const auto r = Rekordok();
  EXPECT_EQ(r[0].nyito, 0);
  EXPECT_EQ(r[1].nyito, 0);
  EXPECT_EQ(r[1].alapszab, 20);
  EXPECT_EQ(r[1].GYkieg, 2);
  EXPECT_EQ(r[3].nyito, 2);
}

TEST_F(LeaveAdjustment, ListMatchesItsReferencePrint) {
  Ceg();
  SzabadsagAllitasLista(false, false);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/szabadsag_allitas.txt",
                                 kit::GoldenText::Utf8));
}

TEST_F(LeaveAdjustment, EmptyRelationshipFileGivesAnEmptyPrint) {
  SzabadsagAllitasLista(true, true);
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), "");
}

TEST_F(LeaveAdjustment, FiftyRowsOnAPageOfFiftySixLines) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  std::vector<DOLGSZABtype> s;
  for (int i = 1; i <= 60; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    j.push_back(Aktiv(i));
    s.push_back(Szab(i, 0, 0, 0, 0));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), s);
  NyomtatasKezdes();
  SzabadsagAllitasNyomtatas(SzabadsagAllitas(false, false, mappa), 56);
  NyomtatasVege();
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const auto lap = t.find("<FF>");
  ASSERT_NE(lap, std::string::npos);
  const std::string elso = t.substr(0, lap);
  EXPECT_EQ(std::count(elso.begin(), elso.end(), '*'), 50);
  EXPECT_NE(t.find(" Oldal:  2"), std::string::npos);
}

TEST_F(LeaveAdjustment, DialogAsksBeforeWritingAndStaysOpen) {
  Ceg();
  const auto elotte = kit::ReadBytes(EvFajl("DOLGSZAB.DTA"));
  kit::Drive<TSZABmodForm>([](TSZABmodForm& f) {
    EXPECT_TRUE(f.RBcsakNyomt.Checked);
    EXPECT_FALSE(f.CBathozat_torles.Enabled);
    h::Click(f.RBmodosit);
    EXPECT_TRUE(f.CBathozat_torles.Enabled);
    h::Check(f.CBathozat_torles, true);
    h::QueueNo();
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("A művelet nem visszavonható. Először ellenőrizze"));
    h::QueueYes();
    h::Click(f.RendbenGomb);
    h::Click(f.MegseGomb);
  });
  const auto r = Rekordok();
  EXPECT_NE(kit::ReadBytes(EvFajl("DOLGSZAB.DTA")), elotte);
  EXPECT_EQ(r[1].alapszab, 21);
  EXPECT_EQ(r[1].nyito, 0);
  // The reset of every employee's leave is in the usage log; the refused question left none.
  const auto naplo = kit::NaploSorok();
  EXPECT_EQ(std::count_if(naplo.begin(), naplo.end(),
                          [](const std::string& s) { return s.find("Éves szabadság alapra állítása: ") != std::string::npos; }),
            1);
  // A new activation starts again from listing only.
  kit::Drive<TSZABmodForm>([](TSZABmodForm& f) {
    EXPECT_TRUE(f.RBcsakNyomt.Checked);
    EXPECT_FALSE(f.CBathozat_torles.Checked);
    EXPECT_FALSE(f.CBathozat_torles.Enabled);
    h::Click(f.MegseGomb);
  });
}

}  // namespace

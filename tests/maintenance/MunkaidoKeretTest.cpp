#include <gtest/gtest.h>

#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/Naplo.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/workframe/MunkaidoKeret.h"
#include "maintenance/workframeform/TJVMoraBeallForm.h"
#include "masterdata/AdatFajlok.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

const std::string kUres = "    .  .  ";

JVtype Jv(int32_t ssz, const std::string& kilep = kUres) {
  JOGVISZalapertek();
  JVtype j = JOGVISZrek;
  j.ssz = ssz;
  j.jvssz = 1;
  j.kilep = kilep;
  return j;
}

JVMtype Munka(int32_t ssz, int32_t jvmssz, int32_t egyedi, const std::string& kezd, const std::string& vege,
              int32_t bermod = 3, int32_t mkido = 3) {
  JOGVMUNKalapertek();
  JVMtype m = JOGVMUNKrek;
  m.ssz = ssz;
  m.jvssz = 1;
  m.JVMssz = jvmssz;
  m.egyediSsz = egyedi;
  m.JVMkezd = kezd;
  m.JVMvege = vege;
  m.bermod = bermod;
  m.mkido = mkido;
  m.napiora = 8;
  m.mkeret = 100;
  return m;
}

JRtype Sor(int32_t ssz, int32_t jvmssz, const std::string& kod) {
  JRalapertek();
  JRtype r = JRrek;
  r.ssz = ssz;
  r.jvssz = 1;
  r.JVMssz = jvmssz;
  r.kod = kod;
  return r;
}

class MunkaidoKeretTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"),
                              {Jv(1), Jv(2, "2015.05.15"), Jv(3), Jv(4), Jv(5), Jv(6, "2015.02.28"), Jv(7, "2015.12.31")});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"),
                               {Munka(1, 1, 1, "2015.01.01", kUres),
                                Munka(2, 1, 2, "2015.01.01", kUres),
                                Munka(3, 1, 3, "2015.01.01", "2015.01.31"),
                                Munka(4, 1, 4, "2015.01.01", "2015.02.15"),
                                Munka(5, 1, 5, "2015.01.01", kUres, 0),
                                Munka(6, 1, 6, "2015.01.01", kUres),
                                Munka(3, 2, 7, "2015.02.01", "2015.03.31"),
                                Munka(7, 1, 8, "2015.01.01", kUres)});
    kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {Sor(1, 1, "1101    "), Sor(3, 2, "1101    "), Sor(3, 1, "1500    ")});
  }
  static KeretOpciok Opciok(int kezdo, int zaro) {
    KeretOpciok o;
    o.honapok = 3;
    o.napiOra = 8;
    o.kezdoHo = kezdo;
    o.zaroHo = zaro;
    o.oraszam = 504;
    return o;
  }
};

TEST_F(MunkaidoKeretTest, TheHoursComeFromTheStandardCalendar) {
  EXPECT_EQ(KeretOraszam(1, 3, 8), 8 * (21 + 20 + 22));
  EXPECT_EQ(KeretOraszam(3, 1, 8), 0);
  EXPECT_EQ(KeretOraszam(1, 1, 7.5), 158);  // 157.5 rounded
}

TEST_F(MunkaidoKeretTest, TheLastMatchingEntryIsClosedAndContinuedForTheFrame) {
  EXPECT_EQ(KeretUjBejegyzes(Opciok(4, 6)), 4);
  const auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  ASSERT_EQ(m.size(), 12u);
  EXPECT_EQ(m[0].JVMvege, "2015.03.31");  // open entry closed the day before the frame
  EXPECT_EQ(m[1].JVMvege, "2015.03.31");
  EXPECT_EQ(m[2].JVMvege, "2015.01.31");  // followed later by another entry of its relationship
  EXPECT_EQ(m[3].JVMvege, "2015.02.15");  // ends on another day
  EXPECT_EQ(m[4].JVMvege, kUres);         // not paid under a frame
  EXPECT_EQ(m[5].JVMvege, kUres);         // left before the frame
  EXPECT_EQ(m[6].JVMvege, "2015.03.31");  // already ends the day before: continued
  EXPECT_EQ(m[0].mkeret, 100);
  struct Uj {
    int32_t ssz, jvmssz, egyedi;
    const char* vege;
  };
  const Uj vart[] = {{1, 2, 9, "    .  .  "}, {2, 2, 10, "2015.05.15"}, {3, 3, 11, "    .  .  "}, {7, 2, 12, "2015.06.30"}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(vart[i].ssz);
    const JVMtype& n = m[8 + i];
    EXPECT_EQ(n.ssz, vart[i].ssz);
    EXPECT_EQ(n.JVMssz, vart[i].jvmssz);
    EXPECT_EQ(n.egyediSsz, vart[i].egyedi);
    EXPECT_EQ(n.JVMkezd, "2015.04.01");
    EXPECT_EQ(n.JVMvege, vart[i].vege);
    EXPECT_EQ(n.mkeret, 504);
  }
  // The new entries get copies of the continued entries' wage-table lines; the old keep theirs.
  const auto t = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].JVMssz, 1);
  EXPECT_EQ(t[3].ssz, 1);
  EXPECT_EQ(t[3].JVMssz, 2);
  EXPECT_EQ(t[4].ssz, 3);
  EXPECT_EQ(t[4].JVMssz, 3);
  EXPECT_EQ(t[4].kod, "1101    ");
}

// Wage-table lines in no particular order: each new entry gets its lines in the table's order,
// the new entries' lines one after the other in the order of the entries they continue.
TEST_F(MunkaidoKeretTest, TheCopiedLinesFollowTheContinuedEntriesWhateverTheTableOrder) {
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {Sor(3, 2, "1101    "), Sor(1, 1, "1101    "), Sor(2, 1, "1200    "),
                                                      Sor(3, 1, "1500    "), Sor(1, 1, "1300    ")});
  EXPECT_EQ(KeretUjBejegyzes(Opciok(4, 6)), 4);
  const auto t = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
  ASSERT_EQ(t.size(), 9u);
  struct Vart {
    int32_t ssz, jvmssz;
    const char* kod;
  } vart[] = {{1, 2, "1101    "}, {1, 2, "1300    "}, {2, 2, "1200    "}, {3, 3, "1101    "}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t[5 + i].ssz, vart[i].ssz);
    EXPECT_EQ(t[5 + i].JVMssz, vart[i].jvmssz);
    EXPECT_EQ(t[5 + i].kod, vart[i].kod);
  }
  EXPECT_EQ(t[0].JVMssz, 2);  // the old lines stay as they were
  EXPECT_EQ(t[1].JVMssz, 1);
}

TEST_F(MunkaidoKeretTest, AFrameFromJanuaryClosesOnTheLastDayOfTheYearBefore) {
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(1, 1, 1, "2014.06.01", kUres)});
  EXPECT_EQ(KeretUjBejegyzes(Opciok(1, 3)), 1);
  const auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].JVMvege, "2014.12.31");
  EXPECT_EQ(m[1].JVMkezd, "2015.01.01");
}

TEST_F(MunkaidoKeretTest, OverwritingInPlaceLooksOnlyAtLengthAndDailyHours) {
  KeretOpciok o = Opciok(1, 1);
  o.honapok = 3;
  o.oraszam = 480;
  EXPECT_EQ(KeretFelulirasa(o), 8);  // the entry paid monthly too
  const auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  for (const JVMtype& x : m) EXPECT_EQ(x.mkeret, 480);
  o.honapok = 0;
  EXPECT_EQ(KeretFelulirasa(o), 0);
}

// Seven entries of eight matching (the file written anew) or one (that entry written in place): the
// hours are stored whole or not at all, and entries that hold them already are not written.
TEST_F(MunkaidoKeretTest, OverwritingFaultSweep) {
  struct Case {
    const char* name;
    int32_t honapok;
    int egyezik;
  };
  auto munkak = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  munkak[4].mkido = 6;
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
  for (const Case& c : {Case{"frame hours of seven entries", 3, 7}, Case{"frame hours of one entry", 6, 1}}) {
    SCOPED_TRACE(c.name);
    KeretOpciok o = Opciok(1, 1);
    o.honapok = c.honapok;
    o.oraszam = 480;
    kit::FaultSweep s{c.name, {CegUtvonal()}, {"SALVIX.LCK"}, [o] { KeretFelulirasa(o); },
                      [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
    const kit::SweepResult r = kit::RunFaultSweep(s);
    kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
    EXPECT_GT(r.cases, 3);
    EXPECT_EQ(r.consistent, r.cases);
    EXPECT_EQ(KeretFelulirasa(o), c.egyezik);
    const auto utana = kit::ReadBytes(EvFajl("JOGVMUNK.DTA"));
    EXPECT_EQ(KeretFelulirasa(o), c.egyezik);
    EXPECT_EQ(kit::ReadBytes(EvFajl("JOGVMUNK.DTA")), utana);
  }
}

// Most job entries changing (written anew beside the old) or one of many (written in place
// through the journal); the wage table likewise written anew (most of its lines copied) or the
// copies appended through the journal (a few lines among many others).
TEST_F(MunkaidoKeretTest, NewEntriesFaultSweep) {
  struct Case {
    const char* name;
    bool egyMunka, tobbiSor;
    size_t munkak, sorok;
  } cases[] = {{"entries and table written anew", false, false, 12, 5},
               {"lines appended", false, true, 12, 9},
               {"one entry of many written in place", true, true, 9, 8}};
  const auto tobbi = {Sor(5, 1, "1101    "), Sor(5, 1, "1200    "), Sor(6, 1, "1101    "), Sor(8, 1, "1101    ")};
  const kit::FolderSnapshot kiindulas = kit::TakeSnapshot({CegUtvonal()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::RestoreSnapshot({CegUtvonal()}, kiindulas);
    if (c.tobbiSor) {
      auto t = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
      t.insert(t.end(), tobbi.begin(), tobbi.end());
      kit::WriteRecords(EvFajl("BERTABLA.DTA"), t);
    }
    if (c.egyMunka) {
      auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
      for (size_t i = 1; i < m.size(); ++i) m[i].bermod = 0;
      kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
    }
    kit::FaultSweep s{c.name, {CegUtvonal()}, {"SALVIX.LCK"}, [] { KeretUjBejegyzes(Opciok(4, 6)); },
                      [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
    const kit::SweepResult r = kit::RunFaultSweep(s);
    kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
    EXPECT_GT(r.cases, 5);
    EXPECT_EQ(r.consistent, r.cases);
    for (const auto& f : r.faults) ADD_FAILURE() << f;
    // The sweep leaves the files as they were; made once more, the new entry of employee 1 and
    // its line are there.
    EXPECT_EQ(KeretUjBejegyzes(Opciok(4, 6)), c.egyMunka ? 1 : 4);
    const auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
    const auto t = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
    ASSERT_EQ(m.size(), c.munkak);
    ASSERT_EQ(t.size(), c.sorok);
    EXPECT_EQ(m[0].JVMvege, "2015.03.31");
    EXPECT_EQ(m[8].ssz, 1);
    EXPECT_EQ(m[8].JVMssz, 2);
    EXPECT_EQ(m[8].egyediSsz, 9);
    EXPECT_EQ(m[8].JVMkezd, "2015.04.01");
    EXPECT_EQ(t[c.sorok - (c.egyMunka ? 1 : 2)].ssz, 1);
    EXPECT_EQ(t[c.sorok - (c.egyMunka ? 1 : 2)].JVMssz, 2);
  }
}

TEST_F(MunkaidoKeretTest, TheWindowComputesAsksAndSavesTheEntriesFirst) {
  MunkaDatum = "2015.04.20";
  const auto elotte = kit::ReadBytes(EvFajl("JOGVMUNK.DTA"));
  kit::Drive<TJVMoraBeallForm>([&](TJVMoraBeallForm& f) {
    EXPECT_EQ(f.EMKido.Text, "0");
    EXPECT_EQ(f.EnapiOra.Text, "8");
    EXPECT_EQ(f.CBkezdoHo.ItemIndex, 4);
    EXPECT_EQ(f.CBzaroHo.ItemIndex, 4);
    EXPECT_EQ(f.Eoraszam.Text, "168");  // 21 working days in April 2015
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    h::Select(f.CBzaroHo, 6);
    EXPECT_EQ(f.Eoraszam.Text, std::to_string(KeretOraszam(4, 6, 8)));
    h::Select(f.CBzaroHo, 3);
    EXPECT_EQ(f.Eoraszam.Text, "0");
    h::Select(f.CBzaroHo, 6);
    h::Check(f.CBbiztos, true);
    EXPECT_TRUE(f.RendbenGomb.Enabled);
    h::Fill(f.EMKido, "3");  // any change of what to match, or of the hours, asks for the tick again
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    h::Check(f.CBbiztos, true);
    h::Select(f.CBzaroHo, 5);
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    h::Select(f.CBzaroHo, 6);
    h::Check(f.CBbiztos, true);
    h::QueueNo();  // overwrite instead? no: stays a new entry
    h::Check(f.CBujkent, false);
    EXPECT_TRUE(f.CBujkent.Checked);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Egészen biztosan a régit szeretné átírni"));
    h::Fill(f.Eoraszam, "5O4");  // a letter O: nothing is written
    h::Check(f.CBbiztos, true);
    h::Click(f.RendbenGomb);
    EXPECT_FALSE(kit::Exists(EvFajl("JOGVMUNK_0420.MEN")));
    EXPECT_TRUE(h::WasShownContaining("összes munkanapi óraszám"));
    h::Fill(f.Eoraszam, std::to_string(KeretOraszam(4, 6, 8)));
    h::Check(f.CBbiztos, true);
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(h::WasShown("Módosítottam 4 munkaidő kiegészítő adat beállítását."));
    EXPECT_TRUE(kit::NaploSorok().back().find("Munkaidő keretesek óraszám feltöltése: 4 bejegyzés") != std::string::npos)
        << "the write is logged";
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(h::WasShown("Nem volt módosítható jogviszony kiegészítő adat."));
    h::Click(f.BeazarasGomb);
  });
  // The copy of the second run, made the same day, holds the entries after the first run.
  EXPECT_EQ(kit::ReadBytes(EvFajl("JOGVMUNK_0420.MEN")), kit::ReadBytes(EvFajl("JOGVMUNK.DTA")));
  EXPECT_NE(kit::ReadBytes(EvFajl("JOGVMUNK_0420.MEN")), elotte);
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace

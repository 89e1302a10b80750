/*
 * Exercises the replacement of one wage-item code by another in a company's stored month files and
 * wage tables. The fixture writes a small company whose lines differ in relationship and code,
 * then the tests either call JogcimCsere with hand-made options or drive TJCSform, and compare the
 * files' bytes or records with what they were. Two traces of a run are followed as well: the
 * numbered safety copies under AUTOMENT and the list file that lets an interrupted replacement be
 * undone at the next opening. Further tests make file operations fail, hold the company lock from
 * a second process, and check how the window ties a ticked line to its relationship.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "core/dialogs/TValasztoForm.h"
#include "core/files/CompanyLock.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/AdatFajlok.h"
#include "maintenance/codereplace/JogcimCsere.h"
#include "maintenance/codereplaceform/TJCSform.h"
#include "masterdata/AdatFajlok.h"
#include "platform/Os.h"
#include "ui/CheckListBox.h"
#include "ui/Messages.h"

namespace h = ui::headless;
namespace os = platform::os;

namespace {

// JOGVISZrek is a shared record, so JOGVISZalapertek() has to run before it is copied; otherwise
// whatever an earlier call left there would end up in the test's file. The three helpers below
// work the same way.
JVtype Jv(int32_t ssz, int32_t jvssz) {
  JOGVISZalapertek();
  JVtype j = JOGVISZrek;
  j.ssz = ssz;
  j.jvssz = jvssz;
  return j;
}

DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker, const std::string& adoazon) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = ker;
  d.adoazon = adoazon;
  return d;
}

// JVMssz is 1 here and in Tetel, so each wage line made for a relationship points at that
// relationship's only job entry.
JVMtype Munka(int32_t ssz, int32_t jvssz, const std::string& munkakor) {
  JOGVMUNKalapertek();
  JVMtype m = JOGVMUNKrek;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = 1;
  m.munkakor = munkakor;
  return m;
}

// Makes one wage line with its code padded by blanks to 8 characters, the form the replacement
// compares. A code may have at most 8 characters: 8 - size() is unsigned and would wrap to a huge
// count. The 7 in hanyadik is a marker that differs from the new item's 0, so a test can tell
// whose value a line ended up with.
JRtype Tetel(int32_t ssz, int32_t jvssz, const std::string& kod, double erteke, const std::string& nev = "Alapbér") {
  JRalapertek();
  JRtype r = JRrek;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.JVMssz = 1;
  r.hanyadik = 7;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = nev;
  r.erteke = erteke;
  return r;
}

std::string K8(const std::string& k) { return k + std::string(8 - k.size(), ' '); }

// The codes in file order and still padded, so expected values have to go through K8: "1101" is
// compared as "1101" and four blanks.
std::vector<std::string> Kodok(const std::string& ut) {
  std::vector<std::string> v;
  for (const JRtype& r : kit::ReadRecords<JRtype>(ut)) v.push_back(r.kod);
  return v;
}

// Each test starts from two employees and three relationships: 1/1, 2/1 and 2/2. Employee 2 having
// two of them is what shows that a tick counts for the relationship and not for the whole
// employee.
class JogcimCsereTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                    {Dolgozo(1, "Kiss", "Anna", "8123456789"), Dolgozo(2, "Nagy", "Béla", "8000000002")});
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(1, 1), Jv(2, 1), Jv(2, 2)});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"),
                               {Munka(1, 1, "Könyvelő"), Munka(2, 1, "Raktáros"), Munka(2, 2, "Portás")});
    // January holds the old code for 1/1 and 2/1, March for 2/2, and the wage table for 1/1 and
    // 2/1. With all three relationships ticked that makes 3 stored replacements and 2 in the
    // table. The 1500 lines belong to the same relationships but must stay, since their code is
    // not the old one.
    kit::WriteRecords<JRtype>(EvFajl("BERD01.DTA"),
                              {Tetel(1, 1, "1101", 300000), Tetel(2, 1, "1101", 250000), Tetel(2, 2, "1500", 10000)});
    kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), {Tetel(2, 2, "1101", 120000), Tetel(1, 1, "1500", 5000)});
    kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {Tetel(1, 1, "1101", 310000), Tetel(2, 1, "1101", 260000)});
    // The company catalogue: one item, and a caption line whose code is no item.
    kit::WriteRecords<JRtype>(EvFajl("JOGC2015.DTA"),
                              {Tetel(0, 0, "1101", 0), Tetel(0, 0, "2000", 0, "Órabér"), Tetel(0, 0, "9000", 0, "\\Fejléc"),
                               Tetel(0, 0, "AB12", 0, "Prémium")});
    // The new item is given an amount of 1, a ktsg_sz of 99 and zeros in JVMssz and hanyadik, all
    // unlike the wage table's lines. Any of these turning up in a table line would mean the item
    // was copied over a field the line has to keep.
    JRtype uj = Tetel(0, 0, "2000", 1, "Órabér");
    uj.JVMssz = 0;
    uj.hanyadik = 0;
    uj.jovtip = 1;
    uj.egyseg = 1;
    uj.ktsg_sz = 99;
    kit::WriteRecords<JRtype>(WFajl("JOGC2015.DTA"), {Tetel(0, 0, "\\Bérek", 0, "\\Bérek"), uj});
  }

  // Replaces 1101 by 2000 for the given relationships. ujTetel stays unset, so only codes change
  // unless a test fills it in, and the wage tables are left out by default.
  JogcimCsereOpciok Opciok(std::set<JogviszonyKulcs> jelolt, bool bertablak = false) {
    JogcimCsereOpciok o;
    o.regi = K8("1101");
    o.uj = K8("2000");
    o.jelolt = std::move(jelolt);
    o.bertablak = bertablak;
    return o;
  }
  std::vector<std::string> Fajlok() { return {EvFajl("BERD01.DTA"), EvFajl("BERD03.DTA"), EvFajl("BERTABLA.DTA")}; }
  std::string Ment(const std::string& nev) { return EvUtvonal() + "/AUTOMENT/" + nev; }
};

TEST_F(JogcimCsereTest, OnlyTheTickedRelationshipsLinesChangeAndOnlyTheirCode) {
  const auto elotte01 = kit::ReadBytes(EvFajl("BERD01.DTA"));
  const auto elotte03 = kit::ReadBytes(EvFajl("BERD03.DTA"));
  const auto tabla = kit::ReadBytes(EvFajl("BERTABLA.DTA"));
  // With 1/1 and 2/2 ticked, January's first line and March's first line change. January's second
  // line also holds 1101 but belongs to 2/1, and 2/2's January line holds 1500, so both stay: 2
  // replacements in two files.
  const JogcimCsereEredmeny e = JogcimCsere(Opciok({{1, 1}, {2, 2}}));

  EXPECT_EQ(e.tarolt, 2);
  EXPECT_EQ(e.bertabla, 0);
  EXPECT_EQ(Kodok(EvFajl("BERD01.DTA")), (std::vector<std::string>{K8("2000"), K8("1101"), K8("1500")}));
  EXPECT_EQ(Kodok(EvFajl("BERD03.DTA")), (std::vector<std::string>{K8("2000"), K8("1500")}));
  ASSERT_EQ(e.fajlok.size(), 2u);
  EXPECT_EQ(e.fajlok[0].nev, "BERD01.DTA");
  EXPECT_EQ(e.fajlok[0].csere, 1);
  EXPECT_EQ(e.fajlok[1].nev, "BERD03.DTA");
  // Only the code's bytes (offset 17: length, then 8 characters) differ.
  const auto utana = kit::ReadBytes(EvFajl("BERD01.DTA"));
  ASSERT_EQ(utana.size(), elotte01.size());
  for (size_t i = 0; i < utana.size(); ++i) {
    if (i < 17 || i > 25) {
      EXPECT_EQ(utana[i], elotte01[i]) << "byte " << i;
    }
  }
  // Wage tables untouched unless asked; the safety copies hold the files as they were.
  EXPECT_EQ(kit::ReadBytes(EvFajl("BERTABLA.DTA")), tabla);
  EXPECT_EQ(kit::ReadBytes(Ment("BERD01.001")), elotte01);
  EXPECT_EQ(kit::ReadBytes(Ment("BERD03.001")), elotte03);
  // No copy is made of a file the run was not asked to touch.
  EXPECT_FALSE(kit::Exists(Ment("BERTABLA.001")));
  // The list must be gone after a finished run; left behind, it would make the next opening put
  // the old files back.
  EXPECT_FALSE(kit::Exists(Utvonal(kJogcimCsereNaploFajl)));
}

// A month of many lines is read a block at a time: lines cut at a block's end (the 164th line
// spans the first 64 KiB) change like any other, and bytes after the last whole line stay.
TEST_F(JogcimCsereTest, ALargeMonthChangesAcrossBlockEndsAndKeepsItsTrailingBytes) {
  std::vector<JRtype> elotte, utana;
  for (int i = 0; i < 400; ++i) {
    const int32_t ssz = 1 + i % 2;
    // Every third line from the third on holds the old code, 133 of the 400, and line index 163 is
    // added because 163 % 3 is 1 and it would be missed otherwise. That gives the 134 replacements
    // expected below.
    const bool cserel = i % 3 == 2 || i == 163;
    elotte.push_back(Tetel(ssz, 1, cserel ? "1101" : "1500", i));
    utana.push_back(Tetel(ssz, 1, cserel ? "2000" : "1500", i));
  }
  // Seven bytes are too few for a record, so they can be neither read as a line nor dropped.
  const std::vector<uint8_t> farok{'x', 0, 1, 2, 3, 4, 5};
  auto bajtok = [&](const std::vector<JRtype>& v) {
    std::vector<uint8_t> b;
    for (const JRtype& r : v) {
      const auto x = r.ToBytes();
      b.insert(b.end(), x.begin(), x.end());
    }
    b.insert(b.end(), farok.begin(), farok.end());
    return b;
  };
  kit::WriteBytes(EvFajl("BERD05.DTA"), bajtok(elotte));
  const JogcimCsereEredmeny e = JogcimCsere(Opciok({{1, 1}, {2, 1}}));
  EXPECT_EQ(kit::ReadBytes(EvFajl("BERD05.DTA")), bajtok(utana));
  EXPECT_EQ(kit::ReadBytes(Ment("BERD05.001")), bajtok(elotte));
  // January is the other file in the result. March holds 1101 only for 2/2, which is not ticked
  // here, so it is not listed.
  ASSERT_EQ(e.fajlok.size(), 2u);
  EXPECT_EQ(e.fajlok[1].nev, "BERD05.DTA");
  EXPECT_EQ(e.fajlok[1].csere, 134);
}

TEST_F(JogcimCsereTest, ACodeNoLineHoldsChangesNothingButTheSafetyCopies) {
  std::map<std::string, std::vector<uint8_t>> elotte;
  for (const auto& ut : Fajlok()) elotte[ut] = kit::ReadBytes(ut);
  JogcimCsereOpciok o = Opciok({{1, 1}, {2, 1}, {2, 2}}, true);
  o.regi = K8("7777");
  const JogcimCsereEredmeny e = JogcimCsere(o);
  EXPECT_EQ(e.tarolt, 0);
  EXPECT_EQ(e.bertabla, 0);
  EXPECT_TRUE(e.fajlok.empty());
  for (const auto& ut : Fajlok()) EXPECT_EQ(kit::ReadBytes(ut), elotte[ut]) << ut;
  // The copies are there although no line matched: they do not depend on whether anything is found
  // to replace, while the result lists only files that changed.
  EXPECT_TRUE(kit::Exists(Ment("BERD01.001")));
  EXPECT_TRUE(kit::Exists(Ment("BERTABLA.001")));
}

TEST_F(JogcimCsereTest, TheWholeItemInTheWageTablesKeepsTheLinesOwnAmountsAndEntry) {
  JogcimCsereOpciok o = Opciok({{1, 1}}, true);
  o.ujTetel = KozpontiJogcim("2000");
  ASSERT_TRUE(o.ujTetel);
  const JogcimCsereEredmeny e = JogcimCsere(o);
  EXPECT_EQ(e.tarolt, 1);
  EXPECT_EQ(e.bertabla, 1);
  const auto t = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
  EXPECT_EQ(t[0].kod, K8("2000"));
  EXPECT_EQ(t[0].nev, "Órabér");
  EXPECT_EQ(t[0].jovtip, 1);        // calculation settings from the new item
  EXPECT_EQ(t[0].egyseg, 1);
  // The new item holds 1 and 99 in these two fields, so 310000 and 0 can only be the line's own.
  EXPECT_EQ(t[0].erteke, 310000);   // its own amount and costs
  EXPECT_EQ(t[0].ktsg_sz, 0);
  EXPECT_EQ(t[0].ssz, 1);
  EXPECT_EQ(t[0].JVMssz, 1);        // still the line of its job entry
  EXPECT_EQ(t[0].hanyadik, 7);
  EXPECT_EQ(t[1].kod, K8("1101"));  // not ticked
  // The calculation lines change only their code.
  const auto b = kit::ReadRecords<JRtype>(EvFajl("BERD01.DTA"));
  // Even with ujTetel given, the stored month keeps the name it was calculated with; only wage
  // tables take over the whole item.
  EXPECT_EQ(b[0].kod, K8("2000"));
  EXPECT_EQ(b[0].nev, "Alapbér");
}

TEST_F(JogcimCsereTest, AReplacementInterruptedHalfwayIsRestoredFromItsSafetyCopies) {
  std::map<std::string, std::vector<uint8_t>> elotte;
  for (const auto& ut : Fajlok()) elotte[ut] = kit::ReadBytes(ut);
  // The third file's new version cannot be renamed in: two files are new by then.
  int atnevezes = 0;
  // Just the fourth rename fails. The counter runs on past 4, so any rename made while putting the
  // files back goes through.
  os::SetFaultHook([&](os::Op op, const std::string&) { return op == os::Op::Rename && ++atnevezes == 4 ? EIO : 0; });
  EXPECT_ANY_THROW(JogcimCsere(Opciok({{1, 1}, {2, 1}, {2, 2}}, true)));
  os::ClearFaults();
  for (const auto& ut : Fajlok()) EXPECT_EQ(kit::ReadBytes(ut), elotte[ut]) << ut;
  EXPECT_FALSE(kit::Exists(Utvonal(kJogcimCsereNaploFajl)));

  // A workstation that stopped in the middle leaves the list: the next opening puts the files back.
  const auto ujBerd01 = [&] {
    // The failed run above already took the .001 copies, so this complete run saves the unchanged
    // files as .002, the number the hand-written list below refers to.
    JogcimCsere(Opciok({{1, 1}, {2, 1}, {2, 2}}, true));
    return kit::ReadBytes(EvFajl("BERD01.DTA"));
  }();
  EXPECT_NE(ujBerd01, elotte[EvFajl("BERD01.DTA")]);
  // Each line of the list pairs a file with its safety copy, separated by a semicolon. The second
  // line names a path outside the year's folder; the first file must be restored and the list
  // removed all the same.
  kit::WriteText(Utvonal(kJogcimCsereNaploFajl), "BERD01.DTA;BERD01.002\r\n../x;BERD03.002\r\n");
  EXPECT_TRUE(FelbehagyottJogcimCsereVisszaallitasa());
  EXPECT_EQ(kit::ReadBytes(EvFajl("BERD01.DTA")), elotte[EvFajl("BERD01.DTA")]);
  EXPECT_FALSE(kit::Exists(Utvonal(kJogcimCsereNaploFajl)));
  // With the list gone there is nothing left to restore, so a second opening reports false and
  // leaves the files alone.
  EXPECT_FALSE(FelbehagyottJogcimCsereVisszaallitasa());
}

// Another workstation holds the company: the replacement waits for it before its first safety
// copy; given up, nothing changes and no copy is made; once let go, it runs.
TEST_F(JogcimCsereTest, AnotherWorkstationHoldingTheCompanyIsWaitedForBeforeAnyCopy) {
  std::map<std::string, std::vector<uint8_t>> elotte;
  for (const auto& ut : Fajlok()) elotte[ut] = kit::ReadBytes(ut);
  // Two pipes, one for each direction: the child writes to fogva once it holds the lock, and waits
  // on elenged until it may let go.
  int fogva[2], elenged[2];
  ASSERT_EQ(::pipe(fogva), 0);
  ASSERT_EQ(::pipe(elenged), 0);
  const pid_t masik = ::fork();
  if (masik == 0) {
    bool ok = false;
    try {
      ExclusiveLock zar(CegUtvonal());
      char c = 'x';
      ok = ::write(fogva[1], &c, 1) == 1 && ::read(elenged[0], &c, 1) == 1;
    } catch (...) {
    }
    // The forked child leaves through _Exit so that it does not run the test framework's remaining
    // steps or the fixture's TearDown on its own copy of the test.
    std::_Exit(ok ? 0 : 1);
  }
  char c = 0;
  // Waiting for the child's byte makes sure the lock is really held before the replacement is
  // tried; without it the two processes would race.
  ASSERT_EQ(::read(fogva[0], &c, 1), 1);
  // The other workstation is let go however this test ends.
  struct Elengedes {
    int fd;
    pid_t pid;
    bool elengedve = false;
    // Waits for the child to end, not only for the byte to be sent, so the lock is free when this
    // returns. The flag makes a second call do nothing: the destructor runs after the test has
    // closed the pipes and must not write to them again.
    void Most() {
      if (elengedve) return;
      elengedve = true;
      char x = 'x';
      (void)!::write(fd, &x, 1);
      int allapot = 0;
      ::waitpid(pid, &allapot, 0);
    }
    // LockWait() is shared by the whole program, so the policy set for this test is put back to
    // the default, also when an assertion ends the test early.
    ~Elengedes() {
      Most();
      LockWait() = LockWaitPolicy{};
    }
  } elengedes{elenged[1], masik};
  LockWait() = LockWaitPolicy{100, 5};

  // Answers the question asked when the wait runs out. "Nem" gives the wait up, which reaches the
  // caller as OperationCancelled.
  h::QueueNo();
  EXPECT_THROW(JogcimCsere(Opciok({{1, 1}, {2, 1}, {2, 2}}, true)), OperationCancelled);
  for (const auto& ut : Fajlok()) EXPECT_EQ(kit::ReadBytes(ut), elotte[ut]) << ut;
  EXPECT_FALSE(kit::Exists(Ment("BERD01.001")));
  EXPECT_FALSE(kit::Exists(Utvonal(kJogcimCsereNaploFajl)));

  elengedes.Most();
  const JogcimCsereEredmeny e = JogcimCsere(Opciok({{1, 1}, {2, 1}, {2, 2}}, true));
  for (int fd : {fogva[0], fogva[1], elenged[0], elenged[1]}) ::close(fd);
  EXPECT_EQ(e.tarolt, 3);
  // The copy is numbered .001, so the cancelled attempt used up no number.
  EXPECT_EQ(kit::ReadBytes(Ment("BERD01.001")), elotte[EvFajl("BERD01.DTA")]);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(JogcimCsereTest, ReplacementFaultSweep) {
  kit::FaultSweep s{"wage-item code replacement",
                    {CegUtvonal()},
                    {"SALVIX.LCK", EvUtvonal() + "/AUTOMENT"},
                    [this] { JogcimCsere(Opciok({{1, 1}, {2, 1}, {2, 2}}, true)); },
                    [] { FelbehagyottJogcimCsereVisszaallitasa(); },
                    {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  // After a killed run the opening first undoes the half-done replacement from its list, then
  // settles the other abandoned work.
  kit::RunKillSweep(s, {.opening = [] {
    FelbehagyottJogcimCsereVisszaallitasa();
    FelbehagyottMunkakRendezese();
  }});
  // Guards against a sweep that hardly met a file operation, where the equality below would hold
  // without proving anything.
  EXPECT_GT(r.cases, 10);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

TEST_F(JogcimCsereTest, TheWindowListsChecksTheCodesAndRunsForTheTickedLines) {
  kit::Drive<TJCSform>([](TJCSform& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 3);
    EXPECT_EQ(f.Lista.Items[0], "   1  1 Kiss Anna            8123456789   Könyvelő            ");
    EXPECT_EQ(f.Lista.Items[2], "   2  2 Nagy Béla            8000000002   Portás              ");
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    // The choice of taking over the whole item concerns only the wage tables, so it stays off
    // until CBbert is ticked further down.
    EXPECT_FALSE(f.RBminden.Enabled);
    // Only the new code filled: still nothing to run.
    h::Type(f.Edit2, "2000");
    h::Click(f.Lista);
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    // A caption line of the catalogue is no code to replace with; lower case is read as upper.
    h::Type(f.Edit1, "1101");
    h::Fill(f.Edit2, "9000");
    h::Click(f.Lista);
    // A refused target is also cleared from the field, which keeps the start button off until
    // another code is entered.
    EXPECT_TRUE(h::WasShown("Nem létező kód van megadva célként!"));
    EXPECT_EQ(f.Edit2.Text, "");
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    h::Fill(f.Edit2, "ab12");
    h::Click(f.Lista);
    // AB12 stands in the company's catalogue and not in the central one, so a target known only to
    // the company is accepted too.
    EXPECT_EQ(f.Edit2.Text, "AB12");
    EXPECT_TRUE(f.RendbenGomb.Enabled);
    h::Fill(f.Edit2, "2000");
    h::Click(f.Lista);
    EXPECT_TRUE(f.RendbenGomb.Enabled);
    h::Check(f.CBbert, true);
    EXPECT_TRUE(f.RBminden.Enabled);
    h::ClickCheck(f.Lista, 0);
    h::QueueNo();
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Biztosan indíthatom?"));
    // After "Nem" the ticked line still holds the old code.
    EXPECT_EQ(Kodok(EvFajl("BERD01.DTA"))[0], K8("1101"));
    h::QueueYes();
    h::Click(f.RendbenGomb);
    // Only 1/1 is ticked: one line in January and one in the wage table. Its March line holds
    // 1500, so March is not named in the message.
    EXPECT_TRUE(h::WasShown("Parancs végrehajtva a tárolt adatokon. 1 csere történt.\nBERD01.DTA: 1 csere"));
    EXPECT_TRUE(h::WasShown("A bértáblákban 1 csere történt.\nBERTABLA.DTA: 1 csere"));
    EXPECT_EQ(f.Edit1.Text, K8("1101"));
    EXPECT_EQ(f.Csik.Position, 0);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(Kodok(EvFajl("BERD01.DTA")), (std::vector<std::string>{K8("2000"), K8("1101"), K8("1500")}));
  EXPECT_EQ(Kodok(EvFajl("BERTABLA.DTA")), (std::vector<std::string>{K8("2000"), K8("1101")}));
  EXPECT_TRUE(kit::AllAnswered());
}

// Employees 1234 (relationship 1) and 12345 (relationship 10), each with a January 1101 line;
// the clerk ticks only 12345/10 and replaces 1101 by 2000. The line read as "1234" would change
// employee 1234's recorded pay and leave 12345's: only 12345/10's line changes, 1 replacement.
TEST_F(JogcimCsereTest, AFiveDigitEmployeeCodeIsReadWholeFromItsLine) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                  {Dolgozo(1234, "Kiss", "Anna", "8123456789"), Dolgozo(12345, "Nagy", "Béla", "8000000002")});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(1234, 1), Jv(12345, 10)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(1234, 1, "Könyvelő"), Munka(12345, 10, "Portás")});
  kit::WriteRecords<JRtype>(EvFajl("BERD01.DTA"), {Tetel(1234, 1, "1101", 300000), Tetel(12345, 10, "1101", 250000)});
  // March is emptied so that every replacement counted below comes from January.
  kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), {});
  struct Eset {
    std::string sor;
    JogviszonyKulcs kulcs;
  };
  // Leading blanks are skipped and the numbers are read to their end, so a code wider than its
  // four-character column still comes out whole. A text without numbers gives -1/-1, which matches
  // no relationship.
  for (const Eset& e : {Eset{"1234  1 Kiss Anna", {1234, 1}}, Eset{"12345 10 Nagy Béla", {12345, 10}},
                        Eset{"   7  2 X", {7, 2}}, Eset{"", {-1, -1}}}) {
    EXPECT_EQ(JogcimCsereSorKulcs(e.sor), e.kulcs) << e.sor;
  }
  // The line is known by the relationship it was made from: its text made to start with 1234's
  // codes ("1234  1 12 Kovács") still changes 12345/10's line.
  for (const char* szoveg : {"", "1234  1 12 Kovács"}) {
    SCOPED_TRACE(szoveg);
    // Written again for each pass, because the pass before has already changed 12345's line to
    // 2000.
    kit::WriteRecords<JRtype>(EvFajl("BERD01.DTA"), {Tetel(1234, 1, "1101", 300000), Tetel(12345, 10, "1101", 250000)});
    kit::Drive<TJCSform>([szoveg = std::string(szoveg)](TJCSform& f) {
      ASSERT_EQ(f.Lista.Items.Count(), 2);
      EXPECT_EQ(f.Lista.Items[1].substr(0, 8), "12345 10");
      if (!szoveg.empty()) f.Lista.Items.Set(1, szoveg);
      h::Type(f.Edit1, "1101");
      h::Type(f.Edit2, "2000");
      h::Click(f.Lista);
      h::ClickCheck(f.Lista, 1);
      h::QueueYes();
      h::Click(f.RendbenGomb);
      EXPECT_TRUE(h::WasShown("Parancs végrehajtva a tárolt adatokon. 1 csere történt.\nBERD01.DTA: 1 csere"));
      h::Click(f.BezarasGomb);
    });
    EXPECT_EQ(Kodok(EvFajl("BERD01.DTA")), (std::vector<std::string>{K8("1101"), K8("2000")}));
    EXPECT_TRUE(kit::AllAnswered());
  }
}

TEST_F(JogcimCsereTest, TheChooserGivesTheCentralItemsCodeAndAMissingEmployeeClosesTheWindow) {
  h::OnShow<TValasztoForm>([](TValasztoForm& v) {
    ASSERT_EQ(v.Lista.Items.Count(), 2);
    h::Select(v.Lista, 1);
    h::Click(v.RendbenGomb);
  });
  kit::Drive<TJCSform>([](TJCSform& f) {
    h::Press(f.Edit2, ui::VK_F1);
    EXPECT_EQ(f.Edit2.Text, "2000");
    h::Click(f.BezarasGomb);
  });
  // Relationship 5/1 has no employee record, as the fixture wrote only employees 1 and 2.
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(1, 1), Jv(5, 1)});
  // The window closes before anybody could work in it.
  ui::Ablak<TJCSform>().ShowModal();
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a dolgozó adatait! Hívja a forglamazót!"));
  // One missing employee empties the whole list, even though 1/1 could have been shown.
  EXPECT_EQ(ui::Ablak<TJCSform>().Lista.Items.Count(), 0);
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace

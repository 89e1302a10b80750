#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/files/ValtozasNaplo.h"
#include "kit/FaultSweep.h"
#include "kit/KillSweep.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace {

// The names of a set of `db` files: "A.TXT", "B.TXT", ...
std::vector<std::string> Nevek(size_t db) {
  std::vector<std::string> v;
  for (size_t i = 0; i < db; ++i) v.push_back(std::string(1, static_cast<char>('A' + i)) + ".TXT");
  return v;
}

class TextFileSetTest : public kit::TestEnv {
 protected:
  void Keszlet(const std::string& valtozat, const std::vector<std::string>& nevek = Nevek(3)) {
    TextFileSet s;
    for (const std::string& nev : nevek) s.Add(W + "/OUT/" + nev, [=](TextFile& f) { f.WriteLn(nev + " " + valtozat); });
    s.Commit();
  }
};

// Files replacing old versions and one new, a few of them (flushed one by one, the old versions
// removed at once) and more (one flush, the old versions removed after the set): whichever call
// fails or write tears, the folder holds the old versions (and not the new file) or the whole new
// set, and no work file.
TEST_F(TextFileSetTest, ASetGoesInWholeOrNotAtAll) {
  ASSERT_EQ(platform::os::MakeDir(W + "/OUT"), 0);
  // The larger set keeps more old versions aside than it removes at once.
  for (const size_t db : {size_t{3}, kKeszletFajlonkent + 3}) {
    SCOPED_TRACE(db);
    kit::RestoreSnapshot({W + "/OUT"}, {});
    const std::vector<std::string> nevek = Nevek(db);
    for (size_t i = 0; i + 1 < db; ++i) kit::WriteText(W + "/OUT/" + nevek[i], nevek[i] + " régi\r\n");
    // An old version kept aside whose removal fails once the set is in stays behind with the
    // set's record, and the next opening of the folder removes both. The old versions of the
    // larger set go after it, outside the calls failed here: the run is over once they are gone.
    kit::FaultSweep s{"text file set of " + std::to_string(db),
                      {W + "/OUT"},
                      {},
                      [&] {
                        Keszlet("új", nevek);
                        KeszletTorlesekBevarasa();
                      },
                      [&] { FuggoKeszletBefejezese(W + "/OUT"); },
                      {}};
    const kit::SweepResult r = kit::RunFaultSweep(s);
    EXPECT_EQ(r.consistent, r.cases);
    EXPECT_GT(r.cases, 10);
    // Killed at any moment, the next opening finishes the set or takes it back: no work file, no
    // record, no set half in.
    const kit::SweepResult k = kit::RunKillSweep(s);
    EXPECT_EQ(k.consistent, k.cases);
    EXPECT_GT(k.cases, 10);
  }
}

// A large set is in before its old versions are gone: a set committed into the folder right
// after it waits for them and goes in over it, and once they are gone nothing of either is left
// but their files.
TEST_F(TextFileSetTest, ALargeSetsOldVersionsGoAfterItAndTheNextSetWaitsForThem) {
  const std::string m = W + "/OUT";
  ASSERT_EQ(platform::os::MakeDir(m), 0);
  const std::vector<std::string> nevek = Nevek(kKeszletFajlonkent + 3);
  for (const std::string& n : nevek) kit::WriteText(m + "/" + n, "régi");
  Keszlet("első", nevek);
  Keszlet("második", nevek);
  KeszletTorlesekBevarasa();
  const kit::FolderSnapshot most = kit::TakeSnapshot({m});
  ASSERT_EQ(most.size(), nevek.size()) << kit::SnapshotDifference({}, most);
  for (const std::string& n : nevek) EXPECT_EQ(kit::ReadText(m + "/" + n), n + " második\r\n");
  EXPECT_TRUE(FeljegyzettKeszletekBefejezese().empty());
}

// A listing of the folder taken right after a large set went in waits for its old versions to
// go: it never holds a name about to vanish, nor the set's record.
TEST_F(TextFileSetTest, AListingRightAfterALargeSetWaitsForItsOldVersionsToGo) {
  const std::string m = W + "/OUT";
  ASSERT_EQ(platform::os::MakeDir(m), 0);
  std::vector<std::string> nevek;
  for (int i = 0; i < 400; ++i) nevek.push_back("I1508M" + std::to_string(1000 + i) + ".IMP");
  for (const std::string& n : nevek) kit::WriteText(m + "/" + n, "régi");
  Keszlet("új", nevek);
  std::vector<std::string> lista = MappaTartalma(m);
  std::sort(lista.begin(), lista.end());
  EXPECT_EQ(lista, nevek);
}

// An old version named in other letters is an old version all the same: whichever rename fails,
// it is kept aside and put back (under either spelling the program reads it by), not overwritten
// as if the name were new to the folder.
TEST_F(TextFileSetTest, AnOldVersionInOtherLettersIsKeptAsideToo) {
  namespace os = platform::os;
  ASSERT_EQ(os::MakeDir(W + "/OUT"), 0);
  for (int n = 1;; ++n) {
    for (const std::string& f : os::ListDir(W + "/OUT")) os::RemoveFile(W + "/OUT/" + f);
    kit::WriteText(W + "/OUT/a.txt", "A régi\r\n");
    kit::WriteText(W + "/OUT/c.TXT", "C régi\r\n");
    os::FailNthCall(os::Op::Rename, n, EIO);
    bool kesz = false;
    try {
      Keszlet("új");
      kesz = true;
    } catch (const IoError&) {
    }
    os::ClearFaults();
    const std::string a = ReadFilePatiently(W + "/OUT/A.TXT", false), c = ReadFilePatiently(W + "/OUT/C.TXT", false);
    if (kesz) {
      EXPECT_EQ(a, "A.TXT új\r\n");
      EXPECT_EQ(c, "C.TXT új\r\n");
      EXPECT_GT(n, 3);
      break;
    }
    EXPECT_EQ(a, "A régi\r\n") << "rename #" << n;
    EXPECT_EQ(c, "C régi\r\n") << "rename #" << n;
    EXPECT_FALSE(kit::Exists(W + "/OUT/B.TXT")) << "rename #" << n;
  }
}

// Record of a set: A.TXT new, then B.TXT replacing an old version (the last one).
std::string rec(char phase) {
  std::string b = "SALVIX KESZLET 1\n";
  b += phase;
  const uint32_t n = 2;
  b.append(reinterpret_cast<const char*>(&n), 4);
  for (auto [regi, nev] : {std::pair<uint8_t, std::string>{0, "A.TXT"}, {1, "B.TXT"}}) {
    b += static_cast<char>(regi);
    const uint32_t h = static_cast<uint32_t>(nev.size());
    b.append(reinterpret_cast<const char*>(&h), 4);
    b += nev;
  }
  std::string o = b;
  o[17] = 0;
  const uint64_t sum = NaploEllenorzoOsszeg(reinterpret_cast<const uint8_t*>(o.data()), o.size());
  b.append(reinterpret_cast<const char*>(&sum), 8);
  return b + "VEGE";
}

// A record left by a killed run in each of its phases: the folder's next commit or opening puts it
// right before anything else; a record cut short or of another program takes nothing back that its
// set did not write. A record another process holds locked is a set under way and stays.
TEST_F(TextFileSetTest, ARecordLeftBehindIsFinishedOrTakenBack) {
  const std::string m = W + "/OUT";
  ASSERT_EQ(platform::os::MakeDir(m), 0);
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // what the folder holds before the opening
    std::string record;                                      // the record's bytes (raw)
    KeszletBefejezes expect;
    std::vector<std::pair<std::string, std::string>> after;
  };
  const std::vector<Case> cases = {
      {"killed while writing the work files", {{"B.TXT", "B old"}, {"A.TXT.uj~", "A new"}}, rec('I'),
       KeszletBefejezes::Visszavonva, {{"B.TXT", "B old"}}},
      {"killed after the new file went in", {{"A.TXT", "A new"}, {"B.TXT", "B old"}, {"B.TXT.uj~", "B new"}},
       rec('C'), KeszletBefejezes::Visszavonva, {{"B.TXT", "B old"}}},
      {"killed after the last rename", {{"A.TXT", "A new"}, {"B.TXT", "B new"}}, rec('C'),
       KeszletBefejezes::Befejezve, {{"A.TXT", "A new"}, {"B.TXT", "B new"}}},
      {"a record cut short", {{"B.TXT", "B old"}, {"A.TXT", "someone else's"}}, rec('C').substr(0, 30),
       KeszletBefejezes::Visszavonva, {{"A.TXT", "someone else's"}, {"B.TXT", "B old"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::RestoreSnapshot({m}, {});
    for (const auto& [nev, t] : c.files) kit::WriteText(m + "/" + nev, t);
    kit::WriteText(KeszletNaploUtvonal(m), c.record);
    EXPECT_EQ(FuggoKeszletBefejezese(m), c.expect);
    std::vector<std::pair<std::string, std::string>> most;
    for (const auto& [ut, f] : kit::TakeSnapshot({m})) most.emplace_back(platform::os::BaseName(ut), std::string(f.bytes.begin(), f.bytes.end()));
    EXPECT_EQ(most, c.after);
  }

  // Held by a live process: left alone, and a commit into the folder refuses rather than spoil it.
  kit::RestoreSnapshot({m}, {});
  kit::WriteText(m + "/A.TXT.uj~", "A new");
  kit::WriteText(KeszletNaploUtvonal(m), rec('I'));
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    int fd = -1;
    platform::os::Open(KeszletNaploUtvonal(m), true, fd);
    platform::os::TryLock(fd, 0, 1, platform::os::LockKind::Exclusive);
    (void)!::write(p[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(p[0], &c, 1), 1);
  EXPECT_EQ(FuggoKeszletBefejezese(m), KeszletBefejezes::Folyamatban);
  EXPECT_TRUE(kit::Exists(m + "/A.TXT.uj~"));
  TextFileSet s;
  s.Add(m + "/C.TXT", [](TextFile& f) { f.WriteLn("c"); });
  EXPECT_THROW(s.Commit(), IoError);
  EXPECT_FALSE(kit::Exists(m + "/C.TXT"));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(p[0]);
  ::close(p[1]);
  EXPECT_EQ(FuggoKeszletBefejezese(m), KeszletBefejezes::Visszavonva);
  EXPECT_FALSE(kit::Exists(m + "/A.TXT.uj~"));
}

// A set holds its folder from its decision to its last rename: a second writer's set is refused as
// the file being in use and leaves nothing; a file the set may only create that is there by then,
// or a decision that keeps the set out, takes nothing in and leaves no record or work file.
TEST_F(TextFileSetTest, ASetHoldsItsFolderAndTakesNothingInThatItMayNot) {
  const std::string m = W + "/OUT";
  ASSERT_EQ(platform::os::MakeDir(m), 0);
  kit::WriteText(m + "/A.TXT", "A régi");
  const kit::FolderSnapshot elotte = kit::TakeSnapshot({m});

  TextFileSet uj;
  uj.Add(m + "/B.TXT", [](TextFile& f) { f.WriteLn("b"); });
  uj.AddNew(m + "/A.TXT", [](TextFile& f) { f.WriteLn("a"); });
  EXPECT_THROW(uj.Commit(), KeszletNevFoglalt);
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({m})), "");

  TextFileSet kimarad;
  kimarad.Add(m + "/B.TXT", [](TextFile& f) { f.WriteLn("b"); });
  kimarad.UnderRecord([] { return false; });
  EXPECT_FALSE(kimarad.Commit());
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({m})), "");

  // While the decision runs, a colleague's set into the folder is refused and leaves nothing.
  TextFileSet elso;
  elso.Add(m + "/B.TXT", [](TextFile& f) { f.WriteLn("elso"); });
  int masodik = -1;
  elso.UnderRecord([&] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      int kod = 1;
      try {
        TextFileSet s;
        s.Add(m + "/C.TXT", [](TextFile& f) { f.WriteLn("masodik"); });
        s.Commit();
      } catch (const IoError& e) {
        kod = e.Code() == iocode::SharingViolation ? 0 : 2;
      }
      ::_exit(kod);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    masodik = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return true;
  });
  EXPECT_TRUE(elso.Commit());
  EXPECT_EQ(masodik, 0) << "1: the second set went in, 2: another error";
  EXPECT_FALSE(kit::Exists(m + "/C.TXT"));
  EXPECT_EQ(kit::ReadText(m + "/B.TXT"), "elso\r\n");
  EXPECT_EQ(platform::os::ListDir(m).size(), 2u) << "A.TXT and B.TXT, no record or work file";
}

// A look that gets no answer decides nothing about a record left behind: taken for a missing file,
// the record would pass for none, the last rename for made, or a file the set renamed in for one
// it never wrote, and half a set would stay. The opening stops with the I/O error and leaves the
// folder and the record as they were; once the look answers, the set is taken back.
TEST_F(TextFileSetTest, ALookThatGetsNoAnswerLeavesARecordLeftBehindAlone) {
  const std::string m = W + "/OUT";
  ASSERT_EQ(platform::os::MakeDir(m), 0);
  struct Case {
    const char* name;
    std::string unanswered;  // the file no look at answers
  };
  for (const Case& c : std::vector<Case>{{"the record", KeszletNaploUtvonal(m)},
                                         {"the last work file", m + "/B.TXT.uj~"},
                                         {"the new file renamed in", m + "/A.TXT"}}) {
    SCOPED_TRACE(c.name);
    kit::RestoreSnapshot({m}, {});
    kit::WriteText(m + "/A.TXT", "A new");
    kit::WriteText(m + "/B.TXT", "B old");
    kit::WriteText(m + "/B.TXT.uj~", "B new");
    kit::WriteText(KeszletNaploUtvonal(m), rec('C'));
    const kit::FolderSnapshot elotte = kit::TakeSnapshot({m});
    {
      kit::LookFails nincsValasz(c.unanswered);
      EXPECT_THROW(FuggoKeszletBefejezese(m), IoError);
    }
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({m})), "");
    EXPECT_EQ(FuggoKeszletBefejezese(m), KeszletBefejezes::Visszavonva);
    EXPECT_EQ(kit::ReadText(m + "/B.TXT"), "B old");
    EXPECT_FALSE(kit::Exists(m + "/A.TXT"));
  }
}

// A power cut at any moment of the renames finds the set's work files and its record on the disk:
// every work file is written and closed, then flushed (a few files: each work file, the note and
// their folders, all at once; more: one flush of the file system), then the record's phase
// written and flushed, and only then the first rename. A set outside the working folder also
// notes its folder there first, and removes the note last.
TEST_F(TextFileSetTest, NewFilesAndTheRecordReachTheDiskBeforeTheFirstRename) {
  namespace os = platform::os;
  const std::string m = root + "/EXPORT";
  ASSERT_EQ(os::MakeDir(m), 0);
  for (const size_t db : {size_t{3}, kKeszletFajlonkent, kKeszletFajlonkent + 1}) {
    SCOPED_TRACE(db);
    kit::RestoreSnapshot({m}, {});
    const std::vector<std::string> nevek = Nevek(db);
    kit::WriteText(m + "/B.TXT", "B régi\r\n");
    std::vector<std::pair<os::Op, std::string>> hivasok;
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      hivasok.emplace_back(op, ut);
      return 0;
    });
    TextFileSet s;
    for (const std::string& nev : nevek) s.Add(m + "/" + nev, [=](TextFile& f) { f.WriteLn(nev + " új"); });
    s.Commit();
    os::SetFaultHook(nullptr);
    EXPECT_EQ(kit::ReadText(m + "/B.TXT"), "B.TXT új\r\n");

    auto elso = [&](os::Op op, const std::string& ut, size_t tol = 0) {
      for (size_t i = tol; i < hivasok.size(); ++i)
        if (hivasok[i].first == op && (ut.empty() || hivasok[i].second == ut)) return i;
      return hivasok.size();
    };
    auto utolso = [&](os::Op op, const std::string& ut) {
      size_t u = hivasok.size();
      for (size_t i = 0; i < hivasok.size(); ++i)
        if (hivasok[i].first == op && hivasok[i].second == ut) u = i;
      return u;
    };
    std::string jegyzet;
    for (const auto& [op, ut] : hivasok)
      if (op == os::Op::Create && ut.find("/KESZLETHELY-") != std::string::npos) jegyzet = ut;
    ASSERT_FALSE(jegyzet.empty());
    EXPECT_EQ(os::DirName(jegyzet), W);
    // Work files carry the writer's own mark: "<name>~<mark>.uj~".
    const auto munkaNeve = [&](const std::string& nev) {
      for (const auto& [op, ut] : hivasok)
        if (op == os::Op::Create && ut.starts_with(m + "/" + nev + "~") && ut.ends_with(".uj~")) return ut;
      return std::string();
    };
    const size_t jegyzetIras = elso(os::Op::Create, jegyzet),
                 naploIras = elso(os::Op::Create, KeszletNaploUtvonal(m));
    const size_t utolsoMunka = utolso(os::Op::Create, munkaNeve(nevek.back()));
    const size_t fazis = elso(os::Op::Write, "", elso(os::Op::Sync, "", utolsoMunka));
    const size_t atnevezes = elso(os::Op::Rename, "", utolsoMunka);
    ASSERT_LT(atnevezes, hivasok.size());
    EXPECT_LT(jegyzetIras, naploIras);
    EXPECT_LT(naploIras, utolsoMunka);
    // After the last work file's write and close, its flushes and nothing else.
    const size_t lemezre = elso(os::Op::Close, "", utolsoMunka) + 1;
    std::vector<std::pair<os::Op, std::string>> flushok(hivasok.begin() + static_cast<long>(lemezre),
                                                        hivasok.begin() + static_cast<long>(fazis));
    std::vector<std::pair<os::Op, std::string>> vart;
    if (db <= kKeszletFajlonkent) {
      for (const std::string& nev : nevek) vart.emplace_back(os::Op::Sync, munkaNeve(nev));
      vart.emplace_back(os::Op::Sync, m);
      vart.emplace_back(os::Op::Sync, W);
      vart.emplace_back(os::Op::Sync, "");  // the note (the record goes with its phase)
    } else {
      vart.emplace_back(os::Op::Sync, m);  // the one flush of the file system
    }
    EXPECT_EQ(flushok, vart);
    // Then the record's phase, and its flush, and nothing else before the first rename.
    ASSERT_EQ(atnevezes, fazis + 2);
    EXPECT_EQ(hivasok[fazis + 1].first, os::Op::Sync);
    // The record goes once the set is in, the note after it.
    KeszletTorlesekBevarasa();
    if (db <= kKeszletFajlonkent) {
      EXPECT_LT(utolso(os::Op::Remove, KeszletNaploUtvonal(m)), utolso(os::Op::Remove, jegyzet));
    }
    EXPECT_FALSE(kit::Exists(jegyzet));
    EXPECT_FALSE(kit::Exists(KeszletNaploUtvonal(m)));
  }
}

// A set outside the working folder has no clean-up of work files but its record, found through its
// note: the note (its data and its name in the working folder) and then the record's data reach the
// disk before the first work file is made, so a power cut never leaves work files beside a note
// or a record emptied by the cut.
TEST_F(TextFileSetTest, TheNoteAndTheRecordReachTheDiskBeforeTheFirstWorkFile) {
  namespace os = platform::os;
  const std::string m = root + "/EXPORT";
  ASSERT_EQ(os::MakeDir(m), 0);
  std::vector<std::pair<os::Op, std::string>> hivasok;
  os::SetFaultHook([&](os::Op op, const std::string& ut) {
    hivasok.emplace_back(op, ut);
    return 0;
  });
  TextFileSet s;
  for (const std::string& nev : Nevek(3)) s.Add(m + "/" + nev, [=](TextFile& f) { f.WriteLn(nev); });
  s.Commit();
  os::SetFaultHook(nullptr);
  size_t jegyzet = hivasok.size(), naplo = hivasok.size(), munka = hivasok.size();
  for (size_t i = 0; i < hivasok.size(); ++i) {
    const auto& [op, ut] = hivasok[i];
    if (op != os::Op::Create) continue;
    if (jegyzet == hivasok.size() && ut.find("/KESZLETHELY-") != std::string::npos) jegyzet = i;
    if (naplo == hivasok.size() && ut == KeszletNaploUtvonal(m)) naplo = i;
    if (munka == hivasok.size() && ut.ends_with(".uj~")) munka = i;
  }
  ASSERT_LT(jegyzet, naplo);
  ASSERT_LT(naplo, munka);
  const auto kozte = [&](size_t tol, size_t ig) {
    return std::vector<std::pair<os::Op, std::string>>(hivasok.begin() + static_cast<long>(tol) + 1,
                                                       hivasok.begin() + static_cast<long>(ig));
  };
  const auto flushok = [](const std::vector<std::pair<os::Op, std::string>>& v) {
    std::vector<std::string> f;
    for (const auto& [op, ut] : v)
      if (op == os::Op::Sync) f.push_back(ut);
    return f;
  };
  EXPECT_EQ(flushok(kozte(jegyzet, naplo)), (std::vector<std::string>{"", W}));  // the note's data, then its name
  EXPECT_EQ(flushok(kozte(naplo, munka)), std::vector<std::string>{""});       // the record's data
}

// Sets left halfway outside the working folder by killed runs of this workstation are put right
// wherever they lie, found through their notes; a note of another workstation, or one a running
// copy of the program holds, stays.
TEST_F(TextFileSetTest, NotedFoldersAreSettledWhereverTheyLie) {
  namespace os = platform::os;
  const std::string m = root + "/EXPORT";
  ASSERT_EQ(os::MakeDir(m), 0);
  auto jegyzet = [&](const std::string& nev, const std::string& gep, const std::string& mappa) {
    kit::WriteText(W + "/" + nev, "SALVIX KESZLETHELY 1\n" + gep + "\n" + mappa + "\n");
  };
  std::string gep = os::HostName();
  std::string fajlnevben = gep;
  for (char& c : fajlnevben)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
  // Killed after A.TXT went in, before B.TXT replaced its old version.
  kit::WriteText(m + "/A.TXT", "A new");
  kit::WriteText(m + "/B.TXT", "B old");
  kit::WriteText(m + "/B.TXT.uj~", "B new");
  kit::WriteText(KeszletNaploUtvonal(m), rec('C'));
  const std::string sajat = "KESZLETHELY-" + fajlnevben + "-4242.NPL";
  jegyzet(sajat, gep, m);
  const std::string masik = "KESZLETHELY-" + fajlnevben + "-4243.NPL";
  jegyzet(masik, gep + "x", m);  // another workstation whose name reads alike in a file name
  const std::string elment = "KESZLETHELY-" + fajlnevben + "-4244.NPL";
  jegyzet(elment, gep, root + "/ELMENT");  // a folder since removed holds no set

  const std::vector<FeljegyzettKeszlet> v = FeljegyzettKeszletekBefejezese();
  ASSERT_EQ(v.size(), 2u);
  const auto& k = v[0].mappa == m ? v[0] : v[1];
  EXPECT_EQ(k.mappa, m);
  EXPECT_EQ(k.mi, KeszletBefejezes::Visszavonva);
  EXPECT_TRUE(k.hiba.empty());
  EXPECT_EQ(kit::ReadText(m + "/B.TXT"), "B old");
  EXPECT_FALSE(kit::Exists(m + "/A.TXT"));
  EXPECT_FALSE(kit::Exists(m + "/B.TXT.uj~"));
  EXPECT_FALSE(kit::Exists(KeszletNaploUtvonal(m)));
  EXPECT_FALSE(kit::Exists(W + "/" + sajat));
  EXPECT_FALSE(kit::Exists(W + "/" + elment));
  EXPECT_TRUE(kit::Exists(W + "/" + masik));

  // A folder that gives no answer keeps its set and its note for the next time.
  kit::WriteText(KeszletNaploUtvonal(m), rec('I'));
  jegyzet(sajat, gep, m);
  {
    kit::LookFails nincsValasz(m);
    const std::vector<FeljegyzettKeszlet> h = FeljegyzettKeszletekBefejezese();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_FALSE(h[0].hiba.empty());
  }
  EXPECT_TRUE(kit::Exists(W + "/" + sajat));
  EXPECT_TRUE(kit::Exists(KeszletNaploUtvonal(m)));
  ASSERT_EQ(FeljegyzettKeszletekBefejezese().size(), 1u);
  EXPECT_FALSE(kit::Exists(W + "/" + sajat));
  EXPECT_FALSE(kit::Exists(KeszletNaploUtvonal(m)));
}

// A file added twice gets what was added last, as writing it twice would leave it.
TEST_F(TextFileSetTest, APathAddedTwiceKeepsTheLaterContent) {
  TextFileSet s;
  s.Add(W + "/X.TXT", [](TextFile& f) { f.WriteLn("első"); });
  s.Add(W + "/Y.TXT", [](TextFile& f) { f.WriteLn("y"); });
  s.Add(W + "/X.TXT", [](TextFile& f) { f.WriteLn("második"); });
  s.Commit();
  EXPECT_EQ(kit::ReadText(W + "/X.TXT"), "második\r\n");
  EXPECT_EQ(kit::ReadText(W + "/Y.TXT"), "y\r\n");
  EXPECT_FALSE(kit::Exists(W + "/X.TXT.uj~"));
}

}  // namespace

namespace {

class TextFileTest : public kit::TestEnv {};

std::string Tartalom(const std::string& ut) { return ReadFilePatiently(ut, false); }

// Lines across many buffer flushes, a text longer than the buffer between them and an empty
// line: the file holds them in order, each byte once.
TEST_F(TextFileTest, LinesAcrossFlushesAndLongTextsComeOutInOrder) {
  const std::string ut = W + "/hosszu.txt";
  std::string vart;
  TextFile f;
  f.Assign(ut);
  f.Rewrite();
  for (int i = 0; i < 30000; ++i) {
    const std::string sor = "sor " + std::to_string(i);
    f.WriteLn(sor);
    vart += sor + "\r\n";
    if (i == 12345) {
      const std::string hosszu(200000, 'h');
      f.Write(hosszu);
      vart += hosszu;
      f.WriteLn();
      vart += "\r\n";
    }
  }
  f.Close();
  EXPECT_EQ(Tartalom(ut), vart);
  // Written again from the start by the same variable: the earlier text is gone.
  f.Rewrite();
  f.WriteLn("új");
  f.Close();
  EXPECT_EQ(Tartalom(ut), "új\r\n");
}

// A write the system refuses is an IoError, and what it was handed is not written again by the
// writes after it: neither a buffer's worth of lines nor a long text written at once.
TEST_F(TextFileTest, AFailedWriteThrowsAndIsNotWrittenTwice) {
  const std::string ut = W + "/hibas.txt";
  TextFile f;
  f.Assign(ut);
  f.Rewrite();
  for (int i = 0; i < 4000; ++i) f.WriteLn("elveszett sor");
  platform::os::FailNthCall(platform::os::Op::Write, 1, ENOSPC);
  EXPECT_THROW(
      {
        for (int i = 0; i < 4000; ++i) f.WriteLn("elveszett sor");
      },
      IoError);
  platform::os::FailNthCall(platform::os::Op::Write, 1, ENOSPC);
  EXPECT_THROW(f.Write(std::string(70000, 'a')), IoError);
  f.WriteLn("utolsó");
  f.Close();
  EXPECT_EQ(Tartalom(ut), "utolsó\r\n");
}

}  // namespace

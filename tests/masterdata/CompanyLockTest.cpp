#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "core/company/CegRegiszter.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "masterdata/wageitems/JogcimRendezes.h"
#include "core/files/IoError.h"
#include "core/files/Record.h"
#include "core/runtime/RunState.h"
#include "kit/Children.h"
#include "kit/FaultSweep.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

// A wage-item record (400 bytes) holding only its code, a text of 8 at offset 17.
std::vector<uint8_t> Tetel(const std::string& kod) {
  std::vector<uint8_t> r(400, 0);
  rec::PutText(&r[17], 8, kod);
  return r;
}

std::vector<std::string> Kodok(const std::string& path) {
  auto b = kit::ReadBytes(path);
  std::vector<std::string> out;
  for (size_t i = 0; i + 400 <= b.size(); i += 400) out.push_back(rec::GetText(&b[i + 17], 8));
  return out;
}

// The test's other workstations, ended whatever the outcome when the test is over.
kit::Children* gyerekek = nullptr;

// A second workstation: a child process running `munka`; its exit code is 0 when `munka`
// returned true.
pid_t Masik(const std::function<bool()>& munka) { return gyerekek->Start(munka); }

bool Vege(pid_t pid) { return gyerekek->Wait(pid) == 0; }

// Waits (a few seconds at most) until another process holds a lock in [tol, tol + hossz) of the
// lock file of `mappa`, looked at from a child of its own: closing a descriptor of the lock file
// would drop this process's locks. At least `db` such bytes when `egyenkent`.
bool MasikTartja(const std::string& mappa, int64_t tol, int64_t hossz, int db = 1) {
  return Vege(Masik([&] {
    int fd = -1;
    if (os::OpenAlways(LockFilePath(mappa), fd) != 0) return false;
    const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < hatar) {
      int n = 0;
      for (int64_t b = tol; b < tol + hossz; ++b) {
        bool el = false;
        if (os::LockHeldByOther(fd, b, 1, os::LockKind::Exclusive, el) == 0 && el) ++n;
      }
      if (n >= db) return true;
      ::usleep(2000);
    }
    return false;
  }));
}

// The line's waiting marks: one byte a holder slot, after the slots.
constexpr int64_t kJelek = 65;

void Jel(int fd) {
  char c = 'x';
  ASSERT_EQ(::write(fd, &c, 1), 1);
}
void Var(int fd) {
  char c = 0;
  ASSERT_EQ(::read(fd, &c, 1), 1);
}

// What another process sees of the lock on the company byte.
bool MasikLatja(const std::string& mappa, os::LockKind kind) {
  return Vege(Masik([&] {
    int fd = -1;
    if (os::OpenAlways(LockFilePath(mappa), fd) != 0) return false;
    bool held = false;
    os::LockHeldByOther(fd, 0, 1, kind, held);
    return held;
  }));
}

}  // namespace

class CompanyLockTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    LockWait() = LockWaitPolicy{10000, 5};
    gyerekek = &gy;
    ASSERT_EQ(::pipe(p), 0);
  }
  void TearDown() override {
    ::close(p[0]);
    ::close(p[1]);
    LockWait() = LockWaitPolicy{};
    kit::TestEnv::TearDown();
  }
  // A second workstation waiting in line for the company, stopped there (a suspended laptop),
  // while a first one held it; the first has let the company go when this returns. `kapta` runs
  // in the waiter once it has the company (shared with `megosztott`), after it is woken. The
  // waiter's process.
  pid_t MegallitottVaro(const std::function<void()>& kapta = [] {}, bool megosztott = false) {
    int elenged[2];
    if (::pipe(elenged) != 0) return -1;
    const pid_t tarto = Masik([&] {
      ExclusiveLock zar(CegUtvonal());
      Jel(p[1]);
      Var(elenged[0]);
      return true;
    });
    Var(p[0]);
    const pid_t varo = Masik([&] {
      if (megosztott) {
        SharedLock zar(CegUtvonal());
        kapta();
      } else {
        ExclusiveLock zar(CegUtvonal());
        kapta();
      }
      return true;
    });
    // The second one is in line once its waiting mark shows.
    EXPECT_TRUE(MasikTartja(CegUtvonal(), kJelek, 64));
    if (varo > 0) ::kill(varo, SIGSTOP);
    Jel(elenged[1]);
    EXPECT_TRUE(Vege(tarto));
    ::close(elenged[0]);
    ::close(elenged[1]);
    return varo;
  }
  kit::Children gy;
  int p[2] = {-1, -1};
};

// Another workstation holds a company file open and appends a record a moment later; a sort
// started meanwhile waits for it instead of replacing the file under the write.
TEST_F(CompanyLockTest, AWriteDuringASortIsNotLost) {
  const std::string ut = EvFajl("JOGC2015.DTA");
  std::vector<uint8_t> b;
  for (const char* k : {"3", "1", "2"}) {
    auto r = Tetel(k);
    b.insert(b.end(), r.begin(), r.end());
  }
  kit::WriteBytes(ut, b);

  pid_t masik = Masik([&] {
    RecordFile f(400);
    f.Assign(ut);
    OpenOrCreate(f);
    Jel(p[1]);
    ::usleep(300 * 1000);
    f.Seek(f.FileSize());
    auto r = Tetel("0");
    f.WriteRaw(r.data());
    f.Close();
    return true;
  });
  Var(p[0]);
  RecordFile g(400);
  g.Assign(ut);
  JRlistaRendezes(g);
  EXPECT_TRUE(Vege(masik));
  EXPECT_EQ(Kodok(ut), (std::vector<std::string>{"0", "1", "2", "3"}));
}

// A workstation that cannot get the company is told who holds it, operator and workstation,
// and may give up (the action ends silently) or wait on.
TEST_F(CompanyLockTest, AWaitingWorkstationIsToldWhoHoldsTheCompany) {
  LockWait() = LockWaitPolicy{100, 5};
  int elenged[2];
  ASSERT_EQ(::pipe(elenged), 0);
  pid_t masik = Masik([&] {
    KezeloNev = "Kovács Anna";
    ExclusiveLock zar(CegUtvonal());
    Jel(p[1]);
    Var(elenged[0]);
    ::usleep(200 * 1000);
    return true;
  });
  Var(p[0]);
  // The other workstation is let go however this test ends.
  struct Elengedes {
    int fd;
    ~Elengedes() { Jel(fd); }
  } elengedes{elenged[1]};

  RecordFile f(4);
  f.Assign(EvFajl("X.DTA"));
  ui::headless::QueueNo();
  EXPECT_THROW(OpenOrCreate(f), OperationCancelled);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(HoldsShared(CegUtvonal()));
  ASSERT_EQ(ui::headless::Log().size(), 1u);
  const std::string kerdes = ui::headless::Log()[0].text;
  EXPECT_NE(kerdes.find("Kovács Anna"), std::string::npos) << kerdes;
  EXPECT_NE(kerdes.find(os::HostName() + " gép"), std::string::npos) << kerdes;
  EXPECT_FALSE(kit::Exists(EvFajl("X.DTA")));

  // Waiting on: the file opens once the other workstation lets go.
  for (int i = 0; i < 100; ++i) ui::headless::QueueYes();
  Jel(elenged[1]);
  OpenOrCreate(f);
  EXPECT_TRUE(f.IsOpen());
  EXPECT_LT(ui::headless::PendingAnswers(), 100u);
  f.Close();
  EXPECT_TRUE(Vege(masik));
}

// The company stays shared while one of its files is open, exclusive during a rewrite, shared
// again afterwards while a file is still open, and free once everything is closed.
TEST_F(CompanyLockTest, SharedWhileAFileIsOpenExclusiveForARewrite) {
  const std::string c = CegUtvonal();
  RecordFile f(4), g(4);
  f.Assign(EvFajl("A.DTA"));
  g.Assign(EvFajl("B.DTA"));
  OpenOrCreate(f);
  OpenOrCreate(g);
  EXPECT_TRUE(MasikLatja(c, os::LockKind::Exclusive));
  EXPECT_FALSE(MasikLatja(c, os::LockKind::Shared));
  {
    ExclusiveLock zar(c);
    EXPECT_TRUE(MasikLatja(c, os::LockKind::Shared));
    f.Close();
  }
  EXPECT_FALSE(MasikLatja(c, os::LockKind::Shared));
  EXPECT_TRUE(MasikLatja(c, os::LockKind::Exclusive));
  g.Close();
  EXPECT_FALSE(MasikLatja(c, os::LockKind::Exclusive));
  // Files outside the company's folders take no lock.
  RecordFile helyi(4);
  helyi.Assign(P + "/helyi.dta");
  OpenOrCreate(helyi);
  EXPECT_FALSE(HoldsShared(c));
  helyi.Close();
}

// Two workstations handing out numbers at the same time never hand out the same one: the
// employee counter of the year and the company code counter of the register.
TEST_F(CompanyLockTest, CountersHandOutEveryNumberOnce) {
  SSZCONFfile.Assign(EvFajl("SSZCONF.DTA"));
  SSZCONFnyitas();
  SSZCONFfile.Close();
  constexpr int kDarab = 25;
  auto szamok = [&](const std::string& kimenet) {
    std::string sorok;
    for (int i = 0; i < kDarab; ++i) sorok += std::to_string(SSZCONFkovetkezo()) + "\n";
    kit::WriteText(kimenet, sorok);
    return true;
  };
  pid_t masik = Masik([&] { return szamok(root + "/masik.txt"); });
  szamok(root + "/egyik.txt");
  ASSERT_TRUE(Vege(masik));
  std::set<std::string> mind;
  for (const auto& f : {root + "/masik.txt", root + "/egyik.txt"}) {
    std::string t = kit::ReadText(f);
    for (size_t a = 0, b; (b = t.find('\n', a)) != std::string::npos; a = b + 1) mind.insert(t.substr(a, b - a));
  }
  EXPECT_EQ(mind.size(), 2u * kDarab);

  auto cegek = [&](const std::string& elotag) {
    for (int i = 0; i < 10; ++i) {
      CegAdatok a;
      a.nev = elotag + std::to_string(i);
      a.adosz = "12345678-2-07";
      a.konyvt = elotag + std::to_string(i);
      if (!CegHozzaadas(a).empty()) return false;
    }
    return true;
  };
  masik = Masik([&] { return cegek("B"); });
  EXPECT_TRUE(cegek("A"));
  ASSERT_TRUE(Vege(masik));
  auto lista = MindenCeg();
  ASSERT_EQ(lista.size(), 20u);
  std::set<int32_t> kodok;
  for (const auto& c : lista) kodok.insert(c.cegkod);
  EXPECT_EQ(kodok.size(), 20u);
  EXPECT_EQ(*kodok.rbegin(), 20);
}

// Three workstations take the company again the moment they let it go; a fourth that asks gets
// it within about a second each time, without being asked whether to wait on: the waiters are
// served in the order they came, not by who happens to try at the right moment.
TEST_F(CompanyLockTest, AWorkstationThatAsksIsServedWhileOthersKeepRetaking) {
  using Ora = std::chrono::steady_clock;
  LockWait() = LockWaitPolicy{3000, 25};
  int indult[2];
  ASSERT_EQ(::pipe(indult), 0);
  // The retakers stop by themselves: the test cannot outlast them by more than a moment.
  const auto vege = Ora::now() + std::chrono::milliseconds(4000);
  std::vector<pid_t> masikok;
  for (int n = 0; n < 3; ++n) {
    masikok.push_back(Masik([&] {
      Jel(indult[1]);
      while (Ora::now() < vege) {
        ExclusiveLock zar(CegUtvonal());
        ::usleep(3000);
      }
      return true;
    }));
  }
  for (int n = 0; n < 3; ++n) Var(indult[0]);
  ::usleep(100 * 1000);

  // A question would mean a wait past the limit; answered "Nem", it ends the ask at once.
  for (int i = 0; i < 10; ++i) ui::headless::QueueNo();
  std::vector<long> varakozasok;
  for (int i = 0; i < 5 && Ora::now() < vege - std::chrono::milliseconds(500); ++i) {
    const auto kezdet = Ora::now();
    try {
      ExclusiveLock zar(CegUtvonal());
    } catch (const OperationCancelled&) {
    }
    varakozasok.push_back(
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Ora::now() - kezdet).count()));
    ::usleep(100 * 1000);
  }
  for (pid_t m : masikok) EXPECT_TRUE(Vege(m));
  ::close(indult[0]);
  ::close(indult[1]);

  ASSERT_GE(varakozasok.size(), 3u);
  const long leghosszabb = *std::max_element(varakozasok.begin(), varakozasok.end());
  RecordProperty("longest_wait_ms", static_cast<int>(leghosszabb));
  EXPECT_LT(leghosszabb, 2000) << "waits (ms) " << ::testing::PrintToString(varakozasok);
  EXPECT_TRUE(ui::headless::Log().empty()) << ui::headless::Log()[0].text;
}

// A waiter that stopped at the head of the line (a stopped process still holds its place) keeps
// nobody out for good: the company, lying free, goes to the next one within moments.
TEST_F(CompanyLockTest, AStoppedWaiterAtTheHeadOfTheLineIsPassed) {
  const pid_t varo = MegallitottVaro();
  ASSERT_GT(varo, 0);

  const auto kezdet = std::chrono::steady_clock::now();
  {
    ExclusiveLock zar(CegUtvonal());
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kezdet).count();
  ::kill(varo, SIGCONT);
  EXPECT_TRUE(Vege(varo));
  EXPECT_LT(ms, 2500);
  EXPECT_TRUE(ui::headless::Log().empty());
}

// A waiter passed while it stood still (a laptop suspended in line) that moves again is back in
// its place: the workstation that passed it, asking again, waits for it instead of passing it for
// good. Whether it moved is seen on the lock file (its pulse), not guessed from a pause.
TEST_F(CompanyLockTest, APassedWaiterThatMovesAgainRejoinsTheLine) {
  LockWait() = LockWaitPolicy{60000, 5};
  const std::string jel = root + "/varo-kapta.txt";
  const pid_t varo = MegallitottVaro([&] { kit::WriteText(jel, "x"); });
  ASSERT_GT(varo, 0);
  {
    // Passed: it stood still the whole time the company lay free.
    ExclusiveLock zar(CegUtvonal());
    // The lock file as it is now, then the waiter woken: it moves once the file changes.
    int kesz[2];
    ASSERT_EQ(::pipe(kesz), 0);
    const pid_t figyelo = Masik([&] {
      const auto elotte = kit::ReadBytes(LockFilePath(CegUtvonal()));
      Jel(kesz[1]);
      const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (std::chrono::steady_clock::now() < hatar) {
        if (kit::ReadBytes(LockFilePath(CegUtvonal())) != elotte) return true;
        ::usleep(2000);
      }
      return false;
    });
    Var(kesz[0]);
    ::kill(varo, SIGCONT);
    ASSERT_TRUE(Vege(figyelo)) << "the woken waiter never looked again";
    ::close(kesz[0]);
    ::close(kesz[1]);
    EXPECT_FALSE(kit::Exists(jel));
  }
  {
    // Asked again at once: the waiter is ahead and alive, so it has the company first.
    ExclusiveLock zar(CegUtvonal());
    EXPECT_TRUE(kit::Exists(jel)) << "the waiter was passed again although it moved";
  }
  EXPECT_TRUE(Vege(varo));
}

// A waiter stopped at the head of the line for good (a suspended laptop): three workstations
// taking the company in turn pass it once each, not at every hand-over. Passing it costs the
// stall limit (half a second); were it paid at every hand-over, sixty turns would take thirty
// seconds, far past the bound.
TEST_F(CompanyLockTest, AWaiterStoppedAtTheHeadIsPassedOnceNotAtEveryHandOver) {
  using Ora = std::chrono::steady_clock;
  LockWait() = LockWaitPolicy{60000, 5};
  const pid_t varo = MegallitottVaro();
  ASSERT_GT(varo, 0);

  constexpr int kKorok = 20;
  const auto hatar = Ora::now() + std::chrono::seconds(15);
  std::vector<pid_t> munkak;
  for (int n = 0; n < 3; ++n)
    munkak.push_back(Masik([&] {
      for (int i = 0; i < kKorok; ++i) {
        if (Ora::now() >= hatar) return false;
        ExclusiveLock zar(CegUtvonal());
        ::usleep(1000);
      }
      return true;
    }));
  for (pid_t m : munkak) EXPECT_TRUE(Vege(m)) << "a workstation did not get its " << kKorok << " turns in time";
  ::kill(varo, SIGCONT);
  EXPECT_TRUE(Vege(varo));
}

// A write-back (the record write lock) never waits for the line's waiting marks: a holder of the
// company that waits to take it exclusively would otherwise keep another holder's save waiting,
// while it waits for that holder to let go, until the question.
TEST_F(CompanyLockTest, ASaveDoesNotWaitForAHolderWaitingInLine) {
  LockWait() = LockWaitPolicy{1500, 5};
  int tovabb[2];
  ASSERT_EQ(::pipe(tovabb), 0);
  // The other workstation takes its slot first (the first slot, whose waiting mark comes first),
  // holds the company shared through an open file, then asks for it exclusively.
  const pid_t masik = Masik([&] {
    LockWait() = LockWaitPolicy{60000, 5};
    RecordFile f(4);
    f.Assign(EvFajl("A.DTA"));
    OpenOrCreate(f);
    Jel(p[1]);
    Var(tovabb[0]);
    ExclusiveLock zar(CegUtvonal());
    f.Close();
    return true;
  });
  Var(p[0]);
  RecordFile g(4);
  g.Assign(EvFajl("B.DTA"));
  OpenOrCreate(g);
  Jel(tovabb[1]);
  ASSERT_TRUE(MasikTartja(CegUtvonal(), kJelek, 64));
  ui::headless::QueueNo();
  EXPECT_NO_THROW({ RekordIrasZar iras(CegUtvonal()); });
  EXPECT_TRUE(ui::headless::Log().empty());
  g.Close();
  EXPECT_TRUE(Vege(masik));
  ::close(tovabb[0]);
  ::close(tovabb[1]);
}

// A wait in a line that keeps moving is no stuck wait: five workstations ahead hold the company
// one after the other, together longer than the question's limit, each far shorter; the one
// behind them is never asked whether to wait on.
TEST_F(CompanyLockTest, NoQuestionWhileTheLineKeepsMoving) {
  LockWait() = LockWaitPolicy{1500, 5};
  int elenged[2];
  ASSERT_EQ(::pipe(elenged), 0);
  const pid_t tarto = Masik([&] {
    ExclusiveLock zar(CegUtvonal());
    Jel(p[1]);
    Var(elenged[0]);
    return true;
  });
  Var(p[0]);
  std::vector<pid_t> elottem;
  for (int n = 1; n <= 5; ++n) {
    elottem.push_back(Masik([&] {
      LockWait() = LockWaitPolicy{60000, 5};
      ExclusiveLock zar(CegUtvonal());
      ::usleep(400 * 1000);
      return true;
    }));
    ASSERT_TRUE(MasikTartja(CegUtvonal(), kJelek, 64, n));
  }
  Jel(elenged[1]);
  ui::headless::QueueYes();
  {
    ExclusiveLock zar(CegUtvonal());
  }
  EXPECT_TRUE(ui::headless::Log().empty()) << ui::headless::Log()[0].text;
  EXPECT_TRUE(Vege(tarto));
  for (pid_t m : elottem) EXPECT_TRUE(Vege(m));
  ::close(elenged[0]);
  ::close(elenged[1]);
}

// Shared requests never keep each other out: one waiting ahead that does not take the company (a
// stopped workstation) holds up no other shared request, which is served at once, without the
// question.
TEST_F(CompanyLockTest, ASharedRequestDoesNotWaitBehindAnotherShared) {
  const pid_t varo = MegallitottVaro([] {}, true);
  ASSERT_GT(varo, 0);
  // Asked before the stalled one ahead would be passed: only a wait behind it brings the question.
  LockWait() = LockWaitPolicy{400, 5};
  ui::headless::QueueNo();
  EXPECT_NO_THROW({ SharedLock zar(CegUtvonal()); });
  EXPECT_TRUE(ui::headless::Log().empty());
  ::kill(varo, SIGCONT);
  EXPECT_TRUE(Vege(varo));
}

// A stopped waiter in line, one workstation that keeps taking the company and two at a clerk's
// pace: the busy one passes only the place that stands still, never a live colleague waiting
// behind it, so every live workstation gets its turns, each within about a second.
TEST_F(CompanyLockTest, AStoppedWaiterLetsNoBusyWorkstationStarveTheOthers) {
  using Ora = std::chrono::steady_clock;
  LockWait() = LockWaitPolicy{60000, 25};
  struct Fordulo {
    int korok;
    long leghosszabbMs;
  };
  void* mem = ::mmap(nullptr, sizeof(Fordulo) * 3, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  auto* eredmeny = new (mem) Fordulo[3]{};
  int elenged[2];
  ASSERT_EQ(::pipe(elenged), 0);
  const pid_t tarto = Masik([&] {
    ExclusiveLock zar(CegUtvonal());
    Jel(p[1]);
    Var(elenged[0]);
    return true;
  });
  Var(p[0]);
  const pid_t varo = Masik([&] {
    ExclusiveLock zar(CegUtvonal());
    return true;
  });
  ASSERT_TRUE(MasikTartja(CegUtvonal(), kJelek, 64));
  ASSERT_GT(varo, 0);
  ::kill(varo, SIGSTOP);
  Jel(elenged[1]);
  ASSERT_TRUE(Vege(tarto));

  const auto vege = Ora::now() + std::chrono::seconds(5);
  // 0: the busy one, 1 and 2: the clerks (a short hold, then a pause of their own).
  auto munka = [&](int ki, int tartasMs, int szunetMs) {
    return Masik([&, ki, tartasMs, szunetMs] {
      Fordulo& f = eredmeny[ki];
      while (Ora::now() < vege) {
        const auto kezdet = Ora::now();
        {
          ExclusiveLock zar(CegUtvonal());
          f.leghosszabbMs = std::max<long>(
              f.leghosszabbMs, std::chrono::duration_cast<std::chrono::milliseconds>(Ora::now() - kezdet).count());
          ++f.korok;
          ::usleep(tartasMs * 1000);
        }
        ::usleep(szunetMs * 1000);
      }
      return true;
    });
  };
  std::vector<pid_t> munkak = {munka(0, 2, 0), munka(1, 20, 250), munka(2, 20, 250)};
  for (pid_t m : munkak) EXPECT_TRUE(Vege(m));
  ::kill(varo, SIGCONT);
  EXPECT_TRUE(Vege(varo));
  ::close(elenged[0]);
  ::close(elenged[1]);

  std::string sorok;
  for (int i = 0; i < 3; ++i)
    sorok += std::to_string(eredmeny[i].korok) + " turns, longest wait " + std::to_string(eredmeny[i].leghosszabbMs) +
             " ms; ";
  RecordProperty("turns_and_waits", sorok);
  EXPECT_GE(eredmeny[0].korok, 10) << sorok;
  for (int i = 1; i < 3; ++i) {
    // A clerk served within about a second takes well over ten turns in five seconds; the first
    // wait may cost the stall limit twice (the other clerk passes the stopped place first).
    EXPECT_GE(eredmeny[i].korok, 8) << sorok;
    EXPECT_LT(eredmeny[i].leghosszabbMs, 2000) << sorok;
  }
  ::munmap(mem, sizeof(Fordulo) * 3);
}

// A link (to a file or to nowhere) or a folder in place of the lock file: the lock cannot work,
// so every act on the company, and on the working folder's shared files, stops with a message
// naming the lock file; nothing is written anywhere, the link's target included.
TEST_F(CompanyLockTest, ALockFileThatCannotBeOpenedStopsEveryAct) {
  const std::string kint = root + "/kint.txt";
  struct Eset {
    const char* nev;
    std::function<void(const std::string&)> helyere;
  };
  const std::vector<Eset> esetek = {
      {"link to a file", [&](const std::string& lck) { ASSERT_EQ(::symlink(kint.c_str(), lck.c_str()), 0); }},
      {"link to nowhere",
       [&](const std::string& lck) { ASSERT_EQ(::symlink((root + "/nincs.txt").c_str(), lck.c_str()), 0); }},
      {"folder", [&](const std::string& lck) { ASSERT_EQ(::mkdir(lck.c_str(), 0777), 0); }},
      // The lock file is there as it should be, but its lock calls fail for another reason than a
      // holder: a share without record locks, a lost connection.
      {"no record locks on the share",
       [&](const std::string& lck) {
         kit::WriteBytes(lck, {});
         os::SetFaultHook([](os::Op op, const std::string& ut) { return op == os::Op::Lock && ut.empty() ? ENOLCK : 0; });
       }},
      {"a lock call's I/O error",
       [&](const std::string& lck) {
         kit::WriteBytes(lck, {});
         os::SetFaultHook([](os::Op op, const std::string& ut) { return op == os::Op::Lock && ut.empty() ? EIO : 0; });
       }},
  };
  struct Tett {
    const char* nev;
    std::string mappa;
    std::function<void()> futas;
  };
  const std::string adat = EvFajl("UJ.DTA"), jogcimek = EvFajl("JOGC2015.DTA");
  kit::WriteBytes(jogcimek, Tetel("2"));
  const std::vector<Tett> tettek = {
      {"a sort", CegUtvonal(),
       [&] {
         RecordFile g(400);
         g.Assign(jogcimek);
         JRlistaRendezes(g);
       }},
      {"opening a company file", CegUtvonal(),
       [&] {
         RecordFile f(4);
         f.Assign(adat);
         OpenOrCreate(f);
         uint8_t r[4] = {1, 2, 3, 4};
         f.WriteRaw(r);
       }},
      {"a record write-back", CegUtvonal(), [] { RekordIrasZar zar(CegUtvonal()); }},
      {"the company held shared", CegUtvonal(), [] { SharedLock zar(CegUtvonal()); }},
      {"the company held exclusively", CegUtvonal(), [] { ExclusiveLock zar(CegUtvonal()); }},
      {"the working folder's lock", MunkaKonyvtar, [] { ExclusiveLock zar(MunkaKonyvtar); }},
  };
  for (const Eset& e : esetek) {
    for (const Tett& t : tettek) {
      SCOPED_TRACE(std::string(e.nev) + ", " + t.nev);
      const std::string lck = LockFilePath(t.mappa);
      ::unlink(lck.c_str());
      e.helyere(lck);
      kit::WriteText(kint, "kint");
      ui::headless::ClearLog();
      const auto elotte = kit::TakeSnapshot({root});
      try {
        t.futas();
        ADD_FAILURE() << "the act went on without the lock";
      } catch (const IoError& hiba) {
        EXPECT_NE(std::string(hiba.what()).find("SALVIX.LCK"), std::string::npos) << hiba.what();
      }
      os::ClearFaults();
      // Told at once: no wait for a holder there is none of, no question.
      EXPECT_TRUE(ui::headless::Log().empty()) << kit::ShownLog();
      EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({root})), "");
      EXPECT_FALSE(kit::Exists(adat));
      EXPECT_FALSE(HoldsShared(t.mappa));
      std::error_code ec;
      std::filesystem::remove(lck, ec);
    }
  }
}

// Each lock call the company's acts make can fail for another reason than a holder (a lost
// connection, a share that drops record locks midway), not only the first: the holder slot taken,
// the company's byte, the company's byte taken in line after a holder was seen, the write-back
// byte. Each failure stops the act with the lock file named; none is taken as the lock had.
// The lock calls are answered in turn by the script (0: taken, EAGAIN: another holds it); every
// call after it is taken.
TEST_F(CompanyLockTest, ALockCallThatFailsForAnotherReasonThanAHolderStopsTheAct) {
  struct Eset {
    const char* nev;
    std::vector<int> valaszok;
    std::function<void()> tett;
  };
  const std::string adat = EvFajl("UJ.DTA");
  auto irva = [&](auto zar) {
    return [&, zar] {
      auto z = zar();
      kit::WriteBytes(adat, {1, 2, 3});
    };
  };
  const std::vector<Eset> esetek = {
      {"the company's byte, exclusive", {0, ENOLCK},
       irva([] { return std::make_unique<ExclusiveLock>(CegUtvonal()); })},
      {"the company's byte, shared", {0, EIO}, irva([] { return std::make_unique<SharedLock>(CegUtvonal()); })},
      // A holder seen at the first try: the process takes a number and a waiting mark, and its
      // next try at the company fails.
      {"the company's byte taken in line", {0, EAGAIN, 0, 0, ENOLCK},
       irva([] { return std::make_unique<ExclusiveLock>(CegUtvonal()); })},
      {"the write-back byte", {0, 0, ENOLCK}, irva([] { return std::make_unique<RekordIrasZar>(CegUtvonal()); })},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::error_code ec;
    std::filesystem::remove(adat, ec);
    auto hivas = std::make_shared<size_t>(0);
    const std::vector<int> valaszok = e.valaszok;
    os::SetFaultHook([hivas, valaszok](os::Op op, const std::string& ut) {
      if (op != os::Op::Lock || !ut.empty()) return 0;
      const size_t i = (*hivas)++;
      return i < valaszok.size() ? valaszok[i] : 0;
    });
    ui::headless::ClearLog();
    try {
      e.tett();
      ADD_FAILURE() << "the act went on without the lock";
    } catch (const IoError& hiba) {
      EXPECT_NE(std::string(hiba.what()).find("SALVIX.LCK"), std::string::npos) << hiba.what();
    }
    os::ClearFaults();
    EXPECT_GE(*hivas, e.valaszok.size());  // the failing call was made
    EXPECT_FALSE(kit::Exists(adat));
    EXPECT_FALSE(HoldsShared(CegUtvonal()));
    EXPECT_FALSE(HoldsExclusive(CegUtvonal()));
  }
}

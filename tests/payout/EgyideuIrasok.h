#pragma once
// The fixture of the tables of two workstations writing at once: each row's acts run in two
// child processes at the same moment, every write slowed as on a busy share, and what each was
// told done is checked afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/runtime/RunState.h"
#include "kit/Children.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace kit {

// One row: `elokeszit` makes the files (in the test, before the workstations start); `lepes` is
// the `i`-th act of workstation `ki` (0 or 1), true when it was told done; `hiany` tells, after
// both stopped, what of workstation `ki`'s work is missing (empty: nothing), given its last act
// told done and how many were.
struct Sor {
  std::string nev;
  std::function<void()> elokeszit;
  std::function<bool(int ki, int i)> lepes;
  std::function<std::string(int ki, int utolso, int db)> hiany;
};

// A mark of workstation `ki`'s `i`-th act.
inline std::string Jel(int ki, int i) { return "K" + std::to_string(ki) + "-" + std::to_string(i); }

// A busy share: every write waits a little before it is made.
inline void LassuIrasok() {
  platform::os::SetFaultHook([](platform::os::Op op, const std::string&) {
    if (op == platform::os::Op::Write) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return 0;
  });
}

struct Eredmeny {
  int utolso = 0;
  int db = 0;
};

inline constexpr int kLegalabbLepes = 3;

// Workstation `ki`'s loop in a child process until `vege` (and at least `kLegalabbLepes` acts); tells through `cso` what it was told
// done. A failure thrown out of an act ends it with exit code 2.
[[noreturn]] inline void Munkaallomas(const Sor& s, int ki, std::chrono::steady_clock::time_point vege, int cso) {
  int kod = 3;
  Eredmeny e;
  try {
    LassuIrasok();
    // A waiting workstation looks again every millisecond, and each acts at a pace that lets the
    // other in: a loop retaking the lock at once would leave the other waiting the whole round.
    LockWait().szunetMs = 1;
    for (int k = 0; k < 5000; ++k) ui::headless::QueueYes();
    kod = 0;
    // A few acts whatever the clock says: on a busy machine a workstation may start only after the
    // other's round is over, and a round it never got into proves nothing either way.
    for (int i = 1; i <= kLegalabbLepes || std::chrono::steady_clock::now() < vege; ++i) {
      if (s.lepes(ki, i)) {
        e.utolso = i;
        ++e.db;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  } catch (const std::exception& x) {
    std::fprintf(stderr, "%s, workstation %d: %s\n", s.nev.c_str(), ki, x.what());
    kod = 2;
  } catch (...) {
    kod = 2;
  }
  if (::write(cso, &e, sizeof e) != sizeof e) kod = 4;
  std::_Exit(kod);
}

class EgyideuFixture : public TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = kRendszerOperator;
    CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
    NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  }

  // Both workstations run row `s` at once for `ms` milliseconds.
  void Futtat(const Sor& s, int ms) {
    SCOPED_TRACE(s.nev);
    s.elokeszit();
    const auto vege = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    Children gy;
    int cso[2][2];
    pid_t pid[2];
    for (int ki = 0; ki < 2; ++ki) {
      ASSERT_EQ(::pipe(cso[ki]), 0);
      pid[ki] = gy.Start([&]() -> bool { Munkaallomas(s, ki, vege, cso[ki][1]); });
      ASSERT_GT(pid[ki], 0);
      ::close(cso[ki][1]);
    }
    Eredmeny e[2];
    for (int ki = 0; ki < 2; ++ki) {
      EXPECT_EQ(::read(cso[ki][0], &e[ki], sizeof e[ki]), static_cast<ssize_t>(sizeof e[ki]));
      ::close(cso[ki][0]);
      EXPECT_EQ(gy.Wait(pid[ki]), 0) << "workstation " << ki << " (2: an act failed)";
    }
    for (int ki = 0; ki < 2; ++ki) {
      EXPECT_GT(e[ki].db, 0) << "workstation " << ki << " did nothing";
      EXPECT_EQ(s.hiany(ki, e[ki].utolso, e[ki].db), "") << "workstation " << ki << " (" << e[ki].db << " done)";
    }
  }
};


}  // namespace kit

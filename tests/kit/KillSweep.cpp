#include "kit/KillSweep.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>

#include "platform/Os.h"
#include "ui/Headless.h"

namespace os = platform::os;

namespace kit {
namespace {

// The calls after which the files may look different: the moments worth a kill.
bool Changing(os::Op op) {
  switch (op) {
    case os::Op::Create:
    case os::Op::Write:
    case os::Op::Truncate:
    case os::Op::Remove:
    case os::Op::Rename:
    case os::Op::MakeDir:
      return true;
    default:
      return false;
  }
}

// Runs `f` in a child process and returns what it wrote into the pipe (at most 63 bytes) and
// how it ended. `f` gets the pipe's writing end. With `killOnByte`, the first byte the child
// writes makes the test kill it at once.
struct ChildEnd {
  std::string said;
  bool killed = false;
  int status = -1;  // exit status when not killed
};

ChildEnd InChild(const std::function<int(int)>& f, bool killOnByte) {
  int p[2];
  if (::pipe(p) != 0) throw std::runtime_error("pipe");
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::close(p[0]);
    int code = 3;
    try {
      code = f(p[1]);
    } catch (...) {
      code = 2;
    }
    ::_exit(code);
  }
  ::close(p[1]);
  ChildEnd e;
  char buf[64];
  for (;;) {
    const ssize_t n = ::read(p[0], buf, sizeof buf);
    if (n <= 0) break;
    e.said.append(buf, static_cast<size_t>(n));
    if (killOnByte) {
      ::kill(pid, SIGKILL);
      e.killed = true;
      break;
    }
  }
  ::close(p[0]);
  int st = 0;
  while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(st)) e.status = WEXITSTATUS(st);
  return e;
}

// The operation in a child, stopped for good before its `k`th changing call (0: never); the
// child tells the test how many changing calls it made in all when it is not stopped.
ChildEnd RunStoppedAt(const FaultSweep& sw, int k) {
  return InChild(
      [&](int out) {
        auto calls = std::make_shared<int>(0);
        os::SetFaultHook([=](os::Op op, const std::string&) {
          if (Changing(op) && ++*calls == k) {
            (void)!::write(out, "k", 1);
            for (;;) ::pause();
          }
          return 0;
        });
        try {
          sw.run();
        } catch (const std::exception&) {
        }
        os::ClearFaults();
        const std::string n = std::to_string(*calls);
        (void)!::write(out, n.data(), n.size());
        return 0;
      },
      k > 0);
}

// The next opening in a fresh child: 0 when it went through, else its exit status.
int OpenInChild(const std::function<void()>& opening, std::string& why) {
  if (!opening) return 0;
  const ChildEnd e = InChild(
      [&](int out) {
        try {
          opening();
        } catch (const std::exception& x) {
          const std::string w = std::string(x.what()).substr(0, 60);
          (void)!::write(out, w.data(), w.size());
          return 1;
        }
        return 0;
      },
      false);
  why = e.said;
  return e.status;
}

}  // namespace

SweepResult RunKillSweep(const FaultSweep& sw, const KillSweep& how) {
  SweepResult r;
  r.name = sw.name + " (kill)";
  const std::function<void()> opening = how.opening ? how.opening : sw.reopen;
  // The opening notes in the usage log what it finished or removed after a kill, and only then.
  std::vector<std::string> ignore = sw.ignore;
  ignore.push_back("HN*");
  std::vector<std::string> compareIgnore = ignore;
  compareIgnore.insert(compareIgnore.end(), how.notCompared.begin(), how.notCompared.end());
  auto snap = [&] { return TakeSnapshot(sw.folders, compareIgnore); };
  auto reset = [&](const FolderSnapshot& s) {
    os::ClearFaults();
    RestoreSnapshot(sw.folders, s, ignore);
    ui::headless::Reset();
    if (sw.beforeEach) sw.beforeEach();
  };

  const FolderSnapshot whole = TakeSnapshot(sw.folders, ignore);
  const FolderSnapshot before = snap();
  reset(whole);
  const ChildEnd clean = RunStoppedAt(sw, 0);
  std::string why;
  if (OpenInChild(opening, why) != 0) r.faults.push_back("the opening after a clean run failed: " + why);
  const FolderSnapshot after = snap();
  if (after == before) r.faults.push_back("the clean run changed nothing");
  const int total = std::atoi(clean.said.c_str());

  std::vector<int> moments;
  const int n = std::min(total, std::max(how.moments, 1));
  for (int i = 1; i <= n; ++i) moments.push_back(static_cast<int>((static_cast<long long>(i) * total + n - 1) / n));
  moments.erase(std::unique(moments.begin(), moments.end()), moments.end());

  for (int k : moments) {
    reset(whole);
    const ChildEnd e = RunStoppedAt(sw, k);
    if (!e.killed) continue;  // this run made fewer calls: nothing to kill there
    ++r.cases;
    const std::string which = "killed before changing call #" + std::to_string(k) + " of " + std::to_string(total);
    if (OpenInChild(opening, why) != 0) {
      r.faults.push_back(which + ": the next opening failed: " + why);
      continue;
    }
    const FolderSnapshot now = snap();
    if (now == after) {
      ++r.consistent;
      continue;
    }
    if (now != before) {
      r.faults.push_back(which + ": neither before nor after: " + SnapshotDifference(now, before) + "| vs after: " +
                         SnapshotDifference(now, after));
      continue;
    }
    // As before: the operator runs it again and gets the clean result.
    if (!how.retry) {
      ++r.consistent;
      continue;
    }
    ui::headless::Reset();
    if (sw.beforeEach) sw.beforeEach();
    RunStoppedAt(sw, 0);
    if (OpenInChild(opening, why) != 0) {
      r.faults.push_back(which + ": the opening after the retry failed: " + why);
      continue;
    }
    const FolderSnapshot again = snap();
    if (again != after) {
      r.faults.push_back(which + ": the retry left " + SnapshotDifference(again, after));
      continue;
    }
    ++r.consistent;
  }
  reset(whole);

  std::string key = "kill_" + sw.name;
  for (char& c : key)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  ::testing::Test::RecordProperty(key, std::to_string(r.consistent) + "/" + std::to_string(r.cases));
  std::printf("[ kill     ] %-28s %4d kills, %4d consistent (%d changing calls)\n", sw.name.c_str(), r.cases,
              r.consistent, total);
  if (const char* f = std::getenv("SALVIX_SWEEP_TABLE")) {
    std::ofstream out(f, std::ios::app);
    out << r.name << ';' << r.cases << ';' << r.consistent << '\n';
  }
  for (const std::string& f : r.faults) ADD_FAILURE() << r.name << ": " << f;
  return r;
}

}  // namespace kit

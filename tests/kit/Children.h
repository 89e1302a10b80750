#pragma once
// Child processes of a test. A child left stopped, or waiting for a parent that stopped at a
// failed assertion, keeps the test binary's output open and the run never ends: every child is
// ended and reaped when its holder goes, whatever the outcome.
#include <sys/types.h>

#include <functional>
#include <vector>

namespace kit {

class Children {
 public:
  Children() = default;
  Children(const Children&) = delete;
  Children& operator=(const Children&) = delete;
  // Kills (SIGKILL, which ends a stopped process too) and reaps every child not waited for.
  ~Children();
  // Forks a child running `work`; it exits 0 when `work` returned true, 1 otherwise (2 when it
  // threw). -1 when the fork failed.
  pid_t Start(const std::function<bool()>& work);
  // Waits for `pid` to end; its exit code, -1 when it did not exit by itself.
  int Wait(pid_t pid);
  // Whether `pid` has ended, without waiting; `code` then receives what Wait gives.
  bool Ended(pid_t pid, int& code);

 private:
  std::vector<pid_t> pids_;
};

// Runs `work` in a child process leading a process group of its own, so that whatever it starts
// in turn ends with it. Its exit code as Children::Start gives it; -1 when it did not end within
// `limitMs` (the whole group is then killed) or died.
int RunInOwnGroup(const std::function<bool()>& work, int limitMs);

}  // namespace kit

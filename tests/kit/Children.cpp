/*
 * Forks test work into child processes and turns the way each ended into one number. Start lists
 * the pid, Wait and Ended take it off again, and the destructor kills and reaps what is still
 * listed. RunInOwnGroup keeps no list: it polls its single child up to a time limit and kills the
 * group on either way out.
 */
#include "kit/Children.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kit {

namespace {
// Leaves through _Exit, and catches everything, so the forked copy never returns into the test
// runner or runs its exit handlers.
[[noreturn]] void ChildRun(const std::function<bool()>& work) {
  int code = 1;
  try {
    code = work() ? 0 : 1;
  } catch (...) {
    code = 2;
  }
  std::_Exit(code);
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
}  // namespace

Children::~Children() {
  for (pid_t p : pids_) {
    if (p <= 0) continue;  // never a signal to a whole group or to everyone
    ::kill(p, SIGKILL);
    ::waitpid(p, nullptr, 0);
  }
}

pid_t Children::Start(const std::function<bool()>& work) {
  // Text still buffered at the fork would be copied into the child and could be written twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) ChildRun(work);
  if (pid > 0) pids_.push_back(pid);
  return pid;
}

int Children::Wait(pid_t pid) {
  const auto it = std::find(pids_.begin(), pids_.end(), pid);
  if (it == pids_.end()) return -1;
  pids_.erase(it);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return ExitCode(status);
}

// True once per child: the pid then leaves the list, and a later call gives false with `code`
// untouched.
bool Children::Ended(pid_t pid, int& code) {
  const auto it = std::find(pids_.begin(), pids_.end(), pid);
  if (it == pids_.end()) return false;
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) != pid) return false;
  pids_.erase(it);
  code = ExitCode(status);
  return true;
}

int RunInOwnGroup(const std::function<bool()>& work, int limitMs) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::setpgid(0, 0);
    ChildRun(work);
  }
  ::setpgid(pid, pid);  // either side may come first; both name the same group
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  int status = 0;
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      ::kill(-pid, SIGKILL);  // anything the child left running in its group
      return ExitCode(status);
    }
    // The clock is read only after a look at the child, so one that ended during the last 5 ms
    // sleep still gives its own code.
    if (r < 0 || std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(-pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return -1;
}

}  // namespace kit

#pragma once
// The kill sweep of a multi-file operation: the operation runs in a child process that stops at a
// chosen call of the operating-system seam and is killed there by the test with SIGKILL, as a
// crash or a switched-off workstation would end it. Each changing call (create, write, truncate,
// remove, rename, folder creation) is a moment; with more moments than the sweep's limit they are
// spread evenly over the run. After each kill the company is opened in another child process, as
// the next start of the program opens it, and the files must then be byte for byte either as
// before the operation or as a clean run leaves them; where they are as before, running the
// operation again must finish it. The same description as the fault sweep serves both.
#include <functional>
#include <string>
#include <vector>

#include "kit/FaultSweep.h"

namespace kit {

struct KillSweep {
  int moments = 40;               // at most this many kills, spread over the run
  // What the next start of the program does to the company before anything else (finishing or
  // taking back what the killed run left); empty: the sweep's own `reopen`.
  std::function<void()> opening{};
  // Files put back before every run but left out of the comparison (same patterns as `ignore`):
  // what the operation rightly makes first and keeps however it ends.
  std::vector<std::string> notCompared{};
  bool retry = true;  // a case left as before is run again and must then finish
};

// Runs the sweep from the files as they are now (the "before"); the row is named "<name> (kill)"
// in the sweep table. The caller asserts on the result.
SweepResult RunKillSweep(const FaultSweep& sweep, const KillSweep& how = {});

}  // namespace kit

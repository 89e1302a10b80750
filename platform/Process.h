#pragma once
// Starting an outside program: always with an argument vector and never through a shell, so no
// text that reaches an argument can change what is run. The program gets `input` on its
// standard input; a run that does not end within the time limit is killed.
#include <string>
#include <vector>

namespace platform {

struct ProcessResult {
  bool started = false;   // false: the program could not be started at all
  bool timedOut = false;
  int exitCode = -1;      // the exit status when it ended normally
  std::string output;     // standard output and standard error together (for messages)
  bool Ok() const { return started && !timedOut && exitCode == 0; }
};

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = {},
                         int timeoutMs = 30000);

}  // namespace platform

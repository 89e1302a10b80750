#include "platform/Shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/Encoding.h"
#include "platform/Os.h"

extern char** environ;

namespace platform {

bool ShellOpen(const std::string& target) {
  if (target.empty()) return false;
  // A path goes over resolved and in UTF-8; an address stays as it is.
  bool cim = target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0;
  std::string arg = cim ? Cp1250ToUtf8(target) : os::ToSystemPath(target);
  char prog[] = "xdg-open";
  char* argv[] = {prog, arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) != 0) return false;
  // The opener ends on its own; reaping it aside keeps the caller from waiting and leaves no zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform

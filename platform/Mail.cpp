#include "platform/Mail.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/Encoding.h"
#include "platform/Os.h"

extern char** environ;

namespace platform {

namespace {

// The hand-off ends quickly when it fails (no mail program, a refused argument); a mail program
// that is still running after the wait has the message open in front of the user, which counts
// as handed over. It is never killed: the user is writing in it.
ProcessResult Atadas(const std::vector<std::string>& argv, std::chrono::milliseconds varakozas) {
  ProcessResult r;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (err != 0) return r;
  r.started = true;
  const auto hatar = std::chrono::steady_clock::now() + varakozas;
  for (;;) {
    int status = 0;
    const pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) {
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      return r;
    }
    if (w < 0) return r;  // its end went unseen: not known to be handed over
    if (std::chrono::steady_clock::now() >= hatar) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  r.exitCode = 0;
  return r;
}

}  // namespace

std::function<ProcessResult(const std::vector<std::string>&)>& LevelFuttato() {
  static std::function<ProcessResult(const std::vector<std::string>&)> f;
  return f;
}

std::vector<std::string> LevelParancs(const Level& l, const std::string& program) {
  std::vector<std::string> argv{program.empty() ? std::string("xdg-email") : os::ToSystemPath(program), "--utf8"};
  // A subject is one header line: a line break in it would start a header of its own in the mail.
  std::string targy = l.targy;
  for (char& c : targy)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  if (!targy.empty()) argv.insert(argv.end(), {"--subject", Cp1250ToUtf8(targy)});
  if (!l.szoveg.empty()) {
    std::string szoveg = l.szoveg;
    for (char& c : szoveg)
      if (c == '\r') c = '\n';
    argv.insert(argv.end(), {"--body", Cp1250ToUtf8(szoveg)});
  }
  if (!l.melleklet.empty()) argv.insert(argv.end(), {"--attach", os::ToSystemPath(l.melleklet)});
  // An address beginning with "-" would be read as an option.
  if (!l.cimzett.empty() && l.cimzett.front() != '-') argv.push_back(Cp1250ToUtf8(l.cimzett));
  return argv;
}

int LevelAtadas(const Level& l, const std::string& program) {
  const std::vector<std::string> argv = LevelParancs(l, program);
  const ProcessResult r = LevelFuttato() ? LevelFuttato()(argv) : Atadas(argv, std::chrono::seconds(10));
  if (!r.started || r.timedOut) return -1;
  return r.exitCode;
}

}  // namespace platform

#include "platform/Mail.h"

#include "platform/Encoding.h"
#include "platform/Os.h"

namespace platform {

std::function<ProcessResult(const std::vector<std::string>&)>& LevelFuttato() {
  static std::function<ProcessResult(const std::vector<std::string>&)> f;
  return f;
}

std::vector<std::string> LevelParancs(const Level& l, const std::string& program) {
  std::vector<std::string> argv{program.empty() ? std::string("xdg-email") : os::ToSystemPath(program), "--utf8"};
  if (!l.targy.empty()) argv.insert(argv.end(), {"--subject", Cp1250ToUtf8(l.targy)});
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
  const ProcessResult r = LevelFuttato() ? LevelFuttato()(argv) : RunProcess(argv, {}, 60000);
  if (!r.started || r.timedOut) return -1;
  return r.exitCode;
}

}  // namespace platform

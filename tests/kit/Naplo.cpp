#include "kit/Naplo.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace kit {

std::vector<std::string> NaploSorok() {
  std::vector<std::string> fajlok;
  for (const std::string& f : platform::os::ListDir(MunkaKonyvtar))
    if (f.rfind("HN", 0) == 0) fajlok.push_back(f);
  std::sort(fajlok.begin(), fajlok.end());
  std::vector<std::string> sorok;
  for (const std::string& f : fajlok) {
    const auto b = ReadBytes(MunkaKonyvtar + "/" + f);
    for (size_t i = 0; i + HNtype::kSize <= b.size(); i += HNtype::kSize) {
      HNtype e;
      e.FromBytes(b.data() + i);
      sorok.push_back(Levag(e.kezeloNev) + ": " + Levag(e.szoveg));
    }
  }
  return sorok;
}

bool Naplozva(const std::string& sor) {
  const auto s = NaploSorok();
  return std::find(s.begin(), s.end(), sor) != s.end();
}

}  // namespace kit

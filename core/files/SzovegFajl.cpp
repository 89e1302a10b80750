#include "core/files/SzovegFajl.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "core/files/IoError.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

struct Leiro {
  int fd = -1;
  ~Leiro() {
    if (fd >= 0) os::Close(fd);
  }
};

// Reads `path` from its start until `eleg` says the text so far is enough, or the file ends.
// Beyond kCimkeMaxHossz bytes the file is damaged. Returns 0 or the I/O code.
template <class Eleg>
int KorlatosOlvasas(const std::string& path, std::string& szoveg, Eleg eleg) {
  szoveg.clear();
  Leiro f;
  if (int err = os::Open(path, false, f.fd)) return IoCodeFromErrno(err, path);
  char buf[4096];
  for (;;) {
    size_t got = 0;
    if (int err = os::Read(f.fd, buf, sizeof buf, got)) return IoCodeFromErrno(err, path);
    if (got == 0) return 0;
    const size_t eddig = szoveg.size();
    szoveg.append(buf, got);
    if (eleg(std::string_view(szoveg).substr(eddig))) return 0;
    if (szoveg.size() > kCimkeMaxHossz) return iocode::SerultFajl;
  }
}

}  // namespace

int ElsoSorOlvasas(const std::string& path, std::string& sor) {
  int code = KorlatosOlvasas(path, sor, [](std::string_view uj) { return uj.find_first_of("\r\n") != uj.npos; });
  const size_t veg = std::min(sor.find_first_of("\r\n"), sor.size());
  if (!code && veg > kCimkeMaxHossz) code = iocode::SerultFajl;
  // A NUL is no character of a line: a folder taken from the line would end there, elsewhere.
  if (!code && sor.find('\0') < veg) code = iocode::NulBajtosSor;
  if (code) {
    sor.clear();
    return code;
  }
  sor.erase(veg);
  return 0;
}

std::optional<std::string> CimkeOlvasas(const std::string& path) {
  std::string tartalom;
  const int code = KorlatosOlvasas(path, tartalom, [](std::string_view) { return false; });
  if (code == iocode::FileNotFound) return std::nullopt;
  if (code) throw IoError(code, path);
  return tartalom;
}

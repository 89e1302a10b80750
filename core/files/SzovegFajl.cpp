#include "core/files/SzovegFajl.h"

#include "core/files/IoError.h"
#include "platform/Os.h"

namespace os = platform::os;

int ElsoSorOlvasas(const std::string& path, std::string& sor) {
  sor.clear();
  int fd = -1;
  if (int err = os::Open(path, false, fd)) return IoCodeFromErrno(err, path);
  char buf[512];
  for (;;) {
    size_t got = 0;
    if (int err = os::Read(fd, buf, sizeof buf, got)) {
      os::Close(fd);
      return IoCodeFromErrno(err, path);
    }
    if (got == 0) break;
    std::string darab(buf, got);
    size_t veg = darab.find_first_of("\r\n");
    sor += darab.substr(0, veg);
    if (veg != std::string::npos) break;
  }
  os::Close(fd);
  return 0;
}

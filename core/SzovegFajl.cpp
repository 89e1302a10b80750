/*
 * Reads the first line of a text file and writes whole files through the platform's descriptor
 * calls; reading returns its failure as a code, writing throws it.
 */
#include "core/SzovegFajl.h"

#include "core/IoError.h"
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
    // Without a line end veg is npos and the whole chunk is taken, so a line over 512 bytes is
    // joined from several reads.
    sor += darab.substr(0, veg);
    if (veg != std::string::npos) break;
  }
  os::Close(fd);
  return 0;
}

void SorokIrasa(const std::string& path, const std::vector<std::string>& sorok) {
  std::string tartalom;
  for (const auto& s : sorok) tartalom += s + "\r\n";
  int fd = -1;
  if (int err = os::Create(path, fd)) throw IoError(IoCodeFromErrno(err, path), path);
  size_t put = 0;
  int err = os::Write(fd, tartalom.data(), tartalom.size(), put);
  int closeErr = os::Close(fd);
  // A short write without an error code still counts as a failure.
  if (err || put != tartalom.size()) throw IoError(err ? IoCodeFromErrno(err, path) : iocode::WriteFault, path);
  if (closeErr) throw IoError(IoCodeFromErrno(closeErr, path), path);
}

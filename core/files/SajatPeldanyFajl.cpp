#include "core/files/SajatPeldanyFajl.h"

#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>

#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"

namespace os = platform::os;

namespace {

// This process's marks, made once per process: a forked process is another copy and makes its own.
struct SajatFajlok {
  pid_t folyamat = 0;
  std::string jel;                              // the mark every name takes first
  std::map<std::string, std::string> ujJelek;   // a path that found a left-over file: its own mark
  std::set<std::string> letrehozva;             // the paths this process made
};

SajatFajlok& Sajat() {
  static SajatFajlok s;
  if (s.folyamat != ::getpid()) s = {::getpid(), os::SajatJel(), {}, {}};
  return s;
}

}  // namespace

std::string SajatPeldanyUtvonalNev(const std::string& kozos) {
  const SajatFajlok& s = Sajat();
  const auto uj = s.ujJelek.find(kozos);
  return kozos + (uj == s.ujJelek.end() ? s.jel : uj->second) + os::kSajatFajlVeg;
}

std::string SajatPeldanyFajlNev(const std::string& nev) { return SajatPeldanyUtvonalNev(PFajl(nev)); }

std::string SajatPeldanyFajl(const std::string& nev) { return SajatPeldanyUtvonal(PFajl(nev)); }

std::string SajatPeldanyUtvonal(const std::string& kozos) {
  SajatFajlok& s = Sajat();
  for (int kiserlet = 0;; ++kiserlet) {
    const std::string ut = SajatPeldanyUtvonalNev(kozos);
    if (s.letrehozva.count(ut)) return ut;
    int fd = -1;
    const int err = os::CreateNew(ut, fd);
    if (!err) {
      if (int z = os::Close(fd)) throw IoError(IoCodeFromErrno(z, ut), ut, os::Op::Close);
      s.letrehozva.insert(ut);
      return ut;
    }
    if (err != EEXIST || kiserlet >= 5) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Create);
    s.ujJelek[kozos] = os::SajatJel();
  }
}

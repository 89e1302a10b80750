#include "core/settings/AdatVerzio.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "core/files/AdatUnit.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Os.h"
#include "ui/Messages.h"

const char* const ProgramVerzioSzam = "5.16";
std::string AutoFrisFejlec;

namespace {
const bool kReset = [] {
  RegisterStateReset([] { AutoFrisFejlec.clear(); });
  return true;
}();

const char* const kUresVerzio = "0.00.0000";

std::string DverNev() { return "DVER" + AdatEv + ".DTA"; }

// The file holding `sor`, written beside and renamed in: a workstation reading it meanwhile
// finds the old line or the new, never an emptied file.
void EgySorIras(const std::string& path, const std::string& sor) {
  ReplaceTextFile(path, [&](TextFile& t) { t.WriteLn(sor); });
}

// The file made holding `sor` only where none is: one a colleague made meanwhile is read as it is.
void EgySorLetrehozas(const std::string& path, const std::string& sor) {
  const std::string munka = SajatMunkaNev(path);
  try {
    TextFile t;
    t.Assign(munka);
    t.Rewrite();
    t.WriteLn(sor);
    t.Close();
  } catch (...) {
    platform::os::RemoveFile(munka);
    throw;
  }
  const int err = platform::os::RenameNew(munka, path);
  if (err) platform::os::RemoveFile(munka);
  if (err && err != EEXIST) throw IoError(IoCodeFromErrno(err, path), path, platform::os::Op::Rename);
}

// The first line of a data-version file; a missing file is created holding the empty version.
// A file that stays unreadable (held or unreachable) ends in an I/O error after the openers'
// patience instead of blocking the program.
std::string VerzioOlvasas(const std::string& path) {
  std::string sor;
  bool letrehozva = false;
  int code = RetryPatiently(
      [&] {
        int c = ElsoSorOlvasas(path, sor);
        if (c == iocode::FileNotFound && !letrehozva) {
          EgySorLetrehozas(path, kUresVerzio);
          letrehozva = true;
          c = ElsoSorOlvasas(path, sor);
        }
        return c;
      },
      [](int) { return false; });
  if (code != 0) throw IoError(code, path);
  return sor;
}

void VerzioIras(const std::string& path, const std::string& v) {
  int code = RetryPatiently(
      [&] {
        try {
          EgySorIras(path, v);
          return 0;
        } catch (const IoError& e) {
          return e.Code();
        }
      },
      [](int c) { return c == iocode::DriveOrPathMissing; });
  if (code != 0) throw IoError(code, path);
}
}  // namespace

std::string VerzioSzoveg() {
  std::string d = ProgramDatum;
  d.resize(10, ' ');
  return std::string(ProgramVerzioSzam) + "." + d.substr(5, 2) + d.substr(8, 2);
}

bool DVERellenorzes(bool jelez) {
  const std::string v = VerzioSzoveg();
  const std::string path = EvFajl(DverNev());
  const std::string s = VerzioOlvasas(path);
  if (v > s) VerzioIras(path, v);
  AutoFrisFejlec = "Frissítés " + s + " verzióról " + v + " verzióra.";
  // The clerk is told which version to install: the newer one, not his own.
  if (jelez && v < s)
    ui::ShowMessage("A hálózatban magasabb verziójú program van telepítve (" + Levag(s) +
                    ")!\nKérjük, Ön is telepítse fel a frissebbet!");
  return jelez && v > s;
}

bool KozpontiDVERelter() { return VerzioOlvasas(WFajl(DverNev())) != VerzioSzoveg(); }

bool KozpontiDVERfrissites() {
  const std::string v = VerzioSzoveg();
  const std::string path = WFajl(DverNev());
  const std::string s = VerzioOlvasas(path);
  VerzioIras(path, v);
  return v != s;
}

void FileIdobelyeg(const std::string& nev, std::string& belyeg) {
  belyeg.clear();
  int64_t mp = 0;
  if (platform::os::ModificationTime(nev, mp) != 0) return;
  std::time_t t = static_cast<std::time_t>(mp);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d.%02d.%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  belyeg = buf;
}

#include "core/company/FelbehagyottMunkak.h"

#include <algorithm>
#include <functional>
#include <strings.h>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/files/TorlesiLista.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

// A new version written beside its file, an old one kept aside, a copy or a joined package under way.
constexpr const char* kMunkaVegek[] = {".uj~", ".regi~", ".valt~", ".masol~", ".be~"};

bool Vegzodik(const std::string& nev, const char* veg) {
  const size_t n = std::char_traits<char>::length(veg);
  return nev.size() > n && ::strcasecmp(nev.c_str() + nev.size() - n, veg) == 0;
}

}  // namespace

namespace {

using Jegyzo = std::function<void(const std::string&)>;

void KeszletRendezese(const std::string& mappa, const char* mi, const Jegyzo& jegyzet) {
  switch (FuggoKeszletBefejezese(mappa)) {
    case KeszletBefejezes::Befejezve: jegyzet(std::string("Félbemaradt ") + mi + " befejezve"); break;
    case KeszletBefejezes::Visszavonva: jegyzet(std::string("Félbemaradt ") + mi + " visszavonva"); break;
    default: break;
  }
}

void MunkaFajlokTorlese(const std::string& mappa, const Jegyzo& jegyzet) {
  for (const std::string& nev : os::ListDir(mappa)) {
    if (std::none_of(std::begin(kMunkaVegek), std::end(kMunkaVegek), [&](const char* v) { return Vegzodik(nev, v); }))
      continue;
    const std::string ut = os::Join(mappa, nev);
    if (!os::FileExists(ut)) continue;
    if (int e = os::RemoveFile(ut)) throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Remove);
    jegyzet("Munkafájl törölve: " + nev);
  }
}

}  // namespace

std::vector<std::string> ProgramMappaRendezese() {
  std::vector<std::string> jegyzetek;
  const Jegyzo jegyzet = [&](const std::string& s) {
    HNirasValtozasUtan(s);
    jegyzetek.push_back(s);
  };
  KeszletRendezese(ProgramKonyvtar, "frissítés", jegyzet);
  MunkaFajlokTorlese(ProgramKonyvtar, jegyzet);
  return jegyzetek;
}

std::vector<std::string> FelbehagyottMunkakRendezese() {
  ExclusiveLock zar(CegUtvonal());
  // The working folder's own files (the register, the counters) are guarded by its own lock.
  ExclusiveLock munkaZar(MunkaKonyvtar);
  std::vector<std::string> mappak;
  // A folder that cannot be looked at stops the opening: passed over, a set of files left half
  // in there would be read as it lies.
  for (const std::string& m : {MunkaKonyvtar, CegUtvonal(), EvUtvonal(), HelyiCegUtvonal(), HelyiEvUtvonal()})
    if (!m.empty() && std::find(mappak.begin(), mappak.end(), m) == mappak.end() && FajlLetezik(m))
      mappak.push_back(m);

  std::vector<std::string> jegyzetek;
  const Jegyzo jegyzet = [&](const std::string& s) {
    HNirasValtozasUtan(s);
    jegyzetek.push_back(s);
  };
  // A change journal waiting is carried out first (it throws when it cannot be): the new versions
  // it renames in are no leftovers, those left after it are.
  FuggoValtozasBefejezese(CegUtvonal());
  for (const std::string& m : mappak) KeszletRendezese(m, "fájlcsere", jegyzet);
  // A set that went in with files to take out (a restore) is finished by taking them out.
  for (const std::string& m : mappak)
    for (const std::string& nev : FuggoTorlesekBefejezese(m)) jegyzet("Félbemaradt törlés befejezve: " + nev);
  for (const std::string& m : mappak) MunkaFajlokTorlese(m, jegyzet);
  return jegyzetek;
}

#include "core/company/FelbehagyottMunkak.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <strings.h>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/files/TorlesiLista.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

// A new version written beside its file, an old one kept aside, a copy or a joined package under
// way, a copy's own print file.
constexpr const char* kMunkaVegek[] = {".uj~", ".regi~", ".valt~", ".masol~", ".be~", os::kSajatFajlVeg};
// The joined package of a restore under the name earlier versions gave it in the company folder:
// a restore killed there left it for good, and the mailed-package choice offered it.
constexpr const char* kRegiOsszerakottCsomag = "VISSZA.DCF";

// A workbook save's own work file beside its workbook ("~<name><mark>.tmp"): no other program's
// name of that ending is touched, only one whose mark names a copy gone for certain.
constexpr const char* kMunkafuzetVeg = ".tmp";

bool Vegzodik(const std::string& nev, const char* veg) {
  const size_t n = std::char_traits<char>::length(veg);
  return nev.size() > n && ::strcasecmp(nev.c_str() + nev.size() - n, veg) == 0;
}

}  // namespace

namespace {

using Jegyzo = std::function<void(const std::string&)>;

void KeszletRendezese(const std::string& mappa, const char* mi, const Jegyzo& jegyzet) {
  std::vector<std::string> elerhetetlen;
  const KeszletBefejezes k = FuggoKeszletBefejezese(mappa, &elerhetetlen);
  switch (k) {
    case KeszletBefejezes::Befejezve: jegyzet(std::string("Félbemaradt ") + mi + " befejezve"); break;
    case KeszletBefejezes::Visszavonva: jegyzet(std::string("Félbemaradt ") + mi + " visszavonva"); break;
    default: break;
  }
  if (elerhetetlen.empty()) return;
  // The files of a set whose folder is gone (a bank export on a drive taken away) are named: the
  // clerk must know that the record counts them as never made, and not send them.
  for (const std::string& f : elerhetetlen) jegyzet("Nem elérhető könyvtár, a fájl nem készültnek számít: " + f);
  if (k == KeszletBefejezes::Befejezve)
    ui::ShowMessage("Egy félbeszakadt fájlcsere (például banki feladás) az alábbi, már nem elérhető könyvtárba írt "
                    "fájlokkal együtt teljesen elkészült, ezért befejeztem:\r" +
                    ui::Felsorolas(elerhetetlen, 20, "\r", "fájl"));
  else
    ui::ShowMessage("Egy félbeszakadt fájlcsere (például banki feladás) az alábbi, már nem elérhető könyvtárba írt "
                    "fájlokat is érintette:\r" + ui::Felsorolas(elerhetetlen, 20, "\r", "fájl") +
                    "\rA cserét visszavontam: a program ezt a feladást nem elküldöttnek tekinti. Ha ezek a fájlok "
                    "megvannak, ne küldje el őket a bankba, hanem készítse el újra a feladást!");
}

// Whether the work file `nev` (`veg` its ending), whose own file is missing from the folder of
// level `szint`, holds that file and goes back in its place rather than away. An old version kept
// aside is always a whole file, and may be the only one left. A new version written beside is
// only when it is a record file the program keeps there holding whole records: anything else is
// a file made anew and cut short (nothing was there before it), or a run's own list that must not
// appear as if its run had begun.
bool HelyereKerul(const std::string& mappa, Szint szint, const std::string& nev, const char* veg) {
  if (std::strcmp(veg, ".regi~") == 0) return true;
  if (std::strcmp(veg, ".uj~") != 0) return false;
  const AdatFajl* f = Azonositas(szint, MunkaNevGazdaja(nev.substr(0, nev.size() - std::strlen(veg))));
  if (!f || f->rekordMeret <= 0 || f->munka) return false;
  int64_t meret = 0;
  const std::string ut = os::Join(mappa, nev);
  if (int e = os::FileSize(ut, meret)) throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Stat);
  return meret > 0 && meret % f->rekordMeret == 0;
}

void MunkaFajlokTorlese(const std::string& mappa, Szint szint, const Jegyzo& jegyzet) {
  for (const std::string& nev : MappaTartalma(mappa)) {
    const char* const* veg = std::find_if(std::begin(kMunkaVegek), std::end(kMunkaVegek), [&](const char* v) { return Vegzodik(nev, v); });
    const bool munkafuzet = veg == std::end(kMunkaVegek) && nev.starts_with("~") && Vegzodik(nev, kMunkafuzetVeg);
    if (munkafuzet) veg = &kMunkafuzetVeg;
    const bool regiCsomag = szint == Szint::Ceg && ::strcasecmp(nev.c_str(), kRegiOsszerakottCsomag) == 0;
    if (veg == std::end(kMunkaVegek) && !regiCsomag) continue;
    // The program folder and its company folders (P/C, P/C/Y) are shared by every copy started
    // from it, and no company lock is held there between one act of a copy and the next: a copy on
    // another workstation, or one the clerk let in beside this one, may have its work under way
    // there now. Only a work file whose writer is gone for certain is put right. At the start,
    // this copy's own too (it has nothing under way while its start puts the folder right); at a
    // company's opening its own files of that company may still be in use by its windows.
    const bool programSzint = szint == Szint::Program || szint == Szint::HelyiCeg || szint == Szint::HelyiEv;
    if ((programSzint || munkafuzet) &&
        (regiCsomag || !os::JelGazdajaVegzett(nev, nev.substr(nev.size() - std::strlen(*veg)), szint == Szint::Program)))
      continue;
    const std::string ut = os::Join(mappa, nev);
    if (!FajlVan(ut)) continue;
    if (regiCsomag) {
      if (int e = os::RemoveFile(ut)) throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Remove);
      jegyzet("Munkafájl törölve: " + nev);
      continue;
    }
    // A work file whose own file is missing may be all that is left of it: deleted, the opening
    // would make the file anew, empty.
    const std::string fajl = MunkaNevGazdaja(ut.substr(0, ut.size() - std::strlen(*veg)));
    if (!FajlLetezik(fajl) && HelyereKerul(mappa, szint, nev, *veg)) {
      if (int e = os::RenameFile(ut, fajl)) throw IoError(IoCodeFromErrno(e, fajl), fajl, os::Op::Rename);
      jegyzet("Hiányzó fájl visszaállítva: " + nev);
      continue;
    }
    // Gone since the listing: its writer (a copy starting at the same moment) took it itself.
    if (int e = os::RemoveFile(ut)) {
      if (e == ENOENT) continue;
      throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Remove);
    }
    jegyzet("Munkafájl törölve: " + nev);
  }
}

// Sets this workstation left halfway in folders outside the company (an export folder), noted
// in the working folder when they were begun.
void FeljegyzettKeszletekRendezese(const Jegyzo& jegyzet) {
  for (const FeljegyzettKeszlet& k : FeljegyzettKeszletekBefejezese()) {
    if (!k.hiba.empty()) {
      jegyzet("Félbemaradt fájlcsere nem rendezhető (" + k.mappa + "): " + k.hiba);
      ui::ShowMessage("A(z) \"" + k.mappa + "\" könyvtárban egy félbeszakadt fájlcserét nem tudtam rendbe tenni:\r" +
                      k.hiba + "\rAz ott lévő fájlokat ne használja, amíg a program egy következő indításkor rendbe nem teszi őket.");
    } else if (k.mi == KeszletBefejezes::Befejezve) {
      jegyzet("Félbemaradt fájlcsere befejezve: " + k.mappa);
    } else if (k.mi == KeszletBefejezes::Visszavonva) {
      jegyzet("Félbemaradt fájlcsere visszavonva: " + k.mappa);
    }
  }
}

}  // namespace

std::vector<std::string> ProgramMappaRendezese() {
  std::vector<std::string> jegyzetek;
  const Jegyzo jegyzet = [&](const std::string& s) {
    HNirasValtozasUtan(s);
    jegyzetek.push_back(s);
  };
  // Old versions this process still removes after a large set are its own work under way.
  KeszletTorlesekBevarasa();
  KeszletRendezese(ProgramKonyvtar, "frissítés", jegyzet);
  FeljegyzettKeszletekRendezese(jegyzet);
  MunkaFajlokTorlese(ProgramKonyvtar, Szint::Program, jegyzet);
  return jegyzetek;
}

std::vector<std::string> FelbehagyottMunkakRendezese() {
  // Old versions this process still removes after a large set are its own, not a killed run's.
  KeszletTorlesekBevarasa();
  ExclusiveLock zar(CegUtvonal());
  // The working folder's own files (the register, the counters) are guarded by its own lock.
  ExclusiveLock munkaZar(MunkaKonyvtar);
  std::vector<std::pair<std::string, Szint>> mappak;
  // A folder that cannot be looked at stops the opening: passed over, a set of files left half
  // in there would be read as it lies.
  for (const std::pair<std::string, Szint>& m :
       {std::pair{MunkaKonyvtar, Szint::Munka}, std::pair{CegUtvonal(), Szint::Ceg}, std::pair{EvUtvonal(), Szint::Ev},
        std::pair{HelyiCegUtvonal(), Szint::HelyiCeg}, std::pair{HelyiEvUtvonal(), Szint::HelyiEv}})
    if (!m.first.empty() &&
        std::find_if(mappak.begin(), mappak.end(), [&](const auto& p) { return p.first == m.first; }) == mappak.end() &&
        MappaLetezik(m.first))
      mappak.push_back(m);

  std::vector<std::string> jegyzetek;
  const Jegyzo jegyzet = [&](const std::string& s) {
    HNirasValtozasUtan(s);
    jegyzetek.push_back(s);
  };
  // A change journal waiting is carried out first (it throws when it cannot be): the new versions
  // it renames in are no leftovers, those left after it are.
  FuggoValtozasBefejezese(CegUtvonal());
  for (const auto& m : mappak) KeszletRendezese(m.first, "fájlcsere", jegyzet);
  FeljegyzettKeszletekRendezese(jegyzet);
  // A set that went in with files to take out (a restore) is finished by taking them out.
  // A file written since the set named it is no longer the file it meant, and stays (the note
  // is short: the log keeps 50 characters).
  for (const auto& m : mappak) {
    const TorlendokEredmenye e = FuggoTorlesekBefejezese(m.first);
    for (const std::string& nev : e.torolt) jegyzet("Félbemaradt törlés befejezve: " + nev);
    for (const std::string& nev : e.valtozott) jegyzet("Nem töröltem, azóta változott: " + nev);
  }
  for (const auto& [m, szint] : mappak) MunkaFajlokTorlese(m, szint, jegyzet);
  return jegyzetek;
}

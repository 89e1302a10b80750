#include "maintenance/backup/CegMentes.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "maintenance/AdatFajlok.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

constexpr int kAutomentUtolso = 998;

// The package's own order, which the maker's support and older installations know: the files of
// the working folder, the company and its year, then the month files.
struct CsomagTetel {
  Szint szint;
  const char* minta;  // "{ev}" the data year
};
constexpr CsomagTetel kElejen[] = {
    {Szint::Munka, "CSSZ.DTA"},
    {Szint::Ev, "CONFIG.DTA"},
    {Szint::Munka, "JLST.DTA"},
    {Szint::HelyiCeg, "SVXFILE.DTA"},
    {Szint::Ceg, "NYCONF.DTA"},
    {Szint::Ev, "ABEVCONF.DTA"},
    {Szint::Ev, "SSZCONF.DTA"},
    {Szint::Ev, "DOLGOZOK.DTA"},
    {Szint::Ev, "HETIBER.DTA"},
    {Szint::Ev, "TORLDOLG.DTA"},
    {Szint::Ev, "ADATLAP{ev}.DTA"},
    {Szint::Ev, "DOLGBANK.DTA"},
    {Szint::Ceg, "TARTASIKOT.DTA"},
    {Szint::Ceg, "TARTKOTMOZG.DTA"},
    {Szint::Ceg, "TARTKOTBONTAS.DTA"},
    {Szint::Ceg, "TOROLTTARTASIKOT.DTA"},
    {Szint::Ceg, "TOROLTTARTKOTBONTAS.DTA"},
    {Szint::Ceg, "TKBA{ev}.DTA"},
    {Szint::Ev, "DOLGNYP.DTA"},
    {Szint::Ev, "DOLGEGP.DTA"},
    {Szint::Ev, "JOGVISZ.DTA"},
    {Szint::Ev, "TORLJOGV.DTA"},
    {Szint::Ev, "JOGVMUNK.DTA"},
    {Szint::Ev, "M29figyelm.dta"},
    {Szint::Ev, "TORLJOGVMUNK.DTA"},
    {Szint::Ev, "JCIDEGEN.DTA"},
    {Szint::Ev, "DOLGSZAB.DTA"},
    {Szint::Ev, "BERTABLA.DTA"},
    {Szint::Ev, "BERTILTO.DTA"},
    {Szint::Ev, "JOGC{ev}.DTA"},
    {Szint::Ev, "KONT{ev}.DTA"},
    {Szint::Ev, "MSZAMOK.DTA"},
    {Szint::Ev, "TOBBESFOGL.DTA"},
    {Szint::Ev, "TOBBESFOGLTORL.DTA"},
};
constexpr const char* kHaviak[] = {"HMID", "BERD", "BERJ", "MSZH", "ALAPHM"};

std::string Nagybetus(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string EvvelKitoltve(std::string minta) {
  if (size_t p = minta.find("{ev}"); p != std::string::npos) minta.replace(p, 4, AdatEv);
  return minta;
}

std::string Harom(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%03d", n);
  return b;
}

// The existing files of the list, each once (names compared without letter case, as the file
// system finds them).
class FajlLista {
 public:
  // A file that cannot be looked at stops the backup rather than being left out of it.
  void Ha(const std::string& ut) {
    if (!FajlLetezik(ut)) return;
    if (volt_.insert(Nagybetus(ut)).second) utak_.push_back(ut);
  }
  std::vector<std::string> utak_;

 private:
  std::set<std::string> volt_;
};

}  // namespace

std::string CegCsomagUtvonal() { return Utvonal(kCSOMAGfajl); }

std::string AutomentMappa() {
  const std::string mappa = os::Join(EvUtvonal(), "AUTOMENT");
  if (!MappaLetezik(mappa))
    if (int err = os::MakeDir(mappa)) throw IoError(IoCodeFromErrno(err, mappa), mappa, os::Op::MakeDir);
  return mappa;
}

std::vector<std::string> CegCsomagFajljai() {
  FajlLista l;
  l.Ha(Utvonal(kRendInfoFajl));
  const std::string automent = os::Join(EvUtvonal(), "AUTOMENT");
  for (int ho = 1; ho <= 12; ++ho)
    for (int n = 1; n <= kAutomentUtolso; ++n) {
      const std::string ut = os::Join(automent, "BERD" + HoSzoveg(ho) + "." + Harom(n));
      if (!FajlLetezik(ut)) break;
      l.Ha(ut);
    }
  for (const CsomagTetel& t : kElejen) l.Ha(os::Join(SzintMappa(t.szint), EvvelKitoltve(t.minta)));
  for (int ho = 1; ho <= 12; ++ho)
    for (const char* nev : kHaviak) l.Ha(EvFajl(std::string(nev) + HoSzoveg(ho) + ".DTA"));
  // Whatever else the catalogue marks for backup comes after the files older installations
  // know, so that nothing a layer keeps is lost by a restore.
  for (const AdatFajl* f : AdatFajlok({.szint = std::nullopt, .csakMentendo = true})) {
    // The change journal stays in the folder once used; emptied, it holds nothing to keep.
    if (f == &kValtozasNaploFajl && !FuggoValtozasVan(CegUtvonal())) continue;
    for (const std::string& ut : MeglevoUtvonalak(*f)) l.Ha(ut);
  }
  return l.utak_;
}

void CegCsomagKeszitese(const std::string& cel, CsomagKijelzo& kijelzo) {
  // The package is the company at one moment: a change of several files (a recording, a delete)
  // takes the company exclusively, so it waits until the package is built rather than landing
  // between two of its files.
  SharedLock pillanat(CegUtvonal());
  // A change of several files left half done by a failure is finished first: a package taken in
  // between would hold some of its files new and some old, and a restore would believe them.
  if (FuggoValtozasVan(CegUtvonal())) {
    ExclusiveLock zar(CegUtvonal());
    FuggoValtozasBefejezese(CegUtvonal());
  }
  RendInfoFajlIras(Utvonal(kRendInfoFajl));
  AutomentMappa();
  // Built beside and renamed in: a package is never left half made under its name, and an
  // earlier one stays until the new one is whole.
  const std::string munka = cel + ".uj~";
  os::RemoveFile(munka);
  try {
    for (const std::string& ut : CegCsomagFajljai()) OsszePakol(munka, ut, kijelzo);
    if (!FajlLetezik(munka)) {
      int fd = -1;
      if (int err = os::Create(munka, fd)) throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Create);
      os::Close(fd);
    }
    if (int err = os::SyncPath(munka)) throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Sync);
    if (int err = os::RenameFile(munka, cel)) throw IoError(IoCodeFromErrno(err, cel), cel, os::Op::Rename);
  } catch (...) {
    os::RemoveFile(munka);
    throw;
  }
  if (int err = os::SyncDir(os::DirName(cel))) throw IoError(IoCodeFromErrno(err, cel), cel, os::Op::Sync);
}

void Becsomagolja(CsomagKijelzo& kijelzo) {
  if (kijelzo.sor) {
    kijelzo.sor("Csomagolás megkezdése...");
    kijelzo.sor("");
  }
  CegCsomagKeszitese(CegCsomagUtvonal(), kijelzo);
  if (kijelzo.sor) kijelzo.sor("Csomagolás vége...");
}

std::string AutomentMasolat(const std::string& nev, const std::string& ext) {
  const std::string forras = EvFajl(nev + "." + ext);
  if (!FajlLetezik(forras)) return {};
  const std::string mappa = AutomentMappa();
  // Once every number is taken the oldest copy goes, not always the first: overwriting 001 again
  // and again would keep 997 old copies and lose each newer one at the next copy.
  std::string cel;
  int64_t legregebbi = 0;
  for (int n = 1; n <= kAutomentUtolso; ++n) {
    const std::string ut = os::Join(mappa, nev + "." + Harom(n));
    uint64_t eszkoz = 0, inode = 0;
    int64_t meret = 0, ido = 0;
    if (const int err = os::PathStamp(ut, eszkoz, inode, meret, ido); err == ENOENT) {
      cel = ut;
      break;
    } else if (err) {
      // A copy that cannot be looked at is no free number: it would be overwritten.
      throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Stat);
    }
    if (n == 1 || ido < legregebbi) {
      legregebbi = ido;
      cel = ut;
    }
  }
  bool ok = false;
  FajlMasolBlokk(forras, cel, ok);
  if (!ok) throw std::runtime_error("Nem készült el a biztonsági másolat: " + forras + " -> " + cel);
  return cel;
}

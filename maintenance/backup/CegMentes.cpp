#include "maintenance/backup/CegMentes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "maintenance/AdatFajlok.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"

namespace os = platform::os;

namespace {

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

// The name a packed file comes back as.
std::string KicsomagoltNev(const std::string& ut) { return platform::UpperCase(UtolsoHaromCsere(os::BaseName(ut), "DTA")); }

constexpr const char kTartalomElotag[] = "TARTALOM_";

// A check of the names in order (FNV-1a): one byte changed or one entry less gives another.
uint32_t NevekEllenorzese(const std::vector<std::string>& nevek) {
  uint32_t h = 2166136261u;
  for (const std::string& n : nevek)
    for (char c : platform::UpperCase(n) + "\n") {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
  return h;
}

// The count and the check a first entry's name gives; false when it is no such name.
bool TartalomOlvasas(const std::string& nev, size_t& darab, uint32_t& ellenorzes) {
  const std::string n = platform::UpperCase(nev);
  const size_t elotag = sizeof kTartalomElotag - 1;
  if (n.compare(0, elotag, kTartalomElotag) != 0) return false;
  const size_t jel = n.find('_', elotag);
  if (jel == std::string::npos || jel == elotag || jel - elotag > 9 || n.size() != jel + 1 + 8 + 4 ||
      n.compare(n.size() - 4, 4, ".DTA") != 0)
    return false;
  darab = 0;
  for (size_t i = elotag; i < jel; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(n[i]))) return false;
    darab = darab * 10 + static_cast<size_t>(n[i] - '0');
  }
  ellenorzes = 0;
  for (size_t i = jel + 1; i < jel + 9; ++i) {
    const char c = n[i];
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    ellenorzes = ellenorzes << 4 | static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10);
  }
  return true;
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

std::string CsomagTartalomNeve(const std::vector<std::string>& nevek) {
  char b[40];
  std::snprintf(b, sizeof b, "%s%04zu_%08X.DTA", kTartalomElotag, nevek.size(), static_cast<unsigned>(NevekEllenorzese(nevek)));
  return b;
}

namespace {

constexpr char kKivonatFej[] = "SHA-256\r\n";
constexpr size_t kKivonatJegyek = 64, kKivonatSor = kKivonatJegyek / 4 * 5 + 1;  // 16 groups, blanks, CR LF

}  // namespace

std::string CsomagTartalomAdata(const std::vector<std::string>& kivonatok) {
  std::string adat = kKivonatFej;
  for (const std::string& k : kivonatok) {
    for (size_t i = 0; i < kKivonatJegyek; i += 4) adat += k.substr(i, 4) + (i + 4 < kKivonatJegyek ? " " : "\r\n");
  }
  return adat;
}

std::vector<std::string> CsomagTartalomKivonatai(const std::string& csomag, size_t darab) {
  const std::string adat = CsomagBejegyzesAdata(csomag, 0);
  if (adat.empty()) return {};
  const std::string hiba = "a tartalomjegyzékében az ellenőrző kivonatok sérültek";
  if (adat.size() != std::string(kKivonatFej).size() + darab * kKivonatSor || adat.rfind(kKivonatFej, 0) != 0)
    throw CsomagSerult(hiba);
  std::vector<std::string> kivonatok{""};
  for (size_t p = std::string(kKivonatFej).size(); p < adat.size(); p += kKivonatSor) {
    std::string k;
    for (size_t i = 0; i < kKivonatSor; ++i) {
      const char c = adat[p + i];
      const bool jegy = i % 5 != 4 && i < kKivonatSor - 2;
      if (jegy ? !std::isxdigit(static_cast<unsigned char>(c))
               : c != (i == kKivonatSor - 2 ? '\r' : i == kKivonatSor - 1 ? '\n' : ' '))
        throw CsomagSerult(hiba);
      if (jegy) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    kivonatok.push_back(k);
  }
  return kivonatok;
}

bool CsomagTartalomNev(const std::string& nev) {
  size_t darab = 0;
  uint32_t ellenorzes = 0;
  return TartalomOlvasas(nev, darab, ellenorzes);
}

CsomagTartalom CsomagTartalomEllenorzese(const std::vector<std::string>& nevek, std::string& hiba) {
  size_t darab = 0;
  uint32_t ellenorzes = 0;
  if (nevek.empty() || !TartalomOlvasas(nevek.front(), darab, ellenorzes)) {
    if (std::any_of(nevek.begin(), nevek.end(), [](const std::string& n) { return CsomagTartalomNev(n); })) {
      hiba = "a tartalomjegyzéke nem az első bejegyzése";
      return CsomagTartalom::Hianyos;
    }
    return CsomagTartalom::Nincs;
  }
  const std::vector<std::string> utana(nevek.begin() + 1, nevek.end());
  if (utana.size() != darab) {
    hiba = "a tartalomjegyzéke szerint " + std::to_string(darab) + " fájl van benne, valójában " + std::to_string(utana.size()) +
           (utana.size() < darab ? " (csonka)" : "");
    return CsomagTartalom::Hianyos;
  }
  if (NevekEllenorzese(utana) != ellenorzes) {
    hiba = "a fájlnevei nem egyeznek a tartalomjegyzékével";
    return CsomagTartalom::Hianyos;
  }
  return CsomagTartalom::Egesz;
}

std::set<std::string> CegCsomagFajlNevei() {
  std::set<std::string> nevek{KicsomagoltNev(Utvonal(kRendInfoFajl))};
  for (const CsomagTetel& t : kElejen) nevek.insert(KicsomagoltNev(EvvelKitoltve(t.minta)));
  for (int ho = 1; ho <= 12; ++ho)
    for (const char* nev : kHaviak) nevek.insert(KicsomagoltNev(std::string(nev) + HoSzoveg(ho) + ".DTA"));
  for (const AdatFajl* f : AdatFajlok({.szint = std::nullopt, .csakMentendo = true}))
    for (const std::string& nev : FajlNevek(*f, AdatEv)) nevek.insert(KicsomagoltNev(nev));
  return nevek;
}

std::map<std::string, std::pair<Szint, std::string>> CegCsomagSorrendHelyei() {
  std::map<std::string, std::pair<Szint, std::string>> helyek;
  helyek[KicsomagoltNev(kRendInfoFajl.minta)] = {kRendInfoFajl.szint, kRendInfoFajl.minta};
  for (const CsomagTetel& t : kElejen) helyek[KicsomagoltNev(EvvelKitoltve(t.minta))] = {t.szint, EvvelKitoltve(t.minta)};
  for (int ho = 1; ho <= 12; ++ho)
    for (const char* nev : kHaviak) {
      const std::string n = std::string(nev) + HoSzoveg(ho) + ".DTA";
      helyek[KicsomagoltNev(n)] = {Szint::Ev, n};
    }
  return helyek;
}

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
  // The working folder's rights and counter are the office's, not the company's: a package of
  // older installations may still hold them (a restore knows their names and leaves them be),
  // but one made here carries none.
  for (const CsomagTetel& t : kElejen)
    if (t.szint != Szint::Munka) l.Ha(os::Join(SzintMappa(t.szint), EvvelKitoltve(t.minta)));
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

namespace {
CsomagVisszaolvaso& VisszaolvasoHelye() {
  static CsomagVisszaolvaso olvaso = nullptr;
  return olvaso;
}
CsomagVisszaolvaso Visszaolvaso() {
  if (!VisszaolvasoHelye()) throw std::logic_error("a csomag visszaolvasása nincs beállítva");
  return VisszaolvasoHelye();
}
}  // namespace

bool CsomagVisszaolvasoBeallitasa(CsomagVisszaolvaso olvaso) {
  VisszaolvasoHelye() = olvaso;
  return true;
}

void CegCsomagKeszitese(const std::string& cel, CsomagKijelzo& kijelzo, bool cegAdatok, const std::string& masolat) {
  // The package is the company at one moment: a change of several files (a recording, a delete)
  // takes the company exclusively, so it waits until the package is built rather than landing
  // between two of its files.
  // A change of several files left half done by a failure is finished first: a package taken in
  // between would hold some of its files new and some old, and a restore would believe them.
  EgeszValtozasokPillanata pillanat(CegUtvonal());
  RendInfoFajlIras(Utvonal(kRendInfoFajl));
  AutomentMappa();
  // Built beside and renamed in: a package is never left half made under its name, and an
  // earlier one stays until the new one is whole. Two workstations may back the company up at
  // once (both hold it shared): each builds under a work name of its own, and the last rename wins whole.
  const std::string munka = SajatMunkaNev(cel);
  const std::vector<std::string> fajlok = CegCsomagFajljai();
  std::vector<std::string> nevek;
  for (const std::string& ut : fajlok) nevek.push_back(KicsomagoltNev(ut));
  // The first entry says what follows, under the name of a work file of the program folder; its
  // digests are known only once the rest is packed, so its place is taken by one of its length
  // first and written over at the end.
  const std::string tartalom =
      os::Join(SzintMappa(Szint::Program), UtolsoHaromCsere(CsomagTartalomNeve(nevek), "uj~"));
  try {
    const std::string hely =
        CsomagBejegyzes(tartalom, CsomagTartalomAdata(std::vector<std::string>(fajlok.size(), std::string(64, '0'))));
    CsomagbaIras(munka, 0, hely);
    std::vector<std::string> kivonatok;
    // A file gone between the listing and its packing would make the package disagree with its
    // first entry, and every restore refuse it: the backup is told as failed now instead.
    for (const std::string& ut : fajlok) {
      if (!OsszePakol(munka, ut, kijelzo, &kivonatok.emplace_back()))
        throw std::runtime_error("A(z) " + ut + " fájl csomagolás közben eltűnt, a mentés nem készült el. Próbálja újra!");
    }
    const std::string fej = CsomagBejegyzes(tartalom, CsomagTartalomAdata(kivonatok));
    if (fej.size() != hely.size()) throw std::logic_error("a csomag tartalomjegyzéke nem fér a helyére");
    CsomagbaIras(munka, 0, fej);
    if (int err = os::SyncPath(munka)) throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Sync);
    // A package no restore would take is no backup: it is read back as a restore reads it before
    // it may take the place of the earlier one and be told made.
    try {
      Visszaolvaso()(munka, cegAdatok);
    } catch (const CsomagSerult& e) {
      throw std::runtime_error("A mentés nem készült el: az elkészült csomag visszaolvasva nem tölthető vissza (" +
                               std::string(e.what()) + "). A korábbi mentés megmaradt.");
    }
    // Taken from the work file, which no other backup writes: once renamed in, the name may hold
    // a colleague's package (another year's, or one of a damaged company) a moment later.
    if (!masolat.empty() && !FileMasolas(munka, masolat, true)) throw OperationCancelled();
    if (int err = os::RenameFile(munka, cel)) throw IoError(IoCodeFromErrno(err, cel), cel, os::Op::Rename);
  } catch (...) {
    os::RemoveFile(munka);
    if (!masolat.empty()) os::RemoveFile(masolat);
    throw;
  }
  if (int err = os::SyncDir(os::DirName(cel))) throw IoError(IoCodeFromErrno(err, cel), cel, os::Op::Sync);
}

namespace {
constexpr const char* kLevelMappaVeg = ".level~";

// The folders of mailed packages whose copy of the program is gone for certain: their mails were
// handed over in a run that has ended.
void LevelMasolatokRendezese(const std::string& hely) {
  for (const std::string& nev : MappaTartalma(hely)) {
    if (!os::JelGazdajaVegzett(nev, kLevelMappaVeg)) continue;
    const std::string mappa = os::Join(hely, nev);
    for (const std::string& f : MappaTartalma(mappa))
      if (int err = os::RemoveFile(os::Join(mappa, f)); err && err != ENOENT)
        throw IoError(IoCodeFromErrno(err, os::Join(mappa, f)), os::Join(mappa, f), os::Op::Remove);
    if (int err = os::RemoveDir(mappa); err && err != ENOENT)
      throw IoError(IoCodeFromErrno(err, mappa), mappa, os::Op::Remove);
  }
}

// A folder of this package's own in the company's local folder, holding the copy under the name a
// mail attaches ("csomag.dcf").
std::string LevelMasolatHelye() {
  const std::string hely = HelyiCegUtvonal();
  if (!MappaLetezik(hely))
    if (int err = os::MakeDir(hely); err && err != EEXIST) throw IoError(IoCodeFromErrno(err, hely), hely, os::Op::MakeDir);
  LevelMasolatokRendezese(hely);
  const std::string mappa = os::Join(hely, "levelcsomag" + os::SajatJel() + kLevelMappaVeg);
  if (int err = os::MakeDir(mappa)) throw IoError(IoCodeFromErrno(err, mappa), mappa, os::Op::MakeDir);
  return os::Join(mappa, "csomag.dcf");
}
}  // namespace

void SajatCsomagMasolatTorlese(const std::string& sajatMasolat) {
  if (sajatMasolat.empty()) return;
  os::RemoveFile(sajatMasolat);
  os::RemoveDir(os::DirName(sajatMasolat));
}

void Becsomagolja(CsomagKijelzo& kijelzo, bool cegAdatok, std::string* sajatMasolat) {
  if (kijelzo.sor) {
    kijelzo.sor("Csomagolás megkezdése...");
    kijelzo.sor("");
  }
  const std::string masolat = sajatMasolat ? LevelMasolatHelye() : std::string();
  try {
    CegCsomagKeszitese(CegCsomagUtvonal(), kijelzo, cegAdatok, masolat);
  } catch (...) {
    // A package told failed leaves no copy: it may already be in with its folder not yet flushed.
    SajatCsomagMasolatTorlese(masolat);
    throw;
  }
  if (sajatMasolat) *sajatMasolat = masolat;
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

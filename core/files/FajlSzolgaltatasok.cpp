#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/FajlValtozasJelzes.h"
#include "core/files/ValtozasNaplo.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {
constexpr size_t kBlokk = 64000;

void Feladat(const std::string& s) {
  if (CopyProgressDisplay().feladat) CopyProgressDisplay().feladat(s);
}
void FajlCsik(int v) {
  if (CopyProgressDisplay().csik) CopyProgressDisplay().csik(v);
}

struct Fd {
  int fd = -1;
  ~Fd() { os::Close(fd); }
};

// Waits, with the openers' patience, until the source can be opened for reading. Returns the
// system's last answer (0: it can be opened now; ENOENT: it is not there).
int ForrasraVar(const std::string& path) {
  const OpenRetryPolicy& t = OpenRetry();
  auto start = std::chrono::steady_clock::now();
  for (int n = 0;; ++n) {
    int fd = -1;
    int err = os::Open(path, false, fd);
    if (!err) {
      os::Close(fd);
      return 0;
    }
    // Neither a missing file nor a link or a pipe in its place changes while the copy waits.
    if (err == ENOENT || err == os::kHivatkozas || err == os::kNemKozonsegesFajl) return err;
    if (n >= t.azonnaliProbak) {
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      if (ms >= t.idokorlatMs) return err;
      std::this_thread::sleep_for(std::chrono::milliseconds(t.szunetMs));
    }
  }
}

// The block copy shared by both services. The target is written beside its final name and
// renamed into place only when whole.
std::vector<char>& MasoloBuffer() {
  static std::vector<char> buffer(kBlokk);
  return buffer;
}

// What went wrong in a copy: which file, read or written, and the system's error.
struct MasolasHiba {
  bool olvasaskor = false;
  int err = 0;
  std::string ut;
};
using MasolasEredmeny = std::optional<MasolasHiba>;  // empty: the target holds the whole source

MasolasHiba OlvasasiHiba(int err, const std::string& ut) { return {true, err ? err : EIO, ut}; }
MasolasHiba IrasiHiba(int err, const std::string& ut) { return {false, err ? err : EIO, ut}; }

MasolasEredmeny BlokkMasolas(int forras, const std::string& forrasUt, const std::string& cel) {
  std::vector<char>& buffer = MasoloBuffer();
  int64_t meret = 0;
  // An unknown length would copy nothing and call it whole.
  if (int err = os::Size(forras, meret)) return OlvasasiHiba(err, forrasUt);
  FajlCsik(0);
  // The copier's own work name: a copy into a shared folder (the program folder) is told apart
  // from another copy's under way there, and from one a gone copy left.
  const std::string munka = SajatMunkaNev(cel, ".masol~");
  Fd target;
  if (int err = os::Create(munka, target.fd)) return IrasiHiba(err, cel);
  int64_t irva = 0;
  MasolasEredmeny hiba;
  if (int err = os::Seek(forras, 0)) hiba = OlvasasiHiba(err, forrasUt);
  while (!hiba && irva < meret) {
    size_t got = 0;
    if (int err = os::Read(forras, buffer.data(), buffer.size(), got); err || got == 0) {
      // A file that ends before its length is a read that failed, not a shorter file.
      hiba = OlvasasiHiba(err, forrasUt);
      break;
    }
    size_t put = 0;
    int err = os::Write(target.fd, buffer.data(), got, put);
    irva += static_cast<int64_t>(put);
    if (meret > 0) FajlCsik(static_cast<int>(std::lround(static_cast<double>(irva) / static_cast<double>(meret) * 100.0)));
    if (err || put < got) hiba = IrasiHiba(err ? err : ENOSPC, cel);
  }
  int closeErr = os::Close(target.fd);
  target.fd = -1;
  if (!hiba && closeErr) hiba = IrasiHiba(closeErr, cel);
  if (!hiba) {
    if (int err = os::RenameFile(munka, cel)) hiba = IrasiHiba(err, cel);
    else FajlValtozott(cel);
  }
  // A truncated copy is a failed copy: nothing partial is left behind.
  if (hiba) os::RemoveFile(munka);
  return hiba;
}

// Refreshes a local copy from the open source. A copy that already holds the source's bytes
// is left alone (file, inode and time), so a report run again over unchanged data reads the file
// and its copy instead of rewriting the copy. Times and sizes are never believed on their own: another
// workstation may rewrite a file with the same length within one timestamp tick, so the bytes
// decide. Anything short of a whole, equal comparison falls back to the full copy beside and
// renamed in, whose own reads of the source decide whether the source can be read at all.
MasolasEredmeny MasolatFrissites(int forras, const std::string& forrasUt, const std::string& cel) {
  static std::vector<char> masolatbol(kBlokk);
  std::vector<char>& buffer = MasoloBuffer();
  int64_t meret = 0;
  Fd regi;
  int64_t regiMeret = -1;
  if (os::Size(forras, meret) != 0 || os::Open(cel, false, regi.fd) != 0 || os::Size(regi.fd, regiMeret) != 0 ||
      regiMeret != meret || os::Seek(forras, 0) != 0)
    return BlokkMasolas(forras, forrasUt, cel);
  FajlCsik(0);
  int64_t osszevetve = 0;
  while (osszevetve < meret) {
    size_t got = 0;
    if (os::Read(forras, buffer.data(), buffer.size(), got) != 0 || got == 0)
      return BlokkMasolas(forras, forrasUt, cel);
    size_t megvan = 0;
    if (os::Read(regi.fd, masolatbol.data(), got, megvan) != 0 || megvan != got ||
        std::memcmp(buffer.data(), masolatbol.data(), got) != 0)
      return BlokkMasolas(forras, forrasUt, cel);
    osszevetve += static_cast<int64_t>(got);
    FajlCsik(static_cast<int>(std::lround(static_cast<double>(osszevetve) / static_cast<double>(meret) * 100.0)));
  }
  return std::nullopt;
}

std::string HibaSzoveg(const MasolasHiba& h) {
  return std::string(h.olvasaskor ? "Hiba olvasáskor" : "Hiba íráskor") + " \"" + h.ut + "\" (I/O error " +
         std::to_string(IoCodeFromErrno(h.err, h.ut)) + ")";
}

// The local copy of `s1` could not be made. Whatever read it would take an empty or an old file
// for the company's data (a month without its leave, a sheet of zeros stored back), so the work
// ends here, before it has read or written anything, and the user learns which file failed.
[[noreturn]] void MasolatNemKeszult(const std::string& s1, const MasolasHiba& h) {
  std::string uzenet = HibaSzoveg(h) + ".\n";
  if (!h.olvasaskor) uzenet += "A(z) \"" + s1 + "\" fájl ";
  else uzenet += "A fájl ";
  uzenet += "helyi másolata nem készült el, ezért a munka leállt.";
  ui::ShowMessage(uzenet);
  throw OperationCancelled();
}

}  // namespace

CopyProgress& CopyProgressDisplay() {
  static CopyProgress k;
  return k;
}

bool KonyvtarEllenorzes(const std::string& s1, bool letrehoz) {
  std::string mappa = s1;
  while (!mappa.empty() && mappa.back() != '/' && mappa.back() != '\\') mappa.pop_back();
  if (!mappa.empty()) mappa.pop_back();
  // A folder that cannot be looked at throws: it is no folder missing, to be told about and
  // offered for creation.
  if (mappa.empty() || MappaLetezik(mappa)) return true;
  if (!letrehoz) {
    ui::ShowMessage(mappa + " könyvtár nem létezik!");
    return false;
  }
  if (!ui::YesNo(mappa + " könyvtár nem létezik! Létrehozzam?")) return false;

  // Walk the path from its root, creating the components that are missing.
  std::string eddig = (mappa[0] == '/') ? "/" : "";
  for (const std::string& komp : os::SplitPath(mappa)) {
    if (komp.empty()) continue;
    eddig = os::Join(eddig, komp);
    if (MappaLetezik(eddig)) continue;
    if (os::MakeDir(eddig) != 0) return false;
    ui::ShowMessage(komp + " könyvtár létrehozva");
  }
  return MappaLetezik(mappa);
}

std::string JavasoltMappa(const std::string& nev) {
  std::string szulo = ProgramKonyvtar;
  // A home folder whose name has no Windows-1250 spelling cannot be named by the program.
  if (const char* home = std::getenv("HOME"); home && *home && platform::Cp1250ToUtf8(platform::Utf8ToCp1250(home)) == home &&
                                                MappaLetezik(platform::Utf8ToCp1250(home)))
    szulo = platform::Utf8ToCp1250(home);
  const std::string mappa = os::Join(szulo, nev);
  // A proposal that cannot be made is reported by the check that follows it, as a typed one.
  if (!MappaLetezik(mappa)) os::MakeDir(mappa);
  return mappa + "/";
}

bool WindowsMappa(const std::string& mappa) {
  const bool meghajto = mappa.size() >= 2 && mappa[1] == ':' && std::isalpha(static_cast<unsigned char>(mappa[0]));
  return meghajto || (mappa.find('\\') != std::string::npos && mappa.find('/') == std::string::npos);
}

namespace {

// The refresh behind every local copy. True when the copy holds the whole file; false when there
// is nothing to copy: P and W are one folder, or the file (or its folder) is not there, which
// leaves an empty copy; or, for a reader that reads the file itself when there is no copy
// (`forrasOlvashato`), the local folder was not made. Anything else ends the work
// (MasolatNemKeszult).
bool LocalisFrissites(const std::string& s1, bool forrasOlvashato) {
  if (platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar)) return false;
  const std::string cel = HelyiMasolat(s1);
  // The old copy is kept until it has been compared with the source; a refresh that stops
  // short empties it, so that even a reader that never asked for this refresh takes no earlier
  // run's copy for the file. A missing local folder makes this fail quietly.
  auto uresMasolat = [&cel] {
    Fd ures;
    os::Create(cel, ures.fd);
  };
  if (!KonyvtarEllenorzes(s1, false)) {
    uresMasolat();
    return false;
  }
  // Another workstation records under the exclusive lock: held shared, the file keeps its length
  // while it is copied, and the copy holds whole changes, never a calculation half appended nor
  // one a stopped workstation left committed and half written.
  EgeszValtozasokPillanata pillanat(LockFolderFor(s1));
  Feladat(s1);
  if (os::FileExists(s1)) {
    if (int err = ForrasraVar(s1); err && err != ENOENT) {
      uresMasolat();
      MasolatNemKeszult(s1, OlvasasiHiba(err, s1));
    }
  }
  if (!KonyvtarEllenorzes(cel, true)) {
    if (forrasOlvashato) return false;
    // Refused or impossible: without its folder there is no copy, and nothing may read one.
    ui::ShowMessage("A(z) \"" + s1 + "\" fájl helyi másolata nem készült el, ezért a munka leállt.");
    throw OperationCancelled();
  }
  Fd forras;
  if (int err = os::Open(s1, false, forras.fd)) {
    uresMasolat();
    // Only a file that is not there reads as no records; one that cannot be opened stops.
    if (err == ENOENT) return false;
    MasolatNemKeszult(s1, OlvasasiHiba(err, s1));
  }
  if (const MasolasEredmeny hiba = MasolatFrissites(forras.fd, s1, cel)) {
    uresMasolat();
    MasolatNemKeszult(s1, *hiba);
  }
  return true;
}

}  // namespace

void FileHelyire(const std::string& s1) { LocalisFrissites(s1, false); }

void HelyiMasolatKell(const std::string& s1) { LocalisFrissites(s1, false); }

void HianyzoTabla(const std::string& ut) {
  std::string uzenet = "A(z) \"" + ut + "\" fájl hiányzik vagy üres, ezért a munka leállt: semmi nem készült el.";
  // A file shipped with the program comes back into the working folder with the refresh.
  const AdatFajl* f = Azonositas(Szint::Munka, os::BaseName(ut));
  if (f && f->referencia && platform::SameTextNoCase(os::Join(MunkaKonyvtar, os::BaseName(ut)), ut))
    uzenet += "\nA program mappájából az \"Adattáblák frissítése\" menüpont másolja át (\"Minden fájl másolása\").";
  ui::ShowMessage(uzenet);
  throw OperationCancelled();
}

std::string FrissHelyiMasolat(const std::string& s1) { return LocalisFrissites(s1, true) ? HelyiMasolat(s1) : s1; }

bool FileMasolas(const std::string& s1, const std::string& s2, bool vankijelzes) {
  if (platform::SameTextNoCase(s1, s2)) return false;
  Fd forras;
  if (int err = os::Open(s1, false, forras.fd)) {
    if (vankijelzes) ui::ShowMessage(HibaSzoveg(OlvasasiHiba(err, s1)));
    return false;
  }
  const MasolasEredmeny hiba = BlokkMasolas(forras.fd, s1, s2);
  if (hiba) ui::ShowMessage(HibaSzoveg(*hiba));
  return !hiba;
}

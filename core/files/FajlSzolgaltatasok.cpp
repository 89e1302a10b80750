#include "core/files/ValtozasNaplo.h"
#include "core/files/FajlSzolgaltatasok.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cmath>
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
// final I/O code (0: it can be opened now; 2: it does not exist).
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
    int code = IoCodeFromErrno(err, path);
    // Neither a missing file nor a link or a pipe in its place changes while the copy waits.
    if (code == iocode::FileNotFound || err == os::kHivatkozas || err == os::kNemKozonsegesFajl) return code;
    if (n >= t.azonnaliProbak) {
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      if (ms >= t.idokorlatMs) return code;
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

bool BlokkMasolas(int forras, const std::string& cel) {
  std::vector<char>& buffer = MasoloBuffer();
  int64_t meret = 0;
  if (os::Size(forras, meret) != 0) {
    // An unknown length would copy nothing and call it whole.
    ui::ShowMessage("Hiba íráskor");
    return false;
  }
  FajlCsik(0);
  const std::string munka = cel + ".masol~";
  Fd target;
  if (os::Create(munka, target.fd) != 0) {
    ui::ShowMessage("Hiba íráskor");
    return false;
  }
  int64_t irva = 0;
  os::Seek(forras, 0);
  bool hiba = false;
  while (irva < meret) {
    size_t got = 0;
    if (os::Read(forras, buffer.data(), buffer.size(), got) != 0 || got == 0) {
      hiba = true;
      break;
    }
    size_t put = 0;
    int err = os::Write(target.fd, buffer.data(), got, put);
    irva += static_cast<int64_t>(put);
    if (meret > 0) FajlCsik(static_cast<int>(std::lround(static_cast<double>(irva) / static_cast<double>(meret) * 100.0)));
    if (err || put < got) {
      hiba = true;
      break;
    }
  }
  int closeErr = os::Close(target.fd);
  target.fd = -1;
  if (hiba || closeErr || irva != meret) {
    // A truncated copy is a failed copy: nothing partial is left behind.
    os::RemoveFile(munka);
    ui::ShowMessage("Hiba íráskor");
    return false;
  }
  if (os::RenameFile(munka, cel) != 0) {
    os::RemoveFile(munka);
    ui::ShowMessage("Hiba íráskor");
    return false;
  }
  return true;
}

// Refreshes a local copy from the open source. A copy that already holds the source's bytes
// is left alone (file, inode and time), so a report run again over unchanged data reads the file
// and its copy instead of rewriting the copy. Times and sizes are never believed on their own: another
// workstation may rewrite a file with the same length within one timestamp tick, so the bytes
// decide. Anything short of a whole, equal comparison falls back to the full copy beside and
// renamed in, which gives the copy's own results and messages.
bool MasolatFrissites(int forras, const std::string& cel) {
  static std::vector<char> masolatbol(kBlokk);
  std::vector<char>& buffer = MasoloBuffer();
  int64_t meret = 0;
  Fd regi;
  int64_t regiMeret = -1;
  if (os::Size(forras, meret) != 0 || os::Open(cel, false, regi.fd) != 0 || os::Size(regi.fd, regiMeret) != 0 ||
      regiMeret != meret || os::Seek(forras, 0) != 0)
    return BlokkMasolas(forras, cel);
  FajlCsik(0);
  int64_t osszevetve = 0;
  while (osszevetve < meret) {
    size_t got = 0;
    if (os::Read(forras, buffer.data(), buffer.size(), got) != 0 || got == 0) return BlokkMasolas(forras, cel);
    size_t megvan = 0;
    if (os::Read(regi.fd, masolatbol.data(), got, megvan) != 0 || megvan != got ||
        std::memcmp(buffer.data(), masolatbol.data(), got) != 0)
      return BlokkMasolas(forras, cel);
    osszevetve += static_cast<int64_t>(got);
    FajlCsik(static_cast<int>(std::lround(static_cast<double>(osszevetve) / static_cast<double>(meret) * 100.0)));
  }
  return true;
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

void FileHelyire(const std::string& s1, bool& ok, bool vankijelzes) {
  ok = false;
  if (platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar)) return;
  if (!KonyvtarEllenorzes(s1, false)) return;
  // Another workstation records under the exclusive lock: held shared, the file keeps its length
  // while it is copied, and the copy holds whole changes, never a calculation half appended nor
  // one a stopped workstation left committed and half written.
  EgeszValtozasokPillanata pillanat(LockFolderFor(s1));
  Feladat(s1);
  const std::string cel = HelyiMasolat(s1);
  // The old copy is kept until it has been compared with the source; a refresh that stops
  // short empties it instead, so no reader takes an earlier run's copy for the file. A missing
  // local folder makes this fail quietly and is dealt with below.
  auto uresMasolat = [&cel] {
    Fd ures;
    os::Create(cel, ures.fd);
  };
  if (os::FileExists(s1)) {
    int code = ForrasraVar(s1);
    if (code != 0 && code != iocode::FileNotFound) {
      uresMasolat();
      ui::ShowMessage("Nem tudom megnyitni a forrás fájlt \"" + s1 + "\"");
      return;
    }
  }
  if (!KonyvtarEllenorzes(cel, true)) return;
  Fd forras;
  if (os::Open(s1, false, forras.fd) != 0) {
    if (vankijelzes) ui::ShowMessage("Nem tudom megnyitni a forrás fájlt \"" + s1 + "\"");
    // The local copy is an empty file: readers see no records.
    uresMasolat();
    return;
  }
  ok = MasolatFrissites(forras.fd, cel);
  if (!ok) uresMasolat();
}

void HelyiMasolatKell(const std::string& s1) {
  bool ok = false;
  FileHelyire(s1, ok, false);
  if (ok || platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar)) return;
  // A source that cannot even be looked for is no missing file: the run stops as for a failed copy.
  int64_t meret = 0;
  if (os::FileSize(s1, meret) == ENOENT) return;
  ui::ShowMessage("Nem sikerült frissíteni a(z) \"" + s1 +
                  "\" fájl helyi másolatát, ezért a munka leállt: semmi nem készült el.");
  throw OperationCancelled();
}

void HianyzoTabla(const std::string& ut) {
  std::string uzenet = "A(z) \"" + ut + "\" fájl hiányzik vagy üres, ezért a munka leállt: semmi nem készült el.";
  // A file shipped with the program comes back into the working folder with the refresh.
  const AdatFajl* f = Azonositas(Szint::Munka, os::BaseName(ut));
  if (f && f->referencia && platform::SameTextNoCase(os::Join(MunkaKonyvtar, os::BaseName(ut)), ut))
    uzenet += "\nA program mappájából az \"Adattáblák frissítése\" menüpont másolja át (\"Minden fájl másolása\").";
  ui::ShowMessage(uzenet);
  throw OperationCancelled();
}

std::string FrissHelyiMasolat(const std::string& s1) {
  bool ok = false;
  FileHelyire(s1, ok, false);
  return ok ? HelyiMasolat(s1) : s1;
}

void FileMasolas(const std::string& s1, const std::string& s2, bool& ok, bool vankijelzes) {
  ok = false;
  if (platform::SameTextNoCase(s1, s2)) return;
  Fd forras;
  if (os::Open(s1, false, forras.fd) != 0) {
    if (vankijelzes) ui::ShowMessage("Hiba olvasáskor \"" + s1 + "\"");
    return;
  }
  ok = BlokkMasolas(forras.fd, s2);
}

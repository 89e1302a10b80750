#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"

#include <map>
#include <vector>

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {
struct Beallitasok {
  std::string fajl;                          // the file these values came from
  bool betoltve = false;
  std::map<std::string, std::string> ertek;  // upper-case key -> value
};

Beallitasok& Allapot() {
  static Beallitasok b;
  return b;
}

const bool kVisszaallito = [] {
  RegisterStateReset([] { Allapot() = Beallitasok{}; });
  return true;
}();

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Key of a setting line, upper case; empty for comments, blank lines and lines without "=".
std::string SorKulcs(const std::string& sor, std::string* ertek = nullptr) {
  std::string t = Trim(sor);
  if (t.empty() || t[0] == '#' || t[0] == ';') return {};
  size_t eq = t.find('=');
  if (eq == std::string::npos) return {};
  if (ertek) *ertek = Trim(t.substr(eq + 1));
  return platform::UpperCase(Trim(t.substr(0, eq)));
}

// The whole file, or "" when it does not exist.
std::string TelepitesOlvasas(const std::string& path) {
  if (!FajlLetezik(path)) return {};
  int fd = -1;
  if (int err = os::Open(path, false, fd)) throw IoError(IoCodeFromErrno(err, path), path);
  int64_t meret = 0;
  std::string szoveg;
  int err = os::Size(fd, meret);
  if (!err) {
    szoveg.resize(static_cast<size_t>(meret));
    size_t kapott = 0;
    err = os::Read(fd, szoveg.data(), szoveg.size(), kapott);
    szoveg.resize(kapott);
  }
  os::Close(fd);
  if (err) throw IoError(IoCodeFromErrno(err, path), path);
  return szoveg;
}

void FajlIras(const std::string& path, const std::string& szoveg) {
  const std::string uj = path + ".uj";
  int fd = -1;
  if (int err = os::Create(uj, fd)) throw IoError(IoCodeFromErrno(err, uj), uj);
  size_t kiirt = 0;
  // The file may hold the master password's digest: whoever the administrator let read it,
  // and nobody else, still may. It is flushed before it takes the old one's place.
  os::Op hol = os::Op::Stat;
  int err = os::KeepPermissions(path, fd);
  if (!err) {
    hol = os::Op::Write;
    err = os::Write(fd, szoveg.data(), szoveg.size(), kiirt);
  }
  if (!err) {
    hol = os::Op::Sync;
    err = os::SyncFile(fd);
  }
  int zarErr = os::Close(fd);
  if (!err && zarErr) {
    hol = os::Op::Close;
    err = zarErr;
  }
  if (!err) {
    hol = os::Op::Rename;
    err = os::RenameFile(uj, path);
  }
  if (err) {
    os::RemoveFile(uj);
    throw IoError(IoCodeFromErrno(err, path), path, hol);
  }
  if (int e = os::SyncDir(os::DirName(path))) throw IoError(IoCodeFromErrno(e, path), path, os::Op::Sync);
}

Beallitasok& Betoltott() {
  Beallitasok& b = Allapot();
  if (!b.betoltve || b.fajl != TelepitesiFajl()) TelepitesiBeallitasokBetoltese();
  return b;
}
}  // namespace

std::string TelepitesiFajl() { return PFajl("telepites.txt"); }

void TelepitesiBeallitasokBetoltese() {
  Beallitasok uj;
  uj.fajl = TelepitesiFajl();
  for (const auto& sor : SzovegSorai(TelepitesOlvasas(uj.fajl))) {
    std::string ertek;
    std::string kulcs = SorKulcs(sor, &ertek);
    if (!kulcs.empty()) uj.ertek.emplace(kulcs, ertek);  // the first line of a key counts
  }
  uj.betoltve = true;
  Allapot() = std::move(uj);
}

std::string TelepitesiBeallitas(const std::string& kulcs, const std::string& alapertek) {
  const Beallitasok& b = Betoltott();
  auto it = b.ertek.find(platform::UpperCase(Trim(kulcs)));
  return it == b.ertek.end() ? alapertek : it->second;
}

int32_t PartnerKod() {
  int64_t kod = 0;
  return ReadWholeNumber(Levag(TelepitesiBeallitas("partnerkod")), 0, 99999, kod) ? static_cast<int32_t>(kod) : 0;
}

void TelepitesiBeallitasMentes(const std::string& kulcs, const std::string& ertek) {
  std::string tiszta = ertek;
  for (char& c : tiszta)
    if (c == '\r' || c == '\n') c = ' ';
  const std::string k = Trim(kulcs);
  const std::string K = platform::UpperCase(k);
  const std::string path = TelepitesiFajl();

  std::string szoveg;
  bool megvan = false;
  for (const auto& sor : SzovegSorai(TelepitesOlvasas(path))) {
    if (!megvan && SorKulcs(sor) == K) {
      szoveg += k + "=" + tiszta + "\r\n";
      megvan = true;
    } else {
      szoveg += sor + "\r\n";
    }
  }
  if (!megvan) szoveg += k + "=" + tiszta + "\r\n";
  FajlIras(path, szoveg);
  TelepitesiBeallitasokBetoltese();
}

std::string AdatJogokBeallitasa() {
  constexpr unsigned kAlap = 0660;
  const std::string ertek = TelepitesiBeallitas("adatjogok");
  bool jo = ertek.size() == 3;
  unsigned mod = 0;
  for (char c : ertek) {
    jo = jo && c >= '0' && c <= '7';
    mod = mod * 8 + static_cast<unsigned>(c - '0');
  }
  if (ertek.empty() || !jo) {
    platform::os::SetCreationMode(kAlap);
    if (ertek.empty()) return {};
    return "A telepites.txt \"adatjogok\" beállítása (\"" + ertek +
           "\") nem három nyolcas számjegy (például 660). A program az alapértelmezett 660 jogokkal hozza létre a fájlokat.";
  }
  platform::os::SetCreationMode(mod);
  return {};
}

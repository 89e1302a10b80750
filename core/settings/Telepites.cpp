#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"

#include <cerrno>
#include <map>
#include <set>
#include <vector>

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

// The owner and the group of the installation (the operators' group): nobody else.
constexpr int kTelepitesFajlJogok = 0660;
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

// A line of the file with the end it had ("\r\n", "\n", "\r", or none for a last line without one),
// split as SzovegSorai splits, so a line's number is the same either way.
struct TelepitesSor {
  std::string szoveg, veg;
};
std::vector<TelepitesSor> SorokVegekkel(const std::string& szoveg) {
  std::vector<TelepitesSor> sorok;
  TelepitesSor sor;
  for (size_t i = 0; i < szoveg.size(); ++i) {
    const char c = szoveg[i];
    if (c == '\r' || c == '\n') {
      sor.veg = c;
      if (c == '\r' && i + 1 < szoveg.size() && szoveg[i + 1] == '\n') sor.veg += szoveg[++i];
      sorok.push_back(std::move(sor));
      sor = {};
    } else {
      sor.szoveg += c;
    }
  }
  if (!sor.szoveg.empty()) sorok.push_back(std::move(sor));
  return sorok;
}

// Every key the program reads, upper case.
const std::set<std::string>& IsmertKulcsok() {
  static const std::set<std::string> k = [] {
    std::set<std::string> s;
    for (const char* n : {"mesterjelszo", "szervizkod_szorzo", "szervizkod_eltolas", "fejleszto_munkakonyvtar",
                          "fejleszto_programkonyvtar", "kezikonyv_cim", "lpt1", "lpt2", "telepitesi_konyvtar",
                          "munkadatum", "adatjogok", "lemez_a", "lemez_b", "levelezo_program",
                          "ugyfelszolgalat_email", "partnerkod", "akcio_szam", "akcio_vege", "akcio_oldal",
                          "akcio_cim", "akcio_szoveg", "frissites_cim", "frissites_kulcs"})
      s.insert(platform::UpperCase(n));
    return s;
  }();
  return k;
}

// The whole file, or "" when it does not exist; an I/O failure throws.
std::string TelepitesOlvasas(const std::string& path) {
  // A folder in the file's place is no missing file: the settings in it would be lost unseen.
  if (MappaLetezik(path)) throw IoError::MappaAFajlHelyen(path);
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
  // The file holds the service code's key and the master password's digest: its owner and group
  // stay, and whoever else could read it no longer can, whatever mode it had. It is flushed
  // before it takes the old one's place.
  os::Op hol = os::Op::Stat;
  int err = os::KeepPermissions(path, fd, kTelepitesFajlJogok);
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

std::string TelepitesiFajlHiba() {
  const std::string path = TelepitesiFajl();
  try {
    TelepitesiBeallitasokBetoltese();
    return {};
  } catch (const IoError& e) {
    return "A program telepítési beállításait tartalmazó fájl (\"" + path +
           "\") nem olvasható, ezért a program nem indul el: " + e.what() +
           "\nA rendszergazda állítsa helyre a fájlt vagy a jogait (egy hiányzó fájl helyett a program a szállított "
           "beállításokkal dolgozik).";
  }
}

std::vector<std::string> IsmeretlenBeallitasok() {
  std::vector<std::string> uzenetek;
  std::set<std::string> megnevezett;
  const std::vector<TelepitesSor> sorok = SorokVegekkel(TelepitesOlvasas(TelepitesiFajl()));
  for (size_t i = 0; i < sorok.size(); ++i) {
    const std::string kulcs = SorKulcs(sorok[i].szoveg);
    if (kulcs.empty() || IsmertKulcsok().count(kulcs) || !megnevezett.insert(kulcs).second) continue;
    const std::string t = Trim(sorok[i].szoveg);
    uzenetek.push_back("Ismeretlen beállítás a telepites.txt " + std::to_string(i + 1) +
                       ". sorában: " + Trim(t.substr(0, t.find('='))));
  }
  return uzenetek;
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

  // Every line keeps the end it had: a file an administrator keeps with Unix line ends stays so.
  std::string szoveg;
  bool megvan = false;
  std::string szokasosVeg;
  const std::vector<TelepitesSor> sorok = SorokVegekkel(TelepitesOlvasas(path));
  for (const TelepitesSor& s : sorok)
    if (szokasosVeg.empty()) szokasosVeg = s.veg;
  if (szokasosVeg.empty()) szokasosVeg = "\n";
  for (const TelepitesSor& s : sorok) {
    if (!megvan && SorKulcs(s.szoveg) == K) {
      szoveg += k + "=" + tiszta + s.veg;
      megvan = true;
    } else {
      szoveg += s.szoveg + s.veg;
    }
  }
  if (!megvan) {
    if (!sorok.empty() && sorok.back().veg.empty()) szoveg += szokasosVeg;
    szoveg += k + "=" + tiszta + szokasosVeg;
  }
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

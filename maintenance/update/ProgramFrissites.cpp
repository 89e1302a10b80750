#include "maintenance/update/ProgramFrissites.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <exception>
#include <optional>
#include <string_view>

#include "core/files/RecordFile.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/CompanyLock.h"
#include "core/files/AdatUnit.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/settings/AdatVerzio.h"
#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/backup/Csomag.h"
#include "maintenance/backup/MentesKotetek.h"
#include "platform/Alairas.h"
#include "platform/Atvitel.h"
#include "platform/Encoding.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "platform/ProgramCsere.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

constexpr const char* kFrissitesVerzioFajl = "svx5ver.txt";
constexpr const char* kListaFajl = "filelist.txt";
constexpr const char* kAlairasFajl = "filelist.sig";
constexpr const char* kHibaszamFajl = "inthiba.dta";
constexpr const char* kAdatCsomag = "datacsom.dta";
constexpr const char* kVerzioMezo = "verzio";
// The most the list and its signature may be: a list of every file of an installation is a few
// kilobytes, a signature 128 hexadecimal digits. A server sending more is stopped there.
constexpr size_t kListaMaximum = 1024 * 1024;
constexpr size_t kAlairasMaximum = 4096;

bool VerzioRendben(const std::string& v) { return VerzioUjabb(v, "0.0.0") && v.find_first_not_of("0123456789.") == std::string::npos; }

void Fajlnev(ProgramFrissitesKijelzo& k, const std::string& s) {
  if (k.fajlnev) k.fajlnev(s);
}
void Allapot(ProgramFrissitesKijelzo& k, const std::string& s) {
  if (k.allapot) k.allapot(s);
}

// Fetches one file of the update folder into memory, at most `legfeljebb` bytes.
platform::AtvitelEredmeny Letolt(const std::string& nev, std::string& tartalom, size_t legfeljebb) {
  return platform::AktualisAtvitel().Letoltes(FrissitesiMappaCim() + nev, tartalom, legfeljebb);
}

// How the last list fetch of this run went, so that the download can say why there is no list.
enum class ListaLekeres { NemVolt, NincsCim, NemBiztonsagos, NemElerheto, NincsLista, NemHiteles, Elutasitva, Megjott };
struct ListaLekeresEredmeny {
  ListaLekeres allapot = ListaLekeres::NemVolt;
  std::string hiba;   // the transfer's own words when the server could not be reached
};

ListaLekeresEredmeny& ListaLekeresAllapot() {
  static ListaLekeresEredmeny e;
  return e;
}

const bool kVisszaallito = [] {
  RegisterStateReset([] {
    ListaLekeresAllapot() = {};
    FrissitesiKapcsolatok() = {};
  });
  return true;
}();

constexpr const char* kNemHitelesLista =
    "A letöltött fájl lista nem hiteles (az aláírása nem egyezik), nem töltök le belőle semmit.";

std::string KiszolgaloCim() { return Levag(TelepitesiBeallitas("frissites_cim")); }

// Why there is no list to download from, as the clerk is told it.
std::string HianyzoListaOka() {
  const ListaLekeresEredmeny& l = ListaLekeresAllapot();
  switch (l.allapot) {
    case ListaLekeres::NincsCim:
      return "Nincs beállítva frissítési kiszolgáló (a telepites.txt \"frissites_cim\" beállítása), így nincs "
             "honnan letölteni.";
    case ListaLekeres::NemBiztonsagos:
      return "A frissítési kiszolgáló címe (" + KiszolgaloCim() +
             ") nem biztonságos: más számítógéphez csak https:// vagy titkosított FTP kapcsolat használható. Nem kértem "
             "le semmit.";
    case ListaLekeres::NemElerheto:
      return "A frissítési kiszolgáló nem érhető el (" + KiszolgaloCim() + "): " + l.hiba;
    case ListaLekeres::NemHiteles:
      return kNemHitelesLista;
    case ListaLekeres::Elutasitva:
      return "A frissítési kiszolgálóról (" + KiszolgaloCim() + ") nem töltöttem le a fájl listát. " + l.hiba;
    default:
      return kNincsFajlLista;
  }
}

void HibaszamIras(int n) {
  std::string b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((static_cast<uint32_t>(n) >> (8 * i)) & 0xFF);
  ReplaceTextFile(PFajl(kHibaszamFajl), [&](TextFile& f) { f.Write(b); });
}

void HibaszamTorles() {
  const std::string p = PFajl(kHibaszamFajl);
  if (FajlVan(p))
    if (int e = os::RemoveFile(p)) throw IoError(IoCodeFromErrno(e, p), p);
}

std::vector<std::string> Mezok(const std::string& sor) {
  std::vector<std::string> m;
  size_t eleje = 0;
  for (;;) {
    const size_t t = sor.find('\t', eleje);
    m.push_back(sor.substr(eleje, t == std::string::npos ? std::string::npos : t - eleje));
    if (t == std::string::npos) break;
    eleje = t + 1;
  }
  return m;
}

// A relative name that stays inside its folder: no "..", no absolute path, no backslash, colon or
// control character. The server's names may go into its sub-folders.
bool RelativNevRendben(const std::string& nev) {
  if (nev.empty() || nev.front() == '/') return false;
  for (unsigned char c : nev)
    if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
  size_t eleje = 0;
  for (;;) {
    const size_t p = nev.find('/', eleje);
    const std::string resz = nev.substr(eleje, p == std::string::npos ? std::string::npos : p - eleje);
    if (resz.empty() || resz == "." || resz == "..") return false;
    if (p == std::string::npos) return true;
    eleje = p + 1;
  }
}

bool TavoliNevRendben(const std::string& nev) {
  if (!RelativNevRendben(nev)) return false;
  for (unsigned char c : nev)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
          c == '-' || c == '/'))
      return false;
  return true;
}

bool DatumRendben(const std::string& d) {
  if (d.size() != 10 || d[4] != '.' || d[7] != '.') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (d[i] < '0' || d[i] > '9') return false;
  return true;
}

bool ShaRendben(const std::string& s) {
  if (s.size() != 64) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A file's size in the list: its bytes in digits, never more than any download may bring.
bool MeretRendben(const std::string& m) {
  if (m.empty() || m.size() > 10 || m.find_first_not_of("0123456789") != std::string::npos) return false;
  return std::stoull(m) <= platform::kLetoltesAlapMaximum;
}

bool ProgramFajlNev(const std::string& helyi) {
  return platform::UpperCase(helyi).find(".EX") != std::string::npos;
}

// The SHA-256 of the program file this installation starts; empty when it is not known or cannot
// be read (the listed program is then fetched as before).
std::string TelepitettProgramSha() {
  const std::string p = FrissitesiKapcsolatok().programFajl;
  if (p.empty() || !os::FileExists(p)) return {};
  try {
    return platform::Sha256Hex(ReadFilePatiently(p, false));
  } catch (const IoError&) {
    return {};
  }
}

// Whether both files read whole and hold the same bytes; a file that cannot be read is taken as
// different, so the install goes on as for any new program.
bool UgyanazATartalom(const std::string& a, const std::string& b) {
  try {
    return ReadFilePatiently(a, false) == ReadFilePatiently(b, false);
  } catch (const IoError&) {
    return false;
  }
}

// Whether what the list brings may go in. A list that does not name itself newer than the
// running program (an older list replayed by whoever holds the server, or one of no version at
// all) could take program and reference files back alike, so it waits for the administrator's
// word, asked only when it would bring something.
bool RegebbiListaEngedve(const std::string& lista, const std::vector<const FajlListaSor*>& hozando, bool& program) {
  program = false;
  for (const FajlListaSor* s : hozando) program = program || ProgramFajlNev(s->helyi);
  const std::string verzio = ListaVerzio(lista);
  if (hozando.empty() || VerzioUjabb(verzio, VerzioSzoveg())) return true;
  const std::string v = verzio.empty() ? std::string("ismeretlen verzió") : verzio;
  if (program)
    return ui::YesNoDefaultNo("A letölthető program (" + v + ") nem újabb a most futónál (" + VerzioSzoveg() +
                              "). Telepítése régebbi programra állhat vissza. Biztosan letölti és telepíti?");
  // The files are named, so that the administrator sees which data would go back; a long list
  // is cut, its count told.
  constexpr size_t kNevekMax = 10;
  std::string nevek;
  for (size_t i = 0; i < hozando.size() && i < kNevekMax; ++i) nevek += (i ? ", " : "") + hozando[i]->helyi;
  if (hozando.size() > kNevekMax) nevek += " és további " + std::to_string(hozando.size() - kNevekMax) + " fájl";
  return ui::YesNoDefaultNo("A letölthető frissítés (" + v + ") nem újabb a most futó programnál (" + VerzioSzoveg() +
                            "). Fájljai (" + nevek + ") régebbi adatokra állíthatják vissza a mostaniakat. Biztosan "
                            "letölti és telepíti?");
}

// The list as fetched, when its signature holds; false with the reason otherwise.
bool HitelesLista(std::string& lista, std::string& hiba) {
  const std::string lp = PFajl(kListaFajl);
  if (!FajlVan(lp)) {
    hiba = HianyzoListaOka();
    return false;
  }
  lista = ReadFilePatiently(lp, false);
  const std::string sp = PFajl(kAlairasFajl);
  const std::string alairas = FajlVan(sp) ? ReadFilePatiently(sp, false) : std::string();
  if (!platform::AlairasErvenyes(TelepitesiBeallitas("frissites_kulcs"), lista, alairas)) {
    hiba = kNemHitelesLista;
    return false;
  }
  return true;
}

// A file fetched and checked against the list, held until the run's files go in together.
struct LetoltottFajl {
  std::string nev;        // its local name in P
  std::string tartalom;
};

void LetoltottKeszletbe(const std::vector<LetoltottFajl>& letoltott, TextFileSet& keszlet) {
  for (const LetoltottFajl& l : letoltott) keszlet.Add(PFajl(l.nev), [&l](TextFile& f) { f.Write(l.tartalom); });
}

// The data package is checked as a restore checks a company's package before a byte of it is
// unpacked: every entry's head (a cut package ends here), one entry per file and none for a file
// the list brings itself, each size within the bounds of a file of ours, and the room on the disk
// for everything that is written beside its place before any goes in. Throws CsomagSerult saying
// what is wrong; returns the message of too little room, empty when there is room.
std::string AdatCsomagEllenorzese(const std::string& csomag, const std::vector<LetoltottFajl>& letoltott) {
  const std::vector<CsomagFej> fejek = CsomagFejei(csomag);
  FejekEllenorzese(fejek);
  int64_t kell = 0;
  for (const LetoltottFajl& l : letoltott) kell += static_cast<int64_t>(l.tartalom.size());
  for (const CsomagFej& f : fejek) {
    for (const LetoltottFajl& l : letoltott)
      if (platform::UpperCase(l.nev) == platform::UpperCase(f.nev))
        throw CsomagSerult("a(z) \"" + CsomagNevKiirva(f.tarolt) + "\" bejegyzése a fájl listán is szereplő " + l.nev +
                           " fájlnak szól");
    kell += f.teljes;
  }
  int64_t szabad = 0;
  if (int err = os::FreeSpace(ProgramKonyvtar, szabad))
    throw IoError(IoCodeFromErrno(err, ProgramKonyvtar), ProgramKonyvtar, os::Op::Stat);
  if (kell <= szabad) return {};
  return "Nincs elég szabad hely a lemezen a frissítéshez: a letöltött fájlok és az adatcsomag kibontva " +
         std::to_string(kell) + " byte helyet kérnek, a programkönyvtár (" + ProgramKonyvtar + ") lemezén csak " + std::to_string(szabad) +
         " byte szabad.\nSzabadítson fel helyet, és ismételje meg a letöltést. A program mappája nem változott.";
}

// Puts the run's files in together with the data package's entries (the one fetched now, else the
// one an earlier run left in P), all or none. False when there is no package to unpack; with
// `hiba` set when the package may not go in (nothing of the run goes in then). `bent` is set once
// the files are in.
bool AdatCsomagBevetele(const std::vector<LetoltottFajl>& letoltott, bool& bent, std::string& hiba) {
  const std::string csomag = PFajl(kAdatCsomag);
  const auto uj = std::find_if(letoltott.begin(), letoltott.end(), [](const LetoltottFajl& l) {
    return platform::UpperCase(l.nev) == platform::UpperCase(kAdatCsomag);
  });
  if (uj == letoltott.end() && !FajlLetezik(csomag)) return false;
  // A package fetched now is read from beside its place (a work name the next start removes when
  // a kill leaves it), so that a refused one leaves P as it was.
  const std::string olvasando = uj == letoltott.end() ? csomag : SajatMunkaNev(csomag, ".be~");
  struct Munkafajl {
    std::string ut;
    ~Munkafajl() {
      if (!ut.empty()) os::RemoveFile(ut);
    }
  } munka;
  try {
    if (uj != letoltott.end()) {
      munka.ut = olvasando;
      ReplaceTextFile(olvasando, [&](TextFile& f) { f.Write(uj->tartalom); });
    }
    hiba = AdatCsomagEllenorzese(olvasando, letoltott);
    if (!hiba.empty()) return true;
    // The package was read through just now: one that cannot be opened again is not waited on.
    CsomagKijelzo ck;
    ck.kerdes = [](const std::string&) { return true; };
    if (!SzetPakol(olvasando, ProgramKonyvtar, ck, {}, &bent,
                   [&](TextFileSet& keszlet) { LetoltottKeszletbe(letoltott, keszlet); }, true) &&
        !bent)
      hiba = "Az adatcsomag (" + std::string(kAdatCsomag) + ") nem nyitható meg, ezért a frissítésből semmit sem "
             "telepítek.\nA program mappája nem változott.";
  } catch (const CsomagSerult& x) {
    hiba = "Az adatcsomag (" + std::string(kAdatCsomag) + ") sérült, ezért a frissítésből semmit sem telepítek: " +
           x.what() + ".\nA program mappája nem változott.";
  }
  return true;
}

}  // namespace

std::string FrissitesiMappaCim() {
  std::string cim = Levag(TelepitesiBeallitas("frissites_cim"));
  while (!cim.empty() && cim.back() == '/') cim.pop_back();
  return cim + kFrissitesMappa;
}

void ListaBetoltesHTTP(ProgramFrissitesKijelzo& k) {
  Allapot(k, "Internet elérés folyamatban");
  // Last time's list must never pass for this time's: it goes before the new one is fetched, and
  // one that cannot be looked at stops the fetch. The version told goes with it.
  for (const char* n : {kListaFajl, kAlairasFajl, kFrissitesVerzioFajl}) {
    const std::string p = PFajl(n);
    if (FajlLetezik(p))
      if (int e = os::RemoveFile(p)) throw IoError(IoCodeFromErrno(e, p), p);
  }
  ListaLekeresEredmeny& l = ListaLekeresAllapot();
  l = {};
  if (KiszolgaloCim().empty()) {
    l.allapot = ListaLekeres::NincsCim;
  } else if (!platform::AtvitelCimRendben(FrissitesiMappaCim())) {
    l.allapot = ListaLekeres::NemBiztonsagos;
  } else {
    // Both are held in memory, each within its maximum, and checked there: nothing unsigned is
    // written into the program folder.
    std::string lista, alairas;
    const platform::AtvitelEredmeny e = Letolt(kListaFajl, lista, kListaMaximum);
    l.allapot = e.ok                           ? ListaLekeres::Megjott
                : e.tulNagy || e.atiranyitas ? ListaLekeres::Elutasitva
                : e.nincsFajl                  ? ListaLekeres::NincsLista
                                               : ListaLekeres::NemElerheto;
    l.hiba = e.hiba;
    if (e.ok) {
      const platform::AtvitelEredmeny ea = Letolt(kAlairasFajl, alairas, kAlairasMaximum);
      if (!ea.ok) alairas.clear();
      if (!platform::AlairasErvenyes(TelepitesiBeallitas("frissites_kulcs"), lista, alairas)) {
        l.allapot = ListaLekeres::NemHiteles;
        HNiras("Frissítési lista elutasítva: nem hiteles");
      } else {
        ReplaceTextFile(PFajl(kListaFajl), [&](TextFile& f) { f.Write(lista); });
        ReplaceTextFile(PFajl(kAlairasFajl), [&](TextFile& f) { f.Write(alairas); });
        // The version told is the one the signature covers: the list's own version line. A
        // number from anywhere else could pair an old signed list with a higher version.
        if (const std::string verzio = ListaVerzio(lista); !verzio.empty())
          ReplaceTextFile(PFajl(kFrissitesVerzioFajl), [&](TextFile& f) { f.Write(verzio + "\r\n"); });
      }
    }
  }
  Fajlnev(k, "");
}

bool HelyiNevRendben(const std::string& nev) {
  return RelativNevRendben(nev) && nev.find('/') == std::string::npos;
}

bool FajlListaBontas(const std::string& szoveg, std::vector<FajlListaSor>& sorok, std::string& hiba) {
  sorok.clear();
  size_t eleje = 0;
  int szam = 0;
  while (eleje < szoveg.size()) {
    size_t v = szoveg.find('\n', eleje);
    if (v == std::string::npos) v = szoveg.size();
    std::string sor = szoveg.substr(eleje, v - eleje);
    eleje = v + 1;
    ++szam;
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    if (sor.empty()) continue;
    const std::vector<std::string> m = Mezok(sor);
    std::string ok;
    if (m.size() == 2 && m[0] == kVerzioMezo) {
      if (!VerzioRendben(m[1])) ok = "a verzió (\"" + m[1] + "\") nem 5.16.hhnn alakú";
    } else if (m.size() != 4 && m.size() != 5)
      ok = "nem négy vagy öt, tabulátorral elválasztott mezőből áll (" + std::to_string(m.size()) + " mező)";
    else if (!TavoliNevRendben(m[0]))
      ok = "a kiszolgálón lévő név (\"" + m[0] +
           "\") nem használható: csak angol betűk, számjegyek, \".\", \"_\", \"-\" és \"/\" lehet benne, \"..\" nem";
    else if (!HelyiNevRendben(m[1]))
      ok = "a helyi név (\"" + m[1] +
           "\") nem egyszerű fájlnév a programkönyvtárban: nem lehet benne mappa (\"/\" vagy \"\\\"), \":\" "
           "vagy vezérlőkarakter, és nem lehet üres, \".\" vagy \"..\"";
    else if (!DatumRendben(m[2]))
      ok = "a dátum (\"" + m[2] + "\") nem éééé.hh.nn alakú";
    else if (!ShaRendben(m[3]))
      ok = "az SHA-256 kivonat nem 64 kisbetűs hexadecimális számjegy";
    else if (m.size() == 5 && !MeretRendben(m[4]))
      ok = "a méret (\"" + m[4] + "\") nem byte-ok száma " + std::to_string(platform::kLetoltesAlapMaximum) + "-ig";
    if (!ok.empty()) {
      hiba = "A fájl lista " + std::to_string(szam) + ". sora hibás, ezért nem töltök le belőle semmit: " + ok +
             ".\nA sor: " + sor;
      return false;
    }
    if (m.size() >= 4)
      sorok.push_back({m[0], m[1], m[2], m[3], m.size() == 5 ? std::stoull(m[4]) : platform::kLetoltesAlapMaximum});
  }
  return true;
}

std::string ListaVerzio(const std::string& lista) {
  size_t eleje = 0;
  while (eleje < lista.size()) {
    size_t v = lista.find('\n', eleje);
    if (v == std::string::npos) v = lista.size();
    std::string sor = lista.substr(eleje, v - eleje);
    eleje = v + 1;
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    const std::vector<std::string> m = Mezok(sor);
    if (m.size() == 2 && m[0] == kVerzioMezo && VerzioRendben(m[1])) return m[1];
  }
  return {};
}

std::string HelyiFajlDatum(const std::string& path) {
  int64_t mp = 0;
  // A file another program holds for a moment is waited for; one that stays out of reach is not.
  const int code = RetryPatiently([&] { return os::ModificationTime(path, mp); },
                                  [](int e) { return e == ENOENT || e == ENOTDIR; });
  if (code == ENOENT || code == ENOTDIR) return "0000.00.00. 00:00:00";
  if (code != 0) return {};
  const std::time_t t = static_cast<std::time_t>(mp);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d.%02d.%02d. %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

int FrissitesHibaszam() {
  const std::string p = PFajl(kHibaszamFajl);
  if (!FajlVan(p)) return 0;
  const std::string b = ReadFilePatiently(p, false);
  if (b.size() < 4) return 0;
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[i]);
  return static_cast<int32_t>(v);
}

LetoltesEredmeny LetoltesHTTP(ProgramFrissitesKijelzo& k) {
  LetoltesEredmeny e;
  const int szamlalo = FrissitesHibaszam();
  std::string lista, hiba;
  std::vector<FajlListaSor> sorok;
  const bool hiteles = HitelesLista(lista, hiba);
  if (!hiteles || !FajlListaBontas(lista, sorok, hiba)) {
    // An installation that has no update server set has not failed at anything.
    if (ListaLekeresAllapot().allapot != ListaLekeres::NincsCim) HibaszamIras(szamlalo + 1);
    // An unsigned one was logged as it came.
    if (hiteles) HNiras("Frissítési lista elutasítva: hibás sor");
    e.hiba = true;
    // The fetch's "in progress" must not stay on the screen as if the run went on.
    Allapot(k, "A frissítésből nem került a helyére semmi.");
    ui::ShowMessage(hiba);
    return e;
  }

  // What the list would bring is known before anything is fetched, so that a list not newer than
  // the running program is asked about only when it would change something.
  std::vector<const FajlListaSor*> hozando;
  std::optional<std::string> telepitett;
  for (const FajlListaSor& s : sorok) {
    const std::string datum = HelyiFajlDatum(PFajl(s.helyi));
    if (datum.empty()) {
      ui::ShowMessage("A(z) \"" + s.helyi + "\" fájl nem érhető el, most nem frissítem.");
      e.hiba = true;
      continue;
    }
    if (!(s.datum > datum.substr(0, 10) || s.datum == "0000.00.00")) continue;
    // The new program goes in under another name, so its own arrival file is always missing:
    // the program the installation starts is what tells whether it is already installed.
    if (ProgramFajlNev(s.helyi)) {
      if (!telepitett) telepitett = TelepitettProgramSha();
      if (*telepitett == s.sha256) continue;
    }
    hozando.push_back(&s);
  }
  if (bool program = false; !RegebbiListaEngedve(lista, hozando, program)) {
    HNiras(program ? "Régebbi program telepítése elutasítva" : "Régebbi adatfájlok telepítése elutasítva");
    Allapot(k, "A letöltés elmaradt.");
    return e;
  }

  Allapot(k, "Fájlok letöltése. Türelmet kérek...");
  std::vector<LetoltottFajl> letoltott;
  std::string elsoHiba;   // the first transfer that failed, told when nothing came
  for (const FajlListaSor* s : hozando) {
    Fajlnev(k, s->helyi);
    std::string tartalom;
    if (const platform::AtvitelEredmeny a = Letolt(s->tavoli, tartalom, s->meret); !a.ok) {
      // A file larger than the signed list says, or one the server sends elsewhere for, is told.
      if (a.tulNagy || a.atiranyitas)
        ui::ShowMessage("A(z) \"" + s->helyi + "\" fájlt nem töltöttem le: " + a.hiba);
      if (elsoHiba.empty()) elsoHiba = a.hiba;
      e.hiba = true;
      continue;
    }
    if (platform::Sha256Hex(tartalom) != s->sha256) {
      ui::ShowMessage("A(z) \"" + s->helyi + "\" letöltött fájl nem egyezik a fájl listával, nem telepítem.");
      e.hiba = true;
      continue;
    }
    letoltott.push_back({s->helyi, std::move(tartalom)});
  }
  Fajlnev(k, "");
  bool program = false;
  for (const LetoltottFajl& l : letoltott) program = program || ProgramFajlNev(l.nev);

  // The files of one run go in together: the program folder never holds half an update. The data
  // that come with a new program go in with them, or none of it does: new data without the new
  // program, or the new program with the old data, would not fit together.
  bool bent = false, lemez = false;   // in place; in place but its flush failed
  std::string csomagHiba;
  try {
    if (program && AdatCsomagBevetele(letoltott, bent, csomagHiba)) {
      // In with the package's files.
    } else if (csomagHiba.empty()) {
      TextFileSet keszlet;
      LetoltottKeszletbe(letoltott, keszlet);
      keszlet.Commit();
      bent = true;
      // An update told as done must be on the disk: the renames reach it with the folder's
      // flush, or a power cut right after the message could bring the old files back.
      if (!letoltott.empty())
        if (int err = os::SyncDir(ProgramKonyvtar))
          throw IoError(IoCodeFromErrno(err, ProgramKonyvtar), ProgramKonyvtar, os::Op::Sync);
    }
  } catch (const IoError& x) {
    lemez = bent;
    if (bent)
      ui::ShowMessage("A letöltött fájlok a helyükön vannak, de lemezre írásukat a rendszer nem erősítette meg, így "
                      "egy áramszünet még visszahozhatja a korábbiakat. Ellenőrizze a meghajtót, és ismételje meg a "
                      "frissítést!\n" + std::string(x.what()));
    else
      ui::ShowMessage(std::string("A letöltött fájlok nem kerültek a helyükre: ") + x.what());
    e.hiba = true;
  }
  if (!csomagHiba.empty()) {
    ui::ShowMessage(csomagHiba);
    HNiras("Frissítés elutasítva: az adatcsomag nem telepíthető");
    e.hiba = true;
  }
  if (bent)
    for (const LetoltottFajl& l : letoltott) e.letoltott.push_back(l.nev);
  for (const std::string& n : e.letoltott)
    if (ProgramFajlNev(n)) e.programFajl = true;
  if (!e.letoltott.empty())
    HNirasValtozasUtan("Frissítés letöltve: " + std::to_string(e.letoltott.size()) + " fájl, " +
                       (ListaVerzio(lista).empty() ? std::string("verzió nélkül") : ListaVerzio(lista)));

  if (e.programFajl) {
    // The data sheet's definition is the one the new program reads; a copy that did not arrive
    // leaves the new program waiting rather than running with the old definition.
    const std::string adatlap = PFajl("ADATLAP" + AdatEv + ".DTA");
    if (FajlLetezik(adatlap)) {
      if (!FileMasolas(adatlap, PFajl("ADATLAP" + AdatEv + ".DEF"), false)) {
        ui::ShowMessage("Az ADATLAP" + AdatEv + ".DTA nem másolható ADATLAP" + AdatEv +
                        ".DEF néven, ezért az új programot most nem telepítem. Ismételje meg a frissítést!");
        e.programFajl = false;
        e.hiba = true;
      }
    }
  }
  // Done is said only of a run that brought something and put it in place, after its last step.
  if (e.letoltott.empty())
    Allapot(k, !e.hiba ? std::string("Minden fájl naprakész, nem volt mit letölteni.")
                       : "A frissítésből nem került a helyére semmi." + (elsoHiba.empty() ? std::string() : " " + elsoHiba));
  else if (lemez)
    Allapot(k, "A letöltött fájlok a helyükön vannak, de lemezre írásuk nem biztos.");
  else
    Allapot(k, e.hiba ? "A letöltés befejeződött, de nem minden fájl érkezett meg." : "A letöltés befejeződött.");

  if (e.programFajl) {
    Allapot(k, "Nyomja meg a \"Telepítés\" gombot!");
    HibaszamTorles();
  } else if (e.hiba) {
    HibaszamIras(szamlalo + 1);
  } else {
    // A run that found everything up to date (or brought only data files) did not fail.
    HibaszamTorles();
  }
  return e;
}

std::string UjProgramTelepitese() {
  const std::string uj = PFajl(kUjProgramFajl);
  if (!FajlVan(uj)) return "Nem található az új programfájl: " + uj;
  const std::string cel = FrissitesiKapcsolatok().programFajl;
  // The new program takes the old one's place by a rename inside the program folder; a program
  // started from elsewhere is not this installation's to replace.
  uint64_t d1 = 0, i1 = 0, d2 = 0, i2 = 0;
  int64_t meret = 0, ido = 0;
  if (cel.empty() || os::PathStamp(os::DirName(cel), d1, i1, meret, ido) != 0 ||
      os::PathStamp(ProgramKonyvtar, d2, i2, meret, ido) != 0 || d1 != d2 || i1 != i2)
    return "Az új program nem került a helyére: a futó program (" + cel + ") nem a programkönyvtárból (" +
           ProgramKonyvtar + ") indult. Az új program itt várja a telepítést: " + uj;
  // The same program again is no new one: the kept previous program must not give way to it.
  if (UgyanazATartalom(uj, cel)) {
    if (int err = os::RemoveFile(uj))
      return std::string("Az új program megegyezik a régivel, de nem törölhető: ") +
             IoError(IoCodeFromErrno(err, uj), uj).what();
    return {};
  }
  if (int err = platform::ProgramCsere(uj, cel, cel + kRegiProgramUtotag))
    return "Az új program nem került a helyére (" + cel + "): " + IoError(IoCodeFromErrno(err, uj), uj).what();
  HNirasValtozasUtan("Új program telepítve: " + os::BaseName(cel));
  return {};
}

bool VerzioUjabb(const std::string& uj, const std::string& regi) {
  auto bont = [](const std::string& s, long (&r)[3]) {
    size_t i = 0;
    for (int k = 0; k < 3; ++k) {
      if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
      long v = 0;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9' && v < 100000000) v = v * 10 + (s[i++] - '0');
      r[k] = v;
      if (k < 2) {
        if (i >= s.size() || s[i] != '.') return false;
        ++i;
      }
    }
    return true;
  };
  long a[3], b[3];
  if (!bont(uj, a) || !bont(regi, b)) return false;
  for (int k = 0; k < 3; ++k)
    if (a[k] != b[k]) return a[k] > b[k];
  return false;
}

FrissitesKapcsolatok& FrissitesiKapcsolatok() {
  static FrissitesKapcsolatok k;
  return k;
}

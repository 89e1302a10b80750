#include "core/company/Kezelok.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

#include "core/company/CegRegiszter.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Encoding.h"
#include "platform/Jelszo.h"
#include "ui/Messages.h"

namespace {

std::string Vag(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string Kitolt(std::string s, size_t n) {
  if (s.size() > n) s.resize(n);
  s.append(n - s.size(), ' ');
  return s;
}

// The scrambling table: an odd multiplier makes the map one to one on the 256 byte values.
struct KodTabla {
  std::array<unsigned char, 256> kodol{};
  std::array<unsigned char, 256> dekodol{};
  KodTabla() {
    for (int b = 0; b < 256; ++b) {
      auto k = static_cast<unsigned char>((b * 167 + 91) & 0xFF);
      kodol[static_cast<size_t>(b)] = k;
      dekodol[k] = static_cast<unsigned char>(b);
    }
  }
};
const KodTabla& Tabla() {
  static const KodTabla t;
  return t;
}

std::string Atir(const std::string& s, const std::array<unsigned char, 256>& t) {
  std::string r = s;
  for (auto& c : r) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return r;
}

const char* const kJogNevek[kJogokSzama] = {
    "Hozzáférés engedélyezve",
    "Kezelő jogok beállítása",
    "Használati napló",
    "Könyvelt cég műveletek",
    "Adatmentési műveletek",
    "Nyomtató beállítása",
    "Rendszerinformáció",
    "Program frissítés letöltése",
    "Karbantartó feladatok",
    "Alapértelmezések beállítása",
    "Évzáró / évnyitó műveletek",
    "Törzsadatok menübe belépés",
    "Havi teendők menübe belépés",
    "Lekérdezések menübe belépés",
    "Kiegészítők menübe belépés",
    "Dolgozók adatainak módosítása",
    "Jogviszonyok módosítása",
    "Munkaszámok kezelése",
    "ABEV export készítése",
    "Bérszámfejtés",
    "Adott havi utalások rögzítése",
    "Feladás könyvelő programnak",
    "Havi zárás",
    "Adatimport",
    "Nem alkalmazott nap módosítása",
};

// What a right is without a record of its own: the rights of old were allowed until refused;
// a right that lets an operator change what the employment records fixed must be granted.
bool Alapertek(int32_t jog) { return jog != kNemAlkalmazottNapJog; }

// The master password itself, not the day's access code. The setting holds its digest; an
// installation without one cannot be entered as system operator.
bool MesterJelszoPontosan(const std::string& jelszo) {
  const std::string kivonat = TelepitesiBeallitas("mesterjelszo");
  return !kivonat.empty() && platform::JelszoEgyezik(jelszo, kivonat);
}

std::vector<JogosMenupont>& Menupontok() {
  static std::vector<JogosMenupont> p;
  return p;
}

// Reads every operator record, leaving the file open for a write back.
std::vector<ULSTtype> OsszesKezelo() {
  std::vector<ULSTtype> v;
  int64_t n = ULSTfile.FileSize();
  ULSTfile.Seek(0);
  for (int64_t i = 0; i < n; ++i) {
    ULSTfile.Read(ULSTrek);
    v.push_back(ULSTrek);
  }
  return v;
}

std::string KodoltNev(int32_t ssz, const std::string& nev) {
  std::string r;
  KezeloKodol(ssz, Kitolt(Vag(nev), kKezeloNevHossz), r);
  return r;
}

std::string JelszoMezo(const std::string& jelszo) {
  return Kitolt(platform::JelszoKivonat(Vag(jelszo)), kKezeloNevHossz);
}

// Finds the record of operator `ssz`, lets `valtoztat` change it in `ULSTrek` and writes it
// back in place. False when there is no such operator.
bool KezeloVisszairas(int32_t ssz, const std::function<void(ULSTtype&)>& valtoztat) {
  ULSTnyitas();
  OpenForBlock nyitva(ULSTfile);
  // The record is read and written back as one step: only the fields `valtoztat` sets change, and
  // a colleague's change made meanwhile to another field stays.
  RekordIrasLepes lepes(ULSTfile);
  auto kezelok = OsszesKezelo();
  bool talalt = false;
  for (size_t i = 0; i < kezelok.size() && !talalt; ++i) {
    if (kezelok[i].kezeloSzam != ssz) continue;
    ULSTrek = kezelok[i];
    valtoztat(ULSTrek);
    ULSTfile.Seek(static_cast<int64_t>(i));
    ULSTfile.Write(ULSTrek);
    talalt = true;
  }
  nyitva.Close();
  return talalt;
}

// The name of operator `ssz` for a log line, the operator buffer left as it was (the operators
// window works through it).
std::string NaplobaNev(int32_t ssz) {
  const ULSTtype megorzott = ULSTrek;
  std::string nev = "(" + std::to_string(ssz) + ")";
  ULSTnyitas();
  OpenForBlock nyitva(ULSTfile);
  for (const ULSTtype& k : OsszesKezelo())
    if (k.kezeloSzam == ssz) nev = KezeloNeve(k);
  nyitva.Close();
  ULSTrek = megorzott;
  return nev;
}

// One operator's rights as the rights file held them when they were read. A window asks them at
// every opening, so they are kept while the file keeps its stamp; whatever another workstation
// writes changes the stamp. A file changed in the last two seconds is read again at every call:
// a second write within the same tick of the file system's clock would keep the stamp.
struct MegtartottJogok {
  std::string ut;
  int32_t kezelo = -1;
  std::optional<FajlPecset> pecset;
  JogTabla tabla;
};
MegtartottJogok& MegtartottKezeloJogok() {
  static MegtartottJogok k;
  return k;
}

bool RegotaValtozatlan(const FajlPecset& p) {
  const auto most = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
  return most - p.ido > 2'000'000'000LL;
}

int32_t JogRekordKezeloje(const uint8_t* b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// The operator's records only: the others are passed over in the file's block, undecoded.
std::vector<JLSTtype> KezeloRekordjai(const std::string& ut, int32_t o) {
  std::vector<JLSTtype> v;
  ForEachRecord(ut, JLSTtype::kSize, [](int64_t) {}, [&](const uint8_t* b) {
    if (JogRekordKezeloje(b + 4) == o) v.emplace_back().FromBytes(b);
  });
  return v;
}

const JogTabla& KezeloJogTablaja(int32_t o) {
  MegtartottJogok& k = MegtartottKezeloJogok();
  const std::string ut = WFajl("JLST.DTA");
  const auto p = FajlPecsetje(ut);
  if (p && k.pecset && *p == *k.pecset && k.kezelo == o && k.ut == ut) return k.tabla;
  k.pecset.reset();
  k.ut = ut;
  k.kezelo = o;
  k.tabla = JogTabla(KezeloRekordjai(ut, o));
  if (p && RegotaValtozatlan(*p)) k.pecset = p;
  return k.tabla;
}

// Whether the logged-in operator still stands in the operator file (her record there, active), as
// the file holds it now: kept while the file keeps its stamp, as her rights are.
struct MegtartottAllapot {
  std::string ut;
  int32_t kezelo = -1;
  std::optional<FajlPecset> pecset;
  bool all = false;
};
MegtartottAllapot& MegtartottKezeloAllapot() {
  static MegtartottAllapot a;
  return a;
}

bool KezeloRekordjaAktiv(int32_t o) {
  MegtartottAllapot& a = MegtartottKezeloAllapot();
  const std::string ut = WFajl("ULST.DTA");
  const auto p = FajlPecsetje(ut);
  if (p && a.pecset && *p == *a.pecset && a.kezelo == o && a.ut == ut) return a.all;
  a.pecset.reset();
  a.ut = ut;
  a.kezelo = o;
  a.all = false;
  // Unreadable is not "gone": the error reaches the act, which then writes nothing either. The
  // operator buffer is left as it was (the operators window works through it).
  const ULSTtype megorzott = ULSTrek;
  const std::vector<ULSTtype> kezelok = KezelokBeolvasasa();
  ULSTrek = megorzott;
  // With no active operator at all the program is entered without a login, with every right the
  // rights file gives: an operator logged in before keeps no less than anyone starting it now.
  bool vanAktiv = false;
  for (const ULSTtype& k : kezelok) {
    vanAktiv = vanAktiv || k.aktiv;
    if (k.kezeloSzam == o && k.aktiv) a.all = true;
  }
  if (!vanAktiv) a.all = true;
  if (p && RegotaValtozatlan(*p)) a.pecset = p;
  return a.all;
}

// The operator logged in by name (not the password-less run, the service code or the system
// operator) whose record has been switched off or removed since.
bool BelepettKezeloKiesett() {
  return BelepesAllapot >= 1 && BelepesAllapot <= kMaxKezeloSzam && !KezeloRekordjaAktiv(BelepesAllapot);
}

}  // namespace

const bool kKezeloAllapotReset = [] {
  RegisterStateReset([] {
    Menupontok().clear();
    MegtartottKezeloJogok() = MegtartottJogok{};
    MegtartottKezeloAllapot() = MegtartottAllapot{};
  });
  return true;
}();

void KezeloKodol(int32_t, const std::string& szoveg, std::string& eredmeny) {
  eredmeny = Atir(szoveg, Tabla().kodol);
}

void KezeloDekodol(int32_t, const std::string& szoveg, std::string& eredmeny) {
  eredmeny = Atir(szoveg, Tabla().dekodol);
}

void JogNev(int jog, std::string& nev) { nev = JogNev(jog); }

std::string JogNev(int jog) {
  if (jog < 0 || jog >= kJogokSzama) return {};
  return kJogNevek[jog];
}

JogTabla::JogTabla(std::vector<JLSTtype> jogok)
    : jogok_(std::move(jogok)), index_(jogok_, [](const JLSTtype& j) { return Kulcs{j.kezelo, j.ceg, j.jog}; }) {}

// The decision reads the records in file order: where several records hold one (operator,
// company, right), the first or the last of them counts, as noted at each step.
bool JogTabla::Ellenorzes(int32_t o, int32_t c, int32_t r) const {
  // The system operator is judged by the operator asked about, not by the login state, so
  // that the operators window shows another operator's real rights to the system operator.
  if (o == kRendszerOperator) return true;
  auto ertek = [&](std::optional<size_t> hely, bool hianyzik) { return hely ? jogok_[*hely].engedelyezve : hianyzik; };
  if (r != 0) {
    // A general refusal after a general access record: the last general record of the right.
    // The general rights are shown only while the operator may enter every company: with that
    // access refused, a general record the administrator cannot see grants nothing (its
    // refusal, the safe side, still stands).
    const bool lathato = AltalanosLathato(o);
    bool valasz = Alapertek(r);
    if (index_.Contains({o, 0, 0})) {
      if (auto hely = index_.Last({o, 0, r})) {
        if (!jogok_[*hely].engedelyezve) return false;
        if (lathato) valasz = true;
      }
    }
    // For every company at once only what refuses counts of a general record not shown.
    if (c == 0 && !lathato) return valasz && ertek(index_.First({o, 0, r}), true);
    // The first record of the company decides; without one the general answer stands.
    return ertek(index_.First({o, c, r}), valasz);
  }
  // Access to every company outweighs a refused company.
  if (c != 0)
    for (size_t hely : index_.All({o, 0, 0}))
      if (jogok_[hely].engedelyezve) return true;
  return ertek(index_.Last({o, c, 0}), true);
}

bool JogTabla::AltalanosLathato(int32_t o) const {
  const auto hely = index_.Last({o, 0, 0});
  return !hely || jogok_[*hely].engedelyezve;
}

std::optional<bool> JogTabla::AltalanosJog(int32_t o, int32_t r) const {
  if (auto hely = index_.Last({o, 0, r})) return jogok_[*hely].engedelyezve;
  return std::nullopt;
}

bool JogEllenorzes(const JogTabla& jogok, int32_t o, int32_t c, int32_t r) { return jogok.Ellenorzes(o, c, r); }

bool JogEllenorzes(const std::vector<JLSTtype>& jogok, int32_t o, int32_t c, int32_t r) {
  if (o == kRendszerOperator) return true;
  return JogTabla(jogok).Ellenorzes(o, c, r);
}

std::vector<JLSTtype> JogokBeolvasasa(std::optional<int32_t> csakKezelo) {
  JLSTnyitas();
  OpenForBlock nyitva(JLSTfile);
  std::vector<JLSTtype> v;
  int64_t n = JLSTfile.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    JLSTfile.Read(JLSTrek);
    if (!csakKezelo || JLSTrek.kezelo == *csakKezelo) v.push_back(JLSTrek);
  }
  nyitva.Close();
  return v;
}

bool JogEllenorzes(int32_t o, int32_t c, int32_t r) {
  if (o == kRendszerOperator) return true;
  // The logged-in operator has her rights only while she stands: switched off on another
  // workstation, or removed, she has none, whatever her rights records still say.
  if (o == BelepesAllapot && BelepettKezeloKiesett()) return false;
  // Only the operator's own records take part in the decision, so only they are kept.
  return KezeloJogTablaja(o).Ellenorzes(o, c, r);
}

void JogTarolas(int32_t o, int32_t c, int32_t r, bool engedelyezett) {
  JLSTnyitas();
  OpenForBlock nyitva(JLSTfile);
  // The search for the right's record and its write are one step: two rights added at once each
  // get a place, and a right taken away is never written back by a colleague's stale place.
  RekordIrasLepes lepes(JLSTfile);
  int64_t n = JLSTfile.FileSize();
  int64_t hely = n;
  std::vector<JLSTtype> sajat;   // the operator's records before the change
  bool rekordban = false;        // the flag of the record found
  for (int64_t i = 0; i < n; ++i) {
    JLSTfile.Read(JLSTrek);
    if (JLSTrek.kezelo != o) continue;
    sajat.push_back(JLSTrek);
    if (hely == n && JLSTrek.ceg == c && JLSTrek.jog == r) {
      hely = i;
      rekordban = JLSTrek.engedelyezve;
    }
  }
  // What the operator had: the record's own flag, or without one what the other records give.
  const bool volt = hely < n ? rekordban : JogEllenorzes(sajat, o, c, r);
  if (hely < n && volt == engedelyezett) {
    nyitva.Close();
    return;
  }
  JLSTrek = JLSTtype{};
  if (hely < n) {
    JLSTfile.Seek(hely);
    JLSTfile.Read(JLSTrek);
  }
  JLSTrek.ceg = c;
  JLSTrek.kezelo = o;
  JLSTrek.jog = r;
  JLSTrek.engedelyezve = engedelyezett;
  JLSTfile.Seek(hely);
  JLSTfile.Write(JLSTrek);
  nyitva.Close();
  if (volt == engedelyezett) return;
  // The name first, whole: the log keeps 50 characters of a line.
  HNirasValtozasUtan(NaplobaNev(o) + ": jog " + std::to_string(r) + (engedelyezett ? " megadva" : " megvonva") +
                     ", cég " + std::to_string(c));
}

std::vector<ULSTtype> KezelokBeolvasasa() {
  ULSTnyitas();
  OpenForBlock nyitva(ULSTfile);
  auto kezelok = OsszesKezelo();
  nyitva.Close();
  return kezelok;
}

std::string KezeloNeve(const ULSTtype& k) {
  std::string nev;
  KezeloDekodol(k.kezeloSzam, k.nev, nev);
  return Vag(nev);
}

int AktivKezelokSzama() {
  int n = 0;
  for (const auto& k : KezelokBeolvasasa())
    if (k.aktiv) ++n;
  return n;
}

bool KerdojelesJelszo(const std::string& jelszo) {
  const std::string j = Vag(jelszo);
  return !j.empty() && j.find_first_not_of('?') == std::string::npos;
}

bool KerdojelesKivonat(const std::string& kivonat) {
  static std::map<std::string, bool> ismert;
  auto it = ismert.find(kivonat);
  if (it != ismert.end()) return it->second;
  bool kerdojeles = false;
  for (int n = 1; n <= kJelszoHossz && !kerdojeles; ++n)
    kerdojeles = platform::JelszoEgyezik(std::string(static_cast<size_t>(n), '?'), kivonat);
  return ismert[kivonat] = kerdojeles;
}

std::string UjJelszoHiba(int32_t ssz, const std::string& uj) {
  if (KerdojelesJelszo(uj)) return kKerdojelesUjJelszo;
  for (const ULSTtype& k : KezelokBeolvasasa())
    if (k.kezeloSzam == ssz && platform::JelszoEgyezik(Vag(uj), k.jelszo)) return kUgyanazUjJelszo;
  return {};
}

bool KezeloEgyezik(const ULSTtype& k, const std::string& nev, const std::string& jelszo) {
  // The digest is worked out last: it is the slow test, needed only for the name that fits.
  return k.aktiv && platform::SameTextNoCase(KezeloNeve(k), Vag(nev)) &&
         platform::JelszoEgyezik(Vag(jelszo), k.jelszo);
}

BelepesEredmeny BelepesDontes(const std::vector<ULSTtype>& kezelok, const std::string& nev,
                              const std::string& jelszo, bool kodVagyMester, bool mester) {
  BelepesEredmeny e;
  for (size_t i = 0; i < kezelok.size(); ++i) {
    if (!KezeloEgyezik(kezelok[i], nev, jelszo)) continue;
    e.allapot = kezelok[i].kezeloSzam;
    e.kezeloNev = KezeloNeve(kezelok[i]);
    e.talalat = static_cast<int>(i);
    break;
  }
  if (e.talalat < 0) {
    if (kodVagyMester) {
      e.allapot = kBiztonsagiBelepes;
      e.kezeloNev = "Elfelejtett jelszó";
    } else {
      e.kezeloNev = Vag(nev);
    }
  }
  if (mester) e.allapot = kRendszerOperator;
  return e;
}

void Belepes(const std::string& nev, const std::string& jelszo) {
  BelepesAllapot = 0;
  KezeloNev.clear();
  const std::string j = Vag(jelszo);
  auto kezelok = KezelokBeolvasasa();
  auto e = BelepesDontes(kezelok, nev, j, MesterJelszo(j), MesterJelszoPontosan(j));
  BelepesAllapot = e.allapot;
  KezeloNev = e.kezeloNev;
  if (e.talalat >= 0) ULSTrek = kezelok[static_cast<size_t>(e.talalat)];
}

std::string MesterJelszoBeallitas(const std::string& jelszo, const std::string& ismetles) {
  if (jelszo != ismetles) return "A két jelszó nem egyezik, a mesterjelszó nem változott.";
  if (jelszo.empty()) return "A mesterjelszó nem lehet üres.";
  if (jelszo.size() > static_cast<size_t>(kJelszoHossz))
    return "A mesterjelszó legfeljebb " + std::to_string(kJelszoHossz) + " karakter lehet, ennyit fogad el a belépés.";
  if (Vag(jelszo) != jelszo) return "A mesterjelszó elején és végén nem lehet szóköz.";
  TelepitesiBeallitasMentes("mesterjelszo", MesterJelszoKivonat(jelszo));
  return {};
}

FelvitelEredmeny KezeloFelvitel(const std::string& nev, const std::string& jelszo) {
  if (Vag(nev).empty()) return FelvitelEredmeny::UresNev;
  ULSTnyitas();
  OpenForBlock nyitva(ULSTfile);
  // The operator's number is the place it is appended at: both are taken as one step.
  RekordIrasLepes lepes(ULSTfile);
  int64_t n = ULSTfile.FileSize();
  if (n >= kMaxKezeloSzam) return FelvitelEredmeny::Betelt;
  ULSTrek = ULSTtype{};
  ULSTrek.kezeloSzam = static_cast<int32_t>(n + 1);
  ULSTrek.nev = KodoltNev(ULSTrek.kezeloSzam, nev);
  ULSTrek.jelszo = JelszoMezo(jelszo);
  ULSTrek.aktiv = true;
  ULSTfile.Seek(n);
  ULSTfile.Write(ULSTrek);
  nyitva.Close();
  HNirasValtozasUtan("Új kezelő felvéve: " + KezeloNeve(ULSTrek));
  return FelvitelEredmeny::Felveve;
}

bool JelszoMentes(int32_t ssz, const std::string& ujJelszo) {
  return KezeloVisszairas(ssz, [&](ULSTtype& k) { k.jelszo = JelszoMezo(ujJelszo); });
}

bool KezeloModositas(int32_t ssz, const std::string& nev, const std::string& jelszo) {
  const std::string regiNev = NaplobaNev(ssz);
  const bool ujJelszo = !Vag(jelszo).empty();
  if (!KezeloVisszairas(ssz, [&](ULSTtype& k) {
        k.nev = KodoltNev(k.kezeloSzam, nev);
        if (ujJelszo) k.jelszo = JelszoMezo(jelszo);
      }))
    return false;
  std::vector<std::string> naplo;
  if (KezeloNeve(ULSTrek) != regiNev) naplo.push_back("Kezelő átnevezve: " + regiNev + " -> " + KezeloNeve(ULSTrek));
  if (ujJelszo) naplo.push_back("Új jelszó: " + KezeloNeve(ULSTrek));
  HNirasValtozasUtan(naplo);
  return true;
}

bool MasKezelokJogaMarad(int32_t kivetel) {
  const JogTabla jogok(JogokBeolvasasa());
  const auto cegek = MindenCeg();
  for (const ULSTtype& k : KezelokBeolvasasa()) {
    if (!k.aktiv || k.kezeloSzam == kivetel) continue;
    if (jogok.Ellenorzes(k.kezeloSzam, 0, kKezelokJog)) return true;
    for (const PELTAtype& c : cegek)
      if (jogok.Ellenorzes(k.kezeloSzam, c.cegkod, kKezelokJog)) return true;
  }
  return false;
}

void KezeloBetoltes(int index) {
  ULSTnyitas();
  OpenForBlock nyitva(ULSTfile);
  ULSTfile.Seek(index);
  ULSTfile.Read(ULSTrek);
  nyitva.Close();
}

void KezeloAktivAllitas(int index, bool aktiv) {
  ULSTnyitas();
  OpenForBlock nyitva(ULSTfile);
  RekordIrasLepes lepes(ULSTfile);
  ULSTfile.Seek(index);
  ULSTfile.Read(ULSTrek);
  const bool valtozott = ULSTrek.aktiv != aktiv;
  ULSTrek.aktiv = aktiv;
  ULSTfile.Seek(index);
  ULSTfile.Write(ULSTrek);
  nyitva.Close();
  if (valtozott) HNirasValtozasUtan((aktiv ? "Kezelő aktiválva: " : "Kezelő letiltva: ") + KezeloNeve(ULSTrek));
}

bool MenupontEngedelyezett(const JogTabla& jogok, int jog) {
  if (jog == kSohaNem) return false;
  if (BelepesAllapot == kRendszerOperator) return true;
  if (jog == kCsakRendszerOperatornak) return false;
  return JogEllenorzes(jogok, BelepesAllapot, PELTArek.cegkod, jog);
}

bool KezeloJoga(int jog) {
  if (BelepesAllapot == kRendszerOperator || jog == kSohaNem || jog == kCsakRendszerOperatornak)
    return MenupontEngedelyezett(JogTabla(), jog);
  if (BelepettKezeloKiesett()) return false;
  return MenupontEngedelyezett(KezeloJogTablaja(BelepesAllapot), jog);
}

bool KezeloAllKeres() {
  if (!BelepettKezeloKiesett()) return true;
  HNiras(kKiesettKezeloNaplo);
  ui::ShowMessage(kKiesettKezeloUzenet);
  return false;
}

bool KezeloJogaKeres(int jog) {
  if (!KezeloAllKeres()) return false;
  if (KezeloJoga(jog)) return true;
  HNiras(JogNev(jog) + ": jog hiányzik");
  ui::ShowMessage("Ehhez nincs jogosultsága: \"" + JogNev(jog) + "\".");
  return false;
}

bool KezeloJogaCegNelkul(int jog) {
  if (PELTArek.cegkod != 0 || BelepesAllapot == kRendszerOperator) return KezeloJoga(jog);
  if (BelepettKezeloKiesett()) return false;
  const int32_t o = BelepesAllapot;
  const auto cegek = HozzaferhetoCegek();
  const JogTabla& jogok = KezeloJogTablaja(o);
  if (jogok.AltalanosLathato(o) && jogok.AltalanosJog(o, jog).value_or(false)) return true;
  if (cegek.empty()) return jogok.Ellenorzes(o, 0, jog);
  return std::all_of(cegek.begin(), cegek.end(), [&](const PELTAtype& c) { return jogok.Ellenorzes(o, c.cegkod, jog); });
}

bool KezeloJogaCegNelkulKeres(int jog) {
  if (!CegHozzaferesKeres()) return false;
  if (KezeloJogaCegNelkul(jog)) return true;
  HNiras(JogNev(jog) + ": jog hiányzik");
  ui::ShowMessage("Ehhez nincs jogosultsága: \"" + JogNev(jog) + "\".");
  return false;
}

bool CegHozzaferesKeres() {
  if (!KezeloAllKeres()) return false;
  if (PELTArek.cegkod == 0 || JogEllenorzes(BelepesAllapot, PELTArek.cegkod, 0)) return true;
  HNiras("Sikertelen hozzáférési kísérlet: " + Levag(PELTArek.nev));
  ui::ShowMessage("Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!");
  return false;
}

bool AblakJogaKeres(const std::vector<int>& jogok) {
  return CegHozzaferesKeres() && std::all_of(jogok.begin(), jogok.end(), [](int j) { return KezeloJogaKeres(j); });
}

void JogosAblak(ui::Form& ablak, std::vector<int> jogok, std::function<void()> elotte) {
  // The same decision again before every act of the window that writes: the rights may be
  // taken on another workstation while the window stands open.
  ablak.IrasEngedely = [jogok] { return AblakJogaKeres(jogok); };
  // Decided as the window begins to show, before anything of it is filled or seen: a refusal
  // hides it again at once, and its caller gets "cancelled".
  ablak.OnShow = [&ablak, jogok = std::move(jogok), elotte = std::move(elotte), sajat = std::move(ablak.OnShow)] {
    if (elotte) elotte();
    bool szabad = false;
    // An error while deciding (the rights file unreadable) is shown and keeps the window closed.
    ui::Dispatch([&] { szabad = AblakJogaKeres(jogok); });
    if (!szabad) {
      ablak.ModalResult = ui::mrCancel;
      ablak.Hide();
      return;
    }
    if (sajat) sajat();
  };
}

void JogosMenupontokRegisztralasa(std::vector<JogosMenupont> pontok) { Menupontok() = std::move(pontok); }

void MenupontokBeallitasa() {
  if (BelepesAllapot == kRendszerOperator) KezeloNev = "Sys Op";
  if (Menupontok().empty()) return;
  static const JogTabla kNincsRekord;   // the system operator's rights come from no record
  const JogTabla& jogok = BelepesAllapot == kRendszerOperator ? kNincsRekord : KezeloJogTablaja(BelepesAllapot);
  for (const auto& p : Menupontok())
    if (p.engedelyez) p.engedelyez(MenupontEngedelyezett(jogok, p.jog));
}

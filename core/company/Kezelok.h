#pragma once
// Operators, their rights and the login decision: plain functions over the operator file
// "ULST.DTA" and the rights file "JLST.DTA" of the working folder. The login and operators
// windows, the start-up, the main menu and the windows whose buttons follow rights call these.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <optional>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/RecordIndex.h"
#include "ui/Form.h"

inline constexpr int kJogokSzama = 25;          // right numbers 0..24
// Changing a day of the working-time calendar on which the employee was not employed. Unlike
// the others, this right is refused until it is granted: a missing record refuses it.
inline constexpr int kNemAlkalmazottNapJog = 24;
// Rights that guard a window or what it writes.
inline constexpr int kKezelokJog = 1;
inline constexpr int kNaploJog = 2;
inline constexpr int kCegMuveletJog = 3;
inline constexpr int kAdatmentesJog = 4;
inline constexpr int kNyomtatoJog = 5;
inline constexpr int kRendszerInfoJog = 6;
inline constexpr int kFrissitesJog = 7;
inline constexpr int kKarbantartasJog = 8;
inline constexpr int kAlapertelmezesJog = 9;
inline constexpr int kDolgozoJog = 15;
inline constexpr int kJogviszonyJog = 16;
inline constexpr int kMunkaszamJog = 17;
inline constexpr int kBerszamfejtesJog = 19;
inline constexpr int kUtalasJog = 20;
inline constexpr int kFeladasJog = 21;
inline constexpr int kHaviZarasJog = 22;
inline constexpr int kAdatimportJog = 23;
inline constexpr int kMaxKezeloSzam = 99;       // 100 and 101 are login states of their own
inline constexpr int32_t kBiztonsagiBelepes = 100;
inline constexpr int32_t kRendszerOperator = 101;
inline constexpr int kKezeloNevHossz = 30;      // longest name the login window takes
inline constexpr int kJelszoHossz = 20;         // longest password the login window takes

// Name scrambling of the operator file; the result keeps the length and does not depend on
// the operator number.
void KezeloKodol(int32_t ssz, const std::string& szoveg, std::string& eredmeny);
void KezeloDekodol(int32_t ssz, const std::string& szoveg, std::string& eredmeny);

// Caption of a right in the operators window (empty outside 0..24).
void JogNev(int jog, std::string& nev);
std::string JogNev(int jog);

// --- Rights -------------------------------------------------------------------------------

// The rights decision over the records of the rights file in file order. A missing record
// counts as allowed (refused for a right that must be granted, `kNemAlkalmazottNapJog`); a general refusal ((o, 0, r) after a general access record (o, 0, 0))
// cannot be lifted for one company; allowed access to every company outweighs a refused
// company; the system operator (operator 101) has every right.
bool JogEllenorzes(const std::vector<JLSTtype>& jogok, int32_t kezelo, int32_t ceg, int32_t jog);
// The rights file read once and indexed by operator, company and right: a window that decides
// many rights (a list of every company, the menu) builds one per showing, and each decision is
// then a few look-ups instead of a pass over the records.
class JogTabla {
 public:
  JogTabla() = default;
  explicit JogTabla(std::vector<JLSTtype> jogok);
  bool Ellenorzes(int32_t kezelo, int32_t ceg, int32_t jog) const;
  // The flag of the operator's last general record (company 0) of the right, when he has one.
  std::optional<bool> AltalanosJog(int32_t kezelo, int32_t jog) const;
  // Whether the operators window shows the operator's general rights: while his access to every
  // company ("Minden céghez hozzáférhet") is ticked. A general record it does not show grants
  // nothing.
  bool AltalanosLathato(int32_t kezelo) const;

 private:
  using Kulcs = std::tuple<int32_t, int32_t, int32_t>;  // operator, company, right
  std::vector<JLSTtype> jogok_;
  RecordIndex<Kulcs> index_;
};
bool JogEllenorzes(const JogTabla& jogok, int32_t kezelo, int32_t ceg, int32_t jog);
// The same over "JLST.DTA". Callers checking the logged-in operator pass `BelepesAllapot` and
// `PELTArek.cegkod`; the operators window passes the operator and company it shows.
bool JogEllenorzes(int32_t kezelo, int32_t ceg, int32_t jog);
// Stores one right: the first record of (operator, company, right) is changed in place,
// otherwise a record is appended. Works through the right buffer `JLSTrek`. A record already
// holding the flag is left alone; the change is logged only when the operator's right changes,
// so a new record that repeats what he had without it is stored silently.
void JogTarolas(int32_t kezelo, int32_t ceg, int32_t jog, bool engedelyezett);
// Whether an active operator other than `kivetel` may open the operators window (holds right 1
// in general or for some company): without one, the office is administered only from `kivetel`.
bool MasKezelokJogaMarad(int32_t kivetel);
// Every right record in file order; with `csakKezelo`, only that operator's records.
std::vector<JLSTtype> JogokBeolvasasa(std::optional<int32_t> csakKezelo = std::nullopt);

// --- Operator file ------------------------------------------------------------------------

std::vector<ULSTtype> KezelokBeolvasasa();      // every record in file order
std::string KezeloNeve(const ULSTtype& k);      // unscrambled and trimmed
// Operators that may log in; with none, the program runs without login.
int AktivKezelokSzama();

// True when the record is active and its name and password are the typed ones (the name
// without regard to letter case; both without surrounding blanks).
// A password stored as question marks: set earlier from characters the code page cannot hold,
// which any such text would now match.
bool KerdojelesJelszo(const std::string& jelszo);
// The same rule over a stored digest: whether it is of a password of question marks alone, of
// any length the login takes. The operators window marks such an operator as the login treats
// her. Each digest is worked out once per run.
bool KerdojelesKivonat(const std::string& kivonat);
// Why `uj` cannot replace the password of operator `ssz` (empty when it can): it must differ
// from the one stored and must not be question marks alone, which any such text would match.
std::string UjJelszoHiba(int32_t ssz, const std::string& uj);
inline constexpr const char* kKerdojelesUjJelszo =
    "Az új jelszó nem állhat csak kérdőjelekből! Kérem, adjon meg másikat!";
inline constexpr const char* kUgyanazUjJelszo = "Az új jelszó nem lehet azonos a régivel! Kérem, adjon meg másikat!";
bool KezeloEgyezik(const ULSTtype& k, const std::string& nev, const std::string& jelszo);

// --- Login ----------------------------------------------------------------------------------

struct BelepesEredmeny {
  int32_t allapot = 0;       // the new `BelepesAllapot`
  std::string kezeloNev;     // the new `KezeloNev`
  int talalat = -1;          // index of the matched operator record, -1 when none
};
// The login decision. `kodVagyMester`: the password is the day's service access code or the
// master password; `mester`: it is the master password itself.
BelepesEredmeny BelepesDontes(const std::vector<ULSTtype>& kezelok, const std::string& nev,
                              const std::string& jelszo, bool kodVagyMester, bool mester);
// Runs the login over the operator file with the installation's master password and today's
// service access code: sets `BelepesAllapot` and `KezeloNev`, and leaves the matched operator
// in `ULSTrek`.
void Belepes(const std::string& nev, const std::string& jelszo);

// Sets the installation's master password, typed twice: its salted digest goes into the
// "mesterjelszo" setting of telepites.txt. Returns why nothing was set (the two texts differ, the
// password is empty, longer than the login window takes or has blanks at its ends, which the
// login would cut), or empty when it was set.
std::string MesterJelszoBeallitas(const std::string& jelszo, const std::string& ismetles);

// --- Changes of the operator file ---------------------------------------------------------

enum class FelvitelEredmeny { UresNev, Betelt, Felveve };
// Appends an active operator numbered record count + 1, the name scrambled and the password
// as a salted digest.
FelvitelEredmeny KezeloFelvitel(const std::string& nev, const std::string& jelszo);
// Stores a new password digest for the operator numbered `ssz`; false when there is no such
// operator.
bool JelszoMentes(int32_t ssz, const std::string& ujJelszo);
// Stores the name and, when `jelszo` is not empty, a new password digest for the operator
// numbered `ssz`; false when there is no such operator.
bool KezeloModositas(int32_t ssz, const std::string& nev, const std::string& jelszo);
// Reads record `index` of the operator file into `ULSTrek`.
void KezeloBetoltes(int index);
// Writes the active flag of record `index` back in place and leaves the record in `ULSTrek`.
void KezeloAktivAllitas(int index, bool aktiv);

// --- Menu items by rights -----------------------------------------------------------------

// Right numbers of menu items outside the rights table.
inline constexpr int kCsakRendszerOperatornak = -1;   // enabled for the system operator only
inline constexpr int kSohaNem = -2;                   // always disabled

// Whether a menu item guarded by `jog` is enabled for the logged-in operator in the current
// company (`BelepesAllapot`, `PELTArek.cegkod`), read from `jogok`.
bool MenupontEngedelyezett(const JogTabla& jogok, int jog);
// The same decision over "JLST.DTA" as it is now. Every other way into a window whose menu item
// a right guards (a reminder, another window's button, a question at the company opening) asks
// it too: a right refused in the menu is refused there as well. It reads only the logged-in
// operator's records, kept while the rights file stays the one they were read from, so that a
// window may ask it at every opening.
bool KezeloJoga(int jog);
// KezeloJoga, telling the operator which right is missing when it is refused, and logging it.
// An operator switched off or removed since her login has no right at all: that is told instead.
bool KezeloJogaKeres(int jog);
// Whether the logged-in operator still stands in the operator file (active, not removed), as the
// file is now; a refusal is told and logged once. Every check of her rights asks it first.
bool KezeloAllKeres();
inline constexpr const char* kKiesettKezeloUzenet =
    "Az Ön kezelői hozzáférését letiltották vagy törölték. Kérem, lépjen be újra a rendszerbe!";
inline constexpr const char* kKiesettKezeloNaplo = "Letiltott vagy törölt kezelő, művelet elutasítva";
// KezeloJoga before any company is entered (at start): granted when the operator's general
// record grants it while the operators window shows it, or when every company she may enter
// does; a right refused in a company she will work in is not taken as granted for want of a
// company. With a company entered, KezeloJoga.
bool KezeloJogaCegNelkul(int jog);
// KezeloJogaCegNelkul, with the company access, telling and logging a refusal as KezeloJogaKeres:
// the permission of a function that may run before any company is entered (the update offered at
// the start), wherever its window is opened from.
bool KezeloJogaCegNelkulKeres(int jog);
// Whether the logged-in operator may still enter the current company (none chosen: yes). A
// refusal is told and logged as at a company change.
bool CegHozzaferesKeres();
// Whether the logged-in operator may enter the current company and holds each of `jogok` there,
// as the rights file stands now; a refusal is told and logged.
bool AblakJogaKeres(const std::vector<int>& jogok);
// Makes `ablak` open only for an operator who may enter the current company and holds each of
// `jogok` there, decided at each opening, whoever opens it, and asks the same again before
// each of its writing acts (ui::Form::IrasEngedely), and of the windows it opens. A
// right-bound window calls it once, in its constructor; the check goes before the window's own
// OnShow, set earlier. `elotte` runs at every opening before the decision: what the caller
// reads back must not be left from an earlier showing when this one is refused.
void JogosAblak(ui::Form& ablak, std::vector<int> jogok, std::function<void()> elotte = {});

// A menu item whose enabled state follows a right; the main window registers each guarded
// item once, with the function that enables or disables it:
//   JogosMenupontokRegisztralasa({{1, [this](bool e) { Kezelkbelltsa1.Enabled = e; }},
//                                 {11, [this](bool e) { Trzsadatok1.Enabled = e; }}, ...,
//                                 {kCsakRendszerOperatornak, ...}, {kSohaNem, ...}});
// A whole menu is guarded through its top item; items not registered stay as they are.
struct JogosMenupont {
  int jog;
  std::function<void(bool)> engedelyez;
};
void JogosMenupontokRegisztralasa(std::vector<JogosMenupont> pontok);
// Enables the registered items by the rights of the logged-in operator for the current
// company, and names the system operator "Sys Op". The login window runs it after a login and
// the operators window as it closes; the main window runs it after the password-less and the
// system-operator start, after the company choice at start-up and after every change of
// company, so that a right refused in a company is never left enabled there.
void MenupontokBeallitasa();

#pragma once
// The catalogue of data files: every file the program keeps for a company's year, named once,
// with the folder it lives in and what a backup, a restore, a year opening or a closing must do
// with it. Each layer registers its own files beside its openers; walking the catalogue is the
// one way to ask for "every file of ...", so a file added to a layer cannot be forgotten by a
// hand-made list somewhere else.
//
//   // the path of one file of the data year
//   DOLGOZOKfile.Assign(Utvonal(kDOLGOZOKfajl));             // W/C/Y/DOLGOZOK.DTA
//   BERJfile.Assign(Utvonal(kBERJfajl, 3));                   // W/C/Y/BERJ03.DTA
//
//   // every file of this company's year that belongs in a backup
//   for (const AdatFajl* f : AdatFajlok({.szint = Szint::Ev, .csakMentendo = true}))
//     for (const std::string& ut : MeglevoUtvonalak(*f)) Ment(ut);
//
//   // which entry a file found in the year folder belongs to (nullptr: unknown to the program)
//   const AdatFajl* f = Azonositas(Szint::Ev, "berj03.dta");
//
// Patterns: "{ev}" stands for the four-digit data year, "{ho}" for a month "01".."12", "{nn}"
// for the number of a numbered file, "elsoSorszam".."sorszamok" in two digits.
// Names match without regard to letter case, as files copied from Windows may differ in it.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The folder a file lives in.
enum class Szint {
  Program,   // P: the workstation's own folder
  Munka,     // W: the shared working folder, for every company
  Ceg,       // W/C: the company, every year
  Ev,        // W/C/Y: the company's data year
  HelyiCeg,  // P/C: the workstation's copy of the company
  HelyiEv,   // P/C/Y: the workstation's copy of the year
};

// How often the file is made anew.
enum class Idoszak {
  Allando,  // one file, kept over the years
  Eves,     // one per data year (the year in its name or in its folder)
  Havi,     // one per month of the data year ("{ho}" in its name)
};

// What is kept of the file elsewhere (bits of `AdatFajl::masolat`).
inline constexpr uint8_t kCsakHelyben = 0;    // read and written where it lies
inline constexpr uint8_t kHelyiMasolat = 1;   // reports read a fresh copy under P (FrissHelyiMasolat):
                                              // P/C/Y (or P/C) holds a copy of the same name
inline constexpr uint8_t kKozpontiMinta = 2;  // the company's file starts as a copy of the working
                                              // folder's file of that name

struct AdatFajl {
  const char* minta;        // "DOLGOZOK.DTA", "BERJ{ho}.DTA", "KONT{ev}.DTA"
  int32_t rekordMeret;      // bytes per record; 0 for a text or byte file
  Szint szint;
  Idoszak idoszak;
  uint8_t masolat;
  bool mentendo;            // belongs in a backup and is put back by a restore
  bool munka = false;       // a work file a run makes and removes (never backed up)
  bool referencia = false;  // shipped with the program: the refresh copies it from P into W
  int sorszamok = 0;        // numbered "{nn}" elsoSorszam..sorszamok (the wage tables)
  int elsoSorszam = 1;
};

// How many files the entry names for one year: 12 for a monthly file, its numbers for a
// numbered one, else 1.
int Darabszam(const AdatFajl& f);

// Registers a layer's files; called once per layer from a static initialiser beside its
// openers. The entries must outlive the program (globals).
bool AdatFajlokRegisztralasa(std::initializer_list<const AdatFajl*> fajlok);

// Every registered entry, in registration order.
const std::vector<const AdatFajl*>& AdatFajlKatalogus();

struct AdatFajlSzuro {
  std::optional<Szint> szint{};
  bool csakMentendo = false;
  bool csakReferencia = false;
};
std::vector<const AdatFajl*> AdatFajlok(const AdatFajlSzuro& szuro);

// The file's name for a data year and month (month 1..12, only for monthly files; the number
// for a numbered one, 0 included where the numbers start there).
std::string FajlNev(const AdatFajl& f, const std::string& ev, int honap = 0);
// Every name the entry gives for the data year `ev`, in month or number order.
std::vector<std::string> FajlNevek(const AdatFajl& f, const std::string& ev);
// The folder of a level for the company and year in use.
std::string SzintMappa(Szint szint);
// The full path for the company and year in use. A work file of the program folder or of its
// company folders (P/C, P/C/Y) is this copy's own (SajatPeldanyUtvonal), made where none is.
std::string Utvonal(const AdatFajl& f, int honap = 0);
// The paths of the file that exist for the company and year in use: one, or up to twelve for a
// monthly file (found without regard to letter case).
std::vector<std::string> MeglevoUtvonalak(const AdatFajl& f);

// True when `nev` is a name the pattern gives for the data year `ev`.
bool MintaraIllik(const AdatFajl& f, const std::string& nev, const std::string& ev);
// The entry that names file `nev` of a level's folder for the year in use; nullptr when none.
// In P/C/Y and P/C the local copies of the year's and the company's files are named too.
const AdatFajl* Azonositas(Szint szint, const std::string& nev);

// Files whose changes the usage log does not follow of itself (what the payroll calculates and
// books, what the payout sends, a month's split lines, counters, packages); registered by each
// layer beside its entries. Every other file of the company's
// and the office's data is followed: an act of a window that changes it and writes no line of its
// own gets one.
bool NaplonKivuliFajlokRegisztralasa(std::initializer_list<const AdatFajl*> fajlok);
bool NaplobaTartozik(const AdatFajl& f);

// The entry the file at `utvonal` is among the company's and the office's data: a file the
// catalogue names in the working folder, the company's folder or its year's, other than a work
// file, the company's lock and its change journal. nullptr for anything else: a work file or a
// new version written beside, the workstation's own files and copies, the usage log, outputs.
const AdatFajl* AdatFajlUtvonalon(const std::string& utvonal);

// The company's lock file and change journal belong to the core: a lock is never backed up.
extern const AdatFajl kZarFajl;
extern const AdatFajl kValtozasNaploFajl;
extern const AdatFajl kNYCONFfajl;
extern const AdatFajl kCONFIGfajl;
extern const AdatFajl kSSZCONFfajl;
extern const AdatFajl kDVERfajl;
extern const AdatFajl kProgramVerzioFajl;
extern const AdatFajl kKonyveltEvFajl;
extern const AdatFajl kKIESOMUNfajl;

// The reference files shipped with the program, refreshed from P into the working folder in this
// order. Their record sizes are the layers' types' (checked where the types are known). The wage
// tables are numbered from 00: BT00 is the table of every kind without one of its own, and a
// working folder without it would calculate those kinds on nothing.
inline constexpr AdatFajl kADATLAPDEFfajl{"ADATLAP{ev}.DEF", 0, Szint::Munka, Idoszak::Eves, kCsakHelyben, false, false, true};
inline constexpr AdatFajl kFEORTABLfajl{"FEORTABL.DTA", 140, Szint::Munka, Idoszak::Allando, kCsakHelyben, false, false, true};
inline constexpr AdatFajl kKozpontiKONTfajl{"KONT{ev}.DTA", 157, Szint::Munka, Idoszak::Eves, kCsakHelyben, false, false, true};
inline constexpr AdatFajl kBTfajl{"BT{nn}{ev}.DTA", 400, Szint::Munka, Idoszak::Eves, kCsakHelyben, false, false, true, 34, 0};

// The files of the company's folders (W/C, W/C/Y, P/C, P/C/Y) that no entry names, as paths;
// sub-folders (the other years) are not looked into. Empty when the catalogue knows them all.
std::vector<std::string> KatalogonKivuliFajlok();

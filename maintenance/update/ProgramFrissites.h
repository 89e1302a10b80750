#pragma once
// The program update from the maker's update folder: the version file and the signed file list,
// the download of every listed file newer than the local copy, and the hand-over of a new
// program file. The window "Program frissítés" (TSajatFTPform) shows what these report.
//
// The file list "filelist.txt" has one line per file: remote name, local name (a plain name in
// the program folder), date
// (yyyy.mm.dd; "0000.00.00": every run), the file's SHA-256 digest and, optionally, its size in
// bytes (the most its download may bring), TAB-separated, and a line
// "verzio", TAB, the version of the program it brings (5.16.0120). The
// maker signs the list's exact bytes with its Ed25519 key; the signature comes as
// "filelist.sig" (hexadecimal) and is checked with the installation's public key, setting
// "frissites_kulcs". A file is only installed when the list is signed and its digest matches;
// the downloaded files are written beside their names and renamed in together, so the program
// folder holds all of them or none.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kFrissitesMappa = "/update/svx2015/";
inline constexpr const char* kUjProgramFajl = "Salvix2015.ex";   // how a new program arrives
inline constexpr const char* kRegiProgramUtotag = ".regi";       // the previous program, kept beside
inline constexpr const char* kNincsFajlLista = "Nincs letölthető fájl lista.";
inline constexpr const char* kFrissitesiHiba = "Nem tudom letölteni a frissítéseket. ÉRTESÍTSE A RENDSZERGAZDÁT!";

// What the window shows while the routines run.
struct ProgramFrissitesKijelzo {
  std::function<void(const std::string&)> fajlnev;   // the file being fetched (EFajlnev)
  std::function<void(const std::string&)> allapot;   // the status line (Eszoveg)
};

// The update folder's address: the setting "frissites_cim" (the server, e.g.
// "https://frissites.example.hu") followed by the folder.
std::string FrissitesiMappaCim();

// Fetches "filelist.txt" and "filelist.sig" into P, and writes the list's version line into
// "svx5ver.txt" when the list came signed with the installation's key (a list signed with another
// key is logged). The old list and version are removed first, so a failed fetch never leaves last
// time's list to be used again. Failures are quiet here and
// told by the download that needs the list. Without a server set, or with an address that may
// not be used, nothing is requested.
void ListaBetoltesHTTP(ProgramFrissitesKijelzo& k);

struct FajlListaSor {
  std::string tavoli, helyi, datum, sha256;
  size_t meret = 0;   // the most its download may bring: its size when the line gives one
};
// The lines of a list; false with `hiba` (which line, and why) when a line is not four
// well-formed fields or names a file that is not a plain name in the program folder.
bool FajlListaBontas(const std::string& szoveg, std::vector<FajlListaSor>& sorok, std::string& hiba);
// The version a list names on its "verzio" line; empty when it names none.
std::string ListaVerzio(const std::string& lista);
// A local name the update may write: a plain file name in P, so an update never writes into a
// company's or any other folder (no "/" or backslash, not "." or "..", no colon or control
// character).
bool HelyiNevRendben(const std::string& nev);
// The date-time text of the local copy, "yyyy.mm.dd. hh:mm:ss"; "0000.00.00. 00:00:00" when it
// does not exist; empty when it exists but stays unreachable after the openers' patience.
std::string HelyiFajlDatum(const std::string& path);

struct LetoltesEredmeny {
  bool programFajl = false;   // a new program file arrived (sikeres_letoltes)
  bool hiba = false;          // something listed could not be fetched, checked or installed
  std::vector<std::string> letoltott;   // local names installed, in list order
};
// The download run; keeps the failure counter "inthiba.dta" in P. A list that does not name
// itself newer than the running program brings nothing, program or data files, unless the
// administrator says so to a question that defaults to "Nem". The data package that comes with a
// new program is checked as a restore checks a company's package (its entries' heads, one entry
// per file, the sizes, the room on the disk, every entry whole) and goes in with the run's files
// in one set; a package that is not whole installs nothing of the run. A refused list and what
// was installed go into the usage log. Without a list it says why (no server set, an address
// that may not be used, the server out of reach, no list on it); a run without a server set is
// no failed run and is not counted. The status line says "A letöltés befejeződött." only after
// the last step of a run that put something in place.
LetoltesEredmeny LetoltesHTTP(ProgramFrissitesKijelzo& k);

// The failure counter "inthiba.dta" (0 when missing).
int FrissitesHibaszam();

// The installer step: the new program file takes the place of the program file this
// installation starts (FrissitesKapcsolatok::programFajl, whatever its name) in one rename, the
// previous one kept beside it with kRegiProgramUtotag. Only a program file in the program
// folder is replaced, where the new one was downloaded. Returns the message to show when it
// failed, empty on success.
std::string UjProgramTelepitese();

// Version texts "5.16.0120": compared by number (major, minor, build month-day), so 5.16 is
// newer than 5.2. True when `uj` is newer than `regi`; a text that is no version is never newer.
// Anything after the version ("5.16.0120 verzió") is not looked at.
bool VerzioUjabb(const std::string& uj, const std::string& regi);

// What the main window connects: ending the program once a new program file is in place, and
// the program file the installation starts, as it was started (a link in the program folder is
// the program, not the file it points at).
struct FrissitesKapcsolatok {
  std::function<void()> programVege;
  std::string programFajl;
};
FrissitesKapcsolatok& FrissitesiKapcsolatok();

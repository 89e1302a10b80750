#pragma once
// The backup package: the company backup CSOMAG.DCF, the safety package made before a restore
// and the program update's data package are all this one format, read by the maker's support and
// by older installations, so its bytes are fixed:
//
//   a package is entries back to back (no header, no count, no trailer); an entry is
//     1 byte   n, the length of the name (1..255)
//     n bytes  the packed file's path with its last three characters replaced by "DCF"
//     3 bytes  full size, most significant byte first
//     3 bytes  packed size, most significant byte first
//     1 byte   the XOR of every byte of the file (0 for an empty file)
//     the packed data: a byte other than FB stands for itself; FB v c0 c1 stands for v
//     repeated c0 + 256 * c1 times. Every 64,000-byte block of the file is coded by itself.
//
//   A file whose size or packed size does not fit in 3 bytes (a month file of some 5,000
//   calculations) is a chain of entries of the form above, each within 3-byte sizes, all with
//   the name followed by a "\" (its front cut so that it still fits the length byte):
//     the chain's head     full size 0, packed size 8, check byte of the whole file, and as data
//                          the full size in 8 bytes, most significant first (an empty file packs
//                          to nothing, so no entry of a small file has these sizes);
//     then its pieces      whole 64,000-byte blocks of the file, in order, each piece with its
//                          own sizes, check byte and packed blocks, until the sizes add up.
//   A reader of the 3-byte entries alone keeps in step with every entry after such a file, and
//   refuses the chain's entries: a name ending in "\" names the target folder itself, which no
//   file can be created as.
//
//   CsomagKijelzo kijelzo;                                     // list lines, progress, questions
//   OsszePakol(CegFajl("CSOMAG.DCF"), EvFajl("DOLGOZOK.DTA"), kijelzo);   // one entry appended
//   SzetPakol(CegFajl("CSOMAG.DCF"), EvUtvonal(), kijelzo);    // every entry back as <name>.DTA
//
// The routines report to a sink rather than to the backup window's list, so the update window,
// the wage-table tool and the tests can watch them the same way.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the backup window shows while a package is written or read. Every member may be left
// empty: no list line, no bar; a message then goes to the message box and a question is asked
// with Yes / No as usual.
struct CsomagKijelzo {
  std::function<void(const std::string&)> sor;                  // a line added to the list
  std::function<void(int64_t kesz, int64_t osszes)> csik;       // the progress bar
  std::function<void(const std::string&)> uzenet;               // a message box
  std::function<bool(const std::string&)> kerdes;               // a Yes / No question

  // What a run tells through these; without a message or question handler the screen's own boxes.
  void Sor(const std::string& s) const {
    if (sor) sor(s);
  }
  void Csik(int64_t kesz, int64_t osszes) const {
    if (csik) csik(kesz, osszes);
  }
  void Uzenet(const std::string& s) const;
  bool Kerdes(const std::string& s) const;
  // The same question before a step that cannot be undone: Enter answers "Nem".
  bool KerdesNemAlap(const std::string& s) const;
};

class TextFileSet;

// A package that cannot come back whole: cut short, an entry whose data do not come to its size
// or check byte, a name no file can have. The text says what is wrong with it.
class CsomagSerult : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest file (and packed form) an entry's 3-byte sizes can describe; a larger one is packed
// as a chain of entries.
inline constexpr int64_t kCsomagMaxHossz = 0xFFFFFF;
// The numbered safety copies of one file are <name>.001 .. <name>.998 (AutomentMasolat).
inline constexpr int kAutomentUtolso = 998;
// Files are read, packed and unpacked in blocks of this size.
inline constexpr size_t kCsomagBlokk = 64000;
// The largest file a package brings back: more bytes than any file of a company reaches. A
// package declaring more is no backup of ours: unpacking it would fill the disk from a few
// megabytes (a piece's run codes multiply).
inline constexpr int64_t kCsomagFajlMaxMeret = int64_t{512} * 1024 * 1024;
// The most bytes all the entries of a package together bring back: no more than a company's
// largest file. A package whose entries declare more (many safety copies of zeros, each within
// the limit of a file) is refused by its heads, before anything is written; a backup that would
// come to more is not made, as no restore would take it.
inline constexpr int64_t kCsomagMaxKibontva = kCsomagFajlMaxMeret;
// A number of bytes as the messages write it, in groups of three ("536 870 912").
std::string EzresTagolva(int64_t n);

// The run-length code of one block of at most kCsomagBlokk bytes, appended to `ki`.
void CsomagBlokkKodolas(std::string_view blokk, std::string& ki);
// `s` with its last three characters replaced by `kiterjesztes` ("DCF", "DTA").
std::string UtolsoHaromCsere(const std::string& s, const std::string& kiterjesztes);

// Appends the file `mit` to the package `mibe` (created when missing) as one entry, or as a chain
// when it is larger than an entry's head can describe; the file is read and packed a block at a
// time, whatever its size. False, and nothing written, when `mit` does not exist. An I/O failure throws IoError and takes the package back to its length before the
// entry, so no entry is ever shorter than its head says. `kivonat`, when given, receives the
// SHA-256 digest (64 lower-case hexadecimal digits) of the bytes packed.
bool OsszePakol(const std::string& mibe, const std::string& mit, CsomagKijelzo& kijelzo,
                std::string* kivonat = nullptr);
// The bytes of one entry packing `adat` as the file `mit` would be packed (at most an entry's
// sizes), and the writing of such bytes into the package `mibe` (created when missing) from byte
// `hol` on: a package whose first entry is known only once the others are packed.
std::string CsomagBejegyzes(const std::string& mit, std::string_view adat);
void CsomagbaIras(const std::string& mibe, int64_t hol, std::string_view bajtok);

// Unpacks every entry of `mibol` into the folder `hova` as <base name>.DTA: the name is cut after
// its last "\" or "/", and a name that would leave the folder is refused; a chain of a large file
// comes back as one file. A chain cut short or broken by another entry throws IoError, as a
// package that ends inside an entry does. All files come in
// together or none do (an I/O failure leaves the folder as it was and throws IoError). A check
// byte that differs is told ("Ellenőrző összeg hiba") and the file still comes back. The list
// ends with the closing lines; true when every entry came back whole.
// `helyek` names unpacked files (by their <base>.DTA name, letter case ignored) that come back
// at the listed paths instead of in `hova`, in the same all-or-none set: the restore puts the
// files a company keeps outside its year folder back where they were packed from (a few of them
// into the year folder as well), and a failure must not leave the places disagreeing.
// `bevetve`, when given, is set once the files are in (a failure after that, in flushing them,
// still throws once every file and folder was flushed, but the folders already hold the package). `keszlethez`, when given, adds files
// of the caller's to the same set before it is committed.
// `egeszben`: the package comes back whole or not at all. An entry whose data do not come to its
// size or check byte (a replaced earlier one too), or a name no file can have, throws CsomagSerult
// as CsomagEllenorzese words it, before anything is replaced: the one reading of the data both
// checks and unpacks them.
// `kivonatok`: by an entry's place in the package (from 0), the SHA-256 digest its data must have
// (as OsszePakol gives it; empty: not known); data that differ are damage as a differing check
// byte is.
bool SzetPakol(const std::string& mibol, const std::string& hova, CsomagKijelzo& kijelzo,
               const std::map<std::string, std::vector<std::string>>& helyek = {}, bool* bevetve = nullptr,
               const std::function<void(TextFileSet&)>& keszlethez = {}, bool egeszben = false,
               const std::vector<std::string>& kivonatok = {});

// Reads every entry of the package `mibol` and checks it as unpacking would (its head, its data
// against its size and check byte), writing nothing. Returns the names the entries unpack as
// (<base>.DTA), in package order. Throws CsomagSerult saying what is damaged (an empty package
// too), IoError when the package cannot be read. `kivonatok` as SzetPakol's.
std::vector<std::string> CsomagEllenorzese(const std::string& mibol, const std::vector<std::string>& kivonatok = {});
// The same from the entries' heads alone (their names, sizes and chains, each entry's data within
// the package), without reading the data: what a package holds, before SzetPakol `egeszben`
// checks the data as it unpacks them.
std::vector<std::string> CsomagNevei(const std::string& mibol);
// An entry as its head gives it: the name stored, the name it unpacks as (<base>.DTA) and the full
// size it declares.
struct CsomagFej {
  std::string tarolt;
  std::string nev;
  int64_t teljes = 0;
  // A month's safety copy (AutomentMasolatNeve): where it comes back below the target folder,
  // "AUTOMENT/BERDmm.nnn", nnn its place among that month's copies in the package. Empty for
  // every other entry.
  std::string masolat;
};
// Whether a stored name is a month's safety copy, <year folder>\AUTOMENT\BERDmm.DCF; `honapFajl`
// gets the month's own file as a package stores it, <year folder>\BERDmm.DCF (upper case, "\"
// separators). A copy comes back as itself, under AUTOMENT, numbered by its place among the
// month's copies in the package (they are packed from .001 on, in order); never as the month.
bool AutomentMasolatNeve(const std::string& tarolt, std::string& honapFajl);
// A stored name as a path, to compare: letter case and the separator do not matter.
std::string TaroltUt(const std::string& tarolt);
// Every entry's head, each name checked as CsomagNevei checks it, in package order.
std::vector<CsomagFej> CsomagFejei(const std::string& mibol);
// A stored name as a message shows it: as it is, each control character (NUL included) written
// as \xHH so that nothing of it is hidden or cut.
std::string CsomagNevKiirva(const std::string& tarolt);
// The data of the package's entry at place `sorszam` (from 0) of at most an entry's sizes, checked
// as unpacking checks them (CsomagSerult when damaged or not there).
std::string CsomagBejegyzesAdata(const std::string& mibol, size_t sorszam);

// Copies a file in 4,096-byte blocks; `ok` false when the source is missing or any byte did not
// arrive (a failed copy leaves no partial target).
void FajlMasolBlokk(const std::string& forras, const std::string& cel, bool& ok);

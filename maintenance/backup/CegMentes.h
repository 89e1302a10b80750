#pragma once
// The company backup and the numbered safety copies of the year folder.
//
//   CsomagKijelzo k;
//   CegCsomagKeszitese(CegFajl("CSOMAG.DCF"), k);        // the backup of the open company's year
//   CegCsomagKeszitese(CegFajl("2015_20150310.MEN"), k); // the safety package before a restore
//   std::string masolat = AutomentMasolat("BERD03", "DTA");  // W/C/Y/AUTOMENT/BERD03.nnn
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "maintenance/backup/Csomag.h"

// W/C/CSOMAG.DCF of the open company.
std::string CegCsomagUtvonal();

// The paths the company package holds, in the package's order (files that exist only): the
// system information, the safety copies of the month files, then the data files of the
// working folder, the company and its year; every file the data-file catalogue marks for backup.
std::vector<std::string> CegCsomagFajljai();

// A package this program makes begins with an entry that says what follows: an empty file whose
// name gives how many entries come after it and a check of their names, in order
// ("TARTALOM_0042_1A2B3C4D"). A package cut at an entry boundary, one that lost an entry, or one
// with a byte changed in a stored name no longer agrees with it. Its data are the SHA-256 digest
// of every entry after it, in order: the line "SHA-256", then a line per entry, its 64 hexadecimal
// digits in groups of four parted by a blank, every line ended by CR LF, so that no byte of it
// repeats five times in a row and it packs to its own bytes. Older installations unpack it as one
// more small text file; ours never puts it anywhere, and a package whose first entry is empty (of
// an earlier version) carries no digest.
enum class CsomagTartalom {
  Egesz,    // the first entry says what follows, and it does
  Nincs,    // no such first entry: a package of an older installation (or one cut right at its head)
  Hianyos,  // what follows is not what the first entry says
};
// The unpacked name (<base>.DTA) of the first entry for a package whose other entries unpack as
// `nevek`, in order.
std::string CsomagTartalomNeve(const std::vector<std::string>& nevek);
// The data of the first entry for entries whose digests are `kivonatok`, in order.
std::string CsomagTartalomAdata(const std::vector<std::string>& kivonatok);
// The digests the first entry of the package `csomag` carries for the `darab` entries after it,
// by an entry's place in the package (SzetPakol's `kivonatok`); none when it is empty. Throws
// CsomagSerult when they cannot be read from it.
std::vector<std::string> CsomagTartalomKivonatai(const std::string& csomag, size_t darab);
// Whether an unpacked name is such a first entry's.
bool CsomagTartalomNev(const std::string& nev);
// Checks the names a package's entries unpack as (CsomagEllenorzese, in order) against its first
// entry; `hiba` says what does not agree.
CsomagTartalom CsomagTartalomEllenorzese(const std::vector<std::string>& nevek, std::string& hiba);
// Every name (upper case, as unpacked: <base>.DTA) a package of the open company's year may hold
// from this or an older installation: the system information, the files of the package's order
// and every file the catalogue marks for backup.
std::set<std::string> CegCsomagFajlNevei();

// The files of the package's own order and the system information, by the name they unpack as
// (upper case): the level of the folder each is packed from and its name there.
std::map<std::string, std::pair<Szint, std::string>> CegCsomagSorrendHelyei();

// Makes the package of the open company's year at `cel` anew (an existing file there is
// replaced only when the new package is whole). Writes P/rendinfo.txt first and packs it too.
// Throws IoError (or std::runtime_error with the Hungarian message) when it cannot be made.
// Before it replaces anything the package is read back as a restore reads it
// (VisszatoltesiEllenorzes): one no restore would take is not made, and the message
// (std::runtime_error) says why. With `cegAdatok` the company's files in it are judged as a
// restore judges them too (the backup); without, the package alone (the safety package before a
// restore, which must hold a damaged company as it is).
// With `masolat`, the package is also copied there before it takes its name at `cel` (nothing of
// either is left when that fails: the copy's failure is shown, and OperationCancelled thrown).
void CegCsomagKeszitese(const std::string& cel, CsomagKijelzo& kijelzo, bool cegAdatok = false,
                        const std::string& masolat = {});
// How a package is read back as a restore reads it: set once by the restore's own unit, which
// knows what a restore checks (VisszatoltesiEllenorzes). CegCsomagKeszitese makes no package
// without it.
using CsomagVisszaolvaso = void (*)(const std::string& csomag, bool cegAdatok);
bool CsomagVisszaolvasoBeallitasa(CsomagVisszaolvaso olvaso);
// The backup window's packing: CegCsomagKeszitese of CegCsomagUtvonal(), the company's files
// judged as a restore judges them (`cegAdatok`; the package for the maker's support, which must
// carry a damaged company as it is, is read back as a package only), with its opening and closing
// list lines.
// With `sajatMasolat` the package also goes, before it takes its name, into a folder of this
// run's own in the company's local folder as "csomag.dcf", whose path `*sajatMasolat` receives.
// Whatever reads the package once it is made (the mail program when it sends, the save to a
// folder, the upload to the support) reads that copy: by then CSOMAG.DCF may hold a colleague's
// later backup (another year's); the copy is surely this run's. Such folders of copies of the
// program that have ended are removed first.
void Becsomagolja(CsomagKijelzo& kijelzo, bool cegAdatok = true, std::string* sajatMasolat = nullptr);
// Removes such a copy and its folder once it has been read (a mail's stays for the mail program
// until the run ends). One that cannot be removed now goes with the folders of ended runs.
void SajatCsomagMasolatTorlese(const std::string& sajatMasolat);

// The folder of the safety copies, W/C/Y/AUTOMENT (made when missing).
std::string AutomentMappa();
// Makes the next numbered safety copy of W/C/Y/<nev>.<ext> as AUTOMENT/<nev>.<nnn>, nnn the first
// of 001..998 not taken (the oldest copy overwritten once all are). Returns the copy's path, empty
// when there is no such file to copy; throws std::runtime_error with the Hungarian message when
// the copy could not be made.
std::string AutomentMasolat(const std::string& nev, const std::string& ext);

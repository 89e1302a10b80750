#pragma once
// The company package on a removable medium or in a folder, and the restore from it.
//
// A backup written out is a folder holding
//   program.txt    a label for people (what was saved, when, by whom)
//   ceg_neve.txt   the company's name, its bytes only
//   file_len.dta   the package's size, one 4-byte little-endian integer
//   csomag.000 ... the package cut into volumes, joined in number order
// On a removable medium a volume ends after the 64,000-byte block that takes it over 1,400,000
// bytes (or where the medium is full) and the operator changes the medium; in a folder the
// whole package is csomag.000, which is itself a package and can be restored directly.
//
//   bool ok;
//   FloppyraMasol(KotetHely{"/media/usb/MENTES", false}, CegCsomagUtvonal(), false, ok, kijelzo);
//   BiztonsagiCsomagKeszitese(kijelzo);                  // W/C/2015_20150310.MEN
//   if (FloppyrolMasol(KotetHely{...}, CegCsomagUtvonal(), kijelzo)) CsomagVisszatoltese(CegCsomagUtvonal(), kijelzo);
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "maintenance/backup/Csomag.h"

inline constexpr int64_t kLemezKotetHatar = 1400000;

// Where the volumes go or come from: a folder, and whether it is a removable medium (volumes
// cut to the medium's size, the operator asked for the next one).
struct KotetHely {
  std::string utvonal;
  bool lemez = false;
};

// The folder standing for drive "A:" or "B:": the installation settings "lemez_a" / "lemez_b".
std::string LemezMappa(char meghajto);

// The lines of program.txt.
std::vector<std::string> ProgramTxtSorok();
// When the backup in `utvonal` was made, as its program.txt says ("2015.01.31 10:22:05"); empty
// when the folder holds no such label or it cannot be read.
std::string MentesKeszult(const std::string& utvonal);

// Writes the package `sn` as volumes to `hely`; `ok` false when nothing usable was written (a
// label file could not be written, the operator kept an earlier backup or gave up changing
// media). `DOSra`: the company name is written in code page 852 for older readers.
void FloppyraMasol(const KotetHely& hely, const std::string& sn, bool DOSra, bool& ok, CsomagKijelzo& kijelzo);

// Joins the volumes found at `hely` into the file `cel` (which is replaced only when the whole
// package has arrived). False, with the reason in the list, when a volume is missing or short,
// or the operator gives up. `cimke` gets the company name on the label (ceg_neve.txt), empty
// without one: the restore asks about another company's package (CsomagVisszatoltese).
bool FloppyrolMasol(const KotetHely& hely, const std::string& cel, CsomagKijelzo& kijelzo, std::string* cimke = nullptr);

// W/C/<Y>_<yyyymmdd>.MEN: the safety package made before a restore on the working date; when the
// date has one, the first free of <Y>_<yyyymmdd>_2.MEN, _3.MEN, ...
std::string BiztonsagiCsomagUtvonal();
// Packs the company's data as they are into the next safety package of the working date (a
// second restore on the same date keeps the first one's) and returns its path.
std::string BiztonsagiCsomagKeszitese(CsomagKijelzo& kijelzo);

// Where a restore puts the package's entries that do not simply come back into the year folder
// as <base>.DTA, by that name (SzetPakol's `helyek`): every file the data-file catalogue keeps
// for backup outside the year folder, or under another extension, goes back to its folder under
// its own name; the installation's files the package carries (CegCsomagSorrendHelyei outside the
// company and its year) come back nowhere.
// `mappa` gives a level's folder (the open company's by default).
std::map<std::string, std::vector<std::string>> VisszatoltesiHelyek(
    const std::function<std::string(Szint)>& mappa = SzintMappa);
// Refuses (CsomagSerult, naming the entry) a package whose heads declare a file no installation
// has: two entries of one file (names are resolved without regard to letter case, so the later
// would silently replace the earlier), or a size that is not whole records of the catalogue's
// record size for that name, more than 1,000,000 records or more than 512 MB. The restore and
// the program update's data package both check their heads by it before unpacking.
void FejekEllenorzese(const std::vector<CsomagFej>& fejek);
// The files every package of a company holds (its employees and relationships): a package without
// them is no company's backup, or is cut short.
const std::vector<const AdatFajl*>& CegFoFajljai();
// The year's files (of the catalogue, marked for backup) that exist now in the year folder `ev`
// and that a package whose entries unpack as `csomagNevei` does not hold, by name.
std::vector<std::string> MentesbolHianyzoEviFajlok(const std::vector<std::string>& csomagNevei, const std::string& ev);
// Unpacks `csomag` into the open company's folders (VisszatoltesiHelyek), all or nothing, under
// the company's exclusive lock, its data checked as they are unpacked: a damaged or cut
// package (an entry not whole, a name no company file has, entries that disagree with its first
// entry, CsomagTartalomEllenorzese, or whose data are not those whose digests it carries), or one
// without the company's main files, is refused with a
// message ("A mentés sérült …") and nothing changes. The year's files a whole package does not
// hold are removed with the same set (those that held data named in the list, the empty ones
// counted once), each only while it is as it was at the restore (TorlesiLista). A package without
// the first entry (an older installation's) that lacks files the year holds is asked about
// first, "Nem" the default, naming them; it removes nothing.
// Once the files are in, the restore is in: a flush of them or a removal after them that fails
// throws nothing; the message says the restore is in, what the disk did not confirm and which
// files are still to go (the next opening takes them out unless they were written since).
// True when every entry came back whole.
// `bevetve` as SzetPakol's. `ellenorizve`, when given, runs once the package has passed every
// check (a question about it answered "Igen", its data unpacked beside the company's files and
// found whole), before any of them replaces a file: the window makes the safety package there,
// so that a package refused leaves none and the package's data are read once.
// `kerdesei`: the label beside the package and the restore's own question (see below).
// Before anything changes, once the package has passed every check, another company's package
// (by the company folder its entries were packed from, or the label's name) is asked about,
// "Nem" the default; another data year's package is refused as such. What the registered files
// recorded of money that left the company since the backup stays (MegorzendoFajlok): they come
// back joined with it, the question names it and a message says afterwards what was kept.
struct VisszatoltesKerdesei {
  // The company name on the label (ceg_neve.txt) beside the package; empty when none lies there.
  std::string cimke;
  // The restore's question, asked after the other company's, with what this package changes
  // beyond the year's data or keeps (`tudnivalok`: empty, or lines each ending in "\n"); false
  // changes nothing.
  std::function<bool(const std::string& tudnivalok)> kerdes;
};
bool CsomagVisszatoltese(const std::string& csomag, CsomagKijelzo& kijelzo, bool* bevetve = nullptr,
                         const std::function<void()>& ellenorizve = {}, const VisszatoltesKerdesei& kerdesei = {});
// The same into the year folder `ev` and the places `helyek` in place of the open company's (the
// benchmark's folders beside the office it still times).
bool CsomagVisszatoltese(const std::string& csomag, const std::string& ev,
                         std::map<std::string, std::vector<std::string>> helyek, CsomagKijelzo& kijelzo,
                         bool* bevetve = nullptr, const std::function<void()>& ellenorizve = {},
                         const VisszatoltesKerdesei& kerdesei = {});
// Reads the package `csomag` as a restore reads it before it asks anything, writing nothing: its
// heads, names, first entry and data, the company's main files, the year it belongs to. Throws
// CsomagSerult saying what a restore would refuse, IoError when it cannot be read. A backup is
// told made only once its package passed it. Without `cegAdatok` only the package is read, not
// what the company's files in it hold (their record sizes, the main files being there).
void VisszatoltesiEllenorzes(const std::string& csomag, bool cegAdatok = true);

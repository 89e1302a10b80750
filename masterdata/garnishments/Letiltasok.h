#pragma once
// The routines of the garnishments without their windows: the list lines, storing one into
// "TARTASIKOT.DTA" by its decision number, deleting into the store, the order of deduction, the
// splits of "TARTKOTBONTAS.DTA" and the deduction history of the movement files.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// --- Garnishments ---

extern const char* const kLetiltasFejlec;
// Finished: a total was named and nothing remains.
bool LetiltasBefejezett(const TKtype& r);
// Still to be deducted.
bool LetiltasNyitott(const TKtype& r);
// The list line of garnishment `r`, record `n` of the file.
std::string LetiltasListaSor(const TKtype& r, int64_t n);

struct LetiltasTetel {
  std::string sor;
  bool jeloles = false;  // drawn marked
  std::string hatsz;     // the key of the line's record, with the employee's code
  int32_t bssz = 0;      // a split's number, the rest of its key
};
// The lines of employee `ssz`'s garnishments in `utvonal`, in file (deduction) order; finished
// ones marked.
std::vector<LetiltasTetel> LetiltasLista(const std::string& utvonal, int32_t ssz);

// A typed decision number as stored: upper case, trailing blanks removed, padded to 20 unless
// empty.
std::string HatszIgazitas(const std::string& beirt);
// Whether a record of W/C/TARTASIKOT.DTA other than record `kiveve` holds decision number `hatsz`.
bool HatszFoglalt(const std::string& hatsz, int64_t kiveve = -1);

enum class LetiltasRogzitesEredmeny {
  Felveve,
  Modositva,
  UresHatsz,     // no decision number: it links the splits and the movements
  MarLetezik,    // another garnishment holds the decision number
  NemTalalhato,  // the edited garnishment is no longer in the file
  Valtozott,     // it was changed meanwhile: its fresh version is in `olvasott->friss`
  Hasznalt,      // a changed decision number while splits or movements name the old one
};
// Stores `r` into W/C/TARTASIKOT.DTA: a new one (`pozicio` < 0) is appended, a changed one is
// written back over the record of the same employee and former decision number, found from
// `pozicio`, while it is the one `olvasott` (required for a changed one) expects
// (`RekordVisszairas`). `pozicio` receives the record written.
LetiltasRogzitesEredmeny LetiltasRogzites(TKtype& r, int64_t& pozicio, OlvasottRekord<TKtype>* olvasott = nullptr);

// A garnishment the data year's deductions still name: the beneficiary is paid what they took
// from the garnishment's record, so it stays. The text names the months and amounts.
class LetiltasLevonasokMiattMarad : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// Deletes garnishment `hatsz` of employee `ssz`, expected at record `n`: into
// "TOROLTTARTASIKOT.DTA" first, then out of the file. False when it is gone. Throws
// LetiltasLevonasokMiattMarad, nothing changed, while a movement of the data year deducted for it
// (decided under the lock, from the movement file as it is then).
bool LetiltasTorles(int64_t n, int32_t ssz, const std::string& hatsz);
// Swaps two garnishments of employee `ssz` (records a and b, found again by their decision
// numbers); the records between them stay. False when either is gone.
bool LetiltasCsere(int32_t ssz, int64_t a, const std::string& hatszA, int64_t b, const std::string& hatszB);

// --- Splits ---

extern const char* const kBontasFejlec;
extern const char* const kBontasSorrendHiba;
std::string BontasListaSor(const TKBtype& r, int64_t n);

struct BontasListaEredmeny {
  std::vector<LetiltasTetel> tetelek;  // marked: does not reduce the debt
  double szazOssz = 0, fixOssz = 0;    // of the marked splits
  bool sorrendHiba = false;            // a fixed amount after a percentage
};
BontasListaEredmeny BontasLista(const std::string& utvonal, int32_t ssz, const std::string& hatsz);
std::string BontasOsszegSzoveg(const BontasListaEredmeny& e);

// The number of a new split of garnishment `hatsz` of employee `ssz`: one above every number
// used, deleted splits included.
int32_t BontasKovetkezoSorszam(int32_t ssz, const std::string& hatsz);
// Stores split `r`: a new one (`pozicio` < 0) gets its number and is appended; a changed one is
// written back where its employee, number and decision number are, found from `pozicio`, while it
// is the one `olvasott` (required for a changed one) expects (`RekordVisszairas`).
VisszairasEredmeny BontasRogzites(TKBtype& r, int64_t& pozicio, OlvasottRekord<TKBtype>* olvasott = nullptr);
// Deletes split `bssz` of garnishment `hatsz` of employee `ssz`, expected at record `n`, into
// "TOROLTTARTKOTBONTAS.DTA". False when it is gone.
bool BontasTorles(int64_t n, int32_t ssz, int32_t bssz, const std::string& hatsz);

// --- History ---

extern const char* const kTortenetFejlec;
// A garnishment movement as the company's movement file and the older year files hold it; the
// records belong to the payroll and are read here by their byte positions.
struct TartKotMozgas {
  int32_t ssz = 0, ev = 0, ho = 0;
  std::string hatsz;
  double osszeg = 0;
  int32_t jvssz = 0, hanyadik = 0;   // not in the 48-byte rows of 2011
};
// The movements of file `w` of `meret`-byte records (56, or 48 for 2011) through its refreshed
// local copy; none when the file is missing.
std::vector<TartKotMozgas> TartKotMozgasOlvasas(const std::string& w, int meret);
// "yyyy.mm" of a movement; a month above 100 is taken less 100 until it is at most 100.
std::string MozgasIdoszak(const TartKotMozgas& m);
// The recorded deductions of garnishment `hatsz` of employee `ssz` from the movement files of
// the company folder, from the month of entry date `belep` on (a blank date shows everything).
std::vector<std::string> LetiltasTortenet(int32_t ssz, const std::string& hatsz, const std::string& belep);
// The earliest entry date of employee `ssz`'s relationships in `jogviszFajl`; empty when the
// employee has none with a date. The history starts there, so no deduction of any of the
// employee's relationships is left out.
std::string LegkorabbiBelepes(const std::string& jogviszFajl, int32_t ssz);

#pragma once
// The routines of the work numbers and of the monthly split of wages without their windows:
// the lists, storing and deleting a work number, a relationship's split lines of a month with
// their total, and copying the lines of one month into another.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// --- Work numbers (W/C/Y/MSZAMOK.DTA) ---

extern const char* const kMunkaszamFejlec;
std::string MunkaszamListaSor(const MSZAMOKtype& r, int64_t n);
// The lines of every work number, sorted by their text when `rendezett`, else in file order.
std::vector<std::string> MunkaszamLista(bool rendezett);
// Stores `r`: appended when `pozicio` < 0, otherwise written back over the record `olvasott`
// expects, found again from `pozicio` (`RekordVisszairas`); a work number changed meanwhile is
// known again by its code. The usage log gets its entry for what was stored.
VisszairasEredmeny MunkaszamRogzites(MSZAMOKtype& r, int64_t& pozicio, OlvasottRekord<MSZAMOKtype>& olvasott);
// A work number the year's split lines still name: the posting by work number would lose their
// share. The text names the months and the number of lines.
class MunkaszamHasznalatban : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// Removes the work number `eredeti` expected at record `n`; false when it is gone. Throws
// MunkaszamHasznalatban, nothing changed, while a month's split lines name its code (decided
// under the lock, from the month files as they are then).
bool MunkaszamTorles(int64_t n, const MSZAMOKtype& eredeti);
// The name of the first work number with code `kod` (trimmed); empty when there is none.
std::string MunkaszamNevKeres(const std::string& kod);
// Whether a work number with code `kod` exists.
bool MunkaszamLetezik(const std::string& kod);

// --- Split lines of a month (W/C/Y/MSZH<mm>.DTA) ---

std::string MSZHFajl(int honap);

extern const char* const kHaviFejlec;
struct HaviTetel {
  std::string sor;
  int64_t jogviszonyPoz = 0;  // record number in JOGVISZ.DTA
  // The relationship the line was made from: what an act finds it again by, whatever the line shows.
  int32_t ssz = 0;
  int32_t jvssz = 0;
};
// The relationships in force in month `honap` of the data year with the number of their split
// lines, read from the files given.
std::vector<HaviTetel> HaviLista(int honap, const std::string& jogviszFajl, const std::string& dolgozoFajl,
                                 const std::string& jogvmunkFajl, const std::string& mszhFajl);
// The line of relationship `jv` of employee `d` whose job title is `munkakor`, with `db` lines.
std::string HaviListaSor(const JVtype& jv, const DOLGOZOKtype& d, const std::string& munkakor, int db,
                         int64_t n);
// The number of split lines of relationship `jvssz` of employee `ssz` in `mszhFajl`.
int MegosztasDarab(const std::string& mszhFajl, int32_t ssz, int32_t jvssz);

extern const char* const kMegosztasFejlec;
struct MegosztasEredmeny {
  std::vector<std::string> sorok;
  std::vector<MSZHtype> rekordok;  // the record of each line
  double ossz = 100;               // 100 when there is no line
};
MegosztasEredmeny MegosztasLista(const std::string& mszhFajl, int32_t ssz, int32_t jvssz);
// "Megosztás összesen : 100 %".
std::string MegosztasOsszegSzoveg(double ossz);
// Whether the split window may close: the total, rounded to two decimals, is 100.
bool MegosztasRendben(double ossz);
// Stores line `r` into `mszhFajl`: appended when `pozicio` < 0, otherwise over the record that
// still equals `eredeti` (false, nothing written, when it is gone).
bool MegosztasRogzites(const std::string& mszhFajl, MSZHtype& r, int64_t pozicio, const MSZHtype& eredeti);
bool MegosztasTorles(const std::string& mszhFajl, int64_t n, const MSZHtype& eredeti);

// Copies every line of month `forras` into month `cel` of the data year, from the previous
// year's folder when `elozoEv` (whose file must exist). The lines a relationship had in the
// target are replaced by the source's, so a copy run twice leaves the target as one copy does.
// `haladas` hears the share of source lines read, in percent. Returns the number of source lines.
int64_t HonapMasolas(int forras, int cel, bool elozoEv, const std::function<void(int)>& haladas = {});

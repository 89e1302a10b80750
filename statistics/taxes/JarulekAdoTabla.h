#pragma once
// "Járulék és adótábla": the company's contributions, taxes, allowances and supports over a
// period of months, gathered into fixed lines of a base and an amount, and printed in sections.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "statistics/common/HaviAdatok.h"

struct AJTOpciok {
  int kezd = 1;              // month numbers, both included
  int vege = 12;
  int foglmod = 0;           // 0 everybody, 1 non-manual, 2 manual
  std::string irsz{};        // workplace postcode prefix; empty for everybody
  bool egyediis = true;      // individual calculations too
  std::string kezdSzoveg = "Január";
  std::string vegeSzoveg = "December";
};

inline constexpr int kAJTSorok = 53;
struct AJTSorok {
  std::array<double, kAJTSorok> alap{};
  std::array<double, kAJTSorok> ertek{};
};

// The support of the national employment fund on one "3121" line of amount `a` in month `m` of
// the year, by the years passed since `tamKezd` (yyyy.mm.dd) in the part of the month the
// relationship (`belep`, `kilep`) covers.
double NFATamogatas(double a, int m, const std::string& tamKezd, const std::string& belep, const std::string& kilep);

// Gathers the lines from the twelve months given (index 0 is January; only the months of the
// period count). A result whose relationship is missing, or a support start without a year, is
// reported through `uzenet` and that record alone is passed over.
AJTSorok AJTGyujtes(const AJTOpciok& o, const TorzsAdatok& torzs, const std::vector<HaviAdatok>& honapok,
                    const std::function<void(const std::string&)>& uzenet,
                    const std::function<void(int)>& csik = {});
// The same over months 1 to 12 as `honap` reads them, one month held at a time.
AJTSorok AJTGyujtes(const AJTOpciok& o, const TorzsAdatok& torzs, const std::function<HaviAdatok(int)>& honap,
                    const std::function<void(const std::string&)>& uzenet,
                    const std::function<void(int)>& csik = {});

// Whether the table reads a wage-item line of code `kod`: every other line of a month is left unread.
bool AJTTetele(const std::string& kod);

// Writes the table into the print file.
void AJTNyomtatas(const AJTOpciok& o, const AJTSorok& s);

// Reads the year's files, gathers and prints (the preview is the caller's).
void AdoesJarulekTabla(const AJTOpciok& o, const std::function<void(int)>& csik = {});

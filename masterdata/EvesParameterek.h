#pragma once
// The year's statutory amounts, the public holidays of the year and its standard working-day
// calendar. Only the year 2015 is known; for any other data year the amounts stay as they are
// and no standard calendar is filled.
#include <array>
#include <cstdint>
#include <vector>

// The statutory amounts, zero until a 2015 company year is opened.
extern double BetegszabSzazalek;    // sick-leave pay, percent
extern double TappenzSzazalek;      // sick pay, percent
extern double MinimalBer;           // forints a month
extern double MinimalBerOra;        // forints an hour
extern double MinimalBerNap;        // forints a day
extern double GarantaltBer;         // forints a month
extern double GarantaltBerOra;      // forints an hour
extern double GarantaltBerNap;      // forints a day
extern double MinimalNyugdij;       // forints a month
extern double SzakkepzesiSzazalek;  // percent
extern double EuSzolgJarulekNap;    // forints a day

// Sets the amounts when the data year is one the program knows (2015); otherwise does nothing.
void EvesParameterek2015();

// Day statuses the standard calendar uses.
constexpr int32_t kLedolgozott = 1;     // "Ledolgozott"
constexpr int32_t kFizetettUnnep = 8;   // "Fizetett ünnep"
constexpr int32_t kMunkaszunet = 9;     // "Munkaszüneti nap"

// One month of working time as the calendar functions see it: the month grid of 42 cells (six
// Monday-first weeks; cell k of the record is element k-1 here) and the working days. The payroll
// copies it into and out of its working-time record:
//  - a built-in standard month: clear the record's header, cells and counters, then take the
//    working days and each cell's day and status (the hours are not part of the standard month);
//  - a month from the company's override file (`felulirtRekord` not empty): that whole record
//    (1824 bytes) replaces the working-time record as it stands; the cells, hours and working days
//    here are read from it too.
struct NaptarCella {
  int32_t nap = 0;       // day of the month, 0 for a cell outside the month
  int32_t allapot = 0;   // day status
  double ora = 0;        // hours recorded for the day
};
struct HaviNaptar {
  int32_t munkanap = 0;
  std::array<NaptarCella, 42> cellak{};
  std::vector<uint8_t> felulirtRekord;
};

// Size and places in the payroll's working-time record that the override file is read by.
constexpr int kMunkaidoRekordMeret = 1824;

// The number of paid public holidays on weekdays in the month (0 outside 1..12).
int FizetettUnnepek(int honap);
// `FizetettUnnepek` plus the working days of the month's working-time record.
int FizetettNapok(int honap, int32_t munkanap);
// True when a public holiday of the month is marked worked, unless the company setting that
// suppresses the pay for holiday work is on.
bool UnnepnapiMunka(int honap, const HaviNaptar& naptar);
// The hours recorded on the month's public holidays that are marked worked.
double UnnepnapiOrak(int honap, const HaviNaptar& naptar);

// The standard month (built in, or the first record of W/C/Y/ALAPHM<mm>.DTA when that holds one).
HaviNaptar AlapNaptar(int honap);
// Fills `naptar` with the standard month when the data year is 2015 and returns true; otherwise
// leaves it unchanged and returns false.
bool AlapNaptarToltes(int honap, HaviNaptar& naptar);

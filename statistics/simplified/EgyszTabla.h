#pragma once
// The simplified-employment tables: the payments of simplified employment spread evenly over the
// days of the period each was recorded for, one row per relationship of kind 47 or 48. The month
// table marks the days of one month and counts the relationships on each day; the year table
// shows per relationship the amount paid, its days, the exempt part (days × the daily minimum
// wage, at most what was paid) and the taxable rest, with the days and amounts of every month.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/Record.h"

// One relationship's days ("egysztab.dta" in P/C), 3056 bytes.
struct EFTABtype : rec::Record<EFTABtype, 3056> {
  static constexpr int kNapok = 31;
  int32_t ssz = 0;
  std::string nev;       // the employee's name, up to 40 characters
  std::string adoazon;   // the employee's tax identification number
  int32_t jvssz = 0;
  std::array<double, 12 * kNapok> nap{};   // amount per day, month 1 to 12, each with days 1 to 31
  int32_t db = 0;        // day cells that are not 0
  double osszeg = 0;     // all day cells together
  static const rec::Layout<EFTABtype>& layout();

  double Cella(int ho, int napja) const { return nap[static_cast<size_t>((ho - 1) * kNapok + napja - 1)]; }
  double& Cella(int ho, int napja) { return nap[static_cast<size_t>((ho - 1) * kNapok + napja - 1)]; }
};

// A payment whose period has no day of the table (a first or last day outside 1..31, or a last
// day before the first): it is left out and shown to the operator.
struct EFHibasIdoszak {
  int32_t ssz = 0, jvssz = 0;
  int ho = 0;
  std::string kezd, vege;
  double osszeg = 0;
};

struct EFAdatok {
  std::vector<EFTABtype> sorok;   // in the order of the relationship file
  std::vector<EFHibasIdoszak> hibasak;
};

// Gathers months `elso`..`utolso` and rewrites the work file with the rows. A payment whose
// period has no day of the table is reported in one message.
EFAdatok EFgyujtes(int elso, int utolso, const std::function<void(int)>& allas = {});

struct EFOpciok {
  int honap = 0;              // the month table's month
  std::string honapNev;       // as the month list shows it
  std::string datum;          // printed in the page head
  bool lapdobas = false;      // the year table: every relationship on a page of its own
};

// Into the print file, already started; 46 lines a page.
void EFhaviNyomtatas(const EFAdatok& a, const EFOpciok& o);
void EFevesNyomtatas(const EFAdatok& a, const EFOpciok& o);
// Gathering and table into a print file they start (landscape) and end; the preview is the caller's.
void EFhaviOssz(const EFOpciok& o, const std::function<void(int)>& allas = {});
void EFevesOssz(const EFOpciok& o, const std::function<void(int)>& allas = {});

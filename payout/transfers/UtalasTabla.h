#pragma once
// The yearly tax-transfer register "UTAL<year>.DTA": the twenty obligations an employer pays to
// the tax authority's collection accounts, and the filling of one month of it from the month's
// recorded payroll.
#include <functional>
#include <string>

#include "payout/Rekordok.h"

inline constexpr int kUtalasSorok = 20;

// The values of a month block.
namespace utal {
inline constexpr int Havi = 0;        // the month's obligation, Ft
inline constexpr int Utalando = 1;    // to transfer, eFt (rounded so that the months add up)
inline constexpr int Gorgetett = 2;   // year to date, Ft
inline constexpr int Kerekitett = 3;  // the month rounded by itself, eFt
inline constexpr int Korrekcio = 4;   // Utalando - Kerekitett
inline constexpr int Revizio = 5;     // revision, eFt (Ft on the sole traders' lines)
inline constexpr int Utalt = 7;       // transferred, eFt (Ft on the sole traders' lines)
inline constexpr int Arany = 8;       // transferred / due
}  // namespace utal

// The line number a register record stands for (the number before the point of its code);
// 0 when the code does not begin with one.
int UtalasSorSzama(const UTALtype& r);
// Lines 13 to 16: the sole traders' own obligations, kept in forints.
bool EVsor(int sor);
// What is due on a line in a month: to transfer plus revision, on the sole traders' lines the
// obligation in forints plus revision.
double EsedekesOsszeg(const UTALtype& r, int honapIndex);

// Line `n` (1..20) as a new register holds it: code "n." padded to 8, name, account, tax type.
UTALtype UTALsorAlapertek(int n);

// The yearly values of a line after a month's obligation changed: year to date, the thousands
// to transfer with their corrections for all twelve months, the transferred amount of month
// `honap` (1..12) and the ratios.
void EvesErtekekSzamitasa(UTALtype& r, int honap);

// The employment-support relief of one "3121" item for a month, from the support's start date
// (its anniversaries lower the rate a quarter a year) and the relationship's entry and exit.
double TamogatasiKedvezmeny(const std::string& kezdet, const std::string& belep, const std::string& kilep,
                            int honap, double szErt);

struct UtalasFeltoltes {
  int honap = 0;               // 1..12
  std::string iranyitoszam;    // only workplaces whose postcode begins with it; empty: every one
  std::string munkaszam;       // only the share of this work number; empty: everything
  bool alapra = false;         // empty the file and rebuild the twenty lines first, in the same step
  std::function<void(int)> csik;  // progress 0..100
};

// Fills month `honap` of the register file `UTALfile` is assigned to, from the month's payroll
// results, their item lines and work-number split. A result or line whose relationship is gone
// is reported and the register is left as it was (false).
bool TablaFeltoltes(const UtalasFeltoltes& o);
// The same over the master data already read (relationships and job entries; the employees are
// not needed), for a run that reads them for its own part too.
struct Torzsadatok;
bool TablaFeltoltes(const UtalasFeltoltes& o, const Torzsadatok& torzs);

#pragma once
// The earnings certificate ("Kereseti igazolás") of one relationship: the employer, the employee,
// the job, the monthly net earnings averaged over the last month, 3 or 6 months or the data year
// (or month by month), a deduction burdening the wage and two employer statements.
#include <string>
#include <vector>

#include "certificates/income/HaviEredmenyek.h"
#include "masterdata/domain/Szemely.h"

// The averaging kinds, by their item in the window's list.
inline constexpr int kKerIgNincsFajta = -1;
inline constexpr int kKerIgEves = 3;
// The kind's title on the certificate ("" without a kind).
std::string KerIgCim(int fajta);

// The months the average is taken over, oldest first: the last 1, 3 or 6 months before the
// month of the print date (a date after the data year stands for its month of the data year),
// or January to December of the data year; months before the month of `belep` are left out.
// No kind chosen: no month.
std::vector<Honap> KerIgHonapok(const std::string& datum, int fajta, const std::string& belep);

// The net earnings of the relationship in a month (`NettoKereset` of its results; individual
// calculations only with `egyedi`; less the other deductions with `egyebLevonas`; the family
// allowance taken off the contributions with `csaladiKedvezmeny`), whole forints.
double KerIgHaviNetto(const std::vector<BJtype>& eredmenyek, const JVtype& jv, bool egyedi, bool egyebLevonas,
                      bool csaladiKedvezmeny);

struct KerIgOpciok {
  int fajta = kKerIgNincsFajta;
  std::string datum;           // the print date, yyyy.mm.dd
  bool egyedi = true;          // count individual calculations
  bool egyebLevonas = false;   // net after the other deductions
  bool reszletes = false;      // month by month instead of the average
  bool oraszam = false;        // print the weekly hours
  std::string netto = "0";     // the monthly net as the operator left it
  bool levonas = false;        // the wage is burdened by a deduction
  std::string levonasOka, levonasOsszege, levonasMeddig;
  bool kozalkalmazott = false;
  bool nincsCsodeljaras = true;
};

// The average of the counted months, halves to the even forint; 0 when no month counts.
double KerIgAtlag(HaviEredmenyek& e, const JVtype& jv, const KerIgOpciok& o);

// The counted months in which the relationship has no calculation that counts: each adds 0 to
// the average. The question that names them before printing ("" when there is none).
std::vector<Honap> KerIgSzamfejtesNelkul(HaviEredmenyek& e, const JVtype& jv, const KerIgOpciok& o);
std::string KerIgHianyKerdes(const std::vector<Honap>& honapok);

// Writes the certificate into the open print job (one page).
void KerIgNyomt(const Szemely& sz, HaviEredmenyek& e, const KerIgOpciok& o);

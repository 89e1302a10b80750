#pragma once
// The daily absence fee of a calculation: a base part from the relationship's base wage and its
// absence-fee percentage, and a supplement part from the supplements paid in the six months
// before the calculation month, spread over the hours worked in them. Everything here only reads
// the month files: a month whose folder or file is missing counts as a month without data, and
// nothing is created.
#include <array>
#include <string>

#include "masterdata/Rekordok.h"
#include "payroll/engine/SzamfejtesKornyezet.h"

// One month of the reference period.
struct TavolletiHonap {
  std::string ev;           // year text of the folder the month is read from
  int honap = 0;
  double teljpotlek = 0;    // performance supplements
  double osszpotlek = 0;    // all wage supplements
  double ledolgora = 0;     // hours of the worked days
  double alapora = 0;       // hours of the base-wage lines
  double muszakora = 0;     // hours and amount of the shift-supplement lines
  double muszakft = 0;
  double ugyeletora = 0;    // hours and amount of the on-call lines
  double ugyeletft = 0;
};
// Row 5 is the month before the calculation month, row 0 the oldest.
using TavolletiTabla = std::array<TavolletiHonap, 6>;

struct TavolletiSzamitas {
  TavolletiTabla tabla;
  double H = 0;             // hours of the period
  double B = 0;             // monthly base fee
  double S = 0;             // supplements of the period
  double D = 0;             // divisor
  double A = 0;             // hourly base fee
  bool kombinalt = false;   // combined hour and performance pay
  double napiAlap = 0;      // daily base fee
  double TavolletiDij = 0;  // the daily fee
};

// The six months before `melyikho`, going back over the year's turn, all values 0.
TavolletiTabla TablaFeltoltes(int melyikho);

// The month hours the base fee is spread over, by the relationship's kind and pay method.
double HaviOraszam(const SzamfejtesKornyezet& k);

// The general rule over the reference period, for the line being computed `sor` and the month
// hours `osszhavioraszam`. May tell the operator of a missing percentage (then 100 % in
// `k.jogviszony`) or of a zero divisor, and may ask for the daily hours (into `k.munka`).
TavolletiSzamitas TablaAdatFeltoltes(SzamfejtesKornyezet& k, const JRtype& sor, double osszhavioraszam);

// The fee without the window: the general rule with the month's hours.
double AlapTavolletiSzamol(SzamfejtesKornyezet& k, const JRtype& sor);

// The rule that divides the base by the month's working days instead.
struct MunkanapSzamitas {
  double B = 0;
  double oszto = 0;         // hour divisor
  double A = 0;             // hourly base fee
  double TavolletiDij = 0;
};
MunkanapSzamitas MunkanapSzerint(SzamfejtesKornyezet& k, const JRtype& sor);

// Whether a month's shift supplements count: all six months or none, by the share of shift
// hours in the worked hours of the period.
bool MuszakpotlekSzamit(const TavolletiTabla& t);
// Whether a month's on-call fee counts, by the amount shown for it.
bool UgyeletSzamit(double ugyeletft);

#pragma once
// The money rules of the pay-out reports: what share of a result belongs to a work number, how
// a weekly advance is split over the bank accounts, how cash is counted out and how the
// transfers to the tax authority are rounded to thousands. What a result pays and how its net
// goes to the bank accounts are the payroll's own rules ("payroll/results/NettoKifizetes.h").
// Each rule exists once; every report, bank file and weekly wage routine that needs one calls
// it, so the figures of two printouts of the same month always agree.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payout/Rekordok.h"
#include "payroll/Rekordok.h"
#include "payroll/results/NettoKifizetes.h"

// --- Work-number share ---

// Whether a split line's work number `kod` is `munkaszam`: the two compared whole, without their
// blanks, so "A1" does not collect "A12".
bool MunkaszamEgyezik(const std::string& kod, const std::string& munkaszam);
// The share of a relationship's amounts that belongs to `munkaszam`: 1 without a work number;
// otherwise the percentage / 100 of the first split line of the relationship whose work number
// is `munkaszam`, and 0 when it has none.
double MunkaszamArany(const std::vector<MSZHtype>& megosztas, int32_t ssz, int32_t jvssz,
                      const std::string& munkaszam);
// The same matched on the employee alone (any relationship of the employee).
double MunkaszamAranyDolgozora(const std::vector<MSZHtype>& megosztas, int32_t ssz,
                               const std::string& munkaszam);

// --- One weekly payment ---

// The bank part of a weekly advance over the employee's valid accounts: split by the accounts'
// rule of the monthly net pay; what their settings leave of it (no percentage covering it, a
// fixed amount below it) goes to the first account, so the transfers add up to the bank part
// recorded on the advance and it is sent once.
std::vector<SzamlaResz> HetiBankiFelosztas(const HBtype& t, const std::vector<DBtype>& szamlak);

// --- Cash paid out at the cash desk ---

// The notes and coins of the cash desk, largest first.
inline constexpr std::array<int, 14> kCimletek{20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};
using CimletDarabok = std::array<int, kCimletek.size()>;

// A cash payment rounded to 5 forints, as the cash desk pays it: a last digit below 2.5 goes
// down to 0, below 7.5 to 5, otherwise up to the next 10.
double KeszpenzKerekites(double osszeg);
// How many of each note and coin pay `osszeg`, none larger than `legnagyobb`; what no
// denomination can pay (a largest denomination below 1) stays unsplit.
CimletDarabok CimletBontas(double osszeg, double legnagyobb);

// --- Transfers to the tax authority in thousands of forints ---

// A forint amount in whole thousands: halves up, as the tax authority's form rounds them.
double EzerForintra(double forint);
// Transferred / due, to 3 decimals; 0 when nothing was transferred, 1 when something was
// transferred with nothing due. The register and its month editor both store this one ratio.
double UtalasiArany(double utalt, double esedekes);

// --- Weekly wage items ---

// The statutory deductions of a full weekly payroll, each rounded to whole forints (halves away
// from zero) from the weekly gross.
struct HetiLevonasok {
  double szja = 0;      // tax advance, 16 %
  double nyugdij = 0;   // pension contribution, 10 %
  double egb = 0;       // health contribution, 7 %
  double mpj = 0;       // labour-market contribution, 1.5 %
  double Osszesen() const { return szja + nyugdij + egb + mpj; }
};
HetiLevonasok HetiSzamfejtesLevonasai(double brutto);

// What an item pays: the settled amount less its statutory deductions and its deduction.
double HetiNetto(const HBtype& t);
// The part of it paid in cash: the net less the bank-transfer part.
double HetiKeszpenz(const HBtype& t);
// What the monthly payroll may still take back of it: the net less what it already took.
double HetiVisszavonhato(const HBtype& t);

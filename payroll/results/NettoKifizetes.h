#pragma once
// The net pay of one payroll result and how it reaches the employee: the deductions, the
// payable amount, and the part of it that goes to the employee's bank accounts with the split
// over them. Every payslip, list, export and posting that shows one of these figures calls the
// functions here, so the printouts of one month agree to the forint and nothing is paid twice.
#include <cstddef>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

// --- The net pay ---

// The personal income tax deducted from the employee: the consolidated and the separately taxed
// tax, each less the credits taken against it.
double LevontSzja(const BJtype& r);
// The employee's contributions and taxes: pension, health and labour-market contributions,
// private pension fund, personal income tax after its credits, and the EKHO deducted, less the
// family contribution allowance taken against the contributions.
double JarulekokEsAdok(const BJtype& r);
// The same without the percentage health contribution: the net base of a wage item, and the
// garnishment base, which takes the EKHO share in its place.
double JarulekokEsAdokEHONelkul(const BJtype& r);
// Everything deducted from the employee: contributions and taxes and the other deductions
// (garnishments among them).
double NettoLevonasok(const BJtype& r);
// The net income before the other deductions: gross, simplified-employment payment and the
// items added to the net, less the contributions and taxes.
double NettoJovedelem(const BJtype& r);
// The payable amount: the net income less the other deductions (not rounded).
double NettoKifizetendo(const BJtype& r);

// The employee's health contribution, and his pension contribution with a private fund's, each
// less the family allowance taken against it: what the payslip, the wage card and the yearly
// ceiling count as borne by the employee.
double EgbiztCsaladiUtan(const BJtype& r);
double NyugdCsaladiUtan(const BJtype& r);
// The wage card's net wage: the gross less the contributions, the consolidated tax after its
// credit and the other deductions. Separately taxed income, the items added to the net and the
// percentage health contribution have rows of their own on the card, so they stay out of it.
double KartonNettoBer(const BJtype& r);

// The employer's part of the simplified public charge: 20 % of its base, to the whole forint, a
// half to the even neighbour.
double MunkaltatoiEkho(const BJtype& r);
// The employer's charges: that EKHO part, the social contribution tax, the health service
// contribution and the vocational training contribution.
double MunkaltatoiTeher(const BJtype& r);

// --- The earnings a paper certifies ---

// One result's earnings deduction by deduction. Items paid with the net (a reimbursement) are no
// earnings, so a certificate's net stays below the payslip's net income by them.
struct Kereset {
  double brutto = 0;  // gross and the simplified-employment payment
  double szja = 0;    // the personal income tax deducted
  double egbizt = 0;  // health contribution, less the family allowance taken against it
  double nyugd = 0;   // pension contribution and a private fund's, less the family allowance taken against it
  double mepj = 0;    // labour-market contribution
  double eho = 0;     // health contribution deducted from other income
};
// `csaladiKedvezmeny` false leaves the family allowance in the contributions (the earnings
// certificate's months of earlier years).
Kereset EredmenyKeresete(const BJtype& r, bool csaladiKedvezmeny = true);
// The net earnings: gross less every deduction of `EredmenyKeresete`.
double NettoKereset(const BJtype& r, bool csaladiKedvezmeny = true);

// One month's contributions as the yearly summary and the leaver's data sheet list them, each
// result in whole forints (halves to the even forint): the health contribution base, the
// employee's health and pension contributions, and the family allowance taken against them.
struct HaviJarulekok {
  double egbAlap = 0;
  double jarulekok = 0;
  double csaladiKedvezmeny = 0;
};
HaviJarulekok HaviJarulekai(const BJtype& r);

// --- The employer's social contribution tax ---

// The allowance for employing a person with a rehabilitation card: 27% of its base, whole forints
// of the one result.
double RehabKedvezmeny(const BJtype& r);
// The same of a base read straight from a result's bytes.
double RehabKedvezmenyAlapbol(double rehabKedvAlap);
// The social contribution tax of a result less that allowance: what the register, the transfers
// and the tax tables show as payable before the other allowances.
double SzochoRehabUtan(const BJtype& r);

// --- The bank part ---

// The amount one account receives, in the order of the accounts given.
struct SzamlaResz {
  size_t szamla = 0;   // index into the accounts given
  double osszeg = 0;   // whole forints
};

// Splits `alap`, the net that may go to a bank, over the accounts (already the valid ones, in
// file order). Percentage accounts take their percentage of that same base, in whole forints;
// the last percentage account takes what the rounding of the others left of the percentages'
// total. Fixed-amount accounts (scaled by `arany`) take their amount. No account takes more
// than the accounts before it left of the base, so the split never exceeds it. Accounts with
// neither, and accounts whose amount comes to 0, are left out.
std::vector<SzamlaResz> BankiFelosztas(double alap, const std::vector<DBtype>& szamlak, double arany = 1);
double UtalasokOsszege(const std::vector<SzamlaResz>& reszek);

// The wage-item lines of a result that are paid otherwise than with its net pay.
struct KulonTetelek {
  double kulon = 0;       // foreign-service items paid apart from the wage ("1803", "1804")
  double cafeteria = 0;   // the "85041"/"85051" benefits paid in money with the net
};
// Sums the lines of one calculation.
KulonTetelek KulonTetelekOsszege(const std::vector<JRtype>& tetelek);

// How the net pay of one result is paid out. `arany` is the result's share in a work number
// (1 without one); the net, the benefits and the items paid apart are all taken by it.
struct Kifizetes {
  double netto = 0;      // the payable amount times the share, whole forints
  double kulon = 0;      // paid apart from the wage, times the share, whole forints
  double cafeteria = 0;  // benefits paid with the net (not part of the payable amount)
  double bankAlap = 0;   // what may go to a bank: the net less what is paid apart, not below 0
  std::vector<SzamlaResz> utalasok;  // the transfers, into the accounts given
  double bank = 0;       // their total: exactly what the bank file sends
  double keszpenz = 0;   // paid at the cash desk: net and benefits less what is paid apart and sent
};
Kifizetes EredmenyKifizetese(const BJtype& r, const KulonTetelek& k, const std::vector<DBtype>& szamlak,
                             double arany = 1);

// The employee's accounts that may receive a transfer in the month (yyyy.mm) under the
// relationship (one that bars transfers has none), in file order.
std::vector<DBtype> ErvenyesSzamlak(const std::vector<DBtype>& szamlak, int32_t ssz, const JVtype& jv,
                                    const std::string& honap);

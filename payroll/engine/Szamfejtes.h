#pragma once
// The calculation of one relationship's month over its context: the driver and the amount steps
// it runs in their fixed order. No step shows a window; every question goes to `k.kerdes`.
#include <vector>

#include "payroll/engine/Oradij.h"
#include "payroll/engine/SzamfejtesKornyezet.h"

class KezeloKerdes;

// Runs the calculation on a built work file (`JRmunkaFeltolt`): warns about implausible
// relationship settings, resets the result keeping its kind, runs the amount steps in order and
// writes the valued lines back to the work file.
void SzamfejtesFuttatas(SzamfejtesKornyezet& k);

// Employer charges: values the employer-paid lines (social contribution tax and its allowances,
// health service contribution, employer's percentage health contribution) and computes the
// vocational training contribution. `evasSzakk`: the EVA company chose the flat contribution.
void UtanaFizetendok(SzamfejtesKornyezet& k, bool evasSzakk);
// The vocational training contribution of a calculation, exactly as the employer-charges step
// computes it; the monthly data check recomputes recorded calculations with it, so the two can
// never disagree. `szamolt` is false where the contribution does not apply.
struct SzakkEredmeny {
  bool szamolt = false;
  double alap = 0;    // SzakkAlapja
  double osszeg = 0;  // Szakk
};
// Which allowance lines lower the contribution: any of "4405", "4407", "4408", "4410", "4414";
// "4405" keeps the full-time limit; "4410" and "4416" bring the researcher's ceiling.
struct SzakkJelzok {
  bool kedvezmeny = false;
  bool kedv5 = false;
  bool kedv10 = false;
};
bool SzakkCsokkentoKod(const std::string& kod);
// The most an allowance line lowers the contribution's base by in a month: the full-time limit
// of the social contribution tax allowances scaled by the job's daily hours against a full day.
double SzakkCsokkentesPlafon(double napiora);
// Where a START card's second, lower period starts: a year after the first, or for a "START 2x"
// card of a graduate (`iskVegz` above 6) nine months after it, the day of the month kept.
std::string StartMasodikIdoszak(const std::string& kezd, int32_t jvfajt, int32_t iskVegz);
// The rates of a START or rehabilitation card's first and second period; false for no card.
bool StartKartyaKulcsai(int32_t jvfajt, double& kulcs1, double& kulcs2);
// The social contribution tax allowances of the "44" lines (codes 4401-4417), one row each: the
// allowance code the 1508 return writes for it, its group (A: 12.5 %, B: 27 %, C: 13.5 % of the
// base up to the ceiling), the ceiling and whether the ceiling follows the job's daily hours.
// The calculation values the line by it and the return reports by it, so the payslip's
// allowance is the return's figure.
enum class SzochoKedvCsoport { A, B, C };
struct SzochoKedvezmenyTipus {
  int kod;
  const char* kiirt;  // the allowance code on the return
  SzochoKedvCsoport csoport;
  double osszeg;  // the full-day ceiling; 0: two monthly minimum wages
  bool oraval;    // the ceiling follows the daily hours
};
// The row of item code `kod` (the code read as a number), nullptr for any other code.
const SzochoKedvezmenyTipus* SzochoKedvezmenyTipusa(int kod);
// The row of a wage-item line's code: its first four digits, so a company's own sub-code takes its
// code's row; nullptr for any other code. Every paper that values or reports a line asks this.
const SzochoKedvezmenyTipus* SzochoKedvezmenyTetele(const std::string& kod);
// The share of the capped base the group's allowance takes.
double SzochoKedvCsoportKulcs(SzochoKedvCsoport csoport);
// The ceiling of a "44" allowance's base for a job of `napiora` daily hours, in whole forints:
// those that follow the hours are scaled by them, at most a full day; 0 for any other code.
double SzochoKedvezmenyPlafon(int kod, double napiora);
// The allowance of code `kod` on the line base `alap` for a job of `napiora` daily hours: the
// group's share of the base up to the ceiling, to the whole forint; a negative base gives none.
double SzochoKedvezmenyOsszege(const SzochoKedvezmenyTipus& tipus, double alap, double napiora);
// The item codes the table has a row for, ascending, and the same as the text a refusal names
// them by ("4401, 4402, ..., 4417").
std::vector<int> SzochoKedvezmenyKodok();
std::string SzochoKedvezmenyKodokSzovege();
// One allowance line of a relationship's month: its base and the daily hours of the job entry its
// calculation ran on.
struct SzochoKedvezmenySor {
  double alap = 0;
  double napiora = 0;
};
// The month's allowance of one row over every line of it the relationship's calculations of the
// month carry, in any order: the lines' bases add up (a negative correction lowers the month), the
// month's base is at most the ceiling, the highest the calculations' job entries give (a month
// that changes its hours keeps one ceiling), and never below 0; the allowance is the group's
// share of that base. The payroll gives each calculation what the month's allowance leaves, and
// the return declares the month by it.
struct SzochoHaviKedvezmeny {
  double alap = 0;
  double osszeg = 0;
};
SzochoHaviKedvezmeny SzochoKedvezmenyHonapja(const SzochoKedvezmenyTipus& tipus,
                                            const std::vector<SzochoKedvezmenySor>& sorok);
// The flags of recorded lines (every allowance line of a recorded calculation was valued).
SzakkJelzok SzakkJelzokSorokbol(const std::vector<JRtype>& tetelek);
// The allowance base left out of the allowances: listed income items with a TB base, plus sick
// leave when the setting asks so, at most the TB base.
double SzochoKedvKizartOsszeg(const std::vector<JRtype>& tetelek, const BJtype& r, const CONFIGtype& config);
// The relationship owes no vocational training contribution whatever it earns: barred on its
// sheet (`SzakkTilt`), a sole trader, a partnership member whose company pays none for its members
// or that is an EVA company (`adoszam`: the company's tax number), kind 6, or an apprentice where
// the company charges none for them. Such a relationship lowers no paper's reduction either.
bool SzakkMentesJogviszony(const CONFIGtype& config, const JVtype& jogviszony, const std::string& adoszam);
SzakkEredmeny SzakkepzesiHozzajarulas(const CONFIGtype& config, const JVtype& jogviszony, const JVMtype& munka,
                                     const std::string& adoszam, const BJtype& r, double kizart,
                                     const SzakkJelzok& jelzok, bool evasSzakk);
// The base the contribution is charged on when the allowance lines lower it: `TBalap` less what
// they take off (the researcher's ceiling scaled by the daily hours with "4410" or "4416", the
// full-time limit with "4405", else that limit scaled), which is at most `TBalap` less the
// excluded sum `kizart` and never below 0; `TBalap` itself without a lowering line.
double SzakkCsokkentettAlap(double TBalap, const SzakkJelzok& jelzok, double napiora, double kizart);
// What the allowances of a recorded calculation took off its contribution: the part of `TBalap`
// left uncharged and the contribution that part would have cost. The month decides the reduction
// and the calculation's contribution holds its share, so it is read from the contribution charged.
// Every table and return that lists the practical-training reduction takes it from here, so it is
// the payslip's figure. `evasSzakk` as the calculation was answered: the simplified entrepreneur's
// flat contribution is lowered by nothing, and so is an exempt relationship's
// (`SzakkMentesJogviszony`), which is charged nothing. `napiora` is no longer looked at.
struct SzakkCsokkentes {
  double alap = 0;
  double osszeg = 0;
};
SzakkCsokkentes SzakkGyakorlatiCsokkentes(const std::vector<JRtype>& sorok, const BJtype& r, const CONFIGtype& config,
                                          const JVtype& jogviszony, const std::string& adoszam, double napiora,
                                          bool evasSzakk);
// The lines `SzakkGyakorlatiCsokkentes` looks at: the lowering allowances, "4416", and the income
// items whose allowance base is excluded.
bool SzakkCsokkenteshezKell(const std::string& kod);

// Totals the other social contribution tax allowances (lines taken from the tax itself).
void SzochobolVonandokOsszegyujtese(SzamfejtesKornyezet& k);

// Employee contributions and the other deductions from gross.
void BruttobolVonandok(SzamfejtesKornyezet& k);
// Adds `osszeg` of the deduction line `t` (its base `alap`) to the result's total its code belongs to.
void VonandoOsszegzese(BJtype& r, const JRtype& t, double osszeg, double alap);
// The withheld percentage health contribution line `i` may still take this year (at most `osszeg`).
// The room it saw and the full amount are kept in `k.ehoKeretLatott` for the recording.
double EvesEHOMaradek(SzamfejtesKornyezet& k, size_t i, double osszeg);
// What the relationship's yearly health contribution ceiling leaves after months 1..`honap` as their
// files hold them (below nothing when they took more).
double EvesEHOKeretMaradek(const JVtype& jv, int honap);
// Whether the yearly health contribution room is still what the calculation's 14 % lines were
// valued from: a recording or a deletion in another month moves it without touching this month.
bool EhoKeretValtozatlan(const SzamfejtesKornyezet& k);
// `osszeg` of line `i` held to its annual maximum over the year's recorded lines (may ask).
double EvesMaximumFigyeles(SzamfejtesKornyezet& k, size_t i, double osszeg);

// Personal income tax: the family and first-marriage allowances against the tax base, and the
// tax lines ("61..") on what is left of it.
void SZJAszamitas(SzamfejtesKornyezet& k);
// The tax allowance lines (personal allowance and the rest) up to the tax, and the family
// allowance line "6200".
void SZJAkedvezmenyek(SzamfejtesKornyezet& k);
// The tax an allowance against the tax base is worth: the base at the income tax rate, in whole
// forints (the family and the first-marriage allowances, on the payslip and on the return).
double AdoalapKedvezmenyAdoja(double alap);
// The part of the family allowance the tax base could not take, from the employee's health and
// pension contributions (lines "6301".."6303").
void CsaladiJarKedv(SzamfejtesKornyezet& k);
// The contributions the family contribution allowance is taken back from, in its order: health
// in kind (4 %), health in cash (3 %) and pension (10 %) of calculation `r`.
std::array<double, 3> CsaladiJarulekReszei(const BJtype& r);

// Tax-base supplements (lines marked to add to the tax base).
void AdoalapSzamitas(SzamfejtesKornyezet& k);
// Fringe benefits: values the benefit lines, splits them into the preferential and the 27 %
// bases and computes their tax and health contributions.
void CafeteriaAlapSzamitas(SzamfejtesKornyezet& k);

// START and REHAB cards: the month's allowance bases of the two periods, or of the REHAB card.
void STARTalapSzamitas(SzamfejtesKornyezet& k);
// The START card allowance lines "4301" and "4302" from those bases.
void StartKartyasSzamitas(SzamfejtesKornyezet& k);
// The employer's percentage health contribution lines ("511..").
void FoglEHOszamitas(SzamfejtesKornyezet& k);

// Values the checked percentage-of-a-line lines (method 3) still without an amount and sums them
// into the contributions; run after every step that may give such a line its reference.
void JogcimbolSzamol(SzamfejtesKornyezet& k);

// Gross income: values the checked gross-increasing lines and sums them into the result, with the
// contribution floors of partners and sole traders. Lines that already hold an amount keep it.
void BruttoJovedelemSzamitas(SzamfejtesKornyezet& k);
// Sick-pay and sick-leave lines are paid in whole fives: `a` rounded up or down to the nearest
// multiple of 5 forints, with the message the operator sees every time.
double OtreKerekit(SzamfejtesKornyezet& k, double a);

// Employer-paid sick pay of the month's sick-pay days into the line "16019".
void TappenzSzamitas(SzamfejtesKornyezet& k);

// The lines added to the net pay.
void NettohozAdandok(SzamfejtesKornyezet& k);
// The employee's garnishments and maintenance obligations taken from the net pay within the legal
// limits, in the order of "TARTASIKOT.DTA": the movements and beneficiary shares go into
// `k.mozgasok` and `k.bontasok` and this copy's work files "TKMID.DTA" and "TKBONTMUN.DTA".
void TartasiKotelezettseg(SzamfejtesKornyezet& k);
// What the garnishments of one employee take from a net amount: the sum deducted, a movement per
// garnishment (`hanyadik` 0 until recorded) and the beneficiary shares of each.
struct LetiltasLevonasok {
  double levont = 0;
  bool kezi = false;  // the operator chose to give the deduction by hand below the minimum pension
  std::vector<TKMtype> mozgasok;
  std::vector<TKBtype> bontasok;
  LetiltasKep olvasott;  // what the deduction was decided from, for the recording to hold against
};
// The employee's garnishments and beneficiary shares as the files hold them now.
LetiltasKep LetiltasKepe(int32_t ssz);
// The garnishments of employee `ssz` taken from net `N` in the order of "TARTASIKOT.DTA", each
// proposed and confirmed through `kerdes`, within half of the net; with `vedett` the minimum
// pension stays protected unless the operator chooses to enter the deduction by hand.
LetiltasLevonasok LetiltasLevonas(KezeloKerdes& kerdes, int32_t ssz, int32_t jvssz, int honap, double N, bool vedett);
// The other deductions from net, the weekly advances taken back among them.
void NettobolVonandok(SzamfejtesKornyezet& k);

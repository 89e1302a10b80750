#pragma once
// The income tax allowances the law grants by the month: the family allowance (against the tax
// base and, what the base cannot take, against the contributions), the first-married couples'
// allowance and the personal allowance ("6204"). A relationship's month has each of them once,
// whatever the number of its calculations: a calculation takes what the month's other recorded
// calculations left of it, a recording is refused when the month no longer leaves what it took,
// and a deletion gives what the deleted calculation took to those that remain, in their order,
// as far as each one's tax can take it.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

#include "payroll/engine/SzamfejtesKornyezet.h"


// The month's family allowance base of employee `ssz`: the dependants of the leave file that
// count in month `honap`.
double HaviCsaladiKedvezmeny(int32_t ssz, int honap);
// The month's personal allowance: 5 % of the minimum wage, in whole forints.
double HaviSzemelyiKedvezmeny();
// The full amount of a personal allowance line ("6204"), before the month and the tax hold it.
double SzemelyiSorTeljes(const JRtype& t);

// What one recorded calculation took, from its result and its lines. Of the family allowance's
// contribution part it took what it deducted, as the allowance base that stands for it: what its
// own contributions could not take stays the month's.
SzjaHaviKedvezmeny SzjaKedvezmenyeElvett(const BJtype& r, const std::vector<JRtype>& sorok);

// The allowance base the family contribution allowance calculation `r` deducted stands for: the
// whole part when it deducted all of its 16 %, else the deduction's base, rounded up so that the
// month never grants more than 16 % of what it leaves.
double JarulekElvettAlapja(const BJtype& r);

// What of the family allowance calculation `r`'s return declares: what it set against its tax
// base (a correction's share below nothing too) and its whole contribution part, deducted or not. A closed calculation's return was filed
// so: the month's other calculations share what that leaves.
double CsaladiBevallott(const BJtype& r);

// What of the family and first-married allowances calculation `r` set against its tax base.
double AdobanElvett(const BJtype& r);
// The month's tax base bounds what its calculations set against it: what it leaves calculation
// `r` (its tax base `adoalap`) beside the others' bases and what they set against them (`masok`).
double HaviAdoalapMaradek(const SzjaHaviKedvezmeny& masok, double adoalap);

// Employee health and pension contributions, what the family allowance is taken back from.
double Jarulekok(const BJtype& r);
// What the month's employee health and pension contributions leave the family contribution
// allowance of calculation `r` beside the others (`masok`).
double HaviJarulekMaradek(const SzjaHaviKedvezmeny& masok, const BJtype& r);

// Whether calculation `r` holds, of the family allowance's contribution part, what the month
// leaves beyond the others (the month's return declares that part summed over its calculations):
// one on the relationship's own wage table with a tax base not below zero.
bool CsaladiMaradekotTarthat(const BJtype& r);
// Lowers the family allowance's contribution part (`csalkedvjar_a`) and its 16 % (`csalkedvjar_o`)
// of the recorded calculation `r` to what it deducted, where a later calculation holds what the
// month leaves; its deductions and its net stay. True when anything changed.
bool CsaladiJarulekElvettre(BJtype& r);
// Sets the family allowance's contribution part of calculation `r` (`csalkedvjar_a`) to `alap` and
// its 16 % (`csalkedvjar_o`), for a partner or sole trader whose allowance is above the gross at
// most 17 % of it (`jelleg`: the relationship's kind); what it deducted stays.
void CsaladiJarulekResz(BJtype& r, double alap, int32_t jelleg);
// What the relationship's recorded calculations of month `honap` took, all but number `kiveve`
// (0: all of them).
SzjaHaviKedvezmeny SzjaHonapElvett(int honap, int32_t ssz, int32_t jvssz, int32_t kiveve);

// At the recording, under the company's lock: whether what calculation `k` (its lines
// `tetelek`) takes is still its share of the month: what the others hold now is what it read
// (`szjaMasokOlvasott`), and its share fits in what the month leaves. A calculation that read
// none of them and takes none looks at nothing.
bool SzjaHonapRogzitheto(const SzamfejtesKornyezet& k, const std::vector<JRtype>& tetelek);

// Re-values the income tax allowances of the recorded calculation `r` with its lines `sorok` so
// that it takes at most `elerheto` (what the month leaves it, its own share included), as far as
// its tax base, what the month's tax base leaves it (`alapKorlat`) and its tax can take it, the
// family contribution allowance within what the month's contributions leave it
// (`jarulekKorlat`; each of its 4 %, 3 % and 10 % parts: `jarulekReszKorlat`): the first-married line "6304", the family allowance against the base with
// the tax lines ("61..") and the line "6200", the personal allowance lines and the family
// contribution allowance ("6301".."6303"). A line the calculation lacks is added with
// the result's keys. A tax line whose amount was not the rule's (entered by hand) is left as
// it is. True when anything changed.
bool SzjaKedvezmenyUjraertekeles(BJtype& r, std::vector<JRtype>& sorok, const JVtype& jv,
                                 const SzjaHaviKedvezmeny& elerheto,
                                 double alapKorlat = std::numeric_limits<double>::infinity(),
                                 double jarulekKorlat = std::numeric_limits<double>::infinity(),
                                 const std::array<double, 3>& jarulekReszKorlat = {
                                     std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::infinity()});

struct HaviUjraSzamfejtes;
// What calculation `r` set against its tax base of the family and first-married allowances, a
// correction's share below nothing (what it gave back of the closed ones' beyond the month's base)
// taken off: what the month's base carries of it.
double AdobanElvettNetto(const BJtype& r);
// The closed calculations set against the month's tax base what they were paid and declared with;
// what they hold beyond what the base carries (`marad` below nothing: the month's base less what
// they set against it) is given back by the open corrections below nothing, each a share below
// nothing within its own base: the one being recorded first, with what it was calculated from
// (the others' shares as they stand), then the others in order. Returns what the month's base
// leaves after the shares. The allowance lines a calculation lacks are added to `ujSorok`.
double ZartakTobbleteVissza(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, double marad, double jarMarad,
                            std::vector<JRtype>& ujSorok);
// The month's income tax step after a deletion: what the month's allowances leave goes to the
// calculations that are not closed, in their order, each within what the month's tax base and
// contributions leave it beside the closed ones and those before it (a correction below nothing
// lowers them). The allowance lines a calculation lacks are added to `ujSorok`.
void SzjaHonapFelszabadulas(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho,
                            std::vector<JRtype>& ujSorok);

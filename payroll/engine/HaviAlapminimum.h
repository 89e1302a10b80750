#pragma once
// The minimum contribution bases of a partner or sole trader (relationship kinds 1, 7, 24 and 53):
// the month's pension, health insurance and social contribution tax bases are at least the floor of
// the wage floor chosen (the minimum wage, the guaranteed wage or the relationship's own base),
// prorated by the insured days. The month decides, not each calculation: the month's base is the
// larger of all its calculations' own bases added up and the month's floor, the largest floor a
// normal calculation made with working time claims (any normal calculation's when none was). An
// individual calculation counts its own bases but claims no floor, so a month of individual
// calculations alone has none. A calculation stores its share, the month's base less what the
// month's other recorded calculations hold; a recorded calculation is changed only by a deletion,
// which gives what the month then lacks or has over to a remaining one, its contributions and
// payable worked again.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "payroll/engine/SzamfejtesKornyezet.h"

// The pension, the health insurance and the social contribution tax base, in that order.
using JarulekAlapok = std::array<double, 3>;

// Whether the minimum concerns the calculations of relationship kind `jelleg`. Each of the month's
// calculations counts its own bases in the month and takes its share; only a normal one (wage table
// 0) claims a floor, an individual one claims nothing.
bool AlapminimumAla(int32_t jelleg);

// What a calculation made for the minimum, kept in its result (`sajatNyAlap`, `sajatEgAlap`,
// `sajatTBalap` and the text `alapminimum`).
struct AlapminimumIgeny {
  bool van = false;           // without it the stored bases are the calculation's own and it claims nothing
  JarulekAlapok sajat{};      // its own bases, from its lines
  double ber = 0;             // the wage floor it chose, whole forints
  int biztositottNapok = -1;  // its insured days when the month had uninsured ones; -1: the whole month
  bool munkaidovel = false;   // made with the month's working time
  std::array<bool, 3> elutasitva{};  // the clerk refused the raise of that base: it claims nothing
};
AlapminimumIgeny AlapminimumIgenye(const BJtype& r);
void AlapminimumIgenyIras(BJtype& r, const AlapminimumIgeny& i);
// The floor each base of the claim asks for (0 where the raise was refused).
JarulekAlapok AlapminimumPadlo(const AlapminimumIgeny& i);

JarulekAlapok TaroltAlapok(const BJtype& r);

// Counts calculation `r` into the month's figures.
void AlapminimumHozzaadas(HaviAlapminimumMasok& h, const BJtype& r);
// The relationship's recorded calculations of month `honap` the minimum concerns, all but number
// `kiveve` (0: all of them).
HaviAlapminimumMasok AlapminimumHonapja(int honap, int32_t ssz, int32_t jvssz, int32_t kiveve);
// The month's bases: its own bases added up, at least its floor.
JarulekAlapok HaviAlapminimumAlapok(const HaviAlapminimumMasok& h);

// At the recording, under the company's lock: whether the month's other calculations hold what
// they held when calculation `k` took its share (a calculation that took none looks at nothing).
bool AlapminimumRogzitheto(const SzamfejtesKornyezet& k);

struct HaviUjraSzamfejtes;
// The month's step of the minimum bases: the month decided from its calculations as the pass holds
// them, what it lacks or has over given to the first of them that is not closed, its contribution
// lines, totals and family contribution allowance worked again (a line it lacked added to
// `ujSorok`). The place of the calculation it moved in `honap`, -1 for none. After a recording the
// month holds its base already: only a deletion leaves it a difference.
int HaviAlapminimumLepes(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, const CONFIGtype& config,
                         std::vector<JRtype>& ujSorok);

// The clerk's words for a calculation a deletion re-valued: its bases, contributions and payable
// before (`elotte`) and after (`utana`).
std::string AlapminimumUzenet(const BJtype& elotte, const BJtype& utana);

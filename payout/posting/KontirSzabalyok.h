#pragma once
// The company's posting rules, "KONT<year>.DTA" of the year folder: which debit and credit account
// a wage item (or a derived line such as "BANK    ") is posted to, for every work number or for
// one. The first rule that fits wins, so the order of the file matters.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "payout/Rekordok.h"

// The heading of the rule list.
inline constexpr const char* kKontFejlec =
    "Jogcím   Megnevezés                                 Tartozik Követel  MSZ szűrő";

std::string KontFajl();
// A wage-item code as rules store it: padded with blanks to exactly 8.
std::string KontKod(const std::string& kod);

// The list lines of the rules in file order, and into `rekordok` (when given) the rules as the
// lines show them. A rule whose code is not 8 characters long is repaired in place first.
std::vector<std::string> KontListaBeolvasas(std::vector<KONTtype>* rekordok = nullptr);
// Whether the file still holds rule `mutatott` as a list showed it, looked for from record `n`
// (which receives where it lies now): a rule moved by a colleague's sort or deletion is still the
// one, a place that now holds another rule or a changed one is not.
bool KontKereses(int64_t& n, const KONTtype& mutatott);

enum class KontRogzitesEredmeny { Rogzitve, Letezik, Eltunt, Valtozott };
// Stores rule `r`: appended when `pozicio` is below 0, otherwise written back over the rule
// `olvasott` expects, found again from `pozicio` (`RekordVisszairas`: Valtozott when another
// workstation changed it meanwhile, known again by its code and work-number filter). A pair of
// code and work-number filter that another rule already has is refused, for a new rule as for a
// changed one: the engine would only ever use the first.
KontRogzitesEredmeny KontRogzites(KONTtype& r, int64_t& pozicio, OlvasottRekord<KONTtype>& olvasott);
// Removes rule `r`, found again from record `n`; the following rules move up. False when gone.
bool KontTorles(int64_t n, const KONTtype& r);
// Sorts the rules by code and work-number filter: a general rule before those of single work
// numbers of the same code.
void KontRendezes();
// Appends a rule with empty accounts for every wage item of the company's list whose code has no
// rule yet (headings skipped), then sorts. Returns the number added.
int KontBetoltes();

#pragma once
// What has left the program for a month — the monthly return exported, the month closed — kept
// with the figures it carried, per relationship and for the whole month, in a file of the year of
// its own ("LEADOTT.DTA"): no record of the payroll changes its layout. Every change of several
// files that writes a month's results is followed (TobbFajlosValtozas::KovetoFelvetel): a
// recording, a deletion, the month's one pass, a later month worked again, whatever path makes
// it. Where the change moves a figure of a month whose return or closing has already left and the
// month now reads otherwise than what left, the clerk is told at the act, naming what left and
// what differs now.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/FajlbolKepzett.h"
#include "payroll/Rekordok.h"

class TextFileSet;
class TobbFajlosValtozas;

// The figures a month's return declares and the closing closes, summed over calculations.
struct LeadottFigurak {
  double adoalap = 0;  // the tax base
  double szja = 0;     // the income tax withheld
  double jarulek = 0;  // the employee's contributions
  double szocho = 0;   // the social contribution tax charged
  double szakk = 0;    // the vocational contribution
  void Hozzaad(const BJtype& r);
  bool operator==(const LeadottFigurak& o) const;
};

enum class Leadas : int32_t { Bevallas1508 = 1, Zaras = 2 };

// The figures of a month as read: by relationship, and the whole month (key {0, 0}).
using HonapFigurai = std::map<std::pair<int32_t, int32_t>, LeadottFigurak>;
// Month `honap`'s figures from the results file at `berj` (`csakLezart`: its closed calculations
// only). A missing file has none; a file that cannot be read throws.
HonapFigurai HonapFiguraiOlvasas(const std::string& berj, bool csakLezart = false);

// Keeps that `mi` left for month `honap` on `datum` with the figures `f` (the relationships it
// carried and the whole month, {0, 0}): each replaces what an earlier one kept for the same
// relationship. Written in change `v` when given (its caller holds the company's exclusive lock),
// else in one change of its own under that lock: then the month as it stands under that lock is
// held against what left, and what differs already is told in the clerk's words.
// `olvasott`: the stamp of the month's results file when `f` was read from it; a file still of
// that stamp is not read again.
std::vector<std::string> LeadasRogzitese(Leadas mi, int honap, const std::string& datum, const HonapFigurai& f,
                                         TobbFajlosValtozas* v = nullptr,
                                         const std::optional<FajlPecset>& olvasott = std::nullopt);

// The same for what leaves as the set of files `s`: the record goes in as they do, and stays out
// when they do. The caller holds the company's exclusive lock from before this call until the set
// is in (or given up).
void LeadasKeszletbe(TextFileSet& s, Leadas mi, int honap, const std::string& datum, const HonapFigurai& f);
// What of month `honap` already differs from what left with the figures `f`, in the clerk's words,
// under the lock held now; nothing when the month's results file is still of stamp `olvasott`.
std::vector<std::string> LeadasEltereseiMost(Leadas mi, int honap, const std::string& datum, const HonapFigurai& f,
                                             const std::optional<FajlPecset>& olvasott);

std::string LeadottUtvonal();
// How many times a change's follower has read a month's results file whole, so far: once for a
// file it has not seen as it stands, never for one whose records it has just followed.
uint64_t LeadottHonapokEgeszOlvasasai();
// Set once the following is in place: every writer of a month's results links it in.
extern const bool kLeadottHonapokKovetve;
inline constexpr int kLeadottMeret = 96;

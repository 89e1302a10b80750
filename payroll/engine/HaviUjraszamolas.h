#pragma once
#include <optional>
// What a calculation works out from figures the month can move — a line reckoned on the net, the
// tax, a base or another line's amount, a line's yearly maximum, the 14 % health contribution's
// yearly ceiling, the health service contribution charged once a month, the garnishment and the
// lines on the payable — is worked again for every open calculation of the relationship-month
// whenever a recording or a deletion changes the month, from the month as it will then stand.
// A closed calculation keeps what it holds and counts as it holds it. A line whose stored amount
// is not its rule's amount of its stored base was given by hand and stays.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "payroll/engine/HaviSzochoDontes.h"
#include "payroll/engine/HaviUjraSzamfejtes.h"


// The relationship's records of month `honap` with their places, read under the caller's lock; its
// lines only when a calculation other than number `kiveve` is there.
JogviszonyHaviRekordjai JogviszonyHaviRekordjaiOlvasas(int honap, int32_t ssz, int32_t jvssz, int32_t kiveve = 0);
// The relationship's calculations of the month from its records (`rekordok`), all but number
// `kiveve`, in file order, with the lines the change adds (`ujSorok`).
std::vector<HaviUjraSzamfejtes> UjraszamolandoHonap(const JogviszonyHaviRekordjai& rekordok, int32_t kiveve,
                                                    const std::vector<JRtype>& ujSorok = {});


// What changes the relationship-month: the calculation being recorded with its lines (and the
// daily hours and days without pay of the working time it ran on), or the number deleted.
struct HonapValtozas {
  int32_t torolt = 0;
  const BJtype* uj = nullptr;
  const std::vector<JRtype>* ujSorok = nullptr;
  double ujNapiora = 0;
  int ujKiesoNap = 0;
  std::optional<uint32_t> ujKiesoNapjai;  // which days those are, where it ran on a working time
  // False when the month holds no other calculation of the relationship the recording could move
  // (its first number): only its own shares of the month are decided.
  bool masok = true;
  // False when the year's file holds the relationship no more: its own month rules are not read.
  bool jogviszonyVan = true;
};

// What the month's one pass writes and tells.
struct HonapUjraszamolas {
  // Every calculation of the month as the change leaves it, in file order, the recorded one last.
  std::vector<HaviUjraSzamfejtes> szamfejtesek;
  std::vector<std::pair<int64_t, BJtype>> eredmenyek;  // place in BERJ, the result as written
  std::vector<std::pair<int64_t, JRtype>> tetelek;     // place in BERD, the line as written
  std::vector<JRtype> ujSorok;                         // lines a calculation gains, with its keys
  std::vector<bool> alapokIs;       // per calculation: the month's minimum bases moved onto it
  std::vector<int32_t> teherSzamok; // numbers whose employer charges the month's shares moved
  std::vector<std::string> uzenetek;  // allowances the month refuses, in words for the clerk
  bool csaladiTiltva = false;         // the relationship's setting takes no family allowance
};
// The garnishment step: decides the garnishments of the month's calculations again from their nets
// as the pass left them; their books are the caller's, written in its change.
using LetiltasLepes = std::function<void(std::vector<HaviUjraSzamfejtes>&)>;

// The one way a recording or a deletion works the relationship-month again: every calculation of
// it, from the records the caller read under its lock (`rekordok`), with the change
// (`valtozas`), through the month's rules in one fixed order over one month held in memory:
// minimum bases, social contribution shares and card ceilings, income tax allowances, derived
// lines, garnishment, lines on the payable. A closed calculation keeps what it holds.
HonapUjraszamolas HonapUjraszamolasa(const JogviszonyHaviRekordjai& rekordok, const HaviDontesAlapja& alap,
                                     const HonapValtozas& valtozas, const LetiltasLepes& letiltas);

// What a change of a month makes it count more than its file holds against what the year bounds:
// the 14 % health contribution's yearly ceiling and each line's yearly maximum (by trimmed code).
struct EvesTobblet {
  double eho = 0;
  std::map<std::string, double> sorok;
  bool Van() const;
};
// What change `h` makes its month count more against the year, `torolt` with its lines
// (`toroltSorok`) taken out of it.
EvesTobblet HonapEvesTobblete(const HonapUjraszamolas& h, const JVtype& jv, const BJtype* torolt = nullptr,
                              const std::vector<JRtype>& toroltSorok = {});

// Works again, in order, the month-decided and derived lines of the open calculations: the health
// service contribution ("3121", a fixed monthly amount) once a month, the 14 % health contribution
// lines ("511..") within the year's ceiling, and the lines reckoned on a figure or on another line
// with their yearly maximum. The calculation being recorded (`uj`) only takes its share of the
// monthly line: its own figures were made from the month a moment ago. `tobblet`: what other
// months count beyond what their files hold (a change of theirs not yet written).
void HaviSzarmaztatottSorok(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho,
                            const EvesTobblet& tobblet = {});

// The 14 % health contribution lines of the open calculations of month `ho` held to what the year's ceiling leaves beside the earlier months, which count
// `elozoTobblet` more than their files hold (a change of theirs not yet written), and the month's
// other calculations.
void EhoKeretMegosztas(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho, double elozoTobblet);
// What a result counts against the relationship's yearly 14 % health contribution ceiling.
double EhoKeretTerhe(const BJtype& b, const JVtype& jv);

// A later month of the year whose open calculations a change of an earlier month moves through
// what the year bounds: its calculations as the change writes them, and each as it would be were
// it open (`haNyitott`: a closed one keeps its figures, the clerk is told what it would take).
struct KesobbiHonap {
  int honap = 0;
  std::vector<HaviUjraSzamfejtes> szamfejtesek;
  std::vector<HaviUjraSzamfejtes> haNyitott;
  // An open calculation whose line the year now holds below its rule's amount: it keeps its
  // figures (the question is the clerk's), its would-be ones in `haNyitott`.
  std::vector<bool> kerdesre;
};
// Whether a month of the year after `ho` holds a line of the relationship the year bounds (a 14 %
// health contribution line, a line with a yearly maximum).
bool KesobbiEvesSor(int32_t ssz, int32_t jvssz, int ho);
// The year's later months after a change of month `ho` that makes it count `tobblet` more against
// what the year bounds than its file holds, each month counted as the change leaves it for the next.
std::vector<KesobbiHonap> KesobbiHonapok(const JVtype& jv, int ho, EvesTobblet tobblet);
// The clerk's words for a later month's calculation the change moved, or would move were it open;
// empty when nothing moved.
std::string KesobbiHonapUzenet(const KesobbiHonap& h, size_t i);

// The lines reckoned on the payable ("nettó kifizetendő"), worked again once the garnishment is
// decided.
void KifizetendoSorai(HaviUjraSzamfejtes& sz);

// The garnishment's base of a result: the net income before other deductions, the EKHO employee
// share taken at its full rate.
double LetiltasAlapja(const BJtype& r);

// The garnishments taken from the calculation: what its result holds as deducted for them.
struct LetiltasResz {
  std::string hatsz;
  double osszeg = 0;
  double beirt = -1;  // the clerk's own amount the net no longer carries (-1: none cut)
};
// Decides the deductions of garnishments `letiltasok` (the employee's, in file order, each debt as
// it stands with this calculation's own deduction given back) from net `N` by the calculation's
// rule without a question: each its percentage (at least its minimum) or the amount the clerk
// gave it (`beirt`, by trimmed decision number), within its debt, within what is left, within half
// the net and leaving the protected minimum `vedett` of the net (the minimum pension, or 0 where
// the clerk chose to give the garnishment by hand below it).
std::vector<LetiltasResz> LetiltasUjraDontes(const std::vector<TKtype>& letiltasok, double N, double vedett = 0,
                                            const std::map<std::string, double>& beirt = {});

// The clerk's words for a calculation the change moved: its payable, tax, garnishment and employer
// charges as stored before and as written now (`letiltasElotte`/`Utana`: its garnishment
// deductions), once for it, whatever rule moved it. Empty when nothing the employee is paid moved.
// `csaladiTiltva`: the relationship's setting takes no family allowance now, which is named as
// the reason of a family allowance lost.
std::string UjraszamoltUzenet(const HaviUjraSzamfejtes& sz, double letiltasElotte, double letiltasUtana,
                              bool alapokIs, bool csaladiTiltva = false);
// The employer's charges of a calculation (`sorok`: its lines): the EKHO and health service
// contributions, the vocational contribution and the social contribution tax less its allowances.
double MunkaltatoiFizetendo(const BJtype& r, const std::vector<JRtype>& sorok);

// At a recording, with the calculation being recorded among them: the open calculations of the
// month (in order) set against their tax bases no more than the month's tax base leaves beside
// the closed ones and the one recorded (a correction below nothing lowers it). What an
// open calculation can no longer set against the tax goes to its contributions where the
// relationship takes it so, within what the month's contributions leave it. The allowance lines
// a calculation lacks are added to `ujSorok`.
void SzjaHonapAdoalapKorlat(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, std::vector<JRtype>& ujSorok);

// The family allowance's split by the month: every open calculation's tax base takes of it first,
// in order (within what the month's tax base leaves), and only what all of them cannot take goes
// against the contributions where the relationship takes it so, the latest calculation first,
// within what the month's contributions leave. A closed calculation keeps what it holds; the one
// being recorded (`uj`) was made by the same rule a moment ago. The allowance lines a calculation
// lacks are added to `ujSorok`.
void CsaladiKedvezmenyHaviMegosztasa(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho,
                                     std::vector<JRtype>& ujSorok);

// The personal allowance is held to the month's tax: the open calculations (in order) take off
// their tax no more than the month's tax leaves beside the closed ones, the one recorded and those
// before them (a correction below nothing lowers it); a personal allowance line beyond that is
// lowered.
void SzemelyiKedvezmenyHaviKorlat(std::vector<HaviUjraSzamfejtes>& honap);

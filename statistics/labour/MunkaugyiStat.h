#pragma once
// The statistics office's monthly labour report ("Havi munkaügyi jelentés") and its
// full-time-equivalent form: which working-time records count, how each is classified, what
// amounts, days and hours it brings, and the printout. The gathering is a plain function over
// the month's records, so the figures are tested without printing anything.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <unordered_map>

#include "statistics/common/HaviAdatok.h"

struct HaviStatOpciok {
  int honap = 0;
  std::string irsz;        // workplace postcode prefix, as typed; empty selects everybody
  bool ezerFt = false;     // amounts in thousands of forints
  bool reszletes = false;  // the detail list after the tables (monthly report only)
  std::string datum;       // printed in the period line
};

// --- Classification ---

// A day status that keeps an employee away for the long-absence test: unpaid absence, sick pay,
// not employed and the other absence kinds.
bool StatKiesoNap(int32_t allapot);
// Absent days of the month, the run of them from the 1st, and the run ending with the last day.
int KiesoNapok(const HMIDtype& m);
int NyitoKiesoSorozat(const HMIDtype& m);
int ZaroKiesoSorozat(const HMIDtype& m);

// The rows of the report: 1 full-time manual, 2 full-time non-manual, 3 part-time manual,
// 4 part-time non-manual, 5 short hours, 6 not on the staff, 7 other employed; 0 none.
enum StatKategoria { kNincsKategoria = 0, kTeljesFizikai = 1, kTeljesSzellemi, kReszFizikai, kReszSzellemi,
                     kRovidMunkaido, kAllomanyonKivul, kEgyebFoglalkoztatott };
struct Besorolas {
  int kategoria = kNincsKategoria;
  std::string cimke;   // the detail list's label, 18 characters, or empty
};
Besorolas StatBesorolas(const JVMtype& munka, int32_t jelleg);

// Relationship kinds left out of the report; the full-time-equivalent report counts
// apprenticeships.
bool KimaradoJelleg(int32_t jelleg, const JVMtype& munka, bool egyenerteku);

// Born in the year 25 years before the data year or later, or 55 years before or earlier (the
// birth year compared as text; an empty birth date counts).
bool FiatalVagyIdos(const std::string& szulido, const std::string& ev);

// The three amounts of one working-time record, summed in single precision as the report does.
struct RekordOsszegek {
  float kereset = 0;   // earnings from employment
  float egyeb = 0;     // other work income
  float jutalom = 0;   // bonuses, premiums, 13th-month pay
};
// The amounts of the results of `m`'s calculation and job entry, and of their wage-item lines: two
// working-time records of one relationship under one calculation never both take its amounts.
// `jvmSzerint` matches the wage-item lines by job entry as well (the full-time-equivalent report).
RekordOsszegek StatOsszegek(const HaviAdatok& ho, const HMIDtype& m, bool jvmSzerint);
// Whether the labour reports count the employee with the foreign workers: only a citizenship
// known to be Hungarian (its code upper-cased beginning "HU") is not foreign, so one left empty
// goes with the others, in amounts and days alike (the monthly data check names it beforehand).
bool StatKulfoldi(const std::string& allamp);
// A one-off calculation (`modszer` not 0) with no working-time record tied to it: its amounts
// count in the labour reports all the same, with no day. `naptarral` holds, sorted, the
// calculations of the month a working-time record is tied to.
bool EgyediNaptarNelkul(int32_t modszer, const Kulcs3& kulcs, const std::vector<Kulcs3>& naptarral);
// The month's one-off calculations no working time is tied to, sorted and each once; `naptarral`
// the calculations a working-time record is tied to, in any order.
std::vector<Kulcs3> EgyediekNaptarNelkul(std::vector<Kulcs3> naptarral, const std::vector<EredmenyKivonat>& kivonatok);
// The same for a month's calendars as a report keeps them (each with `ssz`, `jvssz` and
// `hanyadik`), with the calculations found by relationship.
struct NaptarNelkuliEgyediek {
  std::vector<Kulcs3> egyediek;
  KulcsIndex<Kulcs2> index;   // employee, relationship
};
template <class Naptar>
NaptarNelkuliEgyediek EgyediekNaptarakNelkul(const std::vector<Naptar>& naptarak,
                                            const std::vector<EredmenyKivonat>& kivonatok) {
  std::vector<Kulcs3> naptarral;
  naptarral.reserve(naptarak.size());
  for (const Naptar& h : naptarak) naptarral.push_back({h.ssz, h.jvssz, h.hanyadik});
  NaptarNelkuliEgyediek e{EgyediekNaptarNelkul(std::move(naptarral), kivonatok), {}};
  e.index = KulcsIndex<Kulcs2>(e.egyediek, [](const Kulcs3& k) { return Kulcs2{std::get<0>(k), std::get<1>(k)}; });
  return e;
}

// The days of the month each relationship has brought to a labour report: a relationship is one
// person however many calendars it has in the month (one tied to a one-off calculation, or one
// stored again for the normal calculation), so a day it already brought counts no second time,
// neither in the headcount nor in the hours.
class SzamoltNapok {
 public:
  // True the first time relationship (`ssz`, `jvssz`) brings day `nap` (1..31) of the month.
  bool Elso(int32_t ssz, int32_t jvssz, int nap);
  // True the first time the relationship is asked about at all.
  bool ElsoJogviszony(int32_t ssz, int32_t jvssz);

 private:
  std::unordered_map<Kulcs2, uint32_t, RecordKeyHash> napok_;  // bit `nap` - 1 per day brought
  std::unordered_map<Kulcs2, bool, RecordKeyHash> jogviszonyok_;
};

// Whether the labour reports (this one, the yearly and the detailed report) read a wage-item line
// of code `kod`: they leave every other line of the month unread. Every code their sums take
// must pass here.
bool LetszamJelentesTetele(const std::string& kod);

// The long-absence test of the monthly report: false when the employee is away more than 29
// days counting the run that closes the previous month. `elozoZaro` is that closing run.
bool HosszuTavollet(const HMIDtype& m, int elozoZaro);

// The closing runs of the previous month, one per (employee, relationship), read once: the
// run of the last normal calculation's working-time record, as the long-absence test takes it.
class ElozoHonapZaroNapok {
 public:
  ElozoHonapZaroNapok() = default;
  explicit ElozoHonapZaroNapok(const HaviAdatok& elozo);
  int Zaro(int32_t ssz, int32_t jvssz) const;

 private:
  std::unordered_map<Kulcs2, int, RecordKeyHash> zaro_;
};
// The previous month of `honap` of the data year: December of the year before for January
// (only when both its files are there), the month before otherwise. Creates nothing.
ElozoHonapZaroNapok ElozoHonapOlvasas(int honap);

// --- The gathering ---

struct StatSor {
  double a = 0;   // average headcount
  double b = 0;   // earnings from employment
  double c = 0;   // other work income
  double d = 0;   // bonuses
};

struct HaviStatEredmeny {
  std::array<StatSor, 8> sorok{};   // by category, 1 to 7
  StatSor osszes;                   // all participants
  StatSor kulfoldi;                 // foreign workers
  double fiatalIdos = 0;            // young or old
  double oraFizikai = 0, oraSzellemi = 0, oraResz = 0, oraRovid = 0, oraTulora = 0, oraOsszes = 0;
  std::vector<std::string> munkaSorok;   // the lines of "tfmunka.txt"
};

// Days of the month as the standard calendar has them (0 outside 1..12 and outside 2015).
int StatHonapNapjai(int honap);

// Gathers the month from records already read. `elozo` gives the previous month's closing runs
// (monthly report only). Records without a calculation are named through `szamfejtesNelkul`
// (employee code) and left out.
HaviStatEredmeny HaviStatSzamitas(const HaviStatOpciok& o, bool egyenerteku, const HaviAdatok& ho,
                                  const TorzsAdatok& torzs, const ElozoHonapZaroNapok& elozo,
                                  const std::string& ev, int napok,
                                  const std::function<void(int32_t)>& szamfejtesNelkul = {},
                                  const std::function<void(int)>& csik = {});

// --- The reports ---

// "Havi munkaügyi jelentés": gathers, writes "tfmunka.txt" to P/C and the print file.
void HaviStat(const HaviStatOpciok& o, const std::function<void(int)>& csik = {});
// "Egyenértékes (redukált) havi munkaügyi jelentés": the headcount in full-time equivalents.
void UjHaviStat(const HaviStatOpciok& o, const std::function<void(int)>& csik = {});

// The message for a working-time record without a calculation.
std::string SzamfejtesNelkulUzenet(int32_t ssz, bool egyenerteku);

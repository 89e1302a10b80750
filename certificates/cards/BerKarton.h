#pragma once
// The yearly wage card ("BÉRKARTON") of one relationship: who and in what job, the year's day
// counts by month, the private pension funds, the month-by-month pay, contributions and taxes with
// the earlier employers' opening amounts, and the net wage and the rental income by month.
// Printed in landscape from one value per relationship, the year's files read once for the run:
//
//   BerKartonEv ev;
//   NyomtatasKezdes();
//   for (...) BerKartonNyomt(ev.Adatok(SzemelyErtek(d, jv, munka), "2016.01.15"));
//   NyomtatasVege();
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "certificates/common/KilepoAdatok.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/Rekordok.h"

// The nine day counts of a month, in the order the card prints them: calendar days, working days
// of the standard calendar, worked, paid leave, unpaid leave and absence, sick leave, sick pay,
// other absence, not employed.
constexpr int kBerKartonNapSorok = 9;
using BerKartonHonapNapjai = std::array<int, kBerKartonNapSorok>;
using BerKartonNapok = std::array<BerKartonHonapNapjai, 12>;

// The standard month `ho` with every day not employed (the company's own month when it has one).
HMIDtype BerKartonAlapHonap(int ho);
// The month's counts from the relationship's working-time records of the month: each record's
// cells laid over `alap` (above) except the days it also marks not employed. Without records
// every day of the month counts as not employed.
BerKartonHonapNapjai BerKartonHaviNapok(const HMIDtype& alap, const std::vector<HMIDtype>& rekordok);

struct BerKartonAdatok {
  KilepoAdatok ev;       // the person, the relationship (`tagsag`), results, item lines, opening values, funds, issue date
  BerKartonNapok napok{};
};

// The card's money figures.
struct BerKartonSzamok {
  BJtype nyito;                         // the earlier employers' amounts
  std::array<BJtype, 12> havi;          // each month's results added up
  BJtype forgalom;                      // the year's turnover
  BJtype mindosszesen;                  // opening plus turnover
  std::array<double, 12> betegszTetel{};  // the sick-pay items ("90091") of each month
  double betegszTetelEv = 0;
  std::array<double, 12> netto{};       // the net wage without the rental income
  std::array<double, 12> berbeadas{};   // rental gross ("1259")
  std::array<double, 12> berbeadasAdo{};  // its 16% tax on the gross less the costs
  std::array<double, 12> berbeadasEHO{};  // its health contribution ("5112")
};
BerKartonSzamok BerKartonErtekek(const BerKartonAdatok& a);

// The eighteen amounts of a row of the money table, from a result (opening, month or total) and
// the sick-pay items that belong to it.
std::array<double, 18> BerKartonOszlopok(const BJtype& r, double betegszTetel);

// Writes the card into the open print job, ending with a page break.
void BerKartonNyomt(const BerKartonAdatok& a);

// The year's files the cards read (the local copies, refreshed first), read once for a run.
class BerKartonEv {
 public:
  BerKartonEv();
  BerKartonAdatok Adatok(const Szemely& sz, const std::string& kelte) const;

 private:
  using Kulcs = std::pair<int32_t, int32_t>;  // employee, relationship
  KilepoEv ev_;
  std::vector<std::pair<Kulcs, BerKartonNapok>> napok_;  // sorted by relationship
  std::map<std::pair<int32_t, int32_t>, std::array<std::vector<JRtype>, 12>> tetelek_;  // the lines the card shows
  BerKartonNapok nemAlkalmazott_{};  // a relationship without working-time records
};

// The cards of the relationships given, written into the open print job. A relationship whose
// employee is missing is passed over.
void BerKartonokIrasa(const std::vector<JVtype>& jogviszonyok, const std::string& kelte);
// The cards of the relationships given, one after another in one landscape job, then the preview.
void TobbKartonNyomtatas(const std::vector<JVtype>& jogviszonyok, const std::string& kelte);

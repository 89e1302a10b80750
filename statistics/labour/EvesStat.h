#pragma once
// The statistics office's yearly headcount and earnings report ("Éves létszám, kereset
// jelentés"): the average headcount, earnings, other income and bonuses of the year by category,
// the hours worked, and the empty expense rows. The gathering is a plain function over the
// year's records, so the figures are tested without printing anything.
#include <array>
#include <functional>
#include <string>

#include "statistics/common/HaviAdatok.h"
#include "statistics/labour/MunkaugyiStat.h"

struct EvesStatOpciok {
  std::string irsz;      // workplace postcode, as typed; empty selects everybody
  bool ezerFt = false;   // amounts in thousands of forints
};

// The rows of the yearly report.
enum EvesSor { kR0 = 0, kR1, kR2, kR3, kR4, kR5, kR6, kR7, kR8, kW0, kW1, kEvesSorok };

struct EvesStatEredmeny {
  std::array<StatSor, kEvesSorok> sorok{};
  StatSor technikai;
  double oraFizikai = 0, oraSzellemi = 0, oraResz = 0, oraRovid = 0, oraTulora = 0, oraOsszes = 0;
  int napok = 0;   // calendar days of the year
};

// The report row of a category of the monthly classification, or -1.
int EvesSorKategoriabol(int kategoria);

// Gathers the year. `honap(m)` gives month m's records; `napok(m)` its calendar days. A wage-item
// line whose relationship is missing while a postcode filter is set is named through `hianyzo`.
EvesStatEredmeny EvesStatSzamitas(const EvesStatOpciok& o, const TorzsAdatok& torzs,
                                  const std::function<HaviAdatok(int)>& honap,
                                  const std::function<int(int)>& napok,
                                  const std::function<void(int32_t, int32_t)>& hianyzo = {},
                                  const std::function<void(int)>& csik = {});

// The message for a wage-item line without its relationship.
std::string HianyzoJogviszonyUzenet(int32_t ssz, int32_t jvssz);

// Gathers the data year and writes the print file.
void EvesStat(const EvesStatOpciok& o, const std::function<void(int)>& csik = {});

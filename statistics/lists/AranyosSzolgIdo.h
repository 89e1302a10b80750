#pragma once
// "Arányos szolgálati idő tábla": per relationship the days it lasted within the year, the pension
// insurance base of its normal calculations, the minimum wage due for the same calculations (less
// the days outside the relationship), their ratio and the service days in that proportion.
// Part-time relationships (by their job entry at the end of the year) and those with any base are
// listed.
#include <cstddef>
#include <functional>
#include <vector>

#include "statistics/common/HaviAdatok.h"

struct AranyosSor {
  const JVtype* jogviszony = nullptr;
  const DolgozoKivonat* dolgozo = nullptr;   // none: the name prints empty
  int napok = 0;                           // days within the year, both ends counted
  double alap = 0;                         // pension insurance base of the normal calculations
  double minber = 0;                       // the minimum wage due for the same calculations
  double arany = 0;                        // base / minimum wage, capped at 1
  double szolgNap = 0;                     // service days, at most `napok`
  bool listazando = false;
};

// One slot per relationship in file order (simplified employment has none listed), so that the
// printout closes its pages where the relationship file says.
struct AranyosEredmeny {
  AranyosEredmeny() = default;
  AranyosEredmeny(AranyosEredmeny&&) = default;
  AranyosEredmeny(const AranyosEredmeny&) = delete;   // the rows point into `torzs`
  TorzsAdatok torzs;
  std::vector<AranyosSor> sorok;
};

AranyosEredmeny AranyosGyujtes(const std::function<void(int)>& allas = {});
// Into the print file, already started.
void AranyosNyomtatas(const AranyosEredmeny& e, double lapsor);
// The whole list into a print file it starts and ends; the preview is the caller's.
void AranyosSzolgalatiIdo(const std::function<void(int)>& allas = {});

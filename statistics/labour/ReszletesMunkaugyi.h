#pragma once
// "Részletes munkaügyi jelentés": one landscape line per relationship over a range of months,
// in the seven employment categories, with group totals and the period's grand total. The
// category comes from the job entry in force in the range's last month.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "statistics/common/HaviAdatok.h"

struct ReszletesOpciok {
  int kezdHo = 1, vegeHo = 1;
  std::string kezdNev, vegeNev;   // the month names as the dialog shows them
  std::string irsz;               // workplace postcode prefix
  std::string ktsgHely;           // cost-centre prefix
  std::string datum;              // printed in the heading
};

// Category 1-7 of a relationship by its job entry and kind, 0 when none (kinds 16 and 19 never).
// A short-hours relationship of the outworker and casual kinds is "Állományba nem tartozó" only.
int ReszletesKategoria(const JVMtype& munka, int32_t jelleg);

struct ReszletesSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev, ktsgHely, feor, allamp, belep;
  double kereset = 0, egyeb = 0, jutalom = 0, ora = 0, tulora = 0;
};

// The lines of each category (index 1-7), in the order of the relationship file.
std::array<std::vector<ReszletesSor>, 8> ReszletesGyujtes(const ReszletesOpciok& o, const TorzsAdatok& torzs,
                                                          const std::function<HaviAdatok(int)>& honap,
                                                          const std::function<void(int)>& csik = {});

// Gathers the range of the data year and writes the landscape print file.
void ReszletezoNyomt(const ReszletesOpciok& o, const std::function<void(int)>& csik = {});

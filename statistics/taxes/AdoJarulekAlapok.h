#pragma once
// "Adóalap és járulékalapok, ill. adók és járulékok összesítője": per relationship, the sums over
// a period of months of six pairs of base and amount from the recorded payroll results, with the
// running totals at the foot of every page (landscape).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "payroll/Rekordok.h"
#include "statistics/common/HaviAdatok.h"

// The six pairs, base then amount: employer's income tax, payer's income tax, social
// contribution tax, employee pension contribution, vocational training contribution, employee
// health and labour-market contributions.
inline constexpr int kAesJOszlopok = 12;
using AesJOsszegek = std::array<double, kAesJOszlopok>;

// What one result record adds to its relationship's sums.
AesJOsszegek AesJEredmenyOsszegei(const BJtype& r);

struct AesJSor {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  std::string nev;
  AesJOsszegek osszegek{};
};

// The relationships of `torzs` in employee and relationship serial order, each with the sums of
// its results in `honapok`; a relationship whose sums are all 0 is left out. A relationship
// whose employee record is missing is reported through `hianyzo` and skipped.
std::vector<AesJSor> AesJGyujtes(const TorzsAdatok& torzs, const std::vector<HaviAdatok>& honapok,
                                 const std::function<void(int32_t ssz)>& hianyzo,
                                 const std::function<void(int)>& csik = {});

// The message of a relationship whose employee is missing.
std::string AesJHianyzoDolgozo(int32_t ssz);

struct AesJOpciok {
  int kezd = 1;   // month numbers; 0 is "Válasszon!" and reads month 00
  int vege = 12;
  std::string kezdSzoveg = "Január";   // as the month lists show them
  std::string vegeSzoveg = "December";
};

// Reads the year's files, writes the print file (nothing when there is no relationship at all).
void AesJTabla(const AesJOpciok& o, const std::function<void(int)>& csik = {});

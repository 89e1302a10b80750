#pragma once
// The recorded payroll results by month, over as many years as a certificate's months reach
// back, for one employee or for everyone: each year is read once, the data year from its local
// copies and every other year from its own folder in the working folder. A year whose folder or
// month file does not exist holds no results: nothing is created and nothing is waited for.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "payroll/Rekordok.h"

// A month of a certificate's window.
struct Honap {
  int ev = 0;
  int ho = 0;  // 1..12
  // "yyyy.mm", as the dates of the records begin.
  std::string Szoveg() const;
  // The month before.
  Honap Elozo() const;
};
// The month of a date text yyyy.mm.dd (or of a year text alone: month 0); 0 for what is no number.
Honap DatumHonap(const std::string& datum);

class HaviEredmenyek {
 public:
  // The results of employee `csak`, or of everyone.
  explicit HaviEredmenyek(std::optional<int32_t> csak = std::nullopt) : csak_(csak) {}
  // The employee's results of the month, read with the rest of its year at the first call.
  const std::vector<BJtype>& Eredmenyei(int32_t ssz, const Honap& h);

 private:
  using Ev = std::unordered_map<int32_t, std::array<std::vector<BJtype>, 12>>;
  std::optional<int32_t> csak_;
  std::map<int, Ev> evek_;
};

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
#include <vector>

#include "core/files/DolgozoRekordHelyek.h"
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
  explicit HaviEredmenyek(std::optional<int32_t> csak = std::nullopt);
  ~HaviEredmenyek();
  HaviEredmenyek(HaviEredmenyek&&) noexcept;
  HaviEredmenyek& operator=(HaviEredmenyek&&) noexcept;
  // The employee's results of the month. For one employee his year is read at its first call;
  // for everyone only where each employee's records lie is kept of a year, and an employee's
  // month is read when asked: what is returned holds until another employee's results are asked.
  const std::vector<BJtype>& Eredmenyei(int32_t ssz, const Honap& h);

 private:
  using Honapjai = std::array<std::vector<BJtype>, 12>;
  // A year of everyone's month files, opened at its first call (a missing one holds nothing).
  struct EvHelyei {
    std::vector<std::optional<DolgozoRekordHelyek>> honapok;  // months 1..12
  };
  std::optional<int32_t> csak_;
  std::map<int, Honapjai> evek_;  // the one employee's years
  std::map<int, EvHelyei> helyek_;  // everyone's years
  // The months of the employee last asked, by year; a month is read at its first call.
  int32_t aktualis_ = 0;
  std::map<int, std::pair<std::array<bool, 12>, Honapjai>> aktualisEvei_;
};

#pragma once
// The recorded payroll results of one employee by month, over as many years as a certificate's
// months reach back: the data year from its local copies, read once, and every other year from
// its own folder in the working folder. A year whose folder or month file does not exist holds
// no results: nothing is created and nothing is waited for.
#include <array>
#include <cstdint>
#include <map>
#include <string>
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

class HaviEredmenyek {
 public:
  explicit HaviEredmenyek(int32_t ssz) : ssz_(ssz) {}
  // The employee's results of the month, read with the rest of its year at the first call.
  const std::vector<BJtype>& Eredmenyei(const Honap& h);

 private:
  int32_t ssz_;
  std::map<int, std::array<std::vector<BJtype>, 12>> evek_;
};

#pragma once
// The garnishment and maintenance deductions the recorded calculations made (the company's
// movement file), filtered by employee and month, as the lines of a read-only list.
#include <cstdint>
#include <string>
#include <vector>

#include "payroll/Rekordok.h"

extern const char* const kTartasMozgasFejsor;

struct TartasMozgasSzuro {
  int32_t ssz = 0;  // employee code; 0 everybody
  int honap = 0;    // 1..12; 0 every month (of every year the file holds)
};

bool TKMmegfelelo(const TKMtype& m, const TartasMozgasSzuro& sz);

// One line per movement that passes the filter, in file order, ending in its record number.
// The names come from `dolgozokUt` (the year's employees, a movement of someone not there gets
// an empty name).
std::vector<std::string> TartasMozgasSorok(const TartasMozgasSzuro& sz, const std::string& dolgozokUt);

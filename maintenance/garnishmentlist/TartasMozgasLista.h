#pragma once
// The garnishment and maintenance deductions the recorded calculations made (the company's
// movement file), and on a development installation their splits by beneficiary (the payroll's
// TKBA<year>.DTA), filtered by employee and month, as the lines of a list.
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

extern const char* const kTartasMozgasFejsor;
extern const char* const kTartasBontasFejsor;

struct TartasMozgasSzuro {
  int32_t ssz = 0;  // employee code; 0 everybody
  int honap = 0;    // 1..12; 0 every month (of every year the file holds)
};

bool TKMmegfelelo(const TKMtype& m, const TartasMozgasSzuro& sz);

// The lines of a list and the records they show, in file order: a line ends in its record's
// number, and the record is the key a delete finds it again by.
template <class R>
struct TartasLista {
  std::vector<std::string> sorok;
  std::vector<R> rekordok;
};

// One line per movement that passes the filter, in file order, ending in its record number.
// The names come from `dolgozokUt` (the year's employees, a movement of someone not there gets
// an empty name).
TartasLista<TKMtype> TartasMozgasLista(const TartasMozgasSzuro& sz, const std::string& dolgozokUt);
std::vector<std::string> TartasMozgasSorok(const TartasMozgasSzuro& sz, const std::string& dolgozokUt);
// The same for the splits of the recorded calculations, with the beneficiary's name.
TartasLista<TKBtype> TartasBontasLista(const TartasMozgasSzuro& sz, const std::string& dolgozokUt);

// Removes record `n` of the movement file (or of the splits), found again by its bytes when the
// file has changed since it was listed; false, and nothing removed, when it is gone.
bool TartasMozgasTorles(int64_t n, const TKMtype& m);
bool TartasBontasTorles(int64_t n, const TKBtype& b);

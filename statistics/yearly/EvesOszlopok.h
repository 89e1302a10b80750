#pragma once
// The columns the yearly tables share: an identification part of 29 characters (serial,
// relationship, name), the twelve months and the year. A row after the first line of a
// relationship puts its label in the identification part.
#include <array>
#include <string>
#include <vector>

#include "core/print/Tablazat.h"

using Ev13 = std::array<double, 13>;   // months 1-12, then the year
inline constexpr int kEvOszlop = 12;

inline double HonapokOsszege(const Ev13& s) {
  double o = 0;
  for (int m = 0; m < 12; ++m) o += s[m];
  return o;
}

std::vector<Oszlop> EvesOszlopok();
// The relationship's first line: serial, relationship, the 20-character name, the months, the year.
std::vector<Ertek> EvesElsoSor(int ssz, int jvssz, const std::string& nev, const Ev13& s);
// A further line: `cimke` padded to the identification part.
std::vector<Ertek> EvesCimkesSor(const std::string& cimke, const Ev13& s);
// The standard column heading and the 147-character rule under it.
const std::string& EvesFejSor();
const std::string& EvesVonal();

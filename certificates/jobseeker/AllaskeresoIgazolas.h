#pragma once
// "Igazolólap az álláskeresési járadék és az álláskeresési segély megállapításához": the leaver's
// data for the labour office, with the figures the operator confirmed in the data window.
#include <array>
#include <string>

#include "certificates/common/KilepoAdatok.h"

// The data window's fields, as typed.
struct AllaskeresoMezok {
  std::string kezdonap;
  std::string jarAlap;
  std::string honapszam;
  std::string munkakor6, feor6;
  std::array<std::string, 6> szabadsag;  // a), b), c): start and end
  std::string alapber;
};

// Writes `peldany` copies into the open print file.
void AllaskeresesiIgNyomt(const KilepoAdatok& a, const AllaskeresoMezok& m, int peldany);

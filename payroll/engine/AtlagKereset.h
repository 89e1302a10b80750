#pragma once
// The daily average earnings sick pay is based on: four candidates side by side (the previous
// calendar year, the six months before the entitlement, the contractual wage when there is no
// history, the average already used for sick pay this year) and the one the rules choose. Only
// reads the month files: a missing year folder or month file counts as a month without data.
#include <array>
#include <string>

#include "payroll/engine/SzamfejtesKornyezet.h"

struct AtlagHonap {
  std::string ev;           // year text of the folder the month is read from
  int honap = 0;
  double jovedelem = 0;     // health-insurance contribution bases
  double napok = 0;         // insured days
};

struct AtlagKeresetJeloltek {
  std::string jogNap;        // first sick-pay day of the month, yyyy.mm.dd; empty when none
  std::string elozoEvKezdet; // 1 January of the previous year
  double elozoEvNapok = 0, elozoEvJovedelem = 0, elozoEvAtlag = 0;
  std::string kezdet180;     // first day of the oldest month with a result
  std::array<AtlagHonap, 6> honapok;  // oldest first
  double napok180 = 0, jovedelem180 = 0, atlag180 = 0;
  double nincsJovedelem = 0, nincsAtlag = 0;
  double voltTappenz = 0;
  int valasztott = 0;        // 1 previous year, 2 six months, 3 no history, 4 earlier sick pay
  double napiAtlag = 0;      // the chosen row's average
};

// The entitlement's first day: the first sick-pay cell of the month's working time.
std::string JogosultsagKezdete(const HMIDtype& munkaido, int honap);
// The six months before the entitlement `jogNap`, oldest first. Without an entitlement the six
// months before the calculation month `honap`.
std::array<AtlagHonap, 6> ReferenciaHonapok(const std::string& jogNap, int honap);

// Every candidate of the calculation's relationship and month, and the choice.
AtlagKeresetJeloltek AtlagKeresetSzamitas(const SzamfejtesKornyezet& k);

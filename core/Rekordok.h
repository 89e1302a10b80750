#pragma once
// Record types of the application core.
#include <array>
#include <cstdint>
#include <string>

#include "core/Record.h"

// One company of the company register ("SVX5_CEGEK.DTA" and its companions), 235 bytes.
struct PELTAtype : rec::Record<PELTAtype, 235> {
  int32_t ssz = 0;
  int32_t cegkod = 0;
  std::string nev;
  std::string orszag;
  std::string irsz;
  std::string varos;
  std::string cim;
  std::string adosz;
  std::string konyvt;
  int32_t status = 0;
  static const rec::Layout<PELTAtype>& layout();
};

// Employee numbering of the company year ("SSZCONF.DTA", one record): the next employee code
// and eighteen reserved integers.
struct SSZCONFtype : rec::Record<SSZCONFtype, 76> {
  int32_t kovetkezo = 0;
  std::array<int32_t, 18> tartalek{};
  static const rec::Layout<SSZCONFtype>& layout();
};

#pragma once
// The company register's changes as its window makes them, for the register's tests: the company
// of a list line (as the list was read) named by its folder, a change over the company as read.
#include <string>

#include "core/company/CegRegiszter.h"

namespace kit {

inline std::string ModositasAblakbol(const CegAdatok& be) {
  OlvasottRekord<PELTAtype> o;
  PELTAtype ceg;
  if (const int n = KonyvtarKereses(be.konyvt); n >= 0) PELTAinput(n, ceg);
  o.Olvasva(ceg);
  std::string uzenet;
  CegModositas(be, o, uzenet);
  return uzenet;
}
inline std::string SorKonyvtara(int sor) {
  const auto cegek = MindenCeg();
  return sor >= 0 && sor < static_cast<int>(cegek.size()) ? cegek[static_cast<size_t>(sor)].konyvt : std::string();
}
inline int TorlesSorbol(int sor) { return CegTorles(sor, SorKonyvtara(sor)); }
inline int MozgatasSorbol(int sor, int irany) { return CegMozgatas(sor, irany, SorKonyvtara(sor)); }

}  // namespace kit

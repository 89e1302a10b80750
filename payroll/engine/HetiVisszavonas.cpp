#include "payroll/engine/HetiVisszavonas.h"

#include "core/text/QFuggvenyekUnit.h"

double HetiElolegNetto(double elszamolt, double adojarulek, double levonas) {
  return elszamolt - adojarulek - levonas;
}

std::vector<size_t> HetiVisszavonasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg) {
  std::vector<size_t> valtozott;
  double q = Kerekit(0, osszeg);
  for (size_t i = 0; i < tetelek.size() && q > 0; ++i) {
    HetiVisszavonasAllapot& t = tetelek[i];
    // A negative open amount would raise what is left to take and push the item below 0.
    const double nyitott = t.netto - t.visszavont;
    if (Kerekit(0, t.netto) == Kerekit(0, t.visszavont) || nyitott <= 0) continue;
    if (nyitott > q) {
      t.visszavont += q;
      q = 0;
    } else {
      q -= nyitott;
      t.visszavont = t.netto;
    }
    valtozott.push_back(i);
  }
  return valtozott;
}

std::vector<size_t> HetiVisszaadasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg) {
  std::vector<size_t> valtozott;
  double q = Kerekit(0, osszeg);
  for (size_t i = tetelek.size(); i-- > 0 && q > 0;) {
    HetiVisszavonasAllapot& t = tetelek[i];
    if (Kerekit(0, t.visszavont) <= 0) continue;
    if (q >= Kerekit(0, t.visszavont)) {
      q -= t.visszavont;
      t.visszavont = 0;
    } else {
      t.visszavont -= q;
      q = 0;
    }
    valtozott.push_back(i);
  }
  return valtozott;
}

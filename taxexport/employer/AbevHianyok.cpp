#include "taxexport/employer/AbevHianyok.h"

#include "core/text/QFuggvenyekUnit.h"

std::vector<std::string> AbevHianyzoAdatok(const ABEVCONFtype& a) {
  std::vector<std::string> hianyok;
  // The blank template of the masked edit is no tax number either.
  if (Levag(a.adoszam).empty() || a.adoszam == "        - -  ") hianyok.push_back("Adószám");
  if (Levag(a.cegnev).empty() && Levag(a.vez_nev1 + a.ker_nev1).empty()) hianyok.push_back("Adózó / Cég neve");
  return hianyok;
}

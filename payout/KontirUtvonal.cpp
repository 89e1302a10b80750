#include "payout/KontirUtvonal.h"

#include "core/runtime/RunState.h"
#include "core/files/SzovegFajl.h"

void KontirUtvonalBeolvasas(std::string& utvonal) {
  std::string sor;
  if (ElsoSorOlvasas(CegFajl("ZRMUTV.TXT"), sor) == 0) {
    utvonal = sor;
    return;
  }
  utvonal = CegUtvonal() + "/";
}

#include "taxexport/AdatFajlok.h"

#include "core/RunState.h"

ABEVCONFtype ABEVCONFrek;
RecordFile ABEVCONFfile(ABEVCONFtype::kSize);

namespace {
const bool kReset = [] {
  AllapotVisszaallitoRegisztral([] {
    ABEVCONFrek = ABEVCONFtype{};
    ABEVCONFfile.Assign({});
  });
  return true;
}();
}  // namespace

void ABEVCONFalapertek() { ABEVCONFrek = ABEVCONFtype{}; }

void ABEVCONFnyitas() { BeallitasFajlNyitas(ABEVCONFfile, ABEVCONFrek, ABEVCONFalapertek); }

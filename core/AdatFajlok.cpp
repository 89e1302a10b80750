/*
 * Holds the shared SSZCONF record and its file, registers a callback that resets both, and
 * supplies the default record for a newly created file.
 */
#include "core/AdatFajlok.h"

#include "core/RunState.h"

SSZCONFtype SSZCONFrek;
RecordFile SSZCONFfile(SSZCONFtype::kSize);

namespace {
const bool kReset = [] {
  AllapotVisszaallitoRegisztral([] {
    SSZCONFrek = SSZCONFtype{};
    SSZCONFfile.Assign({});
  });
  return true;
}();
}  // namespace

void SSZCONFalapertek() {
  SSZCONFrek = SSZCONFtype{};
  SSZCONFrek.kovetkezo = 1;
  SSZCONFrek.tartalek.fill(1);
}

void SSZCONFnyitas() { BeallitasFajlNyitas(SSZCONFfile, SSZCONFrek, SSZCONFalapertek); }

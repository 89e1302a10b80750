#include "taxexport/AdatFajlok.h"

#include "core/files/OpenForBlock.h"
#include "masterdata/Rekordok.h"
#include "core/runtime/RunState.h"

ABEVCONFtype ABEVCONFrek;
RecordFile ABEVCONFfile(ABEVCONFtype::kSize);

namespace {
const bool kReset = [] {
  RegisterStateReset([] {
    ABEVCONFrek = ABEVCONFtype{};
    ABEVCONFfile.Assign({});
  });
  return true;
}();
}  // namespace

void ABEVCONFalapertek() { ABEVCONFrek = ABEVCONFtype{}; }

void ABEVCONFnyitas() { OpenSettingsFile(ABEVCONFfile, ABEVCONFrek, ABEVCONFalapertek); }

void ABEVCONFbeolvasas() {
  ABEVCONFfile.Assign(EvFajl("ABEVCONF.DTA"));
  ABEVCONFnyitas();
  OpenForBlock nyitva(ABEVCONFfile);
  ABEVCONFfile.Read(ABEVCONFrek);
  nyitva.Close();
}

// The tax exports' files in the data-file catalogue.
const AdatFajl kABEVCONFfajl{"ABEVCONF.DTA", ABEVCONFtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
// The employer's activity dates beside the returns' employer data: one per company, every year.
const AdatFajl kTevDatumFajl{"tevdatum.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
// The export window's relationship list, rebuilt whenever the window fills it.
const AdatFajl kJOGVISZMfajl{"JOGVISZM.DTA", JVtype::kSize, Szint::HelyiEv, Idoszak::Eves, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({
    &kJOGVISZMfajl,
    &kABEVCONFfajl,
    &kTevDatumFajl,
});
}  // namespace

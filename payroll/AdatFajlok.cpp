#include "payroll/AdatFajlok.h"

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"

TKMtype TARTKOTMOZGrek;
RecordFile TARTKOTMOZGfile(TKMtype::kSize);
BJtype BERJrek;
BJtype BERJ2rek;
RecordFile BERJfile(BJtype::kSize);
HMIDtype HMIDrek;
RecordFile HMIDfile(HMIDtype::kSize);

namespace {
const bool kReset = [] {
  RegisterStateReset([] {
    TARTKOTMOZGrek = TKMtype{};
    TARTKOTMOZGfile.Assign({});
    BERJrek = BJtype{};
    BERJ2rek = BJtype{};
    BERJfile.Assign({});
    HMIDrek = HMIDtype{};
    HMIDfile.Assign({});
  });
  return true;
}();
}  // namespace

void BJalapertek(BJtype& r) {
  r = BJtype{};
  r.efkezd = "00";
  r.efvege = "00";
  r.kifizdat = UresDatum;
  r.zdatum = UresDatum;
  r.ures1 = UresDatum;
}

void TARTKOTMOZGnyitas() { OpenOrCreate(TARTKOTMOZGfile); }

void BERJalapertek() { BJalapertek(BERJrek); }
void BERJ2alapertek() { BJalapertek(BERJ2rek); }
void BERJnyitas() { OpenOrCreate(BERJfile); }
void BERJcsere(int64_t a, int64_t b) { RekordCsere(BERJfile, a, b); }

void HMIDalapertek() {
  HMIDtype& r = HMIDrek;
  r.ssz = r.jvssz = r.JVMssz = r.hanyadik = r.munkanap = r.ures1 = 0;
  r.nap.fill(0);
  r.tipus.fill(0);
  r.napszamlalo.fill(0);
}
void HMIDnyitas() { OpenOrCreate(HMIDfile); }

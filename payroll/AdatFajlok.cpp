#include "payroll/AdatFajlok.h"

#include "core/files/RekordMuveletek.h"
#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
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
  r.alapminimum = UresDatum;
}

void TARTKOTMOZGnyitas() { OpenOrCreate(TARTKOTMOZGfile); }

void BERJalapertek() { BJalapertek(BERJrek); }
void BERJ2alapertek() { BJalapertek(BERJ2rek); }
void BERJnyitas() { OpenOrCreate(BERJfile); }
void BERJcsere(int64_t a, int64_t b) {
  // Both records are read and written back: a save of either in between would be wiped.
  RekordIrasLepes lepes(BERJfile);
  RekordCsere(BERJfile, a, b);
}

void HMIDalapertek() {
  HMIDtype& r = HMIDrek;
  r.ssz = r.jvssz = r.JVMssz = r.hanyadik = r.munkanap = r.ures1 = 0;
  r.nap.fill(0);
  r.tipus.fill(0);
  r.napszamlalo.fill(0);
}
void HMIDnyitas() { OpenOrCreate(HMIDfile); }

// The payroll's files in the data-file catalogue.
const AdatFajl kTARTKOTMOZGfajl{"TARTKOTMOZG.DTA", TKMtype::kSize, Szint::Ceg, Idoszak::Allando, kHelyiMasolat, true};
const AdatFajl kTARTKMfajl{"TARTKM.DTA", TKMtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kBERJfajl{"BERJ{ho}.DTA", BJtype::kSize, Szint::Ev, Idoszak::Havi, kHelyiMasolat, true};
const AdatFajl kBERDfajl{"BERD{ho}.DTA", JRtype::kSize, Szint::Ev, Idoszak::Havi, kHelyiMasolat, true};
const AdatFajl kTBRJfajl{"TBRJ{ho}.DTA", BJtype::kSize, Szint::Ev, Idoszak::Havi, kCsakHelyben, true};
const AdatFajl kTBRDfajl{"TBRD{ho}.DTA", JRtype::kSize, Szint::Ev, Idoszak::Havi, kCsakHelyben, true};
const AdatFajl kHMIDfajl{"HMID{ho}.DTA", HMIDtype::kSize, Szint::Ev, Idoszak::Havi, kHelyiMasolat, true};
const AdatFajl kTHMIfajl{"THMI{ho}.DTA", HMIDtype::kSize, Szint::Ev, Idoszak::Havi, kCsakHelyben, true};

namespace {
const std::initializer_list<const AdatFajl*> kSzamfejtesFajljai = {
    &kTARTKOTMOZGfajl,
    &kTARTKMfajl,
    &kBERJfajl,
    &kBERDfajl,
    &kTBRJfajl,
    &kTBRDfajl,
    &kHMIDfajl,
    &kTHMIfajl,
};
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa(kSzamfejtesFajljai);
// Calculations, their working time and garnishment movements: the usage log holds the deletion of
// a calculation, which says so itself, and nothing else of them.
const bool kNaplonKivuliSzamfejtes = NaplonKivuliFajlokRegisztralasa(kSzamfejtesFajljai);
}  // namespace

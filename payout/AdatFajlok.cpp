#include "payout/AdatFajlok.h"

#include "core/runtime/RunState.h"
#include "core/files/Rekordok.h"

KONTtype KONTrek;
RecordFile KONTfile(KONTtype::kSize);
UTALtype UTALrek;
RecordFile UTALfile(UTALtype::kSize);
HBtype HETIBERrek;
RecordFile HETIBERfile(HBtype::kSize);

namespace {
const bool kReset = [] {
  RegisterStateReset([] {
    KONTrek = KONTtype{};
    KONTfile.Assign({});
    UTALrek = UTALtype{};
    UTALfile.Assign({});
    HETIBERrek = HBtype{};
    HETIBERfile.Assign({});
  });
  return true;
}();
}  // namespace

void KONTalapertek() { KONTrek = KONTtype{}; }

void KONTnyitas() {
  // These two openers keep the open result to themselves, not in the program-wide IOEredmeny.
  int eredmeny = 0;
  OpenOrCreate(KONTfile, eredmeny);
  SeedFromCentralFile(KONTfile, WFajl("KONT" + AdatEv + ".DTA"));
}

void UTALalapertek() {
  UTALrek = UTALtype{};
  UTALrek.szamla = UresSzamla;
}

void UTALnyitas() {
  int eredmeny = 0;
  OpenOrCreate(UTALfile, eredmeny);
}

void HETIBERalapertek() {
  HETIBERrek = HBtype{};
  HETIBERrek.datum = UresDatum;
  HETIBERrek.vvdatum = UresDatum;
}

void HETIBERnyitas() { OpenOrCreate(HETIBERfile); }

#include "payout/AdatFajlok.h"

#include "core/RunState.h"
#include "core/Rekordok.h"

KONTtype KONTrek;
RecordFile KONTfile(KONTtype::kSize);
UTALtype UTALrek;
RecordFile UTALfile(UTALtype::kSize);
HBtype HETIBERrek;
RecordFile HETIBERfile(HBtype::kSize);

namespace {
const bool kReset = [] {
  AllapotVisszaallitoRegisztral([] {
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
  NyitasVagyLetrehozas(KONTfile, eredmeny);
  KozpontiFajlbolToltes(KONTfile, WFajl("KONT" + AdatEv + ".DTA"));
}

void UTALalapertek() {
  UTALrek = UTALtype{};
  UTALrek.szamla = UresSzamla;
}

void UTALnyitas() {
  int eredmeny = 0;
  NyitasVagyLetrehozas(UTALfile, eredmeny);
}

void HETIBERalapertek() {
  HETIBERrek = HBtype{};
  HETIBERrek.datum = UresDatum;
  HETIBERrek.vvdatum = UresDatum;
}

void HETIBERnyitas() { NyitasVagyLetrehozas(HETIBERfile); }

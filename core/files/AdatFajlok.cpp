#include "core/files/AdatFajlok.h"

#include <algorithm>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"

// The chosen company's register record; declared with the run state, which names it.
PELTAtype PELTArek;
ULSTtype ULSTrek;
RecordFile ULSTfile(ULSTtype::kSize);
JLSTtype JLSTrek;
RecordFile JLSTfile(JLSTtype::kSize);
HNtype HNrek;
RecordFile HNfile(HNtype::kSize);
NYCONFtype NYCONFrek;
RecordFile NYCONFfile(NYCONFtype::kSize);
CONFIGtype CONFIGrek;
RecordFile CONFIGfile(CONFIGtype::kSize);
SSZCONFtype SSZCONFrek;
RecordFile SSZCONFfile(SSZCONFtype::kSize);
KIESOMUNtype KIESOMUNrek;
RecordFile KIESOMUNfile(KIESOMUNtype::kSize);

namespace {
// The office's operators and their rights, in the working folder for every company.
const AdatFajl kULSTfajl{"ULST.DTA", ULSTtype::kSize, Szint::Munka, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kJLSTfajl{"JLST.DTA", JLSTtype::kSize, Szint::Munka, Idoszak::Allando, kCsakHelyben, false};
const bool kIrodaiFajlok = AdatFajlokRegisztralasa({&kULSTfajl, &kJLSTfajl});

const bool kReset = [] {
  RegisterStateReset([] {
    PELTArek = {};
    ULSTrek = {};
    JLSTrek = {};
    HNrek = {};
    NYCONFrek = {};
    CONFIGrek = {};
    SSZCONFrek = {};
    KIESOMUNrek = {};
    for (RecordFile* f : {&ULSTfile, &JLSTfile, &HNfile, &NYCONFfile, &CONFIGfile, &SSZCONFfile, &KIESOMUNfile})
      f->Assign({});
  });
  return true;
}();
}  // namespace

// The operator files keep the result of their open attempt to themselves, so a log or a settings
// open in between cannot be confused with theirs.
void ULSTnyitas() {
  ULSTfile.Assign(WFajl("ULST.DTA"));
  int eredmeny = 0;
  OpenOrCreate(ULSTfile, eredmeny);
}

void JLSTnyitas() {
  JLSTfile.Assign(WFajl("JLST.DTA"));
  int eredmeny = 0;
  OpenOrCreate(JLSTfile, eredmeny);
}

// The log follows the working date, not the computer's clock: a working date set back into an
// earlier month writes into that month's log.
void HNnyitas() {
  std::string ev = MunkaDatum.substr(0, 4);
  std::string ho = MunkaDatum.size() >= 7 ? MunkaDatum.substr(5, 2) : std::string();
  HNfile.Assign(WFajl("HN" + ev + ho + ".dta"));
  OpenOrCreate(HNfile);
}

void NYCONFalapertek() {
  NYCONFrek = NYCONFtype{};
  NYCONFrek.ures8 = 130;
  NYCONFrek.normalMeret = 11;
  NYCONFrek.kozepMeret = 9;
  NYCONFrek.kisMeret = 7;
  NYCONFrek.nagyMeret = 22;
  NYCONFrek.Maxsor = 56;
}

void NYCONFnyitas() { OpenSettingsFile(NYCONFfile, NYCONFrek, NYCONFalapertek); }

void CONFIGalapertek() {
  CONFIGrek = CONFIGtype{};
  CONFIGrek.ures20 = true;
  CONFIGrek.szakkny = true;
  CONFIGrek.cafszja = true;
  CONFIGrek.vanszak = true;
  CONFIGrek.tanmido = true;
  CONFIGrek.sugas = true;
}

void CONFIGnyitas() { OpenSettingsFile(CONFIGfile, CONFIGrek, CONFIGalapertek); }

void SSZCONFalapertek() {
  SSZCONFrek = SSZCONFtype{};
  SSZCONFrek.kovetkezo = 1;
  SSZCONFrek.tartalek.fill(1);
}

void SSZCONFnyitas() { OpenSettingsFile(SSZCONFfile, SSZCONFrek, SSZCONFalapertek); }

int32_t SSZCONFkovetkezo(int32_t legalabb) {
  // Two workstations adding an employee at once must not get the same number.
  ExclusiveLock zar(LockFolderFor(SSZCONFfile.Path()));
  SSZCONFnyitas();
  OpenForBlock nyitva(SSZCONFfile);
  SSZCONFfile.Seek(0);
  SSZCONFfile.Read(SSZCONFrek);
  const int32_t kod = std::max(SSZCONFrek.kovetkezo, legalabb);
  SSZCONFrek.kovetkezo = kod + 1;
  SSZCONFfile.Seek(0);
  SSZCONFfile.Write(SSZCONFrek);
  nyitva.Close();
  return kod;
}

void KIESOMUNnyitas() { OpenOrCreate(KIESOMUNfile); }

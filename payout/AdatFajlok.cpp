#include "payout/AdatFajlok.h"

#include "core/runtime/RunState.h"
#include "core/files/Rekordok.h"
#include "payout/FeladasMegorzes.h"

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

// The payout's files in the data-file catalogue.
const AdatFajl kKONTfajl{"KONT{ev}.DTA", KONTtype::kSize, Szint::Ev, Idoszak::Eves, kKozpontiMinta | kHelyiMasolat, true};
const AdatFajl kUTALfajl{"UTAL{ev}.DTA", UTALtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kHETIBERfajl{"HETIBER.DTA", HBtype::kSize, Szint::Ev, Idoszak::Eves, kHelyiMasolat, true};
// The highest serial each relationship's weekly items were given: a serial is never given twice.
const AdatFajl kHETISZAMfajl{"HETISZAM.DTA", HSZtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kKONTIROZfajl{"KONTIROZ.DTA", KONTIROZtype::kSize, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kUTALDTfajl{"utalasdt.dta", UTALDTtype::kSize, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
// The month's transfer list and its spreadsheet twin, written by the transfer run for the bank export.
const AdatFajl kBankExpFajl{"bankexpf.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kExcelExpFajl{"excelexp.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kBankTelephelyFajl{"bank_exp_tazon.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
// The bank export's sender account, one line as its field shows it.
const AdatFajl kKuldoSzamlaFajl{"utal_bsz.dta", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
// The weekly items the weekly bank export has sent, and when: a run over a range already sent
// names them before it sends them again.
const AdatFajl kHetiFeladasFajl{"HETIUTAL.TXT", 0, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
// Which monthly bank batch (its header file, folder and all) paid which month: a later batch of the
// month names the items an earlier one already sends.
const AdatFajl kHaviFeladasFajl{"HAVIUTAL.TXT", 0, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};

namespace {
const std::initializer_list<const AdatFajl*> kKifizetesFajljai = {
    &kBankExpFajl,
    &kExcelExpFajl,
    &kBankTelephelyFajl,
    &kKuldoSzamlaFajl,
    &kHetiFeladasFajl,
    &kHaviFeladasFajl,
    &kKONTfajl,
    &kUTALfajl,
    &kHETIBERfajl,
    &kHETISZAMfajl,
    &kKONTIROZfajl,
    &kUTALDTfajl,
};
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa(kKifizetesFajljai);
// What the payout records and sends is none of the usage log's.
const bool kNaplonKivuliKifizetes = NaplonKivuliFajlokRegisztralasa(kKifizetesFajljai);
// What these files record of money that left the company stays across a restore.
const bool kMegorzesRegisztralva = MegorzendoFajlokRegisztralasa(
    KifizetesiMegorzendok(kHaviFeladasFajl, kHetiFeladasFajl, kHETIBERfajl, kHETISZAMfajl, kUTALfajl));
}  // namespace

// The core names the shipped posting rules without knowing their record type.
static_assert(kKozpontiKONTfajl.rekordMeret == KONTtype::kSize);

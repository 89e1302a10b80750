// Deleting a record that money still names: a garnishment whose deductions of the year the
// beneficiary is paid from its record, an employee with a weekly item paid and not yet taken back,
// a work number the month's split lines name. Each is refused at the act, naming what names it,
// and nothing changes; once nothing names it, it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/Rekordok.h"
#include "masterdata/employees/DolgozoLista.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/Penzszabalyok.h"
#include "payout/Rekordok.h"
#include "payroll/Rekordok.h"

namespace {

class PenzreHivatkozoTorles : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    DOLGOZOKtype d;
    d.ssz = 1;
    d.vez_nev1 = "Kovács";
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
    JVtype j;
    j.ssz = 1;
    j.jvssz = 1;
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {j});
  }
  std::string Hiba(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return {};
  }
};

// Garnishment H-1 of employee 1, no split: March's calculation deducted 49,714. Deleted, the bank
// export would pay the 49,714 to nobody. Refused, naming March and the amount; a deduction of the
// year before, or the share row that does not reduce the debt (negative), does not hold it.
TEST_F(PenzreHivatkozoTorles, AGarnishmentTheYearsDeductionsNameStays) {
  TKtype tk;
  tk.ssz = 1;
  tk.hatsz = HatszIgazitas("H-1");
  tk.ossz = 890000;
  tk.hatra = 840286;  // 890,000 - 49,714
  tk.kedvn = "Kedvezményezett";
  const auto mozgas = [](int32_t ev, int32_t ho, double osszeg) {
    TKMtype m;
    m.ssz = 1;
    m.ev = ev;
    m.ho = ho;
    m.hatsz = "H-1";
    m.osszeg = osszeg;
    m.jvssz = 1;
    m.hanyadik = 1;
    return m;
  };
  struct Eset {
    const char* nev;
    std::vector<TKMtype> mozgasok;
    std::string miert;  // empty: deleted
  };
  const Eset esetek[] = {
      {"March deducted 49,714", {mozgas(2014, 12, 30000), mozgas(2015, 3, 49714), mozgas(2015, 3, -1)},
       "Nem törölhető a letiltás, mert ebben az évben levonás történt rá, és a levont összeget a kedvezményezett a "
       "letiltás adatai alapján kapja meg:\n2015.03: 49'714 Ft"},
      {"only last year's deduction", {mozgas(2014, 12, 30000)}, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {tk});
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), e.mozgasok);
    kit::WriteRecords<TKtype>(CegFajl("TOROLTTARTASIKOT.DTA"), {});
    const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
    bool torolve = false;
    EXPECT_EQ(Hiba([&] { torolve = LetiltasTorles(0, 1, tk.hatsz); }), e.miert);
    EXPECT_EQ(torolve, e.miert.empty());
    if (e.miert.empty()) {
      EXPECT_TRUE(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).empty());
    } else {
      EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
      EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).at(0).hatra, 840286);
    }
  }
}

// Employee 1 got a weekly advance of 14,000 (settled 14,000, no deductions) that no monthly
// calculation has taken back: deleted, nothing would withdraw it. Open 14,000 - 0 = 14,000:
// refused as a recorded calculation is. Taken back in part (10,000), 4,000 is open: refused.
// Taken back whole, or an item of another employee: the employee goes.
TEST_F(PenzreHivatkozoTorles, AnEmployeeWithAWeeklyItemNotTakenBackStays) {
  const auto tetel = [](int32_t ssz, double visszavont) {
    HBtype t;
    t.ssz = ssz;
    t.jvssz = 1;
    t.sorszam = 1;
    t.datum = "2015.03.06";
    t.elszam = 14000;
    t.visszavont = visszavont;
    return t;
  };
  struct Eset {
    const char* nev;
    HBtype tetel;
    double nyitott;
  };
  const Eset esetek[] = {
      {"not taken back", tetel(1, 0), 14000},
      {"taken back in part", tetel(1, 10000), 4000},
      {"taken back whole", tetel(1, 14000), 0},
      {"another employee's", tetel(2, 0), 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    DOLGOZOKtype d;
    d.ssz = 1;
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {e.tetel});
    // The open amount is the pay-out layer's own figure.
    EXPECT_EQ(std::max(0.0, HetiVisszavonhato(e.tetel)) * (e.tetel.ssz == 1), e.nyitott);
    EXPECT_EQ(NyitottHetiTetelek(1), e.nyitott);
    EXPECT_EQ(DolgozoTorles(0, 1), e.nyitott > 0 ? DolgozoTorlesEredmeny::HetiTetel : DolgozoTorlesEredmeny::Torolve);
    EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")).size(), e.nyitott > 0 ? 1u : 0u);
  }
}

// Work number M-7 carries 40 % of a relationship's March pay: the posting by work number books
// 542,512 x 40 % = 217,005 to it. Deleted, that share would be lost. Refused, naming March and its
// one line; with the line gone, the work number goes.
TEST_F(PenzreHivatkozoTorles, AWorkNumberTheSplitLinesNameStays) {
  MSZAMOKtype m;
  m.kod = "M-7";
  m.nev = "Raktár";
  MSZHtype h;
  h.ssz = 1;
  h.jvssz = 1;
  h.kod = "M-7";
  h.arany = 40;
  struct Eset {
    const char* nev;
    std::vector<MSZHtype> marcius;
    std::string miert;
  };
  const Eset esetek[] = {
      {"March's line names it", {h},
       "Nem törölhető a(z) M-7 munkaszám, mert a bérmegosztás sorai hivatkoznak rá (a munkaszámos könyvelés "
       "elveszítené a részüket):\nmárcius: 1 sor\nElőbb módosítsa vagy törölje ezeket a megosztási sorokat!"},
      {"no line names it", {}, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {m});
    kit::WriteRecords<MSZHtype>(MSZHFajl(3), e.marcius);
    bool torolve = false;
    EXPECT_EQ(Hiba([&] { torolve = MunkaszamTorles(0, m); }), e.miert);
    EXPECT_EQ(torolve, e.miert.empty());
    EXPECT_EQ(kit::ReadRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA")).size(), e.miert.empty() ? 0u : 1u);
  }
}

}  // namespace

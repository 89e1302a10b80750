// A card's monthly ceiling is lowered by the relationship's days off, not by the days a second job
// entry's calendar holds out of its own entry while the other entry worked them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/HaviSzochoDontes.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

namespace {

class KartyaKetMunka : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";
    EvesParameterek2015();
  }

  static JVtype Kartyas(int32_t jvfajt) {
    JVtype j;
    j.ssz = 1;
    j.jvssz = 1;
    j.jvfajt = jvfajt;
    j.belep = "2015.01.01";
    j.kilep = "    .  .  ";
    j.spkezd = "2015.01.01";
    j.spvege = "2016.12.31";
    return j;
  }
  // March's calendar of job entry `jvm`: entry 1 works the 1st to the 15th, entry 2 the 16th to the
  // 31st; each holds the other's days out of its entry. `kieso`: a day of unpaid leave in it.
  static HMIDtype Naptar(int32_t jvm, int kieso = 0) {
    HMIDtype h;
    h.ssz = h.jvssz = 1;
    h.JVMssz = jvm;
    NapokRacsba(h, 2015, 3, naptipus::Ledolgozott);
    for (size_t i = 0; i < h.nap.size(); ++i) {
      const int nap = h.nap[i];
      if (nap == 0) continue;
      if ((jvm == 1) != (nap <= 15)) h.tipus[i] = naptipus::NemJogviszony;
      if (nap == kieso) h.tipus[i] = naptipus::FizNelkSzabadsag;
    }
    NapTipusSzamlalas(h);
    return h;
  }
  // A calculation of entry `jvm` with base `alap`, its card base as the card's step gives it on
  // the calculation alone, recorded on its calendar.
  static void Rogzit(const JVtype& jv, int32_t jvm, double alap, const HMIDtype& naptar) {
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    k.kerdes = &kerdes;
    k.honap = 3;
    k.jogviszony = jv;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = k.eredmeny.jvssz = 1;
    k.eredmeny.JVMssz = jvm;
    k.eredmeny.brutto = k.eredmeny.TBalap = alap;
    if (jv.jvfajt == 6) k.eredmeny.RehabKedvAlap = alap;
    else k.eredmeny.ST1alap = alap;
    k.vanMunkaido = true;
    k.munkaido = naptar;
    JRtype sor;
    sor.kod = "1101    ";
    sor.sz_ert = alap;
    ASSERT_TRUE(SzamfejtesRogzitese(k, {sor}));
  }
  // Each recorded calculation's card base, by its job entry.
  static std::vector<double> Alapok() {
    std::vector<double> v(2, -1);
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3)))
      v.at(static_cast<size_t>(r.JVMssz - 1)) = r.RehabKedvAlap + r.ST1alap + r.ST2alap;
    return v;
  }
};

// 90,909 on entry 1 and 54,545 on entry 2, 145,454 together, under the month's 2 x 105,000 =
// 210,000: each keeps its base, in either recording order, on the rehabilitation card and on a
// START card. Counting one entry's days 16..31 (16 days) as days off would have held the month to
// 210,000 x 15 / 31 = 101,613 and the second to 10,704. With one day of unpaid leave on the 10th
// (entry 1 working) the month has 1 day off: 210,000 x 30 / 31 = 203,225.8 -> 203,226, still
// above both. The month's rule worked again on the stored calendars (as the monthly check works
// it) moves nothing. The calendars' days off are each entry's own and the other's.
TEST_F(KartyaKetMunka, ASecondJobEntrysDaysAreNoDaysOffForTheCardsCeiling) {
  EXPECT_EQ(KiesoNapjai(Naptar(1)), 0x7FFF8000u);  // the 16th..31st
  EXPECT_EQ(KiesoNapjai(Naptar(2, 10)), 0x00007FFFu);  // the 1st..15th (the 10th among them)
  for (const int32_t jvfajt : {6, 2}) {
    for (const bool elsoElobb : {true, false}) {
      SCOPED_TRACE(std::to_string(jvfajt) + (elsoElobb ? ", entry 1 first" : ", entry 2 first"));
      const JVtype jv = Kartyas(jvfajt);
      kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv});
      kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{});
      kit::WriteRecords(BERDutvonal(3), std::vector<JRtype>{});
      kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{Naptar(1, 10), Naptar(2)});
      if (elsoElobb) {
        Rogzit(jv, 1, 90909, Naptar(1, 10));
        Rogzit(jv, 2, 54545, Naptar(2));
      } else {
        Rogzit(jv, 2, 54545, Naptar(2));
        Rogzit(jv, 1, 90909, Naptar(1, 10));
      }
      EXPECT_EQ(Alapok(), (std::vector<double>{90909, 54545}));

      std::vector<HaviSzamfejtes> honap;
      for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3))) honap.push_back({r, {}, 0});
      KartyaKiesoNapjai(honap, jv, 3);
      ASSERT_EQ(honap.size(), 2u);
      for (const HaviSzamfejtes& s : honap) EXPECT_TRUE(s.kiesoNapjai.has_value());
      HaviDontesAlapja a;
      a.jogviszony = jv;
      a.honap = 3;
      const HaviDontes d = SzochoHonapDontese(honap, a);
      EXPECT_EQ(d.valtozott, (std::vector<bool>{false, false}));
    }
  }
}

// The month's days off are those every calendar of it holds off. Entry 1 with 5 days of unpaid
// leave (the 1st..5th) recorded alone: its calendar is the month's, 5 + 16 (the 16th..31st out of
// it) = 21 days off, 210,000 x 10 / 31 = 67,741.9 -> 67,742 of its 300,000. Beside entry 2's
// calendar (the 16th..31st worked, the 1st..15th out of it), recorded first with 10,000: only the
// 1st..5th are off in both, 210,000 x 26 / 31 = 176,129.03 -> 176,129, of which entry 1 takes
// what entry 2 leaves, 166,129.
TEST_F(KartyaKetMunka, DaysOffInEveryCalendarLowerTheCeiling) {
  const JVtype jv = Kartyas(6);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv});
  HMIDtype egy = Naptar(1);
  for (size_t i = 0; i < egy.nap.size(); ++i)
    if (egy.nap[i] >= 1 && egy.nap[i] <= 5) egy.tipus[i] = naptipus::FizNelkSzabadsag;
  NapTipusSzamlalas(egy);
  for (const bool masodik : {false, true}) {
    SCOPED_TRACE(masodik ? "beside entry 2" : "alone");
    kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{});
    kit::WriteRecords(BERDutvonal(3), std::vector<JRtype>{});
    kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{egy, Naptar(2)});
    if (masodik) Rogzit(jv, 2, 10000, Naptar(2));
    Rogzit(jv, 1, 300000, egy);
    EXPECT_EQ(Alapok()[0], masodik ? 166129 : 67742);
  }
}

}  // namespace

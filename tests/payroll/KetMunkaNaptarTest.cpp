// Two job entries of one relationship in one month, each with its own working time: each
// calculation loads, and its recording ties, its own entry's days, whatever the order of the
// calendars, the calculations and their deletions.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/RecordFiles.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/SzamfejtesKit.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/worktime/Munkaido.h"

namespace {

// March 2015 has 22 working days. Entry 1 works the weekdays of 1-17 March (2-6, 9-13, 16, 17:
// 12 days) on 100,000 a month; entry 2 those of 18-31 March (18-20, 23-27, 30, 31: 10 days) on
// 200,000. Each calendar marks the other entry's days as outside the relationship.
// Due: 100,000 / 22 x 12 = 54,545.45 -> 54,545 and 200,000 / 22 x 10 = 90,909.09 -> 90,909.
// With the calendars swapped: 100,000 / 22 x 10 = 45,455 and 200,000 / 22 x 12 = 109,091.
class KetMunkaNaptar : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    MunkaDatum = "2015.04.01";
    JVMtype masodik = k.munka;
    masodik.JVMssz = 2;
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {k.jogviszony});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {k.munka, masodik});
  }

  static HMIDtype Naptar(int32_t jvm) {
    HMIDtype h;
    h.ssz = 1;
    h.jvssz = 1;
    h.JVMssz = jvm;
    h.munkanap = 22;
    NapokRacsba(h, 2015, 3, naptipus::Pihenonap);
    for (int nap = 1; nap <= 31; ++nap) {
      const bool sajat = jvm == 1 ? nap <= 17 : nap >= 18;
      const int hetnap = (ElsoNapCellaja(2015, 3) - 1 + nap - 1) % 7;  // 0 Monday .. 6 Sunday
      auto& t = h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))];
      t = !sajat ? naptipus::NemJogviszony : hetnap < 5 ? naptipus::Ledolgozott : naptipus::Pihenonap;
    }
    NapTipusSzamlalas(h);
    return h;
  }

  // A normal calculation of entry `jvm` made from the month as it stands: its working time is
  // looked up as the calculation window does, then it is recorded.
  BJtype Rogzit(int32_t jvm) {
    SzamfejtesKornyezet c = k;
    c.munka.JVMssz = c.eredmeny.JVMssz = jvm;
    c.tetelek = {Brutto("1101", jvm == 1 ? 100000 : 200000)};
    c.jelolt.assign(c.tetelek.size(), true);
    EXPECT_TRUE(MunkaidoBetoltes(c));
    SzamfejtesFuttatas(c);
    EXPECT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
    return c.eredmeny;
  }

  static double Berje(int32_t jvm) {
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3)))
      if (r.JVMssz == jvm) return r.brutto;
    ADD_FAILURE() << "no calculation of entry " << jvm;
    return 0;
  }
  // Each calculation's working time is tied to it and is its own entry's.
  static void KotesekEllenorzese() {
    const auto eredmenyek = kit::ReadRecords<BJtype>(BERJutvonal(3));
    const auto naptarak = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
    for (const BJtype& r : eredmenyek) {
      const auto n = std::count_if(naptarak.begin(), naptarak.end(), [&](const HMIDtype& h) {
        return h.hanyadik == r.hanyadik && h.JVMssz == r.JVMssz;
      });
      EXPECT_EQ(n, 1) << "calculation " << r.hanyadik << " of entry " << r.JVMssz;
    }
  }
};

}  // namespace

TEST_F(KetMunkaNaptar, EachCalculationTakesItsOwnEntrysCalendarInEitherOrderAndAfterDeletions) {
  for (const bool masodikElore : {false, true}) {
    SCOPED_TRACE(masodikElore ? "entry 2's calendar stored and calculated first" : "entry 1's first");
    kit::WriteRecords<BJtype>(BERJutvonal(3), {});
    kit::WriteRecords<JRtype>(BERDutvonal(3), {});
    // Storing the second calendar leaves the first where it is.
    for (const int32_t jvm : masodikElore ? std::vector<int32_t>{2, 1} : std::vector<int32_t>{1, 2}) {
      HMIDtype h = Naptar(jvm);
      MunkaidoMentes(3, h);
    }
    ASSERT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).size(), 2u);

    const std::vector<int32_t> sorrend = masodikElore ? std::vector<int32_t>{2, 1} : std::vector<int32_t>{1, 2};
    std::vector<BJtype> rogzitett;
    for (const int32_t jvm : sorrend) rogzitett.push_back(Rogzit(jvm));
    EXPECT_EQ(Berje(1), 54545);
    EXPECT_EQ(Berje(2), 90909);
    KotesekEllenorzese();

    // Both deleted, their working time untied, and entry 2 made again first.
    for (const BJtype& r : rogzitett) ASSERT_EQ(SzamfejtesTorlese(3, -1, r, false).eredmeny, TorlesEredmeny::Torolve);
    const auto szabadok = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
    ASSERT_EQ(szabadok.size(), 2u);
    EXPECT_EQ(szabadok[0].hanyadik + szabadok[1].hanyadik, 0);
    Rogzit(2);
    Rogzit(1);
    EXPECT_EQ(Berje(1), 54545);
    EXPECT_EQ(Berje(2), 90909);
    KotesekEllenorzese();
    kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {});
  }
}

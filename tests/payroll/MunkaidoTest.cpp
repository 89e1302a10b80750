#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/AlapNaptar.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

namespace sz = szamlalo;

TEST(MunkaidoRacs, DaysFillTheCellsFromTheFirstsWeekday) {
  struct Case {
    const char* name;
    int ev, honap;
    int elso, utolso;  // cells (1-based) of the first and the last day
  } cases[] = {
      {"June 2015 starts on a Monday", 2015, 6, 1, 30},
      {"March 2015: 31 days from a Sunday", 2015, 3, 7, 37},
      {"February 2015: 28 days from a Sunday", 2015, 2, 7, 34},
      {"February 2016: a leap day", 2016, 2, 1, 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HMIDtype r;
    r.nap.fill(99);
    r.tipus.fill(99);
    NapokRacsba(r, c.ev, c.honap, 1);
    for (int k = 1; k <= 42; ++k) {
      const auto i = static_cast<size_t>(k - 1);
      const bool benne = k >= c.elso && k <= c.utolso;
      EXPECT_EQ(r.nap[i], benne ? k - c.elso + 1 : 0) << "cell " << k;
      EXPECT_EQ(r.tipus[i], benne ? 1 : 0) << "cell " << k;
    }
    EXPECT_EQ(NapCellaIndex(r, 1), c.elso - 1);
    EXPECT_EQ(NapCellaIndex(r, 0), -1);
    EXPECT_EQ(NapCellaIndex(r, 32), -1);
  }
}

TEST(MunkaidoSzamlalok, RecountRules) {
  HMIDtype r;
  NapokRacsba(r, 2015, 3, 1);  // cells 7..37
  r.napszamlalo.fill(77);      // whatever the record held, reserved counters come back 0

  NapTipusSzamlalas(r);
  EXPECT_EQ(r.napszamlalo[sz::NaptariNap], 31);
  EXPECT_EQ(r.napszamlalo[sz::LedolgNap], r.napszamlalo[sz::NaptariNap]);
  EXPECT_EQ(r.napszamlalo[sz::KiesoNap], 0);
  EXPECT_EQ(r.napszamlalo[3], 0);
  for (size_t i = 14; i < 30; ++i) EXPECT_EQ(r.napszamlalo[i], 0) << i;

  // Kind 11 has no name or code but counts as a lost day; kind 0 inside the month counts as a
  // day only; a kind in a cell outside the month counts nowhere.
  r.tipus[6] = naptipus::EgyebKieso;
  r.tipus[7] = naptipus::Kivul;
  r.tipus[8] = naptipus::NemJogviszony;
  r.tipus[9] = naptipus::Tappenz;
  r.tipus[10] = naptipus::FizNelkTavollet;
  r.tipus[11] = naptipus::FizNelkSzabadsag;
  r.tipus[12] = naptipus::UtolsoEgyeb;
  r.tipus[13] = naptipus::FizSzabadsag;
  r.tipus[40] = naptipus::Tappenz;
  NapTipusSzamlalas(r);
  std::array<int32_t, 30> vart{};
  vart[sz::NaptariNap] = 31;
  vart[sz::LedolgNap] = 23;
  vart[sz::FizSzabNap] = 1;
  vart[sz::FizNelkSzabNap] = 1;
  vart[sz::FizNelkTavolletNap] = 1;
  vart[sz::TappenzNap] = 1;
  vart[sz::EgyebKiesoNap] = 2;
  vart[sz::NemJogvNap] = 1;
  vart[sz::KiesoNap] = 1 + 1 + 1 + 2 + 1;  // kinds 3, 5, 7, above 10 and 10
  EXPECT_EQ(r.napszamlalo, vart);
}

TEST(MunkaidoOrak, WorkedAndPaidLeaveHours) {
  HMIDtype r;
  NapokRacsba(r, 2015, 6, 1);  // cells 1..30
  r.ora.fill(0);
  r.ora[0] = 8;
  r.ora[1] = 6.5;
  r.tipus[2] = naptipus::FizSzabadsag;  // no hours of its own: the daily hours
  r.tipus[3] = naptipus::FizSzabadsag;
  r.ora[3] = 4;
  r.tipus[4] = naptipus::FizSzabadsag;
  r.ora[4] = -1;
  r.ora[35] = 100;                      // outside the month
  EXPECT_DOUBLE_EQ(LedolgozottOrak(r), 14.5);
  EXPECT_DOUBLE_EQ(FizSzabOrak(r, 7.5), 7.5 + 4 + 7.5);
}

class MunkaidoFajl : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
  static HMIDtype Rekord(int32_t ssz, int32_t jvssz, int32_t hanyadik, int32_t munkanap) {
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = jvssz;
    h.hanyadik = hanyadik;
    h.munkanap = munkanap;
    NapokRacsba(h, 2015, 4, 1);
    return h;
  }
};

// Every month of the built-in 2015 calendar: the 1st sits in the cell of its weekday, and the
// counters recounted from its cells give the month's days, working days and paid holidays; stored
// and read back, the stored counters are exactly the recount.
TEST_F(MunkaidoFajl, CountersOfTheShipped2015CalendarForEveryMonth) {
  for (int ho = 1; ho <= 12; ++ho) {
    SCOPED_TRACE(ho);
    AlapNaptarToltes(ho);
    HMIDtype r = HMIDrek;
    EXPECT_EQ(NapCellaIndex(r, 1), ElsoNapCellaja(2015, ho) - 1);
    r.ssz = 1;
    r.jvssz = 1;
    MunkaidoMentes(ho, r);

    const auto t = MunkaidoKereses(ho, 1, 1, 0, 0);
    ASSERT_TRUE(t);
    HMIDtype ujra = t->rekord;
    NapTipusSzamlalas(ujra);
    EXPECT_EQ(t->rekord.napszamlalo, ujra.napszamlalo);
    const auto& c = t->rekord.napszamlalo;
    const int napok = HoNapszam(2015, ho);
    EXPECT_EQ(c[sz::NaptariNap], napok);
    EXPECT_EQ(c[sz::LedolgNap], HMIDrek.munkanap);
    EXPECT_EQ(c[sz::FizUnnepNap], FizetettUnnepek(ho));
    EXPECT_EQ(c[sz::PihenoNap], napok - HMIDrek.munkanap - FizetettUnnepek(ho));
    EXPECT_EQ(c[sz::KiesoNap], 0);
  }
}

TEST_F(MunkaidoFajl, SaveOverwritesTheFirstMatchOrAppends) {
  kit::WriteRecords<HMIDtype>(HMIDutvonal(4), {Rekord(5, 1, 0, 20), Rekord(5, 1, 0, 21), Rekord(6, 1, 0, 22)});

  // Two untied records of one relationship: look-up and save act on the first only.
  auto t = MunkaidoKereses(4, 5, 1, 0, 0);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->pozicio, 0);
  EXPECT_EQ(t->rekord.munkanap, 20);
  t->rekord.munkanap = 19;
  t->rekord.tipus[8] = naptipus::Tappenz;
  EXPECT_EQ(MunkaidoMentes(4, t->rekord), 0);

  HMIDtype uj = Rekord(5, 2, 0, 18);
  EXPECT_EQ(MunkaidoMentes(4, uj), 3);

  const auto f = kit::ReadRecords<HMIDtype>(HMIDutvonal(4));
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].munkanap, 19);
  EXPECT_EQ(f[0].napszamlalo[sz::TappenzNap], 1);  // recounted before it was stored
  EXPECT_EQ(f[1].munkanap, 21);
  EXPECT_EQ(f[3].napszamlalo[sz::NaptariNap], 30);
  EXPECT_FALSE(MunkaidoKereses(4, 7, 1, 0, 0));
}

// A month looked up again and again while it stays as it was is answered from the places kept of
// it (from the third look on); every change, of this program or written over it whole, is seen.
TEST_F(MunkaidoFajl, RepeatedLookUpsAnswerAsASearchOfTheFileWould) {
  kit::WriteRecords<HMIDtype>(HMIDutvonal(4), {Rekord(5, 1, 0, 20), Rekord(5, 1, 0, 21), Rekord(6, 1, 2, 22),
                                               Rekord(6, 2, 0, 23)});
  struct Eset {
    int32_t ssz, jvssz, hanyadik;
    int64_t pozicio;  // -1: none
    int32_t munkanap;
  };
  auto ellenoriz = [](const std::vector<Eset>& esetek) {
    for (int kor = 0; kor < 3; ++kor)
      for (const Eset& e : esetek) {
        SCOPED_TRACE(::testing::Message() << "look " << kor << ": " << e.ssz << "/" << e.jvssz << "/" << e.hanyadik);
        const auto t = MunkaidoKereses(4, e.ssz, e.jvssz, 0, e.hanyadik);
        ASSERT_EQ(t.has_value(), e.pozicio >= 0);
        if (!t) continue;
        EXPECT_EQ(t->pozicio, e.pozicio);
        EXPECT_EQ(t->rekord.munkanap, e.munkanap);
      }
  };
  ellenoriz({{5, 1, 0, 0, 20}, {6, 1, 2, 2, 22}, {6, 2, 0, 3, 23}, {6, 1, 0, -1, 0}, {7, 1, 0, -1, 0}});

  // Tied by a recording: the first untied record is now calculation 1's.
  ASSERT_TRUE(MunkaidoKotes(4, 5, 1, 0, 1));
  ellenoriz({{5, 1, 0, 1, 21}, {5, 1, 1, 0, 20}, {6, 1, 2, 2, 22}});

  // Appended, then the file written anew in another order.
  HMIDtype uj = Rekord(7, 1, 0, 17);
  EXPECT_EQ(MunkaidoMentes(4, uj), 4);
  ellenoriz({{7, 1, 0, 4, 17}, {5, 1, 0, 1, 21}});
  kit::WriteRecords<HMIDtype>(HMIDutvonal(4), {Rekord(6, 2, 0, 23), Rekord(7, 1, 0, 17), Rekord(5, 1, 0, 21)});
  ellenoriz({{6, 2, 0, 0, 23}, {7, 1, 0, 1, 17}, {5, 1, 0, 2, 21}, {5, 1, 1, -1, 0}, {6, 1, 2, -1, 0}});
}

// Two job entries' untied records beside one stored without a job entry: a look-up naming its entry
// takes the entry's own record wherever it lies, an entry without one takes the record without an
// entry, one naming none takes the first as ever; the kept places answer as the search does. Saving,
// tying, the performance, the calendar's delete and the clean-up of repeats each keep to the entry.
TEST_F(MunkaidoFajl, EachJobEntryHasItsOwnRecordAndOneWithoutAnEntryStandsIn) {
  auto r = [](int32_t jvm, int32_t munkanap) {
    HMIDtype h = Rekord(5, 1, 0, munkanap);
    h.JVMssz = jvm;
    return h;
  };
  kit::WriteRecords<HMIDtype>(HMIDutvonal(4), {r(0, 20), r(2, 21), r(3, 22)});
  struct Eset {
    int32_t jvm;
    int64_t pozicio;
  };
  for (int kor = 0; kor < 3; ++kor)
    for (const Eset e : {Eset{2, 1}, Eset{3, 2}, Eset{1, 0}, Eset{0, 0}}) {
      SCOPED_TRACE(::testing::Message() << "look " << kor << ", entry " << e.jvm);
      const auto t = MunkaidoKereses(4, 5, 1, e.jvm, 0);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->pozicio, e.pozicio);
      EXPECT_EQ(t->rekord.munkanap, 20 + e.pozicio);
      const auto v = kit::ReadRecords<HMIDtype>(HMIDutvonal(4));
      EXPECT_EQ(MunkaidoValasztas(v, 5, 1, e.jvm, 0), e.pozicio);
    }
  EXPECT_TRUE(DuplikaltMunkaidok(kit::ReadRecords<HMIDtype>(HMIDutvonal(4))).empty());

  HMIDtype uj = r(3, 19);
  EXPECT_EQ(MunkaidoMentes(4, uj), 2);
  EXPECT_TRUE(MunkaidoTeljesitmenyIras(4, 5, 1, 2, 120));
  EXPECT_TRUE(MunkaidoKotes(4, 5, 1, 3, 1));
  auto f = kit::ReadRecords<HMIDtype>(HMIDutvonal(4));
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].hanyadik + f[1].hanyadik, 0);
  EXPECT_EQ(f[2].hanyadik, 1);
  EXPECT_EQ(f[2].munkanap, 19);
  EXPECT_EQ(f[0].telj[static_cast<size_t>(NapCellaIndex(f[0], 1))], 0);
  EXPECT_EQ(f[1].telj[static_cast<size_t>(NapCellaIndex(f[1], 1))], 120);

  // Entry 2's draft deleted from its calendar: entry 3's calculation and the record without an
  // entry (which stood in for it) go with it as before, nothing of another entry.
  EXPECT_EQ(HMIDdolgozoTorles(4, 5, 1, 3, 1), 2);
  kit::WriteRecords<HMIDtype>(HMIDutvonal(4), {r(2, 21), r(3, 22)});
  EXPECT_EQ(HMIDdolgozoTorles(4, 5, 1, 2, 0), 1);
  f = kit::ReadRecords<HMIDtype>(HMIDutvonal(4));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].JVMssz, 3);
  // An entry with no record of its own and none without an entry finds nothing.
  EXPECT_FALSE(MunkaidoKereses(4, 5, 1, 1, 0));
  EXPECT_FALSE(MunkaidoKotes(4, 5, 1, 1, 1));
}

TEST_F(MunkaidoFajl, TyingUntyingAndRemoval) {
  kit::WriteRecords<HMIDtype>(HMIDutvonal(4), {Rekord(5, 1, 1, 20), Rekord(5, 1, 0, 21), Rekord(5, 1, 0, 22)});

  EXPECT_TRUE(MunkaidoKotes(4, 5, 1, 0, 2));  // the first untied one only
  auto f = kit::ReadRecords<HMIDtype>(HMIDutvonal(4));
  EXPECT_EQ(f[1].hanyadik, 2);
  EXPECT_EQ(f[2].hanyadik, 0);

  const auto elotte = kit::ReadBytes(HMIDutvonal(4));
  EXPECT_FALSE(MunkaidoKotes(4, 6, 1, 0, 1));  // the relationship has none: nothing changes
  EXPECT_EQ(kit::ReadBytes(HMIDutvonal(4)), elotte);

  EXPECT_EQ(MunkaidoElengedes(4, 5, 1, 2), 1);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(4))[1].hanyadik, 0);

  EXPECT_EQ(MunkaidoEltavolitas(4, 5, 1, 0), 2);
  f = kit::ReadRecords<HMIDtype>(HMIDutvonal(4));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].hanyadik, 1);
  const auto archiv = kit::ReadRecords<HMIDtype>(HMTRutvonal(4));
  ASSERT_EQ(archiv.size(), 2u);
  EXPECT_EQ(archiv[0].munkanap, 21);
  EXPECT_EQ(archiv[1].munkanap, 22);
  EXPECT_EQ(MunkaidoEltavolitas(4, 9, 9, 0), 0);
}

TEST_F(MunkaidoFajl, ANewCalculationTakesUpTheUntiedWorkingTimeAndTiesItWhenRecorded) {
  ValasztottJogviszony v;
  v.jogviszony.ssz = 5;
  v.jogviszony.jvssz = 1;
  v.munka.JVMssz = 3;
  SzamfejtesKornyezet k = UjSzamfejtes(v, 4);
  EXPECT_EQ(k.eredmeny.ssz, 5);
  EXPECT_EQ(k.eredmeny.jvssz, 1);
  EXPECT_EQ(k.eredmeny.JVMssz, 3);
  EXPECT_EQ(k.eredmeny.hanyadik, 0);
  EXPECT_EQ(k.eredmeny.efkezd, "00");
  EXPECT_EQ(k.eredmeny.zdatum, "    .  .  ");

  EXPECT_FALSE(MunkaidoBetoltes(k));  // nothing stored yet
  EXPECT_EQ(k.munkaido.munkanap, 0);

  HMIDtype kotott = Rekord(5, 1, 1, 20);
  HMIDtype szabad = Rekord(5, 1, 0, 21);
  MunkaidoMentes(4, kotott);
  MunkaidoMentes(4, szabad);
  EXPECT_TRUE(MunkaidoBetoltes(k));
  EXPECT_EQ(k.munkaido.munkanap, 21);
  EXPECT_EQ(HMIDrek.munkanap, 0);  // the shared buffer is not touched

  BJtype elozo = k.eredmeny;  // the month already holds calculation 1 of the relationship
  elozo.hanyadik = 1;
  kit::WriteRecords<BJtype>(BERJutvonal(4), {elozo});
  SzamfejtesRogzitese(k, {JRtype{}});
  EXPECT_EQ(k.eredmeny.hanyadik, 2);
  EXPECT_EQ(k.munkaido.hanyadik, 2);
  const auto f = kit::ReadRecords<HMIDtype>(HMIDutvonal(4));
  EXPECT_EQ(f[0].hanyadik, 1);
  EXPECT_EQ(f[1].hanyadik, 2);
  EXPECT_EQ(EredmenyTetelei(4, 5, 1, 2).size(), 1u);
}

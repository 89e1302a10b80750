/*
 * Checks the day counters of a month's working-time record, the summing of result records, the
 * monthly net earnings worked from stored results, the lookup of a result's job entry, and the
 * absence runs gathered from working-time files. The first two work on records in memory. The rest
 * share a fixture that makes a company and writes record files into a year's folder, which the
 * payroll calls then read back. Those calls also pass data through global records such as
 * JOGVISZrek, BERJrek and JOGVMUNKrek, so a test sets these before calling and inspects them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/KiesoIdo.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/results/Eredmenyek.h"

TEST(NapTipusSzamlalas, CountersFollowTheDayCells) {
  HMIDtype r;
  // Stale values in all the counters show that the count starts from zero: counter 3, which no
  // status here feeds, must come out 0 and not 99.
  r.napszamlalo.fill(99);
  // Statuses 0..12 on days 1..13, then 9 more status-1 days; cell 0 and the last cells empty.
  for (int d = 1; d <= 22; ++d) {
    r.nap[static_cast<size_t>(d)] = d;
    r.tipus[static_cast<size_t>(d)] = d <= 13 ? d - 1 : 1;
  }
  r.tipus[0] = 7;  // an empty slot's status never counts
  NapTipusSzamlalas(r);
  std::array<int32_t, 30> vart{};
  // Day 1 has status 0, so it appears only in this total of days; status 1 has day 2 and days 14
  // to 22, ten in all.
  vart[0] = 22;
  vart[1] = 10;
  vart[2] = 1;
  for (int k = 4; k <= 10; ++k) vart[static_cast<size_t>(k)] = 1;  // statuses 3..9
  vart[13] = 1;                                                    // status 10
  vart[12] = 2;                                                    // statuses 11 and 12
  vart[11] = 1 + 1 + 1 + 2 + 1;  // status 10, then statuses 3, 7, above 10 and 5
  EXPECT_EQ(r.napszamlalo, vart);
}

TEST(BJosszead, AddsEveryAmountButTheTwoBases) {
  BJtype ossz, r;
  ossz.ssz = 1;
  r.ssz = 2;
  r.brutto = 100;
  r.EHkedv = 5;
  r.EredetiBrut = 7;
  r.KedvAlap = 8;
  r.alapminimum = "abc";
  BJosszead(ossz, r);
  // Added twice, so that a plain assignment (100) can be told from a sum (200); the text field is
  // joined on in the same way.
  BJosszead(ossz, r);
  EXPECT_EQ(ossz.brutto, 200);
  EXPECT_EQ(ossz.EHkedv, 10);
  EXPECT_EQ(ossz.EredetiBrut, 0);
  EXPECT_EQ(ossz.KedvAlap, 0);
  EXPECT_EQ(ossz.ssz, 1);
  EXPECT_EQ(ossz.alapminimum, "abcabc");
}

class HaviNettoKeresetTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    JOGVISZalapertek();
    // HaviNettoKereset is given no relationship, so the one it works for is set here; the helpers
    // below write their records for the same 5/1.
    JOGVISZrek.ssz = 5;
    JOGVISZrek.jvssz = 1;
  }
  // Appends, creating the file when it can't be opened, so that one month can hold several
  // results.
  void Eredmeny(const std::string& ev, BJtype r) {
    RecordFile f(BJtype::kSize);
    f.Assign(HelyiCegUtvonal() + "/" + ev + "/BERJ03.DTA");
    if (f.TryOpen() != 0) f.Rewrite();
    f.Seek(f.FileSize());
    f.Write(r);
  }
  // Sets the two counters directly, without day cells, so a test can give pairs that no real month
  // would have. Rewrite drops the earlier record, so the last call counts.
  void Munkaido(const std::string& ev, int32_t napok, int32_t fizetetlen) {
    HMIDtype h;
    h.ssz = 5;
    h.jvssz = 1;
    h.napszamlalo[0] = napok;
    h.napszamlalo[11] = fizetetlen;
    RecordFile f(HMIDtype::kSize);
    f.Assign(HelyiCegUtvonal() + "/" + ev + "/HMID03.DTA");
    f.Rewrite();
    f.Write(h);
  }
  // A month of `napok` days, the first `tappenz` of them on sick pay, counted as the payroll does.
  void Tappenzes(const std::string& ev, int napok, int tappenz) {
    HMIDtype h;
    h.ssz = 5;
    h.jvssz = 1;
    for (int d = 1; d <= napok; ++d) {
      h.nap[static_cast<size_t>(d)] = d;
      h.tipus[static_cast<size_t>(d)] = d <= tappenz ? 7 : 1;
    }
    NapTipusSzamlalas(h);
    RecordFile f(HMIDtype::kSize);
    f.Assign(HelyiCegUtvonal() + "/" + ev + "/HMID03.DTA");
    f.Rewrite();
    f.Write(h);
  }
  // Nets to brutto - 1,000 + 200, and to 500 less when the other deductions are asked for.
  BJtype Rekord(double brutto) {
    BJtype r;
    r.ssz = 5;
    r.jvssz = 1;
    r.brutto = brutto;
    r.nyugdd = 1000;
    r.cskj_nyj = 200;
    r.egyeble = 500;
    return r;
  }
};

TEST_F(HaviNettoKeresetTest, NetOfTheMonthWithItsFlags) {
  Eredmeny("2015", Rekord(10000));
  BJtype egyedi = Rekord(3000);
  egyedi.modszer = 1;
  Eredmeny("2015", egyedi);
  // A second relationship of the same person: its 50,000 must stay out of all the sums below.
  BJtype mas = Rekord(50000);
  mas.jvssz = 2;
  Eredmeny("2015", mas);
  // Status 7 also counts in counter 11, which leaves 31 - 10 = 21 days to scale by. The factor is
  // rounded before it is used: 9,200 x 1.48 = 13,616, where the unrounded 31 / 21 would give about
  // 13,581.
  Tappenzes("2015", 31, 10);
  struct Case {
    const char* name;
    bool minden, egyeb, aranyos;
    double netto;
  } cases[] = {
      {"plain", false, false, false, 9200},
      {"individual calculations too", true, false, false, 9200 + 2200},
      {"other deductions", false, true, false, 8700},
      {"scaled by 31 / 21 = 1.48", false, false, true, 13616},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HaviNettoKereset("2015", 3, c.minden, c.egyeb, c.aranyos), c.netto);
  }
  EXPECT_EQ(BERJrek.jvssz, 2);  // the data year's records pass through the buffer
}

TEST_F(HaviNettoKeresetTest, AMonthWithoutPaidDaysIsNotScaled) {
  Eredmeny("2015", Rekord(10000));
  // The days left are 0, 0 and -1: a division would fail or turn the net negative, so the unscaled
  // 9,200 is expected.
  for (auto [napok, fizetetlen] : {std::pair{31, 31}, {0, 0}, {30, 31}}) {
    Munkaido("2015", napok, fizetetlen);
    const double n = HaviNettoKereset("2015", 3, false, false, true);
    EXPECT_EQ(n, 9200) << napok << "/" << fizetetlen;
  }
}

TEST_F(HaviNettoKeresetTest, LastYearKeepsTheAllowanceTermsAndItsOwnBuffer) {
  std::filesystem::create_directories(HelyiCegUtvonal() + "/2014");
  Eredmeny("2014", Rekord(10000));
  Munkaido("2014", 31, 0);
  BERJrek.brutto = 77;
  // 10,000 - 1,000: the 200 of cskj_nyj, added for 2015, is left out for 2014.
  EXPECT_EQ(HaviNettoKereset("2014", 3, false, false, false), 9000);
  EXPECT_EQ(BERJrek.brutto, 77);
  // No folder was made for 2013, and the missing results raise an error instead of passing as a
  // net of 0.
  EXPECT_THROW(HaviNettoKereset("2013", 3, false, false, false), IoError);
}

TEST_F(HaviNettoKeresetTest, JobEntryOfAResult) {
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKfile.Rewrite();
  for (int32_t s : {1, 2}) {
    JOGVMUNKalapertek();
    JOGVMUNKrek.ssz = 5;
    JOGVMUNKrek.jvssz = 1;
    JOGVMUNKrek.JVMssz = s;
    JOGVMUNKrek.munkakor = s == 1 ? "Első" : "Második";
    JOGVMUNKfile.Write(JOGVMUNKrek);
  }
  BERJrek.ssz = 5;
  BERJrek.jvssz = 1;
  BERJrek.JVMssz = 2;
  JVMBJszerint();
  EXPECT_EQ(JOGVMUNKrek.munkakor, "Második");
  // No entry 3 exists, so the record must fall back to defaults and not keep entry 2 from the
  // lookup before.
  BERJrek.JVMssz = 3;
  JVMBJszerint();
  EXPECT_EQ(JOGVMUNKrek.JVMssz, 0);
  EXPECT_EQ(JOGVMUNKrek.JVMkezd, UresDatum);  // the defaults
  EXPECT_TRUE(JOGVMUNKfile.IsOpen());
  JOGVMUNKfile.Close();
}

// The absence runs read the working-time files without the payroll's record type; written through
// that type, the runs must come out the same.
TEST_F(HaviNettoKeresetTest, AbsenceRunsReadThePayrollsWorkingTimeRecords) {
  KIESOMUNfile.Assign(SajatPeldanyFajl("KIESOMUN.DTA"));
  for (int ho = 1; ho <= 12; ++ho) {
    RecordFile f(HMIDtype::kSize);
    f.Assign(HelyiEvUtvonal() + "/HMID" + HoSzoveg(ho) + ".DTA");
    f.Rewrite();
    // The other eleven months stay as empty files, so they add no runs to the list.
    if (ho != 3) continue;
    HMIDtype h;
    h.ssz = 5;
    h.jvssz = 1;
    h.hanyadik = 1;
    for (int d = 1; d <= 31; ++d) {  // March 2015 began on a Sunday: grid cell 7
      h.nap[static_cast<size_t>(5 + d)] = d;
      h.tipus[static_cast<size_t>(5 + d)] = d >= 10 && d <= 20 ? 7 : 1;
    }
    f.Write(h);
  }
  KiesoIdoGyujtes(5, 1, true);
  KIESOMUNnyitas();
  std::vector<std::string> futamok;
  for (int64_t i = 0, n = KIESOMUNfile.FileSize(); i < n; ++i) {
    KIESOMUNfile.Read(KIESOMUNrek);
    futamok.push_back(KIESOMUNrek.kezd + " " + KIESOMUNrek.vege + " " + std::to_string(KIESOMUNrek.allapot));
  }
  KIESOMUNfile.Close();
  // A run ends where the status changes, so March's 31 days give three runs that meet without a
  // gap or an overlap.
  EXPECT_EQ(futamok, (std::vector<std::string>{"2015.03.01 2015.03.09 1", "2015.03.10 2015.03.20 7",
                                               "2015.03.21 2015.03.31 1"}));
}

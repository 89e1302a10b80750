/*
 * Checks the stored results of payroll calculations: the amounts derived from one record, the
 * numbering within a relationship, and the recording and deletion that rewrite the month's files.
 * The first tests work on records in memory. The tests on the EredmenyFajlok fixture record
 * through the same call as the calculation window, then read the month files back as records or
 * raw bytes. Recording has to come first there, because it gives a calculation the number by which
 * its lines and working time are found when it is deleted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/RecordChecks.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/AdatFajlok.h"
#include "payroll/calculation/TNormSZform.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/run/TBSZform.h"
#include "payroll/worktime/Munkaido.h"

namespace {
// The defaults go in first and the keys over them. A `hanyadik` of 0 stands for a calculation not
// yet numbered; recording replaces it with the next number of the relationship.
BJtype Eredmeny(int32_t ssz, int32_t jvssz, int32_t jvmssz, int32_t hanyadik = 0) {
  BJtype r;
  BJalapertek(r);
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.JVMssz = jvmssz;
  r.hanyadik = hanyadik;
  return r;
}

// Only the code and the amount are set. The keys that tie a line to its calculation are filled in
// by the recording. Codes are passed padded with spaces to eight characters, the form in which
// they are read back.
JRtype Tetel(const std::string& kod, double ertek) {
  JRtype t;
  t.kod = kod;
  t.sz_ert = ertek;
  return t;
}

// Records `r` with its lines as the calculation window does; `r` receives what was stored.
void EredmenyRogzites(int honap, BJtype& r, std::vector<JRtype> tetelek) {
  // `k` holds only a pointer to `kerdes`, so both have to live until the recording returns. The
  // result is copied in before the call and back after it, which is how the caller learns the
  // number it was given.
  SzamfejtesKornyezet k;
  SzkriptesKerdes kerdes;
  k.kerdes = &kerdes;
  k.honap = honap;
  k.eredmeny = r;
  SzamfejtesRogzitese(k, tetelek);
  r = k.eredmeny;
}

// The day grid is filled for March 2015, matching month 3, which the file tests use throughout.
HMIDtype Munkaido(int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  HMIDtype h;
  h.ssz = ssz;
  h.jvssz = jvssz;
  h.hanyadik = hanyadik;
  NapokRacsba(h, 2015, 3, 1);
  return h;
}
}  // namespace

// A date of separators and spaces alone counts as empty, so such a record is still open.
TEST(EredmenyRekord, OpenUnlessTheClosingDateHoldsADate) {
  struct Case {
    const char* zdatum;
    bool lezart;
  } cases[] = {{"", false}, {"    .  .  ", false}, {"2015.04.05", true}};
  for (const auto& c : cases) {
    BJtype r = Eredmeny(1, 1, 1);
    r.zdatum = c.zdatum;
    EXPECT_EQ(Lezart(r), c.lezart) << "'" << c.zdatum << "'";
  }
}

TEST(EredmenyRekord, DeductionsGrossAndPayable) {
  BJtype r;
  r.brutto = 200000;
  r.kifizj = 10000;
  r.nyugdd = 20000;
  r.egbiztd = 14000;
  r.csalkedvjar_t = 4000;
  r.MNYP = 1000;
  r.szjam = 30000;
  r.szjak = 1600;
  r.szjakem = 5000;
  r.szjakek = 600;
  r.MEPJD = 3000;
  r.egyeble = 2500;
  r.LevontEHO = 500;
  r.nettohoz = 7000;
  // The three expected figures tie together: the gross is 200000 + 10000 = 210000, and the payable
  // is 210000 - 63000 + 7000 = 154000, with `nettohoz` added after the deductions.
  EXPECT_EQ(NettoLevonasok(r), 63000);
  EXPECT_EQ(BJbrutto(r), 210000);
  EXPECT_EQ(NettoKifizetendo(r), 154000);
}

// The run window's list of a relationship's calculations shows the payable the calculation
// window shows: the insurer's sick pay is part of the gross already.
TEST(EredmenyRekord, RunWindowListShowsThePayableOfTheCalculationWindow) {
  BJtype r;
  r.hanyadik = 1;
  r.brutto = 200000;
  r.tappenz = 70000;
  r.nyugdd = 20000;
  r.szjam = 14019;
  // 200000 - 20000 - 14019 = 165981. The sick pay of 70000 does not enter the sum.
  EXPECT_EQ(BJrekOsszegek(r).kifizetendo, "165'981");
  const std::string sor = BJlistaSor(r, 3);
  EXPECT_NE(sor.find(SzamFormaz(12, 0, 165981)), std::string::npos) << sor;
  // 235981 is 165981 + 70000, the figure the row would show if the sick pay were added a second
  // time.
  EXPECT_EQ(sor.find(SzamFormaz(12, 0, 235981)), std::string::npos) << sor;
}

TEST(EredmenyRekord, NumberingLooksAtTheRelationshipOnly) {
  // Relationship 5/1 has numbers 1 and 3 on two different job entries, so its next is 4 and the
  // missing 2 is not filled. The 9 of relationship 5/2 and the 4 of employee 6 have no effect on
  // it.
  const std::vector<BJtype> honap = {Eredmeny(5, 1, 1, 1), Eredmeny(5, 1, 2, 3), Eredmeny(5, 2, 1, 9),
                                     Eredmeny(6, 1, 1, 4)};
  struct Case {
    const char* name;
    int32_t ssz, jvssz, vart;
  } cases[] = {
      {"largest plus one, gaps kept", 5, 1, 4},
      {"another relationship of the employee", 5, 2, 10},
      {"first of the month", 7, 1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(KovetkezoHanyadik(honap, c.ssz, c.jvssz), c.vart) << c.name;
}

// A company with a fixed clock, work date and operator, so that the stamps written by recording
// and deletion can be compared exactly.
class EredmenyFajlok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    // The clock's day differs from the work date on purpose: the expected stamp "2015.04.01
    // 09:05:07" takes its day from `MunkaDatum` and its time from the clock.
    kit::FixToday(2015, 4, 2, 9, 5, 7);
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";
  }
};

TEST_F(EredmenyFajlok, RecordingNumbersStampsAndKeysTheLines) {
  BJtype elso = Eredmeny(5, 1, 1);
  EredmenyRogzites(3, elso, {Tetel("1001    ", 150000), Tetel("900129  ", 8000)});
  BJtype masodik = Eredmeny(5, 1, 2);  // a custom payment on another job entry
  masodik.modszer = 4;
  EredmenyRogzites(3, masodik, {Tetel("1501    ", 20000)});

  EXPECT_EQ(elso.hanyadik, 1);
  // The second calculation gets 2 although it is on another job entry, because numbers run through
  // the whole relationship.
  EXPECT_EQ(masodik.hanyadik, 2);
  const auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(berj.size(), 2u);
  EXPECT_EQ(berj[1].hanyadik, 2);
  EXPECT_EQ(berj[1].rogzido, "2015.04.01 09:05:07");
  EXPECT_EQ(berj[1].rogzito, 3);
  EXPECT_EQ(berj[1].rogznev, "Kovács Éva");

  const auto berd = kit::ReadRecords<JRtype>(BERDutvonal(3));
  ASSERT_EQ(berd.size(), 3u);
  // Index 2 is the second calculation's only line, after the two of the first. Its job entry and
  // number were not set by the test, so they come from the recorded calculation.
  EXPECT_EQ(berd[2].JVMssz, 2);
  EXPECT_EQ(berd[2].hanyadik, 2);
  EXPECT_EQ(berd[1].kod, "900129  ");
  EXPECT_EQ(berd[1].hanyadik, 1);

  const auto megtalalt = EredmenyKereses(3, 5, 1, 2);
  ASSERT_TRUE(megtalalt);
  // Positions count from zero, so the second record is at 1.
  EXPECT_EQ(megtalalt->pozicio, 1);
  EXPECT_EQ(megtalalt->rekord.modszer, 4);
  EXPECT_FALSE(EredmenyKereses(3, 5, 1, 3));
  EXPECT_EQ(EredmenyTetelei(3, 5, 1, 1).size(), 2u);
}

// Simplified employment keeps its first and last days as two-digit texts; every other result
// stores "00" in both.
TEST_F(EredmenyFajlok, SimplifiedEmploymentDaysByteForByte) {
  BJtype egyszerusitett = Eredmeny(5, 1, 1);
  egyszerusitett.efjell = 2;
  egyszerusitett.efkezd = "05";
  egyszerusitett.efvege = "20";
  EredmenyRogzites(3, egyszerusitett, {});
  BJtype normal = Eredmeny(6, 1, 1);
  EredmenyRogzites(3, normal, {});

  const auto b = kit::ReadBytes(BERJutvonal(3));
  ASSERT_EQ(b.size(), 2u * 672);
  // Cuts `n` bytes at offset `off` out of the given 672-byte record. For record 1 and offset 472
  // it starts at byte 1144.
  const auto resz = [&](size_t rekord, size_t off, size_t n) {
    return std::vector<uint8_t>(b.begin() + static_cast<long>(rekord * 672 + off),
                                b.begin() + static_cast<long>(rekord * 672 + off + n));
  };
  EXPECT_EQ(resz(0, 472, 4), kit::I32Bytes(2));           // efjell
  EXPECT_EQ(resz(0, 476, 3), kit::TextBytes("05"));       // efkezd
  EXPECT_EQ(resz(0, 479, 3), kit::TextBytes("20"));       // efvege
  EXPECT_EQ(resz(1, 472, 4), kit::I32Bytes(0));
  EXPECT_EQ(resz(1, 476, 3), kit::TextBytes("00"));
  EXPECT_EQ(resz(1, 479, 3), kit::TextBytes("00"));
  EXPECT_TRUE(EgyszerusitettFoglalkoztatas(kit::ReadRecords<BJtype>(BERJutvonal(3))[0]));
  EXPECT_FALSE(EgyszerusitettFoglalkoztatas(kit::ReadRecords<BJtype>(BERJutvonal(3))[1]));
}

TEST_F(EredmenyFajlok, DeletingTheOnlyCalculationLeavesAnEmptyMonthFile) {
  BJtype r = Eredmeny(5, 1, 1);
  EredmenyRogzites(3, r, {Tetel("1001    ", 150000), Tetel("900129  ", 8000.4), Tetel("900129  ", 2000)});
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Munkaido(5, 1, 1)});

  const Torles t = SzamfejtesTorlese(3, 0, r, true);
  EXPECT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(t.tetelek, 3);
  // Only the two 900129 lines count as advance taken back: 8000.4 + 2000. The 150000 of the other
  // line stays out.
  EXPECT_DOUBLE_EQ(t.visszavontEloleg, 10000.4);

  EXPECT_TRUE(kit::Exists(BERJutvonal(3)));
  EXPECT_EQ(kit::FileLength(BERJutvonal(3)), 0);
  EXPECT_EQ(kit::FileLength(BERDutvonal(3)), 0);
  EXPECT_EQ(kit::FileLength(HMIDutvonal(3)), 0);
  const auto tbrj = kit::ReadRecords<BJtype>(TBRJutvonal(3));
  ASSERT_EQ(tbrj.size(), 1u);
  EXPECT_EQ(tbrj[0].hanyadik, 1);
  // The deleted record keeps its recording stamp beside the deletion stamp; the two are equal here
  // only because the clock stands still.
  EXPECT_EQ(tbrj[0].rogzido, "2015.04.01 09:05:07");
  EXPECT_EQ(tbrj[0].torlido, "2015.04.01 09:05:07");
  EXPECT_EQ(kit::ReadRecords<JRtype>(TBRDutvonal(3)).size(), 3u);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMTRutvonal(3)).size(), 1u);
  // The deleted number is not given again: a list still showing it would reach the next one.
  EXPECT_EQ(KovetkezoHanyadik(3, 5, 1), 2);
  // The deletion notes the highest number the relationship had: every later one is above it.
  EXPECT_EQ(tbrj[0].torlesSzam, 1);
}

// A deletion notes the highest number its relationship has in the month at that moment, whatever
// the workstation's clock: calculation 1 deleted while 2 and 3 stand notes 3; another
// relationship's numbers do not count.
TEST_F(EredmenyFajlok, ADeletionNotesTheRelationshipsHighestNumber) {
  // The first three recordings get numbers 1, 2 and 3 in relationship 1, and the fourth starts
  // again at 1 in relationship 2.
  for (int32_t jvssz : {1, 1, 1, 2}) {
    BJtype r = Eredmeny(5, jvssz, 1);
    EredmenyRogzites(3, r, {});
  }
  ASSERT_EQ(SzamfejtesTorlese(3, 0, kit::ReadRecords<BJtype>(BERJutvonal(3))[0], false).eredmeny,
            TorlesEredmeny::Torolve);
  // The file is read anew because the first deletion moved the records up: index 1 is now
  // calculation 3. It still notes 3, since its own number counts while it is being deleted.
  ASSERT_EQ(SzamfejtesTorlese(3, 1, kit::ReadRecords<BJtype>(BERJutvonal(3))[1], false).eredmeny,
            TorlesEredmeny::Torolve);
  const auto tbrj = kit::ReadRecords<BJtype>(TBRJutvonal(3));
  ASSERT_EQ(tbrj.size(), 2u);
  EXPECT_EQ(tbrj[0].hanyadik, 1);
  EXPECT_EQ(tbrj[0].torlesSzam, 3);
  EXPECT_EQ(tbrj[1].hanyadik, 3);
  EXPECT_EQ(tbrj[1].torlesSzam, 3);
}

// Only the chosen calculation's record, lines and working time move; the others keep their order
// and bytes. A stale list position is corrected by the keys; kept working time is untied.
TEST_F(EredmenyFajlok, DeletingOneOfSeveralFindsItByItsKeys) {
  // Recording numbers these 1, 2 and 1, as `c` belongs to another employee.
  BJtype a = Eredmeny(5, 1, 1), b = Eredmeny(5, 1, 1), c = Eredmeny(6, 1, 1);
  EredmenyRogzites(3, a, {Tetel("1001    ", 1)});
  EredmenyRogzites(3, b, {Tetel("1002    ", 2), Tetel("1003    ", 3)});
  EredmenyRogzites(3, c, {Tetel("1004    ", 4)});
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Munkaido(5, 1, 1), Munkaido(5, 1, 2), Munkaido(6, 1, 1)});
  const auto berjElotte = kit::ReadBytes(BERJutvonal(3));

  const Torles t = SzamfejtesTorlese(3, 0, b, false);  // the list said record 0; b is record 1
  EXPECT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(t.tetelek, 2);
  const auto berj = kit::ReadBytes(BERJutvonal(3));
  // The expected file is the old one without its second record: the first 672 bytes, then
  // everything from the third record on.
  std::vector<uint8_t> vart(berjElotte.begin(), berjElotte.begin() + 672);
  vart.insert(vart.end(), berjElotte.begin() + 2 * 672, berjElotte.end());
  EXPECT_EQ(berj, vart);
  std::vector<std::string> kodok;
  for (const auto& l : kit::ReadRecords<JRtype>(BERDutvonal(3))) kodok.push_back(l.kod);
  EXPECT_EQ(kodok, (std::vector<std::string>{"1001    ", "1004    "}));
  const auto hmid = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
  ASSERT_EQ(hmid.size(), 3u);
  // With the last argument false the working time record stays in the month and only its
  // calculation number is cleared to 0, so no file of deleted working time appears.
  EXPECT_EQ(hmid[1].hanyadik, 0);
  EXPECT_FALSE(kit::Exists(HMTRutvonal(3)));
  EXPECT_EQ(KovetkezoHanyadik(3, 5, 1), 3);  // the deleted second counts: no number comes back
}

TEST_F(EredmenyFajlok, AClosedOrVanishedCalculationIsNotDeleted) {
  BJtype r = Eredmeny(5, 1, 1);
  EredmenyRogzites(3, r, {Tetel("1001    ", 1)});
  auto lezart = kit::ReadRecords<BJtype>(BERJutvonal(3));
  lezart[0].zdatum = "2015.04.05";  // closed after the list was read
  kit::WriteRecords(BERJutvonal(3), lezart);
  const auto elotte = kit::ReadBytes(BERJutvonal(3));

  // `r` itself still has no closing date, so the refusal has to come from the record as it stands
  // in the file.
  EXPECT_EQ(SzamfejtesTorlese(3, 0, r, true).eredmeny, TorlesEredmeny::Lezart);
  // Number 7 was never recorded. Record 0 belongs to the same relationship but has another number,
  // and it must not be taken in its place.
  BJtype masik = Eredmeny(5, 1, 1, 7);
  EXPECT_EQ(SzamfejtesTorlese(3, 0, masik, true).eredmeny, TorlesEredmeny::Nincs);
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
  EXPECT_EQ(kit::ReadRecords<JRtype>(BERDutvonal(3)).size(), 1u);
  EXPECT_FALSE(kit::Exists(TBRJutvonal(3)));
}

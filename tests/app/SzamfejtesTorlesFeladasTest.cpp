// The delete of a calculation whose pay a bank batch already holds tells the clerk which batch,
// through the wiring the program starts with and the company's record of what was sent.
#include <gtest/gtest.h>

#include <string>

#include "app/FomenuBekotes.h"
#include "core/runtime/RunState.h"
#include "kit/BankiFeladas.h"
#include "kit/Children.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "payroll/AdatFajlok.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/calculation/THMIDtorlesForm.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/domain/KuldottSzamfejtes.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "platform/Os.h"

namespace {

namespace h = ui::headless;

// Two recorded calculations of May: employee 3's and employee 4's.
class SzamfejtesTorlesFeladas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    kit::FixToday(2015, 6, 5, 9, 41);
    for (int32_t ssz : {3, 4}) {
      SzamfejtesKornyezet k;
      SzkriptesKerdes kerdes;
      k.kerdes = &kerdes;
      k.honap = 5;
      BJalapertek(k.eredmeny);
      k.eredmeny.ssz = ssz;
      k.eredmeny.jvssz = 1;
      JRtype sor;
      sor.kod = "1101    ";
      sor.sz_ert = 150000;
      SzamfejtesRogzitese(k, {sor});
    }
    FomenuCelokBekotese();
  }
  void TearDown() override {
    SzamfejtesBankiFeladasai = nullptr;
    SzamfejtesKuldottSzama = nullptr;
    kit::TestEnv::TearDown();
  }
};

TEST_F(SzamfejtesTorlesFeladas, TheQuestionNamesTheBatchThatHoldsThePay) {
  const auto rekordok = kit::ReadRecords<BJtype>(BERJutvonal(5));
  ASSERT_EQ(rekordok.size(), 2u);
  const std::string mappa = root + "/IMPORT";
  ASSERT_TRUE(kit::BankiFeladas(mappa, 5, "2015.06.05", "2015.06.10",
                                {"[LAKOSSAGI]", "Kiss Anna\t11773016-11111018\t000000117000"},
                                {"", SzamitasKulcs(rekordok[0].ssz, rekordok[0].jvssz, rekordok[0].hanyadik)}));
  // Employee 4's pay went in cash; the garnishment his calculation deducted went to the bailiff.
  kit::FixToday(2015, 6, 5, 10, 2);
  ASSERT_TRUE(kit::BankiFeladas(
      mappa, 5, "2015.06.05", "2015.06.10", {"[TARTKOT]", "Végrehajtó Iroda\t11773016-11111018\t000000045195"},
      {"", LetiltasAtutalasKulcs(rekordok[1].ssz, rekordok[1].jvssz, rekordok[1].hanyadik, "Vh.48117/2014")}));
  // Employee 1's calculation also deducted two garnishments, sent in a batch of their own.
  kit::FixToday(2015, 6, 5, 10, 30);
  ASSERT_TRUE(kit::BankiFeladas(mappa, 5, "2015.06.05", "2015.06.10",
                                {"[TARTKOT]", "Végrehajtó Iroda\t11773016-11111018\t000000010000",
                                 "Végrehajtó Iroda\t11773016-11111018\t000000020000"},
                                {"", LetiltasAtutalasKulcs(rekordok[0].ssz, rekordok[0].jvssz, rekordok[0].hanyadik, "V-1"),
                                 LetiltasAtutalasKulcs(rekordok[0].ssz, rekordok[0].jvssz, rekordok[0].hanyadik, "V-2")}));

  JVtype jv;
  jv.jvssz = 1;
  struct Eset {
    int64_t pozicio;
    std::string kerdes;
  } esetek[] = {
      {0, "A számfejtés alábbi utalásait már tartalmazza banki feladás, így a bank megkaphatta:\r" + mappa +
              "/c01.dat (2015.06.05 09:41): a bér\r" + mappa +
              "/c03.dat (2015.06.05 10:30): a(z) V-1 letiltás, a(z) V-2 letiltás\rBiztosan töröljem?\n\nKiss Anna"},
      // Employee 4's garnishment is his calculation's money the bank may have; his pay went in
      // cash, so the garnishment is what is named.
      {1, "A számfejtés alábbi utalásait már tartalmazza banki feladás, így a bank megkaphatta:\r" + mappa +
              "/c02.dat (2015.06.05 10:02): a(z) Vh.48117/2014 letiltás\rBiztosan töröljem?\n\nKiss Anna"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.pozicio);
    h::Reset();
    jv.ssz = rekordok[static_cast<size_t>(e.pozicio)].ssz;
    h::QueueNo();
    EXPECT_FALSE(SzamfejtesTorlesMenete(5, e.pozicio, rekordok[static_cast<size_t>(e.pozicio)], jv, "Kiss    Anna"));
    ASSERT_FALSE(h::Log().empty());
    EXPECT_EQ(h::Log().back().text, e.kerdes);
    EXPECT_TRUE(h::Log().back().defaultNo);
    EXPECT_TRUE(kit::AllAnswered());
  }
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(5)).size(), 2u);
}

// A restore brought back May's month files from before calculation 2 of employee 3 was made and
// sent; the record of money sent kept it. The next number is above the record's: 3, never 2
// again, for the window's expectation and the recording alike, and a deletion notes 2 as the
// highest number its relationship had.
TEST_F(SzamfejtesTorlesFeladas, ANumberThatNamedMoneySentIsNotGivenAgainAfterARestore) {
  ASSERT_TRUE(kit::BankiFeladas(root + "/IMPORT", 5, "2015.06.05", "2015.06.10",
                                {"[LAKOSSAGI]", "Kiss Anna\t11773016-11111018\t000000117000",
                                 "Végrehajtó\t11773016-11111018\t000000004519"},
                                {"", SzamitasKulcs(3, 1, 1), SzamitasKulcs(3, 1, 2) + "/LVh.1"}));
  EXPECT_EQ(KovetkezoHanyadik(5, 3, 1), 3);
  EXPECT_EQ(KovetkezoSzamfejtesSzama(5, 3, 1), 3);
  EXPECT_EQ(KovetkezoHanyadik(5, 4, 1), 2);  // employee 4: nothing of his went
  // Another month's record names nothing of June.
  EXPECT_EQ(KovetkezoHanyadik(6, 3, 1), 1);

  SzamfejtesKornyezet k;
  SzkriptesKerdes kerdes;
  k.kerdes = &kerdes;
  k.honap = 5;
  BJalapertek(k.eredmeny);
  k.eredmeny.ssz = 3;
  k.eredmeny.jvssz = 1;
  k.latottSzam = KovetkezoSzamfejtesSzama(5, 3, 1);
  JRtype sor;
  sor.kod = "1101    ";
  sor.sz_ert = 50000;
  ASSERT_TRUE(SzamfejtesRogzitese(k, {sor}));
  EXPECT_EQ(k.eredmeny.hanyadik, 3);
}

// A colleague's batch sends employee 3's pay (28,875) while the clerk's "Biztosan töröljem?"
// stands: the delete reads the record again under its lock and asks again, naming the batch;
// "Nem" then deletes nothing, "Igen" deletes.
TEST_F(SzamfejtesTorlesFeladas, ABatchSentWhileTheQuestionStandsIsNamedBeforeTheDelete) {
  const auto rekordok = kit::ReadRecords<BJtype>(BERJutvonal(5));
  const std::string mappa = root + "/IMPORT";
  const auto kuldes = [&] {
    return kit::BankiFeladas(mappa, 5, "2015.06.05", "2015.06.10",
                             {"[LAKOSSAGI]", "Kiss Anna\t11773016-11111018\t000000028875"},
                             {"", SzamitasKulcs(rekordok[0].ssz, rekordok[0].jvssz, rekordok[0].hanyadik)});
  };
  JVtype jv;
  jv.jvssz = 1;
  jv.ssz = rekordok[0].ssz;
  const std::string nevezve = "A számfejtés utalását már tartalmazza a(z) " + mappa +
                              "/c01.dat (2015.06.05 09:41) banki feladás, így a bank megkaphatta.\rBiztosan töröljem?\n\nKiss Anna";
  h::OnEveryShow<THMIDtorlesForm>([](THMIDtorlesForm& d) { h::Click(d.MegseGomb); });
  for (const bool masodik : {false, true}) {
    SCOPED_TRACE(masodik);
    std::vector<std::string> kerdesek;
    h::OnQuestion([&](const std::string& szoveg) {
      kerdesek.push_back(szoveg);
      // The colleague's export runs in another process while the question stands.
      if (kerdesek.size() == 1 && !masodik) {
        EXPECT_EQ(kit::RunInOwnGroup(kuldes, 60000), 0);
      }
      return kerdesek.size() == 1 || masodik;
    });
    SzamfejtesTorlesMenete(5, 0, rekordok[0], jv, "Kiss    Anna");
    if (!masodik) {
      ASSERT_EQ(kerdesek.size(), 2u);
      EXPECT_EQ(kerdesek[0], "Biztosan töröljem?\n\nKiss Anna");
      EXPECT_EQ(kerdesek[1], nevezve);
      EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(5)).size(), 2u);
    } else {
      ASSERT_EQ(kerdesek.size(), 1u);
      EXPECT_EQ(kerdesek[0], nevezve);
      EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(5)).size(), 1u);
    }
  }
}

}  // namespace

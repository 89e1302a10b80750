// The delete of a calculation whose pay a bank batch already holds tells the clerk which batch,
// through the wiring the program starts with and the company's record of what was sent.
#include <gtest/gtest.h>

#include <string>

#include "app/FomenuBekotes.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "payroll/AdatFajlok.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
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
    kit::TestEnv::TearDown();
  }
};

TEST_F(SzamfejtesTorlesFeladas, TheQuestionNamesTheBatchThatHoldsThePay) {
  const auto rekordok = kit::ReadRecords<BJtype>(BERJutvonal(5));
  ASSERT_EQ(rekordok.size(), 2u);
  const std::string mappa = root + "/IMPORT";
  ASSERT_EQ(platform::os::MakeDir(mappa), 0);
  CsoportosFejlec f;
  f.adoszam = "12345678-2-41";
  f.telephely = TelephelyKod("");
  f.keszites = f.kuldes = "2015.06.05";
  f.kuldoSzamla = "11773016-11111018-00000000";
  f.cegnev = "Minta Kft.";
  CsoportosBeallitas b;
  b.honap = 5;
  b.haviNaplo = EvFajl("HAVIUTAL.TXT");
  b.kulcsok = {"", SzamitasKulcs(rekordok[0].ssz, rekordok[0].jvssz, rekordok[0].hanyadik)};
  ASSERT_TRUE(CsoportosAtutalasIras(mappa, f, "2015.06.10", {"[LAKOSSAGI]", "Kiss Anna\t11773016-11111018\t000000117000"}, b).ok);

  JVtype jv;
  jv.jvssz = 1;
  struct Eset {
    int64_t pozicio;
    std::string kerdes;
  } esetek[] = {
      {0, "A számfejtés utalását már tartalmazza a(z) " + mappa +
              "/c01.dat (2015.06.05 09:41) banki feladás, így a bank megkaphatta.\rBiztosan töröljem?\n\nKiss Anna"},
      // Employee 4's pay went in no batch: the plain question.
      {1, "Biztosan töröljem?\n\nKiss Anna"},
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

}  // namespace

// What the employee list's windows of one employee store goes into the usage log, as the
// employee sheet's changes do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "masterdata/funds/PenztarAdatok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/leave/SzabadsagAdatok.h"

namespace {

// The log lines this fixture's test expects begin with the operator's name set in SetUp, so
// changing KezeloNev here changes every expected line.
class DolgozoiNaplo : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 2;
    KezeloNev = "Kovács Éva";
    MunkaDatum = "2015.03.10";
  }
};

// Each change is made through the masterdata call that records it, and the log is read once at the
// end. Comparing the whole list in order catches a missing line, a doubled one and a wrong
// sequence alike.
TEST_F(DolgozoiNaplo, EveryChangeOfAnEmployeesOwnRecordsIsLogged) {
  DBtype szamla = UjBankszamla(7);
  szamla.szla = "11111111-22222222-33333333";
  szamla.szaz = 100;
  BankszamlaFelvetel(szamla);
  ASSERT_EQ(BankszamlaTorles(szamla, 0), BankMuveletEredmeny::Kesz);

  DOLGSZABalapertek();
  DOLGSZABtype szab = DOLGSZABrek;
  szab.ssz = 7;
  SzabadsagRogzites(szab);

  PenztarTagsag tagsag;
  tagsag.ssz = 7;
  tagsag.kezd = "2015.01.01";
  ASSERT_EQ(TagsagRogzites(Penztar::Nyugdij, tagsag), TagsagRogzitesEredmeny::Felveve);
  // The stored membership is read back first, because the deletion is handed a record as the file
  // gives it.
  const auto tagsagok = Tagsagok(PenztarFajl(Penztar::Nyugdij), 7);
  ASSERT_EQ(tagsagok.size(), 1u);
  ASSERT_TRUE(TagsagTorles(Penztar::Nyugdij, tagsagok[0]));

  TARTKOTalapertek();
  TKtype letiltas = TARTKOTrek;
  letiltas.ssz = 7;
  letiltas.hatsz = "12/2015";
  // The recording must replace this -1 with the position of the new record, since the deletion
  // below looks there.
  int64_t hely = -1;
  ASSERT_EQ(LetiltasRogzites(letiltas, hely), LetiltasRogzitesEredmeny::Felveve);
  ASSERT_TRUE(LetiltasTorles(hely, 7, letiltas.hatsz));

  // Garnishment lines carry hatsz after the employee code; the other kinds end with the code.
  const std::vector<std::string> vart = {
      "Kovács Éva: Bankszámla felvitele: (7)",      "Kovács Éva: Bankszámla törlése: (7)",
      "Kovács Éva: Szabadság, család módosítása: (7)", "Kovács Éva: Nyugdíjpénztár felvitele: (7)",
      "Kovács Éva: Nyugdíjpénztár törlése: (7)",    "Kovács Éva: Letiltás felvitele: (7) 12/2015",
      "Kovács Éva: Letiltás törlése: (7) 12/2015",
  };
  EXPECT_EQ(kit::NaploSorok(), vart);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/runtime/RunState.h"
#include "core/text/MezoEllenorzes.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "masterdata/bankaccounts/TDBlapForm.h"
#include "masterdata/garnishments/TTKlapForm.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

const char* const kRossz = "11773016-11111110-00000099";   // a bailiff's account with a wrong check digit
const char* const kJo = "11773016-11111110-00000094";      // the same with its right one

// An account number is taken only with both giro check digits right: the first eight digits, then
// the rest as one block, weighted 9, 7, 3, 1 over and over, each adding up to a multiple of 10.
TEST(Szamlaszam, CheckDigitsDecide) {
  struct Eset {
    const char* nev;
    const char* szamla;
    bool uresLehet;
    const char* hiba;   // part of the refusal, "" when taken
  } esetek[] = {
      {"a published tax office account", "10032000-06055912-        ", true, ""},
      {"three groups", "11773016-11111018-00000000", true, ""},
      {"the bailiff's right", kJo, true, ""},
      {"the bailiff's mistyped", kRossz, true, "ellenőrző számjegy"},
      {"first group wrong", "11773017-11111018-        ", true, "ellenőrző számjegy"},
      {"second group wrong", "11773016-11111019-        ", true, "ellenőrző számjegy"},
      {"a group cut short", "11773016-1111101 -        ", true, "Két vagy három"},
      {"nothing typed, may be empty", "        -        -        ", true, ""},
      {"nothing typed, required", "        -        -        ", false, "ki kell tölteni"},
      {"only zeros, required", "00000000-00000000-00000000", false, "ki kell tölteni"},
      {"only zeros, may be empty", "00000000-00000000-00000000", true, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string hiba = SzamlaszamHiba(e.szamla, "Bankszámla", e.uresLehet);
    if (*e.hiba == 0) {
      EXPECT_EQ(hiba, "");
    } else {
      EXPECT_NE(hiba.find(e.hiba), std::string::npos) << hiba;
      EXPECT_EQ(hiba.rfind("A(z) \"Bankszámla\" ", 0), 0u) << hiba;   // the field is named
    }
  }
  // Any one digit changed is caught: each weight is prime to 10.
  const std::string jo = "117730161111111000000094";
  ASSERT_TRUE(SzamlaszamEllenorzoJo(jo));
  for (size_t i = 0; i < jo.size(); ++i)
    for (char c = '0'; c <= '9'; ++c) {
      if (c == jo[i]) continue;
      std::string m = jo;
      m[i] = c;
      EXPECT_FALSE(SzamlaszamEllenorzoJo(m)) << m;
    }
}

class SzamlaszamMezok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    MunkaDatum = "2015.05.10";
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 7;
  }
};

// The employee's account sheet refuses a wrong check digit naming the field, takes the right one,
// and asks before the same account is added to the employee twice.
TEST_F(SzamlaszamMezok, EmployeesAccount) {
  const std::string fajl = EvFajl("DOLGBANK.DTA");
  auto felvitel = [](const char* szla) {
    DOLGBANKrek = UjBankszamla(7);
    kit::Drive<TDBlapForm>([&](TDBlapForm& e) {
      e.pozicio = -1;
      h::Fill(e.Eszla, szla);
      h::Fill(e.Eszaz, "100");
      h::Click(e.RogzitesGomb);
      if (e.Showing()) h::Click(e.MegseGomb);
    });
  };
  felvitel("117730161111111000000099");
  EXPECT_TRUE(h::WasShownContaining("A(z) \"Bankszámla szám\" hibás: \"" + std::string(kRossz) + "\""));
  EXPECT_FALSE(kit::Exists(fajl) && !kit::ReadRecords<DBtype>(fajl).empty());
  felvitel("117730161111111000000094");
  ASSERT_EQ(kit::ReadRecords<DBtype>(fajl).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<DBtype>(fajl)[0].szla, kJo);
  h::QueueNo();
  felvitel("117730161111111000000094");
  EXPECT_TRUE(h::WasShown("Ez a bankszámlaszám már szerepel a dolgozó számlái között. Így is rögzíthetem?"));
  EXPECT_EQ(kit::ReadRecords<DBtype>(fajl).size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamlaszamMezok, GarnishmentPayeesAccount) {
  const std::string fajl = CegFajl("TARTASIKOT.DTA");
  for (const char* szamla : {"117730161111111000000099", "117730161111111000000094"}) {
    SCOPED_TRACE(szamla);
    std::remove(fajl.c_str());
    h::Reset();
    TARTKOTalapertek();
    ui::Ablak<TTKlapForm>().pozicio = -1;
    kit::Drive<TTKlapForm>([&](TTKlapForm& f) {
      h::Fill(f.Ehatsz, "Vh.12345/2014");
      h::Fill(f.Ebanksz, szamla);
      h::Click(f.RogzitesGomb);
      if (f.Showing()) h::Click(f.MegseGomb);
    });
    const bool jo = std::string(szamla).back() == '4';
    EXPECT_EQ(kit::Exists(fajl) && kit::FileLength(fajl) > 0, jo);
    EXPECT_EQ(h::WasShownContaining("\"Bankszámlaszám\" hibás"), !jo);
  }
}

}  // namespace

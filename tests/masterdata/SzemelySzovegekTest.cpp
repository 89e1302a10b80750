#include <gtest/gtest.h>

#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "ui/Messages.h"

class SzemelySzovegekTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    DOLGOZOKalapertek();
    DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
    FEORTABLfile.Assign(WFajl("FEORTABL.DTA"));
  }
};

TEST_F(SzemelySzovegekTest, NamesAreTrimmedAndJoined) {
  auto& d = DOLGOZOKrek;
  d.titulus1 = BalraIgazit("DR.", 7);
  d.vez_nev1 = BalraIgazit("Minta", 40);
  d.ker_nev1 = BalraIgazit("Éva", 40);
  EXPECT_EQ(DolgozoNev(), "DR. Minta Éva");
  d.titulus1 = std::string(7, ' ');
  EXPECT_EQ(DolgozoNev(), "Minta Éva");
  d.vez_nev3 = BalraIgazit("Próba", 40);
  d.ker_nev3 = BalraIgazit("Éva", 40);
  EXPECT_EQ(SzuletesiNev(), "Próba Éva");
  d.avez_nev = BalraIgazit("Anya", 40);
  EXPECT_EQ(AnyjaNeve(), "Anya");
}

TEST_F(SzemelySzovegekTest, AddressLinesKeepTheBlanksOfEmptyParts) {
  auto& d = DOLGOZOKrek;
  d.all_irsz = "1111";
  d.all_varos = "Mintaváros";
  d.all_utca = "Fő";
  d.all_jell = 4;
  d.all_hazsz = "1";
  EXPECT_EQ(AllandoLakcim(), "1111 Mintaváros Fő utca 1    ");
  d.th_irsz = "2222";
  d.th_varos = "Falu";
  d.th_jell = 0;
  d.th_ajto = "3";
  EXPECT_EQ(TartozkodasiCim(), "2222 Falu       3");
}

TEST_F(SzemelySzovegekTest, TajCheckDigit) {
  struct Case {
    const char* taj;
    bool jo;
  } cases[] = {{"123456788", true}, {"123456781", false}, {"12345678", false}, {"", false},
               {"12345678x", false}, {"000000000", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taj);
    EXPECT_EQ(TAJellenorzes(c.taj), c.jo);
  }
  EXPECT_TRUE(ui::headless::Messages().empty());  // not a development installation

  kit::WriteText(P + "/telepites.txt", "fejleszto_programkonyvtar=salvix-\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_FALSE(TAJellenorzes("123456781"));
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Saját üzenet: a helyes TAJ ellenőrző szám=8"});
}

TEST_F(SzemelySzovegekTest, CalendarAndDayStatusTexts) {
  EXPECT_EQ(HonapNev(1), "január");
  EXPECT_EQ(HonapNev(12), "december");
  EXPECT_EQ(HonapNev(13), "");
  EXPECT_EQ(HonapNev(0), "");
  EXPECT_EQ(NapNev(0), "Vasárnap");
  EXPECT_EQ(NapNev(7), "Vasárnap");
  EXPECT_EQ(NapNev(1), "Hétfő");
  EXPECT_EQ(NapNev(8), "");
  EXPECT_EQ(TavolletNev(7), "Táppénz (11)");
  EXPECT_EQ(TavolletNev(2), "Fizetett szabadság ()");
  EXPECT_EQ(TavolletNev(11), " ()");
  EXPECT_EQ(TavolletNev(26), " ()");
  EXPECT_EQ(TavolletNev(25), "Pénzbeli ellátás nélküli keresőképtelenség (84)");
  EXPECT_EQ(TavolletKod(3), "71");
  EXPECT_EQ(TavolletKod(-1), "");
  EXPECT_EQ(BiztKodSzoveg(" 20"), "munkaviszony");
  EXPECT_EQ(BiztKodSzoveg("xx"), "");
  EXPECT_EQ(NyugdijpenztarNev(99), "OTP Önkéntes Nyugdíjpénztár");
  EXPECT_EQ(EgeszsegpenztarNev(23), "QUAESTOR Egészségpénztár ");
}

TEST_F(SzemelySzovegekTest, OlderOccupationCodesTranslate) {
  FEORTABLnyitas();
  FEORtype r;
  r.regikod = BalraIgazit("1234", 8);
  r.ujkod = "4321";
  FEORTABLfile.Write(r);
  FEORTABLfile.Close();
  EXPECT_EQ(FEORnev("1234"), "4321");
  EXPECT_EQ(FEORnev("9999"), "9999");
}

TEST_F(SzemelySzovegekTest, AgeBasedLeave) {
  struct Case {
    const char* szulido;
    int napok;
  } cases[] = {{"1998.05.01", 25}, {"1997.05.01", 20}, {"1980.01.01", 25}, {"1970.12.31", 30},
               {"1990.01.01", 21}, {"2016.01.01", 25} /* born after the data year */};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.szulido);
    DOLGOZOKrek.szulido = c.szulido;
    EXPECT_EQ(EletkorSzabadsag(), c.napok);
  }
}

TEST_F(SzemelySzovegekTest, ChildrensExtraLeave) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> gyerekek;
    int napok;
  } cases[] = {
      {"three under 17", {{"Anna", "1999.01.01"}, {"Béla", "2005.01.01"}, {"Cili", "2010.01.01"}}, 7},
      {"one 17 years old", {{"Anna", "1998.01.01"}, {"Béla", "2010.01.01"}}, 2},
      {"nameless and blank ones do not count", {{"   ", "2010.01.01"}, {"Béla", "    .  .  "}}, 0},
      {"two", {{"Anna", "2001.01.01"}, {"Béla", "2010.01.01"}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DOLGSZABalapertek();
    for (size_t i = 0; i < c.gyerekek.size(); ++i) {
      DOLGSZABrek.gynv[i] = c.gyerekek[i].first;
      DOLGSZABrek.gyns[i] = c.gyerekek[i].second;
    }
    EXPECT_EQ(GyermekPotszabadsag(), c.napok);
  }
}

TEST_F(SzemelySzovegekTest, YearlyLeaveIsProratedToThePartOfTheYear) {
  DOLGOZOKrek.ssz = 5;
  DOLGSZABnyitas();
  DOLGSZABalapertek();
  DOLGSZABrek.ssz = 5;
  DOLGSZABrek.alapszab = 20;
  DOLGSZABrek.GYkieg = 2;
  DOLGSZABfile.Write(DOLGSZABrek);
  DOLGSZABfile.Close();
  JOGVISZalapertek();
  JOGVISZrek.belep = "2015.07.01";
  EXPECT_DOUBLE_EQ(EvesSzabadsag(), 11.09);
  JOGVISZrek.belep = "2014.03.01";
  EXPECT_DOUBLE_EQ(EvesSzabadsag(), 22);
  EXPECT_EQ(DOLGSZABrek.alapszab, 20);

  // No leave record: the age-based proposal, in the buffer only.
  DOLGOZOKrek.ssz = 6;
  DOLGOZOKrek.szulido = "1970.01.01";
  EXPECT_DOUBLE_EQ(EvesSzabadsag(), 30);
  EXPECT_EQ(DOLGSZABrek.alapszab, 30);
  EXPECT_EQ(kit::FileLength(EvFajl("DOLGSZAB.DTA")), DOLGSZABtype::kSize);
}

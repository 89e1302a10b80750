#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"

namespace {

// A month file with a local copy and a year-named file, as the payroll layers register them.
const AdatFajl kHaviProba{"PROBA{ho}.DTA", 16, Szint::Ev, Idoszak::Havi, kHelyiMasolat, true};
const AdatFajl kEvesProba{"EVP{ev}.DTA", 8, Szint::Ceg, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kMunkaProba{"PROBAMUN.DTA", 8, Szint::Program, Idoszak::Allando, kCsakHelyben, false, true};
const bool kRegisztralva = AdatFajlokRegisztralasa({&kHaviProba, &kEvesProba, &kMunkaProba});

class AdatFajlKatalogusTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    AdatEv = "2015";
  }
};

TEST_F(AdatFajlKatalogusTest, NamesAndPathsFollowTheYearAndMonth) {
  EXPECT_EQ(FajlNev(kHaviProba, "2015", 3), "PROBA03.DTA");
  EXPECT_EQ(FajlNev(kHaviProba, "2015", 12), "PROBA12.DTA");
  EXPECT_EQ(FajlNev(kEvesProba, "2014"), "EVP2014.DTA");
  EXPECT_EQ(Utvonal(kHaviProba, 7), EvUtvonal() + "/PROBA07.DTA");
  EXPECT_EQ(Utvonal(kEvesProba), CegUtvonal() + "/EVP2015.DTA");
  // A run's work file of the program folder is this copy's own, made at the first ask; a file a gone
  // copy of the same mark left there is passed over, never emptied.
  const std::string hagyott = SajatPeldanyFajlNev("PROBAMUN.DTA");
  kit::WriteText(hagyott, "elment példányé");
  const std::string munka = Utvonal(kMunkaProba);
  EXPECT_EQ(munka.rfind(P + "/PROBAMUN.DTA~", 0), 0u) << munka;
  EXPECT_NE(munka, hagyott);
  EXPECT_EQ(kit::ReadText(munka), "");
  EXPECT_EQ(kit::ReadText(hagyott), "elment példányé");
  EXPECT_EQ(Utvonal(kMunkaProba), munka) << "one file for the whole run";
  // The wage tables are numbered beyond twelve, from the fallback table 00 on.
  const auto bt = FajlNevek(kBTfajl, "2015");
  ASSERT_EQ(bt.size(), 35u);
  EXPECT_EQ(Darabszam(kBTfajl), 35);
  EXPECT_EQ(bt.front(), "BT002015.DTA");
  EXPECT_EQ(bt[1], "BT012015.DTA");
  EXPECT_EQ(bt.back(), "BT342015.DTA");
  EXPECT_EQ(Utvonal(kBTfajl, 0), W + "/BT002015.DTA");
}

TEST_F(AdatFajlKatalogusTest, AFileIsKnownByItsFolderAndNameInAnyLetterCase) {
  struct Case {
    const char* name;
    Szint szint;
    const char* nev;
    const AdatFajl* vart;
  } cases[] = {
      {"month file", Szint::Ev, "PROBA05.DTA", &kHaviProba},
      {"copied from Windows in lower case", Szint::Ev, "proba05.dta", &kHaviProba},
      {"its local copy under P", Szint::HelyiEv, "PROBA05.DTA", &kHaviProba},
      {"no month 13", Szint::Ev, "PROBA13.DTA", nullptr},
      {"the literal pattern is no name", Szint::Ev, "PROBA{ho}.DTA", nullptr},
      {"another year", Szint::Ceg, "EVP2014.DTA", nullptr},
      {"the data year", Szint::Ceg, "EVP2015.DTA", &kEvesProba},
      {"no local copy of a file read in place", Szint::HelyiCeg, "EVP2015.DTA", nullptr},
      {"wrong folder", Szint::Ceg, "PROBA05.DTA", nullptr},
      {"the company's lock", Szint::Ceg, "SALVIX.LCK", &kZarFajl},
      {"the last wage table", Szint::Munka, "bt342015.dta", &kBTfajl},
      {"the fallback wage table", Szint::Munka, "BT002015.DTA", &kBTfajl},
      {"no 35th wage table", Szint::Munka, "BT352015.DTA", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Azonositas(c.szint, c.nev), c.vart);
  }
}

TEST_F(AdatFajlKatalogusTest, BackupListHoldsNoLockAndNoWorkFile) {
  const auto mentendo = AdatFajlok({.szint = std::nullopt, .csakMentendo = true});
  auto van = [&](const AdatFajl* f) { return std::find(mentendo.begin(), mentendo.end(), f) != mentendo.end(); };
  EXPECT_TRUE(van(&kHaviProba));
  EXPECT_TRUE(van(&kCONFIGfajl));
  EXPECT_FALSE(van(&kZarFajl));
  EXPECT_FALSE(van(&kMunkaProba));
  for (const AdatFajl* f : AdatFajlok({.szint = Szint::Ev})) EXPECT_EQ(f->szint, Szint::Ev) << f->minta;
}

TEST_F(AdatFajlKatalogusTest, ExistingMonthFilesAndFilesOutsideTheCatalogueAreFound) {
  kit::WriteBytes(Utvonal(kHaviProba, 2), {});
  kit::WriteBytes(EvUtvonal() + "/proba11.dta", {});
  EXPECT_EQ(MeglevoUtvonalak(kHaviProba),
            (std::vector<std::string>{EvUtvonal() + "/PROBA02.DTA", EvUtvonal() + "/PROBA11.DTA"}));

  EXPECT_TRUE(KatalogonKivuliFajlok().empty());
  kit::WriteBytes(HelyiEvUtvonal() + "/IDEGEN.DTA", {});
  kit::WriteBytes(CegUtvonal() + "/EVP2014.DTA", {});
  // P sorts before W in the temporary tree.
  auto kivul = KatalogonKivuliFajlok();
  std::sort(kivul.begin(), kivul.end());
  EXPECT_EQ(kivul, (std::vector<std::string>{HelyiEvUtvonal() + "/IDEGEN.DTA", CegUtvonal() + "/EVP2014.DTA"}));
}

}  // namespace

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/files/IoError.h"
#include "core/runtime/Hozzaferes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

class TelepitesTest : public kit::TestEnv {};

TEST_F(TelepitesTest, SettingsFileGivesValuesAndDefaults) {
  EXPECT_EQ(TelepitesiBeallitas("nyomtato_port", "LPT1"), "LPT1");  // no file: the default
  kit::WriteText(P + "/telepites.txt",
                 "# comment\r\n; another\r\n  Nyomtato_Port = /dev/usb/lp0  \r\nnyomtato_port=second\r\n"
                 "no equals sign\nures=\nszöveg=árvíztűrő\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_EQ(TelepitesiBeallitas("NYOMTATO_PORT", "LPT1"), "/dev/usb/lp0");  // first line of a key counts
  EXPECT_EQ(TelepitesiBeallitas("ures", "x"), "");                           // present but empty
  EXPECT_EQ(TelepitesiBeallitas("SZÖVEG"), "árvíztűrő");
  EXPECT_EQ(TelepitesiBeallitas("no equals sign", "d"), "d");
}

TEST_F(TelepitesTest, SavingReplacesOneLineAndKeepsTheRest) {
  kit::WriteText(P + "/telepites.txt", "# kept\r\nA=1\r\nB=2\r\n");
  TelepitesiBeallitasMentes("b", "3\nx");
  TelepitesiBeallitasMentes("C", "4");
  EXPECT_EQ(kit::ReadText(P + "/telepites.txt"), "# kept\r\nA=1\r\nb=3 x\r\nC=4\r\n");
  EXPECT_EQ(TelepitesiBeallitas("B"), "3 x");
  EXPECT_FALSE(kit::Exists(P + "/telepites.txt.uj"));

  // A failed write leaves the old file whole.
  platform::os::FailNthCall(platform::os::Op::Write, 1, ENOSPC);
  EXPECT_THROW(TelepitesiBeallitasMentes("A", "9"), IoError);
  EXPECT_EQ(kit::ReadText(P + "/telepites.txt"), "# kept\r\nA=1\r\nb=3 x\r\nC=4\r\n");
  EXPECT_FALSE(kit::Exists(P + "/telepites.txt.uj"));
}

class HozzaferesTest : public kit::TestEnv {};

TEST_F(HozzaferesTest, ConfirmationQuestion) {
  ui::headless::QueueYes();
  EXPECT_TRUE(BiztosanKerdes());
  ui::headless::QueueNo();
  EXPECT_FALSE(BiztosanKerdes());
  EXPECT_TRUE(ui::headless::WasShown("Biztosan ezt szeretné?"));
}

TEST_F(HozzaferesTest, UpdateMarkers) {
  EXPECT_FALSE(AutomataFrissitesVan());
  kit::WriteText(W + "/automatafrissites.dta", "");  // an empty marker still counts
  EXPECT_TRUE(AutomataFrissitesVan());

  EXPECT_TRUE(FrissitesHibaszamOk());  // no counter file
  kit::WriteBytes(P + "/inthiba.dta", {2, 0, 0, 0});
  EXPECT_TRUE(FrissitesHibaszamOk());
  kit::WriteBytes(P + "/inthiba.dta", {3, 0, 0, 0});
  EXPECT_FALSE(FrissitesHibaszamOk());
  kit::WriteBytes(P + "/inthiba.dta", {});
  EXPECT_THROW(FrissitesHibaszamOk(), IoError);
}

TEST_F(HozzaferesTest, DailyCodeIsSixDigitsAndFollowsTheSettings) {
  int32_t ma = NapiEngedelyKod(2015, 3, 10);
  EXPECT_GE(ma, 100000);
  EXPECT_LE(ma, 999999);
  EXPECT_NE(NapiEngedelyKod(2015, 3, 11), ma);
  kit::WriteText(P + "/telepites.txt", "szervizkod_szorzo=31\nszervizkod_eltolas=7\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_EQ(NapiEngedelyKod(2015, 3, 10), 100000 + (20150310LL * 31 + 7) % 900000);
  kit::WriteText(P + "/telepites.txt", "szervizkod_szorzo=abc\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_EQ(NapiEngedelyKod(2015, 3, 10), ma);  // an unusable constant: the shipped one
}

TEST_F(HozzaferesTest, AccessCodePrompt) {
  const std::string kod = std::to_string(NapiEngedelyKod(2015, 3, 10));
  const std::string tagolt = kod.substr(0, 3) + " " + kod.substr(3);

  struct {
    const char* nev;
    std::function<void()> valasz;
    bool vart;
    const char* uzenet;
  } esetek[] = {
      {"right code", [&] { ui::headless::QueueInput(kod); }, true, nullptr},
      {"blanks inside", [&] { ui::headless::QueueInput(tagolt); }, true, nullptr},
      {"apostrophe", [&] { ui::headless::QueueInput(kod.substr(0, 3) + "'" + kod.substr(3)); }, true, nullptr},
      {"wrong code", [] { ui::headless::QueueInput("123"); }, false, "Hibás kód"},
      {"no number", [] { ui::headless::QueueInput("1-2"); }, false, "Hibás kód"},
      {"cancel", [] { ui::headless::QueueCancel(); }, false, "Hozzáférés megtagadva"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    e.valasz();
    EXPECT_EQ(EngedelyKodKeres(), e.vart);
    ASSERT_EQ(ui::headless::Log().size(), e.uzenet ? 2u : 1u);
    EXPECT_EQ(ui::headless::Log()[0].caption, "Jelszóval védett hozzáférés.");
    EXPECT_EQ(ui::headless::Log()[0].text, "Kérem adja meg az engedélykódot:");
    if (e.uzenet) {
      EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{e.uzenet});
    }
  }

  // Yesterday's code no longer opens anything.
  ui::headless::Reset();
  ui::headless::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 9)));
  EXPECT_FALSE(EngedelyKodKeres());
}

TEST_F(HozzaferesTest, MasterPasswordAndDailyCodeAtLogin) {
  const std::string kod = std::to_string(NapiEngedelyKod(2015, 3, 10));
  EXPECT_TRUE(MesterJelszo(kod));
  EXPECT_TRUE(MesterJelszo(kod.substr(0, 2) + " " + kod.substr(2)));
  EXPECT_FALSE(MesterJelszo("titok"));  // no master password configured
  EXPECT_FALSE(MesterJelszo(""));       // an empty or non-numeric text is no code either

  TelepitesiBeallitasMentes("mesterjelszo", MesterJelszoKivonat("Titok 2015"));
  EXPECT_EQ(kit::ReadText(P + "/telepites.txt").find("Titok"), std::string::npos);  // only the digest
  EXPECT_TRUE(MesterJelszo("Titok 2015"));
  EXPECT_FALSE(MesterJelszo("titok 2015"));
  EXPECT_FALSE(MesterJelszo("Titok 2015 "));  // compared as typed
  EXPECT_TRUE(MesterJelszo(kod));

  // A password written into the file in clear text is not a digest and opens nothing.
  kit::WriteText(P + "/telepites.txt", "mesterjelszo=Titok\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_FALSE(MesterJelszo("Titok"));
}

TEST_F(HozzaferesTest, DevelopmentInstallationOnlyWhenConfigured) {
  MunkaKonyvtar = "/home/fejleszt/munka";
  ProgramKonyvtar = P;
  EXPECT_FALSE(FejlesztoGep());  // no markers: no folder name makes an installation a development one
  ui::headless::QueueInput("1");
  EXPECT_FALSE(EngedelyKodKeres());

  kit::WriteText(P + "/telepites.txt", "fejleszto_munkakonyvtar=FEJLESZT\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_TRUE(FejlesztoGep());
  ui::headless::Reset();
  EXPECT_TRUE(EngedelyKodKeres());
  EXPECT_TRUE(ui::headless::Log().empty());

  kit::WriteText(P + "/telepites.txt", "fejleszto_programkonyvtar=salvix-\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_TRUE(FejlesztoGep());  // the temporary program folder is ".../salvix-XXXXXX/P"
}

}  // namespace

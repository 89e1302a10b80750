#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "core/files/IoError.h"
#include "core/company/EngedelyKod.h"
#include "core/runtime/Hozzaferes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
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

// The file holds the service code's key: whenever the program writes it, only its owner and group
// may read it - an existing file readable to all, and a new one however wide the data files'
// creation rights are set.
TEST_F(TelepitesTest, TheProgramWritesTheFileForItsOwnerAndGroupOnly) {
  const auto jogok = [&] {
    return static_cast<unsigned>(std::filesystem::status(P + "/telepites.txt").permissions()) & 0777u;
  };
  kit::WriteText(P + "/telepites.txt", "A=1\n");
  std::filesystem::permissions(P + "/telepites.txt", std::filesystem::perms(0644));
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  EXPECT_EQ(jogok(), 0660u);
  std::filesystem::remove(P + "/telepites.txt");
  const mode_t umask = ::umask(0);
  platform::os::SetCreationMode(0664);
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  ::umask(umask);
  EXPECT_EQ(jogok(), 0660u);
}

class HozzaferesTest : public kit::TestEnv {};

TEST_F(HozzaferesTest, ConfirmationQuestion) {
  ui::headless::QueueYes();
  EXPECT_TRUE(BiztosanKerdes());
  ui::headless::QueueNo();
  EXPECT_FALSE(BiztosanKerdes());
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Biztosan ezt szeretné?"));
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

// The office's own constants make the code; without both (or with one that is no number) there is
// no code, and the formula's well-known constants open nothing. The codes are HMAC-SHA-256 of
// "20150310" keyed "31:7" (and so on), its first eight bytes mod 900000 plus 100000, worked out
// apart from the program.
TEST_F(HozzaferesTest, DailyCodeExistsOnlyWithTheOfficesConstants) {
  const int32_t regiKod = static_cast<int32_t>(100000 + (20150310LL * 7919 + 104729) % 900000);
  struct {
    const char* nev;
    const char* beallitas;
    int32_t vart;
  } esetek[] = {
      {"none set", "", 0},
      {"only the multiplier", "szervizkod_szorzo=31\n", 0},
      {"only the offset", "szervizkod_eltolas=7\n", 0},
      {"not a number", "szervizkod_szorzo=abc\nszervizkod_eltolas=7\n", 0},
      {"both set", "szervizkod_szorzo=31\nszervizkod_eltolas=7\n", 415169},
      {"offset zero", "szervizkod_szorzo=31\nszervizkod_eltolas=0\n", 682667},
      {"the formula's old constants written in", "szervizkod_szorzo=7919\nszervizkod_eltolas=104729\n", 915596},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteText(P + "/telepites.txt", e.beallitas);
    TelepitesiBeallitasokBetoltese();
    EXPECT_EQ(NapiEngedelyKod(2015, 3, 10), e.vart);
    if (e.vart != 0) {
      EXPECT_NE(NapiEngedelyKod(2015, 3, 11), e.vart);
    }
  }

  // Without the constants no number is taken at either place the code is asked, the old
  // built-in code as little as 0.
  kit::WriteText(P + "/telepites.txt", "");
  TelepitesiBeallitasokBetoltese();
  for (const std::string& kod : {std::to_string(regiKod), std::string("0")}) {
    SCOPED_TRACE(kod);
    EXPECT_FALSE(MesterJelszo(kod));
    ui::headless::Reset();
    ui::headless::QueueInput(kod);
    EXPECT_FALSE(EngedelyKodKeres());
    EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Hibás kód"});
  }
}

// The support desk reads codes out on the telephone: two days' codes must not give a third's.
// With a code linear in the date, 10 and 11 March gave the step, and 12 and 13 March followed;
// here they do not, and the codes are those worked out apart from the program.
TEST_F(HozzaferesTest, KnownCodesRevealNoOtherDay) {
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  const int64_t c10 = NapiEngedelyKod(2015, 3, 10) - 100000, c11 = NapiEngedelyKod(2015, 3, 11) - 100000;
  EXPECT_EQ(c10 + 100000, 415169);
  EXPECT_EQ(c11 + 100000, 891399);
  const int64_t lepes = ((c11 - c10) % 900000 + 900000) % 900000;
  for (const auto& [nap, vart] : {std::pair{12, 972717}, {13, 939791}}) {
    SCOPED_TRACE(nap);
    const int32_t kod = NapiEngedelyKod(2015, 3, nap);
    EXPECT_EQ(kod, vart);
    EXPECT_NE(kod, static_cast<int32_t>(100000 + (c10 + (nap - 10) * lepes) % 900000));
  }
  // Another key, the same date: another code.
  TelepitesiBeallitasMentes("szervizkod_eltolas", "8");
  EXPECT_NE(NapiEngedelyKod(2015, 3, 10), 415169);
}

TEST_F(HozzaferesTest, AccessCodePrompt) {
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  TelepitesiBeallitasMentes("mesterjelszo", MesterJelszoKivonat("Mester 2015"));
  const std::string kod = std::to_string(NapiEngedelyKod(2015, 3, 10));
  const std::string tagolt = kod.substr(0, 3) + " " + kod.substr(3);

  // The prompt is typed into as a password; an accepted code, a wrong code and the master
  // password taken in its place are logged under the operator's name, never what was typed.
  KezeloNev = "Kiss Anna";
  struct {
    const char* nev;
    std::function<void()> valasz;
    bool vart;
    const char* uzenet;
    const char* naplo;
  } esetek[] = {
      {"right code", [&] { ui::headless::QueueInput(kod); }, true, nullptr, "Engedélykód elfogadva"},
      {"blanks inside", [&] { ui::headless::QueueInput(tagolt); }, true, nullptr, "Engedélykód elfogadva"},
      {"apostrophe", [&] { ui::headless::QueueInput(kod.substr(0, 3) + "'" + kod.substr(3)); }, true, nullptr,
       "Engedélykód elfogadva"},
      {"master password", [] { ui::headless::QueueInput("Mester 2015"); }, true, nullptr,
       "Mesterjelszó az engedélykód helyett"},
      {"master password in other case", [] { ui::headless::QueueInput("mester 2015"); }, false, "Hibás kód",
       "Hibás engedélykód"},
      {"wrong code", [] { ui::headless::QueueInput("123"); }, false, "Hibás kód", "Hibás engedélykód"},
      {"no number", [] { ui::headless::QueueInput("1-2"); }, false, "Hibás kód", "Hibás engedélykód"},
      {"cancel", [] { ui::headless::QueueCancel(); }, false, "Hozzáférés megtagadva", nullptr},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    const size_t elotte = kit::NaploSorok().size();
    e.valasz();
    EXPECT_EQ(EngedelyKodKeres(), e.vart);
    ASSERT_EQ(ui::headless::Log().size(), e.uzenet ? 2u : 1u);
    EXPECT_EQ(ui::headless::Log()[0].caption, "Jelszóval védett hozzáférés.");
    EXPECT_EQ(ui::headless::Log()[0].text, "Kérem adja meg az engedélykódot:");
    EXPECT_TRUE(ui::headless::Log()[0].masked);
    if (e.uzenet) {
      EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{e.uzenet});
    }
    const auto naplo = kit::NaploSorok();
    EXPECT_EQ(std::vector<std::string>(naplo.begin() + static_cast<long>(elotte), naplo.end()),
              e.naplo ? std::vector<std::string>{std::string("Kiss Anna: ") + e.naplo} : std::vector<std::string>{});
  }

  // Yesterday's code no longer opens anything.
  ui::headless::Reset();
  ui::headless::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 9)));
  EXPECT_FALSE(EngedelyKodKeres());

  // An installation without its own constants: the master password still opens the command.
  kit::WriteText(P + "/telepites.txt", "mesterjelszo=" + MesterJelszoKivonat("Mester 2015") + "\n");
  TelepitesiBeallitasokBetoltese();
  ui::headless::Reset();
  ui::headless::QueueInput("Mester 2015");
  EXPECT_TRUE(EngedelyKodKeres());
  ui::headless::QueueInput(kod);
  EXPECT_FALSE(EngedelyKodKeres());
}

TEST_F(HozzaferesTest, MasterPasswordAndDailyCodeAtLogin) {
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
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
  // The refused code below is logged there.
  MunkaKonyvtar = root + "/home/fejleszt/munka";
  std::filesystem::create_directories(platform::os::ToSystemPath(MunkaKonyvtar));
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

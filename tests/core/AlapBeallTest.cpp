/*
 * Drives the settings window as a clerk would and checks what reaches the disk, mostly byte by
 * byte at fixed offsets of CONFIG.DTA and NYCONF.DTA. A test opens the window through Mutat, fills
 * the controls, queues the answers before the click that asks, and reads the files again
 * afterwards. Tests that compare before and after first open and close the settings files, so that
 * these exist when the snapshot is taken. The global file variables and CONFIGrek are shared with
 * the window, so the fixture binds the files anew to each test's company.
 */
#include <gtest/gtest.h>

#include "core/dialogs/TAdatlapForm.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "core/settings/AlapBeallitasok.h"
#include "core/settings/TAlapBeallForm.h"
#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

using ui::headless::Check;
using ui::headless::Click;
using ui::headless::Fill;

class AlapBeallTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany("CEG1");
    // Window objects outlive a test, so they are reset before and after it; otherwise the texts
    // and ticks of one test could show in the next.
    ui::headless::ResetWindows();
    CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
    NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  }
  void TearDown() override {
    ui::headless::ResetWindows();
    kit::TestEnv::TearDown();
  }
  std::vector<uint8_t> Config() { return kit::ReadBytes(EvFajl("CONFIG.DTA")); }
  std::vector<uint8_t> Nyconf() { return kit::ReadBytes(CegFajl("NYCONF.DTA")); }
  // Returns the window's modal result, mrOk after a save. The script has to get the window closed,
  // by a successful save or by "Mégse".
  int Mutat(std::function<void(TAlapBeallForm&)> script) { return kit::Drive<TAlapBeallForm>(std::move(script)); }
};

// A settings file that cannot be looked at is no file missing: the window would show (and store
// back) the defaults, and a key written into "telepites.txt" would leave the file with that key
// alone, the office's other settings gone.
TEST_F(AlapBeallTest, ASettingsFileThatCannotBeLookedAtIsNotTakenForDefaults) {
  kit::WriteBytes(P + "/intbeall.dta", {1});
  kit::WriteText(TelepitesiFajl(), "lpt1=/dev/usb/lp0\r\n");
  {
    // The fault covers this one path and ends with the block, so the same calls succeed further
    // down.
    kit::LookFails nincsValasz(P + "/intbeall.dta");
    EXPECT_THROW(AlapBeallitasokBetoltese(), IoError);
  }
  {
    kit::LookFails nincsValasz(TelepitesiFajl());
    EXPECT_THROW(TelepitesiBeallitasMentes("lpt2", "/dev/usb/lp1"), IoError);
  }
  EXPECT_TRUE(AlapBeallitasokBetoltese().intFriss);
  TelepitesiBeallitasMentes("lpt2", "/dev/usb/lp1");
  // The first key is still there and the second stands once, so the refused call above left the
  // file as it was.
  EXPECT_EQ(kit::ReadText(TelepitesiFajl()), "lpt1=/dev/usb/lp0\r\nlpt2=/dev/usb/lp1\r\n");
}

TEST_F(AlapBeallTest, ChoicesAreStoredAsTheirCodes) {
  int eredmeny = Mutat([](TAlapBeallForm& f) {
    EXPECT_EQ(f.EMaxsor.Text, "56");
    EXPECT_TRUE(f.CBvanszak.Checked);
    Check(f.CBtanulonal_szak, true);
    ui::headless::Select(f.CBfizunmod, 1);
    Check(f.CBkifizetohely, true);
    ui::headless::Select(f.CBkifmod, 2);
    Fill(f.ETEAOR, "  6920 ");
    Fill(f.EBalMargo, "1 2");
    Check(f.CBintFriss, true);
    // These choices make the save ask, and the answer has to be queued before the click.
    ui::headless::QueueYes();
    Click(f.RogzitesGomb);
  });
  EXPECT_EQ(eredmeny, ui::mrOk);
  auto c = Config();
  // Exactly one record; the fixed offsets below rely on this length.
  ASSERT_EQ(c.size(), 284u);
  // Codes, not list positions: the tick is stored as 100 and the second choice of CBfizunmod as
  // 251, while CBkifmod stores its index, 2. Spaces are dropped from numbers, so "1 2" becomes 12.
  EXPECT_EQ(rec::GetI32(&c[36]), 100);
  EXPECT_EQ(rec::GetI32(&c[32]), 251);
  EXPECT_EQ(rec::GetI32(&c[60]), 2);
  EXPECT_EQ(rec::GetText(&c[1], 10), "6920");
  EXPECT_EQ(c[28], 1);
  EXPECT_EQ(c[26], 1);  // the payroll window's switch is not this window's
  EXPECT_EQ(rec::GetI32(&Nyconf()[0]), 12);
  EXPECT_EQ(kit::ReadBytes(P + "/intbeall.dta"), std::vector<uint8_t>{1});
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_EQ(CONFIGrek.tanulonal_szak, 100);
}

TEST_F(AlapBeallTest, NoPayingOfficeClearsItsDependants) {
  CONFIGnyitas();
  // The dependants are switched on in the file first, so the zeros found after the save come from
  // clearing and not from defaults.
  CONFIGrek.kifizetohely = true;
  CONFIGrek.kifmod = 1;
  CONFIGrek.lap0901 = true;
  CONFIGfile.Write(CONFIGrek);
  CONFIGfile.Close();
  Mutat([](TAlapBeallForm& f) {
    EXPECT_TRUE(f.CBkifmod.Enabled);
    Check(f.CBkifizetohely, false);
    EXPECT_FALSE(f.CBlap0901.Enabled);
    Click(f.RogzitesGomb);
  });
  auto c = Config();
  EXPECT_EQ(c[117], 0);
  EXPECT_EQ(rec::GetI32(&c[60]), 0);
}

TEST_F(AlapBeallTest, SavingTwiceChangesOnlyTheSavedMark) {
  CONFIGnyitas();
  CONFIGfile.Close();
  auto elotte = Config();
  Mutat([](TAlapBeallForm& f) { Click(f.RogzitesGomb); });
  auto egyszer = Config();
  Mutat([](TAlapBeallForm& f) { Click(f.RogzitesGomb); });
  EXPECT_EQ(Config(), egyszer);
  for (size_t i = 0; i < elotte.size(); ++i) {
    // Byte 28 is the saved mark, which the first save sets to 1; the other bytes must survive a
    // save without edits.
    if (i == 28) continue;
    EXPECT_EQ(egyszer[i], elotte[i]) << "offset " << i;
  }
  EXPECT_EQ(egyszer[28], 1);
}

TEST_F(AlapBeallTest, NothingIsSavedWhenTheQuestionOrANumberSaysNo) {
  CONFIGnyitas();
  CONFIGfile.Close();
  NYCONFnyitas();
  NYCONFfile.Close();
  auto config = Config(), nyconf = Nyconf();
  Mutat([](TAlapBeallForm& f) {
    ui::headless::Select(f.CBfizunmod, 1);
    Check(f.CBintFriss, true);
    ui::headless::QueueNo();
    Click(f.RogzitesGomb);
    EXPECT_TRUE(f.Showing());
    // A margin with a decimal comma is refused before anything is written.
    ui::headless::Select(f.CBfizunmod, 0);
    Fill(f.EFentMargo, "12,5");
    Click(f.RogzitesGomb);
    EXPECT_TRUE(f.Showing());
    Click(f.MegseGomb);
  });
  EXPECT_TRUE(ui::headless::WasShown("A(z) \"Fent sor\" mezőbe egész számot írjon!"));
  EXPECT_EQ(Config(), config);
  EXPECT_EQ(Nyconf(), nyconf);
  // The tick for this file was on during both refused saves, so its absence shows that the checks
  // come before the first write.
  EXPECT_FALSE(kit::Exists(P + "/intbeall.dta"));
}

// A colleague stores the settings while the window is open here: the save here asks, "Nem"
// writes nothing, "Igen" puts the activity code typed here onto the colleague's settings and
// keeps the colleague's change.
TEST_F(AlapBeallTest, AColleaguesSettingsAreNotWrittenBackStale) {
  CONFIGnyitas();
  CONFIGfile.Close();
  Mutat([this](TAlapBeallForm& f) {
    // Stored after the window has read its settings, which makes the window's copy out of date.
    BeallitasValtoztatas([](CONFIGtype& c) { c.cegnev = "Kolléga Kft."; });  // the colleague's change
    const auto kollega = Config();
    Fill(f.ETEAOR, "6920");
    ui::headless::QueueNo();
    Click(f.RogzitesGomb);
    EXPECT_TRUE(ui::headless::WasShown(ValtozottKerdes("A cég beállításai")));
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(Config(), kollega);
    ui::headless::QueueYes();
    Click(f.RogzitesGomb);
    EXPECT_FALSE(f.Showing());
  });
  const CONFIGtype c = kit::ReadRecords<CONFIGtype>(EvFajl("CONFIG.DTA")).at(0);
  EXPECT_EQ(Levag(c.cegnev), "Kolléga Kft.");
  EXPECT_EQ(Levag(c.teaor), "6920");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(AlapBeallTest, NumbersTooBigForTheirFieldAreRefusedBeforeAnythingIsWritten) {
  CONFIGnyitas();
  CONFIGfile.Close();
  NYCONFnyitas();
  NYCONFfile.Close();
  auto config = Config(), nyconf = Nyconf();
  struct Eset {
    const char* mezo;
    const char* szoveg;
    const char* uzenet;
  };
  // 99999999999 is beyond 32 bits, and the twenty-digit number is beyond 64 bits as well, so a
  // wider conversion alone would not catch it. The negative one tests the lower end and its own
  // message.
  const Eset esetek[] = {
      {"Bal margó", "99999999999", "A(z) \"Bal margó\" mezőbe írt szám túl nagy!"},
      {"Nyomtatható sorok", "12345678901234567890", "A(z) \"Nyomtatható sorok\" mezőbe írt szám túl nagy!"},
      {"Fent sor", "-99999999999", "A(z) \"Fent sor\" mezőbe írt szám túl kicsi!"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mezo);
    Mutat([&](TAlapBeallForm& f) {
      ui::Edit& edit = std::string(e.mezo) == "Bal margó" ? f.EBalMargo
                       : std::string(e.mezo) == "Fent sor" ? f.EFentMargo : f.EMaxsor;
      Check(f.CBintFriss, true);
      Fill(edit, e.szoveg);
      Click(f.RogzitesGomb);
      EXPECT_TRUE(f.Showing());
      Click(f.MegseGomb);
    });
    EXPECT_TRUE(ui::headless::WasShown(e.uzenet));
    EXPECT_EQ(Config(), config);
    EXPECT_EQ(Nyconf(), nyconf);
    EXPECT_FALSE(kit::Exists(P + "/intbeall.dta"));
  }
}

// Text without a number is stored as 0 and asks nothing, unlike "12,5", which is refused. The
// untouched line count keeps its 56.
TEST_F(AlapBeallTest, EmptyOrNonNumericEditsCountAsZero) {
  Mutat([](TAlapBeallForm& f) {
    Fill(f.EBalMargo, "");
    Fill(f.EFentMargo, "abc");
    Click(f.RogzitesGomb);
  });
  auto n = Nyconf();
  EXPECT_EQ(rec::GetI32(&n[0]), 0);
  EXPECT_EQ(rec::GetI32(&n[4]), 0);
  EXPECT_EQ(rec::GetI32(&n[20]), 56);
}

}  // namespace

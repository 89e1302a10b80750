/*
 * Drives the mail window headlessly with the program launcher replaced by a recording function, so
 * a send ends in a captured argument list instead of a running mail program. A test sets the
 * window's mode in mit, fills fields and clicks buttons inside a kit::Drive callback, then checks
 * the recorded calls, the ok flag, the messages shown or the sender's file sajattxt.txt. The
 * fixture's start result and exit code decide how the pretended launch ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dialogs/TMailKuldoForm.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Encoding.h"
#include "platform/Mail.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace {

class MailKuldoTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    // The function reads indithato and kilepes when it is called, not when it is installed, so a
    // test may change the outcome between two sends.
    platform::LevelFuttato() = [this](const std::vector<std::string>& argv) {
      hivasok.push_back(argv);
      platform::ProcessResult r;
      r.started = indithato;
      r.exitCode = kilepes;
      return r;
    };
  }
  void TearDown() override {
    // The installed function holds this fixture's pointer, so it has to be gone before the fixture
    // is destroyed; otherwise a later launch would use a dead object.
    platform::LevelFuttato() = nullptr;
    TestEnv::TearDown();
  }
  std::vector<std::vector<std::string>> hivasok;
  bool indithato = true;
  int kilepes = 0;
};

TEST_F(MailKuldoTest, TheOwnDataFileIsMadeOnFirstUseAndKeepsWhatWasTyped) {
  auto& m = ui::Ablak<TMailKuldoForm>();
  m.mit = 2;
  kit::Drive<TMailKuldoForm>([this](TMailKuldoForm& f) {
    // The file already exists when the callback starts, with two empty lines: the first for the
    // sender's address, the second for the name.
    EXPECT_EQ(kit::ReadText(P + "/sajattxt.txt"), "\r\n\r\n");
    EXPECT_TRUE(f.Eemailcim.Focused());
    ui::headless::Fill(f.ESajatMailCim, "konyvelo@iroda.hu");
    ui::headless::Fill(f.ESajatNev, "Kovács Éva");
    // Leaving by the cancel button also stores the two sender fields, as the read after the window
    // closes shows.
    ui::headless::Click(f.MegseGomb);
  });
  EXPECT_EQ(kit::ReadText(P + "/sajattxt.txt"), "konyvelo@iroda.hu\r\nKovács Éva\r\n");
  kit::Drive<TMailKuldoForm>([](TMailKuldoForm& f) {
    EXPECT_EQ(f.ESajatNev.Text, "Kovács Éva");
    ui::headless::Click(f.MegseGomb);
  });
  EXPECT_TRUE(hivasok.empty());
}

// An own data file that cannot be looked at is no first use: the window says so, and neither its
// opening nor its closing writes the empty fields over the sender's address.
TEST_F(MailKuldoTest, AnOwnDataFileThatCannotBeLookedAtIsNotMadeAnew) {
  kit::WriteText(P + "/sajattxt.txt", "konyvelo@iroda.hu\r\nKovács Éva\r\n");
  {
    // The failing look lasts until the end of this block; the file's old content is compared only
    // after that, when the path can be read again.
    kit::LookFails nincsValasz(P + "/sajattxt.txt");
    kit::Drive<TMailKuldoForm>([](TMailKuldoForm& f) { ui::headless::Click(f.MegseGomb); });
    EXPECT_TRUE(ui::headless::WasShownContaining("I/O error")) << testing::PrintToString(ui::headless::Messages());
    EXPECT_TRUE(std::filesystem::is_symlink(platform::Cp1250ToUtf8(P + "/sajattxt.txt"))) << "written over";
  }
  EXPECT_EQ(kit::ReadText(P + "/sajattxt.txt"), "konyvelo@iroda.hu\r\nKovács Éva\r\n");
}

// The package goes to the typed address with the subject naming the program; sending twice hands
// it over twice, and the cancel button becomes the close button.
TEST_F(MailKuldoTest, ThePackageIsHandedToTheMailProgram) {
  auto& m = ui::Ablak<TMailKuldoForm>();
  m.mit = 2;
  m.ProgramCim = "Salvix 5.16.0120 verzió";
  kit::Drive<TMailKuldoForm>([](TMailKuldoForm& f) {
    EXPECT_EQ(f.Etargy.Text, "Információ küldése (Salvix 5.16.0120 verzió)");
    ui::headless::Fill(f.Eemailcim, "ugyfel@ceg.hu");
    ui::headless::Click(f.KuldesGomb);
    EXPECT_EQ(f.MegseGomb.Caption, "&Bezárás");
    ui::headless::Click(f.KuldesGomb);
    ui::headless::Click(f.MegseGomb);
  });
  EXPECT_TRUE(m.ok);
  // Stops the test here on a wrong count, since the comparison below indexes the first call.
  ASSERT_EQ(hivasok.size(), 2u);
  // The order matters: each option stands directly before its value and the address comes last.
  // Subject and path are expected in UTF-8, although the window holds Windows-1250 text.
  const std::vector<std::string> vart = {
      "xdg-email", "--utf8", "--subject", platform::Cp1250ToUtf8("Információ küldése (Salvix 5.16.0120 verzió)"),
      "--attach", platform::os::ToSystemPath(CegFajl("csomag.dcf")), "ugyfel@ceg.hu"};
  EXPECT_EQ(hivasok[0], vart);
}

TEST_F(MailKuldoTest, TheSupportMailCarriesTheProblemReport) {
  TelepitesiBeallitasMentes("partnerkod", "4711");
  TelepitesiBeallitasMentes("ugyfelszolgalat_email", "segitseg@salvix.hu");
  auto& m = ui::Ablak<TMailKuldoForm>();
  m.mit = 3;
  kit::Drive<TMailKuldoForm>([](TMailKuldoForm& f) {
    EXPECT_EQ(f.Eemailcim.Text, "segitseg@salvix.hu");
    EXPECT_EQ(f.Ecimzett.Text, "Ügyfélszolgálat");
    // The recipient is already filled from the settings, so the cursor waits in the sender's
    // address; in mode 2 it starts in the recipient field.
    EXPECT_TRUE(f.ESajatMailCim.Focused());
    ui::headless::Fill(f.ESajatNev, "Kiss Béla");
    ui::headless::Click(f.KuldesGomb);
    ui::headless::Click(f.MegseGomb);
  });
  ASSERT_EQ(hivasok.size(), 1u);
  const auto& a = hivasok[0];
  const auto body = std::find(a.begin(), a.end(), "--body");
  ASSERT_NE(body, a.end());
  EXPECT_EQ(*(body + 1), platform::Cp1250ToUtf8("Partnerkód: 4711\nNév: Kiss Béla\nTelefonszám: (KÉRJÜK, ADJON MEG "
                                                "ELÉRHETŐSÉGET)\n\nAz alábbiakban írja le néhány mondatban a problémát:"));
  EXPECT_EQ(a.back(), "segitseg@salvix.hu");
}

// Only a mail the mail program took counts as sent: the caller logs nothing otherwise.
TEST_F(MailKuldoTest, AMailNotHandedOverIsToldAndNotCountedAsSent) {
  struct Eset {
    const char* nev;
    bool indul;
    int kilep;
    const char* uzenet;
  };
  // A program that never started is reported as -1 whatever its exit code, here 0; one that ran
  // and returned 4 is reported as 4. The differing numbers keep one case's message from satisfying
  // the other's check.
  const Eset esetek[] = {{"no mail program", false, 0, "Hiba a levél küldésekor (-1)."},
                         {"mail program refused", true, 4, "Hiba a levél küldésekor (4)."}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    indithato = e.indul;
    kilepes = e.kilep;
    auto& m = ui::Ablak<TMailKuldoForm>();
    m.mit = 2;
    kit::Drive<TMailKuldoForm>([](TMailKuldoForm& f) {
      ui::headless::Fill(f.Eemailcim, "a@b.hu");
      ui::headless::Click(f.KuldesGomb);
      ui::headless::Click(f.MegseGomb);
    });
    EXPECT_FALSE(m.ok);
    EXPECT_TRUE(ui::headless::WasShown(e.uzenet));
  }
}

}  // namespace

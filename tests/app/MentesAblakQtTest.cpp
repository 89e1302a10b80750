/*
 * Drives the backup window through its real Qt widgets, from typing a folder to saving and
 * restoring, and takes pictures of three smaller windows. Each test fetches a form, hands
 * WhenShown the steps to perform, and only then calls ShowModal, during which those steps run.
 * Answers to questions are queued just before the click that raises them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/TMailKuldoForm.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "maintenance/backupform/TAkciosForm.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/backupform/TMentFigyForm.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "ui/Headless.h"
#include "uiqt/QtFixture.h"

namespace {

// Gives the company small employee and job files to back up, and replaces the machine and printer
// queries with empty results, so that the tests do not depend on the computer they run on.
class MentesAblakQt : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    MakeCompany("CEG1");
    AdatEv = "2015";
    MunkaDatum = "2015.03.10";
    PELTArek.nev = "Próba Kft.";
    RendInfoForras().gep = [] { return platform::sysinfo::Gep{}; };
    RendInfoForras().nyomtatok = [] { return std::vector<std::string>{}; };
    kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), std::vector<uint8_t>(3 * 1144, 1));
    kit::WriteBytes(EvFajl("JOGVISZ.DTA"), std::vector<uint8_t>(2 * 408, 2));
  }
};

// The clerk chooses a folder, saves, changes nothing and restores: the list tells each step.
TEST_F(MentesAblakQt, SaveToAFolderAndRestoreThroughTheWidgets) {
  const std::string cel = root + "/MENTES";
  auto& f = ui::Ablak<TMForm>();
  // The steps capture locals by reference, which holds because they run inside ShowModal, before
  // the test function returns.
  WhenShown(f, [&] {
    // A folder of the user's is proposed, open for typing: a desktop has no diskette drive.
    EXPECT_TRUE(Get<QRadioButton>(f.RBegyeb)->isChecked());
    EXPECT_EQ(Get<QLineEdit>(f.EUtvonal)->text(), uiqt::ToQt(home + "/mentes"));
    Get<QRadioButton>(f.RBegyeb)->click();
    QLineEdit* e = Get<QLineEdit>(f.EUtvonal);
    ASSERT_TRUE(e->isEnabled());
    e->setFocus();
    e->selectAll();
    TypeKeys(e, uiqt::ToQt(cel));
    EXPECT_EQ(f.EUtvonal.Text, cel);
    ui::headless::QueueYes();  // the folder is made
    Get<QPushButton>(f.MentesGomb)->click();
    QListWidget* l = Get<QListWidget>(f.Flista);
    ASSERT_NE(l, nullptr);
    EXPECT_NE(l->findItems(uiqt::ToQt("A mentés megtörtént."), Qt::MatchExactly).size(), 0);
    SavePicture(qt->Dialog(f), "mentes_ablak_mentes.png");
    ui::headless::QueueYes();  // Biztosan ezt szeretné?
    Get<QPushButton>(f.BetoltesGomb)->click();
    EXPECT_NE(l->findItems(uiqt::ToQt("Befejeztem a kicsomagolást."), Qt::MatchExactly).size(), 0);
    SavePicture(qt->Dialog(f), "mentes_ablak_visszatoltes.png");
    Get<QPushButton>(f.BezarasGomb)->click();
  });
  f.ShowModal();
  EXPECT_TRUE(kit::Exists(cel + "/csomag.000"));
  // The name joins the data year with the working date stripped of its dots: 2015 and 2015.03.10
  // give 2015_20150310.
  EXPECT_TRUE(kit::Exists(CegFajl("2015_20150310.MEN")));
  // Two answers were queued, so none left over means that both questions, about making the folder
  // and about restoring, were really asked.
  EXPECT_EQ(ui::headless::UnansweredCount(), 0);
}

TEST_F(MentesAblakQt, TheSmallWindowsLookTidy) {
  auto& m = ui::Ablak<TMentFigyForm>();
  WhenShown(m, [&] { SavePicture(qt->Dialog(m), "mentes_emlekezteto.png"); });
  m.ShowModal();
  MunkaDatum = "2016.01.13";
  TelepitesiBeallitasMentes("akcio_szoveg", "Bérszámfejtés felhőben | most kedvezménnyel");
  auto& a = ui::Ablak<TAkciosForm>();
  WhenShown(a, [&] { SavePicture(qt->Dialog(a), "akcios_ablak.png"); });
  a.ShowModal();
  auto& e = ui::Ablak<TMailKuldoForm>();
  e.mit = 3;
  e.ProgramCim = "Salvix 5.16.0120 verzió";
  WhenShown(e, [&] { SavePicture(qt->Dialog(e), "mail_kuldes.png"); });
  e.ShowModal();
}

}  // namespace

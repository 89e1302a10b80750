#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/AppEnv.h"
#include "core/runtime/RunState.h"
#include "maintenance/updateform/TFTPkomm.h"
#include "maintenance/updateform/TSajatFTPform.h"
#include "ui/Headless.h"
#include "ui/Messages.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtApp.h"

namespace {

class FrissitesAblakQtTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    kepMappa = QDir::currentPath();
    AppEnv::SetUp();
    QtTestApp();
    ui::headless::ResetWindows();
    MakeCompany("PROBA");
  }
  void TearDown() override {
    ui::AblakokTorlese();
    AppEnv::TearDown();
  }
  // Saves the window's picture in the build folder for a person to look at.
  void Kep(QWidget* w, const char* nev) {
    QApplication::processEvents();
    w->grab().save(QDir(kepMappa).absoluteFilePath(nev));
  }
  QString kepMappa;   // where the test was started (the build folder)
};

// The update window as the operator sees it when a newer version is out: both versions in red,
// the status fields read-only, "Letöltés" and "Mégse" at the bottom right.
TEST_F(FrissitesAblakQtTest, TheUpdateWindowShowsTheVersionsOnTheDesktop) {
  uiqt::QtBackend qt;
  ui::SetMessageBackend(nullptr);
  ProgramDatum = "2015.01.12";
  auto& f = ui::Ablak<TSajatFTPform>();
  f.LabelNet.Caption = "5.16.0120 verzió";
  f.Show();
  f.Eszoveg.Text = "Fájlok letöltése. Türelmet kérek...";
  f.EFajlnev.Text = "Salvix2015.ex";
  f.Repaint();
  QApplication::processEvents();
  auto* net = qobject_cast<QLabel*>(qt.Widget(f.LabelNet));
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->text(), QString::fromUtf16(u"5.16.0120 verzió letölthető!"));
  EXPECT_EQ(net->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(qobject_cast<QLineEdit*>(qt.Widget(f.Eszoveg))->isReadOnly());
  EXPECT_LE(qt.Dialog(f)->width(), 1920);
  Kep(qt.Dialog(f), "frissites_ablak.png");
  f.Close();

  auto& k = ui::Ablak<TFTPkomm>();
  k.Show();
  k.EKinek.Text = "Ügyfélszolgálat";
  k.EKitol.Text = "Kiss Anna";
  k.Uzenet.Lines.SetText("A márciusi bérjegyzékben hibás a szabadság.");
  k.Repaint();
  QApplication::processEvents();
  EXPECT_EQ(qobject_cast<QPushButton*>(qt.Widget(k.KuldesGomb))->text(), QString::fromUtf16(u"&Küldés"));
  Kep(qt.Dialog(k), "ftp_kommunikacio.png");
  k.Close();
}

}  // namespace

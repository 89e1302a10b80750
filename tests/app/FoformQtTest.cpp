#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cstdlib>

#include "app/AppEnv.h"
#include "app/FoformUnit.h"
#include "app/FomenuBekotes.h"
#include "app/TFoform.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "ui/Headless.h"
#include "ui/Messages.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtApp.h"

namespace {

using apptest::Jogcim;
using apptest::RekordokIrasa;

class FoformQtTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    SzallitottFajlok();
    QtTestApp();
    ui::headless::ResetWindows();
    kit::WriteText(P + "/MUNKADIR.TXT", W + "\r\n");
    // A company whose lists are in step, so that the opening has nothing to tell.
    RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("1101")});
    kit::WriteText(W + "/DVER2015.DTA", apptest::SajatVerzio() + "\r\n");
    MakeCompany("PROBA");
    RekordokIrasa<JRtype>(W + "/PROBA/2015/JOGC2015.DTA", {Jogcim("1101")});
    kit::WriteText(W + "/PROBA/2015/DVER2015.DTA", apptest::SajatVerzio() + "\r\n");
    Kapcsolatok().cegValasztas = [] {
      PELTArek.cegkod = 7;
      PELTArek.nev = "Próba Kereskedelmi Kft.";
      PELTArek.konyvt = "PROBA";
      return true;
    };
    Kapcsolatok().nyomtatok = [] { return std::vector<std::string>{"Irodai lézer"}; };
    Kapcsolatok().aktualisNyomtato = [] { return 0; };
  }
  void TearDown() override {
    ui::AblakokTorlese();
    AppEnv::TearDown();
  }
  static QRect Hely(uiqt::QtBackend& qt, const ui::Control& c) {
    QWidget* w = qt.Widget(c);
    return w ? QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()) : QRect();
  }
};

// The main window after the start: the title high in the middle, the company and year in the
// middle, the working date and the printer at the bottom left, the operator at the top right.
// With SALVIX_FOABLAK_KEP set to a file name the window's picture is saved there.
TEST_F(FoformQtTest, MainWindowIsLaidOutAsTheStartLeavesIt) {
  uiqt::QtBackend qt;
  ui::SetMessageBackend(nullptr);  // messages stay headless: none is expected
  FomenuCelokBekotese();
  auto& f = ui::Ablak<TFoform>();
  f.FormCreate();
  QDialog* d = qt.Dialog(f);
  d->resize(800, 560);
  f.Show();
  QApplication::processEvents();
  EXPECT_TRUE(ui::headless::Log().empty()) << ui::headless::Log().front().text;
  EXPECT_EQ(f.KonyveltCegNev.Text, "Próba Kereskedelmi Kft.");
  EXPECT_EQ(f.NyomtGomb.Caption, "Beállított nyomtató: Irodai lézer");

  const QRect cim = Hely(qt, f.ProgramCimke), ceg = Hely(qt, f.GroupBox2), datum = Hely(qt, f.Label11),
              nyomt = Hely(qt, f.NyomtGomb), kezelo = Hely(qt, f.UserNeve);
  const int w = d->width(), h = d->height();
  EXPECT_LT(std::abs(cim.center().x() - w / 2), w / 10) << "title centred";
  EXPECT_LT(cim.top(), h / 3) << "title high up";
  EXPECT_LT(std::abs(ceg.center().x() - w / 2), w / 10) << "company box centred";
  EXPECT_GT(ceg.top(), cim.bottom());
  EXPECT_LT(datum.left(), w / 10) << "date at the left";
  EXPECT_GT(datum.top(), ceg.bottom()) << "date at the bottom";
  EXPECT_GT(nyomt.left(), datum.right()) << "printer right of the date";
  EXPECT_LT(std::abs(nyomt.center().y() - datum.center().y()), 12) << "on the same line";
  EXPECT_GT(kezelo.left(), w / 2) << "operator at the right";
  EXPECT_LT(kezelo.top(), cim.top()) << "operator at the top";

  // The view-only warning is red.
  EXPECT_EQ(qt.Widget(f.LokalisCimke)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  if (const char* kep = std::getenv("SALVIX_FOABLAK_KEP")) d->grab().save(QString::fromLocal8Bit(kep));
  ProgramVegeKerve = true;
  f.Close();
}

}  // namespace

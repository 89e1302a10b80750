#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/TFoform.h"
#include "app/FomenuBekotes.h"
#include "core/company/Kezelok.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtApp.h"

namespace {

// The action of a caption (a Windows-1250 text like every text of the program).
QAction* Akcio(const QList<QAction*>& akciok, const std::string& szoveg) {
  for (QAction* a : akciok)
    if (a->text() == uiqt::ToQt(szoveg)) return a;
  return nullptr;
}

class FomenuQtTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.cegkod = 7;
    QtTestApp();
  }
};

// The main window's desktop menu bar shows the tree with the enabled states the rights and the built windows
// give. With SALVIX_MENU_KEP set to a file name the screen is saved there with the monthly menu
// open (run under xvfb-run with QT_QPA_PLATFORM=xcb to look at the menu).
TEST_F(FomenuQtTest, MenuBarShowsTheTreeWithItsStates) {
  uiqt::QtBackend qt;
  FomenuCelokBekotese();
  {
    BelepesAllapot = kRendszerOperator;   // logged in: the main window's start-up stays quiet
    TFoform& f = ui::Ablak<TFoform>();
    f.ProgramCimke.Caption = "Salvix 5.16.0000 verzió";
    f.KonyveltCegNev.Text = "Minta Kft.";
    MenupontokBeallitasa();
    QDialog* d = qt.Dialog(f);
    QMenuBar* bar = d->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> felso;
    for (QAction* a : bar->actions()) felso.push_back(uiqt::FromQt(a->text()));
    EXPECT_EQ(felso, (std::vector<std::string>{"Törzsadatok", "Havi teendők", "Lekérdezések", "Kiegészítők",
                                                "Beállítások", "Segítség", "Vége"}));
    QMenu* torzs = Akcio(bar->actions(), "Törzsadatok")->menu();
    ASSERT_NE(torzs, nullptr);
    EXPECT_TRUE(Akcio(torzs->actions(), "Dolgozók adatai")->isEnabled());
    EXPECT_TRUE(Akcio(torzs->actions(), "Munkaszámok kezelése")->isEnabled());
    EXPECT_TRUE(Akcio(torzs->actions(), "Beléptető papírok, év eleji nyilatkozat")->isEnabled());
    QMenu* segitseg = Akcio(bar->actions(), "Segítség")->menu();
    EXPECT_TRUE(Akcio(segitseg->actions(), "Névjegy panel")->isEnabled());

    if (const char* kep = std::getenv("SALVIX_MENU_KEP")) {
      d->resize(900, 500);
      d->show();
      QAction* havi = Akcio(bar->actions(), "Havi teendők");
      QEventLoop hurok;
      QTimer::singleShot(100, [&] { bar->setActiveAction(havi); });
      QTimer::singleShot(400, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(kep));
        havi->menu()->close();
        hurok.quit();
      });
      hurok.exec();
      d->hide();
    }

    // An operator without the monthly right: the whole menu is off.
    JogTarolas(1, 7, 12, false);
    BelepesAllapot = 1;
    MenupontokBeallitasa();
    qt.Sync(f);
    EXPECT_FALSE(Akcio(bar->actions(), "Havi teendők")->isEnabled());
    EXPECT_TRUE(Akcio(bar->actions(), "Beállítások")->isEnabled());
  }
  ui::AblakokTorlese();
}

}  // namespace

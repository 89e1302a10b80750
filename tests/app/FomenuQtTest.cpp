#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QElapsedTimer>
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

// A caption as the clerk reads it: the mark of its Alt letter left out.
std::string Felirat(const QAction* a) {
  QString t = a->text();
  t.remove('&');
  return uiqt::FromQt(t);
}

// The action of a caption (a Windows-1250 text like every text of the program).
QAction* Akcio(const QList<QAction*>& akciok, const std::string& szoveg) {
  for (QAction* a : akciok)
    if (Felirat(a) == szoveg) return a;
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
    for (QAction* a : bar->actions()) felso.push_back(Felirat(a));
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

// A keyboard-only clerk reaches the menu: F10, and Alt pressed and released alone, light the first
// menu with the focus on the bar; every top menu has a letter of its own for Alt.
TEST_F(FomenuQtTest, TheMenuBarIsReachedFromTheKeyboard) {
  uiqt::QtBackend qt;
  FomenuCelokBekotese();
  {
    BelepesAllapot = kRendszerOperator;
    TFoform& f = ui::Ablak<TFoform>();
    MenupontokBeallitasa();
    QDialog* d = qt.Dialog(f);
    QMenuBar* bar = d->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QString betuk;
    for (QAction* a : bar->actions()) {
      const QString t = a->text();
      const int jel = t.indexOf('&');
      ASSERT_GE(jel, 0) << Felirat(a);
      EXPECT_FALSE(betuk.contains(t[jel + 1].toLower())) << Felirat(a);
      betuk += t[jel + 1].toLower();
    }
    EXPECT_EQ(bar->actions()[1]->text(), uiqt::ToQt("&Havi teendők"));
    d->resize(900, 500);
    d->show();
    d->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(bar->activeAction(), nullptr);

    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : d, &f10);
    QApplication::processEvents();
    QAction* torzs = bar->actions()[0];
    EXPECT_EQ(bar->activeAction(), torzs);
    ASSERT_NE(torzs->menu(), nullptr);
    EXPECT_TRUE(torzs->menu()->isVisible());
    if (const char* kep = std::getenv("SALVIX_F10_KEP"))
      QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(kep));
    // Right moves to the next menu, as the clerk goes along the bar.
    QKeyEvent jobbra(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(torzs->menu(), &jobbra);
    QApplication::processEvents();
    EXPECT_EQ(bar->activeAction(), bar->actions()[1]);
    bar->actions()[1]->menu()->close();
    QApplication::processEvents();
    d->hide();
  }
  ui::AblakokTorlese();
}

// In an open menu the underlined letter of a submenu opens it, as that of an item runs it.
TEST_F(FomenuQtTest, TheUnderlinedLetterOfASubmenuOpensIt) {
  uiqt::QtBackend qt;
  FomenuCelokBekotese();
  {
    BelepesAllapot = kRendszerOperator;
    TFoform& f = ui::Ablak<TFoform>();
    MenupontokBeallitasa();
    QDialog* d = qt.Dialog(f);
    QMenuBar* bar = d->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    d->resize(900, 500);
    d->show();
    d->activateWindow();
    QApplication::processEvents();
    QAction* beall = Akcio(bar->actions(), "Beállítások");
    ASSERT_NE(beall, nullptr);
    bar->setActiveAction(beall);
    QApplication::processEvents();
    QMenu* menu = beall->menu();
    ASSERT_TRUE(menu && menu->isVisible());
    QAction* alap = Akcio(menu->actions(), "Alapértelmezések beállítása");
    ASSERT_NE(alap, nullptr);
    ASSERT_NE(alap->menu(), nullptr);
    EXPECT_EQ(alap->text(), uiqt::ToQt("Alapértelmezések &beállítása"));
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QApplication::sendEvent(menu, &b);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000 && !alap->menu()->isVisible()) QApplication::processEvents();
    EXPECT_TRUE(alap->menu()->isVisible());
    alap->menu()->close();
    menu->close();
    QApplication::processEvents();
    d->hide();
  }
  ui::AblakokTorlese();
}

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/relationships/TJVform.h"
#include "masterdata/wageitems/TJRform.h"
#include "ui/Messages.h"
#include "uiqt/QtFixture.h"

namespace h = ui::headless;

namespace {

JRtype Jr(const std::string& kod, const std::string& nev) {
  JRalapertek();
  JRtype r = JRrek;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = nev;
  return r;
}

class ListaValasztasQt : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    MakeCompany();
    JOGVISZalapertek();
    JOGVMUNKalapertek();
    DOLGOZOKalapertek();
  }
  std::string Jogcimek() { return WFajl("JOGC" + AdatEv + ".DTA"); }
  // Shows the wage item list on the desktop and runs `fn` once it is up.
  void Lista(std::function<void(TJRform&, QListWidget&)> fn) {
    auto& f = ui::Ablak<TJRform>();
    f.melyiket = 0;
    f.ok = true;
    std::function<void()> varakozas = [&] {
      QDialog* d = qt->Dialog(f);
      if (!d || !d->isVisible()) {
        QTimer::singleShot(10, varakozas);
        return;
      }
      QListWidget* l = Get<QListWidget>(f.Lista);
      ASSERT_NE(l, nullptr);
      fn(f, *l);
      if (f.Showing()) f.Close();
    };
    QTimer::singleShot(10, varakozas);
    f.ShowModal();
  }
};

}  // namespace

// The list gets the focus with no line chosen: "Törlés" pressed at once asks the clerk to choose
// and deletes nothing. A line chosen with the keyboard is the one the question names, and Enter on
// that question answers "Nem".
TEST_F(ListaValasztasQt, DeleteRightAfterOpeningDeletesNothing) {
  kit::WriteRecords<JRtype>(Jogcimek(), {Jr("1101", "Alapbér"), Jr("1102", "Pótlék"), Jr("8503", "Letiltás")});
  Lista([&](TJRform& f, QListWidget& l) {
    l.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(l.currentRow(), -1);
    EXPECT_TRUE(l.selectedItems().isEmpty());
    EXPECT_EQ(f.Lista.ItemIndex, -1);
    if (const char* kep = std::getenv("SALVIX_LISTA_KEP")) qt->Dialog(f)->grab().save(QString::fromLocal8Bit(kep));
    Get<QPushButton>(f.TorlesGomb)->click();
    EXPECT_TRUE(h::WasShown("Először válassza ki, melyik tételt!"));
    EXPECT_EQ(l.count(), 3);

    // Down from nothing chosen: the first line, chosen by the clerk.
    QKeyEvent le(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&l, &le);
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    h::QueueNo();
    Get<QPushButton>(f.TorlesGomb)->click();
    EXPECT_TRUE(h::WasShownContaining("Biztosan töröljem a jogcímet?\n\n1101 Alapbér"));
  });
  EXPECT_EQ(kit::ReadRecords<JRtype>(Jogcimek()).size(), 3u);
  EXPECT_TRUE(kit::AllAnswered());
}

// A question before a deletion has "Nem" as the button Enter presses.
TEST_F(ListaValasztasQt, DeleteQuestionsDefaultToNo) {
  QTimer::singleShot(50, [] {
    QWidget* doboz = QApplication::activeModalWidget();
    ASSERT_NE(doboz, nullptr);
    auto* alap = doboz->findChild<QPushButton*>();
    for (QPushButton* g : doboz->findChildren<QPushButton*>())
      if (g->isDefault()) alap = g;
    ASSERT_NE(alap, nullptr);
    EXPECT_EQ(alap->text(), QString::fromUtf16(u"&Nem"));
    if (const char* kep = std::getenv("SALVIX_KERDES_KEP")) doboz->grab().save(QString::fromLocal8Bit(kep));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(alap, &enter);
    alap->click();
  });
  ui::SetMessageBackend(qt.get());
  EXPECT_FALSE(ui::ConfirmDelete("Biztosan töröljem a jogcímet?", "1101    Alapbér      "));
  ui::SetMessageBackend(nullptr);
}

// "Jogviszonyok kezelése", its table of relationships the widest list of the program, stays on
// the screen with its buttons beside the list (run with a 1400-pixel screen to see it there).
TEST_F(ListaValasztasQt, TheRelationshipsWindowStaysOnTheScreen) {
  BelepesAllapot = 101;
  DOLGOZOKrek.ssz = 1;
  DOLGOZOKrek.vez_nev1 = "Kovács";
  DOLGOZOKrek.ker_nev1 = "Anna";
  JVtype jv = JOGVISZrek;
  jv.ssz = 1;
  jv.jvssz = 1;
  jv.aktiv = true;
  jv.belep = "2015.01.01";
  jv.azon = "1";
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
  auto& f = ui::Ablak<TJVform>();
  std::function<void()> varakozas = [&] {
    QDialog* d = qt->Dialog(f);
    if (!d || !d->isVisible()) {
      QTimer::singleShot(10, varakozas);
      return;
    }
    QApplication::processEvents();
    const QRect ter = d->screen()->availableGeometry();
    EXPECT_LE(d->frameGeometry().width(), ter.width());
    for (QPushButton* b : d->findChildren<QPushButton*>())
      EXPECT_LE(b->mapTo(d, QPoint(b->width(), 0)).x(), ter.width()) << b->text().toStdString();
    if (const char* kep = std::getenv("SALVIX_JV_KEP")) d->grab().save(QString::fromLocal8Bit(kep));
    f.Close();
  };
  QTimer::singleShot(10, varakozas);
  f.ShowModal();
}

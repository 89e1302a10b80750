// A refused act on the desktop: one click is one refusal, its box answers the keyboard, and the
// control shows again what is stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "core/company/Kezelok.h"
#include "core/company/TKezeloForm.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "ui/Messages.h"
#include "uiqt/QtFixture.h"

namespace {

class VisszautasitasQt : public QtFixture {
 protected:
  void TearDown() override {
    ui::SetMessageBackend(nullptr);
    QtFixture::TearDown();
  }
};

// The clerk's right to the operators window is taken on another workstation while it stands
// open; she clicks the box of a right on a line not yet current. The press makes the line
// current and the release ticks the box: one act, one refusal, and no box inside the box.
TEST_F(VisszautasitasQt, ARefusedTickIsOneRefusalItsBoxTakesEnterAndTheTickGoesBack) {
  ASSERT_EQ(KezeloFelvitel("Rendszergazda", "egy"), FelvitelEredmeny::Felveve);
  ASSERT_EQ(KezeloFelvitel("Kovács Éva", "ketto"), FelvitelEredmeny::Felveve);
  BelepesAllapot = 2;
  KezeloNev = "Kovács Éva";
  JogTarolas(2, 0, 0, true);
  ui::SetMessageBackend(qt.get());
  auto& f = ui::Ablak<TKezeloForm>();
  int dobozok = 0, dobozbanDoboz = 0;
  bool lefutott = false;
  WhenShown(f, [&] {
    ui::input::SelectItem(f.KLista, 1);
    ui::input::SelectItem(f.CLista, 0);   // the general record
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    const int sor = kDolgozoJog;
    ASSERT_TRUE(f.FLista.Checked(sor));
    JogTarolas(2, 0, kKezelokJog, false);
    const size_t naplo = kit::NaploSorok().size();
    QListWidget* lista = Get<QListWidget>(f.FLista);
    ASSERT_NE(lista, nullptr);
    // The box is answered once it is up: on a busy machine it may not be the active window yet
    // at a first look, so the look is repeated, for ten seconds at most.
    QElapsedTimer ido;
    ido.start();
    std::function<void()> valasz;
    valasz = [&, lista, sor] {
      auto* doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!doboz) {
        if (ido.elapsed() < 10000) QTimer::singleShot(20, valasz);
        else ADD_FAILURE() << "no box opened";
        return;
      }
      ++dobozok;
      // A second box would open inside this one's loop: the guard closes it, bounded.
      QTimer::singleShot(300, [&, doboz] {
        if (QApplication::activeModalWidget() != doboz) {
          ++dobozbanDoboz;
          if (auto* masik = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) masik->reject();
        }
      });
      lista->item(sor)->setCheckState(Qt::Unchecked);   // the release ticks the box off
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      EXPECT_EQ(QApplication::activeModalWidget(), doboz);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(doboz, &enter);
    };
    QTimer::singleShot(50, valasz);
    lista->setCurrentRow(sor);   // the press
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(dobozok, 1);
    EXPECT_EQ(dobozbanDoboz, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), qt->Dialog(f)) << "the box closed on Enter";
    const auto sorok = kit::NaploSorok();
    ASSERT_EQ(sorok.size(), naplo + 1);
    EXPECT_EQ(sorok.back(), "Kovács Éva: " + JogNev(kKezelokJog) + ": jog hiányzik");
    EXPECT_TRUE(f.FLista.Checked(sor));
    EXPECT_EQ(lista->item(sor)->checkState(), Qt::Checked) << "the tick shows what is stored";
    EXPECT_TRUE(JogEllenorzes(2, 7, sor));
    lefutott = true;
    ui::input::Click(f.BezarasGomb);
  });
  f.ShowModal();
  EXPECT_TRUE(lefutott);
}

}  // namespace

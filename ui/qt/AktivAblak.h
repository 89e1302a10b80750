#pragma once
// Gives the keyboard back to the window that opened a dialog once the dialog is gone. The
// window system does not always make it the active window again (a preview closed with Esc, the
// print dialog, a message box): until the clerk clicked it, Esc and the accelerators would do
// nothing. The window system may take the keyboard away only once the dialog's closing reaches it,
// after the window was given it back: so it is looked at again once that has been handled.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace uiqt {

class AktivAblakVisszaado {
 public:
  // Without an active window (the window system has not told yet, or took it away) the keyboard
  // goes back to the modal window the dialog stands over.
  AktivAblakVisszaado()
      : ablak_(QApplication::activeWindow() ? QApplication::activeWindow() : QApplication::activeModalWidget()),
        fokusz_(QApplication::focusWidget()) {}
  AktivAblakVisszaado(const AktivAblakVisszaado&) = delete;
  AktivAblakVisszaado& operator=(const AktivAblakVisszaado&) = delete;
  ~AktivAblakVisszaado() {
    Visszaadas(ablak_, fokusz_);
    QTimer::singleShot(0, [ablak = ablak_, fokusz = fokusz_] {
      if (ablak && QApplication::activeWindow() != ablak) Visszaadas(ablak, fokusz);
    });
  }

 private:
  // Only to a window still shown and not behind another modal one.
  static void Visszaadas(QWidget* ablak, QWidget* fokusz) {
    if (!ablak || !ablak->isVisible()) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != ablak) return;
    ablak->activateWindow();
    if (fokusz && fokusz->window() == ablak && fokusz->isVisible() && fokusz->isEnabled())
      fokusz->setFocus(Qt::ActiveWindowFocusReason);
  }

  QPointer<QWidget> ablak_;
  QPointer<QWidget> fokusz_;
};

}  // namespace uiqt

#pragma once
// Gives the keyboard back to the window that opened a dialog once the dialog is gone. The
// window system does not always make it the active window again (a preview closed with Esc, the
// print dialog): until the clerk clicked it, Esc and the accelerators would do nothing.
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace uiqt {

class AktivAblakVisszaado {
 public:
  AktivAblakVisszaado() : ablak_(QApplication::activeWindow()), fokusz_(QApplication::focusWidget()) {}
  AktivAblakVisszaado(const AktivAblakVisszaado&) = delete;
  AktivAblakVisszaado& operator=(const AktivAblakVisszaado&) = delete;
  ~AktivAblakVisszaado() {
    if (!ablak_ || !ablak_->isVisible()) return;
    ablak_->activateWindow();
    if (fokusz_ && fokusz_->window() == ablak_ && fokusz_->isVisible() && fokusz_->isEnabled())
      fokusz_->setFocus(Qt::ActiveWindowFocusReason);
  }

 private:
  QPointer<QWidget> ablak_;
  QPointer<QWidget> fokusz_;
};

}  // namespace uiqt

#pragma once
// Fixture of the desktop tests: the test folders of kit::TestEnv, the Qt backend showing the
// windows, message boxes left headless so that tests can read them, and what a person does to
// the real widgets (typing, keys) plus a picture of a widget for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <memory>

#include "kit/TestEnv.h"
#include "ui/Form.h"
#include "ui/Messages.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtApp.h"

class QtFixture : public kit::TestEnv {
 protected:
  void SetUp() override {
    QtTestApp();
    kit::TestEnv::SetUp();
    qt = std::make_unique<uiqt::QtBackend>();
    ui::SetMessageBackend(nullptr);
  }
  void TearDown() override {
    ui::AblakokTorlese();
    qt.reset();
    kit::TestEnv::TearDown();
  }
  // Runs `fn` once the window's dialog is on the screen and settled; the window is closed
  // afterwards when `fn` left it open. Call it before showing the window.
  void WhenShown(ui::Form& f, std::function<void()> fn) {
    QTimer::singleShot(10, [this, &f, fn] {
      QDialog* d = qt->Dialog(f);
      if (!d || !d->isVisible()) return WhenShown(f, fn);
      QApplication::processEvents();
      fn();
      if (f.Showing()) f.Close();
    });
  }
  template <class W>
  W* Get(const ui::Control& c) {
    return qobject_cast<W*>(qt->Widget(c));
  }
  void TypeKeys(QWidget* w, const QString& text) {
    for (QChar ch : text) {
      int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
      QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &e);
    }
  }
  void Key(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // Saves the picture where the test runs (the build folder) for a person to look at.
  void SavePicture(QWidget* w, const QString& name) {
    QApplication::processEvents();
    QString path = QDir::current().absoluteFilePath(name);
    ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
  }
  std::unique_ptr<uiqt::QtBackend> qt;
};

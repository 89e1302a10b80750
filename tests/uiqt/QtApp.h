#pragma once
// The one Qt application object of the Qt test program (widgets need a QApplication, and a
// process may hold only one application object, so every test takes it from here). It is never
// destroyed: tearing Qt down among the exit handlers crashes once widgets have been used.
#include <QApplication>

inline QApplication& QtTestApp() {
  static int argc = 1;
  static char name[] = "test_uiqt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

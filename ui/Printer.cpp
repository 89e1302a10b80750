#include "ui/Printer.h"

namespace ui {

namespace {
Printer*& Current() {
  static Printer* p = nullptr;
  return p;
}
}  // namespace

void SetPrinter(Printer* printer) { Current() = printer; }
Printer* CurrentPrinter() { return Current(); }

}  // namespace ui

#include "core/dialogs/TAdatlapForm.h"

#include "ui/Keys.h"
#include "ui/Messages.h"

TAdatlapForm::TAdatlapForm(const std::string& name) : ui::Form(name) {
  KeyPreview = true;
  OnKeyDown = [this](int& key, ui::Shift shift) { AdatlapBillentyu(key, shift); };
}

bool TAdatlapForm::Rogzitheto() const { return !rogzitesKerdes || ui::YesNo("Rögzíthetem?"); }

void TAdatlapForm::AdatlapBillentyu(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Megse();
  }
}

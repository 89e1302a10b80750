#pragma once
// The base of the record sheets: Enter moves to the next field (Shift+Enter to the previous one),
// Esc cancels as the cancel button does, and a sheet that asks before storing asks "Rögzíthetem?".
#include <string>

#include "ui/Form.h"

class TAdatlapForm : public ui::Form {
 protected:
  explicit TAdatlapForm(const std::string& name);

  // What the sheet's cancel button does.
  virtual void Megse() = 0;
  // True when the sheet may store: at once, or on a Yes to "Rögzíthetem?" when `rogzitesKerdes`.
  bool Rogzitheto() const;

  bool rogzitesKerdes = false;

 private:
  void AdatlapBillentyu(int& key, ui::Shift shift);
};

#pragma once
// "Rendszer információk": the program, folder and machine facts a support call asks for first.
#include "ui/Form.h"

class TRendInfoForm : public ui::Form {
 public:
  TRendInfoForm();

  ui::ListBox ListBox1{*this, "ListBox1"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  // Fills the list anew (headings marked).
  void Beolvasas();
  void FormActivate();
  void BezarasGombClick();
};

#pragma once
// The stored time data of the relationship in `JOGVISZrek`: the runs of days with one day
// status from the monthly working-time files, read only.
#include "core/dialogs/ExtListBox.h"
#include "ui/Form.h"

class TJVfoglForm : public ui::Form {
 public:
  TJVfoglForm();

  ui::Label Label1{*this, "Label1", "Kezdő dátum Záró dátum Nap(ok) állapota"};
  TExtListBox Lista{*this, "Lista"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void ListaBetoltes();
  void BezarasGombClick();
};

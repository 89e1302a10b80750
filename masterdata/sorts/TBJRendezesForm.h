#pragma once
// "Rendezés": sorts one month's payroll results before the pay-out lists, by name or by code,
// or leaves them as they are.
#include "ui/Controls.h"
#include "ui/Form.h"

class TBJRendezesForm : public ui::Form {
 public:
  TBJRendezesForm();

  int honap = 1;  // 1..12, set by the caller

  ui::RadioButton RBnemRendez{*this, "RBnemRendez", "Ne rendezze az adatokat", 1};
  ui::RadioButton RBnevsorba{*this, "RBnevsorba", "Névsorba rendezés", 1};
  ui::RadioButton RBsorszam{*this, "RBsorszam", "Sorszámra rendezés", 1};
  ui::Label Label1{*this, "Label1"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};

  void FormActivate();
  void RendbenGombClick();
};

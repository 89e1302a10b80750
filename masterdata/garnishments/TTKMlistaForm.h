#pragma once
// "Letiltás történet": the recorded deductions of the garnishment in `TARTKOTrek` over the
// years, from the entry month of the relationship in `JOGVISZrek`.
#include "ui/Form.h"

class TTKMlistaForm : public ui::Form {
 public:
  TTKMlistaForm();

  ui::Label Label1{*this, "Label1"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
};

#pragma once
// "Nyomtatások": the progress window of the report routines. A menu handler shows it (not
// modally) and runs a report, which moves Csik and closes the window at the end.
#include "ui/Form.h"

class TNyomtatasok : public ui::Form {
 public:
  TNyomtatasok();

  ui::Label LFeldolgozas{*this, "LFeldolgozas", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};

  // Moves the bar and puts it on screen at once.
  void Allas(int szazalek);
  void FormActivate();
};

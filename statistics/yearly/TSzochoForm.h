#pragma once
// "Éves szoc.adó": the workplace postcode to narrow the yearly social contribution tax table to.
// The work-number field is shown but cleared and closed at every activation: the table is not
// kept by work number.
#include "ui/Controls.h"
#include "ui/Form.h"

class TSzochoForm : public ui::Form {
 public:
  TSzochoForm();

  ui::Label LIrsz{*this, "LIrsz", "A legyűjtendő irányítószám"};
  ui::Edit EIrsz{*this, "EIrsz"};
  ui::Label LMSZ{*this, "LMSZ", "A legyűjtendő munkaszám"};
  ui::Edit EMSZ{*this, "EMSZ"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RendbenGombClick();
  void SzochoTabla();
};

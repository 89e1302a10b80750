#pragma once
// The options of the yearly headcount and earnings report. The work-number field is shown but
// not offered: the report gathers the whole year.
#include "statistics/labour/EvesStat.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TEvesStatForm : public ui::Form {
 public:
  TEvesStatForm();

  ui::Label LMSZ{*this, "LMSZ", "A legyűjtendő munkaszám"};
  ui::Edit EMSZ{*this, "EMSZ"};
  ui::Label LIrsz{*this, "LIrsz", "A legyűjtendő irányítószám"};
  ui::Edit EIrsz{*this, "EIrsz"};
  ui::CheckBox CBezerFt{*this, "CBezerFt", "Ezer forintra kérem"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  EvesStatOpciok Opciok() const;
};

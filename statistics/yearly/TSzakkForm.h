#pragma once
// "Szakképzési hj.": the postcode and work number the vocational training contribution table is
// narrowed to, and whether its base is twice the minimum wage (only for a company taxed as a
// simplified entrepreneur).
#include "statistics/yearly/SzakkTabla.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TSzakkForm : public ui::Form {
 public:
  TSzakkForm();

  ui::Label LIrsz{*this, "LIrsz", "A legyűjtendő irányítószám"};
  ui::Edit EIrsz{*this, "EIrsz"};
  ui::Label LMSZ{*this, "LMSZ", "A legyűjtendő munkaszám"};
  ui::Edit EMSZ{*this, "EMSZ"};
  ui::CheckBox CBevas_szakk{*this, "CBevas_szakk", "EVÁ-s szakképzésivel számolunk"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  SzakkOpciok Opciok() const;
};

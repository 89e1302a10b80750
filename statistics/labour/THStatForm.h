#pragma once
// "Munkaügyi statisztika": the options of the monthly labour report and of its full-time-equivalent
// form. The detail list is offered only once the monthly report's menu item has enabled it.
#include "statistics/labour/MunkaugyiStat.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class THStatForm : public ui::Form {
 public:
  THStatForm();

  ui::Label LHonap{*this, "LHonap", "Időszak"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Label LMSZ{*this, "LMSZ", "Munkaszám"};
  ui::Edit EMSZ{*this, "EMSZ"};
  ui::Label LIRSZ{*this, "LIRSZ", "Irányítószám"};
  ui::Edit EIRSZ{*this, "EIRSZ"};
  ui::CheckBox CBezerFt{*this, "CBezerFt", "Ezer Ft-ban"};
  ui::CheckBox CBreszletes{*this, "CBreszletes", "Részletes lista"};
  ui::Label LDatum{*this, "LDatum", "Dátum"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RendbenGombClick();
  HaviStatOpciok Opciok() const;
};

#pragma once
// "Járulék- és adótábla": the period and the filters of the contribution and tax table. The
// window stays open after the preview.
#include "statistics/taxes/JarulekAdoTabla.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TAJTform : public ui::Form {
 public:
  TAJTform();

  ui::Label LKezd{*this, "LKezd", "Időszak kezdete"};
  ui::ComboBox CBkezd{*this, "CBkezd"};
  ui::Label LVege{*this, "LVege", "Időszak vége"};
  ui::ComboBox CBvege{*this, "CBvege"};
  ui::Label LFoglmod{*this, "LFoglmod", "Foglalkoztatás"};
  ui::ComboBox CBfoglmod{*this, "CBfoglmod"};
  ui::Label LIrsz{*this, "LIrsz", "Irányítószám"};
  ui::Edit EIrsz{*this, "EIrsz"};
  ui::Label LMSZ{*this, "LMSZ", "Munkaszám"};
  ui::Edit EMSZ{*this, "EMSZ"};
  ui::CheckBox CBegyediis{*this, "CBegyediis", "Egyedi számf. is"};
  ui::Label LCsik{*this, "LCsik", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RendbenGombClick();
  void MegseGombClick() { Close(); }
  AJTOpciok Opciok() const;
};

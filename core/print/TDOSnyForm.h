#pragma once
// "DOS nyomtatás": sends the print file raw to a printer port, opened from the print preview.
#include "ui/Form.h"

class TDOSnyForm : public ui::Form {
 public:
  TDOSnyForm();

  ui::RadioButton RBhp{*this, "RBhp", "HP kompatibilis"};
  ui::RadioButton RBepson{*this, "RBepson", "EPSON kompatibilis"};
  ui::ComboBox CBport{*this, "CBport"};
  ui::CheckBox CBdosKar{*this, "CBdosKar", "Ékezetes betűk átalakítása 437 kódlapra"};
  ui::Label StaticText1{*this, "StaticText1", "Feldolgozás"};
  ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtat"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void NyomtatGombClick();
  void MegseGombClick();
};

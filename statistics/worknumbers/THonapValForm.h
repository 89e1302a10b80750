#pragma once
// "Hónap választás": the month of a monthly report; the prompt item stands for month 00.
#include "ui/Controls.h"
#include "ui/Form.h"

class THonapValForm : public ui::Form {
 public:
  THonapValForm();

  ui::Label LHonap{*this, "LHonap", "Hónap"};
  ui::ComboBox CBHonap{*this, "CBHonap"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  int Honap() const { return CBHonap.ItemIndex < 0 ? 0 : CBHonap.ItemIndex; }
};

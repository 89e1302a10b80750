#pragma once
// A source and target file pair, the target following the source as it is typed.
#include "ui/Form.h"

class TJRkonvForm : public ui::Form {
 public:
  TJRkonvForm();

  bool ok = false;
  ui::Edit Edit1{*this, "Edit1"};
  ui::Edit Edit2{*this, "Edit2"};
  ui::Button TallozasGomb{*this, "TallozasGomb", "Tallózás"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Edit1Change();
  void TallozasGombClick();
  void RendbenGombClick();
};

#pragma once
// "Tábla választás": which table definition to edit.
#include "ui/Controls.h"
#include "ui/Form.h"

class TTablaValForm : public ui::Form {
 public:
  TTablaValForm();

  ui::ComboBox CBfajta{*this, "CBfajta"};
  ui::Button MegnyitGomb{*this, "MegnyitGomb", "Megnyitás"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void MegnyitGombClick();
  void MegseGombClick();
};

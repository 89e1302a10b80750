#pragma once
// The picker of the central wage tables: one kind of employment chosen, its table W/BT<nn><year>.DTA
// opened in the wage-item catalogue window.
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"

// The wage table of kind `index` (0..33): "BT" + nn + the data year + ".DTA".
std::string BertablaFajlNev(int index);
// The catalogue window's mode for kind `index`: 3 for BT01 .. 36 for BT34.
int BertablaMod(int index);

class TBertablaForm : public ui::Form {
 public:
  TBertablaForm();

  ui::Label LFajta{*this, "LFajta", "Fajta"};
  ui::ComboBox CBfajta{*this, "CBfajta"};
  ui::Button MegnyitGomb{*this, "MegnyitGomb", "Megnyitás"};
  ui::Button CsomagolasGomb{*this, "CsomagolasGomb", "&Csomagolás (saját)"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void CBfajtaChange();
  void MegnyitGombClick();
  void BezarasGombClick();
  void CsomagolasGombClick();
};

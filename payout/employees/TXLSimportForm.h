#pragma once
// "Dolgozó import XLS-ből": employees of a spreadsheet workbook added to the current company.
#include "ui/Form.h"

class TXLSimportForm : public ui::Form {
 public:
  TXLSimportForm();

  bool megnyitva = false;  // the workbook path was proposed in this opening of the window

  ui::Edit EForras{*this, "EForras"};
  ui::Button TallozasGomb{*this, "TallozasGomb", "&Tallózás"};
  ui::Button ImportGomb{*this, "ImportGomb", "&Importálás"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormCreate();
  void FormClose();
  void FormActivate();
  void TallozasGombClick();
  void ImportGombClick();
  void Konvert();
  void BezarasGombClick();
};

#pragma once
// "Dátum": asks for one date (yyyy.mm.dd), optionally with the "Részletes lista" choice.
#include <string>

#include "ui/Form.h"

class TDatumBeForm : public ui::Form {
 public:
  TDatumBeForm();

  std::string Kiindulas;   // the date shown first

  ui::Label LDatum{*this, "LDatum", "Dátum:"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::CheckBox CBreszletes{*this, "CBreszletes", "Részletes lista"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
};

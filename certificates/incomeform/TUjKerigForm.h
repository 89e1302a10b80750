#pragma once
// "Egyéb jövedelem igazolás": the income certificate of the relationship the chooser left loaded,
// for a permit, a loan or a visa. The window stays open, so several certificates can follow.
#include <optional>

#include "certificates/income/JovedelemIgazolas.h"
#include "ui/Form.h"

class TUjKerigForm : public ui::Form {
 public:
  TUjKerigForm();

  ui::Edit Edit3{*this, "Edit3"};
  ui::Edit ENev{*this, "ENev"};
  ui::ComboBox CBfajta{*this, "CBfajta"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::ComboBox CBidoszak{*this, "CBidoszak"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void RendbenGombClick();

 private:
  Szemely szemely_;
  std::optional<HaviEredmenyek> eredmenyek_;
};

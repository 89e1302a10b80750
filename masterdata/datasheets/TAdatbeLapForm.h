#pragma once
// "Adatbekérés": the six values of one opening-data row, edited from `ADATLAPrek`.
#include <array>
#include <memory>
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"

class TAdatbeLapForm : public ui::Form {
 public:
  TAdatbeLapForm();

  std::string munka;       // the work file
  int64_t pozicio = -1;    // the row in the work file
  bool valtozott = false;

  ui::Edit Ekod{*this, "Ekod"};
  ui::Edit Enev{*this, "Enev"};
  std::array<std::unique_ptr<ui::Edit>, 6> Edit;
  std::unique_ptr<ui::Button> RogzitesGomb, MegseGomb;

  void FormActivate();
  void Betoltes();
  void Mentes();
  void RogzitesGombClick();
  void MegseGombClick();
};

#pragma once
// "Tábla definíciós adatlap": one row of the data-sheet definition, edited from `TABLADEFrek`.
#include <array>
#include <memory>
#include <string>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TTablaDefLapForm : public ui::Form {
 public:
  TTablaDefLapForm();

  std::string path;         // the definition file
  int64_t pozicio = -1;     // the edited row, -1 for a new one
  bool valtozott = false;
  TABLADEFtype eredeti;     // the row as it was read (a changed row is found again by it)

  ui::Edit Ekod{*this, "Ekod"};
  ui::Edit Enev{*this, "Enev"};
  std::array<std::unique_ptr<ui::CheckBox>, 6> CheckBox;
  std::array<std::unique_ptr<ui::Edit>, 6> Ekeplet, Eatsor, ESzures, EXLSlap, EXLSsor, EXLSosz;
  // Made after the column fields, so that the focus reaches them after the fields.
  std::unique_ptr<ui::Button> RogzitesGomb, MegseGomb;

  void FormActivate();
  void Betoltes();
  // The controls into `TABLADEFrek`; a sheet number that is not whole stops it with its message.
  void Mentes();
  void RogzitesGombClick();
  void MegseGombClick();

 private:
  OlvasottRekord<TABLADEFtype> olvasott_;
};

#pragma once
// The split lines of the relationship in `JOGVISZrek` in the month file `MSZHfile` names, with
// their total; the window closes only when the total is 100 % or no line is left.
#include <vector>

#include "masterdata/Rekordok.h"
#include "core/dialogs/TListaForm.h"

class TMHSZreszlForm : public TListaForm {
 public:
  TMHSZreszlForm();

  ui::Label Label1{*this, "Label1"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label OsszesenLabel{*this, "OsszesenLabel"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositasGomb{*this, "ModositasGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void ListaFeltoltes();
  void HozzaadGombClick();
  void ModositasGombClick();
  void TorlesGombClick();
  void FormCloseQuery(bool& canClose);

 private:
  double ossz_ = 100;
  std::vector<MSZHtype> rekordok_;
  int poz_ = -1;
};

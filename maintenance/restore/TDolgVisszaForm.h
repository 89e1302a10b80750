#pragma once
// "Törölt dolgozó visszaállítása": the year's deleted employees; the chosen one goes back into the
// employee file. The selected line is remembered while the window is open.
#include <vector>

#include "maintenance/restore/TorlesVisszaallitas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TDolgVisszaForm : public ui::Form {
 public:
  TDolgVisszaForm();

  ui::Label Fejlec{*this, "Fejlec"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button VisszaGomb{*this, "VisszaGomb", "&Visszaállítás"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void ListaBetoltes();
  void ListaClick();
  void VisszaGombClick();

 private:
  void Pozicio();
  std::vector<ToroltDolgozo> tetelek_;
  int valasztott_ = -1;
};

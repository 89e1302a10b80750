#pragma once
// "Jogviszony visszaállítása": the year's deleted relationships; the chosen one goes back into the
// relationship file (its job entries are not restored here).
#include <vector>

#include "maintenance/restore/TorlesVisszaallitas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TJogvVisszaForm : public ui::Form {
 public:
  TJogvVisszaForm();

  ui::Label Fejlec{*this, "Fejlec"};
  ui::ListBox JVlista{*this, "JVlista"};
  ui::Button HelyreGomb{*this, "HelyreGomb", "Kiválasztott helyreállítása"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void JVlistaBetoltes();
  void HelyreGombClick();
  void HelyreAllitas();

 private:
  std::vector<ToroltJogviszony> tetelek_;
};

#pragma once
// "Hónapok közötti másolás": copies the split lines of one month into another, also from the
// previous year's month.
#include "ui/Form.h"

class TMSZHokoziMasForm : public ui::Form {
 public:
  TMSZHokoziMasForm();

  ui::ComboBox ForrasCombo{*this, "ForrasCombo"};
  ui::ComboBox CelCombo{*this, "CelCombo"};
  ui::CheckBox CBelozoEv{*this, "CBelozoEv", "Másolás az előző év adott hónapjáról"};
  ui::ProgressBar Folyamat{*this, "Folyamat"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void CBelozoEvClick();
  void RogzitesGombClick();
  void MasolasIndulEzevi(int forras, int cel);
  void MasolasIndulElozo(int forras, int cel);
  void MegseGombClick();
};

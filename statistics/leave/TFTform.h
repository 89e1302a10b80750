#pragma once
// "Foglalkoztató tábla": the period and the filters of the absence-time and employment tables.
// The months are not checked against each other.
#include "statistics/leave/FoglalkoztatasTablak.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TFTform : public ui::Form {
 public:
  TFTform();

  ui::Label Lhonaptol{*this, "Lhonaptol", "Időszak kezdete"};
  ui::ComboBox CBhonaptol{*this, "CBhonaptol"};
  ui::Label Lhonapig{*this, "Lhonapig", "Időszak vége"};
  ui::ComboBox CBhonapig{*this, "CBhonapig"};
  ui::Label Ljelleg{*this, "Ljelleg", "Státusz"};
  ui::ComboBox CBjelleg{*this, "CBjelleg"};
  ui::Label LfMod{*this, "LfMod", "Foglalkoztatás jellege"};
  ui::ComboBox CBfMod{*this, "CBfMod"};
  ui::Label Lbermod{*this, "Lbermod", "Elszámolás módja"};
  ui::ComboBox CBbermod{*this, "CBbermod"};
  ui::Label LIRSZ{*this, "LIRSZ", "Szűkítés irányítószámra"};
  ui::Edit EIRSZ{*this, "EIRSZ"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  // The filters and the period chosen; `kieso` picks the absence-time table.
  FoglTablaOpciok Opciok(bool kieso) const;
};

#pragma once
// "Időszaki jogcím tábla": the filter of the period wage-item table; the window stays open for
// another run after each printout.
#include "statistics/wageitems/IdoszakiJogcimTabla.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TIJTform : public ui::Form {
 public:
  TIJTform();

  ui::Label Lszures{*this, "Lszures", "Szűrés"};
  ui::RadioButton RBmindenki{*this, "RBmindenki", "Mindenki", 1};
  ui::RadioButton RBEV{*this, "RBEV", "Csak egyéni vállalkozó", 1};
  ui::RadioButton RBnemEV{*this, "RBnemEV", "Csak nem egyéni vállalkozó", 1};
  ui::Label LIrszam{*this, "LIrszam", "Szűkítés irányítószámra"};
  ui::Edit EIrszam{*this, "EIrszam"};
  ui::Label LCsik{*this, "LCsik", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RendbenGombClick();
  void MegseGombClick();
  IJTOpciok Opciok() const;
};

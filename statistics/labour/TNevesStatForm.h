#pragma once
// "Negyedéves záró létszám": the quarter and the workplace postcode of the closing headcount.
#include "ui/Controls.h"
#include "ui/Form.h"

class TNevesStatForm : public ui::Form {
 public:
  TNevesStatForm();

  ui::Label LNev{*this, "LNev", "Időszak"};
  ui::ComboBox CBnev{*this, "CBnev"};
  ui::Label LIRSZ{*this, "LIRSZ", "A legyűjtendő irányítószám"};
  ui::Edit EIRSZ{*this, "EIRSZ"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void CBnevChange();
};

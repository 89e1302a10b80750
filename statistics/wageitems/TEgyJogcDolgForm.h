#pragma once
// "Egy jogcím dolgozókra": the wage-item code and the workplace postcode of the one-item table;
// F1 on the code picks it from the company's wage-item list.
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"

class TEgyJogcDolgForm : public ui::Form {
 public:
  TEgyJogcDolgForm();

  ui::Label Ljkod{*this, "Ljkod", "Jogcím kód"};
  ui::Edit Ejkod{*this, "Ejkod"};
  ui::Label Lirsz{*this, "Lirsz", "Irányítószám"};
  ui::Edit Eirsz{*this, "Eirsz"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void EjkodKeyDown(int& key, ui::Shift shift);
  // The code and the postcode as typed, without the blanks the masks leave.
  std::string Jogcim() const;
  std::string Irszam() const;
};

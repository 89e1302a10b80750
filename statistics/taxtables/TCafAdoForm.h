#pragma once
// "Cafeteria adótábla": the month, the detailed form, the date printed and the postcode of the
// cafeteria tax table.
#include "statistics/taxtables/CafAdoTabla.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TCafAdoForm : public ui::Form {
 public:
  TCafAdoForm();

  ui::Label Lhonap{*this, "Lhonap", "Időszak"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::CheckBox CBreszletes{*this, "CBreszletes", "Részletes"};
  ui::Label LDatum{*this, "LDatum", "Dátum"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::Label LIRSZ{*this, "LIRSZ", "Ir.szám"};
  ui::Edit EIRSZ{*this, "EIRSZ"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  CafOpciok Opciok() const;
};

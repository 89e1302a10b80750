#pragma once
// "Jövedelem és járulék tábla": the period, the date printed in the header and the workplace
// postcode of the income and contribution table. The months are not checked against each other;
// the work number is emptied at every activation and narrows nothing.
#include "statistics/yearly/JovedelemJarulekTabla.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TJovJarForm : public ui::Form {
 public:
  TJovJarForm();

  ui::Label LkezdHo{*this, "LkezdHo", "Időszak kezdete"};
  ui::ComboBox CBkezdHo{*this, "CBkezdHo"};
  ui::Label LvegeHo{*this, "LvegeHo", "Időszak vége"};
  ui::ComboBox CBvegeHo{*this, "CBvegeHo"};
  ui::Label LDatum{*this, "LDatum", "Dátum"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::Label LIRSZ{*this, "LIRSZ", "Irányítószám"};
  ui::Edit EIRSZ{*this, "EIRSZ"};
  ui::Label Lmunkaszam{*this, "Lmunkaszam", "Munkaszám"};
  ui::Edit Emunkaszam{*this, "Emunkaszam"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  JovJarOpciok Opciok() const;
};

#pragma once
// "Időszak bekérés": the period, the workplace postcode and the leaver choice of the leave usage
// summary. The months are not checked against each other: an end before the start counts no
// month of leave taken.
#include "statistics/leave/SzabadsagFelhasznalas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class THonapBeForm : public ui::Form {
 public:
  THonapBeForm();

  ui::Label LhoKezd{*this, "LhoKezd", "Kezd"};
  ui::ComboBox CBhoKezd{*this, "CBhoKezd"};
  ui::Label LhoVege{*this, "LhoVege", "Vége"};
  ui::ComboBox CBhoVege{*this, "CBhoVege"};
  ui::Label LMHirsz{*this, "LMHirsz", "Munkahely irányító szám"};
  ui::Edit EMHirsz{*this, "EMHirsz"};
  ui::CheckBox CBkilepettis{*this, "CBkilepettis", "Kilépett dolgozókat is listázza"};
  ui::CheckBox CBreszletes{*this, "CBreszletes", "Részletes nyomtatás"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  SzabFelhOpciok Opciok() const;
};

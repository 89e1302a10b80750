#pragma once
// "Adott időszakban be-/kilépés": the interval and the kind of event; "Rendben" prints the list
// and leaves the window open for the next one.
#include "statistics/lists/BeKilepLista.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TBeKilepForm : public ui::Form {
 public:
  TBeKilepForm();

  ui::Label LKezd{*this, "LKezd", "Időintervallum"};
  ui::Edit EKezd{*this, "EKezd"};
  ui::Label LVege{*this, "LVege", "-"};
  ui::Edit EVege{*this, "EVege"};
  ui::Label Lmit{*this, "Lmit", "Lekérdezés"};
  ui::ComboBox CBmit{*this, "CBmit"};
  ui::Label LCsik{*this, "LCsik", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void FormKeyDown(int& key, ui::Shift shift);
  void MegseGombClick();
  void RendbenGombClick();
  void Nyomtat();
  BeKilepOpciok Opciok() const;
};

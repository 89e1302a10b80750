#pragma once
// "Adó és járulék alap és érték tábla": the period of the bases and amounts table. The window
// stays open after the preview, so that another period can be printed.
#include "statistics/taxes/AdoJarulekAlapok.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TAesJform : public ui::Form {
 public:
  TAesJform();

  ui::Label LKezd{*this, "LKezd", "Időszak kezdete"};
  ui::ComboBox CBkezd{*this, "CBkezd"};
  ui::Label LVege{*this, "LVege", "Időszak vége"};
  ui::ComboBox CBvege{*this, "CBvege"};
  ui::Label LCsik{*this, "LCsik", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RendbenGombClick();
  void MegseGombClick() { Close(); }
  AesJOpciok Opciok() const;
};

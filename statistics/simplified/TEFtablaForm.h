#pragma once
// "Egyszerűsített foglalkoztatás lekérdezés": the month table or the year table of simplified
// employment, the date printed in their heading, and for the year table one page per person.
#include "statistics/simplified/EgyszTabla.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TEFtablaForm : public ui::Form {
 public:
  TEFtablaForm();

  ui::Label Lmelyik{*this, "Lmelyik", "Kérem válasszon kimutatást"};
  ui::ComboBox CBmelyik{*this, "CBmelyik"};
  ui::Label StaticText1{*this, "StaticText1", "Kérem válasszon hónapot"};
  ui::ComboBox CBHonap{*this, "CBHonap"};
  ui::CheckBox CBlapdobas{*this, "CBlapdobas", "Minden dolgozó külön lapon nyomtatva, összesítve"};
  ui::Label LNyomtDatum{*this, "LNyomtDatum", "Nyomtatás dátuma"};
  ui::Edit ENyomtDatum{*this, "ENyomtDatum"};
  ui::Label LCsik{*this, "LCsik", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void FormKeyDown(int& key, ui::Shift shift);
  void CBmelyikChange();
  void MegseGombClick();
  void RendbenGombClick();
  EFOpciok Opciok() const;
};

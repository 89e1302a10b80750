#pragma once
// "Havi zárás": closes a month, but only right after the monthly data check of that month found
// it clean; then offers a backup.
#include "maintenance/closing/HaviZaras.h"
#include "ui/Form.h"

class THaviZarasForm : public ui::Form {
 public:
  THaviZarasForm();

  ui::Label Label1{*this, "Label1", "A kiválasztott hónapra rögzített adatokat véglegesen"};
  ui::Label Label2{*this, "Label2", "módosíthatatlanná teszi. Csak akkor indítsa el, he egészen"};
  ui::Label Label3{*this, "Label3", "biztos abban, hogy ezt akarja!"};
  ui::Label Label4{*this, "Label4", "Zárandó időszak"};
  ui::ComboBox HonapCombo{*this, "HonapCombo"};
  ui::Button EllenorzesGomb{*this, "EllenorzesGomb", "&Ellenőrzés"};
  ui::Button ZarasGomb{*this, "ZarasGomb", "&Zárás"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};
  ui::Label Label5{*this, "Label5", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};

  void FormActivate();
  void HonapComboChange();
  void EllenorzesGombClick();
  void ZarasGombClick();
  void MegseGombClick();
  void HaviZaras();

 private:
  // The month's results the last data check saw; only these are closed.
  std::set<ZarasKulcs> latott_;
};

#pragma once
// "Alapbérek csoportos emelése": tick relationships, type one new base wage, write it into every
// ticked relationship's "1101" item, optionally with the occupation-code update and a printed
// contract-amendment notice each.
#include <vector>

#include "masterdata/groupraise/Beremeles.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TBeremelesForm : public ui::Form {
 public:
  TBeremelesForm();

  ui::Label Fejsor{*this, "Fejsor"};
  ui::CheckListBox Lista{*this, "Lista"};
  ui::Label Label1{*this, "Label1"};
  ui::Label LUjber{*this, "LUjber", "Ennyire változzon az alapbér (\"1101\")"};
  ui::Edit Ujber{*this, "Ujber"};
  ui::Label LFt{*this, "LFt", "Ft"};
  ui::Label LDatum{*this, "LDatum", "Hatálybalépés dátuma"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::Label LKelt{*this, "LKelt", "Kelte"};
  ui::Edit EKelt{*this, "EKelt"};
  ui::CheckBox CheckBox1{*this, "CheckBox1", "Nyomtassunk értesítőt "};
  ui::CheckBox CBFEOR{*this, "CBFEOR", "FEOR csere és értesítés"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MindetGomb{*this, "MindetGomb", "&Mindet"};
  ui::Button EgyetsemGomb{*this, "EgyetsemGomb", "&Egyet sem"};
  ui::Button KijelolesGomb{*this, "KijelolesGomb", "Kijelölés bruttó alapján"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void ListaBetoltes(double kijelolendo);
  void Label1Beallitas();
  void ListaClick();
  void MindetGombClick();
  void EgyetsemGombClick();
  void KijelolesGombClick();
  void RogzitesGombClick();
  void BruttoAllitas();
  void BezarasGombClick();

 private:
  std::vector<BeremelesSor> sorok_;
};

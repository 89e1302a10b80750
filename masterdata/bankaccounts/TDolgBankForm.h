#pragma once
// "Dolgozóhoz rendelt bankszámlaszámok": the bank accounts of the employee in `DOLGOZOKrek`,
// with adding, changing, deleting and reordering them. It does not close while the accounts of
// the working month share out more than 100 %.
#include <vector>

#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "ui/Form.h"

class TDolgBankForm : public ui::Form {
 public:
  TDolgBankForm();

  int listapoz = -1;

  ui::Label LSsz{*this, "LSsz", "SSz."};
  ui::Edit ESsz{*this, "ESsz"};
  ui::Label LNev{*this, "LNev", "Név"};
  ui::Edit ENev{*this, "ENev"};
  ui::Label Label1{*this, "Label1", kBankListaFejlec};
  ui::ListBox Lista{*this, "Lista"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button FelGomb{*this, "FelGomb", "&Fel"};
  ui::Button LeGomb{*this, "LeGomb", "&Le"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void ListaBetoltes();
  void ListaClick();
  void ListaKeyPress(char& key);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void FelGombClick();
  void LegombClick();
  void BezarasGombClick();
  void FormCloseQuery(bool& canClose);

 private:
  // The account of the selected line; nullptr without one.
  const BankszamlaTetel* Kijelolt() const;
  void Mozgatas(bool fel);
  std::vector<BankszamlaTetel> tetelek_;
};

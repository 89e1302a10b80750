#pragma once
// "Ellenőrző rutinok": one window for the bulk check and repair routines of the year's files;
// the menu item chooses the routine by `mit` before showing it.
#include "ui/Form.h"

class TVegyesForm : public ui::Form {
 public:
  TVegyesForm();

  int mit = 0;

  ui::Label Label1{*this, "Label1", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Indítás"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RendbenGombClick();
  // The routine chosen, once the clerk said "Igen".
  void Futtatas();
  void MegseGombClick();

  void TavolletiAlapra();
  void HatteradatokTorlese();
  void TartKotEll();
  void SZABalapra();
  void CsalTamEll();
  void ToroltJVMrekHelyreall();
  void ErdekkepviseletKerekites();

 private:
  void Allas(int p);
};

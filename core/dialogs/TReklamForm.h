#pragma once
// "Elérhetőségeink, céginformáció": the maker's contact window.
#include "ui/Form.h"

class TReklamForm : public ui::Form {
 public:
  TReklamForm();

  ui::Label LNev{*this, "LNev"};
  ui::Label LCim{*this, "LCim"};
  ui::Label LTelefon{*this, "LTelefon"};
  ui::Label LAltalanos{*this, "LAltalanos", "Általános információk:"};
  ui::Label LAltalanosEmail{*this, "LAltalanosEmail"};
  ui::Label LTechnikai{*this, "LTechnikai", "Technikai segítség:"};
  ui::Label LTechnikaiEmail{*this, "LTechnikaiEmail"};
  ui::Label LNyitvatartas{*this, "LNyitvatartas"};
  ui::Label LTevekenyseg1{*this, "LTevekenyseg1"};
  ui::Label LTevekenyseg2{*this, "LTevekenyseg2"};
  ui::Button KilepesGomb{*this, "KilepesGomb", "Kilépés az ablakból"};
  ui::Button WebGomb{*this, "WebGomb", "WEB oldal megnyitása böngészőben"};

  void FormActivate();
  void KilepesGombClick();
  void WebGombClick();
};

/*
 * Sets up the option dialog of the yearly report, empties it at each activation and hands the
 * postcode and the thousand-forint choice on through Opciok.
 */
#include "statistics/labour/TEvesStatForm.h"

TEvesStatForm::TEvesStatForm() : ui::Form("TEvesStatForm") {
  Caption = "EvesStatForm";
  Width = 400;
  EMSZ.MaxLength = 8;
  EMSZ.Enabled = false;
  EIrsz.MaxLength = 4;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(LMSZ, EMSZ).Field(LIrsz, EIrsz).Field(CBezerFt);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TEvesStatForm::FormActivate);
}

void TEvesStatForm::FormActivate() {
  EMSZ.Clear();
  EIrsz.Clear();
  CBezerFt.Checked = false;
  // The constructor disables the work number, so the focus goes to the postcode unless other code
  // has enabled the field.
  if (EMSZ.Enabled) EMSZ.SetFocus();
  else EIrsz.SetFocus();
}

EvesStatOpciok TEvesStatForm::Opciok() const {
  EvesStatOpciok o;
  o.irsz = EIrsz.Text;
  o.ezerFt = CBezerFt.Checked;
  return o;
}

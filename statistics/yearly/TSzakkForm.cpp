#include "statistics/yearly/TSzakkForm.h"

TSzakkForm::TSzakkForm() : ui::Form("TSzakkForm") {
  Caption = "Szakképzési hj.";
  Width = 420;
  EIrsz.MaxLength = 4;
  EMSZ.MaxLength = 4;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(LIrsz, EIrsz).Field(LMSZ, EMSZ).Field(CBevas_szakk);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TSzakkForm::FormActivate);
}

void TSzakkForm::FormActivate() {
  EIrsz.Clear();
  EMSZ.Clear();
  CBevas_szakk.Enabled = EvasCeg();
  CBevas_szakk.Checked = CBevas_szakk.Enabled;
  EIrsz.SetFocus();
}

SzakkOpciok TSzakkForm::Opciok() const {
  SzakkOpciok o;
  o.irsz = EIrsz.Text;
  o.msz = EMSZ.Text;
  o.eva = CBevas_szakk.Enabled && CBevas_szakk.Checked;
  return o;
}

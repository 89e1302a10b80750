#include "statistics/yearly/TSzochoForm.h"

#include "statistics/yearly/SzochoTabla.h"

TSzochoForm::TSzochoForm() : ui::Form("TSzochoForm") {
  Caption = "Éves szoc.adó";
  CloseBox = false;   // closed by its own buttons only
  Width = 420;
  EIrsz.MaxLength = 4;
  EIrsz.Hint = "Hagyja üresen, ha mindenkit szeretne látni";
  EMSZ.MaxLength = 4;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(LIrsz, EIrsz).Field(LMSZ, EMSZ);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TSzochoForm::FormActivate);
  RendbenGomb.OnClick = On(&TSzochoForm::RendbenGombClick);
}

void TSzochoForm::FormActivate() {
  EIrsz.Clear();
  EMSZ.Clear();
  EMSZ.Enabled = false;
  LMSZ.Enabled = false;
  EIrsz.SetFocus();
}

void TSzochoForm::RendbenGombClick() { SzochoTabla(); }

void TSzochoForm::SzochoTabla() {
  ::SzochoTabla(EIrsz.Text);
  Close();
}

#include "core/dialogs/TDatumBeForm.h"

#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"

TDatumBeForm::TDatumBeForm() : ui::Form("TDatumBeForm") {
  Caption = "Dátum";
  Sizeable = false;
  EDatum.EditMask = kDatumMaszk;
  EDatum.MaxLength = 10;
  RendbenGomb.Default = true;
  // It only hands a date back: what becomes of it is its caller's act.
  RendbenGomb.Irhat = ui::Control::Iras::Olvas;
  // Only a real day is taken: the date becomes the working date of every window.
  RendbenGomb.OnClick = [this] {
    if (MezoEllenorzes().Datum(EDatum.Text, "Dátum", {false, false}).Rendben()) ModalResult = ui::mrOk;
  };
  MegseGomb.Cancel = true;
  MegseGomb.ModalResult = ui::mrCancel;

  OnActivate = On(&TDatumBeForm::FormActivate);

  auto& l = Layout();
  l.Fields().Field(LDatum, EDatum).Field(CBreszletes);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TDatumBeForm::FormActivate() {
  CBreszletes.Visible = CBreszletes.Enabled;
  EDatum.Text = Kiindulas;
  EDatum.SetFocus();
}

#include "payout/weekly/TTolIgDatumForm.h"

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"

TTolIgDatumForm::TTolIgDatumForm() : ui::Form("TTolIgDatumForm") {
  Caption = "TolIgDatumForm";
  CloseBox = false;   // closed by its own buttons only
  Sizeable = false;
  for (ui::Edit* e : {&EKezd, &EVege}) {
    e->EditMask = kDatumMaszk;
    e->MaxLength = 10;
  }
  RendbenGomb.Default = true;
  // The period bounds are compared as texts: only real days give the items meant.
  RendbenGomb.OnClick = [this] {
    if (MezoEllenorzes()
            .Datum(EKezd.Text, "Időszak kezdete", {false, false})
            .Datum(EVege.Text, "Időszak vége", {false, false})
            .Rendben())
      ModalResult = ui::mrOk;
  };
  MegseGomb.Cancel = true;
  MegseGomb.ModalResult = ui::mrCancel;
  OnActivate = On(&TTolIgDatumForm::FormActivate);
  Layout().Row().Add(Label1).Add(EKezd).Add(Label2).Add(EVege);
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TTolIgDatumForm::FormActivate() {
  const std::string ho = MunkaDatum.substr(0, 8);
  EKezd.Text = ho + "01";
  EVege.Text = ho + std::to_string(HoNapszam(static_cast<int>(SzamErtek(MunkaDatum.substr(0, 4))),
                                             static_cast<int>(SzamErtek(MunkaDatum.substr(5, 2)))));
  EKezd.SetFocus();
}

#include "masterdata/garnishments/TTKMlistaForm.h"

#include "masterdata/AdatFajlok.h"
#include "masterdata/garnishments/Letiltasok.h"

TTKMlistaForm::TTKMlistaForm() : ui::Form("TTKMlistaForm") {
  Caption = "Letiltás történet";
  Width = 420;
  Height = 460;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kTortenetFejlec;
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TTKMlistaForm::FormActivate);
  BezarasGomb.OnClick = [this] { Close(); };
  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  l.Buttons().Add(BezarasGomb);
}

void TTKMlistaForm::FormActivate() {
  // The relationship the employee window left in the buffer governs, as long as it is this
  // employee's; otherwise the whole history is shown.
  const std::string belep = JOGVISZrek.ssz == TARTKOTrek.ssz ? JOGVISZrek.belep : std::string();
  Lista.Items.Assign(LetiltasTortenet(TARTKOTrek.ssz, TARTKOTrek.hatsz, belep));
  Lista.SetFocus();
}

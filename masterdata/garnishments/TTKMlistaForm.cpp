#include "masterdata/garnishments/TTKMlistaForm.h"

#include "core/runtime/RunState.h"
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
  // The garnishment windows load no relationship, and whatever the buffer holds may be another
  // employee's: the employee's earliest relationship governs.
  const std::string belep = LegkorabbiBelepes(EvFajl("JOGVISZ.DTA"), TARTKOTrek.ssz);
  Lista.Items.Assign(LetiltasTortenet(TARTKOTrek.ssz, TARTKOTrek.hatsz, belep));
  Lista.SetFocus();
}

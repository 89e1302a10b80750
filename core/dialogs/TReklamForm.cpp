#include "core/dialogs/TReklamForm.h"

#include "core/settings/KeszitoAdatok.h"
#include "platform/Shell.h"
#include "ui/Messages.h"

TReklamForm::TReklamForm() : ui::Form("TReklamForm") {
  Caption = "Elérhetőségeink, céginformáció";
  Sizeable = false;
  LNev.Font.Bold = true;
  LNev.Font.Size = 12;
  for (ui::Label* l : {&LNev, &LCim, &LTelefon, &LNyitvatartas, &LTevekenyseg1, &LTevekenyseg2})
    l->Alignment = ui::Label::Align::Center;
  KilepesGomb.Cancel = true;
  KilepesGomb.Default = true;

  OnActivate = On(&TReklamForm::FormActivate);
  KilepesGomb.OnClick = On(&TReklamForm::KilepesGombClick);
  WebGomb.OnClick = On(&TReklamForm::WebGombClick);

  // Each line centred; an e-mail address stands right of its caption, the pair centred together.
  auto& l = Layout();
  l.Add(LNev);
  l.Add(LCim);
  l.Add(LTelefon);
  l.Row().Stretch().Add(LAltalanos).Add(LAltalanosEmail).Stretch();
  l.Row().Stretch().Add(LTechnikai).Add(LTechnikaiEmail).Stretch();
  l.Add(LNyitvatartas);
  l.Add(LTevekenyseg1);
  l.Add(LTevekenyseg2);
  l.Buttons().Add(WebGomb).Add(KilepesGomb);
}

void TReklamForm::FormActivate() {
  const KeszitoAdatokType& k = KeszitoAdatok();
  LNev.Caption = k.nev;
  LCim.Caption = k.cim;
  LTelefon.Caption = k.telefonFax;
  LAltalanosEmail.Caption = k.altalanosEmail;
  LTechnikaiEmail.Caption = k.technikaiEmail;
  LNyitvatartas.Caption = k.nyitvatartas;
  LTevekenyseg1.Caption = k.tevekenyseg1;
  LTevekenyseg2.Caption = k.tevekenyseg2;
}

void TReklamForm::KilepesGombClick() { Close(); }

void TReklamForm::WebGombClick() {
  if (!platform::ShellOpen(KeszitoAdatok().weboldal))
    ui::ShowMessage("Nem sikerült megnyitni a böngészőt: " + KeszitoAdatok().weboldal);
}

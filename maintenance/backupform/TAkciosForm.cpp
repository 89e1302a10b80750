#include "maintenance/backupform/TAkciosForm.h"

#include "platform/Shell.h"
#include "ui/Messages.h"
#include "ui/NyitottJogNelkul.h"

TAkciosForm::TAkciosForm() : ui::Form("TAkciosForm") {
  Caption = "Rendkívüli ajánlatunk!";
  Sizeable = false;
  // Shown at the start, by no menu item: its one write is this workstation's marker that the
  // notice is not to be shown again, which no right governs; it opens nothing over itself.
  IrasEngedely = ui::SajatJoguAblak;
  LCim.Font = ui::Font{.Bold = true, .Size = 14};
  LCim.Alignment = ui::Label::Align::Center;
  MSzoveg.ReadOnly = true;
  MSzoveg.Width = 460;
  MSzoveg.Height = 180;
  EHatravan.ReadOnly = true;
  EHatravan.Font.Bold = true;
  MegnezemGomb.Default = true;
  KesobbGomb.Cancel = true;
  OnActivate = On(&TAkciosForm::FormActivate);
  MegnezemGomb.OnClick = On(&TAkciosForm::MegnezemGombClick);
  KesobbGomb.OnClick = On(&TAkciosForm::KesobbGombClick);
  HagyjukGomb.OnClick = On(&TAkciosForm::HagyjukGombClick);
  auto& l = Layout();
  l.Add(LCim).Add(MSzoveg, 1).Add(EHatravan);
  l.Buttons().Add(MegnezemGomb).Add(KesobbGomb).Add(HagyjukGomb);
}

void TAkciosForm::FormActivate() {
  akcio_ = AkcioBeallitas();
  LCim.Caption = akcio_.cim;
  MSzoveg.Lines.Assign(akcio_.sorok);
  EHatravan.Text = AkcioHatravan(akcio_);
  EHatravan.Visible = !EHatravan.Text.empty();
  KesobbGomb.SetFocus();
}

void TAkciosForm::MegnezemGombClick() {
  if (!akcio_.oldal.empty()) platform::ShellOpen(akcio_.oldal);
}

void TAkciosForm::KesobbGombClick() { Close(); }

void TAkciosForm::HagyjukGombClick() {
  ui::ShowMessage(
      "Sajnáljuk, hogy nem él ajánlatunkkal. Amennyiben meggondolja magát, újra megnézheti (érvényességén belül) "
      "WEB oldalunkon.");
  AkcioElengedes(akcio_);
  Close();
}

void AkcioMegjelenites() {
  if (AkcioMutatando(AkcioBeallitas())) ui::Ablak<TAkciosForm>().ShowModal();
}

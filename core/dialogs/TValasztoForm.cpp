#include "core/dialogs/TValasztoForm.h"

#include "core/text/QFuggvenyekUnit.h"

TValasztoForm::TValasztoForm() : ui::Form("TValasztoForm") {
  Caption = "Választás";
  Width = 560;
  Height = 420;
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TajekLabel.Visible = false;
  RendbenGomb.Default = true;
  MegseGomb.Cancel = true;

  OnActivate = On(&TValasztoForm::FormActivate);
  OnClose = On(&TValasztoForm::FormClose);
  Lista.OnClick = On(&TValasztoForm::ListaClick);
  Lista.OnDblClick = On(&TValasztoForm::RendbenGombClick);
  Lista.OnKeyDown = On(&TValasztoForm::ListaKeyDown);
  Lista.OnKeyPress = On(&TValasztoForm::ListaKeyPress);
  RendbenGomb.OnClick = On(&TValasztoForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TValasztoForm::MegseGombClick);
  search_.OnSelect = [this] { ListaPoz = Lista.ItemIndex; };
  search_.OnChoose = [this] { RendbenGombClick(); };
  search_.OnClose = [this] { MegseGombClick(); };

  auto& l = Layout();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch();
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

bool TValasztoForm::Valasztas() {
  if (Lista.Items.Empty()) {
    ok = false;
    valasz.clear();
    return false;
  }
  ShowModal();
  return ok;
}

void TValasztoForm::FormActivate() {
  ok = false;
  valasz.clear();
  int n = Lista.Items.Count();
  if (n > 0 && ListaPoz < n) Lista.ItemIndex = ListaPoz;
  else Lista.ItemIndex = n > 0 ? 0 : -1;
  search_.Show();
  Lista.SetFocus();
}

void TValasztoForm::FormClose() { search_.End(); }

void TValasztoForm::ListaClick() { ListaPoz = Lista.ItemIndex; }

void TValasztoForm::ListaKeyDown(int& key, ui::Shift) { search_.KeyDown(key); }

void TValasztoForm::ListaKeyPress(char& key) { search_.KeyPress(key); }

void TValasztoForm::RendbenGombClick() {
  if (Lista.ItemIndex >= 0 && Lista.Items.Count() > 0) {
    valasz = JobbLevag(Lista.Items[Lista.ItemIndex]);
    ok = true;
    ModalResult = ui::mrOk;
  }
  Close();
}

void TValasztoForm::MegseGombClick() {
  valasz.clear();
  Close();
}

#include "masterdata/jobentries/TFEORform.h"

#include "core/runtime/RunState.h"
#include "masterdata/jobentries/FeorTabla.h"
#include "ui/Messages.h"

TFEORform::TFEORform() : ui::Form("FEORform") {
  Caption = "FEOR kódok";
  Width = 860;
  Height = 520;
  Label1.Caption = kFeorListaFejlec;
  Label1.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  Label2.Alignment = ui::Label::Align::Right;
  TajekLabel.Visible = false;
  BezarasGomb.Cancel = false;

  OnActivate = On(&TFEORform::FormActivate);
  OnClose = On(&TFEORform::FormClose);
  Lista.OnClick = On(&TFEORform::PozicioFriss);
  Lista.OnDblClick = On(&TFEORform::KivalasztGombClick);
  Lista.OnKeyPress = On(&TFEORform::ListaKeyPress);
  Lista.OnKeyDown = On(&TFEORform::ListaKeyDown);
  KivalasztGomb.OnClick = On(&TFEORform::KivalasztGombClick);
  BezarasGomb.OnClick = On(&TFEORform::BezarasGombClick);
  TablaLetrehozGomb.OnClick = On(&TFEORform::TablaLetrehozGombClick);
  search_.OnSelect = [this] { ListaPoz = Lista.ItemIndex; };
  search_.OnChoose = [this] { KivalasztGombClick(); };
  search_.OnClose = [this] { BezarasGombClick(); };

  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(Label2);
  l.Buttons().Add(TablaLetrehozGomb).Add(KivalasztGomb).Add(BezarasGomb);
}

void TFEORform::FormActivate() {
  TablaLetrehozGomb.Visible = true;
  Label2.Caption.clear();
  eredmeny.clear();
  search_.Show();
  ListaBetoltes();
  Lista.SetFocus();
}

void TFEORform::FormClose() { search_.End(); }

void TFEORform::ListaBetoltes() {
  Lista.Items.Assign(FeorLista());
  Lista.ItemIndex = -1;
  PozicioFriss();
}

void TFEORform::PozicioFriss() {
  Label2.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TFEORform::KivalasztGombClick() {
  if (Lista.ItemIndex < 0 || Lista.ItemIndex >= Lista.Items.Count()) {
    ui::ShowMessage("Először válasszon ki egy sort!");
    return;
  }
  eredmeny = FeorEredmeny(Lista.Items[Lista.ItemIndex]);
  ModalResult = ui::mrOk;
}

void TFEORform::BezarasGombClick() {
  eredmeny.clear();
  Close();
}

void TFEORform::ListaKeyPress(char& key) { search_.KeyPress(key); }

void TFEORform::ListaKeyDown(int& key, ui::Shift) { search_.KeyDown(key); }

void TFEORform::TablaLetrehoz() {
  const std::string txt = PFajl("FEORKONV.TXT");
  const FeorImportEredmeny e = FeorImport(txt);
  if (!e.olvashato) {
    ui::ShowMessage("A(z) " + txt + " fájl nem olvasható, a tábla nem változott.");
    return;
  }
  ui::ShowMessage(FeorImportUzenet(e));
  ListaBetoltes();
}

void TFEORform::TablaLetrehozGombClick() { TablaLetrehoz(); }

std::string FeorValasztas() {
  auto& f = ui::Ablak<TFEORform>();
  f.ShowModal();
  return f.eredmeny;
}

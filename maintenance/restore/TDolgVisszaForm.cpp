/*
 * Lists the deleted employees and puts the chosen one back. ListaBetoltes fills tetelek_ and the
 * list box in the same order, so a list index is also the index into tetelek_ and the record
 * number given to DolgozoVisszaallitas. valasztott_ carries the selection across reloads.
 */
#include "maintenance/restore/TDolgVisszaForm.h"

#include "ui/Messages.h"

TDolgVisszaForm::TDolgVisszaForm() : ui::Form("TDolgVisszaForm") {
  Caption = "Törölt dolgozó visszaállítása";
  Width = 900;
  Height = 480;
  Fejlec.Caption = kToroltDolgozoFejlec;
  Fejlec.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  OnActivate = On(&TDolgVisszaForm::FormActivate);
  OnClose = On(&TDolgVisszaForm::FormClose);
  Lista.OnClick = On(&TDolgVisszaForm::ListaClick);
  VisszaGomb.OnClick = On(&TDolgVisszaForm::VisszaGombClick);
  BezarasGomb.ModalResult = ui::mrCancel;
  BezarasGomb.Cancel = true;
  auto& l = Layout();
  l.Add(Fejlec).Add(Lista, 1);
  l.Row().Stretch().Add(TetelLabel);
  l.Buttons().Add(VisszaGomb).Add(BezarasGomb);
}

void TDolgVisszaForm::FormActivate() { ListaBetoltes(); }

// Forgets the selection, so the next opening starts with none.
void TDolgVisszaForm::FormClose() { valasztott_ = -1; }

void TDolgVisszaForm::ListaBetoltes() {
  tetelek_ = ToroltDolgozok();
  Lista.Items.Clear();
  for (const auto& t : tetelek_) Lista.Items.Add(t.sor);
  // The index is kept only while it fits: after the last of 5 lines is restored, 4 no longer fits
  // a count of 4 and nothing is selected.
  Lista.ItemIndex = valasztott_ >= 0 && valasztott_ < Lista.Items.Count() ? valasztott_ : -1;
  Pozicio();
}

void TDolgVisszaForm::Pozicio() {
  // Without a selection ItemIndex is -1: valasztott_ stays as it was and the label reads, say,
  // "0/4 tétel".
  if (Lista.ItemIndex >= 0) valasztott_ = Lista.ItemIndex;
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TDolgVisszaForm::ListaClick() { Pozicio(); }

void TDolgVisszaForm::VisszaGombClick() {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(tetelek_.size())) return;
  if (ui::YesNo("Valóban visszaállíthatom?") && !DolgozoVisszaallitas(i, tetelek_[static_cast<size_t>(i)].rekord))
    ui::ShowMessage("A kiválasztott dolgozó már nincs a törölt dolgozók között.");
  ListaBetoltes();
  Lista.SetFocus();
}

/*
 * Lists the deleted relationships and asks for the chosen one to be restored by its key, ssz and
 * jvssz. The list box and tetelek_ are filled in the same order, so the list index finds the
 * entry. After a restore attempt the outcome is told and the list is read again.
 */
#include "maintenance/restore/TJogvVisszaForm.h"

#include "ui/Messages.h"

TJogvVisszaForm::TJogvVisszaForm() : ui::Form("TJogvVisszaForm") {
  Caption = "Jogviszony visszaállítása";
  Width = 1000;
  Height = 480;
  Fejlec.Caption = kToroltJogviszonyFejlec;
  Fejlec.Font.FixedPitch = true;
  JVlista.Font.FixedPitch = true;
  OnActivate = On(&TJogvVisszaForm::FormActivate);
  HelyreGomb.OnClick = On(&TJogvVisszaForm::HelyreGombClick);
  BezarasGomb.ModalResult = ui::mrCancel;
  BezarasGomb.Cancel = true;
  auto& l = Layout();
  l.Add(Fejlec).Add(JVlista, 1);
  l.Buttons().Add(HelyreGomb).Add(BezarasGomb);
}

void TJogvVisszaForm::FormActivate() { JVlistaBetoltes(); }

void TJogvVisszaForm::JVlistaBetoltes() {
  tetelek_ = ToroltJogviszonyok();
  JVlista.Items.Clear();
  // No selection survives a reload, so each restore needs a fresh choice.
  JVlista.ItemIndex = -1;
  for (const auto& t : tetelek_) JVlista.Items.Add(t.sor);
  JVlista.SetFocus();
}

void TJogvVisszaForm::HelyreGombClick() {
  // HelyreAllitas indexes tetelek_ without a check of its own and relies on this one.
  if (JVlista.ItemIndex < 0 || JVlista.ItemIndex >= static_cast<int>(tetelek_.size())) {
    ui::ShowMessage("Először álljon rá arra a sorra, amit szeretne visszaállítani!");
    return;
  }
  HelyreAllitas();
}

void TJogvVisszaForm::HelyreAllitas() {
  // `t` points into tetelek_, which the reload at the end replaces, so it must not be used after
  // that.
  const ToroltJogviszony& t = tetelek_[static_cast<size_t>(JVlista.ItemIndex)];
  switch (JogviszonyVisszaallitas(t.ssz, t.jvssz)) {
    case JogviszonyVisszaallitasEredmeny::Visszaallitva:
      ui::ShowMessage("A helyreállítás megtörtént!");
      break;
    case JogviszonyVisszaallitasEredmeny::MarVan:
      ui::ShowMessage("Nem lehetett helyreállítani, mivel van már ilyen sorszámú jogviszonya a dolgozónak!");
      break;
    case JogviszonyVisszaallitasEredmeny::NincsMeg:
      ui::ShowMessage("A kiválasztott jogviszony már nincs a törölt jogviszonyok között.");
      break;
  }
  JVlistaBetoltes();
}

/*
 * Shows the relationships in a list and hands the chosen one back through JogviszonyValasztasa.
 * Activation clears the last result and rebuilds the list from the relationship and employee
 * files; `search_` receives the keys and leads to the same handlers as the mouse and the buttons.
 * Choosing reads the record anew, so the caller gets what the file holds rather than what the line
 * showed.
 */
#include "masterdata/relationships/TJVvalForm.h"

#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "ui/Messages.h"

TJVvalForm::TJVvalForm() : ui::Form("TJVvalForm") {
  Caption = "Jogviszony választása";
  Width = 1120;
  Height = 520;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kJogviszonyValasztoFejlec;
  JVlista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  TajekLabel.Visible = false;
  OnActivate = On(&TJVvalForm::FormActivate);
  OnClose = On(&TJVvalForm::FormClose);
  JVlista.OnClick = On(&TJVvalForm::JVlistaClick);
  JVlista.OnDblClick = On(&TJVvalForm::RendbenGombClick);
  JVlista.OnKeyPress = On(&TJVvalForm::JVlistaKeyPress);
  JVlista.OnKeyDown = On(&TJVvalForm::JVlistaKeyDown);
  RendbenGomb.OnClick = On(&TJVvalForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TJVvalForm::MegseGombClick);
  search_.OnSelect = [this] { JVlistaClick(); };
  search_.OnChoose = [this] { RendbenGombClick(); };
  search_.OnClose = [this] { MegseGombClick(); };
  auto& l = Layout();
  l.Add(Label1).Add(JVlista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(TetelLabel);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TJVvalForm::FormActivate() {
  // Cleared on activation, so closing the window without a choice cannot return the previous one.
  ok = false;
  valasztott.reset();
  search_.Show();
  JVlistaBetoltes();
}

void TJVvalForm::FormClose() { search_.End(); }

void TJVvalForm::JVlistaBetoltes() {
  JVlista.Items.Clear();
  JVlista.ItemIndex = -1;
  // A copy that could not be refreshed is never listed as an empty file: the file itself is read.
  const auto lista = JogviszonyValasztoKeszites(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")),
                                                FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), szures);
  for (const JVtype& arva : lista.arvak) ui::ShowMessage(ArvaUzenet(arva));
  tetelek_ = lista.tetelek;
  // Lines and `tetelek_` are filled in the same order; RendbenGombClick uses one index for both.
  for (const auto& t : tetelek_) JVlista.SetMarked(AddListLine(JVlista.Items, t.sor), t.jeloles);
  // The last position is restored only if the new list reaches it: with `jvpozi_` 4 and three
  // lines nothing is selected and the counter shows "0/3".
  if (jvpozi_ >= 0 && jvpozi_ < JVlista.Items.Count()) JVlista.ItemIndex = jvpozi_;
  TetelLabel.Caption =
      std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
  JVlista.SetFocus();
}

void TJVvalForm::JVlistaClick() {
  jvpozi_ = JVlista.ItemIndex;
  TetelLabel.Caption =
      std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
}

void TJVvalForm::JVlistaKeyPress(char& key) { search_.KeyPress(key); }

void TJVvalForm::JVlistaKeyDown(int& key, ui::Shift) { search_.KeyDown(key); }

void TJVvalForm::RendbenGombClick() {
  const int i = JVlista.ItemIndex;
  const int32_t n = search_.RecordNumber();
  if (n < 0 || i < 0 || i >= static_cast<int>(tetelek_.size())) {
    ui::ShowMessage("Először válasszon jogviszonyt!");
    return;
  }
  jvpozi_ = i;
  const JogviszonyListaTetel& t = tetelek_[static_cast<size_t>(i)];
  bool eltunt = false;
  // The two key numbers go along with the record number, which alone may be outdated. Only
  // `eltunt` reloads the list; any other failure leaves the window as it is.
  valasztott = JogviszonyBetoltes(n, t.ssz, t.jvssz, eltunt);
  ok = valasztott.has_value();
  if (ok) {
    ModalResult = ui::mrOk;
  } else if (eltunt) {
    ui::ShowMessageAbout("A kijelölt jogviszony időközben törlődött a listából.", JVlista.Items[i]);
    JVlistaBetoltes();
  }
}

void TJVvalForm::MegseGombClick() {
  ok = false;
  Close();
}

std::optional<ValasztottJogviszony> JogviszonyValasztasa(int32_t szures) {
  auto& f = ui::Ablak<TJVvalForm>();
  // Must be set before ShowModal, because activation builds the list with it.
  f.szures = szures;
  f.ShowModal();
  if (!f.ok) return std::nullopt;
  return f.valasztott;
}

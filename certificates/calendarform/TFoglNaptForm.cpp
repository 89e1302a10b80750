/*
 * Offers relationships in a tick list and draws the working-time calendar of the ticked ones.
 * Activation loads the list, filling its lines and sorok_ side by side; printing goes back from a
 * ticked line to its record through the index kept as the line's data. Clicks and the type-ahead
 * search end in the same handlers, so jvpozi and the counter label follow either way of moving.
 */
#include "certificates/calendarform/TFoglNaptForm.h"

#include "certificates/calendar/FoglalkoztatasiNaptar.h"
#include "ui/Messages.h"
#include "ui/Printer.h"

TFoglNaptForm::TFoglNaptForm() : ui::Form("TFoglNaptForm") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  // Choosing whom the printout is for stores nothing.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&JVlista, &MindenGomb, &SenkitGomb}) c->Irhat = ui::Control::Iras::Olvas;
  Caption = "Foglalkoztatási naptár";
  Width = 900;
  Height = 560;
  Label1.Font.FixedPitch = true;
  JVlista.Font.FixedPitch = true;
  TajekLabel.Font = {.Bold = true, .Color = 0xFF0000};
  BezarasGomb.Cancel = true;
  OnActivate = On(&TFoglNaptForm::FormActivate);
  OnClose = On(&TFoglNaptForm::FormClose);
  JVlista.OnClick = On(&TFoglNaptForm::JVlistaClick);
  JVlista.OnDblClick = On(&TFoglNaptForm::NyomtatGombClick);
  JVlista.OnKeyPress = [this](char& k) { search_.KeyPress(k); };
  JVlista.OnKeyDown = [this](int& k, ui::Shift) { search_.KeyDown(k); };
  search_.OnSelect = [this] { JVlistaClick(); };
  search_.OnChoose = [this] { NyomtatGombClick(); };
  search_.OnClose = [this] { Close(); };
  MindenGomb.OnClick = [this] {
    for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
  };
  SenkitGomb.OnClick = [this] {
    for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
  };
  NyomtatGomb.OnClick = On(&TFoglNaptForm::NyomtatGombClick);
  BezarasGomb.OnClick = [this] { Close(); };
  auto& l = Layout();
  l.Add(Label1).Add(JVlista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(JVlabel);
  l.Row().Add(MindenGomb).Add(SenkitGomb).Stretch();
  l.Buttons().Add(NyomtatGomb).Add(BezarasGomb);
}

void TFoglNaptForm::FormActivate() {
  search_.Show();
  JVlistaBetoltes();
}

// Forgetting jvpozi makes the next activation start without a line to restore.
void TFoglNaptForm::FormClose() {
  search_.End();
  jvpozi = -1;
}

void TFoglNaptForm::JVlistaBetoltes() {
  JVlista.ClearLines();
  sorok_.clear();
  for (const NaptarSor& s : FoglNaptarLista([](const std::string& m) { ui::ShowMessage(m); })) {
    AddListLine(JVlista.Items, s.szoveg, static_cast<intptr_t>(sorok_.size()));
    sorok_.push_back(s.sor);
  }
  // The list may be shorter than at the last visit, so the old position is restored only while it
  // still fits.
  if (jvpozi >= 0 && jvpozi < JVlista.Items.Count()) JVlista.ItemIndex = jvpozi;
  JVlistaClick();
  JVlista.SetFocus();
}

// Also called after loading and from the search. With ItemIndex 2 in a list of 12 the label reads
// "3/12 tétel"; with no selection, -1 gives "0/12 tétel".
void TFoglNaptForm::JVlistaClick() {
  jvpozi = JVlista.ItemIndex;
  JVlabel.Caption = std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
}

void TFoglNaptForm::NyomtatGombClick() {
  FoglNaptarHonapokElokeszitese();
  bool van = false;
  for (int i = 0; i < JVlista.Items.Count(); ++i) van = van || JVlista.Checked(i);
  // With nothing ticked the selected line gets the tick, so a double-click prints that line;
  // existing ticks win over the selection.
  if (!van && JVlista.ItemIndex >= 0 && JVlista.ItemIndex < JVlista.Items.Count())
    JVlista.SetChecked(JVlista.ItemIndex, true);
  ui::Printer* p = ui::CurrentPrinter();
  if (!p || !p->Setup(true)) return;
  std::vector<KijeloltJogviszony> sorok;
  for (int i = 0; i < JVlista.Items.Count(); ++i) {
    const auto hely = static_cast<size_t>(JVlista.Items.Data(i));
    // A negative data value becomes a huge size_t, so this one comparison guards both ends of
    // sorok_.
    if (JVlista.Checked(i) && hely < sorok_.size()) sorok.push_back(sorok_[hely]);
  }
  FoglNaptarRajzol(*p, sorok, [](const std::string& m) { ui::ShowMessage(m); });
}

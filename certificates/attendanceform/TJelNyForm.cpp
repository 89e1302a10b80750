/*
 * Lets the user choose a month, an optional workplace postcode and some relationships, and prints
 * their blank attendance sheets as one print job. FormActivate sets the month and the options
 * first, then JVlistaBetoltes fills the list from them; a change of month or leaving one of the
 * two fields fills it again. The list lines and sorok_ are rebuilt together, because a line
 * carries its place in sorok_ as its data. RendbenGombClick follows that data back to the
 * relationships and hands them to JelenletiIvekIrasa between the opening and the closing of the
 * job.
 */
#include "certificates/attendanceform/TJelNyForm.h"

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "platform/Encoding.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

TJelNyForm::TJelNyForm() : ui::Form("TJelNyForm") {
  Caption = "Jelenléti ív nyomtatás";
  CloseBox = false;   // closed by its own buttons only
  Width = 900;
  Height = 600;
  // The prompt takes index 0, so an entry's index is its month number and Honap() can return
  // ItemIndex as it is.
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  EMHirsz.MaxLength = 4;
  EMHirsz.Width = 80;
  Label1.Font.FixedPitch = true;
  JVlista.Font.FixedPitch = true;
  TajekLabel.Font = {.Bold = true, .Color = 0xFF0000};
  MegseGomb.Cancel = true;
  RendbenGomb.Irhat = ui::Control::Iras::Olvas;   // only prints; the ticks store the layout
  // Choosing whom the printout is for stores nothing.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&JVlista, &MindenGomb, &SenkitGomb}) c->Irhat = ui::Control::Iras::Olvas;
  OnActivate = On(&TJelNyForm::FormActivate);
  OnClose = On(&TJelNyForm::FormClose);
  CBHonap.OnChange = On(&TJelNyForm::JVlistaBetoltes);
  CBHonap.OnExit = On(&TJelNyForm::JVlistaBetoltes);
  EMHirsz.OnExit = On(&TJelNyForm::JVlistaBetoltes);
  EMHirsz.OnKeyDown = [this](int& k, ui::Shift) {
    if (k != ui::VK_RETURN) return;
    k = 0;
    JVlista.SetFocus();
  };
  CBalairas.OnClick = CBnapOssz.OnClick = CBnapNev.OnClick = On(&TJelNyForm::CBalairasClick);
  JVlista.OnClick = On(&TJelNyForm::JVlistaClick);
  JVlista.OnKeyPress = [this](char& k) { search_.KeyPress(k); };
  JVlista.OnKeyDown = [this](int& k, ui::Shift) { search_.KeyDown(k); };
  search_.OnSelect = [this] { JVlistaClick(); };
  search_.OnClose = [this] { Close(); };   // Enter without a search text does nothing here
  MindenGomb.OnClick = [this] {
    for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
  };
  SenkitGomb.OnClick = [this] {
    for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
  };
  RendbenGomb.OnClick = On(&TJelNyForm::RendbenGombClick);
  MegseGomb.OnClick = [this] { Close(); };

  auto& l = Layout();
  l.Fields().Field(LHonap, CBHonap).Field(LMHirsz, EMHirsz);
  l.Row().Add(CBalairas).Add(CBnapOssz).Add(CBnapNev).Stretch();
  l.Add(Label1).Add(JVlista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(JVlabel);
  l.Row().Add(MindenGomb).Add(SenkitGomb).Stretch().Add(LCsik).Add(Csik);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TJelNyForm::FormActivate() {
  EMHirsz.Clear();
  // The month is taken from characters 5 and 6: "2015.03.20" gives 3. A date that is too short, or
  // a number outside 1..12, selects the prompt.
  const int ho = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 0;
  CBHonap.ItemIndex = ho >= 1 && ho <= 12 ? ho : 0;
  CBHonap.Text = CBHonap.Items[CBHonap.ItemIndex];
  CBHonap.SetFocus();
  search_.Show();
  const JelenletiBeallitas b = AlairasNyomtBetoltes();
  CBalairas.Checked = b.alairas;
  CBnapOssz.Checked = b.napOssz;
  CBnapNev.Checked = b.napNev;
  JVlistaBetoltes();
}

void TJelNyForm::FormClose() {
  search_.End();
  // Forgets the position, so that the next opening does not restore a line from this session.
  JVpozi = -1;
}

void TJelNyForm::JVlistaBetoltes() {
  JVlista.ClearLines();
  const std::vector<JelenletiSor> sorok =
      JelenletiLista(Honap(), platform::UpperCase(EMHirsz.Text), [](const std::string& s) { ui::ShowMessage(s); });
  sorok_.clear();
  for (const JelenletiSor& s : sorok) {
    AddListLine(JVlista.Items, s.szoveg, static_cast<intptr_t>(sorok_.size()));
    sorok_.push_back(s.sor);
  }
  // What is restored is a position, not a relationship: after a change of filter the same place
  // may hold someone else. A position beyond the new list is not restored, and JVlistaClick then
  // stores whatever is selected.
  if (JVpozi >= 0 && JVpozi < JVlista.Items.Count()) JVlista.ItemIndex = JVpozi;
  JVlistaClick();
  JVlista.SetFocus();
}

void TJelNyForm::JVlistaClick() {
  JVpozi = JVlista.ItemIndex;
  JVlabel.Caption = std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
}

void TJelNyForm::CBalairasClick() { AlairasNyomtMentes({CBalairas.Checked, CBnapOssz.Checked, CBnapNev.Checked}); }

void TJelNyForm::RendbenGombClick() {
  std::vector<int> sorai;
  std::vector<KijeloltJogviszony> rekordok;
  for (int i = 0; i < JVlista.Items.Count(); ++i) {
    const auto hely = static_cast<size_t>(JVlista.Items.Data(i));
    if (!JVlista.Checked(i) || hely >= sorok_.size()) continue;
    sorai.push_back(i);
    rekordok.push_back(sorok_[hely]);
  }
  elforgatas = false;
  NyomtatasKezdes();
  Csik.Position = 0;
  JelenletiIvekIrasa(
      rekordok, Honap(), {CBalairas.Checked, CBnapOssz.Checked, CBnapNev.Checked},
      [&](size_t i, int szazalek) {
        JVlista.ItemIndex = sorai[i];
        Csik.Position = szazalek;
        Repaint();
      },
      [](const std::string& s) { ui::ShowMessage(s); });
  Csik.Position = 0;
  NyomtatasVege();
  NyomtatasMutatas();
}

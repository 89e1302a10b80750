#include "certificates/picker/TTobbJVvalForm.h"

#include <algorithm>

#include "certificates/cards/SzabadsagKarton.h"
#include "certificates/pension/NY29.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

template <class R>
std::vector<R> Helyi(const char* fajl) {
  const std::string ut = FrissHelyiMasolat(EvFajl(fajl));
  if (!platform::os::FileExists(ut)) return {};
  return ReadAllRecords<R>(ut);
}

}  // namespace

bool TobbJVmodKesz(int mit) { return mit == 2 || mit == 3 || mit == 4; }

TTobbJVvalForm::TTobbJVvalForm() : ui::Form("TTobbJVvalForm") {
  Caption = "Nyomtatás egy vagy több jogviszonyra";
  Width = 900;
  Height = 560;
  Label1.Font.FixedPitch = true;
  JVlista.Font.FixedPitch = true;
  Ekelt.EditMask = "9999.99.99;1; ";
  MegseGomb.Cancel = true;
  OnActivate = On(&TTobbJVvalForm::FormActivate);
  JVlista.OnClick = On(&TTobbJVvalForm::JVlistaClick);
  JVlista.OnDblClick = On(&TTobbJVvalForm::RendbenGombClick);
  MindenGomb.OnClick = On(&TTobbJVvalForm::MindenGombClick);
  SenkitGomb.OnClick = On(&TTobbJVvalForm::SenkitGombClick);
  RendbenGomb.OnClick = On(&TTobbJVvalForm::RendbenGombClick);
  MegseGomb.OnClick = [this] { Close(); };
  JVlista.OnKeyPress = [this](char& k) { search_.KeyPress(k); };
  JVlista.OnKeyDown = [this](int& k, ui::Shift) { search_.KeyDown(k); };
  search_.OnSelect = [this] { JVlistaClick(); };
  search_.OnChoose = [this] { RendbenGombClick(); };
  search_.OnClose = [this] { Close(); };
  OnClose = [this] { search_.End(); };
  TajekLabel.Font = {.Bold = true, .Color = 0xFF0000};
  auto& l = Layout();
  l.Add(Label1).Add(JVlista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(JVlabel);
  l.Row().Add(MindenGomb).Add(SenkitGomb).Stretch().Add(LEkelt).Add(Ekelt);
  LEkelt.FocusControl = &Ekelt;
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TTobbJVvalForm::FormActivate() {
  Ekelt.Text = MunkaDatum;
  search_.Show();
  JVListaBetoltes();
}

void TTobbJVvalForm::JVListaBetoltes() {
  const int valasztott = JVlista.ItemIndex;
  JVlista.ClearLines();
  sorok_ = Helyi<JVtype>("JOGVISZ.DTA");
  const std::vector<DOLGOZOKtype> dolgozok = Helyi<DOLGOZOKtype>("DOLGOZOK.DTA");
  const std::vector<JVMtype> bejegyzesek = Helyi<JVMtype>("JOGVMUNK.DTA");
  for (size_t i = 0; i < sorok_.size(); ++i) {
    const JVtype& jv = sorok_[i];
    const auto d = std::find_if(dolgozok.begin(), dolgozok.end(), [&](const DOLGOZOKtype& x) { return x.ssz == jv.ssz; });
    if (d == dolgozok.end()) ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
    std::vector<JVMtype> sajat;
    for (const JVMtype& m : bejegyzesek)
      if (m.ssz == jv.ssz) sajat.push_back(m);
    const JVMtype munka = ErvenyesMunka(jv, AdatEv + ".12.31", sajat);
    JVlista.Items.Add(JobbraIgazit(std::to_string(jv.ssz), 4) + " " + JobbraIgazit(std::to_string(jv.jvssz), 2) + " " +
                      BalraIgazitVag(d == dolgozok.end() ? std::string() : DolgozoNev(*d), 25) + " " + jv.belep +
                      " " + jv.kilep + " " + BalraIgazitVag(munka.munkakor, 30) + " [" + std::to_string(i) + "]");
  }
  if (valasztott >= 0 && valasztott < JVlista.Items.Count()) JVlista.ItemIndex = valasztott;
  JVlistaClick();
  JVlista.SetFocus();
}

void TTobbJVvalForm::JVlistaClick() {
  JVlabel.Caption = std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
}

void TTobbJVvalForm::MindenGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
}

void TTobbJVvalForm::SenkitGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
}

void TTobbJVvalForm::RendbenGombClick() {
  const int n = std::min(JVlista.Items.Count(), static_cast<int>(sorok_.size()));
  bool van = false;
  for (int i = 0; i < n; ++i) van = van || JVlista.Checked(i);
  if (!van && JVlista.ItemIndex >= 0 && JVlista.ItemIndex < n) JVlista.SetChecked(JVlista.ItemIndex, true);
  std::vector<JVtype> jeloltek;
  for (int i = 0; i < n; ++i)
    if (JVlista.Checked(i)) jeloltek.push_back(sorok_[static_cast<size_t>(i)]);
  if (mit == 2) {
    TobbSzabKartonNyomtatas(jeloltek);
  } else if (mit == 3) {
    if (const std::string hiba = DatumMezoHiba(Ekelt.Text, "Nyomtatás dátuma"); !hiba.empty()) {
      ui::ShowMessage(hiba);
      return;
    }
    TobbNYENYInyomtatas(jeloltek, Ekelt.Text);
  } else if (mit == 4) {
    TobbNY29Nyomtatas(jeloltek);
  }
}

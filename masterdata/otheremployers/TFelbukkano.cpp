#include "masterdata/otheremployers/TFelbukkano.h"

#include <algorithm>

#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {
constexpr size_t kEredmenyHossz = 255;
constexpr int kKarakterSzel = 8;  // pixels of one character of the fixed-pitch heading
}  // namespace

TFelbukkano::TFelbukkano() : ui::Form("TFelbukkano") {
  Caption = "Kérem válasszon az alábbi lehetőségek közül";
  Height = 420;
  Fejsor.Font.FixedPitch = true;
  ListBox1.Font.FixedPitch = true;
  OnActivate = On(&TFelbukkano::FormActivate);
  ListBox1.OnClick = On(&TFelbukkano::ListBox1Click);
  ListBox1.OnDblClick = On(&TFelbukkano::ListBox1DblClick);
  ListBox1.OnKeyPress = On(&TFelbukkano::ListBox1KeyPress);
  ListBox1.OnKeyDown = On(&TFelbukkano::ListBox1KeyDown);
  KivalasztGomb.OnClick = On(&TFelbukkano::ListBox1DblClick);
  MegseGomb.OnClick = On(&TFelbukkano::MegseGombClick);
  search_.OnSelect = [this] { fpozicio = ListBox1.ItemIndex; };
  search_.OnChoose = [this] { ListBox1DblClick(); };
  search_.OnClose = [this] { MegseGombClick(); };
  auto& l = Layout();
  l.Add(Fejsor).Add(ListBox1, 1);
  l.Row().Add(Label1).Add(Label2).Stretch().Add(Label3);
  l.Buttons().Add(KivalasztGomb).Add(MegseGomb);
}

void TFelbukkano::FormActivate() {
  Width = std::max(480, static_cast<int>(Fejsor.Caption.size()) * kKarakterSzel + 48);
  const int n = ListBox1.Items.Count();
  ListBox1.ItemIndex = fpozicio >= 0 && fpozicio < n ? fpozicio : (n > 0 ? 0 : -1);
  Label1.Caption = "Listaelemek száma: " + std::to_string(n);
  ok = false;
  eredmeny.clear();
  search_.End();
  Tajekoztato();
  ListBox1.SetFocus();
}

void TFelbukkano::Tajekoztato() {
  Label3.Caption = kereso_.empty() ? "Kereséshez kezdje gépelni a szót" : "A keresésből ESC-pel léphet ki";
}

void TFelbukkano::ListBox1Click() { fpozicio = ListBox1.ItemIndex; }

void TFelbukkano::ListBox1DblClick() {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= ListBox1.Items.Count()) {
    ui::ShowMessage("Először jelöld ki, melyiket!");
    return;
  }
  fpozicio = hanyadik = i;
  eredmeny = ListBox1.Items[i].substr(0, kEredmenyHossz);
  ok = true;
  ModalResult = ui::mrOk;
}

void TFelbukkano::ListBox1KeyPress(char& key) {
  search_.KeyPress(key);
  Tajekoztato();
}

void TFelbukkano::ListBox1KeyDown(int& key, ui::Shift) {
  // Enter looks for the next line holding the search text anywhere, digits or not.
  if (key == ui::VK_RETURN && !kereso_.empty()) {
    key = 0;
    const int i = FindLine(ListBox1.Items.Lines(), ListBox1.ItemIndex + 1, kereso_);
    if (i >= 0) {
      ListBox1.ItemIndex = i;
      fpozicio = i;
    }
    return;
  }
  search_.KeyDown(key);
  Tajekoztato();
}

void TFelbukkano::MegseGombClick() {
  ok = false;
  eredmeny.clear();
  Close();
}

std::optional<std::string> FelbukkanoValasztas(const std::string& fejsor, const std::vector<std::string>& sorok) {
  auto& f = ui::Ablak<TFelbukkano>();
  f.Fejsor.Caption = fejsor;
  f.ListBox1.Items.Assign(sorok);
  f.ShowModal();
  if (!f.ok) return std::nullopt;
  return f.eredmeny;
}

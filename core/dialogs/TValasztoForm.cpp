#include "core/dialogs/TValasztoForm.h"

#include "platform/Encoding.h"

namespace {
bool Tartalmazza(const std::string& sor, const std::string& keresett) {
  return platform::UpperCase(sor).find(platform::UpperCase(keresett)) != std::string::npos;
}

std::string VegeNelkul(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
}  // namespace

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
  KeresoKijelzes();
  Lista.SetFocus();
}

void TValasztoForm::FormClose() {
  kereso.clear();
  KeresoKijelzes();
}

void TValasztoForm::ListaClick() { ListaPoz = Lista.ItemIndex; }

void TValasztoForm::Kivalaszt(int sor) {
  Lista.ItemIndex = sor;
  ListaPoz = sor;
}

void TValasztoForm::ListaKeyDown(int& key, ui::Shift) {
  if (key == ui::VK_RETURN) {
    key = 0;
    if (kereso.empty()) {
      RendbenGombClick();
      return;
    }
    for (int i = Lista.ItemIndex + 1; i < Lista.Items.Count(); ++i)
      if (Tartalmazza(Lista.Items[i], kereso)) {
        Kivalaszt(i);
        break;
      }
  } else if (key == ui::VK_ESCAPE) {
    key = 0;
    if (kereso.empty()) {
      MegseGombClick();
      return;
    }
    kereso.clear();
  } else {
    return;
  }
  KeresoKijelzes();
}

void TValasztoForm::ListaKeyPress(char& key) {
  unsigned char c = static_cast<unsigned char>(key);
  if (c < 32) return;
  // The list's own first-letter jump would fight the search, so the key stops here.
  key = 0;
  std::string uj = kereso + static_cast<char>(c);
  int kezdo = kereso.empty() ? 0 : (Lista.ItemIndex < 0 ? 0 : Lista.ItemIndex);
  for (int i = kezdo; i < Lista.Items.Count(); ++i)
    if (Tartalmazza(Lista.Items[i], uj)) {
      kereso = uj;
      Kivalaszt(i);
      break;
    }
  KeresoKijelzes();
}

void TValasztoForm::KeresoKijelzes() {
  KeresoLabel.Caption = kereso.empty() ? std::string() : "Keressük: " + kereso;
  TajekLabel.Visible = !kereso.empty();
}

void TValasztoForm::RendbenGombClick() {
  if (Lista.ItemIndex >= 0 && Lista.Items.Count() > 0) {
    valasz = VegeNelkul(Lista.Items[Lista.ItemIndex]);
    ok = true;
    ModalResult = ui::mrOk;
  }
  Close();
}

void TValasztoForm::MegseGombClick() {
  valasz.clear();
  Close();
}

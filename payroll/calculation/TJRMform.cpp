#include "payroll/calculation/TJRMform.h"

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"

TJRMform::TJRMform() : ui::Form("TJRMform") {
  Caption = "Jogcím számított adatának módosítása";
  OnActivate = On(&TJRMform::FormActivate);
  Edit1.ReadOnly = Edit2.ReadOnly = true;
  Edit1.OnEnter = Edit2.OnEnter = On(&TJRMform::Edit12Enter);
  Edit3.AutoSelect = true;
  // Closes only on an amount that reads: a mistyped one was taken as 0.
  BitBtn1.OnClick = [this] {
    if (MezoEllenorzes().Szam(Edit3.Text, Label3.Caption, -kMaxOsszeg, kMaxOsszeg, false).Rendben())
      ModalResult = ui::mrOk;
    else
      Edit3.SetFocus();
  };
  BitBtn1.Default = true;
  BitBtn2.ModalResult = ui::mrCancel;
  BitBtn2.Cancel = true;

  auto& l = Layout();
  l.Row().Add(Edit1).Add(Edit2, 1);
  l.Row().Add(Label3).Add(Edit3).Add(Label4).Stretch();
  l.Buttons().Add(BitBtn1).Add(BitBtn2);
}

void TJRMform::FormActivate() { Edit3.SetFocus(); }

// The code and the name are only shown; the amount is what can be typed.
void TJRMform::Edit12Enter() { Edit3.SetFocus(); }

std::optional<double> TetelOsszegModositas(const JRtype& t) {
  auto& f = ui::Ablak<TJRMform>();
  f.Edit1.Text = t.kod;
  f.Edit2.Text = t.nev;
  f.Edit3.Text = AltalanosSzam(Kerekit(0, t.sz_ert));
  const int eredmeny = f.ShowModal();
  f.BitBtn2.SetFocus();
  if (eredmeny != ui::mrOk) return std::nullopt;
  double v = 0;
  ReadDecimal(f.Edit3.Text, -kMaxOsszeg, kMaxOsszeg, v, false);
  return Kerekit(0, v);
}

#include "payroll/calculation/TSzorzoForm.h"

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/KezeloKerdes.h"
#include "ui/Keys.h"

TSzorzoForm::TSzorzoForm() : ui::Form("TSzorzoForm") {
  Caption = "Szorzó bekérés";
  KeyPreview = true;
  OnActivate = On(&TSzorzoForm::FormActivate);
  OnKeyDown = On(&TSzorzoForm::FormKeyDown);
  ESzorzo.AutoSelect = true;
  // One field: Enter in it takes the value, as a prompt does.
  RendbenGomb.Default = true;
  RendbenGomb.OnClick = On(&TSzorzoForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TSzorzoForm::MegseGombClick);

  auto& l = Layout();
  l.Add(Szoveg);
  l.Fields().Field(Label1, ESzorzo);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TSzorzoForm::FormActivate() {
  ESzorzo.Text = AltalanosSzam(szorzo);
  ESzorzo.SetFocus();
}

void TSzorzoForm::RendbenGombClick() {
  // A multiplier may undo a line (negative); text that is no number is refused, not taken as 0.
  double v = 0;
  if (!MezoEllenorzes().Szam(ESzorzo.Text, "Szorzó", -kMaxOsszeg, kMaxOsszeg, v, false).Rendben()) {
    ESzorzo.SetFocus();
    return;
  }
  szorzo = v;
  ModalResult = ui::mrOk;
}

void TSzorzoForm::MegseGombClick() {
  szorzo = 0;
  ModalResult = ui::mrCancel;
}

void TSzorzoForm::FormKeyDown(int& key, ui::Shift) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

std::optional<double> SzorzoAblak(const std::string& szoveg, double alap) {
  auto& f = ui::Ablak<TSzorzoForm>();
  f.Szoveg.Caption = szoveg;
  f.szorzo = alap;
  if (f.ShowModal() != ui::mrOk) return std::nullopt;
  return f.szorzo;
}

void SzorzoAblakBekotes(AblakosKerdes& kerdes) { kerdes.szorzoAblak = SzorzoAblak; }

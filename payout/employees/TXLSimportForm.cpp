#include "payout/employees/TXLSimportForm.h"

#include "core/runtime/RunState.h"
#include "core/text/Munkafuzet.h"
#include "payout/employees/DolgozoXLSimport.h"
#include "platform/Os.h"
#include "ui/Messages.h"

TXLSimportForm::TXLSimportForm() : ui::Form("TXLSimportForm") {
  Caption = "Dolgozó import XLS-ből";
  Width = 620;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TXLSimportForm::FormActivate);
  OnClose = On(&TXLSimportForm::FormClose);
  TallozasGomb.OnClick = On(&TXLSimportForm::TallozasGombClick);
  ImportGomb.OnClick = On(&TXLSimportForm::ImportGombClick);
  BezarasGomb.OnClick = On(&TXLSimportForm::BezarasGombClick);
  auto& sor = Layout().Row();
  sor.Fields(1).Field("Import fájl", EForras);
  sor.Add(TallozasGomb);
  Layout().Stretch();
  Layout().Buttons().Add(ImportGomb).Add(BezarasGomb);
  FormCreate();
}

void TXLSimportForm::FormCreate() { megnyitva = false; }
void TXLSimportForm::FormClose() { megnyitva = false; }

void TXLSimportForm::FormActivate() {
  if (megnyitva) return;
  megnyitva = true;
  EForras.Text = CegFajl("dolgozok.xlsx");
  EForras.SetFocus();
}

void TXLSimportForm::TallozasGombClick() {
  std::string nev = CegUtvonal() + "/";
  if (ui::OpenFileDialog("Megnyitás", "Excel munkafüzet (*.xlsx;*.xls)|*.xlsx;*.xls|Minden fájl|*.*", nev))
    EForras.Text = nev;
}

void TXLSimportForm::ImportGombClick() {
  if (!platform::os::FileExists(EForras.Text)) return;
  bool ok = false;
  XLSbeolvasas(EForras.Text, ok, 0, kXLSoszlopok);
  if (platform::os::FileExists(MunkaTxtUtvonal())) Konvert();
}

void TXLSimportForm::Konvert() { ui::ShowMessage(XLSimportUzenet(XLSimport(MunkaTxtUtvonal()))); }

void TXLSimportForm::BezarasGombClick() { Close(); }

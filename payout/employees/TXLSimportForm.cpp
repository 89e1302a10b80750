#include "payout/employees/TXLSimportForm.h"
#include "core/company/Kezelok.h"

#include "core/files/FajlLetezes.h"
#include "core/runtime/RunState.h"
#include "core/text/Munkafuzet.h"
#include "payout/employees/DolgozoXLSimport.h"
#include "ui/Messages.h"

TXLSimportForm::TXLSimportForm() : ui::Form("TXLSimportForm") {
  JogosAblak(*this, {kKarbantartasJog, kAdatimportJog});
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
  // A workbook or work file that cannot be looked at ends the import with the I/O message, not
  // silently as if nothing had been chosen; a missing one is named (a new company has none where
  // the window proposes it).
  if (!FajlLetezik(EForras.Text)) {
    ui::ShowMessage("Nem találom a munkafüzetet: \"" + EForras.Text +
                    "\"\nÍrja be a helyét, vagy válassza ki a \"Tallózás\" gombbal!");
    return;
  }
  bool ok = false;
  XLSbeolvasas(EForras.Text, ok, 0, kXLSoszlopok);
  if (FajlLetezik(MunkaTxtUtvonal())) Konvert();
}

void TXLSimportForm::Konvert() { ui::ShowMessage(XLSimportUzenet(XLSimport(MunkaTxtUtvonal()))); }

void TXLSimportForm::BezarasGombClick() { Close(); }

#include "payout/spreadsheet/TXLSexportForm.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payout/spreadsheet/BerOsszesito.h"
#include "payout/spreadsheet/Munkafuzetek.h"
#include "ui/Messages.h"

namespace {

std::string XlsUtvonalFajl() { return CegFajl("xlsutv.txt"); }

}  // namespace

TXLSexportForm::TXLSexportForm() : ui::Form("TXLSexportForm") {
  Caption = "Export készítése XLS file-ba";
  Width = 520;
  CBfajta.Items.Add("\"Mit hova utaljak\" lista");
  CBfajta.Items.Add("Bérösszesítő");
  RendbenGomb.Default = true;
  BezarasGomb.Cancel = true;

  auto& f = Layout().Fields();
  f.Field("Kimutatás", CBfajta).Field("Időszak", CBidoszak).Field("Munkaszám", EMSZ).Field("Lista fajtája", ezerre);
  f.Field("Útvonal", EUtvonal).Field("File-név", Efilenev).Field("Folyamat", csik).Field(CBexcelLatszik);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(BezarasGomb);

  OnActivate = On(&TXLSexportForm::FormActivate);
  CBfajta.OnChange = On(&TXLSexportForm::CBfajtaExit);
  CBfajta.OnExit = On(&TXLSexportForm::CBfajtaExit);
  EUtvonal.OnExit = On(&TXLSexportForm::EUtvonalExit);
  EUtvonal.ElhagyasIr = true;   // its leave stores it for next time
  RendbenGomb.OnClick = On(&TXLSexportForm::RendbenGombClick);
  BezarasGomb.OnClick = On(&TXLSexportForm::BezarasGombClick);
  FormCreate();
}

void TXLSexportForm::FormCreate() {
  CBfajta.ItemIndex = -1;
  CBidoszak.Items.Clear();
  CBidoszak.ItemIndex = -1;
  csik.Position = 0;
  csik.Max = 100;
  EUtvonal.Clear();
  Efilenev.Clear();
  EMSZ.Clear();
}

void TXLSexportForm::FormActivate() {
  if (EUtvonal.Text.empty()) UtvonalBeolvasas();
  if (Efilenev.Text.empty()) FileNevBeolvasas();
}

void TXLSexportForm::CBfajtaExit() {
  CBidoszak.Items.Clear();
  CBidoszak.ItemIndex = -1;
  if (CBfajta.ItemIndex == 0 || CBfajta.ItemIndex == 1) {
    const std::string utotag = CBfajta.ItemIndex == 0 ? " havi utalások" : " havi legyűjtés";
    CBidoszak.Items.Add("Válasszon!");
    for (int h = 1; h <= 12; ++h) CBidoszak.Items.Add(HonapLista("")[static_cast<size_t>(h)] + utotag);
    // The month before the working date's: the usual export is of the month just closed.
    const int m = static_cast<int>(SzamErtek(SzamTisztit(MunkaDatum.substr(5, 2))));
    CBidoszak.ItemIndex = m == 1 ? 12 : (m >= 2 && m <= 12 ? m - 1 : -1);
  }
  FileNevBeolvasas();
}

void TXLSexportForm::FileNevBeolvasas() {
  if (CBfajta.ItemIndex == 0) Efilenev.Text = "mit_hova";
  else if (CBfajta.ItemIndex == 1) Efilenev.Text = "berosszesito";
  else Efilenev.Clear();
}

void TXLSexportForm::UtvonalBeolvasas() { EUtvonal.Text = MappaBeolvasas(XlsUtvonalFajl(), CegUtvonal()); }

void TXLSexportForm::EUtvonalExit() {
  const std::string mappa = MappaSzoveg(EUtvonal.Text);
  if (!mappa.empty()) SorTarolasNaplozva(XlsUtvonalFajl(), mappa, "XLS export mappa");
  UtvonalBeolvasas();
}

void TXLSexportForm::RendbenGombClick() {
  // Only the wage summary is made, and only on a development installation; the other kind
  // has no workbook of its own.
  if (CBfajta.ItemIndex == 1 && FejlesztoGep()) BerOsszesitoXLSbe();
}

void TXLSexportForm::BerOsszesitoXLSbe() {
  const std::string fajl = MunkafuzetUtvonal(EUtvonal.Text, Efilenev.Text);
  std::string hiba;
  const int honap = CBidoszak.ItemIndex < 0 ? 0 : CBidoszak.ItemIndex;
  const bool ok = ::BerOsszesitoXLSbe(honap, fajl, [this](int p) {
    csik.Position = p;
    Repaint();
  }, hiba);
  if (!ok) ui::ShowMessage("Az Excel fájl mentése nem történt meg!");
  else if (CBexcelLatszik.Checked) MunkafuzetMegnyito()(fajl);
}

void TXLSexportForm::BezarasGombClick() { Close(); }

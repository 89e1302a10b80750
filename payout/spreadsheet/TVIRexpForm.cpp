#include "payout/spreadsheet/TVIRexpForm.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/files/FajlLetezes.h"
#include "core/dialogs/TUtvalasztoForm.h"
#include "core/files/SzovegFajl.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payout/spreadsheet/Munkafuzetek.h"
#include "payout/spreadsheet/VIRexport.h"
#include "platform/Os.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {

std::string VirUtvonalFajl() { return HelyiCegUtvonal() + "/virutv.txt"; }

}  // namespace

TVIRexpForm::TVIRexpForm() : ui::Form("TVIRexpForm") {
  Caption = "VIR export";
  Width = 560;
  KeyPreview = true;
  CBfajta.Items.Assign({"Kérem válasszon!", "Dolgozók törzsadatai", "Adott hónap munkabér adatai"});
  CBhonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  MegseGomb.Cancel = true;

  auto& g = Layout().Grid();
  g.Cell(0, 0, Label1).Cell(0, 1, CBfajta);
  g.Cell(1, 0, StaticText2).Cell(1, 1, CBhonap);
  g.Cell(2, 0, "Feladás útvonala").Cell(2, 1, EUtvonal).Cell(2, 2, TallozasGomb);
  g.Cell(3, 0, "Fájlnév").Cell(3, 1, EFileNev, 1, 2);
  g.Cell(4, 1, CBexcelLatszik, 1, 2);
  g.Cell(5, 0, "Feldolgozás").Cell(5, 1, Csik, 1, 2);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);

  OnActivate = On(&TVIRexpForm::FormActivate);
  OnKeyDown = On(&TVIRexpForm::FormKeyDown);
  CBfajta.OnChange = On(&TVIRexpForm::CBfajtaChange);
  CBhonap.OnChange = On(&TVIRexpForm::CBhonapChange);
  EFileNev.OnChange = On(&TVIRexpForm::RendbenGombBeallit);
  EUtvonal.OnChange = On(&TVIRexpForm::RendbenGombBeallit);
  EFileNev.OnExit = On(&TVIRexpForm::EFileNevExit);
  EUtvonal.OnExit = On(&TVIRexpForm::EUtvonalExit);
  EUtvonal.ElhagyasIr = true;   // its leave stores it for next time
  TallozasGomb.OnClick = On(&TVIRexpForm::TallozasGombClick);
  RendbenGomb.OnClick = On(&TVIRexpForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TVIRexpForm::MegseGombClick);
}

void TVIRexpForm::FormActivate() {
  EFileNev.Clear();
  UtvonalBeolvasas();
  CBexcelLatszik.Checked = FejlesztoGep();
  CBfajta.ItemIndex = 0;
  CBfajtaChange();
  CBfajta.SetFocus();
}

void TVIRexpForm::CBfajtaChange() {
  const bool havi = CBfajta.ItemIndex == 2;
  CBhonap.Enabled = havi;
  StaticText2.Enabled = havi;
  CBhonap.ItemIndex = havi ? static_cast<int>(SzamErtek(SzamTisztit(MunkaDatum.substr(5, 2)))) : -1;
  if (CBhonap.ItemIndex > 12) CBhonap.ItemIndex = -1;
  RendbenGombBeallit();
  if (CBfajta.ItemIndex == 1) EFileNev.Text = "torzsadatok.xlsx";
  else if (havi) FileNevHonapbol();
  RendbenGombBeallit();
}

void TVIRexpForm::FileNevHonapbol() {
  if (CBhonap.ItemIndex > 0) EFileNev.Text = "Bérfaladás_" + CBhonap.Items[CBhonap.ItemIndex] + ".xlsx";
}

void TVIRexpForm::CBhonapChange() {
  RendbenGombBeallit();
  FileNevHonapbol();
  RendbenGombBeallit();
}

void TVIRexpForm::RendbenGombBeallit() {
  const bool fajta = CBfajta.ItemIndex == 1 || (CBfajta.ItemIndex == 2 && CBhonap.ItemIndex > 0);
  RendbenGomb.Enabled = fajta && !EUtvonal.Text.empty() && !EFileNev.Text.empty();
}

void TVIRexpForm::EFileNevExit() {
  std::string nev = Levag(EFileNev.Text);
  if (!nev.empty() && nev.find('.') == std::string::npos) nev += ".XLSX";
  EFileNev.Text = nev;
  RendbenGombBeallit();
}

void TVIRexpForm::EUtvonalExit() {
  EUtvonal.Text = MappaSzoveg(EUtvonal.Text);
  SorTarolasNaplozva(VirUtvonalFajl(), EUtvonal.Text, "Export mappa");
  RendbenGombBeallit();
}

void TVIRexpForm::UtvonalBeolvasas() {
  std::string sor;
  EUtvonal.Text = ElsoSorOlvasas(VirUtvonalFajl(), sor) == 0 ? sor : CegUtvonal();
  RendbenGombBeallit();
}

void TVIRexpForm::TallozasGombClick() {
  auto& v = ui::Ablak<TUtvalasztoForm>();
  v.DirectoryListBox1.SetDirectory(MappaLetezik(EUtvonal.Text) ? EUtvonal.Text : ProgramKonyvtar);
  v.ShowModal();
  if (v.ok) {
    const std::string valasztott = v.DirectoryListBox1.Directory();
    if (MappaLetezik(valasztott)) EUtvonal.Text = valasztott;
    else ui::ShowMessage("Nem létező útvonal!");
  }
  EUtvonalExit();
}

void TVIRexpForm::RendbenGombClick() {
  EFileNevExit();
  const std::string cel = EUtvonal.Text + "/" + EFileNev.Text;
  // A workbook that cannot be looked at is not written over unasked.
  if (FajlLetezik(cel)) {
    // Answering No keeps the existing workbook: nothing is written over it.
    if (!ui::YesNoDefaultNo("Létezik a kimeneti fájl! Törölhetem?")) return;
    if (platform::os::RemoveFile(cel) != 0) ui::ShowMessage("Hiba a fájl törlésekor!");
  }
  const auto csik = [this](int p) {
    Csik.Position = p;
    Repaint();
  };
  std::string hiba;
  bool ok = false;
  if (CBfajta.ItemIndex == 1) ok = TorzsadatExport(cel, csik, hiba);
  else if (CBfajta.ItemIndex == 2 && CBhonap.ItemIndex > 0) ok = HaviBerExport(CBhonap.ItemIndex, cel, csik, hiba);
  else return;
  if (!ok) {
    ui::ShowMessage("Az Excel fájl mentése nem történt meg!");
    return;
  }
  ui::ShowMessage("Az Excel fájl mentése megtörtént!");
  if (CBexcelLatszik.Checked) MunkafuzetMegnyito()(cel);
}

void TVIRexpForm::FormKeyDown(int& key, ui::Shift shift) {
  ui::Control* aktiv = ActiveControl();
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
    return;
  }
  if (key != ui::VK_RETURN || !aktiv || aktiv->GetKind() == ui::Kind::Button) return;
  if (auto* cb = dynamic_cast<ui::ComboBox*>(aktiv); cb && cb->DroppedDown) return;
  key = 0;
  SelectNext(aktiv, !shift.shift);
}

void TVIRexpForm::MegseGombClick() { Close(); }

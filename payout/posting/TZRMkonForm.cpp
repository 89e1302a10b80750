#include "payout/posting/TZRMkonForm.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"

#include "core/dialogs/TNyomtatasok.h"
#include "core/dialogs/TUtvalasztoForm.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payout/posting/KontirFeladas.h"
#include "payout/spreadsheet/Munkafuzetek.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

TZRMkonForm::TZRMkonForm() : ui::Form("TZRMkonForm") {
  JogosAblak(*this, {kFeladasJog});
  Caption = "Automatikus kontírozás";
  Width = 560;
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  EMSZ.MaxLength = 8;
  MegseGomb.Cancel = true;

  auto& g = Layout().Grid();
  g.Cell(0, 0, "Hónap").Cell(0, 1, CBHonap);
  g.Cell(1, 1, Munkaszamra_bontva).Cell(2, 1, CBosszesito_konyv).Cell(3, 1, CBbankszamlais).Cell(4, 1, CB6bontas);
  g.Cell(5, 0, "Ir.szám").Cell(5, 1, EIrszam);
  g.Cell(6, 0, Label4).Cell(6, 1, EMSZ);
  g.Cell(7, 0, "Útvonal").Cell(7, 1, EUtvonal);
  Layout().Row().Stretch().Add(AlapGomb).Add(TallozasGomb);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);

  OnActivate = On(&TZRMkonForm::FormActivate);
  Munkaszamra_bontva.OnClick = On(&TZRMkonForm::Munkaszamra_bontvaClick);
  EUtvonal.OnExit = On(&TZRMkonForm::EUtvonalExit);
  EUtvonal.ElhagyasIr = true;   // its leave stores it for next time
  TallozasGomb.OnClick = On(&TZRMkonForm::TallozasGombClick);
  AlapGomb.OnClick = On(&TZRMkonForm::AlapGombClick);
  RendbenGomb.OnClick = On(&TZRMkonForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TZRMkonForm::MegseGombClick);
}

void TZRMkonForm::FormActivate() { CBHonap.SetFocus(); }

void TZRMkonForm::Munkaszamra_bontvaClick() {
  EMSZ.Clear();
  EMSZ.Enabled = !Munkaszamra_bontva.Checked;
  Label4.Enabled = EMSZ.Enabled;
}

void TZRMkonForm::EUtvonalExit() {
  std::string s = Levag(EUtvonal.Text);
  if (s.empty()) s = CegUtvonal() + "/";
  if (s.back() != '/') s += "/";
  EUtvonal.Text = s;
  if (!KonyvtarEllenorzes(s, true)) ui::ShowMessage("Nem létező útvonal! Így nem lesz jó a feladás!");
  try {
    SorTarolasNaplozva(CegFajl("ZRMUTV.TXT"), s, "Feladás mappa");
  } catch (const IoError&) {
    ui::ShowMessage("Hiba az útvonal visszatároláskor!");
  }
}

void TZRMkonForm::TallozasGombClick() {
  auto& v = ui::Ablak<TUtvalasztoForm>();
  v.DirectoryListBox1.SetDirectory(MappaLetezik(EUtvonal.Text) ? EUtvonal.Text : "/");
  v.ShowModal();
  if (v.ok && MappaLetezik(v.DirectoryListBox1.Directory())) EUtvonal.Text = v.DirectoryListBox1.Directory();
  else if (v.ok) ui::ShowMessage("Nem létező útvonal!");
  EUtvonalExit();
}

void TZRMkonForm::AlapGombClick() { EUtvonal.Text = CegUtvonal() + "/"; }

void TZRMkonForm::RendbenGombClick() {
  // Month 0 would read files no payroll ever writes.
  if (CBHonap.ItemIndex < 1) {
    ui::ShowMessage("Válasszon hónapot!");
    return;
  }
  // The folder may have gone since it was typed: better say so than post to nowhere.
  if (!MappaLetezik(EUtvonal.Text)) {
    ui::ShowMessage("Nem létező útvonal! Így nem lesz jó a feladás!");
    EUtvonal.SetFocus();
    return;
  }
  KontirFeladasOpciok o;
  o.honap = CBHonap.ItemIndex;
  o.irsz = EIrszam.Text;
  o.msz = platform::UpperCase(EMSZ.Text);
  o.munkaszamra = Munkaszamra_bontva.Checked;
  o.bankis = CBbankszamlais.Checked;
  o.ktsgbont = CB6bontas.Checked;
  auto& jelzo = ui::Ablak<TNyomtatasok>();
  jelzo.Show();
  std::vector<KONTSORtype> sorok;
  try {
    sorok = KontirFileEpites(o, [&jelzo](int p) { jelzo.Allas(p); });
  } catch (...) {
    jelzo.Close();
    throw;
  }
  KontirListaNyomtatas(sorok, o);
  jelzo.Close();
  KontirExport(sorok, o.honap, CBosszesito_konyv.Checked, EUtvonal.Text);
  NyomtatasMutatas();
}

void TZRMkonForm::MegseGombClick() { Close(); }

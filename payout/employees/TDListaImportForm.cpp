#include "payout/employees/TDListaImportForm.h"
#include "core/company/Kezelok.h"

#include "core/company/CegRegiszter.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/otheremployers/TFelbukkano.h"
#include "ui/Messages.h"

TDListaImportForm::TDListaImportForm() : ui::Form("TDListaImportForm") {
  JogosAblak(*this, {kKarbantartasJog, kAdatimportJog});
  Caption = "Dolgozók átemelése másik cégből";
  Width = 900;
  Height = 560;
  Label1.Font.FixedPitch = true;
  DLista.Font.FixedPitch = true;
  Label2.Alignment = ui::Label::Align::Right;
  Eutv.ReadOnly = true;
  EDatum.EditMask = kDatumMaszk;
  EDatum.MaxLength = 10;
  MegseGomb.Cancel = true;

  OnActivate = On(&TDListaImportForm::FormActivate);
  TallozasGomb.OnClick = On(&TDListaImportForm::TallozasGombClick);
  ListaOlvGomb.OnClick = On(&TDListaImportForm::ListaOlvGombClick);
  MindenkitGomb.OnClick = On(&TDListaImportForm::MindenkitGombClick);
  SenkitGomb.OnClick = On(&TDListaImportForm::SenkitGombClick);
  CBjogvisz.OnClick = On(&TDListaImportForm::CBjogviszClick);
  RogzitesGomb.OnClick = On(&TDListaImportForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TDListaImportForm::MegseGombClick);

  auto& l = Layout();
  auto& forras = l.Row();
  forras.Fields(1).Field("Forrás útvonal", Eutv);
  forras.Add(TallozasGomb).Add(ListaOlvGomb);
  l.Add(Label1).Add(DLista, 1);
  l.Row().Add(MindenkitGomb).Add(SenkitGomb).Stretch().Add(Label2);
  l.Fields().Field("Folyamat", Csik);
  auto& also = l.Row();
  also.Fields().Field("Beléptetés dátuma", EDatum);
  also.Column().Add(CBjogvisz).Add(CBbertabla);
  also.Stretch();
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TDListaImportForm::Forras(const std::string& konyvt) {
  forrasKonyvt_ = Levag(konyvt);
  Eutv.Text = ForrasEvUtvonal(forrasKonyvt_);
}

void TDListaImportForm::Haladas(int szazalek) {
  Csik.Position = szazalek;
  Repaint();
}

void TDListaImportForm::FormActivate() {
  Csik.Min = 0;
  Csik.Max = 100;
  Csik.Position = 0;
  Label2.Caption = "Nyomja meg a lista betöltése gombot";
  Forras(CegKonyvtar);
  DLista.ClearLines();
  tetelek_.clear();
  EDatum.Text = MunkaDatum;
  CBjogvisz.Checked = true;
  CBbertabla.Checked = true;
  MegseGomb.SetFocus();
}

// The source is a company of the register the operator may enter, never a typed folder: another
// company's personal data are read only where the operator's rights reach.
void TDListaImportForm::TallozasGombClick() {
  const auto cegek = AtemelesForrasCegek();
  std::vector<std::string> sorok;
  for (size_t i = 0; i < cegek.size(); ++i) sorok.push_back(CegListaSor(cegek[i], static_cast<int>(i) + 1));
  if (sorok.empty()) {
    ui::ShowMessage("Nincs olyan másik cég, amelyhez hozzáfér.");
    return;
  }
  if (!FelbukkanoValasztas(kCegListaFejlec, sorok)) return;
  const int i = ui::Ablak<TFelbukkano>().hanyadik;
  if (i < 0 || i >= static_cast<int>(cegek.size())) return;
  Forras(cegek[static_cast<size_t>(i)].konyvt);
  DLista.ClearLines();
  tetelek_.clear();
  Label2.Caption = "Nyomja meg a lista betöltése gombot";
}

void TDListaImportForm::ListaOlvGombClick() {
  DLista.ClearLines();
  tetelek_.clear();
  const auto lista = AtemelesLista(Eutv.Text, [this](int p) { Haladas(p); });
  if (!lista) {
    Label2.Caption = "Nem találok forrás adatokat";
    return;
  }
  tetelek_ = *lista;
  for (const auto& t : tetelek_) DLista.SetChecked(DLista.Items.Add(t.sor), false);
  Label2.Caption = std::to_string(tetelek_.size()) + " dolgozó";
  Csik.Position = 0;
}

void TDListaImportForm::MindenkitGombClick() {
  for (int i = 0; i < DLista.Items.Count(); ++i) DLista.SetChecked(i, true);
}

void TDListaImportForm::SenkitGombClick() {
  for (int i = 0; i < DLista.Items.Count(); ++i) DLista.SetChecked(i, false);
}

void TDListaImportForm::CBjogviszClick() {
  if (CBjogvisz.Checked)
    ui::ShowMessage(
        "A jogviszonyokat átveszem, de az adatokat minednkinél egyenként kell módosítania!\r"
        "A program nem képes arra, hogy a cégnek / jogviszonynak megfelelő egyedi módosításokat elvégezze!");
}

void TDListaImportForm::RogzitesGombClick() {
  ModalResult = ui::mrOk;
  if (Levag(forrasKonyvt_) == Levag(CegKonyvtar)) {
    ui::ShowMessage("Önmagával nem fűzhet össze egy anyagot!");
    return;
  }
  if (CBjogvisz.Checked && (!DatumHelyes(EDatum.Text) || Levag(EDatum.Text).size() < 10)) {
    ui::ShowMessage("Hibás a beléptetés dátuma! (éééé.hh.nn)");
    ModalResult = ui::mrNone;
    EDatum.SetFocus();
    return;
  }
  if (ui::YesNoDefaultNo("Egészen biztosan hozzáfűzhetem ennek a cégnek az anyagához a másikból kijelölt dolgozókat?")) Atemel();
}

void TDListaImportForm::Atemel() {
  std::vector<AtemelesTetel> kijelolt;
  for (int i = 0; i < DLista.Items.Count() && i < static_cast<int>(tetelek_.size()); ++i)
    if (DLista.Checked(i)) kijelolt.push_back(tetelek_[static_cast<size_t>(i)]);
  const AtemelesOpciok o{CBjogvisz.Checked, CBbertabla.Checked, EDatum.Text};
  Atemeles(forrasKonyvt_, kijelolt, o, [](const std::string& s) { ui::ShowMessage(s); },
           [this](int p) { Haladas(p); });
}

void TDListaImportForm::MegseGombClick() { Close(); }

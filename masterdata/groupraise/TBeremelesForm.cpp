#include "masterdata/groupraise/TBeremelesForm.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "ui/Messages.h"

TBeremelesForm::TBeremelesForm() : ui::Form("TBeremelesForm") {
  Caption = "Alapbérek csoportos emelése";
  Width = 760;
  Height = 560;
  Fejsor.Font.FixedPitch = true;
  Fejsor.Caption = kBeremelesFejsor;
  Lista.Font.FixedPitch = true;
  Label1.Alignment = ui::Label::Align::Right;
  EDatum.EditMask = EKelt.EditMask = kDatumMaszk;
  CheckBox1.Checked = true;

  OnActivate = On(&TBeremelesForm::FormActivate);
  Lista.OnClick = On(&TBeremelesForm::ListaClick);
  RogzitesGomb.OnClick = On(&TBeremelesForm::RogzitesGombClick);
  MindetGomb.OnClick = On(&TBeremelesForm::MindetGombClick);
  EgyetsemGomb.OnClick = On(&TBeremelesForm::EgyetsemGombClick);
  KijelolesGomb.OnClick = On(&TBeremelesForm::KijelolesGombClick);
  BezarasGomb.OnClick = On(&TBeremelesForm::BezarasGombClick);

  auto& l = Layout();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Stretch().Add(Label1);
  l.Row().Add(LUjber).Add(Ujber).Add(LFt).Stretch();
  l.Row().Add(LDatum).Add(EDatum).Add(LKelt).Add(EKelt).Stretch();
  l.Row().Add(CheckBox1).Add(CBFEOR).Stretch();
  l.Row().Add(MindetGomb).Add(EgyetsemGomb).Add(KijelolesGomb).Stretch();
  l.Buttons().Add(RogzitesGomb).Add(BezarasGomb);
}

void TBeremelesForm::FormActivate() {
  Ujber.Text = "0";
  EKelt.Text = EDatum.Text = MunkaDatum;
  CBFEOR.Checked = false;
  ListaBetoltes(0);
  Lista.SetFocus();
}

void TBeremelesForm::ListaBetoltes(double kijelolendo) {
  Lista.ClearLines();
  sorok_ = BeremelesLista();
  for (size_t n = 0; n < sorok_.size(); ++n) {
    const int i = Lista.Items.Add(sorok_[n].szoveg, static_cast<intptr_t>(n));
    Lista.SetChecked(i, kijelolendo != 0 && sorok_[n].ber == kijelolendo);
  }
  Lista.SetFocus();
  Label1Beallitas();
}

void TBeremelesForm::Label1Beallitas() {
  int db = 0;
  for (int i = 0; i < Lista.Items.Count(); ++i) db += Lista.Checked(i) ? 1 : 0;
  Label1.Caption = "Kijelölve: " + std::to_string(db) + ", össz. dolgozó: " + std::to_string(Lista.Items.Count());
}

void TBeremelesForm::ListaClick() { Label1Beallitas(); }

void TBeremelesForm::MindetGombClick() {
  if (ui::YesNoDefaultNo("Jól meggondoltad? Mindenkinek egyforma lesz a bére?"))
    for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, true);
  Label1Beallitas();
  Lista.SetFocus();
}

void TBeremelesForm::EgyetsemGombClick() {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, false);
  Label1Beallitas();
  Lista.SetFocus();
}

void TBeremelesForm::KijelolesGombClick() {
  std::string regi = Ujber.Text;
  if (!ui::InputQuery(Caption, "Régi bér összege", regi)) return;
  double osszeg = 0;
  if (!MezoEllenorzes().Szam(regi, "Régi bér összege", 0, kMaxOsszeg, osszeg, false).Rendben()) return;
  ListaBetoltes(osszeg);
}

void TBeremelesForm::RogzitesGombClick() {
  // A mistyped wage was read as 0 and only then refused; one beyond any wage is refused as well.
  double ujber = 0;
  if (!Levag(Ujber.Text).empty() && !MezoEllenorzes().Szam(Ujber.Text, LUjber.Caption, 0, kMaxOsszeg, ujber).Rendben())
    return;
  if (!MezoEllenorzes()
           .Datum(EDatum.Text, LDatum.Caption, {false, false})
           .Datum(EKelt.Text, LKelt.Caption)
           .Rendben())
    return;
  if (ujber == 0) {
    ui::ShowMessage("Add meg az új bért, amire változtassam!");
    return;
  }
  if (ui::YesNoDefaultNo("Biztosan változtathatom?")) BruttoAllitas();
}

void TBeremelesForm::BruttoAllitas() {
  std::vector<BeremelesKulcs> kijelolt;
  for (int i = 0; i < Lista.Items.Count(); ++i)
    if (Lista.Checked(i)) {
      // The relationship the line was made from, whatever its text shows.
      const auto n = static_cast<size_t>(Lista.Items.Data(i));
      if (n < sorok_.size()) kijelolt.push_back({sorok_[n].ssz, sorok_[n].jvssz});
    }
  BeremelesOpciok o;
  ReadDecimal(Ujber.Text, 0, kMaxOsszeg, o.ujber);
  o.ertesito = CheckBox1.Checked;
  o.feorCsere = CBFEOR.Checked;
  o.hatalyba = EDatum.Text;
  o.kelt = EKelt.Text;
  const int ertesitok = ::BruttoAllitas(kijelolt, o);
  // Written through a window, logged as a sheet's recording is.
  HNirasValtozasUtan("Csoportos béremelés: " + std::to_string(kijelolt.size()) + " jogviszony, új bér " + Levag(Ujber.Text));
  ui::ShowMessage("Csere végrehajtva.");
  ListaBetoltes(0);
  if (ertesitok > 0) NyomtatasMutatas();
}

void TBeremelesForm::BezarasGombClick() { Close(); }

#include "masterdata/employees/TDLnyomtForm.h"

#include "core/files/FajlSzolgaltatasok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/TNyomt.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/sorts/Rendezesek.h"

TDLnyomtForm::TDLnyomtForm() : ui::Form("TDLnyomtForm") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  // Choosing whom the printout is for stores nothing.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&MindetGomb, &SemmitGomb}) c->Irhat = ui::Control::Iras::Olvas;
  Caption = "Dolgozó lista nyomtatás";
  CBjvFajt.Style = ui::ComboBox::Styles::DropDownList;
  for (auto* e : {&EKezd, &EVege}) {
    e->EditMask = kDatumMaszk;
    // The period is open at either end as "0000.00.00" and "9999.99.99": no calendar day, yet
    // a bound the list understands.
    e->ExitCheck = [](const std::string& t) {
      return t == "0000.00.00" || t == "9999.99.99" ? std::string() : DatumMezoHiba(t, "Időszak");
    };
  }
  EIrsz.MaxLength = 4;
  NyomtatGomb.Default = true;
  MegseGomb.Cancel = true;

  auto& l = Layout();
  auto& fajta = l.Row();
  fajta.Add(RBegyszeru).Add(RBreszletes).Add(RBegyedi).Stretch();
  auto& f = l.Fields();
  f.Field(CBkilepett).Field(CBcsakAktiv).Field(CBegysz).Field(CBcsokkent).Field(CButolsoErv);
  f.Field("Jogviszony fajta", CBjvFajt).Field("Irányító szám", EIrsz).Field("Időszak", EKezd).Field("", EVege);
  auto& blokkok = l.Grid();
  int k = 0;
  for (auto* c : Blokkok()) {
    blokkok.Cell(k / 3, k % 3, *c);
    ++k;
  }
  l.Row().Add(MindetGomb).Add(SemmitGomb).Stretch();
  l.Row().Add(CsikLabel).Add(Csik, 1);
  l.Buttons().Add(NyomtatGomb).Add(MegseGomb);

  OnActivate = On(&TDLnyomtForm::FormActivate);
  for (auto* rb : {&RBegyszeru, &RBreszletes, &RBegyedi}) rb->OnClick = On(&TDLnyomtForm::RBreszletesClick);
  EKezd.OnChange = On(&TDLnyomtForm::EKezdChange);
  NyomtatGomb.OnClick = On(&TDLnyomtForm::NyomtatGombClick);
  MegseGomb.OnClick = On(&TDLnyomtForm::MegseGombClick);
  MindetGomb.OnClick = On(&TDLnyomtForm::MindetGombClick);
  SemmitGomb.OnClick = On(&TDLnyomtForm::SemmitGombClick);
  RBreszletesClick();
}

std::vector<ui::CheckBox*> TDLnyomtForm::Blokkok() {
  return {&CBnev,       &CBallLak, &CBbank,    &CBonyp,   &CBmnyp,   &CBbrutto, &CBgyermek,
          &CBmunkahely, &CBszul,   &CBstatusz, &CBepenzt, &CBiskvegz, &CBcskmkp};
}

void TDLnyomtForm::MindetGombClick() {
  for (auto* c : Blokkok()) c->Checked = true;
}

void TDLnyomtForm::SemmitGombClick() {
  for (auto* c : Blokkok()) c->Checked = false;
}

void TDLnyomtForm::FormActivate() {
  Csik.Position = 0;
  CBjvFajt.Items.Clear();
  CBjvFajt.Items.Add("Mindenki");
  for (const std::string& t : JvFajtaTabla()) CBjvFajt.Items.Add(t);
  CBjvFajt.ItemIndex = 0;
  CBcsakAktiv.Checked = false;
  CBcsokkent.Checked = false;
  CBkilepett.Checked = true;
  CBegysz.Checked = true;
  EKezd.Text = "0000.00.00";
  EVege.Text = "9999.99.99";
}

void TDLnyomtForm::RBreszletesClick() {
  const bool egyedi = RBegyedi.Checked;
  for (auto* c : Blokkok()) c->Enabled = egyedi;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&MindetGomb, &SemmitGomb, &CButolsoErv}) c->Enabled = egyedi;
  CButolsoErv.Checked = false;
}

void TDLnyomtForm::EKezdChange() { EVege.Text = EKezd.Text; }

void TDLnyomtForm::MegseGombClick() { Close(); }

DolgozoListaOpciok TDLnyomtForm::Opciok() const {
  DolgozoListaOpciok o;
  o.reszletes = RBreszletes.Checked;
  o.kilepettNelkul = !CBkilepett.Checked;
  o.csakAktiv = CBcsakAktiv.Checked;
  o.csakCsokkent = CBcsokkent.Checked;
  o.egyszerusitett = CBegysz.Checked;
  o.jvFajt = CBjvFajt.ItemIndex < 0 ? 0 : CBjvFajt.ItemIndex;
  o.irsz = EIrsz.Text;
  o.kezd = EKezd.Text;
  o.vege = EVege.Text;
  o.egyedi = RBegyedi.Checked;
  o.utolsoErv = CButolsoErv.Checked;
  o.nev = CBnev.Checked;
  o.allLak = CBallLak.Checked;
  o.bank = CBbank.Checked;
  o.onyp = CBonyp.Checked;
  o.mnyp = CBmnyp.Checked;
  o.brutto = CBbrutto.Checked;
  o.gyermek = CBgyermek.Checked;
  o.munkahely = CBmunkahely.Checked;
  o.szul = CBszul.Checked;
  o.statusz = CBstatusz.Checked;
  o.epenzt = CBepenzt.Checked;
  o.iskvegz = CBiskvegz.Checked;
  o.cskmkp = CBcskmkp.Checked;
  return o;
}

void DolgozoListaKeszites(DolgozoListaOpciok o) {
  // The list sorts its own copy of the job entries: the shared file stays as the others left it.
  FileHelyire(EvFajl("JOGVMUNK.DTA"));
  const std::string eredeti = JOGVMUNKfile.Path();
  o.jogvmunk = HelyiEvUtvonal() + "/JOGVMUNK.DTA";
  JOGVMUNKfile.Assign(o.jogvmunk);
  JogvmunkRendezes();
  JOGVMUNKfile.Assign(eredeti);
  NyomtatasKezdes();
  if (o.egyedi) DElistaPRN(o);
  else DolgozoListaNyomtatas(o);
  NyomtatasVege();
}

void TDLnyomtForm::NyomtatGombClick() {
  DolgozoListaOpciok o = Opciok();
  o.csik = [this](int p) {
    Csik.Position = p;
    Repaint();
  };
  DolgozoListaKeszites(o);
  auto& elonezet = ui::Ablak<TNyomt>();
  elonezet.Label1.Caption = "Dolgozólista";
  elonezet.ShowModal();
}

#include "masterdata/employees/TDLnyomtForm.h"

#include "core/files/FajlSzolgaltatasok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/TNyomt.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/sorts/Rendezesek.h"

TDLnyomtForm::TDLnyomtForm() : ui::Form("TDLnyomtForm") {
  Caption = "Dolgozó lista nyomtatás";
  CBjvFajt.Style = ui::ComboBox::Styles::DropDownList;
  for (auto* e : {&EKezd, &EVege}) e->EditMask = "9999.99.99;1; ";
  EIrsz.MaxLength = 4;
  NyomtatGomb.Default = true;
  MegseGomb.Cancel = true;
  // The configurable list is not part of this window yet: its choice stays disabled.
  RBegyedi.Enabled = false;
  CButolsoErv.Enabled = false;

  auto& l = Layout();
  auto& fajta = l.Row();
  fajta.Add(RBegyszeru).Add(RBreszletes).Add(RBegyedi).Stretch();
  auto& f = l.Fields();
  f.Field(CBkilepett).Field(CBcsakAktiv).Field(CBegysz).Field(CBcsokkent).Field(CButolsoErv);
  f.Field("Jogviszony fajta", CBjvFajt).Field("Irányító szám", EIrsz).Field("Időszak", EKezd).Field("", EVege);
  l.Buttons().Add(NyomtatGomb).Add(MegseGomb);

  OnActivate = On(&TDLnyomtForm::FormActivate);
  for (auto* rb : {&RBegyszeru, &RBreszletes, &RBegyedi}) rb->OnClick = On(&TDLnyomtForm::RBreszletesClick);
  EKezd.OnChange = On(&TDLnyomtForm::EKezdChange);
  NyomtatGomb.OnClick = On(&TDLnyomtForm::NyomtatGombClick);
  MegseGomb.OnClick = On(&TDLnyomtForm::MegseGombClick);
}

void TDLnyomtForm::FormActivate() {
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

void TDLnyomtForm::RBreszletesClick() { CButolsoErv.Checked = false; }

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
  return o;
}

void DolgozoListaKeszites(DolgozoListaOpciok o) {
  // The list sorts its own copy of the job entries: the shared file stays as the others left it.
  bool ok = false;
  FileHelyire(EvFajl("JOGVMUNK.DTA"), ok, false);
  const std::string eredeti = JOGVMUNKfile.Path();
  o.jogvmunk = HelyiEvUtvonal() + "/JOGVMUNK.DTA";
  JOGVMUNKfile.Assign(o.jogvmunk);
  JogvmunkRendezes();
  JOGVMUNKfile.Assign(eredeti);
  NyomtatasKezdes();
  DolgozoListaNyomtatas(o);
  NyomtatasVege();
}

void TDLnyomtForm::NyomtatGombClick() {
  if (!RBegyszeru.Checked && !RBreszletes.Checked) return;
  DolgozoListaKeszites(Opciok());
  auto& elonezet = ui::Ablak<TNyomt>();
  elonezet.Label1.Caption = "Dolgozólista";
  elonezet.ShowModal();
}

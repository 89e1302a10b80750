#include "certificates/incomeform/TKerIgForm.h"

#include <vector>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "ui/Messages.h"

namespace {


// The job entry of the relationship in force at the end of the data year.
JVMtype EvVegiMunka(const JVtype& jv) {
  const std::string ut = EvFajl("JOGVMUNK.DTA");
  if (!FajlLetezik(ut)) return {};
  return ErvenyesMunka(jv, AdatEv + ".12.31", ReadAllRecords<JVMtype>(ut));
}

}  // namespace

TKerIgForm::TKerIgForm() : ui::Form("TKerIgForm") {
  Caption = "Kereseti igazolás";
  Sizeable = false;
  Width = 520;
  Edit3.ReadOnly = true;
  ENev.ReadOnly = true;
  for (const char* s : {"Előző havi átlagkereset", "3 havi átlagkereset", "6 havi átlagkereset", "Éves jövedelme"})
    CBfajta.Items.Add(s);
  MaskEdit1.EditMask = kDatumMaszk;
  EDatum.EditMask = kDatumMaszk;
  CBegyedi.Checked = true;
  CBegyeblevonasis.Hint =
      "(Tiszta nettó) nyomtatása, ebből már levonva az egyéb levonások (pl. tartási kötelezettség is)";
  OnActivate = On(&TKerIgForm::FormActivate);
  Edit3.OnExit = On(&TKerIgForm::Edit3Exit);
  Edit3.OnKeyPress = On(&TKerIgForm::Edit3KeyPress);
  CBfajta.OnExit = On(&TKerIgForm::Edit3Exit);
  CBegyeblevonasis.OnClick = On(&TKerIgForm::Edit3Exit);
  CBegyedi.OnClick = On(&TKerIgForm::Edit3Exit);
  CheckBox3.OnClick = On(&TKerIgForm::CheckBox3Click);
  RendbenGomb.OnClick = On(&TKerIgForm::RendbenGombClick);
  BezarasGomb.OnClick = [this] { Close(); };
  BezarasGomb.Cancel = true;

  auto& l = Layout();
  l.Fields().Field("Dolgozó kódja", Edit3).Field("neve", ENev).Field("Átlagkereset számítás fajtája", CBfajta)
      .Field("Havi nettó keresete", Edit1);
  l.Add(CheckBox3);
  l.Fields().Field(LOka, Edit4).Field(LOsszege, Edit2).Field(LMeddig, MaskEdit1);
  for (ui::CheckBox* c : {&CheckBox1, &CheckBox2, &CBegyedi, &CBreszletes, &CBoraszam, &CBegyeblevonasis}) l.Add(*c);
  l.Fields().Field("Nyomtatás dátuma", EDatum);
  l.Buttons().Add(RendbenGomb).Add(BezarasGomb);
}

void TKerIgForm::FormActivate() {
  // The chooser left the relationship and its employee loaded: this showing keeps its own copy.
  JVtype jv = JOGVISZrek;
  szemely_ = SzemelyErtek(DOLGOZOKrek, jv, EvVegiMunka(jv));
  eredmenyek_.emplace(jv.ssz);
  Edit3.Text = std::to_string(szemely_.dolgozo.ssz);
  ENev.Text = szemely_.nev;
  Edit1.Text = "0";
  szamolt_ = Edit1.Text;
  CheckBox3.Checked = false;
  Edit4.Text.clear();
  Edit2.Text = "0";
  MaskEdit1.Text.clear();
  CheckBox1.Checked = false;
  CheckBox2.Checked = true;
  CBreszletes.Checked = false;
  EDatum.Text = MunkaDatum;
  CheckBox3Click();
  CBfajta.SetFocus();
}

void TKerIgForm::CheckBox3Click() {
  for (ui::Control* c : std::vector<ui::Control*>{&Edit2, &Edit4, &MaskEdit1, &LOka, &LOsszege, &LMeddig})
    c->Enabled = CheckBox3.Checked;
}

bool TKerIgForm::DatumRendben() {
  const std::string hiba = DatumMezoHiba(EDatum.Text, "Nyomtatás dátuma", {.uresLehet = false});
  if (hiba.empty()) return true;
  ui::ShowMessage(hiba);
  return false;
}

KerIgOpciok TKerIgForm::Opciok() const {
  KerIgOpciok o;
  o.fajta = CBfajta.ItemIndex;
  o.datum = EDatum.Text;
  o.egyedi = CBegyedi.Checked;
  o.egyebLevonas = CBegyeblevonasis.Checked;
  o.reszletes = CBreszletes.Checked;
  o.oraszam = CBoraszam.Checked;
  o.netto = Edit1.Text;
  o.levonas = CheckBox3.Checked;
  o.levonasOka = Edit4.Text;
  o.levonasOsszege = Edit2.Text;
  o.levonasMeddig = MaskEdit1.Text;
  o.kozalkalmazott = CheckBox1.Checked;
  o.nincsCsodeljaras = CheckBox2.Checked;
  return o;
}

void TKerIgForm::Edit3Exit() {
  if (!eredmenyek_ || !DatumRendben()) return;
  AtlagFrissites();
}

void TKerIgForm::AtlagFrissites() {
  Edit1.Text = std::to_string(static_cast<int64_t>(KerIgAtlag(*eredmenyek_, szemely_.jogviszony, Opciok())));
  szamolt_ = Edit1.Text;
}

void TKerIgForm::Edit3KeyPress(char& key) {
  // Enter on the employee goes to "Rendben": one more Enter prints.
  if (key != '\r') return;
  key = 0;
  RendbenGomb.SetFocus();
}

void TKerIgForm::RendbenGombClick() {
  if (!eredmenyek_ || !DatumRendben()) return;
  // The average is worked from the choices as they stand now, however the window is left (the
  // button's letter or Enter leave no field); a figure the clerk typed over it is hers.
  if (Edit1.Text == szamolt_) AtlagFrissites();
  // What is printed as typed must still be a figure and a date.
  MezoEllenorzes e;
  if (!CBreszletes.Checked) e.Szam(Edit1.Text, "Havi nettó keresete", 0, kMaxOsszeg);
  if (CheckBox3.Checked) {
    e.Szam(Edit2.Text, LOsszege.Caption, 0, kMaxOsszeg);
    e.Datum(MaskEdit1.Text, LMeddig.Caption);
  }
  if (!e.Rendben()) return;
  // A month without a calculation lowers the average as a month of no pay would: the clerk
  // decides whether the paper may go out so.
  const std::string kerdes = KerIgHianyKerdes(KerIgSzamfejtesNelkul(*eredmenyek_, szemely_.jogviszony, Opciok()));
  if (!kerdes.empty() && !ui::YesNo(kerdes)) return;
  elforgatas = false;
  NyomtatasKezdes();
  KerIgNyomt(szemely_, *eredmenyek_, Opciok());
  NyomtatasVege();
  NyomtatasMutatas("Kereseti igazolás");
  Close();
}

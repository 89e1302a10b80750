#include "masterdata/leave/TSzabAranyForm.h"

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/leave/SzabadsagAdatok.h"

TSzabAranyForm::TSzabAranyForm() : ui::Form("TSzabAranyForm") {
  Caption = "Arányosítás";
  for (auto* e : {&EBelep, &EKilep, &EHanyNap, &EArany, &EIdoaranyos}) {
    e->ReadOnly = true;
    e->OnEnter = On(&TSzabAranyForm::EBelepEnter);
    e->Width = 100;
  }
  EEvesNap.Width = 100;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TSzabAranyForm::FormActivate);
  EEvesNap.OnChange = On(&TSzabAranyForm::EEvesNapChange);
  RendbenGomb.OnClick = On(&TSzabAranyForm::RendbenGombClick);
  BezarasGomb.OnClick = On(&TSzabAranyForm::BezarasGombClick);

  auto& g = Layout().Grid();
  g.Cell(0, 0, LEvesNap).Cell(0, 1, EEvesNap);
  g.Cell(1, 0, LMunkaban).Cell(1, 1, EBelep).Cell(1, 2, EKilep);
  g.Cell(2, 0, LHanyNap).Cell(2, 1, EHanyNap);
  g.Cell(3, 0, LArany).Cell(3, 1, EArany);
  g.Cell(4, 0, LIdoaranyos).Cell(4, 1, EIdoaranyos);
  Layout().Buttons().Add(RendbenGomb).Add(BezarasGomb);
}

void TSzabAranyForm::FormActivate() {
  ok = false;
  EEvesNap.Text = "0";
  const auto a = SzabadsagAranyositasa(JOGVISZrek, 0);
  EBelep.Text = a.belep;
  EKilep.Text = a.kilep;
  Szamol();
  EEvesNap.SetFocus();
}

void TSzabAranyForm::Szamol() {
  JVtype idoszak;
  idoszak.belep = EBelep.Text;
  idoszak.kilep = EKilep.Text;
  const auto a = SzabadsagAranyositasa(idoszak, SzamErtek(EEvesNap.Text));
  EHanyNap.Text = std::to_string(a.napok);
  EArany.Text = SzamFormaz(9, 5, a.arany);
  EIdoaranyos.Text = SzamFormaz(6, 2, a.idoaranyos);
}

void TSzabAranyForm::EEvesNapChange() { Szamol(); }

void TSzabAranyForm::EBelepEnter() { RendbenGomb.SetFocus(); }

void TSzabAranyForm::RendbenGombClick() {
  ok = true;
  ModalResult = ui::mrOk;
}

void TSzabAranyForm::BezarasGombClick() { ModalResult = ui::mrCancel; }

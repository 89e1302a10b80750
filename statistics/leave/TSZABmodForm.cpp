/*
 * Offers a choice between printing the leave list and also changing the data, then runs
 * SzabadsagAllitasLista with that choice. The operator can tick the carry-over deletion only while
 * changing is chosen; the two radio handlers see to that. Rendben has no modal result, its click
 * handler does the work.
 */
#include "statistics/leave/TSZABmodForm.h"

#include "statistics/leave/SzabadsagAllitas.h"
#include "ui/Messages.h"

TSZABmodForm::TSZABmodForm() : ui::Form("TSZABmodForm") {
  Caption = "Szabadságok módosítása";
  Width = 420;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  RendbenGomb.Default = true;
  auto& f = Layout().Fields();
  f.Field(RBcsakNyomt).Field(RBmodosit).Field(CBathozat_torles).Field(LFolyamat, Csik);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TSZABmodForm::FormActivate);
  RBcsakNyomt.OnClick = On(&TSZABmodForm::RBcsakNyomtClick);
  RBmodosit.OnClick = On(&TSZABmodForm::RBmodositClick);
  RendbenGomb.OnClick = On(&TSZABmodForm::RendbenGombClick);
}

void TSZABmodForm::FormActivate() {
  CBathozat_torles.Checked = false;
  RBcsakNyomt.Checked = true;
  RBmodosit.Checked = false;
  // Called directly, so the checkbox starts disabled even if setting Checked raises no click.
  RBcsakNyomtClick();
  RBcsakNyomt.SetFocus();
}

void TSZABmodForm::RBcsakNyomtClick() {
  // Cleared as well as disabled, because RendbenGombClick passes Checked on without looking at
  // Enabled.
  CBathozat_torles.Checked = false;
  CBathozat_torles.Enabled = false;
}

void TSZABmodForm::RBmodositClick() { CBathozat_torles.Enabled = true; }

void TSZABmodForm::RendbenGombClick() {
  // Printing alone needs no confirmation; a refusal returns before anything runs.
  if (!RBcsakNyomt.Checked &&
      !ui::YesNoDefaultNo("A művelet nem visszavonható. Először ellenőrizze kizárólag nyomtatással és csak ezután "
                 "módosítsa az adatokat! Egészen biztosan alapra állítsam az összes dolgozó éves szabadságát "
                 "és a gyermek kiegészítő szabadságokat?"))
    return;
  SzabadsagAllitasLista(RBmodosit.Checked, CBathozat_torles.Checked, [this](int p) { Csik.Position = p; });
}

#include "masterdata/worknumbers/TMUSZlapForm.h"

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

TMUSZlapForm::TMUSZlapForm() : TAdatlapForm("TMUSZlapForm") {
  Caption = "Munkaszám adatai";
  Ekod.MaxLength = 8;
  Ekod.AutoSelect = true;
  Enev.MaxLength = 40;
  Ebanksz.EditMask = "99999999\\-99999999\\-99999999;1; ";
  MegseGomb.Cancel = true;
  OnActivate = On(&TMUSZlapForm::FormActivate);
  RogzitesGomb.OnClick = On(&TMUSZlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TMUSZlapForm::MegseGombClick);
  auto& l = Layout();
  l.Fields().Field("Munkaszám", Ekod).Field("Megnevezés", Enev).Field("Bankszámlaszám", Ebanksz);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TMUSZlapForm::FormActivate() {
  MUSZrekFeltoltes();
  Ekod.SetFocus();
}

void TMUSZlapForm::MUSZrekFeltoltes() {
  eredeti_ = MSZAMOKrek;
  Ekod.Text = Levag(MSZAMOKrek.kod);
  Enev.Text = Levag(MSZAMOKrek.nev);
  Ebanksz.Text = ui::binding::MaskShown(MSZAMOKrek.banksz, Ebanksz.EditMask);
}

void TMUSZlapForm::RogzitesGombClick() {
  MSZAMOKrek.kod = Ekod.Text;
  MSZAMOKrek.nev = Enev.Text;
  MSZAMOKrek.banksz = Ebanksz.Text;
  if (!MunkaszamRogzites(MSZAMOKrek, pozicio, eredeti_))
    ui::ShowMessage("A munkaszám időközben törlődött a listából, a változás nem került rögzítésre.");
  Close();
}

void TMUSZlapForm::MegseGombClick() { Close(); }

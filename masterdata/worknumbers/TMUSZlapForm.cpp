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
  olvasott_.Olvasva(MSZAMOKrek);
  Ekod.Text = Levag(MSZAMOKrek.kod);
  Enev.Text = Levag(MSZAMOKrek.nev);
  Ebanksz.Text = ui::binding::MaskShown(MSZAMOKrek.banksz, Ebanksz.EditMask);
}

void TMUSZlapForm::RogzitesGombClick() {
  MSZAMOKtype r = MSZAMOKrek;
  r.kod = Ekod.Text;
  r.nev = Enev.Text;
  // An account left as shown stays as stored: the mask's empty form is no typed change that
  // could go over a colleague's account.
  MSZAMOKtype olvasott;
  olvasott.FromBytes(olvasott_.olvasott.data());
  if (pozicio < 0 || Ebanksz.Text != ui::binding::MaskShown(olvasott.banksz, Ebanksz.EditMask)) r.banksz = Ebanksz.Text;
  if (!AdatlapVisszairas("A munkaszám", olvasott_, [&] { return MunkaszamRogzites(r, pozicio, olvasott_); })) return;
  MSZAMOKrek = r;
  Close();
}

void TMUSZlapForm::MegseGombClick() { Close(); }

#include "masterdata/garnishments/TTKBlapForm.h"

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/garnishments/KedvezmenyezettMezok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

TTKBlapForm::TTKBlapForm() : TAdatlapForm("TTKBlapForm") {
  Caption = "Tartási kötelezettség / letiltás megbontása";
  Ehatsz.ReadOnly = true;
  Emegn.MaxLength = 50;
  KedvezmenyezettMaszkok(*this);
  MegseGomb.Cancel = true;

  using B = TKBtype;
  kotes_.Padded(Emegn, &B::megn, 50)
      .Check(CBnemcs, &B::nemcs, true)
      .Decimal(Eszaz, &B::szaz, AltalanosSzam, TizedesOlvaso("Levonás %-a", 0, kMaxSzazalek))
      .Decimal(Efixft, &B::fixft, AltalanosSzam, TizedesOlvaso("Havi fix összeg", 0, kMaxOsszeg));
  KedvezmenyezettKotes(kotes_, *this);

  OnActivate = On(&TTKBlapForm::FormActivate);
  // The decision number belongs to the garnishment: the focus passes it by.
  Ehatsz.OnEnter = [this] { Emegn.SetFocus(); };
  RogzitesGomb.OnClick = On(&TTKBlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TTKBlapForm::MegseGombClick);

  auto& l = Layout();
  KedvezmenyezettSorok(l.Fields()
                           .Field("Határozat száma", Ehatsz)
                           .Field("Megnevezés", Emegn)
                           .Field("Levonás %-a", Eszaz)
                           .Field("Havi fix összeg", Efixft),
                       *this);
  l.Add(CBnemcs);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TTKBlapForm::FormActivate() {
  Betoltes();
  Emegn.SetFocus();
}

void TTKBlapForm::Betoltes() {
  olvasott_.Olvasva(TKBrek);
  Ehatsz.Text = Levag(TKBrek.hatsz);
  kotes_.Show(TKBrek);
}

bool TTKBlapForm::Mentes() {
  if (!kotes_.Store(TKBrek)) return false;
  TKBrek.ssz = DOLGOZOKrek.ssz;
  return true;
}

void TTKBlapForm::RogzitesGombClick() {
  if (!Mentes()) return;
  if (AdatlapVisszairas("A megbontás", olvasott_, [this] { return BontasRogzites(TKBrek, pozicio, &olvasott_); }))
    Close();
}

void TTKBlapForm::MegseGombClick() { Close(); }

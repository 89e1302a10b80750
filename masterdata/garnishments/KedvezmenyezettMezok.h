#pragma once
// The beneficiary's fields, the same on a garnishment's window and on its split's: their masks and
// lengths, their rows, and the record fields they show and store. `Ablak` has the edit boxes
// Ekedvn, Ekirsz, Ekcim, Ebanksz, EIBAN, Ebankn, Ebirsz and Ebcim.
#include <string>

#include "core/text/MezoEllenorzes.h"
#include "ui/FieldBinding.h"
#include "ui/Layout.h"

template <class Ablak>
void KedvezmenyezettMaszkok(Ablak& f) {
  for (auto* e : {&f.Ekedvn, &f.Ekcim, &f.Ebankn, &f.Ebcim}) e->MaxLength = 40;
  f.Ekirsz.EditMask = "9999;1; ";
  f.Ebirsz.EditMask = "9999;1; ";
  f.Ebanksz.EditMask = "99999999\\-99999999\\-99999999;1; ";
  f.EIBAN.EditMask = ">LL99\\-9999\\-9999\\-9999\\-9999\\-9999\\-9999;1; ";
}

template <class Ablak>
ui::Layout& KedvezmenyezettSorok(ui::Layout& l, Ablak& f) {
  return l.Field("Kedvezményezett neve", f.Ekedvn)
      .Field("Irányítószám", f.Ekirsz)
      .Field("Címe", f.Ekcim)
      .Field("Bankszámlaszám", f.Ebanksz)
      .Field("IBAN", f.EIBAN)
      .Field("Bank neve", f.Ebankn)
      .Field("Bank irányítószáma", f.Ebirsz)
      .Field("Bank címe", f.Ebcim);
}

template <class R, class Ablak>
ui::FieldBinding<R>& KedvezmenyezettKotes(ui::FieldBinding<R>& k, Ablak& f) {
  return k.Padded(f.Ekedvn, &R::kedvn, 40)
      .MaskText(f.Ekirsz, &R::kirsz)
      .Padded(f.Ekcim, &R::kcim, 40)
      .CheckedText(f.Ebanksz, &R::banksz, [](const std::string& t) { return SzamlaszamHiba(t, "Bankszámlaszám"); })
      .MaskText(f.EIBAN, &R::IBAN)
      .Padded(f.Ebankn, &R::bankn, 40)
      .MaskText(f.Ebirsz, &R::birsz)
      .Padded(f.Ebcim, &R::bcim, 40);
}

/*
 * Offers a period for the bases and amounts table and prints it, passing progress to the bar and
 * opening the preview afterwards.
 */
#include "statistics/taxes/TAesJform.h"

#include "core/print/NyomtUnit.h"
#include "masterdata/worknumbers/THaviMSZform.h"

TAesJform::TAesJform() : ui::Form("TAesJform") {
  Caption = "Adó és járulék alap és érték tábla";
  Width = 400;
  CBkezd.Items.Assign(HonapLista("Válasszon!"));
  CBvege.Items.Assign(HonapLista("Válasszon!"));
  MegseGomb.Cancel = true;
  RendbenGomb.Irhat = ui::Control::Iras::Olvas;   // only prints
  RendbenGomb.Default = true;
  auto& f = Layout().Fields();
  f.Field(LKezd, CBkezd).Field(LVege, CBvege).Field(LCsik, Csik);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TAesJform::FormActivate);
  RendbenGomb.OnClick = On(&TAesJform::RendbenGombClick);
  MegseGomb.OnClick = On(&TAesJform::MegseGombClick);
}

void TAesJform::FormActivate() {
  // Each activation restores the whole year; the prompt takes index 0, so 1 is January and 12
  // December.
  CBkezd.ItemIndex = 1;
  CBvege.ItemIndex = 12;
  CBkezd.SetFocus();
}

AesJOpciok TAesJform::Opciok() const {
  AesJOpciok o;
  // The index needs no shift to become a month number; -1, nothing selected, is passed on as 0.
  o.kezd = CBkezd.ItemIndex < 0 ? 0 : CBkezd.ItemIndex;
  o.vege = CBvege.ItemIndex < 0 ? 0 : CBvege.ItemIndex;
  o.kezdSzoveg = CBkezd.Current();
  o.vegeSzoveg = CBvege.Current();
  return o;
}

void TAesJform::RendbenGombClick() {
  AesJTabla(Opciok(), [this](int p) { Csik.Position = p; });
  NyomtatasMutatas();
}

/*
 * Collects the filter of the period wage-item table and runs it. Each activation resets the
 * choices and the bar. Rendben turns the controls into an option record for IJTfeldolg, whose
 * callback moves the bar.
 */
#include "statistics/wageitems/TIJTform.h"

#include "core/text/QFuggvenyekUnit.h"

TIJTform::TIJTform() : ui::Form("TIJTform") {
  Caption = "Időszaki jogcím tábla";
  Width = 420;
  EIrszam.EditMask = ">cccc;0; ";
  EIrszam.MaxLength = 4;
  RendbenGomb.Default = true;
  MegseGomb.Cancel = true;
  auto& l = Layout();
  l.Add(Lszures);
  l.Add(RBmindenki).Add(RBEV).Add(RBnemEV);
  l.Fields().Field(LIrszam, EIrszam).Field(LCsik, Csik);
  l.Stretch();
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TIJTform::FormActivate);
  RendbenGomb.OnClick = On(&TIJTform::RendbenGombClick);
  MegseGomb.OnClick = On(&TIJTform::MegseGombClick);
}

void TIJTform::FormActivate() {
  RBmindenki.Checked = true;
  RBEV.Checked = false;
  RBnemEV.Checked = false;
  EIrszam.Clear();
  Csik.Position = 0;
  RendbenGomb.SetFocus();
}

IJTOpciok TIJTform::Opciok() const {
  IJTOpciok o;
  // Csak egyéni vállalkozó gives 1, Csak nem egyéni vállalkozó 2, anything else 0.
  o.szures = RBEV.Checked ? 1 : RBnemEV.Checked ? 2 : 0;
  o.irszam = Levag(EIrszam.Text);
  return o;
}

void TIJTform::RendbenGombClick() {
  IJTfeldolg(Opciok(), [this](int p) { Csik.Position = p; });
  Csik.Position = 0;
}

void TIJTform::MegseGombClick() { Close(); }

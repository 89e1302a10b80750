#include "statistics/yearly/TJovJarForm.h"

#include <cstdlib>

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "masterdata/worknumbers/THaviMSZform.h"

TJovJarForm::TJovJarForm() : ui::Form("TJovJarForm") {
  Caption = "Jövedelem és járulék tábla";
  Width = 420;
  CBkezdHo.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBvegeHo.Items.Assign(HonapLista("Válasszon hónapot!"));
  EDatum.EditMask = kDatumMaszk;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(LkezdHo, CBkezdHo).Field(LvegeHo, CBvegeHo).Field(LDatum, EDatum).Field(LIRSZ, EIRSZ)
      .Field(Lmunkaszam, Emunkaszam);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TJovJarForm::FormActivate);
}

void TJovJarForm::FormActivate() {
  const int ho = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  CBkezdHo.ItemIndex = ho > 1 ? ho - 1 : 1;
  CBvegeHo.ItemIndex = CBkezdHo.ItemIndex;
  EIRSZ.Clear();
  Emunkaszam.Clear();
  EDatum.Text = MunkaDatum;
  CBkezdHo.SetFocus();
}

JovJarOpciok TJovJarForm::Opciok() const {
  JovJarOpciok o;
  o.tol = CBkezdHo.ItemIndex < 0 ? 0 : CBkezdHo.ItemIndex;
  o.ig = CBvegeHo.ItemIndex < 0 ? 0 : CBvegeHo.ItemIndex;
  o.datum = EDatum.Text;
  o.irsz = EIRSZ.Text;
  return o;
}

#include "masterdata/datasheets/TTablaValForm.h"

#include "core/runtime/RunState.h"
#include "masterdata/datasheets/TTablaDefForm.h"

TTablaValForm::TTablaValForm() : ui::Form("TTablaValForm") {
  Caption = "Tábla választás";
  CBfajta.Style = ui::ComboBox::Styles::DropDownList;
  CBfajta.Items.Add("Adatlap a belépéshez");
  MegnyitGomb.Default = true;
  MegseGomb.Cancel = true;
  auto& l = Layout();
  l.Add(CBfajta);
  l.Buttons().Add(MegnyitGomb).Add(MegseGomb);
  OnActivate = On(&TTablaValForm::FormActivate);
  MegnyitGomb.OnClick = On(&TTablaValForm::MegnyitGombClick);
  MegseGomb.OnClick = On(&TTablaValForm::MegseGombClick);
}

void TTablaValForm::FormActivate() {
  CBfajta.ItemIndex = 0;
  ui::SetFocusTo(*this, &CBfajta);
}

void TTablaValForm::MegnyitGombClick() {
  if (CBfajta.ItemIndex != 0) return;
  auto& f = ui::Ablak<TTablaDefForm>();
  f.fnev = "ADATLAP" + AdatEv;
  f.Caption = "Adatlap a belépéshez (" + MunkaKonyvtar + "/" + f.fnev + ".DEF)";
  f.ShowModal();
}

void TTablaValForm::MegseGombClick() { Close(); }

/*
 * Collects the interval and the kind of event and starts the list with them. Each activation
 * restores the whole data year and both kinds of event. Rendben reads the controls through Opciok
 * and runs the list, whose progress moves the bar; Escape and Mégse close the window.
 */
#include "statistics/lists/TBeKilepForm.h"

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"

TBeKilepForm::TBeKilepForm() : ui::Form("TBeKilepForm") {
  RendbenGomb.Irhat = ui::Control::Iras::Olvas;   // only prints
  Caption = "Adott időszakban be-/kilépés";
  Width = 420;
  KeyPreview = true;
  for (auto* e : {&EKezd, &EVege}) {
    e->EditMask = kDatumMaszk;
    e->MaxLength = 10;
    e->Width = 100;
  }
  CBmit.Style = ui::ComboBox::Styles::DropDownList;
  // The order of the items is the meaning of mit, since the index goes unchanged into
  // BeKilepOpciok.
  CBmit.Items.Assign({"Be- és kilépés", "Csak belépés", "Csak kilépés"});
  auto& g = Layout().Grid();
  g.Cell(0, 0, LKezd).Cell(0, 1, EKezd).Cell(0, 2, LVege).Cell(0, 3, EVege);
  g.Cell(1, 0, Lmit).Cell(1, 1, CBmit, 1, 3);
  g.Cell(2, 0, LCsik).Cell(2, 1, Csik, 1, 3);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TBeKilepForm::FormActivate);
  OnKeyDown = On(&TBeKilepForm::FormKeyDown);
  RendbenGomb.OnClick = On(&TBeKilepForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TBeKilepForm::MegseGombClick);
}

void TBeKilepForm::FormActivate() {
  EKezd.Text = AdatEv + ".01.01";
  EVege.Text = AdatEv + ".12.31";
  Csik.Position = 0;
  CBmit.ItemIndex = 0;
  EKezd.SetFocus();
}

void TBeKilepForm::FormKeyDown(int& key, ui::Shift shift) {
  // A key that EnterToNext has handled goes no further.
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void TBeKilepForm::MegseGombClick() { Close(); }

void TBeKilepForm::RendbenGombClick() { Nyomtat(); }

BeKilepOpciok TBeKilepForm::Opciok() const {
  BeKilepOpciok o;
  o.kezd = EKezd.Text;
  o.vege = EVege.Text;
  // A negative index, nothing selected, counts as 0 and lists both kinds of event.
  o.mit = CBmit.ItemIndex < 0 ? 0 : CBmit.ItemIndex;
  return o;
}

void TBeKilepForm::Nyomtat() {
  BeKilepLista(Opciok(), [this](int p) { Csik.Position = p; });
}

/*
 * Asks for a month and offers the one before the working date; the prompt sits at index 0 of the
 * list, so the item index is the month number itself.
 */
#include "statistics/worknumbers/THonapValForm.h"

#include <cstdlib>

#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"

THonapValForm::THonapValForm() : ui::Form("THonapValForm") {
  Caption = "Hónap választás";
  Width = 300;
  CBHonap.Style = ui::ComboBox::Styles::DropDownList;
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBHonap.DropDownCount = 13;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(LHonap, CBHonap);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&THonapValForm::FormActivate);
}

void THonapValForm::FormActivate() {
  // The month before the working date's: these lists are made after the month is closed.
  const int ho = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  // 2011.03.15 selects index 2, February; a January date or an unreadable month falls on the
  // prompt item.
  CBHonap.ItemIndex = ho >= 1 && ho <= 12 ? ho - 1 : 0;
  CBHonap.SetFocus();
}

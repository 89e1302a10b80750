/*
 * Collects the choices for the cafeteria tax table and hands them over as a CafOpciok. Each
 * activation resets the fields to defaults taken from the working date, and Opciok reads them back
 * once the user has finished.
 */
#include "statistics/taxtables/TCafAdoForm.h"

#include <cstdlib>

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/worknumbers/THaviMSZform.h"

TCafAdoForm::TCafAdoForm() : ui::Form("TCafAdoForm") {
  Caption = "Cafeteria adótábla";
  Width = 380;
  CBhonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  EDatum.EditMask = kDatumMaszk;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(Lhonap, CBhonap).Field(CBreszletes).Field(LDatum, EDatum).Field(LIRSZ, EIRSZ);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TCafAdoForm::FormActivate);
}

void TCafAdoForm::FormActivate() {
  // The month before the working date's: the table is made after the month is closed.
  const int ho = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  // The list index serves as the month number. A working date in March selects 2, while January
  // stays at 1, since the previous month would lie in another year.
  CBhonap.ItemIndex = ho > 1 ? ho - 1 : 1;
  CBreszletes.Checked = false;
  EIRSZ.Clear();
  EDatum.Text = MunkaDatum;
  CBhonap.SetFocus();
}

CafOpciok TCafAdoForm::Opciok() const {
  CafOpciok o;
  // With nothing selected the month is 0 and its name empty, which the caller must be ready for.
  o.honap = CBhonap.ItemIndex < 0 ? 0 : CBhonap.ItemIndex;
  o.honapNev = CBhonap.ItemIndex < 0 ? "" : CBhonap.Items[static_cast<size_t>(CBhonap.ItemIndex)];
  o.reszletes = CBreszletes.Checked;
  o.datum = EDatum.Text;
  o.irsz = Levag(EIRSZ.Text);
  return o;
}

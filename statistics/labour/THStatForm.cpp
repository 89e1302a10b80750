/*
 * Runs the option dialog of the monthly report: activation fills in defaults, the OK click checks
 * the month, and Opciok turns the controls into the report's options.
 */
#include "statistics/labour/THStatForm.h"

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "ui/Messages.h"

THStatForm::THStatForm() : ui::Form("THStatForm") {
  Caption = "Munkaügyi statisztika";
  Width = 400;
  CBhonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  EDatum.EditMask = kDatumMaszk;
  EDatum.MaxLength = 10;
  CBreszletes.Enabled = false;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  // Has no ModalResult of its own: RendbenGombClick sets it after the check, so a missing month
  // keeps the dialog open.
  RendbenGomb.Default = true;
  auto& f = Layout().Fields();
  f.Field(LHonap, CBhonap).Field(LMSZ, EMSZ).Field(LIRSZ, EIRSZ).Field(CBezerFt).Field(CBreszletes).Field(LDatum, EDatum);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&THStatForm::FormActivate);
  RendbenGomb.OnClick = On(&THStatForm::RendbenGombClick);
}

void THStatForm::FormActivate() {
  // The month before the working date's, January in January.
  const int ho = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  // Item 0 is the prompt, so the index is the month number: "2024.05.10" gives 5 and selects 4.
  CBhonap.ItemIndex = ho - 1 < 1 ? 1 : ho - 1;
  EMSZ.Clear();
  EIRSZ.Clear();
  CBezerFt.Checked = false;
  EDatum.Text = MunkaDatum;
  CBhonap.SetFocus();
}

void THStatForm::RendbenGombClick() {
  // Without a month the report would read month "00" files, which nobody records.
  if (CBhonap.ItemIndex < 1) {
    ui::ShowMessage("Válasszon hónapot!");
    CBhonap.SetFocus();
    return;
  }
  ModalResult = ui::mrOk;
}

HaviStatOpciok THStatForm::Opciok() const {
  HaviStatOpciok o;
  // An index of -1, nothing selected, is passed on as 0.
  o.honap = CBhonap.ItemIndex < 0 ? 0 : CBhonap.ItemIndex;
  o.irsz = EIRSZ.Text;
  o.ezerFt = CBezerFt.Checked;
  // A tick left in a disabled box does not count.
  o.reszletes = CBreszletes.Enabled && CBreszletes.Checked;
  o.datum = EDatum.Text;
  return o;
}

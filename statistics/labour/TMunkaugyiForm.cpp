/*
 * Collects the range of months and the filters of the detailed report and prints it from the
 * dialog itself. Activation fills in defaults, BitBtn1Click checks the months, runs the report
 * with the progress bar as its feedback and then shows the print.
 */
#include "statistics/labour/TMunkaugyiForm.h"

#include "core/runtime/RunState.h"
#include "core/print/NyomtUnit.h"
#include "core/text/KodlapokDatumok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

TMunkaugyiForm::TMunkaugyiForm() : ui::Form("TMunkaugyiForm") {
  BitBtn1.Irhat = ui::Control::Iras::Olvas;   // only prints
  Caption = "Részletes munkaügyi lista";
  Width = 420;
  KeyPreview = true;
  CBkezdHo.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBvegeHo.Items.Assign(HonapLista("Válasszon hónapot!"));
  EDatum.EditMask = kDatumMaszk;
  EDatum.MaxLength = 10;
  for (ui::Label* l : {&Label1, &Label2}) l->Font.Color = 0xFF0000;
  // The button asks for mrOk by itself, so BitBtn1Click has to take that back when the check
  // fails.
  BitBtn1.ModalResult = ui::mrOk;
  BitBtn1.Default = true;
  auto& f = Layout().Fields();
  f.Field(LKezdHo, CBkezdHo).Field(LVegeHo, CBvegeHo).Field(LIRSZ, EIRSZ).Field(LKtsgHely, EKtsgHely);
  f.Field(LDatum, EDatum).Field(LCsik, Csik).Field(Label1).Field(Label2);
  Layout().Stretch();
  Layout().Buttons().Add(BitBtn1).Add(MegseGomb);
  OnActivate = On(&TMunkaugyiForm::FormActivate);
  OnKeyDown = On(&TMunkaugyiForm::FormKeyDown);
  CBkezdHo.OnChange = On(&TMunkaugyiForm::CBkezdHoChange);
  BitBtn1.OnClick = On(&TMunkaugyiForm::BitBtn1Click);
  MegseGomb.OnClick = On(&TMunkaugyiForm::MegseGombClick);
}

void TMunkaugyiForm::FormActivate() {
  const int ho = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  // Item 0 is the prompt, so the index is the month number; January would give 0 and is raised to
  // 1.
  CBkezdHo.ItemIndex = ho - 1 < 1 ? 1 : ho - 1;
  CBvegeHo.ItemIndex = CBkezdHo.ItemIndex;
  EIRSZ.Clear();
  EKtsgHely.Clear();
  EDatum.Text = MunkaDatum;
  CBkezdHo.SetFocus();
}

// Choosing a first month resets the last one to it, so a longer range is set by choosing the last
// month afterwards.
void TMunkaugyiForm::CBkezdHoChange() { CBvegeHo.ItemIndex = CBkezdHo.ItemIndex; }

void TMunkaugyiForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    // Zeroed to mark the key as handled.
    key = 0;
    Close();
  }
}

void TMunkaugyiForm::BitBtn1Click() {
  // Without a month the report would read month "00" files, which nobody records.
  if (CBkezdHo.ItemIndex < 1 || CBvegeHo.ItemIndex < 1) {
    ui::ShowMessage("Válasszon hónapot!");
    ModalResult = ui::mrNone;
    return;
  }
  // The callback uses this form's controls, so the form must exist until the report returns.
  ReszletezoNyomt(Opciok(), [this](int p) {
    Csik.Position = p;
    Repaint();
  });
  NyomtatasMutatas();
}

void TMunkaugyiForm::MegseGombClick() { Close(); }

// Both lists need a chosen month, which BitBtn1Click checks first: an index of -1 would turn into
// a huge position in Items.
ReszletesOpciok TMunkaugyiForm::Opciok() const {
  ReszletesOpciok o;
  o.kezdHo = CBkezdHo.ItemIndex;
  o.vegeHo = CBvegeHo.ItemIndex;
  o.kezdNev = CBkezdHo.Items[static_cast<size_t>(o.kezdHo)];
  o.vegeNev = CBvegeHo.Items[static_cast<size_t>(o.vegeHo)];
  o.irsz = EIRSZ.Text;
  o.ktsgHely = EKtsgHely.Text;
  // Cost centres are kept in capitals.
  for (char& c : o.ktsgHely) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  o.datum = EDatum.Text;
  return o;
}

/*
 * Lets the operator choose the month or the year table, then gathers, prints and previews it.
 * CBmelyikChange keeps the month list and the page-per-person box in step with the chosen table,
 * Opciok turns the controls into the print options, and RendbenGombClick runs the table with the
 * progress bar as its callback.
 */
#include "statistics/simplified/TEFtablaForm.h"

#include <cstdlib>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "masterdata/worknumbers/THaviMSZform.h"

namespace {

// Takes the two characters after the year and its separator, so a month part of "03" gives 3; a
// text too short to hold them gives 0.
int MunkaHonap() { return MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 0; }

}  // namespace

TEFtablaForm::TEFtablaForm() : ui::Form("TEFtablaForm") {
  Caption = "Egyszerűsített foglalkoztatás lekérdezés";
  Width = 460;
  KeyPreview = true;
  CBmelyik.Style = ui::ComboBox::Styles::DropDownList;
  CBmelyik.Items.Assign({"Válasszon!", "Havi összesítő", "Éves összesítő"});
  CBHonap.Style = ui::ComboBox::Styles::DropDownList;
  // The prompt takes index 0, so an item's index is its month number, and 13 lines show the whole
  // list.
  CBHonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBHonap.DropDownCount = 13;
  // The date separator of the mask is the program's own ".", so the text printed keeps it.
  ENyomtDatum.EditMask = kDatumMaszk;
  ENyomtDatum.MaxLength = 10;
  Csik.Max = 100;
  MegseGomb.Cancel = true;
  Layout()
      .Fields()
      .Field(Lmelyik, CBmelyik)
      .Field(StaticText1, CBHonap)
      .Field(CBlapdobas)
      .Field(LNyomtDatum, ENyomtDatum)
      .Field(LCsik, Csik);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TEFtablaForm::FormActivate);
  OnKeyDown = On(&TEFtablaForm::FormKeyDown);
  CBmelyik.OnChange = On(&TEFtablaForm::CBmelyikChange);
  RendbenGomb.OnClick = On(&TEFtablaForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TEFtablaForm::MegseGombClick);
}

void TEFtablaForm::FormActivate() {
  Csik.Max = 100;
  Csik.Position = 0;
  CBmelyik.ItemIndex = 0;
  CBmelyikChange();
  CBmelyik.SetFocus();
  // Must follow CBmelyikChange, which enables the box for any choice but the month table, the
  // prompt included.
  CBlapdobas.Enabled = false;
  CBlapdobas.Checked = false;
  ENyomtDatum.Text = MunkaDatum;
}

void TEFtablaForm::CBmelyikChange() {
  const bool havi = CBmelyik.ItemIndex == 1;
  CBHonap.Enabled = havi;
  StaticText1.Enabled = havi;
  CBlapdobas.Enabled = !havi;
  // Opciok reads the tick even from a disabled box, so it is cleared here.
  if (!CBlapdobas.Enabled) CBlapdobas.Checked = false;
  CBHonap.ItemIndex = havi ? MunkaHonap() : -1;
}

void TEFtablaForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void TEFtablaForm::MegseGombClick() { Close(); }

EFOpciok TEFtablaForm::Opciok() const {
  EFOpciok o;
  // No selection (-1) becomes month 0 with an empty name, as happens for the year table.
  o.honap = CBHonap.ItemIndex < 0 ? 0 : CBHonap.ItemIndex;
  o.honapNev = CBHonap.ItemIndex < 0 ? "" : CBHonap.Items[static_cast<size_t>(CBHonap.ItemIndex)];
  o.datum = ENyomtDatum.Text;
  o.lapdobas = CBlapdobas.Checked;
  return o;
}

void TEFtablaForm::RendbenGombClick() {
  const int melyik = CBmelyik.ItemIndex;
  // With the prompt still selected the button does nothing.
  if (melyik != 1 && melyik != 2) return;
  const auto allas = [this](int p) { Csik.Position = p; };
  if (melyik == 1)
    EFhaviOssz(Opciok(), allas);
  else
    EFevesOssz(Opciok(), allas);
  // Shown only after the table function has returned, since that is what ends the print file.
  NyomtatasMutatas();
  Csik.Position = 0;
  CBmelyik.SetFocus();
}

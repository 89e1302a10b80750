/*
 * Offers the period and filters of the table and prints it. The constructor fills the lists and
 * wires the events, and each activation resets the choices. The confirming button turns the
 * controls into options, runs the calculation with the progress bar as its callback, then opens
 * the preview.
 */
#include "statistics/taxes/TAJTform.h"

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"

TAJTform::TAJTform() : ui::Form("TAJTform") {
  Caption = "Járulék- és adótábla";
  Width = 400;
  CBkezd.Items.Assign(HonapLista("Válasszon!"));
  CBvege.Items.Assign(HonapLista("Válasszon!"));
  // The order matters: the index itself is passed on as `foglmod`, 0, 1 or 2.
  CBfoglmod.Items.Assign({"Mindenki", "Szellemi", "Fizikai"});
  MegseGomb.Cancel = true;
  RendbenGomb.Default = true;
  auto& f = Layout().Fields();
  f.Field(LKezd, CBkezd).Field(LVege, CBvege).Field(LFoglmod, CBfoglmod).Field(LIrsz, EIrsz).Field(LMSZ, EMSZ)
      .Field(CBegyediis).Field(LCsik, Csik);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TAJTform::FormActivate);
  RendbenGomb.OnClick = On(&TAJTform::RendbenGombClick);
  MegseGomb.OnClick = On(&TAJTform::MegseGombClick);
}

void TAJTform::FormActivate() {
  const int ho = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  // Proposes the month before the working date's: "05" gives 4, while January gives 0 and is
  // raised to 1, since index 0 holds the prompt.
  CBkezd.ItemIndex = ho - 1 < 1 ? 1 : ho - 1;
  CBvege.ItemIndex = CBkezd.ItemIndex;
  CBfoglmod.ItemIndex = 0;
  EIrsz.Clear();
  EMSZ.Clear();
  // The work number filters nothing in this table.
  EMSZ.Enabled = false;
  LMSZ.Enabled = false;
  CBegyediis.Checked = true;
  CBkezd.SetFocus();
}

AJTOpciok TAJTform::Opciok() const {
  AJTOpciok o;
  // The list index serves as the month number; no selection (-1) becomes 0, like the prompt.
  o.kezd = CBkezd.ItemIndex < 0 ? 0 : CBkezd.ItemIndex;
  o.vege = CBvege.ItemIndex < 0 ? 0 : CBvege.ItemIndex;
  o.foglmod = CBfoglmod.ItemIndex < 0 ? 0 : CBfoglmod.ItemIndex;
  // The postcode is typed in capitals; foreign codes may carry letters.
  o.irsz = EIrsz.Text;
  for (char& c : o.irsz)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  o.egyediis = CBegyediis.Checked;
  o.kezdSzoveg = CBkezd.Current();
  o.vegeSzoveg = CBvege.Current();
  return o;
}

void TAJTform::RendbenGombClick() {
  AdoesJarulekTabla(Opciok(), [this](int p) { Csik.Position = p; });
  NyomtatasMutatas();
}

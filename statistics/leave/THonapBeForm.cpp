/*
 * Lets the operator choose two months, a postcode and two switches, and turns them into the
 * options of the leave summary. The constructor fills the lists once, each activation resets the
 * choices, and Opciok reads the controls as they stand.
 */
#include "statistics/leave/THonapBeForm.h"

#include <cctype>
#include <cstdlib>

#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"

THonapBeForm::THonapBeForm() : ui::Form("THonapBeForm") {
  Caption = "Időszak bekérés";
  Width = 400;
  CBhoKezd.Items.Assign(HonapLista("Válasszon hónapot!"));
  CBhoVege.Items.Assign(HonapLista("Válasszon hónapot!"));
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  auto& f = Layout().Fields();
  f.Field(LhoKezd, CBhoKezd).Field(LhoVege, CBhoVege).Field(LMHirsz, EMHirsz).Field(CBkilepettis).Field(CBreszletes);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&THonapBeForm::FormActivate);
}

void THonapBeForm::FormActivate() {
  CBhoKezd.ItemIndex = 1;
  // The index serves as the month number: a working date of 2015.03.10 selects 3, and a date too
  // short to hold a month selects 1.
  CBhoVege.ItemIndex = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  EMHirsz.Clear();
  CBkilepettis.Checked = true;
  CBreszletes.Checked = false;
  CBhoKezd.SetFocus();
}

SzabFelhOpciok THonapBeForm::Opciok() const {
  SzabFelhOpciok o;
  o.kezd = CBhoKezd.ItemIndex;
  o.vege = CBhoVege.ItemIndex;
  o.irsz = EMHirsz.Text;
  // The cast keeps negative char values out of toupper, where they would be undefined behaviour.
  for (char& c : o.irsz) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  o.kilepettIs = CBkilepettis.Checked;
  return o;
}

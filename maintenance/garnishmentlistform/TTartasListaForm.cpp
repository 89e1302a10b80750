/*
 * Runs a filtered list whose lines and deletion come from the derived form. Activation resets the
 * filter and refreshes the employee copy before the first load; Enter in a filter field, or a
 * confirmed delete, loads again. Each load goes through Sorok, which also renews the records that
 * Torles looks up by line index, so lines and records must be replaced together.
 */
#include "maintenance/garnishmentlistform/TTartasListaForm.h"

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "ui/Messages.h"

TTartasListaForm::TTartasListaForm(const std::string& name, const std::string& caption, const std::string& fejsor)
    : ui::Form(name) {
  Caption = caption;
  Width = 860;
  Height = 560;
  // The item's index serves as the month filter: 0 is every month, and "Március" at index 3 gives
  // month 3.
  for (const char* h : {"Minden hónap", "Január", "Február", "Március", "Április", "Május", "Június", "Jűlius",
                        "Augusztus", "Szeptember", "Október", "November", "December"})
    CBhonap.Items.Add(h);
  CBhonap.DropDownCount = 13;
  Fejsor.Caption = fejsor;
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TTartasListaForm::FormActivate);
  ESsz.OnKeyPress = On(&TTartasListaForm::ESszKeyPress);
  CBhonap.OnKeyPress = On(&TTartasListaForm::CBhonapKeyPress);
  Lista.OnClick = On(&TTartasListaForm::ListaClick);
  TorlesGomb.OnClick = On(&TTartasListaForm::TorlesGombClick);
  BezarasGomb.OnClick = On(&TTartasListaForm::BezarasGombClick);

  auto& l = Layout();
  l.Row().Add(LSsz).Add(ESsz).Add(LHonap).Add(CBhonap).Stretch();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Add(TetelLabel).Stretch().Add(TorlesGomb).Add(BezarasGomb);
}

void TTartasListaForm::FormActivate() {
  // Removing what a recorded calculation deducted is a developer's repair, never an office's.
  TorlesGomb.Visible = FejlesztoGep();
  ESsz.Text = "0";
  CBhonap.ItemIndex = 0;
  CBhonap.Text = CBhonap.Current();
  TetelLabel.Caption.clear();
  Lista.Items.Clear();
  dolgozok_ = FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl));
  ListaBetoltes();
  Lista.SetFocus();
}

void TTartasListaForm::ESszKeyPress(char& key) {
  if (key != '\r') return;
  // Clearing the key keeps Enter from being handled further by the edit.
  key = 0;
  ListaBetoltes();
  CBhonap.SetFocus();
}

void TTartasListaForm::CBhonapKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ListaBetoltes();
  Lista.SetFocus();
}

void TTartasListaForm::ListaClick() {
  pozicio = Lista.ItemIndex;
  TetelKiiras();
}

void TTartasListaForm::TetelKiiras() {
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TTartasListaForm::ListaBetoltes() {
  TartasMozgasSzuro sz;
  // Only the digits count; an empty filter is everybody.
  int64_t ssz = 0;
  ReadWholeNumber(SzamTisztit(ESsz.Text), 0, INT32_MAX, ssz);
  sz.ssz = static_cast<int32_t>(ssz);
  sz.honap = CBhonap.ItemIndex < 0 ? 0 : CBhonap.ItemIndex;
  Lista.Items.Assign(Sorok(sz, dolgozok_));
  // The selection is restored by position, not by record: with pozicio 4, deleting one of five
  // lines leaves four, so nothing is selected.
  Lista.ItemIndex = pozicio >= 0 && pozicio < Lista.Items.Count() ? pozicio : -1;
  TetelKiiras();
}

void TTartasListaForm::TorlesGombClick() {
  if (!FejlesztoGep()) return;
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Jelölje ki, melyiket töröljük!");
    return;
  }
  const std::string sor = Lista.Items[Lista.ItemIndex];
  if (!ui::ConfirmDelete("Biztosan törölni szeretné a tételt?", sor)) return;
  if (!Torles(Lista.ItemIndex)) ui::ShowMessageAbout("A kijelölt tétel időközben törlődött a listából.", sor);
  // Reloaded even when the record was already gone, so the stale line disappears and the remaining
  // lines carry current record numbers.
  ListaBetoltes();
  Lista.SetFocus();
}

void TTartasListaForm::BezarasGombClick() { Close(); }

/*
 * Runs a dialog that prints an income certificate for a chosen purpose and a recent period.
 * Activation copies the loaded relationship and employee into the window and prepares results for
 * that employee number. Confirming checks the period, the purpose and the print date in that
 * order, and a failed check shows a message and returns before any print job is started.
 */
#include "certificates/incomeform/TUjKerigForm.h"

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "ui/Messages.h"

TUjKerigForm::TUjKerigForm() : ui::Form("TUjKerigForm") {
  Caption = "Egyéb jövedelem igazolás";
  Sizeable = false;
  Edit3.ReadOnly = true;
  ENev.ReadOnly = true;
  // A purpose outside the list may be typed, so the confirm handler reads the box's text and not
  // its index.
  CBfajta.Style = ui::ComboBox::Styles::DropDown;
  for (const char* s : {"letelepedési engedély kiadásához", "tartózkodási engedély kiadásához",
                        "tartózkodási engedély hosszabbításához", "banki hitelhez", "vízum kiadásához",
                        "meghívólevél kiadásához"})
    CBfajta.Items.Add(s);
  // The order matters: JovIgIdoszak gets only the item's index, so moving an entry would change
  // the period printed. The first entry is a prompt, selected at each activation.
  for (const char* s : {"Válasszon!", "utolsó havi", "utolsó 3 havi", "utolsó 6 havi", "utolsó 1 év"}) CBidoszak.Items.Add(s);
  EDatum.EditMask = kDatumMaszk;
  OnActivate = On(&TUjKerigForm::FormActivate);
  RendbenGomb.OnClick = On(&TUjKerigForm::RendbenGombClick);
  MegseGomb.OnClick = [this] { Close(); };
  MegseGomb.Cancel = true;

  auto& l = Layout();
  l.Fields()
      .Field("Dolgozó kódja", Edit3)
      .Field("neve", ENev)
      .Field("Jöv. igazolás jellege", CBfajta)
      .Field("Nyomtatás dátuma", EDatum)
      .Field("Időintervallum", CBidoszak);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TUjKerigForm::FormActivate() {
  // The chooser left the relationship and its employee loaded: this showing keeps its own copy.
  szemely_ = SzemelyErtek(DOLGOZOKrek, JOGVISZrek);
  // Replaces the results of an earlier showing, so a reopened window doesn't print with those of
  // the previous employee.
  eredmenyek_.emplace(szemely_.dolgozo.ssz);
  Edit3.Text = std::to_string(szemely_.dolgozo.ssz);
  ENev.Text = szemely_.nev;
  CBfajta.ItemIndex = 0;
  CBfajta.Text = CBfajta.Items[0];
  CBidoszak.ItemIndex = 0;
  EDatum.Text = MunkaDatum;
  CBfajta.SetFocus();
}

void TUjKerigForm::RendbenGombClick() {
  const int honapok = JovIgIdoszak(CBidoszak.ItemIndex);
  if (honapok == 0) {
    ui::ShowMessage("Válassza ki a nyomtatandó időszakot!");
    return;
  }
  if (Levag(CBfajta.Text).empty()) {
    ui::ShowMessage("Válassza ki vagy írja be az igazolás célját!");
    return;
  }
  if (const std::string hiba = DatumMezoHiba(EDatum.Text, "Nyomtatás dátuma", {.uresLehet = false}); !hiba.empty()) {
    ui::ShowMessage(hiba);
    return;
  }
  if (!eredmenyek_) return;
  elforgatas = false;
  NyomtatasKezdes();
  JovIgNyomt(szemely_, *eredmenyek_, CBfajta.Text, EDatum.Text, honapok);
  NyomtatasVege();
  NyomtatasMutatas();
}

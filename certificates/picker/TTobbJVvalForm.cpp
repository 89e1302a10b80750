/*
 * Lets the user tick relationships, or employees for the merged certificate, and hands the ticked
 * records to the printing function of the chosen paper. The caller sets mit before activation,
 * which decides from it what options show and then fills the list. Loading keeps the records in
 * two vectors and stores each record's index in its line, so OK can get from a line back to its
 * record. OK also rewrites the file of relationships to be merged before any printing.
 */
#include "certificates/picker/TTobbJVvalForm.h"

#include <algorithm>
#include <set>

#include "certificates/cards/BerKarton.h"
#include "certificates/cards/SzabadsagKarton.h"
#include "certificates/pension/NY29.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "certificates/picker/TobbJVnyomtatasok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "ui/Messages.h"

namespace {

// Reads a whole file of the company year from its refreshed local copy. A missing file gives an
// empty vector, so the list is simply built without it.
template <class R>
std::vector<R> Helyi(const char* fajl) {
  const std::string ut = FrissHelyiMasolat(EvFajl(fajl));
  if (!FajlLetezik(ut)) return {};
  return ReadAllRecords<R>(ut);
}

}  // namespace

// The range matches the branches at the end of RendbenGombClick; a new mode needs both, since a
// number without a branch prints nothing.
bool TobbJVmodKesz(int mit) { return mit >= 1 && mit <= 6; }

TTobbJVvalForm::TTobbJVvalForm() : ui::Form("TTobbJVvalForm") {
  // Choosing whom the printout is for stores nothing.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&JVlista, &MindenGomb, &SenkitGomb}) c->Irhat = ui::Control::Iras::Olvas;
  Caption = "Nyomtatás egy vagy több jogviszonyra";
  Width = 900;
  Height = 560;
  Label1.Font.FixedPitch = true;
  JVlista.Font.FixedPitch = true;
  Ekelt.EditMask = kDatumMaszk;
  MegseGomb.Cancel = true;
  OnActivate = On(&TTobbJVvalForm::FormActivate);
  JVlista.OnClick = On(&TTobbJVvalForm::JVlistaClick);
  JVlista.OnDblClick = On(&TTobbJVvalForm::RendbenGombClick);
  MindenGomb.OnClick = On(&TTobbJVvalForm::MindenGombClick);
  SenkitGomb.OnClick = On(&TTobbJVvalForm::SenkitGombClick);
  RendbenGomb.OnClick = On(&TTobbJVvalForm::RendbenGombClick);
  CBosszevont.OnClick = On(&TTobbJVvalForm::CBosszevontClick);
  JVlabel.Alignment = ui::Label::Align::Right;
  MegseGomb.OnClick = [this] { Close(); };
  // Keys typed in the list go to the search, which reports back: selecting a line refreshes the
  // counter as a click does, and choosing one acts as OK.
  JVlista.OnKeyPress = [this](char& k) { search_.KeyPress(k); };
  JVlista.OnKeyDown = [this](int& k, ui::Shift) { search_.KeyDown(k); };
  search_.OnSelect = [this] { JVlistaClick(); };
  search_.OnChoose = [this] { RendbenGombClick(); };
  search_.OnClose = [this] { Close(); };
  OnClose = [this] { search_.End(); };
  TajekLabel.Font = {.Bold = true, .Color = 0xFF0000};
  auto& l = Layout();
  l.Add(Label1).Add(JVlista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(JVlabel);
  l.Row().Add(MindenGomb).Add(SenkitGomb).Add(CBosszevont).Add(CBmunkaltatoit).Stretch().Add(LEkelt).Add(Ekelt);
  LEkelt.FocusControl = &Ekelt;
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TTobbJVvalForm::FormActivate() {
  CBosszevont.Visible = mit == 5;
  CBmunkaltatoit.Visible = mit == 5;
  // Cleared before the list is loaded, since Alkalmazottankent() reads it there: an activation
  // starts with relationships, not employees.
  CBosszevont.Checked = false;
  CBmunkaltatoit.Checked = true;
  Ekelt.Text = MunkaDatum;
  search_.Show();
  JVListaBetoltes();
}

// The tick changes which vector the index in a line points into, so the list has to be rebuilt at
// once.
void TTobbJVvalForm::CBosszevontClick() {
  JVListaBetoltes();
  JVlista.SetFocus();
}

// Both files are read in either mode: relationship lines need the employees for their names, and
// employee lines need the relationships later, when RendbenGombClick gathers those to be merged.
void TTobbJVvalForm::JVListaBetoltes() {
  const int valasztott = JVlista.ItemIndex;
  JVlista.ClearLines();
  jogviszonyok_ = Helyi<JVtype>("JOGVISZ.DTA");
  dolgozok_ = Helyi<DOLGOZOKtype>("DOLGOZOK.DTA");
  if (Alkalmazottankent()) {
    for (size_t i = 0; i < dolgozok_.size(); ++i)
      AddListLine(JVlista.Items,
                  JobbraIgazit(std::to_string(dolgozok_[i].ssz), 4) + "    " +
                      BalraIgazitVag(DolgozoNev(dolgozok_[i]), 78) + "  [" + std::to_string(i) + "]",
                  static_cast<intptr_t>(i));
  } else {
    const auto dolgozoja = DolgozokKodSzerint(dolgozok_);
    auto munkai = MunkakDolgozonkent(Helyi<JVMtype>("JOGVMUNK.DTA"));
    for (size_t i = 0; i < jogviszonyok_.size(); ++i) {
      const JVtype& jv = jogviszonyok_[i];
      const auto d = dolgozoja.find(jv.ssz);
      // After the message the relationship still gets its line, with a blank name padded to 25 so
      // that the columns stay aligned.
      if (d == dolgozoja.end()) ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
      const JVMtype munka = ErvenyesMunka(jv, AdatEv + ".12.31", munkai[jv.ssz]);
      AddListLine(JVlista.Items,
                  JobbraIgazit(std::to_string(jv.ssz), 4) + " " + JobbraIgazit(std::to_string(jv.jvssz), 2) + " " +
                      BalraIgazitVag(d == dolgozoja.end() ? std::string() : DolgozoNev(*d->second), 25) + " " +
                      jv.belep + " " + jv.kilep + " " + BalraIgazitVag(munka.munkakor, 30) + " [" + std::to_string(i) +
                      "]",
                  static_cast<intptr_t>(i));
    }
  }
  // The old position is a row number, not a record; it is restored only if the reloaded list still
  // reaches that far.
  if (valasztott >= 0 && valasztott < JVlista.Items.Count()) JVlista.ItemIndex = valasztott;
  JVlistaClick();
  JVlista.SetFocus();
}

// ItemIndex counts from 0, so the third of 40 lines reads "3/40 tétel", and -1 for no selection
// gives 0.
void TTobbJVvalForm::JVlistaClick() {
  JVlabel.Caption = std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
}

void TTobbJVvalForm::MindenGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
}

void TTobbJVvalForm::SenkitGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
}

void TTobbJVvalForm::RendbenGombClick() {
  // The papers that state the print date refuse a malformed one before anything is written.
  if (mit == 1 || mit == 3 || mit == 5) {
    // An empty date is refused too. Modes 2, 4 and 6 pass no date on, so the field is not checked
    // for them.
    if (const std::string hiba = DatumMezoHiba(Ekelt.Text, "Nyomtatás dátuma", {.uresLehet = false}); !hiba.empty()) {
      ui::ShowMessage(hiba);
      return;
    }
  }
  const int n = JVlista.Items.Count();
  // Every relationship the list shows counts as one employment of its employee, ticked or not.
  std::vector<JVtype> egybe;
  // Employee lines carry indexes into dolgozok_, so their relationships have to be found through
  // the employee numbers.
  std::set<int32_t> listazott;
  if (Alkalmazottankent())
    for (int i = 0; i < n; ++i) listazott.insert(dolgozok_[static_cast<size_t>(JVlista.Items.Data(i))].ssz);
  for (int i = 0; i < n && !Alkalmazottankent(); ++i) egybe.push_back(jogviszonyok_[static_cast<size_t>(JVlista.Items.Data(i))]);
  for (const JVtype& jv : jogviszonyok_)
    if (Alkalmazottankent() && listazott.count(jv.ssz)) egybe.push_back(jv);
  // Has to be written before printing: the merged certificate takes an employee's relationships
  // from this file.
  EgybeJVlistaIras(egybe);

  bool van = false;
  for (int i = 0; i < n; ++i) van = van || JVlista.Checked(i);
  // With nothing ticked, the selected line is ticked and printed alone; if there are ticks, the
  // selection does not count.
  if (!van && JVlista.ItemIndex >= 0 && JVlista.ItemIndex < n) JVlista.SetChecked(JVlista.ItemIndex, true);
  std::vector<JVtype> jeloltek;
  std::vector<int32_t> jeloltDolgozok;
  for (int i = 0; i < n; ++i) {
    if (!JVlista.Checked(i)) continue;
    const size_t rek = static_cast<size_t>(JVlista.Items.Data(i));
    if (Alkalmazottankent())
      jeloltDolgozok.push_back(dolgozok_[rek].ssz);
    else
      jeloltek.push_back(jogviszonyok_[rek]);
  }
  if (mit == 1) {
    TobbKartonNyomtatas(jeloltek, Ekelt.Text);
  } else if (mit == 2) {
    TobbSzabKartonNyomtatas(jeloltek);
  } else if (mit == 3) {
    TobbNYENYInyomtatas(jeloltek, Ekelt.Text);
  } else if (mit == 4) {
    TobbNY29Nyomtatas(jeloltek);
  } else if (mit == 5) {
    if (Alkalmazottankent())
      OsszevontJarulekIgazolasok(jeloltDolgozok, Ekelt.Text, CBmunkaltatoit.Checked);
    else
      TobbJarulekIgazolas(jeloltek, Ekelt.Text, CBmunkaltatoit.Checked);
  } else if (mit == 6) {
    RSZjovedelmek(jeloltek);
  }
}

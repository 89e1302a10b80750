/*
 * Asks for a wage-item code and a workplace postcode for the table of one item across
 * relationships. Both fields are emptied on each activation; Jogcim and Irszam return them
 * trimmed.
 */
#include "statistics/wageitems/TEgyJogcDolgForm.h"

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/wageitems/TJRform.h"
#include "ui/Keys.h"

TEgyJogcDolgForm::TEgyJogcDolgForm() : ui::Form("TEgyJogcDolgForm") {
  Caption = "Egy jogcím dolgozókra";
  Width = 360;
  Ejkod.EditMask = ">cccccccc;0; ";
  Ejkod.MaxLength = 8;
  Eirsz.EditMask = ">cccc;0; ";
  Eirsz.MaxLength = 4;
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(Ljkod, Ejkod).Field(Lirsz, Eirsz);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TEgyJogcDolgForm::FormActivate);
  Ejkod.OnKeyDown = On(&TEgyJogcDolgForm::EjkodKeyDown);
}

void TEgyJogcDolgForm::FormActivate() {
  Ejkod.Clear();
  Eirsz.Clear();
  Ejkod.SetFocus();
}

// F1 opens the wage-item list for choosing; other keys pass untouched. The ok flag is cleared
// first, so an earlier choice cannot count, and the chosen code is read from the shared JRrek.
void TEgyJogcDolgForm::EjkodKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  JRalapertek();
  auto& lista = ui::Ablak<TJRform>();
  lista.melyiket = 1;
  lista.ok = false;
  lista.ShowModal();
  if (lista.ok) Ejkod.Text = Levag(JRrek.kod);
}

std::string TEgyJogcDolgForm::Jogcim() const { return Levag(Ejkod.Text); }
std::string TEgyJogcDolgForm::Irszam() const { return Levag(Eirsz.Text); }

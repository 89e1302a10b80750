#include "core/dialogs/TListaKeszForm.h"

#include <algorithm>

#include "core/files/FajlSzolgaltatasok.h"

TListaKeszForm::TListaKeszForm() : ui::Form("TListaKeszForm") {
  Caption = "Lista készítése folyamatban";
  Width = 460;
  Sizeable = false;
  Feladat.ReadOnly = true;
  Feladat.TabStop = false;
  MegseGomb.Cancel = true;

  OnActivate = On(&TListaKeszForm::FormActivate);
  MegseGomb.OnClick = On(&TListaKeszForm::MegseGombClick);

  auto& l = Layout();
  l.Add(LFeldolgozas);
  l.Add(Csik);
  l.Add(Feladat);
  l.Buttons().Add(MegseGomb);
}

void TListaKeszForm::Kijelzes(const std::string& feladat) {
  Feladat.Text = feladat;
  Repaint();
}

void TListaKeszForm::Allas(int szazalek) {
  Csik.Position = std::clamp(szazalek, Csik.Min, Csik.Max);
  Repaint();
}

void TListaKeszForm::FormActivate() {
  Csik.Max = 100;
  Csik.Position = 0;
}

void TListaKeszForm::MegseGombClick() { Close(); }

void ListaKeszMasolasBekotes() {
  CopyProgressDisplay().feladat = [](const std::string& s) { ui::Ablak<TListaKeszForm>().Kijelzes(s); };
  CopyProgressDisplay().csik = [](int v) { ui::Ablak<TListaKeszForm>().Allas(v); };
}

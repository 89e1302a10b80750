#pragma once
// "Kontírozás felübírálata": the company's posting rules, with their editor "Kiegészítő beállítás
// kontírozáshoz".
#include <functional>
#include <string>

#include "core/dialogs/SearchList.h"
#include "core/dialogs/TListaForm.h"
#include "core/files/RekordMuveletek.h"
#include "payout/Rekordok.h"
#include "ui/Form.h"

class TTKbeallForm : public TListaForm {
 public:
  TTKbeallForm();

  int ListaPoz = -1;
  std::string kereso;

  ui::Label Fejlec{*this, "Fejlec"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button MasolasGomb{*this, "MasolasGomb", "Másolás"};
  ui::Button RendezesGomb{*this, "RendezesGomb", "&Rendezés"};
  ui::Button BetoltesGomb{*this, "BetoltesGomb", "Betöltés"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormClose();
  void FormActivate();
  void ListaBeolvasas();
  void ListaClick();
  void ListaDblClick();
  void ListaKeyPress(char& key);
  void ListaKeyDown(int& key, ui::Shift shift);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void MasolasGombClick();
  void RendezesGombClick();
  void BetoltesGombClick();
  void BezarasGombClick();

 private:
  void Kijeloles(int i);
  // The rule of the selected line as the list showed it; false without a selection.
  bool Mutatott(int64_t& n, KONTtype& r) const;
  std::vector<KONTtype> listazott_;  // the rules as the list shows them, by record number
  SearchList search_{Lista, KeresoLabel, TajekLabel, kereso};
};

class TKontRekForm : public ui::Form {
 public:
  TKontRekForm();

  int64_t pozicio = -1;  // the record being changed; -1 for a new rule

  ui::Edit EJogcim{*this, "EJogcim"};
  ui::Edit ENev{*this, "ENev"};
  ui::Edit Etar{*this, "Etar"};
  ui::Edit EKov{*this, "EKov"};
  ui::Edit EFigyMSZ{*this, "EFigyMSZ"};
  ui::Edit Etovabb{*this, "Etovabb"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void EJogcimExit();
  void EJogcimKeyUp(int& key, ui::Shift shift);
  void RogzitesGombClick();
  void MegseGombClick();

 private:
  OlvasottRekord<KONTtype> olvasott_;  // the rule as the list read it
};

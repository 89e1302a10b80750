/*
 * Declares an editing window whose controls are all members, so each is created with the form and
 * destroyed with it. The constructor takes no arguments: which record is edited, in which file and
 * in which mode is told through the public fields, and the outcome is read back from one of them.
 * Loading, checking, storing and the reactions to keys and selections are separate methods that
 * share the controls and one private copy of a record.
 */
#pragma once
// "Jogcím részletes adatai": edits the wage item in `JRrek` of the list window's file; a new item
// takes its parent catalogue's settings as soon as its code is typed.
#include <cstdint>
#include <string>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"
#include "ui/Form.h"

class TJRlapForm : public ui::Form {
 public:
  TJRlapForm();

  // The default makes a form that was given no position one for a new item, so an edit has to set
  // this explicitly.
  int64_t pozicio = -1;   // record number of the edited item, -1 for a new one
  bool valtozott = false; // the item was stored
  int melyiket = 0;       // the list window's mode
  std::string fajl;       // the list window's file

  // Members are initialised in declaration order and after the ui::Form base, so `*this` is
  // already a usable form when each control registers with it. Moving a declaration therefore also
  // moves the moment its control is created.
  ui::Label LKod{*this, "LKod", "Jogcímkód"};
  ui::Edit Ekod{*this, "Ekod"};
  ui::Label LNev{*this, "LNev", "Megnevezés"};
  ui::Edit ENev{*this, "ENev"};
  ui::Label LFoglalk{*this, "LFoglalk", "Kit érint"};
  ui::ComboBox CBfoglalk{*this, "CBfoglalk"};
  ui::Label LErteke{*this, "LErteke", "Érték"};
  ui::Edit Eerteke{*this, "Eerteke"};
  ui::Label LEgyseg{*this, "LEgyseg", "Mennyiségi egység"};
  ui::ComboBox CBegyseg{*this, "CBegyseg"};
  ui::Label LHatasa{*this, "LHatasa", "Hatása"};
  ui::ComboBox CBhatasa{*this, "CBhatasa"};
  ui::Label LJovtip{*this, "LJovtip", "Jövedelem típus"};
  ui::ComboBox CBjovtip{*this, "CBjovtip"};
  ui::Label LMibol{*this, "LMibol", "Miből vonom / mihez adom"};
  ui::ComboBox CBmibol{*this, "CBmibol"};
  ui::CheckBox CBbetsbol{*this, "CBbetsbol", "Betegszabadságból is vonom"};
  ui::CheckBox CBtappbol{*this, "CBtappbol", "Táppénzből is vonom"};
  ui::Label LSzamol{*this, "LSzamol", "Számítás"};
  ui::ComboBox CBszamol{*this, "CBszamol"};
  ui::Label LHaJogcimbol{*this, "LHaJogcimbol", "Ha jogcímből:"};
  ui::Label LAjogc{*this, "LAjogc", "Alap jogcím"};
  ui::Edit EAjogc{*this, "EAjogc"};
  ui::Label LAjszaz{*this, "LAjszaz", "Alap jogcím hány %-a képezi az alapját"};
  ui::Edit Eajszaz{*this, "Eajszaz"};
  ui::CheckBox CBszkeres{*this, "CBszkeres", " Szorzó kérés számfejtéskor"};
  ui::Label LHmin{*this, "LHmin", "Havi minimum Ft"};
  ui::Edit Ehmin{*this, "Ehmin"};
  ui::Label LHmax{*this, "LHmax", "Havi maximum Ft"};
  ui::Edit Ehmax{*this, "Ehmax"};
  ui::Label LEmax{*this, "LEmax", "Éves maximum Ft"};
  ui::Edit EEmax{*this, "EEmax"};
  ui::Label LKtsgtip{*this, "LKtsgtip", "Költség"};
  ui::ComboBox CBktsgtip{*this, "CBktsgtip"};
  ui::Label LKtsgSz{*this, "LKtsgSz", "Elsz.ktsg %"};
  ui::Edit Ektsg_sz{*this, "Ektsg_sz"};
  ui::Label LKtsgFt{*this, "LKtsgFt", "Elsz.ktsg. Ft"};
  ui::Edit Ektsg_ft{*this, "Ektsg_ft"};
  ui::Label LKtsgAlap{*this, "LKtsgAlap", "Számított költség"};
  ui::ComboBox CBktsg_alapokbol_is{*this, "CBktsg_alapokbol_is"};
  ui::Label LTBalap{*this, "LTBalap", "Szocho alap"};
  ui::Edit ETBalap{*this, "ETBalap"};
  ui::Label LKoralap{*this, "LKoralap", "Korkedv. jár. alaphoz"};
  ui::Edit Ekoralap{*this, "Ekoralap"};
  ui::Label LNYJalap{*this, "LNYJalap", "Nyugdíjjár. alaphoz"};
  ui::Edit ENYJalap{*this, "ENYJalap"};
  ui::Label LEGBalap{*this, "LEGBalap", "Egbizt. alaphoz"};
  ui::Edit EEGBalap{*this, "EEGBalap"};
  ui::Label LSZJAalp{*this, "LSZJAalp", "Összevont adóalaphoz"};
  ui::Edit ESZJAalp{*this, "ESZJAalp"};
  ui::Label LIdegen{*this, "LIdegen", "Idegen nyelvű megnevezés"};
  ui::Edit EIdegen{*this, "EIdegen"};
  ui::CheckBox CBalapjc{*this, "CBalapjc", "Alap jogcím"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Betoltes();
  void Mentes();
  // Every typed number and the code, before anything is stored; false after the message.
  bool Ellenorzes() const;
  void EkodExit();
  // The key arrives by reference, so the handler can change it for whoever raised the event;
  // FormKeyDown has the same form.
  void EkodKeyUp(int& key, ui::Shift shift);
  void CBszamolChange();
  void CBhatasaChange();
  void CBktsgtipExit();
  void RogzitesGombClick();
  void MegseGombClick();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  bool Koltseges() const;  // a cost-bearing income ("125...")
  // The same wrapper that MunkaszamRogzites passes to RekordVisszairas, where it carries the bytes
  // of the record as they were read.
  OlvasottRekord<JRtype> eredeti_;
};

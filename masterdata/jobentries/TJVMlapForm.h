#pragma once
// "Jogviszony kiegészítő adatlapja": the editor of one job entry. It edits `JOGVMUNKrek` of the
// relationship in `JOGVISZrek`; the caller fills the buffer and sets `pozicio` (-1 for a new
// entry) before it shows the window.
#include <cstdint>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"
#include "ui/Form.h"

class TJVMlapForm : public ui::Form {
 public:
  TJVMlapForm();

  int64_t pozicio = -1;
  bool valtozott = false;  // an entry was written at the last showing

  ui::Label LSorszam{*this, "LSorszam", "Kiegészítő adat sorszáma"};
  ui::Edit EJVMssz{*this, "EJVMssz"};
  ui::Label LErvKezd{*this, "LErvKezd", "Érv.kezd"};
  ui::Edit EErvKezd{*this, "EErvKezd"};
  ui::Label LErvVege{*this, "LErvVege", "Érv.vége"};
  ui::Edit EErvVege{*this, "EErvVege"};
  ui::Label FEORcimke{*this, "FEORcimke", "FEOR"};
  ui::Edit EFEOR{*this, "EFEOR"};
  ui::Label LMKor{*this, "LMKor", "Munkakör"};
  ui::Edit EMKor{*this, "EMKor"};
  ui::Label LVegzIgeny{*this, "LVegzIgeny", "Tevékenység végzéséhez szüks."};
  ui::ComboBox CBvegzIgeny{*this, "CBvegzIgeny"};
  ui::Label LFmod{*this, "LFmod", "Beosztás"};
  ui::ComboBox CBfmod{*this, "CBfmod"};
  ui::Label Lktsghely{*this, "Lktsghely", "Költséghely"};
  ui::Edit Ektsghely{*this, "Ektsghely"};
  ui::Label Lmhirsz{*this, "Lmhirsz", "Munkah.irsz."};
  ui::Edit Emhirsz{*this, "Emhirsz"};
  ui::Label Lmhnev{*this, "Lmhnev", "Munkahely neve"};
  ui::Edit Emhnev{*this, "Emhnev"};
  ui::Label LMido{*this, "LMido", "Munkaidő "};
  ui::ComboBox CBmido{*this, "CBmido"};
  ui::Label LBermod{*this, "LBermod", "Elszámolás módja"};
  ui::ComboBox CBbermod{*this, "CBbermod"};
  ui::Label LNapiOra{*this, "LNapiOra", "Napi óra"};
  ui::Edit ENapiOra{*this, "ENapiOra"};
  ui::Label LHora{*this, "LHora", "Heti óra"};
  ui::Edit EHora{*this, "EHora"};
  ui::Label Lmkeret{*this, "Lmkeret", "Munkaidő keret"};
  ui::Edit Emkeret{*this, "Emkeret"};
  ui::Label LmkeretOra{*this, "LmkeretOra", "óra /"};
  ui::Edit Emkido{*this, "Emkido"};
  ui::Label LmkidoHo{*this, "LmkidoHo", "hó"};
  ui::Label Lmkszam{*this, "Lmkszam", "Számítás"};
  ui::ComboBox CBmkszam{*this, "CBmkszam"};
  ui::Label Lmkkezd{*this, "Lmkkezd", "Keret melyik hónaptól indul"};
  ui::Edit Emkkezd{*this, "Emkkezd"};
  ui::Label LKorkedv{*this, "LKorkedv", "Korkedvezményes munkakör"};
  ui::ComboBox CBkorkedv{*this, "CBkorkedv"};
  ui::CheckBox CBTamNFA{*this, "CBTamNFA", "NFA tám."};
  ui::Label LTamKezd{*this, "LTamKezd", "Kezdete"};
  ui::Edit ETamKezd{*this, "ETamKezd"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void MezokBeallitasa();
  void Betoltes();
  bool Mentes();
  bool AdatokRendben();
  void RogzitesGombClick();
  void MegseGombClick();
  void CBbermodChange();
  void CBfmodExit();
  void CBmidoChange();
  void EFEORChange();
  void EFEORExit();
  void EFEORKeyUp(int& key, ui::Shift shift);
  void ENapiOraChange();
  void ENapiOraExit();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  void Elrendezes();
  ui::FieldBinding<JVMtype> kotes_;
  OlvasottRekord<JVMtype> olvasott_;
};

// Shows the editor over a new entry already prepared in `JOGVMUNKrek` for the relationship in
// `JOGVISZrek`; the relationship list calls it after adding a relationship.
void UjMunkaBejegyzesSzerkesztes();

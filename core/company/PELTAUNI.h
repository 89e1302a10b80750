#pragma once
// "Könyvelt cég adatai": the company register window. It lists the companies and lets the
// operator add, modify, delete, reorder and sort them and enter one. The work itself is done by
// the register operations (core/CegRegiszter.h); the window reads its editors, calls them and
// shows their answers.
//
// The caller shows it modally and reads `ok`: when true, `PELTArek` holds the entered company and
// `CegKonyvtar` its folder name (the main window then shows `PELTArek.nev` as the company name).
#include <functional>
#include <string>
#include <vector>

#include "core/company/CegRegiszter.h"
#include "core/dialogs/SearchList.h"
#include "ui/Form.h"

class TPELTA : public ui::Form {
 public:
  TPELTA();

  bool ok = false;          // the window was closed by entering a company
  int listapoz = -1;        // list position shown in the editors
  std::string kereso;       // text typed so far by the incremental search

  // Closing without any chosen company asks whether to leave the program; on Yes this runs (the
  // start-up connects it to removing the run marker and ending the program).
  std::function<void()> ProgramKilepes;

  ui::Label Fejsor{*this, "Fejsor"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label Cegszam{*this, "Cegszam"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Edit ECegnev{*this, "ECegnev"};
  ui::Edit EIrsz{*this, "EIrsz"};
  ui::Edit EVaros{*this, "EVaros"};
  ui::Edit Ecim{*this, "Ecim"};
  ui::Edit EADOSZ{*this, "EADOSZ"};
  ui::ComboBox CBstatus{*this, "CBstatus"};
  ui::Edit Ealkonyvtar{*this, "Ealkonyvtar"};
  ui::Button BelepoGomb{*this, "BelepoGomb", "&Belépés a cégbe"};
  ui::Button HozzaadasGomb{*this, "HozzaadasGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosítás"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Törlés"};
  ui::Button FelGomb{*this, "FelGomb", "&Felmozgat"};
  ui::Button Legomb{*this, "Legomb", "&Lemozgat"};
  ui::Button RendezesGomb{*this, "RendezesGomb", "&Rendezés"};
  ui::Button SegitsegGomb{*this, "SegitsegGomb", "&Segítség"};

  // Reads record `sorszam` of the register into `rek` when the register has it.
  void PELTAinput(int sorszam, PELTAtype& rek);

  void FormActivate();
  void FormCloseQuery(bool& canClose);
  void FormKeyDown(int& key, ui::Shift shift);
  void CegValasztas();
  void CegListaBeolvasas();
  void ListaClick();
  void ListaKeyDown(int& key, ui::Shift shift);
  void ListaKeyPress(char& key);
  void BelepoGombClick();
  void HozzaadasGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void FelGombClick();
  void LegombClick();
  void RendezesGombClick();
  void SegitsegGombClick();
  void EADOSZEnter();
  void EADOSZExit();
  void EalkonyvtarEnter();
  void EalkonyvtarExit();
  void CBstatusChange();
  void IrszKeyPress(char& key);

 private:
  CegAdatok Szerkesztett() const;
  bool MeglevoCegetMutat();
  void Kijeloles(int sor);
  void Mozgatas(int irany);
  void KonyvtarJavaslatBeiras();
  std::string adoszBelepeskor_;
  SearchList search_{Lista, KeresoLabel, TajekLabel, kereso};
  std::string nyitottCeg_;
  // The folder name of each list line as the list was read: a line's company is found by it, a
  // colleague's move or deletion since puts another company at the line.
  std::vector<std::string> konyvtarak_;
  // The company shown in the editors as it was read: a change goes only over that.
  OlvasottRekord<PELTAtype> olvasott_;
  std::string Konyvtara(int sor) const;
};

#pragma once
// "Dolgozó lista nyomtatás": the simple and detailed employee lists with their filters.
#include <vector>

#include "masterdata/employees/DolgozoListaNyomtatas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TDLnyomtForm : public ui::Form {
 public:
  TDLnyomtForm();

  ui::RadioButton RBegyszeru{*this, "RBegyszeru", "&Egyszerű", 1};
  ui::RadioButton RBreszletes{*this, "RBreszletes", "&Részletes", 1};
  ui::RadioButton RBegyedi{*this, "RBegyedi", "Egyedi", 1};
  ui::CheckBox CBkilepett{*this, "CBkilepett", "Kilépetteket is"};
  ui::CheckBox CBcsakAktiv{*this, "CBcsakAktiv", "Csak aktív jogviszony"};
  ui::CheckBox CBegysz{*this, "CBegysz", "Egyszerűsített fogl. is"};
  ui::CheckBox CBcsokkent{*this, "CBcsokkent", "Csak csökkent munkaképességűek"};
  ui::CheckBox CButolsoErv{*this, "CButolsoErv", "Csak utolsó érvényes jogviszony"};
  ui::ComboBox CBjvFajt{*this, "CBjvFajt"};
  ui::Edit EIrsz{*this, "EIrsz"};
  ui::Edit EKezd{*this, "EKezd"};
  ui::Edit EVege{*this, "EVege"};
  ui::CheckBox CBnev{*this, "CBnev", "Születési név/Anyja neve"};
  ui::CheckBox CBallLak{*this, "CBallLak", "Címek"};
  ui::CheckBox CBbank{*this, "CBbank", "Bankszámla"};
  ui::CheckBox CBonyp{*this, "CBonyp", "Önk. nyugd.p."};
  ui::CheckBox CBmnyp{*this, "CBmnyp", "Nyugd.pénztár"};
  ui::CheckBox CBbrutto{*this, "CBbrutto", "Bruttó fizetés"};
  ui::CheckBox CBgyermek{*this, "CBgyermek", "Gyermekek"};
  ui::CheckBox CBmunkahely{*this, "CBmunkahely", "Munkavégzés"};
  ui::CheckBox CBszul{*this, "CBszul", "Születési adatok"};
  ui::CheckBox CBstatusz{*this, "CBstatusz", "Státusz"};
  ui::CheckBox CBepenzt{*this, "CBepenzt", "Egészség pénzt."};
  ui::CheckBox CBiskvegz{*this, "CBiskvegz", "Iskolai végzettség"};
  ui::CheckBox CBcskmkp{*this, "CBcskmkp", "Csökkent munkaképesség adatai"};
  ui::Button MindetGomb{*this, "MindetGomb", "&Mindet jelöl"};
  ui::Button SemmitGomb{*this, "SemmitGomb", "&Semmi jelölés"};
  ui::Label CsikLabel{*this, "CsikLabel", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtat"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RBreszletesClick();
  void EKezdChange();
  void NyomtatGombClick();
  void MindetGombClick();
  void SemmitGombClick();
  void MegseGombClick();
  // The options of the window as the list reads them.
  DolgozoListaOpciok Opciok() const;

 private:
  std::vector<ui::CheckBox*> Blokkok();
};

// Prints the list of `o` into the print file: the job entries' local copy is refreshed and
// sorted first. The preview is left to the caller.
void DolgozoListaKeszites(DolgozoListaOpciok o);

#pragma once
// "Dolgozó lista nyomtatás": the simple and detailed employee lists with their filters.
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
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtat"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RBreszletesClick();
  void EKezdChange();
  void NyomtatGombClick();
  void MegseGombClick();
  // The options of the window as the list reads them.
  DolgozoListaOpciok Opciok() const;
};

// Prints the list of `o` into the print file: the job entries' local copy is refreshed and
// sorted first. The preview is left to the caller.
void DolgozoListaKeszites(DolgozoListaOpciok o);

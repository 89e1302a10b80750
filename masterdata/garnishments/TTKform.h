#pragma once
// The garnishments of the employee in `DOLGOZOKrek`, in the order the payroll deducts them, with
// adding, changing, deleting, moving, splitting and the stored deductions. The caller puts the
// employee into `DOLGOZOKrek` before it shows the window.
#include <string>
#include <vector>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/TListaForm.h"

class TTKform : public TListaForm {
 public:
  TTKform();

  int listapoz = 0;

  ui::Label Label1{*this, "Label1"};
  TExtListBox Lista{*this, "Lista"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button SorrendFel{*this, "SorrendFel", "Előbbre"};
  ui::Button SorrendLe{*this, "SorrendLe", "Hátrébb"};
  ui::Button BontasGomb{*this, "BontasGomb", "&Letiltás megbontása többfelé"};
  ui::Button ReszletekGomb{*this, "ReszletekGomb", "Tárolt &részletek megtekintése"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void TKlistaFeltoltes();
  void ListaClick();
  void ListaKeyPress(char& key);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void SorrendFelClick();
  void SorrendLeClick();
  void BontasGombClick();
  void ReszletekGombClick();

 private:
  // Reads the garnishment of the selected line into `TARTKOTrek`, found again by its decision
  // number; its record number, -1 when none is selected or it is gone (the latter is told).
  int64_t KijeloltBetoltes();
  // Swaps the selected garnishment with the one before (-1) or after (+1) it.
  void Csere(int irany);
  std::vector<std::string> hatszok_;  // the decision number of each line
};

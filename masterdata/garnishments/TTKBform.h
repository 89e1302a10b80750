#pragma once
// "Tartási kötelezettségek megbontása": the splits of the garnishment in `TARTKOTrek` between
// its beneficiaries, fixed amounts first, then percentages.
#include <cstdint>
#include <vector>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/TListaForm.h"

class TTKBform : public TListaForm {
 public:
  TTKBform();

  int listapoz = 0;

  ui::Label Label1{*this, "Label1"};
  TExtListBox Lista{*this, "Lista"};
  ui::Label OsszegLabel{*this, "OsszegLabel"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void ListaBetoltes();
  void ListaKeyPress(char& key);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();

 private:
  std::vector<int32_t> bsszek_;  // the split number of each line
};

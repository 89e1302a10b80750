#pragma once
// "Jogviszonyok kezelése": the relationships of the employee in `DOLGOZOKrek`, with adding,
// changing, copying and deleting them, and the door to their stored time data. The caller puts
// the employee into `DOLGOZOKrek` before it shows the window.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/TListaForm.h"

// The job-entry editor of a new relationship: shown with `JOGVMUNKrek` prepared (serial 1, the
// relationship's validity).
extern std::function<void()> JogviszonyMunkaSzerkesztes;

class TJVform : public TListaForm {
 public:
  TJVform();

  ui::Label Label1{*this, "Label1"};
  TExtListBox Lista{*this, "Lista"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button JVmasolasGomb{*this, "JVmasolasGomb", "&Jogviszony másolás"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button FoglGomb{*this, "FoglGomb", "Tárolt &időadatok"};
  ui::Button KiegAdatGomb{*this, "KiegAdatGomb", "Jogviszony &kiegészítő adatok és bértábla"};
  ui::Button TobbesListaGomb{*this, "TobbesListaGomb", "Jogviszonyhoz tartozó többes foglalkoztatói lista"};
  ui::Button SegitsegGomb{*this, "SegitsegGomb", "&Segítség"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void ListaBetoltes();
  void ListaClick();
  void ListaKeyPress(char& key);
  void HozzaadGombClick();
  void ModositGombClick();
  void JVmasolasGombClick();
  void TorlesGombClick();
  void FoglGombClick();
  void KiegAdatGombClick();
  void TobbesListaGombClick();
  void SegitsegGombClick();
  void BezarasGombClick();

 private:
  // Reads the relationship of the selected line into `JOGVISZrek`, found again by its key when
  // the file has moved since the list was read; its record number, -1 when there is none.
  int64_t KijeloltBetoltes();
  std::vector<int32_t> jvsszek_;  // the relationship number of each line
  bool betoltes_ = false;
  int poz_ = 0;  // a refill always starts on the first relationship
};

#pragma once
// "Jogviszony munkavégzésre vonatkozó adatai": the job entries of the relationship in
// `JOGVISZrek` (employee in `DOLGOZOKrek`), with adding, changing and deleting them and the door
// to the entry's standing wage items.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/dialogs/ExtListBox.h"
#include "ui/Form.h"

// Opens the standing wage items of the entry in `JOGVMUNKrek` of the relationship in
// `JOGVISZrek` for editing. Connected by the wage items' own window; unset, the button stays
// disabled.
extern std::function<void()> JogviszonyBertablaMegnyitas;

class TJVMform : public ui::Form {
 public:
  TJVMform();

  bool ok = false;  // callers set it true to open the list for editing

  ui::Label Label1{*this, "Label1"};
  TExtListBox Lista{*this, "Lista"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button BertablaGomb{*this, "BertablaGomb", "&Bértábla megnyitása"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Be&zárás"};

  void FormCreate();
  void FormActivate();
  void ListaBetoltes();
  void ListaClick();
  void ListaKeyPress(char& key);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void BertablaGombClick();
  void BezarasGombClick();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  // Reads the entry of the selected line into `JOGVMUNKrek`, found again by its key when the
  // file has moved; its record number, -1 when it is gone.
  int64_t KijeloltBetoltes();
  int lpoz = -1;
  std::vector<int32_t> sorszamok_;  // the entry serial of each line
};

#pragma once
// "Munkaszámok kezelése": the year's work numbers, for editing (`ok` true when shown) or for
// choosing one (`ok` false; true again when one was chosen, then in `MSZAMOKrek`).
#include "core/dialogs/TListaForm.h"

class TMunkaSZform : public TListaForm {
 public:
  TMunkaSZform();

  bool ok = true;

  ui::Label Label1{*this, "Label1"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::CheckBox CBrendezett{*this, "CBrendezett", "Rendezett lista"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button KivalasztGomb{*this, "KivalasztGomb", "&Kiválaszt"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void ListaFeltoltes();
  void ListaClick();
  void ListaDblClick();
  void ListaKeyPress(char& key);
  void CBrendezettClick();
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void KivalasztGombClick();
  void BezarasGombClick();

 private:
  // Reads the record of the selected line into `MSZAMOKrek`; its number, -1 without one.
  int64_t KijeloltOlvasas();
  // The same, telling a work number deleted meanwhile and reading the list again.
  int64_t KijeloltBetoltes();
  int poz_ = -1;
};

#pragma once
// "FEOR kódok": the occupation code cross table, searched by typing. As a chooser it hands on the
// chosen row's current code and name in `eredmeny`; "Tábla olvasás" imports further current
// codes from "FEORKONV.TXT" of the program folder.
#include <string>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/SearchList.h"
#include "ui/Form.h"

class TFEORform : public ui::Form {
 public:
  TFEORform();

  // After "Kiválaszt": the current code (8), a blank and the current name (40); else empty.
  std::string eredmeny;
  int ListaPoz = -1;    // the row last found by the search
  std::string kereso;   // the search text typed so far

  ui::Label Label1{*this, "Label1"};
  TExtListBox Lista{*this, "Lista"};
  ui::Label Label2{*this, "Label2"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Button KivalasztGomb{*this, "KivalasztGomb", "Kiválaszt"};
  ui::Button TablaLetrehozGomb{*this, "TablaLetrehozGomb", "Tábla olvasás"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void ListaBetoltes();
  void PozicioFriss();
  void KivalasztGombClick();
  void BezarasGombClick();
  void ListaKeyPress(char& key);
  void ListaKeyDown(int& key, ui::Shift shift);
  void TablaLetrehoz();
  void TablaLetrehozGombClick();

 private:
  SearchList search_{Lista, KeresoLabel, TajekLabel, kereso};
};

// Shows the table as a chooser; the chosen code and name (see `eredmeny`), or empty.
std::string FeorValasztas();

#pragma once
// "Választás": pick one line of a list, with incremental search. The window keeps the last line
// clicked or found between showings, so the next list of at least that length opens there.
#include <string>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/SearchList.h"
#include "ui/Form.h"

class TValasztoForm : public ui::Form {
 public:
  TValasztoForm();

  bool ok = false;        // a line was chosen
  std::string valasz;     // the chosen line without trailing blanks
  int ListaPoz = -1;      // the last line clicked or found
  std::string kereso;     // the search text typed so far

  ui::Label Fejsor{*this, "Fejsor"};
  TExtListBox Lista{*this, "Lista"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  // Shows the window when the list has lines; an empty list chooses nothing. Returns `ok`.
  bool Valasztas();

  void FormActivate();
  void FormClose();
  void ListaClick();
  void ListaKeyDown(int& key, ui::Shift shift);
  void ListaKeyPress(char& key);
  void RendbenGombClick();
  void MegseGombClick();

 private:
  SearchList search_{Lista, KeresoLabel, TajekLabel, kereso};
};

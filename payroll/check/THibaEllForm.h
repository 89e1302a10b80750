#pragma once
// "Hiba ellenőrzés": the monthly data check. Opened from the main menu and, before they go on,
// by the transfer summary, the return export and the monthly closing: those may set `CBhonap`
// first and read `ok` afterwards (true when the last run found no error or repaired every one).
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/CheckListBox.h"
#include "ui/Form.h"

class THibaEllForm : public ui::Form {
 public:
  THibaEllForm();

  bool ok = false;

  ui::Label LIdoszak{*this, "LIdoszak", "Időszak"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Label Fejsor{*this, "Fejsor"};
  ui::CheckListBox Lista{*this, "Lista"};
  ui::CheckBox CBauto{*this, "CBauto", "Automatikus hibajavítás"};
  ui::Label LFolyamat{*this, "LFolyamat", "Folyamatban"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button Button1{*this, "Button1", "&Mindenkit jelöl"};
  ui::Button Button2{*this, "Button2", "&Senkit nem jelöl"};
  ui::Button EllenorzesGomb{*this, "EllenorzesGomb", "&Ellenőrzés"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void FormClose();
  void ListaBetoltes();
  void Button1Click();
  void Button2Click();
  void EllenorzesGombClick();
  void BezarasGombClick();

 private:
  std::vector<std::pair<int32_t, int32_t>> kulcsok_;  // each line's relationship (ssz, jvssz)
};

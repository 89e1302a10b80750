#pragma once
// "Havi utalás adatok": the revision and the amount transferred of one register line in the
// month chosen in the register window. The line is in `UTALrek`, its record number in `pozicio`.
#include <cstdint>

#include "core/files/RekordMuveletek.h"
#include "payout/Rekordok.h"
#include "ui/Form.h"

class THTUlapForm : public ui::Form {
 public:
  THTUlapForm();

  int64_t pozicio = -1;

  ui::Edit Ekod{*this, "Ekod"};
  ui::Edit Enev{*this, "Enev"};
  ui::Edit Ebank{*this, "Ebank"};
  ui::Edit Eutalt{*this, "Eutalt"};
  ui::Label Label1{*this, "Label1", "eFt"};
  ui::Edit Eonrev{*this, "Eonrev"};
  ui::Label Label2{*this, "Label2", "eFt"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "Rögzítés"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Mégse"};

  void FormActivate();
  void EonrevChange();
  void FormKeyDown(int& key, ui::Shift shift);
  void RogzitesGombClick();

 private:
  OlvasottRekord<UTALtype> olvasott_;  // the line as the window showed it
};

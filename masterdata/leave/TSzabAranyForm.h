#pragma once
// "Arányosítás": the share of a yearly leave that falls on the days the current relationship
// (`JOGVISZrek`) works within the data year. `ok` tells whether it was closed with "&Rendben".
#include "ui/Form.h"

class TSzabAranyForm : public ui::Form {
 public:
  TSzabAranyForm();

  bool ok = false;

  ui::Label LEvesNap{*this, "LEvesNap", "Éves szabadság napjai (teljes évre járó)"};
  ui::Edit EEvesNap{*this, "EEvesNap"};
  ui::Label LMunkaban{*this, "LMunkaban", "Munkában töltött"};
  ui::Edit EBelep{*this, "EBelep"};
  ui::Edit EKilep{*this, "EKilep"};
  ui::Label LHanyNap{*this, "LHanyNap", "Munkában töltött napok száma"};
  ui::Edit EHanyNap{*this, "EHanyNap"};
  ui::Label LArany{*this, "LArany", "Arányszám"};
  ui::Edit EArany{*this, "EArany"};
  ui::Label LIdoaranyos{*this, "LIdoaranyos", "Időarányos rész"};
  ui::Edit EIdoaranyos{*this, "EIdoaranyos"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void Szamol();
  void EEvesNapChange();
  void EBelepEnter();
  void RendbenGombClick();
  void BezarasGombClick();
};

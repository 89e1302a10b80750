#pragma once
// "Részletes munkaidő adatok": the place of the door-entry system's working-time records.
#include "ui/Form.h"

class TRMIform : public ui::Form {
 public:
  TRMIform();
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};
  void BezarasGombClick();
};

#pragma once
// "Rendkívüli ajánlatunk!": the dated notice shown at start-up until its end date or until the
// operator lets it go.
#include <vector>

#include "maintenance/backup/MentesEmlekezteto.h"
#include "ui/Form.h"

class TAkciosForm : public ui::Form {
 public:
  TAkciosForm();

  ui::Label LCim{*this, "LCim"};
  ui::Memo MSzoveg{*this, "MSzoveg"};
  ui::Edit EHatravan{*this, "EHatravan"};
  ui::Button MegnezemGomb{*this, "MegnezemGomb", "Megnézem az interneten"};
  ui::Button KesobbGomb{*this, "KesobbGomb", "Később megnézem"};
  ui::Button HagyjukGomb{*this, "HagyjukGomb", "Hagyom veszni a lehetőséget"};

  void FormActivate();
  void MegnezemGombClick();
  void KesobbGombClick();
  void HagyjukGombClick();

 private:
  Akcio akcio_;
};

// Shows the notice when it is due (called by the main window at start-up).
void AkcioMegjelenites();

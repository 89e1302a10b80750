#pragma once
// "Figyelmeztetés": asks for a fresh backup when the company's last one is missing or old.
#include "ui/Form.h"

class TMentFigyForm : public ui::Form {
 public:
  TMentFigyForm();

  ui::Label Label1{*this, "Label1", "Tisztelt Partnerünk!"};
  ui::Label Label3{*this, "Label3", "Ön legutóbb"};
  ui::Label MikoriLabel{*this, "MikoriLabel"};
  ui::Label Label2{*this, "Label2", "időpontban készített biztonsági mentést!"};
  ui::Label Label4{*this, "Label4", "Kérjük, készítsen frisset az alábbi gomb megnyomásával"};
  ui::Button MentesGomb{*this, "MentesGomb", "Mentés"};
  ui::Button KilepesGomb{*this, "KilepesGomb", "Kilépés"};

  static bool NemOK();
  static std::string FileDatum();
  void FormActivate();
  void MentesGombClick();
  void KilepesGombClick();
};

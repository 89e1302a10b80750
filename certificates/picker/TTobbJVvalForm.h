#pragma once
// "Nyomtatás egy vagy több jogviszonyra": the relationships of the company year, any number of
// them ticked, and one yearly paper per ticked relationship in one print job. The window's `mit`
// chooses the paper; the papers built so far are the leave record card (2), the pension data
// sheet (3), the NY29 declaration (4), the certificate of the contributions deducted (5) and the
// table of regular and irregular gross income (6).
#include <string>
#include <vector>

#include "core/dialogs/SearchList.h"
#include "masterdata/Rekordok.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

// Whether the paper of mode `mit` is built (the menu offers only those).
bool TobbJVmodKesz(int mit);

class TTobbJVvalForm : public ui::Form {
 public:
  TTobbJVvalForm();

  int mit = 0;
  std::string kereso;   // the type-ahead search text; empty when none

  ui::Label Label1{*this, "Label1", "SSz. JV Dolgozó neve               Belépés    Kilépés   Munkakör"};
  ui::CheckListBox JVlista{*this, "JVlista"};
  ui::Label JVlabel{*this, "JVlabel", ""};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Button MindenGomb{*this, "MindenGomb", "&Mindenkit jelöl"};
  ui::Button SenkitGomb{*this, "SenkitGomb", "&Senkit sem jelöl"};
  ui::Label LEkelt{*this, "LEkelt", "Nyomtatás dátuma"};
  ui::Edit Ekelt{*this, "Ekelt"};
  ui::CheckBox CBosszevont{*this, "CBosszevont", "Összevont igazolás"};
  ui::CheckBox CBmunkaltatoit{*this, "CBmunkaltatoit", "Munkáltatóit is"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void JVlistaClick();
  void MindenGombClick();
  void SenkitGombClick();
  void RendbenGombClick();
  void CBosszevontClick();

 private:
  void JVListaBetoltes();
  bool Alkalmazottankent() const { return mit == 5 && CBosszevont.Checked; }
  // The records of the lines, in file order. Each line carries the position of its record as
  // its item data rather than having it read back from its text, so that long employee or
  // relationship numbers pick the right record.
  std::vector<JVtype> jogviszonyok_;
  std::vector<DOLGOZOKtype> dolgozok_;
  SearchList search_{JVlista, KeresoLabel, TajekLabel, kereso};
};

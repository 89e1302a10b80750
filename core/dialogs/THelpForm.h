#pragma once
// "Segítség": shows a text file of the program folder (help texts, the message wall, the update
// notice). A missing file is not an error: a fallback text with the maker's contacts is shown.
#include <string>

#include "ui/Form.h"

class THelpForm : public ui::Form {
 public:
  THelpForm();

  std::string helpfilenev;   // file name relative to the program folder

  ui::Memo Lista{*this, "Lista"};
  ui::Label Label1{*this, "Label1", "Kérjük, olvassa el, fontos információk!"};
  ui::CheckBox CBtorolheto{*this, "CBtorolheto", "&Ne jelenjen meg többé ez az üzenet, törölhető."};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  // Shows `fajl` under `cim` (the default caption when empty); with `torolheto` the operator may
  // tick that the message can go. Afterwards the caption and the check box are put back.
  // Returns whether the box was ticked.
  bool Megjelenites(const std::string& fajl, const std::string& cim = {}, bool torolheto = false);

  void FormActivate();
  void BezarasGombClick();

 private:
  void SzovegBetoltes();
};

#pragma once
// "Foglalkoztatási naptár": the yearly working-time calendar of the ticked relationships, drawn
// straight on the printer chosen in the printer setup dialog, one page each.
#include <string>
#include <vector>

#include "certificates/common/KijeloltJogviszony.h"

#include "core/dialogs/SearchList.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TFoglNaptForm : public ui::Form {
 public:
  TFoglNaptForm();

  std::string kereso;   // the type-ahead search text
  int jvpozi = -1;      // the line selected last; -1 when none

  ui::Label Label1{*this, "Label1", "SSz. JV Dolgozó neve               Belépés    Kilépés   Utolsó munkakör"};
  ui::CheckListBox JVlista{*this, "JVlista"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Label JVlabel{*this, "JVlabel", ""};
  ui::Button MindenGomb{*this, "MindenGomb", "&Mindenkit jelöl"};
  ui::Button SenkitGomb{*this, "SenkitGomb", "&Senkit sem jelöl"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtatás"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void FormClose();
  void JVlistaBetoltes();
  void JVlistaClick();
  void NyomtatGombClick();

 private:
  // The relationship each line stands for; a line's data is its place here.
  std::vector<KijeloltJogviszony> sorok_;
  SearchList search_{JVlista, KeresoLabel, TajekLabel, kereso};
};

#pragma once
// "Jelenléti ív nyomtatás": blank attendance sheets of a month for the ticked relationships,
// optionally only those of one workplace postcode, in one print job.
#include <string>
#include <vector>

#include "certificates/attendance/JelenletiIv.h"
#include "core/dialogs/SearchList.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TJelNyForm : public ui::Form {
 public:
  TJelNyForm();

  std::string kereso;   // the type-ahead search text
  int JVpozi = -1;      // the line selected last; -1 when none

  ui::Label LHonap{*this, "LHonap", "Hónap"};
  ui::ComboBox CBHonap{*this, "CBHonap"};
  ui::Label LMHirsz{*this, "LMHirsz", "Munkahely irányító szám"};
  ui::Edit EMHirsz{*this, "EMHirsz"};
  ui::CheckBox CBalairas{*this, "CBalairas", "Aláírás nyomtatása"};
  ui::CheckBox CBnapOssz{*this, "CBnapOssz", "Összesítő adatok nyomtatása"};
  ui::CheckBox CBnapNev{*this, "CBnapNev", "Nap nevek nyomtatása"};
  ui::Label Label1{*this, "Label1", "SSz. Dolgozó neve               Belépés    Kilépés   Munkakör"};
  ui::CheckListBox JVlista{*this, "JVlista"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Label JVlabel{*this, "JVlabel", ""};
  ui::Button MindenGomb{*this, "MindenGomb", "&Mindenkit jelöl"};
  ui::Button SenkitGomb{*this, "SenkitGomb", "&Senkit sem jelöl"};
  ui::Label LCsik{*this, "LCsik", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void FormClose();
  void JVlistaBetoltes();
  void JVlistaClick();
  void CBalairasClick();
  void RendbenGombClick();

 private:
  // The relationship each line stands for; a line's data is its place here.
  std::vector<KijeloltJogviszony> sorok_;
  int Honap() const { return CBHonap.ItemIndex < 0 ? 0 : CBHonap.ItemIndex; }
  SearchList search_{JVlista, KeresoLabel, TajekLabel, kereso};
};

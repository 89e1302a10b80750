#pragma once
// "Tartási kötelezettségek részletes adatai": the garnishment movements of the recorded
// calculations, by employee and month; read only.
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"

class TTKDBform : public ui::Form {
 public:
  TTKDBform();

  int pozicio = -1;  // the line last clicked; none when created

  ui::Label LSsz{*this, "LSsz", "Dolgozó"};
  ui::Edit ESsz{*this, "ESsz"};
  ui::Label LHonap{*this, "LHonap", "Hónap"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Label Fejsor{*this, "Fejsor"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void ESszKeyPress(char& key);
  void CBhonapKeyPress(char& key);
  void ListaClick();
  void ListaBetoltes();
  void BezarasGombClick();

 private:
  void TetelKiiras();
  std::string dolgozok_;  // the refreshed local copy of the year's employees
};

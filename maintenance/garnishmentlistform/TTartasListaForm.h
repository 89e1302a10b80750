#pragma once
// The garnishment lists of the recorded calculations: the movements ("Tartási kötelezettségek
// részletes adatai") and, on a development installation, their splits by beneficiary. Both are
// filtered by employee and month; only a development installation shows the delete button.
#include <string>
#include <vector>

#include "maintenance/garnishmentlist/TartasMozgasLista.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TTartasListaForm : public ui::Form {
 public:
  int pozicio = -1;  // the line last clicked; none when created

  ui::Label LSsz{*this, "LSsz", "Dolgozó"};
  ui::Edit ESsz{*this, "ESsz"};
  ui::Label LHonap{*this, "LHonap", "Hónap"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Label Fejsor{*this, "Fejsor"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Törlés"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void ESszKeyPress(char& key);
  void CBhonapKeyPress(char& key);
  void ListaClick();
  void ListaBetoltes();
  void TorlesGombClick();
  void BezarasGombClick();

 protected:
  TTartasListaForm(const std::string& name, const std::string& caption, const std::string& fejsor);
  // The lines for the filter, remembering the records they show.
  virtual std::vector<std::string> Sorok(const TartasMozgasSzuro& sz, const std::string& dolgozok) = 0;
  // Removes the record of line `sor`; false when it had gone in the meantime.
  virtual bool Torles(int sor) = 0;

 private:
  void TetelKiiras();
  std::string dolgozok_;  // the refreshed local copy of the year's employees
};

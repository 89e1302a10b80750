#pragma once
// The database refresh window "Adatbázisok frissítése" and the work it runs: the company's
// wage-item list rebuilt from the central one, optionally the catalogue's settings carried into
// the relationships' standing items, the reference files copied, new central posting rules added.
#include <string>

#include "masterdata/wageitems/JogcimlistaFrissites.h"
#include "ui/Controls.h"
#include "ui/Form.h"

// Adds the central posting rules the company's file lacks.
void UjKONTtetelek();
// Copies the reference files (every one with `mindet`, otherwise the newer ones when W holds
// another version's files) and then adds the new posting rules.
void AdatFileFrissites(bool mindet);
// The whole refresh as the window's "Rendben" runs it.
void AdatbazisFrissites(bool mindet, bool ujlista, bool jogcimFriss);

class TAutoFrisForm : public ui::Form {
 public:
  TAutoFrisForm();

  ui::Label VerzioKiiras{*this, "VerzioKiiras"};
  ui::Edit EfileNev{*this, "EfileNev"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::GroupBox GBmod{*this, "GBmod", "Frissítés módja"};
  ui::RadioButton RBfriss{*this, "RBfriss", "Csak frissítés"};
  ui::RadioButton RBmindet{*this, "RBmindet", "Minden fájl másolása"};
  ui::GroupBox GBbertablak{*this, "GBbertablak", "Bértáblák"};
  ui::CheckBox CBjogcimFriss{*this, "CBjogcimFriss", "Jogcímek frissítése a bértáblákban"};
  ui::GroupBox GBalaplista{*this, "GBalaplista", "Alap jogcímlista"};
  ui::CheckBox CBujlista{*this, "CBujlista", "Céges alaplista újratöltése"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void FormClose();
  void CBjogcimFrissClick();
  void CBujlistaClick();
  void RendbenGombClick();
  void MegseGombClick();
};

// The refresh run by itself after the first start of a network installation: the window shows
// without waiting, copies every file, and stays open for the user to close.
void AutoFrisAutomatikus();
// The refresh offered when the company's data are older than the program.
void AutoFrisFelajanlas();
// The menu's manual refresh: the reference files are copied again on the next run.
void AdattablakFrissitese();

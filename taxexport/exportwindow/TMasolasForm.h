#pragma once
// "Másolás másik cégbe": a setting of the current company copied to companies ticked in the
// register: the export folder of the returns (`mit` 2, from the export window) or the posting
// rules (`mit` 1, from the posting-rule window). Only companies the operator may enter are listed,
// and each is checked again as it is written; every copy is logged. The current company never
// receives a copy.
#include <functional>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TMasolasForm : public ui::Form {
 public:
  TMasolasForm();

  int mit = 0;                 // 1 posting rules, 2 export folder; anything else copies nothing
  std::string exportUtvonal;   // the export window's folder text, for `mit` 2

  ui::Label Fejsor{*this, "Fejsor", "Könyvtár Cég neve"};
  ui::CheckListBox Lista{*this, "Lista"};
  ui::Button MasolasGomb{*this, "MasolasGomb", "&Másolás a kijelölt cég(ek)be"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};
  ui::Button MindenGomb{*this, "MindenGomb", "Minden cég"};
  ui::Button EgySemGomb{*this, "EgySemGomb", "Egy sem"};

  void FormActivate();
  void MasolasGombClick();
  void MindenGombClick();
  void EgySemGombClick();
  void BezarasGombClick();

 private:
  std::vector<PELTAtype> cegek_;
};

// The copy of the posting rules into the company of folder `konyvt`, connected at start-up by
// the program (the rules belong to the pay-out subsystem). Returns the number of rules the company
// holds afterwards, or -1 when it was skipped (its year folder is missing and was not created).
extern std::function<int(const std::string& konyvt)> KontirSzabalyMasolas;

// Writes the export folder (with its closing separator) as the only line of "ABEVUTV.TXT" in the
// company's sub-folder of the program folder; false when that file cannot be written.
bool ExportUtvonalTarolas(const std::string& konyvt, const std::string& utvonal);
// The folder text ending in its separator: "/" here, "\" for a Windows folder (the form filler
// may run on a Windows computer that reads the list files).
std::string PerjelVeggel(const std::string& utvonal);

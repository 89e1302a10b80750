#pragma once
// "Használati napló": the usage log window. It lists the working month's entries through the
// filters and prints them; the entries themselves are written by HNiras (core/HasznalatiNaplo.h),
// which every part of the program calls directly.
#include <string>

#include "core/dialogs/ExtListBox.h"
#include "core/company/HasznalatiNaplo.h"
#include "ui/Form.h"

class THNform : public ui::Form {
 public:
  THNform();

  ui::Edit EuserSsz{*this, "EuserSsz"};
  ui::Edit EKezd{*this, "EKezd"};
  ui::Edit EVege{*this, "EVege"};
  ui::Edit Eszoveg{*this, "Eszoveg"};
  ui::Label Fejsor{*this, "Fejsor"};
  TExtListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "Nyomtatás"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  // Appends a usage-log entry (the same as the free function HNiras).
  void HNiras(const std::string& mit);
  // The window's filters as typed.
  HNszuro Szuro() const;

  void FormActivate();
  void ListaBetoltes();
  void SzuroKeyDown(int& key, ui::Shift shift);
  void SzovegKeyPress(char& key);
  void NyomtatGombClick();
  void BezarasGombClick();

 private:
  bool SzuroEllenorzes();
  void CsikAllitas(int szazalek);
};

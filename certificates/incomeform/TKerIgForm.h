#pragma once
// "Kereseti igazolás": the earnings certificate of the relationship the chooser left loaded.
#include <optional>
#include <string>

#include "certificates/income/KeresetiIgazolas.h"
#include "ui/Form.h"

class TKerIgForm : public ui::Form {
 public:
  TKerIgForm();

  ui::Edit Edit3{*this, "Edit3"};
  ui::Edit ENev{*this, "ENev"};
  ui::ComboBox CBfajta{*this, "CBfajta"};
  ui::Edit Edit1{*this, "Edit1"};
  ui::CheckBox CheckBox3{*this, "CheckBox3", "Van levonás"};
  ui::Label LOka{*this, "LOka", "Oka"};
  ui::Edit Edit4{*this, "Edit4"};
  ui::Label LOsszege{*this, "LOsszege", "Összege"};
  ui::Edit Edit2{*this, "Edit2"};
  ui::Label LMeddig{*this, "LMeddig", "Meddig"};
  ui::Edit MaskEdit1{*this, "MaskEdit1"};
  ui::CheckBox CheckBox1{*this, "CheckBox1", "Közalkalmazott vagy köztisztviselő"};
  ui::CheckBox CheckBox2{*this, "CheckBox2", "Cég nem áll csődeljárás alatt"};
  ui::CheckBox CBegyedi{*this, "CBegyedi", "Egyedi számfejtések figyelembevétele"};
  ui::CheckBox CBreszletes{*this, "CBreszletes", "Havi részletezéssel"};
  ui::CheckBox CBoraszam{*this, "CBoraszam", "Heti óraszám nyomtatása"};
  ui::CheckBox CBegyeblevonasis{*this, "CBegyeblevonasis", "\"Egyéb levonást\" is vegye le a nettóból"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void Edit3Exit();
  void Edit3KeyPress(char& key);
  void CheckBox3Click();
  void RendbenGombClick();

 private:
  // The print date, or a message and nothing when it is no date.
  bool DatumRendben();
  KerIgOpciok Opciok() const;
  Szemely szemely_;
  std::optional<HaviEredmenyek> eredmenyek_;
  std::string szamolt_;   // the average as last worked out and shown
  void AtlagFrissites();
};

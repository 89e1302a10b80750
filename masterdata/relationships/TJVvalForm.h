#pragma once
// "Jogviszony választása": the chooser of one relationship of the company year, or of one
// employee's, with a type-ahead search. It reopens on the line chosen last.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/SearchList.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "ui/Form.h"

class TJVvalForm : public ui::Form {
 public:
  TJVvalForm();

  bool ok = false;
  int32_t szures = 0;  // 0: every relationship; else only those of this employee
  std::string kereso;
  // The choice of the last showing, when there was one.
  std::optional<ValasztottJogviszony> valasztott;

  ui::Label Label1{*this, "Label1"};
  TExtListBox JVlista{*this, "JVlista"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Kiválaszt"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void FormClose();
  void JVlistaBetoltes();
  void JVlistaClick();
  void JVlistaKeyPress(char& key);
  void JVlistaKeyDown(int& key, ui::Shift shift);
  void RendbenGombClick();
  void MegseGombClick();

 private:
  int jvpozi_ = -1;
  std::vector<JogviszonyListaTetel> tetelek_;  // each line's relationship, by the line's place
  SearchList search_{JVlista, KeresoLabel, TajekLabel, kereso};
};

// The chooser's one entry point: shows it over every relationship (`szures` 0) or over those
// of employee `szures`, and gives the choice, or nothing when the operator chose none.
std::optional<ValasztottJogviszony> JogviszonyValasztasa(int32_t szures);

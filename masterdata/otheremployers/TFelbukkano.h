#pragma once
// "Kérem válasszon az alábbi lehetőségek közül": the pop-up chooser of one line of a list the
// caller fills, with a type-ahead search. Windows use it through FelbukkanoValasztas.
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/SearchList.h"
#include "ui/Form.h"

class TFelbukkano : public ui::Form {
 public:
  TFelbukkano();

  std::string eredmeny;  // the chosen line, at most 255 characters
  bool ok = false;
  int hanyadik = -1;     // the chosen line's position
  int fpozicio = -1;     // the line selected on opening; kept between showings

  ui::Label Fejsor{*this, "Fejsor"};
  ui::ListBox ListBox1{*this, "ListBox1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label3{*this, "Label3"};
  ui::Button KivalasztGomb{*this, "KivalasztGomb", "&Kiválaszt"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void ListBox1Click();
  void ListBox1DblClick();
  void ListBox1KeyPress(char& key);
  void ListBox1KeyDown(int& key, ui::Shift shift);
  void MegseGombClick();

 private:
  void Tajekoztato();
  std::string kereso_;
  SearchList search_{ListBox1, Label2, Label2, kereso_, {SearchMode::DigitsAtLineStart}};
};

// Shows `sorok` under the heading `fejsor`; the chosen line, or nothing when none was chosen.
std::optional<std::string> FelbukkanoValasztas(const std::string& fejsor, const std::vector<std::string>& sorok);

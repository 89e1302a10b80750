#pragma once
// A list box whose lines can be marked; marked lines are drawn in a font of their own. The mark
// is kept in the line's item data, so it travels with the line when lines come and go.
#include <string>

#include "ui/Controls.h"

class TExtListBox : public ui::ListBox {
 public:
  TExtListBox(ui::Form& f, std::string name) : ui::ListBox(f, std::move(name)) { ShowMarks = true; }
  // False outside the lines.
  bool GetMarked(int ind) const;
  // Ignored outside the lines.
  void SetMarked(int ind, bool value);
  const ui::Font& FontItem() const { return MarkedFont; }
  void SetFontItem(const ui::Font& f) { MarkedFont = f; }
};

#pragma once
// A list box whose lines carry a check box each, and whose lines can be greyed (their box
// cannot be changed). It is a ListBox to every backend that does not know check boxes, so the
// lines, the selection and the click events work the same; a backend that draws the boxes
// finds it with dynamic_cast<ui::CheckListBox*>.
//
// Check and grey states belong to line positions: a window that reloads the lines sets both
// for every line it adds.
#include <string>
#include <vector>

#include "ui/Controls.h"

namespace ui {

class CheckListBox : public ListBox {
 public:
  CheckListBox(Form& f, std::string name) : ListBox(f, std::move(name)) {}

  bool Checked(int i) const;
  void SetChecked(int i, bool on);
  bool ItemEnabled(int i) const;
  void SetItemEnabled(int i, bool on);
  // Empties the lines together with their check and grey states.
  void ClearLines();
  // Bumped by every change of a check or grey state, for backends that redraw on change.
  uint64_t StateRevision() const { return revision_; }

  // After the user changed a line's box; OnClick follows, as for any click on the line.
  std::function<void()> OnClickCheck;

 private:
  std::vector<bool> checked_;
  std::vector<bool> greyed_;
  uint64_t revision_ = 0;
};

namespace input {
// The user clicked the check box of line `index`: the line becomes the current one, its box
// changes unless the line is greyed, then OnClickCheck and OnClick run.
void ClickCheck(CheckListBox& l, int index);
}  // namespace input

namespace headless {
// A person clicks the check box of line `index` (the focus moves to the list first).
void ClickCheck(CheckListBox& l, int index);
}  // namespace headless

}  // namespace ui

/*
 * Check and grey marks sit in two vectors that grow on demand and read as false past their end, so
 * an untouched line is unchecked and enabled. headless::ClickCheck moves the focus and hands over
 * to input::ClickCheck, which flips the box and then fires the handlers.
 */
#include "ui/CheckListBox.h"

#include <stdexcept>

#include "ui/AktusNaplo.h"
#include "ui/Form.h"

namespace ui {
namespace {
bool At(const std::vector<bool>& v, int i) { return i >= 0 && static_cast<size_t>(i) < v.size() && v[static_cast<size_t>(i)]; }
void CheckPut(std::vector<bool>& v, int i, bool on) {
  if (i < 0) return;
  if (static_cast<size_t>(i) >= v.size()) v.resize(static_cast<size_t>(i) + 1, false);
  v[static_cast<size_t>(i)] = on;
}
}  // namespace

bool CheckListBox::Checked(int i) const { return At(checked_, i); }
void CheckListBox::SetChecked(int i, bool on) {
  CheckPut(checked_, i, on);
  ++revision_;
}
bool CheckListBox::ItemEnabled(int i) const { return !At(greyed_, i); }
void CheckListBox::SetItemEnabled(int i, bool on) {
  CheckPut(greyed_, i, !on);
  ++revision_;
}
void CheckListBox::ClearLines() {
  Items.Clear();
  checked_.clear();
  greyed_.clear();
  ItemIndex = -1;
  ++revision_;
}

namespace input {
void ClickCheck(CheckListBox& l, int index) {
  if (index < 0 || index >= l.Items.Count()) return;
  AktusKeret keret(l);
  Form& f = l.Owner();
  // Storing the old value again changes no mark but moves the revision, which a backend that
  // redraws on change looks at.
  if (!IrasSzabad(l)) {
    // The box goes back on the screen too: the tick was not taken.
    l.SetChecked(index, l.Checked(index));
    CurrentFormBackend().Sync(f);
    return;
  }
  l.ItemIndex = index;
  // A greyed line still becomes the current one, but no handler runs.
  if (!l.ItemEnabled(index)) return;
  l.SetChecked(index, !l.Checked(index));
  if (l.OnClickCheck) f.Fire(l.OnClickCheck);
  if (l.OnClick) f.Fire(l.OnClick);
}
}  // namespace input

namespace headless {
void ClickCheck(CheckListBox& l, int index) {
  if (!l.IsEnabled() || !l.IsVisible())
    throw std::logic_error("A(z) " + l.Name() + " vezérlő nem elérhető (tiltott vagy rejtett)");
  // When the focus cannot move, the click is dropped with nothing changed.
  if (l.Focusable() && !input::Focus(l)) return;
  input::ClickCheck(l, index);
}
}  // namespace headless

}  // namespace ui

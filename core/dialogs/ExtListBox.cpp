#include "core/dialogs/ExtListBox.h"

bool TExtListBox::GetMarked(int ind) const {
  if (ind < 0 || ind >= Items.Count()) return false;
  return Items.Data(ind) != 0;
}

void TExtListBox::SetMarked(int ind, bool value) {
  if (ind < 0 || ind >= Items.Count()) return;
  Items.SetData(ind, value ? 1 : 0);
}

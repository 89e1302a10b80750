#include "ui/FieldBinding.h"

namespace ui::binding {

std::string Padded(const std::string& text, int capacity) {
  std::string r = text.substr(0, static_cast<size_t>(capacity < 0 ? 0 : capacity));
  r.resize(static_cast<size_t>(capacity < 0 ? 0 : capacity), ' ');
  return r;
}

std::string Trimmed(const std::string& text, int capacity) {
  const size_t eleje = text.find_first_not_of(' ');
  if (eleje == std::string::npos) return {};
  const std::string t = text.substr(eleje, text.find_last_not_of(' ') - eleje + 1);
  return t.substr(0, static_cast<size_t>(capacity < 0 ? 0 : capacity));
}

std::string MaskShown(const std::string& stored, const std::string& editMask) {
  if (!stored.empty() || editMask.empty()) return stored;
  return mask::Empty(mask::Parse(editMask));
}

int ShownIndex(int64_t stored, const Strings& items) {
  return stored >= 0 && stored < items.Count() ? static_cast<int>(stored) : 0;
}

}  // namespace ui::binding

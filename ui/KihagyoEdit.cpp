#include "ui/KihagyoEdit.h"

namespace ui {

int KihagyottHelyekUtan(const Edit& e, std::string& latszo, int hely, char c) {
  const auto* k = dynamic_cast<const KihagyoEdit*>(&e);
  if (!k || !k->Kihagyott) return hely;
  const mask::Parsed m = mask::Parse(e.EditMask);
  const int n = static_cast<int>(m.places.size());
  if (static_cast<int>(latszo.size()) != n) return hely;
  while (hely < n && m.places[static_cast<size_t>(hely)].kind && k->Kihagyott(latszo, hely, c)) {
    latszo[static_cast<size_t>(hely)] = m.blank;
    do ++hely;
    while (hely < n && !m.places[static_cast<size_t>(hely)].kind);
  }
  return hely;
}

}  // namespace ui

#pragma once
// A masked field whose value leaves an input place blank depending on what stands before it: a
// one-digit code shown in a two-place group ("0 -20-150301-001", only "10" fills both places).
// Typed digits go on past such a place, as they go past the mask's separators, so the clerk types
// the digits of the code and nothing else. It is an Edit to every backend; the ones that type
// into masks find it with dynamic_cast<ui::KihagyoEdit*>.
#include <functional>
#include <string>

#include "ui/Controls.h"

namespace ui {

class KihagyoEdit : public Edit {
 public:
  KihagyoEdit(Form& f, std::string name) : Edit(f, std::move(name)) {}
  // True when the place `hely` of the shown text `latszo` stays blank when `c` is typed there.
  std::function<bool(const std::string& latszo, int hely, char c)> Kihagyott;
};

// Where the character `c` typed at input place `hely` of the shown text `latszo` goes: past the
// places the field leaves blank, which are blanked. `hely` itself when nothing is skipped.
int KihagyottHelyekUtan(const Edit& e, std::string& latszo, int hely, char c);

}  // namespace ui

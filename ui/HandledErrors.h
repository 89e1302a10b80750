#pragma once
// How many errors the program-wide handler has been given since the program started: a caller
// running several steps as one act (a menu item) sees by it that a step ended in an error told on
// the way, which a window's opening tells without raising it further.
#include <cstdint>

namespace ui {
uint64_t HandledErrors();
}  // namespace ui

#pragma once
// What the window layer does with a writing act of a window opened with no permission at all:
// nothing under it, no menu item and none of its own (see Form::IrasEngedely, NyitoEngedely).
// Such an act is refused, told once and logged: whatever opens a window decides what it may do,
// and a way in that decided nothing writes nothing.
#include <functional>
#include <string>

namespace ui {

// Where the refusal is logged (the program's usage log); set once by the layer that keeps the log.
std::function<void(const std::string&)>& JogNelkuliIrasNaplo();

// The permission of a window that writes only through acts which ask rights of their own (the
// main window, whose menu items each ask the item's rights at the click), or that needs none
// (logging in): it grants the window's own acts, and says why where it is set. It is never
// passed on: a window opened over such a one without an opener's permission has none.
bool SajatJoguAblak();

}  // namespace ui

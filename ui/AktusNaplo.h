#pragma once
// The acts of a person in a window, as the usage log hears them: every act the window layer runs
// (a push, a tick, a key, a chosen line) begins and ends here, an act inside another one (a push
// in a window the first one opened) nested in it. The log's layer collects what each act changed
// and gives one that changed data and wrote no line of its own a line, with the window's caption
// and the act's; so no window has to remember to log its writes, and one that logs says more.
#include <functional>
#include <string>

namespace ui {

// What the act is called, asked only when a line is to be written.
struct AktusNevek {
  std::string ablak;  // the window's caption as the act began
  std::string aktus;  // a button's caption, the key pressed, the field's caption; empty when none
};

struct AktusFigyelo {
  std::function<void()> kezdet;
  std::function<void(const std::function<AktusNevek()>& nevek)> veg;
};

// Set once by the layer that keeps the log; unset, acts are not followed.
inline AktusFigyelo& AktusNaplo() {
  static AktusFigyelo figyelo;
  return figyelo;
}

}  // namespace ui

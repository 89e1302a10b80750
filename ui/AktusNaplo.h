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

class Control;

// One act of a person, from its start to its end, for the log (AktusNaplo): held by the window
// layer's input function for as long as the act runs, refused or not. Its names are made only for
// a line to be written: the control's caption (a button's, a tick's, a field's) unless `aktus`
// names it otherwise (the key pressed, the menu item chosen).
class AktusKeret {
 public:
  explicit AktusKeret(const Control& c);
  AktusKeret(const Control& c, std::function<std::string()> aktus);
  // An act no control starts (the company's opening writing what it brings up to date): named
  // by what runs it, so that what it changes is logged as any act's is.
  AktusKeret(std::string ablak, std::string aktus);
  ~AktusKeret();
  AktusKeret(const AktusKeret&) = delete;
  AktusKeret& operator=(const AktusKeret&) = delete;

 private:
  bool nyitva_ = false;
  std::string ablak_;
  std::function<std::string()> aktus_;
};

}  // namespace ui

#pragma once
// Helpers for driving windows headless: show a window with a script, and check that every
// question, file choice and window a test expected was answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Headless.h"

namespace kit {

// Registers `script` for the next showing of T and shows the one T modally.
template <class T>
int Drive(std::function<void(T&)> script) {
  ui::headless::OnShow<T>(std::move(script));
  return ui::Ablak<T>().ShowModal();
}

// Everything shown since the last reset, one line each ("kérdés: ... -> Igen").
std::string ShownLog();

// Succeeds when no question, input, file choice or window went unanswered and no queued answer
// or window script was left over; the failure lists what was shown.
::testing::AssertionResult AllAnswered();

// Succeeds when a question containing `resz` was asked with "Nem" as the button Enter presses:
// the question before a step that cannot be undone.
::testing::AssertionResult AskedWithNemUnderEnter(const std::string& resz);

// A paste the text rule refuses, as the clipboard brings it: `kodlaponKivul` when the desktop said
// some characters had no place in the code page (they stand as '?').
struct RosszBeillesztes {
  const char* nev;
  std::string szoveg;
  bool kodlaponKivul = false;
};
// A pasted line end (CR LF; not for a memo, whose lines it parts), tab, bell, page break and
// Cyrillic letters after `szoveg`.
std::vector<RosszBeillesztes> RosszBeillesztesek(const std::string& szoveg, bool sorvegevel = true);

// How the clerk leaves a field: Tab, a click on another field, Alt and the save button's letter,
// Enter (the next field on a data sheet, the default button where a window has one).
enum class Elhagyas { Tab, Kattintas, AltBetu, Enter };
inline constexpr Elhagyas kElhagyasok[] = {Elhagyas::Tab, Elhagyas::Kattintas, Elhagyas::AltBetu, Elhagyas::Enter};
const char* ElhagyasNeve(Elhagyas e);

// Pastes `p` into `mezo` of the shown window `f`, leaves the field as `e` says (`masik`: where a
// click goes) and then saves with Alt+`betu`: each message shown refuses the text for its fault,
// and the window stays with the clerk in the field. What the files hold the caller checks.
void RosszBeillesztesMentese(ui::Form& f, ui::Control& mezo, ui::Control& masik, char betu,
                             const RosszBeillesztes& p, Elhagyas e);

// A window backend that passes every call on to `inner` and, after each Repaint a long run asks
// for, lets the test look at the window (what a progress bar shows while the work runs).
class RepaintWatcher : public ui::FormBackend {
 public:
  RepaintWatcher(ui::FormBackend& inner, std::function<void(ui::Form&)> onRepaint)
      : inner_(inner), onRepaint_(std::move(onRepaint)) {}
  void RunModal(ui::Form& f) override { inner_.RunModal(f); }
  void Show(ui::Form& f) override { inner_.Show(f); }
  void Closed(ui::Form& f) override { inner_.Closed(f); }
  void Sync(ui::Form& f) override { inner_.Sync(f); }
  void Destroyed(ui::Form& f) override { inner_.Destroyed(f); }
  void Repaint(ui::Form& f) override {
    inner_.Repaint(f);
    onRepaint_(f);
  }

 private:
  ui::FormBackend& inner_;
  std::function<void(ui::Form&)> onRepaint_;
};

}  // namespace kit

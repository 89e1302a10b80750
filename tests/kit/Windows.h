#pragma once
// Helpers for driving windows headless: show a window with a script, and check that every
// question, file choice and window a test expected was answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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

}  // namespace kit

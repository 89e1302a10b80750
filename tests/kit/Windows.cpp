#include "kit/Windows.h"

#include "platform/Encoding.h"

namespace kit {

std::string ShownLog() {
  std::string out;
  for (const auto& s : ui::headless::Log()) {
    const char* kind = "üzenet";
    switch (s.kind) {
      case ui::headless::Shown::Kind::Message: kind = "üzenet"; break;
      case ui::headless::Shown::Kind::Question: kind = "kérdés"; break;
      case ui::headless::Shown::Kind::Input: kind = "bevitel"; break;
      case ui::headless::Shown::Kind::File: kind = "fájl"; break;
      case ui::headless::Shown::Kind::Window: kind = "ablak"; break;
    }
    out += std::string(kind) + ": " + s.text;
    if (!s.answer.empty()) out += " -> " + s.answer;
    if (s.unanswered) out += " (megválaszolatlan)";
    out += "\n";
  }
  // Test output is read on a UTF-8 terminal.
  return platform::Cp1250ToUtf8(out);
}

::testing::AssertionResult AllAnswered() {
  int unanswered = ui::headless::UnansweredCount();
  size_t pending = ui::headless::PendingAnswers();
  size_t scripts = ui::headless::PendingScripts();
  if (unanswered == 0 && pending == 0 && scripts == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << unanswered << " unanswered, " << pending << " answers and " << scripts
                                       << " window scripts left over\n"
                                       << ShownLog();
}

::testing::AssertionResult AskedWithNemUnderEnter(const std::string& resz) {
  bool kerdezve = false;
  for (const auto& s : ui::headless::Log()) {
    if (s.kind != ui::headless::Shown::Kind::Question || s.text.find(resz) == std::string::npos) continue;
    kerdezve = true;
    if (!s.defaultNo)
      return ::testing::AssertionFailure() << "asked with \"Igen\" under Enter: " << platform::Cp1250ToUtf8(s.text);
  }
  if (kerdezve) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not asked: " << platform::Cp1250ToUtf8(resz) << "\n" << ShownLog();
}

}  // namespace kit

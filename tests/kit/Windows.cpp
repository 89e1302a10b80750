#include "kit/Windows.h"

#include "platform/Encoding.h"
#include "ui/HeadlessBeillesztes.h"
#include "ui/Keys.h"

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

std::vector<RosszBeillesztes> RosszBeillesztesek(const std::string& szoveg, bool sorvegevel) {
  std::vector<RosszBeillesztes> v;
  if (sorvegevel) v.push_back({"CR LF", szoveg + "\r\n"});
  v.push_back({"TAB", szoveg + "\t"});
  v.push_back({"BEL", szoveg + "\a"});
  v.push_back({"0x0C", szoveg + "\x0C"});
  v.push_back({"Cyrillic", szoveg + "????", true});
  return v;
}

const char* ElhagyasNeve(Elhagyas e) {
  switch (e) {
    case Elhagyas::Tab: return "Tab";
    case Elhagyas::Kattintas: return "a click elsewhere";
    case Elhagyas::AltBetu: return "Alt+letter";
    case Elhagyas::Enter: return "Enter";
  }
  return "";
}

void RosszBeillesztesMentese(ui::Form& f, ui::Control& mezo, ui::Control& masik, char betu,
                             const RosszBeillesztes& p, Elhagyas e) {
  namespace h = ui::headless;
  SCOPED_TRACE(std::string(p.nev) + ", " + ElhagyasNeve(e));
  const size_t elotte = h::Messages().size();
  h::Paste(mezo, p.szoveg, p.kodlaponKivul);
  switch (e) {
    case Elhagyas::Tab: h::Press(mezo, ui::VK_TAB); break;
    case Elhagyas::Kattintas: h::Click(masik); break;
    case Elhagyas::AltBetu: break;
    case Elhagyas::Enter: h::PressOnFocused(ui::VK_RETURN); break;
  }
  if (f.Showing()) h::AltKey(f, betu);
  EXPECT_TRUE(f.Showing());
  EXPECT_TRUE(mezo.Focused());
  const std::vector<std::string>& uzenetek = h::Messages();
  EXPECT_GT(uzenetek.size(), elotte);
  for (size_t i = elotte; i < uzenetek.size(); ++i)
    EXPECT_NE(uzenetek[i].find(p.kodlaponKivul ? "nem tud tárolni" : "vezérlőkaraktert"), std::string::npos)
        << uzenetek[i];
}

}  // namespace kit

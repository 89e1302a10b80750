#include <gtest/gtest.h>

#include <string>

#include "platform/Mail.h"

namespace {

// The hand-off's own exit status is the result: a program that is missing or fails is never
// taken for a mail handed over.
TEST(Mail, TheHandOffReportsWhatTheMailProgramDid) {
  struct Eset {
    const char* program;
    int eredmeny;
  };
  const Eset esetek[] = {{"/bin/true", 0}, {"/bin/false", 1}, {"/nincs/ilyen/levelezo", -1}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.program);
    EXPECT_EQ(platform::LevelAtadas({"Tárgy", "", "/nincs/csomag.dcf", "a@b.hu"}, e.program), e.eredmeny);
  }
}

// Every text is one argument, whatever it holds; an address that would read as an option is left
// out rather than passed.
TEST(Mail, TextsNeverBecomeOptionsOrCommands) {
  const auto argv = platform::LevelParancs({"a; rm -rf ~", "x\ry", "", "--help"}, "");
  const std::vector<std::string> vart = {"xdg-email", "--utf8", "--subject", "a; rm -rf ~", "--body", "x\ny"};
  EXPECT_EQ(argv, vart);
  // A line break in the subject would start a mail header of its own.
  EXPECT_EQ(platform::LevelParancs({"Berjegyzek\r\nBcc: x@y.hu", "", "", ""}, "").at(3), "Berjegyzek  Bcc: x@y.hu");
}

}  // namespace

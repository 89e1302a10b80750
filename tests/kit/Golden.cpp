#include "kit/Golden.h"

#include <algorithm>
#include <cstdlib>

#include "kit/TestEnv.h"
#include "platform/Encoding.h"

namespace kit {

namespace {

std::string Line(const std::string& s, size_t from) {
  const size_t end = s.find('\n', from);
  return s.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

std::string GoldenPath(const std::string& relative) { return std::string(SALVIX_SOURCE_DIR) + "/tests/" + relative; }

std::string ReadGolden(const std::string& relative, GoldenText how) {
  const std::string text = ReadText(GoldenPath(relative));
  return how == GoldenText::Utf8 ? platform::Utf8ToCp1250(text) : text;
}

::testing::AssertionResult MatchesGolden(const std::string& produced, const std::string& relative, GoldenText how) {
  if (std::getenv("SALVIX_GOLDEN_WRITE"))
    WriteText(GoldenPath(relative), how == GoldenText::Utf8 ? platform::Cp1250ToUtf8(produced) : produced);
  if (!Exists(GoldenPath(relative))) return ::testing::AssertionFailure() << "no reference file " << relative;
  const std::string expected = ReadGolden(relative, how);
  if (produced == expected) return ::testing::AssertionSuccess();
  const auto [a, b] = std::mismatch(produced.begin(), produced.end(), expected.begin(), expected.end());
  const size_t at = static_cast<size_t>(a - produced.begin());
  const size_t lineStart = at == 0 ? 0 : produced.rfind('\n', at - 1) + 1;
  const long lineNo = std::count(produced.begin(), produced.begin() + static_cast<long>(lineStart), '\n') + 1;
  auto show = [how](const std::string& s) { return how == GoldenText::Utf8 ? platform::Cp1250ToUtf8(s) : s; };
  (void)b;
  return ::testing::AssertionFailure() << relative << " differs at line " << lineNo << "\n  produced: "
                                       << show(Line(produced, lineStart)) << "\n  reference: "
                                       << show(Line(expected, lineStart)) << "\n(" << produced.size() << " against "
                                       << expected.size() << " bytes)";
}

}  // namespace kit

#include "core/print/NyomtathatoSzoveg.h"

#include <algorithm>

namespace {
// Neither the preview nor the raw printer output gives it a meaning.
constexpr char kSemleges = '\x05';
}  // namespace

bool NyomtathatoAllapotban(const std::string& s) {
  return std::none_of(s.begin(), s.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 32 || c == 127 || c == '\\';
  });
}

std::string NyomtathatoSzoveg(const std::string& s) {
  if (NyomtathatoAllapotban(s)) return s;
  std::string v;
  v.reserve(s.size() + 4);
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\t') {
      v += ' ';
    } else if (c < 32 || c == 127) {
      continue;
    } else {
      if (c == '\\' && !v.empty() && v.back() == '\\') v += kSemleges;
      v += ch;
    }
  }
  return v;
}

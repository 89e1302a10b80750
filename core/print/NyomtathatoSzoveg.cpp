#include "core/print/NyomtathatoSzoveg.h"

#include <algorithm>

namespace {
// Neither the preview nor the raw printer output gives it a meaning, and the print kit counts it
// in no column.
constexpr char kSemleges = '\x05';

bool Vezerlo(unsigned char c) { return c < 32 || c == 127; }

// Tab as a blank, other control bytes left out: every character that prints keeps its column.
std::string Tisztitva(const std::string& s) {
  if (std::none_of(s.begin(), s.end(), [](char ch) { return Vezerlo(static_cast<unsigned char>(ch)); })) return s;
  std::string v;
  v.reserve(s.size());
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\t') v += ' ';
    else if (!Vezerlo(c)) v += ch;
  }
  return v;
}

// A clean text parted where a backslash could join another into an escape's opening: between
// two of its own, and at either end, where the text next to it on the line may bring the other.
std::string Elvalasztva(const std::string& s) {
  if (s.find('\\') == std::string::npos) return s;
  std::string v;
  v.reserve(s.size() + 4);
  for (char ch : s) {
    if (ch == '\\' && (v.empty() || v.back() == '\\')) v += kSemleges;
    v += ch;
  }
  if (v.back() == '\\') v += kSemleges;
  return v;
}
}  // namespace

bool NyomtathatoAllapotban(const std::string& s) {
  return std::none_of(s.begin(), s.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return Vezerlo(c) || c == '\\';
  });
}

std::string NyomtathatoSzoveg(const std::string& s) {
  if (NyomtathatoAllapotban(s)) return s;
  return Elvalasztva(Tisztitva(s));
}

std::string NyomtathatoIgazitva(const std::string& s, int szel, std::string (*igazit)(const std::string&, int)) {
  return Elvalasztva(igazit(Tisztitva(s), szel));
}

std::string NyomtathatoIgazitva(const std::string& s, const std::function<std::string(const std::string&)>& igazit) {
  return Elvalasztva(igazit(Tisztitva(s)));
}

std::string NyomtatasiSor(const std::string& s) {
  constexpr char kLapdobas = '\x0C';
  if (s.find_first_of("\\\x0C") == std::string::npos) return s;
  std::string v = s;
  std::erase(v, kLapdobas);
  return Elvalasztva(v);
}

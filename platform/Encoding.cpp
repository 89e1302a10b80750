/*
 * Converts text between Windows-1250 bytes and Unicode, and folds letter case byte by byte through
 * lookup tables. Going to Unicode is a direct look-up in kCp1250ToUnicode; the way back uses a
 * reverse table built from that same table, so the two directions cannot disagree. One UTF-8
 * decoder serves both the conversion and the validity check, so what is malformed for one is
 * malformed for the other. Failures are not reported: a character without a byte leaves a
 * substitute in the output.
 */
#include "platform/Encoding.h"
#include "platform/KodlapJeloles.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {
#include "platform/Cp1250Tables.inc"

const std::array<unsigned char, 0x10000>& ReverseTable() {
  // Built once, at the first call. The loop runs downwards, so if two bytes shared a code point
  // the lower one would be written last and win.
  static const std::array<unsigned char, 0x10000> table = [] {
    std::array<unsigned char, 0x10000> t{};
    t.fill(0);
    for (int b = 255; b >= 0; --b) t[kCp1250ToUnicode[b]] = static_cast<unsigned char>(b);
    return t;
  }();
  return table;
}

unsigned char FromCodePoint(char32_t cp) {
  // In the reverse table 0 means "no byte", so the real zero character must be answered before the
  // look-up.
  if (cp == 0) return 0;
  // The table ends at 0xFFFF; a larger code point would index past it.
  if (cp > 0xFFFF) return '?';
  unsigned char b = ReverseTable()[cp];
  return b == 0 ? '?' : b;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // U+20AC becomes E2 82 AC: the top four bits, then six, then six.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; returns false on a malformed one.
bool NextUtf8(const std::string& s, size_t& i, char32_t& cp) {
  auto b = static_cast<unsigned char>(s[i]);
  int extra = 0;
  if (b < 0x80) { cp = b; ++i; return true; }
  if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
  else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
  else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; extra = 3; }
  else { ++i; return false; }
  // Keeps s[i + k] below within the text; a sequence cut short by the end uses up what is left.
  if (i + extra >= s.size()) { i = s.size(); return false; }
  for (int k = 1; k <= extra; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    // The offending byte is not consumed: the next call reads it as a possible start.
    if ((c & 0xC0) != 0x80) { i += k; return false; }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += extra + 1;
  return true;
}
}  // namespace

std::u16string Cp1250ToUtf16(const std::string& s) {
  std::u16string out;
  out.reserve(s.size());
  for (unsigned char c : s) out += kCp1250ToUnicode[c];
  return out;
}

std::string Utf16ToCp1250(const std::u16string& s) {
  std::string out;
  out.reserve(s.size());
  for (char16_t c : s) {
    // Each half of a surrogate pair gives its own '?', so a character beyond U+FFFF leaves two.
    if (c >= 0xD800 && c <= 0xDFFF) { out += '?'; continue; }
    out += static_cast<char>(FromCodePoint(c));
  }
  return out;
}

std::string Cp1250ToUtf8(const std::string& s) {
  // Most texts that come here are paths of plain ASCII, which read the same in both: every look
  // at a file passes one.
  if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return s;
  std::string out;
  out.reserve(s.size() * 2);
  for (unsigned char c : s) AppendUtf8(out, kCp1250ToUnicode[c]);
  return out;
}

std::string Utf8ToCp1250(const std::string& s) { return Utf8ToCp1250(s, '?'); }

std::string Utf8ToCp1250(const std::string& s, char helyette) {
  // A name of plain ASCII, as the folder listings mostly hold, reads the same in both.
  if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return s;
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    // Moves i on by at least one byte even on failure, so the loop ends.
    const bool jo = NextUtf8(s, i, cp);
    const unsigned char b = jo ? FromCodePoint(cp) : '?';
    // A '?' that is not the question mark itself stands for what the code page has no place for.
    out += jo && (b != '?' || cp == U'?') ? static_cast<char>(b) : helyette;
  }
  return out;
}

unsigned char Cp1250Upper(unsigned char c) { return kCp1250Upper[c]; }
unsigned char Cp1250Lower(unsigned char c) { return kCp1250Lower[c]; }

std::string UpperCase(const std::string& s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(kCp1250Upper[static_cast<unsigned char>(c)]);
  return out;
}

std::string LowerCase(const std::string& s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(kCp1250Lower[static_cast<unsigned char>(c)]);
  return out;
}

bool SameTextNoCase(const std::string& a, const std::string& b) {
  // One byte is one character here, so texts of different length cannot match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (kCp1250Upper[static_cast<unsigned char>(a[i])] != kCp1250Upper[static_cast<unsigned char>(b[i])])
      return false;
  return true;
}

bool IsValidUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    if (!NextUtf8(s, i, cp)) return false;
  }
  return true;
}

}  // namespace platform

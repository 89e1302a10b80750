#pragma once
// Text from outside whose characters the code page cannot all hold, kept apart from a question
// mark: an import refuses such a text as a field refuses it typed, instead of storing '?'.
#include <string>

namespace platform {

// Where a character had no place in the code page: a byte the code page leaves undefined, so
// that no letter and no control character of a text (a workbook cell's 0x1A is a control
// character, told as one) stands for it. Only the C1 control U+0081, which no field may hold
// either, comes in as the same byte.
inline constexpr char kKodlaponKivul = '\x81';

// As Utf8ToCp1250, with `helyette` in the place of each invalid or unmappable character.
std::string Utf8ToCp1250(const std::string& s, char helyette);

}  // namespace platform

#pragma once
// Text from outside whose characters the code page cannot all hold, kept apart from a question
// mark: an import refuses such a text as a field refuses it typed, instead of storing '?'.
#include <string>

namespace platform {

// Where a character had no place in the code page (the ASCII substitute, a control byte that no
// field lets through).
inline constexpr char kKodlaponKivul = '\x1A';

// As Utf8ToCp1250, with `helyette` in the place of each invalid or unmappable character.
std::string Utf8ToCp1250(const std::string& s, char helyette);

}  // namespace platform

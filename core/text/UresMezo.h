#pragma once
// A masked field stores its separators even when nothing was typed into it: an empty date is
// "    .  .  ", an empty tax number "        - -  ". Lists and papers show such a field blank.
#include <string>

// `s` itself, or as many blanks when it holds nothing but blanks and a mask's separators.
inline std::string UresMezoNelkul(const std::string& s) {
  return s.find_first_not_of(" .-/") == std::string::npos ? std::string(s.size(), ' ') : s;
}

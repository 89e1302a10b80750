#pragma once
// Data on paper: a name, an address or a typed line is printed as the text it is, never obeyed as
// the print file's own codes (its control bytes, its "\\FONTSIZE=" escape).
#include <string>

// `s` as the print file must hold it to print as it stands: a tab becomes a blank, other control
// bytes are left out, and a backslash before another one is parted from it by a byte the print
// file ignores, so that no run of the text reads as a font-size escape.
std::string NyomtathatoSzoveg(const std::string& s);
// Whether `s` prints as it stands already (the common case: nothing to copy).
bool NyomtathatoAllapotban(const std::string& s);

#pragma once
// Conversions at the edges of the program. Inside, every text is Windows-1250 bytes in a
// std::string; the operating system (paths) and the toolkit (QString) see UTF-8 / UTF-16.
#include <string>

namespace platform {

std::u16string Cp1250ToUtf16(const std::string& s);
std::string Utf16ToCp1250(const std::u16string& s);     // unmappable characters become '?'
std::string Cp1250ToUtf8(const std::string& s);
std::string Utf8ToCp1250(const std::string& s);         // invalid or unmappable input becomes '?'

unsigned char Cp1250Upper(unsigned char c);
unsigned char Cp1250Lower(unsigned char c);
std::string UpperCase(const std::string& s);            // Windows-1250 aware, accented letters too
std::string LowerCase(const std::string& s);
bool SameTextNoCase(const std::string& a, const std::string& b);

bool IsValidUtf8(const std::string& s);

}  // namespace platform

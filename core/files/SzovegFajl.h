#pragma once
// The small text files of the program whose first line is what counts (folder pointers, data
// versions) and the labels beside a backup. They are written through TextFile, with Windows line
// ends.
#include <cstddef>
#include <optional>
#include <string>

// A pointer or a label is a line or a few: whatever is longer is damaged (a sparse file of a
// gigabyte, another file under its name) and is refused once this much has been read, before it
// can fill the memory or hold up the start.
inline constexpr size_t kCimkeMaxHossz = 64 * 1024;

// Reads the first line (without its line end) of the file; an empty file gives an empty line.
// Returns 0, or the I/O code of the failure (2 when the file does not exist, iocode::SerultFajl
// when no line ends within kCimkeMaxHossz bytes, iocode::NulBajtosSor when the line holds a NUL
// byte).
int ElsoSorOlvasas(const std::string& path, std::string& sor);

// The whole of a label file. Nothing when it does not exist; a file that is there but cannot be
// read, or is longer than kCimkeMaxHossz, throws its IoError: a label that cannot be read is no
// label missing.
std::optional<std::string> CimkeOlvasas(const std::string& path);

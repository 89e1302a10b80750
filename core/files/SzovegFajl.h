#pragma once
// The small text files of the program whose first line is what counts (folder pointers, data
// versions). They are written through TextFile, with Windows line ends.
#include <string>

// Reads the first line (without its line end) of the file; an empty file gives an empty line.
// Returns 0, or the I/O code of the failure (2 when the file does not exist).
int ElsoSorOlvasas(const std::string& path, std::string& sor);


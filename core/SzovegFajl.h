#pragma once
// The small text files of the program (folder pointers, data versions): the first line is read,
// and a file is written as whole lines with Windows line ends, as the other workstations and
// older installations of the same working folder expect.
#include <string>
#include <vector>

// Reads the first line (without its line end) of the file; an empty file gives an empty line.
// Returns 0, or the I/O code of the failure (2 when the file does not exist).
int ElsoSorOlvasas(const std::string& path, std::string& sor);

// Creates (or replaces) the file holding the given lines; raises IoError on failure.
void SorokIrasa(const std::string& path, const std::vector<std::string>& sorok);

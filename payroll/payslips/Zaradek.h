#pragma once
// The closing text of the payslips: a plain text file of the company folder ("zaradek.txt")
// whose lines every Hungarian payslip prints at its foot, and the reading and writing of such a
// company text file by its editor.
#include <optional>
#include <string>
#include <vector>

#include "core/print/NyomtathatoSzoveg.h"

// The file of the company folder the payslip prints from.
inline constexpr const char* kZaradekFajl = "zaradek.txt";


// The closing text's lines ready for printing; nothing when the company has no closing text.
std::optional<std::vector<std::string>> ZaradekNyomtatashoz();

// The lines of the company text file `filenev`: empty when the file is missing; false, with no
// lines, when it exists but cannot be read.
bool CegSzovegBetoltes(const std::string& filenev, std::vector<std::string>& sorok);

// Saves the editor's lines into the company text file `filenev`, empty lines left out; with no
// line of text the file is deleted. A file that could not be read when the editor loaded it is
// not deleted: false then, and nothing changes.
bool CegSzovegMentes(const std::string& filenev, const std::vector<std::string>& sorok, bool betoltve);

#pragma once
// The usage log as a test reads it back.
#include <string>
#include <vector>

namespace kit {

// Every entry of the usage log files in the working folder, oldest first, as
// "<operator name>: <text>" with the blanks at the ends of both cut.
std::vector<std::string> NaploSorok();
// Whether an entry of NaploSorok() is exactly `sor`.
bool Naplozva(const std::string& sor);

}  // namespace kit

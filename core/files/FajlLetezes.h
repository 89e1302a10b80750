#pragma once
// Whether a file is there, asked so that the answer can be "could not tell".
#include <source_location>
#include <string>

// Whether a file is at `path`. A look that gives no answer (a share gone, no right to the folder)
// throws IoError: an operation must stop there, never go on as if the file were missing.
bool FajlLetezik(const std::string& path, std::source_location where = std::source_location::current());

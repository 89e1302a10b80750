#pragma once
// The update data package of a development installation: the central wage tables and the other
// reference files of the working folder packed into W/datacsom.dta.
#include <string>

// The package's path.
std::string BertablaCsomagUtvonal();
// Makes the package anew (built beside and renamed in when whole). Returns the files packed.
// Throws IoError when a file cannot be read or the package cannot be written.
int BertablaCsomagolas();

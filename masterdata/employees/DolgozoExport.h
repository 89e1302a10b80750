#pragma once
// "dolgozo_export.csv": every employee of the company year with 68 master-data columns, for use
// outside the program.
#include <string>

#include "masterdata/Rekordok.h"

// The header line (no line end).
std::string DolgozoExportFejlec();
// The data line of one employee (no line end).
std::string DolgozoExportSor(const DOLGOZOKtype& d);
// Writes the file of the company year's employee file in file order into the company folder
// and returns its path.
std::string DolgozoExportIras();

#pragma once
// Reading old binary workbooks (.xls, the format before .xlsx) for the imports, through libfreexl.
// The cells come as the .xlsx reader gives them; the library tells dates and times apart but
// not the other number formats, so other numbers come in the General format.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/XlsxOlvaso.h"

namespace platform {

// True when the file starts like an old binary workbook (an OLE compound file).
bool IsOldWorkbook(const std::string& path);

// Reads the first worksheet of the old workbook at `path` row by row, as ReadFirstSheetRows.
// The library that parses the file is not trusted with outside bytes: it runs in a child process
// with a memory and a time limit and hands the cells back, so a crafted or damaged file that
// makes it fault, hang or eat memory ends only the child, and the caller gets the reason
// "sérült vagy nem olvasható".
bool ReadFirstSheetRowsXls(const std::string& path, const RowSink& sink, std::string& error);

// The same parse inside this process: for the child, and for the fuzz targets.
bool ReadFirstSheetRowsXlsHere(const std::string& path, const RowSink& sink, std::string& error);

// Limits of the parsing child: wall-clock time and memory beyond what the program holds already.
struct XlsChildLimits {
  int timeoutMs = 60000;
  size_t memoryBytes = size_t{1} << 30;
};
void SetXlsChildLimits(const XlsChildLimits& limits);
// Test seam: runs in the child just before the parse, to stand in for a library fault.
void SetXlsChildHook(std::function<void()> hook);

}  // namespace platform

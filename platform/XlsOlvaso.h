#pragma once
// Reading old binary workbooks (.xls, the format before .xlsx) for the imports, through libfreexl.
// The cells come as the .xlsx reader gives them; the library tells dates and times apart but
// not the other number formats, so other numbers come in the General format.
#include <string>

#include "platform/XlsxOlvaso.h"

namespace platform {

// True when the file starts like an old binary workbook (an OLE compound file).
bool IsOldWorkbook(const std::string& path);

// Reads the first worksheet of the old workbook at `path` row by row, as ReadFirstSheetRows.
bool ReadFirstSheetRowsXls(const std::string& path, const RowSink& sink, std::string& error);

}  // namespace platform

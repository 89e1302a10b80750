#pragma once
// Reading the cell texts of a spreadsheet workbook (.xlsx: a zip of XML parts), for the imports
// that take data from a spreadsheet. Only what an import needs: the first worksheet's cells as
// the texts a person sees, in Windows-1250.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One row of a worksheet. Rows and columns are 1-based (A1 is row 1, column 1); empty cells are
// absent.
struct SheetRow {
  int row = 0;
  std::vector<std::pair<int, std::string>> cells;  // (column, text) in the sheet's order

  // The cell's text, "" for an empty or missing cell.
  std::string Cell(int col) const;
};

// The name a person knows a cell by: column letters and row number ("B7").
std::string CellName(int row, int col);

// Receives the rows in the sheet's order; returning false ends the reading (successfully).
using RowSink = std::function<bool(const SheetRow&)>;

// Reads the first worksheet of the workbook at `path` (a Windows-1250 path) row by row, holding
// only the shared strings and one row at a time. Texts come as they are shown: strings as
// written, numbers with their number format applied (decimal comma, a blank between
// thousands; a short date as yyyy.mm.dd), booleans as IGAZ/HAMIS. Returns false with a Hungarian
// reason in `error` when the file is not a readable workbook, unpacks to far more than a
// spreadsheet holds, or has a number that cannot be shown in its format (the cell is named).
// An exception thrown by `sink` ends the reading and reaches the caller.
bool ReadFirstSheetRows(const std::string& path, const RowSink& sink, std::string& error);

// The whole first worksheet at once, for small workbooks.
struct XlsxSheet {
  std::map<int, std::map<int, std::string>> cells;

  // The cell's text, "" for an empty or missing cell.
  std::string Cell(int row, int col) const;
};
bool ReadFirstSheet(const std::string& path, XlsxSheet& sheet, std::string& error);

}  // namespace platform

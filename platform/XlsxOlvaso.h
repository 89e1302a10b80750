#pragma once
// Reading the cell texts of a spreadsheet workbook (.xlsx: a zip of XML parts), for the imports
// that take data from a spreadsheet. Only what an import needs: the first worksheet's cells as
// the texts a person sees, in Windows-1250.
#include <map>
#include <string>

namespace platform {

struct XlsxSheet {
  // Rows and columns are 1-based (A1 is row 1, column 1); missing cells are simply absent.
  std::map<int, std::map<int, std::string>> cells;

  // The cell's text, "" for an empty or missing cell.
  std::string Cell(int row, int col) const;
};

// Reads the first worksheet of the workbook at `path` (a Windows-1250 path). Texts come as they
// are shown: shared and inline strings as written, numbers with a decimal comma, cells with a
// date format as yyyy.mm.dd, booleans as IGAZ/HAMIS. Returns false with a Hungarian reason in
// `error` when the file is not a readable workbook.
bool ReadFirstSheet(const std::string& path, XlsxSheet& sheet, std::string& error);

}  // namespace platform

#pragma once
// Small real .xlsx workbooks for tests, written with libzip. Part texts are given as the test's
// own (Windows-1250) literals and stored as UTF-8, as spreadsheet programs write them.
#include <string>
#include <utility>
#include <vector>

namespace kit {

// A zip file holding exactly the given parts (name, text).
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts);

// The parts every workbook needs around one worksheet: content types, package and workbook
// relationships, the workbook naming the sheet, and the worksheet itself. `sheetXml` is the
// worksheet's <sheetData> content; extra parts (shared strings, styles) are added as given.
std::vector<std::pair<std::string, std::string>> XlsxParts(
    const std::string& sheetData, const std::vector<std::pair<std::string, std::string>>& extra = {});

// A workbook whose first sheet holds `rows` as inline strings from A1 on; an empty text leaves
// its cell out.
void WriteSimpleXlsx(const std::string& path, const std::vector<std::vector<std::string>>& rows);

// A number cell with its format: `value` as a workbook stores it ("0.15", "1e300", "NaN"),
// `format` a format code of the workbook's own, or else `builtin` the number of a built-in one.
struct NumberCell {
  std::string value;
  std::string format;
  int builtin = 0;
};

// A workbook whose first sheet holds the cells in column `column` from row 1 down, each with a
// cell style of its own format.
void WriteNumberXlsx(const std::string& path, const std::vector<NumberCell>& cells, int column = 1,
                     bool date1904 = false);

// A cell of an old binary workbook (.xls): a text, or a number shown through the built-in
// format `format` (0 General, 14 a date, 22 a date and time, 21 a time of day).
struct XlsCell {
  int row, col;  // 1-based
  std::string text;
  double number = 0;
  int format = 0;
};

// An old binary workbook (BIFF8 in an OLE compound file) with one worksheet holding `cells`.
void WriteXls(const std::string& path, const std::vector<XlsCell>& cells);

}  // namespace kit

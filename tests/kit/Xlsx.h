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

}  // namespace kit

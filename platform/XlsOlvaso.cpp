#include "platform/XlsOlvaso.h"

#include <freexl.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/Encoding.h"
#include "platform/Os.h"
#include "platform/XlsxOlvasoFormatum.h"

namespace platform {

namespace {

struct FreexlCloser {
  void operator()(const void* h) const { freexl_close(h); }
};

// The library writes dates as YYYY-MM-DD; the program writes them with points.
std::string DateText(const char* iso) {
  std::string s = iso ? iso : "";
  for (size_t i = 0; i < s.size() && i < 10; ++i)
    if (s[i] == '-') s[i] = '.';
  return s;
}

// The cell's text; false when the library could not make a number or a date of it. The library
// hands a date over as text only, and writes any value it cannot convert (not a number, infinite,
// negative, huge) as 1900-01-01 and one past the last day as a day of year 9999; since neither is
// a date an import could mean, both are refused rather than imported.
bool CellText(const FreeXL_CellValue& v, std::string& out) {
  switch (v.type) {
    case FREEXL_CELL_INT: out = GeneralNumber(v.value.int_value); return true;
    case FREEXL_CELL_DOUBLE:
      out = GeneralNumber(v.value.double_value);
      return std::isfinite(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: out = Utf8ToCp1250(v.value.text_value ? v.value.text_value : ""); return true;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
      out = DateText(v.value.text_value);
      return !out.starts_with("1900.01.01") && !out.starts_with("9999.");
    case FREEXL_CELL_TIME: out = v.value.text_value ? v.value.text_value : ""; return true;
    default: out.clear(); return true;
  }
}

}  // namespace

bool IsOldWorkbook(const std::string& path) {
  static const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  int fd = -1;
  if (os::Open(path, false, fd) != 0) return false;
  unsigned char head[8] = {};
  size_t got = 0;
  int err = os::Read(fd, head, sizeof head, got);
  os::Close(fd);
  return err == 0 && got == sizeof head && std::memcmp(head, kSignature, sizeof head) == 0;
}

bool ReadFirstSheetRowsXls(const std::string& path, const RowSink& sink, std::string& error) {
  const void* raw = nullptr;
  int rc = freexl_open(os::ToSystemPath(path).c_str(), &raw);
  std::unique_ptr<const void, FreexlCloser> book(raw);
  unsigned int locked = 0, sheets = 0;
  if (rc != FREEXL_OK || !raw) {
    error = "A régi (.xls) munkafüzet sérült vagy nem olvasható.";
    return false;
  }
  if (freexl_get_info(raw, FREEXL_BIFF_PASSWORD, &locked) == FREEXL_OK && locked == FREEXL_BIFF_OBFUSCATED) {
    error = "A munkafüzet jelszóval védett; mentse el jelszó nélkül, és úgy olvassa be.";
    return false;
  }
  if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0 ||
      freexl_select_active_worksheet(raw, 0) != FREEXL_OK) {
    error = "A munkafüzetben nincs munkalap.";
    return false;
  }
  unsigned int rows = 0;
  unsigned short cols = 0;
  if (freexl_worksheet_dimensions(raw, &rows, &cols) != FREEXL_OK) {
    error = "A régi (.xls) munkafüzet sérült vagy nem olvasható.";
    return false;
  }
  SheetRow row;
  for (unsigned int r = 0; r < rows; ++r) {
    row.row = static_cast<int>(r) + 1;
    row.cells.clear();
    for (unsigned short c = 0; c < cols; ++c) {
      FreeXL_CellValue v;
      // A cell the library cannot read would go missing from the import without a word.
      if (freexl_get_cell_value(raw, r, c, &v) != FREEXL_OK) {
        error = "A(z) " + CellName(row.row, c + 1) + " cella nem olvasható.";
        return false;
      }
      std::string text;
      if (!CellText(v, text)) {
        bool date = v.type == FREEXL_CELL_DATE || v.type == FREEXL_CELL_DATETIME;
        error = "A(z) " + CellName(row.row, c + 1) + " cella " + (date ? "dátuma" : "száma") + " érvénytelen.";
        return false;
      }
      if (!text.empty()) row.cells.emplace_back(c + 1, std::move(text));
    }
    if (!sink(row)) break;
  }
  return true;
}

}  // namespace platform

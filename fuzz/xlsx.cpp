// The .xlsx reader over any bytes: a zip of XML parts from outside the program.
#include <exception>

#include "fuzz/FuzzKozos.h"
#include "platform/XlsxOlvaso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string ut = fuzz::Fajlba("f.xlsx", data, size);
  std::string hiba;
  size_t sorok = 0;
  try {
    platform::ReadFirstSheetRows(ut, [&](const platform::SheetRow& r) {
      for (const auto& [oszlop, szoveg] : r.cells) sorok += szoveg.size() + static_cast<size_t>(oszlop > 0);
      return true;
    }, hiba);
    platform::XlsxSheet lap;
    platform::ReadFirstSheet(ut, lap, hiba);
  } catch (const std::exception&) {
  }
  return 0;
}

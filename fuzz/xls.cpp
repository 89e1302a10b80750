// The old .xls reader over any bytes, as the program runs it: the library parses in a child
// process. The library itself reads out of its buffers on crafted files (the first run of this
// target found one at once); what must hold is that such a file ends only the child, and that
// whatever the child hands back is taken safely.
#include <exception>

#include "fuzz/FuzzKozos.h"
#include "platform/XlsOlvaso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool korlat = [] {
    platform::SetXlsChildLimits({5000, size_t{1} << 30});
    return true;
  }();
  (void)korlat;
  const std::string ut = fuzz::Fajlba("f.xls", data, size);
  std::string hiba;
  try {
    if (platform::IsOldWorkbook(ut) &&
        !platform::ReadFirstSheetRowsXls(ut, [](const platform::SheetRow& r) { return r.row < 100000; }, hiba) &&
        hiba.empty())
      __builtin_trap();
  } catch (const std::exception&) {
  }
  return 0;
}

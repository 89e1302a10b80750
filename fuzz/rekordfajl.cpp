// Record files cut short or full of garbage, for every record layout: the first byte picks the
// layout, the rest is the file. Every record is decoded and encoded again, and a record is
// appended to the file as the program would.
#include <exception>
#include <vector>

#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "fuzz/FuzzKozos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& tipusok = rec::Registered();
  if (size < 1 || tipusok.empty()) return 0;
  fuzz::AllapotAlaphelyzet();
  const auto& t = tipusok[data[0] % tipusok.size()];
  const std::string ut = fuzz::Fajlba("REKORD.DTA", data + 1, size - 1);
  try {
    RecordFile f(t.size);
    f.Assign(ut);
    f.Open();
    const int64_t n = f.FileSize();
    std::vector<uint8_t> b(static_cast<size_t>(t.size));
    for (int64_t i = 0; i < n; ++i) {
      f.Seek(i);
      f.ReadRaw(b.data());
      if (t.recode) {
        if (t.recode(b, false).size() != b.size()) __builtin_trap();
        t.recode(b, true);
      }
    }
    f.Seek(n);
    f.WriteRaw(b.data());
    if (f.FileSize() != n + 1) __builtin_trap();
    f.Close();
  } catch (const std::exception&) {
  }
  return 0;
}

// The print-file reader and the preview's page index over any bytes: a print file another
// workstation or an older program left behind. A page read alone through the index must be the
// page the whole reading gives.
#include <string_view>

#include "core/print/NyomtatasOlvaso.h"
#include "fuzz/FuzzKozos.h"

namespace {
bool Egyenlo(const nyomt::Oldal& a, const nyomt::Oldal& b) {
  if (a.elemek.size() != b.elemek.size()) return false;
  for (size_t i = 0; i < a.elemek.size(); ++i) {
    const auto& x = a.elemek[i];
    const auto& y = b.elemek[i];
    if (x.fajta != y.fajta || x.szoveg != y.szoveg || x.felkover != y.felkover || x.meret != y.meret) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view b(reinterpret_cast<const char*>(data), size);
  const nyomt::Meretek m;
  const auto oldalak = nyomt::Olvasas(b, m);
  const auto index = nyomt::OldalIndex(b, m);
  if (oldalak.empty() || index.size() != oldalak.size()) __builtin_trap();
  for (size_t i = 0; i < index.size(); ++i)
    if (!Egyenlo(nyomt::OldalOlvasas(b, index[i], m), oldalak[i])) __builtin_trap();
  return 0;
}

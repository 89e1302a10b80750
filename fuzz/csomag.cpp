// A backup package over any bytes, restored as the restore window does: whatever its entries
// name or hold, the files land in the company's folders and nowhere else, and a damaged entry is
// told, never a crash or a disk filled past the sizes the heads give.
#include <exception>
#include <filesystem>

#include "core/runtime/RunState.h"
#include "fuzz/FuzzKozos.h"
#include "maintenance/backup/MentesKotetek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AllapotAlaphelyzet();
  // Each input starts from an empty company: what earlier inputs unpacked would pile up.
  std::filesystem::remove_all(CegUtvonal());
  fuzz::AllapotAlaphelyzet();
  const std::string csomag = fuzz::Fajlba("CSOMAG.DCF", data, size);
  const auto elotte = fuzz::KivulFajlok(CegUtvonal());
  CsomagKijelzo k;
  k.sor = [](const std::string&) {};
  k.uzenet = [](const std::string&) {};
  k.kerdes = [](const std::string&) { return true; };
  try {
    CsomagVisszatoltese(csomag, k);
  } catch (const std::exception&) {
  }
  fuzz::KivulValtozatlan(elotte, CegUtvonal());
  return 0;
}

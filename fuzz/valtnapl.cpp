// The change journal "VALTNAPL.DTA" over any bytes, as a workstation that crashed may leave it on
// a share: the next opening carries it out or throws it away, nothing outside the company folder
// changes whatever the journal names, and no file grows past the largest the program writes. An
// input whose first byte is even gets the check sum and end mark a journal is sealed with, so
// that the fuzzer reaches the decoder behind them.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <vector>

#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "fuzz/FuzzKozos.h"

namespace {
// The journal's seal: FNV-1a over eight bytes at a time, then "VEGE".
void Lezaras(std::vector<uint8_t>& b) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= b.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, b.data() + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < b.size(); ++i) h = (h ^ b[i]) * 1099511628211ull;
  const auto* p = reinterpret_cast<const uint8_t*>(&h);
  b.insert(b.end(), p, p + 8);
  b.insert(b.end(), {'V', 'E', 'G', 'E'});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::AllapotAlaphelyzet();
  std::filesystem::remove_all(CegUtvonal());
  fuzz::AllapotAlaphelyzet();
  std::vector<uint8_t> naplo(data + 1, data + size);
  if (data[0] % 2 == 0) Lezaras(naplo);
  const std::string ut = ValtozasNaploUtvonal(CegUtvonal());
  const std::string irt = fuzz::Fajlba("VALTNAPL.DTA", naplo.data(), naplo.size());
  std::filesystem::rename(irt, ut);
  const auto elotte = fuzz::KivulFajlok(CegUtvonal());
  try {
    FuggoValtozasBefejezese(CegUtvonal());
  } catch (const std::exception&) {
  }
  fuzz::KivulValtozatlan(elotte, CegUtvonal());
  // No journal makes a file of the company larger than any file of the program (a hole of a
  // terabyte that the next reader walks through).
  for (const auto& f : std::filesystem::recursive_directory_iterator(CegUtvonal()))
    if (f.is_regular_file() && f.file_size() >= (uintmax_t{1} << 31)) std::abort();
  return 0;
}

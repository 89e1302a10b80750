// A backup folder from a removable medium over any bytes: its label files "ceg_neve.txt" and
// "file_len.dta" and the volume "csomag.000", joined into the company's package as a restore
// does. The first two bytes give the lengths of the two label files, the rest is the volume.
// Nothing outside the company folder changes: the medium is only read.
#include <exception>
#include <filesystem>

#include "core/runtime/RunState.h"
#include "fuzz/FuzzKozos.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backup/MentesKotetek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  fuzz::AllapotAlaphelyzet();
  std::filesystem::remove_all(CegUtvonal());
  std::filesystem::remove_all(fuzz::Mappa() + "/LEMEZ");
  fuzz::AllapotAlaphelyzet();
  std::filesystem::create_directory(fuzz::Mappa() + "/LEMEZ");
  size_t p = 2;
  const size_t nevHossz = std::min<size_t>(data[0], size - p);
  fuzz::Fajlba("LEMEZ/ceg_neve.txt", data + p, nevHossz);
  p += nevHossz;
  const size_t lenHossz = std::min<size_t>(data[1], size - p);
  // An odd length leaves the file out: a medium may lack it.
  if (data[1] % 2 == 0) fuzz::Fajlba("LEMEZ/file_len.dta", data + p, lenHossz);
  p += lenHossz;
  fuzz::Fajlba("LEMEZ/csomag.000", data + p, size - p);
  const auto elotte = fuzz::KivulFajlok(CegUtvonal());
  CsomagKijelzo k;
  k.sor = [](const std::string&) {};
  k.uzenet = [](const std::string&) {};
  k.kerdes = [](const std::string&) { return false; };
  try {
    FloppyrolMasol(KotetHely{fuzz::Mappa() + "/LEMEZ", false}, CegCsomagUtvonal(), k);
  } catch (const std::exception&) {
  }
  fuzz::KivulValtozatlan(elotte, CegUtvonal());
  return 0;
}

// The company backup: the whole year packed into CSOMAG.DCF, and that package unpacked again.
#include <cstdio>

#include "bench/Sorok.h"
#include "core/runtime/RunState.h"
#include "maintenance/backup/CegMentes.h"
#include "platform/Os.h"

namespace bench {

std::vector<Sor> MentesSorok(const Ceg&) {
  namespace os = platform::os;
  CsomagKijelzo csendes;
  const std::vector<std::string> fajlok = CegCsomagFajljai();
  long long bajtok = 0;
  for (const std::string& f : fajlok) {
    int64_t m = 0;
    if (os::FileSize(f, m) == 0) bajtok += m;
  }
  Sor s;
  s.muvelet = "company backup: pack the year into CSOMAG.DCF";
  s.n = static_cast<long long>(fajlok.size());
  s.referencia = "cat of the files it packs";
  Meres(s, [&] { CegCsomagKeszitese(CegCsomagUtvonal(), csendes); }, [&] { Cat(fajlok); });
  int64_t csomag = 0;
  os::FileSize(CegCsomagUtvonal(), csomag);
  s.megjegyzes = std::to_string(bajtok / 1024) + " KiB into " + std::to_string(csomag / 1024) + " KiB";

  // Unpacked beside the company, as a restore into an empty year folder.
  const std::string cel = os::Join(MunkaKonyvtar, "visszatoltes");
  os::MakeDir(cel);
  Sor t;
  t.muvelet = "company restore: unpack CSOMAG.DCF";
  t.n = static_cast<long long>(fajlok.size());
  t.referencia = "cat of the package";
  Meres(t, [&] { SzetPakol(CegCsomagUtvonal(), cel, csendes); }, [&] { Cat({CegCsomagUtvonal()}); });
  for (const std::string& n : os::ListDir(cel)) os::RemoveFile(os::Join(cel, n));
  std::remove(os::ToSystemPath(cel).c_str());
  return {s, t};
}

}  // namespace bench

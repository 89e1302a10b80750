#include "app/RegiFajlok.h"

#include <cstdlib>

#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

std::string ElozoEviFajl(const std::string& nev) {
  return os::Join(os::Join(CegUtvonal(), std::to_string(std::atoi(AdatEv.c_str()) - 1)), nev);
}

}  // namespace

std::vector<std::string> TartasiKotRegiForrasai() { return {EvFajl("TARTKOT.DTA"), ElozoEviFajl("TARTKOT.DTA")}; }

std::vector<std::string> TartasiMozgasRegiForrasai() { return {EvFajl("TARTKM.DTA"), ElozoEviFajl("TARTKM.DTA")}; }

std::string RegiFajlForras(const std::vector<std::string>& forrasok, RecordFile& f, void (*nyitas)()) {
  // The file variable goes back to the file it named, the company's current one.
  const std::string eredeti = f.Path();
  std::string talalt;
  for (const std::string& forras : forrasok) {
    if (!os::FileExists(forras)) continue;
    f.Assign(forras);
    nyitas();
    const bool vanRekord = f.FileSize() > 0;
    f.Close();
    if (vanRekord) {
      talalt = forras;
      break;
    }
  }
  f.Assign(eredeti);
  return talalt;
}

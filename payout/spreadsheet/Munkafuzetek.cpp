#include "payout/spreadsheet/Munkafuzetek.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatUnit.h"
#include "core/files/IoError.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Shell.h"

namespace {
const bool kReset = [] {
  RegisterStateReset([] { MunkafuzetMegnyito() = platform::ShellOpen; });
  return true;
}();
}  // namespace

std::function<bool(const std::string&)>& MunkafuzetMegnyito() {
  static std::function<bool(const std::string&)> megnyito = platform::ShellOpen;
  return megnyito;
}

std::string MappaSzoveg(const std::string& beirt) {
  std::string s = Levag(beirt);
  if (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  return s;
}

void MappaTarolas(const std::string& fajl, const std::string& mappa) {
  ReplaceTextFile(fajl, [&](TextFile& t) { t.WriteLn(mappa); });
}

std::string MappaBeolvasas(const std::string& fajl, const std::string& alap) {
  std::string sor;
  int eredmeny = ElsoSorOlvasas(fajl, sor);
  if (eredmeny == 2) {
    MappaTarolas(fajl, alap);
    return alap;
  }
  if (eredmeny != 0) {
    eredmeny = RetryPatiently([&] { return ElsoSorOlvasas(fajl, sor); }, [](int kod) { return kod == 2; });
    if (eredmeny != 0) throw IoError(eredmeny, fajl);
  }
  return sor;
}

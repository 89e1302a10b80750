#include "core/runtime/RunState.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/text/QFuggvenyekUnit.h"
#include "platform/Os.h"

std::string ProgramKonyvtar;
std::string MunkaKonyvtar;
std::string CegKonyvtar = "00000000";
std::string AdatEv = "2015";
std::string MunkaDatum;
std::string ProgramDatum = "0000.00.00";
int32_t BelepesAllapot = 0;
std::string KezeloNev;
bool LokalisMod = false;
std::string HetiKifizDatum;

namespace {
std::vector<std::function<void()>>& Resetters() {
  static std::vector<std::function<void()>> r;
  return r;
}

const bool kRunStateReset = [] {
  RegisterStateReset([] {
    ProgramKonyvtar.clear();
    MunkaKonyvtar.clear();
    CegKonyvtar = "00000000";
    AdatEv = "2015";
    MunkaDatum.clear();
    ProgramDatum = "0000.00.00";
    BelepesAllapot = 0;
    KezeloNev.clear();
    LokalisMod = false;
    HetiKifizDatum.clear();
  });
  return true;
}();

// No folder below the working folder is reached through a link: a company or year folder that
// leads elsewhere would take the company's recordings, backups and restores there. Let go before
// the working folder's text is destroyed, for what the last moments of the program still do.
struct LinkMentesMunkaKonyvtar {
  LinkMentesMunkaKonyvtar() {
    platform::os::SetLinkFreeRoot([] { return MunkaKonyvtar; });
  }
  ~LinkMentesMunkaKonyvtar() { platform::os::SetLinkFreeRoot(nullptr); }
} kLinkMentesMunkaKonyvtar;
}  // namespace

void RegisterStateReset(std::function<void()> reset) { Resetters().push_back(std::move(reset)); }

void ResetRunState() {
  for (auto& r : Resetters()) r();
}

bool VezerloKarakterVan(std::string_view nev) {
  for (unsigned char c : nev)
    // DEL, and the bytes the code page leaves undefined, which stand for C1 control characters.
    if (c < 32 || c == 0x7F || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98) return true;
  return false;
}

bool KonyvtarNevRendben(const std::string& konyvt) {
  // Every path of the company passes here: the name is looked at trimmed, without a copy.
  const size_t eleje = konyvt.find_first_not_of(' ');
  const std::string_view k = eleje == std::string::npos
                                   ? std::string_view()
                                   : std::string_view(konyvt).substr(eleje, konyvt.find_last_not_of(' ') - eleje + 1);
  if (k.empty() || k == "." || k.find("..") != std::string_view::npos || VezerloKarakterVan(k)) return false;
  return k.find_first_of("/\\:") == std::string_view::npos;
}

namespace {
// The company's folder name comes from the register and the year from a file of the company:
// either could lead every path of the company out of the working folder.
const std::string& CegMappa() {
  if (!KonyvtarNevRendben(CegKonyvtar))
    throw HibasMappanev("A cég könyvtárneve (\"" + CegKonyvtar +
                        "\") nem egyetlen könyvtár neve, ezért a cég adataihoz nem nyúlok. Javítsa a cég adatait!");
  return CegKonyvtar;
}
const std::string& EvMappa() {
  if (!KonyvtarNevRendben(AdatEv))
    throw HibasMappanev("A könyvelt év (\"" + AdatEv + "\") nem egyetlen könyvtár neve, ezért a cég adataihoz nem nyúlok.");
  return AdatEv;
}
}  // namespace

std::string CegUtvonal() { return platform::os::Join(MunkaKonyvtar, CegMappa()); }
std::string EvUtvonal() { return platform::os::Join(CegUtvonal(), EvMappa()); }
std::string HelyiCegUtvonal() { return platform::os::Join(ProgramKonyvtar, CegMappa()); }
std::string HelyiEvUtvonal() { return platform::os::Join(HelyiCegUtvonal(), EvMappa()); }
std::string WFajl(const std::string& name) { return platform::os::Join(MunkaKonyvtar, name); }
std::string CegFajl(const std::string& name) { return platform::os::Join(CegUtvonal(), name); }
std::string EvFajl(const std::string& name) { return platform::os::Join(EvUtvonal(), name); }
std::string PFajl(const std::string& name) { return platform::os::Join(ProgramKonyvtar, name); }

std::string HelyiMasolat(const std::string& wPath) {
  if (wPath.size() < MunkaKonyvtar.size()) return wPath;
  return ProgramKonyvtar + wPath.substr(MunkaKonyvtar.size());
}

std::string HoSzoveg(int honap) {
  // Asked for every month file a calculation looks at: two digits without a formatter.
  if (honap >= 0 && honap <= 99) return {static_cast<char>('0' + honap / 10), static_cast<char>('0' + honap % 10)};
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", honap);
  return buf;
}

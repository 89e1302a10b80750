#include "core/settings/AdatbazisFrissites.h"

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/settings/AdatVerzio.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

FrissitesKijelzo& FrissitesKijelzes() {
  static FrissitesKijelzo k;
  return k;
}

void FrissitesFajlNev(const std::string& s) {
  if (FrissitesKijelzes().fajlNev) FrissitesKijelzes().fajlNev(s);
}
void FrissitesCsik(int szazalek) {
  if (FrissitesKijelzes().csik) FrissitesKijelzes().csik(szazalek);
}
void FrissitesPozicio(size_t k, size_t n) {
  if (n) FrissitesCsik(static_cast<int>((k + 1) * 100 / n));
}

std::vector<std::string> ReferenciaFajlok() {
  std::vector<std::string> v;
  for (const AdatFajl* f : AdatFajlok({.csakReferencia = true}))
    for (std::string& nev : FajlNevek(*f, AdatEv)) v.push_back(std::move(nev));
  return v;
}

std::function<std::string(const std::string&)>& SzallitottFajlEllenorzo() {
  static std::function<std::string(const std::string&)> f;
  return f;
}

void FileFrissites(const std::string& forrasnev, bool& ok, bool mindenkeppFelulir, const std::string& celnev) {
  ok = false;
  // A file that cannot be looked at is a failed copy, told and left for the next start: taken for
  // a missing one, the refresh would pass for done, or a target's newer version be copied over.
  bool celVan = false;
  try {
    if (!FajlLetezik(forrasnev)) return;
    celVan = FajlLetezik(celnev);
  } catch (const IoError&) {
    ui::ShowMessage("Nem tudom másolni \"" + forrasnev + "\" fájlt a \"" + celnev + "\" helyre!");
    return;
  }
  if (SzallitottFajlEllenorzo()) {
    const std::string hiba = SzallitottFajlEllenorzo()(forrasnev);
    if (!hiba.empty()) {
      ui::ShowMessage(hiba);
      return;
    }
  }
  ok = true;
  std::string forras, cel;
  FileIdobelyeg(forrasnev, forras);
  if (celVan) FileIdobelyeg(celnev, cel);
  // A time that could not be read decides nothing: taken for the oldest, it would keep the old
  // file for good once the refresh is stamped done.
  if (forras.empty() || (celVan && cel.empty())) {
    ok = false;
    ui::ShowMessage("Nem tudom másolni \"" + forrasnev + "\" fájlt a \"" + celnev + "\" helyre!");
    return;
  }
  if (!mindenkeppFelulir && celVan && !(forras > cel)) return;
  ok = FileMasolas(forrasnev, celnev, true);
  if (!ok)
    ui::ShowMessage("Nem tudom másolni \"" + forrasnev + "\" fájlt a \"" + celnev + "\" helyre!");
}

namespace {
// Only a source that is certainly not there may be skipped without keeping the stamp back.
bool BiztosanHianyzik(const std::string& ut) {
  try {
    return !FajlLetezik(ut);
  } catch (const IoError&) {
    return false;
  }
}
}  // namespace

void ReferenciaFajlokFrissitese(bool mindet) {
  if (platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar)) {
    FrissitesFajlNev("");
    return;
  }
  // The working folder is stamped with this version only once every file is in: a copy that
  // failed leaves the stamp behind, so the next start copies again instead of keeping the old
  // file for good.
  const bool elter = KozpontiDVERelter();
  bool sikertelen = false;
  if (elter || mindet) {
    bool bertablaHiba = false;
    for (const std::string& nev : ReferenciaFajlok()) {
      const bool bertabla = nev.rfind("BT", 0) == 0;
      if (bertabla && bertablaHiba) continue;
      const std::string cel = WFajl(nev);
      FrissitesFajlNev(cel);
      bool ok = false;
      FileFrissites(PFajl(nev), ok, mindet, cel);
      if (!ok && !BiztosanHianyzik(PFajl(nev))) sikertelen = true;
      // On a development installation a wage table that cannot be copied is a fault of the
      // installation to be seen at once; a customer's refresh goes on with the next table.
      if (bertabla && !ok && FejlesztoGep()) {
        ui::ShowMessage("Fájl frissítési hiba!\n" + cel);
        bertablaHiba = true;
      }
    }
  }
  if (elter && !sikertelen) KozpontiDVERfrissites();
  FrissitesFajlNev("");
}

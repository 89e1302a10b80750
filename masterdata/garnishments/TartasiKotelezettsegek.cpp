#include "masterdata/garnishments/TartasiKotelezettsegek.h"

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

std::string ElozoEviFajl(const std::string& nev) {
  return os::Join(os::Join(CegUtvonal(), std::to_string(WholeNumber(AdatEv, 0, 9999) - 1)), nev);
}

}  // namespace

std::vector<std::string> TartasiKotRegiForrasai() { return {EvFajl("TARTKOT.DTA"), ElozoEviFajl("TARTKOT.DTA")}; }

std::vector<std::string> TartasiMozgasRegiForrasai() { return {EvFajl("TARTKM.DTA"), ElozoEviFajl("TARTKM.DTA")}; }

std::string RegiFajlForras(const std::vector<std::string>& forrasok, RecordFile& f, void (*nyitas)()) {
  // The file variable goes back to the file it named, the company's current one. A source that
  // cannot be looked at stops the search: passed over, an older year's file would be taken.
  const std::string eredeti = f.Path();
  std::string talalt;
  for (const std::string& forras : forrasok) {
    if (!FajlLetezik(forras)) continue;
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

void TartasiKotelezettsegekUjratoltese(RecordFile& mozgasFile, void (*mozgasNyitas)()) {
  // Emptying the files without a source to refill them from would lose every garnishment of the
  // company, so a file is only replaced by an older file that holds records.
  struct Fajl {
    std::string cel;
    std::string forras;
    const char* regiNev;
  };
  Fajl fajlok[] = {
      {CegFajl("TARTASIKOT.DTA"), RegiFajlForras(TartasiKotRegiForrasai(), TARTKOTfile, TARTKOTnyitas), "TARTKOT.DTA"},
      {CegFajl("TARTKOTMOZG.DTA"), RegiFajlForras(TartasiMozgasRegiForrasai(), mozgasFile, mozgasNyitas),
       "TARTKM.DTA"},
  };
  std::string maradt, hibas;
  bool tortent = false;
  for (const Fajl& f : fajlok) {
    if (f.forras.empty()) {
      maradt += (maradt.empty() ? "" : ", ") + std::string(f.regiNev);
      continue;
    }
    if (FileMasolas(f.forras, f.cel, true))
      tortent = true;
    else
      hibas += (hibas.empty() ? "" : ", ") + std::string(f.regiNev);
  }
  std::string uzenet;
  if (tortent) uzenet = "Az újratöltés megtörtént.";
  if (!hibas.empty())
    uzenet += std::string(uzenet.empty() ? "" : "\n") + "Nem sikerült újratölteni: " + hibas +
              "; ez a rész változatlan maradt.";
  if (!maradt.empty()) {
    if (!tortent && hibas.empty())
      uzenet = "Nincs előző évi tartási kötelezettség adat (" + maradt +
               "), így nincs mit újratölteni. A meglévő adatok változatlanok.";
    else
      uzenet += "\nNincs előző évi adat: " + maradt + ", ez a rész változatlan maradt.";
  }
  ui::ShowMessage(uzenet);
}

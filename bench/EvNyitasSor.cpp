// The year opening of the generated office: its year is copied as the year before (the wage-item
// list and the posting rules under last year's names), and the year is opened from it: every
// file of the take-over refilled as one change of the company's files.
#include <filesystem>

#include "bench/Sorok.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/runtime/RunState.h"
#include "maintenance/yearopen/EvNyitas.h"
#include "platform/Os.h"

namespace fs = std::filesystem;

namespace bench {

Sor EvNyitasSor(const Ceg& c) {
  (void)c;
  const std::string elozo = ElozoEvMappa();
  const bool voltElozo = fs::exists(elozo);
  fs::create_directories(elozo);
  // The year's files as the year before's: what the catalogue names for the year, under the
  // previous year's name; and the year's own files, kept to be put back before every run.
  const std::string mentes = PFajl("evnyitas-mentes");
  fs::create_directories(mentes);
  std::vector<std::string> forrasok, sajat;
  for (const AdatFajl* f : AdatFajlok({.szint = Szint::Ev})) {
    if (f->idoszak == Idoszak::Havi) continue;  // the months are not taken over
    for (const std::string& ut : MeglevoUtvonalak(*f)) {
      const std::string regi = elozo + "/" + FajlNev(*f, ElozoEvSzam());
      Masol(ut, regi);
      forrasok.push_back(regi);
      Masol(ut, mentes + "/" + platform::os::BaseName(ut));
      sajat.push_back(ut);
    }
  }
  auto visszaallitas = [&] {
    for (const auto& ut : sajat) Masol(mentes + "/" + platform::os::BaseName(ut), ut);
  };

  Sor s;
  s.muvelet = "year opening from the previous year, one change";
  s.n = static_cast<long long>(c.jogviszonyok);
  s.referencia = "cat of last year's files and the year's";
  std::vector<std::string> olvasott = forrasok;
  olvasott.insert(olvasott.end(), sajat.begin(), sajat.end());
  Meres(s, [] { SVXAtvetel({}, [] {}); }, [&] { Cat(olvasott); }, visszaallitas);
  visszaallitas();
  fs::remove_all(mentes);
  if (voltElozo) {
    for (const auto& ut : forrasok) fs::remove(ut);
  } else {
    Torol(elozo);
  }
  return s;
}

}  // namespace bench

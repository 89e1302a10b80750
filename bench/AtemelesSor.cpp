// The take-over of employees from another company of the office: the other company is a copy of
// this one's year, and a tenth of its employees (every relationship's first) are taken over as
// one change of the company's files.
#include <algorithm>
#include <filesystem>

#include "bench/Sorok.h"
#include "core/runtime/RunState.h"
#include "payout/employees/DolgozoAtemeles.h"

namespace fs = std::filesystem;

namespace bench {

Sor AtemelesSor(const Ceg& c) {
  const std::string forrasCeg = "ATVESZ";
  const std::string forras = ForrasEvUtvonal(forrasCeg);
  fs::create_directories(forras);
  for (const char* nev : {"DOLGOZOK.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "BERTABLA.DTA", "BERTILTO.DTA", "DOLGBANK.DTA",
                          "DOLGSZAB.DTA", "DOLGNYP.DTA", "DOLGEGP.DTA"})
    if (fs::exists(EvFajl(nev))) Masol(EvFajl(nev), forras + "/" + nev);
  if (fs::exists(CegFajl("TARTASIKOT.DTA"))) Masol(CegFajl("TARTASIKOT.DTA"), WFajl(forrasCeg + "/TARTASIKOT.DTA"));
  auto lista = *AtemelesLista(forras);
  lista.resize(std::max<size_t>(1, lista.size() / 10));

  // What the take-over changes, kept to be put back before every run.
  const std::vector<std::string> fajlok = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"),  EvFajl("BERTABLA.DTA"),
                                           EvFajl("BERTILTO.DTA"), EvFajl("DOLGBANK.DTA"), EvFajl("DOLGSZAB.DTA"),
                                           EvFajl("DOLGNYP.DTA"),  EvFajl("DOLGEGP.DTA"),  EvFajl("SSZCONF.DTA"),
                                           CegFajl("TARTASIKOT.DTA")};
  const std::string mentes = PFajl("atemeles-mentes");
  fs::create_directories(mentes);
  auto mentett = [&](const std::string& f) { return mentes + "/" + fs::path(f).filename().string(); };
  std::vector<std::string> voltak;
  for (const auto& f : fajlok)
    if (fs::exists(f)) {
      Masol(f, mentett(f));
      voltak.push_back(f);
    }
  auto visszaallitas = [&] {
    for (const auto& f : fajlok) fs::remove(f);
    for (const auto& f : voltak) Masol(mentett(f), f);
  };

  Sor s;
  s.muvelet = "take-over of a tenth of another company's employees, one change";
  s.n = static_cast<long long>(lista.size());
  s.referencia = "cat of the files it touches";
  (void)c;
  Meres(
      s, [&] { Atemeles(forrasCeg, lista, {true, true, "2015.02.01"}, [](const std::string&) {}); },
      [&] { Cat(fajlok); }, visszaallitas);
  visszaallitas();
  fs::remove_all(mentes);
  Torol(WFajl(forrasCeg));
  return s;
}

}  // namespace bench

// The take-over of employees from another company of the office: the other company is a copy of
// this one's year, and a tenth of its employees (every relationship's first) are taken over as
// one change of the company's files.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Sorok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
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
  // The other company's employees are other people: with this company's tax numbers every one of
  // them is refused as already here, and the take-over changes nothing.
  {
    std::vector<std::string> foglalt;
    ForEachRecord(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      DOLGOZOKtype d;
      d.FromBytes(p);
      foglalt.push_back(Levag(d.adoazon));
    });
    std::sort(foglalt.begin(), foglalt.end());
    std::vector<DOLGOZOKtype> dolgozok = ReadAllRecords<DOLGOZOKtype>(forras + "/DOLGOZOK.DTA");
    long long k = 900'000'000;
    for (DOLGOZOKtype& d : dolgozok)
      do d.adoazon = "8" + std::to_string(k++);
      while (std::binary_search(foglalt.begin(), foglalt.end(), d.adoazon));
    ReplaceFileByWriting(forras + "/DOLGOZOK.DTA", DOLGOZOKtype::kSize, [&](RecordFile& f) {
      for (DOLGOZOKtype& d : dolgozok) f.Write(d);
    });
  }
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

  const int64_t dolgozokElotte = RecordCount(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize);
  Sor s;
  s.muvelet = "take-over of a tenth of another company's employees, one change";
  s.n = static_cast<long long>(lista.size());
  s.referencia = "cat of the files it touches";
  (void)c;
  Meres(
      s, [&] { Atemeles(forrasCeg, lista, {true, true, "2015.02.01"}, [](const std::string&) {}); },
      [&] { Cat(fajlok); }, visszaallitas);
  // What the last run left: every employee of the list taken over.
  const int64_t felvettek = RecordCount(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize) - dolgozokElotte;
  s.megjegyzes = std::to_string(felvettek) + " employees taken over";
  if (s.hiba.empty() && felvettek != static_cast<int64_t>(lista.size()))
    s.hiba = "took over " + std::to_string(felvettek) + " of " + std::to_string(lista.size()) + " employees";
  visszaallitas();
  fs::remove_all(mentes);
  Torol(WFajl(forrasCeg));
  return s;
}

}  // namespace bench

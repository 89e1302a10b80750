#include "payroll/results/NFATamogatas.h"

#include <cstdint>

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"

namespace {

// The state's share in the first, second, third and fourth year of the support, and after it.
constexpr double kEvesArany[5] = {1, 0.75, 0.5, 0.25, 0};
constexpr double kNegyedikEvUtan = 0.000001;

}  // namespace

NFAReszek NFATamogatasReszei(double osszeg, int honap, const std::string& tamKezd, const std::string& belep,
                             const std::string& kilep) {
  NFAReszek n;
  int64_t ev = 0;
  if (tamKezd.size() < 5 || !ReadWholeNumber(tamKezd.substr(0, 4), 1, 9999, ev)) return n;
  n.kezdet = true;
  std::string fordulo[4];
  for (int k = 0; k < 4; ++k) fordulo[k] = DatumNovel(std::to_string(ev + k + 1) + tamKezd.substr(4), 1);

  const std::string ho = AdatEv + "." + HoSzoveg(honap);
  const int napjai = HonapNapjai(honap);
  const std::string kezd = belep.substr(0, 7) < ho ? ho + ".01" : belep;
  const std::string vege =
      DatumUres(kilep) || kilep.substr(0, 7) > ho ? ho + "." + NullaFeltolt(std::to_string(napjai), 2) : kilep;

  // A month that begins on an anniversary is wholly of the next year: it is not split.
  int elmult = 0;
  while (elmult < 4 && fordulo[elmult] <= kezd) ++elmult;
  n.arany1 = kEvesArany[elmult];
  if (elmult == 4 || fordulo[elmult] > vege) {
    n.resz1 = Kerekit(0, osszeg * n.arany1);
    return n;
  }
  n.arany2 = elmult == 3 ? kNegyedikEvUtan : kEvesArany[elmult + 1];
  n.napok1 = ElteltNapok(kezd, fordulo[elmult]) - 1;
  n.napok2 = napjai - n.napok1;
  n.resz1 = Kerekit(0, static_cast<double>(n.napok1) / napjai * osszeg * n.arany1);
  n.resz2 = Kerekit(0, static_cast<double>(n.napok2) / napjai * osszeg * n.arany2);
  return n;
}

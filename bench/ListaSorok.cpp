// The lists: entrants and leavers (every relationship within the interval) and the detailed
// garnishment register.
#include "bench/Sorok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "masterdata/Rekordok.h"
#include "core/runtime/RunState.h"
#include "statistics/lists/AranyosSzolgIdo.h"
#include "statistics/lists/BeKilepLista.h"
#include "statistics/lists/TartKotLista.h"

namespace bench {

std::vector<Sor> ListaSorok(const Ceg& c) {
  const std::vector<std::string> fajlok = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  // An interval wider than any date, so that every relationship is listed: the heaviest printout.
  const BeKilepOpciok o{"0000.00.00", "9999.99.99", 0};
  Sor s;
  s.muvelet = "entrants and leavers list, every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  Meres(
      s,
      [&] {
        const BeKilepEredmeny e = BeKilepGyujtes(o);
        NyomtatasKezdes();
        BeKilepNyomtatas(e, o, 56.0 * 11 / 9);
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  // The garnishment register, detailed: every garnishment with its movements.
  Sor t;
  t.muvelet = "detailed garnishment register";
  t.n = static_cast<long long>(ReadAllRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).size());
  t.referencia = "cat of the files it reads";
  Meres(t, [] { TartKotLista(true); },
        [] { Cat({CegFajl("TARTASIKOT.DTA"), CegFajl("TARTKOTMOZG.DTA"), EvFajl("DOLGOZOK.DTA")}); });
  // The proportional service-time list: the master files and every month's results and calendars.
  Sor a;
  a.muvelet = "proportional service-time list";
  a.n = c.jogviszonyok;
  a.referencia = "cat of the files it reads";
  std::vector<std::string> evesFajlok = fajlok;
  for (int ho = 1; ho <= 12; ++ho) {
    evesFajlok.push_back(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"));
    evesFajlok.push_back(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
  }
  Meres(a, [] { AranyosSzolgalatiIdo(); }, [&] { Cat(evesFajlok); });
  return {s, t, a};
}

}  // namespace bench

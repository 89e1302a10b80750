// The lists of relationships: entrants and leavers, every relationship within the interval.
#include "bench/Sorok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "statistics/lists/BeKilepLista.h"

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
  return {s};
}

}  // namespace bench

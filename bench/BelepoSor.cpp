// The entrants' papers of every relationship.
#include <cstdio>

#include "bench/Meres.h"
#include "bench/Sorok.h"
#include "certificates/entrants/BelepoPapirok.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"

namespace bench {

// Measures printing the six entrants' papers for the listed relationships against a plain read of
// four of the year's data files.
Sor BelepoPapirokSor(const Ceg& c) {
  Sor s;
  s.muvelet = "entrants' papers (all six, one copy each) of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  BelepoOpciok o;
  // Filled before Meres is called, so building the selection stays outside the measured print run.
  for (const BelepoListaSor& l : BelepoLista()) o.sorok.push_back(l.sor);
  o.db = {1, 1, 1, 1, 1, 1};
  o.kelt = "2015.01.05";
  Meres(s, [&] { BelepoNyomtatas(o); },
        [] {
          Cat({EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"),
               EvFajl("DOLGSZAB.DTA")});
        });
  NyomtatKimenet(s.muvelet + ".txt");
  char t[96];
  // Calculated, not counted from the output: 500 relationships give "3000 pages"; 6LL widens the
  // product to match %lld.
  std::snprintf(t, sizeof t, "%lld pages", 6LL * c.jogviszonyok);
  s.megjegyzes = t;
  return s;
}

}  // namespace bench

// Bulk maintenance over the office: the working-time frame hours overwritten in every job entry
// that matches, and the list of every garnishment movement.
#include "bench/Sorok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "maintenance/garnishmentlist/TartasMozgasLista.h"
#include "maintenance/workframe/MunkaidoKeret.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"

namespace bench {

std::vector<Sor> TomegesKarbantartasSorok(const Ceg&) {
  // The frame hours of every entry with no frame length and 8 daily hours: the same hours each
  // run, so the first run writes and the others find nothing to change but read it all.
  KeretOpciok o;
  o.honapok = 0;
  o.napiOra = 8;
  o.oraszam = KeretOraszam(1, 12, 8);
  Sor s;
  s.muvelet = "working-time frame hours: overwrite every matching job entry";
  s.n = static_cast<long long>(ReadAllRecords<JVMtype>(Utvonal(kJOGVMUNKfajl)).size());
  s.referencia = "cat of JOGVMUNK.DTA";
  int db = 0;
  Meres(s, [&] { db = KeretFelulirasa(o); }, [&] { Cat({Utvonal(kJOGVMUNKfajl)}); });
  s.megjegyzes = std::to_string(db) + " entries matched";

  const std::string dolgozok = FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl));
  Sor t;
  t.muvelet = "garnishment movement list: every employee, every month";
  t.referencia = "cat of TARTKOTMOZG.DTA and DOLGOZOK.DTA";
  Meres(t, [&] { t.n = static_cast<long long>(TartasMozgasSorok({}, dolgozok).size()); },
        [&] { Cat({Utvonal(kTARTKOTMOZGfajl), dolgozok}); });
  return {s, t};
}

}  // namespace bench

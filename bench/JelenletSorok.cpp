// The per-relationship papers of the attendance and calendar windows.
#include <cstdio>
#include <numeric>

#include "bench/Sorok.h"
#include "certificates/attendance/JelenletiIv.h"
#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"

namespace bench {

Sor JelenletiIvek(const Ceg& c) {
  Sor s;
  s.muvelet = "attendance sheet of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  const std::vector<std::string> fajlok{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  std::vector<int32_t> rekordok(static_cast<size_t>(c.jogviszonyok));
  std::iota(rekordok.begin(), rekordok.end(), 0);
  Meres(
      s,
      [&] {
        NyomtatasKezdes();
        JelenletiIvekIrasa(rekordok, 3, {true, true, true}, {}, [](const std::string&) {});
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  char t[96];
  std::snprintf(t, sizeof t, "%lld sheets; %.2f ms per sheet", static_cast<long long>(c.jogviszonyok),
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0);
  s.megjegyzes = t;
  return s;
}

}  // namespace bench

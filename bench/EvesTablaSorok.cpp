// The yearly tables over the twelve months: the social contribution tax and allowance table and
// the income and contribution table.
#include "bench/Sorok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "statistics/yearly/JovedelemJarulekTabla.h"
#include "statistics/yearly/SzochoTabla.h"

namespace bench {

std::vector<Sor> EvesTablaSorok(const Ceg& c) {
  std::vector<Sor> sorok;
  Sor s;
  s.muvelet = "yearly social contribution tax table, January to December";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  std::vector<std::string> fajlok = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA")};
  for (int ho = 1; ho <= 12; ++ho) {
    fajlok.push_back(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
    fajlok.push_back(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"));
    fajlok.push_back(EvFajl("BERD" + HoSzoveg(ho) + ".DTA"));
  }
  Meres(
      s,
      [&] {
        const auto e = SzochoGyujtes("");
        NyomtatasKezdes();
        SzochoNyomtatas(e, 56);
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  sorok.push_back(std::move(s));

  Sor j;
  j.muvelet = "income and contribution table, January to December";
  j.n = c.jogviszonyok;
  j.referencia = "cat of the files it reads";
  JovJarOpciok o;
  o.datum = "2015.12.31";
  Meres(
      j,
      [&] {
        const auto e = JovJarGyujtes(o);
        NyomtatasKezdes();
        JovJarNyomtatas(e, o);
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  sorok.push_back(std::move(j));
  return sorok;
}

}  // namespace bench

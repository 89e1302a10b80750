// The leave rows: the yearly leave adjustment's list, the leave usage summary over the year and
// the absence-time table over the year.
#include <filesystem>

#include "bench/Sorok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "statistics/leave/SzabadsagAllitas.h"
#include "statistics/leave/FoglalkoztatasTablak.h"
#include "statistics/leave/SzabadsagFelhasznalas.h"

namespace bench {

// Each row times gathering and printing together: the data is collected first, then printed
// between NyomtatasKezdes and NyomtatasVege. The print file is kept after the measurement, so it
// holds the last printout made.
std::vector<Sor> SzabadsagSorok(const Ceg& c) {
  std::vector<Sor> sorok;
  {
    Sor s;
    s.muvelet = "yearly leave adjustment, list only";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    const std::string mappa = std::filesystem::path(EvFajl("DOLGSZAB.DTA")).parent_path().string();
    Meres(
        s,
        [&] {
          // Meres gets no step here that puts files back, so with both flags false the call has to
          // leave them as it found them, or later runs would time different data.
          const auto e = SzabadsagAllitas(false, false, mappa);
          NyomtatasKezdes();
          SzabadsagAllitasNyomtatas(e, 56);
          NyomtatasVege();
        },
        [&] { Cat({EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("DOLGSZAB.DTA")}); });
    Kimenet("szabadsag-allitas.txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  {
    Sor s;
    s.muvelet = "leave usage summary, January to December";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    std::vector<std::string> fajlok = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA"),
                                       EvFajl("DOLGSZAB.DTA")};
    for (int ho = 1; ho <= 12; ++ho) fajlok.push_back(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
    // Left at its defaults: the row's name and its twelve HMID files hold only while those
    // defaults cover the whole year.
    SzabFelhOpciok o;
    Meres(
        s,
        [&] {
          const auto e = SzabadsagFelhasznalas(o);
          NyomtatasKezdes();
          // The 56.0 keeps the division fractional: 616 / 9 is about 68.44, where whole numbers
          // would give 68.
          SzabadsagFelhasznalasNyomtatas(e, "", 56.0 * 11 / 9);
          NyomtatasVege();
        },
        [&] { Cat(fajlok); });
    Kimenet("szabadsag-felhasznalas.txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  {
    Sor s;
    s.muvelet = "absence-time table, January to December";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    std::vector<std::string> fajlok = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA")};
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string f : {"HMID", "BERD"}) fajlok.push_back(EvFajl(f + HoSzoveg(ho) + ".DTA"));
    FoglTablaOpciok o;
    Meres(
        s,
        [&] {
          // The same options go to the gathering and to the printing, so both work from one period
          // and one set of choices.
          const auto e = FoglalkoztatasGyujtes(o);
          NyomtatasKezdes();
          FoglalkoztatasNyomtatas(e, o, 56.0 * 11 / 9);
          NyomtatasVege();
        },
        [&] { Cat(fajlok); });
    // The kept file is named after the row, so renaming the row also renames its output and two
    // builds no longer pair up. It has to run before s is moved from below.
    Kimenet(s.muvelet + ".txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  return sorok;
}

}  // namespace bench

// The yearly tables over the twelve months: the social contribution tax and allowance table, the
// income and contribution table, the vocational training contribution and the worked-hours tables.
#include "bench/Sorok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "statistics/yearly/JovedelemJarulekTabla.h"
#include "statistics/yearly/SzakkTabla.h"
#include "statistics/yearly/SzochoTabla.h"

namespace bench {

// Builds four rows in turn. Each one gathers a table and prints it inside the measured step, with
// a plain read of the listed files as the reference. The rows differ in the gathering call, its
// options and the file list.
std::vector<Sor> EvesTablaSorok(const Ceg& c) {
  std::vector<Sor> sorok;
  Sor s;
  s.muvelet = "yearly social contribution tax table, January to December";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  const std::vector<std::string> torzs = {EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA")};
  // Files of every month: `havi` names what the table reads of each month.
  const auto fajlai = [&torzs](std::vector<std::string> havi) {
    // Starts from a copy of `torzs`, so one call's months do not leak into the next. Two names
    // give 3 + 12 * 2 = 27 paths, three names give 3 + 12 * 3 = 39.
    std::vector<std::string> f = torzs;
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string& n : havi) f.push_back(EvFajl(n + HoSzoveg(ho) + ".DTA"));
    return f;
  };
  const auto fajlok = fajlai({"BERJ", "BERD"});
  const auto mindharom = fajlai({"HMID", "BERJ", "BERD"});
  Meres(
      s,
      [&] {
        // Gathering belongs inside the measured step because the reference reads files too; moved
        // out, only the printing would be compared with it.
        const auto e = SzochoGyujtes("");
        NyomtatasKezdes();
        SzochoNyomtatas(e, 56);
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  // The output name is built from `s.muvelet`, so this has to come before the row is moved into
  // the list.
  Kimenet(s.muvelet + ".txt", NyomtatFajlNev());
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
        // The same `o` goes to gathering and printing, so both work from one closing date.
        const auto e = JovJarGyujtes(o);
        NyomtatasKezdes();
        JovJarNyomtatas(e, o);
        NyomtatasVege();
      },
      [&] { Cat(mindharom); });
  Kimenet(j.muvelet + ".txt", NyomtatFajlNev());
  sorok.push_back(std::move(j));

  Sor sz;
  sz.muvelet = "vocational training contribution table, by work number";
  sz.n = c.jogviszonyok;
  sz.referencia = "cat of the files it reads";
  SzakkOpciok so;
  so.msz = "1";
  Meres(
      sz,
      [&] {
        const auto e = SzakkGyujtes(so);
        NyomtatasKezdes();
        SzakkNyomtatas(e, so, 56);
        NyomtatasVege();
      },
      [&] { Cat(fajlai({"HMID", "BERJ", "BERD"})); });
  Kimenet(sz.muvelet + ".txt", NyomtatFajlNev());
  sorok.push_back(std::move(sz));

  Sor ora;
  ora.muvelet = "worked-hours table, January to December";
  ora.n = c.jogviszonyok;
  ora.referencia = "cat of the files it reads";
  Meres(
      ora,
      [&] {
        const auto e = OraGyujtes();
        NyomtatasKezdes();
        OraNyomtatas(e, 56);
        NyomtatasVege();
      },
      [&] { Cat(fajlai({"HMID", "BERJ"})); });
  // As above, the name is used before the move on the next line.
  Kimenet(ora.muvelet + ".txt", NyomtatFajlNev());
  sorok.push_back(std::move(ora));
  return sorok;
}

}  // namespace bench

// The wage-item tables: one item across every relationship of the year, one relationship's
// items of the year, every item of the year by month; and the cafeteria tax table of a month.
#include "bench/Sorok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "statistics/taxtables/AdokesKedvezmenyek.h"
#include "statistics/taxtables/CafAdoTabla.h"
#include "statistics/wageitems/IdoszakiJogcimTabla.h"
#include "statistics/wageitems/JogcimTablak.h"

namespace bench {

// Returns six rows: four from the blocks and two from the loop at the end. Each block keeps its
// own row, options and file list, and moves the row out only after its name has served for the
// output.
std::vector<Sor> JogcimTablaSorok(const Ceg& c) {
  std::vector<Sor> sorok;
  // The twelve monthly files are shared: two rows copy the list and append to it, and the
  // single-relationship row reads it as it is.
  std::vector<std::string> berd;
  for (int ho = 1; ho <= 12; ++ho) berd.push_back(EvFajl("BERD" + HoSzoveg(ho) + ".DTA"));
  {
    Sor s;
    s.muvelet = "one wage item across the relationships, January to December";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    std::vector<std::string> fajlok = berd;
    for (const char* f : {"JOGVISZ.DTA", "DOLGOZOK.DTA", "JOGVMUNK.DTA"}) fajlok.push_back(EvFajl(f));
    // The item list of the data year joins the reference, which makes 12 + 3 + 1 = 16 files.
    fajlok.push_back(EvFajl("JOGC" + AdatEv + ".DTA"));
    Meres(
        s,
        [&] {
          // A pseudo item: the generated year has no company wage-item list to find a code in.
          const auto e = JogcimDolgozokraGyujtes("6200", "");
          NyomtatasKezdes();
          JogcimDolgozokraNyomtatas(e, "");
          NyomtatasVege();
        },
        [&] { Cat(fajlok); });
    Kimenet(s.muvelet + ".txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  {
    Sor s;
    s.muvelet = "one relationship's wage items of the year";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    const auto jv = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
    // Takes the relationship in the middle of the list: of 401 records, 401 / 2 = 200, the 201st.
    // For an empty list a blank record stands in, since index 0 would be out of range.
    const JVtype j = jv.empty() ? JVtype{} : jv[jv.size() / 2];
    Meres(
        s,
        [&] {
          const auto e = DolgozoEvesJogcimeiGyujtes(j.ssz, j.jvssz);
          NyomtatasKezdes();
          // The employee record is passed blank; only the relationship `j` is real here.
          DolgozoEvesJogcimeiNyomtatas(e, DOLGOZOKtype{}, j, "");
          NyomtatasVege();
        },
        [&] { Cat(berd); });
    Kimenet(s.muvelet + ".txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  {
    Sor s;
    s.muvelet = "period wage-item table, everybody but sole traders";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    std::vector<std::string> fajlok = berd;
    for (const char* f : {"JOGVISZ.DTA", "DOLGOZOK.DTA", "JOGVMUNK.DTA"}) fajlok.push_back(EvFajl(f));
    // One set of options serves both gathering and printing, so the printed table matches what was
    // gathered.
    const IJTOpciok o{2, ""};
    Meres(
        s,
        [&] {
          const auto e = IJTgyujtes(o);
          NyomtatasKezdes();
          IJTnyomtatas(e, o, 56);
          NyomtatasVege();
        },
        [&] { Cat(fajlok); });
    Kimenet(s.muvelet + ".txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  {
    Sor s;
    s.muvelet = "cafeteria tax table of March, detailed";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    std::vector<std::string> fajlok;
    for (const char* f : {"JOGVISZ.DTA", "DOLGOZOK.DTA", "JOGVMUNK.DTA", "BERD03.DTA", "BERJ03.DTA"}) fajlok.push_back(EvFajl(f));
    // The options are filled by position, so their order must follow the struct. The month is
    // given here as a number and as a name, and again in the file names BERD03 and BERJ03 above;
    // to change the month, change all of them together.
    const CafOpciok o{3, "Március", true, "2015.04.10", ""};
    Meres(
        s,
        [&] {
          const auto e = CafGyujtes(o);
          NyomtatasKezdes();
          // Starting from 56.0 keeps the division in floating point: the result is about 68.44,
          // where whole numbers would give 68.
          CafNyomtatas(e, o, 56.0 * 11 / 9);
          NyomtatasVege();
        },
        [&] { Cat(fajlok); });
    Kimenet(s.muvelet + ".txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  // The year's totals, and the detailed form with the twelve months under each relationship (seven
  // times the lines to format and write).
  for (const bool reszletes : {false, true}) {
    Sor s;
    s.muvelet = reszletes ? "personal income tax and allowances table, detailed by month"
                          : "personal income tax and allowances table, year totals";
    s.n = c.jogviszonyok;
    s.referencia = "cat of the files it reads";
    std::vector<std::string> fajlok;
    for (const char* f : {"JOGVISZ.DTA", "DOLGOZOK.DTA", "JOGVMUNK.DTA", "DOLGSZAB.DTA"}) fajlok.push_back(EvFajl(f));
    // Adds two files for each month to the four yearly ones, 28 in all.
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string f : {"BERD", "BERJ"}) fajlok.push_back(EvFajl(f + HoSzoveg(ho) + ".DTA"));
    Meres(
        s,
        [&] {
          // Gathering does not depend on `reszletes`, so the difference between the two rows comes
          // from the printing.
          const auto e = AdokesKedvGyujtes();
          NyomtatasKezdes();
          AdokesKedvNyomtatas(e, reszletes);
          NyomtatasVege();
        },
        [&] { Cat(fajlok); });
    // The two forms get short fixed names here instead of the row's title.
    Kimenet(reszletes ? "adokedv-reszletes.txt" : "adokedv.txt", NyomtatFajlNev());
    sorok.push_back(std::move(s));
  }
  return sorok;
}

}  // namespace bench

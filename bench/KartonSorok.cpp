// The yearly cards printed per relationship from the picker.
#include <cstdio>
#include <filesystem>

#include "bench/Sorok.h"
#include "certificates/cards/BerKarton.h"
#include "certificates/cards/SzabadsagKarton.h"
#include "certificates/common/KilepoAdatok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

namespace fs = std::filesystem;

namespace bench {

// Times the printing of two yearly card sets, leave and wage, as one row each, against plain
// reading of the input files. Both functions note which month files are missing, have the month
// files created and load the relationships untimed, then let Meres run the printout between
// NyomtatasKezdes and NyomtatasVege. Afterwards the print file goes to Kimenet and the files noted
// as missing are removed again.
Sor SzabadsagKartonok(const Ceg& c) {
  Sor s;
  s.muvelet = "leave record card of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  std::vector<std::string> fajlok{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"),
                                  EvFajl("DOLGSZAB.DTA")},
      ujak;
  for (int ho = 1; ho <= 12; ++ho) {
    // This check has to come before HaviFajlokLetrehozasa: once the files are created, new ones
    // can't be told from those the year already had, and the removal at the end relies on that
    // difference.
    for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho), HMIDutvonal(ho)})
      if (!fs::exists(f)) ujak.push_back(f);
    fajlok.push_back(HMIDutvonal(ho));
  }
  HaviFajlokLetrehozasa();
  const std::vector<JVtype> jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  Meres(
      s,
      [&] {
        NyomtatasKezdes();
        SzabKartonokIrasa(jogviszonyok, [](const std::string&) {});
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  Kimenet("szabadsag-kartonok.txt", NyomtatFajlNev());
  for (const std::string& f : ujak) fs::remove(f);
  char t[96];
  // Median is in seconds: 0.5 s over 1000 cards gives 0.50 ms per card. With no relationships the
  // division is skipped.
  std::snprintf(t, sizeof t, "%lld cards; %.2f ms per card", static_cast<long long>(c.jogviszonyok),
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0);
  s.megjegyzes = t;
  return s;
}

Sor BerKartonok(const Ceg& c) {
  Sor s;
  s.muvelet = "yearly wage card of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  std::vector<std::string> fajlok{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"),
                                  EvFajl("DOLGNYP.DTA"), EvFajl("ADATLAP" + AdatEv + ".DTA")},
      ujak;
  for (int ho = 1; ho <= 12; ++ho)
    for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho), HMIDutvonal(ho)}) {
      if (!fs::exists(f)) ujak.push_back(f);
      fajlok.push_back(f);
    }
  HaviFajlokLetrehozasa();
  // Cat throws on a file it can't open, so one name still missing here would fail the whole row.
  std::erase_if(fajlok, [](const std::string& f) { return !fs::exists(f); });
  const std::vector<JVtype> jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  Meres(
      s,
      [&] {
        NyomtatasKezdes();
        BerKartonokIrasa(jogviszonyok, "2016.01.15");
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  Kimenet("ber-kartonok.txt", NyomtatFajlNev());
  // The year's files read once, apart: what of the time is reading and what is printing.
  const double kezd = Most();
  { const BerKartonEv ev; }
  // The inner block has already destroyed ev, so its release is counted too. The month files may
  // be removed only after this load.
  const double olvasas = Most() - kezd;
  for (const std::string& f : ujak) fs::remove(f);
  char t[128];
  std::snprintf(t, sizeof t, "%lld cards; %.2f ms per card; reading the year %.0f ms",
                static_cast<long long>(c.jogviszonyok),
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0, 1000 * olvasas);
  s.megjegyzes = t;
  return s;
}

}  // namespace bench

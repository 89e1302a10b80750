// The wage-item code replacement over every relationship: the year's calculation lines and the
// wage tables, with a safety copy of each file first.
#include <filesystem>

#include "bench/Sorok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/codereplace/JogcimCsere.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "platform/Os.h"

namespace bench {

Sor JogcimCsereSor(const Ceg&) {
  namespace os = platform::os;
  JogcimCsereOpciok o;
  for (const JVtype& j : ReadAllRecords<JVtype>(Utvonal(kJOGVISZfajl))) o.jelolt.insert({j.ssz, j.jvssz});
  std::vector<std::string> fajlok = MeglevoUtvonalak(kBERDfajl);
  for (const std::string& ut : MeglevoUtvonalak(kBERTABLAfajl)) fajlok.push_back(ut);
  o.bertablak = true;
  o.regi = "1101    ";
  o.uj = "1101X   ";
  Sor s;
  s.muvelet = "wage-item code replacement: every relationship, calculations and wage tables";
  s.n = static_cast<long long>(o.jelolt.size());
  s.referencia = "cat of the files it changes";
  int csere = 0;
  // Each run swaps the code back, so every run has the same lines to change.
  Meres(
      s,
      [&] {
        csere = JogcimCsere(o).tarolt;
        std::swap(o.regi, o.uj);
      },
      [&] { Cat(fajlok); });
  s.megjegyzes = std::to_string(csere) + " calculation lines per run, " + std::to_string(fajlok.size()) + " files";
  // The files as the runs left them (an even count of runs puts the old code back).
  for (const std::string& ut : fajlok) Kimenet("jogcimcsere-" + std::filesystem::path(ut).filename().string(), ut);
  // The safety copies of the runs are no data of the office.
  const std::string ment = AutomentMappa();
  for (const std::string& n : os::ListDir(ment))
    if (n.rfind("BERD", 0) == 0 || n.rfind("BERTABLA", 0) == 0) os::RemoveFile(os::Join(ment, n));
  if (o.regi != "1101    ") JogcimCsere(o);
  return s;
}

}  // namespace bench

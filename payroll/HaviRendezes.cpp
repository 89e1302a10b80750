#include "payroll/HaviRendezes.h"

#include "core/files/CompanyLock.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/Record.h"
#include "core/files/RekordRendezes.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/sorts/Rendezesek.h"
#include "payroll/AdatFajlok.h"

namespace {

void Rendezes(RecordFile& f, void (*nyitas)(), const std::string& fajl) {
  const std::string eredeti = f.Path();
  f.Assign(EvFajl(fajl));
  nyitas();
  SortRecordFile(f, 1, HaviRekordKulcs);
  f.Close();
  // The wage-item file variable names the company list between uses.
  if (&f == &JOGCfile) f.Assign(eredeti);
}

}  // namespace

std::string HaviRekordKulcs(const uint8_t* r) { return HaviKulcs(r); }

void HaviAdatokRendezese() {
  // Every sorted file replaces its old one whole: the company is held until all are done.
  ExclusiveLock zar(CegUtvonal());
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string mm = HoSzoveg(ho);
    Rendezes(JOGCfile, JOGCnyitas, "BERD" + mm + ".DTA");
    Rendezes(BERJfile, BERJnyitas, "BERJ" + mm + ".DTA");
    Rendezes(HMIDfile, HMIDnyitas, "HMID" + mm + ".DTA");
  }
}

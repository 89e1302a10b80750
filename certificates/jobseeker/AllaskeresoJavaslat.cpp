#include "certificates/jobseeker/AllaskeresoJavaslat.h"

#include <algorithm>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

const char* const kTavalyiNemAzonosithato = "Nem tudtam beazonosítani a tavalyi jogviszonyát a dolgozónak!";

namespace {

template <class R>
std::vector<R> Rekordok(const std::string& ut) {
  return FajlLetezik(ut) ? ReadAllRecords<R>(ut) : std::vector<R>{};
}

// One month: each result that counts adds its base and the insured share of the month of its
// working-time records. A calendar month is one insured month at most, however many merged
// relationships (or results of one) share it.
void JavaslatHonap(const std::vector<BJtype>& eredmenyek, const std::vector<HMIDtype>& munkaidok, const std::string& hmidUt,
           bool elozoEv, const KilepoTagsag& t, JarulekalapJavaslat& j) {
  double honap = 0;
  for (const BJtype& r : eredmenyek) {
    if (!BJadatTartozik(t, r)) continue;
    if (elozoEv && r.modszer != 0) continue;
    j.alap += r.aegbiztd;
    for (const HMIDtype& h : munkaidok) {
      if (h.ssz != r.ssz || h.jvssz != r.jvssz) continue;
      if (!elozoEv && h.JVMssz != r.JVMssz) continue;
      const double naptari = h.napszamlalo[0];
      if (naptari == 0) {
        j.uzenetek.push_back("HIBA! " + hmidUt.substr(0, hmidUt.size() - 4) + ".DTA naptári nap=0!");
        continue;
      }
      honap += Kerekit(2, (naptari - h.napszamlalo[11]) / naptari);
    }
  }
  j.honapok += std::min(honap, 1.0);
}

}  // namespace

JarulekalapJavaslat JarulekalapKereses(const DOLGOZOKtype& d, const JVtype& jv, const KilepoTagsag& t,
                                       const std::string& kezdonap) {
  JarulekalapJavaslat j;
  const int32_t ev = WholeNumber32(AdatEv);
  const std::string honapSzoveg = kezdonap.size() >= 7 ? kezdonap.substr(5, 2) : std::string();
  const std::string tisztitott = SzamTisztit(honapSzoveg);
  const int m = tisztitott.empty() ? 0 : WholeNumber32(tisztitott);
  const bool korabbiBelepes = jv.belep.substr(0, 4) < AdatEv;
  const std::string mappa = CegUtvonal() + "/" + std::to_string(ev - 1);
  // A company begun in the data year has no earlier year to find anyone in: that is no fault of
  // the employee's record, and no warning. A look that fails is no year missing and stops here.
  const bool elozoEvVan = FajlLetezik(mappa + "/DOLGOZOK.DTA");
  bool megvan = false;
  for (const DOLGOZOKtype& e : Rekordok<DOLGOZOKtype>(mappa + "/DOLGOZOK.DTA"))
    if (Levag(e.adoazon) == Levag(d.adoazon) && e.szulido == d.szulido) {
      megvan = true;
      break;
    }
  if (!megvan && korabbiBelepes && elozoEvVan) j.uzenetek.push_back(kTavalyiNemAzonosithato);
  if (megvan && korabbiBelepes)
    for (int ho = m == 0 ? 1 : m; ho <= 12; ++ho) {
      const std::string hmid = mappa + "/HMID" + HoSzoveg(ho) + ".DTA";
      JavaslatHonap(Rekordok<BJtype>(mappa + "/BERJ" + HoSzoveg(ho) + ".DTA"), Rekordok<HMIDtype>(hmid), hmid, true, t, j);
    }
  if (honapSzoveg >= "04")
    for (int ho = 1; ho < m; ++ho)
      JavaslatHonap(Rekordok<BJtype>(FrissHelyiMasolat(BERJutvonal(ho))), Rekordok<HMIDtype>(FrissHelyiMasolat(HMIDutvonal(ho))),
            HMIDutvonal(ho), false, t, j);
  return j;
}

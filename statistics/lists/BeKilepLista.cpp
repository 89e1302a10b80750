/*
 * Selects the relationships whose entry or leaving date falls in an interval and prints a
 * five-line block for each. BeKilepGyujtes loads the master data, marks the chosen relationships
 * in kivalasztva and appends their rows to sorok in the same order. BeKilepNyomtatas walks the
 * marks and takes the next row at each one set, so the two must stay in step. BeKilepLista runs
 * both, starting the print file between them and showing it at the end.
 */
#include "statistics/lists/BeKilepLista.h"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "statistics/common/HaviAdatok.h"

namespace {

const std::string kVonal = "  " + std::string(93, '\x1b');

std::string J(int64_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); }

std::string BeKilepCim(const BeKilepOpciok& o) {
  const char* vege = o.mit == 1 ? " időintervallumban belépettek"
                     : o.mit == 2 ? " időintervallumban kilépettek"
                                  : " időintervallumban be-/kilépettek";
  return o.kezd + "-" + o.vege + vege;
}

// Returns 12, the line count a new page starts from; the caller then adds five per block, the
// number of lines Sorok writes.
int BeKilepFejlec(int oldal, const BeKilepOpciok& o) {
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod7 + NyomtKod1 + Kozepre(BeKilepCim(o), 82) + NyomtKod2);
  NyomtatFile.WriteLn(NyomtKod6 + "  " + "Dátum: " + JobbraIgazit(MunkaDatum, 10) + NyomtKod1 + std::string(66, ' ') +
                      NyomtKod2 + "Oldal: " + J(oldal, 2));
  NyomtatFile.WriteLn("");
  NyomtatFile.WriteLn("  " + NyomtKod1 +
                      "Ssz. JV Dolgozó neve                           Adóazonosító TAJ szám     Belépés     Kilépés" +
                      NyomtKod2);
  const std::string b = "  " + std::string(8, ' ');
  NyomtatFile.WriteLn(b + "Születési név                            Anyja neve");
  NyomtatFile.WriteLn(b + "Szül.dátum Születési hely");
  NyomtatFile.WriteLn(b + "Állandó lakcím                           Tartózkodási hely");
  NyomtatFile.WriteLn(b + "IRSZ Munkahely neve                 FEOR     Munkakör megnevezése");
  NyomtatFile.WriteLn(kVonal);
  return 12;
}

void Sorok(const TorzsAdatok& torzs, const BeKilepSor& s) {
  static const JVMtype nincs{};
  const JVtype& j = *s.jogviszony;
  const DOLGOZOKtype d = torzs.Dolgozo(j.ssz).value_or(DOLGOZOKtype{});
  const JVMtype& m = s.munka ? *s.munka : nincs;
  const std::string b = "  " + std::string(8, ' ');
  // The person's texts are data: each prints as typed, filling its column.
  const auto V = [](const std::string& s, int szel) { return NyomtathatoIgazitva(s, szel, BalraIgazitVag); };
  NyomtatFile.WriteLn("  " + NyomtKod1 + J(j.ssz, 4) + " " + J(j.jvssz, 2) + " " + V(DolgozoNev(d), 40) + " " +
                      V(d.adoazon, 10) + " " + V(d.tajszam, 11) + " " + JobbraIgazit(j.belep, 10) + " " +
                      JobbraIgazit(j.kilep, 10) + NyomtKod2);
  NyomtatFile.WriteLn(b + V(SzuletesiNev(d), 40) + " " + V(AnyjaNeve(d), 40));
  NyomtatFile.WriteLn(b + V(d.szulido, 10) + " " + V(d.szulhely, 40));
  NyomtatFile.WriteLn(b + V(AllandoLakcim(d), 40) + " " + V(TartozkodasiCim(d), 40));
  NyomtatFile.WriteLn(b + NyomtathatoIgazitva(m.mhirsz, 4, JobbraIgazit) + " " + V(m.mhnev, 30) + " " +
                      NyomtathatoIgazitva(m.FEOR, 8, JobbraIgazit) + " " + V(m.munkakor, 40));
}

}  // namespace

BeKilepEredmeny BeKilepGyujtes(const BeKilepOpciok& o, const std::function<void(int)>& allas) {
  BeKilepEredmeny e;
  e.torzs = TorzsOlvasas();
  const TorzsAdatok& torzs = e.torzs;

  const size_t n = torzs.jogviszonyok.size();
  e.kivalasztva.assign(n, false);
  // Both ends belong to the interval. Text order is calendar order only with leading zeros:
  // 2015.3.1 would sort after 2015.12.31.
  const auto kozte = [&o](const std::string& d) { return o.kezd <= d && d <= o.vege; };
  for (size_t i = 0; i < n; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(n) * 100)));
    const JVtype& j = torzs.jogviszonyok[i];
    // The kind of event only rules out one side: with 2 an entry date selects nothing, with 1 a
    // leaving date selects nothing.
    const bool be = kozte(j.belep) && o.mit != 2;
    const bool ki = kozte(j.kilep) && o.mit != 1;
    if (!be && !ki) continue;
    // A relationship whose employee is not in the master data is skipped, and its slot stays
    // false.
    if (!torzs.VanDolgozo(j.ssz)) continue;
    BeKilepSor s;
    s.jogviszony = &j;
    if (kozte(j.belep)) s.datum = j.belep;
    // Set second, so the leaving wins when both dates are in the interval: entry 2015.02.01 and
    // leaving 2015.08.31 look for the job entry of 2015.08.31.
    if (kozte(j.kilep) && !DatumUres(j.kilep)) s.datum = j.kilep;
    // The last entry in file order that covers the day wins; an open end covers every later day.
    for (const uint32_t k : torzs.munkaDolgozoIndex.All(j.ssz)) {
      const JVMtype* m = &torzs.munkak[k];
      if (m->jvssz == j.jvssz && m->JVMkezd <= s.datum && (m->JVMvege >= s.datum || DatumUres(m->JVMvege))) s.munka = m;
    }
    e.sorok.push_back(std::move(s));
    e.kivalasztva[i] = true;
  }
  return e;
}

void BeKilepNyomtatas(const BeKilepEredmeny& e, const BeKilepOpciok& o, double lapsor) {
  int oldal = 1, sor = 0;
  size_t k = 0;
  const size_t n = e.kivalasztva.size();
  for (size_t i = 0; i < n; ++i) {
    // A count of 0 means no page is open. The next slot opens one whether or not its relationship
    // is listed; with no relationships at all nothing is printed.
    if (sor == 0) sor = BeKilepFejlec(oldal, o);
    if (e.kivalasztva[i]) {
      Sorok(e.torzs, e.sorok[k++]);
      sor += 5;
    }
    // The last slot closes its page even when it is not full, otherwise the closing rule and the
    // page feed would be missing.
    if (sor >= lapsor || i + 1 == n) {
      NyomtatFile.WriteLn(kVonal);
      NyomtatFile.Lapdobas(NyomtKod7);
      ++oldal;
      sor = 0;
    }
  }
}

void BeKilepLista(const BeKilepOpciok& o, const std::function<void(int)>& allas) {
  const BeKilepEredmeny e = BeKilepGyujtes(o, allas);
  NyomtatasKezdes();
  const double kozep = NYCONFrek.kozepMeret ? NYCONFrek.kozepMeret : 9;
  const double normal = NYCONFrek.normalMeret ? NYCONFrek.normalMeret : 11;
  const double maxsor = NYCONFrek.Maxsor ? NYCONFrek.Maxsor : 56;
  // Scales the line limit by the ratio of the two sizes. With the defaults 56 * 11 / 9 is about
  // 68.4, so a page closes after twelve blocks, at 12 + 60 = 72.
  BeKilepNyomtatas(e, o, maxsor * normal / kozep);
  NyomtatasVege();
  NyomtatasMutatas();
}

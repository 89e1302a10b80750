#include "payroll/engine/KesobbiTavolletiDij.h"

#include <cmath>
#include <optional>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

namespace {

// The months after `ho` whose fee looks back on it: six, within the year.
constexpr int kVisszatekintes = 6;

bool AlapberKod(const std::string& kod) {
  for (const char* e : {"1101", "1201", "1202", "1181"})
    if (KodKezdete(kod, e)) return true;
  return false;
}

// The fee the general rule gives the recorded calculation `r` of month `honap` from the files as
// they stand: its own lines, the working days of its working time, the relationship and the job
// entry it ran on. Nothing when it has no base-wage line. Nothing is asked: a question the rule
// would put is answered as cancelled, which keeps what the records hold.
std::optional<double> SzabalySzerint(int honap, const BJtype& r, const JVtype& jv, const std::vector<JVMtype>& munkak) {
  SzamfejtesKornyezet k;
  k.honap = honap;
  k.jogviszony = jv;
  k.munka = SzamfejtesMunkaja(jv, r.JVMssz, AdatEv + "." + HoSzoveg(honap) + ".31", munkak);
  k.config = CONFIGrek;
  k.eredmeny = r;
  for (const JRtype& t : DolgozoTetelei(BERDutvonal(honap), r.ssz))
    if (t.jvssz == r.jvssz && t.hanyadik == r.hanyadik) k.tetelek.push_back(t);
  const JRtype* sor = nullptr;
  for (const JRtype& t : k.tetelek)
    if (!sor && AlapberKod(t.kod)) sor = &t;
  if (!sor) return std::nullopt;
  for (const HMIDtype& h : DolgozoMunkaidoi(HMIDutvonal(honap), r.ssz))
    if (h.jvssz == r.jvssz && h.hanyadik == r.hanyadik) k.munkaido = h;
  SzkriptesKerdes csendes;
  k.kerdes = &csendes;
  const JRtype alap = *sor;
  return AlapTavolletiSzamol(k, alap);
}

std::string Ft2(double x) { return SzamTagol(2, '\'', x) + " Ft"; }

}  // namespace

std::vector<KesobbiTavolleti> KesobbiTavolletiDijak(int32_t ssz, int32_t jvssz, int ho) {
  std::vector<KesobbiTavolleti> ki;
  std::optional<JVtype> jv;
  std::vector<JVMtype> munkak;
  for (int m = ho + 1; m <= std::min(12, ho + kVisszatekintes); ++m)
    for (const BJtype& r : DolgozoEredmenyei(BERJutvonal(m), ssz)) {
      if (r.jvssz != jvssz || r.tavoldij == 0) continue;
      if (!jv) {
        jv = JogviszonyMost(ssz, jvssz);
        if (!jv) return ki;
        munkak = DolgozoMunkai(Utvonal(kJOGVMUNKfajl), ssz);
      }
      if (const auto f = SzabalySzerint(m, r, *jv, munkak)) ki.push_back({m, r, *f});
    }
  return ki;
}

std::vector<std::string> KesobbiTavolletiUzenetek(const std::vector<KesobbiTavolleti>& elotte) {
  std::vector<std::string> ki;
  if (elotte.empty()) return ki;
  const std::optional<JVtype> jv = JogviszonyMost(elotte.front().eredmeny.ssz, elotte.front().eredmeny.jvssz);
  if (!jv) return ki;
  const std::vector<JVMtype> munkak = DolgozoMunkai(Utvonal(kJOGVMUNKfajl), jv->ssz);
  for (const KesobbiTavolleti& e : elotte) {
    const BJtype& r = e.eredmeny;
    const std::optional<double> most = SzabalySzerint(e.honap, r, *jv, munkak);
    if (!most || std::abs(*most - e.szabaly) < 0.005) continue;
    const std::string nev = "A(z) " + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + " jogviszony " +
                            HonapNev(e.honap) + "i " + std::to_string(r.hanyadik) + ". számfejtés";
    const std::string dij = "napi távolléti díja " + Ft2(r.tavoldij) + ", a korábbi hónap változása után " +
                            Ft2(*most) + " lenne (a távollétek díja és a betegszabadság ebből készül)";
    ki.push_back(Lezart(r) ? nev + "ének " + dij + "; lezárt, adatai maradnak."
                           : nev + "ének " + dij + "; nem számoltam újra: törölje és számfejtse újra.");
  }
  return ki;
}

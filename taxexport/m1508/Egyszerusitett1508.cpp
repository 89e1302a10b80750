#include "taxexport/m1508/Egyszerusitett1508.h"

#include <cstdint>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/domain/EgyszerusitettFajtak.h"

namespace {

// The fields of a row: kind, first day, last day, days, paid, public charge, education.
constexpr int kSorok[16][7] = {
    {22031, 21948, 21949, 22237, 21979, 21980, 24216}, {22615, 22616, 22617, 22618, 22619, 22620, 24217},
    {22621, 22622, 22623, 22626, 22624, 22625, 24218}, {22627, 22628, 22629, 22632, 22630, 22631, 24219},
    {22633, 22634, 22635, 22638, 22636, 22637, 24220}, {22639, 22640, 22641, 22644, 22642, 22643, 24221},
    {22645, 22646, 22647, 22650, 22648, 22649, 24222}, {22651, 22652, 22653, 22656, 22654, 22655, 24223},
    {22657, 22658, 22659, 22662, 22660, 22661, 24225}, {22663, 22664, 22665, 22668, 22666, 22667, 24224},
    {22669, 22670, 22671, 22674, 22672, 22673, 24226}, {22675, 22676, 22677, 22680, 22678, 22679, 24227},
    {22681, 22682, 22683, 22686, 22684, 22685, 24228}, {22687, 22688, 22689, 22692, 22690, 22691, 24229},
    {22693, 22694, 22695, 22698, 22696, 22697, 24230}, {22699, 22700, 22701, 22704, 22702, 22703, 24231},
};
constexpr int kSorokLaponkent = 16;

// The education requirement of the job entry the payment was calculated with (the last entry of
// that number in the file; none: not chosen), "Dolgozó adatai szerint" deciding by the employee's
// schooling.
std::string Vegzettseg(const MunkaBejegyzesek1508& munkak, const BJtype& r) {
  int32_t igeny = 0;
  for (const JVMtype& m : munkak.Dolgozoe(r.ssz))
    if (m.jvssz == r.jvssz && m.JVMssz == r.JVMssz) igeny = m.vegzIgeny;
  const bool kozepfok = igeny == 2 || (igeny == 0 && DOLGOZOKrek.isk_vegz >= 3);
  return kozepfok ? "I" : "N";
}

}  // namespace

int M13(ExportKornyezet& k, const HaviAdat1508& h, const MunkaBejegyzesek1508& munkak, int lap,
        const std::string& jogviszony_azon) {
  const JVtype& jv = JOGVISZrek;
  auto& ml = k.mlista;
  const std::string ho = HoSzoveg(h.honap);
  int sor = 0;
  bool volt = false;
  int64_t fizetett = 0, teher = 0;
  for (const BJtype* r : h.Eredmenyei(jv.ssz)) {
    if (r->jvssz != jv.jvssz || r->efjell == 0) continue;
    // A page is opened only for a row that has to go on it, so a full page keeps its closing lines.
    if (sor == kSorokLaponkent) {
      ++lap;
      sor = 0;
    }
    const int* m = kSorok[sor];
    const int64_t kifizj = KerekitParosra(r->kifizj), kozteher = KerekitParosra(r->kozteher);
    ml.Mezo(m[0], lap, Karakterek(EgyszerusitettFajtaNev(r->efjell), 0, 2));
    ml.Mezo(m[1], lap, ho + r->efkezd);
    ml.Mezo(m[2], lap, ho + r->efvege);
    ml.Mezo(m[3], lap, OsszegErtek(static_cast<int64_t>(SzamErtek(r->efvege) - SzamErtek(r->efkezd) + 1)));
    ml.Mezo(m[4], lap, OsszegErtek(kifizj));
    ml.Mezo(m[5], lap, OsszegErtek(kozteher));
    ml.Mezo(m[6], lap, Vegzettseg(munkak, *r));
    fizetett += kifizj;
    teher += kozteher;
    ++sor;
    volt = true;
  }
  if (!volt) return 0;
  if (fizetett != 0 || teher != 0) {
    int mezo = 22520;
    for (const auto& r : AzonositoReszek(jogviszony_azon)) ml.Mezo(mezo++, lap, r);
    ml.Mezo(22025, lap, OsszegErtek(fizetett));
    ml.Mezo(22023, lap, OsszegErtek(teher));
    if (jv.kulf_biz == 1) ml.Mezo(22524, lap, "X");
  }
  return lap;
}

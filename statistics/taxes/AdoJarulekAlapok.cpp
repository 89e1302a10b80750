#include "statistics/taxes/AdoJarulekAlapok.h"
#include "payroll/results/NettoKifizetes.h"

#include <optional>
#include <algorithm>

#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "ui/Messages.h"
#include "masterdata/AdatFajlok.h"

AesJOsszegek AesJEredmenyOsszegei(const BJtype& r) {
  return {r.adoalap, r.szjam - r.szjakem, r.kifizal, r.szjak - r.szjakek, r.TBalap, SzochoRehabUtan(r),
          r.anyugdd, r.nyugdd,  r.TBalap,  r.Szakk,          r.aegbiztd, r.egbiztd + r.MEPJD};
}

std::string AesJHianyzoDolgozo(int32_t ssz) {
  return "Súlyos hiba! Nem találom a dolgozó alap adatait! Dolgozó ssz.: " + std::to_string(ssz);
}

namespace {

using AesJRelOsszegek = std::unordered_map<Kulcs2, AesJOsszegek, RecordKeyHash>;

void Hozzaad(AesJRelOsszegek& osszegek, const BJtype& e) {
  AesJOsszegek& o = osszegek[{e.ssz, e.jvssz}];
  const AesJOsszegek egy = AesJEredmenyOsszegei(e);
  for (int k = 0; k < kAesJOszlopok; ++k) o[k] += egy[k];
}

// The relationships (code, relationship) in employee and relationship serial order with their
// sums, named by `nev`; see `AesJGyujtes`.
template <class Jogviszony, class Nev>
std::vector<AesJSor> AesJSorok(const std::vector<Jogviszony>& jogviszonyok, const AesJRelOsszegek& osszegek, Nev nev,
                               const std::function<void(int32_t)>& hianyzo, const std::function<void(int)>& csik) {
  std::vector<const Jogviszony*> sorrend;
  sorrend.reserve(jogviszonyok.size());
  for (const Jogviszony& j : jogviszonyok) sorrend.push_back(&j);
  // By the serials as numbers: as zero-filled texts a serial of six digits would come before
  // one of five.
  std::stable_sort(sorrend.begin(), sorrend.end(), [](const Jogviszony* a, const Jogviszony* b) {
    return std::tie(a->ssz, a->jvssz) < std::tie(b->ssz, b->jvssz);
  });
  std::vector<AesJSor> sorok;
  const size_t n = sorrend.size();
  for (size_t i = 0; i < n; ++i) {
    if (csik) csik(static_cast<int>(Kerekit(0, 100.0 * static_cast<double>(i + 1) / static_cast<double>(n))));
    const Jogviszony& j = *sorrend[i];
    const std::string* d = nev(j.ssz);
    if (!d) {
      if (hianyzo) hianyzo(j.ssz);
      continue;
    }
    const auto it = osszegek.find({j.ssz, j.jvssz});
    if (it == osszegek.end()) continue;
    // Listed when any figure is not 0: a base and an amount that cancel out are still figures.
    if (std::all_of(it->second.begin(), it->second.end(), [](double x) { return x == 0; })) continue;
    sorok.push_back({j.ssz, j.jvssz, *d, it->second});
  }
  return sorok;
}

}  // namespace

std::vector<AesJSor> AesJGyujtes(const TorzsAdatok& torzs, const std::vector<HaviAdatok>& honapok,
                                 const std::function<void(int32_t)>& hianyzo, const std::function<void(int)>& csik) {
  // Each month's results summed once by relationship, whatever their calculation number.
  AesJRelOsszegek osszegek;
  for (const HaviAdatok& h : honapok)
    for (const BJtype& e : h.eredmenyek) Hozzaad(osszegek, e);
  std::string nevHelye;
  return AesJSorok(
      torzs.jogviszonyok, osszegek,
      [&](int32_t ssz) -> const std::string* {
        const std::optional<DOLGOZOKtype> d = torzs.Dolgozo(ssz);
        if (!d) return nullptr;
        nevHelye = DolgozoNev(*d);
        return &nevHelye;
      },
      hianyzo, csik);
}

namespace {

const std::string kVonal = "  " + std::string(148, '\x1b');

std::string Szamok(const AesJOsszegek& o) {
  std::string s;
  for (double x : o) s += SzamFormaz(9, 0, x) + " ";
  return s;
}

std::string AlapokSorSzoveg(const AesJSor& s) {
  return "  " + JobbraIgazit(std::to_string(s.ssz), 4) + " " + JobbraIgazit(std::to_string(s.jvssz), 2) + " " +
         BalraIgazitVag(s.nev, 20) + " " + Szamok(s.osszegek);
}

void Fejlec(const AesJOpciok& o, int oldal) {
  NyomtatFile.Write(NyomtKod7);
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod1 + Kozepre("Adóalap és járulékalapok, ill. adók és járulékok összesítője", 132) +
                      NyomtKod2);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(Kozepre("Nyomtatva: " + MunkaDatum + "     Lekérdezés " + AdatEv + ". év " + o.kezdSzoveg +
                                  " - " + o.vegeSzoveg + " időintervallumban      " + std::to_string(oldal) +
                                  ". oldal",
                              132));
  NyomtatFile.WriteLn(NyomtKod6);
  NyomtatFile.WriteLn(
      "  SSz. JV Dolgozó neve           Munkáltatói  SZJA    Kifizetői SZJA   Szoc. hozzájár.adó     Dolgozói NYBJ  "
      "     Szakképzési hj.   Dolgozói EBJ + MPJ");
  NyomtatFile.WriteLn(
      "                               alapja  és  összege  alapja és összege  alapja és  összege  alapja  és  "
      "összege alapja  és  összege  alapja és  összege");
  NyomtatFile.WriteLn(kVonal);
}

void Lablec(const AesJOsszegek& osszesen) {
  NyomtatFile.WriteLn(kVonal);
  NyomtatFile.WriteLn("  Összesen :                   " + Szamok(osszesen));
  // No result field feeds the supported base and amount: the line stays, with zeros.
  NyomtatFile.WriteLn("       - támogatott                     " + std::string(41, ' ') + SzamFormaz(9, 0, 0) +
                      std::string(31, ' ') + SzamFormaz(9, 0, 0));
}

}  // namespace

void AesJTabla(const AesJOpciok& o, const std::function<void(int)>& csik) {
  // Of the master data only the employees' names and the relationships' codes are printed, and
  // the months' results are summed as they are read: the year is never held whole.
  const DolgozoNevek nevek = DolgozoNevek::Beolvasas(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)));
  const std::vector<JogviszonyFajta> jogviszonyok = JogviszonyFajtak(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  AesJRelOsszegek osszegek;
  BJtype e;
  for (int m = o.kezd; m <= o.vege; ++m)
    ForEachRecord(EvUtvonal() + "/BERJ" + HoSzoveg(m) + ".DTA", BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      e.FromBytes(p);
      Hozzaad(osszegek, e);
    });
  const std::vector<AesJSor> sorok =
      AesJSorok(jogviszonyok, osszegek, [&](int32_t ssz) { return nevek.Nev(ssz); },
                [](int32_t ssz) { ui::ShowMessage(AesJHianyzoDolgozo(ssz)); }, csik);

  elforgatas = true;
  NyomtatasKezdes();
  AesJOsszegek osszesen{};
  // A page takes the print layout's lines ÷ 1.4, the header counting as 15 of them.
  Paginator lap(static_cast<double>(NYCONFrek.Maxsor) / 1.4, 15, [&o](int oldal) { Fejlec(o, oldal); },
                [&osszesen] { Lablec(osszesen); });
  // With relationships but nothing to list the page still opens: a header and zero totals.
  if (!jogviszonyok.empty()) lap.Open();
  for (const AesJSor& s : sorok) {
    lap.Line(AlapokSorSzoveg(s));
    for (int k = 0; k < kAesJOszlopok; ++k) osszesen[k] += s.osszegek[k];
    lap.BreakIfFull();
  }
  lap.Finish();
  NyomtatasVege();
  if (csik) csik(0);
}

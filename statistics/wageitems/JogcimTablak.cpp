// The wage-item tables by month.
#include "statistics/wageitems/JogcimTablak.h"

#include <cmath>
#include <map>
#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/Rekordok.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/EvesNevsor.h"
#include "statistics/common/MezoOlvaso.h"
#include "statistics/wageitems/TetelSorok.h"
#include "ui/Messages.h"
#include "masterdata/AdatFajlok.h"

namespace {

// Both tables print a fixed number of rows a page: a landscape page holds them in its small size.
constexpr size_t kLapSorok = 50;

// Spaced by hand to fit the 8 wide month columns of DolgozoEvesJogcimeiNyomtatas; a change of
// width there needs a change here.
const char* const kHonapFej1 =
    "   Jogcím kódja és megnevezése                    Január  Február  Március "
    " Április    Május   Június   Július Auguszt.   Szept.  Október November December Összesen";
// The same for the 11 wide months of JogcimDolgozokraNyomtatas.
const char* const kHonapFej2 =
    "   SSz. Jssz Dolgozó neve              Január     Február     Március     "
    "Április       Május      Június      Július   Augusztus  Szeptember     Október    "
    "November    December    Összesen";

std::string Szabaly(int hossz) { return "   " + std::string(static_cast<size_t>(hossz), doboz::kVizszintes); }

// Thirteen columns, for the twelve months and the year, matching the length of HaviOsszegek, from
// which HonapErtekek fills them.
std::vector<Oszlop> HonapOszlopok(std::vector<Oszlop> eleje, int szel) {
  for (int k = 0; k < 13; ++k) eleje.emplace_back(szel, Igazitas::Jobb, -1, " ");
  return eleje;
}

// The months and the year as `SzamFormaz` writes them, whole forints.
void HonapErtekek(std::vector<Ertek>& e, const HaviOsszegek& o, int szel) {
  for (double x : o) e.emplace_back(SzamFormaz(szel, 0, x));
}

// Keeps the year's total in step with its months: an amount for March goes to o[2] and to o[12].
// The month must be 1 to 12; nothing checks it, and 13 would add the amount to the year twice.
void Hozzaad(HaviOsszegek& o, int honap, double ertek) {
  o[static_cast<size_t>(honap - 1)] += ertek;
  o[12] += ertek;
}

// A relationship's key hashed for the look-ups of every item line of the year.
struct ParKulcs {
  // Packs the two numbers into one 64 bit value: 1 and 2 give 4294967298. The casts to uint32_t
  // matter for negative numbers, whose sign bits would otherwise spread over the upper half.
  size_t operator()(const std::pair<int32_t, int32_t>& k) const {
    return std::hash<uint64_t>{}(static_cast<uint64_t>(static_cast<uint32_t>(k.first)) << 32 | static_cast<uint32_t>(k.second));
  }
};

struct Alelem {
  const char* kod;
  const char* nev;
};
const Alelem kAlelemek[] = {{"6200", "Családi kedvezmény igénybevett összege"},
                            {"6301", "Családi jár. kedv. természetbeni"},
                            {"6302", "Családi jár. kedv. pénzbeli"},
                            {"6303", "Családi jár. kedv. nyugdíjbizt."}};

}  // namespace

// Reads the year month by month and keeps only lines of the given relationship. A code first met
// in March gets its row then, after those of January and February, with zeros for the months
// before. Codes are compared as they stand, blanks included.
std::vector<EvesJogcimSor> DolgozoEvesJogcimeiGyujtes(int32_t ssz, int32_t jvssz) {
  std::vector<EvesJogcimSor> sorok;
  std::map<std::string, size_t> hol;
  for (int ho = 1; ho <= 12; ++ho) {
    for (const TetelSor& t : HaviTetelSorok(ho, [=](int32_t s, int32_t j) { return s == ssz && j == jvssz; })) {
      auto [it, uj] = hol.try_emplace(t.kod, sorok.size());
      if (uj) {
        std::string nev = t.nev;
        nev.erase(0, std::min(nev.size(), nev.find_first_not_of(' ')));
        sorok.push_back({t.kod, nev, {}});
      }
      Hozzaad(sorok[it->second].osszeg, ho, t.sz_ert);
    }
  }
  return sorok;
}

// Prints one page per block of kLapSorok codes: 120 codes give pages starting at 0, 50 and 100,
// the last with 20 rows. The head is repeated on each page, and an empty list prints none.
void DolgozoEvesJogcimeiNyomtatas(const std::vector<EvesJogcimSor>& sorok, const DOLGOZOKtype& d, const JVtype& j,
                                  const std::string& munkakor) {
  const auto oszlopok = HonapOszlopok({{8, Igazitas::BalVag, -1, "   "}, {35, Igazitas::BalVag, -1, " "}}, 8);
  // More codes than a page's slots go on to further pages, never repeating the first ones.
  for (size_t eleje = 0; eleje < sorok.size(); eleje += kLapSorok) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod7 + "  Dolgozó nyilv. szám: " + JobbraIgazit(std::to_string(d.ssz), 4) +
                        " Jogv.ssz:" + JobbraIgazit(std::to_string(j.jvssz), 2) + " Neve: " +
                        BalraIgazitVag(DolgozoNev(d), 30) + " Munkakör:" + BalraIgazitVag(munkakor, 30));
    NyomtatFile.Betumeret(8);
    NyomtatFile.WriteLn(" ");
    NyomtatFile.WriteLn(kHonapFej1);
    // The rule spans the table: 8 for the code, 1 and 35 for the name, and thirteen months of 9
    // make 161.
    NyomtatFile.WriteLn(Szabaly(161));
    for (size_t i = eleje; i < std::min(sorok.size(), eleje + kLapSorok); ++i) {
      std::vector<Ertek> e{sorok[i].kod, sorok[i].nev};
      HonapErtekek(e, sorok[i].osszeg, 8);
      NyomtatFile.WriteLn(SorSzoveg(oszlopok, e));
    }
    NyomtatFile.WriteLn(Szabaly(161));
    NyomtatFile.Lapdobas(NyomtKod7);
  }
}

void DolgozoEvesJogcimei(const DOLGOZOKtype& d, const JVtype& j, const JVMtype& munka) {
  const auto sorok = DolgozoEvesJogcimeiGyujtes(j.ssz, j.jvssz);
  elforgatas = true;
  NyomtatasKezdes();
  DolgozoEvesJogcimeiNyomtatas(sorok, d, j, munka.munkakor);
  NyomtatasVege();
  NyomtatasMutatas();
}

// The pseudo items are tried first and by prefix, so 62001 is taken as 6200. A catalogue code must
// agree in all eight padded places, so 1101 does not find 11011. When nothing matches, kod and nev
// are left as they were.
bool JogcimKeres(const std::string& jogcim, std::string& kod, std::string& nev) {
  for (const Alelem& a : kAlelemek)
    if (jogcim.rfind(a.kod, 0) == 0) {
      kod = BalraIgazitVag(a.kod, 8);
      nev = a.nev;
      return true;
    }
  const std::string keresett = BalraIgazitVag(jogcim, 8);
  for (const JRtype& r : ReadAllRecords<JRtype>(EvFajl("JOGC" + AdatEv + ".DTA")))
    if (BalraIgazitVag(r.kod, 8) == keresett) {
      kod = keresett;
      nev = r.nev;
      return true;
    }
  return false;
}

// Makes a row for every relationship that passes the narrowing first, then adds the year's lines
// to them. Relationships without such an item therefore stay in the list with zeros. The progress
// covers only the first part.
JogcimDolgozokraEredmeny JogcimDolgozokraGyujtes(const std::string& jogcim, const std::string& irszam,
                                                 const std::function<void(int)>& allas) {
  JogcimDolgozokraEredmeny e;
  if (!JogcimKeres(jogcim, e.kod, e.nev)) return e;
  e.van = true;
  const EvesNevsor nevsor(irszam);
  const std::vector<JogviszonyFajta>& jogviszonyok = nevsor.jogviszonyok;
  // A key leads to a list of rows, because the relationships may hold the same key more than once;
  // a line is then added to each of those rows.
  std::unordered_map<std::pair<int32_t, int32_t>, std::vector<size_t>, ParKulcs> hol;
  const size_t n = jogviszonyok.size();
  for (size_t i = 0; i < n; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(n) * 100)));
    const JogviszonyFajta& j = jogviszonyok[i];
    // Relationships of these two kinds get no row, so their item lines find no key below and are
    // dropped.
    if (j.jelleg == 47 || j.jelleg == 48) continue;
    if (!nevsor.Helyen(i)) continue;
    const std::string* nev = nevsor.nevek.Nev(j.ssz);
    // Without its employee the row keeps its amounts under an empty name: left out, the total
    // would no longer be the item's; under the name last read it would be someone else's.
    if (!nev) ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
    // Taken before the row is added, so the size is the position the new row will have.
    hol[{j.ssz, j.jvssz}].push_back(e.sorok.size());
    e.sorok.push_back({j.ssz, j.jvssz, BalraIgazitVag(nev ? *nev : std::string(), 20), {}});
  }
  for (int ho = 1; ho <= 12; ++ho)
    // The code is compared with its blanks: 1101 takes no line of 11011.
    HaviTetelSorBejaras(ho, [&](const std::string& kod) { return BalraIgazitVag(kod, 8) == e.kod; },
                        [&](const TetelSor& t) {
                          const auto h = hol.find({t.ssz, t.jvssz});
                          // The line belongs to a relationship left out above, by its kind or its
                          // workplace, or to one not in the list.
                          if (h == hol.end()) return;
                          for (size_t s : h->second) Hozzaad(e.sorok[s].osszeg, ho, t.sz_ert);
                        });
  return e;
}

void JogcimDolgozokraNyomtatas(const JogcimDolgozokraEredmeny& e, const std::string& irszam) {
  const auto oszlopok = HonapOszlopok(
      {{4, Igazitas::Jobb, -1, "   "}, {4, Igazitas::Jobb, -1, " "}, {20, Igazitas::Bal, -1, " "}}, 11);
  // Declared outside the page loop, since the totals carry on from page to page.
  HaviOsszegek osszesen{};
  for (size_t eleje = 0; eleje < e.sorok.size(); eleje += kLapSorok) {
    FejlecIras();
    NyomtatFile.WriteLn("  Jogcím: " + NyomtathatoIgazitva(e.kod, 8, BalraIgazitVag) + " " + NyomtathatoIgazitva(e.nev, 50, BalraIgazitVag));
    if (!irszam.empty())
      NyomtatFile.WriteLn(Kozepre("A kimutatás szűkítve \"" + irszam + "\" irányítószámra.", 130));
    NyomtatFile.Betumeret(7);
    NyomtatFile.WriteLn(" ");
    NyomtatFile.WriteLn(kHonapFej2);
    // The width again follows the columns: 4, 1 and 4, 1 and 20, then thirteen months of 12 make
    // 186.
    NyomtatFile.WriteLn(Szabaly(186));
    for (size_t i = eleje; i < std::min(e.sorok.size(), eleje + kLapSorok); ++i) {
      const JogcimDolgozoSor& s = e.sorok[i];
      std::vector<Ertek> v{std::to_string(s.ssz), std::to_string(s.jvssz), s.nev};
      HonapErtekek(v, s.osszeg, 11);
      NyomtatFile.WriteLn(SorSzoveg(oszlopok, v));
      for (size_t k = 0; k < osszesen.size(); ++k) osszesen[k] += s.osszeg[k];
    }
    NyomtatFile.WriteLn(Szabaly(186));
    // The label covers the number, relationship and name columns, so the thirteen sums fall under
    // their months.
    std::vector<Ertek> v{Atfog("Összesen :", 3)};
    HonapErtekek(v, osszesen, 11);
    NyomtatFile.WriteLn(SorSzoveg(oszlopok, v));
    NyomtatFile.Lapdobas(NyomtKod7);
  }
}

// An unknown code returns before the landscape flag is set or printing begins, so no empty print
// is started.
void JogcimDolgozokra(const std::string& jogcim, const std::string& irszam, const std::function<void(int)>& allas) {
  const auto e = JogcimDolgozokraGyujtes(jogcim, irszam, allas);
  if (!e.van) return;
  elforgatas = true;
  NyomtatasKezdes();
  JogcimDolgozokraNyomtatas(e, irszam);
  NyomtatasVege();
  if (allas) allas(0);
  NyomtatasMutatas();
}

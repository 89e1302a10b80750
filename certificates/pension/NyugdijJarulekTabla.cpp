/*
 * Collects twelve months of pension contribution base, contribution and family allowance per
 * relationship and prints them as a landscape table with running totals. Collecting first makes
 * one line for every relationship, then adds the monthly results to those lines and sums each row
 * into its 13th element. Printing takes only the finished lines, so it reads no data files itself.
 * A relationship without an employee stops the collecting, and then nothing is printed.
 */
#include "certificates/pension/NyugdijJarulekTabla.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/Rekordok.h"
#include "payroll/results/Eredmenyek.h"
#include "ui/Messages.h"

namespace {

// A missing file counts as an empty one, so a month without results simply adds nothing.
template <class R>
std::vector<R> TablaOlvasas(const std::string& ut) {
  const std::string helyi = FrissHelyiMasolat(ut);
  if (!FajlLetezik(helyi)) return {};
  return ReadAllRecords<R>(helyi);
}

// With the one-character separators the widths come to 4 + 3 + 21 + 12*9 + 11 = 147, the length of
// the rule drawn in LevontNYJnyomtatas. The fixed heading kCimsor is spaced by hand to the same
// columns, so all three change together.
std::vector<Oszlop> TablaOszlopok() {
  std::vector<Oszlop> o{{4, Igazitas::Jobb, -1, ""}, {2, Igazitas::Jobb, -1, " "}, {20, Igazitas::Bal, -1, " "}};
  for (int ho = 0; ho < 12; ++ho) o.emplace_back(8, Igazitas::Jobb, 0, " ");
  o.emplace_back(10, Igazitas::Jobb, 0, " ");
  return o;
}

// The first cell is meant to span the three text columns; with the 13 amounts it then fills all 16
// columns.
std::vector<Ertek> Ertekek(Ertek eleje, const std::array<double, 13>& o) {
  std::vector<Ertek> v{std::move(eleje)};
  for (double x : o) v.emplace_back(x);
  return v;
}

const std::string kCimsor =
    "SSz. JV Dolgozó neve           Január  Február  Március  Április    Május   Június   Július Auguszt.   Szept.  "
    "Október November December   Összesen";

}  // namespace

// An empty result means failure, while an empty list is a valid answer for a year without
// relationships.
std::optional<std::vector<LevontNYJsor>> LevontNYJgyujtes(const std::function<void(int)>& csik) {
  const std::vector<JVtype> jogviszonyok = TablaOlvasas<JVtype>(EvFajl("JOGVISZ.DTA"));
  const std::vector<DOLGOZOKtype> dolgozok = TablaOlvasas<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  std::vector<LevontNYJsor> sorok;
  std::map<std::pair<int32_t, int32_t>, size_t> elso;  // a relationship's results go to its first line
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    const JVtype& jv = jogviszonyok[i];
    // Progress covers this first pass only and reaches 100 before the monthly results are read;
    // the 3rd of 8 relationships reports 38.
    if (csik) csik(static_cast<int>(std::lround(100.0 * static_cast<double>(i + 1) / static_cast<double>(jogviszonyok.size()))));
    const DOLGOZOKtype* d = nullptr;
    for (const DOLGOZOKtype& x : dolgozok)
      if (x.ssz == jv.ssz) {
        d = &x;
        break;
      }
    if (!d) {
      ui::ShowMessage("Nem találom a jogviszonyhoz tartozó dolgozót (" + std::to_string(jv.ssz) + "/" +
                      std::to_string(jv.jvssz) + "! Kérjen segítséget a forgalmazótól!");
      return std::nullopt;
    }
    LevontNYJsor s;
    s.ssz = jv.ssz;
    s.jvssz = jv.jvssz;
    s.jelleg = jv.jelleg;
    s.nev = BalraIgazitVag(DolgozoNev(*d), 20);
    // Stores an index, not a pointer, because sorok may move its elements as it grows. emplace
    // keeps the first entry, so a repeated key gets a second line whose amounts stay zero.
    elso.emplace(std::make_pair(jv.ssz, jv.jvssz), sorok.size());
    sorok.push_back(std::move(s));
  }
  for (int ho = 1; ho <= 12; ++ho)
    for (const BJtype& r : TablaOlvasas<BJtype>(BERJutvonal(ho))) {
      const auto e = elso.find({r.ssz, r.jvssz});
      // Results whose relationship is not in the register are left out of the table and its
      // totals.
      if (e == elso.end()) continue;
      auto& o = sorok[e->second].osszegek;
      const size_t h = static_cast<size_t>(ho - 1);
      // Row 0 is the base, row 1 the contribution and row 2 the allowance; the printing relies on
      // this order.
      o[0][h] += r.anyugdd;
      o[1][h] += r.nyugdd;
      o[2][h] += r.cskj_nyj;
    }
  for (LevontNYJsor& s : sorok)
    for (auto& sor : s.osszegek) {
      sor[12] = 0;
      for (size_t h = 0; h < 12; ++h) sor[12] += sor[h];
    }
  return sorok;
}

void LevontNYJnyomtatas(const std::vector<LevontNYJsor>& sorok) {
  elforgatas = true;
  NyomtatasKezdes();
  // The header and footer lambdas hold references to this and the other locals, so these must live
  // until t.Vege() has run.
  std::array<std::array<double, 13>, 3> halmozott{};
  const std::string vonal = KarakterIsmetles(static_cast<unsigned char>(doboz::kVizszintes), 147);
  const std::vector<Oszlop> oszlopok = TablaOszlopok();
  TablaLeiras l(oszlopok, NYCONFrek.Maxsor > 0 ? NYCONFrek.Maxsor : 56, 15);
  l.fekvo = true;
  l.fejlec = [&](TablaJelentes&, int) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod7 + Kozepre("Éves nyugdíjjárulék tábla (alap, járulék és kedvezmény)", 130));
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn(kCimsor);
    NyomtatFile.WriteLn(vonal);
  };
  // The totals so far on every page; what is payable is the contribution less the allowance.
  l.lablec = [&](TablaJelentes&) {
    std::array<double, 13> fizetendo{};
    for (size_t h = 0; h < 13; ++h) fizetendo[h] = halmozott[1][h] - halmozott[2][h];
    NyomtatFile.WriteLn(vonal);
    NyomtatFile.WriteLn(SorSzoveg(oszlopok, Ertekek(Atfog("Ny.b.j.alap összesen", 3), halmozott[0])));
    NyomtatFile.WriteLn(SorSzoveg(oszlopok, Ertekek(Atfog("Nyugd.bizt.járulék összesen", 3), halmozott[1])));
    NyomtatFile.WriteLn(SorSzoveg(oszlopok, Ertekek(Atfog("Családi nybj. kedv.összesen", 3), halmozott[2])));
    NyomtatFile.WriteLn(SorSzoveg(oszlopok, Ertekek(Atfog("Ténylegesen fizetendő", 3), fizetendo)));
  };
  TablaJelentes t(l);
  // The amounts are added only after the line is written, so a footer printed before that does not
  // count them.
  auto sor = [&](size_t k, Ertek eleje, const std::array<double, 13>& o) {
    t.OsszegSor(Ertekek(std::move(eleje), o));
    for (size_t h = 0; h < 13; ++h) halmozott[k][h] += o[h];
  };
  for (const LevontNYJsor& s : sorok) {
    // Every line opens its page, a line that prints nothing too: the page's totals follow it.
    t.Nyit();
    const auto& o = s.osszegek;
    if (o[0][12] != 0 || o[1][12] != 0 || o[2][12] != 0) {
      std::vector<Ertek> eleje{Ertek(std::to_string(s.ssz)), Ertek(std::to_string(s.jvssz)), Ertek(s.nev)};
      // The base line shows number, relationship and name in separate cells, so it is built here
      // and its amounts are added to the totals by hand, not through sor.
      std::vector<Ertek> elso = eleje;
      for (double x : o[0]) elso.emplace_back(x);
      t.OsszegSor(elso);
      for (size_t h = 0; h < 13; ++h) halmozott[0][h] += o[0][h];
      sor(1, Atfog("          - ny.b. járulék", 3), o[1]);
      if (o[2][12] != 0) sor(2, Atfog("          - csl.ny.jár.kedv.", 3), o[2]);
    }
    // A full page is checked for only after the relationship's last line, not between its base,
    // contribution and allowance lines.
    t.ToresHaTele();
  }
  t.Vege();
  NyomtatasVege();
}

// False means the collecting was broken off, after its message was shown, and no print job was
// started.
bool LevontNYJtable(const std::function<void(int)>& csik) {
  const std::optional<std::vector<LevontNYJsor>> sorok = LevontNYJgyujtes(csik);
  if (!sorok) return false;
  LevontNYJnyomtatas(*sorok);
  NyomtatasMutatas();
  return true;
}

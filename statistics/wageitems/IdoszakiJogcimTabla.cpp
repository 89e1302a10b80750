// The period wage-item table.
#include "statistics/wageitems/IdoszakiJogcimTabla.h"

#include <algorithm>
#include <cmath>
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
#include "payroll/Rekordok.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/MezoOlvaso.h"
#include "statistics/wageitems/TetelSorok.h"
#include "masterdata/AdatFajlok.h"

namespace {

const std::string kSzabaly = "     " + std::string(144, doboz::kVizszintes);

// Ten wide, whole forints, a blank after each: the columns under the month names.
std::string Honapok(const char* cim, const std::array<double, 12>& e) {
  // The column list and the values grow side by side, label first, so they stay equal in length.
  // Only the label column exists when January is added, so size() is 1 there and January alone
  // gets no extra blank.
  std::vector<Oszlop> oszlopok{{13, Igazitas::Bal, -1, "     "}};
  std::vector<Ertek> v{cim};
  for (double x : e) {
    oszlopok.emplace_back(10, Igazitas::Jobb, -1, oszlopok.size() == 1 ? "" : " ");
    v.emplace_back(SzamFormaz(10, 0, x));
  }
  return SorSzoveg(oszlopok, v) + " ";
}

// Returns a fixed 7 as the page's starting line count, whether or not a narrowing line is printed.
int Fejlec(int oldal, const IJTOpciok& o) {
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod6 + "     Dátum: " + MunkaDatum + NyomtKod1 +
                      Kozepre("Jogcímek éves összesítő táblázata " + AdatEv + ". év", 117) + NyomtKod2 +
                      " Oldal: " + JobbraIgazit(std::to_string(oldal), 2));
  if (o.szures == 1) NyomtatFile.WriteLn(Kozepre("A kimutatás szűkítve egyéni vállalkozóra", 160));
  if (o.szures == 2) NyomtatFile.WriteLn(Kozepre("A kimutatás szűkítve csak a nem egyéni vállalkozókra", 160));
  NyomtatFile.WriteLn("");
  NyomtatFile.WriteLn(
      "     Jellege          Január    Február    Március    Április      Május     Június     Július  Augusztus "
      "Szeptember    Október   November   December");
  NyomtatFile.WriteLn(kSzabaly);
  return 7;
}

}  // namespace

// Rounding each month alone would let the errors pile up. Three months of 1400 run to 1400, 2800
// and 4200, which round to 1, 3 and 4 thousand; the months therefore get 1, 2 and 1. A month can
// get 0, or a negative figure when the running sum falls.
void IJTgongyolites(IJTSor& s) {
  double gongy = 0, adott = 0;
  for (size_t m = 0; m < 12; ++m) {
    gongy += s.havi[m];
    s.gongyolitett[m] = gongy;
    s.kerekitett[m] = static_cast<double>(KerekitParosra(gongy / 1000)) - adott;
    adott += s.kerekitett[m];
  }
}

std::vector<IJTSor> IJTgyujtes(const IJTOpciok& o, const std::function<void(int)>& allas) {
  // Without narrowing no master data is consulted, so even lines whose relationship has no record
  // are counted. With either narrowing such lines are dropped.
  const bool mindent = o.szures == 0 && o.irszam.empty();
  // Of the master data the table narrows by the relationships' kinds and the job entries'
  // workplaces: only those fields are read, the relationships' dates and the entries only for the
  // workplaces.
  const TorzsAdatok szukito = o.irszam.empty() ? TorzsAdatok{} : TorzsAlapadatok(true);
  std::vector<JogviszonyFajta> fajtak;
  if (!mindent && o.irszam.empty()) fajtak = JogviszonyFajtak(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  std::unordered_map<Kulcs2, size_t, RecordKeyHash> fajtaIndex;   // a relationship's first record
  fajtaIndex.reserve(fajtak.size());
  for (size_t i = 0; i < fajtak.size(); ++i) fajtaIndex.try_emplace(Kulcs2{fajtak[i].ssz, fajtak[i].jvssz}, i);
  // Grouped by employee only; ErvenyesMunka gets the relationship along with the whole group.
  std::unordered_map<int32_t, std::vector<JVMtype>> bejegyzesek;
  for (const JVMtype& m : szukito.munkak) bejegyzesek[m.ssz].push_back(m);
  // Stands for the entries of an employee who has none.
  const std::vector<JVMtype> nincs;

  // As many codes as the year has: the table grows with them.
  std::vector<IJTSor> sorok;
  // Holds positions rather than pointers, because sorok moves its elements as it grows.
  std::unordered_map<std::string, size_t> hol;
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string datum = AdatEv + "." + HoSzoveg(ho) + ".31";
    // The month's lines are taken as they are read, never held together.
    size_t db = 0, i = 0;
    // The last callback sets db, and the progress figure divides by it, so the count has to come
    // before the first line.
    HaviTetelSorBejaras(
        ho, {},
        [&](const TetelSor& t) {
          ++i;
          if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i) / static_cast<double>(db) * 100 * ho / 12)));
          if (!mindent) {
            int32_t jelleg = 0;
            const JVtype* j = nullptr;
            if (o.irszam.empty()) {
              const auto f = fajtaIndex.find(Kulcs2{t.ssz, t.jvssz});
              if (f == fajtaIndex.end()) return;
              jelleg = fajtak[f->second].jelleg;
            } else {
              j = szukito.Jogviszony(t.ssz, t.jvssz);
              if (!j) return;
              jelleg = j->jelleg;
            }
            if (o.szures == 1 && !EgyeniVallalkozo(jelleg)) return;
            if (o.szures == 2 && EgyeniVallalkozo(jelleg)) return;
            if (!o.irszam.empty()) {
              // j is set here, since a filled irszam took the branch that looks it up. The
              // workplace is judged by the entry ErvenyesMunka gives for this month's date, not by
              // the line's own entry, so an employee who changes workplace may count in some
              // months only.
              const auto b = bejegyzesek.find(j->ssz);
              const JVMtype munka = ErvenyesMunka(*j, datum, b == bejegyzesek.end() ? nincs : b->second);
              if (munka.mhirsz.rfind(o.irszam, 0) != 0) return;
            }
          }
          // The row's position is taken before the row is added, so a new code points at the
          // element pushed next. The name comes from the first line met with the code; later
          // spellings are ignored.
          auto [it, uj] = hol.try_emplace(t.kod, sorok.size());
          if (uj) sorok.push_back({t.kod, t.nev.substr(0, 42), {}, {}, {}});
          sorok[it->second].havi[static_cast<size_t>(ho - 1)] += t.sz_ert;
        },
        [&](int64_t n) { db = static_cast<size_t>(n); });
  }
  // Has to wait until all twelve months are summed, because each running sum builds on the months
  // before it.
  for (IJTSor& s : sorok) IJTgongyolites(s);
  // std::string compares bytes as unsigned characters, a prefix first.
  std::sort(sorok.begin(), sorok.end(), [](const IJTSor& a, const IJTSor& b) { return a.kod < b.kod; });
  return sorok;
}

// Each code takes four lines that stay together on a page. An empty list prints no page.
void IJTnyomtatas(const std::vector<IJTSor>& sorok, const IJTOpciok& o, int lapsor) {
  int oldal = 1, sor = 0;
  for (size_t i = 0; i < sorok.size(); ++i) {
    const IJTSor& s = sorok[i];
    if (sor == 0) sor = Fejlec(oldal, o);
    NyomtatFile.WriteLn(NyomtKod1 + "     " + NyomtathatoIgazitva(s.kod, 8, BalraIgazitVag) + " " + NyomtathatoIgazitva(s.nev, 50, BalraIgazitVag) + NyomtKod2);
    NyomtatFile.WriteLn(Honapok("Havi összesen", s.havi));
    NyomtatFile.WriteLn(Honapok("Göngyölített ", s.gongyolitett));
    NyomtatFile.WriteLn(Honapok("eFt kerekít. ", s.kerekitett));
    sor += 4;
    // With lapsor 56 the count starts at 7 and reaches 55 after twelve codes; four more would make
    // 59, so the page closes there.
    if (sor + 4 > lapsor || i + 1 == sorok.size()) {
      NyomtatFile.WriteLn(kSzabaly);
      NyomtatFile.Lapdobas(NyomtKod7);
      ++oldal;
      sor = 0;
    }
  }
}

void IJTfeldolg(const IJTOpciok& o, const std::function<void(int)>& allas) {
  const auto sorok = IJTgyujtes(o, allas);
  // Set before NyomtatasKezdes, so that the print is started with the flag already on.
  elforgatas = true;
  NyomtatasKezdes();
  // A Maxsor of 0 means no line count is set, and 56 is used.
  IJTnyomtatas(sorok, o, NYCONFrek.Maxsor ? NYCONFrek.Maxsor : 56);
  NyomtatasVege();
  NyomtatasMutatas();
}

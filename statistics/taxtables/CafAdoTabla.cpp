// The cafeteria tax table.
#include "statistics/taxtables/CafAdoTabla.h"

#include <optional>
#include <cmath>
#include <map>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "core/files/RecordFile.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/MezoOlvaso.h"
#include "statistics/wageitems/TetelSorok.h"
#include "ui/Messages.h"

namespace {

// Group A fills the first amount column, group B the second. All entries are four characters long
// and the two lists share none, so a code lands in one column at most.
const char* const kCsoportA[] = {"8501", "8508", "8509", "8598", "8599"};
const char* const kCsoportB[] = {"8502", "8503", "8504", "8506", "2203", "3201"};

// Matches only at the start of the code: 85011 counts as 8501, while 18501 does not.
template <size_t N>
bool Kezdodik(const std::string& kod, const char* const (&elejek)[N]) {
  for (const char* e : elejek)
    if (kod.rfind(e, 0) == 0) return true;
  return false;
}

// Wider than the two groups together: 8505 passes here but is in neither list, so the detailed
// form shows it with two zeros. CafGyujtes also uses it as the filter while reading, so a prefix
// added to a group must pass here too, or its lines never arrive.
bool Juttatas(const std::string& kod) {
  return kod.rfind("85", 0) == 0 || kod.rfind("2203", 0) == 0 || kod.rfind("3201", 0) == 0;
}

// A name of blanks only gives npos, which the min turns into the full length, so an empty text is
// left to pad.
std::string BalraVagottNev(std::string nev, int szel) {
  nev.erase(0, std::min(nev.size(), nev.find_first_not_of(' ')));
  return BalraIgazitVag(nev, szel);
}

// Three leading columns and six amounts, built on the first call and shared afterwards. The order
// must match the values CafNyomtatas puts in a row.
const std::vector<Oszlop>& CafOszlopok() {
  static const std::vector<Oszlop> o = [] {
    std::vector<Oszlop> v{{4, Igazitas::Jobb, -1, "    "}, {20, Igazitas::Bal, -1, " "}, {4, Igazitas::Jobb, -1, " "}};
    for (int k = 0; k < 6; ++k) v.emplace_back(12, Igazitas::Jobb, -1, " ");
    return v;
  }();
  return o;
}

Ertek F(double x) { return SzamFormaz(12, 0, x); }
// The text that stands where the number, the name and the relationship stand.
Ertek Cimke(const std::string& s) { return Atfog("     " + BalraIgazitVag(s, 20), 3); }

const std::string kSzabaly = "    " + std::string(108, doboz::kVizszintes);

// Returns the six lines written here as the page's starting count. It must not be 0, because
// CafNyomtatas takes 0 to mean that no page is open.
int Fejlec(int oldal, const CafOpciok& o) {
  FejlecIras();
  NyomtatFile.WriteLn(Kozepre(" Egyes meghatározott és béren kívüli juttatások egyeztető táblája", 80));
  NyomtatFile.WriteLn("      Dátum: " + o.datum + Kozepre(AdatEv + ". " + Levag(o.honapNev), 42) + " " + " Oldal: " +
                      JobbraIgazit(std::to_string(oldal), 2));
  NyomtatFile.Betumeret(8);
  NyomtatFile.WriteLn(" ");
  NyomtatFile.WriteLn("    SSz. Dolgozó neve        Jogv Egyes meghat. Béren kívüli Kedvezményes      Adóalap  Cafet. SZJA   Cafet. EHO");
  NyomtatFile.WriteLn("                             ssz.  juttatások    juttatások      alap                      összege      összege ");
  NyomtatFile.WriteLn(kSzabaly);
  return 6;
}

}  // namespace

CafEredmeny CafGyujtes(const CafOpciok& o, const std::function<void(int)>& allas) {
  // Of the master data the table prints the employees' names; the job entries only narrow by
  // workplace.
  const TorzsAdatok torzs = TorzsAlapadatok(!o.irsz.empty());
  // The month's working time is not needed here: only the item lines and the results are read.
  // Only the benefit lines are kept: no other line adds to a column or is listed. Of the results
  // only the cafeteria amounts are read, where they lie.
  const std::vector<TetelSor> sorok = HaviTetelSorokSzurve(o.honap, {}, Juttatas);
  // A result decoded whole is a kilobyte and a half in memory: only these fields are kept.
  struct Cafeteria {
    int32_t ssz = 0, jvssz = 0, JVMssz = 0;
    double CafKedvA = 0, CafAlap = 0, CafjSZJA = 0, CafjEHO10 = 0, CafjEHO27 = 0;
  };
  // The offsets are looked up by field name once per run; after that each record is read straight
  // from its bytes. The readers below must suit the stored types, GetI32 for the three keys and
  // GetReal for the amounts.
  static const auto hely = [](const char* nev) { return static_cast<size_t>(rec::Field<BJtype>(nev).offset); };
  static const size_t kSsz = hely("ssz"), kJvssz = hely("jvssz"), kJVMssz = hely("JVMssz"), kKedvA = hely("CafKedvA"),
                      kAlap = hely("CafAlap"), kSZJA = hely("CafjSZJA"), kEHO10 = hely("CafjEHO10"),
                      kEHO27 = hely("CafjEHO27");
  std::vector<Cafeteria> berj;
  ForEachRecord(
      EvFajl("BERJ" + HoSzoveg(o.honap) + ".DTA"), BJtype::kSize,
      [&](int64_t n) { berj.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) {
        // The values are matched to the fields of Cafeteria by position, so both orders have to
        // change together.
        berj.push_back({rec::GetI32(p + kSsz), rec::GetI32(p + kJvssz), rec::GetI32(p + kJVMssz), rec::GetReal(p + kKedvA),
                        rec::GetReal(p + kAlap), rec::GetReal(p + kSZJA), rec::GetReal(p + kEHO10), rec::GetReal(p + kEHO27)});
      });
  // The postcode is compared as a prefix: 11 keeps a workplace at 1117. With a prefix given, a
  // line whose job entry is not found is dropped; without one, no job entry is looked up at all,
  // which is why they are loaded only when irsz is filled.
  const auto atmegy = [&](int32_t ssz, int32_t jvssz, int32_t jvmssz) {
    if (o.irsz.empty()) return true;
    const JVMtype* m = torzs.Munka(ssz, jvssz, jvmssz);
    return m && m->mhirsz.rfind(o.irsz, 0) == 0;
  };
  // Both indexes give positions in sorok and berj, so neither vector may be reordered or changed
  // while the loop below runs.
  const KulcsIndex<Kulcs2> tetelek(sorok, [](const TetelSor& t) { return Kulcs2{t.ssz, t.jvssz}; });
  const KulcsIndex<Kulcs2> eredmenyek(berj, [](const Cafeteria& b) { return Kulcs2{b.ssz, b.jvssz}; });

  CafEredmeny e;
  // Counts every relationship, not only those that get a row; CafNyomtatas walks over the same
  // count.
  e.jogviszonyDb = torzs.jogviszonyok.size();
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(e.jogviszonyDb) * 100)));
    const JVtype& j = torzs.jogviszonyok[i];
    const DolgozoKivonat* d = torzs.DolgozoAdatai(j.ssz);
    if (!d) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
      continue;
    }
    CafSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    // The position ties the row to its relationship when printing. Rows are added in rising order
    // of it, and the printing relies on that.
    s.jogviszony = i;
    s.nev = BalraVagottNev(d->nev, 20);
    for (const uint32_t t : tetelek.All({j.ssz, j.jvssz})) {
      const TetelSor* l = &sorok[t];
      if (!atmegy(l->ssz, l->jvssz, l->JVMssz)) continue;
      const double a = Kezdodik(l->kod, kCsoportA) ? l->sz_ert : 0;
      const double b = Kezdodik(l->kod, kCsoportB) ? l->sz_ert : 0;
      // The sums are signed: lines of 5000 and -5000 cancel out, and a relationship whose two sums
      // are both zero gets no row.
      s.a += a;
      s.b += b;
      if (Juttatas(l->kod)) s.tetelek.push_back({BalraVagottNev(l->nev, 20), a, b});
    }
    // Taxes with no benefit line behind them belong to no row of this reconciliation.
    if (s.a == 0 && s.b == 0) continue;
    // A relationship may have several results in the month, one for each job entry for example;
    // they are added up, each checked against the postcode by its own entry.
    for (const uint32_t r : eredmenyek.All({j.ssz, j.jvssz})) {
      const Cafeteria* b = &berj[r];
      if (!atmegy(b->ssz, b->jvssz, b->JVMssz)) continue;
      s.kedvAlap += b->CafKedvA;
      s.alap += b->CafAlap;
      s.szja += b->CafjSZJA;
      s.eho += b->CafjEHO10 + b->CafjEHO27;
    }
    e.sorok.push_back(std::move(s));
  }
  return e;
}

// Steps through all relationships and moves k on only when the next row belongs to the current
// one. With relationships but no rows it still prints one page with zero totals; with no
// relationships it prints nothing.
void CafNyomtatas(const CafEredmeny& e, const CafOpciok& o, double lapsor) {
  int oldal = 1, sor = 0;
  size_t k = 0;
  // Not cleared at a page break, so each page closes with the totals so far: after pages of 100
  // and 50 the second shows 150.
  double ossz[6] = {};
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    if (sor == 0) sor = Fejlec(oldal, o);
    if (k < e.sorok.size() && e.sorok[k].jogviszony == i) {
      const CafSor& s = e.sorok[k++];
      const double v[6] = {s.a, s.b, s.kedvAlap, s.alap, s.szja, s.eho};
      std::vector<Ertek> ertekek{std::to_string(s.ssz), s.nev, std::to_string(s.jvssz)};
      for (int c = 0; c < 6; ++c) {
        ertekek.push_back(F(v[c]));
        ossz[c] += v[c];
      }
      const std::string sz = SorSzoveg(CafOszlopok(), ertekek);
      NyomtatFile.WriteLn(o.reszletes ? NyomtKod1 + sz + NyomtKod2 : sz);
      ++sor;
      if (o.reszletes)
        for (const CafTetel& t : s.tetelek) {
          // An item line fills only the label, which spans three columns, and the two group
          // amounts; taxes are known per relationship, not per item.
          NyomtatFile.WriteLn(SorSzoveg(CafOszlopok(), {Cimke(t.nev), F(t.a), F(t.b)}) + " ");
          ++sor;
        }
    }
    // Tested only after a relationship's item lines, so these are never split between pages and a
    // page may run past lapsor. With lapsor 60 and 60 lines counted the page stays open; a row
    // with three items brings it to 64 and closes it. Setting sor to 0 makes the next relationship
    // open a new page.
    if (sor > lapsor || i + 1 == e.jogviszonyDb) {
      NyomtatFile.WriteLn(kSzabaly);
      std::vector<Ertek> v{Cimke("Összesen:")};
      for (double x : ossz) v.push_back(F(x));
      NyomtatFile.WriteLn(SorSzoveg(CafOszlopok(), v));
      NyomtatFile.Lapdobas();
      ++oldal;
      sor = 0;
    }
  }
}

// Everything is gathered before printing starts, so messages about missing employees come first.
// The progress goes back to 0 before the preview opens.
void CafAdotabla(const CafOpciok& o, const std::function<void(int)>& allas) {
  const auto e = CafGyujtes(o, allas);
  NyomtatasKezdes();
  CafNyomtatas(e, o, LapKeret(NYCONFrek));
  NyomtatasVege();
  if (allas) allas(0);
  NyomtatasMutatas();
}

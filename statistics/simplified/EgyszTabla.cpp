/*
 * Spreads the payments recorded in the monthly result files over day cells and prints the outcome
 * as a month or a year table. EFgyujtes builds the rows from the master data first, then adds each
 * month's payments to the row with the same employee and relationship serials, and totals the rows
 * last. It also rewrites the work file and reports the payments it had to leave out. The two print
 * functions work from the returned rows alone and expect a print file already started; Tabla puts
 * gathering, start, printing and end in that order.
 */
#include "statistics/simplified/EgyszTabla.h"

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
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "statistics/AdatFajlok.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/MezoOlvaso.h"
#include "ui/Messages.h"

const rec::Layout<EFTABtype>& EFTABtype::layout() {
  using R = EFTABtype;
  // The offsets are the file format. A text takes one byte more than its capacity (4 + 41 = 45, 45
  // + 11 = 56), and the 12 × 31 = 372 day amounts of 8 bytes run from 64 to 3040.
  static const auto L = rec::Layout<R>("EFTABtype", 3056)
                            .i32("ssz", 0, &R::ssz)
                            .text("nev", 4, 40, &R::nev)
                            .text("adoazon", 45, 10, &R::adoazon)
                            .i32("jvssz", 56, &R::jvssz)
                            // 60..63 padding
                            .realArray("nap", 64, &R::nap)
                            .i32("db", 3040, &R::db)
                            // 3044..3047 padding
                            .real("osszeg", 3048, &R::osszeg);
  return L;
}
SALVIX_RECORD(EFTABtype)

namespace {

constexpr double kLapSorok = 46;
const std::string kDatumFelirat = "Egyszerűsített foglalkoztatás munkanap összesítő tábla";

bool Egyszerusitett(int32_t jelleg) { return jelleg == 47 || jelleg == 48; }

// The day of a period text; 0 when it is no whole number.
int Napja(const std::string& s) {
  // The limit of 1000 keeps the cast within an int. A value such as 12.5 gives 0, which the period
  // check in EFgyujtes refuses both as a first and as a last day.
  const double d = SzamErtek(s);
  return d == std::floor(d) && std::fabs(d) < 1000 ? static_cast<int>(d) : 0;
}

void HibasakJelzese(const std::vector<EFHibasIdoszak>& h) {
  if (h.empty()) return;
  std::string s = "Az alábbi egyszerűsített foglalkoztatási kifizetések időszaka nem a hónap 1-31. napjai közé "
                  "esik, ezért a táblában nem szerepelnek:";
  for (const EFHibasIdoszak& e : h)
    s += "\r" + std::to_string(e.ssz) + "/" + std::to_string(e.jvssz) + " " + HoSzoveg(e.ho) + ". hó: \"" + e.kezd +
         "\"-\"" + e.vege + "\" " + Levag(SzamFormaz(12, 0, e.osszeg)) + " Ft";
  s += "\rKérem, javítsa a számfejtésben!";
  ui::ShowMessage(s);
}

void MunkafajlIras(const std::vector<EFTABtype>& sorok) {
  // Every row is written, also one without any payment; it is the printed tables that leave those
  // out.
  ReplaceFileByWriting(Utvonal(kEgysztabFajl), EFTABtype::kSize, [&](RecordFile& f) {
    for (const EFTABtype& r : sorok) f.WriteCopy(r);
  });
}

std::string Szabaly(int behuz, int n) {
  return std::string(static_cast<size_t>(behuz), ' ') + std::string(static_cast<size_t>(n), doboz::kVizszintes);
}

std::string EgyszTablaOldal(int oldal) { return JobbraIgazit(std::to_string(oldal), 2); }

void Cimsor(const EFOpciok& o, int oldal) {
  FejlecIras();
  NyomtatFile.WriteLn("      Dátum: " + o.datum + NyomtKod1 + Kozepre(kDatumFelirat, 86) + NyomtKod2 + " Oldal: " + EgyszTablaOldal(oldal));
}

}  // namespace

EFAdatok EFgyujtes(int elso, int utolso, const std::function<void(int)>& allas) {
  const TorzsAdatok t = TorzsAlapadatok(false);

  EFAdatok a;
  std::unordered_map<int64_t, size_t> sora;   // the first row of an employee and relationship
  for (const JVtype& j : t.jogviszonyok) {
    if (!Egyszerusitett(j.jelleg)) continue;
    EFTABtype r;
    r.ssz = j.ssz;
    r.jvssz = j.jvssz;
    // Without employee data the name and tax number stay empty, but the row is kept and still
    // collects its payments.
    if (const DolgozoKivonat* d = t.DolgozoAdatai(j.ssz)) {
      r.nev = d->nev.substr(0, 40);
      r.adoazon = d->adoazon;
    }
    // The employee serial fills the upper 32 bits and the relationship serial the lower; the cast
    // to uint32_t keeps a negative serial from spreading its sign over the upper half. The lookup
    // below must build the key the same way. The size is taken before push_back, so it is the new
    // row's index, and emplace leaves an earlier entry alone when a key repeats.
    sora.emplace(static_cast<int64_t>(j.ssz) << 32 | static_cast<uint32_t>(j.jvssz), a.sorok.size());
    a.sorok.push_back(std::move(r));
  }

  // The few fields of the results needed, read in place.
  static const size_t kSsz = rec::Field<BJtype>("ssz").offset, kJvssz = rec::Field<BJtype>("jvssz").offset,
                      kEfjell = rec::Field<BJtype>("efjell").offset, kKifizj = rec::Field<BJtype>("kifizj").offset;
  static const rec::FieldInfo kEfkezd = rec::Field<BJtype>("efkezd"), kEfvege = rec::Field<BJtype>("efvege");
  for (int ho = elso; ho <= utolso; ++ho) {
    ForEachRecord(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (rec::GetI32(p + kEfjell) == 0) return;
      const int32_t ssz = rec::GetI32(p + kSsz), jvssz = rec::GetI32(p + kJvssz);
      const auto s = sora.find(static_cast<int64_t>(ssz) << 32 | static_cast<uint32_t>(jvssz));
      // A result whose relationship has no row, because its kind is neither 47 nor 48 or it is not
      // in the master data, is passed over and not reported.
      if (s == sora.end()) return;
      const std::string kezd = rec::GetText(p + kEfkezd.offset, kEfkezd.capacity),
                        vege = rec::GetText(p + kEfvege.offset, kEfvege.capacity);
      const double kifizj = rec::GetReal(p + kKifizj);
      const int tol = Napja(kezd), ig = Napja(vege);
      // A period without a day of the table would land in another month's cells or nowhere.
      if (tol < 1 || ig > EFTABtype::kNapok || ig < tol || ho < 1 || ho > 12) {
        a.hibasak.push_back({ssz, jvssz, ho, kezd, vege, kifizj});
        return;
      }
      // Both end days count. A payment of 10000 for days 3 to 5 gives 10000 / 3 = 3333.33 a day,
      // so the cells add up to 9999.99 and can differ slightly from the payment.
      const double napi = Kerekit(2, kifizj / (ig - tol + 1));
      // Adding, not assigning, lets several payments of a relationship share a day; such a day is
      // still one cell in db.
      for (int d = tol; d <= ig; ++d) a.sorok[s->second].Cella(ho, d) += napi;
    });
    // Reported after each month as the share done: in a run from 1 to 12, month 3 gives 25, while
    // a single month goes straight to 100.
    if (allas) allas(static_cast<int>(std::lround((ho - elso + 1) * 100.0 / (utolso - elso + 1))));
  }
  // Totalled only after the last month, since a cell can still change until then, and before the
  // work file is written, since the record stores both totals.
  for (EFTABtype& r : a.sorok)
    for (const double c : r.nap) {
      if (c != 0) ++r.db;
      r.osszeg += c;
    }
  MunkafajlIras(a.sorok);
  HibasakJelzese(a.hibasak);
  return a;
}

void EFhaviNyomtatas(const EFAdatok& a, const EFOpciok& o) {
  const int m = o.honap;
  std::vector<Oszlop> oszlopok{{4, Igazitas::Jobb, -1, "        "}, {2, Igazitas::Jobb, -1, " "}, {20, Igazitas::Bal, -1, " "}};
  for (int d = 1; d <= EFTABtype::kNapok; ++d) oszlopok.emplace_back(2, Igazitas::Jobb, -1, " ");
  oszlopok.emplace_back(3, Igazitas::Jobb, -1, " ");   // days
  oszlopok.emplace_back(10, Igazitas::Jobb, 0, " ");   // amount
  // Running totals of every row printed so far: each page's foot carries the pages before it.
  std::array<int, EFTABtype::kNapok> napDb{};
  // The head and foot lambdas refer to locals of this function, so those must be declared before
  // the table and outlive it.
  TablaLeiras l(oszlopok, kLapSorok, 5);
  l.fekvo = true;
  l.fejlec = [&o](TablaJelentes&, int oldal) {
    Cimsor(o, oldal);
    NyomtatFile.WriteLn(Kozepre("Legyűjtött időszak: " + AdatEv + ". " + o.honapNev, 128));
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn("        SSz. JV Dolgozó neve          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 "
                        "21 22 23 24 25 26 27 28 29 30 31 Nap  Összes Ft");
    NyomtatFile.WriteLn(Szabaly(8, 136));
  };
  l.lablec = [&](TablaJelentes& t) {
    NyomtatFile.WriteLn(Szabaly(8, 136));
    std::vector<Ertek> v{Atfog("Összesen", 3)};
    int osszes = 0;
    // The sum over the 31 columns is the number of marked relationship-days, matching the stars
    // printed so far.
    for (const int n : napDb) {
      v.emplace_back(SzamFormaz(2, 0, n));
      osszes += n;
    }
    v.emplace_back(SzamFormaz(3, 0, osszes));
    v.emplace_back(t.Halmozott().back());
    NyomtatFile.WriteLn(SorSzoveg(oszlopok, v));
  };
  TablaJelentes t(l);
  // Asked for before the loop so that a page is opened even without rows, and again for each row
  // because ToresHaTele may have ended the page before it.
  t.Nyit();
  for (const EFTABtype& r : a.sorok) {
    t.Nyit();
    if (r.db != 0) {
      std::vector<Ertek> v{r.ssz, r.jvssz, BalraIgazitVag(r.nev, 20)};
      for (int d = 1; d <= EFTABtype::kNapok; ++d) {
        // The range check comes first because Cella would turn month 0, day 1 into index -31.
        const bool van = m >= 1 && m <= 12 && r.Cella(m, d) != 0;
        v.emplace_back(van ? " *" : "  ");
        // Counted before the row is printed and the page checked, so that a foot printed at that
        // point includes this row.
        if (van) ++napDb[static_cast<size_t>(d - 1)];
      }
      // These two totals cover all gathered months. They fit a month table because EFhaviOssz
      // gathers just the month it prints.
      v.emplace_back(r.db);
      v.emplace_back(r.osszeg);
      t.Sor(v);
    }
    t.ToresHaTele();
  }
  t.Vege();
}

namespace {

// Totals for the foot of the year table: days and amounts by month, then the days and the amount
// of the whole.
struct EvesOsszeg {
  std::array<double, 12> napok{}, osszeg{};
  double db = 0, mind = 0;
};

}  // namespace

// Prints two lines per relationship with payments: the yearly figures, then the days and amount of
// each month. The foot reads ossz by reference whenever a page ends, so a relationship must be
// added to it before its page can be closed.
void EFevesNyomtatas(const EFAdatok& a, const EFOpciok& o) {
  const std::vector<Oszlop> elso{{4, Igazitas::Jobb, -1, "    "},   {2, Igazitas::Jobb, -1, " "},
                                 {40, Igazitas::Bal, -1, " "},      {20, Igazitas::Bal, -1, " "},
                                 {12, Igazitas::Jobb, 0, " "},      // paid
                                 {3, Igazitas::Jobb, 0, "     "},   // days
                                 {12, Igazitas::Jobb, 0, "     "},  // exempt
                                 {12, Igazitas::Jobb, 0, " "}};     // income
  // Twelve pairs of days and amount and a closing pair for the year, 26 columns; v2 below is
  // filled in the same order.
  std::vector<Oszlop> masodik;
  for (int m = 1; m <= 12; ++m) {
    masodik.emplace_back(2, Igazitas::Jobb, 0, m == 1 ? "       " : " ");
    masodik.emplace_back(7, Igazitas::Jobb, 0, ":");
  }
  masodik.emplace_back(3, Igazitas::Jobb, 0, " ");
  masodik.emplace_back(8, Igazitas::Jobb, 0, ":");

  EvesOsszeg ossz;
  TablaLeiras l(elso, kLapSorok, 7);
  l.fekvo = true;
  l.fejlec = [&o](TablaJelentes&, int oldal) {
    // On a page of its own every relationship's page is its first.
    Cimsor(o, o.lapdobas ? 1 : oldal);
    NyomtatFile.WriteLn(Kozepre("Legyűjtött időszak: " + AdatEv + ". év", 128));
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn("    SSz. JV Dolgozó neve                             Adóazonosító            Kifizetés Napok száma  "
                        "Mentesített    Jövedelem");
    NyomtatFile.WriteLn("         Január     Február    Március    Április    Május      Június     Július    Augusztus "
                        "Szeptember   Október   November   December    Összesen  ");
    NyomtatFile.WriteLn("       nap összeg nap összeg nap összeg nap összeg nap összeg nap összeg nap összeg nap összeg "
                        "nap összeg nap összeg nap összeg nap összeg  Nap  összeg");
    NyomtatFile.WriteLn(Szabaly(4, 147));
  };
  l.lablec = [&ossz](TablaJelentes&) {
    NyomtatFile.WriteLn(Szabaly(4, 147));
    std::string napok = "      ", osszegek = "       ";
    for (int m = 0; m < 12; ++m) {
      // Each month takes 11 characters in both foot lines, 3 + 8 here and 10 + 1 below, the same
      // pitch as the 1 + 2 + 1 + 7 of the relationship's second line.
      napok += SzamFormaz(3, 0, ossz.napok[static_cast<size_t>(m)]) + std::string(8, ' ');
      osszegek += SzamFormaz(10, 0, ossz.osszeg[static_cast<size_t>(m)]) + " ";
    }
    NyomtatFile.WriteLn(napok + SzamFormaz(4, 0, ossz.db));
    NyomtatFile.WriteLn(osszegek + SzamFormaz(12, 0, ossz.mind));
  };
  TablaJelentes t(l);
  t.Nyit();
  for (const EFTABtype& r : a.sorok) {
    t.Nyit();
    if (r.db != 0) {
      std::array<double, 12> napok{}, osszeg{};
      double fizetve = 0, napDb = 0;
      std::vector<Ertek> v2;
      for (int m = 1; m <= 12; ++m) {
        const size_t k = static_cast<size_t>(m - 1);
        for (int d = 1; d <= EFTABtype::kNapok; ++d) {
          const double c = r.Cella(m, d);
          // Only cells above 0 count as days here, whereas db counts every cell that is not 0.
          if (c > 0) ++napok[k];
          osszeg[k] += c;
        }
        fizetve += osszeg[k];
        napDb += napok[k];
        v2.emplace_back(napok[k]);
        v2.emplace_back(osszeg[k]);
        ossz.napok[k] += napok[k];
        ossz.osszeg[k] += osszeg[k];
      }
      v2.emplace_back(static_cast<double>(r.db));
      v2.emplace_back(r.osszeg);
      ossz.db += r.db;
      ossz.mind += r.osszeg;
      // The exempt part: the days at the year's daily minimum wage, never more than was paid.
      const double mentes = std::min(napDb * MinimalBerNap, fizetve);
      // With a daily wage of 5000, 3 days and 20000 paid give 15000 exempt and 5000 income; with
      // 12000 paid all of it is exempt and the income is 0.
      t.Szoveg(NyomtKod1 + SorSzoveg(elso, {r.ssz, r.jvssz, BalraIgazitVag(r.nev, 40), BalraIgazitVag(r.adoazon, 20),
                                            fizetve, napDb, mentes, fizetve - mentes}) +
               NyomtKod2);
      t.Szoveg(SorSzoveg(masodik, v2));
    }
    // Ending the page prints the foot, so this must come before ossz is cleared below. A
    // relationship without payments has printed nothing and ends no page.
    if (o.lapdobas && r.db != 0) t.Lap().Finish();
    t.ToresHaTele();
    // Cleared for every relationship, so each page's foot shows that relationship alone; without
    // lapdobas the totals run on through the pages.
    if (o.lapdobas) ossz = {};
  }
  t.Vege();
}

namespace {

// Gathering comes first, so the message about refused periods appears before the print file is
// started.
void Tabla(const EFOpciok& o, int elso, int utolso, void (*nyomtatas)(const EFAdatok&, const EFOpciok&),
           const std::function<void(int)>& allas) {
  const EFAdatok a = EFgyujtes(elso, utolso, allas);
  elforgatas = true;
  NyomtatasKezdes();
  nyomtatas(a, o);
  NyomtatasVege();
}

}  // namespace

// The month is both ends of the range. With honap 0 no day cell is filled, as EFgyujtes refuses
// any month below 1.
void EFhaviOssz(const EFOpciok& o, const std::function<void(int)>& allas) {
  Tabla(o, o.honap, o.honap, EFhaviNyomtatas, allas);
}

void EFevesOssz(const EFOpciok& o, const std::function<void(int)>& allas) { Tabla(o, 1, 12, EFevesNyomtatas, allas); }

// The income and contribution table.
#include "statistics/yearly/JovedelemJarulekTabla.h"

#include <optional>
#include <cmath>
#include <map>
#include <unordered_map>

#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/results/NettoKifizetes.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/MezoOlvaso.h"
#include "ui/Messages.h"

namespace {

constexpr double kLapSorok = 47;
constexpr int kFejSorok = 8;
constexpr int kBetegszabadsag = 7, kTappenz = 8;   // the summary counters of those days

// Items with these codes lessen the employer's payments in JovJarGyujtes; the same test picks the
// lines to read and the lines to sum.
bool StartKod(const std::string& kod) { return kod.rfind("4301", 0) == 0 || kod.rfind("4302", 0) == 0; }

// What the employer pays on one result besides the wage. The rehabilitation allowance is taken
// per result, as the social contribution tax table takes it, so the two tables agree.
double MunkaltatoiBefizetes(const BJtype& r) {
  return SzochoRehabUtan(r) + r.euszolg + MunkaltatoiEkho(r) + r.Szakk;
}

std::vector<Oszlop> Oszlopai() {
  // Three identification columns, then eleven values in the order of Ertekek. The two day counts
  // arrive as text and have no decimals.
  return {{4, Igazitas::Jobb, -1, "    "}, {20, Igazitas::Bal, -1, " "}, {4, Igazitas::Jobb, -1, " "},
          {12, Igazitas::Jobb, 0, " "},   {12, Igazitas::Jobb, 0, " "},  {9, Igazitas::Jobb, 0, " "},
          {9, Igazitas::Jobb, 0, " "},    {11, Igazitas::Jobb, 0, " "},  {13, Igazitas::Jobb, 0, " "},
          {7, Igazitas::Jobb, 0, " "},    {7, Igazitas::Jobb, -1, " "},  {7, Igazitas::Jobb, 0, " "},
          {7, Igazitas::Jobb, -1, " "},   {7, Igazitas::Jobb, 0, " "}};
}

// Serves both as the figures of one row and as the running total in the footer.
struct Oszlopertekek {
  double brutto = 0, kulon = 0, levonas = 0, netto = 0, munkaltatoi = 0, levont = 0, adojov = 0;
  int64_t betegszNap = 0;
  double betegsz = 0;
  int64_t tappenzNap = 0;
  double tappenz = 0;
  void Hozzaad(const Oszlopertekek& o) {
    brutto += o.brutto, kulon += o.kulon, levonas += o.levonas, netto += o.netto, munkaltatoi += o.munkaltatoi;
    levont += o.levont, betegszNap += o.betegszNap, betegsz += o.betegsz, tappenzNap += o.tappenzNap;
    tappenz += o.tappenz;
  }
  // The caller supplies the cells in front: a row gives three, the footer one label spanning the
  // same three, and the values follow alike, so both line up with Oszlopai.
  std::vector<Ertek> Ertekek(std::vector<Ertek> v) const {
    for (Ertek e : {Ertek(brutto), Ertek(kulon), Ertek(levonas), Ertek(netto), Ertek(munkaltatoi), Ertek(levont),
                    Ertek(adojov), Ertek(std::to_string(betegszNap)), Ertek(betegsz),
                    Ertek(std::to_string(tappenzNap)), Ertek(tappenz)})
      v.push_back(e);
    return v;
  }
};

// The net pay, the deductions and the taxes are worked out from the period's summed result, not
// month by month; the employer's payments come ready from the collector, as they are reckoned per
// result.
Oszlopertekek Szamitas(const JovJarSor& s) {
  const BJtype& r = s.osszeg;
  Oszlopertekek o;
  o.brutto = r.brutto;
  o.kulon = r.kifizj;
  o.levonas = NettoLevonasok(r);
  o.netto = NettoKifizetendo(r);
  o.munkaltatoi = s.munkaltatoi;
  o.levont = JarulekokEsAdok(r);
  o.betegszNap = s.betegszNap;
  o.betegsz = r.betegsz;
  o.tappenzNap = s.tappenzNap;
  o.tappenz = r.tappenz;
  return o;
}

std::string JovJarIdoszak(const JovJarOpciok& o) {
  const std::vector<std::string> nevek = HonapLista("");
  // The list has a prompt at index 0, so the month number is the index; a month outside 1 to 12
  // gives an empty name.
  const auto nev = [&nevek](int m) { return m >= 1 && m <= 12 ? Levag(nevek[static_cast<size_t>(m)]) : std::string(); };
  return AdatEv + ". " + nev(o.tol) + " - " + nev(o.ig);
}

const std::string kVonal = "    " + KarakterIsmetles(27, 142);

}  // namespace

// Runs month by month over the files with one collector for each relationship, and builds the rows
// after the last month, in the order of the relationship file.
JovJarEredmeny JovJarGyujtes(const JovJarOpciok& o, const std::function<void(int)>& allas) {
  // Of the master data the table prints the employees' names; the job entries only narrow by
  // workplace.
  const std::string elotag = Levag(o.irsz);
  const TorzsAdatok torzs = TorzsAlapadatok(!elotag.empty());

  // Each month read once, summed per relationship.
  struct Gyujto {
    // Holds meaningful sums once van is true; until then it has not been given its defaults.
    BJtype osszeg;
    bool van = false;
    double munkaltatoi = 0, start = 0;
    int64_t betegszNap = 0, tappenzNap = 0;
  };
  // One collector in the place of each relationship (its first record when the file holds it
  // twice); what belongs to no relationship on file is never printed.
  std::vector<Gyujto> gy(torzs.jogviszonyok.size());
  // The pointer stays valid because gy keeps its size. Null means the key is not among the
  // relationships on file, and such records are passed over.
  const auto gyujto = [&](int32_t ssz, int32_t jvssz) -> Gyujto* {
    const auto hely = torzs.jogviszonyIndex.First({ssz, jvssz});
    return hely ? &gy[*hely] : nullptr;
  };
  // The places of the two counters are looked up by field name once and kept for later calls.
  static const size_t kBetegszHely = rec::Field<HMIDtype>("napszamlalo[" + std::to_string(kBetegszabadsag) + "]").offset,
                      kTappenzHely = rec::Field<HMIDtype>("napszamlalo[" + std::to_string(kTappenz) + "]").offset;
  for (int ho = o.tol; ho <= o.ig; ++ho) {
    // The results are walked where they lie: a large office's month decoded at once is a hundred
    // megabytes taken from fresh memory, twelve times over.
    const HaviAdatok h = HaviOlvasasSzurveEredmenyFajlban(ho, StartKod);
    h.EredmenyBejaras([&](const BJtype& r) {
      Gyujto* g = gyujto(r.ssz, r.jvssz);
      if (!g) return;
      // The defaults have to be set before the first addition, since BJosszead adds onto what is
      // there.
      if (!g->van) BJalapertek(g->osszeg), g->van = true;
      BJosszead(g->osszeg, r);
      g->munkaltatoi += MunkaltatoiBefizetes(r);
    });
    // Two counters of each calendar are read where they lie: decoding the whole calendar would
    // cost many times the rest of the table.
    ForEachRecord(
        EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), HMIDtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          // The calendar record begins with ssz and jvssz, four bytes each.
          Gyujto* g = gyujto(rec::GetI32(p), rec::GetI32(p + 4));
          if (!g) return;
          g->betegszNap += rec::GetI32(p + kBetegszHely);
          g->tappenzNap += rec::GetI32(p + kTappenzHely);
        });
    for (const JRtype& t : h.tetelek)
      if (StartKod(t.kod))
        if (Gyujto* g = gyujto(t.ssz, t.jvssz)) g->start += t.sz_ert;
  }

  JovJarEredmeny e;
  e.jogviszonyDb = torzs.jogviszonyok.size();
  e.sorok.reserve(e.jogviszonyDb);
  e.jogviszony.reserve(e.jogviszonyDb);
  // Day 31 is used for each month: as text it is not before the last day of any month, so February
  // needs no special case.
  const std::string datum = AdatEv + "." + HoSzoveg(o.ig) + ".31";
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(e.jogviszonyDb) * 100)));
    const JVtype& j = torzs.jogviszonyok[i];
    const DolgozoKivonat* d = torzs.DolgozoAdatai(j.ssz);
    // Tested before the postcode, so a missing employee is reported even if the workplace filter
    // would have dropped the relationship.
    if (!d) {
      e.hianyzoDolgozo.emplace_back(j.ssz, j.jvssz);
      continue;
    }
    if (!elotag.empty()) {
      // A beginning is compared, so 11 keeps 1134 and drops 2030; the workplace at the end of the
      // period decides for the whole period.
      if (torzs.MunkaDatumra(j, datum).mhirsz.rfind(elotag, 0) != 0) continue;
    }
    JovJarSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    s.nev = d->nev;
    // A relationship without results prints the defaults of an empty result: zeros.
    BJalapertek(s.osszeg);
    if (const Gyujto* g = gyujto(j.ssz, j.jvssz)) {
      if (g->van) s.osszeg = g->osszeg;
      // Payments of 50000 with 12000 of start items give 38000.
      s.munkaltatoi = g->munkaltatoi - g->start;
      s.betegszNap = g->betegszNap;
      s.tappenzNap = g->tappenzNap;
    }
    e.sorok.push_back(std::move(s));
    e.jogviszony.push_back(i);
  }
  return e;
}

void JovJarNyomtatas(const JovJarEredmeny& e, const JovJarOpciok& o) {
  // The footer reads this by reference at each page end, so it must outlive t and grow as rows are
  // printed.
  Oszlopertekek halmozott;
  TablaLeiras l(Oszlopai(), kLapSorok, kFejSorok);
  l.fekvo = true;
  l.fejlec = [&o](TablaJelentes&, int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod8 + Kozepre("Jövedelem és járulék tábla", 60) + NyomtKod9);
    NyomtatFile.WriteLn("");
    NyomtatFile.WriteLn("      Dátum: " + o.datum + Kozepre(JovJarIdoszak(o), 80) + " " + " Oldal: " +
                        JobbraIgazit(std::to_string(oldal), 2));
    NyomtatFile.Betumeret(9);
    NyomtatFile.WriteLn(" ");
    NyomtatFile.WriteLn(std::string(114, ' ') + '\x1e' + KarakterIsmetles(27, 4) + " A bruttó jövedelemből " +
                        KarakterIsmetles(27, 4) + '\x16');
    NyomtatFile.WriteLn(
        "    SSz. Dolgozó neve        Jogv Teljes bruttó  Külön adózó Levonások   Nettó   Munkáltatói Összes levont "
        "Adójóv. Bet.sz. Betegsz Táppénz Táppénz");
    NyomtatFile.WriteLn(
        "                             ssz.   jövedelem     összesen    összege   összesen  befizetés   adó+járulék  "
        "        napjai  összege  napjai összege");
    NyomtatFile.WriteLn(kVonal);
  };
  l.lablec = [&halmozott](TablaJelentes& t) {
    NyomtatFile.WriteLn(kVonal);
    for (const std::string& s :
         OsszegSorSzovegek(t.Oszlopai(), halmozott.Ertekek({Atfog(std::string(5, ' ') + BalraIgazit("Összesen:", 20), 3)})))
      NyomtatFile.WriteLn(s);
  };
  TablaJelentes t(l);
  size_t k = 0;
  // Relationships without a row also take a turn, with just Nyit and the page test. The places in
  // e.jogviszony rise, so one index is enough: with places 0 and 3 out of 4, turns 1 and 2 print
  // no row.
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    t.Nyit();
    if (k < e.sorok.size() && e.jogviszony[k] == i) {
      const JovJarSor& s = e.sorok[k++];
      const Oszlopertekek o = Szamitas(s);
      t.Szoveg(SorSzoveg(t.Oszlopai(), o.Ertekek({s.ssz, BalraIgazitVag(s.nev, 20), s.jvssz})));
      // Added before the page test, so a footer printed there includes this row.
      halmozott.Hozzaad(o);
    }
    t.ToresHaTele();
  }
  t.Vege();
}

void JovedelemEsJarulekTabla(const JovJarOpciok& o, const std::function<void(int)>& allas) {
  const JovJarEredmeny e = JovJarGyujtes(o, allas);
  // The messages come before the print starts; one is shown for each relationship without an
  // employee.
  for (size_t i = 0; i < e.hianyzoDolgozo.size(); ++i)
    ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
  elforgatas = true;
  NyomtatasKezdes();
  JovJarNyomtatas(e, o);
  NyomtatasVege();
  if (allas) allas(0);
  NyomtatasMutatas();
}

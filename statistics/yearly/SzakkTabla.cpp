// The yearly vocational training contribution and worked-hours tables.
#include "statistics/yearly/SzakkTabla.h"

#include <optional>
#include <map>
#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/Rekordok.h"
#include "payroll/engine/Szamfejtes.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/MezoOlvaso.h"
#include "ui/Messages.h"

namespace {

void HianyUzenetek(const std::vector<std::pair<int32_t, int32_t>>& h) {
  for (const auto& [ssz, jvssz] : h)
    ui::ShowMessage("Nem találom a jogviszonyhoz tartozó dolgozót (" + std::to_string(ssz) + "/" +
                    std::to_string(jvssz) + "! Kérjen segítséget a forgalmazótól!");
}

// A printer setting without a line count falls back to 56 lines.
double Lapsor() { return NYCONFrek.Maxsor ? NYCONFrek.Maxsor : 56; }

void Osszead(Ev13& cel, const Ev13& s) {
  // All 13 cells are added, the year's too, so the relationships' year cells must be filled before
  // a total is built from them.
  for (int m = 0; m < 13; ++m) cel[m] += s[m];
}

// Empty when nothing narrows the table; SzakkNyomtatas relies on that to leave out the extra
// heading line and to count 12 heading lines instead of 13.
std::string Szukites(const SzakkOpciok& o) {
  const std::string irsz = Levag(o.irsz), msz = Levag(o.msz);
  if (irsz.empty() && msz.empty()) return "";
  std::string s = "A kimutatás szűkítve ";
  if (!irsz.empty()) s += "\"" + irsz + "\" irányítószámra";
  if (!irsz.empty() && !msz.empty()) s += " és ";
  if (!msz.empty()) s += "\"" + msz + "\" munkaszámra";
  return s;
}

}  // namespace

// The tenth character decides, as in 12345678-3-41; the length is tested first, so a shorter
// number gives false instead of reading past its end.
bool EvasCeg() { return PELTArek.adosz.size() >= 10 && PELTArek.adosz[9] == '3'; }

// First fixes the rows from the master data, then adds each month's results to them, and last sums
// the months into the year. A result whose relationship got no row, being filtered out, exempt or
// without an employee, is passed over.
EvesGyujtes<SzakkSor> SzakkGyujtes(const SzakkOpciok& o) {
  const TorzsAdatok torzs = TorzsOlvasas();
  const std::string irsz = Levag(o.irsz), msz = Levag(o.msz);

  EvesGyujtes<SzakkSor> e;
  e.sorok.reserve(torzs.jogviszonyok.size());
  // hely leads from a key to its row, and jogviszonyok[i] belongs to e.sorok[i]; the two vectors
  // must be extended together. The pointers go into torzs, which lives until the function returns.
  std::map<std::pair<int32_t, int32_t>, size_t> hely;
  std::vector<const JVtype*> jogviszonyok;  // of each row
  for (const JVtype& j : torzs.jogviszonyok) {
    const std::optional<DOLGOZOKtype> d = torzs.Dolgozo(j.ssz);
    if (!d) {
      e.hianyzoDolgozo.emplace_back(j.ssz, j.jvssz);
      continue;
    }
    if (SzakkMentesJogviszony(CONFIGrek, j, PELTArek.adosz)) continue;
    // The workplace on 31 December decides for the whole year, even if it was another one in
    // earlier months; the filter is a beginning, so 11 keeps 1134.
    if (!irsz.empty() && torzs.MunkaDatumra(j, AdatEv + ".12.31").mhirsz.rfind(irsz, 0) != 0) continue;
    SzakkSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    s.jelleg = j.jelleg;
    s.nev = BalraIgazitVag(DolgozoNev(*d), 20);
    // try_emplace keeps the first row when a relationship is on file twice: results collect there,
    // and the second row stays at zero, which the printing skips.
    hely.try_emplace({j.ssz, j.jvssz}, e.sorok.size());
    e.sorok.push_back(std::move(s));
    jogviszonyok.push_back(&j);
  }

  // With o.eva each result is given this fixed base in place of its own TBalap.
  const double evaAlap = static_cast<double>(KerekitParosra(2 * MinimalBer));
  for (int ho = 1; ho <= 12; ++ho) {
    // Only the lines the practical-training reduction looks at are read. The results are walked
    // where they lie, the same way.
    const HaviAdatok h = HaviOlvasasSzurveEredmenyFajlban(ho, SzakkCsokkenteshezKell);
    std::vector<MSZHtype> megoszlas;
    // The split lines are needed for a work-number filter alone; otherwise the file is not opened.
    if (!msz.empty()) megoszlas = ReadAllRecords<MSZHtype>(FrissHelyiMasolat(EvFajl("MSZH" + HoSzoveg(ho) + ".DTA")));
    const int m = ho - 1;
    h.EredmenyBejaras([&](const BJtype& r) {
      const auto i = hely.find({r.ssz, r.jvssz});
      if (i == hely.end()) return;
      SzakkSor& s = e.sorok[i->second];
      const JVtype& j = *jogviszonyok[i->second];
      // The part of the result that belongs to the work number: 1 without a filter, 0 when no
      // split line matches, else the share of the first line whose code begins with msz, so 33.33
      // per cent becomes 0.333.
      double q = 1;
      if (!msz.empty()) {
        q = 0;
        for (const MSZHtype& x : megoszlas)
          if (x.ssz == r.ssz && x.jvssz == r.jvssz && x.kod.rfind(msz, 0) == 0) {
            q = Kerekit(3, x.arany / 100);
            break;
          }
      }
      // Rounded result by result, before adding: 100001 at 0.333 adds 33300.33. The year is then
      // the sum of the rounded amounts.
      s.alap[m] += Kerekit(2, (o.eva ? evaAlap : r.TBalap) * q);
      s.hozzajarulas[m] += Kerekit(2, r.Szakk * q);
      // The practical-training reduction belongs to the calculation whole, not to a work number.
      std::vector<JRtype> sorok;
      // Just the item lines of this one calculation, since the key holds hanyadik besides the
      // relationship and each calculation gets its own reduction.
      for (size_t t : h.Tetelei(r.ssz, r.jvssz, r.hanyadik)) sorok.push_back(h.tetelek[t]);
      const double napiora = torzs.MunkaSzamfejtesre(j, r.JVMssz, AdatEv + "." + HoSzoveg(ho) + ".31").napiora;
      const SzakkCsokkentes c = SzakkGyakorlatiCsokkentes(sorok, r, CONFIGrek, j, PELTArek.adosz, napiora, o.eva);
      s.kedvAlap[m] += Kerekit(2, c.alap);
      s.kedvezmeny[m] += Kerekit(3, c.osszeg);
    });
  }
  // The year cell is filled once all months are in; the printing tests it to decide whether a row
  // appears.
  for (SzakkSor& s : e.sorok)
    for (Ev13* t : {&s.alap, &s.hozzajarulas, &s.kedvAlap, &s.kedvezmeny}) (*t)[kEvOszlop] = HonapokOsszege(*t);
  return e;
}

// Works through each month twice: the results tell which calculations exist, then the calendars
// matching one of them give the hours. A calendar without a result adds nothing.
EvesGyujtes<OraSor> OraGyujtes() {
  // Of the master data only the relationships' kinds and the employees' names are used.
  const TorzsAdatok torzs = TorzsAlapadatok(false);
  EvesGyujtes<OraSor> e;
  e.sorok.reserve(torzs.jogviszonyok.size());
  for (const JVtype& j : torzs.jogviszonyok) {
    const DolgozoKivonat* d = torzs.DolgozoAdatai(j.ssz);
    if (!d) {
      e.hianyzoDolgozo.emplace_back(j.ssz, j.jvssz);
      continue;
    }
    OraSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    s.jelleg = j.jelleg;
    s.nev = BalraIgazitVag(d->nev, 20);
    e.sorok.push_back(std::move(s));
  }
  // A relationship on file twice collects in its first row.
  const KulcsIndex<Kulcs2> hely(e.sorok, [](const OraSor& s) { return Kulcs2{s.ssz, s.jvssz}; });

  // Only the hours of the calendars a result of the month belongs to are kept, read where they
  // lie: a month of whole calendars of a large office is hundreds of megabytes.
  struct Orak {
    Kulcs3 kulcs;
    std::array<double, HMIDtype::kNapok> ora;
  };
  // The field places are looked up by name once, in a lambda run at first use, and not for each
  // day of each record.
  static const std::array<size_t, HMIDtype::kNapok> oraHelyek = [] {
    std::array<size_t, HMIDtype::kNapok> h{};
    for (size_t k = 0; k < h.size(); ++k) h[k] = rec::Field<HMIDtype>("ora[" + std::to_string(k) + "]").offset;
    return h;
  }();
  static const size_t hanyadikHely = rec::Field<HMIDtype>("hanyadik").offset;
  static const size_t kSszHely = rec::Field<BJtype>("ssz").offset, kJvsszHely = rec::Field<BJtype>("jvssz").offset,
                      kHanyadikHely = rec::Field<BJtype>("hanyadik").offset;
  // Both lists are declared outside the loop and cleared before they are refilled, which keeps
  // their memory from month to month.
  std::vector<Orak> orak;
  std::vector<Kulcs3> eredmenyek;   // of each result of the month its calculation, in file order
  for (int ho = 1; ho <= 12; ++ho) {
    // Of the results only which calculations they are is used: read where they lie.
    eredmenyek.clear();
    ForEachRecord(
        EvUtvonal() + "/BERJ" + HoSzoveg(ho) + ".DTA", BJtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          eredmenyek.push_back({rec::GetI32(p + kSszHely), rec::GetI32(p + kJvsszHely), rec::GetI32(p + kHanyadikHely)});
        });
    // Without results there is nothing to match, so the calendar file is not read.
    if (eredmenyek.empty()) continue;
    const KulcsIndex<Kulcs3> eredmenyIndex(eredmenyek, [](const Kulcs3& k) { return k; });
    orak.clear();
    ForEachRecord(
        EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), HMIDtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          const Kulcs3 kulcs{rec::GetI32(p), rec::GetI32(p + 4), rec::GetI32(p + hanyadikHely)};
          if (!eredmenyIndex.Contains(kulcs)) return;
          Orak& o = orak.emplace_back();
          o.kulcs = kulcs;
          for (size_t k = 0; k < oraHelyek.size(); ++k) o.ora[k] = rec::GetReal(p + oraHelyek[k]);
        });
    const KulcsIndex<Kulcs3> munkaido(orak, [](const Orak& o) { return o.kulcs; });
    for (const auto& [ssz, jvssz, hanyadik] : eredmenyek) {
      // No row means the relationship is not on file or its employee is missing; its hours are
      // left out.
      const auto i = hely.First({ssz, jvssz});
      if (!i) continue;
      // Every day cell counts, leave and sick days among them.
      for (size_t k : munkaido.All({ssz, jvssz, hanyadik}))
        for (double ora : orak[k].ora) e.sorok[*i].ora[ho - 1] += ora;
    }
  }
  for (OraSor& s : e.sorok) {
    s.ora[kEvOszlop] = HonapokOsszege(s.ora);
    s.tulora[kEvOszlop] = HonapokOsszege(s.tulora);
  }
  return e;
}

void SzakkNyomtatas(const EvesGyujtes<SzakkSor>& e, const SzakkOpciok& o, double lapsor) {
  const std::string szukites = Szukites(o);
  // Totals of the rows printed so far; the footer reads them by reference at each page end.
  Ev13 alap{}, kedvAlap{}, hozzajarulas{}, kedvezmeny{};
  TablaLeiras l(EvesOszlopok(), lapsor, szukites.empty() ? 12 : 13);
  l.fekvo = true;
  l.fejlec = [&szukites](TablaJelentes&, int) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod7 + Kozepre("Éves szakképzési hozzájárulás tábla (alap és járulék)", 130));
    if (!szukites.empty()) NyomtatFile.WriteLn(NyomtKod7 + Kozepre(szukites, 130));
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn(EvesFejSor());
    NyomtatFile.WriteLn(EvesVonal());
  };
  l.lablec = [&](TablaJelentes& t) {
    const auto sor = [&t](const std::string& c, const Ev13& s) {
      for (const std::string& l : OsszegSorSzovegek(t.Oszlopai(), EvesCimkesSor(c, s))) NyomtatFile.WriteLn(l);
    };
    NyomtatFile.WriteLn(EvesVonal());
    sor("Szakk. alap összesen", alap);
    // The two reduction totals appear just when their year cell is not zero.
    if (kedvAlap[kEvOszlop] != 0) sor("Szakk. alap kedvezmény össz.", kedvAlap);
    sor("Szakk. hozzájárulás összesen", hozzajarulas);
    if (kedvezmeny[kEvOszlop] != 0) sor("Szakk. kedvezmények összesen", kedvezmeny);
    NyomtatFile.WriteLn(
        "FIGYELEM! A táblázat \"szakképzési hozzájárulás\" sorai kerekített adatokat tartalmaznak, ezért a "
        "mindösszesen sor adata ezek összegétől eltérhet !!!");
  };
  TablaJelentes t(l);
  for (const SzakkSor& s : e.sorok) {
    // Opened before the zero test, so a table whose rows are all zero still gets its heading.
    t.Nyit();
    if (s.alap[kEvOszlop] == 0 && s.hozzajarulas[kEvOszlop] == 0) continue;
    t.Szoveg(SorSzoveg(t.Oszlopai(), EvesElsoSor(s.ssz, s.jvssz, s.nev, s.alap)));
    Osszead(alap, s.alap);
    if (HonapokOsszege(s.kedvAlap) != 0) {
      t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("   igénybe vett kedv.alapja:", s.kedvAlap)));
      Osszead(kedvAlap, s.kedvAlap);
    }
    t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("", s.hozzajarulas)));
    Osszead(hozzajarulas, s.hozzajarulas);
    if (HonapokOsszege(s.kedvezmeny) != 0) {
      t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("   igénybe vett kedvezmény: ", s.kedvezmeny)));
      Osszead(kedvezmeny, s.kedvezmeny);
    }
    // Asked for once the relationship's two to four lines are out, so this test does not fall
    // between them.
    t.ToresHaTele(5);
  }
  t.Vege();
}

void OraNyomtatas(const EvesGyujtes<OraSor>& e, double lapsor) {
  Ev13 ora{}, tulora{};
  TablaLeiras l(EvesOszlopok(), lapsor, 12);
  l.fekvo = true;
  l.fejlec = [](TablaJelentes&, int) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod7 + Kozepre("Éves munkaóra tábla", 130));
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn(EvesFejSor());
    NyomtatFile.WriteLn(EvesVonal());
  };
  l.lablec = [&](TablaJelentes& t) {
    NyomtatFile.WriteLn(EvesVonal());
    NyomtatFile.WriteLn(SorSzoveg(t.Oszlopai(), EvesCimkesSor("Alap óra összesen", ora)));
    NyomtatFile.WriteLn(SorSzoveg(t.Oszlopai(), EvesCimkesSor("Túlóra összesen", tulora)));
  };
  TablaJelentes t(l);
  for (const OraSor& s : e.sorok) {
    t.Nyit();
    if (s.ora[kEvOszlop] == 0 && s.tulora[kEvOszlop] == 0) continue;
    t.Szoveg(SorSzoveg(t.Oszlopai(), EvesElsoSor(s.ssz, s.jvssz, s.nev, s.ora)));
    // Added before the page test below, so a footer printed there counts this row.
    Osszead(ora, s.ora);
    if (s.tulora[kEvOszlop] != 0) {
      t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("          - Túlóra", s.tulora)));
      Osszead(tulora, s.tulora);
    }
    t.ToresHaTele();
  }
  t.Vege();
}

void EvesSzakkTabla(const SzakkOpciok& o) {
  const auto e = SzakkGyujtes(o);
  // The messages are shown before the print is started, and the rows of the other employees are
  // printed all the same.
  HianyUzenetek(e.hianyzoDolgozo);
  elforgatas = true;
  NyomtatasKezdes();
  SzakkNyomtatas(e, o, Lapsor());
  NyomtatasVege();
  NyomtatasMutatas();
}

void Oratabla() {
  const auto e = OraGyujtes();
  HianyUzenetek(e.hianyzoDolgozo);
  elforgatas = true;
  NyomtatasKezdes();
  OraNyomtatas(e, Lapsor());
  NyomtatasVege();
  NyomtatasMutatas();
}

// The personal income tax and allowances check table.
#include "statistics/taxtables/AdokesKedvezmenyek.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/Rekordok.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/results/NettoKifizetes.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/wageitems/TetelSorok.h"
#include "masterdata/AdatFajlok.h"

namespace {

constexpr double kNagyHiany = 10000;
// The simplified-employment kinds pay no tax advance of their own.
constexpr int32_t kEgyszerusitett1 = 47, kEgyszerusitett2 = 48;
// Places in the leave record: the children's "Jogosult" flags and monthly amounts.
constexpr size_t kGyermekek = 10, kJogosultHely = 428, kMertHely = 440;

const char* const kCim = "Személyi jövedelemadó és adókedvezmények ellenőrző táblája";
const char* const kFej1 =
    "  SSz. JV Név                       Gyermek     Jogosult   Családi kedvezmény    Összevont    Összevont  "
    "Különadózó  Különa.  Súlyos  Levont SZJA";
const char* const kFej2 =
    "                                                 összeg    alapja  és összege      adóalap       SZJA       "
    "alap      SZJA     fogy.     előleg";
const std::string kVonal = "  " + std::string(143, doboz::kVizszintes);

// The columns of the relationship's line. The month lines put the month's name where the
// identification and the children stand; the computed line its label where the allowance stands.
enum Oszlopa { kSsz, kJv, kNev, kGyermek, kJogosult, kA, kB, kC, kD, kF, kH, kE, kG, kJel };
const std::vector<Oszlop>& KedvOszlopok() {
  static const std::vector<Oszlop> o{
      {4, Igazitas::Jobb, -1, "  "}, {2, Igazitas::Jobb, -1, " "},  {27, Igazitas::BalVag, -1, " "},
      {5, Igazitas::Jobb, 0, " "},   {12, Igazitas::Jobb, 0, " "},  {12, Igazitas::Jobb, 0, " "},
      {7, Igazitas::Jobb, 0, " "},   {12, Igazitas::Jobb, 0, " "},  {12, Igazitas::Jobb, 0, " "},
      {11, Igazitas::Jobb, 0, " "},  {8, Igazitas::Jobb, 0, " "},   {7, Igazitas::Jobb, 0, " "},
      {12, Igazitas::Jobb, 0, " "},  {0, Igazitas::Bal, -1, " "},
  };
  return o;
}

void Osszegei(std::vector<Ertek>& v, const AdokesKedvOsszegek& o) {
  for (double x : {o.csaladiAlap, o.csaladi, o.adoalap, o.szja, o.kulonAlap, o.kulonSzja, o.sulyosFogy, o.levont})
    v.emplace_back(x);
}

std::string KedvezmenyOsszegSor(const AdokesKedvSor& s, const AdokesKedvEllenorzes& k) {
  std::vector<Ertek> v{s.ssz, s.jvssz, s.nev, static_cast<double>(s.gyermek), s.jogosultOsszeg};
  Osszegei(v, s.ev);
  v.emplace_back(k.jel);
  return SorSzoveg(KedvOszlopok(), v);
}

std::string SzamoltSor(const AdokesKedvSor& s, const AdokesKedvEllenorzes& k) {
  const std::vector<Ertek> v{Atfog("        ( számolt SZJA ", kC - kSsz),
                             s.ev.adoalap,
                             k.szamoltSzja,
                             s.ev.kulonAlap,
                             k.kulonSzja,
                             k.fogyKedv,
                             k.szamoltOsszes};
  return SorSzoveg(KedvOszlopok(), v) + ")";
}

std::string HonapSor(int honap, const AdokesKedvOsszegek& o) {
  std::vector<Ertek> v{Atfog(std::string(44, ' ') + BalraIgazitVag(HonapNev(honap), 10), kA - kSsz)};
  Osszegei(v, o);
  return SorSzoveg(KedvOszlopok(), v);
}

bool CsaladiKod(const std::string& kod) { return BalraIgazitVag(kod, 8) == "6200    "; }
bool FogyatekosKod(const std::string& kod) { return kod.rfind("6204", 0) == 0; }

}  // namespace

AdokesKedvOsszegek& AdokesKedvOsszegek::operator+=(const AdokesKedvOsszegek& o) {
  csaladiAlap += o.csaladiAlap;
  csaladi += o.csaladi;
  adoalap += o.adoalap;
  szja += o.szja;
  sulyosFogy += o.sulyosFogy;
  kulonAlap += o.kulonAlap;
  kulonSzja += o.kulonSzja;
  levont += o.levont;
  return *this;
}

AdokesKedvEllenorzes AdokesKedvEllenoriz(const AdokesKedvOsszegek& ev) {
  AdokesKedvEllenorzes k;
  k.szamoltSzja = Kerekit(0, (ev.adoalap - ev.csaladiAlap) * evesallando::kSzjaKulcs);
  k.fogyKedv = std::min(ev.sulyosFogy, k.szamoltSzja);
  k.kulonSzja = Kerekit(0, ev.kulonAlap * evesallando::kSzjaKulcs);
  k.szamoltOsszes = k.kulonSzja + k.szamoltSzja - k.fogyKedv;
  // The deduction holds the separately taxed tax too, so it is weighed against the whole tax
  // recomputed, the figure printed under it: against the consolidated part alone every
  // separately taxed forint would read as over-deduction and could hide a shortfall.
  const double hiany = k.szamoltOsszes - ev.levont;
  if (Kerekit(0, hiany) == 0) return k;
  if (hiany > 0) k.jel = hiany > kNagyHiany ? "-!!!" : "-";
  else k.jel = "+";
  return k;
}

std::vector<AdokesKedvSor> AdokesKedvGyujtes(const std::function<void(int)>& allas) {
  // Of the master data only the relationships' kinds and the employees' names are used: only
  // those fields are read.
  const DolgozoNevek nevek = DolgozoNevek::Beolvasas(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)));
  const std::vector<JogviszonyFajta> jogviszonyok = JogviszonyFajtak(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  // The children of an employee are those of the first leave record under the employee's code.
  struct Gyermekek {
    int db = 0;
    double osszeg = 0;
  };
  std::unordered_map<int32_t, Gyermekek> gyermekek;
  // Only the flags and the amounts, read in place: the children's names and dates are most of
  // the record.
  ForEachRecord(FrissHelyiMasolat(EvFajl("DOLGSZAB.DTA")), DOLGSZABtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    const auto [g, elso] = gyermekek.try_emplace(rec::GetI32(p));
    if (!elso) return;
    for (size_t k = 0; k < kGyermekek; ++k)
      if (p[kJogosultHely + k] != 0) {
        ++g->second.db;
        g->second.osszeg += rec::GetReal(p + kMertHely + 8 * k);
      }
  });

  // A row is a kilobyte: its room is taken once rather than doubled from nothing.
  std::vector<AdokesKedvSor> sorok;
  sorok.reserve(jogviszonyok.size());
  std::unordered_map<Kulcs2, size_t, RecordKeyHash> hol;   // a relationship's first row
  hol.reserve(jogviszonyok.size());
  const size_t n = jogviszonyok.size();
  for (size_t i = 0; i < n; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(n) * 100)));
    const JogviszonyFajta& j = jogviszonyok[i];
    if (j.jelleg == kEgyszerusitett1 || j.jelleg == kEgyszerusitett2) continue;
    // Without its employee a relationship has no name to stand under: it is left out.
    const std::string* nev = nevek.Nev(j.ssz);
    if (!nev) continue;
    AdokesKedvSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    s.nev = BalraIgazitVag(Levag(*nev), 27);
    if (const auto g = gyermekek.find(j.ssz); g != gyermekek.end()) {
      s.gyermek = g->second.db;
      s.jogosultOsszeg = g->second.osszeg;
    }
    hol.try_emplace(Kulcs2{j.ssz, j.jvssz}, sorok.size());
    sorok.push_back(std::move(s));
  }
  const auto sora = [&](int32_t ssz, int32_t jvssz) -> AdokesKedvSor* {
    const auto h = hol.find(Kulcs2{ssz, jvssz});
    return h == hol.end() ? nullptr : &sorok[h->second];
  };

  BJtype r;
  for (int ho = 1; ho <= 12; ++ho) {
    const size_t m = static_cast<size_t>(ho - 1);
    // The month files are read where they lie, like the results: a fresh local copy of twelve
    // months of item lines would cost several times the reading of them.
    for (const TetelSor& t : HaviTetelSorokKodra(ho, [](const std::string& kod) { return CsaladiKod(kod) || FogyatekosKod(kod); })) {
      const bool csaladi = CsaladiKod(t.kod), fogy = FogyatekosKod(t.kod);
      AdokesKedvSor* s = sora(t.ssz, t.jvssz);
      if (!s) continue;
      AdokesKedvOsszegek& o = s->honapok[m];
      if (csaladi) {
        o.csaladiAlap += t.sz_alap;
        o.csaladi += t.sz_ert;
      }
      if (fogy) o.sulyosFogy += t.sz_ert;
    }
    ForEachRecord(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      AdokesKedvSor* s = sora(rec::GetI32(p), rec::GetI32(p + 4));
      if (!s) return;
      r.FromBytes(p);
      AdokesKedvOsszegek& o = s->honapok[m];
      o.adoalap += r.adoalap;
      o.szja += r.szjam;
      o.kulonAlap += r.kifizal;
      o.kulonSzja += r.szjak;
      o.levont += LevontSzja(r);
    });
  }
  for (AdokesKedvSor& s : sorok)
    for (const AdokesKedvOsszegek& o : s.honapok) s.ev += o;
  return sorok;
}

void AdokesKedvNyomtatas(const std::vector<AdokesKedvSor>& sorok, bool reszletes, double lapsor) {
  TablaLeiras l(KedvOszlopok(), lapsor, 6);
  l.fekvo = true;
  l.fejlec = [reszletes](TablaJelentes&, int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn(Kozepre(kCim, 144));
    NyomtatFile.WriteLn("  Dátum: " + MunkaDatum + std::string(116, ' ') + " oldal: " +
                        JobbraIgazit(std::to_string(oldal), 2));
    if (reszletes) NyomtatFile.Write(NyomtKod1);
    NyomtatFile.WriteLn(kFej1);
    NyomtatFile.WriteLn(kFej2);
    if (reszletes) NyomtatFile.Write(NyomtKod2);
    NyomtatFile.WriteLn(kVonal);
  };
  l.lablec = [](TablaJelentes&) { NyomtatFile.WriteLn(kVonal); };
  TablaJelentes t(l);
  for (const AdokesKedvSor& s : sorok) {
    const AdokesKedvEllenorzes k = AdokesKedvEllenoriz(s.ev);
    // In the detailed form the relationship's two lines stand out in bold above its months.
    t.Szoveg((reszletes ? NyomtKod1 : "") + KedvezmenyOsszegSor(s, k));
    t.Szoveg(SzamoltSor(s, k));
    if (reszletes)
      for (int ho = 1; ho <= 12; ++ho) {
        t.Szoveg((ho == 1 ? NyomtKod2 : "") + HonapSor(ho, s.honapok[static_cast<size_t>(ho - 1)]));
        t.ToresHaTele();
      }
    t.ToresHaTele();
  }
  t.Vege();
}

void AdokesKedvezmenyek(bool reszletes, const std::function<void(int)>& allas) {
  const auto sorok = AdokesKedvGyujtes(allas);
  NyomtatasKezdes();
  AdokesKedvNyomtatas(sorok, reszletes);
  NyomtatasVege();
  if (allas) allas(0);
  NyomtatasMutatas();
}

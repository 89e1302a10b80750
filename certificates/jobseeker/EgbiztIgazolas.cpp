/*
 * Works out and prints the income statement for health-insurance benefits, covering the data year
 * and the year before. UjEgbiztIgazolas leads the work: it settles the contract wage, loads last
 * year's records if the relationship reaches back that far, gathers the absence periods, has them
 * summed into one data set and prints it. Summing and page layout meet only in that data set. The
 * absence periods pass through a shared work file, so their steps must keep their order.
 */
#include "certificates/jobseeker/EgbiztIgazolas.h"

#include <cmath>

#include "certificates/jobseeker/Alapber.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/KiesoIdo.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

// The data year is text, so it goes through a number: "2024" gives "2023".
std::string ElozoEv() { return std::to_string(WholeNumber32(AdatEv) - 1); }

// Keeps the employee's records from all relationships; the membership tests in EvOsszesites narrow
// them later. A file that doesn't exist gives an empty list, so a month without data needs no
// special handling.
template <class R>
std::vector<R> SajatRekordok(const std::string& ut, int32_t ssz) {
  if (!FajlLetezik(ut)) return {};
  std::vector<R> v = ReadAllRecords<R>(ut);
  std::erase_if(v, [&](const R& r) { return r.ssz != ssz; });
  return v;
}

// A result's health-insurance base counts only where the contribution was deducted from it.
double EgbAlap(const BJtype& r) { return r.egbiztd == 0 ? 0 : r.aegbiztd; }

// Both conditions are needed: an item with jovtip 0, or without noveli, is left inside the monthly
// base and isn't listed separately.
bool NemRendszeres(const JRtype& t) { return t.jovtip != 0 && t.noveli; }
// EGBalap is a percentage: an item of 50000 at 80 puts 40000 into the base, rounded to a whole
// amount.
double AlapResz(const JRtype& t) { return Kerekit(0, t.sz_ert * t.EGBalap / 100); }

// Decides which absences reach the paper: kinds 3, 5, 7 and those above 10 except 17. So 4, 10 and
// 17 are left out, while 11 and 18 are printed.
bool KiesoOk(int32_t allapot) {
  return allapot == 3 || allapot == 5 || allapot == 7 || (allapot > 10 && allapot != 17);
}

// The day kind's name without its report code; a bracket inside the name stays.
std::string OkNev(int32_t allapot) {
  const std::string nev = TavolletNev(allapot);
  // Searching from the end cuts only the last bracket: "A (b) (12)" becomes "A (b)". A name
  // without one is returned whole.
  const size_t p = nev.rfind(" (");
  return p == std::string::npos ? nev : nev.substr(0, p);
}

// Lets one summing routine serve both years, which differ in their record arrays, year text and
// item membership test. The arrays are held by reference and must outlive the call.
struct Ev {
  const std::array<std::vector<BJtype>, 12>& eredmenyek;
  const std::array<std::vector<JRtype>, 12>& tetelek;
  bool (*tetelTartozik)(const KilepoTagsag&, const JRtype&);
  std::string ev;
};

// One year's monthly bases and total, and its non-regular incomes in file order.
void EvOsszesites(const KilepoAdatok& a, const Ev& ev, std::array<double, 12>& honapok, double& ossz,
                  EgbiztAdatok& e) {
  const JVtype& jv = a.szemely.jogviszony;
  for (size_t h = 0; h < 12; ++h) {
    // The month's first matching result supplies the payment date for all its non-regular items;
    // without one, the date stays empty.
    const BJtype* elso = nullptr;
    for (const BJtype& r : ev.eredmenyek[h]) {
      if (!BJadatTartozik(a.tagsag, r)) continue;
      if (!elso) elso = &r;
      // The month adds rounded amounts but the year adds unrounded ones, so the printed total may
      // differ from the sum of the rows. Two results of 100.4 give 200 for the month and 200.8 for
      // the year, printed as 201.
      honapok[h] += Kerekit(0, EgbAlap(r));
      ossz += EgbAlap(r);
    }
    const int ho = static_cast<int>(h) + 1;
    for (const JRtype& t : ev.tetelek[h]) {
      if (!ev.tetelTartozik(a.tagsag, t) || !NemRendszeres(t)) continue;
      // The results' base includes these items, so their share is taken out to leave the regular
      // income: 300000 with a bonus of 50000 at 100 percent leaves 250000.
      honapok[h] -= AlapResz(t);
      ossz -= AlapResz(t);
      // A zero item has changed nothing above and would only add an empty row to the list.
      if (t.sz_ert == 0) continue;
      NemRendszeresJovedelem n;
      n.kifizetes = elso ? elso->kifizdat : std::string();
      const std::string honap = ev.ev + "." + HoSzoveg(ho) + ".";
      // A missing start or end falls back to the first or last day of the month: for February 2023
      // that is 2023.02.01 and 2023.02.28.
      n.tol = DatumUres(t.idkezd) ? honap + "01" : t.idkezd;
      n.ig = DatumUres(t.idvege) ? honap + NullaFeltolt(std::to_string(HoNapszam(WholeNumber32(ev.ev), ho)), 2)
                                 : t.idvege;
      // The period is cut to the relationship: a start on 2023.02.01 moves to 2023.02.10 if
      // employment began then. Comparing text works because yyyy.mm.dd sorts in date order.
      if (n.tol < jv.belep) n.tol = jv.belep;
      // A relationship still running has no end to cut the period at.
      if (!DatumUres(jv.kilep) && n.ig > jv.kilep) n.ig = jv.kilep;
      n.nev = t.nev;
      // The list and its total carry the item's full value, not just the share that was taken out
      // of the base.
      n.osszeg = t.sz_ert;
      e.nemRendszeresOssz += t.sz_ert;
      e.nemRendszeres.push_back(std::move(n));
    }
  }
}

// Twelve columns of digits plus the single space added by the caller fill the 13-column cell
// exactly.
std::string IgazolasOsszeg(double x) { return JobbraIgazit(std::to_string(static_cast<long long>(Kerekit(0, x))), 12); }

void Igazolas(const KilepoAdatok& a, const EgbiztAdatok& e) {
  const Szemely& sz = a.szemely;
  const DOLGOZOKtype& d = sz.dolgozo;
  const JVtype& jv = sz.jogviszony;
  const std::string y = AdatEv, y1 = ElozoEv();
  Ir("");
  FejlecIras();
  Ir("");
  Ir(NyomtKod1 + "         Jövedelemigazolás egészségbiztosítási ellátás megállapításához" + NyomtKod2);
  Ir("");
  Ir("    A kiállító neve   : " + NyomtathatoSzoveg(PELTArek.nev));
  Ir("    Címe              : " + NyomtathatoSzoveg(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos) + " " + Levag(PELTArek.cim)));
  Ir("    Adószáma          : " + JobbraIgazit(PELTArek.adosz, 13) + "     Törzsszáma: ");
  Ir(std::string("    TB kifizetőhely   : ") + (CONFIGrek.kifizetohely ? "IGEN" : "NEM"));
  Ir("");
  Ir("    A biztosított neve: " + sz.nev);
  Ir("    TAJ száma         : " + JobbraIgazit(d.tajszam, 9) + " Szül. idő és hely: " + d.szulido + " " + d.szulhely);
  Ir("    Születési neve    : " + Levag(d.vez_nev3) + " " + Levag(d.ker_nev3));
  Ir("    Anyja neve        : " + Levag(d.avez_nev) + " " + Levag(d.aker_nev));
  Ir("    Jogviszony kezdete: " + jv.belep + " Jogviszony vége : " + jv.kilep);
  Ir("");
  // The size code opened here stays in force for the rest of the page, until NyomtKod7 in the last
  // line ends it.
  Ir(NyomtKod6 + NyomtKod1 + "    Az igénylés évében és az azt megelőző évben elért rendszeres jövedelmek" + NyomtKod2);
  const Keret k("    ");
  // The heading's middle cell spans two columns of the rows below: 13 + 14 and the separator
  // between them make 28. A change to one set of widths needs the same change in the other and in
  // the literal cell texts.
  const Oszlopok fej{16, 28, 51}, sor{16, 13, 14, 51};
  const std::string ures16(16, ' ');
  k.Vonal(nullptr, &fej);
  k.Sor(fej, {ures16, "  1. Rendszeres jövedelem   ", "      2. Jövedelemmel el nem látott időszakok      "});
  k.Sor(sor, {ures16, " " + y1 + " évben  ", "  " + y + " évben  ", "    Időintervallum               Oka               "});
  k.Sor(sor, {" Hónap          ", " 3% egb.alap ", " 3% egb.alap  ", std::string(51, ' ')});
  k.Vonal(&sor, &sor);
  static const char* const honapok[12] = {" Január         ", " Február        ", " Március        ", " Április        ",
                                          " Május          ", " Június         ", " Július         ", " Augusztus      ",
                                          " Szeptember     ", " Október        ", " November       ", " December       "};
  // Absence lines merely share the table's rows and have no tie to the month printed beside them.
  // A row past the end of the list gets blanks, and the text is fitted to 50 columns after one
  // space.
  auto kieso = [&](size_t i) { return " " + BalraIgazitVag(i < e.kiesoSorok.size() ? e.kiesoSorok[i] : "", 50); };
  for (size_t h = 0; h < 12; ++h)
    k.Sor(sor, {honapok[h], IgazolasOsszeg(e.elozo[h]) + " ", " " + IgazolasOsszeg(e.aktualis[h]) + " ", kieso(h)});
  // Absences beyond the twelfth go on in extra rows with empty month cells; 15 lines make three
  // such rows.
  for (size_t i = 12; i < e.kiesoSorok.size(); ++i)
    k.Sor(sor, {ures16, std::string(13, ' '), std::string(14, ' '), kieso(i)});
  k.Vonal(&sor, &sor);
  k.Sor(sor, {" Összesen       ", IgazolasOsszeg(e.elozoOssz) + " ", " " + IgazolasOsszeg(e.aktualisOssz) + " ", std::string(51, ' ')});
  k.Vonal(&sor, nullptr);
  Ir(NyomtKod1 + "    Nem rendszeres pénzbeli egészségbiztosítási járulékalapot képező jövedelmek" + NyomtKod2);
  Ir("    Kifizetés időpontja Figyelembe vehető időszak Kifizetés jogcíme               Összeg [Ft]");
  const std::string vonal = "    " + std::string(89, doboz::kVizszintes);
  Ir(vonal);
  for (const NemRendszeresJovedelem& n : e.nemRendszeres)
    Ir("    " + BalraIgazit(n.kifizetes, 20) + " " + BalraIgazitVag(n.tol, 10) + " - " + BalraIgazitVag(n.ig, 10) + "  " +
       BalraIgazitVag(n.nev, 30) + " " + SzamFormaz(12, 0, n.osszeg));
  Ir(vonal);
  Ir("    A kifizetett nem rendszeres jövedelmek összege:                            " +
     SzamFormaz(14, 0, e.nemRendszeresOssz));
  Ir("");
  Ir("    A jogviszony megszűnésekor érvényes szerződés szerinti havi jövedelem: " + SzamFormaz(14, 0, e.alapber) +
     " Ft");
  Ir("");
  Ir("    Felelősségem tudatában kijelentem, hogy a közölt adatok a valóságnak megfelelnek.");
  Ir("");
  const std::string kelt = NyomtathatoSzoveg((Levag(PELTArek.varos) + ", ").substr(0, 42)) + a.kelte;
  // With a company name set, the name is centred under the signature rule; otherwise a caption
  // stands before the rule on the same line.
  if (MegadottCegnev()) {
    Ir("     " + BalraIgazitVag(kelt, 65) + "__________________");
    Ir(std::string(69, ' ') + NyomtathatoIgazitva(CONFIGrek.cegnev, 20, Kozepre));
  } else {
    Ir("     " + BalraIgazitVag(kelt, 40) + " A munkáltató aláírása:  __________________");
  }
  Ir("");
  Ir("");
  Ir("     A jövedelemigazolást átvettem                                    __________________");
  Ir(std::string(76, ' ') + "aláírás");
  Ir(NyomtKod7);
}

}  // namespace

// True when the relationship began by the last day of the previous year. With data year 2024, a
// start on 2023.12.31 counts and 2024.01.01 doesn't. Loading, absence gathering and summing all
// ask this, so they agree on whether last year takes part.
bool ElozoEvReszt(const JVtype& jv) { return jv.belep <= ElozoEv() + ".12.31"; }

ElozoEviAdatok ElozoEviAdatokBetoltese(int32_t ssz) {
  ElozoEviAdatok e;
  const std::string mappa = CegUtvonal() + "/" + ElozoEv();
  for (int ho = 1; ho <= 12; ++ho) {
    // Months run from 1 in the file names and from 0 in the arrays, as EvOsszesites expects.
    const size_t h = static_cast<size_t>(ho - 1);
    e.eredmenyek[h] = SajatRekordok<BJtype>(mappa + "/BERJ" + HoSzoveg(ho) + ".DTA", ssz);
    e.tetelek[h] = SajatRekordok<JRtype>(mappa + "/BERD" + HoSzoveg(ho) + ".DTA", ssz);
  }
  return e;
}

std::vector<KIESOMUNtype> EgbiztKiesoIdok(const JVtype& jv) {
  // Last year's absences must be collected before the current ones. The last argument of the
  // second call is true only when that first step was skipped.
  const bool elozo = ElozoEvReszt(jv);
  if (elozo) KiesoIdoElozoEv(jv.ssz, jv.jvssz);
  KiesoIdoEgybeJV(jv.ssz, jv.jvssz, !elozo);
  // The shared file is opened here to learn its path and closed again before the records are read
  // by that path.
  KIESOMUNnyitas();
  const std::string ut = KIESOMUNfile.Path();
  KIESOMUNfile.Close();
  return ReadAllRecords<KIESOMUNtype>(ut);
}

EgbiztAdatok EgbiztOsszesites(const KilepoAdatok& a, const ElozoEviAdatok& elozo,
                              const std::vector<KIESOMUNtype>& kieso, double alapber) {
  EgbiztAdatok e;
  e.alapber = alapber;
  // The previous year goes first because both calls append to the same list of non-regular incomes
  // and add to the same total; the printed list therefore runs from the older year to the newer.
  if (ElozoEvReszt(a.szemely.jogviszony))
    EvOsszesites(a, Ev{elozo.eredmenyek, elozo.tetelek, JRadatTartozik, ElozoEv()}, e.elozo, e.elozoOssz, e);
  EvOsszesites(a, Ev{a.eredmenyek, a.tetelek, JRrekTartozik, AdatEv}, e.aktualis, e.aktualisOssz, e);
  for (const KIESOMUNtype& k : kieso) {
    // Filtering comes before the limit check, so absences that aren't printed don't use up rows.
    if (!KiesoOk(k.allapot)) continue;
    // When the list is full and another printable period follows, the last row gives way to a
    // notice, so the reader learns that the list is incomplete.
    if (static_cast<int>(e.kiesoSorok.size()) == kKiesoSorMax) {
      e.kiesoSorok.back() = "Nem tudom megjeleníteni az összes kieső időt!";
      break;
    }
    e.kiesoSorok.push_back(BalraIgazitVag(k.kezd + "-" + k.vege + " " + OkNev(k.allapot), 60));
  }
  if (static_cast<int>(e.kiesoSorok.size()) == kKiesoSorMax)
    e.kiesoSorok.back() = "Nem tudom megjeleníteni az összes kieső időt!";
  return e;
}

void EgbiztIgazolasNyomt(const KilepoAdatok& a, const EgbiztAdatok& e, int peldany) {
  struct Lap {
    const KilepoAdatok& a;
    const EgbiztAdatok& e;
  };
  const Urlap<Lap> igazolas({[](const Lap& l) { Igazolas(l.a, l.e); }});
  for (int i = 0; i < peldany; ++i) igazolas.Peldany(Lap{a, e});
}

void UjEgbiztIgazolas(const KilepoAdatok& a, double alapber, int peldany) {
  const JVtype& jv = a.szemely.jogviszony;
  // Zero means the caller gave no wage, so it is looked up from the standing wage items; any other
  // figure is printed as given.
  if (alapber == 0) alapber = AlapberKereses(jv, a.szemely.munka).ber;
  // Last year's files are read only when the relationship reaches back to them; the summing skips
  // that year by the same test, so the empty set is never used.
  const ElozoEviAdatok elozo = ElozoEvReszt(jv) ? ElozoEviAdatokBetoltese(jv.ssz) : ElozoEviAdatok{};
  EgbiztIgazolasNyomt(a, EgbiztOsszesites(a, elozo, EgbiztKiesoIdok(jv), alapber), peldany);
}

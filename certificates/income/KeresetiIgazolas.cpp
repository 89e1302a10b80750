/*
 * Works out monthly net earnings for a chosen window and prints the earnings certificate.
 * KerIgHonapok picks the months for the average, for the month-by-month lines and for the list of
 * months without payroll, so all three speak of the same window. KerIgHaviNetto turns one month's
 * results into a net amount. The printed average is the text in KerIgOpciok::netto; printing does
 * not call KerIgAtlag.
 */
#include "certificates/income/KeresetiIgazolas.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

// A kind outside the list gives 0 months, which leads to an empty window and an average of 0.
int HonapokSzama(int fajta) {
  switch (fajta) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 6;
    case kKerIgEves: return 12;
    default: return 0;
  }
}

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

// A typed amount printed as the paper's other amounts are, its thousands grouped and its decimals
// as typed; a text that reads as no amount (the window refuses it first) is printed as it stands.
std::string GepeltOsszeg(const std::string& gepelt) {
  // The decimals are counted after the last comma or dot: "125000,50" has 9 characters with the
  // comma at 6, so 9-6-1 = 2 decimals; without a separator there are 0.
  double v = 0;
  if (!ReadDecimal(gepelt, -kMaxOsszeg, kMaxOsszeg, v, false)) return gepelt;
  const std::string t = Levag(gepelt);
  const size_t vesszo = t.find_last_of(",.");
  return SzamTagol(vesszo == std::string::npos ? 0 : static_cast<int>(t.size() - vesszo - 1), '\'', v);
}

// The family allowance on the contributions is taken off them in every month but those of the
// year before the data year, which this certificate shows with the contributions whole.
bool CsaladiKedvezmennyel(const Honap& h) { return h.ev != DatumHonap(AdatEv).ev - 1; }

// Both the detailed lines and the average go through here, so the options act on them alike.
double KerIgHonapNetto(HaviEredmenyek& e, const JVtype& jv, const Honap& h, const KerIgOpciok& o) {
  return KerIgHaviNetto(e.Eredmenyei(jv.ssz, h), jv, o.egyedi, o.egyebLevonas, CsaladiKedvezmennyel(h));
}

// References only, valid for the one call made in KerIgNyomt.
struct Lap {
  const Szemely& sz;
  HaviEredmenyek& e;
  const KerIgOpciok& o;
};

void Igazolas(const Lap& l) {
  const Szemely& sz = l.sz;
  const KerIgOpciok& o = l.o;
  FejlecIras();
  Ir("");
  Ir(NyomtKod8 + "            Kereseti igazolás" + NyomtKod9);
  Ir("");
  if (o.fajta != kKerIgNincsFajta) Ir(Kozepre(KerIgCim(o.fajta), 80));
  Ir("");
  Ir("");
  Ir("    Munkáltató neve : " + NyomtathatoSzoveg(PELTArek.nev));
  Ir("    Munkáltató címe : " + NyomtathatoSzoveg(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos) + " " + Levag(PELTArek.cim)));
  Ir("    Munk. adószáma  : " + PELTArek.adosz);
  Ir("");
  Ir("    Dolgozó neve    : " + sz.nev);
  Ir("    Születési neve  : " + sz.szuletesiNev);
  Ir("    Anyja neve      : " + sz.anyjaNeve);
  Ir("    Szül.idő és hely: " + sz.dolgozo.szulido + " " + sz.dolgozo.szulhely);
  Ir("    Szem.ig.szám    : " + sz.dolgozo.szigszam);
  Ir("    Állandó lakhely : " + sz.allandoLakcim);
  Ir("");
  Ir("    Beosztása (FEOR): " + sz.munka.FEOR + " " + sz.munka.munkakor);
  Ir("    Munkavisz. kezd.: " + sz.jogviszony.belep);
  // Halves go to the even number, so 37.5 hours print as 38 and 38.5 also as 38.
  if (o.oraszam) Ir("    Heti óraszám    : " + JobbraIgazit(std::to_string(KerekitParosra(sz.munka.hetiora)), 2));
  Ir("");
  // The detailed form computes each month afresh and ignores o.netto; the other form prints
  // o.netto as the operator left it, even where it differs from the computed average.
  if (o.reszletes) {
    for (const Honap& h : KerIgHonapok(o.datum, o.fajta, sz.jogviszony.belep))
      Ir("    " + JobbraIgazit(std::to_string(h.ev), 4) + ". " + BalraIgazit(HonapNev(h.ho), 15) + " havi átlagkeresete: " +
         SzamFormaz(12, 0, KerIgHonapNetto(l.e, sz.jogviszony, h, o)) + " Ft");
  } else {
    Ir("    Egyhavi nettó átlagkeresete : " + GepeltOsszeg(o.netto) + " Ft");
  }
  Ir("");
  if (o.levonas) {
    Ir("    Munkabérét " + o.levonasOka + " miatt");
    Ir(std::string(15, ' ') + GepeltOsszeg(o.levonasOsszege) + " Ft levonás terheli " + o.levonasMeddig + "-ig.");
  } else {
    Ir("    Munkabérét levonás nem terheli.");
  }
  Ir("");
  if (o.kozalkalmazott) {
    // The code opened after the margin is closed before the next line's margin and opened again
    // behind it, so the margin blanks stay outside the pair.
    Ir("    " + NyomtKod6 + "Alulírott munkáltató kijelentem, hogy a dolgozó foglalkoztatása a közalkalmazotti");
    Ir(NyomtKod7 + "    " + NyomtKod6 + "illetve a köztisztviselői törvény hatálya alá tartozik." + NyomtKod7);
    Ir("");
  }
  if (o.nincsCsodeljaras) {
    Ir("    " + NyomtKod6 + "Alulírott munkáltató kijelentem, hogy cégünk ellen a csődtörvény alapján eljárás");
    Ir(NyomtKod7 + "    " + NyomtKod6 + "nem indult. Igazoljuk, hogy nevezett dolgozónk nincs felmondás alatt." + NyomtKod7);
    Ir("");
  }
  Ir(NyomtKod7);
  Ir("   Kelt: " + NyomtathatoIgazitva(Levag(PELTArek.varos) + ", " + o.datum, 50, BalraIgazitVag) + " _____________________");
  Ir("                                                            A munkáltató aláírása");
}

}  // namespace

std::string KerIgCim(int fajta) {
  switch (fajta) {
    case 0: return "Havi nettó jövedelem";
    case 1: return "Utolsó három havi nettó jövedelem";
    case 2: return "Utolsó hat havi nettó jövedelem";
    case kKerIgEves: return "Elmúlt tizenkét havi nettó jövedelem";
    default: return "";
  }
}

// With the date 2024.08.05, kind 1 and data year 2024 the window is May to July; an entry on
// 2024.06.10 leaves June and July.
std::vector<Honap> KerIgHonapok(const std::string& datum, int fajta, const std::string& belep) {
  const int n = HonapokSzama(fajta);
  const int adatEv = DatumHonap(AdatEv).ev;
  Honap h = DatumHonap(datum);
  // Only the year is capped: in data year 2024 the date 2025.03.10 counts as 2024.03, so the
  // window ends with February 2024.
  h.ev = std::min(h.ev, adatEv);
  // The yearly kind ignores the print date and starts from December; the others step back first,
  // leaving the print month out.
  h = fajta == kKerIgEves ? Honap{adatEv, 12} : h.Elozo();
  // Cut to "yyyy.mm", so the month of entry itself counts even when the entry was late in it. The
  // text comparison works because Szoveg pads with zeros; a blank entry date excludes no month.
  const std::string kezdet = belep.substr(0, std::min<size_t>(belep.size(), 7));
  std::vector<Honap> v;
  // n is the number of months looked at, not kept, so a late entry shortens the window instead of
  // reaching further back.
  for (int i = 0; i < n; ++i, h = h.Elozo())
    if (h.Szoveg() >= kezdet) v.insert(v.begin(), h);
  return v;
}

double KerIgHaviNetto(const std::vector<BJtype>& eredmenyek, const JVtype& jv, bool egyedi, bool egyebLevonas,
                      bool csaladiKedvezmeny) {
  double netto = 0;
  for (const BJtype& r : eredmenyek) {
    if (r.ssz != jv.ssz || r.jvssz != jv.jvssz) continue;
    // Results with modszer 0 count in any case, the others only when individual calculations are
    // asked for.
    if (r.modszer != 0 && !egyedi) continue;
    netto += NettoKereset(r, csaladiKedvezmeny) - (egyebLevonas ? r.egyeble : 0);
  }
  // Rounded once, after the month's calculations are added, so their fractions do not each cause a
  // rounding difference.
  return Kerekit(0, netto);
}

// Divides by the months kept in the window, including those without payroll: 300000, 0 and 310000
// give 610000 / 3, printed as 203333.
double KerIgAtlag(HaviEredmenyek& e, const JVtype& jv, const KerIgOpciok& o) {
  const std::vector<Honap> honapok = KerIgHonapok(o.datum, o.fajta, jv.belep);
  // A relationship that began after the window, or no kind chosen yet: nothing to average.
  if (honapok.empty()) return 0;
  double osszeg = 0;
  for (const Honap& h : honapok) osszeg += KerIgHonapNetto(e, jv, h, o);
  return static_cast<double>(KerekitParosra(osszeg / static_cast<double>(honapok.size())));
}

// The condition inside must match the two skips in KerIgHaviNetto, or the question would name
// months that do count. It looks for a calculation, not an amount: a month whose net is 0 is not
// listed.
std::vector<Honap> KerIgSzamfejtesNelkul(HaviEredmenyek& e, const JVtype& jv, const KerIgOpciok& o) {
  std::vector<Honap> v;
  for (const Honap& h : KerIgHonapok(o.datum, o.fajta, jv.belep)) {
    // The reference stays good because only this one employee is asked for in the loop.
    const std::vector<BJtype>& eredmenyek = e.Eredmenyei(jv.ssz, h);
    const bool van = std::any_of(eredmenyek.begin(), eredmenyek.end(), [&](const BJtype& r) {
      return r.ssz == jv.ssz && r.jvssz == jv.jvssz && (r.modszer == 0 || o.egyedi);
    });
    if (!van) v.push_back(h);
  }
  return v;
}

// An empty text tells the caller that there is nothing to ask.
std::string KerIgHianyKerdes(const std::vector<Honap>& honapok) {
  if (honapok.empty()) return {};
  std::string nevek;
  for (const Honap& h : honapok)
    nevek += (nevek.empty() ? "" : ", ") + std::to_string(h.ev) + ". " + HonapNev(h.ho);
  return nevek + " hónapban nincs számfejtés, az átlagkeresetbe 0 Ft-tal számít. Nyomtatja így is?";
}

// The Lap is a temporary that lives until Peldany returns, which is as long as its references are
// needed.
void KerIgNyomt(const Szemely& sz, HaviEredmenyek& e, const KerIgOpciok& o) {
  const Urlap<Lap> igazolas({Igazolas});
  igazolas.Peldany(Lap{sz, e, o});
}

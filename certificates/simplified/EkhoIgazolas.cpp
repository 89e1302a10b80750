/*
 * Sums a person's pay lines by code prefix and prints them as one income and tax pair in a table
 * of three rows and three rates. EKHOigazolas leads the work: EkhoOsszegzes adds up the lines,
 * EkhoOszlop picks the rate from the sums that are not zero, EkhoSor picks the row from the
 * relationship identifier, and Peldany writes each copy. When no row or rate is found, a message
 * appears and the table is printed with zero amounts. The text goes into NyomtatFile, with the
 * employer and the year taken from PELTArek and AdatEv.
 */
#include "certificates/simplified/EkhoIgazolas.h"

#include <array>
#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "ui/Messages.h"

namespace {

const std::string kBehuzas(8, ' ');

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }
void EkhoLapSor(const std::string& s) { Ir(kBehuzas + s); }

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool Kezdete(const std::string& kod, const char* elotag) { return kod.rfind(elotag, 0) == 0; }

std::string EkhoVonal(int n) { return KarakterIsmetles(static_cast<unsigned char>(doboz::kVizszintes), n); }
std::string Jel(char c) { return std::string(1, c); }

// A rule across the table: its left, its cell joints and its right end.
std::string Elvalaszto(char bal, char koz, char jobb) {
  // The label (5) and the text (62) share one cell, so no joint is drawn between them.
  std::string s = Jel(bal) + EkhoVonal(5) + EkhoVonal(62) + Jel(koz);
  for (int i = 0; i < 6; ++i) s += EkhoVonal(10) + Jel(i == 5 ? jobb : koz);
  return s;
}

// Only the text is padded or cut; `cimke` must be exactly 5 characters wide or the frame shifts.
std::string SzovegCella(const std::string& cimke, const std::string& szoveg) {
  return Jel(doboz::kFuggoleges) + cimke + BalraIgazitVag(szoveg, 62) + Jel(doboz::kFuggoleges);
}

struct EkhoSorLeiras {
  const char* cimke;
  std::vector<std::string> szoveg;
};

// The order is tied to the row numbers EkhoSor returns and to the first index of Cellak; change
// them together.
const std::array<EkhoSorLeiras, 3> kSorok{{
    {" 3.1 ", {"Az EKHO alkalmazására jogosító munkaviszonyból származó", "bevétel és levont adója"}},
    {" 3.2 ",
     {"Az EKHO alkalmazására jogosító személyes közreműködésre", "tekintettel megszerzett bevétel és levont adója",
      "Nyilatkozattal a magánsz. átvállalta az EKHO megfizetését [ ]"}},
    {" 3.3 ",
     {"Az EKHO alkalmazására jogosító megbízásos jogviszony alapján",
      "megszerzett önálló tevékenységből származó bevétel és adója",
      "Nyilatkozattal a magánsz. átvállalta az EKHO megfizetését [ ]"}},
}};

using Cellak = std::array<std::array<double, 6>, 3>;  // per row: income and tax of each rate

// Each rate heading is 21 wide because below it come two cells of 10 with a divider between them
// (10 + 1 + 10).
void Tablazat(const Cellak& c) {
  const char f = doboz::kFuggoleges;
  std::string s = Jel(doboz::kBalFelso) + EkhoVonal(5) + EkhoVonal(62);
  for (int i = 0; i < 3; ++i) s += Jel(doboz::kFelsoT) + EkhoVonal(21);
  EkhoLapSor(s + Jel(doboz::kJobbFelso));
  EkhoLapSor(SzovegCella("     ", "") + BalraIgazit("         15%", 21) + Jel(f) + BalraIgazit("        11,1%", 21) + Jel(f) +
      BalraIgazit("         9,5%", 21) + Jel(f));
  // The text cell runs on while the rule starts to its right, hence the left joint at the end
  // instead of a plain vertical line.
  s = Jel(f) + " 3.  " + BalraIgazitVag("Az egyszerűsített közteherviselési hozzájárulás alkalmazására", 62) +
      Jel(doboz::kBalT);
  for (int i = 0; i < 3; ++i)
    s += EkhoVonal(10) + Jel(doboz::kFelsoT) + EkhoVonal(10) + Jel(i == 2 ? doboz::kJobbT : doboz::kKereszt);
  EkhoLapSor(s);
  s = SzovegCella("     ", "tett nyilatkozat alapján adózott bevétel és adója");
  for (int i = 0; i < 3; ++i) s += std::string("  Bevétel ") + f + "  Levont  " + f;
  EkhoLapSor(s);
  s = SzovegCella("     ", "");
  for (int i = 0; i < 3; ++i) s += std::string(10, ' ') + f + "    adó   " + f;
  EkhoLapSor(s);
  for (size_t r = 0; r < kSorok.size(); ++r) {
    EkhoLapSor(Elvalaszto(doboz::kBalT, doboz::kKereszt, doboz::kJobbT));
    const EkhoSorLeiras& l = kSorok[r];
    for (size_t i = 0; i < l.szoveg.size(); ++i) {
      s = SzovegCella(i == 0 ? l.cimke : "     ", l.szoveg[i]);
      // The amounts stand on the first line of a row; its further text lines get blank cells of
      // the same width.
      for (double x : c[r]) s += (i == 0 ? SzamFormazNulla(10, 0, x) : std::string(10, ' ')) + f;
      EkhoLapSor(s);
    }
  }
  EkhoLapSor(Elvalaszto(doboz::kBalAlso, doboz::kAlsoT, doboz::kJobbAlso));
}

void Peldany(const KilepoAdatok& a, const EkhoOsszegek& o, const Cellak& c) {
  const Szemely& sz = a.szemely;
  FejlecIras();
  Ir(NyomtKod8 + std::string(26, ' ') + "Igazolás" + NyomtKod9 + "*");
  Ir("");
  Ir(Kozepre("a magánszemély részére a " + AdatEv +
                 ". évben az egyszerűsített közteherviselési hozzájárulás szerint adózott",
             120));
  Ir(Kozepre("bevételekről és a levont adóról, valamint a magánszemély által átvállalt kötelezettségről", 120));
  Ir(NyomtKod6);
  EkhoLapSor(NyomtKod1 + "1. Az igazolás kiállítójának " + NyomtKod2);
  EkhoLapSor("1.1. megnevezése:       " + NyomtathatoSzoveg(PELTArek.nev));
  EkhoLapSor("1.2. székhelye:         " + CegCime());
  EkhoLapSor("1.3. adószáma:          " + PELTArek.adosz);
  Ir("");
  EkhoLapSor(NyomtKod1 + "2. A magánszemély" + NyomtKod2);
  EkhoLapSor("2.1. neve:              " + sz.nev);
  EkhoLapSor("2.2. adóazonosító jele: " + sz.dolgozo.adoazon);
  EkhoLapSor("2.3. lakóhelye:         " + sz.allandoLakcim);
  EkhoLapSor("2.4. FEOR szám(mal azonosított foglalkozás): " + sz.munka.FEOR + " " + sz.munka.munkakor);
  EkhoLapSor("2.5. Az EKHO alkalmazására jogosító értékhatár (1,2,3): " + std::to_string(sz.jogviszony.EKHOhatar));
  Ir(kBehuzas);
  Tablazat(c);
  Ir("");
  EkhoLapSor("4. A levont adóból a 9,5%-os személyi jövedelemadó összege: " + SzamTagol(0, '\'', o.d1) + " Ft");
  Ir("");
  EkhoLapSor("5. Megjegyzés: " + std::string(112, '_'));
  Ir("");
  EkhoLapSor("* Az igazolás az egyszerűsített közteherviselési hozzájárulásról szóló 2005. évi CXX. törvény 13. § (6) "
      "bekezdése alapján,");
  EkhoLapSor("   legalább a táblázatban jelölt adatokat tartalmazza.");
  EkhoLapSor("** Az igazolásban jelölni kell, hogy az egyszerűsített közteherviselési hozzájárulásról szóló 2005. évi CXX. "
      "törvény 5. § (3)");
  EkhoLapSor("  bekezdése alapján, az ekho megállapítását, bevallását, és megfizetését átvállalta a kifizetőtől. Ebbenj az "
      "esetben, csak a");
  EkhoLapSor("  bevétel oszlopa kitöltött.");
  Ir("");
  Ir("");
  // The town is cut before the date is added, so a long name cannot crowd the date out of the
  // field left of the signature line.
  Ir(NyomtKod7 + kBehuzas + BalraIgazit(NyomtathatoSzoveg((PELTArek.varos + ", ").substr(0, 42)) + a.kelte, 72) +
     "   __________________");
  Ir(NyomtKod6 + kBehuzas + NyomtKod7 + std::string(72, ' ') + "    cégszerű aláírás");
  Ir("");
}

}  // namespace

// Lines are matched by ssz alone and added over every list in `tetelek`. A code with another
// prefix adds nothing.
EkhoOsszegek EkhoOsszegzes(const KilepoAdatok& a) {
  EkhoOsszegek o;
  for (const std::vector<JRtype>& ho : a.tetelek)
    for (const JRtype& r : ho) {
      if (r.ssz != a.szemely.jogviszony.ssz) continue;
      if (Kezdete(r.kod, "1141") || Kezdete(r.kod, "1149")) o.bevetel += r.sz_ert;
      else if (Kezdete(r.kod, "2016")) o.d1 += r.sz_ert;
      else if (Kezdete(r.kod, "2017")) o.d2 += r.sz_ert;
      else if (Kezdete(r.kod, "2018")) o.d3 += r.sz_ert;
    }
  return o;
}

// The pattern of sums decides: d1, d2 and d3 together give column 0, d1 with d3 gives 1, and d1
// alone gives 2. Without d1, or with d1 and d2 but no d3, there is no column.
int EkhoOszlop(const EkhoOsszegek& o) {
  if (o.d1 == 0) return -1;
  if (o.d2 != 0) return o.d3 != 0 ? 0 : -1;
  return o.d3 != 0 ? 1 : 2;
}

int EkhoSor(const std::string& azon) {
  // Must precede the substr, which throws when its start lies beyond the end of the text.
  if (azon.size() < 4) return -1;
  // The code is the third and fourth character: "1120" yields "20" and so row 0.
  const std::string k = azon.substr(2, 2);
  if (k == "20") return 0;
  for (const char* m : {"21", "26", "30", "35", "36", "38", "53"})
    if (k == m) return 1;
  return k == "41" ? 2 : -1;
}

void EKHOigazolas(const KilepoAdatok& a, int peldany) {
  if (a.szemely.jogviszony.EKHOhatar == 0)
    ui::ShowMessage("Nincs beállítva a jogviszony lapon az EKHO értékhatár! Hibás lesz az igazolás!");
  const EkhoOsszegek o = EkhoOsszegzes(a);
  // Zeroed here, so the table is well defined even when neither branch below fills a cell.
  Cellak c{};
  const int oszlop = EkhoOszlop(o);
  if (oszlop < 0) {
    ui::ShowMessage("Nem tudom besorolni az EKHO táblázatba " + a.szemely.nev +
                    " jövedelmeit (15; 11,1; 9,5%). Kérem ellenőrizze!");
  } else if (const int sor = EkhoSor(a.szemely.jogviszony.azon); sor < 0) {
    ui::ShowMessage("Nem tudom besorolni az EKHO táblázatba " + a.szemely.nev +
                    " foglalkoztatás módját. Kérem ellenőrizze!");
  } else {
    // Each rate owns two neighbouring cells, income and then tax: column 1 fills cells 2 and 3.
    // The tax is the sum of all three deductions, whichever rate was chosen.
    c[static_cast<size_t>(sor)][static_cast<size_t>(oszlop * 2)] = o.bevetel;
    c[static_cast<size_t>(sor)][static_cast<size_t>(oszlop * 2 + 1)] = o.d1 + o.d2 + o.d3;
  }
  // The messages come before this loop, so they appear once however many copies are asked for;
  // zero copies print nothing.
  for (int i = 0; i < peldany; ++i) Peldany(a, o, c);
}

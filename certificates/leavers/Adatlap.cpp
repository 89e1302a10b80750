/*
 * Adds up a leaving employee's tax data for the year and prints it as a two-page sheet.
 * AdatlapOsszesites feeds the monthly results, wage items and earlier employers' opening values
 * into an Osszesito, which then forms the totals and finally the cell texts. The page functions
 * print table amounts from those texts, not from the numbers, so anything added after Szovegek
 * would not appear. Output goes to the shared NyomtatFile, and the headings rely on the global
 * AdatEv, PELTArek and CONFIGrek being loaded.
 */
#include "certificates/leavers/Adatlap.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

namespace {


// Table lines (1-based as the sheet numbers them) and the columns of their amounts.
enum KilepoSor : int {
  // The values are positions in the table, not the printed line numbers: S17 is 11 and S176 is 18.
  // The order carries meaning, since Osszegek sums the ranges S1 to S16 and S165 to S175, and the
  // months run from 27 to 38 directly before Osszesen at 39. Inserting a line shifts all later
  // positions, which must still match the order of the codes in the definition.
  S1 = 1, S2, S3, S4, S5, S6, S7, S13, S15, S16, S17, S55,
  S165, S167, S168, S173, S175, S176, S57,
  S610, S611, S612, S43, S48, S49, S50,
  Honap1, Osszesen = 39,
};
enum KilepoOszlop : int { A = 0, B, C, D };
// Part II names its four columns b-e.
enum Oszlop2 : int { IIb = 0, IIc, IId, IIe };

// Most amounts pass through R one by one before they are added, so a cell is a sum of rounded
// items and can differ from the rounded sum.
double R(double x) { return static_cast<double>(KerekitParosra(x)); }
double K(double x) { return Kerekit(0, x); }

// A code of the definition or of an opening value as the sheet compares them: cleaned, without
// points and commas.
std::string KodTisztit(const std::string& s) {
  std::string k;
  for (char c : SzamTisztit(s))
    if (c != '.' && c != ',') k += c;
  return k;
}
// Reads the leading digits; a code without any gives 0, the same as an empty one, which is why
// NyitoAdat tests for empty codes separately.
long KodSzam(const std::string& k) { return std::strtol(k.c_str(), nullptr, 10); }

// The running state of one sheet. The row codes must be set before NyitoAdat, all additions must
// come before Osszegek, and Szovegek goes last.
struct Osszesito {
  AdatlapTabla t;
  // Turns the 1-based line into an index without a range check and returns a reference, so callers
  // add straight into the cell: E(S17, D) is sorok[10].ertek[3].
  double& E(int sor, int oszlop) { return t.sorok[static_cast<size_t>(sor - 1)].ertek[static_cast<size_t>(oszlop)]; }
  // Assigns the income from the running sums instead of adding to it, so it can follow each item.
  // Items of 1000 with cost 400 and 500 with cost 100 leave 1500 - 500 = 1000.
  void Kulonbseg(int sor) { E(sor, D) = E(sor, B) - E(sor, C); }

  // Several results may fall in one month; they add up, both in the yearly lines and in the
  // month's row.
  void Eredmeny(const BJtype& r, int ho) {
    E(S55, D) += r.szjam - r.szjakem;
    E(S610, B) += R(r.csalkedv);
    E(S1, D) += R(r.tappenz);
    // January lands on row 27 and December on row 38.
    const int h = Honap1 + ho - 1;
    const HaviJarulekok j = HaviJarulekai(r);
    E(h, 0) += j.egbAlap;
    E(h, 1) += j.jarulekok;
    E(h, 2) += j.csaladiKedvezmeny;
    // Assigned from the month's accumulated columns, so a second result of the same month is not
    // counted twice.
    E(h, 3) = E(h, 1) - E(h, 2);
  }

  // One wage-item line; a line may count on several rows. Its cost amount may be worked out
  // here, on this copy of the line only.
  void Tetel(JRtype j) {
    j.sz_ert = K(j.sz_ert);
    const double e = j.sz_ert;
    // True if the code starts with one of the prefixes. The tests that follow are separate, so a
    // prefix added to two of them books the item twice.
    auto kezd = [&j](std::initializer_list<const char*> elotagok) {
      for (const char* p : elotagok)
        if (KodKezdete(j.kod, p)) return true;
      return false;
    };
    // The base wage of a working-time frame (1181) is wage like every base wage.
    if (kezd({"110", "1118", "1119", "1128", "1129", "1181", "116", "117", "119", "9009", "198", "115"}))
      E(S1, D) += R(e);
    // The blanks pad each code to eight characters, so a longer code with the same first digits
    // does not match; 11171 is therefore listed beside 1117.
    for (const char* pontos : {"1111    ", "1112    ", "1117    ", "11171   ", "1130    "})
      if (KodKezdete(j.kod, pontos)) E(S1, D) += R(e);
    if (kezd({"1261", "1262"})) E(S1, D) += R(e);
    if (kezd({"120"})) E(S5, D) += R(e);
    if (kezd({"1401", "1402"})) E(S5, D) += R(e);
    if (kezd({"125"})) {
      E(S7, A) = j.ktsgtip;
      E(S7, B) += R(e);
      // The percentage is used only when the item carries no cost amount: 80000 at 10 percent
      // gives a cost of 8000.
      if (j.ktsg_sz != 0 && j.ktsg_ft == 0) j.ktsg_ft = R(e * j.ktsg_sz / 100);
      E(S7, C) += R(j.ktsg_ft);
      Kulonbseg(S7);
    }
    if (kezd({"1801"})) {
      // Only the taxable percentage counts as revenue: 50000 at 40 percent adds 20000.
      E(S3, B) += R(e * j.SZJAalp / 100);
      E(S3, C) += R(j.ktsg_ft);
      Kulonbseg(S3);
    }
    if (kezd({"1701"})) {
      E(S2, B) += R(e);
      E(S2, C) += R(j.ktsg_ft);
      Kulonbseg(S2);
    }
    if (kezd({"1802"})) {
      E(S2, B) += R(e);
      if (j.ktsg_sz != 0 && j.ktsg_ft == 0) j.ktsg_ft = R(e * j.ktsg_sz / 100);
      // Must follow the percentage rule, which may just have produced a cost. With neither a
      // taxable percentage nor a cost, the whole amount becomes cost: 5000 adds 5000 to both
      // columns and nothing to the income.
      if (j.SZJAalp == 0 && j.ktsg_ft == 0) j.ktsg_ft = e;
      E(S2, C) += R(j.ktsg_ft);
      Kulonbseg(S2);
    }
    if (kezd({"1803", "1804"})) {
      E(S3, B) += R(e);
      // Code 1803 is offset in full by an equal cost, while 1804 stays income in full.
      if (kezd({"1803"})) E(S3, C) += e;
      Kulonbseg(S3);
    }
    if (kezd({"1811"})) E(S50, B) += R(e);
    // Shown as revenue and as cost alike, so it leaves the line's income unchanged.
    if (kezd({"17031"})) {
      E(S3, B) += R(e);
      E(S3, C) += R(e);
      Kulonbseg(S3);
    }
    if (kezd({"1702"}) || (kezd({"1703"}) && !kezd({"17031"}))) {
      E(S6, B) += e;
      if (j.ktsg_ft != 0) {
        E(S6, A) = j.ktsgtip;
        E(S6, C) += j.ktsg_ft;
      } else if (j.SZJAalp != 100) {
        // Without a cost amount the untaxed share becomes the cost: 10000 with 60 percent taxable
        // gives a cost of 4000 and an income of 6000. At 100 percent no cost is booked and the
        // cost kind stays as it was.
        E(S6, A) = j.ktsgtip;
        E(S6, C) += K((1 - j.SZJAalp / 100) * e);
      }
      Kulonbseg(S6);
    }
    if (kezd({"190"})) E(S5, D) += R(e);
    if (kezd({"128"})) {
      E(S13, B) += R(e);
      E(S13, C) += R(j.ktsg_ft);
      Kulonbseg(S13);
    }
    if (kezd({"1291"})) E(S13, D) += R(e);
    if (kezd({"6204"})) E(S43, B) += R(e);
    if (KodKezdete(j.kod, "9301    ")) {
      // The union fee is not income: it comes off line 1 and is shown on line 48.
      E(S1, D) -= R(e);
      E(S48, B) += R(e);
    }
    // Part II is filled from pairs of codes: the 195x items give the gross payment and the tax
    // base in b) and c), the 610x items give the tax, entered alike in d) and e).
    if (kezd({"1951"})) {
      E(S167, IIb) += R(e);
      E(S167, IIc) += R(e);
    }
    if (kezd({"6103"})) {
      E(S167, IId) += R(e);
      E(S167, IIe) += R(e);
    }
    if (kezd({"1953"})) {
      E(S173, IIb) += R(e);
      E(S173, IIc) += R(e) - j.ktsg_ft;
    }
    if (kezd({"6105"})) {
      E(S173, IId) += R(e);
      E(S173, IIe) += R(e);
    }
    if (kezd({"1958"})) {
      E(S165, IIb) += R(e);
      E(S165, IIc) += R(e) - j.ktsg_ft;
    }
    if (kezd({"6108"})) {
      E(S165, IId) += R(e);
      E(S165, IIe) += R(e);
    }
    if (kezd({"1952"})) E(S49, 1) += R(e);
    if (kezd({"6104"})) E(S49, 0) += R(e);
    if (kezd({"6304"})) E(S611, B) += R(e);
  }

  // The opening values of earlier employers go onto the line of their row code.
  void NyitoAdat(const ADATLAPtype& r) {
    const std::string kod = KodTisztit(r.kod);
    const long szam = KodSzam(kod);
    if (szam == 17 || szam == 176) return;  // totals: the sheet adds them up itself
    for (AdatlapSor& s : t.sorok) {
      // The first row with the same number takes the values. Rows without a code are passed over,
      // as they would read as 0 and could catch an opening value whose code has no digits.
      if (KodSzam(s.kod) != szam || s.kod.empty()) continue;
      for (size_t o = 0; o < 4; ++o) {
        s.ertek[o] += r.ertek[o];
        // A single nonzero value is enough to make the first page state that earlier income is
        // included; a record of zeros does not.
        if (r.ertek[o] != 0) t.elozmeny = true;
      }
      return;
    }
    // A code that matches no row is reported and its values are left out; the summing then goes
    // on. The code of the fiftieth row is shown along with it.
    ui::ShowMessage("Hiba az adatlap nyitó adatainak betöltésekor(ADATLAP sor: \"" + kod + "\"/TÁBLA: (50)\"" +
                    t.sorok[49].kod + "\"! Kérem, értesítse a Forgalmazót!");
  }

  void Osszegek() {
    for (int s = S1; s <= S16; ++s) E(S17, D) += E(s, D);
    for (int o = 0; o < 4; ++o) {
      double x = 0;
      for (int s = S165; s <= S175; ++s) x += E(s, o);
      E(S176, o) = R(x);
      for (int h = Honap1; h < Honap1 + 12; ++h) E(Osszesen, o) += E(h, o);
    }
  }

  void Szovegek() {
    for (int s = 1; s <= 50; ++s) {
      AdatlapSor& sor = t.sorok[static_cast<size_t>(s - 1)];
      // The month rows and their total are printed in wider columns than the other parts, hence 21
      // characters instead of 9.
      const int szel = s >= Honap1 && s <= Osszesen ? 21 : 9;
      // A zero gets no text, so its cell prints blank instead of as 0.
      for (size_t o = 0; o < 6; ++o)
        if (sor.ertek[o] != 0) sor.szoveg[o] = JobbraIgazit(AltalanosSzam(sor.ertek[o]), szel);
    }
    if (E(S6, C) != 0) t.sorok[S6 - 1].szoveg[A] = std::to_string(KerekitParosra(E(S6, A)));
  }
};

// --- Printing ---

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

// Holds references only, so the data and the finished table must outlive the printing of the page.
struct Lap {
  const KilepoAdatok& a;
  const AdatlapTabla& t;
  std::string Sz(int sor, int oszlop) const {
    return t.sorok[static_cast<size_t>(sor - 1)].szoveg[static_cast<size_t>(oszlop)];
  }
};

// Part I: a column without heading (the cost kind) and revenue, cost, income.
const Oszlopok kSor1{5, 60, 10, 9, 9, 9};
// The layouts of one table must be equally wide. Counting one character per divider, kSor1 gives
// 102 + 5, kOsszes1 103 + 4 and kFej1 104 + 3, each 107 like kTeljes1. A merged column also takes
// in the divider it covers: 60 + 1 + 10 = 71.
const Oszlopok kOsszes1{5, 71, 9, 9, 9};
const Oszlopok kFej1{77, 9, 9, 9};
const Oszlopok kTeljes1{107};
// Part III: a wide label and two amounts.
const Oszlopok kSor3{5, 84, 9, 9};
// The same width as kSor3: 5 + 1 + 84 = 90 for the heading, and 110 in all with the dividers.
const Oszlopok kFej3{90, 9, 9};
// Part IV: the month and four amounts.
const Oszlopok kHonapok{21, 22, 22, 22, 22};
const Oszlopok kHonapFej{113};

// The amount texts of a line, right-aligned; the first amount column is `elsoSzel` wide.
std::vector<std::string> Cellak(const Lap& l, int sor, std::initializer_list<int> oszlopok, int elsoSzel = 9) {
  std::vector<std::string> c;
  for (int o : oszlopok) c.push_back(JobbraIgazit(l.Sz(sor, o), c.empty() ? elsoSzel : 9));
  return c;
}

void ElsoLap(const Lap& l) {
  const Szemely& sz = l.a.szemely;
  const DOLGOZOKtype& d = sz.dolgozo;
  // The last two digits of the year go into the number of the tax return: 2010 gives "1053".
  const std::string yy = AdatEv.substr(2, 2);
  Ir("");
  Ir(NyomtKod7 + NyomtKod1 + "                                     Adatlap " + AdatEv + NyomtKod2);
  Ir(NyomtKod3 + "                             A munkáltatótól (társas vállalkozástól) származó jövedelemről,  az adó");
  Ir("                            és adóelőleg levonásáról a munkaviszony (tagsági viszony) megszűnésekor" + NyomtKod4);
  Ir(NyomtKod3);
  for (const std::string& s : {
           std::string("    Felhívjuk szíves figyelmét arra, hogy amennyiben az adóév folyamán ismételten elhelyezkedik"),
           std::string("    vagy egyéni vállalkozóként folytat tevékenységet, ezt az adatlapot (vagy annak másolatát) adja át"),
           std::string("    új munkáltatójának, társas vállalkozásának, illetve vegye figyelembe saját vállalkozása adóelőlegé-"),
           std::string("    nek megállapításakor. Amennyiben az adóévben nem helyezkedik el ismét, az adatlap adatait az adóév-"),
           "    ről benyújtandó, az adóhatóság által közzétett " + yy + "53-as számú  bevallá-",
           std::string("    sában kell feltüntetnie. Ha az adóévben más kifizetőtől is szerzett jövedelmet, annak adatait a"),
           "    " + yy + "53-as számú bevallásában azt is szerepeltetnie kell. Amennyiben megfelelt a Megjegyzésben leírtak  alapján  a",
           std::string("    feltételeknek, bevallása helyett adónyilatkozatot is tehet. Az adóévről a munkáltató a következő év"),
           std::string("    január 31-ig igazolást ad. Ha feltételei fennállnak, a munkáltatói adómegállapítást is kérheti."),
           std::string("    Amennyiben az adóhatóság által az adóévről készített egyszerűsített bevallási tervezetet"),
           std::string("    választja, ezen adatlap alapján tudja ellenőrizni az adatokat."),
       })
    Ir(s);
  Ir(NyomtKod4 + NyomtKod6);
  Ir("");
  Ir(NyomtKod1 + "   A munkáltató (kifizető) neve: " + NyomtKod2 + NyomtathatoIgazitva(PELTArek.nev, 40, BalraIgazit));
  Ir("                           címe: " + CegCime());
  Ir("                       adószáma: " + BalraIgazit(PELTArek.adosz, 13));
  std::string cim = "                   címe: " + BalraIgazitVag(sz.allandoLakcim, 40);
  if (!Levag(d.okt_azon).empty()) cim += " Oktatási azonosító:" + d.okt_azon;
  Ir(NyomtKod1 + "   A dolgozó (tag) neve: " + NyomtKod2 + BalraIgazit(sz.nev, 40));
  Ir("      adóazonosító jele: " + BalraIgazit(d.adoazon, 10) + " nyugdíjas törzsszáma: " + d.torzs_sz);
  Ir("        születési ideje: " + BalraIgazit(d.szulido, 10) + " születési helye     : " + d.szulhely);
  Ir(cim);
  Ir("   A munkaviszony (tagsági viszony) megszűnésének időpontja : " + sz.jogviszony.kilep);
  // The compulsory fund is looked up as of the leaving date; dashes are printed when there is
  // none.
  const std::optional<NYPtype> p = KotelezoPenztar(l.a.penztarak, d.ssz, sz.jogviszony.kilep);
  Ir("   Magánnyugdíjpénztári tagság esetén, pénztár azonosítója: " + (p ? p->kod : std::string("----")));
  Ir("");
  Ir(NyomtKod7 + NyomtKod3 +
     "    Korábbi munkáltatótól(társas vállalkozástól),más kifizetőtől származó jövedelem is szerepel az adatlapon:" +
     (l.t.elozmeny ? "IGEN" : " NEM") + NyomtKod4 + NyomtKod7);
  NyomtatFile.Betumeret(8);
  Ir("");

  Keret k("  ");
  // A rule line is given the layout above and the layout below it, with null at the outer edge of
  // a table. Each change of layout therefore needs both, in that order.
  k.Vonal(nullptr, &kFej1);
  k.Sor(kFej1, {FelkoverCim("   I.  ", "AZ ÖSSZEVONT ADÓALAPBA TARTOZÓ JÖVEDELMEK (BEVÉTELEK)"), " Bevétel", " Költség",
                "Jövedelem"});
  k.Sor(kFej1, {"", "    b)", "    c)", "    d)"});
  k.Vonal(&kFej1, &kSor1);
  auto abcd = [&l](int s) { return Cellak(l, s, {A, B, C, D}, 10); };
  SzamozottSorok(k, kSor1,
                 {
                     {"  1. ", {"Munkaviszonyból származó bérjövedelem érdekképv. tagdíj", "nélkül"}, abcd(S1)},
                     {"  2. ", {"Munkaviszonnyal kapcsolatos költségtérítés "}, abcd(S2)},
                     {"  3. ", {"Külszolgálatért kapott jövedelem"}, abcd(S3)},
                     {"  4. ", {"Más bérjövedelem"}, abcd(S4)},
                     {"  5. ", {"Más nem önálló tevékenységből származó jövedelmek"}, abcd(S5)},
                     {"  6. ", {"Nem önálló tevékenységgel kapcsolatos költségtérítés "}, abcd(S6)},
                     {"  7. ", {"Önálló tevékenységből származó jövedelem "}, abcd(S7)},
                     {" 13. ", {"Egyéb jogcímen kapott jövedelem"}, abcd(S13)},
                     {" 15. ",
                      {"A kettős adózást kizáró egyezmény alapján külföldön adózott,",
                       "de a külföldön megfizetett adó beszámításával belföldön is", "adóköteles jövedelem"},
                      abcd(S15)},
                     {" 16. ", {"A kettős adózást kizáró egyezmény hiányában külföldön is ", "adózott jövedelem       "},
                      abcd(S16)},
                 },
                 &kOsszes1);
  auto bcd = [&l](int s) { return Cellak(l, s, {B, C, D}); };
  SzamozottSorok(k, kOsszes1,
                 {
                     {" 17. ", {"Az összevont adóalapba tartozó jövedelmek összege"}, bcd(S17)},
                     {" 55. ", {"Levont adóelőleg összege"}, bcd(S55)},
                 },
                 &kTeljes1);

  // Part II: the label column stands where column a) was; b) to e) take the four amount columns.
  k.Sor(kTeljes1, {FelkoverCim("  II.  ", "ELKÜLÖNÜLTEN ADÓZÓ JÖVEDELMEK")});
  const Oszlopok fej2{66, 10, 9, 9, 9};
  k.Vonal(&kTeljes1, &fej2);
  k.Sor(fej2, {"", "Kifizetés", "  Az adó ", "Adóalapot", "  Levont "});
  k.Sor(fej2, {"", " bruttó", "  alapja", " terhelő", "   adó"});
  k.Sor(fej2, {"", " összege", "", "   adó", ""});
  k.Sor(fej2, {"", "   b)", "    c)", "    d)", "    e)"});
  const Oszlopok sor2{5, 60, 10, 9, 9, 9};
  k.Vonal(&fej2, &sor2);
  // Reads the same four indexes as abcd; only the headings of part II give them other names.
  auto bcde = [&l](int s) { return Cellak(l, s, {IIb, IIc, IId, IIe}, 10); };
  SzamozottSorok(k, sor2,
                 {
                     {"165. ", {"Árfolyamnyereségből származó jövedelem és adója"}, bcde(S165)},
                     {"167. ", {"Osztalék címén megszerzett jövedelem és adója"}, bcde(S167)},
                     {"168. ", {"A privatizációs lízing jövedelme és adója"}, bcde(S168)},
                     {"173. ", {"Vállalkozásból kivont jövedelem és adója"}, bcde(S173)},
                     {"175. ", {"Egyéb forrásadós jövedelmek és ezek adója", "A jövedelem megnevezése:"}, bcde(S175)},
                     {"176. ", {"A külön adózó jövedelmek összege"}, bcde(S176)},
                     {" 57. ", {"Levont (forrás)adó összege"}, bcde(S57)},
                 });
}

void MasodikLap(const Lap& l) {
  const Szemely& sz = l.a.szemely;
  Ir("");
  Ir("");
  Ir(NyomtKod7 + NyomtKod1 + "                                   Adatlap " + AdatEv + NyomtKod2);
  Ir("");
  Ir(NyomtKod6 + "   A munkáltató adószáma: " + PELTArek.adosz + std::string(25, ' ') + "A dolgozó adóazonosító jele: " +
     sz.dolgozo.adoazon);
  NyomtatFile.Betumeret(8);
  Ir("");

  Keret k("  ");
  k.Vonal(nullptr, &kFej3);
  k.Sor(kFej3, {FelkoverCim(" III.  ", "EGYÉB ADATOK"), "   a)", "   b)"});
  k.Vonal(&kFej3, &kSor3);
  auto ab = [&l](int s) { return Cellak(l, s, {A, B}); };
  SzamozottSorok(k, kSor3,
                 {
                     {"610. ", {"Az adóelőleg megállapításánál figyelembe vett családi kedv. összege"}, ab(S610)},
                     {"611. ", {"Az adóelőleg megállapításánál figyelembe vett első házasok kedv. összege"}, ab(S611)},
                     {"612. ", {"Ingatlan bérbeadásból származó jövedelem"}, ab(S612)},
                     {" 43. ",
                      {"Az adóelőleg megállapításánál figyelembe vett súlyos fogyatékosság", "miatti adókedvezmény összege",
                       "                               A jogosultság kezdete: ____.__.__   vége: ____.__.__ "},
                      ab(S43)},
                     {" 48. ", {"A bevételből levont érdekképviseleti tagdíj"}, ab(S48)},
                 },
                 &kSor3);
  // Line 49: the dividend advance in b), the tax withheld from it on the next row in a).
  k.Sor(kSor3, {" 49. ", "A " + AdatEv + "-ben felvett osztalékelőleg", "", JobbraIgazit(l.Sz(S49, 1), 9)});
  k.Sor(kSor3, {"", "Az osztalékelőlegből levont adó", JobbraIgazit(l.Sz(S49, 0), 9), ""});
  k.Vonal(&kSor3, &kSor3);
  SzamozottSorok(k, kSor3,
                 {{" 50. ", {"A kettős adóztatást kizáró egyezmény szerint belföldön az adó alól mentesített jöv."},
                   ab(S50)}});
  Ir("");

  Ir(NyomtKod1 + "   IV. " + "CSALÁDI JÁRULÉKKEDVEZMÉNNYEL KAPCSOLATOS TÁJÉKOZTATÁS" + NyomtKod2);
  k.Vonal(nullptr, &kHonapok);
  const std::string ures(21, ' ');
  k.Sor(kHonapok, {ures, " Járulékalapot képező ", " Megállapított egész- ", "Évközben érvényesített",
                   "Levont egészségbizto- "});
  k.Sor(kHonapok, {"       Hónapok       ", "       jövedelem      ", "   ségbiztosítási és  ",
                   "családi járulékkedvez-", "  sítási és nyugdíj-  "});
  k.Sor(kHonapok, {ures, "", "nyugdíjjárulék összege", "     mény összege     ", "   járulék összege    "});
  const std::vector<std::string> honapok = HonapLista("");
  // The thirteenth round reaches row 27 + 12 = 39, which is Osszesen. The month names are read
  // from index 1 to 12.
  for (int i = 1; i <= 13; ++i) {
    k.Vonal(&kHonapok, &kHonapok);
    const std::string nev = i <= 12 ? honapok[static_cast<size_t>(i)] : std::string("Összesen");
    // Number, point, blank and name make 3 + 2 + 16 = 21 characters, the width of the first column
    // of kHonapok.
    std::vector<std::string> c{JobbraIgazit(std::to_string(i), 3) + ". " + BalraIgazit(nev, 16)};
    for (int o = 0; o < 4; ++o) c.push_back(BalraIgazit(l.Sz(Honap1 + i - 1, o), 21) + " ");
    k.Sor(kHonapok, c);
  }
  k.Vonal(&kHonapok, nullptr);
  Ir(NyomtKod7);

  Ir(NyomtKod1 + "    Feljegyzések: " + NyomtKod2);
  // The personal allowance taken in the month of leaving, for the next employer.
  bool volt = false;
  // Takes the month from the date text: 2010.06.30 gives 6. Anything outside 1 to 12 skips the
  // search, which protects the index into the monthly items.
  const int kilepHo = static_cast<int>(SzamErtek(sz.jogviszony.kilep.substr(5, 2)));
  if (kilepHo >= 1 && kilepHo <= 12)
    for (JRtype j : l.a.tetelek[static_cast<size_t>(kilepHo - 1)]) {
      // Works on a copy, so the rounding does not reach the caller's items; the zero test below
      // applies to the rounded amount.
      j.sz_ert = K(j.sz_ert);
      if (!JRrekTartozik(l.a.tagsag, j) || j.sz_ert == 0 || !KodKezdete(j.kod, "6204")) continue;
      Ir("    A kilépés hónapjában igénybe vett személyi kedvezmény: " + SzamFormaz(12, 0, j.sz_ert) + " Ft");
      volt = true;
    }
  // A blank line stands in for a missing note, so the lines below keep their place. The fund list
  // does the same.
  if (!volt) Ir("");
  volt = false;
  const std::string evKezdet = AdatEv + ".01.01";
  for (const NYPtype& p : l.a.penztarak) {
    // A membership counts if it has no end or ended no earlier than the first day of the data
    // year: for 2010, an end of 2009.12.31 drops out and 2010.01.01 stays.
    const bool nyitott = DatumUres(p.vege) || p.vege >= evKezdet;
    if (p.ssz != sz.dolgozo.ssz || p.jelleg != 0 || !nyitott) continue;
    Ir("    Magánnyugdíjpénztári nyilvántartási szám: " + p.nysz + " Belépés: " + p.kezd);
    volt = true;
  }
  if (!volt) Ir("");
  for (int i = 0; i < 5; ++i) Ir("");

  Ir(NyomtKod7);
  Ir(KeltSor("   ", l.a.kelte));
  // With a company name given, it is printed under the signature line; otherwise a labelled line
  // for the employer is left. The wording for the leaver's own signature changes with it.
  if (MegadottCegnev()) {
    Ir(std::string(65, ' ') + "__________________");
    Ir(std::string(64, ' ') + NyomtathatoIgazitva(CONFIGrek.cegnev, 20, Kozepre));
    Ir("");
    Ir("   Az adatlapot átvettem.              A magánszemély aláírása:  __________________");
  } else {
    Ir("                                         A munkáltató aláírása:  __________________");
    Ir("");
    Ir("   Az adatlapot átvettem.                   A dolgozó aláírása:  __________________");
  }
}

}  // namespace

void AdatlapDefinicioKell(const KilepoAdatok& a) {
  if (a.adatlapKodok.empty()) HianyzoTabla(AdatlapDefinicioUtvonal());
}

// The definition is checked first, since without its codes no opening value could find its row.
AdatlapTabla AdatlapOsszesites(const KilepoAdatok& a) {
  AdatlapDefinicioKell(a);
  Osszesito o;
  // The definition gives each line its code; rows beyond the sheet's lines have no place.
  for (size_t n = 0; n < a.adatlapKodok.size() && n < o.t.sorok.size(); ++n)
    o.t.sorok[n].kod = KodTisztit(a.adatlapKodok[n]);
  // For these relationships a single figure replaces the monthly results and wage items. Opening
  // values, totals and texts follow in either case.
  if (KulonIgazolt(a.szemely.jogviszony.jelleg)) {
    o.E(S1, D) = K(EgyszerusitettEredmeny(a).kifizj);
  } else {
    for (int ho = 1; ho <= 12; ++ho) {
      // The monthly lists may hold records of other relationships; the membership test on each
      // result and item keeps them out of this sheet.
      for (const BJtype& r : a.eredmenyek[static_cast<size_t>(ho - 1)])
        if (BJadatTartozik(a.tagsag, r)) o.Eredmeny(r, ho);
      for (const JRtype& j : a.tetelek[static_cast<size_t>(ho - 1)])
        if (JRrekTartozik(a.tagsag, j)) o.Tetel(j);
    }
  }
  for (const ADATLAPtype& r : a.nyitoAdatok)
    if (AdatlapTartozik(a.tagsag, r)) o.NyitoAdat(r);
  o.Osszegek();
  o.Szovegek();
  return o.t;
}

// The sheet is summed once and the same table serves all copies, each printed as first page then
// second page. A count of zero writes nothing.
void AdatlapNyomt(const KilepoAdatok& a, int peldany) {
  const AdatlapTabla t = AdatlapOsszesites(a);
  const Urlap<Lap> adatlap({ElsoLap, MasodikLap});
  for (int i = 0; i < peldany; ++i) adatlap.Peldany(Lap{a, t});
}

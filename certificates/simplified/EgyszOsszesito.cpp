/*
 * Prints the certificate of one simplified-employment relationship as day lines, month totals and
 * a range total above the signature lines. EFOnyomtatas reads the months in order, splits each
 * engagement into days and adds it to both totals, while Igazolas formats the lines and handles
 * page heads and breaks. They share the caller's EgyszOldal, where a line count of 0 means a page
 * whose head is not yet printed. A print job must already be open.
 */
#include "certificates/simplified/EgyszOsszesito.h"

#include "certificates/simplified/EgyszerusitettPapirok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/EgyszerusitettFajtak.h"
#include "payroll/results/Eredmenyek.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }
std::string Felkover(const std::string& s) { return NyomtKod1 + s + NyomtKod2; }
void OsszesitoVonal() { Ir("  " + KarakterIsmetles(static_cast<unsigned char>(doboz::kVizszintes), 80)); }
std::string Ketjegyu(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

struct OsszesitoOsszeg {
  int napok = 0;
  double orak = 0, kifizetes = 0, kozteher = 0;
};

class Igazolas {
 public:
  Igazolas(const Szemely& sz, const std::string& kelte, int elso, int utolso, EgyszOldal& o)
      : sz_(sz), kelte_(kelte), elso_(elso), utolso_(utolso), o_(o) {}

  // The head is printed only when something is about to follow it, so a page break after the last
  // line leaves no sheet with a bare head.
  void FejHaKell() {
    if (o_.sor == 0) Fej();
  }
  // A line of the table; a full page is closed.
  void TablaSor(const std::string& s) {
    Ir(s);
    // With the default 56 lines and 20 counted for the head, a page without month totals closes
    // after its 36th day line. The test is >= because a month total raises the count without
    // closing the page.
    if (++o_.sor >= Maxsor()) LapVege();
  }
  void HaviOsszesen(const OsszesitoOsszeg& h, int ho) {
    Ir(Felkover(std::string(6, ' ') + SzamFormaz(2, 0, h.napok) + " nap   " + SzamFormaz(4, 0, h.orak) +
                std::string(5, ' ') + SzamFormaz(12, 0, h.kifizetes) + " Ft          " + SzamFormaz(6, 0, h.kozteher) +
                " Ft     " + AdatEv + " " + HonapNev(ho)));
    ++o_.sor;
  }
  // These lines are not counted in sor, so LapDobasa must follow, as it does after both calls.
  void EvesBlokk(const OsszesitoOsszeg& e) {
    OsszesitoVonal();
    Ir(Felkover("  ÉVES ÖSSZESEN      Ledolg.óra    Kifizetés összege    Megfizetett közteher"));
    OsszesitoVonal();
    Ir(Felkover(std::string(6, ' ') + SzamFormaz(2, 0, e.napok) + " nap            " + SzamFormaz(4, 0, e.orak) +
                std::string(5, ' ') + SzamFormaz(12, 0, e.kifizetes) + " Ft             " +
                SzamFormaz(6, 0, e.kozteher) + " Ft     "));
    Ir("");
    Ir("");
    Ir("             _____________________          _____________________");
    Ir("                  munkáltató                    munkavállaló");
  }
  // Setting sor to 0 makes the next FejHaKell print a head, already with the raised page number;
  // the caller sees both changes.
  void LapDobasa() {
    NyomtatFile.Lapdobas(NyomtKod7);
    ++o_.lap;
    o_.sor = 0;
  }
  void LapVege() {
    Ir(Kozepre("Vége a lapnak, folytatás a következőn!", 90));
    LapDobasa();
  }

 private:
  static int Maxsor() { return NYCONFrek.Maxsor > 0 ? NYCONFrek.Maxsor : 56; }
  void Fej() {
    const Szemely& sz = sz_;
    const DOLGOZOKtype& d = sz.dolgozo;
    FejlecIras();
    Ir(NyomtKod7 + "    Dátum: " + kelte_ + std::string(50, ' ') + " Oldal: " + SzamFormaz(2, 0, o_.lap));
    Ir("");
    Ir(NyomtKod8 + Kozepre("EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA", 42) + NyomtKod9);
    Ir("");
    Ir(Kozepre(AdatEv + ". év, " + HonapNev(elso_) + " - " + HonapNev(utolso_), 80));
    Ir("");
    Ir(Felkover("    Munkáltató  neve, megnevezése:     " + NyomtathatoSzoveg(PELTArek.nev)));
    Ir("       székhelye, lakóhelye:           " + Felkover(NyomtathatoSzoveg(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos)) + " "));
    Ir(std::string(39, ' ') + Felkover(NyomtathatoSzoveg(PELTArek.cim)));
    Ir("       adószáma:                       " + Felkover(PELTArek.adosz));
    Ir("");
    Ir(Felkover("    Munkavállaló  neve:                " + sz.nev));
    Ir("      születési neve:                  " + Felkover(sz.szuletesiNev));
    Ir("      születési helye, ideje:          " + Felkover(d.szulhely + " " + d.szulido));
    Ir("      anyja születési neve:            " + Felkover(sz.anyjaNeve));
    Ir("      lakóhelye:                       " + Felkover(sz.allandoLakcim));
    Ir("      TAJ-száma:                       " + Felkover(d.tajszam));
    Ir("      adóazonosító jele:               " + Felkover(d.adoazon));
    Ir("");
    OsszesitoVonal();
    Ir(Felkover("    Dátum    Ledolg.óra Kifizetés összege Megfizetett közteher Munka jellege"));
    OsszesitoVonal();
    o_.sor += 20;
  }

  const Szemely& sz_;
  const std::string& kelte_;
  int elso_, utolso_;
  EgyszOldal& o_;
};

}  // namespace

void EFOnyomtatas(const Szemely& sz, const std::vector<JVMtype>& munkak, int melyikho, int maxho,
                  const std::string& kelte, EgyszOldal& o) {
  Igazolas ig(sz, kelte, melyikho, maxho, o);
  OsszesitoOsszeg ev;
  for (int ho = melyikho; ho <= maxho; ++ho) {
    const std::string berj = FrissHelyiMasolat(BERJutvonal(ho));
    const std::vector<BJtype> rekordok =
        FajlLetezik(berj) ? ReadAllRecords<BJtype>(berj) : std::vector<BJtype>{};
    OsszesitoOsszeg havi;
    bool lezarva = false;  // the month's total went with the range's block
    for (size_t i = 0; i < rekordok.size(); ++i) {
      const BJtype& r = rekordok[i];
      if (r.ssz == sz.jogviszony.ssz && r.jvssz == sz.jogviszony.jvssz) {
        const std::optional<int> napok = EgyszerusitettNapok(r);
        if (napok) {
          // A copy of the relationship takes the engagement's first and last day as its dates, so
          // that the hours come from the job entry in force at its end; sz stays unchanged.
          JVtype jv = sz.jogviszony;
          const std::string elotag = AdatEv + "." + Ketjegyu(ho) + ".";
          jv.belep = elotag + r.efkezd;
          jv.kilep = elotag + r.efvege;
          const double ora = ErvenyesMunka(jv, jv.kilep, munkak).napiora;
          ig.FejHaKell();
          // Both totals take the full amounts, not the daily shares printed below; 3 days at 8
          // hours add 24 hours.
          for (OsszesitoOsszeg* t : {&havi, &ev}) {
            t->napok += *napok;
            t->kifizetes += r.kifizj;
            t->kozteher += r.kozteher;
            t->orak += *napok * ora;
          }
          const std::string jelleg = EgyszerusitettFajtaNev(r.efjell);
          std::string nap = jv.belep;
          // One line per day from the engagement's start, each with an equal share: 30000 Ft for 3
          // days prints 10000 three times. With 0 days the body does not run, so there is no
          // division by zero.
          for (int n = 0; n < *napok; ++n, nap = DatumNovel(nap, 1)) {
            ig.FejHaKell();
            ig.TablaSor("  " + nap + std::string(6, ' ') + SzamFormaz(0, 0, ora) + std::string(5, ' ') +
                        SzamFormaz(12, 0, r.kifizj / *napok) + " Ft          " +
                        SzamFormaz(6, 0, r.kozteher / *napok) + " Ft     " + jelleg);
          }
        }
      }
      // The last record of the last month sets off the closing block, whosever it is, because the
      // totals are complete only then.
      if (i + 1 == rekordok.size() && ho == maxho) {
        // A month total is never lost to a page that filled with the month's last day: it opens
        // the next page under its head.
        ig.FejHaKell();
        OsszesitoVonal();
        ig.HaviOsszesen(havi, ho);
        Ir("");
        ig.EvesBlokk(ev);
        ig.LapDobasa();
        lezarva = true;
      }
    }
    // Only months before the last get their total here, as a last month with records was closed
    // above. A month with neither days nor pay leaves no line.
    if (!lezarva && (havi.napok != 0 || havi.kifizetes != 0)) {
      ig.FejHaKell();
      OsszesitoVonal();
      ig.HaviOsszesen(havi, ho);
    }
  }
  // The printout ends with a page break; a page already closed gets no empty sheet after it.
  if (o.sor != 0) {
    // Serves a range whose last month has no records while a page is still open from earlier
    // months.
    ig.EvesBlokk(ev);
    ig.LapDobasa();
  }
}

// Four-digit years compare correctly as text. In a year not yet closed, an issue date of
// 2023.04.17 has "04" at positions 5 and 6, which gives 4.
int EvesUtolsoHonap(const std::string& adatEv, const std::string& munkaDatum, const std::string& kelte) {
  if (adatEv < munkaDatum.substr(0, 4)) return 12;
  // The start is capped at the length because substr throws beyond it; a month outside 1 to 12
  // falls back to December.
  const int ho = static_cast<int>(SzamErtek(kelte.substr(std::min<size_t>(5, kelte.size()), 2)));
  return ho >= 1 && ho <= 12 ? ho : 12;
}

/*
 * Sums recorded payroll results by month and prints them as a one-page income certificate.
 * JovIgNyomt packs its arguments into a Lap and has Urlap run Igazolas, which writes the lines to
 * NyomtatFile in order and calls Tabla for the months that JovIgHonapok computes. The print date
 * decides both the months shown and the date of issue.
 */
#include "certificates/income/JovedelemIgazolas.h"

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

const std::string kBehuzas = "    ";

// The text is fitted to the width before the codes go around it, so the outer pair takes up none
// of it; codes already inside the text pass through the fitting with it.
std::string Kiemelt(const std::string& s, int szel) { return NyomtKod1 + BalraIgazitVag(s, szel) + NyomtKod2; }

// Holds references, so it must not outlive the arguments of JovIgNyomt.
struct Lap {
  const Szemely& sz;
  HaviEredmenyek& e;
  const std::string& cel;
  const std::string& datum;
  int honapok;
};

void Tabla(const Lap& l) {
  // 77 is the sum of the column widths and the blanks between them:
  // 4+1+2+1+16+1+8+1+12+1+10+1+8+1+10. A changed column needs a new rule length and heading.
  const std::string vonal(77, '\x1b');
  Ir(kBehuzas + "Év / hó Bruttó jövedelem     SZJA Eg.bizt.jár. Nyugd.jár.     MEPJ      Nettó");
  Ir(kBehuzas + vonal);
  for (const JovIgHonap& h : JovIgHonapok(l.e, l.sz.jogviszony, l.datum, l.honapok))
    Ir(kBehuzas + JobbraIgazit(std::to_string(h.honap.ev), 4) + " " + NullaFeltolt(std::to_string(h.honap.ho), 2) + " " +
       SzamFormaz(16, 0, h.brutto) + " " + SzamFormaz(8, 0, h.szja) + " " + SzamFormaz(12, 0, h.egbizt) + " " +
       SzamFormaz(10, 0, h.nyugd) + " " + SzamFormaz(8, 0, h.mepj) + " " + SzamFormaz(10, 0, h.netto));
  Ir(kBehuzas + vonal);
}

void Igazolas(const Lap& l) {
  const Szemely& sz = l.sz;
  const DOLGOZOKtype& d = sz.dolgozo;
  FejlecIras();
  Ir(NyomtKod8 + Kozepre("Jövedelem igazolás", 40) + NyomtKod9);
  Ir("");
  Ir("");
  Ir(kBehuzas + "A munkáltató, kifizető neve:  " + Kiemelt(NyomtathatoSzoveg(PELTArek.nev), 69));
  Ir(kBehuzas + "                       címe:  " +
     Kiemelt(NyomtathatoSzoveg(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos) + " " + Levag(PELTArek.cim)), 69));
  Ir(kBehuzas + "                   adószáma:  " + Kiemelt(PELTArek.adosz, 69));
  Ir(NyomtKod2);
  Ir(kBehuzas + "Alulírott, mint a cég könyvelője igazolom, hogy" + NyomtKod2);
  Ir(NyomtKod2);
  Ir(kBehuzas + "A magánszemély neve   : " + Kiemelt(sz.nev, 75));
  Ir(kBehuzas + "  születési neve      : " + Kiemelt(sz.szuletesiNev, 75));
  Ir(kBehuzas + "  anyja születési neve: " + Kiemelt(sz.anyjaNeve, 75));
  Ir(kBehuzas + "  születési ideje     : " +
     Kiemelt(BalraIgazit(d.szulido, 10) + NyomtKod2 + " születési helye: " + NyomtKod1 + d.szulhely, 75));
  Ir(kBehuzas + "  címe                : " + Kiemelt(sz.allandoLakcim, 77));
  Ir(kBehuzas + "  tartózkodási helye  : " + Kiemelt(sz.tartozkodasiCim, 77));
  Ir(kBehuzas + "  adóazonosító jele   : " + Kiemelt(d.adoazon, 75));
  Ir(kBehuzas + "  igazoló okmány jell.: " +
     Kiemelt(KodtablaTetel(SzigFajtaTabla(), d.szigfajta) + NyomtKod2 + " és száma: " + NyomtKod1 + d.szigszam, 75));
  Ir(kBehuzas + "  állampolgársága     : " + Kiemelt(d.allamp, 75));
  Ir("");
  Ir(kBehuzas + "az alábbi jövedelemre tett szert:");
  Ir("");
  Tabla(l);
  Ir("");
  Ir(kBehuzas + "Ezen igazolást " + Levag(l.cel) + " állítottuk ki.");
  Ir("");
  // Cuts by position, so the date must be a full yyyy.mm.dd: "2024.03.15" gives "2024", month 3
  // and "15". With fewer than 8 characters substr throws.
  Ir(kBehuzas + "Kelt: " + l.datum.substr(0, 4) + ". év " + HonapNev(DatumHonap(l.datum).ho) + " hó " +
     l.datum.substr(8, 2) + ". nap");
  Ir("");
  // 57 blanks and 20 characters end at the table's right edge, 77.
  Ir(kBehuzas + std::string(57, ' ') + std::string(20, '\x1b'));
}

}  // namespace

// A 0 from here makes JovIgHonapok return no row.
int JovIgIdoszak(int tetel) {
  switch (tetel) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 6;
    case 4: return 12;
    default: return 0;
  }
}

// With the date 2024.02.10 and 3 months the result is 2023.11, 2023.12, 2024.01. A month without
// results stays in as a row of zeros.
std::vector<JovIgHonap> JovIgHonapok(HaviEredmenyek& e, const JVtype& jv, const std::string& datum, int honapok) {
  std::vector<JovIgHonap> v;
  Honap h = DatumHonap(datum);
  for (int i = 0; i < honapok; ++i) {
    // Stepping back before the first use leaves the print month itself out.
    h = h.Elozo();
    JovIgHonap m;
    m.honap = h;
    for (const BJtype& r : e.Eredmenyei(jv.ssz, h)) {
      // The results are fetched by employee, who may have several relationships; only this one's
      // are summed.
      if (r.ssz != jv.ssz || r.jvssz != jv.jvssz) continue;
      const Kereset k = EredmenyKeresete(r);
      m.brutto += k.brutto;
      m.szja += k.szja;
      m.egbizt += k.egbizt;
      m.nyugd += k.nyugd;
      m.mepj += k.mepj;
    }
    // The net is what the columns beside it leave, so a row adds up on the paper.
    m.netto = m.brutto - m.szja - m.egbizt - m.nyugd - m.mepj;
    // The loop runs backwards in time, so inserting at the front gives oldest first.
    v.insert(v.begin(), m);
  }
  return v;
}

void JovIgNyomt(const Szemely& sz, HaviEredmenyek& e, const std::string& cel, const std::string& datum, int honapok) {
  const Urlap<Lap> igazolas({Igazolas});
  igazolas.Peldany(Lap{sz, e, cel, datum, honapok});
}

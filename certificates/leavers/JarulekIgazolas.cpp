/*
 * Adds up a leaver's contribution bases, contributions and fund payments for the year and prints
 * them as a numbered certificate. JarulekIgNyomt sums the figures once through JarulekOsszesites
 * and hands the same result to the page function Igazolas for each copy. Igazolas writes the
 * employer, employee and pension fund blocks, then takes the amount rows from Sorok and numbers
 * them as they print. Company data and the year come from global records and the lines go to the
 * shared print file, so the records must be loaded and the file open beforehand.
 */
#include "certificates/leavers/JarulekIgazolas.h"

#include <optional>
#include <string>
#include <vector>

#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/MunkaFajl.h"

namespace {

// Items are rounded one by one before they are added, so a total is the sum of rounded amounts and
// can differ from the rounded sum.
double R(double x) { return static_cast<double>(KerekitParosra(x)); }

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

struct Lap {
  const KilepoAdatok& a;
  const JarulekAdatok& j;
  bool munkaltatoit;
};

// A row of the certificate: numbered rows are numbered in the order they are printed, so the
// numbers run on without gaps whether the employer's rows are printed or not.
struct IgazolasSor {
  bool szamozott;
  std::string szoveg;
  double osszeg;
};

// The order of the vector is the order on paper. A row with a zero amount is still listed; the one
// exception is the social contribution actually paid, which needs a credit.
std::vector<IgazolasSor> Sorok(const JarulekAdatok& j, bool munkaltatoit) {
  const BJtype& t = j.t;
  // Two fields of family allowance are shown as one amount: with 7000 due and 1500 + 500 used, the
  // three rows read 7000, 2000 and 5000.
  const double cskjEgb = t.cskj_tegb + t.cskj_pegb;
  std::vector<IgazolasSor> s{
      {true, ". Egészségbiztosítási alapot képező jövedelem                      ", t.aegbiztd},
      {true, ". Egészségbiztosítási járulék 4+3% (dolgozói)                      ", t.egbiztd},
      {false, "        - ebből igénybe vett családi járulék kedvezmény                - ", cskjEgb},
      {false, "        Ténylegesen megfizetett egészségbiztosítási járulék              ", t.egbiztd - cskjEgb},
      {true, ". Nyugdíjbiztosítási alapot képező jövedelem                       ", t.anyugdd},
      {true, ". Nyugdíjjárulék 10% nem MNYP tag                                  ", t.nyugdd},
      {false, "        - ebből igénybe vett családi járulék kedvezmény                - ", t.cskj_nyj},
      {false, "        Ténylegesen megfizetett nyugdíjbiztosítási járulék               ", t.nyugdd - t.cskj_nyj},
      {true, ". Nyugdíjjárulék 10% MNYP tag                                      ", t.MNYP},
      {true, ". Kiegészítő tagdíj (saját)                                        ", j.sajatTagdij},
  };
  // Employer rows pass this test at their own place in the list, so they fall between the
  // employee's rows instead of following them.
  auto m = [&](IgazolasSor sor) {
    if (munkaltatoit) s.push_back(std::move(sor));
  };
  m({true, ". Kiegészítő tagdíj (munkáltatói)                                  ", j.munkaltatoiTagdij});
  s.push_back({true, ". Dolgozói önkéntes egészségpénztári befizetés                     ", j.onkentesPenztar});
  m({true, ". Munkáltatói hozzájárulás önsegélyező egészségpénztár befiz.      ", j.onsegelyezoPenztar});
  s.push_back({true, ". Munkaerőpiaci járulék (dolgozói)                                 ", t.MEPJD});
  m({true, ". Szociális hozzájárulási adó alapja                               ", t.TBalap});
  m({true, ". Munkáltató által fizetendő szociális hozzájárulási adó           ", t.szocado});
  m({false, "        Ebből az igénybe vett kedvezmény miatt jóváírva               (-)", j.szochoJovairas});
  // Without a credit this row would only repeat the amount due printed two rows above.
  if (j.szochoJovairas != 0)
    m({false, "        Ténylegesen fizetett szociális hozzájárulási adó                 ", t.szocado - j.szochoJovairas});
  m({true, ". Egészségügyi hozzájárulás (munkáltató által fizetett %-os)       ", t.UtanaEHO + t.CafjEHO10 + t.CafjEHO27});
  s.push_back({true, ". Egészségügyi hozzájárulás (munkavállalótól levont %-os)          ", t.LevontEHO});
  m({true, ". Egészségügyi szolgáltatási járulék                               ", j.euSzolgaltatasi});
  return s;
}

void Igazolas(const Lap& l) {
  const Szemely& sz = l.a.szemely;
  const DOLGOZOKtype& d = sz.dolgozo;
  const JVtype& jv = sz.jogviszony;
  FejlecIras();
  Ir("                                    Igazolás");
  Ir("           a " + AdatEv + " évben levont egyéni és munkáltatói járulékalapot");
  Ir("                             képező juttatásokról");
  Ir("");
  Ir("");
  Ir(NyomtKod1 + "    1. Munkáltató adatai" + NyomtKod2);
  Ir("    1.1 Neve:    " + NyomtathatoSzoveg(PELTArek.nev));
  Ir("    1.2 Címe:    " + CegCime());
  Ir("    1.3 Adószám: " + PELTArek.adosz);
  Ir("");
  Ir(NyomtKod1 + "    2. Munkavállaló adatai" + NyomtKod2);
  Ir("    2.1 Név:                    " + sz.nev);
  Ir("    2.2 Anyja neve:             " + sz.anyjaNeve);
  Ir("    2.3 Szül.ideje:             " + d.szulido);
  Ir("    2.4 Szül.helye:             " + d.szulhely);
  Ir("    2.5 TAJ szám:               " + d.tajszam);
  Ir("    2.6 Állandó lakóhelye:      " + sz.allandoLakcim);
  Ir("    2.7 Tartózkod. helye:       " + sz.tartozkodasiCim);
  const auto [belep, kilep] = IgazoltIdotartam(l.a);
  Ir("    2.8 Munkaviszony időtartama: " + belep + " - " + kilep);
  Ir("    2.9 Alkalmazás minősége:    " + JellegRovidNev(jv.jelleg));
  Ir("        FEOR / megnevezés:      " + BalraIgazitVag(sz.munka.FEOR, 8) + " " + sz.munka.munkakor);
  Ir("");
  Ir(NyomtKod1 + "    3. Magánnyugdíjpénztár adatai" + NyomtKod2);
  // Without a fund the name prints as dashes and the number and entry date stay empty, but the
  // three captions are written all the same.
  const std::optional<NYPtype> p = KotelezoPenztar(l.a.penztarak, d.ssz, jv.kilep);
  Ir("    Magánnyugdíjpénztár neve   : " + (p ? NyomtathatoSzoveg(p->kod + " " + p->nev) : std::string("----")));
  Ir("    Magánnyugdíjp. nyilv.szám  : " + (p ? p->nysz : std::string()));
  Ir("    Magánnyugdíjp. belépés kelt: " + (p ? p->kezd : std::string()));
  Ir(NyomtKod6);
  Ir("    Igazolom a munkáltató részéről, hogy az alábbi összegű járulékalapot képező");
  Ir("    kifizetésben részesült, melyből az egyéni járulékalapot képező juttatások:");
  Ir("");
  int szam = 0;
  for (const IgazolasSor& s : Sorok(l.j, l.munkaltatoit)) {
    // Only numbered rows raise the counter; the indented detail rows leave it alone. The voluntary
    // health fund row is therefore number 7 without the employer's rows and 8 with them, and the
    // list ends at 9 or 15.
    const std::string elotag = s.szamozott ? "    " + JobbraIgazit(std::to_string(++szam), 2) : std::string();
    Ir(elotag + s.szoveg + SzamFormaz(12, 0, s.osszeg) + " Ft");
  }
  Ir("");
  Ir("");
  Ir(KeltSor("    ", l.a.kelte));
  Ir("");
  Ir("");
  Ir("");
  if (MegadottCegnev()) {
    Ir("                                                                 __________________");
    Ir(std::string(64, ' ') + NyomtathatoIgazitva(CONFIGrek.cegnev, 20, Kozepre));
    Ir("");
  } else {
    Ir("                                                             _________________");
    Ir("                                                                  Kifizető");
  }
}

}  // namespace

JarulekAdatok JarulekOsszesites(const KilepoAdatok& a) {
  JarulekAdatok j;
  // The same KulonIgazolt test keeps these kinds from being merged in EgybeJViras. Their yearly
  // result comes from a different function, while the item loop below serves both cases.
  j.t = KulonIgazolt(a.szemely.jogviszony.jelleg) ? EgyszerusitettEredmeny(a) : BJrekOssz(a);
  for (const auto& honap : a.tetelek)
    for (const JRtype& t : honap) {
      if (!JRrekTartozik(a.tagsag, t)) continue;
      if (KodKezdete(t.kod, "2202")) j.sajatTagdij += R(t.sz_ert);
      if (KodKezdete(t.kod, "2203")) j.munkaltatoiTagdij += R(t.sz_ert);
      if (KodKezdete(t.kod, "4301") || KodKezdete(t.kod, "4302")) j.szochoJovairas += t.sz_ert;
      // The code prefixes tested in this loop exclude one another, so an item enters one total at
      // most. Codes beginning with 44 join the credit collected from 4301 and 4302.
      if (KodKezdete(t.kod, "44")) j.szochoJovairas += t.sz_ert;
      if (KodKezdete(t.kod, "3202")) j.onkentesPenztar += R(t.sz_ert);
      if (KodKezdete(t.kod, "3201")) j.onsegelyezoPenztar += R(t.sz_ert);
      if (KodKezdete(t.kod, "3121")) j.euSzolgaltatasi += R(t.sz_ert);
    }
  // A base without its contribution is not certified as one.
  if (j.t.egbiztd == 0) j.t.aegbiztd = 0;
  // The test is made on the finished yearly totals, so a single month without a contribution does
  // not remove the base. A base of 300000 with no pension contribution in the whole year is
  // printed as 0.
  if (j.t.nyugdd == 0) j.t.anyugdd = 0;
  if (j.t.szocado == 0) j.t.TBalap = 0;
  return j;
}

void JarulekIgNyomt(const KilepoAdatok& a, int peldany, bool munkaltatoit) {
  const JarulekAdatok j = JarulekOsszesites(a);
  const Urlap<Lap> igazolas({Igazolas});
  for (int i = 0; i < peldany; ++i) igazolas.Peldany(Lap{a, j, munkaltatoit});
}

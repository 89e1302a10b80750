/*
 * Prints the job-seeker certificate as fixed-width text lines into the open print file. The entry
 * function takes a working copy of the typed fields, replaces empty leave dates, and hands both
 * data sets to a one-page form for each copy. The page function takes company data from the loaded
 * globals, personal and job data from the leaver's record, and items 15 to 20 from the typed
 * fields.
 */
#include "certificates/jobseeker/AllaskeresoIgazolas.h"

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/AdatFajlok.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }
// A line of the numbered items: medium size, back to normal at its end.
void Tetel(const std::string& s) { Ir("     " + NyomtKod6 + s + NyomtKod7); }
// Used inside Tetel as well, where its pair of codes closes before the size is set back.
std::string Felkover(const std::string& s) { return NyomtKod1 + s + NyomtKod2; }

// Holds references only, so both objects must outlive the printing of the page; the caller's local
// copy lives through the whole loop.
struct Lap {
  const KilepoAdatok& a;
  const AllaskeresoMezok& m;
};

void Igazololap(const Lap& l) {
  const Szemely& sz = l.a.szemely;
  const DOLGOZOKtype& d = sz.dolgozo;
  const JVtype& jv = sz.jogviszony;
  const AllaskeresoMezok& m = l.m;
  Ir("");
  Ir("");
  Ir("");
  // The leading code sets normal size, so the page doesn't depend on the size left by earlier
  // output.
  Ir(NyomtKod7 + "                                    Igazolólap");
  Ir("      az álláskeresési járadék és az álláskeresési segély megállapításához");
  Ir("");
  Ir(Felkover("    Munkáltató adatai"));
  Ir("       1. Neve:       " + NyomtathatoSzoveg(PELTArek.nev));
  Ir("       2. Címe:       " + CegCime());
  Ir("       3. Adószáma:   " + PELTArek.adosz);
  Ir("       4. TEÁOR szám: " + CONFIGrek.teaor);
  Ir("");
  Ir(Felkover("    Munkavállaló adatai"));
  Ir("       5. Neve:              " + sz.nev);
  Ir("       6. Születési neve:    " + sz.szuletesiNev);
  Ir("       7. Anyja neve:        " + sz.anyjaNeve);
  Ir("       8. Szül.hely, idő:    " + d.szulhely + "; " + d.szulido);
  Ir("       9. TAJ szám:          " + d.tajszam);
  Ir("      10. Állandó lakóhelye: " + sz.allandoLakcim);
  Ir("      11. Tartózkod. helye:  " + sz.tartozkodasiCim);
  // The line appears only when the identifier is filled in; it has no item number, so the
  // numbering stays the same without it.
  if (!Levag(d.okt_azon).empty()) Ir("         Oktatási azonosító:" + d.okt_azon);
  // Written without a line end, so the code takes up no line of its own. It stays in force over
  // the whole paragraph, whose lines switch only the size, until NyomtKod2 after the last one ends
  // it.
  NyomtatFile.Write(NyomtKod1);
  for (const char* s : {
           "Munkaviszonyra (közalkalmazotti, közszolgálati, kormányzati szolgálati jogviszonyra,  bírósági",
           "és igazságügyi alkalmazotti, ügyészségi szolgálati jogviszonyra,  közfoglalkoztatási jogviszonyra,",
           "biztosított bedolgozói jogviszonyra, nevelőszülői foglalkoztatási jogviszonyra, a szövetkezet",
           "tagjának munkaviszony jellegű jogviszonyára, a fegyveres és rendvédelmi szervek hivatásos,",
           "szerződéses állományú tagjainak szolgálati jogviszonyára; kivéve a nappali tagozatos tanuló,",
           "hallgató iskolaszövetkezeti tagságát), illetve ezen jogviszonyok megszűnésére",
       })
    Ir("     " + NyomtKod6 + s + NyomtKod7);
  Ir("     " + NyomtKod6 + "vonatkozó adatok:" + NyomtKod7 + NyomtKod2);
  Ir("");
  Ir("      12. Munkaköre (FEOR szerinti besorolásban): ");
  Ir("          " + BalraIgazit(sz.munka.munkakor, 30) + " FEOR: " + sz.munka.FEOR);
  Ir("      13. Jogviszony kezdete: " + jv.belep);
  Ir("      14. Jogviszony vége:    " + jv.kilep);
  Ir("");
  Tetel("15. A munkaviszony megszűnésének időpontját megelőző négy naptári negyedév ");
  Tetel("    kezdőnapja ( az időszak kezdete):                                           " + Felkover(m.kezdonap));
  Tetel("16. A munkaviszony megszűnésének időpontját megelőző négy naptári negyedév");
  Tetel("    kezdőnapjától számított négy naptári negyedévben elért  munkaerő-piaci");
  // The field is typed text, so it is turned into a number and formatted again; the printed form
  // doesn't depend on how the operator spaced it.
  Tetel("    járulékalap összege (Ft):                                             " +
        Felkover(SzamFormaz(13, 0, SzamErtek(m.jarAlap)) + " Ft"));
  Tetel("17. A munkaviszony megszűnésének időpontját megelőző négy naptári negyedév");
  Tetel("    kezdő napjától számított négy teljes  naptári  negyedévben  elért azon");
  Tetel("    hónapoknak a száma, amelyekben a munkavállalónak volt  járulék  alapja");
  // The month count may be a fraction, hence the two decimals. The proposal adds monthly shares
  // rounded that way: a month of 30 days with 7 to subtract gives 23 / 30 = 0.77.
  Tetel("    (az érintett hónapok száma):                                          " +
        Felkover(SzamFormaz(16, 2, SzamErtek(m.honapszam))));
  Tetel("18. A munkaviszony fennállása alatt az utolsó, legalább 6 hónapig betöltött munkakör");
  // The job name alone decides: when it is blank, dashes replace the FEOR code too, even if one
  // was typed.
  if (!Levag(m.munkakor6).empty())
    Tetel("    (FEOR szerint):  " + Felkover(BalraIgazit(m.munkakor6, 40)) + "       FEOR: " +
          Felkover(BalraIgazit(m.feor6, 4)));
  else
    Tetel("    megnevezése:     ------------------------------ FEOR: ----");
  Tetel("19. A munkaviszony időtartama alatt igénybe vett 30 napot meghaladó mértékű fizetés nélküli");
  Tetel("    szabadság időtartama: ");
  const char* betuk[3] = {"a", "b", "c"};
  // Start and end dates lie in pairs in one array: a) uses elements 0 and 1, b) 2 and 3, c) 4 and
  // 5. Padding the start to 10 columns keeps the second label aligned.
  for (size_t i = 0; i < 3; ++i)
    Tetel(std::string("    ") + betuk[i] + ") A szabadság kezdete: " +
          Felkover(BalraIgazit(m.szabadsag[2 * i], 10)) + " vége " + Felkover(m.szabadsag[2 * i + 1]));
  for (const char* s : {
           "20. Jelen igazolólapon munkaviszonyként felsorolt jogviszonyokra megszűné-",
           "    sükkor irányadó, szerződésben megállapított alapbér, illetmény, díjazás",
           "    összege (Az adat közlése tájékoztató jellegű, a közösségi koordinációs",
           "    rendeletek alkalmazásához szükséges, az álláskeresési ellátások megállapí-",
           "    tásra való jogosultságot nem befolyásolja.):",
       })
    Tetel(s);
  Tetel("    Az összeg bruttó :                                                    " +
        Felkover(SzamFormaz(12, 0, SzamErtek(m.alapber)) + " Ft"));
  Ir("");
  Ir(KeltSor("    ", l.a.kelte));
  Ir("");
  Ir("");
  // Both signature lines are centred in 40 columns after this indent, so the company name stands
  // under the middle of the rule.
  const std::string behuzas(49, ' ');
  if (MegadottCegnev()) {
    Ir(behuzas + Kozepre("____________________", 40));
    Ir(behuzas + NyomtathatoIgazitva(Levag(CONFIGrek.cegnev), 40, Kozepre));
  } else {
    Ir("                                                              cégszerű aláírás");
  }
}

}  // namespace

void AllaskeresesiIgNyomt(const KilepoAdatok& a, const AllaskeresoMezok& mezok, int peldany) {
  // The caller's fields are constant, and the placeholder below is for paper only, so the change
  // is made on a copy.
  AllaskeresoMezok m = mezok;
  // An unfilled date becomes a ten-character placeholder, as wide as a yyyy.mm.dd date, so the row
  // keeps its layout.
  for (std::string& d : m.szabadsag)
    if (d == kUresDatum) d = "    --    ";
  const Urlap<Lap> igazololap({Igazololap});
  // Each copy is printed from the same prepared data; a count of zero or less prints nothing.
  for (int i = 0; i < peldany; ++i) igazololap.Peldany(Lap{a, m});
}

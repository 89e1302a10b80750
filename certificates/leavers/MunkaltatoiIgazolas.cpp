/*
 * Prints the employer's certificate with a framed table of the leaver's debts, spread over as many
 * pages as the debts need. MunkaltatoiNyomt selects the debts once and passes them with the
 * sick-leave days to Igazolas, which writes a page. There Fej and TablaFej open each page,
 * Tartozas fills one slot per debt, and the statements and signatures follow the table on the last
 * page. A slot has the same height whether filled or empty, and the column widths are shared by
 * all rows, so changes to either must be made together.
 */
#include "certificates/leavers/MunkaltatoiIgazolas.h"

#include <optional>
#include <string>
#include <vector>

#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/AdatFajlok.h"
#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/codes/Kodtablak.h"

namespace {


void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

// The debt table: the decision, the debt (its kind, what remains, the instalment) and the
// beneficiary; the debt's head spans its three columns.
const Oszlopok kFej{22, 57, 28};
// These three columns and the two rules between them fill the middle column of the head: 16 + 14 +
// 25 + 2 = 57. A changed width has to be carried over to kFej and kSor.
const Oszlopok kTartozas{16, 14, 25};
const Oszlopok kSor{22, 16, 14, 25, 28};

struct Lap {
  const KilepoAdatok& a;
  const std::vector<TKtype>& tartozasok;
  int32_t betegszabadsag;
};

// The two spaces count in the column width, so a text is cut or padded to two less: 20 characters
// for a column of 22, 26 for one of 28.
std::string Cella(const std::string& s) { return " " + s + " "; }

// Where the money goes: the account, or without one the postal address.
std::string Utalas(const TKtype& r) {
  // One digit anywhere is enough to count as an account; a field left with only spaces or
  // separators falls through to the address.
  if (r.banksz.find_first_of("0123456789") != std::string::npos) return SzamlaszamKiirva(r.banksz);
  // With a postcode of four characters the parts make 4 + 1 + 21 = 26, the width Tartozas cuts the
  // cell to.
  return r.kirsz + " " + r.kcim.substr(0, 21);
}

// The table's head and an empty framed row are the same on every page: made once.
const std::vector<std::string>& TablaFejSorai() {
  static const std::vector<std::string> sorok = [] {
    using namespace doboz;
    std::vector<std::string> v;
    // This frame hands its lines to the vector instead of the print file, so building the head
    // prints nothing.
    const Keret k("", false, [&v](const std::string& s) { v.push_back(s); });
    k.Vonal(nullptr, &kFej);
    k.Sor(kFej, {"      A határozat     ", "                      A tartozás                         ",
                 "    A jogosult neve és      "});
    // The debt's head is ruled off from its columns; the decision and the beneficiary go on.
    const Keret belso("", true);
    // This line is put together by hand because only its middle part is a horizontal rule; the
    // outer cells carry text at the same height.
    v.push_back(std::string(1, kFuggoleges) + "       száma  és      " + kBalT +
                belso.VonalSzoveg(nullptr, &kTartozas) + kJobbT + "     az átutalás címe       " + kFuggoleges);
    k.Sor(kSor, {"        kiadója       ", "     Jogcíme    ", "  Hátralékos  ", "     Havi részlete       ",
                 "    vagy bankszámlaszám     "});
    k.Sor(kSor, {"", "", "    összege   ", "       Ft vagy %         ", ""});
    k.Vonal(&kSor, &kSor);
    return v;
  }();
  return sorok;
}
const std::string& UresSor() {
  static const std::string s = Keret("").SorSzoveg(kSor, {});
  return s;
}

void TablaFej() {
  for (const std::string& s : TablaFejSorai()) Ir(s);
}

// Writes three lines: two with data and one empty. UresHely must write the same number, or the
// table's height would change with the count of debts.
void Tartozas(const Keret& k, const TKtype& r) {
  k.Sor(kSor, {Cella(BalraIgazit(r.hatsz, 20)), Cella(BalraIgazitVag(KodtablaTetel(TartozasFajtaTabla(), r.fajta), 14)),
               Cella(SzamFormaz(12, 0, r.hatra)), " " + ReszletSzoveg(r), Cella(NyomtathatoIgazitva(r.kedvn, 26, BalraIgazitVag))});
  k.Sor(kSor, {Cella(BalraIgazitVag(r.megj, 20)), "", "", "", Cella(BalraIgazitVag(Utalas(r), 26))});
  Ir(UresSor());
}

void UresHely() {
  for (int i = 0; i < 3; ++i) Ir(UresSor());
}

void Fej(const Lap& l, int oldal) {
  const Szemely& sz = l.a.szemely;
  const std::string beh(45, ' ');
  Ir(NyomtKod7 + "Oldal: " + JobbraIgazit(std::to_string(oldal), 2) + NyomtKod1 +
     "                                    Munkáltató adatai " + NyomtKod2);
  Ir("");
  Ir(beh + "Neve:      " + NyomtathatoSzoveg(PELTArek.nev));
  Ir(beh + "Címe:      " + CegCime());
  Ir(beh + "Adószám:   " + PELTArek.adosz);
  Ir(beh + "Ügyintéző: ");
  Ir(beh + "Telefon:   ");
  Ir("");
  Ir(NyomtKod1 + "                Munkáltatói igazolás a munkaviszony megszűnésekor" + NyomtKod2);
  Ir("");
  for (const std::string& s : DolgozoSorok(sz, true)) Ir(s);
  if (!Levag(sz.dolgozo.okt_azon).empty()) Ir("         Oktatási azonosító:" + sz.dolgozo.okt_azon);
  Ir("Munkaköre (FEOR) : (" + Levag(sz.munka.FEOR) + ") " + sz.munka.munkakor);
  Ir("Munkaviszony időtartama: " + sz.jogviszony.belep + " - " + sz.jogviszony.kilep +
     "  Heti munkaidő: " + AltalanosSzam(Kerekit(2, sz.munka.hetiora)) + " óra");
  // Both statements are printed: the one that applies is underlined by hand.
  Ir("* A munkavállaló munkabéréből jogerős határozat vagy jogszabály");
  Ir("  alapján levonandó tartozás nem áll fenn");
  Ir("");
  Ir("* A munkavállaló munkabérét terhelő tartozások:");
  NyomtatFile.Betumeret(8);
  Ir(" ");
}

void Igazolas(const Lap& l) {
  const Keret k("");
  int oldal = 1;
  Fej(l, oldal);
  TablaFej();
  size_t helyek = 0;
  for (const TKtype& r : l.tartozasok) {
    // A full page goes on to the next only for a debt still to list.
    if (helyek == kTartozasHelyek) {
      // The frame is closed before the page ends, and the next page draws its own head. Seven
      // debts give six on the first page and one on the second; exactly six stay on one page.
      k.Vonal(&kSor, nullptr);
      Ir("Vége az oldalnak. Folytatás a következőn.");
      UrlapLapVege();
      Fej(l, ++oldal);
      TablaFej();
      helyek = 0;
    }
    Tartozas(k, r);
    ++helyek;
  }
  // The remaining slots are filled with empty rows, so the text below the table starts at the same
  // height on the last page. Without debts all six slots are printed empty.
  for (; helyek < kTartozasHelyek; ++helyek) UresHely();
  k.Vonal(&kSor, nullptr);
  Ir("");
  Ir(NyomtKod7 + "Tárgyévben igénybevett betegszabadság orvosi igazolással: " + std::to_string(l.betegszabadsag) +
     " nap");
  Ir("");

  const Szemely& sz = l.a.szemely;
  const std::optional<NYPtype> p = KotelezoPenztar(l.a.penztarak, sz.dolgozo.ssz, sz.jogviszony.kilep);
  Ir("Magánnyugdíjpénztár neve   : " + (p ? NyomtathatoSzoveg(p->kod + " " + p->nev) : std::string("----")));
  Ir("Magánnyugdíjp. nyilv.szám  : " + (p ? p->nysz : std::string()));
  Ir("Magánnyugdíjp. belépés kelt: " + (p ? p->kezd : std::string()));
  Ir("");
  Ir("Önkéntes nyugdíjpénztári tagsága _____________________________________________");
  Ir("* Az adatlap és a munkanélküli járadék megállapításához szükséges");
  Ir("  igazolás mellékelve");
  Ir("");
  Ir(KeltSor("    ", l.a.kelte));
  Ir("");
  Ir("    Átvettem:");
  Ir("                                     P.H.");
  Ir("");
  if (MegadottCegnev()) {
    Ir("   _________________________                                     __________________");
    Ir("    A magánszemély aláírása                                     " + NyomtathatoIgazitva(CONFIGrek.cegnev, 20, Kozepre));
    Ir("");
  } else {
    Ir("   .........................                    .......................");
    Ir("     munkavállaló aláírása                        munkáltató aláírása");
  }
  Ir("A csillaggal jelölt sorokban a megfelelő aláhúzandó");
}

}  // namespace

std::vector<TKtype> IgazoltTartozasok(const KilepoAdatok& a) {
  std::vector<TKtype> v;
  // The loaded deductions are filtered by employee number as well, and their order is kept.
  for (const TKtype& r : a.letiltasok)
    if (r.ssz == a.szemely.dolgozo.ssz && IgazolandoTartozas(r)) v.push_back(r);
  return v;
}

std::string ReszletSzoveg(const TKtype& r) {
  // Both openings are 13 characters long, so the amount stands in the same place in either form.
  // With the 7 digits, " Ft " and the leading space added in Tartozas the text fills the column:
  // 13 + 7 + 4 + 1 = 25.
  const std::string szazalek = r.hszaz != 0 ? SzamFormaz(5, 1, r.hszaz) + "%, min. " : " Fix összegű ";
  return szazalek + SzamFormaz(7, 0, r.hmin) + " Ft ";
}

void MunkaltatoiNyomt(const KilepoAdatok& a, int peldany) {
  const std::vector<TKtype> tartozasok = IgazoltTartozasok(a);
  const Urlap<Lap> igazolas({Igazolas});
  for (int i = 0; i < peldany; ++i) igazolas.Peldany(Lap{a, tartozasok, BetegszabadsagNapjai(a)});
}

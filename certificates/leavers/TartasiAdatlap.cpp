/*
 * Prints the data sheet of a leaver's maintenance obligations, one block of lines for each.
 * TartasiKotNyomt selects the obligations once and gives the same list to the page function
 * Adatlap for every copy. Adatlap counts lines as it goes and repeats the head on a new page when
 * the count passes the configured maximum. The legal notice, date and signature come once, after
 * the last block, and the sheet is complete even with an empty list.
 */
#include "certificates/leavers/TartasiAdatlap.h"

#include <string>
#include <vector>

#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"

namespace {

// The lines the head takes, and each obligation's block.
constexpr int kFejSorok = 22;
// Must equal the lines Blokk writes, the two empty ones included, because Adatlap counts with this
// figure and does not measure the output.
constexpr int kBlokkSorok = 12;

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

struct Lap {
  const KilepoAdatok& a;
  const std::vector<TKtype>& kotelezettsegek;
};

// A count in words: the amount in words without its currency.
std::string DarabSzoval(size_t n) {
  // Written out, no count is still a word.
  if (n == 0) return "Nulla";
  // The currency is removed only when the text ends with it. The length is compared first because
  // the subtraction is unsigned and would wrap on a shorter text.
  std::string s = BetuvelIras(static_cast<double>(n));
  const std::string penznem = " Forint";
  if (s.size() >= penznem.size() && s.compare(s.size() - penznem.size(), penznem.size(), penznem) == 0)
    s.erase(s.size() - penznem.size());
  return s;
}

// The count in the head is that of the whole list, not of the page, so it reads the same on
// continuation pages.
void Fej(const Lap& l) {
  const size_t n = l.kotelezettsegek.size();
  NyomtatFile.Write(NyomtKod6);
  FejlecIras();
  Ir("                                ADATLAP");
  Ir("     A BÍRÓSÁGI VÉGZÉSSEL MEGHATÁROZOTT TARTÁSI KÖTELEZETTSÉGEKRŐL");
  Ir("     (A nyomtatványt abban az esetben is ki kell tölteni a munka-");
  Ir("       nélküli kérésére, ha tartási kötelezettség nem áll fenn)");
  Ir("");
  Ir(NyomtKod1 + "1. Munkáltató adatai" + NyomtKod2);
  Ir("Neve:    " + NyomtathatoSzoveg(PELTArek.nev));
  Ir("Címe:    " + CegCime());
  Ir("");
  Ir(NyomtKod1 + "2. A dolgozó adatai" + NyomtKod2);
  for (const std::string& s : DolgozoSorok(l.a.szemely, false)) Ir(s);
  Ir("Összes tartási kötelezettség(db): " + std::to_string(n) + " azaz " + DarabSzoval(n) + " darab");
  Ir("");
  Ir("          Bírósági végzéssel meghatározott tartási kötelezettségek");
  Ir("");
}

// An amount of the block: blank when nothing was set.
std::string TartasiOsszeg(double x) { return SzamFormazNulla(12, 0, x); }

void Blokk(const TKtype& eredeti, size_t n) {
  // The deduction's texts are typed data: they print as typed.
  TKtype r = eredeti;
  // The fields are converted in place, so this works on a copy; the list itself is used again for
  // the next copy of the sheet.
  NyomtathatoMezok(r);
  Ir(std::to_string(n) + ". Határozatszám: " + BalraIgazit(r.hatsz, 20) + " Határozat kiadója: " + r.megj);
  Ir("A megítélt teljes összeg:  " + TartasiOsszeg(r.ossz) + " Ft");
  // Unlike the other amounts of the block, the minimum is printed as a number even when it is 0.
  Ir("Havi minimum összeg :      " + SzamFormaz(12, 0, r.hmin) + " Ft");
  Ir("Százalékérték:             " + TartasiOsszeg(r.hszaz) + " %");
  Ir("Fizetési hátralék összege: " + TartasiOsszeg(r.hatra) + " Ft");
  Ir("");
  Ir("Kedvezményezett neve:      " + r.kedvn);
  Ir("Címe:                      " + r.kirsz + " " + r.kcim);
  Ir("Bankszámla száma:          " + SzamlaszamKiirva(r.banksz));
  Ir("Számlavezető bank neve:    " + r.bankn);
  Ir("Számlavezető fiók címe:    " + r.birsz + " " + r.bcim);
  Ir("");
}

void Adatlap(const Lap& l) {
  Ir("");
  Fej(l);
  int sorok = kFejSorok;
  size_t n = 0;
  for (const TKtype& r : l.kotelezettsegek) {
    // A page goes on to the next only for an obligation still to list.
    if (n > 0 && sorok > NYCONFrek.Maxsor) {
      Ir("Vége az oldalnak. Folytatás a következőn.");
      UrlapLapVege();
      Fej(l);
      // Only the line count starts again on a new page; n runs on, so the obligations are numbered
      // through the whole sheet. The test for n > 0 keeps the first one on the first page whatever
      // the maximum is.
      sorok = kFejSorok;
    }
    Blokk(r, ++n);
    sorok += kBlokkSorok;
  }
  Ir(NyomtKod3 +
     "Felhívjuk figyelmét az 1991.évi IV.tv. 38.§(1)bekezdésére, amely a visszafizetési és megtérítési kötelezettséggel");
  Ir("kapcsolatban kimondja, hogy a foglalkoztató köteles megtéríteni a jogalap nélkül kifizetett ellátást, ha annak");
  Ir("kifizetése a bejelentési, nyilvántartási, adatszolgáltatási kötelezettség elmulasztásának vagy valótlan adatszolgál-");
  Ir("tatásnak következménye és az ellátás a 37.§ alapján visszakövetelni nem lehet." + NyomtKod4);
  Ir(NyomtKod7);
  Ir(KeltSor("    ", l.a.kelte));
  Ir("");
  Ir("");
  Ir("");
  if (MegadottCegnev()) {
    Ir("                                                                 __________________");
    Ir(std::string(64, ' ') + NyomtathatoIgazitva(CONFIGrek.cegnev, 20, Kozepre));
  } else {
    Ir("                                                          Kifizető");
  }
}

}  // namespace

std::vector<TKtype> TartasiKotelezettsegek(const KilepoAdatok& a, bool csakGyerektartas) {
  std::vector<TKtype> v;
  // Kind 0 is child maintenance. With csakGyerektartas off the kind is not looked at, and the
  // employee number and IgazolandoTartozas alone decide.
  for (const TKtype& r : a.letiltasok)
    if (r.ssz == a.szemely.dolgozo.ssz && (r.fajta == 0 || !csakGyerektartas) && IgazolandoTartozas(r))
      v.push_back(r);
  return v;
}

void TartasiKotNyomt(const KilepoAdatok& a, int peldany, bool csakGyerektartas) {
  const std::vector<TKtype> kotelezettsegek = TartasiKotelezettsegek(a, csakGyerektartas);
  const Urlap<Lap> adatlap({Adatlap});
  for (int i = 0; i < peldany; ++i) adatlap.Peldany(Lap{a, kotelezettsegek});
}

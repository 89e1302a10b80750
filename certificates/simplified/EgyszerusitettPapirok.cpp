/*
 * Writes the payment list, the certificate and the contract of one payment line by line into
 * NyomtatFile, so the caller must have a print job open. The list and the certificate share the
 * body PapirKifizetes; the contract has its own text but uses the same employer, employee and
 * signature blocks. Each paper first asks EgyszerusitettNapok for the day count and returns false
 * before writing a line when there is none. The employer's data comes from the global PELTArek,
 * which has to be loaded beforehand, while the person and the amounts come from the argument.
 * EgyszerusitettLevonasok collects the deductions separately, and its result is handed to the
 * list.
 */
#include "certificates/simplified/EgyszerusitettPapirok.h"

#include "certificates/common/KilepoAdatok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/EgyszerusitettFajtak.h"
#include "ui/Messages.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }
std::string Felkover(const std::string& s) { return NyomtKod1 + s + NyomtKod2; }
void PapirVonal() { Ir("    " + KarakterIsmetles(static_cast<unsigned char>(doboz::kVizszintes), 74)); }

void Munkaltato() {
  Ir(Felkover("    Munkáltató  neve, megnevezése:     " + NyomtathatoSzoveg(PELTArek.nev)));
  Ir("       székhelye, lakóhelye:           " + Felkover(NyomtathatoSzoveg(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos)) + " "));
  Ir(std::string(39, ' ') + Felkover(NyomtathatoSzoveg(PELTArek.cim)));
  Ir("       adószáma:                       " + Felkover(PELTArek.adosz));
  Ir("");
}

// With `szerzodes` the two identifier labels get an asterisk that points to the first footnote of
// the contract. Both variants of a label have the same width, so the values stay in their column.
void Munkavallalo(const Szemely& sz, bool szerzodes) {
  const DOLGOZOKtype& d = sz.dolgozo;
  Ir(Felkover("    Munkavállaló  neve:                " + sz.nev));
  Ir("      születési neve:                  " + Felkover(sz.szuletesiNev));
  Ir("      születési helye, ideje:          " + Felkover(d.szulhely + " " + d.szulido));
  Ir("      anyja születési neve:            " + Felkover(sz.anyjaNeve));
  Ir("      lakóhelye:                       " + Felkover(sz.allandoLakcim));
  Ir(std::string(szerzodes ? "      TAJ-száma: *                     " : "      TAJ-száma:                       ") +
     Felkover(d.tajszam));
  Ir(std::string(szerzodes ? "      adóazonosító jele: *             " : "      adóazonosító jele:               ") +
     Felkover(d.adoazon));
  Ir("");
}

std::string Munkahely(const Szemely& sz) { return Levag(sz.munka.mhnev).substr(0, 30); }

// The flag decides whose name stands under the left line: the list and the certificate put the
// employer there, the contract the employee.
void Alairas(bool munkaltatoElol) {
  Ir("             _____________________          _____________________");
  Ir(munkaltatoElol ? "                  munkáltató                    munkavállaló"
                    : "                 munkavállaló                    munkáltató");
  Ir("");
}

// The pointer selects the paper: null gives the certificate, a list gives the payment list. An
// empty list is still a payment list, only without the deduction block.
bool PapirKifizetes(const EgyszerusitettKifizetes& k, const std::vector<EgyszerusitettLevonas>* levonasok) {
  // Must come before FejlecIras, so that a wrong period leaves nothing in the print job.
  const std::optional<int> napok = EgyszerusitettNapok(k.eredmeny);
  if (!napok) return false;
  const BJtype& r = k.eredmeny;
  const Szemely& sz = k.szemely;
  const double ora = sz.munka.napiora;
  FejlecIras();
  Ir("");
  Ir("");
  if (levonasok)
    Ir(Felkover(Kozepre("EGYSZERŰSÍTETT FOGLALKOZTATÁS KIFIZETÉSI JEGYZÉK", 80)));
  else
    Ir(NyomtKod8 + Kozepre("EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA", 42) + NyomtKod9);
  Ir("");
  Ir("");
  Ir(Felkover("    Egyszerűsített munka jellege:      " + EgyszerusitettFajtaNev(r.efjell)));
  PapirVonal();
  Munkaltato();
  Munkavallalo(sz, false);
  Ir("    Munkavégzési hely:                 " + Felkover(Munkahely(sz)));
  Ir("");
  PapirVonal();
  Ir(Felkover("            Dátum    Ledolg.óra Kifizetés összege Megfizetett közteher"));
  PapirVonal();
  // The daily shares are rounded in print only: the total states the record's amounts.
  std::string nap = sz.jogviszony.belep;
  // The number of rows comes from the payment's day numbers, but the dates start at the entry date
  // of the relationship, so both must describe the same engagement. Every calendar day gets an
  // equal share: 10000 Ft over 3 days shows 3333 on each row, while the total row still shows
  // 10000 and not 9999.
  for (int i = 0; i < *napok; ++i, nap = DatumNovel(nap, 1))
    Ir(std::string(10, ' ') + nap + std::string(6, ' ') + SzamFormaz(0, 0, ora) + std::string(5, ' ') +
       SzamFormaz(12, 0, r.kifizj / *napok) + " Ft          " + SzamFormaz(6, 0, r.kozteher / *napok) + " Ft");
  PapirVonal();
  Ir(Felkover("    Összesen: " + SzamFormaz(2, 0, *napok) + " nap     " + SzamFormaz(2, 0, *napok * ora) +
              std::string(5, ' ') + SzamFormaz(12, 0, r.kifizj) + " Ft          " + SzamFormaz(6, 0, r.kozteher) +
              " Ft"));
  Ir("");
  // The null test has to come first, because the certificate passes no list to look into.
  if (levonasok && !levonasok->empty()) {
    Ir(Felkover("    Tartási kötelezettségek / Letiltások"));
    PapirVonal();
    for (const EgyszerusitettLevonas& l : *levonasok)
      Ir("    " + BalraIgazitVag(Levag(l.hatsz) + " " + l.kedvezmenyezett, 58) + " -" + SzamFormaz(11, 0, l.osszeg) +
         " Ft");
    PapirVonal();
    // The payable amount is taken from the payment record, not from adding up the rows above:
    // kifizj 20000 with egyeble 5000 gives 15000.
    Ir(Felkover("    Kifizetendő:" + std::string(35, ' ') + SzamFormaz(12, 0, r.kifizj - r.egyeble) + " Ft"));
  }
  Ir("");
  if (!levonasok) Ir("");
  Alairas(true);
  UrlapLapVege();
  return true;
}

}  // namespace

// Both end days count: 5 to 7 gives 3 days, and 5 to 5 gives 1.
std::optional<int> EgyszerusitettNapok(const BJtype& r) {
  const int kezd = static_cast<int>(SzamErtek(SzamTisztit(r.efkezd)));
  const int vege = static_cast<int>(SzamErtek(SzamTisztit(r.efvege)));
  // Refusing these periods guarantees a result of at least 1, which is why the papers can divide
  // by it without a test of their own.
  if (kezd < 1 || vege < kezd) {
    ui::ShowMessage("Hibás a foglalkoztatás időszaka (" + r.efkezd + " - " + r.efvege +
                    ")! A kifizetést javítsa a bérszámfejtésben.");
    return std::nullopt;
  }
  return vege - kezd + 1;
}

// Filters the movements by person, month and processing year, then narrows them to the
// relationship and the payment. The order of the file is kept.
std::vector<EgyszerusitettLevonas> EgyszerusitettLevonasok(const BJtype& r, int honap) {
  std::vector<EgyszerusitettLevonas> v;
  const std::string mozgas = FrissHelyiMasolat(CegFajl("TARTKOTMOZG.DTA"));
  if (!FajlLetezik(mozgas)) return v;
  // Without the register the deductions are still listed, only their beneficiaries stay blank.
  const std::string register_ = CegFajl("TARTASIKOT.DTA");
  const std::vector<TKtype> letiltasok =
      FajlLetezik(register_) ? ReadAllRecords<TKtype>(register_) : std::vector<TKtype>{};
  const int ev = static_cast<int>(SzamErtek(AdatEv));
  for (const TKMtype& m : ReadAllRecords<TKMtype>(mozgas)) {
    if (m.ssz != r.ssz || m.ho != honap || m.ev != ev) continue;
    // A zero in the movement matches any relationship, and the next line treats hanyadik the same
    // way. For a payment with jvssz 2, movements with 2 or 0 are kept and one with 1 is skipped.
    if (m.jvssz != r.jvssz && m.jvssz != 0) continue;
    if (m.hanyadik != r.hanyadik && m.hanyadik != 0) continue;
    EgyszerusitettLevonas l{m.hatsz, "", m.osszeg};
    // The first register entry with the same hatsz and ssz supplies the name; later duplicates are
    // not looked at.
    for (const TKtype& t : letiltasok)
      if (t.hatsz == m.hatsz && t.ssz == m.ssz) {
        l.kedvezmenyezett = t.kedvn;
        break;
      }
    v.push_back(std::move(l));
  }
  return v;
}

bool EgyszKifizetesiJegyzek(const EgyszerusitettKifizetes& k, const std::vector<EgyszerusitettLevonas>& levonasok) {
  return PapirKifizetes(k, &levonasok);
}

bool EgyszIgazolas(const EgyszerusitettKifizetes& k) { return PapirKifizetes(k, nullptr); }

bool EgyszMunkaszerzodes(const EgyszerusitettKifizetes& k, const std::string& kelte) {
  const std::optional<int> napok = EgyszerusitettNapok(k.eredmeny);
  if (!napok) return false;
  const Szemely& sz = k.szemely;
  const double ora = sz.munka.napiora;
  Ir("");
  Ir("");
  Ir(NyomtKod8 + Kozepre("EGYSZERŰSÍTETT MUNKASZERZŐDÉS", 42) + NyomtKod9);
  Ir("");
  Ir("");
  Munkaltato();
  Munkavallalo(sz, true);
  Ir("    Egyszerűsített munka jellege:      " + Felkover(EgyszerusitettFajtaNev(k.eredmeny.efjell)));
  Ir("    Munkakör:                          " + Felkover(sz.munka.munkakor));
  Ir("    Munkaviszony kezdete:              " + Felkover(sz.jogviszony.belep));
  Ir("    Munkaviszony vége:                 " + Felkover(sz.jogviszony.kilep));
  Ir("    Alkalmi munka esetén a ledolgozott");
  Ir("    munkaórák száma/nap (naponként):** " + Felkover(SzamFormaz(4, 1, ora)) + " óra/nap");
  Ir("    Rendes munkaidő:                   " + Felkover(SzamFormaz(4, 1, ora)) + " óra/nap");
  // The daily wage is derived from the paid amount: 30000 over 3 days is stated as 10000 a day.
  Ir("    Személyi alapbér (bruttó):         " + Felkover(SzamTagol(0, '\'', k.eredmeny.kifizj / *napok)) + "Ft/nap");
  Ir("    Munkavégzési hely: ***             " + Felkover(Munkahely(sz)));
  Ir("");
  // The month stands at position 5 and the day at position 8, so "2024.03.15" gives month 3 and
  // day 15. The std::min keeps a shorter text from making substr throw; the missing part is then
  // empty.
  const int ho = static_cast<int>(SzamErtek(kelte.substr(std::min<size_t>(5, kelte.size()), 2)));
  Ir("    Kelt: " + NyomtathatoSzoveg(PELTArek.varos) + ", " + kelte.substr(0, 4) + " év " + HonapNev(ho) + " hó " +
     kelte.substr(std::min<size_t>(8, kelte.size()), 2) + ".nap");
  Ir("");
  Ir("");
  Alairas(false);
  // NyomtKod3 stays in force over all the footnotes and is closed by NyomtKod4 at the end of the
  // last one, so these lines belong together.
  Ir(NyomtKod3 + "  * Legkésőbb a bejelentési kötelezettség teljesítésekor kell kitölteni.");
  Ir("  ** Legkésőbb a munkaviszony megszűnésekor kell kitölteni.");
  Ir("  *** A munkáltató székhelyét, telephelyét, illetve, ha a tényleges munkavégzés telephelyen kívül történik, "
     "ennek címét,");
  Ir("  cím hiányában más megjelölését (pl. építés alatt álló út helyrajzi száma, kilométer szelvénye, dűlő "
     "megnevezése) kell feltüntetni." +
     NyomtKod4);
  UrlapLapVege();
  return true;
}

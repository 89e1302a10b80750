/*
 * Lists the year's employment relationships and prints the entry papers of the selected ones.
 * BelepoLista gives each row the record number and two identifiers; BelepoNyomtatas reads that
 * record again, checks the identifiers, gathers the person's data in a BelepoAdat and passes it to
 * the paper functions here and to the four tax declarations. Evfajlok supplies the records one at
 * a time. The job entry and the leave entitlement are worked out in shared record buffers such as
 * JOGVISZrek and DOLGSZABrek, so their results are taken out before the next look-up.
 */
#include "certificates/entrants/BelepoPapirok.h"

#include "certificates/entrants/AdoeloNyilatkozatok.h"

#include <optional>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "certificates/common/TorzsKereso.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payroll/NyersRekordok.h"
#include "ui/Messages.h"

// Optional source of the town printed as the place of issue. While it is unset, BelepoNyomtatas
// passes an empty text on and KiallitasHelye takes the employer's town.
std::function<std::string()> BevallasiSzekhelyVaros;

namespace {

constexpr const char* kNincsDolgozo = "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

void PapirSor(const std::string& s = std::string()) { NyomtatFile.WriteLn(s); }

// The widest line of the papers; a longer value (a long name or address) goes on under itself
// rather than off the paper's edge.
constexpr size_t kSzelesseg = 82;

// Prints a label with its value, wrapped to what the label leaves of the width: a 29-character
// label leaves 53. The label must be shorter than kSzelesseg, because the subtraction is unsigned.
// An empty value still prints the label, as Tordeles returns at least one piece.
void ErtekSor(const std::string& cimke, const std::string& ertek) {
  std::string eleje = cimke;
  for (const std::string& darab : Tordeles(ertek, kSzelesseg - cimke.size())) {
    PapirSor(eleje + darab);
    // Later pieces get spaces of the label's length, so they stand under the first one.
    eleje = std::string(cimke.size(), ' ');
  }
}

// A page's head: the page header, then the employer's name, address and tax number between empty
// lines.
void MunkaltatoFej(const PELTAtype& c) {
  FejlecIras();
  PapirSor();
  PapirSor();
  PapirSor("    A munkáltató neve: " + Levag(c.nev));
  PapirSor("                 címe: " + Levag(c.irsz) + " " + Levag(c.varos) + " " + Levag(c.cim));
  PapirSor("             adószáma: " + Levag(c.adosz));
  PapirSor();
}

// Names, addresses and places go through ErtekSor because they can outgrow the line; the
// identifiers and the birth date are printed directly, without wrapping.
void BelepoAzonositas(const Szemely& sz) {
  const DOLGOZOKtype& d = sz.dolgozo;
  ErtekSor("    A foglalkoztatott neve : ", sz.nev);
  PapirSor("         adóazonosító jele : " + d.adoazon);
  ErtekSor("            születési neve : ", Levag(d.vez_nev3) + " " + d.ker_nev3);
  ErtekSor("            állandó lakása : ", sz.allandoLakcim);
  PapirSor("                 TAJ száma : " + d.tajszam);
  PapirSor("           születési ideje : " + d.szulido);
  ErtekSor("           születési helye : ", d.szulhely);
  ErtekSor("      anyja születési neve : ", Levag(d.avez_nev) + " " + Levag(d.aker_nev));
}

void BelepoMunkaSorok(const Szemely& sz) {
  std::string jelleg = JellegSzoveg(sz.jogviszony.jelleg);
  // Keeps the text before the first bracket. Without a bracket `find` returns npos, and substr
  // then keeps the whole text.
  jelleg = jelleg.substr(0, jelleg.find('('));
  PapirSor("    Foglalkoztatás jellege : " + jelleg);
  ErtekSor("    Munkaköre (FEOR)       : ", "(" + BalraIgazit(sz.munka.FEOR, 8) + ") " + sz.munka.munkakor);
  ErtekSor("    A foglalkoztatás helye : ", sz.munka.mhnev + " (" + sz.munka.mhirsz + ")");
  PapirSor();
  PapirSor("    A munkaviszony kezdete : " + sz.jogviszony.belep);
}

void Alairas(const BelepoKozos& k) {
  PapirSor(BalraIgazit("    Kelt: " + k.kiallitasHelye + ", " + k.kelt, 69));
  PapirSor();
  PapirSor("    _____________________                         ______________________________");
  PapirSor("    munkavállaló aláírása             PH.         munkáltató (cégszerű) aláírása");
}

void LapVege() { NyomtatFile.Lapdobas(NyomtKod7); }

// A membership is listed when it is in force on the issue date; dates compare as texts.
bool ErvenyesKeltkor(const PenztarTagsag& t, const std::string& kelt) {
  // Both ends are inclusive: a membership starting or ending on the issue date itself still
  // counts. The text comparison works for dates written year first with fixed widths, such as
  // 2024.03.15. The DatumUres test keeps memberships without an end, since a blank date would sort
  // before the issue date.
  return t.kezd <= kelt && (DatumUres(t.vege) || t.vege >= kelt);
}

std::string BelepoNapok(int n) { return JobbraIgazit(std::to_string(n), 3); }
// Kerekit comes before the cast, because the cast alone drops the fraction and would print 22.9 as
// 22.
std::string EgeszNapok(double x) { return JobbraIgazit(std::to_string(static_cast<long long>(Kerekit(0, x))), 3); }

// The table has two layouts. When the base and child days add up to `jaro`, as with 25 + 2 = 27,
// one column is enough. When they differ, say `jaro` is 13.5, the yearly amounts move into a
// second column and a row with the proportionate days appears in the first.
void SzabadsagTabla(const SzabadsagJogcimek& s) {
  const bool aranyos = s.alap + s.gyermek != s.jaro;
  const std::string oszlop = aranyos ? "            " : " ";
  const std::string vonal = "    " + std::string(aranyos ? 44 : 33, doboz::kVizszintes);
  PapirSor(aranyos ? "    Jogcím                   Szab.nap  Éves alap" : "    Jogcím                   Szab.nap");
  PapirSor(vonal);
  PapirSor("    Áthozat                 : " + BelepoNapok(s.athozat) + " nap");
  // `alap` holds the base leave and the age supplement together. It is split for printing into a
  // fixed 20 and the rest, so 25 shows as 20 and 5.
  PapirSor("    Éves alapszabadság      :" + oszlop + BelepoNapok(20) + " nap");
  PapirSor("    Életkor alapján járó sz.:" + oszlop + BelepoNapok(s.alap - 20) + " nap");
  PapirSor("    Gyermek utáni szabadság :" + oszlop + BelepoNapok(s.gyermek) + " nap");
  if (aranyos) PapirSor("    Arányosan járó szabadság: " + EgeszNapok(s.jaro) + " nap");
  PapirSor("    Pótszabadság            : " + BelepoNapok(s.potszabadsag) + " nap");
  PapirSor(vonal);
  // The sum takes `jaro` and leaves out `alap` and `gyermek`, which are its yearly components and
  // would be counted twice. With 3 days carried over, no extra days and `jaro` 27 the total is 30.
  PapirSor(NyomtKod1 + "    Összesen                : " + EgeszNapok(s.athozat + s.potszabadsag + s.jaro) + " nap" +
      NyomtKod2);
}

}  // namespace

// Splits a text into pieces of at most `hely` characters, at spaces where possible. "alma korte
// szilva" with 10 gives "alma korte" and "szilva"; with 9 it gives "alma", "korte" and "szilva".
std::vector<std::string> Tordeles(std::string ertek, size_t hely) {
  std::vector<std::string> v;
  // With `hely` 0 the text is returned whole; otherwise the loop could cut off nothing and never
  // end. An overhang made only of blanks is not worth a new line, so such a text stays in one
  // piece.
  while (hely > 0 && ertek.size() > hely && !JobbLevag(ertek.substr(hely)).empty()) {
    // The search includes position `hely` itself, so a word that ends exactly at the limit is kept
    // on the line.
    size_t vag = ertek.rfind(' ', hely);
    // Without a usable space the word is cut at the limit. A space at position 0 does not count,
    // as cutting there would yield an empty piece.
    if (vag == std::string::npos || vag == 0) vag = hely;
    v.push_back(JobbLevag(ertek.substr(0, vag)));
    // The spaces at the break are skipped, so the next piece starts with a letter under the first
    // one.
    const size_t tovabb = ertek.find_first_not_of(' ', vag);
    ertek = tovabb == std::string::npos ? std::string() : ertek.substr(tovabb);
  }
  // The remainder is added even when empty, so callers get at least one piece.
  v.push_back(ertek);
  return v;
}

// The town from the tax return settings wins, and the employer's own town is used when that is
// blank. Only the fallback is limited to 25 characters here; HelyKelt makes its own cut for the
// declarations.
std::string KiallitasHelye(const std::string& bevallasiVaros, const PELTAtype& ceg) {
  const std::string v = Levag(bevallasiVaros);
  return v.empty() ? Levag(ceg.varos).substr(0, 25) : v;
}

void NyilvantartasbaVetel(const BelepoKozos& k, const BelepoAdat& a, int peldany) {
  const Szemely& sz = a.sz;
  for (int p = 0; p < peldany; ++p) {
    MunkaltatoFej(k.ceg);
    PapirSor("                                 Nyilatkozat");
    PapirSor("                  és igazolás a biztosított bejelentéséről");
    PapirSor();
    PapirSor("    Igazolom, hogy a TBJ. 46§ (1) bek. értelmében  ________ számú munkaszerződés");
    PapirSor("    alapján az alábbi foglalkoztatottat " + sz.jogviszony.belep + " nappal nyilvántartásba vettük.");
    PapirSor("    Az igazolást a TBJ. 44§ (5) bek. alapján állítottuk ki.");
    PapirSor();
    BelepoAzonositas(sz);
    for (const NYPtype& t : a.penztarak) {
      // Lists only the employee's own memberships that are in force on the issue date, not on the
      // date of entry.
      if (t.ssz != sz.dolgozo.ssz || !ErvenyesKeltkor(t, k.kelt)) continue;
      PapirSor("       magánnyugdíjpénztár : (" + JobbraIgazit(t.kod, 4) + ") " + t.nev);
      PapirSor("       - nyilvántart. szám : " + BalraIgazit(t.nysz, 30));
      PapirSor("       - belépés kelte     : " + t.kezd);
    }
    PapirSor();
    BelepoMunkaSorok(sz);
    PapirSor();
    PapirSor("    Nyugdíjas              : " + KodtablaTetel(NyugdijasStatuszTabla(), sz.dolgozo.ny_fajta));
    PapirSor();
    // The registration number is printed only for a pensioner status other than 0.
    if (sz.dolgozo.ny_fajta != 0) {
      PapirSor("    - törzsszáma           : " + sz.dolgozo.torzs_sz);
      PapirSor();
    }
    for (const char* s : {"    Egyéb fogl. jogviszony : van  -  nincs",
                          "    Foglalkoztató neve     : _____________________________________",
                          "                  címe     : _____________________________________"}) {
      PapirSor(s);
      PapirSor();
    }
    PapirSor("    Bejelentés dátuma      : " + k.kelt);
    PapirSor();
    PapirSor("    Nyilatkozom, hogy a fenti adatok a valóságnak megfelelnek, továbbá az igazolás");
    PapirSor("    egy példányát átvettem.");
    PapirSor();
    Alairas(k);
    PapirSor();
    PapirSor("    1. példány: dolgozó");
    PapirSor("    2. példány: könyvelés");
    PapirSor("    3. példány: munkavégzés helye");
    LapVege();
  }
}

// Expects `a.szabadsag` to be filled in. BelepoNyomtatas does that only when the count of this
// paper is above 0, the same count that drives the loop here.
void EvesSzabadsagMegallapitas(const BelepoKozos& k, const BelepoAdat& a, int peldany) {
  const Szemely& sz = a.sz;
  for (int p = 0; p < peldany; ++p) {
    MunkaltatoFej(k.ceg);
    PapirSor("                        Éves szabadság megállapítás");
    PapirSor();
    BelepoAzonositas(sz);
    PapirSor();
    BelepoMunkaSorok(sz);
    PapirSor();
    PapirSor("    Tájékoztatom Önt, hogy " + AdatEv + ". évben a jelenleg hatályos jogszabályok és az Ön");
    PapirSor("    jogosultságainak figyelembevételével a következő szabadság napok illetik meg:");
    PapirSor();
    SzabadsagTabla(a.szabadsag);
    PapirSor();
    Alairas(k);
    PapirSor();
    PapirSor("    1. példány: dolgozó");
    PapirSor("    2. példány: könyvelés");
    LapVege();
  }
}

namespace {

// The year's relationships, employees and job entries of a run over many relationships: each
// record is read and decoded when its relationship comes up. A large office's files held decoded
// at once are hundreds of megabytes the system must first hand over.
class Evfajlok {
 public:
  Evfajlok()
      : jogviszonyUt_(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA"))),
        torzs_(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA"))) {
    // Without the relationship file `db_` stays 0 and the file is never opened, so callers looping
    // up to Jogviszonyszam() read nothing.
    if (FajlLetezik(jogviszonyUt_)) {
      jogviszonyok_.Assign(jogviszonyUt_);
      jogviszonyok_.OpenRead();
      db_ = jogviszonyok_.FileSize();
    }
  }
  int64_t Jogviszonyszam() const { return db_; }
  // The relationship at record `n` (0 <= n < Jogviszonyszam()); records asked for in file order
  // are read one after the other.
  JVtype Jogviszony(int64_t n) {
    // Seeks only when the position differs, which lets a pass in file order run as plain
    // sequential reading.
    if (jogviszonyok_.FilePos() != n) jogviszonyok_.Seek(n);
    JVtype jv;
    jv.FromBytes(jogviszonyok_.ReadInPlace());
    return jv;
  }
  // Null when the employee is not found, which both callers test. The pointer leads into a buffer
  // that the next look-up overwrites, so a record needed for longer has to be copied.
  const DOLGOZOKtype* Dolgozo(int32_t ssz) { return torzs_.Dolgozo(ssz); }
  // The job entry of the relationship in force on `datum` (empty: at the end of the data year),
  // left in the shared buffers as the window's look-up leaves it.
  JVMtype Munka(const JVtype& jv, const std::string& datum) {
    // JVMBetoltes is passed the date and the job entries but no relationship, so JOGVISZrek is set
    // first. The result is returned by value and does not change when the next look-up refills
    // JOGVMUNKrek.
    JOGVISZrek = jv;
    JVMBetoltes(datum, torzs_.Munkai(jv.ssz));
    return JOGVMUNKrek;
  }

 private:
  std::string jogviszonyUt_;
  RecordFile jogviszonyok_{JVtype::kSize};
  int64_t db_ = 0;
  TorzsKereso torzs_;
};

// The employee's first leave record (what a search from the start of the file finds) is his.
SzabadsagJogcimek BelepoSzabadsag(const DOLGOZOKtype& d, const JVtype& jv, KulcsosFajl& szabadsagok) {
  std::optional<DOLGSZABtype> r;
  if (const uint8_t* p = szabadsagok.Elso(d.ssz)) r.emplace().FromBytes(p);
  // The entitlement is worked out on the shared buffers; the person's titles are taken from
  // them at once.
  DOLGOZOKrek = d;
  JOGVISZrek = jv;
  SzabadsagJogcimek s;
  // An employee without a leave record is passed on as a null pointer. The call has to come before
  // the DOLGSZABrek fields are read below; read earlier, they could still belong to the previous
  // person.
  s.jaro = EvesSzabadsag(r ? &*r : nullptr);
  s.athozat = DOLGSZABrek.nyito;
  s.alap = DOLGSZABrek.alapszab;
  s.potszabadsag = DOLGSZABrek.kieg;
  s.gyermek = DOLGSZABrek.GYkieg;
  return s;
}

}  // namespace

// Gives one row per record in file order. A relationship whose employee is missing brings up a
// message but keeps its row, with a blank name.
std::vector<BelepoListaSor> BelepoLista() {
  Evfajlok f;
  std::vector<BelepoListaSor> v;
  for (int64_t n = 0; n < f.Jogviszonyszam(); ++n) {
    const JVtype jv = f.Jogviszony(n);
    const DOLGOZOKtype* d = f.Dolgozo(jv.ssz);
    if (!d) ui::ShowMessage(kNincsDolgozo);
    const std::string nev = d ? DolgozoNev(*d) : std::string();
    const JVMtype m = f.Munka(jv, std::string());
    // The text is for display, with the record number in brackets at its end. The three numbers
    // after it are what BelepoNyomtatas uses to find the record again and to check that it is
    // still the same relationship.
    v.push_back({JobbraIgazit(std::to_string(jv.ssz), 4) + " " + BalraIgazitVag(nev, 25) + " " + jv.belep + " " +
                     jv.kilep + " " + BalraIgazitVag(m.munkakor, 30) + " [" + std::to_string(n) + "]",
                 {static_cast<int32_t>(n), jv.ssz, jv.jvssz}});
  }
  return v;
}

// Returns false only when nothing is selected. Rows skipped later, each with a message, do not
// change the result, so true does not mean that every selected person was printed.
bool BelepoNyomtatas(const BelepoOpciok& o) {
  BelepoKozos k;
  k.ceg = PELTArek;
  k.kiallitasHelye = KiallitasHelye(BevallasiSzekhelyVaros ? BevallasiSzekhelyVaros() : std::string(), PELTArek);
  k.kelt = o.kelt;
  k.margo = o.balMargo;
  const std::vector<NYPtype> penztarak = ReadAllRecords<NYPtype>(FrissHelyiMasolat(EvFajl("DOLGNYP.DTA")));
  // Checked before NyomtatasKezdes, so an empty selection leaves no print run open.
  if (o.sorok.empty()) {
    ui::ShowMessage("Először válasszon jogviszonyt!");
    return false;
  }
  Evfajlok f;
  // An employee's leave record is looked up when his paper comes, the first one counting as when
  // it is looked up alone.
  std::optional<KulcsosFajl> szabadsagok;
  // The leave file is opened only when the leave paper was asked for; the empty optional later
  // tells the loop to skip the calculation.
  if (o.db.szabadsag > 0)
    szabadsagok.emplace(DOLGSZABfile.Path(), DOLGSZABtype::kSize, EgeszMezoHelye<DOLGSZABtype>("ssz"));
  // An index from employee number to positions in `penztarak`, so each person's memberships are
  // found without going through the whole list. It holds positions, so the vector must not be
  // reordered or changed while it is in use.
  const RendezettHelyek<int32_t> penztarHelyek(penztarak.size(), [&](size_t i) { return penztarak[i].ssz; });
  NyomtatasKezdes();
  for (const BelepoSor& s : o.sorok) {
    // The record number comes from a list made earlier, so it is checked against the present file
    // before reading. Out of range, an empty record is used and the check below decides.
    const JVtype jv = s.rekord >= 0 && s.rekord < f.Jogviszonyszam() ? f.Jogviszony(s.rekord) : JVtype{};
    if (!KijeloltJogviszonyHelyen(s, static_cast<size_t>(f.Jogviszonyszam()), jv.ssz, jv.jvssz)) {
      ui::ShowMessage(kKijeloltJogviszonyValtozott);
      // A row that no longer matches is skipped and the others are still printed; a missing
      // employee is handled the same way below.
      continue;
    }
    const DOLGOZOKtype* talalt = f.Dolgozo(jv.ssz);
    if (!talalt) {
      ui::ShowMessage(kNincsDolgozo);
      continue;
    }
    const DOLGOZOKtype d = *talalt;  // the look-up's buffer is overwritten by the next one
    if (o.nev) o.nev(DolgozoNev(d));
    BelepoAdat a;
    // The job entry is the one in force on the last day of the data year, for example 2024.12.31,
    // not the one on the issue date.
    a.sz = SzemelyErtek(d, jv, f.Munka(jv, AdatEv + ".12.31"));
    for (auto [it, vege] = penztarHelyek.Mind(d.ssz); it != vege; ++it) a.penztarak.push_back(penztarak[it->second]);
    if (szabadsagok) a.szabadsag = BelepoSzabadsag(d, jv, *szabadsagok);
    // All papers of one person come out together, in this order, before the next person's. A paper
    // that was not chosen has a count of 0 and prints nothing.
    KoltsegNyil(k, a.sz, o.db.koltseg);
    CsalKedvNyil(k, a.sz, o.db.csaladi);
    ElsoHazas(k, a.sz, o.db.elsoHazas);
    SzemelyiKedvNyil(k, a.sz, o.db.szemelyi);
    NyilvantartasbaVetel(k, a, o.db.nyilvantartas);
    EvesSzabadsagMegallapitas(k, a, o.db.szabadsag);
  }
  // Reached even when every row was skipped, so each NyomtatasKezdes that returns normally through
  // the loop has its closing call.
  NyomtatasVege();
  return true;
}

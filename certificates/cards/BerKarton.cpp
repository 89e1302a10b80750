/*
 * Builds and prints the yearly wage card, one relationship at a time. BerKartonEv reads the year's
 * files once, boils the working time down to monthly day counts and keeps the few item lines a
 * card needs; Adatok then picks out one relationship's share. BerKartonErtekek adds that up into
 * monthly and yearly figures, and the page functions write them as fixed-width text to
 * NyomtatFile, so column widths, headings and frames have to agree to the character. A print job
 * must be open before a card is written.
 */
#include "certificates/cards/BerKarton.h"

#include <algorithm>
#include <cctype>

#include "core/print/NyomtathatoSzoveg.h"
#include "certificates/common/TorzsKereso.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Os.h"

namespace {

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

std::string Vizszintes(int n) { return std::string(static_cast<size_t>(n), doboz::kVizszintes); }

// Most amounts of a card are 0: those are written straight, exactly as SzamFormaz writes them,
// and each amount goes onto the end of its line without a text of its own.
void KartonOsszeg(std::string& s, double x, int szel) {
  if (x == 0) {
    s.append(static_cast<size_t>(szel - 1), ' ');
    s += '0';
  } else {
    s += SzamFormaz(szel, 0, x);
  }
}

}  // namespace

HMIDtype BerKartonAlapHonap(int ho) {
  const HaviNaptar n = AlapNaptar(ho);
  HMIDtype r;
  // A stored month record replaces the computed calendar as a whole, working-day count included;
  // without one the count and the day numbers come from the calendar cells.
  if (!n.felulirtRekord.empty()) {
    r.FromBytes(n.felulirtRekord.data());
  } else {
    r.munkanap = n.munkanap;
    for (size_t k = 0; k < n.cellak.size(); ++k) r.nap[k] = n.cellak[k].nap;
  }
  // The day kinds are set afresh in both cases. A cell with day number 0 lies outside the month
  // and gets Kivul, which Raterit relies on never being overwritten.
  for (size_t k = 0; k < r.nap.size(); ++k) r.tipus[k] = r.nap[k] != 0 ? naptipus::NemJogviszony : naptipus::Kivul;
  return r;
}

namespace {

// The line number of a data-sheet row: the digits of its code.
int KartonAdatlapSor(const std::string& kod) {
  std::string s;
  for (char c : kod)
    if (std::isdigit(static_cast<unsigned char>(c))) s += c;
  // Six digits at most keep std::stoi within range. The 0 returned for an empty or longer number
  // matches no branch in NyitoHozzaad, so such a row adds nothing.
  if (s.empty() || s.size() > 6) return 0;
  return std::stoi(s);
}

void NyitoHozzaad(BJtype& o, const ADATLAPtype& r) {
  const int L = KartonAdatlapSor(r.kod);
  const double c2 = r.ertek[1], c4 = r.ertek[3];
  if (L >= 1 && L <= 7) {
    o.brutto += c4;
  } else if (L == 17) {
    o.adoalap += c4;
  } else if (L == 55) {
    o.szjam += c4;
  } else if (L == 165 || L == 167 || L == 168 || L == 173 || L == 176) {
    o.adoalap += c2;
    o.kifizj += c2;
    o.szjak += c4;
  }
}

// The order must match the array returned by Szamlalas, as NapSor uses one index for both. Each
// label is 25 characters wide.
const char* const kNapSorok[kBerKartonNapSorok] = {
    " Naptári nap             ", " Munkanap                ", " Ledolgozott napok       ",
    " Fizetett szabadság      ", " Fiz. nélk. távollét     ", " Betegszabadság          ",
    " Táppénzes napok         ", " Egyéb kieső idő         ", " Nem állt alkalmazásban  ",
};

// The row fills the 67-wide frame exactly: 25 for the label, 12 months of 3 characters (36), then
// the yearly sum in 5 and a blank. A wider label or count would push the right-hand rule out of
// line.
std::string NapSor(const BerKartonNapok& napok, int sor) {
  std::string s = kNapSorok[sor];
  int ossz = 0;
  for (const BerKartonHonapNapjai& h : napok) {
    s += JobbraIgazit(std::to_string(h[static_cast<size_t>(sor)]), 2) + " ";
    ossz += h[static_cast<size_t>(sor)];
  }
  return s + JobbraIgazit(std::to_string(ossz), 5) + " ";
}

// The upper part: who on the left, the day counts in a frame on the right.
void Fejresz(const BerKartonAdatok& a) {
  const Szemely& sz = a.ev.szemely;
  const DOLGOZOKtype& d = sz.dolgozo;
  const JVtype& jv = sz.jogviszony;
  const JVMtype& m = sz.munka;
  const std::vector<std::pair<std::string, std::string>> bal{
      {"  Születési neve : ", sz.szuletesiNev},
      {"  Anyja neve     : ", sz.anyjaNeve},
      {"  Szül.ideje     : ", JobbraIgazit(d.szulido, 10) + "  Szül.helye: " + BalraIgazitVag(d.szulhely, 30)},
      {"  TAJ szám       : ", d.tajszam},
      {"  Adóazonosító   : ", d.adoazon},
      {"  Áll. lakóhelye : ", sz.allandoLakcim},
      {"  Tartózkod.hely : ", sz.tartozkodasiCim},
      {"  Jogv. kezdete  : ", jv.belep + " Jogviszony vége: " + jv.kilep},
      {"  Alkalmazás min.: ", JellegRovidNev(jv.jelleg)},
      {"  FEOR/megnevezés: ", BalraIgazit(m.FEOR, 8) + " " + m.munkakor},
      {"  Fogl. jellege  : ", KodtablaTetel(JvFajtaTabla(), jv.jvfajt)},
      {"  Beosztás       : ", KodtablaTetel(FmodTabla(), m.fmod)},
      {"  Munkaidő       : ", KodtablaTetel(MidoTabla(), m.mido)},
      {std::string(19, ' '), ""},
  };
  const Keret k("");
  const Oszlopok keret{67};
  static const std::string felso = k.VonalSzoveg(nullptr, &keret), kozep = k.VonalSzoveg(&keret, &keret),
                           also = k.VonalSzoveg(&keret, nullptr);
  // The print controls are the same for every card of a print job.
  const std::string cim = k.SorSzoveg(keret, {NyomtKod1 + BalraIgazit(Kozepre("Foglalkoztatás adatai", 66), 67) + NyomtKod2});
  static const std::string fej = k.SorSzoveg(keret, {" Megnevezés              01 02 03 04 05 06 07 08 09 10 11 12 Össz. "});
  std::vector<std::string> jobb{felso, cim, fej, kozep};
  jobb.reserve(jobb.size() + kBerKartonNapSorok + 1);
  for (int sor = 0; sor < kBerKartonNapSorok; ++sor) jobb.push_back(k.SorSzoveg(keret, {NapSor(a.napok, sor)}));
  jobb.push_back(also);
  // Both columns are walked with one index, so they need equal lengths: the 14 entries of bal face
  // 4 heading lines, 9 day counts and the closing line. That is why bal ends in a blank entry; a
  // new row on the left needs a partner on the right. Values are cut or padded to 54 so that the
  // frame starts in the same column on each line.
  for (size_t i = 0; i < bal.size(); ++i)
    Ir((i == 0 ? NyomtKod6 : std::string()) + bal[i].first + BalraIgazitVag(bal[i].second, 54) + "  " + jobb[i]);
}

void Penztarak(const BerKartonAdatok& a) {
  Ir("");
  Ir(NyomtKod1 + "  Magánnyugdíjpénztár adatai" + NyomtKod2);
  NyomtatFile.Betumeret(8);
  Ir(" ");
  bool volt = false;
  for (const NYPtype& p : a.ev.penztarak) {
    // Funds recorded for another employee number are passed over; if none is left, the sentence
    // after the loop is printed in their place.
    if (p.ssz != a.ev.szemely.dolgozo.ssz) continue;
    Ir("    " + NyomtathatoSzoveg(p.kod + " " + p.nev + " Nyilv. szám: " + p.nysz + " Tagság: " + p.kezd + " - " + p.vege));
    volt = true;
  }
  if (!volt) Ir("    A dolgozó nem tagja magánnyugdíj pénztárnak.");
  Ir("");
}

// The money table's four framed groups: income, employer's charges, employee's contributions,
// personal income tax.
const Oszlopok kPenzCsoportok{75, 19, 51, 18};

// Builds one row to the widths in kPenzCsoportok. The 3-character label and eight amounts of 8
// plus a blank give 75; a blank and two such amounts give 19; a blank, four of 9 and two of 7 give
// 51; a blank, 9 and 8 give 18. With the five rules that is 168, the size reserved.
std::string PenzSor(const std::string& cimke, const BJtype& r, double betegszTetel) {
  const std::array<double, 18> v = BerKartonOszlopok(r, betegszTetel);
  const std::string f(1, doboz::kFuggoleges);
  std::string s;
  s.reserve(168);
  s += f + cimke;
  // Each amount is followed by a blank; each group opens with its rule and a blank.
  auto osszegek = [&](size_t tol, size_t ig) {
    for (size_t i = tol; i < ig; ++i) {
      // Columns 14 and 15, MEPJD and LevontEHO, are printed 6 wide, the others 8.
      KartonOsszeg(s, v[i], i >= 14 && i < 16 ? 6 : 8);
      s += ' ';
    }
  };
  osszegek(0, 8);
  s += f + " ";
  osszegek(8, 10);
  s += f + " ";
  osszegek(10, 16);
  // The tax group is a blank narrower than its two amounts with their blanks.
  s += f + " ";
  osszegek(16, 17);
  KartonOsszeg(s, v[17], 8);
  return s + f;
}

void PenzTabla(const BerKartonSzamok& s) {
  const Keret k("");
  static const std::string felso = k.VonalSzoveg(nullptr, &kPenzCsoportok),
                           kozep = k.VonalSzoveg(&kPenzCsoportok, &kPenzCsoportok),
                           also = k.VonalSzoveg(&kPenzCsoportok, nullptr);
  const std::string f(1, doboz::kFuggoleges);
  Ir(felso);
  Ir(f + "Hó   Bruttó Betegsz.   Külön   Szoc.ho START I. START II Jár.kieg   EKHO-s " + f + " Szoc.ho. Szakképz." + f +
     "                    Dolgozói                       " + f + "       SZJA       " + f);
  Ir(f + "       jöv. összege adózó jöv    alap    alap     alap                jöv. " + f + "  összege hozzájár." + f +
     "nyj.alap  ny.jár.  EGB alap EGB.jár.   MEPJ    EHO " + f + "  adóalap   levont" + f);
  Ir(kozep);
  // The opening amounts come from data sheets, not from monthly item lines, so no sick-pay item
  // belongs to this row. For the same reason the "Ö:" row takes the same yearly sick-pay sum as
  // the "F:" row.
  Ir(PenzSor("NY ", s.nyito, 0));
  for (size_t h = 0; h < 12; ++h)
    Ir(PenzSor(JobbraIgazit(std::to_string(h + 1), 2) + " ", s.havi[h], s.betegszTetel[h]));
  Ir(kozep);
  Ir(PenzSor("F: ", s.forgalom, s.betegszTetelEv));
  Ir(PenzSor("Ö: ", s.mindosszesen, s.betegszTetelEv));
  Ir(also);
  Ir(" F: Forgalmi adat, Ö: mindösszesen adat (nyitó összegeket is tartalmazza)");
  Ir("");
}

// Twelve amounts of 10 with a blank and a total of 12 follow the label. With the 13-character
// labels used here that makes 157, the width of the rule above: 2 blanks and 155 strokes.
std::string HaviSor(const std::string& cimke, const std::array<double, 12>& ertekek) {
  std::string s;
  s.reserve(cimke.size() + 12 * 11 + 12);
  s += cimke;
  double ossz = 0;
  for (double x : ertekek) {
    KartonOsszeg(s, x, 10);
    s += ' ';
    ossz += x;
  }
  KartonOsszeg(s, ossz, 12);
  return s;
}

void NettoTabla(const BerKartonSzamok& s) {
  Ir("                 Január    Február    Március    Április      Május     Június     Július  Augusztus "
     "Szeptember    Október   November   December     Összesen");
  Ir("  " + Vizszintes(155));
  Ir(HaviSor("  Nettó bér: ", s.netto));
  Ir("  Ingatlan bérbeadás " + Vizszintes(136));
  Ir(HaviSor("  Bruttó   : ", s.berbeadas));
  Ir(HaviSor("  SZJA     : ", s.berbeadasAdo));
  Ir(HaviSor("  EHO      : ", s.berbeadasEHO));
}

void BerKartonLap(const BerKartonAdatok& a) {
  // The figures are worked out once, before anything is written, and both tables print from the
  // same value.
  const BerKartonSzamok s = BerKartonErtekek(a);
  FejlecIras();
  Ir(NyomtKod6 + "  Nyomtatás dátuma: " + a.ev.kelte + NyomtKod7);
  Ir(NyomtKod6 + "  " + NyomtKod7 + NyomtKod8 + BalraIgazitVag(a.ev.szemely.nev, 40) + NyomtKod9 + NyomtKod1 +
     "    BÉRKARTON " + AdatEv + NyomtKod2);
  Ir("");
  Fejresz(a);
  Penztarak(a);
  PenzTabla(s);
  NettoTabla(s);
}

// The form is built on first use and shared by all later cards; a card's data reaches it only
// through Peldany.
const Urlap<BerKartonAdatok>& Karton() {
  static const Urlap<BerKartonAdatok> u({BerKartonLap});
  return u;
}

}  // namespace

namespace {

using NapTipusok = std::array<int32_t, HMIDtype::kNapok>;

// Lays a record's day kinds over the month: every day it does not mark not employed.
void Raterit(const HMIDtype& alap, NapTipusok& racs, const NapTipusok& rekord) {
  // Cells outside the month keep their kind whatever the record holds. A not-employed day leaves
  // the earlier kind standing, so two records that cover different halves of a month complete each
  // other; where both mark a day, the one laid later wins.
  for (size_t k = 0; k < racs.size(); ++k)
    if (alap.nap[k] != 0 && rekord[k] != naptipus::NemJogviszony) racs[k] = rekord[k];
}

// Counts the day kinds now in r, so the overlay has to be finished first. The working days are
// taken from the record's munkanap, not from a counter, and so do not change with the
// relationship's own days. The array's order is that of kNapSorok.
BerKartonHonapNapjai Szamlalas(HMIDtype& r) {
  NapTipusSzamlalas(r);
  namespace sz = szamlalo;
  const auto& c = r.napszamlalo;
  return {c[sz::NaptariNap],  r.munkanap,         c[sz::LedolgNap],     c[sz::FizSzabNap] + c[3],
          c[sz::FizNelkSzabNap] + c[sz::FizNelkTavolletNap], c[sz::BetegSzabNap], c[sz::TappenzNap],
          c[sz::EgyebKiesoNap], c[sz::NemJogvNap]};
}

// The wage-item lines the card reads: sick pay, rental income and its health contribution.
bool KartonTetel(const std::string& kod) {
  // Has to cover each code that BerKartonErtekek tests, since lines refused here are never stored.
  // The constructor passes no more than the first five characters of a code, so a longer prefix
  // could not match.
  return KodKezdete(kod, "90091") || KodKezdete(kod, "1259") || KodKezdete(kod, "5112");
}

}  // namespace

BerKartonHonapNapjai BerKartonHaviNapok(const HMIDtype& alap, const std::vector<HMIDtype>& rekordok) {
  // Works on a copy, because counting changes the record. Records are laid on in the order given,
  // later over earlier.
  HMIDtype r = alap;
  for (const HMIDtype& m : rekordok) Raterit(alap, r.tipus, m.tipus);
  return Szamlalas(r);
}

// The sick-pay items are moved from the first column to the second, leaving their sum equal to
// brutto. For example, brutto 300000, betegsz 20000 and items of 10000 give 270000 and 30000. The
// order of the values is the column order that PenzSor prints.
std::array<double, 18> BerKartonOszlopok(const BJtype& r, double b) {
  return {r.brutto - r.betegsz - b,
          r.betegsz + b,
          r.kifizj,
          r.TBalap,
          r.ST1alap,
          r.ST2alap,
          r.jarkiegA,
          r.EKHOalap,
          r.szocado,
          r.Szakk,
          r.anyugdd,
          NyugdCsaladiUtan(r),
          r.aegbiztd,
          EgbiztCsaladiUtan(r),
          r.MEPJD,
          r.LevontEHO,
          r.adoalap + r.kifizal,
          LevontSzja(r)};
}

BerKartonSzamok BerKartonErtekek(const BerKartonAdatok& a) {
  const KilepoAdatok& e = a.ev;
  BerKartonSzamok s;
  for (const ADATLAPtype& r : e.nyitoAdatok)
    if (AdatlapTartozik(e.tagsag, r)) NyitoHozzaad(s.nyito, r);
  // The grand total starts as a copy of the opening amounts, so this must follow the loop that
  // fills them; the months are added on top below.
  s.mindosszesen = s.nyito;
  for (size_t h = 0; h < 12; ++h) {
    for (const JRtype& t : e.tetelek[h]) {
      if (!JRadatTartozik(e.tagsag, t)) continue;
      if (KodKezdete(t.kod, "90091")) s.betegszTetel[h] += t.sz_ert;
      if (KodKezdete(t.kod, "1259")) {
        s.berbeadas[h] += t.sz_ert;
        // The tax is rounded line by line before adding, so a month's sum can differ from the tax
        // on its total. At 16%, a line of 100000 with costs of 10000 adds 14400.
        s.berbeadasAdo[h] += Kerekit(0, (t.sz_ert - t.ktsg_ft) * evesallando::kSzjaKulcs);
      }
      if (KodKezdete(t.kod, "5112")) s.berbeadasEHO[h] += t.sz_ert;
    }
    s.betegszTetelEv += s.betegszTetel[h];
    for (const BJtype& r : e.eredmenyek[h]) {
      if (!BJadatTartozik(e.tagsag, r)) continue;
      BJosszead(s.havi[h], r);
      // A simplified-employment payment is no wage: it stays out of the net wage.
      if (r.brutto > 0 && r.efjell == 0) s.netto[h] += KartonNettoBer(r);
    }
    // The rental income is paid with the wage and taxed with it; the card shows it apart.
    s.netto[h] += s.berbeadasAdo[h] - s.berbeadas[h];
    // The yearly sums take the finished month, so these two lines must stay after the loop over
    // the results.
    BJosszead(s.forgalom, s.havi[h]);
    BJosszead(s.mindosszesen, s.havi[h]);
  }
  return s;
}

void BerKartonNyomt(const BerKartonAdatok& a) { Karton().Peldany(a); }

// ev_ is asked for the payroll results alone. Day counts and item lines are gathered below into
// napok_ and tetelek_, and Adatok joins the three sources.
BerKartonEv::BerKartonEv()
    : ev_(std::nullopt, KilepoReszek{.eredmenyek = true, .munkaido = false, .letiltasok = false, .tetelek = false}) {
  // A year of everyone's working time and wage-item lines is far more than the card needs: the
  // working time is read as keys and day kinds, and only the item lines the card shows are decoded.
  static const int sszHely = rec::FieldOffset<HMIDtype>("ssz"), jvsszHely = rec::FieldOffset<HMIDtype>("jvssz"),
                   tipusHely = rec::FieldOffset<HMIDtype>("tipus[0]"),
                   tipusLepes = rec::FieldOffset<HMIDtype>("tipus[1]") - rec::FieldOffset<HMIDtype>("tipus[0]"),
                   kodHely = rec::FieldOffset<JRtype>("kod");
  // Every month's counts without records first: a relationship first met in a month takes them
  // for all the months it has no record in.
  std::array<HMIDtype, 12> alapok;
  for (int ho = 1; ho <= 12; ++ho) {
    const size_t h = static_cast<size_t>(ho - 1);
    alapok[h] = BerKartonAlapHonap(ho);
    HMIDtype r = alapok[h];
    // Counting is done on a copy so that alapok keeps the untouched month for the second loop.
    nemAlkalmazott_[h] = Szamlalas(r);
  }
  // A month's records as keys and day kinds in file order, sorted by key: each relationship's
  // records then lie together and the months' counts come in key order.
  std::vector<std::pair<Kulcs, NapTipusok>> rekordok;
  std::vector<std::pair<Kulcs, BerKartonHonapNapjai>> honap;
  for (int ho = 1; ho <= 12; ++ho) {
    const size_t h = static_cast<size_t>(ho - 1);
    const HMIDtype& alap = alapok[h];
    // One record is reused for the whole month: the day numbers and munkanap stay, and the day
    // kinds are reset from alap for each relationship.
    HMIDtype r = alap;
    rekordok.clear();
    ForEachRecord(FrissHelyiMasolat(HMIDutvonal(ho)), HMIDtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      auto& [kulcs, tipusok] = rekordok.emplace_back(Kulcs{rec::GetI32(p + sszHely), rec::GetI32(p + jvsszHely)}, NapTipusok{});
      for (size_t k = 0; k < tipusok.size(); ++k)
        tipusok[k] = rec::GetI32(p + tipusHely + static_cast<int>(k) * tipusLepes);
    });
    // The sort has to be stable: records with equal keys keep their file order, which decides
    // which of them wins on a day both mark.
    std::stable_sort(rekordok.begin(), rekordok.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    honap.clear();
    for (size_t i = 0; i < rekordok.size();) {
      const Kulcs kulcs = rekordok[i].first;
      r.tipus = alap.tipus;
      // The inner loop uses up all records of one key and moves i on to the next key, so the outer
      // loop has no step of its own.
      for (; i < rekordok.size() && rekordok[i].first == kulcs; ++i) Raterit(alap, r.tipus, rekordok[i].second);
      honap.emplace_back(kulcs, Szamlalas(r));
    }
    // Into the year's counts: a relationship first met now takes the counts without records for
    // every other month.
    const size_t regiek = napok_.size();
    size_t j = 0;
    for (const auto& [kulcs, szamok] : honap) {
      while (j < regiek && napok_[j].first < kulcs) ++j;
      if (j < regiek && napok_[j].first == kulcs) {
        napok_[j].second[h] = szamok;
      } else {
        // Starts from a copy of the year without records and replaces only this month; later
        // months find the entry by its key.
        napok_.emplace_back(kulcs, nemAlkalmazott_).second[h] = szamok;
      }
    }
    // The old and the appended part are each sorted, so merging restores the order. With keys 1
    // and 4 stored and 2 and 4 in the month, 4 is updated in place, 2 is appended, and the merge
    // gives 1, 2, 4. Adatok's binary search depends on this.
    if (napok_.size() > regiek)
      std::inplace_merge(napok_.begin(), napok_.begin() + static_cast<std::ptrdiff_t>(regiek), napok_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    ForEachRecord(FrissHelyiMasolat(BERDutvonal(ho)), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      // The code is stored as a length byte followed by its characters. Testing it on the raw
      // bytes spares decoding the lines the card does not use.
      const size_t n = std::min<size_t>(p[kodHely], 5);
      if (!KartonTetel(std::string(reinterpret_cast<const char*>(p + kodHely + 1), n))) return;
      JRtype t;
      t.FromBytes(p);
      tetelek_[{t.ssz, t.jvssz}][h].push_back(std::move(t));
    });
  }
}

BerKartonAdatok BerKartonEv::Adatok(const Szemely& sz, const std::string& kelte) const {
  BerKartonAdatok a;
  a.ev = ev_.Adatok(sz, KilepoTagsag{sz.jogviszony.ssz, sz.jogviszony.jvssz, {}});
  a.ev.kelte = kelte;
  // ev_ was built without item lines, so they are filled in here; a relationship that has none
  // keeps what ev_ returned.
  if (const auto t = tetelek_.find({sz.jogviszony.ssz, sz.jogviszony.jvssz}); t != tetelek_.end()) a.ev.tetelek = t->second;
  const Kulcs kulcs{sz.jogviszony.ssz, sz.jogviszony.jvssz};
  const auto n = std::lower_bound(napok_.begin(), napok_.end(), kulcs,
                                  [](const auto& e, const Kulcs& k) { return e.first < k; });
  // lower_bound returns the first key not less than the one sought, so equality has to be checked
  // as well. A relationship without working-time records gets the counts of a year not employed.
  a.napok = n == napok_.end() || n->first != kulcs ? nemAlkalmazott_ : n->second;
  return a;
}

void BerKartonokIrasa(const std::vector<JVtype>& jogviszonyok, const std::string& kelte) {
  TorzsKereso torzs(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  // Built once before the loop, because the constructor goes through all twelve months' files.
  const BerKartonEv ev;
  for (const JVtype& jv : jogviszonyok) {
    const DOLGOZOKtype* d = torzs.Dolgozo(jv.ssz);
    if (!d) continue;
    // The job is looked up as of the last day of the data year.
    BerKartonNyomt(ev.Adatok(SzemelyErtek(*d, jv, torzs.Munka(jv, AdatEv + ".12.31")), kelte));
  }
}

void TobbKartonNyomtatas(const std::vector<JVtype>& jogviszonyok, const std::string& kelte) {
  for (const char* f : {"DOLGOZOK.DTA", "JOGVISZ.DTA", "DOLGNYP.DTA"}) FileHelyire(EvFajl(f));
  HaviFajlokLetrehozasa();
  NyomtatasKezdes();
  // This switch is shared with other printing code. It stays on until the preview call has
  // returned and is then put back, so that the next job does not inherit it.
  elforgatas = true;
  BerKartonokIrasa(jogviszonyok, kelte);
  NyomtatasVege();
  NyomtatasMutatas();
  elforgatas = false;
}

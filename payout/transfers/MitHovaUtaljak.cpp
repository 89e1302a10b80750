/*
 * Turns computed transfer summaries into a printed report and, along the same pass, into the lists
 * the bank export works from. UtalasListaKeszites drives it: for each work number it has the
 * summary calculated, lets one UtalasOsszesitoNyomtatas print it and collect its lines, and
 * replaces the output files only after the last run has succeeded. The printer keeps its paging
 * state between runs, so the order is Iras, MunkaszamVege between two work numbers, and Vege once
 * at the end. The remaining functions guard the sending: they fingerprint a month's calculations,
 * find those that changed since, and compare pay due with pay already sent.
 */
#include "payout/transfers/MitHovaUtaljak.h"

#include "payroll/engine/SzamfejtesAlapja.h"

#include "core/files/SajatPeldanyFajl.h"
#include "payout/transfers/CsoportosAtutalas.h"

#include <algorithm>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/ValtozasNaplo.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payout/AdatFajlok.h"
#include "payout/transfers/UtalasTabla.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

namespace {

// The rule ends in column 102 (6 + 96), which is also where the rows of the fund, garnishment and
// employee sections and their totals end; a width changed in one has to be changed in the others.
const std::string kVonal = "      " + std::string(96, '-');
const char* const kVegeOldal = "      Vége az oldalnak. Folytatás a következőn.";

std::string Elso(const std::string& s, size_t db) { return s.substr(0, db); }

std::string AllamiSor(const AllamiTetel& t) {
  return "      " + JobbraIgazit(std::to_string(t.adonem), 3) + " " + BalraIgazitVag(t.nev, 46) + " " +
         BalraIgazit(t.szamla, 26) + " " + SzamFormaz(10, 0, t.osszeg) + " " + t.korrekcio;
}

// One transfer line: name, account and amount parted by tabs. Only the name is shortened, to
// kAtutalasNevHossz; account and amount go in whole.
std::string Ujsor(const std::string& nev, const std::string& szamla, double osszeg) {
  return Elso(nev, kAtutalasNevHossz) + "\t" + szamla + "\t" + UtalasiOsszeg(osszeg);
}

}  // namespace

// Both callbacks given to the paginator capture `this`, so the object has to stay where it was
// built: a copy or a moved one would still print through the old address. `zaras_` is declared
// before `lap_` and is therefore ready before the callbacks exist.
UtalasOsszesitoNyomtatas::UtalasOsszesitoNyomtatas(int honap, std::string iranyitoszam)
    : honap_(honap),
      irsz_(std::move(iranyitoszam)),
      zaras_(kVegeOldal),
      lap_(std::round(LapKeret(NYCONFrek)), 9, [this](int oldal) { Fejlec(oldal); }, [this] {
        // The page's closing line is whatever `zaras_` holds at that moment; emptying it is how
        // the other methods end a page without one.
        if (!zaras_.empty()) NyomtatFile.WriteLn(NyomtKod1 + zaras_ + NyomtKod2);
      }) {}

// What is printed here must agree with the line count Szakasz reports to the paginator: a line
// added to the header needs the same change there.
void UtalasOsszesitoNyomtatas::Fejlec(int oldal) {
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod1 + "        Utalások listázása" + NyomtKod2 + "     Dátum: " + MunkaDatum +
                      " Időszak: " + AdatEv + "." + std::to_string(honap_) + " hó " +
                      JobbraIgazit(std::to_string(oldal), 2) + ". lap");
  std::string szukites;
  if (!irsz_.empty()) szukites = "\"" + irsz_ + "\" irányítószámra";
  if (!munkaszam_.empty()) szukites += (szukites.empty() ? "" : ", ") + ("\"" + munkaszam_ + "\" munkaszámra");
  if (!szukites.empty()) NyomtatFile.WriteLn(NyomtKod1 + Kozepre("    A kimutatás szűkítve " + szukites, 80) + NyomtKod2);
  NyomtatFile.WriteLn(NyomtKod6);
  // A blank line, the title and its rule: the three lines Szakasz adds for a section that has a
  // title.
  if (!szakaszCim_.empty()) {
    NyomtatFile.WriteLn();
    NyomtatFile.WriteLn(szakaszCim_);
    NyomtatFile.WriteLn(szakaszVonal_);
  }
}

// A section whose pages, when it runs over one, begin again with its title and rule.
void UtalasOsszesitoNyomtatas::Szakasz(const std::string& cim, const std::string& vonal) {
  szakaszCim_ = cim;
  szakaszVonal_ = vonal;
  const bool szukitett = !irsz_.empty() || !munkaszam_.empty();
  // Tells the paginator how tall the next headers will be. A narrowed report inside a titled
  // section counts 9 + 1 + 3 = 13 lines, an unnarrowed one without a title 9.
  lap_.HeaderLines(9 + (szukitett ? 1 : 0) + (cim.empty() ? 0 : 3));
}

// The title is printed in the body first and only then registered for the headers, so a page
// opened by these two lines does not carry it twice.
void UtalasOsszesitoNyomtatas::SzakaszKezdes(const std::string& cim) {
  lap_.Line(cim);
  lap_.Line(kVonal);
  Szakasz(cim, kVonal);
}

void UtalasOsszesitoNyomtatas::Osszesen(double osszeg) {
  lap_.Line(kVonal);
  // Label 90 wide and amount 12 wide, 102 together, so the sum stands under the amounts and ends
  // with the rule.
  lap_.Line(BalraIgazit("      Összesen :", 90) + SzamFormaz(12, 0, osszeg));
}

// Prints one summary and collects its lines in the same loops, so report and lists keep the same
// order. `bankexpf`, `kulcsok`, `excelexp` and `tartozas` grow from run to run. The work number is
// stored before anything else because the page header prints it and its height depends on it.
void UtalasOsszesitoNyomtatas::Iras(const UtalasOsszesito& u, bool csakLakossagi) {
  munkaszam_ = u.munkaszam;
  // Work numbers' runs share a month's pay out between them: its due is their sum.
  for (const auto& [k, v] : u.berTartozas) tartozas.ber[k] += v;
  for (const auto& [k, v] : u.letiltasTartozas) tartozas.letiltas[k] += v;
  // MunkaszamVege emptied the closing line after the previous run, so it is set again before the
  // new pages open.
  zaras_ = kVegeOldal;
  Szakasz("", "");
  // Unlike the other lists, this one starts over with each run.
  dolgozoutalas.clear();
  lap_.Open();

  // With `csakLakossagi` the state items, the funds and the garnishments are skipped, and the
  // run's part of `bankexpf` holds nothing but the employees' section and the end mark.
  if (!csakLakossagi) {
    const AllamiSzakasz& a = u.allami;
    lap_.Line(NyomtKod6 + NyomtKod1 +
              (a.ezresFejlec ? BalraIgazit("      Kód Megnevezés", 76) + "Utalandó összeg Ft Kor."
                             : BalraIgazit("      Kód Megnevezés", 80) + "Havi összeg Ft") +
              NyomtKod2);
    excelexp.push_back(u.munkaszam + "\t\tUtalások");
    // The rule follows the heading above it: 76 + 23 = 99 columns with the correction column (6 +
    // 93), 80 + 14 = 94 without it (6 + 88).
    const std::string szabaly = "      " + KarakterIsmetles(27, a.ezresFejlec ? 93 : 88);
    lap_.Line(szabaly);
    for (const AllamiTetel& t : a.fo) lap_.Line(AllamiSor(t));
    const std::string elvalaszto = "      " + std::string(88, '-') + a.megjegyzes;
    // The items of `ev` are listed apart, after a subtotal of the rest got by subtraction: with
    // 1,000,000 in all and 150,000 in `ev` it shows 850,000. Without such items only the grand
    // total is printed.
    if (!a.ev.empty()) {
      lap_.Line(elvalaszto);
      lap_.Line(NyomtKod1 + BalraIgazit("      Rész összesen", 82) + SzamFormaz(12, 0, a.osszesen - a.evOsszesen) +
                NyomtKod2);
      lap_.Line(NyomtKod1 + BalraIgazit("      A következőkben az adatok forintban", 80) + "Havi összeg Ft" + NyomtKod2);
      lap_.Line(elvalaszto);
      // Taken by value because the correction mark is wiped before printing, while the summary
      // itself is const.
      for (AllamiTetel t : a.ev) {
        t.korrekcio.clear();
        lap_.Line(AllamiSor(t));
      }
    }
    lap_.Line("      " + KarakterIsmetles(27, 88) + a.megjegyzes);
    if (!a.ev.empty()) lap_.Line(NyomtKod1 + BalraIgazit("      EV rész összesen", 82) + SzamFormaz(12, 0, a.evOsszesen) + NyomtKod2);
    lap_.Line(NyomtKod1 + BalraIgazit("      Mindösszesen", 82) + SzamFormaz(12, 0, a.osszesen) + NyomtKod2);
    if (a.ezresFejlec) lap_.Line("      Amennyiben +/- eFt korrekció történt, azt az utolsó oszlopban jelöltük.");
    lap_.Line("");
    Lista("[JARULEKOK]");

    // Both kinds of fund share this layout. The title is withdrawn at the end, so pages begun
    // later do not repeat it.
    auto penztar = [&](const PenztarSzakasz& p, const std::string& cim) {
      lap_.Line("");
      SzakaszKezdes(cim);
      for (const PenztarTetel& t : p.tetelek) {
        lap_.Line("      " + BalraIgazitVag(t.penztar, 32) + " " + BalraIgazitVag(t.dolgozo, 21) + " " +
                  BalraIgazitVag(t.nyilvantartasiSzam, 30) + " " + SzamFormaz(10, 0, t.osszeg));
        lap_.BreakIfFull();
      }
      Osszesen(p.osszesen);
      // The itemised sum is held against the section's total; a difference prints an error line in
      // the report but does not stop the run.
      if (p.reszletezett != p.osszesen)
        lap_.Line("      HIBA! A részletező adatok összege nem egyezik meg az összesítővel!");
      Szakasz("", "");
    };
    excelexp.push_back(u.munkaszam + "\t\tÖnsegélyező pénztárak");
    penztar(u.egeszsegpenztar,
            "      Utalások önsegélyező pénztárnak  Dolgozó neve          Nyilvántartási szám              Érték Ft");
    penztar(u.nyugdijpenztar,
            "      Utalások kieg. nyugd.pénztárnak  Dolgozó neve          Nyilvántartási szám              Érték Ft");

    const std::string letiltasCim = "      Tartási kötelezettségek / letiltások";
    lap_.Line("");
    SzakaszKezdes(letiltasCim);
    excelexp.push_back(u.munkaszam + "\t\tLetiltások");
    Lista("[TARTKOT]");
    for (const LetiltasTetel& t : u.letiltasok) {
      // The employee's name is printed once, above the first of his items; the following ones rely
      // on it.
      if (t.elso) lap_.Line("      " + NyomtKod1 + BalraIgazitVag(t.dolgozo, 36) + NyomtKod2);
      // The account identifies the payee where there is one, otherwise the postal address stands
      // in its place. The joined text is cut to 83 characters so that the amount keeps its column.
      const std::string kinek = Levag(t.hatarozat) + " " + Levag(t.kedvezmenyezett) + " " +
                                (t.szamla.empty() ? Levag(t.cim) : t.szamla);
      lap_.Line("      " + BalraIgazit(Elso(kinek, 83), 83) + " " + SzamFormaz(12, 0, t.osszeg));
      // Only a beneficiary with an account can be paid by transfer; the others are paid by post.
      if (!t.szamla.empty()) Lista(Ujsor(t.kedvezmenyezett, t.szamla, t.osszeg), t.kulcs);
      lap_.BreakIfFull();
    }
    Osszesen(u.letiltasOsszesen);
    lap_.Line("");
  }

  const std::string lakossagiCim = "      Utalások lakossági folyószámlára";
  SzakaszKezdes(lakossagiCim);
  excelexp.push_back(u.munkaszam + "\t\tLakossági folyószámlák");
  Lista("[LAKOSSAGI]");
  for (const LakossagiTetel& t : u.lakossagi) {
    lap_.Line("      " + BalraIgazitVag(t.nev, 36) + std::string(5, ' ') + BalraIgazitVag(t.szamla, 26) +
              std::string(17, ' ') + SzamFormaz(12, 0, t.osszeg));
    // The line carries the key of its calculation, which later lets the sender check whether that
    // calculation has changed.
    Lista(Ujsor(t.nev, t.szamla, t.osszeg), SzamitasKulcs(t.ssz, t.jvssz, t.hanyadik));
    DUTALtype d;
    d.ssz = t.ssz;
    d.jvssz = t.jvssz;
    d.hanyadik = t.hanyadik;
    d.nev = BalraIgazitVag(t.nev, 40);
    d.munkakor = BalraIgazitVag(t.munkakor, 20);
    d.osszeg = t.osszeg;
    d.szla = t.szamla;
    // Records are stored as their file bytes, end to end; UtalasListaKeszites steps through them
    // by DUTALtype::kSize, so nothing of another length may be appended here.
    const auto bajtok = d.ToBytes();
    dolgozoutalas.insert(dolgozoutalas.end(), bajtok.begin(), bajtok.end());
    lap_.BreakIfFull();
  }
  // The title is dropped before the total, so a page begun by the total or the lines after it has
  // no employees' heading.
  Szakasz("", "");
  Osszesen(u.lakossagiOsszesen);
  lap_.Line("");
  // Closes this run's block. With several work numbers `bankexpf` holds one block after another,
  // each with its own section marks and end mark.
  Lista("[VEGE]");
}

// The only place that adds to `bankexpf` and `kulcsok`, which keeps them equally long: entry i of
// one belongs to entry i of the other. Section marks get an empty key.
void UtalasOsszesitoNyomtatas::Lista(const std::string& sor, const std::string& kulcs) {
  bankexpf.push_back(sor);
  kulcsok.push_back(kulcs);
}

void UtalasOsszesitoNyomtatas::MunkaszamVege() {
  // Emptied first, since finishing the page would otherwise print that the list continues.
  zaras_.clear();
  lap_.Finish();
}

void UtalasOsszesitoNyomtatas::Vege() {
  zaras_ = "      Vége a legyűjtésnek";
  lap_.Open();
  NyomtatFile.WriteLn(zaras_);
  // The closing text has just been written directly; left in place, it would be printed again by
  // the page's end.
  zaras_.clear();
  lap_.Finish();
}

// A month counts as filled when at least one row has a non-zero monthly value for it. Months are
// indexed from 0, so for `honap` 4 the indexes 0 to 2 are checked; if only index 1 has a value,
// two are empty and the plural text is used. For January there is nothing to check and the result
// is empty.
std::string UresHonapokFigyelmeztetes(const std::vector<UTALtype>& sorok, int honap) {
  int ures = 0;
  for (int h = 0; h < honap - 1; ++h) {
    bool van = false;
    for (const UTALtype& r : sorok) van = van || r.ertek[static_cast<size_t>(h)][utal::Havi] != 0;
    if (!van) ++ures;
  }
  if (ures == 0) return "";
  const std::string eleje =
      ures == 1 ? "Korábbi időszakban nincs feltöltve az utalás tábla így lehet, hogy a kerekítés hibát ad!"
                : "Korábbi időszakban nincsenek feltöltve az utalás táblában hónapok, így lehet, hogy a kerekítés hibát ad!";
  return eleje + "\rKérem, futtassa a havi teendők menüben az \"Adott havi utalások rögzítése\" menüpontot, azon "
                 "belül a \"Feltöltés\"-t!";
}

HonapSzamitasai SzamitasokAllapota(int honap) {
  // Held until the function returns, so that both stores are read within one snapshot; a
  // calculation moved between them in the meantime could otherwise appear in both or in neither.
  const EgeszValtozasokPillanata pillanat(CegUtvonal());
  HonapSzamitasai h;
  BJtype r;
  ForEachRecord(TBRJutvonal(honap), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    r.FromBytes(p);
    const std::string k = SzamitasKulcs(r.ssz, r.jvssz, r.hanyadik);
    h.fajta[k] = r.modszer != 0 ? 'E' : 'N';
    // Several deleted records can share a key; the highest deletion number is kept, so 1, 3 and 2
    // give 3.
    int32_t& t = h.torolve[k];
    t = std::max(t, r.torlesSzam);
  });
  // Read after the deleted store on purpose: where a key occurs in both, the live record's kind
  // overwrites the deleted one's.
  ForEachRecord(BERJutvonal(honap), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    r.FromBytes(p);
    const std::string k = SzamitasKulcs(r.ssz, r.jvssz, r.hanyadik);
    h.fajta[k] = r.modszer != 0 ? 'E' : 'N';
    h.el.insert(k);
  });
  return h;
}

// The digest covers the whole raw record, so a change in any field shows. std::hash promises equal
// results only within one run of the program: these values may be compared in memory but not
// stored.
std::map<std::string, uint64_t> SzamitasokLenyomata(int honap) {
  const EgeszValtozasokPillanata pillanat(CegUtvonal());
  std::map<std::string, uint64_t> m;
  ForEachRecord(BERJutvonal(honap), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    BJtype r;
    r.FromBytes(p);
    m[SzamitasKulcs(r.ssz, r.jvssz, r.hanyadik)] =
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(p), BJtype::kSize));
  });
  return m;
}

std::set<std::string> ValtozottSzamitasok(int honap, const std::map<std::string, uint64_t>& lenyomat,
                                          const std::vector<std::string>& kulcsok) {
  const std::map<std::string, uint64_t> most = SzamitasokLenyomata(honap);
  // A calculation whose inputs moved since its recording is no longer what is due either.
  std::set<std::string> elavult;
  // Entries marked `ismeretlen` are passed over and do not make a calculation count as changed.
  for (const ElavultSzamfejtes& e : ElavultSzamfejtesek(honap))
    if (!e.ismeretlen) elavult.insert(SzamitasKulcs(e.eredmeny.ssz, e.eredmeny.jvssz, e.eredmeny.hanyadik));
  std::set<std::string> v;
  for (const std::string& k : kulcsok) {
    // A garnishment's key is its calculation's with the decision after it.
    size_t p = k.find('/');
    // Finds the third slash: "12/1/2/77" is cut to "12/1/2", while "12/1/2" has no third one and
    // is kept whole, as substr takes npos to mean the rest.
    if (p != std::string::npos) p = k.find('/', p + 1);
    if (p != std::string::npos) p = k.find('/', p + 1);
    const std::string szamitas = k.substr(0, p);
    const auto a = lenyomat.find(szamitas), b = most.find(szamitas);
    // A calculation missing from either side counts as changed, which covers one deleted since and
    // one that was not there when the digests were taken. The two end checks must stay in front of
    // the comparison that dereferences both iterators. The key is returned in its full form,
    // decision included.
    if (a == lenyomat.end() || b == most.end() || a->second != b->second || elavult.count(szamitas)) v.insert(k);
  }
  return v;
}

// Goes through the year month by month, adds up what each relationship is due by bank and compares
// it with what the record of sent batches holds. Each shortfall gives one line with both amounts;
// a month without results or without anything due adds none.
std::vector<std::string> KuldetlenBerUtalasok(const std::string& haviNaplo, int32_t ssz,
                                              const std::vector<DBtype>& szamlak) {
  std::vector<std::string> v;
  if (ssz == 0) return v;  // an employee without a code has no calculation yet
  for (int honap = 1; honap <= 12; ++honap) {
    const std::vector<BJtype> eredmenyek = DolgozoEredmenyei(BERJutvonal(honap), ssz);
    if (eredmenyek.empty()) continue;
    const std::vector<JRtype> tetelek = DolgozoTetelei(BERDutvonal(honap), ssz);
    const std::string ho = AdatEv + "." + HoSzoveg(honap);
    // Money is held by what it pays: a relationship's pay of one kind, whatever numbers carried it.
    struct Utalando {
      std::vector<int32_t> szamok;
      int64_t osszeg = 0;
    };
    std::map<std::string, Utalando> utalandok;
    // The map sorts by key, so the order for the messages is kept separately.
    std::vector<std::string> kulcsok;  // in the order first met
    for (const BJtype& r : eredmenyek) {
      // A closed month's transfers are settled history: its record is the bank's, not the clerk's.
      if (Lezart(r)) continue;
      const std::optional<JVtype> jv = JogviszonyMost(ssz, r.jvssz);
      if (!jv) continue;
      // Only accounts valid for this relationship in this month count; with none of them there is
      // no bank transfer to miss.
      std::vector<DBtype> ervenyes;
      for (const DBtype& sz : szamlak)
        if (BankszamlaErvenyes(sz, *jv, ho)) ervenyes.push_back(sz);
      if (ervenyes.empty()) continue;
      std::vector<JRtype> sajat;
      for (const JRtype& t : tetelek)
        if (t.jvssz == r.jvssz && t.JVMssz == r.JVMssz && t.hanyadik == r.hanyadik) sajat.push_back(t);
      // Rounded before the cast, because the cast alone drops the fraction and could turn
      // 249,999.99 into 249,999.
      const auto utalando = static_cast<int64_t>(Kerekit(0, EredmenyKifizetese(r, KulonTetelekOsszege(sajat), ervenyes).bank));
      if (utalando <= 0) continue;
      // The key leaves out the calculation's number, so payments of one kind add up: 200,000 and
      // 50,000 are due as 250,000, and a sent 200,000 is reported as short.
      const std::string k = BerFizetesKulcs(ssz, r.jvssz, r.modszer != 0);
      auto [it, uj] = utalandok.try_emplace(k);
      if (uj) kulcsok.push_back(k);
      it->second.szamok.push_back(r.hanyadik);
      it->second.osszeg += utalando;
    }
    if (kulcsok.empty()) continue;
    const std::map<std::string, int64_t> elkuldott = ElkuldottBerek(haviNaplo, honap, SzamitasokAllapota(honap));
    for (const std::string& k : kulcsok) {
      const Utalando& u = utalandok.at(k);
      const auto e = elkuldott.find(k);
      const int64_t kuldott = e == elkuldott.end() ? 0 : e->second;
      if (kuldott >= u.osszeg) continue;
      std::string szamok;
      for (int32_t n : u.szamok) szamok += (szamok.empty() ? "" : ", ") + std::to_string(n) + ".";
      // Cuts the relationship's number out of the key, from the first slash to the bar: "12/3|N"
      // gives "3". It depends on the form BerFizetesKulcs produces.
      const std::string jv = k.substr(k.find('/') + 1, k.find('|') - k.find('/') - 1);
      v.push_back(ho + ". hó, " + jv + ". jogviszony " + szamok + " számfejtése: utalandó " +
                  SzamTagol(0, '\'', static_cast<double>(u.osszeg)) + " Ft, elküldve " +
                  SzamTagol(0, '\'', static_cast<double>(kuldott)) + " Ft");
    }
  }
  return v;
}

std::string SzamlaNelkulFigyelmeztetes(const std::vector<std::string>& nevek) {
  return "Figyelem! Az alábbi dolgozóknak van utalandó összege, de nincs a hónapra érvényes bankszámlája "
         "(ellenőrizze a bankszámla kezdő és záró dátumát), így kimaradtak a banki utalásból:\r" +
         ui::Felsorolas(nevek, kFelsoroltTetelek, "\r", "dolgozó");
}

std::string ToroltSzamlaUtanFigyelmeztetes(const std::vector<std::string>& nevek) {
  return "Figyelem! Az alábbi dolgozók utolsó bankszámláját törölték, mielőtt a hónap utalását elküldték volna, "
         "így a bérük készpénzes lett:\r" + ui::Felsorolas(nevek, kFelsoroltTetelek, "\r", "dolgozó");
}

std::string DolgozoUtalasFajl() { return SajatPeldanyFajl("dolgozoutalas.dta"); }

// The register is read here just for the warning; the list is made whether or not there was one.
bool MHVU(const MHVUFutas& o) {
  std::vector<UTALtype> sorok;
  for (const auto& raw : ReadAllRecordsRaw(EvFajl("UTAL" + AdatEv + ".DTA"), UTALtype::kSize)) {
    UTALtype r;
    r.FromBytes(raw.data());
    sorok.push_back(r);
  }
  const std::string figyelmeztetes = UresHonapokFigyelmeztetes(sorok, o.osszesito.honap);
  if (!figyelmeztetes.empty()) ui::ShowMessage(figyelmeztetes);
  return UtalasListaKeszites(o);
}

// Runs the summary for one work number or for all in the table, into one print job. A failed run
// returns before any file is replaced, but names gathered from earlier work numbers may already be
// in the caller's lists.
bool UtalasListaKeszites(const MHVUFutas& o) {
  const int honap = o.osszesito.honap;
  std::vector<std::string> munkaszamok;
  if (o.osszesMunkaszam) {
    for (const MSZAMOKtype& m : ReadAllRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"))) munkaszamok.push_back(Levag(m.kod));
  } else {
    munkaszamok.push_back(o.osszesito.munkaszam);
  }

  NyomtatasKezdes();
  UtalasOsszesitoNyomtatas ny(honap, o.osszesito.iranyitoszam);
  std::vector<std::string> sajat;
  std::vector<std::string>& szamlaNelkul = o.szamlaNelkul ? *o.szamlaNelkul : sajat;
  // Seeded with the names the caller already has, so that a second build adds only new ones; the
  // vector keeps their order, the set makes the lookup quick.
  std::unordered_set<std::string> szamlaNelkulNevek(szamlaNelkul.begin(), szamlaNelkul.end());
  for (size_t k = 0; k < munkaszamok.size(); ++k) {
    if (o.osszesMunkaszam && o.allapot) o.allapot("MSZ:" + munkaszamok[k]);
    UtalasOsszesitoOpciok egy = o.osszesito;
    egy.munkaszam = munkaszamok[k];
    const UtalasOsszesito u = UtalasOsszesitoSzamitas(egy);
    if (!u.ok) {
      // The print job opened above is closed on this path too.
      NyomtatasVege();
      return false;
    }
    ny.Iras(u, egy.csakLakossagi);
    for (const std::string& n : u.ervenyesSzamlaNelkul)
      if (szamlaNelkulNevek.insert(n).second) szamlaNelkul.push_back(n);
    if (o.toroltSzamlaUtan)
      for (const std::string& n : u.toroltSzamlaUtan)
        if (std::find(o.toroltSzamlaUtan->begin(), o.toroltSzamlaUtan->end(), n) == o.toroltSzamlaUtan->end())
          o.toroltSzamlaUtan->push_back(n);
    if (o.kilepettKimaradt)
      o.kilepettKimaradt->insert(o.kilepettKimaradt->end(), u.kilepettKimaradt.begin(), u.kilepettKimaradt.end());
    // Called only between two work numbers; the last one's pages are left for Vege to end.
    if (k + 1 < munkaszamok.size()) ny.MunkaszamVege();
  }
  if (o.osszesMunkaszam && o.allapot) o.allapot("Feldolgozás");
  ny.Vege();
  NyomtatasVege();
  // A caller that passed its own list does the warning itself, so it is not shown here.
  if (!o.szamlaNelkul && !szamlaNelkul.empty()) ui::ShowMessage(SzamlaNelkulFigyelmeztetes(szamlaNelkul));

  auto szoveg = [](const std::string& ut, const std::vector<std::string>& sorok) {
    ReplaceTextFile(ut, [&](TextFile& f) {
      for (const std::string& s : sorok) f.WriteLn(s);
    });
  };
  szoveg(CegFajl("bankexpf.txt"), ny.bankexpf);
  // Handed over from memory with keys and dues, neither of which the text file holds.
  if (o.lista) *o.lista = {ny.bankexpf, ny.kulcsok, ny.tartozas};
  szoveg(CegFajl("excelexp.txt"), ny.excelexp);
  ReplaceFileByWriting(DolgozoUtalasFajl(), DUTALtype::kSize, [&](RecordFile& f) {
    // Advances one record at a time through the bytes Iras appended.
    for (size_t i = 0; i < ny.dolgozoutalas.size(); i += DUTALtype::kSize) f.WriteRaw(ny.dolgozoutalas.data() + i);
  });
  return true;
}

/*
 * Keeps the garnishments of employees, their splits and their deduction history. An employee's
 * code and the decision number, padded to 20, tie the three together; a split adds its own number.
 * The storing and deleting routines take a record position only as a starting point and find the
 * record again by that key, then write, close the file and log. Deletions copy the record to a
 * store first. The work goes through the shared file objects TARTKOTfile and TARTKOTBONTASfile,
 * which are assigned anew on each call.
 */
#include "masterdata/garnishments/Letiltasok.h"

#include <map>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/Record.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace os = platform::os;

const char* const kLetiltasFejlec =
    "Hat. kelte Határozat sorszáma   Kedvezményezett neve  Teljes össz.    Hátra van Lev.% Havi min.";
const char* const kBontasFejlec =
    "SSz. Megnevezés                     Kedvezményezett              Értéke %   Fix Ft";
const char* const kBontasSorrendHiba =
    "Hibás a felvételi sorrend. Százalékos levonás fix Ft előtt van. Így nem lesz jó az elszámolás. Először vigye "
    "fel a fix összegeket, majd a százalékokat úgy, hogy az összegük 100 legyen!";
const char* const kTortenetFejlec = "Dátum        Érték [Ft] JV. H.";

namespace {

std::string Szamozott(int64_t n) { return "[" + std::to_string(n) + "]"; }

// The number is compared exactly, padding included, so callers must pass it as the record holds
// it. The lambda copies both values, so the key does not depend on the caller's strings.
KulcsEgyezes LetiltasKulcs(int32_t ssz, const std::string& hatsz) {
  return Kulcs<TKtype>([ssz, hatsz](const TKtype& t) { return t.ssz == ssz && t.hatsz == hatsz; });
}

// One garnishment can have several splits, so the split number has to be part of the key.
KulcsEgyezes BontasKulcs(int32_t ssz, int32_t bssz, const std::string& hatsz) {
  return Kulcs<TKBtype>(
      [=](const TKBtype& b) { return b.ssz == ssz && b.bssz == bssz && b.hatsz == hatsz; });
}

}  // namespace

// --- Garnishments ---

bool LetiltasBefejezett(const TKtype& r) { return r.ossz > 0 && r.hatra == 0; }

// With a total, the garnishment is open while something remains. Without one, it is open when a
// percentage or a monthly minimum is set: a total of 0 with 33% is open, a total of 0 with neither
// is not. A negative total is never open.
bool LetiltasNyitott(const TKtype& r) {
  if (r.ossz > 0) return r.hatra != 0;
  return r.ossz == 0 && (r.hszaz != 0 || r.hmin != 0);
}

std::string LetiltasListaSor(const TKtype& r, int64_t n) {
  std::string s = r.kelte + " " + BalraIgazitVag(r.hatsz, 20) + " " + BalraIgazitVag(r.kedvn, 20) + " " +
                  SzamFormaz(12, 0, r.ossz) + " ";
  // The notice takes the place of the amounts only while the garnishment is open; a finished one
  // shows its figures even when it is inactive.
  if (!r.aktiv && LetiltasNyitott(r))
    s += "*** DEAKTIVÁLT LETILTÁS! ***";
  else
    s += SzamFormaz(12, 0, r.hatra) + " " + SzamFormaz(5, 1, r.hszaz) + " " + SzamFormaz(8, 0, r.hmin);
  return s + "     " + Szamozott(n);
}

std::vector<LetiltasTetel> LetiltasLista(const std::string& utvonal, int32_t ssz) {
  std::vector<LetiltasTetel> v;
  const auto rek = ReadAllRecords<TKtype>(utvonal);
  for (size_t i = 0; i < rek.size(); ++i)
    if (rek[i].ssz == ssz)
      v.push_back({LetiltasListaSor(rek[i], static_cast<int64_t>(i)), LetiltasBefejezett(rek[i]), rek[i].hatsz});
  return v;
}

std::string HatszIgazitas(const std::string& beirt) {
  // Only trailing blanks go, and the cut to 20 comes before the padding: "12/b " becomes "12/B"
  // and 16 blanks. Empty input stays empty, so it can be told from a real number.
  std::string s = platform::UpperCase(JobbLevag(beirt));
  if (s.size() > 20) s.resize(20);
  return s.empty() ? s : BalraIgazit(s, 20);
}

bool HatszFoglalt(const std::string& hatsz, int64_t kiveve) {
  const auto rek = ReadAllRecords<TKtype>(CegFajl("TARTASIKOT.DTA"));
  // The employee is not looked at: a decision number may occur once in the whole file. The default
  // `kiveve` of -1 matches no record, so then all of them are checked.
  for (size_t i = 0; i < rek.size(); ++i)
    if (static_cast<int64_t>(i) != kiveve && rek[i].hatsz == hatsz) return true;
  return false;
}

namespace {

// Whether a split or a movement of any year names the employee's decision number `hatsz`.
bool HatszraHivatkoznak(int32_t ssz, const std::string& hatsz) {
  // Both sides are trimmed, so a difference in padding alone does not hide a reference.
  for (const TKBtype& b : ReadAllRecords<TKBtype>(CegFajl("TARTKOTBONTAS.DTA")))
    if (b.ssz == ssz && JobbLevag(b.hatsz) == JobbLevag(hatsz)) return true;
  const std::string mozg = CegFajl("TARTKOTMOZG.DTA");
  if (!FajlLetezik(mozg)) return false;
  // The employee's code is at byte 0 and the decision number at byte 12, as in
  // TartKotMozgasOlvasas.
  for (const auto& raw : ReadAllRecordsRaw(mozg, 56))
    if (rec::GetI32(raw.data()) == ssz && JobbLevag(rec::GetText(raw.data() + 12, 20)) == JobbLevag(hatsz)) return true;
  return false;
}

}  // namespace

LetiltasRogzitesEredmeny LetiltasRogzites(TKtype& r, int64_t& pozicio, OlvasottRekord<TKtype>* olvasott) {
  // The decision number links the splits and the movements to the garnishment: without one, or
  // with another's, the deductions would land on the wrong obligation.
  r.hatsz = HatszIgazitas(r.hatsz);
  if (Levag(r.hatsz).empty()) return LetiltasRogzitesEredmeny::UresHatsz;
  TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
  TARTKOTnyitas();
  OpenForBlock nyitva(TARTKOTfile);
  LetiltasRogzitesEredmeny e;
  // The check for the decision number and the write are one step, for a new garnishment and for a
  // changed number alike: two workstations must never both find one number free.
  RekordIrasLepes lepes(TARTKOTfile);
  if (pozicio < 0) {
    if (HatszFoglalt(r.hatsz)) return LetiltasRogzitesEredmeny::MarLetezik;
    pozicio = RekordHozzafuzes(TARTKOTfile, r);
    e = LetiltasRogzitesEredmeny::Felveve;
  } else {
    TKtype eredeti;
    // The key comes from the record as read, not from `r`, whose decision number may just have
    // been edited.
    eredeti.FromBytes(olvasott->olvasott.data());
    const auto kulcs = LetiltasKulcs(eredeti.ssz, eredeti.hatsz);
    const int64_t n = RekordUjrakeres(TARTKOTfile, pozicio, kulcs);
    if (n < 0) return LetiltasRogzitesEredmeny::NemTalalhato;
    // The number as typed is the stored one in another case: the stored spelling stays, or the
    // splits and the movements that name it would lose their garnishment.
    if (r.hatsz == HatszIgazitas(eredeti.hatsz)) r.hatsz = eredeti.hatsz;
    // Record `n` is excluded because it is the garnishment being changed. The two checks run only
    // for a really different number, so other edits pass even when splits or movements name the
    // garnishment.
    if (r.hatsz != eredeti.hatsz && HatszFoglalt(r.hatsz, n)) return LetiltasRogzitesEredmeny::MarLetezik;
    if (r.hatsz != eredeti.hatsz && HatszraHivatkoznak(eredeti.ssz, eredeti.hatsz)) return LetiltasRogzitesEredmeny::Hasznalt;
    // The write starts from the place just found, not from the position the caller remembered.
    pozicio = n;
    if (RekordVisszairas(TARTKOTfile, pozicio, r, kulcs, *olvasott) != VisszairasEredmeny::Irva)
      return LetiltasRogzitesEredmeny::Valtozott;
    e = LetiltasRogzitesEredmeny::Modositva;
  }
  nyitva.Close();
  HNirasValtozasUtan(std::string(e == LetiltasRogzitesEredmeny::Felveve ? "Letiltás felvitele: (" : "Letiltás módosítása: (") +
                     std::to_string(r.ssz) + ") " + Levag(r.hatsz));
  return e;
}

namespace {

// The bank export and the transfer summary pay a deduction of the data year to the beneficiary
// of its garnishment's record: while one names the garnishment, the record stays. Read from the
// shared movement file under the deletion's lock; the months are named with their amounts.
void LevonasokNelkul(int32_t ssz, const std::string& hatsz) {
  const std::string ut = CegFajl("TARTKOTMOZG.DTA");
  if (!FajlLetezik(ut)) return;
  const int32_t ev = static_cast<int32_t>(WholeNumber(AdatEv, 0, 9999));
  // The map adds up several deductions of one month and, since its keys are "yyyy.mm", lists the
  // months in order of time: 10000 and 5000 in March give one line of 15000.
  std::map<std::string, double> honapok;
  for (const auto& raw : ReadAllRecordsRaw(ut, 56)) {
    const uint8_t* p = raw.data();
    const double osszeg = rec::GetReal(p + 40);
    // Only a positive amount of the data year holds the garnishment back; a movement of another
    // year, or one of zero, does not.
    if (rec::GetI32(p) != ssz || rec::GetI32(p + 4) != ev || osszeg <= 0 || JobbLevag(rec::GetText(p + 12, 20)) != JobbLevag(hatsz)) continue;
    // Only year and month are filled, which is all MozgasIdoszak needs. Months above 100 are
    // thereby added to their plain month.
    TartKotMozgas m;
    m.ev = ev;
    m.ho = rec::GetI32(p + 8);
    honapok[MozgasIdoszak(m)] += osszeg;
  }
  if (honapok.empty()) return;
  std::string felsorolas;
  for (const auto& [ho, osszeg] : honapok) felsorolas += "\n" + ho + ": " + Levag(SzamFormaz(14, 0, osszeg)) + " Ft";
  throw LetiltasLevonasokMiattMarad(
      "Nem törölhető a letiltás, mert ebben az évben levonás történt rá, és a levont összeget a kedvezményezett a "
      "letiltás adatai alapján kapja meg:" + felsorolas);
}

}  // namespace

bool LetiltasTorles(int64_t n, int32_t ssz, const std::string& hatsz) {
  // Closing the gap rewrites the whole file.
  ExclusiveLock zar(CegUtvonal());
  TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
  TARTKOTnyitas();
  OpenForBlock nyitva(TARTKOTfile);
  const auto kulcs = LetiltasKulcs(ssz, hatsz);
  n = RekordUjrakeres(TARTKOTfile, n, kulcs);
  if (n < 0) return false;
  TKtype r;
  TARTKOTfile.Seek(n);
  TARTKOTfile.Read(r);
  // Must come before the copy to the store: it leaves by an exception, and at this point nothing
  // has been written.
  LevonasokNelkul(ssz, hatsz);
  // The copy comes before the removal, so a failure between them cannot lose the garnishment.
  TarbaIrasEgyszer(CegFajl("TOROLTTARTASIKOT.DTA"), r);
  const bool ok = RekordTorlesKulccsal(TARTKOTfile, n, kulcs);
  nyitva.Close();
  if (ok) HNirasValtozasUtan("Letiltás törlése: (" + std::to_string(ssz) + ") " + Levag(hatsz));
  return ok;
}

bool LetiltasCsere(int32_t ssz, int64_t a, const std::string& hatszA, int64_t b, const std::string& hatszB) {
  TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
  TARTKOTnyitas();
  OpenForBlock nyitva(TARTKOTfile);
  // The order of the records is the order of deduction, so the swap changes which garnishment is
  // served first. Each record has its own key, as either may have moved since the list was read.
  const bool ok = RekordCsereKulccsal(TARTKOTfile, a, LetiltasKulcs(ssz, hatszA), b, LetiltasKulcs(ssz, hatszB));
  nyitva.Close();
  if (ok) HNirasValtozasUtan("Letiltások sorrendje: (" + std::to_string(ssz) + ")");
  return ok;
}

// --- Splits ---

std::string BontasListaSor(const TKBtype& r, int64_t n) {
  return JobbraIgazit(std::to_string(r.bssz), 4) + " " + BalraIgazitVag(r.megn, 30) + " " +
         BalraIgazitVag(r.kedvn, 28) + " " + SzamFormaz(8, 3, r.szaz) + " " + SzamFormaz(8, 0, r.fixft) +
         "           " + Szamozott(n);
}

BontasListaEredmeny BontasLista(const std::string& utvonal, int32_t ssz, const std::string& hatsz) {
  BontasListaEredmeny e;
  bool voltSzazalek = false;
  const auto rek = ReadAllRecords<TKBtype>(utvonal);
  for (size_t i = 0; i < rek.size(); ++i) {
    const TKBtype& b = rek[i];
    if (b.ssz != ssz || b.hatsz != hatsz) continue;
    e.tetelek.push_back({BontasListaSor(b, static_cast<int64_t>(i)), b.nemcs, b.hatsz, b.bssz});
    // The sums take only the splits marked as not reducing the debt, while the order check below
    // looks at all splits of the garnishment.
    if (b.nemcs) {
      e.szazOssz += b.szaz;
      e.fixOssz += b.fixft;
    }
    // Tested before the flag is set, so a split holding both a percentage and a fixed amount does
    // not count against itself. 40% followed by 5000 Ft is reported; 5000 Ft followed by 40% is
    // not.
    if (voltSzazalek && b.fixft != 0) e.sorrendHiba = true;
    if (b.szaz != 0) voltSzazalek = true;
  }
  return e;
}

std::string BontasOsszegSzoveg(const BontasListaEredmeny& e) {
  return "Nem csökkenti a tartozás összegét (ktg) " + SzamFormaz(7, 2, e.szazOssz) + "% és " +
         SzamFormaz(8, 0, e.fixOssz) + " Ft";
}

int32_t BontasKovetkezoSorszam(int32_t ssz, const std::string& hatsz) {
  // Numbers of deleted splits are not handed out again: the payroll's copies still name them.
  int32_t kov = 1;
  // The highest number in either file decides: with splits 1 and 2 in use and 3 deleted, the new
  // one gets 4. With no split at all it is 1.
  for (const std::string& utvonal : {CegFajl("TOROLTTARTKOTBONTAS.DTA"), CegFajl("TARTKOTBONTAS.DTA")})
    for (const TKBtype& b : ReadAllRecords<TKBtype>(utvonal))
      if (b.ssz == ssz && b.hatsz == hatsz && b.bssz >= kov) kov = b.bssz + 1;
  return kov;
}

VisszairasEredmeny BontasRogzites(TKBtype& r, int64_t& pozicio, OlvasottRekord<TKBtype>* olvasott) {
  // Padded to the stored length, since the key and the number search compare the text exactly.
  r.hatsz = BalraIgazit(r.hatsz, 20);
  TARTKOTBONTASfile.Assign(CegFajl("TARTKOTBONTAS.DTA"));
  TARTKOTBONTASnyitas();
  OpenForBlock nyitva(TARTKOTBONTASfile);
  VisszairasEredmeny e = VisszairasEredmeny::Irva;
  if (pozicio < 0) {
    // The next number and the append are one step: two splits added at once get a number each.
    RekordIrasLepes lepes(TARTKOTBONTASfile);
    r.bssz = BontasKovetkezoSorszam(r.ssz, r.hatsz);
    pozicio = RekordHozzafuzes(TARTKOTBONTASfile, r);
  } else {
    // The key is made from `r` itself, so the caller must leave the employee, split number and
    // decision number as they were read; with any of them altered, the key no longer describes the
    // stored split.
    e = RekordVisszairas(TARTKOTBONTASfile, pozicio, r, BontasKulcs(r.ssz, r.bssz, r.hatsz), *olvasott);
  }
  nyitva.Close();
  if (e == VisszairasEredmeny::Irva) HNirasValtozasUtan("Letiltás bontása: (" + std::to_string(r.ssz) + ") " + Levag(r.hatsz));
  return e;
}

bool BontasTorles(int64_t n, int32_t ssz, int32_t bssz, const std::string& hatsz) {
  ExclusiveLock zar(CegUtvonal());
  TARTKOTBONTASfile.Assign(CegFajl("TARTKOTBONTAS.DTA"));
  TARTKOTBONTASnyitas();
  OpenForBlock nyitva(TARTKOTBONTASfile);
  const auto kulcs = BontasKulcs(ssz, bssz, hatsz);
  n = RekordUjrakeres(TARTKOTBONTASfile, n, kulcs);
  if (n < 0) return false;
  TKBtype r;
  TARTKOTBONTASfile.Seek(n);
  TARTKOTBONTASfile.Read(r);
  // Besides keeping the data, this copy is what BontasKovetkezoSorszam reads to avoid giving the
  // number out again, so it has to be written before the split leaves the file.
  TarbaIrasEgyszer(CegFajl("TOROLTTARTKOTBONTAS.DTA"), r);
  const bool ok = RekordTorlesKulccsal(TARTKOTBONTASfile, n, kulcs);
  nyitva.Close();
  if (ok) HNirasValtozasUtan("Letiltás bontás törlése: (" + std::to_string(ssz) + ") " + Levag(hatsz));
  return ok;
}

// --- History ---

// A year that cannot be looked at stops the reader: passed over, its deductions would be missing.
std::vector<TartKotMozgas> TartKotMozgasOlvasas(const std::string& w, int meret) {
  std::vector<TartKotMozgas> v;
  if (!FajlLetezik(w)) return v;
  for (const auto& raw : ReadAllRecordsRaw(FrissHelyiMasolat(w), meret)) {
    const uint8_t* p = raw.data();
    TartKotMozgas m;
    m.ssz = rec::GetI32(p);
    m.ev = rec::GetI32(p + 4);
    m.ho = rec::GetI32(p + 8);
    m.hatsz = rec::GetText(p + 12, 20);
    m.osszeg = rec::GetReal(p + 40);
    // The amount takes bytes 40 to 47, so a 48-byte row ends there; reading further would run past
    // it. Its two last fields stay 0.
    if (meret >= 56) {
      m.jvssz = rec::GetI32(p + 48);
      m.hanyadik = rec::GetI32(p + 52);
    }
    v.push_back(m);
  }
  return v;
}

std::string MozgasIdoszak(const TartKotMozgas& m) {
  // Month 203 of 2014 gives "2014.03". The padding to two digits lets periods be compared as text,
  // which LetiltasTortenet relies on.
  int ho = m.ho;
  while (ho > 100) ho -= 100;
  return std::to_string(m.ev) + "." + NullaFeltolt(std::to_string(ho), 2);
}

std::vector<std::string> LetiltasTortenet(int32_t ssz, const std::string& hatsz, const std::string& belep) {
  std::vector<std::string> sorok;
  // Cutting the day off keeps every deduction of the entry month itself: entry on 2013.05.20 gives
  // "2013.05". A blank date sorts before every period and so filters nothing out.
  const std::string belepHo = belep.substr(0, 7);
  auto sajat = [&](const TartKotMozgas& m) {
    return m.ssz == ssz && m.hatsz == hatsz && MozgasIdoszak(m) >= belepHo;
  };
  auto hosszu = [](const TartKotMozgas& m) {
    return MozgasIdoszak(m) + " " + SzamFormaz(15, 2, m.osszeg) + " " + JobbraIgazit(std::to_string(m.jvssz), 3) + " " +
           JobbraIgazit(std::to_string(m.hanyadik), 2);
  };
  const std::string c = CegUtvonal();
  if (belep < "2012.01.01") {
    const std::string f = os::Join(os::Join(c, "2011"), "TARTKM.DTA");
    if (FajlLetezik(f)) {
      sorok.push_back("----------   Korábbi   -----------");
      for (const TartKotMozgas& m : TartKotMozgasOlvasas(f, 48))
        if (m.ev <= 2011 && sajat(m)) sorok.push_back(MozgasIdoszak(m) + " " + SzamFormaz(15, 2, m.osszeg) + "       ");
    }
  }
  for (int ev : {2012, 2013}) {
    // A year's file matters only if the employee entered before the next year began: with entry on
    // 2013.04.10 the 2012 file is skipped and the 2013 file is read. A missing file adds no
    // heading.
    if (!(belep < std::to_string(ev + 1) + ".01.01")) continue;
    const std::string f = os::Join(os::Join(c, std::to_string(ev)), "TARTKM.DTA");
    if (!FajlLetezik(f)) continue;
    sorok.push_back("----------   " + std::to_string(ev) + ". év  -----------");
    for (const TartKotMozgas& m : TartKotMozgasOlvasas(f, 56))
      if (m.ev == ev && sajat(m)) sorok.push_back(hosszu(m));
  }
  // Read once for the two sections below. Their headings appear even when no deduction follows
  // them.
  const auto aktualis = TartKotMozgasOlvasas(CegFajl("TARTKOTMOZG.DTA"), 56);
  sorok.push_back("----------   2014. év  -----------");
  for (const TartKotMozgas& m : aktualis)
    if (m.ev == 2014 && sajat(m)) sorok.push_back(hosszu(m));
  sorok.push_back("---------- Aktuális év -----------");
  for (const TartKotMozgas& m : aktualis)
    if (m.ev == 2015 && sajat(m)) sorok.push_back(hosszu(m));
  return sorok;
}

std::string LegkorabbiBelepes(const std::string& jogviszFajl, int32_t ssz) {
  std::string elso;
  // Undated relationships are skipped, because a blank date would sort before every real one and
  // be taken as the earliest.
  for (const JVtype& j : ReadAllRecords<JVtype>(jogviszFajl))
    if (j.ssz == ssz && !DatumUres(j.belep) && (elso.empty() || j.belep < elso)) elso = j.belep;
  return elso;
}

/*
 * Reads, checks and stores an employee's fund memberships as fixed-size records, in one file for
 * each fund kind. Tagsagok keeps the raw bytes and file position of every record it returns; a
 * later change or deletion finds its record again from these, because a deletion in between moves
 * the records behind it. The storing routines open the file, decide and write while it is open,
 * and log the action only after closing it. A deletion first copies the record to the store of
 * deleted memberships.
 */
#include "masterdata/funds/PenztarAdatok.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

// The usage log line of a change of a fund membership.
std::string PenztarNaplo(Penztar p, const char* mi, int32_t ssz) {
  return std::string(p == Penztar::Nyugdij ? "Nyugdíjpénztár " : "Egészségpénztár ") + mi + ": (" + std::to_string(ssz) + ")";
}

}  // namespace

namespace {

// Both kinds are read and written through the pension record: the layouts are one.
NYPtype Rekord(const PenztarTagsag& t, const std::array<uint8_t, NYPtype::kSize>* bajtok) {
  // The bytes as read go in first and the edited fields over them, through the base class
  // reference, so whatever the record holds outside PenztarTagsag survives a change. Without bytes
  // a new record keeps the defaults of NYPtype there.
  NYPtype r;
  if (bajtok) r.FromBytes(bajtok->data());
  static_cast<PenztarTagsag&>(r) = t;
  return r;
}

// The key of a deletion is built from the entire record as read, not from a few fields as in
// TagsagVisszairas.
KulcsEgyezes Azonos(const TagsagTetel& t) {
  NYPtype r;
  r.FromBytes(t.bajtok.data());
  return AzonosBajtok(r);
}

}  // namespace

std::string PenztarFajl(Penztar p) { return EvFajl(p == Penztar::Nyugdij ? "DOLGNYP.DTA" : "DOLGEGP.DTA"); }

std::string PenztarTorloltFajl(Penztar p) {
  return EvFajl(p == Penztar::Nyugdij ? "NYPTORL.DTA" : "EGPTORL.DTA");
}

const char* const kNincsPenztar = "Válasszon pénztárt!";

std::vector<std::string> PenztarValasztek(Penztar p) {
  // Item 0 is the prompt, so the funds start at index 1; PenztarIndex and PenztarBeallitas count
  // on that.
  std::vector<std::string> v{kNincsPenztar};
  if (p == Penztar::Egeszseg) {
    // Each item is a four-character code, a blank and the name: fund 7 becomes "E007 " and its
    // name. Numbers without a name are left out, so an index in the list is not the fund number.
    for (int i = 1; i <= 99; ++i)
      if (const std::string n = EgeszsegpenztarNev(i); !n.empty())
        v.push_back("E" + NullaFeltolt(std::to_string(i), 3) + " " + n);
    return v;
  }
  for (int i = 1; i <= 99; ++i)
    if (const std::string n = NyugdijpenztarNev(i); !n.empty())
      v.push_back(NullaFeltolt(std::to_string(i), 4) + " " + n);
  // Numbers from 100 on get the letters NK and the number less 100: 105 becomes "NK05", again four
  // characters.
  for (int i = 100; i <= 199; ++i)
    if (const std::string n = NyugdijpenztarNev(i); !n.empty())
      v.push_back("NK" + NullaFeltolt(std::to_string(i - 100), 2) + " " + n);
  return v;
}

int PenztarIndex(const std::vector<std::string>& valasztek, const std::string& kod) {
  for (size_t i = 1; i < valasztek.size(); ++i)
    if (valasztek[i].substr(0, 4) == kod) return static_cast<int>(i);
  return 0;
}

bool PenztarBeallitas(const std::vector<std::string>& valasztek, int i, PenztarTagsag& t) {
  // Refuses the prompt and a negative index alike, before `t` is touched.
  if (i <= 0 || i >= static_cast<int>(valasztek.size())) return false;
  const std::string& s = valasztek[static_cast<size_t>(i)];
  t.kod = s.substr(0, 4);
  // The name starts at position 5, after the code and the blank. The length test is there because
  // substr throws when it starts beyond the end.
  t.nev = BalraIgazitVag(s.size() > 5 ? s.substr(5) : std::string(), 60);
  return true;
}

const char* TagsagListaFejlec(Penztar p) {
  return p == Penztar::Nyugdij
             ? "NYP. Megnevezése            Kezdete      Vége    Járulék% Dolg.kieg% vagy Ft Munk.kieg% vagy Ft"
             : "NYP. Megnevezése            Kezdete      Vége     Dolg.bef.% vagy Ft Munk.kieg% vagy Ft";
}

std::string TagsagListaSor(Penztar p, const PenztarTagsag& t, int64_t n) {
  std::string s = t.kod + " " + BalraIgazitVag(t.nev, 21) + " " + t.kezd + " " + t.vege + " ";
  if (p == Penztar::Nyugdij)
    s += SzamFormaz(8, 2, t.jarsz) + " " + SzamFormaz(7, 2, t.djarsz) + "% " + SzamFormaz(6, 0, t.djarft) + " Ft";
  else
    s += SzamFormaz(7, 2, t.djarsz) + "% " + SzamFormaz(6, 0, t.djarft) + " Ft ";
  s += SzamFormaz(8, 2, t.mjarsz) + "% " + SzamFormaz(6, 0, t.mjarft) + " Ft" + "    ";
  return ListLine(s, n);
}

std::vector<TagsagTetel> Tagsagok(const std::string& utvonal, int32_t ssz) {
  std::vector<TagsagTetel> v;
  RecordFile f(NYPtype::kSize);
  f.Assign(utvonal);
  // A file that does not open gives an empty list; reading does not create it, while the storing
  // routines do.
  if (!OpenExisting(f)) return v;
  OpenForBlock z(f);
  const auto rekordok = ReadAllRecordsRaw(f);
  z.Close();
  for (size_t n = 0; n < rekordok.size(); ++n) {
    NYPtype r;
    r.FromBytes(rekordok[n].data());
    if (r.ssz != ssz) continue;
    TagsagTetel t;
    t.adat = r;
    std::copy(rekordok[n].begin(), rekordok[n].end(), t.bajtok.begin());
    // The position counts the records of all employees, so it is the place in the file and not in
    // the returned list.
    t.n = static_cast<int64_t>(n);
    v.push_back(t);
  }
  return v;
}

bool TobbErtek(const PenztarTagsag& t) {
  int db = 0;
  // For example, 2% from the employee and 5000 Ft from the employer count as two and give true;
  // either alone gives false.
  for (double e : {t.djarsz, t.djarft, t.mjarsz, t.mjarft}) db += e != 0 ? 1 : 0;
  return db >= 2;
}

bool KotelezoAtfedes(const std::vector<TagsagTetel>& meglevok, const PenztarTagsag& uj) {
  if (uj.jelleg != 0) return false;
  // Dates are compared as text, year first. A blank first day becomes the empty string, which
  // sorts before every date, and a blank last day becomes a text after every real date.
  auto eleje = [](const std::string& d) { return DatumUres(d) ? std::string() : d; };
  auto vege = [](const std::string& d) { return DatumUres(d) ? std::string("9999.99.99") : d; };
  for (const auto& m : meglevok) {
    const PenztarTagsag& r = m.adat;
    if (r.ssz != uj.ssz || r.jelleg != 0) continue;
    // Both ends belong to the period: a membership ending on 2014.06.30 overlaps one starting that
    // day, but not one starting on 2014.07.01.
    if (eleje(uj.kezd) <= vege(r.vege) && eleje(r.kezd) <= vege(uj.vege)) return true;
  }
  return false;
}

VisszairasEredmeny TagsagVisszairas(Penztar p, const PenztarTagsag& t, int64_t& n, OlvasottRekord<NYPtype>& olvasott) {
  RecordFile f(NYPtype::kSize);
  f.Assign(PenztarFajl(p));
  OpenOrCreate(f);
  OpenForBlock z(f);
  NYPtype r = Rekord(t, &olvasott.olvasott);
  NYPtype e;
  e.FromBytes(olvasott.olvasott.data());
  // A membership has no key of its own: changed meanwhile, it is still the employee's item of the
  // same fund, kind and first day.
  const VisszairasEredmeny v = RekordVisszairas(f, n, r, Kulcs<NYPtype>([&e](const NYPtype& d) {
    return d.ssz == e.ssz && d.kod == e.kod && d.jelleg == e.jelleg && d.kezd == e.kezd;
  }), olvasott);
  z.Close();
  if (v == VisszairasEredmeny::Irva) HNirasValtozasUtan(PenztarNaplo(p, "módosítása", e.ssz));
  return v;
}

TagsagRogzitesEredmeny TagsagRogzites(Penztar p, const PenztarTagsag& t) {
  RecordFile f(NYPtype::kSize);
  f.Assign(PenztarFajl(p));
  OpenOrCreate(f);
  OpenForBlock z(f);
  // The overlap check and the append are one step.
  RekordIrasLepes lepes(f);
  // Only `adat` is filled, as KotelezoAtfedes looks at nothing else.
  std::vector<TagsagTetel> meglevok;
  for (const auto& raw : ReadAllRecordsRaw(f)) {
    TagsagTetel m;
    NYPtype r;
    r.FromBytes(raw.data());
    m.adat = r;
    meglevok.push_back(m);
  }
  if (KotelezoAtfedes(meglevok, t)) return TagsagRogzitesEredmeny::Atfedes;
  NYPtype r = Rekord(t, nullptr);
  RekordHozzafuzes(f, r);
  z.Close();
  HNirasValtozasUtan(PenztarNaplo(p, "felvitele", t.ssz));
  return TagsagRogzitesEredmeny::Felveve;
}

bool TagsagTorles(Penztar p, const TagsagTetel& t) {
  // Closing the gap rewrites the whole file: no other workstation may write meanwhile.
  ExclusiveLock zar(CegUtvonal());
  RecordFile f(NYPtype::kSize);
  f.Assign(PenztarFajl(p));
  OpenOrCreate(f);
  OpenForBlock z(f);
  const KulcsEgyezes kulcs = Azonos(t);
  const int64_t n = RekordUjrakeres(f, t.n, kulcs);
  if (n < 0) return false;
  // Stored before it is removed: an interruption between the two steps leaves the membership in
  // both files rather than in neither.
  TarbaIrasEgyszer(PenztarTorloltFajl(p), NYPtype::kSize, t.bajtok.data());
  RekordTorles(f, n);
  z.Close();
  HNirasValtozasUtan(PenztarNaplo(p, "törlése", t.adat.ssz));
  return true;
}

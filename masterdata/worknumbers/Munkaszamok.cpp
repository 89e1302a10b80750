/*
 * Keeps the work numbers of a data year and the monthly files that split wages among them. Lists
 * are built by reading whole files into memory, and each line ends with its record number in
 * brackets. An edit or deletion takes a record number together with the record as it was seen, and
 * finds the target by a key, because the file may have changed since. The global file objects are
 * shared, so each routine assigns a path before opening. Deletions and the month copy also hold
 * the company-wide exclusive lock.
 */
#include "masterdata/worknumbers/Munkaszamok.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "platform/Os.h"

namespace os = platform::os;

const char* const kMunkaszamFejlec = "Munkaszám Megnevezés                               Bankszámlaszám";
// The columns follow the widths HaviListaSor pads to (4, 2, 30 and 19 characters with a space
// between), so the header and that function must change together.
const char* const kHaviFejlec = "Ssz. JV Dolgozó neve                   Munkakör            Megosztás";
const char* const kMegosztasFejlec = "M.szám   Megnevezés                     Arány%";

namespace {

// Code and name must both match, so a deletion does not hit a work number renamed in the meantime.
// Both are captured by value, which keeps the key valid independently of `e`.
KulcsEgyezes MunkaszamKulcs(const MSZAMOKtype& e) {
  return Kulcs<MSZAMOKtype>([kod = e.kod, nev = e.nev](const MSZAMOKtype& m) { return m.kod == kod && m.nev == nev; });
}

// Two lines with the same four values match equally; a change of the percentage alone is enough to
// make the line count as gone.
KulcsEgyezes MegosztasKulcs(const MSZHtype& e) {
  return Kulcs<MSZHtype>([e](const MSZHtype& m) {
    return m.ssz == e.ssz && m.jvssz == e.jvssz && m.kod == e.kod && m.arany == e.arany;
  });
}

std::string MunkaszamHonap(int honap) { return AdatEv + "." + HoSzoveg(honap); }

}  // namespace

// --- Work numbers ---

std::string MunkaszamListaSor(const MSZAMOKtype& r, int64_t n) {
  // `n` is the position in the file, not in the displayed list, so it stays right after sorting.
  return BalraIgazit(r.kod, 8) + " " + r.nev + " " + SzamlaszamKiirva(r.banksz) + "         [" + std::to_string(n) + "]";
}

std::vector<std::string> MunkaszamLista(bool rendezett) {
  std::vector<std::string> v;
  const auto rek = ReadAllRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"));
  // Lines are numbered here, in file order, before any sorting; NevsorSorrend then only supplies
  // the order in which they are moved out.
  for (size_t i = 0; i < rek.size(); ++i) v.push_back(MunkaszamListaSor(rek[i], static_cast<int64_t>(i)));
  if (!rendezett) return v;
  std::vector<std::string> r;
  r.reserve(v.size());
  for (size_t i : NevsorSorrend(v)) r.push_back(std::move(v[i]));
  return r;
}

VisszairasEredmeny MunkaszamRogzites(MSZAMOKtype& r, int64_t& pozicio, OlvasottRekord<MSZAMOKtype>& olvasott) {
  // The caller's record is changed too: the code is trimmed and cut to 8 characters, the name
  // fitted to 40.
  r.kod = Levag(r.kod).substr(0, 8);
  r.nev = BalraIgazitVag(r.nev, 40);
  MSZAMOKfile.Assign(EvFajl("MSZAMOK.DTA"));
  MSZAMOKnyitas();
  OpenForBlock nyitva(MSZAMOKfile);
  if (pozicio < 0) {
    RekordHozzafuzes(MSZAMOKfile, r);
    nyitva.Close();
    HNirasValtozasUtan("Munkaszám felvitele: " + r.kod);
    return VisszairasEredmeny::Irva;
  }
  // The key needs the code as it was read, not `r.kod`: the user may just have changed the code,
  // and the new one would not find the old record.
  MSZAMOKtype eredeti;
  eredeti.FromBytes(olvasott.olvasott.data());
  const std::string kod = Levag(eredeti.kod);
  const VisszairasEredmeny e = RekordVisszairas(
      MSZAMOKfile, pozicio, r, Kulcs<MSZAMOKtype>([&kod](const MSZAMOKtype& m) { return Levag(m.kod) == kod; }),
      olvasott);
  nyitva.Close();
  // Only a real write is logged; any other result goes back to the caller without an entry.
  if (e == VisszairasEredmeny::Irva) HNirasValtozasUtan("Munkaszám módosítása: " + r.kod);
  return e;
}

namespace {

// The months whose split lines name work number `kod`, with their number of lines.
void MegosztasNelkul(const std::string& kod) {
  std::string honapok;
  for (int ho = 1; ho <= 12; ++ho) {
    // A month without a file has no lines, and skipping it avoids reading a file that is not
    // there.
    if (!FajlLetezik(MSZHFajl(ho))) continue;
    int db = 0;
    for (const MSZHtype& m : ReadAllRecords<MSZHtype>(MSZHFajl(ho)))
      if (Levag(m.kod) == Levag(kod)) ++db;
    if (db > 0) honapok += "\n" + HonapNev(ho) + ": " + std::to_string(db) + " sor";
  }
  // Returns quietly when no month refers to the code. With two lines in March and one in May the
  // message lists "Március: 2 sor" and "Május: 1 sor".
  if (!honapok.empty())
    throw MunkaszamHasznalatban("Nem törölhető a(z) " + Levag(kod) +
                                " munkaszám, mert a bérmegosztás sorai hivatkoznak rá (a munkaszámos könyvelés "
                                "elveszítené a részüket):" + honapok +
                                "\nElőbb módosítsa vagy törölje ezeket a megosztási sorokat!");
}

}  // namespace

bool MunkaszamTorles(int64_t n, const MSZAMOKtype& eredeti) {
  // Closing the gap rewrites the whole file.
  ExclusiveLock zar(CegUtvonal());
  // Runs before MSZAMOK.DTA is opened, so a refusal leaves that file untouched.
  MegosztasNelkul(eredeti.kod);
  MSZAMOKfile.Assign(EvFajl("MSZAMOK.DTA"));
  MSZAMOKnyitas();
  OpenForBlock nyitva(MSZAMOKfile);
  if (!RekordTorlesKulccsal(MSZAMOKfile, n, MunkaszamKulcs(eredeti))) return false;
  nyitva.Close();
  HNirasValtozasUtan("Munkaszám törlése: " + Levag(eredeti.kod));
  return true;
}

std::string MunkaszamNevKeres(const std::string& kod) {
  const std::string k = Levag(kod);
  for (const MSZAMOKtype& m : ReadAllRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA")))
    if (m.kod == k) return m.nev;
  return {};
}

// MunkaszamNevKeres returns an empty text both for an unknown code and for a work number with a
// blank name; this function tells the two apart.
bool MunkaszamLetezik(const std::string& kod) {
  const std::string k = Levag(kod);
  const auto rek = ReadAllRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"));
  return std::any_of(rek.begin(), rek.end(), [&](const MSZAMOKtype& m) { return m.kod == k; });
}

// --- Split lines of a month ---

std::string MSZHFajl(int honap) { return EvFajl("MSZH" + HoSzoveg(honap) + ".DTA"); }

int MegosztasDarab(const std::string& mszhFajl, int32_t ssz, int32_t jvssz) {
  const auto rek = ReadAllRecords<MSZHtype>(mszhFajl);
  return static_cast<int>(
      std::count_if(rek.begin(), rek.end(), [&](const MSZHtype& m) { return m.ssz == ssz && m.jvssz == jvssz; }));
}

std::string HaviListaSor(const JVtype& jv, const DOLGOZOKtype& d, const std::string& munkakor, int db, int64_t n) {
  // `d` stays default-constructed when the employee was not found, so the serials are compared
  // before the name is used.
  const std::string nev = d.ssz == jv.ssz ? DolgozoNev(d) : std::string();
  const std::string bontas = db == 0 ? std::string(14, ' ') : std::to_string(db) + " felé bontva";
  return JobbraIgazit(std::to_string(jv.ssz), 4) + " " + JobbraIgazit(std::to_string(jv.jvssz), 2) + " " +
         BalraIgazitVag(nev, 30) + " " + BalraIgazitVag(munkakor, 19).substr(0, 19) + " " + bontas + "       [" +
         std::to_string(n) + "]";
}

std::vector<HaviTetel> HaviLista(int honap, const std::string& jogviszFajl, const std::string& dolgozoFajl,
                                 const std::string& jogvmunkFajl, const std::string& mszhFajl) {
  std::vector<HaviTetel> v;
  const std::string ho = MunkaszamHonap(honap);
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(dolgozoFajl);
  const auto sorok = ReadAllRecords<MSZHtype>(mszhFajl);
  const auto jogviszonyok = ReadAllRecords<JVtype>(jogviszFajl);
  // The loop borrows the global JOGVMUNKfile and JOGVISZrek, which other windows also use; their
  // path and content are saved here and put back after the loop.
  const std::string wMunka = JOGVMUNKfile.Path();
  const JVtype elozoJv = JOGVISZrek;
  JOGVMUNKfile.Assign(jogvmunkFajl);
  JOGVMUNKnyitas();
  OpenForBlock nyitva(JOGVMUNKfile);
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    const JVtype& jv = jogviszonyok[i];
    // Dates are compared as text by their first seven characters, year and month. For 2024.03 an
    // entry on 2024.03.15 is listed and one on 2024.04.01 is not; an exit on 2024.03.01 still
    // counts, one on 2024.02.29 does not. An empty exit date means no end.
    if (jv.belep.substr(0, 7) > ho) continue;
    if (!DatumUres(jv.kilep) && jv.kilep.substr(0, 7) < ho) continue;
    if (!jv.aktiv) continue;
    // The global record must be set before JVMBetoltes, which takes no relationship as a
    // parameter; the job title is then read from JOGVMUNKrek.
    JOGVISZrek = jv;
    JVMBetoltes(ho + ".00");
    // A relationship whose employee is missing is listed without a name, never with another's.
    DOLGOZOKtype d;
    for (const auto& x : dolgozok)
      if (x.ssz == jv.ssz) {
        d = x;
        break;
      }
    const int db = static_cast<int>(std::count_if(
        sorok.begin(), sorok.end(), [&](const MSZHtype& m) { return m.ssz == jv.ssz && m.jvssz == jv.jvssz; }));
    // `i` counts the skipped relationships too, so it is the record number in the file and not the
    // row of the list.
    v.push_back({HaviListaSor(jv, d, JOGVMUNKrek.munkakor, db, static_cast<int64_t>(i)), static_cast<int64_t>(i), jv.ssz,
                 jv.jvssz});
  }
  nyitva.Close();
  JOGVMUNKfile.Assign(wMunka.empty() ? EvFajl("JOGVMUNK.DTA") : wMunka);
  JOGVISZrek = elozoJv;
  return v;
}

// `sorok` and `rekordok` grow together, so one index serves both. A line whose code has no work
// number is kept with a blank name, and its percentage still counts.
MegosztasEredmeny MegosztasLista(const std::string& mszhFajl, int32_t ssz, int32_t jvssz) {
  MegosztasEredmeny e;
  const auto rek = ReadAllRecords<MSZHtype>(mszhFajl);
  const auto szamok = ReadAllRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"));
  double ossz = 0;
  for (size_t i = 0; i < rek.size(); ++i) {
    const MSZHtype& m = rek[i];
    if (m.ssz != ssz || m.jvssz != jvssz) continue;
    std::string nev;
    for (const auto& sz : szamok)
      if (sz.kod == m.kod) {
        nev = sz.nev;
        break;
      }
    e.sorok.push_back(BalraIgazit(m.kod, 8) + " " + BalraIgazit(nev.substr(0, 30), 30) + " " + AltalanosSzam(m.arany) +
                      "          [" + std::to_string(i) + "]");
    e.rekordok.push_back(m);
    ossz += m.arany;
  }
  // Without lines the total keeps its default of 100, so MegosztasRendben accepts a relationship
  // that is not split at all.
  if (!e.sorok.empty()) e.ossz = ossz;
  return e;
}

std::string MegosztasOsszegSzoveg(double ossz) {
  // Rounded as in MegosztasRendben, so the text and the decision agree: 99.996 shows as 100 and
  // passes, 99.99 does neither.
  return "Megosztás összesen : " + AltalanosSzam(Kerekit(2, ossz)) + " %";
}

bool MegosztasRendben(double ossz) {
  // Three thirds typed as 33.33 + 33.33 + 33.34 do not add up to exactly 100 in binary.
  return Kerekit(2, ossz) == 100.0;
}

bool MegosztasRogzites(const std::string& mszhFajl, MSZHtype& r, int64_t pozicio, const MSZHtype& eredeti) {
  r.kod = Levag(r.kod).substr(0, 8);
  MSZHfile.Assign(mszhFajl);
  MSZHnyitas();
  OpenForBlock nyitva(MSZHfile);
  if (pozicio < 0) {
    RekordHozzafuzes(MSZHfile, r);
  } else if (!RekordVisszairas(MSZHfile, pozicio, r, MegosztasKulcs(eredeti))) {
    return false;
  }
  nyitva.Close();
  return true;
}

bool MegosztasTorles(const std::string& mszhFajl, int64_t n, const MSZHtype& eredeti) {
  // Removing a record moves others, as in MunkaszamTorles, so no other station may work on the
  // file meanwhile.
  ExclusiveLock zar(CegUtvonal());
  MSZHfile.Assign(mszhFajl);
  MSZHnyitas();
  OpenForBlock nyitva(MSZHfile);
  const bool ok = RekordTorlesKulccsal(MSZHfile, n, MegosztasKulcs(eredeti));
  nyitva.Close();
  return ok;
}

int64_t HonapMasolas(int forras, int cel, bool elozoEv, const std::function<void(int)>& haladas) {
  std::string forrasFajl = MSZHFajl(forras);
  if (elozoEv) {
    // EvFajl serves the data year, so the path is put together by hand: data year 2024 reads from
    // the folder 2023.
    const std::string elozo = std::to_string(WholeNumber(AdatEv, 1, 9999) - 1);
    forrasFajl = os::Join(os::Join(CegUtvonal(), elozo), "MSZH" + HoSzoveg(forras) + ".DTA");
  }
  // The source is read whole first: copying a month onto itself must not read what it appends.
  std::vector<MSZHtype> sorok;
  {
    // A local file object leaves the global MSZHfile alone while the source is read.
    RecordFile f(MSZHtype::kSize);
    f.Assign(forrasFajl);
    if (elozoEv) f.OpenRead();  // the previous year's file must exist
    else OpenOrCreate(f);
    OpenForBlock nyitva(f);
    const int64_t db = f.FileSize();
    for (int64_t i = 0; i < db; ++i) {
      MSZHtype m;
      f.Seek(i);
      f.Read(m);
      sorok.push_back(m);
      // The division is safe for an empty source, because the loop body does not run when `db` is
      // 0.
      if (haladas) haladas(static_cast<int>(Kerekit(0, 100.0 * static_cast<double>(i + 1) / static_cast<double>(db))));
    }
    nyitva.Close();
  }
  // Employee and relationship serial together identify a relationship. If the source has two lines
  // for (12, 1) and the target three for (12, 1) and one for (15, 1), the three are dropped and
  // the new file holds 1 + 2 = 3 lines.
  std::set<std::pair<int32_t, int32_t>> jogviszonyok;
  for (const auto& m : sorok) jogviszonyok.insert({m.ssz, m.jvssz});
  ExclusiveLock zar(CegUtvonal());
  const std::string celFajl = MSZHFajl(cel);
  MSZHfile.Assign(celFajl);
  MSZHnyitas();
  // Closed at once, because the file is read and then replaced by its path below.
  MSZHfile.Close();
  // A relationship's lines in the target give way to the source's, so its total stays 100 %.
  // The target is written whole beside the old one: a failure leaves the old month intact.
  std::vector<MSZHtype> uj;
  for (const MSZHtype& m : ReadAllRecords<MSZHtype>(celFajl))
    if (!jogviszonyok.count({m.ssz, m.jvssz})) uj.push_back(m);
  uj.insert(uj.end(), sorok.begin(), sorok.end());
  ReplaceFileByWriting(celFajl, MSZHtype::kSize, [&uj](RecordFile& f) {
    for (const MSZHtype& m : uj) f.WriteCopy(m);
  });
  // Sets the progress back to zero once the target has been written.
  if (haladas) haladas(0);
  return static_cast<int64_t>(sorok.size());
}

/*
 * Lists deleted employees and relationships and moves a chosen one from its store to the end of
 * the live file. Both restores take the company lock, call FuggoValtozasBefejezese, read the
 * store, split it into what goes back and what stays, and pass both parts to Athelyezes, which
 * replaces the two files in one TobbFajlosValtozas. The listing functions take no lock themselves,
 * so a restore looks in the store again instead of relying on what was listed.
 */
#include "maintenance/restore/TorlesVisszaallitas.h"

#include <map>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/CompanyLock.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/text/UresMezo.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"

const char* const kToroltDolgozoFejlec =
    "SSz. Dolgozó neve                             Adóazonosító   Adószám   TAJ szám   ";
const char* const kToroltJogviszonyFejlec =
    "SSz. JV. Dolgozó neve                              Belépés    Kilépés   Jelleg";
// Forty characters, as the family-name field holds it.
const char* const kNemTalalomDolgozot = "Nem találom a dolgozót! Először azt állí";

namespace {

using VisszaNyers = std::vector<std::vector<uint8_t>>;

// Gives a record in the same form as ReadAllRecordsRaw, so that it can be compared with a store
// entry by `==`.
template <class R>
std::vector<uint8_t> Bajtok(const R& r) {
  const auto b = r.ToBytes();
  return {b.begin(), b.end()};
}

// `hozzafuz` goes to the end of `cel`; the store keeps `marad`.
void Athelyezes(const AdatFajl& tar, const VisszaNyers& regiTar, const VisszaNyers& marad, const AdatFajl& cel, int meret,
                const VisszaNyers& hozzafuz, const std::string& jel) {
  // The caller must already hold the company lock: `regiTar` was read before this call and
  // `regiCel` is read here, and both go to Csere as the earlier contents.
  const std::string celUt = Utvonal(cel);
  const VisszaNyers regiCel = ReadAllRecordsRaw(celUt, meret);
  VisszaNyers ujCel = regiCel;
  ujCel.insert(ujCel.end(), hozzafuz.begin(), hozzafuz.end());
  TobbFajlosValtozas v(CegUtvonal(), jel);
  v.Csere(celUt, meret, regiCel, ujCel);
  v.Csere(Utvonal(tar), meret, regiTar, marad);
  v.Vegrehajtas();
}

}  // namespace

std::vector<ToroltDolgozo> ToroltDolgozok() {
  std::vector<ToroltDolgozo> v;
  int64_t n = 0;
  for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(Utvonal(kTORLDOLGfajl))) {
    // The bracketed number counts from 0, so the first line ends in "[0]" and the number equals
    // the entry's index in the result.
    const std::string sor = JobbraIgazit(std::to_string(d.ssz), 5) + " " + BalraIgazitVag(DolgozoNev(d), 40) + " " +
                            BalraIgazitVag(d.adoazon, 10) + " " + BalraIgazitVag(d.adoszam, 13) + " " +
                            BalraIgazitVag(d.tajszam, 11) + "    [" + std::to_string(n++) + "]";
    v.push_back({sor, d});
  }
  return v;
}

bool DolgozoVisszaallitas(int64_t n, const DOLGOZOKtype& d) {
  // The lock comes before the read; otherwise the store could change between the comparison and
  // its rewriting.
  ExclusiveLock zar(CegUtvonal());
  FuggoValtozasBefejezese(CegUtvonal());
  const VisszaNyers tar = ReadAllRecordsRaw(Utvonal(kTORLDOLGfajl), DOLGOZOKtype::kSize);
  const auto keresett = Bajtok(d);
  // The remembered place first; a store that moved meanwhile is searched for the same record.
  int64_t hol = -1;
  if (n >= 0 && n < static_cast<int64_t>(tar.size()) && tar[static_cast<size_t>(n)] == keresett) {
    hol = n;
  } else {
    // The first match ends the search. If the list showed the employee at 3 and record 1 has been
    // restored since, the same bytes are now found at 2.
    for (size_t i = 0; i < tar.size() && hol < 0; ++i)
      if (tar[i] == keresett) hol = static_cast<int64_t>(i);
  }
  if (hol < 0) return false;
  VisszaNyers marad = tar;
  marad.erase(marad.begin() + hol);
  Athelyezes(kTORLDOLGfajl, tar, marad, kDOLGOZOKfajl, DOLGOZOKtype::kSize, {keresett}, "dolgozó visszaállítása");
  return true;
}

std::vector<ToroltJogviszony> ToroltJogviszonyok() {
  std::map<int32_t, std::string> nevek;
  // emplace keeps the first name when two employee records share an ssz.
  for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(Utvonal(kDOLGOZOKfajl))) nevek.emplace(d.ssz, DolgozoNev(d));
  std::vector<ToroltJogviszony> v;
  for (const JVtype& r : ReadAllRecords<JVtype>(Utvonal(kTORLJOGVfajl))) {
    auto nev = nevek.find(r.ssz);
    const std::string sor = JobbraIgazit(std::to_string(r.ssz), 4) + " " + JobbraIgazit(std::to_string(r.jvssz), 3) +
                            " " + BalraIgazitVag(nev == nevek.end() ? kNemTalalomDolgozot : nev->second, 40) + " " +
                            UresMezoNelkul(r.belep) + " " + UresMezoNelkul(r.kilep) + " " + JellegMegnevezes(r.jelleg);
    v.push_back({sor, r.ssz, r.jvssz});
  }
  return v;
}

JogviszonyVisszaallitasEredmeny JogviszonyVisszaallitas(int32_t ssz, int32_t jvssz) {
  ExclusiveLock zar(CegUtvonal());
  FuggoValtozasBefejezese(CegUtvonal());
  // This check comes before the store is read, so a relationship already in the live file gives
  // MarVan even if the store no longer holds it.
  for (const JVtype& r : ReadAllRecords<JVtype>(Utvonal(kJOGVISZfajl)))
    if (r.ssz == ssz && r.jvssz == jvssz) return JogviszonyVisszaallitasEredmeny::MarVan;
  const VisszaNyers tar = ReadAllRecordsRaw(Utvonal(kTORLJOGVfajl), JVtype::kSize);
  // Every record with the key moves, not just the first. The raw bytes are kept rather than
  // re-encoded, so both parts hold exactly what the store held.
  VisszaNyers vissza, marad;
  for (const auto& b : tar) {
    JVtype r;
    r.FromBytes(b.data());
    (r.ssz == ssz && r.jvssz == jvssz ? vissza : marad).push_back(b);
  }
  // Returning here leaves both files unwritten.
  if (vissza.empty()) return JogviszonyVisszaallitasEredmeny::NincsMeg;
  Athelyezes(kTORLJOGVfajl, tar, marad, kJOGVISZfajl, JVtype::kSize, vissza, "jogviszony visszaállítása");
  return JogviszonyVisszaallitasEredmeny::Visszaallitva;
}

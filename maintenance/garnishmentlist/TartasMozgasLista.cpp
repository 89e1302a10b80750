/*
 * Builds the printed lines of garnishment movements and of their breakdown by beneficiary,
 * filtered by employee and month. The Lista template does the work for both record types: it reads
 * the file, gathers the employee codes that pass the filter, has Nevek look up their names, then
 * formats the lines. Each line ends with the record's number in the file, and the record itself is
 * returned beside it. The deletion functions take such a number together with the record.
 */
#include "maintenance/garnishmentlist/TartasMozgasLista.h"

#include <algorithm>
#include <utility>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/RekordMuveletek.h"
#include "core/print/Tablazat.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"

const char* const kTartasMozgasFejsor = "Dolgozó kódja és neve      Év  Hó Határozat száma       Levont összeg JV Hsz";
const char* const kTartasBontasFejsor =
    "Dolgozó kódja és neve      Év  Hó Határozat száma       Levont összeg JV Hsz Kedvezményezett";

namespace {

// Texts are cut to their width before they reach the columns; the amount comes written.
const std::vector<Oszlop> kOszlopok{
    {4, Igazitas::Jobb, -1, ""},     // employee code
    {20, Igazitas::Bal, -1, " "},    // name
    {4, Igazitas::Jobb, -1, " "},    // year
    {2, Igazitas::Jobb, -1, " "},    // month
    {20, Igazitas::Bal, -1, " "},    // decision number
    {14, Igazitas::Jobb, -1, " "},   // deducted amount
    {2, Igazitas::Jobb, -1, " "},    // relationship
    {3, Igazitas::Jobb, -1, " "},    // calculation of the month
    {1, Igazitas::Bal, -1, "   ["},  // record number in the file
};
// The beneficiary goes in before the last column, because the record number must close the line.
// Copying kOszlopok is possible here since it is defined earlier in the same file and therefore
// initialised first.
const std::vector<Oszlop> kBontasOszlopok = [] {
  std::vector<Oszlop> o = kOszlopok;
  o.insert(o.end() - 1, Oszlop(20, Igazitas::Bal, -1, " "));  // beneficiary
  return o;
}();

// A zero in the filter means no restriction: ssz 0 with honap 3 accepts the March records of every
// employee.
template <class R>
bool Megfelelo(const R& r, const TartasMozgasSzuro& sz) {
  return (sz.ssz == 0 || sz.ssz == r.ssz) && (sz.honap == 0 || sz.honap == r.ho);
}

// The name of every employee code in `nevek`, from the first record of that code.
std::vector<std::pair<int32_t, std::string>> Nevek(std::vector<std::pair<int32_t, std::string>> nevek,
                                                   const std::string& dolgozokUt) {
  // Sorting serves both the removal of repeated codes and the binary searches here and in Lista.
  // The names are still empty at this point, so equal codes form equal pairs and collapse into
  // one.
  std::sort(nevek.begin(), nevek.end());
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
  std::vector<bool> megvan(nevek.size(), false);
  // The code's offset is looked up once, so that the code can be read from the raw bytes and only
  // a wanted employee's record is decoded.
  static const int kSszHely = [] {
    for (const rec::FieldInfo& f : DOLGOZOKtype::layout().fields())
      if (f.name == "ssz") return f.offset;
    return 0;
  }();
  DOLGOZOKtype d;
  const auto nevKeresese = [&](const uint8_t* p) {
    const int32_t ssz = rec::GetI32(p + kSszHely);
    // An empty name sorts before any other, so this pair finds its code whether or not the name
    // has been filled in. Filling in names cannot upset the order either, as each code occurs
    // once.
    const auto it = std::lower_bound(nevek.begin(), nevek.end(), std::pair<int32_t, std::string>(ssz, {}));
    if (it == nevek.end() || it->first != ssz) return;
    const size_t i = static_cast<size_t>(it - nevek.begin());
    if (megvan[i]) return;
    megvan[i] = true;
    d.FromBytes(p);
    it->second = DolgozoNev(d);
  };
  ForEachRecord(dolgozokUt, DOLGOZOKtype::kSize, [](int64_t) {}, nevKeresese);
  // A deleted employee's deductions stay in the movement files: his name is in the deleted
  // employees' store.
  if (std::find(megvan.begin(), megvan.end(), false) != megvan.end())
    ForEachRecord(Utvonal(kTORLDOLGfajl), DOLGOZOKtype::kSize, [](int64_t) {}, nevKeresese);
  return nevek;
}

// Only the employees who have a listed record are named: the office's every employee record
// decoded for a few hundred garnishments would cost many times the list itself.
template <class R, class Farok>
TartasLista<R> Lista(const std::string& fajl, const TartasMozgasSzuro& sz, const std::string& dolgozokUt,
                     const std::vector<Oszlop>& oszlopok, Farok farok) {
  const std::vector<R> mind = ReadAllRecords<R>(fajl);
  auto megfelelo = [&sz](const R& r) { return Megfelelo(r, sz); };
  std::vector<std::pair<int32_t, std::string>> kodok;
  for (const R& r : mind)
    if (megfelelo(r)) kodok.emplace_back(r.ssz, std::string());
  const auto nevek = Nevek(std::move(kodok), dolgozokUt);
  TartasLista<R> l;
  int64_t n = 0;
  for (const R& r : mind) {
    // The number advances before the filter is applied, so it is the place in the file and not in
    // the list: if only the third record matches, its line ends in "[2]".
    const int64_t rekord = n++;
    if (!megfelelo(r)) continue;
    const auto nev = std::lower_bound(nevek.begin(), nevek.end(), std::pair<int32_t, std::string>(r.ssz, {}));
    // A code found in neither employee file leaves the name column blank, and the movement is
    // still listed.
    std::vector<Ertek> cellak{std::to_string(r.ssz),
                              BalraIgazitVag(nev != nevek.end() && nev->first == r.ssz ? Levag(nev->second) : "", 20),
                              r.ev,
                              r.ho,
                              BalraIgazitVag(r.hatsz, 20),
                              SzamFormaz(14, 2, r.osszeg),
                              r.jvssz,
                              r.hanyadik};
    // `farok` adds the cells that a record type has beyond the common eight. Their number must
    // match the extra columns in `oszlopok`, or the record number would land in the wrong column.
    farok(r, cellak);
    // The closing bracket belongs to the cell, while the opening one comes from the column's
    // separator.
    cellak.emplace_back(std::to_string(rekord) + "]");
    l.sorok.push_back(SorSzoveg(oszlopok, cellak));
    // Line and record are appended together, so the same index in `sorok` and `rekordok` means the
    // same movement.
    l.rekordok.push_back(r);
  }
  return l;
}

}  // namespace

bool TKMmegfelelo(const TKMtype& m, const TartasMozgasSzuro& sz) { return Megfelelo(m, sz); }

TartasLista<TKMtype> TartasMozgasLista(const TartasMozgasSzuro& sz, const std::string& dolgozokUt) {
  // Movements have no columns beyond the common ones, hence the empty `farok`.
  return Lista<TKMtype>(Utvonal(kTARTKOTMOZGfajl), sz, dolgozokUt, kOszlopok, [](const TKMtype&, auto&) {});
}

std::vector<std::string> TartasMozgasSorok(const TartasMozgasSzuro& sz, const std::string& dolgozokUt) {
  return TartasMozgasLista(sz, dolgozokUt).sorok;
}

TartasLista<TKBtype> TartasBontasLista(const TartasMozgasSzuro& sz, const std::string& dolgozokUt) {
  return Lista<TKBtype>(Utvonal(kTKBAfajl), sz, dolgozokUt, kBontasOszlopok, [](const TKBtype& b, auto& cellak) {
    cellak.emplace_back(BalraIgazitVag(Levag(b.kedvn), 20));
  });
}

bool TartasMozgasTorles(int64_t n, const TKMtype& m) { return RekordTorlesFajlbol(Utvonal(kTARTKOTMOZGfajl), n, m); }
bool TartasBontasTorles(int64_t n, const TKBtype& b) { return RekordTorlesFajlbol(Utvonal(kTKBAfajl), n, b); }

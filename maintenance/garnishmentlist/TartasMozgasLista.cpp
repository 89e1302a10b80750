#include "maintenance/garnishmentlist/TartasMozgasLista.h"

#include <algorithm>
#include <utility>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/Tablazat.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"

const char* const kTartasMozgasFejsor = "Dolgozó kódja és neve      Év  Hó Határozat száma       Levont összeg JV Hsz";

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

}  // namespace

bool TKMmegfelelo(const TKMtype& m, const TartasMozgasSzuro& sz) {
  return (sz.ssz == 0 || sz.ssz == m.ssz) && (sz.honap == 0 || sz.honap == m.ho);
}

std::vector<std::string> TartasMozgasSorok(const TartasMozgasSzuro& sz, const std::string& dolgozokUt) {
  // Only the employees who have a listed movement are named: the office's every employee record
  // decoded for a few hundred garnishments would cost many times the list itself.
  const std::vector<TKMtype> mozgasok = ReadAllRecords<TKMtype>(Utvonal(kTARTKOTMOZGfajl));
  std::vector<std::pair<int32_t, std::string>> nevek;
  for (const TKMtype& m : mozgasok)
    if (TKMmegfelelo(m, sz)) nevek.emplace_back(m.ssz, std::string());
  std::sort(nevek.begin(), nevek.end());
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
  auto keres = [&nevek](int32_t ssz) {
    const auto it = std::lower_bound(nevek.begin(), nevek.end(), ssz,
                                     [](const std::pair<int32_t, std::string>& e, int32_t k) { return e.first < k; });
    return it != nevek.end() && it->first == ssz ? it : nevek.end();
  };
  // The first record of each code names the employee.
  std::vector<bool> megvan(nevek.size(), false);
  static const int kSszHely = [] {
    for (const rec::FieldInfo& f : DOLGOZOKtype::layout().fields())
      if (f.name == "ssz") return f.offset;
    return 0;
  }();
  DOLGOZOKtype d;
  ForEachRecord(dolgozokUt, DOLGOZOKtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    const auto it = keres(rec::GetI32(p + kSszHely));
    if (it == nevek.end()) return;
    const size_t i = static_cast<size_t>(it - nevek.begin());
    if (megvan[i]) return;
    megvan[i] = true;
    d.FromBytes(p);
    it->second = DolgozoNev(d);
  });
  std::vector<std::string> v;
  int64_t n = 0;
  for (const TKMtype& m : mozgasok) {
    const int64_t rekord = n++;
    if (!TKMmegfelelo(m, sz)) continue;
    const auto nev = keres(m.ssz);
    v.push_back(SorSzoveg(kOszlopok, {std::to_string(m.ssz),
                                      BalraIgazitVag(nev == nevek.end() ? "" : Levag(nev->second), 20),
                                      m.ev,
                                      m.ho,
                                      BalraIgazitVag(m.hatsz, 20),
                                      SzamFormaz(14, 2, m.osszeg),
                                      m.jvssz,
                                      m.hanyadik,
                                      std::to_string(rekord) + "]"}));
  }
  return v;
}

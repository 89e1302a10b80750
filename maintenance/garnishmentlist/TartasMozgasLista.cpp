#include "maintenance/garnishmentlist/TartasMozgasLista.h"

#include <unordered_map>

#include "core/files/AdatFajlKatalogus.h"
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
  // The first record of each code names the employee.
  std::unordered_map<int32_t, std::string> nevek;
  for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(dolgozokUt)) nevek.emplace(d.ssz, DolgozoNev(d));
  std::vector<std::string> v;
  int64_t n = 0;
  for (const TKMtype& m : ReadAllRecords<TKMtype>(Utvonal(kTARTKOTMOZGfajl))) {
    const int64_t rekord = n++;
    if (!TKMmegfelelo(m, sz)) continue;
    const auto nev = nevek.find(m.ssz);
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

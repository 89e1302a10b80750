#pragma once
// The papers the relationship picker prints for the relationships (or employees) ticked in it,
// besides those of the other certificate folders: the certificate of the contributions deducted,
// per relationship or per employee with his relationships merged, and the table of regular and
// irregular gross income by month.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

// Rewrites P/C/egybeJV.dta with the relationships given, in their order, leaving out the kinds
// that are certified on their own (47 and 48).
void EgybeJVlistaIras(const std::vector<JVtype>& jogviszonyok);

// One contributions certificate per relationship, into the open print job.
void JarulekIgazolasokIrasa(const std::vector<JVtype>& jogviszonyok, const std::string& kelte, bool munkaltatoit);
// The same in a print job of its own, shown in the preview.
void TobbJarulekIgazolas(const std::vector<JVtype>& jogviszonyok, const std::string& kelte, bool munkaltatoit);
// One contributions certificate per employee (by employee number), covering every relationship
// of his that "egybeJV.dta" lists.
void OsszevontJarulekIgazolasok(const std::vector<int32_t>& dolgozok, const std::string& kelte, bool munkaltatoit);

// One relationship's row of the regular and irregular gross income table: the months 1..12 and
// their total at index 12.
struct RSZsor {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  std::string nev;
  std::array<double, 13> rendszeres{};
  std::array<double, 13> nemRendszeres{};
};
// The rows of the relationships given, from the wage-item lines of the year: only lines that
// increase the amount they work on count, and never the "85" items.
std::vector<RSZsor> RSZosszesites(const std::vector<JVtype>& jogviszonyok);
// The table's pages, 30 relationships a page, into the open print job (landscape).
void RSZlapokIrasa(const std::vector<JVtype>& jogviszonyok);
// The table in a print job of its own, shown in the preview.
void RSZjovedelmek(const std::vector<JVtype>& jogviszonyok);

/*
 * Lays out the rows shared by the yearly tables: the cell builders, the heading and the rule all
 * keep to the widths set in EvesOszlopok.
 */
#include "statistics/yearly/EvesOszlopok.h"

#include "core/text/QFuggvenyekUnit.h"

namespace {
constexpr int kAzonositoSzel = 29;

std::vector<Ertek> Utana(std::vector<Ertek> v, const Ev13& s) {
  for (double x : s) v.emplace_back(x);
  return v;
}
}  // namespace

std::vector<Oszlop> EvesOszlopok() {
  // With the blanks before them the identification columns take 4 + 3 + 21 = 28 characters, twelve
  // months of 9 bring that to 136 and the year's 11 to 147, the length of EvesVonal; a changed
  // width has to be followed there and in the heading.
  std::vector<Oszlop> o{{4, Igazitas::Jobb, -1, ""}, {2, Igazitas::Jobb, -1, " "}, {20, Igazitas::Bal, -1, " "}};
  for (int m = 0; m < 12; ++m) o.emplace_back(8, Igazitas::Jobb, 0, " ");
  o.emplace_back(10, Igazitas::Jobb, 0, " ");
  return o;
}

std::vector<Ertek> EvesElsoSor(int ssz, int jvssz, const std::string& nev, const Ev13& s) {
  return Utana({ssz, jvssz, nev}, s);
}

std::vector<Ertek> EvesCimkesSor(const std::string& cimke, const Ev13& s) {
  // The three identification columns and the blank before the first month make 29 characters.
  return Utana({Atfog(BalraIgazit(cimke, kAzonositoSzel - 1), 3)}, s);
}

const std::string& EvesFejSor() {
  static const std::string s =
      "SSz. JV Dolgozó neve           Január  Február  Március  Április    Május   Június   Július Auguszt.   "
      "Szept.  Október November December   Összesen";
  return s;
}

const std::string& EvesVonal() {
  static const std::string s = KarakterIsmetles(27, 147);
  return s;
}

#include "taxexport/importfiles/ImportSorok.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/text/KodlapokDatumok.h"

namespace {
bool Vezerlo(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}
bool Atirando(char c) { return Vezerlo(c) || EgyszeruJel(c) != nullptr; }
// `ertek` without its control characters and with its typographic signs in plain form, after
// what `s` holds.
void ErtekHozza(std::string& s, const std::string& ertek) {
  if (std::none_of(ertek.begin(), ertek.end(), Atirando)) {
    s += ertek;
    return;
  }
  for (char c : ertek) {
    if (Vezerlo(c)) continue;
    if (const char* e = EgyszeruJel(c)) s += e;
    else s += c;
  }
}
}  // namespace

std::string ImportErtek(const std::string& ertek) {
  std::string s;
  s.reserve(ertek.size());
  ErtekHozza(s, ertek);
  return s;
}

std::string AdoszamErtek(const std::string& a) {
  auto kar = [&a](size_t tol, size_t db) { return tol < a.size() ? a.substr(tol, db) : std::string(); };
  return ImportErtek(kar(0, 8) + kar(9, 1) + kar(11, 2));
}

std::string DatumErtek(const std::string& d) {
  auto kar = [&d](size_t tol, size_t db) { return tol < d.size() ? d.substr(tol, db) : std::string(); };
  return ImportErtek(kar(0, 4) + kar(5, 2) + kar(8, 2));
}

std::string OsszegErtek(int64_t osszeg) { return std::to_string(osszeg); }

void SorIro::Rewrite() {
  sorok_.clear();
  nyitva_ = true;
}

void SorIro::Sor(std::string sor) { sorok_.push_back(std::move(sor)); }

// A field's line is built in one piece: a return has tens of thousands of them.
void SorIro::Mezo(int azonosito, const std::string& ertek) {
  std::string s = std::to_string(azonosito);
  s.reserve(s.size() + 1 + ertek.size());
  s += '=';
  ErtekHozza(s, ertek);
  Sor(std::move(s));
}

void SorIro::Mezo(int azonosito, int lap, const std::string& ertek) {
  std::string s = std::to_string(azonosito);
  const std::string l = std::to_string(lap);
  s.reserve(s.size() + l.size() + 3 + ertek.size());
  s += '[';
  s += l;
  s += "]=";
  ErtekHozza(s, ertek);
  Sor(std::move(s));
}

#include "taxexport/importfiles/ImportSorok.h"

#include <vector>

std::string ImportErtek(const std::string& ertek) {
  std::string s;
  s.reserve(ertek.size());
  for (char c : ertek) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) continue;
    s += c;
  }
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

void SorIro::Sor(const std::string& sor) { sorok_.push_back(sor); }

void SorIro::Mezo(int azonosito, const std::string& ertek) {
  Sor(std::to_string(azonosito) + "=" + ImportErtek(ertek));
}

void SorIro::Mezo(int azonosito, int lap, const std::string& ertek) {
  Sor(std::to_string(azonosito) + "[" + std::to_string(lap) + "]=" + ImportErtek(ertek));
}

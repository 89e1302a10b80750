#include "core/files/VisszatoltesMegorzes.h"

#include <map>

namespace {
std::vector<MegorzendoFajl>& Lista() {
  static std::vector<MegorzendoFajl> l;
  return l;
}

// The lines of a text without their ends (CR LF or LF); a last line without an end counts too.
std::vector<std::string> Sorok(const std::string& s) {
  std::vector<std::string> v;
  size_t p = 0;
  while (p < s.size()) {
    size_t q = s.find('\n', p);
    std::string sor = s.substr(p, q == std::string::npos ? std::string::npos : q - p);
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    v.push_back(std::move(sor));
    if (q == std::string::npos) break;
    p = q + 1;
  }
  return v;
}
}  // namespace

bool MegorzendoFajlokRegisztralasa(const std::vector<MegorzendoFajl>& fajlok) {
  for (const MegorzendoFajl& f : fajlok) Lista().push_back(f);
  return true;
}

const std::vector<MegorzendoFajl>& MegorzendoFajlok() { return Lista(); }

SorUnio SorokUnioja(const std::string& mentett, const std::string& mostani) {
  std::map<std::string, int> volt;
  for (const std::string& s : Sorok(mentett))
    if (!s.empty()) ++volt[s];
  SorUnio u;
  for (const std::string& s : Sorok(mostani)) {
    if (s.empty()) continue;
    if (auto it = volt.find(s); it != volt.end() && it->second > 0) {
      --it->second;
      continue;
    }
    u.ujSorok.push_back(s);
  }
  u.bajtok = mentett;
  // A record cut off before its line end still gets each kept line on a line of its own.
  if (!u.bajtok.empty() && u.bajtok.back() != '\n') u.bajtok += "\r\n";
  for (const std::string& s : u.ujSorok) u.bajtok += s + "\r\n";
  return u;
}

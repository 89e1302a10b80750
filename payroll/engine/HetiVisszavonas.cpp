/*
 * Spreads an amount over weekly items, gives it back, and works out what of an item was paid. Both
 * spreading functions change the caller's vector in place and return the changed indexes. They
 * walk it in opposite directions, so giving back starts where withdrawing ends. Separately, the
 * bank record becomes a map by key, in which HetiKifizetett looks an item up.
 */
#include "payroll/engine/HetiVisszavonas.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"

double HetiElolegNetto(double elszamolt, double adojarulek, double levonas) {
  return elszamolt - adojarulek - levonas;
}

double HetiNyitottOsszeg(const std::vector<HetiVisszavonasAllapot>& tetelek) {
  double s = 0;
  for (const HetiVisszavonasAllapot& t : tetelek) s += t.netto - t.visszavont;
  return s;
}

std::vector<size_t> HetiVisszavonasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg) {
  std::vector<size_t> valtozott;
  double q = Kerekit(0, osszeg);
  for (size_t i = 0; i < tetelek.size() && q > 0; ++i) {
    HetiVisszavonasAllapot& t = tetelek[i];
    // A negative open amount would raise what is left to take and push the item below 0.
    const double nyitott = t.netto - t.visszavont;
    if (Kerekit(0, t.netto) == Kerekit(0, t.visszavont) || nyitott <= 0) continue;
    // With 100 to take and items open by 60 and 80, the first is filled to its net and the second
    // takes 40.
    if (nyitott > q) {
      t.visszavont += q;
      q = 0;
    } else {
      q -= nyitott;
      t.visszavont = t.netto;
    }
    valtozott.push_back(i);
  }
  return valtozott;
}

std::vector<size_t> HetiVisszaadasElosztas(std::vector<HetiVisszavonasAllapot>& tetelek, double osszeg) {
  std::vector<size_t> valtozott;
  double q = Kerekit(0, osszeg);
  for (size_t i = tetelek.size(); i-- > 0 && q > 0;) {
    HetiVisszavonasAllapot& t = tetelek[i];
    if (Kerekit(0, t.visszavont) <= 0) continue;
    if (q >= Kerekit(0, t.visszavont)) {
      // With 100 given back against 100.4 withdrawn, the item is cleared and q falls to -0.4,
      // which ends the loop.
      q -= t.visszavont;
      t.visszavont = 0;
    } else {
      t.visszavont -= q;
      q = 0;
    }
    valtozott.push_back(i);
  }
  return valtozott;
}

HetiKuldottek HetiElkuldottTetelek() {
  HetiKuldottek v;
  const std::string ut = EvFajl("HETIUTAL.TXT");
  std::string szoveg;
  try {
    szoveg = ReadFilePatiently(ut, false);
  } catch (const IoError& e) {
    if (e.Code() == iocode::FileNotFound) return v;
    throw;
  }
  for (const std::string& sor : SzovegSorai(szoveg)) {
    std::vector<std::string> m;
    for (size_t p = 0;;) {
      const size_t q = sor.find(';', p);
      m.push_back(sor.substr(p, q == std::string::npos ? std::string::npos : q - p));
      if (q == std::string::npos) break;
      p = q + 1;
    }
    if (m.size() < 4) continue;
    int32_t k[3];
    bool jo = true;
    for (int i = 0; i < 3 && jo; ++i) {
      char* vege = nullptr;
      const long n = std::strtol(m[i].c_str(), &vege, 10);
      // strtol stops at once on an empty field, right at its terminator, so emptiness needs its
      // own test.
      jo = !m[i].empty() && vege && *vege == 0;
      k[i] = static_cast<int32_t>(n);
    }
    if (!jo) continue;
    // The amount as the export wrote it: digits with a decimal comma.
    std::optional<double> osszeg;
    if (m.size() > 4 && !m[4].empty()) {
      std::string a = m[4];
      for (char& c : a)
        if (c == ',') c = '.';
      double d = 0;
      const auto [vege, hiba] = std::from_chars(a.data(), a.data() + a.size(), d);
      // The whole field must be consumed: "12,5" gives 12.5, but "1 200" stops at the space and
      // leaves no value.
      if (hiba == std::errc() && vege == a.data() + a.size() && d >= 0) osszeg = d;
    }
    const auto [it, uj] = v.try_emplace({k[0], k[1], k[2]}, osszeg);
    // Sendings of 1000 and 250 add up to 1250; once one has no value, the sum stays without one
    // whatever follows.
    if (!uj) it->second = it->second && osszeg ? std::optional<double>(*it->second + *osszeg) : std::nullopt;
  }
  return v;
}

double HetiKifizetett(double netto, double utalva, const HetiKuldottek& kuldott, const HetiKulcs& kulcs) {
  const auto f = kuldott.find(kulcs);
  if (f == kuldott.end()) return netto - utalva;
  // With a net of 100 and a bank part of 60, a recorded 55 gives 95, and a record without a value
  // gives 100.
  return netto - utalva + (f->second ? *f->second : utalva);
}

#include "payroll/engine/HetiVisszavonas.h"

#include <cstdlib>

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

std::set<HetiKulcs> HetiElkuldottTetelek() {
  std::set<HetiKulcs> v;
  const std::string ut = EvFajl("HETIUTAL.TXT");
  std::string szoveg;
  try {
    szoveg = ReadFilePatiently(ut, false);
  } catch (const IoError& e) {
    if (e.Code() == iocode::FileNotFound) return v;
    throw;
  }
  for (const std::string& sor : SzovegSorai(szoveg)) {
    int32_t m[3];
    size_t p = 0;
    bool jo = true;
    for (int i = 0; i < 3 && jo; ++i) {
      const size_t q = sor.find(';', p);
      const std::string mezo = sor.substr(p, q == std::string::npos ? std::string::npos : q - p);
      char* vege = nullptr;
      const long n = std::strtol(mezo.c_str(), &vege, 10);
      jo = !mezo.empty() && vege && *vege == 0 && q != std::string::npos;
      m[i] = static_cast<int32_t>(n);
      p = q + 1;
    }
    if (jo) v.insert({m[0], m[1], m[2]});
  }
  return v;
}

double HetiKifizetett(double netto, double utalva, bool elkuldve) { return elkuldve ? netto : netto - utalva; }

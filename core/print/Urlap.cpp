#include "core/print/Urlap.h"

#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"

void SzamozottSorok(const Keret& k, const Oszlopok& o, const std::vector<SzamozottSor>& sorok, const Oszlopok* utana) {
  for (size_t i = 0; i < sorok.size(); ++i) {
    const SzamozottSor& s = sorok[i];
    for (size_t l = 0; l < s.leiras.size(); ++l) {
      std::vector<std::string> c{l == 0 ? s.szam : "", s.leiras[l]};
      if (l == 0) c.insert(c.end(), s.cellak.begin(), s.cellak.end());
      k.Sor(o, c);
    }
    k.Vonal(&o, i + 1 < sorok.size() ? &o : utana);
  }
}

std::string CimkeCella(const std::string& s, int szel) { return BalraIgazitVag(s, szel); }

std::string OsszegCella(const std::string& s, int szel) { return JobbraIgazit(s, szel); }

std::string OsszegCella(double x, int szel, int tizedes) { return SzamFormaz(szel, tizedes, x); }

std::string BetuCella(char betu, int szel) { return Kozepre(std::string(1, betu), szel); }

std::string FelkoverCim(const std::string& fej, const std::string& cim) { return fej + NyomtKod1 + cim + NyomtKod2; }

void UrlapLapVege() { NyomtatFile.Lapdobas(NyomtKod7); }

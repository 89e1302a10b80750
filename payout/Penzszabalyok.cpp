#include "payout/Penzszabalyok.h"

#include <cmath>

#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/HetiVisszavonas.h"

bool MunkaszamEgyezik(const std::string& kod, const std::string& munkaszam) { return Levag(kod) == Levag(munkaszam); }

namespace {

template <class Illik>
double ElsoIlloArany(const std::vector<MSZHtype>& megosztas, const std::string& munkaszam, Illik illik) {
  if (Levag(munkaszam).empty()) return 1;
  for (const MSZHtype& m : megosztas)
    if (illik(m) && MunkaszamEgyezik(m.kod, munkaszam)) return m.arany / 100;
  return 0;
}

}  // namespace

double MunkaszamArany(const std::vector<MSZHtype>& megosztas, int32_t ssz, int32_t jvssz,
                      const std::string& munkaszam) {
  return ElsoIlloArany(megosztas, munkaszam,
                       [&](const MSZHtype& m) { return m.ssz == ssz && m.jvssz == jvssz; });
}

double MunkaszamAranyDolgozora(const std::vector<MSZHtype>& megosztas, int32_t ssz,
                               const std::string& munkaszam) {
  return ElsoIlloArany(megosztas, munkaszam, [&](const MSZHtype& m) { return m.ssz == ssz; });
}

std::vector<SzamlaResz> HetiBankiFelosztas(const HBtype& t, const std::vector<DBtype>& szamlak) {
  const double alap = Kerekit(0, t.utalva);
  std::vector<SzamlaResz> v = BankiFelosztas(alap, szamlak);
  const double maradek = alap - UtalasokOsszege(v);
  if (maradek > 0 && !szamlak.empty()) {
    if (!v.empty() && v.front().szamla == 0)
      v.front().osszeg += maradek;
    else
      v.insert(v.begin(), SzamlaResz{0, maradek});
  }
  return v;
}

double KeszpenzKerekites(double osszeg) {
  const double tizes = osszeg / 10;
  const double d = Kerekit(2, (tizes - std::trunc(tizes)) * 10);
  if (d < 2.5) return Kerekit(0, osszeg - d);
  if (d < 7.5) return Kerekit(0, osszeg - d + 5);
  return Kerekit(0, osszeg - d + 10);
}

CimletDarabok CimletBontas(double osszeg, double legnagyobb) {
  CimletDarabok db{};
  for (size_t i = 0; i < kCimletek.size(); ++i) {
    const double v = kCimletek[i];
    if (v > legnagyobb || osszeg < v || osszeg == 0) continue;
    db[i] = static_cast<int>(std::trunc(osszeg / v));
    osszeg -= v * db[i];
  }
  return db;
}

double EzerForintra(double forint) { return static_cast<double>(KerekitParosra(forint / 1000 + 0.001)); }

double UtalasiArany(double utalt, double esedekes) {
  if (utalt == 0) return 0;
  if (esedekes == 0) return 1;
  return Kerekit(3, utalt / esedekes);
}

HetiLevonasok HetiSzamfejtesLevonasai(double brutto) {
  HetiLevonasok l;
  namespace ea = evesallando;
  l.szja = Kerekit(0, brutto * ea::kSzjaKulcs);
  l.nyugdij = Kerekit(0, brutto * ea::kNyugdijjarulekKulcs);
  l.egb = Kerekit(0, brutto * (ea::kTermeszetbeniEgbiztKulcs + ea::kPenzbeliEgbiztKulcs));
  l.mpj = Kerekit(0, brutto * ea::kMunkaeropiaciJarulekKulcs);
  return l;
}

double HetiNetto(const HBtype& t) { return HetiElolegNetto(t.elszam, t.adojarulek, t.levonas); }
double HetiKeszpenz(const HBtype& t) { return HetiNetto(t) - t.utalva; }
double HetiVisszavonhato(const HBtype& t) { return HetiNetto(t) - t.visszavont; }

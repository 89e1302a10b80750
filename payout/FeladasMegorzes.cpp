#include "payout/FeladasMegorzes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "core/files/Rekordok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payout/Rekordok.h"

namespace {

// The register's month values as its window keeps them: what was transferred, and its ratio to
// what was due.
constexpr size_t kUtalt = 7, kArany = 8;

std::vector<std::string> Mezok(const std::string& s, char jel) {
  std::vector<std::string> m;
  for (size_t p = 0;;) {
    const size_t q = s.find(jel, p);
    m.push_back(s.substr(p, q == std::string::npos ? std::string::npos : q - p));
    if (q == std::string::npos) break;
    p = q + 1;
  }
  return m;
}

bool Jegyek(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

std::string Ft(double v) { return SzamTagol(0, '\'', v) + " Ft"; }

template <class R>
std::vector<R> Rekordjai(const std::string& b) {
  std::vector<R> v;
  for (size_t p = 0; p + R::kSize <= b.size(); p += R::kSize) {
    R r;
    r.FromBytes(reinterpret_cast<const uint8_t*>(b.data()) + p);
    v.push_back(std::move(r));
  }
  return v;
}

template <class R>
std::string Bajtjai(const std::vector<R>& v) {
  std::string b;
  for (const R& r : v) {
    const auto a = r.ToBytes();
    b.append(reinterpret_cast<const char*>(a.data()), a.size());
  }
  return b;
}

// The monthly batches' record: "mm;<header file>" per batch and "mm;T<TAB>time<TAB>key<TAB>amount
// <TAB>account<TAB>name<TAB><header file>" per item. Every line written since the backup stays,
// and the batches they make are named by file, month, items and total.
MegorzesEredmeny HaviFeladasok(const MegorzesForras& f, const AdatFajl& havi) {
  const auto most = f.mostani(havi);
  if (!most) return {};
  SorUnio u = SorokUnioja(f.mentett(havi).value_or(""), *most);
  if (u.ujSorok.empty()) return {};
  struct Kotet {
    std::string ho;
    int db = 0;
    int64_t osszeg = 0;
  };
  std::vector<std::pair<std::string, Kotet>> kotetek;
  auto kotet = [&](const std::string& fajl, const std::string& ho) -> Kotet& {
    for (auto& [f2, k] : kotetek)
      if (f2 == fajl) return k;
    kotetek.push_back({fajl, Kotet{ho}});
    return kotetek.back().second;
  };
  for (const std::string& sor : u.ujSorok) {
    const size_t p = sor.find(';');
    if (p == std::string::npos) continue;
    const std::string ho = sor.substr(0, p);
    if (sor.compare(p + 1, 2, "T\t") != 0) {
      kotet(sor.substr(p + 1), ho);
      continue;
    }
    const std::vector<std::string> m = Mezok(sor.substr(p + 3), '\t');
    if (m.size() < 6) continue;
    std::string fajl = m[5];
    for (size_t i = 6; i < m.size(); ++i) fajl += "\t" + m[i];
    Kotet& k = kotet(fajl, ho);
    ++k.db;
    if (Jegyek(m[2]) && m[2].size() < 19) k.osszeg += std::stoll(m[2]);
  }
  MegorzesEredmeny e;
  e.bajtok = std::move(u.bajtok);
  for (const auto& [fajl, k] : kotetek)
    e.megtartva.push_back("havi banki utalás (" + k.ho + ". hó): " + fajl +
                          (k.db ? ", " + std::to_string(k.db) + " tétel, " + Ft(static_cast<double>(k.osszeg)) : std::string()));
  return e;
}

// The weekly batches' record: "employee;relationship;serial;date;bank part;sent at;batch file" per item.
SorUnio HetiUjSorok(const MegorzesForras& f, const AdatFajl& heti) {
  const auto most = f.mostani(heti);
  if (!most) return {};
  return SorokUnioja(f.mentett(heti).value_or(""), *most);
}

// The bank part as the weekly record keeps it (zero-filled, a decimal comma); false when it does
// not read as an amount.
bool HetiOsszeg(std::string osszeg, double& v) {
  std::replace(osszeg.begin(), osszeg.end(), ',', '.');
  char* vege = nullptr;
  v = std::strtod(osszeg.c_str(), &vege);
  return vege && *vege == '\0' && !osszeg.empty();
}

MegorzesEredmeny HetiFeladasok(const MegorzesForras& f, const AdatFajl& heti) {
  SorUnio u = HetiUjSorok(f, heti);
  if (u.ujSorok.empty()) return {};
  MegorzesEredmeny e;
  e.bajtok = std::move(u.bajtok);
  for (const std::string& sor : u.ujSorok) {
    const std::vector<std::string> m = Mezok(sor, ';');
    if (m.size() < 7) {
      e.megtartva.push_back("heti banki utalás: " + sor);
      continue;
    }
    double v = 0;
    e.megtartva.push_back("heti banki utalás: " + m[0] + ". dolgozó " + m[3] + " " + (HetiOsszeg(m[4], v) ? Ft(v) : m[4]) +
                          ", feladva " + m[5] + " (" + m[6] + ")");
  }
  return e;
}

bool Mas(double a, double b) { return std::llround(a * 100) != std::llround(b * 100); }

// The weekly items a weekly batch sent since the backup stay, as they were sent: gone with the
// restore, the month would no longer withdraw an advance the employee has had. A weekly item is
// its serial (employee, relationship, serial: the record's line begins with them). What the
// month's calculations withdrew of them is the backup's (its calculations come back with it).
MegorzesEredmeny HetiTetelek(const MegorzesForras& f, const AdatFajl& heti, const AdatFajl& hetiTetelek) {
  // What went for each serial: an advance corrected since is named with what the bank got.
  std::map<std::tuple<std::string, std::string, std::string>, double> kuldott;
  for (const std::string& s : HetiUjSorok(f, heti).ujSorok) {
    const std::vector<std::string> m = Mezok(s, ';');
    double v = 0;
    if (m.size() >= 3) kuldott[{m[0], m[1], m[2]}] += m.size() >= 5 && HetiOsszeg(m[4], v) ? v : 0;
  }
  if (kuldott.empty()) return {};
  const auto most = f.mostani(hetiTetelek);
  if (!most) return {};
  std::vector<HBtype> tetelek = Rekordjai<HBtype>(f.mentett(hetiTetelek).value_or(""));
  MegorzesEredmeny e;
  for (HBtype t : Rekordjai<HBtype>(*most)) {
    const auto k = kuldott.find({std::to_string(t.ssz), std::to_string(t.jvssz), std::to_string(t.sorszam)});
    if (k == kuldott.end()) continue;
    auto volt = std::find_if(tetelek.begin(), tetelek.end(), [&](const HBtype& r) {
      return std::tie(r.ssz, r.jvssz, r.sorszam) == std::tie(t.ssz, t.jvssz, t.sorszam);
    });
    t.visszavont = volt == tetelek.end() ? 0 : volt->visszavont;
    t.vvdatum = volt == tetelek.end() ? UresDatum : volt->vvdatum;
    if (volt != tetelek.end() && volt->ToBytes() == t.ToBytes()) continue;
    if (volt == tetelek.end())
      tetelek.push_back(t);
    else
      *volt = t;
    e.megtartva.push_back("elküldött heti " + std::string(t.teljes ? "bér" : "bérelőleg") + ": " + std::to_string(t.ssz) +
                          ". dolgozó " + t.datum + " " + Ft(k->second) +
                          (Mas(k->second, t.utalva) ? " (most " + Ft(t.utalva) + "; " : " (") +
                          "a havi számfejtés visszavonja)");
  }
  if (e.megtartva.empty()) return {};
  e.bajtok = Bajtjai(tetelek);
  return e;
}


// The tax-transfer register: what a month's line records as transferred since the backup stays,
// with the ratio it was recorded with (the next figuring of the month works it out again).
MegorzesEredmeny Adoutalasok(const MegorzesForras& f, const AdatFajl& adoutalas) {
  const auto most = f.mostani(adoutalas);
  if (!most) return {};
  std::vector<UTALtype> sorok = Rekordjai<UTALtype>(f.mentett(adoutalas).value_or(""));
  MegorzesEredmeny e;
  for (const UTALtype& r : Rekordjai<UTALtype>(*most)) {
    auto volt = std::find_if(sorok.begin(), sorok.end(), [&](const UTALtype& s) { return Levag(s.kod) == Levag(r.kod); });
    if (volt == sorok.end()) {
      volt = sorok.insert(sorok.end(), UTALtype{r});
      for (auto& ho : volt->ertek) ho[kUtalt] = 0;
    }
    for (size_t ho = 0; ho < r.ertek.size(); ++ho) {
      const double utalt = r.ertek[ho][kUtalt];
      if (!Mas(utalt, volt->ertek[ho][kUtalt])) continue;
      volt->ertek[ho][kUtalt] = utalt;
      volt->ertek[ho][kArany] = r.ertek[ho][kArany];
      e.megtartva.push_back("adóutalás: " + Levag(r.kod) + " " + Levag(r.nev) + ", " + std::to_string(ho + 1) +
                            ". hó: utalt összeg " + SzamTagol(0, '\'', utalt));
    }
  }
  if (e.megtartva.empty()) return {};
  e.bajtok = Bajtjai(sorok);
  return e;
}

// The weekly items' serial counter only grows: a serial given since the backup, to an item the
// restore takes back or not, is never given again. Per relationship the higher count stays; the
// clerk is not told, as nothing of money changes by it.
MegorzesEredmeny HetiSorszamok(const MegorzesForras& f, const AdatFajl& szamlalo) {
  const auto most = f.mostani(szamlalo);
  if (!most) return {};
  std::vector<HSZtype> szamok = Rekordjai<HSZtype>(f.mentett(szamlalo).value_or(""));
  std::map<std::pair<int32_t, int32_t>, size_t> hely;
  for (size_t i = 0; i < szamok.size(); ++i) hely.emplace(std::pair{szamok[i].ssz, szamok[i].jvssz}, i);
  bool valtozott = false;
  for (const HSZtype& r : Rekordjai<HSZtype>(*most)) {
    const auto h = hely.find({r.ssz, r.jvssz});
    if (h == hely.end()) {
      hely.emplace(std::pair{r.ssz, r.jvssz}, szamok.size());
      szamok.push_back(r);
      valtozott = true;
    } else if (r.sorszam > szamok[h->second].sorszam) {
      szamok[h->second].sorszam = r.sorszam;
      valtozott = true;
    }
  }
  if (!valtozott) return {};
  MegorzesEredmeny e;
  e.bajtok = Bajtjai(szamok);
  return e;
}

}  // namespace

std::vector<MegorzendoFajl> KifizetesiMegorzendok(const AdatFajl& haviFeladas, const AdatFajl& hetiFeladas,
                                                  const AdatFajl& hetiTetelek, const AdatFajl& hetiSorszamok,
                                                  const AdatFajl& adoutalas) {
  const AdatFajl *havi = &haviFeladas, *heti = &hetiFeladas, *tetelek = &hetiTetelek, *szamok = &hetiSorszamok,
                 *ado = &adoutalas;
  // The weekly items follow the weekly record they are found by.
  return {{havi, [havi](const MegorzesForras& f) { return HaviFeladasok(f, *havi); }},
          {heti, [heti](const MegorzesForras& f) { return HetiFeladasok(f, *heti); }},
          {tetelek, [heti, tetelek](const MegorzesForras& f) { return HetiTetelek(f, *heti, *tetelek); }},
          {szamok, [szamok](const MegorzesForras& f) { return HetiSorszamok(f, *szamok); }},
          {ado, [ado](const MegorzesForras& f) { return Adoutalasok(f, *ado); }}};
}

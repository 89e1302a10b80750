#include "payroll/engine/LeadottHonapok.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

const AdatFajl kLEADOTTfajl{"LEADOTT.DTA", kLeadottMeret, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const bool kRegisztralva = AdatFajlokRegisztralasa({&kLEADOTTfajl});
const bool kNaplonKivul = NaplonKivuliFajlokRegisztralasa({&kLEADOTTfajl});

// One record: what left, for which month and relationship ({0, 0}: the whole month), when, and
// with which figures.
struct Bejegyzes {
  int32_t mi = 0, honap = 0, ssz = 0, jvssz = 0;
  std::string datum;
  LeadottFigurak f;
};
constexpr int kDatum = 16, kFigurak = 32;

Bejegyzes Olvas(const uint8_t* p) {
  Bejegyzes b;
  b.mi = rec::GetI32(p);
  b.honap = rec::GetI32(p + 4);
  b.ssz = rec::GetI32(p + 8);
  b.jvssz = rec::GetI32(p + 12);
  b.datum = rec::GetText(p + kDatum, 16);
  double* mezok[] = {&b.f.adoalap, &b.f.szja, &b.f.jarulek, &b.f.szocho, &b.f.szakk};
  for (size_t i = 0; i < 5; ++i) *mezok[i] = rec::GetReal(p + kFigurak + 8 * i);
  return b;
}
void Ir(uint8_t* p, const Bejegyzes& b) {
  std::fill(p, p + kLeadottMeret, uint8_t{0});
  rec::PutI32(p, b.mi);
  rec::PutI32(p + 4, b.honap);
  rec::PutI32(p + 8, b.ssz);
  rec::PutI32(p + 12, b.jvssz);
  rec::PutText(p + kDatum, 16, b.datum);
  const double mezok[] = {b.f.adoalap, b.f.szja, b.f.jarulek, b.f.szocho, b.f.szakk};
  for (size_t i = 0; i < 5; ++i) rec::PutReal(p + kFigurak + 8 * i, mezok[i]);
}

std::vector<Bejegyzes> Bejegyzesek(const std::vector<uint8_t>& b) {
  std::vector<Bejegyzes> v;
  for (size_t i = 0; i + kLeadottMeret <= b.size(); i += kLeadottMeret) v.push_back(Olvas(b.data() + i));
  return v;
}

// What LEADOTT keeps, with where each month's records lie by relationship and the latest date each
// kind of leaving has for each month: a change looks up only the relationships it touches.
struct LeadottTar {
  std::vector<Bejegyzes> v;  // in file order
  std::map<int32_t, std::map<std::pair<int32_t, int32_t>, std::vector<size_t>>> helyek;  // by month
  std::map<std::pair<int32_t, int32_t>, std::string> datumok;  // by month and kind
};

// What the file at `ut` keeps, looked at by its stamp: read again only when it changed.
const LeadottTar& Tarolt(const std::string& ut) {
  static FajlbolKepzett<LeadottTar> kepzett;
  return kepzett.Aktualis(ut, [&](LeadottTar& t) {
    t.v = Bejegyzesek(RekordBajtok(ut, kLeadottMeret));
    for (size_t i = 0; i < t.v.size(); ++i) {
      const Bejegyzes& b = t.v[i];
      t.helyek[b.honap][{b.ssz, b.jvssz}].push_back(i);
      std::string& d = t.datumok[{b.honap, b.mi}];
      d = std::max(d, b.datum);
    }
  });
}

std::string Nagybetus(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// The month of a results file's path ("…/BERJ04.DTA" -> 4); 0 for any other file.
int EredmenyHonapja(const std::string& ut) {
  const std::string n = Nagybetus(platform::os::BaseName(ut));
  if (n.size() != 10 || n.rfind("BERJ", 0) != 0 || n.substr(6) != ".DTA" || !std::isdigit(static_cast<unsigned char>(n[4])) ||
      !std::isdigit(static_cast<unsigned char>(n[5])))
    return 0;
  const int ho = (n[4] - '0') * 10 + (n[5] - '0');
  return ho >= 1 && ho <= 12 ? ho : 0;
}

std::string Ft(double x) { return SzamTagol(0, '\'', x) + " Ft"; }
std::string HonapNevelovel(int ho) { return std::string(ho == 4 || ho == 8 || ho == 10 ? "Az " : "A ") + HonapNev(ho); }

// The figures that differ, each as it left (`akkor`) and as it reads now.
std::string Elteresek(const LeadottFigurak& volt, const LeadottFigurak& most, const char* akkor) {
  struct Mezo {
    const char* nev;
    double LeadottFigurak::*m;
  } const mezok[] = {{"az adóalap", &LeadottFigurak::adoalap},
                     {"a levont adóelőleg", &LeadottFigurak::szja},
                     {"a járulékok", &LeadottFigurak::jarulek},
                     {"a szociális hozzájárulási adó", &LeadottFigurak::szocho},
                     {"a szakképzési hozzájárulás", &LeadottFigurak::szakk}};
  std::string s;
  for (const Mezo& m : mezok) {
    const double a = std::round(volt.*m.m), b = std::round(most.*m.m);
    if (a == b) continue;
    s += std::string(s.empty() ? "" : "; ") + m.nev + " " + akkor + " " + Ft(a) + ", most " + Ft(b) + " (" +
         (b > a ? "+" : "") + SzamTagol(0, '\'', b - a) + " Ft)";
  }
  return s;
}

std::string Kit(int32_t ssz, int32_t jvssz) {
  if (ssz == 0) return "a hónap összesen";
  std::string s = "a(z) " + std::to_string(ssz) + "/" + std::to_string(jvssz) + " jogviszony";
  if (auto d = DolgozoMost(ssz)) s += " (" + Levag(DolgozoNev(*d)) + ")";
  return s;
}

// The clerk's words for what left for month `ho` that the change moved away from, one text per
// thing that left; figures `elotte`/`utana` are the month's around the change.
// `datumok`: the latest date of each kind of leaving of the month, when `tarolt` holds only some of
// its records.
std::vector<std::string> Uzenetek(int ho, const std::vector<Bejegyzes>& tarolt, const HonapFigurai& elotte,
                                  const HonapFigurai& utana, bool mind = false,
                                  const std::map<std::pair<int32_t, int32_t>, std::string>* datumok = nullptr) {
  const auto ertek = [](const HonapFigurai& h, int32_t ssz, int32_t jvssz) {
    const auto it = h.find({ssz, jvssz});
    return it == h.end() ? LeadottFigurak{} : it->second;
  };
  std::vector<std::string> ki;
  for (Leadas mi : {Leadas::Bevallas1508, Leadas::Zaras}) {
    std::vector<std::string> sorok;
    std::string osszesen;  // the whole month's line, after the relationships
    std::string datum;
    for (const Bejegyzes& b : tarolt) {
      if (b.honap != ho || b.mi != static_cast<int32_t>(mi)) continue;
      const LeadottFigurak volt = ertek(elotte, b.ssz, b.jvssz), most = ertek(utana, b.ssz, b.jvssz);
      datum = std::max(datum, b.datum);
      // Only what this change moved: a difference named at an earlier act is not named again.
      if ((!mind && volt == most) || most == b.f) continue;
      std::string sor = Kit(b.ssz, b.jvssz) + ": " + Elteresek(b.f, most, mi == Leadas::Zaras ? "a záráskor" : "bevallva");
      if (b.ssz == 0) osszesen = std::move(sor);
      else sorok.push_back(std::move(sor));
    }
    if (!osszesen.empty()) sorok.push_back(std::move(osszesen));
    if (sorok.empty()) continue;
    if (datumok) datum = datumok->at({ho, static_cast<int32_t>(mi)});
    const std::string lista = ui::Felsorolas(sorok, 20, "\r", "sor");
    if (mi == Leadas::Bevallas1508)
      ki.push_back("Figyelem! " + HonapNevelovel(ho) + " havi 1508-as bevallás már elkészült (exportálva: " + datum +
                   "), ez a változás nincs benne. A bevallás és a hónap most eltér:\r" + lista +
                   "\rA különbözetet a bevallás helyesbítésével (önellenőrzéssel) rendezze!");
    else
      ki.push_back("Figyelem! " + HonapNevelovel(ho) + " hónapot már lezárták (zárás: " + datum +
                   "), a lezárt számfejtések ezt a változást nem tartalmazzák. A zárás és a hónap most eltér:\r" +
                   lista);
  }
  return ki;
}

// The month's whole figures as last read or followed, with the stamp of the results file they
// belong to, by path: a change writes a few records of a large month, and what it moves is worked
// out from those alone while the file is still the one the figures were taken from.
struct TartottFigurak {
  FajlPecset pecset;
  HonapFigurai f;
};
class HonapFiguraiTar : public MegtartottAdat {
 public:
  std::map<std::string, TartottFigurak> m;
  void Elengedes() override { std::map<std::string, TartottFigurak>().swap(m); }
};
HonapFiguraiTar& Tar() {
  static HonapFiguraiTar t;
  return t;
}
uint64_t egeszOlvasasok = 0;

// The figures of the results file at `berj` read whole, kept with the stamp taken before the read.
const HonapFigurai& EgeszOlvasas(const std::string& berj) {
  const std::optional<FajlPecset> p = FajlPecsetje(berj);
  ++egeszOlvasasok;
  HonapFigurai f = HonapFiguraiOlvasas(berj);
  if (!p) {
    Tar().m.erase(berj);
    static HonapFigurai ures;
    return ures = std::move(f);
  }
  TartottFigurak& t = Tar().m[berj];
  t = {*p, std::move(f)};
  return t.f;
}

LeadottFigurak RekordFigurai(const BJtype& r) {
  return {r.adoalap, r.szjam - r.szjakem, Jarulekok(r), SzochoRehabUtan(r) - r.EgyebSzochoKedv, r.Szakk};
}

// What a change moves of a month: the figures of the relationships it touches and of the whole
// month ({0, 0}), before it and after it.
struct Mozgas {
  HonapFigurai elotte, utana;
  // A record of the month in (+1) or out (-1): its relationship's and the month's figures move,
  // each taken from `teljes` (the month before the change) when first touched.
  void Rekord(const HonapFigurai& teljes, const uint8_t* p, double elojel) {
    BJtype r;
    r.FromBytes(p);
    const LeadottFigurak d = RekordFigurai(r);
    for (const std::pair<int32_t, int32_t> kulcs : {std::pair<int32_t, int32_t>{r.ssz, r.jvssz}, {0, 0}}) {
      auto it = utana.find(kulcs);
      if (it == utana.end()) {
        const auto t = teljes.find(kulcs);
        const LeadottFigurak e = t == teljes.end() ? LeadottFigurak{} : t->second;
        elotte[kulcs] = e;
        it = utana.emplace(kulcs, e).first;
      }
      LeadottFigurak& f = it->second;
      f.adoalap += elojel * d.adoalap;
      f.szja += elojel * d.szja;
      f.jarulek += elojel * d.jarulek;
      f.szocho += elojel * d.szocho;
      f.szakk += elojel * d.szakk;
    }
  }
};

// What a change that writes the results file at `berj` in place (`w`) moves, over the month's
// figures before it (`teljes`, of the file of stamp `p`): the records it writes come in, and the
// ones they overwrite or its new length cuts off, read by their places, go out. None when the
// change leaves a place between the old end and its records unwritten, or the file does not end
// on a whole record: then it is read whole after the change.
std::optional<Mozgas> IrasokMozgasa(const std::string& berj, const FajlPecset& p, const HonapFigurai& teljes,
                                    const TobbFajlosValtozas::Fajl& w) {
  const int64_t m = BJtype::kSize;
  if (w.egeszben || w.rekordMeret != m || p.meret % m != 0) return std::nullopt;
  const int64_t regiDb = p.meret / m;
  std::map<int64_t, const uint8_t*> ujak;  // the record each place gets; a later write wins
  int64_t ujDb = regiDb;
  for (const auto& [n, b] : w.irasok) {
    const int64_t k = static_cast<int64_t>(b.size()) / m;
    for (int64_t i = 0; i < k; ++i) ujak[n + i] = b.data() + i * m;
    ujDb = std::max(ujDb, n + k);
  }
  if (w.hossz >= 0) ujDb = w.hossz;
  for (int64_t i = regiDb; i < ujDb; ++i)
    if (!ujak.count(i)) return std::nullopt;
  Mozgas mozgas;
  // The old records going: runs of places read each at once.
  std::vector<std::pair<int64_t, int64_t>> futamok;
  const auto regi = [&](int64_t i) {
    if (!futamok.empty() && futamok.back().second == i) ++futamok.back().second;
    else futamok.emplace_back(i, i + 1);
  };
  for (const auto& [i, r] : ujak)
    if (i < std::min(regiDb, ujDb)) regi(i);
  for (int64_t i = ujDb; i < regiDb; ++i) regi(i);
  std::vector<uint8_t> b;
  for (const auto& [tol, ig] : futamok) {
    b.resize(static_cast<size_t>((ig - tol) * m));
    if (ValtozoFajlOlvasasa(berj, p, b.data(), b.size(), tol * m) != b.size())
      throw IoError(iocode::ReadFault, berj, platform::os::Op::Read);
    for (size_t i = 0; i < b.size(); i += static_cast<size_t>(m)) mozgas.Rekord(teljes, b.data() + i, -1);
  }
  for (const auto& [i, r] : ujak)
    if (i < ujDb) mozgas.Rekord(teljes, r, 1);
  return mozgas;
}

// Follows every change that writes a month's results: one stamp look at what has left, and only a
// month something has left for is looked at. What the change moves is worked out from the records
// it writes, over the month's figures kept of the file as it stands, and only what left for the
// relationships it touches is looked at; a file another workstation changed since is read whole
// first, and one the change replaces whole is read whole after it.
std::function<void()> Kovetes(const TobbFajlosValtozas& v, const std::vector<std::string>& fajlok) {
  std::vector<std::pair<int, std::string>> honapok;
  for (const std::string& f : fajlok)
    if (const int ho = EredmenyHonapja(f)) honapok.emplace_back(ho, f);
  if (honapok.empty()) return {};
  const std::string ut = platform::os::Join(platform::os::DirName(honapok.front().second), "LEADOTT.DTA");
  const LeadottTar* tar = nullptr;
  try {
    tar = &Tarolt(ut);
  } catch (const IoError& e) {
    const std::string hiba = e.what();
    return [hiba] {
      ui::ShowMessage("Nem tudtam megnézni, hogy a változás érint-e már elkészült bevallást vagy lezárt hónapot:\r" +
                      hiba);
    };
  }
  struct Honap {
    int ho;
    std::string berj;
    std::vector<Bejegyzes> tarolt;  // what left for the month (for the relationships moved, with `mozgas`)
    std::map<std::pair<int32_t, int32_t>, std::string> datumok;
    FajlPecset pecset;                // the file's before the change, with `mozgas`
    std::optional<Mozgas> mozgas;     // none: the month is read whole after the change
    HonapFigurai elotte;              // without `mozgas`: the whole month before it
  };
  auto allapot = std::make_shared<std::vector<Honap>>();
  for (const auto& [ho, berj] : honapok) {
    const auto helyek = tar->helyek.find(ho);
    if (helyek == tar->helyek.end()) continue;
    Honap& h = allapot->emplace_back();
    h.ho = ho;
    h.berj = berj;
    for (const int32_t mi : {static_cast<int32_t>(Leadas::Bevallas1508), static_cast<int32_t>(Leadas::Zaras)})
      if (const auto d = tar->datumok.find({ho, mi}); d != tar->datumok.end()) h.datumok[{ho, mi}] = d->second;
    const std::optional<FajlPecset> p = FajlPecsetje(berj);
    auto it = Tar().m.find(berj);
    const HonapFigurai& teljes = p && it != Tar().m.end() && it->second.pecset == *p ? it->second.f : EgeszOlvasas(berj);
    const TobbFajlosValtozas::Fajl* w = v.Irasai(berj);
    if (p && w) h.mozgas = IrasokMozgasa(berj, *p, teljes, *w);
    if (h.mozgas) {
      h.pecset = *p;
      std::vector<size_t> hol;
      for (const auto& [kulcs, f] : h.mozgas->utana)
        if (const auto k = helyek->second.find(kulcs); k != helyek->second.end())
          hol.insert(hol.end(), k->second.begin(), k->second.end());
      std::sort(hol.begin(), hol.end());
      for (size_t i : hol) h.tarolt.push_back(tar->v[i]);
    } else {
      h.elotte = teljes;
      std::vector<size_t> hol;
      for (const auto& [kulcs, k] : helyek->second) hol.insert(hol.end(), k.begin(), k.end());
      std::sort(hol.begin(), hol.end());
      for (size_t i : hol) h.tarolt.push_back(tar->v[i]);
    }
  }
  if (allapot->empty()) return {};
  return [allapot, v = &v] {
    for (Honap& h : *allapot) {
      std::vector<std::string> uzenetek;
      try {
        if (h.mozgas) {
          uzenetek = Uzenetek(h.ho, h.tarolt, h.mozgas->elotte, h.mozgas->utana, false, &h.datumok);
          // What is kept follows the change, when it was of the file the change found.
          const auto it = Tar().m.find(h.berj);
          const std::optional<FajlPecset> most = v->Pecset(h.berj);
          if (it != Tar().m.end() && it->second.pecset == h.pecset && most) {
            for (auto& [kulcs, f] : h.mozgas->utana) it->second.f[kulcs] = f;
            it->second.pecset = *most;
          } else {
            Tar().m.erase(h.berj);
          }
        } else {
          uzenetek = Uzenetek(h.ho, h.tarolt, h.elotte, EgeszOlvasas(h.berj), false, &h.datumok);
        }
      } catch (const IoError& e) {
        Tar().m.erase(h.berj);
        ui::ShowMessage("A változás megtörtént, de nem tudtam megnézni, hogy érinti-e " + HonapNev(h.ho) +
                        " hónap már elkészült bevallását vagy zárását:\r" + e.what());
        continue;
      }
      for (const std::string& u : uzenetek) ui::ShowMessage(u);
    }
  };
}

}  // namespace

const bool kLeadottHonapokKovetve = (TobbFajlosValtozas::KovetoFelvetel(Kovetes), true);

void LeadottFigurak::Hozzaad(const BJtype& r) {
  const LeadottFigurak d = RekordFigurai(r);
  adoalap += d.adoalap;
  szja += d.szja;
  jarulek += d.jarulek;
  szocho += d.szocho;
  szakk += d.szakk;
}

bool LeadottFigurak::operator==(const LeadottFigurak& o) const {
  // Figures in forints: what rounds alike declares alike.
  const auto e = [](double a, double b) { return std::round(a) == std::round(b); };
  return e(adoalap, o.adoalap) && e(szja, o.szja) && e(jarulek, o.jarulek) && e(szocho, o.szocho) && e(szakk, o.szakk);
}

HonapFigurai HonapFiguraiOlvasas(const std::string& berj, bool csakLezart) {
  HonapFigurai h;
  if (!FajlLetezik(berj)) return h;
  ForEachRecord(berj, BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    BJtype r;
    r.FromBytes(p);
    if (csakLezart && !Lezart(r)) return;
    h[{r.ssz, r.jvssz}].Hozzaad(r);
    h[{0, 0}].Hozzaad(r);
  });
  return h;
}

std::string LeadottUtvonal() { return Utvonal(kLEADOTTfajl); }

namespace {

// LEADOTT's records after `mi` left for month `honap` on `datum` with the figures `f`, from those
// it holds now (`regi`): each replaces what an earlier one kept for the same relationship.
std::vector<uint8_t> LeadottUtana(const std::vector<uint8_t>& regi, Leadas mi, int honap, const std::string& datum,
                                  const HonapFigurai& f) {
  std::vector<uint8_t> uj;
  uint8_t rekord[kLeadottMeret];
  for (const Bejegyzes& b : Bejegyzesek(regi)) {
    if (b.mi == static_cast<int32_t>(mi) && b.honap == honap && f.count({b.ssz, b.jvssz})) continue;
    Ir(rekord, b);
    uj.insert(uj.end(), rekord, rekord + kLeadottMeret);
  }
  for (const auto& [kulcs, figurak] : f) {
    Ir(rekord, {static_cast<int32_t>(mi), honap, kulcs.first, kulcs.second, datum.substr(0, 10), figurak});
    uj.insert(uj.end(), rekord, rekord + kLeadottMeret);
  }
  return uj;
}

}  // namespace

std::vector<std::string> LeadasRogzitese(Leadas mi, int honap, const std::string& datum, const HonapFigurai& f,
                                         TobbFajlosValtozas* v, const std::optional<FajlPecset>& olvasott) {
  std::optional<ExclusiveLock> zar;
  std::optional<TobbFajlosValtozas> sajat;
  if (!v) {
    zar.emplace(CegUtvonal());
    v = &sajat.emplace(CegUtvonal(), "leadás " + std::to_string(honap));
  }
  const std::string ut = LeadottUtvonal();
  const std::vector<uint8_t> regi = RekordBajtok(ut, kLeadottMeret);
  v->CsereLapos(ut, kLeadottMeret, regi, LeadottUtana(regi, mi, honap, datum, f));
  if (!sajat) return {};
  sajat->Vegrehajtas();
  return LeadasEltereseiMost(mi, honap, datum, f, olvasott);
}

void LeadasKeszletbe(TextFileSet& s, Leadas mi, int honap, const std::string& datum, const HonapFigurai& f) {
  // A change another run left committed may still write LEADOTT: it is carried out first, so that
  // the new version is made from the file as that change leaves it.
  FuggoValtozasBefejezese(CegUtvonal());
  const std::string ut = LeadottUtvonal();
  const std::vector<uint8_t> uj = LeadottUtana(RekordBajtok(ut, kLeadottMeret), mi, honap, datum, f);
  s.Add(ut, [uj](TextFile& t) { t.Write(std::string(uj.begin(), uj.end())); });
}

std::vector<std::string> LeadasEltereseiMost(Leadas mi, int honap, const std::string& datum, const HonapFigurai& f,
                                             const std::optional<FajlPecset>& olvasott) {
  // A change made since what left was read is named now, under the same lock.
  const std::string berj = BERJutvonal(honap);
  if (olvasott && FajlPecsetje(berj) == olvasott) return {};
  std::vector<Bejegyzes> ujak;
  for (const auto& [kulcs, figurak] : f)
    ujak.push_back({static_cast<int32_t>(mi), honap, kulcs.first, kulcs.second, datum.substr(0, 10), figurak});
  return Uzenetek(honap, ujak, {}, HonapFiguraiOlvasas(berj), true);
}

uint64_t LeadottHonapokEgeszOlvasasai() { return egeszOlvasasok; }

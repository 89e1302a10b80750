#include <algorithm>

#include "core/text/QFuggvenyekUnit.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"

namespace {

// The relationship's lines of the month's recorded calculations: the other calculations, since
// this one is recorded only when it is done.
std::vector<JRtype> HonapSorai(const SzamfejtesKornyezet& k) {
  std::vector<JRtype> v;
  for (const JRtype& t : DolgozoTetelei(BERDutvonal(k.honap), k.jogviszony.ssz))
    if (t.ssz == k.jogviszony.ssz && t.jvssz == k.jogviszony.jvssz &&
        (k.eredmeny.hanyadik == 0 || t.hanyadik != k.eredmeny.hanyadik))
      v.push_back(t);
  return v;
}

// The daily hours of the job entry a recorded line's calculation ran on.
double SorNapiOraja(const SzamfejtesKornyezet& k, const JRtype& t, const std::vector<JVMtype>& munkak) {
  if (t.JVMssz == k.munka.JVMssz) return k.munka.napiora;
  return SzamfejtesMunkaja(k.jogviszony, t.JVMssz, AdatEv + "." + HoSzoveg(k.honap) + ".31", munkak).napiora;
}

// A START or rehabilitation card lowers the relationship's tax this month, in this calculation or
// in a recorded one: the law gives one allowance, and the card is the relationship's own.
bool KartyaKedvezmenyHonapban(const SzamfejtesKornyezet& k) {
  auto van = [](const BJtype& r) { return r.ST1alap != 0 || r.ST2alap != 0 || r.RehabKedvAlap != 0; };
  if (van(k.eredmeny)) return true;
  for (const BJtype& r : DolgozoEredmenyei(BERJutvonal(k.honap), k.jogviszony.ssz))
    if (r.jvssz == k.jogviszony.jvssz && (k.eredmeny.hanyadik == 0 || r.hanyadik != k.eredmeny.hanyadik) && van(r))
      return true;
  return false;
}

// An allowance line is the month's allowance less what the month's other calculations took: the
// ceiling holds once for the month, whatever the number and the order of its calculations.
void HaviKedvezmeny(SzamfejtesKornyezet& k, size_t i) {
  JRtype& t = k.tetelek[i];
  const SzochoKedvezmenyTipus* tipus = SzochoKedvezmenyTetele(t.kod);
  if (!tipus) {
    t.sz_ert = 0;
    return;
  }
  if (KartyaKedvezmenyHonapban(k)) {
    k.kerdes->Uzenet("A(z) " + Levag(t.kod) + " szocho kedvezmény a START vagy REHAB kártya kedvezménye mellett nem "
                     "vehető igénybe, nem érvényesítem!");
    t.sz_ert = 0;
    return;
  }
  std::vector<JRtype> honap = HonapSorai(k);
  for (size_t j = 0; j < k.tetelek.size(); ++j)
    if (j != i) honap.push_back(k.tetelek[j]);
  for (const JRtype& m : honap) {
    if (!KodKezdete(m.kod, "44") || KodKezdete(m.kod, "4301") || KodKezdete(m.kod, "4302")) continue;
    if (SzochoKedvezmenyTetele(m.kod) == tipus || (m.sz_ert == 0 && m.sz_alap == 0)) continue;
    k.kerdes->Uzenet("A(z) " + Levag(m.kod) + " és a(z) " + Levag(t.kod) + " szocho kedvezmény egy jogviszonyon egy "
                     "hónapban együttesen nem vehető igénybe! Javítsa a beállítást!");
    break;
  }

  const std::vector<JVMtype> munkak = DolgozoMunkai(Utvonal(kJOGVMUNKfajl), k.jogviszony.ssz);
  std::vector<SzochoKedvezmenySor> sorok = {{t.sz_alap, k.munka.napiora}};
  double elvett = 0;
  bool volt = false;
  for (const JRtype& m : HonapSorai(k)) {
    if (SzochoKedvezmenyTetele(m.kod) != tipus) continue;
    sorok.push_back({m.sz_alap, SorNapiOraja(k, m, munkak)});
    elvett += m.sz_ert;
    volt = true;
  }
  if (k.munka.napiora == 0) return;
  const double maradek = SzochoKedvezmenyHonapja(*tipus, sorok).osszeg - elvett;
  t.sz_ert = maradek;
  if (!volt) return;
  const auto v = k.kerdes->Ertekbekeres(Levag(t.kod) + " kedvezményt már vettek igénybe ebben a hónapban",
                                        "Most érvényesítendő", AltalanosSzam(maradek));
  // More than the month leaves would be a second ceiling.
  if (v) t.sz_ert = std::min(SzamErtek(*v), maradek);
}

}  // namespace

double SzochoKedvKizartOsszeg(const std::vector<JRtype>& tetelek, const BJtype& r, const CONFIGtype& config) {
  double kizart = 0;
  for (const JRtype& t : tetelek)
    if (t.noveli && JogcimKodListaban(t) && t.TBalap != 0) kizart += t.sz_ert;
  if (r.betegsz > 0 && config.bsz44 == 2) kizart = std::min(kizart + r.betegsz, r.TBalap);
  return kizart;
}

bool SzakkCsokkentoKod(const std::string& kod) {
  for (const char* e : {"4405", "4407", "4408", "4410", "4414"})
    if (KodKezdete(kod, e)) return true;
  return false;
}

double NapiOraArany(double osszeg, double napiora) { return osszeg * (napiora / evesallando::kTeljesNapiOra); }

double OradijHaviOsszege(double oradij, double napiora) {
  return Kerekit(0, NapiOraArany(oradij * evesallando::kHaviOraszam, napiora));
}

double SzakkCsokkentesPlafon(double napiora) { return NapiOraArany(evesallando::kSzochoKedvPlafon, napiora); }

namespace {

// A ceiling of 0 is two monthly minimum wages of the year.
constexpr SzochoKedvezmenyTipus kSzochoKedvezmenyek[] = {
    {4401, "05", SzochoKedvCsoport::A, evesallando::kSzochoKedvPlafon, true},
    {4402, "07", SzochoKedvCsoport::A, evesallando::kSzochoKedvPlafon, true},
    {4403, "08", SzochoKedvCsoport::A, evesallando::kSzochoKedvPlafon, true},
    {4404, "04", SzochoKedvCsoport::B, 0, true},
    {4405, "10", SzochoKedvCsoport::B, evesallando::kSzochoKedvPlafon, false},
    {4406, "10", SzochoKedvCsoport::A, evesallando::kSzochoKedvPlafon, false},
    {4407, "06", SzochoKedvCsoport::B, evesallando::kSzochoKedvPlafon, true},
    {4408, "09", SzochoKedvCsoport::B, evesallando::kSzochoKedvPlafon, true},
    {4409, "09", SzochoKedvCsoport::A, evesallando::kSzochoKedvPlafon, true},
    {4410, "12", SzochoKedvCsoport::B, evesallando::kKutatoKedvPlafon, true},
    {4411, "02", SzochoKedvCsoport::C, evesallando::kSzochoKedvPlafon4411, false},
    {4412, "02", SzochoKedvCsoport::C, evesallando::kSzochoKedvPlafon4412, false},
    {4413, "02", SzochoKedvCsoport::C, evesallando::kSzochoKedvPlafon4413, false},
    {4414, "11", SzochoKedvCsoport::B, evesallando::kSzochoKedvPlafon, true},
    {4415, "11", SzochoKedvCsoport::A, evesallando::kSzochoKedvPlafon, true},
    {4416, "13", SzochoKedvCsoport::B, evesallando::kDoktoriKedvPlafon, true},
    {4417, "15", SzochoKedvCsoport::A, evesallando::kSzochoKedvPlafon, true},
};

}  // namespace

const SzochoKedvezmenyTipus* SzochoKedvezmenyTipusa(int kod) {
  for (const auto& e : kSzochoKedvezmenyek)
    if (e.kod == kod) return &e;
  return nullptr;
}

const SzochoKedvezmenyTipus* SzochoKedvezmenyTetele(const std::string& kod) {
  // A company's own sub-code ("44071") is its four-digit code's allowance: read whole, it would
  // be no allowance at all, valued by the wage table's rate and missing from the return.
  return kod.size() < 4 ? nullptr : SzochoKedvezmenyTipusa(static_cast<int>(SzamErtek(kod.substr(0, 4))));
}

double SzochoKedvCsoportKulcs(SzochoKedvCsoport csoport) {
  switch (csoport) {
    case SzochoKedvCsoport::A: return evesallando::kSzochoKedvKulcsFel;
    case SzochoKedvCsoport::B: return evesallando::kSzochoKulcs;
    case SzochoKedvCsoport::C: return evesallando::kSzochoKedvKulcsFelTeljes;
  }
  return 0;
}

double SzochoKedvezmenyPlafon(int kod, double napiora) {
  const SzochoKedvezmenyTipus* e = SzochoKedvezmenyTipusa(kod);
  if (!e) return 0;
  const double osszeg = e->osszeg == 0 ? 2 * MinimalBer : e->osszeg;
  return e->oraval ? Kerekit(0, NapiOraArany(osszeg, std::min(napiora, evesallando::kTeljesNapiOra))) : osszeg;
}

double SzochoKedvezmenyOsszege(const SzochoKedvezmenyTipus& tipus, double alap, double napiora) {
  const double plafon = SzochoKedvezmenyPlafon(tipus.kod, napiora);
  return Kerekit(0, std::clamp(alap, 0.0, plafon) * SzochoKedvCsoportKulcs(tipus.csoport));
}

std::vector<int> SzochoKedvezmenyKodok() {
  std::vector<int> v;
  for (const auto& e : kSzochoKedvezmenyek) v.push_back(e.kod);
  return v;
}

std::string SzochoKedvezmenyKodokSzovege() {
  std::string s;
  for (int kod : SzochoKedvezmenyKodok()) s += (s.empty() ? "" : ", ") + std::to_string(kod);
  return s;
}

SzochoHaviKedvezmeny SzochoKedvezmenyHonapja(const SzochoKedvezmenyTipus& tipus,
                                            const std::vector<SzochoKedvezmenySor>& sorok) {
  double alap = 0, plafon = 0;
  for (const SzochoKedvezmenySor& s : sorok) {
    alap += s.alap;
    plafon = std::max(plafon, SzochoKedvezmenyPlafon(tipus.kod, s.napiora));
  }
  alap = std::clamp(alap, 0.0, plafon);
  return {alap, Kerekit(0, alap * SzochoKedvCsoportKulcs(tipus.csoport))};
}

SzakkJelzok SzakkJelzokSorokbol(const std::vector<JRtype>& tetelek) {
  SzakkJelzok j;
  for (const JRtype& t : tetelek) {
    if (SzakkCsokkentoKod(t.kod)) {
      j.kedvezmeny = true;
      j.kedv5 = j.kedv5 || KodKezdete(t.kod, "4405");
    }
    if (KodKezdete(t.kod, "4410") || KodKezdete(t.kod, "4416")) j.kedv10 = true;
  }
  return j;
}

bool SzakkMentesJogviszony(const CONFIGtype& config, const JVtype& jogviszony, const std::string& adoszam) {
  const int32_t j = jogviszony.jelleg;
  const bool evaCeg = adoszam.size() >= 10 && adoszam[9] == '3';
  return jogviszony.SzakkTilt || EgyeniVallalkozo(j) || (j == 1 && config.tagNemFizetSz) || j == 6 ||
         (j == 19 && config.tanulonal_szak != 100) || (j == 1 && evaCeg);
}

SzakkEredmeny SzakkepzesiHozzajarulas(const CONFIGtype& config, const JVtype& jogviszony, const JVMtype& munka,
                                     const std::string& adoszam, const BJtype& r, double kizart,
                                     const SzakkJelzok& jelzok, bool evasSzakk) {
  namespace ea = evesallando;
  if (config.adomod == 1 || !config.vanszak || SzakkMentesJogviszony(config, jogviszony, adoszam)) return {};
  if (evasSzakk)
    return {true, ea::kEvaSzakkMinimalberSzorzo * MinimalBer,
            Kerekit(3, ea::kEvaSzakkMinimalberSzorzo * MinimalBer * ea::kEvaSzakkKulcs)};
  if (!jelzok.kedvezmeny) return {true, r.TBalap, Kerekit(3, SzakkepzesiSzazalek * r.TBalap / 100)};

  const double b = SzakkCsokkentettAlap(r.TBalap, jelzok, munka.napiora, kizart);
  return {true, b, Kerekit(3, SzakkepzesiSzazalek * b / 100)};
}

double SzakkCsokkentettAlap(double TBalap, const SzakkJelzok& jelzok, double napiora, double kizart) {
  namespace ea = evesallando;
  if (!jelzok.kedvezmeny) return TBalap;
  const double levon = jelzok.kedv10  ? NapiOraArany(ea::kKutatoKedvPlafon, napiora)
                       : jelzok.kedv5 ? ea::kSzochoKedvPlafon
                                      : SzakkCsokkentesPlafon(napiora);
  // The excluded items are part of `TBalap` and stay charged: the reduction takes at most the
  // rest of the base. Adding them back onto `TBalap` less the reduction counted them twice.
  return TBalap - std::max(std::min(levon, TBalap - kizart), 0.0);
}

bool SzakkCsokkenteshezKell(const std::string& kod) {
  if (SzakkCsokkentoKod(kod) || KodKezdete(kod, "4416")) return true;
  JRtype t;
  t.kod = kod;
  return JogcimKodListaban(t);
}

SzakkCsokkentes SzakkGyakorlatiCsokkentes(const std::vector<JRtype>& sorok, const BJtype& r, const CONFIGtype& config,
                                          const JVtype& jogviszony, const std::string& adoszam, double napiora,
                                          bool evasSzakk) {
  (void)napiora;
  if (evasSzakk || SzakkMentesJogviszony(config, jogviszony, adoszam)) return {};
  // The month decides the reduction and each calculation holds its share of it: the part of its
  // base its contribution leaves out, read from the contribution it charges and never worked again
  // from its own lines. A calculation without a lowering line that charged nothing had none.
  if (r.Szakk == 0 && !SzakkJelzokSorokbol(sorok).kedvezmeny) return {};
  if (SzakkepzesiSzazalek == 0) return {};
  const double teljes = Kerekit(3, SzakkepzesiSzazalek * r.TBalap / 100);
  const double kihagyott = r.TBalap - Kerekit(0, r.Szakk * 100 / SzakkepzesiSzazalek);
  if (kihagyott <= 0) return {};
  return {kihagyott, Kerekit(3, teljes - r.Szakk)};
}

void UtanaFizetendok(SzamfejtesKornyezet& k, bool evasSzakk) {
  namespace ea = evesallando;
  BJtype& r = k.eredmeny;
  const bool kiva = k.config.adomod == 1;

  const double kizart = SzochoKedvKizartOsszeg(k.tetelek, r, k.config);

  // The researcher's ceiling counts only for an allowance line valued in this run.
  SzakkJelzok jelzok;
  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    // Only an allowance the month can grant lowers the contribution: never one a card refuses.
    if (SzakkCsokkentoKod(t.kod) && !KartyaKedvezmenyHonapban(k)) {
      k.kerdes->Uzenet("A szocho kedvezményre való tekintettel csökkentem a szakképzési hozzájárulást is.");
      jelzok.kedvezmeny = true;
      jelzok.kedv5 = jelzok.kedv5 || KodKezdete(t.kod, "4405");
    }
    if (!k.jelolt[i] || t.noveli || t.sz_ert != 0 || !t.foglalk || KodKezdete(t.kod, "4301") ||
        KodKezdete(t.kod, "4302"))
      continue;
    const bool kedvSor = KodKezdete(t.kod, "44");
    t.sz_alap = JogcimAlapSzamitas(k, i);
    if (kedvSor) t.sz_alap -= kizart;
    t.sz_ert = t.szamol == 8 ? t.szorzo * t.erteke : t.erteke * t.sz_alap;

    if (KodKezdete(t.kod, "3121")) {
      if (t.erteke != EuSzolgJarulekNap * ea::kHaviNapok)
        k.kerdes->Uzenet("EÜ szolgáltatási járulék alap értéke hibás! Rosszul van beállítva a bértábla! Kérjen "
                         "segítséget a program forgalmazójától!");
      const auto& n = k.munkaido.napszamlalo;
      if (k.jogviszony.jelleg != 18 && n[szamlalo::KiesoNap] != 0) {
        t.sz_alap = EuSzolgJarulekNap;
        t.szorzo = n[szamlalo::NaptariNap] - n[szamlalo::KiesoNap];
        t.sz_ert = t.sz_alap * t.szorzo;
      } else if (k.jogviszony.jelleg == 18) {
        t.sz_alap = EuSzolgJarulekNap;
        t.szorzo = n[szamlalo::LedolgNap];
        t.sz_ert = t.sz_alap * t.szorzo;
      }
    }

    if (kedvSor) {
      if (k.munka.napiora == 0) {
        k.kerdes->Uzenet("Nincs megadva napi óraszám. Rossz lesz a szocadó kedvezmény kiszámítása!");
        t.sz_ert = t.sz_alap = 0;
      }
      if (r.jogosult || k.jogviszony.jvfajt != 0) {
        r.jogosult = false;
        k.kerdes->Uzenet("A szociális hozzájárulási adó kedvezmények együttesen nem vehetők igénybe! Javítsa a "
                         "beállítást a dolgozó jogviszony lapján!");
      }
      if (KodKezdete(t.kod, "4410") || KodKezdete(t.kod, "4416")) jelzok.kedv10 = true;
      // A known allowance is valued by the return's own table, whatever rate, maximum or minimum
      // the wage table gives the line: its group's share of the base up to the code's ceiling,
      // which is the figure the return reports for it. The line shows that rate and maximum.
      if (const SzochoKedvezmenyTipus* tipus = SzochoKedvezmenyTetele(t.kod)) {
        const double kulcs = SzochoKedvCsoportKulcs(tipus->csoport);
        t.egyseg = 1;
        t.erteke = kulcs * 100;
        t.hmin = 0;
        t.hmax = Kerekit(0, SzochoKedvezmenyPlafon(tipus->kod, k.munka.napiora) * kulcs);
        if (k.munka.napiora != 0) t.sz_ert = SzochoKedvezmenyOsszege(*tipus, t.sz_alap, k.munka.napiora) * 100;
      } else {
        // The return has no row to declare it on, so an allowance granted here would be tax the
        // company never pays.
        k.kerdes->Uzenet("A(z) " + Levag(t.kod) + " szocho kedvezmény kód nem szerepel a bevallás kedvezménytáblájában, "
                         "nem érvényesítem! Érvényes kódok: " + SzochoKedvezmenyKodokSzovege() + ".");
      }
    }

    if (t.egyseg == 1) t.sz_ert /= 100;
    if (kiva && KodKezdete(t.kod, "2121")) t.sz_alap = t.sz_ert = 0;
    t.sz_ert = Kerekit(0, t.sz_ert);
    if (t.hmax > 0 && t.hmax < t.sz_ert) t.sz_ert = t.hmax;
    if (t.hmin > 0 && t.hmin > t.sz_ert) t.sz_ert = t.hmin;

    if (kedvSor) HaviKedvezmeny(k, i);

    if (KodKezdete(t.kod, "2121")) r.szocado += t.sz_ert;
    if (KodKezdete(t.kod, "3121")) r.euszolg += t.sz_ert;
    if (KodKezdete(t.kod, "5119")) r.UtanaEHO += t.sz_ert;
  }

  const SzakkEredmeny szakk = SzakkepzesiHozzajarulas(k.config, k.jogviszony, k.munka, k.adoszam, r, kizart, jelzok, evasSzakk);
  if (szakk.szamolt) {
    r.SzakkAlapja = szakk.alap;
    r.Szakk = szakk.osszeg;
  }
  if (kiva) r.szocado = r.EgyebSzochoKedv = r.SzakkAlapja = r.Szakk = 0;
}

void SzochobolVonandokOsszegyujtese(SzamfejtesKornyezet& k) {
  BJtype& r = k.eredmeny;
  r.EgyebSzochoKedv = 0;
  int db = 0;
  for (const JRtype& t : k.tetelek)
    if (t.mibol == 8) {
      r.EgyebSzochoKedv += t.sz_ert;
      ++db;
    }
  if (db > 1)
    k.kerdes->Uzenet("A szociális hozzájárulási adó kedvezmények együttesen nem vehetők igénybe! Javítsa a beállítást!");
  // The START and rehabilitation cards lower the same tax: together with the allowances they take
  // at most the tax, and what is cut comes off the allowance lines too, so the payslip, the
  // transfers and the return see one figure.
  double kartya = RehabKedvezmeny(r);
  for (const JRtype& t : k.tetelek)
    if (KodKezdete(t.kod, "4301") || KodKezdete(t.kod, "4302")) kartya += t.sz_ert;
  if (std::abs(r.EgyebSzochoKedv + kartya) > std::abs(r.szocado)) {
    k.kerdes->Uzenet("Súlyos hiba! Több adókedvezmény van elszámolva, mint a szocadó összege! Keresse meg a hiba "
                     "forrását!");
    const double uj = r.szocado >= 0 ? std::max(r.szocado - kartya, 0.0) : std::min(r.szocado - kartya, 0.0);
    double levon = r.EgyebSzochoKedv - uj;
    for (auto it = k.tetelek.rbegin(); it != k.tetelek.rend() && levon != 0; ++it) {
      if (it->mibol != 8 || it->sz_ert == 0) continue;
      const double le = r.szocado >= 0 ? std::min(levon, it->sz_ert) : std::max(levon, it->sz_ert);
      it->sz_ert -= le;
      levon -= le;
    }
    r.EgyebSzochoKedv = uj;
  }
}

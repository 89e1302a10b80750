#include "payroll/engine/TavolletiDij.h"

#include <initializer_list>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/worktime/Munkaido.h"

namespace {

constexpr int32_t kKozfoglalkoztatas = 54;

bool Kezdete(const std::string& kod, std::initializer_list<const char*> elotagok) {
  for (const char* e : elotagok)
    if (KodKezdete(kod, e)) return true;
  return false;
}

bool Teljesitmenypotlek(const std::string& kod) { return Kezdete(kod, {"11048", "1161"}); }
bool Potlek(const std::string& kod) {
  if (KodKezdete(kod, "11048")) return false;
  return Kezdete(kod, {"1102", "1103", "1104", "1105", "1128"});
}
bool Muszakpotlek(const std::string& kod) {
  if (Kezdete(kod, {"11045", "11046", "11048"})) return false;
  return Kezdete(kod, {"1102", "1103", "1104"});
}
bool Ugyelet(const std::string& kod) { return Kezdete(kod, {"1128", "11045", "11046"}); }
bool Alapber(const std::string& kod) { return Kezdete(kod, {"1101", "1201", "1202", "1181"}); }

// The files of the six months a fee looks back on (results, lines, working time of each), named
// once for the company, year and calculation month: every calculation of a run asks for the same.
struct VisszatekintoFajlok {
  std::string ceg, adatEv;
  int honap = 0;
  TavolletiTabla tabla;
  std::array<std::array<std::string, 3>, 6> utak;
};
enum FajlFajta { kEredmeny, kTetel, kMunkaido };

const VisszatekintoFajlok& Visszatekintes(int honap) {
  static VisszatekintoFajlok* v = new VisszatekintoFajlok;
  std::string ceg = CegUtvonal();
  if (v->honap == honap && v->ceg == ceg && v->adatEv == AdatEv) return *v;
  v->honap = 0;  // named anew: a failure on the way leaves nothing half named
  v->tabla = TablaFeltoltes(honap);
  for (size_t i = 0; i < v->tabla.size(); ++i) {
    const TavolletiHonap& h = v->tabla[i];
    const std::string ho = HoSzoveg(h.honap);
    const std::string mappa = ceg + "/" + h.ev + "/";
    v->utak[i][kEredmeny] = mappa + "BERJ" + ho + ".DTA";
    v->utak[i][kTetel] = mappa + "BERD" + ho + ".DTA";
    v->utak[i][kMunkaido] = mappa + "HMID" + ho + ".DTA";
  }
  v->ceg = std::move(ceg);
  v->adatEv = AdatEv;
  v->honap = honap;
  return *v;
}

void SzakaszSor(TavolletiHonap& h, const JRtype& t) {
  h.muszakora += Muszakpotlek(t.kod) ? t.szorzo : 0;
  h.muszakft += Muszakpotlek(t.kod) ? t.sz_ert : 0;
  h.ugyeletora += Ugyelet(t.kod) ? t.szorzo : 0;
  h.ugyeletft += Ugyelet(t.kod) ? t.sz_ert : 0;
}

// One line of a month by the job entry's pay method; a line may count in several columns.
void SorGyujtes(TavolletiHonap& h, const JRtype& t, int32_t bermod) {
  const double q = t.szorzo, a = t.sz_ert;
  const bool alap1101 = KodKezdete(t.kod, "1101");
  switch (bermod) {
    case 0:
    case 3:
    case 1:
    case 4:
      if (Teljesitmenypotlek(t.kod)) h.teljpotlek += a;
      if (Potlek(t.kod)) h.osszpotlek += a;
      if ((bermod == 1 || bermod == 4) && alap1101) h.alapora += q;
      // The hour-and-performance method counted its shift and on-call hours elsewhere in the
      // current year; only the previous year's months bring them here.
      if (bermod != 4 || h.ev != AdatEv) SzakaszSor(h, t);
      break;
    case 2:
      if (Potlek(t.kod)) h.osszpotlek += a;
      if (alap1101) h.teljpotlek += a;
      break;
    default: break;
  }
}

// Gathers one month from the files of its own year folder (`utak`, by `FajlFajta`); returns its
// worked hours.
double HonapGyujtes(TavolletiHonap& h, const std::array<std::string, 3>& utak, int32_t ssz, int32_t jvssz,
                    int32_t bermod) {
  bool vanEredmeny = false;
  double betegszabadsag = 0;
  for (const BJtype& r : DolgozoEredmenyei(utak[kEredmeny], ssz)) {
    if (r.jvssz != jvssz) continue;
    vanEredmeny = true;
    betegszabadsag += r.betegsz;
  }
  if (vanEredmeny)
    for (const HMIDtype& m : DolgozoMunkaidoi(utak[kMunkaido], ssz))
      if (m.jvssz == jvssz) h.ledolgora += LedolgozottOrak(m);
  for (const JRtype& t : DolgozoTetelei(utak[kTetel], ssz))
    if (t.jvssz == jvssz) SorGyujtes(h, t, bermod);
  if (bermod == 2) h.teljpotlek -= betegszabadsag;
  return h.ledolgora;
}

// The base-wage line the monthly base fee comes from: the line being computed when it is one,
// else the work file's first.
const JRtype* AlapberSor(const SzamfejtesKornyezet& k, const JRtype& sor) {
  if (Alapber(sor.kod)) return &sor;
  for (const JRtype& t : k.tetelek)
    if (Alapber(t.kod)) return &t;
  return nullptr;
}

void NapiOraBekeres(SzamfejtesKornyezet& k) {
  const auto v = k.kerdes->Ertekbekeres(
      "Távolléti díjhoz óra",
      "Kérem, adja meg a napi óraszámot! A számfejtéstől függetlenül, a későbbiekben kérem állítsa be a jogviszony "
      "kiegészítő adatainál!",
      "8");
  if (v) k.munka.napiora = Kerekit(2, SzamErtek(*v));
}

double HaviAlapDij(SzamfejtesKornyezet& k, const JRtype& sor, double oh) {
  const JRtype* a = AlapberSor(k, sor);
  if (!a) return 0;
  const double szazalek = k.jogviszony.tavdij / 100;
  switch (k.munka.bermod) {
    case 0:
    case 3: return szazalek * a->erteke;
    case 1:
    case 4: {
      const double oraber = Kerekit(2, a->sz_alap * szazalek);
      if (a != &sor) return Kerekit(0, oraber * oh);
      if (k.munka.napiora == 0) NapiOraBekeres(k);
      return Kerekit(0, oraber * k.munka.napiora / evesallando::kTeljesNapiOra * oh);
    }
    default: return 0;
  }
}

double Oszto(const SzamfejtesKornyezet& k, double oh) {
  const JVMtype& m = k.munka;
  if (m.bermod != 3) return Kerekit(3, m.napiora / evesallando::kTeljesNapiOra * oh);
  if (k.config.MKoszto == 1) return oh;
  return Kerekit(3, m.mkido != 0 ? static_cast<double>(m.mkeret) / m.mkido : m.mkeret);
}

void SzazalekEllenorzes(SzamfejtesKornyezet& k) {
  if (k.jogviszony.tavdij != 0) return;
  k.kerdes->Uzenet("Nincs beállítva a távolléti díj százaléka!");
  k.jogviszony.tavdij = 100;
}

int FizetettNapokSzama(const SzamfejtesKornyezet& k, bool unneppel) {
  return k.munkaido.munkanap + (unneppel ? FizetettUnnepek(k.honap) : 0);
}

}  // namespace

TavolletiTabla TablaFeltoltes(int melyikho) {
  TavolletiTabla t;
  int ho = melyikho, ev = std::stoi(AdatEv);
  for (int i = 5; i >= 0; --i) {
    if (--ho < 1) {
      ho = 12;
      --ev;
    }
    t[static_cast<size_t>(i)] = TavolletiHonap{};
    t[static_cast<size_t>(i)].ev = std::to_string(ev);
    t[static_cast<size_t>(i)].honap = ho;
  }
  return t;
}

double HaviOraszam(const SzamfejtesKornyezet& k) {
  const int P = FizetettUnnepek(k.honap), M = k.munkaido.munkanap;
  if (k.jogviszony.jelleg == kKozfoglalkoztatas) return (M + P) * evesallando::kTeljesNapiOra;
  if (k.config.MKoszto == 1 && k.munka.bermod == 3) return (P + M) * k.munka.napiora;
  return M * evesallando::kTeljesNapiOra;
}

TavolletiSzamitas TablaAdatFeltoltes(SzamfejtesKornyezet& k, const JRtype& sor, double oh) {
  TavolletiSzamitas e;
  const VisszatekintoFajlok& fajlok = Visszatekintes(k.honap);
  e.tabla = fajlok.tabla;
  for (size_t i = 0; i < e.tabla.size(); ++i)
    e.H += HonapGyujtes(e.tabla[i], fajlok.utak[i], k.jogviszony.ssz, k.jogviszony.jvssz, k.munka.bermod);

  SzazalekEllenorzes(k);
  e.B = HaviAlapDij(k, sor, oh);
  double telj = 0, ossz = 0, ledolg = 0, alapora = 0;
  for (const TavolletiHonap& h : e.tabla) {
    telj += h.teljpotlek;
    ossz += h.osszpotlek;
    ledolg += h.ledolgora;
    alapora += h.alapora;
  }
  e.S = telj + ossz;
  e.D = Oszto(k, oh);
  const double napiOra = k.munka.napiora;
  e.kombinalt = k.config.specbeall == 1 && telj != 0 && ledolg != 0 && ledolg > alapora;
  if (e.kombinalt) {
    e.A = Kerekit(2, (telj + alapora * sor.erteke) / ledolg);
    e.S = ossz;
  } else if (e.D != 0) {
    e.A = e.B / e.D;
  } else {
    e.A = 0;
    k.kerdes->Uzenet(
        "HIBA! Nem tudtam kiszámolni az órai távolléti díjat! Állítsa be a jogviszony munkaidő adatait!");
  }
  const double orankent = e.H != 0 ? e.S / e.H : 0;
  e.napiAlap = e.kombinalt ? e.A * napiOra - napiOra * orankent : e.A * napiOra;
  e.TavolletiDij = Kerekit(2, (e.A + orankent) * napiOra);
  return e;
}

double AlapTavolletiSzamol(SzamfejtesKornyezet& k, const JRtype& sor) {
  return TablaAdatFeltoltes(k, sor, HaviOraszam(k)).TavolletiDij;
}

MunkanapSzamitas MunkanapSzerint(SzamfejtesKornyezet& k, const JRtype& sor) {
  MunkanapSzamitas e;
  const JRtype* a = AlapberSor(k, sor);
  e.B = a ? k.jogviszony.tavdij / 100 * a->erteke : 0;
  const bool kozfoglalkoztatas = k.jogviszony.jelleg == kKozfoglalkoztatas;
  const int napok = FizetettNapokSzama(k, kozfoglalkoztatas);
  e.oszto = k.munka.napiora * napok;
  e.A = e.oszto != 0 ? Kerekit(2, e.B / e.oszto) : 0;
  // A month without working days has no fee by this rule; 0 rather than a division by zero.
  e.TavolletiDij = napok != 0 ? Kerekit(2, e.B / napok) : 0;
  return e;
}

bool MuszakpotlekSzamit(const TavolletiTabla& t) {
  double ora = 0, ledolg = 0;
  for (const TavolletiHonap& h : t) {
    ora += h.muszakora;
    ledolg += h.ledolgora;
  }
  // A share of exactly the limit must not be lost to the binary fraction of the division.
  return ledolg > 0 && ora / ledolg >= evesallando::kMuszakOraArany - 1e-9;
}

// The amount as the window shows it, in whole forints.
bool UgyeletSzamit(double ugyeletft) { return Kerekit(0, ugyeletft) >= evesallando::kUgyeletiDijMinimum; }

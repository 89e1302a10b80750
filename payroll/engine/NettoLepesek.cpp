// The last amount steps of a calculation: the lines added to the net pay, the garnishments taken
// from it within the legal limits, and the other deductions from net.
#include <algorithm>
#include <cstdio>

#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/BemenetJegyzes.h"
#include "payroll/engine/MunkaFajlIras.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

double K0(double v) { return Kerekit(0, v); }

// A number as the garnishment texts show it: right-aligned to `szel`, `tizedes` decimals, a point.
std::string Kiiras(double v, int szel, int tizedes) {
  char b[64];
  std::snprintf(b, sizeof b, "%*.*f", szel, tizedes, v);
  return b;
}

std::string NettoSorSzoveg(const JRtype& t) { return Levag(t.kod) + " jogcím, " + Levag(t.nev); }

template <class R>
void MunkaFajlIras(const std::string& ut, const std::vector<R>& rekordok) {
  MunkaFajlFelulIras(ut, R::kSize, [&](RecordFile& f) {
    for (const R& r : rekordok) f.WriteCopy(r);
  });
}

// The debt of a garnishment with a named total is what remains of it; a running obligation has
// none and is deducted by its percentage and minimum.
bool VanMitLevonni(const TKtype& t) { return (t.ossz > 0 && t.hatra != 0) || (t.ossz == 0 && (t.hszaz != 0 || t.hmin != 0)); }

}  // namespace

void NettohozAdandok(SzamfejtesKornyezet& k) {
  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    if (!k.jelolt[i] || t.sz_ert != 0 || t.mibol != 1 || !t.noveli) continue;
    if (KodKezdete(t.kod, "81") || KodKezdete(t.kod, "82") || KodKezdete(t.kod, "85")) continue;
    const double m = t.szkeres ? k.kerdes->Szorzo(t.kod + " " + Levag(t.nev), 1).value_or(0) : 1;
    t.szorzo = m;
    t.sz_alap = JogcimAlapSzamitas(k, i);
    double a = t.szamol == 8 ? t.erteke * m : t.erteke * t.sz_alap;
    if (t.egyseg == 1) a /= 100;
    a = K0(a);
    if (a == 0)
      if (const auto v = k.kerdes->Ertekbekeres("Érték bekérés", NettoSorSzoveg(t), "")) a = K0(SzamErtek(*v));
    if (t.ktsg_ft == 0 && t.ktsg_sz != 0) t.ktsg_ft = static_cast<double>(KerekitParosra(t.ktsg_sz * a / 100));
    if ((t.ktsgtip == 2 || t.ktsgtip == 3 || t.ktsgtip == 5) && t.ktsg_ft == 0 && a != 0)
      if (const auto v = k.kerdes->Ertekbekeres("Tételes költség bekérés", NettoSorSzoveg(t), "")) t.ktsg_ft = SzamErtek(*v);
    t.sz_ert = a;
    k.eredmeny.nettohoz += a;
  }
}

LetiltasKep LetiltasKepe(int32_t ssz) {
  LetiltasKep k;
  k.letiltasok = DolgozoLetiltasai(CegFajl("TARTASIKOT.DTA"), ssz);
  if (!k.letiltasok.empty()) k.bontasok = DolgozoBontasai(CegFajl("TARTKOTBONTAS.DTA"), ssz);
  return k;
}

LetiltasLevonasok LetiltasLevonas(KezeloKerdes& kerdes, int32_t ssz, int32_t jvssz, int honap, double N, bool vedett) {
  LetiltasLevonasok ki;
  ki.olvasott = LetiltasKepe(ssz);
  const std::vector<TKtype>& letiltasok = ki.olvasott.letiltasok;
  if (letiltasok.empty()) return ki;
  // A net of nothing or below it (a correction the employee owes back) has nothing to garnish:
  // whatever a box would offer or be given, the beneficiary would be paid what the pay never held.
  if (N <= 0) return ki;
  const std::vector<TKBtype>& bontasok = ki.olvasott.bontasok;
  double V = vedett ? MinimalNyugdij : 0;
  if (vedett && N < V &&
      kerdes.IgenNem("A nettó jövedelem alacsonyabb, mint a minimálnyugdíj. Szeretné a letiltást kézzel megadva rögzíteni?")) {
    V = 0;
    ki.kezi = true;
  }
  const double X = std::min(K0(N / 2), N - V);
  double F = N, S = 0;
  for (const TKtype& t : letiltasok) {
    if (!VanMitLevonni(t)) continue;
    const std::string hatsz = JobbLevag(t.hatsz), kedvn = JobbLevag(t.kedvn);
    if (!t.aktiv) {
      kerdes.Uzenet("Nem fogom vonni a(z) \"" + hatsz +
                    "\" határozatszámú letiltást, mivel azt deaktiválta! Amikor újra szeretné vonatni, ne felejtse "
                    "majd aktívra állítani!");
      continue;
    }
    double r = t.hszaz != 0 ? std::max(static_cast<double>(KerekitParosra(t.hszaz / 100 * N)), t.hmin) : t.hmin;
    if (r > F) r = F;
    if (t.hatra != 0 && r > t.hatra) r = t.hatra;
    const std::string szoveg = kedvn + " (" + hatsz + ")\rBeáll.: " + Kiiras(t.hszaz, 5, 2) + "%, min. " +
                               Kiiras(t.hmin, 10, 0) + " Ft,\rhátralévő tartozás: " + Kiiras(t.hatra, 10, 0) +
                               " Ft\rÖsszeg [Ft]:";
    const std::string javaslat = AltalanosSzam(K0(r));
    // A cancelled box keeps the proposal, as the operator saw it offered.
    r = SzamErtek(kerdes.Ertekbekeres("Letiltás jóváhagyása", szoveg, javaslat).value_or(javaslat));
    // More than the debt would be deducted from the pay yet lower the debt only to 0: the rest
    // would reach no beneficiary.
    if (t.ossz > 0 && t.hatra > 0 && r > t.hatra) {
      kerdes.Uzenet("A beírt összeg (" + Kiiras(r, 0, 0) + " Ft) több, mint a(z) \"" + hatsz +
                    "\" határozatszámú letiltás hátralévő tartozása (" + Kiiras(t.hatra, 0, 0) +
                    " Ft). Csak a hátralévő tartozást vonom le.");
      r = t.hatra;
    }
    if (X - S < r) {
      const double L = std::max(X - S, 0.0);
      if (kerdes.IgenNem("A dolgozó nettó bére: " + Kiiras(N, 12, 0) + " Ft\rLetiltás: " + kedvn + " (" + hatsz +
                         ") Érték: " + Kiiras(r, 0, 0) + " Ft,\rEzzel a levonással túlfutnánk a maximálisan "
                         "levonható összegen. Módosíthatom " + Kiiras(L, 0, 0) + " Ft-ra?"))
        r = L;
    }
    if (r == 0) continue;
    F -= r;
    ki.levont += r;
    for (const TKBtype& b : bontasok) {
      if (b.ssz != t.ssz || JobbLevag(b.hatsz) != hatsz) continue;
      TKBtype resz = b;
      resz.osszeg = b.fixft != 0 ? std::min(b.fixft, r) : Kerekit(2, b.szaz / 100 * r);
      if (resz.osszeg != 0) ki.bontasok.push_back(resz);
    }
    TKMtype m;
    m.ssz = t.ssz;
    m.ev = static_cast<int32_t>(SzamErtek(AdatEv));
    m.ho = honap;
    m.hatsz = t.hatsz;
    m.osszeg = r;
    m.jvssz = jvssz;
    m.hanyadik = 0;
    ki.mozgasok.push_back(m);
    S += r;
  }
  return ki;
}

void TartasiKotelezettseg(SzamfejtesKornyezet& k) {
  BJtype& e = k.eredmeny;
  // The garnishment base takes the EKHO employee share at its full 15 % of the EKHO base, not the
  // EHO deducted so far.
  const double N =
      e.brutto + e.kifizj - (JarulekokEsAdokEHONelkul(e) + evesallando::kEkhoMunkavallaloiKulcs * e.EKHOalap);
  if (k.ujraMunka) {
    e.egyeble += k.ujraLetiltas;
    e.letiltasKezi = k.ujraLetiltasKezi;
    return;
  }
  // The debts are lowered by the calculation's own recording: what it reads here is no input of it.
  BemenetSzunet szunet;
  LetiltasLevonasok l = LetiltasLevonas(*k.kerdes, k.jogviszony.ssz, k.jogviszony.jvssz, k.honap, N, true);
  k.letiltasLevont = l.levont;
  e.egyeble += l.levont;
  e.letiltasKezi = l.kezi ? BJtype::kLetiltasKezi : 0;
  k.olvasottLetiltasok = std::move(l.olvasott);
  k.mozgasok = std::move(l.mozgasok);
  k.bontasok = std::move(l.bontasok);
  MunkaFajlIras(LetiltasMozgasMunkaFajl(), k.mozgasok);
  MunkaFajlIras(LetiltasBontasMunkaFajl(), k.bontasok);
}

void NettobolVonandok(SzamfejtesKornyezet& k) {
  BJtype& e = k.eredmeny;
  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    if (!k.jelolt[i] || t.sz_ert != 0 || t.mibol != 1 || t.noveli) continue;
    if (KodKezdete(t.kod, "9002") && t.szamol == 8 && t.egyseg != 1 && t.erteke == 0) {
      const double javaslat = K0(NettoKifizetendo(e));
      if (const auto v = k.kerdes->Ertekbekeres("Kifizetendő", "Érték", AltalanosSzam(javaslat))) {
        t.erteke = t.sz_alap = SzamErtek(*v);
        t.szorzo = 1;
      }
    } else {
      t.sz_alap = JogcimAlapSzamitas(k, i);
    }
    double a = t.szamol == 8 ? t.erteke * t.szorzo : t.erteke * t.sz_alap;
    if (t.egyseg == 1) a /= 100;
    const double P = NettoKifizetendo(e);
    if (a > P && KodKezdete(t.kod, "900129") &&
        k.kerdes->IgenNem("Több lenne a visszavonandó heti bérelőleg (" + SzamTagol(0, '\'', a) +
                          " Ft), mint a nettó jövedelem (" + SzamTagol(0, '\'', P) + " Ft). Korrigálhatom az összeget?")) {
      k.kerdes->Uzenet("Ne felejtse majd el a különbözetet a későbbiekben korrigálni, mivel azt a rendszer önműködően "
                       "nem teszi meg. A rendezendő összeg: " + SzamTagol(0, '\'', a - P) + " Ft.");
      a = P;
    }
    t.sz_ert = K0(a);
    if (!t.foglalk) e.egyeble += t.sz_ert;
  }
}

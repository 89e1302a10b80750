#include <algorithm>
#include <optional>
#include <string>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/results/Eredmenyek.h"

namespace {

namespace ea = evesallando;

double K0(double x) { return Kerekit(0, x); }

// The monthly family allowance of the employee's dependants who count in the month: entitled, and
// their period (when given) covers the month.
// The leave file is looked at as the earlier months are, by its stamp once per calculation and the
// employee's kept place: opening it and searching it for every relationship of a run was the
// larger part of what the run asked of the system.
double CsaladiKedvezmeny(const SzamfejtesKornyezet& k) { return HaviCsaladiKedvezmeny(k.dolgozo.ssz, k.honap); }

// What the relationship's other recorded calculations of the month took of the allowances the law
// grants by the month: this calculation takes what they left, and the recording holds the month
// to what was read here.
SzjaHaviKedvezmeny MasokElvettek(SzamfejtesKornyezet& k) {
  k.szjaMasokOlvasott = SzjaHonapElvett(k.honap, k.jogviszony.ssz, k.jogviszony.jvssz, k.eredmeny.hanyadik);
  return *k.szjaMasokOlvasott;
}

bool VanSor(const SzamfejtesKornyezet& k, const char* elotag) {
  for (const JRtype& t : k.tetelek)
    if (KodKezdete(t.kod, elotag)) return true;
  return false;
}

// A computed allowance line: its base and its amount.
JRtype KedvezmenySor(const SzamfejtesKornyezet& k, const char* kod, const char* nev, int32_t mibol, double alap,
                     double osszeg) {
  JRtype t = SzamitottJogcim(k, kod, nev);
  t.mibol = mibol;
  t.sz_alap = alap;
  t.sz_ert = osszeg;
  return t;
}

double Szazalekkal(const JRtype& t, double osszeg) { return t.egyseg == 1 ? osszeg / 100 : osszeg; }

// The family allowance is the person's, once a month: a second relationship of the employee that
// would take it beside one whose recorded calculation of the month already took it is told, so the
// clerk bars it on the relationship's sheet where the law gives it once.
void CsaladiMasikJogviszonyban(const SzamfejtesKornyezet& k) {
  const JVtype& jv = k.jogviszony;
  for (const BJtype& m : DolgozoEredmenyei(BERJutvonal(k.honap), jv.ssz)) {
    if (m.ssz != jv.ssz || m.jvssz == jv.jvssz || (m.csalkedv <= 0 && m.csalkedvjar_a <= 0)) continue;
    k.kerdes->Uzenet("Figyelmeztetés\rA dolgozó családi kedvezményét ebben a hónapban a(z) " +
                     std::to_string(m.jvssz) +
                     ". jogviszonya már igénybe vette! Ha a kedvezmény ebben a jogviszonyban nem jár, a jogviszony "
                     "adatlapján tiltsa le.");
    return;
  }
}

}  // namespace

void SZJAszamitas(SzamfejtesKornyezet& k) {
  BJtype& r = k.eredmeny;
  r.csalkedv = r.EHkedv = r.csalkedvjar_a = r.csalkedvjar_o = r.csalkedvjar_t = 0;
  const JVtype& jv = k.jogviszony;
  // The base the allowances are set against: the calculation's own, within what the month's tax
  // base leaves beside the other calculations (a correction below nothing lowers it).
  double alap = r.adoalap;
  if (r.modszer == 0) {
    r.csalkedv = CsaladiKedvezmeny(k);
    if (jv.ehfajta != 0 && jv.ehosszeg != 0) r.EHkedv = jv.ehosszeg;
    if (r.csalkedv > 0 || r.EHkedv > 0) {
      const SzjaHaviKedvezmeny masok = MasokElvettek(k);
      // The month's tax bases take the family allowance before any contribution does: what the
      // open others set against their contributions is this one's to set against its base.
      r.csalkedv = std::max(0.0, r.csalkedv - (masok.csalad - masok.csaladJarulekNyitott));
      r.EHkedv = std::max(0.0, r.EHkedv - masok.elsoHazas);
      if (r.adoalap >= 0) alap = HaviAdoalapMaradek(masok, r.adoalap);
    }
  }
  if (jv.csalkedv == 2) {
    k.kerdes->Uzenet("Figyelmeztetés\rEbben a jogviszonyban tiltotta a családi kedvezmény figyelembevételét!");
    r.csalkedv = 0;
  }
  if (r.csalkedv > 0) CsaladiMasikJogviszonyban(k);
  // A tax base below zero (a correction) has nothing an allowance could lower: it takes none and
  // leaves the month's to the calculations that can, else alone it would give back the tax of
  // allowances it never used. What the closed calculations set against the month's base beyond
  // what it now carries it gives back (a share below nothing, within its own base), beside what
  // the month's other open corrections give back: the month's tax is what its base makes it, as
  // the recording will hold it.
  if (r.adoalap < 0) {
    r.csalkedv = r.EHkedv = 0;
    if (r.modszer == 0) {
      const SzjaHaviKedvezmeny masok = MasokElvettek(k);
      const double tobblet = std::max(0.0, masok.adoalap + r.adoalap) - masok.adobanElvettZart - masok.visszaNyitott;
      r.csalkedv = std::max(r.adoalap, std::min(0.0, tobblet));
    }
  }

  if (r.adoalap >= 0 && alap < r.EHkedv) r.EHkedv = alap;
  if (r.EHkedv > 0 && !VanSor(k, "6304")) {
    const double osszeg = AdoalapKedvezmenyAdoja(r.EHkedv);
    JRtype t = KedvezmenySor(k, "6304", "Első házas SZJA kedvezmény", 4, r.EHkedv, osszeg);
    t.erteke = osszeg;
    SzamitottJogcimHozzaadas(k, t);
    r.szjakem += osszeg;
  }

  const double maradek = alap - r.EHkedv;
  if (r.adoalap >= 0 && maradek < r.csalkedv) {
    if (jv.csalkedv == 1) r.csalkedvjar_a = r.csalkedv - maradek;
    r.csalkedv = maradek;
  }

  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    if (t.noveli || t.sz_ert != 0 || !KodKezdete(t.kod, "61")) continue;
    const double b = JogcimAlapSzamitas(k, i);
    t.sz_alap = b;
    if (KodKezdete(t.kod, "6103") || KodKezdete(t.kod, "6104")) {
      t.sz_ert = K0(Szazalekkal(t, t.erteke * b));
      r.szjak += t.sz_ert;
      continue;
    }
    if (b > 0 && b < r.csalkedv) r.csalkedv = b;
    t.sz_ert = K0(Szazalekkal(t, (b - r.csalkedv) * t.erteke));
    if (KodKezdete(t.kod, "6101")) r.szjam += t.sz_ert;
    else r.szjak += t.sz_ert;
  }
}

void SZJAkedvezmenyek(SzamfejtesKornyezet& k) {
  BJtype& r = k.eredmeny;
  const double szemelyi = HaviSzemelyiKedvezmeny();
  // The month's personal allowance less what the month's other calculations took of it, asked
  // only of a calculation that has the line.
  std::optional<double> szemelyiMaradek;
  // What the month's tax leaves beside the others' allowances: a correction below nothing beside
  // lowers it.
  double haviAdoMaradek = 0;
  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    if (!k.jelolt[i]) continue;
    if (KodKezdete(t.kod, "6204") && K0(t.erteke) != szemelyi) {
      k.kerdes->Uzenet("Rosszul van beállítva a bértáblában a személyi kedvezmény értéke! Kérem javítsa!");
      t.erteke = static_cast<double>(KerekitParosra(MinimalBer * ea::kSzemelyiKedvezmenyArany));
    }
    if (t.noveli || t.mibol != 2 || t.sz_ert != 0 || r.szjam == 0) continue;
    t.sz_alap = JogcimAlapSzamitas(k, i);
    t.szorzo = 1;
    double a = K0(Szazalekkal(t, t.szamol == 8 ? t.erteke : t.erteke * t.sz_alap));
    if (KodKezdete(t.kod, "6204")) {
      if (!szemelyiMaradek) {
        const SzjaHaviKedvezmeny masok = MasokElvettek(k);
        szemelyiMaradek = std::max(0.0, szemelyi - masok.szemelyi);
        haviAdoMaradek = masok.ado - masok.adobolElvett;
      }
      a = std::min({a, *szemelyiMaradek, haviAdoMaradek + r.szjam - r.szjakem});
    }
    // An allowance never takes more than the tax that is left, and none of a tax below zero.
    a = std::max(0.0, std::min(a, r.szjam - r.szjakem));
    if (KodKezdete(t.kod, "6204")) *szemelyiMaradek -= a;
    t.sz_ert = a;
    r.szjakem += a;
  }
  if (r.csalkedv > 0)
    SzamitottJogcimHozzaadas(k, KedvezmenySor(k, "6200", "Családi SZJA kedvezmény", 4, r.csalkedv,
                                              AdoalapKedvezmenyAdoja(r.csalkedv)));
}

double AdoalapKedvezmenyAdoja(double alap) { return K0(alap * ea::kSzjaKulcs); }

void CsaladiJarulekResz(BJtype& r, double alap, int32_t jelleg) {
  r.csalkedvjar_a = alap;
  r.csalkedvjar_o = AdoalapKedvezmenyAdoja(alap);
  if ((EgyeniVallalkozo(jelleg) || TarsasVallalkozo(jelleg)) && alap + r.csalkedv > r.brutto)
    r.csalkedvjar_o = std::min(K0(r.brutto * ea::kCsaladiJarulekVallalkozoArany), r.csalkedvjar_o);
}

std::array<double, 3> CsaladiJarulekReszei(const BJtype& r) {
  return {K0(r.aegbiztd * ea::kTermeszetbeniEgbiztKulcs), K0(r.aegbiztd * ea::kPenzbeliEgbiztKulcs),
          K0(r.anyugdd * ea::kNyugdijjarulekKulcs)};
}

void CsaladiJarKedv(SzamfejtesKornyezet& k) {
  BJtype& r = k.eredmeny;
  CsaladiJarulekResz(r, r.csalkedvjar_a, k.jogviszony.jelleg);
  r.csalkedvjar_t = std::min(r.csalkedvjar_o, r.egbiztd + r.nyugdd);
  // The month's contributions bound what the allowance takes back of them: a correction below
  // nothing beside lowers them.
  if (k.szjaMasokOlvasott) r.csalkedvjar_t = std::min(r.csalkedvjar_t, HaviJarulekMaradek(*k.szjaMasokOlvasott, r));
  r.csalkedvjar_t = std::min(r.csalkedvjar_t, std::max(0.0, k.csaladiJarulekKorlat));

  double maradek = r.csalkedvjar_t;
  auto resz = [&maradek](double alap) {
    const double v = std::min(alap, maradek);
    maradek -= v;
    return v;
  };
  const std::array<double, 3> kor = CsaladiJarulekReszei(r);
  std::array<double, 3> honap = k.csaladiJarulekReszKorlat;
  // Beside the month's others: what its contributions leave of each kind after the closed ones
  // (the open ones give way, as to the whole).
  if (k.szjaMasokOlvasott)
    for (size_t i = 0; i < 3; ++i)
      honap[i] = std::min(honap[i], k.szjaMasokOlvasott->jarulekResz[i] + kor[i] - k.szjaMasokOlvasott->jarulekReszZart[i]);
  r.cskj_tegb = resz(std::min(kor[0], std::max(0.0, honap[0])));
  r.cskj_pegb = resz(std::min(kor[1], std::max(0.0, honap[1])));
  r.cskj_nyj = resz(std::min(kor[2], std::max(0.0, honap[2])));
  if (r.cskj_tegb > 0)
    SzamitottJogcimHozzaadas(
        k, KedvezmenySor(k, "6301", "Családi járulék kedvezmény term.beni.egbizt", 9, r.aegbiztd, r.cskj_tegb));
  if (r.cskj_pegb > 0)
    SzamitottJogcimHozzaadas(
        k, KedvezmenySor(k, "6302", "Családi járulék kedvezmény pénzbeli.egbizt", 10, r.aegbiztd, r.cskj_pegb));
  if (r.cskj_nyj > 0)
    SzamitottJogcimHozzaadas(
        k, KedvezmenySor(k, "6303", "Családi járulék kedvezmény nyugdíjjárulék", 11, r.anyugdd, r.cskj_nyj));
}

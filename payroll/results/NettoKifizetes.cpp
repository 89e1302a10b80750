/*
 * Derives the deductions, net figures and employer's charges of one payroll result from its
 * record, then divides the net between bank accounts and cash. The net formulas are stacked:
 * JarulekokEsAdokEHONelkul feeds JarulekokEsAdok, which feeds NettoLevonasok and NettoJovedelem,
 * so a change at the bottom moves those above it. EredmenyKifizetese starts from NettoKifizetendo,
 * applies the share and hands the bankable part to BankiFelosztas, which checks no account's
 * validity; ErvenyesSzamlak does that beforehand.
 */
#include "payroll/results/NettoKifizetes.h"

#include <algorithm>

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/EvesAllandok.h"

double LevontSzja(const BJtype& r) { return r.szjam + r.szjak - r.szjakem - r.szjakek; }

// The family allowance comes off here as the single sum `csalkedvjar_t`, while the two CsaladiUtan
// functions use its separate `cskj_` parts.
double JarulekokEsAdokEHONelkul(const BJtype& r) {
  return r.nyugdd + r.egbiztd - r.csalkedvjar_t + r.MNYP + LevontSzja(r) + r.MEPJD;
}

double JarulekokEsAdok(const BJtype& r) { return JarulekokEsAdokEHONelkul(r) + r.LevontEHO; }

double NettoLevonasok(const BJtype& r) { return JarulekokEsAdok(r) + r.egyeble; }

double NettoJovedelem(const BJtype& r) { return r.brutto + r.kifizj + r.nettohoz - JarulekokEsAdok(r); }

double NettoKifizetendo(const BJtype& r) { return r.brutto + r.kifizj + r.nettohoz - NettoLevonasok(r); }

double EgbiztCsaladiUtan(const BJtype& r) { return r.egbiztd - r.cskj_tegb - r.cskj_pegb; }
double NyugdCsaladiUtan(const BJtype& r) { return r.nyugdd + r.MNYP - r.cskj_nyj; }

double KartonNettoBer(const BJtype& r) {
  return r.brutto - (NyugdCsaladiUtan(r) + EgbiztCsaladiUtan(r) + r.szjam - r.szjakem + r.MEPJD + r.egyeble);
}

double MunkaltatoiEkho(const BJtype& r) {
  return static_cast<double>(KerekitParosra(r.EKHOalap * evesallando::kEkhoMunkaltatoiKulcs));
}
double MunkaltatoiTeher(const BJtype& r) { return MunkaltatoiEkho(r) + r.szocado + r.euszolg + r.Szakk; }

Kereset EredmenyKeresete(const BJtype& r, bool csaladiKedvezmeny) {
  Kereset e;
  e.brutto = r.brutto + r.kifizj;
  e.szja = LevontSzja(r);
  // The flag touches only the health and pension contributions; the tax above is net of its
  // credits either way.
  e.egbizt = csaladiKedvezmeny ? EgbiztCsaladiUtan(r) : r.egbiztd;
  e.nyugd = csaladiKedvezmeny ? NyugdCsaladiUtan(r) : r.nyugdd + r.MNYP;
  e.mepj = r.MEPJD;
  e.eho = r.LevontEHO;
  return e;
}

double NettoKereset(const BJtype& r, bool csaladiKedvezmeny) {
  const Kereset e = EredmenyKeresete(r, csaladiKedvezmeny);
  return e.brutto - e.szja - e.egbizt - e.nyugd - e.mepj - e.eho;
}

HaviJarulekok HaviJarulekai(const BJtype& r) {
  auto paros = [](double x) { return static_cast<double>(KerekitParosra(x)); };
  // Health and pension are added before rounding: 10.4 and 10.4 give 21, not 20.
  return {paros(r.aegbiztd), paros(r.egbiztd + r.nyugdd), paros(r.csalkedvjar_t)};
}

double RehabKedvezmenyAlapbol(double rehabKedvAlap) { return Kerekit(0, rehabKedvAlap * evesallando::kRehabKulcs); }
double RehabKedvezmeny(const BJtype& r) { return RehabKedvezmenyAlapbol(r.RehabKedvAlap); }
double SzochoRehabUtan(const BJtype& r) { return r.szocado - RehabKedvezmeny(r); }

std::vector<SzamlaResz> BankiFelosztas(double alap, const std::vector<DBtype>& szamlak, double arany) {
  std::vector<SzamlaResz> v;
  // The negated test turns away a NaN base too, and guarantees that `maradek` starts above 0.
  if (!(alap > 0)) return v;
  size_t utolsoSzazalekos = szamlak.size();
  double szazalekOsszesen = 0;
  for (size_t i = 0; i < szamlak.size(); ++i)
    if (szamlak[i].szaz != 0) {
      utolsoSzazalekos = i;
      szazalekOsszesen += szamlak[i].szaz;
    }
  double maradek = alap, szazalekosan = 0;
  for (size_t i = 0; i < szamlak.size(); ++i) {
    const DBtype& s = szamlak[i];
    double osszeg = 0;
    // A percentage wins over a fixed amount on the same account. With 30, 30 and 40 % of 101, the
    // first two get 30 each and the last 101 - 60 = 41, though its own 40.4 would round to 40.
    if (s.szaz != 0) {
      // The percentages' total is rounded once, so two halves of an odd amount add up to it.
      osszeg = i == utolsoSzazalekos ? Kerekit(0, szazalekOsszesen * alap / 100) - szazalekosan
                                     : Kerekit(0, s.szaz * alap / 100);
      // Counted before the cut below, so what an earlier percentage account could not get is not
      // shifted to the last one.
      szazalekosan += osszeg;
    } else {
      osszeg = Kerekit(0, s.fixft * arany);
    }
    // Earlier accounts are served first: of a base of 100, a fixed 80 leaves only 20 for a 50 %
    // account after it.
    osszeg = std::clamp(osszeg, 0.0, maradek);
    maradek -= osszeg;
    if (osszeg != 0) v.push_back({i, osszeg});
  }
  return v;
}

double UtalasokOsszege(const std::vector<SzamlaResz>& reszek) {
  double o = 0;
  for (const SzamlaResz& r : reszek) o += r.osszeg;
  return o;
}

KulonTetelek KulonTetelekOsszege(const std::vector<JRtype>& tetelek) {
  KulonTetelek k;
  for (const JRtype& t : tetelek) {
    if (Kod1803Vizsgalat(t.kod)) k.kulon += t.sz_ert;
    if (t.kod.starts_with("85041") || t.kod.starts_with("85051")) k.cafeteria += t.sz_ert;
  }
  return k;
}

Kifizetes EredmenyKifizetese(const BJtype& r, const KulonTetelek& k, const std::vector<DBtype>& szamlak,
                             double arany) {
  Kifizetes f;
  f.netto = Kerekit(0, NettoKifizetendo(r) * arany);
  // The items paid apart belong to the work numbers by the same share as the net: taken whole
  // from every share, a split relationship would lose them once per work number.
  f.kulon = Kerekit(0, k.kulon * arany);
  f.cafeteria = Kerekit(2, k.cafeteria * arany);
  f.bankAlap = f.netto > f.kulon ? f.netto - f.kulon : 0;
  f.utalasok = BankiFelosztas(f.bankAlap, szamlak, arany);
  f.bank = UtalasokOsszege(f.utalasok);
  // Benefits never enter `bankAlap`, so they are paid in cash: net 1000, 200 paid apart, benefits
  // 50 and 800 sent leave 50.
  f.keszpenz = f.netto + f.cafeteria - f.kulon - f.bank;
  return f;
}

std::vector<DBtype> ErvenyesSzamlak(const std::vector<DBtype>& szamlak, int32_t ssz, const JVtype& jv,
                                    const std::string& honap) {
  // BankszamlaErvenyes is given only the month; the relationship and account are set in the global
  // records for it, and the caller's records are put back afterwards.
  const JVtype jvMentes = JOGVISZrek;
  const DBtype szamlaMentes = DOLGBANKrek;
  JOGVISZrek = jv;
  std::vector<DBtype> v;
  for (const DBtype& s : szamlak) {
    if (s.ssz != ssz) continue;
    DOLGBANKrek = s;
    if (BankszamlaErvenyes(honap)) v.push_back(s);
  }
  JOGVISZrek = jvMentes;
  DOLGBANKrek = szamlaMentes;
  return v;
}

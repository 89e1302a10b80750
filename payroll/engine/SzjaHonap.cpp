#include "payroll/engine/SzjaHonap.h"

#include "payroll/engine/HaviUjraSzamfejtes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

namespace ea = evesallando;

double K0(double x) { return Kerekit(0, x); }
double Szazalekkal(const JRtype& t, double osszeg) { return t.egyseg == 1 ? osszeg / 100 : osszeg; }
// Bases and amounts are whole forints: what is below half of one is no difference.
bool Tobb(double a, double b) { return a - b >= 0.5; }

bool SzemelyiSor(const JRtype& t) { return KodKezdete(t.kod, "6204"); }
// A tax line the family allowance lowers the base of (the separately taxed "6103" and "6104" are not).
bool AdoSor(const JRtype& t) {
  return !t.noveli && KodKezdete(t.kod, "61") && !KodKezdete(t.kod, "6103") && !KodKezdete(t.kod, "6104");
}

JRtype* Sora(std::vector<JRtype>& sorok, const char* kod) {
  for (JRtype& t : sorok)
    if (KodKezdete(t.kod, kod)) return &t;
  return nullptr;
}

void Hozza(SzjaHaviKedvezmeny& a, const SzjaHaviKedvezmeny& b) {
  a.csalad += b.csalad;
  a.elsoHazas += b.elsoHazas;
  a.szemelyi += b.szemelyi;
}

// What the month grants the relationship: its dependants (none when the relationship bars them),
// its first-married allowance and the personal allowance.
SzjaHaviKedvezmeny HonapJussa(int honap, const JVtype& jv) {
  SzjaHaviKedvezmeny h;
  if (jv.csalkedv != 2) h.csalad = HaviCsaladiKedvezmeny(jv.ssz, honap);
  if (jv.ehfajta != 0 && jv.ehosszeg != 0) h.elsoHazas = jv.ehosszeg;
  h.szemelyi = HaviSzemelyiKedvezmeny();
  return h;
}

// The line `kod` of the calculation with base `alap` and amount `osszeg`; added with the result's
// keys when the calculation has none and there is something to show.
void KedvezmenySorIras(std::vector<JRtype>& sorok, const BJtype& r, const char* kod, const char* nev, int32_t mibol,
                       double alap, double osszeg) {
  if (JRtype* t = Sora(sorok, kod)) {
    t->sz_alap = alap;
    t->sz_ert = osszeg;
    return;
  }
  if (osszeg == 0) return;
  SzamfejtesKornyezet k;
  k.eredmeny = r;
  JRtype t = SzamitottJogcim(k, kod, nev);
  t.mibol = mibol;
  t.sz_alap = alap;
  t.sz_ert = osszeg;
  sorok.push_back(t);
}

}  // namespace

double JarulekElvettAlapja(const BJtype& r) {
  const double a = std::max(0.0, r.csalkedvjar_a), t = std::max(0.0, r.csalkedvjar_t);
  if (a <= 0 || t >= AdoalapKedvezmenyAdoja(a)) return a;
  return std::min(a, std::ceil(Kerekit(4, t / ea::kSzjaKulcs)));
}

double HaviCsaladiKedvezmeny(int32_t ssz, int honap) {
  // No employee has the code 0 (a look-up by it would take every record of the file).
  if (ssz == 0) return 0;
  const std::optional<DOLGSZABtype> sajat = DolgozoElsoSzabadsaga(EvFajl("DOLGSZAB.DTA"), ssz);
  if (!sajat) return 0;
  const DOLGSZABtype& d = *sajat;
  const std::string ho = AdatEv + "." + HoSzoveg(honap);
  double osszeg = 0;
  for (size_t i = 0; i < d.jogosult.size(); ++i) {
    if (!d.jogosult[i]) continue;
    if (!DatumUres(d.igkezd[i]) && d.igkezd[i].substr(0, 7) > ho) continue;
    if (!DatumUres(d.igvege[i]) && d.igvege[i].substr(0, 7) < ho) continue;
    osszeg += d.mert[i];
  }
  return osszeg;
}

double HaviSzemelyiKedvezmeny() { return K0(MinimalBer * ea::kSzemelyiKedvezmenyArany); }

SzjaHaviKedvezmeny SzjaKedvezmenyeElvett(const BJtype& r, const std::vector<JRtype>& sorok) {
  SzjaHaviKedvezmeny h;
  h.csalad = std::max(0.0, r.csalkedv) + JarulekElvettAlapja(r);
  h.elsoHazas = std::max(0.0, r.EHkedv);
  for (const JRtype& t : sorok)
    if (SzemelyiSor(t)) h.szemelyi += t.sz_ert;
  return h;
}

double SzemelyiSorTeljes(const JRtype& t) {
  return K0(Szazalekkal(t, t.szamol == 8 ? t.erteke : t.erteke * t.sz_alap));
}

// A correction's share below nothing is declared so: it gives back what the closed ones set
// against the month's base beyond it, and the month's allowance has it again.
double CsaladiBevallott(const BJtype& r) { return r.csalkedv + std::max(0.0, r.csalkedvjar_a); }

double AdobanElvett(const BJtype& r) { return std::max(0.0, r.csalkedv) + std::max(0.0, r.EHkedv); }

double HaviAdoalapMaradek(const SzjaHaviKedvezmeny& masok, double adoalap) {
  return std::max(0.0, std::min(adoalap, std::max(0.0, masok.adoalap + adoalap) - masok.adobanElvett));
}

double Jarulekok(const BJtype& r) { return r.egbiztd + r.nyugdd; }

double HaviJarulekMaradek(const SzjaHaviKedvezmeny& masok, const BJtype& r) {
  return std::max(0.0, masok.jarulek + Jarulekok(r) - (masok.jarulekbolElvett - masok.jarulekbolNyitott));
}

bool CsaladiMaradekotTarthat(const BJtype& r) { return r.modszer == 0 && r.adoalap >= 0; }

bool CsaladiJarulekElvettre(BJtype& r) {
  const double a = JarulekElvettAlapja(r);
  if (a >= r.csalkedvjar_a) return false;
  r.csalkedvjar_a = a;
  r.csalkedvjar_o = r.csalkedvjar_t;
  return true;
}

SzjaHaviKedvezmeny SzjaHonapElvett(int honap, int32_t ssz, int32_t jvssz, int32_t kiveve) {
  SzjaHaviKedvezmeny h;
  auto sajat = [&](int32_t s, int32_t j, int32_t n) { return s == ssz && j == jvssz && (kiveve == 0 || n != kiveve); };
  for (const BJtype& r : DolgozoEredmenyei(BERJutvonal(honap), ssz))
    if (sajat(r.ssz, r.jvssz, r.hanyadik)) {
      SzjaHaviKedvezmeny e = SzjaKedvezmenyeElvett(r, {});
      if (Lezart(r)) e.csalad = CsaladiBevallott(r);
      Hozza(h, e);
      h.adoalap += r.adoalap;
      h.adobanElvett += Lezart(r) ? AdobanElvettNetto(r) : AdobanElvett(r);
      if (Lezart(r)) h.adobanElvettZart += AdobanElvettNetto(r);
      else if (r.adoalap < 0 && r.modszer == 0) h.visszaNyitott += std::min(0.0, r.csalkedv);
      h.jarulek += Jarulekok(r);
      h.jarulekbolElvett += r.csalkedvjar_t;
      h.ado += r.szjam;
      h.adobolElvett += r.szjakem;
      if (!Lezart(r)) {
        h.csaladJarulekNyitott += JarulekElvettAlapja(r);
        h.jarulekbolNyitott += r.csalkedvjar_t;
      }
      const std::array<double, 3> resz = CsaladiJarulekReszei(r);
      const std::array<double, 3> elvett = {r.cskj_tegb, r.cskj_pegb, r.cskj_nyj};
      for (size_t i = 0; i < 3; ++i) {
        h.jarulekResz[i] += resz[i];
        if (Lezart(r)) h.jarulekReszZart[i] += elvett[i];
      }
    }
  for (const JRtype& t : DolgozoTetelei(BERDutvonal(honap), ssz))
    if (sajat(t.ssz, t.jvssz, t.hanyadik) && SzemelyiSor(t)) h.szemelyi += t.sz_ert;
  return h;
}

bool SzjaHonapRogzitheto(const SzamfejtesKornyezet& k, const std::vector<JRtype>& tetelek) {
  const SzjaHaviKedvezmeny sajat = SzjaKedvezmenyeElvett(k.eredmeny, tetelek);
  const bool olvasott = k.szjaMasokOlvasott.has_value();
  if (!olvasott && sajat.csalad <= 0 && sajat.elsoHazas <= 0 && sajat.szemelyi <= 0) return true;
  SzjaHaviKedvezmeny vett =
      SzjaHonapElvett(k.honap, k.eredmeny.ssz, k.eredmeny.jvssz, k.eredmeny.hanyadik);
  // The share was worked from what the others held then: a deleted or lowered calculation leaves
  // the month more room than the share took, a recorded one less.
  if (olvasott) {
    const SzjaHaviKedvezmeny& o = *k.szjaMasokOlvasott;
    auto mas = [](double a, double b) { return Tobb(a, b) || Tobb(b, a); };
    if (mas(vett.csalad, o.csalad) || mas(vett.elsoHazas, o.elsoHazas) || mas(vett.szemelyi, o.szemelyi) ||
        mas(vett.adoalap, o.adoalap) || mas(vett.adobanElvett, o.adobanElvett) || mas(vett.jarulek, o.jarulek) ||
        mas(vett.adobanElvettZart, o.adobanElvettZart) || mas(vett.visszaNyitott, o.visszaNyitott) ||
        mas(vett.jarulekbolElvett, o.jarulekbolElvett) || mas(vett.csaladJarulekNyitott, o.csaladJarulekNyitott) ||
        mas(vett.jarulekbolNyitott, o.jarulekbolNyitott) || mas(vett.ado, o.ado) || mas(vett.adobolElvett, o.adobolElvett))
      return false;
    for (size_t i = 0; i < 3; ++i)
      if (mas(vett.jarulekResz[i], o.jarulekResz[i]) || mas(vett.jarulekReszZart[i], o.jarulekReszZart[i])) return false;
  }
  Hozza(vett, sajat);
  const SzjaHaviKedvezmeny jus = HonapJussa(k.honap, k.jogviszony);
  // What the open others hold against their contributions gives way to this one's tax base.
  return !(sajat.csalad > 0 && Tobb(vett.csalad - vett.csaladJarulekNyitott, jus.csalad)) &&
         !(sajat.elsoHazas > 0 && Tobb(vett.elsoHazas, jus.elsoHazas)) &&
         !(sajat.szemelyi > 0 && Tobb(vett.szemelyi, jus.szemelyi));
}

bool SzjaKedvezmenyUjraertekeles(BJtype& r, std::vector<JRtype>& sorok, const JVtype& jv,
                                 const SzjaHaviKedvezmeny& elerheto, double alapKorlat, double jarulekKorlat,
                                 const std::array<double, 3>& jarulekReszKorlat) {
  const BJtype elotte = r;
  const std::vector<JRtype> sorokElotte = sorok;

  // The first-married allowance: at most the tax base; a base below zero (a correction) takes none
  // of it, nor of the family allowance.
  const double alap = std::min(r.adoalap, std::max(0.0, alapKorlat));
  double eh = std::max(0.0, elerheto.elsoHazas);
  if (alap < eh) eh = std::max(0.0, alap);
  const double ehAdo = AdoalapKedvezmenyAdoja(eh);
  const JRtype* ehSor = Sora(sorok, "6304");
  r.szjakem += ehAdo - (ehSor ? ehSor->sz_ert : 0);
  KedvezmenySorIras(sorok, r, "6304", "Első házas SZJA kedvezmény", 4, eh, ehAdo);
  if (JRtype* t = Sora(sorok, "6304")) t->erteke = ehAdo;
  r.EHkedv = eh;

  // The family allowance against what the base leaves after it; the rest goes to the
  // contributions where the relationship takes it so.
  // A correction below nothing takes no allowance of its own, but gives back (a share below
  // nothing, at most its base) what closed calculations hold beyond the month's base.
  double cs = r.adoalap < 0 ? std::clamp(elerheto.csalad, r.adoalap, 0.0) : std::max(0.0, elerheto.csalad), jarA = 0;
  const double d = alap - eh;
  if (r.adoalap >= 0 && d < cs) {
    if (jv.csalkedv == 1) jarA = cs - d;
    cs = d;
  }
  // Each tax line on its base less the allowance, as the calculation valued it; a line whose
  // amount was not the rule's own was given by hand and stays.
  double csRegi = elotte.csalkedv;
  for (JRtype& t : sorok) {
    if (!AdoSor(t)) continue;
    const double b = t.sz_alap;
    if (b > 0 && b < csRegi) csRegi = b;
    if (b > 0 && b < cs) cs = b;
    if (t.sz_ert != K0(Szazalekkal(t, (b - csRegi) * t.erteke))) continue;
    const double uj = K0(Szazalekkal(t, (b - cs) * t.erteke));
    (KodKezdete(t.kod, "6101") ? r.szjam : r.szjak) += uj - t.sz_ert;
    t.sz_ert = uj;
  }
  r.csalkedv = cs;
  r.csalkedvjar_a = jarA;
  KedvezmenySorIras(sorok, r, "6200", "Családi SZJA kedvezmény", 4, std::max(0.0, cs),
                    cs > 0 ? AdoalapKedvezmenyAdoja(cs) : 0);

  // The personal allowance: what the month leaves, never more than the tax left.
  double szemelyi = std::max(0.0, elerheto.szemelyi);
  for (JRtype& t : sorok) {
    if (!SzemelyiSor(t)) continue;
    const double teljes = SzemelyiSorTeljes(t);
    const double uj = std::max(0.0, std::min({teljes, szemelyi, r.szjam - (r.szjakem - t.sz_ert)}));
    r.szjakem += uj - t.sz_ert;
    t.sz_ert = uj;
    szemelyi -= uj;
  }

  // The family contribution allowance from what the base could not take.
  SzamfejtesKornyezet k;
  k.eredmeny = r;
  k.jogviszony = jv;
  k.csaladiJarulekKorlat = jarulekKorlat;
  k.csaladiJarulekReszKorlat = jarulekReszKorlat;
  k.eredmeny.csalkedvjar_o = k.eredmeny.csalkedvjar_t = 0;
  k.eredmeny.cskj_tegb = k.eredmeny.cskj_pegb = k.eredmeny.cskj_nyj = 0;
  if (k.eredmeny.csalkedvjar_a > 0) CsaladiJarKedv(k);
  r = k.eredmeny;
  KedvezmenySorIras(sorok, r, "6301", "Családi járulék kedvezmény term.beni.egbizt", 9, r.aegbiztd, r.cskj_tegb);
  KedvezmenySorIras(sorok, r, "6302", "Családi járulék kedvezmény pénzbeli.egbizt", 10, r.aegbiztd, r.cskj_pegb);
  KedvezmenySorIras(sorok, r, "6303", "Családi járulék kedvezmény nyugdíjjárulék", 11, r.anyugdd, r.cskj_nyj);

  bool valtozott = elotte.ToBytes() != r.ToBytes() || sorok.size() != sorokElotte.size();
  for (size_t i = 0; !valtozott && i < sorok.size(); ++i) valtozott = sorok[i].ToBytes() != sorokElotte[i].ToBytes();
  return valtozott;
}

double AdobanElvettNetto(const BJtype& r) { return AdobanElvett(r) + std::min(0.0, r.csalkedv); }

double ZartakTobbleteVissza(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, double marad, double jarMarad,
                            std::vector<JRtype>& ujSorok) {
  auto visszaad = [](const HaviUjraSzamfejtes& sz) {
    return !Lezart(sz.eredmeny) && sz.eredmeny.adoalap < 0 && sz.eredmeny.modszer == 0;
  };
  auto dont = [&](HaviUjraSzamfejtes& sz, double korlat) {
    BJtype& r = sz.eredmeny;
    const double vissza = std::max(r.adoalap, std::min(0.0, korlat));
    if (std::abs(vissza - std::min(0.0, r.csalkedv)) >= 0.5) {
      std::vector<JRtype> sorok = HaviSorai(sz);
      SzjaHaviKedvezmeny elerheto = SzjaKedvezmenyeElvett(r, sorok);
      elerheto.csalad = vissza;
      SzjaKedvezmenyUjraertekeles(r, sorok, jv, elerheto, 0, std::max(0.0, jarMarad));
      HaviSoraiVissza(sz, sorok, ujSorok);
    }
    return std::min(0.0, r.csalkedv);
  };
  // The one being recorded was calculated beside the others' shares as they stood (the recording
  // checked they still do): it keeps what that gave it, and the others are held to the rest.
  double masok = 0;
  for (const HaviUjraSzamfejtes& sz : honap)
    if (!sz.uj && visszaad(sz)) masok += std::min(0.0, sz.eredmeny.csalkedv);
  for (HaviUjraSzamfejtes& sz : honap)
    if (sz.uj && visszaad(sz)) marad -= dont(sz, marad - masok);
  for (HaviUjraSzamfejtes& sz : honap)
    if (!sz.uj && visszaad(sz)) marad -= dont(sz, marad);
  return marad;
}

void SzjaHonapFelszabadulas(std::vector<HaviUjraSzamfejtes>& honap, const JVtype& jv, int ho,
                            std::vector<JRtype>& ujSorok) {
  if (honap.empty()) return;
  // What the month leaves beside what the remaining calculations hold now.
  SzjaHaviKedvezmeny szabad = HonapJussa(ho, jv);
  for (const HaviUjraSzamfejtes& sz : honap) {
    const BJtype& r = sz.eredmeny;
    const SzjaHaviKedvezmeny e = SzjaKedvezmenyeElvett(r, HaviSorai(sz));
    szabad.csalad -= Lezart(r) ? CsaladiBevallott(r) : e.csalad;
    szabad.elsoHazas -= e.elsoHazas;
    szabad.szemelyi -= e.szemelyi;
  }
  // The last that can hold it keeps what the month's family allowance leaves beyond the others;
  // each before it keeps of the contribution part what it deducted.
  size_t tarto = honap.size();
  for (size_t i = 0; i < honap.size(); ++i)
    if (CsaladiMaradekotTarthat(honap[i].eredmeny)) tarto = i;
  // What the month's tax base, as the deletion leaves it, can carry of the family and
  // first-married allowances beside what the closed calculations set against it: the open ones
  // take it in their order.
  double alapMarad = 0, jarMarad = 0;
  for (const HaviUjraSzamfejtes& sz : honap) {
    alapMarad += sz.eredmeny.adoalap;
    jarMarad += Jarulekok(sz.eredmeny);
  }
  alapMarad = std::max(0.0, alapMarad);
  jarMarad = std::max(0.0, jarMarad);
  for (const HaviUjraSzamfejtes& sz : honap)
    if (Lezart(sz.eredmeny)) {
      alapMarad -= AdobanElvettNetto(sz.eredmeny);
      jarMarad -= sz.eredmeny.csalkedvjar_t;
    }
  alapMarad = ZartakTobbleteVissza(honap, jv, alapMarad, jarMarad, ujSorok);
  for (size_t i = 0; i < honap.size(); ++i) {
    HaviUjraSzamfejtes& sz = honap[i];
    BJtype& r = sz.eredmeny;
    // A closed month's calculation has been paid and declared as it stands; a correction below
    // nothing takes no allowance, and what it gives back was decided above.
    if (Lezart(r) || (r.adoalap < 0 && r.modszer == 0)) continue;
    const double korlat = std::max(0.0, alapMarad), jarKorlat = std::max(0.0, jarMarad);
    const bool tul = Tobb(AdobanElvett(r), korlat) || Tobb(r.csalkedvjar_t, jarKorlat);
    alapMarad -= AdobanElvett(r);
    jarMarad -= r.csalkedvjar_t;
    const bool van = Tobb(szabad.csalad, 0) || Tobb(szabad.elsoHazas, 0) || Tobb(szabad.szemelyi, 0);
    if (!van && !tul && i == tarto) continue;
    std::vector<JRtype> sorok = HaviSorai(sz);
    const SzjaHaviKedvezmeny volt = SzjaKedvezmenyeElvett(r, sorok);
    SzjaHaviKedvezmeny elerheto = volt;
    // The family and first-married allowances belong to the relationship's own wage table.
    if (r.modszer == 0) {
      elerheto.csalad += std::max(0.0, szabad.csalad);
      elerheto.elsoHazas += std::max(0.0, szabad.elsoHazas);
    }
    elerheto.szemelyi += std::max(0.0, szabad.szemelyi);
    alapMarad += AdobanElvett(r);
    jarMarad += r.csalkedvjar_t;
    bool valtozott = (van || tul) && SzjaKedvezmenyUjraertekeles(r, sorok, jv, elerheto, korlat, jarKorlat);
    alapMarad -= AdobanElvett(r);
    jarMarad -= r.csalkedvjar_t;
    if (i != tarto) valtozott = CsaladiJarulekElvettre(r) || valtozott;
    if (!valtozott) continue;
    const SzjaHaviKedvezmeny lett = SzjaKedvezmenyeElvett(r, sorok);
    szabad.csalad -= lett.csalad - volt.csalad;
    szabad.elsoHazas -= lett.elsoHazas - volt.elsoHazas;
    szabad.szemelyi -= lett.szemelyi - volt.szemelyi;
    HaviSoraiVissza(sz, sorok, ujSorok);
  }
}

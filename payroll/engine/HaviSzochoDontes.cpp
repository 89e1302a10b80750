#include "payroll/engine/HaviSzochoDontes.h"

#include "payroll/engine/HaviUjraSzamfejtes.h"

#include <algorithm>
#include <cstdio>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/AdatFajlok.h"
#include "payroll/NyersRekordok.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"

namespace {

namespace ea = evesallando;

bool StartSor(const JRtype& t) { return KodKezdete(t.kod, "4301") || KodKezdete(t.kod, "4302"); }
bool KedvezmenySor(const JRtype& t) { return KodKezdete(t.kod, "44") && !StartSor(t); }

std::string Datum(int ev, int ho, int nap) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d.%02d.%02d", ev, ho, nap);
  return b;
}

// Gives `osszeg` out over the calculations in order, each up to its room (`hely`, none below
// 0); what no room takes stays with the last calculation `kaphat` allows, so the shares always add
// up to the month's figure.
std::vector<double> Szetosztas(double osszeg, const std::vector<double>& hely, const std::vector<bool>& kaphat) {
  std::vector<double> resz(hely.size(), 0);
  double marad = osszeg;
  size_t utolso = hely.size();
  for (size_t i = 0; i < hely.size(); ++i) {
    if (!kaphat[i]) continue;
    utolso = i;
    const double v = std::min(std::max(hely[i], 0.0), std::max(marad, 0.0));
    resz[i] = v;
    marad -= v;
  }
  if (marad != 0 && utolso < hely.size()) resz[utolso] += marad;
  return resz;
}

// A closed calculation was paid and declared as it stands: it keeps what it holds (`tartott`),
// and the month less what the closed ones hold goes to the open ones as `Szetosztas` gives it, a
// correction taking a share below nothing where the closed ones hold more than the month has.
// With no open calculation allowed to take it, the last open one takes it.
std::vector<double> ZartakMellett(double osszeg, const std::vector<double>& hely, std::vector<bool> kaphat,
                                  const std::vector<bool>& zart, const std::vector<double>& tartott) {
  double zartResz = 0;
  bool nyitott = false;
  for (size_t i = 0; i < hely.size(); ++i) {
    if (zart[i]) {
      zartResz += tartott[i];
      kaphat[i] = false;
    }
    nyitott = nyitott || kaphat[i];
  }
  if (!nyitott && zartResz != 0)
    for (size_t i = hely.size(); i-- > 0;)
      if (!zart[i]) {
        kaphat[i] = true;
        break;
      }
  std::vector<double> resz = Szetosztas(osszeg - zartResz, hely, kaphat);
  for (size_t i = 0; i < hely.size(); ++i)
    if (zart[i]) resz[i] = tartott[i];
  return resz;
}

// The value of each share at `kulcs`, each rounded so that together they are the month's
// rounded value: the value of the shares up to each calculation less that of those before it.
// The closed calculations (`zart`) keep their values (`zartErtek` together) and count first.
std::vector<double> Ertekek(const std::vector<double>& resz, double kulcs, const std::vector<bool>& zart,
                            double zartErtek) {
  std::vector<double> v(resz.size(), 0);
  double eddig = 0, eddigErtek = zartErtek;
  for (size_t i = 0; i < resz.size(); ++i)
    if (zart[i]) eddig += resz[i];
  for (size_t i = 0; i < resz.size(); ++i) {
    if (zart[i]) continue;
    eddig += resz[i];
    const double most = Kerekit(0, eddig * kulcs);
    v[i] = most - eddigErtek;
    eddigErtek = most;
  }
  return v;
}

std::vector<bool> Zartak(const std::vector<HaviSzamfejtes>& h) {
  std::vector<bool> z;
  for (const HaviSzamfejtes& s : h) z.push_back(Lezart(s.eredmeny));
  return z;
}

void Allit(double& mezo, double ertek, bool& valtozott) {
  if (mezo == ertek) return;
  mezo = ertek;
  valtozott = true;
}

// The month's days the relationship covers, and the card's days among them.
struct KartyaNapok {
  std::string Ms, Me;  // the relationship's first and last day in the month
  int C = 0;           // the month's calendar days
};
KartyaNapok Napok(const HaviDontesAlapja& a) {
  const int ev = static_cast<int>(SzamErtek(AdatEv.substr(0, 4)));
  KartyaNapok n;
  const std::string hoKezd = Datum(ev, a.honap, 1), hoVege = Datum(ev, a.honap, HoNapszam(ev, a.honap));
  const JVtype& jv = a.jogviszony;
  n.Ms = !DatumUres(jv.belep) && jv.belep >= hoKezd ? jv.belep : hoKezd;
  n.Me = !DatumUres(jv.kilep) && jv.kilep <= hoVege ? jv.kilep : hoVege;
  n.C = HoNapszam(ev, a.honap);
  return n;
}

// The card in force in the month: the month's ceiling for the card's days, and how much of it
// belongs to the START card's first period (the rest to the second).
struct HaviKartya {
  bool van = false;
  bool rehab = false;
  double plafon = 0;
  double elsoArany = 1;  // of a START card: the first period's part of the month
};
HaviKartya Kartya(const HaviDontesAlapja& a, const std::vector<HaviSzamfejtes>& h) {
  HaviKartya k;
  const JVtype& jv = a.jogviszony;
  if (jv.jvfajt < 1 || jv.jvfajt > 6 || DatumUres(jv.spkezd)) return k;
  const KartyaNapok n = Napok(a);
  const std::string vege = jv.jvfajt == 6 && DatumUres(jv.spvege) ? n.Me : jv.spvege;
  if (DatumUres(vege)) return k;
  const std::string tol = std::max(jv.spkezd, n.Ms), ig = std::min(vege, n.Me);
  if (ig < tol) return k;
  k.van = true;
  k.rehab = jv.jvfajt == 6;
  const bool masfelszeres = jv.jvfajt == 1 || jv.jvfajt == 5;
  double p = static_cast<double>(KerekitParosra(MinimalBer * (masfelszeres ? ea::kStartMasfelszeres : ea::kStartKetszeres)));
  // The days without pay (unpaid leave, sick-pay days, days out of the relationship) lower the
  // month's ceiling as the card's monthly proration does at the calculation; the month has them
  // once, whichever of its calculations ran on the working time that holds them.
  int kieso = 0;
  for (const HaviSzamfejtes& s : h) kieso = std::max(kieso, s.kiesoNap);
  if (kieso > 0) p = Kerekit(0, p / n.C * std::max(0, n.C - kieso));
  // A card that starts or ends inside the month covers its days only.
  if (tol != n.Ms || ig != n.Me) {
    const double napok = ElteltNapok(tol, ig);
    p = k.rehab ? Kerekit(2, napok / n.C * p) : static_cast<double>(KerekitParosra(napok * p / n.C));
  }
  k.plafon = p;
  if (!k.rehab) {
    const std::string S2 = StartMasodikIdoszak(jv.spkezd, jv.jvfajt, a.iskVegz);
    if (ig <= S2) k.elsoArany = 1;
    else if (tol > S2) k.elsoArany = 0;
    else {
      const double u = ElteltNapok(tol, S2), w = ElteltNapok(DatumNovel(S2, 1), ig);
      k.elsoArany = u + w != 0 ? u / (u + w) : 1;
    }
  }
  return k;
}

// The card's base of the month: every calculation's taxable pay (no more than its gross), the
// month's ceiling held once; a correction lowers the month it belongs to.
void KartyaDontes(std::vector<HaviSzamfejtes>& h, const HaviDontesAlapja& a, const HaviKartya& k, HaviDontes& d) {
  std::vector<double> igeny;
  double osszes = 0;
  for (const HaviSzamfejtes& s : h) {
    igeny.push_back(std::min(s.eredmeny.TBalap, s.eredmeny.brutto));
    osszes += igeny.back();
  }
  const double alap = std::clamp(osszes, 0.0, k.plafon);
  const std::vector<bool> mind(h.size(), true);
  const std::vector<bool> zart = Zartak(h);
  if (k.rehab) {
    std::vector<double> tartott;
    for (const HaviSzamfejtes& s : h) tartott.push_back(s.eredmeny.RehabKedvAlap);
    const std::vector<double> resz = ZartakMellett(alap, igeny, mind, zart, tartott);
    for (size_t i = 0; i < h.size(); ++i) {
      if (zart[i]) continue;
      bool v = false;
      Allit(h[i].eredmeny.RehabKedvAlap, resz[i], v);
      Allit(h[i].eredmeny.ST1alap, 0, v);
      Allit(h[i].eredmeny.ST2alap, 0, v);
      if (v) d.valtozott[i] = true;
    }
    return;
  }
  const double elso = static_cast<double>(KerekitParosra(alap * k.elsoArany)), masodik = alap - elso;
  // A period's base goes to the calculations that carry its line, so the transfers see it.
  auto soros = [&](const char* kod) {
    std::vector<bool> v(h.size(), false);
    bool barki = false;
    for (size_t i = 0; i < h.size(); ++i)
      for (const JRtype& t : h[i].tetelek)
        if (KodKezdete(t.kod, kod)) v[i] = barki = true;
    return barki ? v : mind;
  };
  std::vector<double> t1, t2;
  double te1 = 0, te2 = 0;
  for (size_t i = 0; i < h.size(); ++i) {
    t1.push_back(h[i].eredmeny.ST1alap);
    t2.push_back(h[i].eredmeny.ST2alap);
    if (zart[i])
      for (const JRtype& t : h[i].tetelek) {
        if (KodKezdete(t.kod, "4301")) te1 += t.sz_ert;
        else if (KodKezdete(t.kod, "4302")) te2 += t.sz_ert;
      }
  }
  const std::vector<double> r1 = ZartakMellett(elso, igeny, soros("4301"), zart, t1);
  std::vector<double> maradHely = igeny;
  for (size_t i = 0; i < h.size(); ++i) maradHely[i] = std::max(igeny[i], 0.0) - r1[i];
  const std::vector<double> r2 = ZartakMellett(masodik, maradHely, soros("4302"), zart, t2);
  double k1 = 0, k2 = 0;
  StartKartyaKulcsai(a.jogviszony.jvfajt, k1, k2);
  const std::vector<double> e1 = Ertekek(r1, k1, zart, te1), e2 = Ertekek(r2, k2, zart, te2);
  for (size_t i = 0; i < h.size(); ++i) {
    if (zart[i]) continue;
    bool v = false;
    Allit(h[i].eredmeny.ST1alap, r1[i], v);
    Allit(h[i].eredmeny.ST2alap, r2[i], v);
    Allit(h[i].eredmeny.RehabKedvAlap, 0, v);
    bool elsoSor = true, masodikSor = true;
    for (JRtype& t : h[i].tetelek) {
      const bool egy = KodKezdete(t.kod, "4301");
      if (!egy && !KodKezdete(t.kod, "4302")) continue;
      bool& uj = egy ? elsoSor : masodikSor;
      Allit(t.sz_alap, uj ? (egy ? r1[i] : r2[i]) : 0, v);
      Allit(t.sz_ert, uj ? (egy ? e1[i] : e2[i]) : 0, v);
      Allit(t.szorzo, 1, v);
      uj = false;
    }
    if (v) d.valtozott[i] = true;
  }
}

// The month's "44" allowance and the vocational reduction it brings.
struct HaviKedvezmeny {
  const SzochoKedvezmenyTipus* tipus = nullptr;
  std::string kod;      // the line's code that decided it
  double napiora = 0;   // the daily hours its ceiling follows
  double nyersAlap = 0; // the month's base the allowance may cover, before its ceiling
};

void KedvezmenyDontes(std::vector<HaviSzamfejtes>& h, const HaviDontesAlapja& a, bool kartya, HaviDontes& d,
                      HaviKedvezmeny& m) {
  // The month's code is the first a calculation brought; the others are refused.
  JRtype minta;
  for (const HaviSzamfejtes& s : h) {
    for (const JRtype& t : s.tetelek)
      if (KedvezmenySor(t) && SzochoKedvezmenyTetele(t.kod)) {
        m.tipus = SzochoKedvezmenyTetele(t.kod);
        m.kod = Levag(t.kod);
        minta = t;
        break;
      }
    if (m.tipus) break;
  }
  std::vector<double> hely;
  std::vector<bool> soros(h.size(), false);
  double alapok = 0, TBalapok = 0;
  for (size_t i = 0; i < h.size(); ++i) {
    const HaviSzamfejtes& s = h[i];
    const double kizart = SzochoKedvKizartOsszeg(s.tetelek, s.eredmeny, a.config);
    hely.push_back(s.eredmeny.TBalap - kizart);
    alapok += s.eredmeny.TBalap - kizart;
    TBalapok += s.eredmeny.TBalap;
    for (const JRtype& t : s.tetelek)
      if (KedvezmenySor(t) && m.tipus && SzochoKedvezmenyTetele(t.kod) == m.tipus) {
        soros[i] = true;
        m.napiora = std::max(m.napiora, s.napiora);
      }
  }
  // No more of the month's base than it was taxed on: an item kept out and clawed back lowers it.
  m.nyersAlap = std::min(alapok, TBalapok);
  if (kartya) m.tipus = nullptr;

  double alap = 0;
  if (m.tipus) {
    double plafon = 0;
    for (size_t i = 0; i < h.size(); ++i)
      if (soros[i]) plafon = std::max(plafon, SzochoKedvezmenyPlafon(m.tipus->kod, h[i].napiora));
    alap = std::clamp(m.nyersAlap, 0.0, plafon);
  }
  const std::vector<bool> zart = Zartak(h);
  std::vector<double> tartott(h.size(), 0);
  double zartErtek = 0;
  for (size_t i = 0; i < h.size(); ++i) {
    if (!zart[i]) continue;
    for (const JRtype& t : h[i].tetelek)
      if (KedvezmenySor(t) && m.tipus && SzochoKedvezmenyTetele(t.kod) == m.tipus) {
        tartott[i] = t.sz_alap;
        zartErtek += t.sz_ert;
        break;
      }
  }
  // Beside a closed calculation the month's rest may fall to a calculation being recorded without
  // the line (a correction): it gets the month's line to hold it.
  std::vector<bool> kaphat = soros;
  bool nyitottSoros = false;
  for (size_t i = 0; i < h.size(); ++i) nyitottSoros = nyitottSoros || (soros[i] && !zart[i]);
  if (m.tipus && !nyitottSoros)
    for (size_t i = 0; i < h.size(); ++i) kaphat[i] = kaphat[i] || (!zart[i] && h[i].sorBovitheto);
  const std::vector<double> resz = ZartakMellett(alap, hely, kaphat, zart, tartott);
  const std::vector<double> ertek =
      Ertekek(resz, m.tipus ? SzochoKedvCsoportKulcs(m.tipus->csoport) : 0, zart, zartErtek);
  for (size_t i = 0; i < h.size(); ++i) {
    if (zart[i] || soros[i] || !h[i].sorBovitheto || (resz[i] == 0 && ertek[i] == 0)) continue;
    JRtype t = minta;
    t.ssz = h[i].eredmeny.ssz;
    t.jvssz = h[i].eredmeny.jvssz;
    t.JVMssz = h[i].eredmeny.JVMssz;
    t.hanyadik = h[i].eredmeny.hanyadik;
    h[i].tetelek.push_back(t);
  }

  std::vector<std::string> elutasitott;
  for (size_t i = 0; i < h.size(); ++i) {
    if (zart[i]) continue;
    bool v = false, elso = true;
    for (JRtype& t : h[i].tetelek) {
      if (!KedvezmenySor(t)) continue;
      const bool honape = m.tipus && SzochoKedvezmenyTetele(t.kod) == m.tipus;
      if (honape && elso) {
        Allit(t.sz_alap, resz[i], v);
        Allit(t.sz_ert, ertek[i], v);
        elso = false;
        continue;
      }
      if (!honape && std::find(elutasitott.begin(), elutasitott.end(), Levag(t.kod)) == elutasitott.end())
        elutasitott.push_back(Levag(t.kod));
      Allit(t.sz_alap, honape ? t.sz_alap : 0, v);
      Allit(t.sz_ert, 0, v);
    }
    double egyeb = 0;
    for (const JRtype& t : h[i].tetelek)
      if (t.mibol == 8) egyeb += t.sz_ert;
    Allit(h[i].eredmeny.EgyebSzochoKedv, egyeb, v);
    if (v) d.valtozott[i] = true;
  }
  for (const std::string& kod : elutasitott) {
    if (kartya)
      d.uzenetek.push_back("A(z) " + kod + " szocho kedvezmény a START vagy REHAB kártya kedvezménye mellett nem "
                           "vehető igénybe, nem érvényesítem!");
    else if (!SzochoKedvezmenyTetele(kod))
      d.uzenetek.push_back("A(z) " + kod + " szocho kedvezmény kód nem szerepel a bevallás kedvezménytáblájában, "
                           "nem érvényesítem! Érvényes kódok: " + SzochoKedvezmenyKodokSzovege() + ".");
    else
      d.uzenetek.push_back("A(z) " + m.kod + " és a(z) " + kod + " szocho kedvezmény egy jogviszonyon egy hónapban "
                           "együttesen nem vehető igénybe! A hónap kedvezménye a(z) " + m.kod + ", a(z) " + kod +
                           " kedvezményt nem érvényesítem.");
  }
}

// The vocational training contribution of the month: lowered once, by the allowance the month
// grants, over the month's base.
void SzakkDontes(std::vector<HaviSzamfejtes>& h, const HaviDontesAlapja& a, const HaviKedvezmeny& m, HaviDontes& d) {
  const CONFIGtype& c = a.config;
  if (c.adomod == 1) return;
  // Nothing owed (the company's setting off, the relationship barred or exempt): an open
  // calculation that holds a contribution from before holds none now.
  if (!c.vanszak || SzakkMentesJogviszony(c, a.jogviszony, a.adoszam)) {
    const std::vector<bool> zart = Zartak(h);
    for (size_t i = 0; i < h.size(); ++i) {
      if (zart[i]) continue;
      bool v = false;
      Allit(h[i].eredmeny.SzakkAlapja, 0, v);
      Allit(h[i].eredmeny.Szakk, 0, v);
      if (v) d.valtozott[i] = true;
    }
    return;
  }
  // An EVA company may have chosen the flat contribution at each calculation: that stays as chosen.
  if (a.adoszam.size() >= 10 && a.adoszam[9] == '3') return;
  double csokkentes = 0;
  if (m.tipus && SzakkCsokkentoKod(m.kod)) {
    const double levon = KodKezdete(m.kod, "4410")   ? NapiOraArany(ea::kKutatoKedvPlafon, m.napiora)
                         : KodKezdete(m.kod, "4405") ? ea::kSzochoKedvPlafon
                                                     : SzakkCsokkentesPlafon(m.napiora);
    csokkentes = std::max(std::min(levon, m.nyersAlap), 0.0);
  }
  std::vector<double> hely, tartott;
  for (const HaviSzamfejtes& s : h) {
    hely.push_back(s.eredmeny.TBalap - SzochoKedvKizartOsszeg(s.tetelek, s.eredmeny, c));
    tartott.push_back(s.eredmeny.TBalap - s.eredmeny.SzakkAlapja);
  }
  const std::vector<bool> zart = Zartak(h);
  const std::vector<double> resz = ZartakMellett(csokkentes, hely, std::vector<bool>(h.size(), true), zart, tartott);
  for (size_t i = 0; i < h.size(); ++i) {
    if (zart[i]) continue;
    BJtype& r = h[i].eredmeny;
    bool v = false;
    const double alap = r.TBalap - resz[i];
    Allit(r.SzakkAlapja, alap, v);
    Allit(r.Szakk, Kerekit(3, SzakkepzesiSzazalek * alap / 100), v);
    if (v) d.valtozott[i] = true;
  }
}

}  // namespace

HaviDontes SzochoHonapDontese(std::vector<HaviSzamfejtes>& honap, const HaviDontesAlapja& alap) {
  HaviDontes d;
  d.valtozott.assign(honap.size(), false);
  if (honap.empty() || alap.config.adomod == 1) return d;
  const HaviKartya k = Kartya(alap, honap);
  if (k.van) KartyaDontes(honap, alap, k, d);
  HaviKedvezmeny m;
  KedvezmenyDontes(honap, alap, k.van, d, m);
  SzakkDontes(honap, alap, m, d);
  return d;
}

SzochoHonapOsszegek SzochoHonapOsszegei(const std::vector<HaviSzamfejtes>& honap) {
  SzochoHonapOsszegek o;
  for (const HaviSzamfejtes& s : honap) {
    o.startAlap += s.eredmeny.ST1alap + s.eredmeny.ST2alap;
    o.rehabAlap += s.eredmeny.RehabKedvAlap;
    o.szakk += s.eredmeny.Szakk;
    for (const JRtype& t : s.tetelek) {
      if (KedvezmenySor(t)) o.kedvezmeny += t.sz_ert;
      if (StartSor(t)) o.startErtek += t.sz_ert;
    }
  }
  o.szakk = Kerekit(3, o.szakk);
  return o;
}

void KartyaKiesoNapjai(std::vector<HaviSzamfejtes>& honap, const JVtype& jv, int ho) {
  // Only a card's ceiling follows them: a month without a card reads no working time.
  if (jv.jvfajt < 1 || jv.jvfajt > 6 || honap.empty()) return;
  static const size_t kSsz = EgeszMezoHelye<HMIDtype>("ssz"), kJvssz = EgeszMezoHelye<HMIDtype>("jvssz"),
                      kHanyadik = EgeszMezoHelye<HMIDtype>("hanyadik");
  ForEachRecord(HMIDutvonal(ho), HMIDtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    if (rec::GetI32(p + kSsz) != jv.ssz || rec::GetI32(p + kJvssz) != jv.jvssz) return;
    const int32_t hanyadik = rec::GetI32(p + kHanyadik);
    for (HaviSzamfejtes& s : honap)
      if (hanyadik != 0 && s.eredmeny.hanyadik == hanyadik) {
        HMIDtype r;
        r.FromBytes(p);
        s.kiesoNap = r.napszamlalo[szamlalo::KiesoNap];
      }
  });
}

void HaviSzochoLepes(std::vector<HaviUjraSzamfejtes>& honapSz, const HaviDontesAlapja& alap, double ujNapiora,
                     int ujKiesoNap, std::vector<int32_t>& szamok, std::vector<std::string>& uzenetek) {
  const JVtype& jv = alap.jogviszony;
  std::vector<HaviSzamfejtes> honap;
  std::vector<size_t> helye;  // each one's place in the pass's month
  HaviUjraSzamfejtes* uj = nullptr;
  for (size_t i = 0; i < honapSz.size(); ++i) {
    HaviUjraSzamfejtes& sz = honapSz[i];
    if (sz.uj) uj = &sz;
    else if (sz.eredmeny.efjell <= 0) {  // simplified employment is charged otherwise
      honap.push_back({sz.eredmeny, HaviSorai(sz), 0});
      helye.push_back(i);
    }
  }
  if (honap.empty() && !uj) return;
  if (!honap.empty()) {
    const std::vector<JVMtype> munkak = DolgozoMunkai(Utvonal(kJOGVMUNKfajl), jv.ssz);
    for (HaviSzamfejtes& s : honap)
      s.napiora = SzamfejtesMunkaja(jv, s.eredmeny.JVMssz, AdatEv + "." + HoSzoveg(alap.honap) + ".31", munkak).napiora;
    KartyaKiesoNapjai(honap, jv, alap.honap);
  }
  const size_t masok = honap.size();
  if (uj) honap.push_back({uj->eredmeny, HaviSorai(*uj), ujNapiora, ujKiesoNap, true});
  HaviDontes d = SzochoHonapDontese(honap, alap);
  uzenetek.insert(uzenetek.end(), d.uzenetek.begin(), d.uzenetek.end());
  if (uj) {
    uj->eredmeny = honap.back().eredmeny;
    const std::vector<JRtype>& sorok = honap.back().tetelek;
    for (size_t s = 0; s < sorok.size(); ++s) {
      if (s < uj->tetelek.size()) uj->tetelek[s].second = sorok[s];
      else uj->tetelek.emplace_back(-1, sorok[s]);
    }
  }
  for (size_t j = 0; j < masok; ++j) {
    HaviUjraSzamfejtes& sz = honapSz[helye[j]];
    if (!d.valtozott[j] || Lezart(sz.eredmeny)) continue;
    szamok.push_back(sz.eredmeny.hanyadik);
    sz.eredmeny = honap[j].eredmeny;
    for (size_t s = 0; s < sz.tetelek.size(); ++s) sz.tetelek[s].second = honap[j].tetelek[s];
  }
}

std::string UjraertekeltSzoveg(const std::vector<int32_t>& szamok) {
  if (szamok.empty()) return "";
  std::string s;
  for (int32_t n : szamok) s += (s.empty() ? "" : ", ") + std::to_string(n) + ".";
  return "A hónap kedvezményei és plafonjai miatt a munkáltatói terheket újraértékeltem a(z) " + s +
         " számfejtésben (a dolgozó nettója nem változott).";
}

#include "taxexport/m1508/Dolgozo1508.h"

#include <map>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/engine/EvesAllandok.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/m1508/Kedvezmeny1508.h"
#include "ui/Messages.h"

namespace {

std::string Elso2(const std::string& s) { return s.substr(0, 2); }

void DolgozoOsszeg(ExportKornyezet& k, int azon, double v) { k.mlista.Mezo(azon, Egesz(v)); }
void HaNemNulla(ExportKornyezet& k, int azon, double v) {
  if (v != 0) DolgozoOsszeg(k, azon, v);
}

// The employee's lines and results: every relationship of the employee counts.
template <class F>
void Tetelei(const HaviAdat1508& h, F f) {
  for (const JRtype* t : h.Tetelei(JOGVISZrek.ssz)) f(*t);
}
template <class F>
void Eredmenyei(const HaviAdat1508& h, F f) {
  for (const BJtype* r : h.Eredmenyei(JOGVISZrek.ssz)) f(*r);
}

// The kind code of a cost kind on sheet M04.
int KoltsegKod(int32_t ktsgtip) {
  switch (ktsgtip) {
    case 0: case 1: case 2: case 3: return ktsgtip;
    case 4: return 1;
    case 5: return 3;
    default: return -1;
  }
}

}  // namespace

void Melolap(ExportKornyezet& k, int lap, bool& allampUzenve) {
  const ABEVCONFtype& a = ABEVCONFrek;
  const DOLGOZOKtype& d = DOLGOZOKrek;
  auto& m = k.mlista;
  m.Mezo(13841, AdoszamErtek(a.adoszam));
  m.Mezo(13843, a.cegnev);
  m.Mezo(13842, a.adoazon);
  m.Mezo(17428, a.titulus1);
  m.Mezo(17429, a.vez_nev1);
  m.Mezo(17430, a.ker_nev1);
  m.Mezo(13844, d.adoazon);
  m.Mezo(13845, std::to_string(d.neme));
  m.Mezo(13846, AllampolgarsagKod(d.allamp));
  if (Levag(Elso2(d.allamp)).empty()) {
    if (!allampUzenve)
      ui::ShowMessage(DolgozoNev() +
                      " dolgozó esetében nem adott meg állampolgárságot. Most \"HU\" jelzéssel átadom, de kérem, "
                      "állítsa majd be!");
    allampUzenve = true;
  }
  m.Mezo(6275, d.titulus1);
  m.Mezo(14807, d.vez_nev1);
  m.Mezo(14808, d.ker_nev1);
  m.Mezo(20517, d.titulus2);
  m.Mezo(20518, d.vez_nev2);
  m.Mezo(20519, d.ker_nev2);
  m.Mezo(17052, d.vez_nev3);
  m.Mezo(17053, d.ker_nev3);
  m.Mezo(17054, d.avez_nev);
  m.Mezo(17055, d.aker_nev);
  m.Mezo(13854, d.szulhely);
  m.Mezo(13855, DatumErtek(d.szulido));
  if (d.kulfoldi) {
    m.Mezo(21917, "X");
    m.Mezo(22731, Elso2(d.kulf_all));
  }
  m.Mezo(16697, DatumErtek(k.Ekezd));
  m.Mezo(16698, DatumErtek(k.Evege));
  m.Mezo(16672, d.tajszam);
  if (k.honap == 1) m.Mezo(23592, d.adozasmod == 0 ? "I" : "N");
  const JVtype& jv = JOGVISZrek;
  if (!Levag(jv.JarFizASZ).empty() || !Levag(jv.JarFizNev).empty()) {
    m.Mezo(20513, lap, Levag(jv.JarFizASZ));
    m.Mezo(20516, lap, Levag(jv.JarFizNev));
  }
}

void M04(ExportKornyezet& k, const HaviAdat1508& h) {
  double munka = 0, egyeb = 0;
  double j1701 = 0, k1701 = 0;
  int kod1701 = 0;
  double j1702 = 0, k1702 = 0;
  int kod1702 = 0;
  double j125 = 0, k125 = 0;
  int kod125 = 0;
  double j128 = 0, k128 = 0;
  double j1801 = 0, j1802 = 0, j1803 = 0, j1804 = 0;
  double a6304 = 0;
  bool van6204 = false;
  Tetelei(h, [&](const JRtype& t) {
    const std::string& kod = t.kod;
    // The base wage of a working-time frame (1181) is employment income like every base wage.
    if (KodCsoport(kod, {"110", "111", "112", "113", "1151", "116", "1153", "1154", "1156", "1181", "126", "198",
                         "117", "119", "160"}))
      munka += t.sz_ert;
    // The corrections of earlier months work on what the employment income already holds.
    if (KodCsoport(kod, "9301") && munka > 0) munka += KodCsoport(kod, "93013") ? t.sz_ert : -t.sz_ert;
    if (KodCsoport(kod, {"190", "120", "140"})) egyeb += t.sz_ert;
    if (KodCsoport(kod, "1701")) {
      j1701 += t.sz_ert;
      k1701 += t.ktsg_ft;
      kod1701 = t.ktsgtip == 1 ? 6 : t.ktsgtip;
    }
    if (KodCsoport(kod, {"1702", "1703"})) {
      j1702 += t.sz_ert;
      kod1702 = KoltsegKod(t.ktsgtip);
      if (t.ktsg_ft != 0) k1702 += t.ktsg_ft;
      else if (t.SZJAalp != 100) k1702 += Kerekit(0, (1 - t.SZJAalp / 100) * t.sz_ert);
    }
    if (KodCsoport(kod, "125")) {
      j125 += t.sz_ert;
      kod125 = KoltsegKod(t.ktsgtip);
      if (t.ktsg_ft != 0) k125 += t.ktsg_ft;
      else if (t.ktsgtip == 1) k125 += static_cast<double>(KerekitParosra(t.sz_ert * (evesallando::kAlapKoltsegSzazalek / 100)));
    }
    if (KodCsoport(kod, "128")) {
      j128 += t.sz_ert;
      k128 += t.ktsg_ft;
    }
    if (KodCsoport(kod, "1801")) j1801 += t.sz_ert;
    if (KodCsoport(kod, "1802")) j1802 += t.sz_ert;
    if (KodCsoport(kod, "1803")) j1803 += t.sz_ert;
    if (KodCsoport(kod, "1804")) j1804 += t.sz_ert;
    if (KodCsoport(kod, "6304")) {
      a6304 += t.sz_alap;
    }
    if (KodCsoport(kod, "6204")) van6204 = true;
  });
  double csalkedv = 0, szja = 0;
  Eredmenyei(h, [&](const BJtype& r) {
    csalkedv += r.csalkedv;
    szja += r.szjam - r.szjakem;
  });

  auto& m = k.mlista;
  HaNemNulla(k, 12156, munka);
  if (kod1701 != 0) m.Mezo(12157, std::to_string(kod1701));
  HaNemNulla(k, 12158, j1701);
  HaNemNulla(k, 12159, k1701);
  // The form's field beside the travel items has no source in the data: it is left to the user
  // rather than filled with a zero that would always be wrong.
  if (j1803 + j1804 != 0) {
    DolgozoOsszeg(k, 24000, j1803 + j1804);
    HaNemNulla(k, 24001, j1803);
  }
  HaNemNulla(k, 12165, egyeb);
  if (j1702 != 0) {
    if (kod1702 >= 0) m.Mezo(12166, std::to_string(kod1702));
    DolgozoOsszeg(k, 12167, j1702);
    HaNemNulla(k, 12168, k1702);
  }
  if (kod125 != 0) m.Mezo(12177, std::to_string(kod125));
  HaNemNulla(k, 12172, j125);
  HaNemNulla(k, 14117, k125);
  HaNemNulla(k, 24069, j128);
  HaNemNulla(k, 24070, k128);
  HaNemNulla(k, 22809, j1801);
  HaNemNulla(k, 22810, j1801 + j1802);
  HaNemNulla(k, 22811, j1802);
  HaNemNulla(k, 22819, csalkedv);
  if (a6304 != 0) {
    DolgozoOsszeg(k, 24210, a6304);
    m.Mezo(24232, JOGVISZrek.ehfajta == 2 ? "2" : "1");
  }
  DolgozoOsszeg(k, 22830, szja);
  DolgozoOsszeg(k, 22831, szja);
  if (csalkedv != 0 && DOLGSZABrek.megoszt > 0) m.Mezo(22825, std::to_string(DOLGSZABrek.megoszt));
  if (van6204) m.Mezo(22834, "X");
}

void M05(ExportKornyezet& k, const HaviAdat1508& h) {
  // The base and the tax of the relationships no allowance sheet declares: a relationship with
  // an allowance takes its whole month onto its own page, and only that one.
  double alap = 0, ado = 0;
  std::map<int32_t, bool> sajatLapon;
  Eredmenyei(h, [&](const BJtype& r) {
    auto [i, uj] = sajatLapon.try_emplace(r.jvssz, false);
    if (uj) i->second = SzochoLapja(h, r.ssz, r.jvssz) != SzochoLap::M05;
    if (i->second) return;
    alap += r.TBalap;
    ado += r.szocado;
  });
  double s1951 = 0, s6103 = 0, s1953 = 0, s6105 = 0, s6108 = 0, s1958 = 0, n1958 = 0;
  Tetelei(h, [&](const JRtype& t) {
    const std::string& kod = t.kod;
    if (KodCsoport(kod, "1951")) s1951 += t.sz_ert;
    if (KodCsoport(kod, "6103")) s6103 += t.sz_ert;
    if (KodCsoport(kod, "1953")) s1953 += t.sz_ert;
    if (KodCsoport(kod, "6105")) s6105 += t.sz_ert;
    if (KodCsoport(kod, "6108")) s6108 += t.sz_ert;
    if (KodCsoport(kod, "1958")) {
      s1958 += t.sz_ert;
      n1958 += t.sz_ert - t.ktsg_ft;
    }
  });

  HaNemNulla(k, 14144, s1951);
  HaNemNulla(k, 14145, s6103);
  HaNemNulla(k, 14146, s6103);
  HaNemNulla(k, 14147, s1953);
  HaNemNulla(k, 14148, s6105);
  HaNemNulla(k, 14149, s6105);
  if (s1958 != 0) {
    DolgozoOsszeg(k, 14153, s1958);
    DolgozoOsszeg(k, 14160, n1958);
  }
  HaNemNulla(k, 14154, s6108);
  HaNemNulla(k, 14155, s6108);
  if (ado != 0 && alap != 0) DolgozoOsszeg(k, 23606, alap);
  HaNemNulla(k, 23607, ado);
}

void M06(ExportKornyezet& k, const HaviAdat1508& h) {
  const std::string& kilep = JOGVISZrek.kilep;
  if (!DatumUres(kilep) && kilep >= k.Ekezd && kilep <= k.Evege) k.mlista.Mezo(23786, DatumErtek(kilep));

  double s1259 = 0, s9301 = 0, s1952 = 0, s6104 = 0, a511x = 0, e511x = 0, a5119 = 0, e5119 = 0;
  Tetelei(h, [&](const JRtype& t) {
    const std::string& kod = t.kod;
    if (KodCsoport(kod, "1259")) {
      if (t.ktsg_ft != 0) s1259 += t.sz_ert - t.ktsg_ft;
      else if (t.ktsgtip == 1) s1259 += Kerekit(0, t.sz_ert - evesallando::kAlapKoltsegSzazalek / 100 * t.sz_ert);
      else s1259 += t.sz_ert;
    }
    if (KodCsoport(kod, "9301")) s9301 += KodCsoport(kod, "93013") ? -t.sz_ert : t.sz_ert;
    if (KodCsoport(kod, "1952")) s1952 += t.sz_ert;
    if (KodCsoport(kod, "6104")) s6104 += t.sz_ert;
    if (KodCsoport(kod, {"5111", "5112", "5114", "5115", "5118"})) {
      a511x += t.sz_alap;
      e511x += t.sz_ert;
    }
    if (KodCsoport(kod, "5119")) {
      a5119 += t.sz_alap;
      e5119 += t.sz_ert;
    }
  });
  HaNemNulla(k, 23787, s9301);
  HaNemNulla(k, 23788, s1952);
  HaNemNulla(k, 23789, s6104);
  HaNemNulla(k, 24234, s1259);
  if (e5119 != 0) {
    DolgozoOsszeg(k, 15013, a5119);
    DolgozoOsszeg(k, 15014, e5119);
  }
  if (e511x != 0) {
    DolgozoOsszeg(k, 15019, a511x);
    DolgozoOsszeg(k, 15020, e511x);
  }
}

/*
 * Works out the month's allowance bases for START and REHAB cards, values the card's allowance
 * lines from them, and separately values the employer's "511" lines. The results pass through
 * `k.eredmeny`: `STARTalapSzamitas` stores the bases there and `StartKartyasSzamitas` reads them,
 * so it has to run second. The bases are capped by `TBalap` and `brutto`, which therefore have to
 * be in the result beforehand. Dates are handled as "yyyy.mm.dd" text, and the operator can
 * confirm or replace several of the proposed amounts along the way.
 */
#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/worktime/Munkaido.h"

namespace {

namespace ea = evesallando;

double K0(double x) { return Kerekit(0, x); }
double K2(double x) { return Kerekit(2, x); }
double R(double x) { return static_cast<double>(KerekitParosra(x)); }

// The zero-padded, fixed-width form makes plain string comparison chronological, which the period
// tests below depend on.
std::string Datum(int ev, int ho, int nap) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d.%02d.%02d", ev, ho, nap);
  return b;
}

// Text that is too short or not numeric gives 0 instead of an exception; "2024.03.15" from
// position 5 for 2 characters gives 3.
int Resz(const std::string& d, size_t tol, size_t hossz) {
  try {
    return d.size() >= tol + hossz ? std::stoi(d.substr(tol, hossz)) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// With kind 2, `iskVegz` 7 and nine months, "2023.06.15" reaches month 15, which wraps to
// "2024.03.15"; otherwise it gives "2024.06.15".
std::string StartMasodikIdoszak(const std::string& kezd, int32_t jvfajt, int32_t iskVegz) {
  int ev = Resz(kezd, 0, 4), ho = Resz(kezd, 5, 2);
  const int nap = Resz(kezd, 8, 2);
  if (jvfajt == 2 && iskVegz > 6) {
    ho += ea::kStartDiplomasHonapok;
    if (ho > 12) {
      ho -= 12;
      ++ev;
    }
  } else {
    ++ev;
  }
  return Datum(ev, ho, nap);
}

namespace {

// A typed amount, or `alap` when the box was cancelled.
double Megerosites(SzamfejtesKornyezet& k, const std::string& cim, const std::string& szoveg, double alap) {
  const auto v = k.kerdes->Ertekbekeres(cim, szoveg, AltalanosSzam(alap));
  return v ? SzamErtek(*v) : alap;
}

class StartAlap {
 public:
  explicit StartAlap(SzamfejtesKornyezet& k) : k_(k), r_(k.eredmeny), jv_(k.jogviszony) {}

  void Fut() {
    // Cleared before the early returns, so a refused or expired card leaves zeros and not an
    // earlier run's bases.
    r_.ST1alap = r_.ST2alap = r_.RehabKedvAlap = 0;
    const int ev = Resz(AdatEv, 0, 4);
    const std::string hoKezd = Datum(ev, k_.honap, 1);
    const std::string hoVege = Datum(ev, k_.honap, HoNapszam(ev, k_.honap));
    // A kind 6 card without an end counts as running to the month's end. `jv_` is a reference, so
    // the date stays in `k.jogviszony` for the steps that follow.
    if (jv_.jvfajt == 6 && DatumUres(jv_.spvege)) jv_.spvege = hoVege;
    if (DatumUres(jv_.spkezd) || DatumUres(jv_.spvege)) {
      k_.kerdes->Uzenet("HIBA! Nincs megadva a start dátum! Nem tudok számfejteni!");
      return;
    }
    // Only year and month are compared: a card that ended in an earlier month gives nothing, one
    // that ends during this month goes on.
    if (jv_.spvege.substr(0, 7) < hoKezd.substr(0, 7)) return;

    const auto& n = k_.munkaido.napszamlalo;
    C_ = n[szamlalo::NaptariNap];
    Nc_ = n[szamlalo::KiesoNap];
    // `Ms_` to `Me_` is the part of the month covered by the employment; the card's dates are
    // compared with it, not with the whole month.
    Ms_ = !DatumUres(jv_.belep) && jv_.belep >= hoKezd ? jv_.belep : hoKezd;
    Me_ = !DatumUres(jv_.kilep) && jv_.kilep <= hoVege ? jv_.kilep : hoVege;

    const bool masfelszeres = jv_.jvfajt == 1 || jv_.jvfajt == 5;
    const double plafon = R(MinimalBer * (masfelszeres ? ea::kStartMasfelszeres : ea::kStartKetszeres));
    p_ = plafon;
    P_ = std::min(plafon, r_.TBalap);
    // The days off the card's month lower its ceiling; the part month's taxable base is already
    // lowered by them, so it only caps the result and is never prorated a second time.
    if ((Nc_ != 0 || jv_.SpecAlapBekeres == 1) && C_ != 0) {
      // A ceiling of 400000 in a 30-day month with 6 days off becomes 320000. With
      // `SpecAlapBekeres` and no days off the factor is 1 and only the question remains.
      p_ = K0(p_ / C_ * (C_ - Nc_));
      const std::string kartya = jv_.jvfajt == 6 ? "REHAB" : "START";
      const auto v = k_.kerdes->Ertekbekeres("Havi " + kartya + " alap",
                                             kartya + " alap megerősítése (" + AltalanosSzam(C_ - Nc_) + " napra)",
                                             AltalanosSzam(p_));
      if (v) p_ = SzamErtek(*v);
      P_ = std::min(P_, p_);
    }
    // Applied after the question, so a typed amount cannot lift the base above `TBalap` or the
    // gross.
    p_ = std::min(p_, r_.TBalap);
    p_ = std::min(p_, r_.brutto);

    if (jv_.jvfajt == 6) Rehab();
    else Idoszakok();
  }

 private:
  SzamfejtesKornyezet& k_;
  BJtype& r_;
  JVtype& jv_;
  double C_ = 0, Nc_ = 0, p_ = 0, P_ = 0;
  std::string Ms_, Me_;

  void Idoszakok() {
    const std::string& kezd = jv_.spkezd;
    const std::string& E = jv_.spvege;
    const std::string S2 = StartMasodikIdoszak(kezd, jv_.jvfajt, k_.dolgozo.isk_vegz);
    const std::string S2utan = DatumNovel(S2, 1);
    if (Ms_ >= kezd && Me_ <= S2) {
      r_.ST1alap = p_;
      r_.ST2alap = 0;
    }
    if (S2 != E && Ms_ >= S2utan && Me_ <= E) {
      r_.ST1alap = 0;
      r_.ST2alap = p_;
    }
    if (Ms_ >= kezd && Ms_ <= S2 && Me_ > S2 && Me_ <= E) {
      // With 10 days up to `S2` and 21 after it, 310000 splits into 100000 and 210000. The second
      // proposal is what the confirmed first amount leaves, so correcting the first moves the
      // second.
      const double u = ElteltNapok(Ms_, S2), w = ElteltNapok(S2utan, Me_);
      r_.ST1alap = u + w != 0 ? R(u * p_ / (u + w)) : 0;
      r_.ST1alap = Megerosites(k_, "START 1. időszak", "START-kedv. alap megerősítése", r_.ST1alap);
      r_.ST2alap = Megerosites(k_, "START 2. időszak", "START-kedv. alap megerősítése", p_ - r_.ST1alap);
    }
    // Has to follow the tests above, because a card ending before `Me_` may already have set a
    // base there. This one is prorated from `P_` over the calendar days: 300000 for 10 of 30 days
    // gives 100000. It goes to the second period unless the operator moves it below.
    if (E < Me_) {
      r_.ST1alap = 0;
      const int t = ElteltNapok(Ms_, E);
      double alap = t != 0 && C_ != 0 ? R(t * P_ / C_) : 0;
      alap = std::min(alap, r_.brutto);
      r_.ST2alap = Megerosites(k_, "START időszak",
                               "START-kedv. hóközben lejárt. Kedv. alapja (Kedv.nap:" + std::to_string(t) + "):", alap);
      if (S2 == E && k_.kerdes->IgenNem("Mivel 1 éves időszak van megadva és ezzel megegyezik a lejárati dátum, a "
                                        "kedvezményes összega 10%-osba tartozik?")) {
        r_.ST1alap = r_.ST2alap;
        r_.ST2alap = 0;
      }
    }
    // Comes last so that the typed pair replaces whatever the cases above gave; without an answer
    // their bases stay.
    if (jv_.SpecAlapBekeres == 1 && jv_.jvfajt != 7) {
      if (const auto v = k_.kerdes->SpecAlap(K0(r_.ST1alap), K0(r_.ST2alap))) {
        r_.ST1alap = v->first;
        r_.ST2alap = v->second;
      }
    }
  }

  // The card's days inside the month are what the base is prorated by; a card that started in an
  // earlier year still counts from the first day of the month.
  void Rehab() {
    const std::string& kezd = jv_.spkezd;
    const std::string& vege = jv_.spvege;
    // A `TBalap` that differs from the gross also leads here when the card covers the whole
    // employment; over a full month the factor is then 1 and only the confirmation is added.
    if (kezd > Ms_ || vege < Me_ || r_.TBalap != r_.brutto) {
      if (C_ != 0) {
        const std::string tol = std::max(kezd, Ms_), ig = std::min(vege, Me_);
        // Without a common day the count is 0, never negative. A card covering 20 of 30 days turns
        // 300000 into 200000.
        const int napok = ig >= tol ? ElteltNapok(tol, ig) : 0;
        p_ = K2(napok / C_ * p_);
      }
      p_ = std::min(p_, r_.TBalap);
      p_ = Megerosites(k_, "Megerősítés (" + kezd + "-" + vege + ")", "Rehab kedvezmény alapja", p_);
    }
    r_.RehabKedvAlap = p_;
    r_.ST1alap = r_.ST2alap = 0;
  }
};

}  // namespace

void STARTalapSzamitas(SzamfejtesKornyezet& k) { StartAlap(k).Fut(); }

bool StartKartyaKulcsai(int32_t jvfajt, double& kulcs1, double& kulcs2) {
  kulcs1 = kulcs2 = 0;
  switch (jvfajt) {
    case 1:
    case 2:
    case 3: kulcs1 = ea::kStartKulcsAlap1, kulcs2 = ea::kStartKulcsAlap2; return true;
    case 4: kulcs1 = ea::kStartKulcsExtra1, kulcs2 = ea::kStartKulcsExtra2; return true;
    case 5: kulcs1 = ea::kStartKulcsBonusz1, kulcs2 = ea::kStartKulcsBonusz2; return true;
    case 6: kulcs1 = kulcs2 = ea::kRehabKulcs; return true;
    default: return false;
  }
}

// Lines are valued whether checked or not, and earlier amounts are overwritten. For kind 6 both
// period bases are 0, so these lines come to 0; the REHAB base stays in `RehabKedvAlap`.
void StartKartyasSzamitas(SzamfejtesKornyezet& k) {
  const BJtype& r = k.eredmeny;
  double kulcs1 = 0, kulcs2 = 0;
  if (!StartKartyaKulcsai(k.jogviszony.jvfajt, kulcs1, kulcs2)) return;
  for (JRtype& t : k.tetelek) {
    const bool elso = KodKezdete(t.kod, "4301");
    if (!elso && !KodKezdete(t.kod, "4302")) continue;
    t.sz_alap = elso ? r.ST1alap : r.ST2alap;
    t.szorzo = 1;
    t.sz_ert = K0(t.sz_alap * (elso ? kulcs1 : kulcs2));
  }
}

void FoglEHOszamitas(SzamfejtesKornyezet& k) {
  BJtype& r = k.eredmeny;
  r.UtanaEHOalap = r.UtanaEHO = 0;
  for (size_t i = 0; i < k.tetelek.size(); ++i) {
    JRtype& t = k.tetelek[i];
    // `jelolt` is indexed in step with `tetelek`, so both must have the same length; `Lepesek`
    // sees to that before the steps run.
    if (!k.jelolt[i] || t.noveli || !t.foglalk || t.sz_ert != 0 || !KodKezdete(t.kod, "511")) continue;
    const double b = JogcimAlapSzamitas(k, i);
    t.sz_alap = b;
    // Unit 1 makes `erteke` a percentage: 14 on a base of 200000 gives 28000. With another unit it
    // is already the amount.
    double a = t.egyseg == 1 ? t.erteke / 100 * b : t.erteke;
    // The amount is stored in forints, so a later look at the line does not take it for a rate.
    if (a > 0) t.egyseg = 0;
    else if (t.egyseg == 0) t.erteke = 0;
    // Rounded before it is added, so the total equals the sum of the amounts on the lines.
    a = K0(a);
    t.sz_ert = a;
    r.UtanaEHO += a;
    r.UtanaEHOalap += b;
  }
}

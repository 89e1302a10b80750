#include <cmath>
#include <optional>

#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/HaviAlapminimum.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/worktime/Munkaido.h"

namespace {

double K0(double x) { return Kerekit(0, x); }
double K2(double x) { return Kerekit(2, x); }
double R(double x) { return static_cast<double>(KerekitParosra(x)); }

bool Egyik(int32_t j, std::initializer_list<int32_t> l) {
  for (int32_t x : l)
    if (x == j) return true;
  return false;
}

// The month's figures the formulas use, read once.
struct Ho {
  double D, C, Wd, Lv, Ab, Sk, Ph, Nc, LvH, H;
};
Ho HoAdatai(const SzamfejtesKornyezet& k) {
  const HMIDtype& m = k.munkaido;
  const auto& c = m.napszamlalo;
  Ho h{};
  h.D = m.munkanap;
  h.C = c[szamlalo::NaptariNap];
  h.Wd = c[szamlalo::LedolgNap];
  h.Lv = c[szamlalo::FizSzabNap];
  h.Ab = c[szamlalo::FizTavolletNap];
  h.Sk = c[szamlalo::BetegSzabNap];
  h.Ph = c[szamlalo::FizUnnepNap];
  h.Nc = c[szamlalo::KiesoNap];
  h.H = k.munka.napiora;
  h.LvH = FizSzabOrak(m, h.H);
  return h;
}

std::string KodNev(const JRtype& t) { return Levag(t.kod) + " jogcím, " + Levag(t.nev); }

// A typed number, or nothing when the box was cancelled (the value it would set stays).
std::optional<double> Beker(SzamfejtesKornyezet& k, const std::string& cim, const std::string& szoveg,
                            const std::string& alap) {
  const auto v = k.kerdes->Ertekbekeres(cim, szoveg, alap);
  if (!v) return std::nullopt;
  return SzamErtek(SzamTisztit(*v));
}

class Brutto {
 public:
  explicit Brutto(SzamfejtesKornyezet& k) : k_(k), r_(k.eredmeny), h_(HoAdatai(k)) {}

  void Fut() {
    Elokeszites();
    VanBerHordozo();
    for (size_t i = 0; i < k_.tetelek.size(); ++i) Sor(i);
    for (size_t i = 0; i < k_.tetelek.size(); ++i) {
      JRtype& t = k_.tetelek[i];
      if (k_.jelolt[i] && t.noveli && t.mibol == 7 && t.sz_ert == 0) t.sz_ert = K0(t.erteke);
    }
    Alapminimumok();
    Zaras();
  }

 private:
  SzamfejtesKornyezet& k_;
  BJtype& r_;
  Ho h_;
  bool ablakVolt_ = false;
  double r54_ = 0;
  bool vanBer_ = false;        // some wage line of the calculation carries a wage
  bool uresAlapber_ = false;   // the base-wage line is empty beside it
  size_t padloSor_ = 0;        // the line the minimum wage is offered on

  void Elokeszites() {
    for (double* f : {&r_.brutto, &r_.betegsz, &r_.tappenz, &r_.adoalap, &r_.ktsg_ft, &r_.TBalap, &r_.anyugdd,
                      &r_.aegbiztd, &r_.tavoldij, &r_.EKHOalap, &r_.EKHOtavol})
      *f = 0;
    const JVtype& jv = k_.jogviszony;
    if (jv.j_teny == 2 && jv.j_alap == 0 && jv.jelleg != 6 &&
        ((jv.jelleg != 1 && !EgyeniVallalkozo(jv.jelleg)) || (k_.dolgozo.ny_fajta != 1 && k_.dolgozo.ny_fajta != 2)))
      k_.kerdes->Uzenet("A dolgozó ezen jogviszonyánál 0Ft fizetendő szocho alap van rögzítve. Ezt a Törzsadatok -> "
                        "Dolgozók adatai -> Jogviszony gomb megnyomásakor megjelenő adatlapon tudja beállítani.");
  }

  void TavolletiKer(const JRtype& t) {
    const auto f = k_.kerdes->TavolletiDij(k_, t);
    if (f) r_.tavoldij = *f;
    ablakVolt_ = true;
  }
  void TavolletiCsendben(const JRtype& t) { r_.tavoldij = AlapTavolletiSzamol(k_, t); }

  // The dialog fills the month's divisor and worked days; a cancel leaves them as they were.
  void MunkanapBekeres() {
    if (const auto d = k_.kerdes->Munkanapok(k_)) {
      k_.munkaido.munkanap = d->first;
      k_.munkaido.napszamlalo[szamlalo::LedolgNap] = d->second;
      h_.D = d->first;
      h_.Wd = d->second;
    }
  }

  // Without the month's working days nothing can be prorated; the operator must know why the line
  // carries the whole monthly amount.
  void NincsMunkanap(const JRtype& t) {
    k_.kerdes->Uzenet(Levag(t.kod) + " jogcím: a hónap munkanapjainak száma nulla, az arányosítás nem lehetséges!");
  }

  // A wage line carries a wage when the tables or the operator gave it an amount; the kind's wage
  // table brings a standing empty base-wage line even to those paid on another wage line.
  bool BerHordozo(size_t i) const {
    const JRtype& t = k_.tetelek[i];
    return k_.jelolt[i] && t.noveli && BerSor(t) && (t.erteke != 0 || t.sz_ert != 0);
  }
  void VanBerHordozo() {
    for (size_t i = 0; i < k_.tetelek.size(); ++i)
      if (BerHordozo(i)) vanBer_ = true;
    for (size_t i = 0; i < k_.tetelek.size(); ++i) {
      const JRtype& t = k_.tetelek[i];
      if (k_.jelolt[i] && t.noveli && t.mibol == 0 && KodKezdete(t.kod, "1101") && UresBerSorMellette(t))
        uresAlapber_ = true;
    }
    padloSor_ = UtolsoPadloSor().value_or(k_.tetelek.size());
  }
  // An empty wage line beside the one that pays would ask for a wage the employee does not have,
  // offer the minimum wage on top of the real one and pay the sick leave a second time.
  bool UresBerSorMellette(const JRtype& t) const {
    return vanBer_ && BerSor(t) && t.szamol == 0 && t.erteke == 0 && t.sz_ert == 0;
  }

  void Sor(size_t i) {
    JRtype& t = k_.tetelek[i];
    if ((KodKezdete(t.kod, "1261") || KodKezdete(t.kod, "1262")) &&
        (h_.Nc != 0 || h_.Sk != 0 || k_.munkaido.napszamlalo[szamlalo::TappenzNap] != 0 ||
         k_.munkaido.napszamlalo[szamlalo::FizNelkSzabNap] != 0))
      k_.kerdes->Uzenet("FIGYELEM! Az ágazati bérkompenzáció összegét ellenőrizze és szükség esetén javítsa, mivel "
                        "volt nem figyelembe vehető nap (táppénz, betegszab. vagy egyéb kieső)!");
    if (!k_.jelolt[i] || !t.noveli || t.mibol != 0 || t.sz_ert != 0) return;
    if (UresBerSorMellette(t)) return;
    double m = 1;
    if (t.szkeres) m = k_.kerdes->Szorzo(t.kod + " " + Levag(t.nev), 0).value_or(0);
    t.szorzo = m;
    if (t.szamol != 0) Modszeres(i);
    else if (!Idoaranyos(i)) return;
    Ellenorzesek(i);
    Osszegzes(t);
  }

  void Modszeres(size_t i) {
    JRtype& t = k_.tetelek[i];
    const double m = t.szorzo;
    if (t.szamol == 8) {
      t.sz_alap = JogcimAlapSzamitas(k_, i);
      if (t.ktsgtip == 3 && t.ktsg_ft == 0)
        if (auto v = Beker(k_, Levag(t.kod) + " jogcím", "Kérem a költséget [Ft]", "0")) t.ktsg_ft = K0(*v);
      t.sz_ert = t.sz_alap * m;
    } else if (t.szamol == 14) {
      if (!ablakVolt_) TavolletiKer(t);
      t.sz_alap = r_.tavoldij;
      t.sz_ert = t.egyseg == 1 ? K2(t.sz_alap * m * t.erteke / 100) : K2(t.erteke * m);
    } else {
      t.sz_alap = JogcimAlapSzamitas(k_, i);
      t.sz_ert = t.egyseg != 0 ? K2(t.sz_alap * m * t.erteke / 100) : K2(t.erteke * m);
    }
  }

  bool BerSor(const JRtype& t) const {
    return KodKezdete(t.kod, "1101") || KodKezdete(t.kod, "1201") || KodKezdete(t.kod, "1202") ||
           KodKezdete(t.kod, "1181");
  }

  void ErtekDoboz(JRtype& t) {
    if (t.erteke != 0) return;
    if (auto v = Beker(k_, "Bruttó alap bekérés", KodNev(t), "")) t.erteke = *v;
  }

  // Returns false when the line stopped on a zero divisor.
  bool Idoaranyos(size_t i) {
    JRtype& t = k_.tetelek[i];
    switch (k_.munka.bermod) {
      case 0: return Havi(t);
      case 1: return Oras(t);
      case 2: return Teljesitmeny(t);
      case 3: return k_.config.MKoszto == 1 ? KeretHavi(t) : Keret(t);
      case 4: return OraTeljesitmeny(t);
      default: return true;
    }
  }

  bool Havi(JRtype& t) {
    const int32_t j = k_.jogviszony.jelleg;
    ErtekDoboz(t);
    const double v = t.erteke;
    double& F = r_.tavoldij;
    if (j == 54 && h_.D != 0) r54_ = K2(v / FizetettNapok(k_.honap, k_.munkaido.munkanap));
    if (F == 0 && h_.D != 0 && h_.Wd == 0 && h_.Lv > 0 &&
        k_.kerdes->IgenNem("A dolgozó egész hónapban szabadságon volt. Számolhatok az alapbérével?")) {
      F = K2(v / h_.D);
      ablakVolt_ = true;
    }
    const bool tavollet = h_.Lv + h_.Ab + h_.Sk != 0;
    if (F == 0 && v != 0 && h_.D != 0) {
      if (tavollet && !Egyik(j, {1, 3, 4, 6})) {
        if (j == 7) TavolletiCsendben(t);
        else {
          const auto f = k_.kerdes->TavolletiDij(k_, t);
          if (f) F = *f;
        }
      } else
        TavolletiCsendben(t);
      ablakVolt_ = true;
    }
    if (r54_ == 0 && j == 54)
      if (auto x = Beker(k_, "Fizetett ünnep alap bekérés", KodNev(t), "")) r54_ = *x;
    if (tavollet && !ablakVolt_ && !Egyik(j, {1, 3, 4, 6, 7})) TavolletiKer(t);

    double b = K2(v);
    t.sz_alap = b;
    t.szorzo = 1;
    double a = 0;
    if (h_.D == 0) {
      MunkanapBekeres();
      if (h_.D != 0) a = K2(b / h_.D * h_.Wd);
      else {
        NincsMunkanap(t);
        a = K0(v);
      }
    } else if (!BerSor(t) && !KodKezdete(t.kod, "1141")) {
      t.sz_ert = K2(b / h_.D * h_.Wd);
      return true;
    } else {
      const double Dv = j == 54 ? h_.D + FizetettUnnepek(k_.honap) : h_.D;
      if (EgyeniVallalkozo(j)) a = h_.Nc != 0 ? K0((h_.C - h_.Nc) * v / evesallando::kHaviNapok) : b;
      else if (TarsasVallalkozo(j)) a = h_.Nc != 0 ? R((h_.C - h_.Nc) * v / evesallando::kHaviNapok) : b;
      else if (KodKezdete(t.kod, "1141")) {
        if (r_.EKHOtavol == 0 && tavollet) {
          const double ajanl = K2(b / evesallando::kHaviOraszam * h_.H);
          if (auto x = Beker(k_, "EKHO-s napi távolléti díj (174 órával számolva) ", KodNev(t), AltalanosSzam(ajanl)))
            r_.EKHOtavol = *x;
        }
        a = K0((h_.Lv + h_.Ab) * r_.EKHOtavol) + K0(v / h_.D * h_.Wd) +
            K0(h_.Sk * r_.EKHOtavol * k_.dolgozo.betegszaz / 100);
      } else if (h_.H != 0)
        a = K0(v / Dv * h_.Wd + h_.Ab * F + F * h_.LvH / h_.H);
      else
        a = K0(v / Dv * h_.Wd + (h_.Lv + h_.Ab) * F);
      if (a < 0) a = 0;
    }
    if (BerSor(t)) {
      const double Dv = j == 54 ? h_.D + FizetettUnnepek(k_.honap) : h_.D;
      r_.betegsz = K0(h_.Sk * F * k_.dolgozo.betegszaz / 100);
      r_.ledolgoz = h_.D == 0 ? K0(v) : (EgyeniVallalkozo(j) || TarsasVallalkozo(j)) ? a : K0(v / Dv * h_.Wd);
      a += r_.betegsz;
      if (j == 54 && h_.Ph != 0) a += K2(h_.Ph * r54_);
      if (F == 0 && a != 0 && h_.D != 0) TavolletiKer(t);
    }
    t.sz_ert = a;
    return true;
  }

  // The fee over the reference period without the window, for `orak` month hours.
  void Csendben(const JRtype& t, double orak) {
    if (r_.tavoldij == 0 && t.erteke != 0 && h_.D != 0) r_.tavoldij = TablaAdatFeltoltes(k_, t, orak).TavolletiDij;
  }
  void HaTavollet(const JRtype& t) {
    if (h_.Lv + h_.Ab + h_.Ph + h_.Sk != 0 && !ablakVolt_) TavolletiKer(t);
  }
  double Betegszab() const { return K0(h_.Sk * r_.tavoldij * k_.dolgozo.betegszaz / 100); }

  // Hours of the cells of one kind; a cell without hours counts the daily hours.
  double Orak(int32_t tipus) const {
    double o = 0;
    for (size_t c = 0; c < k_.munkaido.tipus.size(); ++c)
      if (k_.munkaido.nap[c] != 0 && k_.munkaido.tipus[c] == tipus)
        o += k_.munkaido.ora[c] > 0 ? k_.munkaido.ora[c] : h_.H;
    return o;
  }

  // A divisor the rules give no guard for: at zero the line is stopped, its amount stays 0, and
  // the operator is told which figure is missing.
  bool Oszto(double ertek, const JRtype& t, const std::string& mi) {
    if (ertek != 0) return true;
    k_.kerdes->Uzenet(Levag(t.kod) + " jogcím: " + mi + " nulla, a tétel összegét nem tudom kiszámolni!");
    return false;
  }

  void TeljesitmenyCellak(double telj) {
    for (size_t c = 0; c < k_.munkaido.tipus.size(); ++c)
      if (k_.munkaido.nap[c] != 0 && k_.munkaido.tipus[c] == naptipus::Ledolgozott) k_.munkaido.telj[c] = telj;
  }
  void NullaOsztoEgy() {
    if (k_.munkaido.munkanap == 0) k_.munkaido.munkanap = 1;
    h_.D = k_.munkaido.munkanap;
  }

  bool Teljesitmeny(JRtype& t) {
    ErtekDoboz(t);
    const double v = t.erteke;
    Csendben(t, h_.D * h_.H);
    HaTavollet(t);
    t.sz_alap = K2(v);
    const double p = k_.kerdes->Szorzo("Havi telj. százalék", 100).value_or(100);
    t.szorzo = p / 100;
    TeljesitmenyCellak(R(p));
    NullaOsztoEgy();
    double a = K0(p / 100 * v + (h_.Lv + h_.Ab + h_.Ph) * r_.tavoldij);
    if (KodKezdete(t.kod, "1101") || KodKezdete(t.kod, "1141") || KodKezdete(t.kod, "1201") ||
        KodKezdete(t.kod, "1202")) {
      r_.betegsz = Betegszab();
      r_.ledolgoz = K0(p / 100 * v);
      a += r_.betegsz;
      if (r_.tavoldij == 0 && a != 0 && h_.D != 0) TavolletiKer(t);
    }
    t.sz_ert = a;
    return true;
  }

  bool OraTeljesitmeny(JRtype& t) {
    const double v = t.erteke;
    double& F = r_.tavoldij;
    t.sz_alap = K2(v);
    const double m = k_.kerdes->Szorzo("Havi munkaóra bekérés", 1).value_or(1);
    t.szorzo = m;
    Csendben(t, h_.D * h_.H);
    HaTavollet(t);
    const double p = k_.kerdes->Szorzo("Havi telj. százalék", 100).value_or(100);
    TeljesitmenyCellak(K2(p));
    // The performance goes into the relationship's untied record of the month; none is added.
    // Only the performance: the rest of the record as read at the calculation's start may have been
    // changed by a colleague while the questions were asked.
    if (!k_.ujraMunka) MunkaidoTeljesitmenyIras(k_.honap, k_.eredmeny.ssz, k_.eredmeny.jvssz, k_.eredmeny.JVMssz, K2(p));
    NullaOsztoEgy();
    double a = h_.H != 0 ? K0((h_.Ab + h_.Ph) * F + p / 100 * v * m + F * h_.LvH / h_.H)
                         : K0(p / 100 * v * m + (h_.Lv + h_.Ab + h_.Ph) * F);
    if (KodKezdete(t.kod, "1101") || KodKezdete(t.kod, "1201") || KodKezdete(t.kod, "1202")) {
      r_.betegsz = Betegszab();
      r_.ledolgoz = K0(p / 100 * v * m);
      a += r_.betegsz;
    }
    if (F == 0 && v != 0 && h_.D != 0) TavolletiKer(t);
    t.sz_ert = a;
    return true;
  }

  // Working-time frame settled on a monthly divisor: only the base wage is reckoned here, on the
  // confirmed worked hours; other prorated lines are asked for.
  bool KeretHavi(JRtype& t) {
    if (!KodKezdete(t.kod, "1101")) return true;
    const double v = t.erteke;
    double& F = r_.tavoldij;
    t.sz_alap = K2(v);
    t.szorzo = 1;
    const double Mh = (FizetettUnnepek(k_.honap) + h_.D) * h_.H;
    if (!Oszto(Mh, t, "a havi óraszám")) return false;
    const double wk = K2(LedolgozottOrak(k_.munkaido));
    const double w = k_.kerdes->Szorzo("Havi ledolg. óra jóváhagyás", wk).value_or(wk);
    Csendben(t, Mh);
    HaTavollet(t);
    r_.betegsz = Betegszab();
    r_.ledolgoz = K0(v / Mh * w);
    t.sz_ert = K0((h_.Ab + h_.Ph) * F + (r_.ledolgoz + r_.betegsz) + F * h_.LvH / h_.H);
    return true;
  }

  bool Keret(JRtype& t) {
    ErtekDoboz(t);
    const double v = t.erteke;
    Csendben(t, h_.D * h_.H);
    HaTavollet(t);
    const double F = r_.tavoldij;
    const double b = K2(v);
    t.sz_alap = b;
    t.szorzo = 1;
    const double H = h_.H;
    const JVMtype& j = k_.munka;
    double a = 0, led = 0;
    const bool alap = KodKezdete(t.kod, "1101") || KodKezdete(t.kod, "1181");
    if (h_.C == 0) {
      MunkanapBekeres();
      a = h_.D != 0 ? K2(b / h_.D * h_.Wd) : K0(v);
      led = a;
    } else {
      const double WkH = K2(LedolgozottOrak(k_.munkaido));
      const double SkH = K2(Orak(naptipus::BetegSzabadsag));
      const double PhH = Orak(naptipus::FizUnnep);
      const double Fm = j.mkido != 0 ? static_cast<double>(j.mkeret) / j.mkido : 0;
      if (!alap) {
        if (!Oszto(h_.D, t, "a hónap munkanapjainak száma")) return false;
        a = led = K2(b / h_.D * h_.Wd);
        r_.ledolgoz = led;
        t.sz_ert = a;
        return true;
      }
      if (j.mkido > 0 && j.mkeret > 0 && j.mkszam == 1) {
        a = led = K2(b / Fm * WkH);
        if (h_.Lv + h_.Ab > 0) a += H != 0 ? K0(h_.Ab * F + F * h_.LvH / H) : K0((h_.Lv + h_.Ab) * F);
        if (Fm != 0) a += K0(b / Fm * (H * h_.Ph));
        else if (H != 0) a += K0(h_.Ph * (b / H));
      } else if (H != 0 && j.mkido != 0) {
        if (!Oszto(Fm, t, "a munkaidőkeret havi óraszáma")) return false;
        const bool aranyos =
            h_.Nc == 0 || k_.kerdes->IgenNem("Figyelembe vegyem a kieső napokat (arányosítsam)?");
        a = v - (aranyos ? K0(v / h_.C * h_.Nc) : 0) - K0(v / Fm * (h_.LvH + SkH)) + K0(h_.LvH * F / H);
        led = WkH != 0 ? a - K0(v / j.mkeret * (h_.Ab + PhH) * H) - K0(h_.LvH * F / H) : 0;
      } else {
        if (!Oszto(j.mkeret, t, "a munkaidőkeret óraszáma")) return false;
        a = v - K0(v / h_.C * (h_.Sk + h_.Nc));
        led = a - K0(v / j.mkeret * (h_.Ph + h_.Lv + h_.Ab) * H);
      }
      if (a < 0) a = led = 0;
      if (alap) {
        if (r_.tavoldij == 0 && a != 0 && h_.D != 0) TavolletiKer(t);
        const double Fx = r_.tavoldij;
        r_.betegsz = SkH != 0 && H != 0 ? K0(k_.dolgozo.betegszaz * (SkH * Fx / H) / 100) : Betegszab();
        a += r_.betegsz;
      }
    }
    r_.ledolgoz = led;
    t.sz_ert = a;
    return true;
  }

  bool Oras(JRtype& t) {
    const int32_t j = k_.jogviszony.jelleg;
    const double v = t.erteke;
    double& F = r_.tavoldij;
    t.sz_alap = K2(v);
    const double m = k_.kerdes->Szorzo("Havi munkaóra bekérés", 1).value_or(t.szorzo);
    t.szorzo = m;
    Csendben(t, h_.D * h_.H);
    HaTavollet(t);
    double a;
    if (TarsasVallalkozo(j) || EgyeniVallalkozo(j)) a = K0(v * m - v * h_.Nc / evesallando::kHaviNapok);
    else if (h_.H != 0) a = K0((h_.Ab + h_.Ph) * F + v * m + F * h_.LvH / h_.H);
    else a = K0(v * m + (h_.Lv + h_.Ab + h_.Ph) * F);
    if (KodKezdete(t.kod, "1101") || KodKezdete(t.kod, "1201") || KodKezdete(t.kod, "1202")) {
      r_.betegsz = K0(h_.Sk * F * k_.dolgozo.betegszaz / 100);
      r_.ledolgoz = K0(v * m);
      a += r_.betegsz;
    }
    if (F == 0 && v != 0 && h_.D != 0) TavolletiKer(t);
    t.sz_ert = a;
    return true;
  }

  double Minimum() {
    const double F = r_.tavoldij;
    const bool gar = k_.dolgozo.isk_vegz >= 3;
    const JVMtype& j = k_.munka;
    if (k_.jogviszony.jelleg == 54) return 1;
    switch (k_.munka.bermod) {
      case 0:
      case 2: {
        if (h_.C == 0 || h_.D == 0) return 0;
        double napok = h_.Wd + h_.Lv + h_.Ab + (k_.munka.bermod == 2 ? h_.Ph : 0);
        return K0((gar ? GarantaltBer : MinimalBer) / h_.D * h_.H / evesallando::kTeljesNapiOra * napok) +
               K0(F * evesallando::kBetegszabMinimumArany * h_.Sk);
      }
      case 1: return k_.munka.hetiora * 4 * (gar ? GarantaltBerOra : MinimalBerOra);
      case 3: {
        const double orak = (j.mkido < 1 ? j.mkeret : K2(static_cast<double>(j.mkeret) / j.mkido)) -
                            (1 - k_.dolgozo.betegszaz / 100) * h_.Sk * h_.H;
        return orak * (gar ? GarantaltBerOra : MinimalBerOra);
      }
      default: return 0;
    }
  }

  // The lines the minimum wage is held against: the base wage, or with the base-wage line empty the
  // wage actually paid on the other wage lines.
  bool PadloSor(size_t i) const {
    const JRtype& t = k_.tetelek[i];
    return k_.jelolt[i] && t.noveli && t.mibol == 0 && (KodKezdete(t.kod, "1101") || (uresAlapber_ && BerSor(t))) &&
           !UresBerSorMellette(t);
  }
  // The floor is offered on the last of them that is reckoned here, when the others already hold
  // their amounts: a wage split over several lines is one wage, raised once by what it lacks.
  std::optional<size_t> UtolsoPadloSor() const {
    std::optional<size_t> u;
    for (size_t i = 0; i < k_.tetelek.size(); ++i)
      if (PadloSor(i) && k_.tetelek[i].sz_ert == 0) u = i;
    return u;
  }

  void Ellenorzesek(size_t i) {
    JRtype& t = k_.tetelek[i];
    double& a = t.sz_ert;
    if (PadloSor(i)) {
      t.jovkieg = 0;
      if (i == padloSor_) {
        double fizetett = 0;
        bool korrekcio = false;
        for (size_t j = 0; j < k_.tetelek.size(); ++j)
          if (PadloSor(j)) {
            fizetett += k_.tetelek[j].sz_ert;
            korrekcio = korrekcio || k_.tetelek[j].sz_ert < 0 || k_.tetelek[j].erteke < 0;
          }
        const double also = Minimum();
        // A wage below nothing corrects one already paid: raising it to the floor would pay the
        // month's wage a second time. The raise is the clerk's choice: Enter keeps the wage typed.
        if (!korrekcio && fizetett >= 0 && also > fizetett) {
          const double emelt = a + also - fizetett;
          if (k_.kerdes->IgenNemAlapNem(
                  "Mivel a bér nem éri el a minimálbért/gar.bérminimumot, megemeljem erre az összegre?\n" +
                  SzamTagol(0, '\'', emelt) + " Ft")) {
            t.jovkieg = emelt - a;
            a = emelt;
          }
        }
      }
    }
    if (KodKezdete(t.kod, "16") && a != 0) a = OtreKerekit(k_, a);
    if (a == 0) {
      if (auto x = Beker(k_, "Érték bekérés", KodNev(t), "")) {
        a = *x;
        if (t.szkeres && t.szorzo == 0 && a != 0) t.szorzo = 1;
      }
    }
    if (KodKezdete(t.kod, "125") && !KodKezdete(t.kod, "1251") && t.ktsgtip != 3) {
      if (t.ktsg_sz == 0) {
        t.ktsg_sz = evesallando::kAlapKoltsegSzazalek;
        k_.kerdes->Uzenet("Mivel nem tételes költség elszámolás van beállítva 10% költséghányadra kell állítani a \"" +
                          t.kod + "\" jogcímet!");
      }
      t.ktsg_ft = R(t.ktsg_sz * a / 100);
    }
    if (KodKezdete(t.kod, "1251") && t.ktsgtip != 3) t.ktsg_ft = R(t.ktsg_sz * a / 100);
    if (KodKezdete(t.kod, "125") && std::fabs(a * evesallando::kKoltsegHatar) < std::fabs(t.ktsg_ft)) {
      t.ktsg_ft = K0(a * evesallando::kKoltsegHatar);
      k_.kerdes->Uzenet("50%-nál több költség nem számolható el a jogcímre! Kérem állítsa be a bértáblában is!");
    }
    if ((t.ktsgtip == 2 || t.ktsgtip == 3) && t.ktsg_ft == 0 && a != 0)
      if (auto x = Beker(k_, "Tételes költség bekérés", KodNev(t), "")) t.ktsg_ft = *x;
  }

  void Osszegzes(JRtype& t) {
    const double a = t.sz_ert;
    const double c = t.ktsg_ft;
    const bool kifiz = KodKezdete(t.kod, "195");
    (kifiz ? r_.kifizj : r_.brutto) += K0(a);
    const bool eva = k_.dolgozo.adoszam.size() >= 10 && k_.dolgozo.adoszam[9] == '3' && EgyeniVallalkozo(k_.jogviszony.jelleg);
    if (eva) k_.kerdes->Uzenet("EVÁ-s egyéni vállalkozó. Nem számolok SZJA alapot!");
    else if (kifiz) r_.kifizal += K0(a);
    else if (KodKezdete(t.kod, "125")) {
      r_.adoalap += K0(a - c);
      t.SZJAalp = 100;
    } else {
      r_.adoalap += K0(t.SZJAalp / 100 * (a - c));
      if (t.SZJAalp != 100 && c != 0)
        k_.kerdes->Uzenet(t.kod + " jogcím esetében nem 100 az adóalap és költség is van beállítva! Biztosan jó ez így?");
    }
    r_.ktsg_ft += K0(c);
    const bool levon = t.ktsg_alapokbol_is == 1 && c != 0;
    r_.TBalap += K0(t.TBalap / 100 * a) - (levon ? c : 0);
    r_.anyugdd += K0(t.NYJalap / 100 * a) - (levon ? c : 0);
    r_.aegbiztd += K0(t.EGBalap / 100 * a) - (levon ? c : 0);
    if (KodKezdete(t.kod, "114")) r_.EKHOalap += a;
    if (Kod16014Vizsgalat(t.kod)) r_.tappenz += a;
    if (Kod16011Vizsgalat(t.kod)) r_.csaltam += a;
    if (t.jovtip == 0 && !kifiz) r_.rendszeres += a - c;
    else r_.nem_rendsz += a - c;
  }

  void Alapminimumok() {
    const JVtype& jv = k_.jogviszony;
    if (!AlapminimumAla(jv.jelleg)) return;
    if (r_.modszer != 0) {
      // An individual calculation's bases are the month's too, but the floor and its questions are
      // the normal calculation's: it claims none and takes what the month leaves of its own bases.
      AlapminimumIgeny igeny;
      igeny.van = true;
      igeny.sajat = TaroltAlapok(r_);
      k_.alapminimumMasok = AlapminimumHonapja(k_.honap, jv.ssz, jv.jvssz, r_.hanyadik);
      const JarulekAlapok resz = Resz(*k_.alapminimumMasok, igeny);
      r_.anyugdd = resz[0];
      r_.aegbiztd = resz[1];
      r_.TBalap = resz[2];
      AlapminimumIgenyIras(r_, igeny);
      return;
    }
    double s = MinimalBer;
    if (jv.j_teny == 1) s = GarantaltBer;
    else if (1.5 * GarantaltBer > r_.aegbiztd && (k_.dolgozo.isk_vegz >= 4 || k_.munka.vegzIgeny > 1) &&
             k_.kerdes->IgenNem("Nem állított be garantált bérminimumot járulékalapnak, de a dolgozó iskolai "
                                "végzettsége középfokú vagy afeletti. Számoljak a garantált bérminimummal?"))
      s = GarantaltBer;
    if (jv.j_teny == 2) s = jv.j_alap;
    if (r_.brutto == 0 && k_.kerdes->IgenNem("A vállalkozó/tag nem vesz ki jövedelmet. Számoljam a beállított "
                                             "szocho.alapnak megfelelő szerintt?"))
      r_.aegbiztd = r_.anyugdd = r_.TBalap = jv.j_alap;
    // The month decides: this calculation's share of the month's bases, the floor counted once
    // over the month's calculations.
    AlapminimumIgeny igeny;
    igeny.van = true;
    igeny.sajat = TaroltAlapok(r_);
    igeny.ber = K0(s);
    if (h_.Nc != 0) igeny.biztositottNapok = static_cast<int>(h_.C - h_.Nc);
    igeny.munkaidovel = k_.vanMunkaido;
    k_.alapminimumMasok = AlapminimumHonapja(k_.honap, jv.ssz, jv.jvssz, r_.hanyadik);
    const HaviAlapminimumMasok& masok = *k_.alapminimumMasok;
    JarulekAlapok resz = Resz(masok, igeny);
    static constexpr const char* kNevek[] = {"nyugdíjbizt.", "egbizt.", "szoc.hozzájár."};
    bool elutasitott = false;
    for (size_t b = 0; b < 3; ++b) {
      if (resz[b] <= igeny.sajat[b] || r_.brutto == 0) continue;
      // Where another calculation's floor holds the month up, a "no" would leave the share as it
      // is: the clerk is not asked what the answer cannot change.
      AlapminimumIgeny elutasitva = igeny;
      elutasitva.elutasitva[b] = true;
      if (std::fabs(Resz(masok, elutasitva)[b] - resz[b]) < 0.5) continue;
      HaviAlapminimumMasok honap = masok;
      AlapminimumHozzaadas(honap, Eredmenye(igeny));
      const std::string mi = std::string("A vállalkozó ") + kNevek[b] + " alapja ";
      const std::string kerdes =
          masok.db == 0
              ? mi + "kisebb, mint havi " + SzamTagol(0, '\'', resz[b]) + " Ft. Megemelhetem erre az összegre?"
              : mi + "a hónap többi számfejtésével együtt is kisebb, mint havi " +
                    SzamTagol(0, '\'', HaviAlapminimumAlapok(honap)[b]) + " Ft. Megemelhetem ebben a számfejtésben " +
                    SzamTagol(0, '\'', resz[b]) + " Ft-ra?";
      if (!k_.kerdes->IgenNem(kerdes)) igeny.elutasitva[b] = elutasitott = true;
    }
    if (elutasitott) resz = Resz(masok, igeny);
    r_.anyugdd = resz[0];
    r_.aegbiztd = resz[1];
    r_.TBalap = resz[2];
    AlapminimumIgenyIras(r_, igeny);
  }

  // The calculation's result as the claim leaves it, to count among the month's.
  BJtype Eredmenye(const AlapminimumIgeny& igeny) const {
    BJtype r;
    AlapminimumIgenyIras(r, igeny);
    r.anyugdd = igeny.sajat[0];
    r.aegbiztd = igeny.sajat[1];
    r.TBalap = igeny.sajat[2];
    return r;
  }
  // The month's bases with this calculation among the others, less what the others hold.
  JarulekAlapok Resz(const HaviAlapminimumMasok& masok, const AlapminimumIgeny& igeny) const {
    HaviAlapminimumMasok honap = masok;
    AlapminimumHozzaadas(honap, Eredmenye(igeny));
    JarulekAlapok m = HaviAlapminimumAlapok(honap);
    for (size_t b = 0; b < 3; ++b) m[b] -= masok.tarolt[b];
    return m;
  }

  void Zaras() {
    if (k_.munka.napiora == 0) {
      if (k_.jogviszony.jelleg != 0) k_.munka.napiora = evesallando::kTeljesNapiOra;
      else
        k_.kerdes->Uzenet("Állítsa be a napi óraszámot a jogviszony kiegészítő adataiban, mert így hibás lesz a "
                          "számfejtés!");
    }
    const JVtype& jv = k_.jogviszony;
    if (jv.jelleg == 19 && jv.j_alap != 0 && jv.j_alap != r_.brutto &&
        k_.kerdes->IgenNem("A járulékalapokat állíthatom a betárolt értékre (jogviszony lapon)?"))
      r_.aegbiztd = r_.anyugdd = r_.TBalap = jv.j_alap;
    for (JRtype& t : k_.tetelek)
      if (KodKezdete(t.kod, "93013") && t.sz_ert != 0) {
        t.sz_ert = K0(t.sz_ert);
        r_.brutto -= t.sz_ert;
        r_.egyeble -= t.sz_ert;
      }
  }
};

}  // namespace

double OtreKerekit(SzamfejtesKornyezet& k, double a) {
  const double n = Kerekit(0, a);
  const double d = n - 10 * std::trunc(n / 10);
  double kieg = 0;
  if (d >= 1 && d <= 4) kieg = 5 - d;
  else if (d >= 6 && d <= 9) kieg = 10 - d;
  k.kerdes->Uzenet("A kerekítés előírásai miatt (" + SzamTagol(0, '\'', a) + " Ft) kerekítettem az összeget (" +
                   SzamTagol(0, '\'', n + kieg) + " Ft-ra)!");
  return n + kieg;
}

void BruttoJovedelemSzamitas(SzamfejtesKornyezet& k) {
  if (k.jelolt.size() != k.tetelek.size()) k.jelolt.assign(k.tetelek.size(), true);
  Brutto(k).Fut();
}

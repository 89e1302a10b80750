// The German payslip ("Lohnjournal"): the calculation of the Hungarian payslip with German
// captions and the items under their foreign names. It keeps no line count and never breaks a
// page inside a payslip.
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/payslips/BerlapSorok.h"
#include "payroll/worktime/Munkaido.h"

using namespace berlap;

namespace {

std::string N2(int n) { return JobbraIgazit(std::to_string(n), 2); }

void Felkover(const std::string& s) { Sor(NyomtKod1 + s + NyomtKod2); }
void Osszesen(const std::string& felirat, double x) { Sor(NyomtKod1 + felirat + Osszeg(x) + " Ft" + NyomtKod2); }

std::string NemetHonap(int honap) {
  static const char* const nevek[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  return honap >= 1 && honap <= 12 ? nevek[honap - 1] : " egyedi";
}

class NemetBerlap {
 public:
  explicit NemetBerlap(const BerlapAdatok& a)
      : a_(a), r_(a.eredmeny), m_(a.munka), h_(a.munkaido), cfg_(a.config), tetelek_(IdegenNevek(a, a.tetelek)) {
    const Napok n = NapSzamok(h_);
    cw_ = n.ledolg;
    cl_ = n.szab;
    ca_ = n.tavollet;
    cs_ = n.beteg;
    csp_ = n.tappenz;
    ch_ = n.unnep;
    K_ = r_.szjak - r_.szjakek;
    C_ = JarulekokEsAdok(r_) - K_;
    kifizetes_ = BerlapKifizetese(a_);
    kulon_ = kifizetes_.osszegek.kulon;
  }

  void Nyomtatas() {
    const bool egysz = r_.efjell != 0;
    Fejlec();
    if (!egysz) {
      Munkaido();
      Brutto();
    } else {
      Egyszerusitett();
    }
    AlapModositok();
    Nettohoz();
    BerenKivuli();
    Levonasok();
    if (!egysz) Osszesites();
    Sor();
    Sor("          Ich habe eine kopie der Abrechnung und den fälligen Betrag erhalten:");
    Sor();
    Sor("                                                            ......................");
    Sor();
    Arbeitgeber();
    Vorlaufig();
    Sor(NyomtKod7);
    NyomtatFile.Lapdobas();
  }

 private:
  // The lines with the foreign names of the company's wage-item catalogue, where it has one.
  static std::vector<JRtype> IdegenNevek(const BerlapAdatok& a, std::vector<JRtype> tetelek) {
    std::vector<JRtype> sajat;
    const std::vector<JRtype>& katalogus =
        a.forrasok ? a.forrasok->Jogcimek() : (sajat = ReadAllRecords<JRtype>(Utvonal(kJOGCfajl)));
    for (JRtype& t : tetelek)
      for (const JRtype& k : katalogus)
        if (k.kod == t.kod) {
          if (!Levag(k.idegennev).empty()) t.idegennev = k.idegennev;
          break;
        }
    return tetelek;
  }

  // An item the catalogue gives no foreign name (the shipped catalogue gives none) is named as at
  // home rather than left as a bare code.
  static std::string Nev(const JRtype& t) {
    return BalraIgazitVag(Levag(t.idegennev).empty() ? t.nev : t.idegennev, 50);
  }

  void Fejlec() {
    FejlecIras();
    Sor(std::string(25, ' ') + NyomtKod8 + "Lohnjournal" + NyomtKod9);
    Sor();
    Sor(Kozepre("Abrechnungsperiode des Jahres " + AdatEv + ". " + NemetHonap(a_.honap), 80));
    Sor(NyomtKod6);
    Sor(kMargo + NyomtKod1 + Mezo(DolgozoNev(), 58) + NyomtKod2 + " FEOR WAGON: " + Mezo(m_.FEOR, 8));
    Sor("          Berufsbezeichung: " + Mezo(m_.munkakor, 30) + NyomtKod2 + " USt.-Id.-Nr.:   " + a_.dolgozo.adoazon);
  }

  void Munkaido() {
    if (!(r_.modszer == 0 || (h_.munkanap != 0 && cw_ != 0))) return;
    namespace sz = szamlalo;
    auto c = [&](size_t i) { return h_.napszamlalo[i]; };
    std::string dij;
    if (cw_ != 0 && cl_ + ch_ + ca_ + cs_ != 0 && r_.tavoldij != 0)
      dij = "                Abwesenheit Gebühr: " + Rovid(r_.tavoldij) + " Ft";
    const SzabadsagAdatok szab = Szabadsag(a_);
    Felkover("          Arbeitszeit-Daten");
    Sor("          Kalender Tage    : " + N2(c(sz::NaptariNap)) + "     Arbeitstage      : " + N2(h_.munkanap) +
        "      Ruhetage          : " + N2(c(sz::PihenoNap)));
    Sor("          Gearbeitete Tage : " + N2(cw_) + "     Bezahlte Ruhetage: " + N2(cl_) +
        "     Unbezahlte Ruhetage: " + N2(c(sz::FizNelkSzabNap)));
    Sor("          Bezahlte Tage in Absentia: " + N2(ca_) +
        "      Unbezahlte Tage in der Abwesenheiten: " + N2(c(sz::FizNelkTavolletNap)));
    Sor("          Bezahlte Feiertage       : " + N2(ch_) + "                         Krankheitsurlaub : " + N2(cs_));
    Sor("          Tagen für Krankengeld    : " + N2(csp_) + dij);
    const int egyeb = c(sz::KiesoNap) - c(sz::FizNelkSzabNap) - csp_;
    if (egyeb != 0) Sor("          Egyéb kieső nap " + N2(egyeb));
    Sor(kMargo + NyomtKod3 + NyomtKod1 + "Verwendung des urlaubtages :" + NyomtKod2 + NyomtKod4 + NyomtKod6 +
        " Urlaubstage im Jahr: " + N2(szab.evesNap) + " Ausgestellte Urlaubstage: " +
        N2(szab.kivettNap - szab.korabbanKivett));
  }

  void Brutto() {
    Sor();
    Felkover("          Details des Bruttoeinkommens");
    Vonal();
    const int tavol = cl_ + ca_ + ch_ + cs_ + csp_;
    const double F = r_.tavoldij;
    for (const JRtype& t : tetelek_) {
      std::string ledolgMegj, megj;
      if (m_.bermod == 2) {
        ledolgMegj = TeljesitmenyMegjegyzes(t, r_.ledolgoz);
      } else {
        megj = SzorzoMegjegyzes(t);
      }
      if (t.sz_ert == 0 || t.mibol != 0 || !t.noveli || Kezdet(t, {"81", "82", "85", "86"})) continue;
      TetelSor(t, Nev(t), '+', t.sz_ert, megj);
      if (KodKezdete(t.kod, "1181") || (KodKezdete(t.kod, "1101") && cw_ != h_.munkanap)) {
        const int bm = m_.bermod;
        if (bm == 0 || bm == 1 || bm == 2) {
          if (tavol != 0) {
            if (bm == 1)
              Sor("                  - Davon nach Arbeitszeiten berechnet                " + Osszeg(r_.ledolgoz) + " Ft");
            else
              Sor("                  - Davon nach Arbeitszeiten berechnet                " + Szam(r_.ledolgoz, 9, 0) +
                  ".00 Ft " + ledolgMegj);
          }
          if (cl_ != 0) Sor("                  - Nach Urlaubstagen berechnet                       " + Osszeg(cl_ * F) + " Ft");
          if (ch_ != 0) Sor("                  - Feier der Gezahlten Löhne                         " + Osszeg(ch_ * F) + " Ft");
          if (ca_ != 0) Sor("                  - für bezahlte Abwesenheit                          " + Osszeg(ca_ * F) + " Ft");
        }
      }
      if (Kezdet(t, {"1101", "1181", "1201", "1202"}) && r_.betegsz != 0)
        Sor("                  - davon für bezahlte Krankheitstage ausgezahlt      " + Osszeg(r_.betegsz) + " Ft");
    }
    Vonal();
    Osszesen("          Total Bruttogehalt:                                        +", r_.brutto + r_.kifizj);
    Sor();
  }

  void Egyszerusitett() {
    Vonal();
    Osszesen("          Unter Vereinfachte Beschäftigung ausgezahlt:               +", r_.kifizj);
    const std::string ho = NullaFeltolt(std::to_string(a_.honap), 2);
    Sor("          Dauer der Beschäftigung:   " + AdatEv + "." + ho + "." + r_.efkezd + " - " + AdatEv + "." + ho + "." +
        r_.efvege);
    Vonal();
  }

  void AlapModositok() {
    if (!VanTetel(tetelek_, {"86"})) return;
    Felkover("          Artikel weiche ändern die Steuern und dia Sozialabgaben");
    Vonal();
    double osszeg = 0;
    for (const JRtype& t : tetelek_) {
      if (t.sz_ert == 0 || !KodKezdete(t.kod, "86") || !t.noveli) continue;
      TetelSor(t, Nev(t), '+', t.sz_ert, SzorzoMegjegyzes(t), "      ");
      osszeg += t.sz_ert;
    }
    Vonal();
    Osszesen("          Total :                                                    +", osszeg);
    Sor();
  }

  void Nettohoz() {
    if (r_.nettohoz == 0) return;
    Felkover("          Zum Netto gerchnete Artikel");
    Vonal();
    for (const JRtype& t : tetelek_) {
      if (t.sz_ert == 0 || t.mibol != 1 || !t.noveli || Kezdet(t, {"81", "82", "85"})) continue;
      TetelSor(t, Nev(t), '+', t.sz_ert, SzorzoMegjegyzes(t));
    }
    Vonal();
    Osszesen("          Total:                                                     +", r_.nettohoz);
    Sor();
  }

  void BerenKivuli() {
    if (!VanTetel(tetelek_, {"2203", "3201", "85"})) return;
    Felkover("          Nebenleistungen");
    Vonal();
    double osszeg = 0;
    for (const JRtype& t : tetelek_) {
      if (t.sz_ert == 0 || !Kezdet(t, {"2203", "3201", "85"})) continue;
      TetelSor(t, Nev(t), '+', t.sz_ert, SzorzoMegjegyzes(t));
      osszeg += t.sz_ert;
      if (Kezdet(t, {"85041", "85051"})) fizetettCafeteria_ += t.sz_ert;
    }
    Vonal();
    Osszesen("          Total:                                                     +", osszeg);
    Sor();
  }

  void Levonasok() {
    const bool egysz = r_.efjell != 0;
    if (!egysz) {
      Felkover("          Informationen über Abzüge");
      Vonal();
      for (const JRtype& t : tetelek_) {
        if (t.sz_ert == 0 || t.noveli || t.foglalk || t.mibol == 1 || !(t.mibol < 4 || t.mibol == 11)) continue;
        // The pension contribution (11) is deducted like the other contributions.
        const char elojel = t.mibol == 2 ? '+' : (t.mibol == 3 ? ' ' : '-');
        TetelSor(t, Nev(t), elojel, t.sz_ert, SzorzoMegjegyzes(t));
      }
    }
    for (const LetiltasSor& s : BerlapLetiltasok(a_)) LetiltasNyomtatas(s);
    if (egysz) return;
    for (const JRtype& t : tetelek_) {
      if (t.sz_ert == 0 || t.noveli || t.foglalk || t.mibol != 1) continue;
      TetelSor(t, Nev(t), '-', t.sz_ert, SzorzoMegjegyzes(t));
    }
    // The same amounts as on the Hungarian payslip of the calculation: what is paid apart from
    // the wage, and the transfers.
    if (kulon_ != 0)
      Sor(Mezo("            * Separat abgerechneter oder ausgezahlter Betrag", 69) + "-" + Osszeg(kulon_) + " Ft");
    for (const BankiUtalas& u : kifizetes_.utalasok)
      Sor(Mezo("            Referenz auf ein Bankkonto (" + JobbLevag(u.szla) + ")", 67) + "  -" + Osszeg(u.osszeg) + " Ft");
    S_ = kifizetes_.osszegek.bank + kulon_;
    Vonal();
    Osszesen("          Total Abzüge:                                              -", C_ + K_ + r_.egyeble + S_);
    Sor();
  }

  void Osszesites() {
    const double brutto = r_.brutto + r_.kifizj;
    Osszesen("          Total Bruttoertrag :                                       +", brutto);
    const double nettohoz = r_.nettohoz + fizetettCafeteria_;
    if (cfg_.netto) {
      Osszesen("          Total Abzüge:                                     -", C_ + K_);
      Sor("          - ebből összevont SZJA:   " + SzamFormaz(10, 2, r_.szjam - r_.szjakem) + " kifizetői SZJA: " +
          SzamFormaz(10, 2, K_));
      Osszesen("          Netto:                                            -", r_.nettohoz + brutto - C_ - K_);
      if (r_.egyeble != 0) Osszesen("          Egyéb levonás összesen:                           -", r_.egyeble);
      if (nettohoz != 0) Osszesen("          Zum Netto gerechnete Artikel:                     +", nettohoz);
    } else {
      if (nettohoz != 0) Osszesen("          Zum Netto gerechnete Artikel:                              +", nettohoz);
      Osszesen("          Total Abzüge:                                              -", C_ + K_ + r_.egyeble + S_);
      Sor("          - Davon kombinierte Einkommensteuer für Steuerzahler  " + Szam(r_.szjam - r_.szjakem, 10, 2));
      Sor("          - Davon kombinierte Einkommensteuer für Zahler        " + Szam(K_, 10, 2));
    }
    Vonal();
    if (fizetettCafeteria_ != 0)
      Osszesen("          Zum Netto gerechnete Cafeteria Zahlungen:                  +", fizetettCafeteria_);
    Osszesen("          Total netto :                                               ", kifizetes_.osszegek.keszpenz);
  }

  void Arbeitgeber() {
    double T = 0;
    Felkover("          Nach der Arbeit für die Verpflichtung des Arbeitgebers zur Zahlung");
    Vonal();
    if (r_.efjell == 0) {
      for (const JRtype& t : tetelek_) {
        if (t.sz_ert == 0 || !t.foglalk || t.noveli || Kezdet(t, {"85", "2203", "3201"})) continue;
        // Allowances on the social contribution tax lower what the employer pays.
        const double x = KodKezdete(t.kod, "44") ? -t.sz_ert : t.sz_ert;
        TetelSor(t, Nev(t), ' ', x, SzorzoMegjegyzes(t));
        T += x;
      }
      auto egyeb = [&](const std::string& felirat, double x) {
        Sor(std::string(19, ' ') + Mezo(felirat, 50) + " " + Osszeg(x) + " Ft");
        T += x;
      };
      if (cfg_.cafszja) {
        if (r_.CafjSZJA != 0) egyeb("PIT von Cafeteria Elemente", r_.CafjSZJA);
        if (r_.CafjEHO10 + r_.CafjEHO27 != 0) egyeb("Gesundheits-Beträge von Cafeteria Elemente", r_.CafjEHO10 + r_.CafjEHO27);
      }
      if (cfg_.szakkny && r_.Szakk != 0) egyeb("Berufsausbildung Beitrag", r_.Szakk);
    } else {
      Osszesen("          Vereinfachte Beschäftigung Abgaben                         +", r_.kozteher);
      T = r_.kozteher;
    }
    Vonal();
    Sor(NyomtKod1 + kMargo + NyomtKod3 + "Nach dem Arbeitsnehmer mit der Verpflichtung zur Zahlung für insgesamt: " +
        NyomtKod6 + "    " + Osszeg(T) + " Ft" + NyomtKod2);
    Sor();
  }

  void Vorlaufig() {
    if (r_.efjell != 0) return;
    if (r_.csalkedv != 0) {
      Felkover("          Vorläufige Daten");
      Sor("          Die Bemessungsgrundlage Berechnung der Familienbeihilfe :        " + Osszeg10(r_.csalkedv));
      Sor("          Die Basis tatsächlich voraus Steuerberechnung :                  " + Osszeg10(r_.adoalap - r_.csalkedv));
    }
    Sor("          Genutzte insgesamt Steuerleichterungen :                         " + Osszeg10(r_.szjakem + r_.szjakek));
  }

  const BerlapAdatok& a_;
  const BJtype& r_;
  const JVMtype& m_;
  const HMIDtype& h_;
  const CONFIGtype& cfg_;
  const std::vector<JRtype> tetelek_;
  int cw_ = 0, cl_ = 0, ca_ = 0, cs_ = 0, csp_ = 0, ch_ = 0;
  double C_ = 0, K_ = 0, S_ = 0, kulon_ = 0, fizetettCafeteria_ = 0;
  BerlapKifizetes kifizetes_;
};

}  // namespace

void BerszamfejtoLapNormalNemet(const BerlapAdatok& a) {
  Pufferek p(a);
  NemetBerlap(a).Nyomtatas();
}

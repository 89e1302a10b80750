// The Hungarian payslip ("Bérszámfejtő lap").
#include <cmath>
#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AlapNaptar.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/results/NFATamogatas.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/payslips/BerlapMunkaido.h"
#include "payroll/payslips/BerlapSorok.h"
#include "payroll/payslips/Zaradek.h"
#include "payroll/worktime/Munkaido.h"

using namespace berlap;

namespace {

// A division whose divisor may be 0 on a month without paid days: such a share is nothing.
double Hanyados(double a, double b) { return b == 0 ? 0 : a / b; }

std::string HoKetJegy(int honap) { return NullaFeltolt(std::to_string(honap), 2); }

// Prints one slip and is then finished: the totals start at zero in the field initialisers and are
// never reset, so a second Nyomtatas call on the same object would double the hours and the
// cafeteria sums. It keeps references into the BerlapAdatok passed in, which therefore has to
// outlive the object.
class MagyarBerlap {
 public:
  explicit MagyarBerlap(const BerlapAdatok& a)
      : a_(a), r_(a.eredmeny), m_(a.munka), h_(a.munkaido), cfg_(a.config), keret_(LapKeret(NYCONFrek)),
        tetelek_(BerlapTetelSorrend(a.tetelek)) {
    // The day counts are taken once here and drive both the choice of blocks and the split of the
    // base wage: worked, leave, paid absence, sick leave, sick pay and public holiday days, in
    // that order.
    const Napok n = NapSzamok(h_);
    cw_ = n.ledolg;
    cl_ = n.szab;
    ca_ = n.tavollet;
    cs_ = n.beteg;
    csp_ = n.tappenz;
    ch_ = n.unnep;
  }

  // The order of calls carries data, not just layout. HonapAdatai comes before ElsoMenet, which
  // may overwrite the worked hours; Brutto, BerenKivuli and Levonasok collect kulonAdozo_,
  // fizetettCafeteria_ and utalasok_ for Osszesites; Osszesites sets fizetendo_, which Atvetel
  // reads to choose its wording.
  void Nyomtatas() {
    HonapAdatai();
    ElsoMenet();
    Fejlec();
    const bool egysz = r_.efjell != 0;
    if (!egysz) {
      Munkaidoresz();
      Brutto();
    } else {
      Egyszerusitett();
    }
    AlapModositok();
    Nettohoz();
    BerenKivuli();
    Levonasok();
    if (!egysz) Osszesites();
    Atvetel();
    Munkaltato();
    Tajekoztato();
    Zaradek();
    Sor(NyomtKod7);
    NyomtatFile.Lapdobas();
  }

 private:
  // --- Page ---

  void Fejlec() {
    sor_ = 0;
    FejlecIras();
    if (a_.betekinto)
      Sor(NyomtKod8 + Kozepre("Bérszámfejtő lap (nem rögzített)", 40) + NyomtKod9);
    else
      Sor(std::string(25, ' ') + NyomtKod8 + "Bérszámfejtő lap" + NyomtKod9);
    Sor();
    // HonapNev is asked only for months 1 to 12; any other period number is printed as an
    // individual ("egyedi") period.
    const std::string ho = a_.honap >= 1 && a_.honap <= 12 ? HonapNev(a_.honap) : " egyedi";
    Sor(Kozepre("Számfejtési időszak: " + AdatEv + ". " + ho, 80));
    Sor(NyomtKod6);
    Sor(kMargo + NyomtKod1 + Mezo(DolgozoNev(), 40) + NyomtKod2 + " FEOR: " + Mezo(m_.FEOR, 8));
    std::string s = "          Munkakör: " + Mezo(m_.munkakor, 30) + NyomtKod2 + " Adóazonosító: " + a_.dolgozo.adoazon;
    if (!Levag(a_.dolgozo.okt_azon).empty()) s += " Oktatási azonosító: " + Levag(a_.dolgozo.okt_azon);
    Sor(std::move(s));
    // Stands for the six Sor calls above. The optional workplace line and the closing blank line
    // are added after it, so the body starts with sor_ at 7 or 8.
    sor_ = 6;
    if (cfg_.helyNyomt) {
      Sor("          Munkahely megnevezése : " + m_.mhnev);
      ++sor_;
    }
    Sor();
    ++sor_;
  }

  // Fejlec sets sor_ anew, so the count restarts with the new page. The heading of an interrupted
  // block is not repeated here; a caller that wants it prints it again, as MunkaltatoLapCsere
  // does.
  void Lapvege() {
    Sor();
    Sor(NyomtKod1 + Kozepre("Vége az oldalnak. Folytatás a következőn", 80) + NyomtKod2);
    NyomtatFile.Lapdobas();
    Fejlec();
  }

  // The comparison is strict, so a line that brings sor_ exactly to keret_ still belongs to the
  // page. Callers test it after printing and counting a line.
  bool Tele() const { return sor_ > keret_; }

  // --- Figures gathered before printing ---

  void HonapAdatai() {
    // A leave or sick day recorded without hours counts as a full day of m_.napiora hours, while a
    // worked day counts with whatever was recorded. With napiora 8, two leave days of 0 and 6
    // hours give 14 leave hours.
    for (size_t i = 0; i < HMIDtype::kNapok; ++i) {
      const double o = h_.ora[i];
      switch (h_.tipus[i]) {
        case naptipus::Ledolgozott: ledolgOra_ += o; break;
        case naptipus::FizSzabadsag: szabOra_ += o > 0 ? o : m_.napiora; break;
        case naptipus::BetegSzabadsag: betegOra_ += o > 0 ? o : m_.napiora; break;
        default: break;
      }
    }
  }

  // The frame's hours from its first month up to this one, read from the earlier months' files.
  void KeretAdatai() {
    // The sums start from the current month's hours but are kept in locals, so the month's own
    // totals stay as the rest of the slip needs them.
    double ledolg = ledolgOra_, szab = szabOra_, beteg = betegOra_;
    for (int ho = 1; ho < a_.honap && ho <= 12; ++ho) {
      // Months before the frame's first month do not count. With mkkezd 4 and a slip for month 6,
      // months 4 and 5 are read here and month 6 comes from the starting values.
      if (ho < m_.mkkezd) continue;
      const std::vector<HMIDtype> honapi =
          a_.forrasok ? a_.forrasok->Munkaidok(ho, r_.ssz) : ReadAllRecords<HMIDtype>(HMIDutvonal(ho));
      for (const HMIDtype& h : honapi) {
        // The month's records can hold other people and other employments of the same person, so
        // both numbers must match.
        if (h.ssz != r_.ssz || h.jvssz != r_.jvssz) continue;
        for (size_t i = 0; i < HMIDtype::kNapok; ++i) {
          const double o = h.ora[i];
          if (h.tipus[i] == naptipus::Ledolgozott) ledolg += o;
          if (h.tipus[i] == naptipus::FizSzabadsag) szab += o > 0 ? o : m_.napiora;
          if (h.tipus[i] == naptipus::BetegSzabadsag) beteg += o > 0 ? o : m_.napiora;
        }
      }
    }
    // Negative once the frame is used up. A frame of 480 hours with 400 worked, 40 leave and 16
    // sick hours leaves 24; with 450 worked it gives -26, which Munkaidoresz prints as 26 hours of
    // overtime.
    keretMaradek_ = m_.mkeret - ledolg - szab - beteg;
  }

  // Collects what later blocks need before they reach the item that holds it. If several items
  // match 1101 or 1181, the last one supplies the classified wage.
  void ElsoMenet() {
    for (const JRtype& t : tetelek_) {
      if (Kezdet(t, {"1101", "1181"})) {
        besorolas_ = t.erteke;
        // In this pay mode the hours come from the wage item's multiplier and replace the sum from
        // the calendar, which is why HonapAdatai must already have run.
        if (m_.bermod == 1) ledolgOra_ = t.szorzo;
      }
      if (Kezdet(t, {"85042", "8598"})) nettoCafeteria_ += t.sz_ert;
    }
    // The payout is worked out once and kept, so the transfer lines, the separately paid amount
    // and the final payable sum all come from the same result.
    kifizetes_ = BerlapKifizetese(a_);
    kulon_ = kifizetes_.osszegek.kulon;
  }

  // --- Working time ---

  void Munkaidoresz() {
    // Leaving here also drops the working-time frame line at the end of the method, not just the
    // day and hour figures.
    if (!(r_.modszer == 0 || (h_.munkanap != 0 && cw_ != 0))) return;
    std::string dij;
    // The daily absence fee is shown only where it explains something: worked days mixed with
    // leave, absence or sick days, or public holidays that are split out. Otherwise dij stays
    // empty.
    if (r_.tavoldij != 0 && ((cw_ != 0 && cl_ + ca_ + cs_ != 0) || (ch_ != 0 && FizUnnepBontas())))
      dij = TagoltRovid(Kerekit(3, r_.tavoldij));
    const int jelleg = a_.jogviszony.jelleg;
    // These two kinds of employment get insured days in place of the working-time block: 30
    // calendar days with 4 lost days print as 26. The kinds listed in the next condition get
    // neither, except that 19 does get the block when tanmido is set.
    if (jelleg == 1 || jelleg == 7) {
      const int naptari = h_.napszamlalo[szamlalo::NaptariNap], kieso = h_.napszamlalo[szamlalo::KiesoNap];
      Sor(kMargo + "Biztosított napok: " + JobbraIgazit(std::to_string(naptari - kieso), 2) + "    Össz.kieső nap : " +
          JobbraIgazit(std::to_string(kieso), 2));
    } else if (!(jelleg == 4 || jelleg == 18 || jelleg == 50 || jelleg == 51 || jelleg == 55 ||
                 (jelleg == 19 && !cfg_.tanmido))) {
      const SzabadsagAdatok sz = Szabadsag(a_);
      MunkaidoBlokk p;
      p.margo = kMargo;
      p.honap = a_.honap;
      p.munkanap = h_.munkanap;
      p.evesSzabadsag = sz.evesNap;
      p.kivettSzabadsag = sz.kivettNap;
      p.ledolgozottOra = ledolgOra_;
      p.szabadsagOra = szabOra_;
      p.kivettOra = sz.kivettOra;
      p.evesOra = sz.evesOra;
      p.besorolasiBer = besorolas_;
      if (cfg_.midomod == 3) {
        // The calendar's summary row holds 30 characters: a fee whose grouped form would be cut
        // there keeps its plain form.
        p.dijSzoveg = ("Napi távolléti díj: " + dij + " Ft").size() <= 30 ? dij : Rovid(Kerekit(3, r_.tavoldij));
        BerlapNapiKodok(p);
      } else {
        p.dijSzoveg = dij.empty() ? "" : "   Napi távolléti díj: " + dij + " Ft";
        BerlapMunkaidoAdatok(p);
      }
    }
    if (m_.bermod == 3 && !cfg_.mkTaj) {
      KeretAdatai();
      const bool marad = keretMaradek_ > 0;
      Sor(kMargo + "Munkaidő keret : " + JobbraIgazit(std::to_string(m_.mkeret), 4) + " óra / " +
          std::to_string(m_.mkido) + " hó  El.szám kezdet: " + JobbraIgazit(std::to_string(m_.mkkezd), 2) +
          (marad ? ". hó Fennmarad: " : ". hó Túlmunka: ") + Szam(marad ? keretMaradek_ : -keretMaradek_, 3, 0) +
          " óra");
    }
  }

  // --- Gross ---

  std::string TeljesitmenySzazalek() const {
    // Averages over worked days alone, so days off do not pull the percentage down: 100, 110 and
    // 105 on three worked days give 105. A month without worked days gives 0 instead of a division
    // by zero.
    double osszeg = 0;
    int db = 0;
    for (size_t i = 0; i < HMIDtype::kNapok; ++i)
      if (h_.tipus[i] == naptipus::Ledolgozott) {
        osszeg += h_.telj[i];
        ++db;
      }
    return Rovid(db == 0 ? 0 : Kerekit(2, osszeg / db));
  }

  // Works out how much of the base wage was earned on public holidays and stores it in a1101_ or
  // a1141_. Brutto takes that amount off the main line and Bontasok prints it on a line of its
  // own, so this must run before both for the same item.
  void UnnepiMunka(const JRtype& t) {
    if (!Kezdet(t, {"1101", "1141"})) return;
    // Pay mode 3 needs both the length and the hours of the frame, because the hourly rate below
    // divides by them.
    if (!((m_.mkido >= 1 && m_.mkeret > 0) || m_.bermod != 3) || !UnnepnapiMunka(a_.honap, h_)) return;
    const double napok = cw_ + cl_ + ch_ + ca_;
    const double H = UnnepnapiOrak(a_.honap, h_);
    if (KodKezdete(t.kod, "1141")) {
      a1141_ = Hanyados(t.sz_ert, napok);
    } else if (m_.bermod != 3) {
      a1101_ = Hanyados(t.sz_ert, napok);
    } else if (H > 0) {
      // The frame's hours per month give the hourly rate. A frame of 480 hours over 3 months is
      // 160 a month, so a wage of 400000 is 2500 an hour and 8 holiday hours are worth 20000.
      a1101_ = Kerekit(2, Hanyados(t.sz_ert, Hanyados(m_.mkeret, m_.mkido)) * H);
    } else if (m_.napiora != 0) {
      a1101_ = Kerekit(2, H * Hanyados(t.sz_ert, napok) / m_.napiora);
    } else {
      a1101_ = Hanyados(t.sz_ert, napok);
    }
  }

  void Bontas(const std::string& felirat, double x, const std::string& utana = " Ft") {
    Sor(kMargo + felirat + Osszeg(x) + utana);
    ++sor_;
  }

  // Splits the base wage just printed into worked time, leave, holiday, absence and sick leave.
  // The formulas depend on the pay mode, and one share is often taken as the remainder so that
  // rounding does not leave the parts short of the item's amount.
  void Bontasok(const JRtype& t, char elojel, const std::string& ledolgMegj) {
    const int tavol = cl_ + ca_ + ch_ + cs_ + csp_;
    const int tavolUnnepNelkul = cl_ + ca_ + cs_ + csp_;
    // A month worked in full, without absences or holiday work, has nothing to split.
    if (a1101_ == 0 && a1141_ == 0 && cw_ == h_.munkanap && tavol == 0) return;
    const bool bont = FizUnnepBontas();
    const bool ledolgKell = (tavol != 0 && bont) || tavolUnnepNelkul != 0;
    const int bm = m_.bermod;
    const bool orasMod = bm == 1 || bm == 4;
    // For this item the day rate is r_.EKHOtavol instead of the ordinary absence fee, and the
    // holiday work amount shown at the end is a1141_ instead of a1101_.
    const bool ekho = !orasMod && KodKezdete(t.kod, "1141") && t.szamol == 0;
    const double F = r_.tavoldij;
    double ledolg = 0, szab = 0, unnep = 0, tavollet = 0, beteg = 0;
    if (ekho) {
      const double D = r_.EKHOtavol;
      // Sick leave is paid at 70 percent of the day rate: 2 days at 20000 give 28000.
      beteg = Kerekit(0, cs_ * 0.7 * D);
      szab = Kerekit(2, cl_ * D);
      tavollet = Kerekit(2, ca_ * D);
      unnep = bont ? Kerekit(2, Hanyados(t.sz_alap, h_.munkanap) * ch_) : 0;
      ledolg = t.sz_ert - szab - tavollet - unnep - beteg;
    } else if (orasMod) {
      ledolg = r_.ledolgoz;
      // Leave is priced by hours so that part days count in proportion: 20 hours with napiora 8
      // and a daily fee of 16000 give 40000. Without daily hours it falls back to days times the
      // fee.
      szab = m_.napiora != 0 ? Kerekit(2, szabOra_ * F / m_.napiora) : cl_ * F;
      unnep = ch_ * F;
      tavollet = ca_ * F;
      beteg = r_.betegsz;
    } else {
      szab = Kerekit(2, m_.napiora != 0 ? szabOra_ * F / m_.napiora : cl_ * F);
      tavollet = Kerekit(2, ca_ * F);
      beteg = r_.betegsz;
      if (bm == 0 && bont) {
        if (a_.jogviszony.jelleg == 54) {
          unnep = Kerekit(2, ch_ * F);
          ledolg = t.sz_ert - szab - tavollet - unnep - beteg;
        } else {
          unnep = Kerekit(3, ch_ * F);
          // Here r_.ledolgoz is taken to include the holiday pay, so the holiday share is removed
          // from it instead of being computed as a remainder of the whole wage.
          ledolg = r_.ledolgoz - unnep;
        }
      } else if (bm == 0) {
        // When holidays are not split out, unnep stays 0, the holiday pay remains inside the
        // worked share, and the holiday line below is not printed.
        ledolg = t.sz_ert - szab - tavollet - beteg;
      } else if (bm == 2) {
        unnep = Kerekit(2, ch_ * F);
        ledolg = t.sz_ert - szab - tavollet - unnep - beteg;
      } else if (m_.mkszam == 0) {
        unnep = Kerekit(2, ch_ * F);
        ledolg = t.sz_ert - unnep - szab - tavollet - beteg - a1101_;
      } else {
        // The reverse of the branch above: the worked share is known, and the holiday share is
        // whatever remains of the wage.
        ledolg = r_.ledolgoz - a1101_;
        unnep = t.sz_ert - ledolg - szab - tavollet - beteg;
      }
    }
    // Hourly modes print the worked share whenever there was any absence. The other modes drop a
    // share below 1 Ft, unless it was computed with the EKHO rate.
    if (orasMod) {
      if (tavol != 0) Bontas("        - ebből ledolgozott munkaidőre eső                  ", ledolg);
    } else if (ledolgKell && (ekho || ledolg >= 1)) {
      Bontas("        - ebből ledolgozott munkaidőre eső                  ", ledolg, " Ft " + ledolgMegj);
    }
    if (cl_ != 0) Bontas("        - fizetett szabadság alapján                        ", szab);
    if (ch_ != 0 && (orasMod || unnep != 0)) Bontas("        - fizetett ünnepre eső                              ", unnep);
    if (ca_ != 0) Bontas("        - fizetett távollétre eső                           ", tavollet);
    if (cs_ != 0) Bontas("        - betegszabadság alapján fizetett                   ", beteg);
    if (!ekho && t.jovkieg >= 1) Bontas("        - kiegészítés a minimálbérre/gar.bérminimumra       ", t.jovkieg);
    const double unnepiMunka = ekho ? a1141_ : a1101_;
    if (unnepiMunka != 0)
      Bontas(std::string("         Munkaszüneti napon végzett munkáért járó munkabér ") + elojel, unnepiMunka);
  }

  void Brutto() {
    // Munkaidoresz does not touch sor_, so this flat amount is the only count made for its lines
    // and for the heading of this block.
    sor_ += 11;
    Sor();
    Cim("Bruttó jövedelem részletezése");
    Vonal();
    for (const JRtype& t : tetelek_) {
      std::string ledolgMegj, megj;
      UnnepiMunka(t);
      // Collected before the filter below, so an item counts even if it gets no line here.
      // Osszesites moves this sum from the other deductions to what is taken from the gross.
      if (Kezdet(t, {"2016", "2017", "2018"})) kulonAdozo_ += t.sz_ert;
      if (m_.bermod == 2) {
        ledolgMegj = TeljesitmenyMegjegyzes(t, r_.ledolgoz);
      } else if (t.szorzo > 1) {
        if (t.egyseg == 0 && m_.bermod == 4)
          megj = " (" + Rovid(t.szorzo) + " X " + Rovid(t.sz_alap) + "Ft X" + TeljesitmenySzazalek() + "%)";
        else
          megj = SzorzoMegjegyzes(t);
      }
      // Items left out here have their own places: mibol 1 in Nettohoz, 86 in AlapModositok, 85 in
      // BerenKivuli and 93013 in Levonasok. Loosening this filter would print them twice.
      if (t.sz_ert == 0 || t.mibol != 0 || !t.noveli || Kezdet(t, {"81", "82", "85", "86", "93013"})) continue;
      char elojel = '+';
      double x = t.sz_ert;
      std::string kod = Mezo(t.kod, 8) + " ";
      if (KodKezdete(t.kod, "1101")) {
        // The holiday work is taken out because Bontasok lists it separately: 440000 with 20000 of
        // holiday work prints as 420000 here and 20000 below.
        x = t.sz_ert - a1101_;
      } else if (KodKezdete(t.kod, "1141")) {
        x = t.sz_ert - a1141_;
      } else {
        // The sign goes into its own column and the amount is printed as positive, so -5000
        // appears as "-" and 5000.
        if (x < 0) {
          elojel = '-';
          x = -x;
        }
        // One character less of the code makes room for the star, which keeps the name column in
        // place.
        if (Kod1803Vizsgalat(t.kod)) kod = Mezo(t.kod, 7) + "* ";
      }
      Sor(kMargo + kod + Mezo(t.nev, 50) + elojel + Osszeg(x) + " Ft" + megj);
      ++sor_;
      if (Kezdet(t, {"1101", "1181", "1141"})) Bontasok(t, elojel, ledolgMegj);
    }
    Vonal();
    OsszegSor("Bruttó jövedelem összesen:                                 +", r_.brutto + r_.kifizj);
    Sor();
    sor_ += 3;
  }

  void Egyszerusitett() {
    Vonal();
    OsszegSor("Egyszerűsített foglalkoztatás keretében kifizetve:         +", r_.kifizj);
    const std::string ho = HoKetJegy(a_.honap);
    Sor(kMargo + "Foglalkoztatás időtartama: " + AdatEv + "." + ho + "." + r_.efkezd + " - " + AdatEv + "." + ho +
        "." + r_.efvege);
    Vonal();
  }

  // --- Optional blocks ---

  void AlapModositok() {
    if (!VanTetel(tetelek_, {"86"})) return;
    Cim("Adó- és járulékalapot módosító tételek");
    Vonal();
    sor_ += 2;
    double osszeg = 0;
    for (const JRtype& t : tetelek_) {
      if (t.sz_ert == 0 || !KodKezdete(t.kod, "86") || !t.noveli) continue;
      TetelSor(t, t.nev, '+', t.sz_ert, SzorzoMegjegyzes(t), "      ");
      osszeg += t.sz_ert;
      ++sor_;
    }
    Vonal();
    OsszegSor("Összesen :                                                 +", osszeg);
    Sor();
    sor_ += 3;
  }

  void Nettohoz() {
    // The cafeteria items gathered in ElsoMenet are listed by BerenKivuli, so they are left out of
    // this block. If they make up all of r_.nettohoz, the block is not printed at all.
    if (r_.nettohoz - nettoCafeteria_ == 0) return;
    Cim("Nettóhoz adandó tételek");
    Vonal();
    sor_ += 2;
    for (const JRtype& t : tetelek_) {
      if (t.sz_ert == 0 || t.mibol != 1 || !t.noveli || Kezdet(t, {"81", "82", "85"})) continue;
      TetelSor(t, t.nev, '+', t.sz_ert, SzorzoMegjegyzes(t));
      ++sor_;
    }
    Vonal();
    OsszegSor("Nettóhoz adandók összesen:                                 +", r_.nettohoz - nettoCafeteria_);
    Sor();
    sor_ += 3;
  }

  void BerenKivuli() {
    if (!VanTetel(tetelek_, {"2203", "3201", "85"})) return;
    Cim("Béren kívüli juttatások");
    Vonal();
    sor_ += 2;
    double osszeg = 0;
    for (const JRtype& t : tetelek_) {
      if (t.sz_ert == 0 || !Kezdet(t, {"2203", "3201", "85"})) continue;
      TetelSor(t, t.nev, '+', t.sz_ert, SzorzoMegjegyzes(t));
      osszeg += t.sz_ert;
      // These items are also paid out with the net wage, so Osszesites adds them to the net
      // additions and shows them on a separate line.
      if (Kezdet(t, {"85041", "85051"})) fizetettCafeteria_ += t.sz_ert;
      ++sor_;
    }
    Vonal();
    OsszegSor("Összesen :                                                 +", osszeg);
    Sor();
    sor_ += 3;
  }

  // --- Deductions ---

  void Letiltasok() {
    const bool egysz = r_.efjell != 0;
    const std::string vonal = kMargo + KarakterIsmetles(27, 75);
    const auto sorok = BerlapLetiltasok(a_);
    for (size_t i = 0; i < sorok.size(); ++i) {
      // A normal slip lists these rows under the heading Levonasok has already printed. The
      // simplified slip has no such heading, so one is added before the first row, and with no
      // rows nothing is printed.
      if (egysz && i == 0) {
        Cim("Tartási kötelezettségek / Letiltások");
        Sor(vonal);
      }
      const auto& s = sorok[i];
      LetiltasNyomtatas(s);
      ++sor_;
    }
    if (egysz && !sorok.empty()) {
      Sor(vonal);
      OsszegSor("Kifizetendő:" + std::string(48, ' '), r_.kifizj - r_.egyeble);
    }
  }

  void Levonasok() {
    const bool egysz = r_.efjell != 0;
    if (!egysz) {
      Cim("Levonások részletezése");
      Vonal();
      sor_ += 2;
      for (const JRtype& t : tetelek_) {
        // The pension contribution (11) is deducted like the other contributions.
        char elojel = t.mibol == 2 ? '+' : (t.mibol == 3 ? ' ' : '-');
        const bool kod63 = KodKezdete(t.kod, "63");
        if (kod63) elojel = '+';
        if (t.sz_ert == 0) continue;
        // Code 63 gets in whatever its flags are. Otherwise the item must be a deduction borne by
        // the employee; those with mibol 1 wait for the last loop, after the attachments.
        if (!(kod63 || (!t.noveli && !t.foglalk && t.mibol != 1 && (t.mibol < 4 || t.mibol == 11)))) continue;
        TetelSor(t, t.nev, elojel, t.sz_ert, SzorzoMegjegyzes(t));
        ++sor_;
      }
    }
    Letiltasok();
    if (!egysz) {
      for (const JRtype& t : tetelek_) {
        if (!KodKezdete(t.kod, "93013")) continue;
        // The amount is negated because the minus sign is printed separately: a stored -3000
        // appears as "-" and 3000.
        TetelSor(t, t.nev, '-', -t.sz_ert, SzorzoMegjegyzes(t));
        ++sor_;
      }
      for (const JRtype& t : tetelek_) {
        if (t.sz_ert == 0 || t.noveli || t.foglalk || t.mibol != 1) continue;
        TetelSor(t, t.nev, '-', t.sz_ert, SzorzoMegjegyzes(t));
        ++sor_;
      }
    }
    if (kulon_ != 0) {
      OsszegSor("       * Külön elszámolt, vagy kifizetett összeg           -", kulon_);
      ++sor_;
    }
    if (egysz) return;
    for (const BankiUtalas& u : kifizetes_.utalasok) {
      // The bracket closes on the account; a 16-digit one is not padded to the 24-digit width.
      Sor(kMargo + Mezo("         Utalás bankszámlára (" + JobbLevag(u.szla) + ")", 57) + "  -" + Osszeg(u.osszeg) + " Ft");
      ++sor_;
    }
    // Kept for Osszesites, whose deduction total includes the bank transfers in the layout without
    // the net income line.
    utalasok_ = kifizetes_.osszegek.bank;
    Vonal();
    OsszegSor("Levonások összesen:                                        -", NettoLevonasok(r_) + utalasok_ + kulon_);
    Sor();
    sor_ += 3;
  }

  // --- Summary and receipt ---

  void AdoSor(double K) {
    // In the slip's own amount format, like every other figure on it.
    Sor(kMargo + "- ebből összevont SZJA:   " + SzamFormaz(10, 2, r_.szjam - r_.szjakem) + " különadózó SZJA: " +
        SzamFormaz(10, 2, K));
  }

  void Osszesites() {
    const double K = r_.szjak - r_.szjakek;
    // K, the separately taxed income tax, is taken out so that C + K is again the full sum of
    // contributions and taxes while AdoSor can show K by itself.
    const double C = JarulekokEsAdok(r_) - K;
    const double brutto = r_.brutto + r_.kifizj;
    OsszegSor("Bruttó jövedelem összesen:                                 +", brutto);
    ++sor_;
    if (cfg_.netto) {
      OsszegSor("Bruttóból vonandók:                                        -", C + K + kulonAdozo_);
      AdoSor(K);
      // kulonAdozo_ is taken off here and removed from the other deductions below, so it counts
      // once. With gross 500000, C + K 160000, kulonAdozo_ 20000 and r_.egyeble 50000, the net is
      // 320000 and the other deductions are 30000, leaving 290000.
      OsszegSor("Nettó jövedelem:                                            ", brutto - C - K - kulonAdozo_);
      sor_ += 3;
      if (r_.egyeble != 0) {
        OsszegSor("Egyéb levonás összesen:                                    -", r_.egyeble - kulonAdozo_);
        ++sor_;
      }
      if (r_.nettohoz + fizetettCafeteria_ != 0) {
        // This layout has no deduction line for the separately paid amount, so it is taken off the
        // additions instead.
        OsszegSor("Nettóhoz adandó összesen :                                 +", r_.nettohoz + fizetettCafeteria_ - kulon_);
        ++sor_;
      }
    } else {
      if (r_.nettohoz + fizetettCafeteria_ != 0) {
        OsszegSor("Nettóhoz adandó összesen :                                 +", r_.nettohoz + fizetettCafeteria_);
        ++sor_;
      }
      // What is paid apart is taken off here as in the deductions above, so the page adds up.
      OsszegSor("Levonások összesen:                                        -", C + K + r_.egyeble + utalasok_ + kulon_);
      AdoSor(K);
      sor_ += 2;
    }
    Vonal();
    ++sor_;
    if (fizetettCafeteria_ != 0) {
      OsszegSor("Nettóhoz adandó cafeteria kifizetés:                       +", fizetettCafeteria_);
      ++sor_;
    }
    // Taken from the payout computed in ElsoMenet, not added up from the lines printed above.
    fizetendo_ = kifizetes_.osszegek.keszpenz;
    OsszegSor("Nettó kifizetendő összesen:                                 ", fizetendo_);
    ++sor_;
  }

  void Atvetel() {
    Sor();
    Sor(kMargo + (fizetendo_ <= 0 ? "Bérszámfejtés egy példányát átvettem:"
                                  : "Bérszámfejtés egy példányát és kifizetendő összeget átvettem:"));
    Sor();
    Sor(kMargo + "                                                  ......................");
    Sor();
    sor_ += 5;
    // Keeps room for the employer block's heading and first rows. With a limit of 60, a count of
    // 54 starts a new page and 53 does not.
    if (sor_ + 7 > keret_) Lapvege();
  }

  // --- Employer charges ---

  void MunkaltatoFejlec() {
    Cim("Dolgozó után a munkáltató által fizetési kötelezettség");
    Vonal();
    sor_ += 2;
  }

  // Called after each counted row, so a block that runs over the page continues under its own
  // heading.
  void MunkaltatoLapCsere() {
    if (!Tele()) return;
    Lapvege();
    MunkaltatoFejlec();
  }

  void KedvezmenySor(const std::string& kodNev, double x, const std::string& megj) {
    Sor(kMargo + kodNev + " - " + Osszeg(x) + " Ft" + megj);
  }

  // T gathers what the employer pays for the employee, with allowances already taken off; A
  // gathers the allowances alone, for the line showing the contribution actually due. A
  // contribution of 65000 with an allowance of 20000 adds 45000 to T and puts 20000 in A.
  void Munkaltato() {
    MunkaltatoFejlec();
    double T = 0, A = 0;
    if (r_.efjell == 0) {
      for (const JRtype& t : tetelek_) {
        // The excluded codes must not match here: 44, 2121 and 430 have their own branches below,
        // where allowances reduce T instead of adding to it, and the benefit codes were listed in
        // BerenKivuli.
        if (t.sz_ert != 0 && t.foglalk && !t.noveli && !Kezdet(t, {"85", "2203", "3201", "2121", "430", "44"})) {
          TetelSor(t, t.nev, ' ', t.sz_ert, SzorzoMegjegyzes(t));
          ++sor_;
          T += t.sz_ert;
          // Tamogatas prints its own rows as well as returning the amount, so it has to come
          // before the page check that follows.
          if (a_.jogviszony.jelleg == 55 && KodKezdete(t.kod, "3121") && m_.TamNFA == 1) T -= Tamogatas(t);
          MunkaltatoLapCsere();
        } else if (KodKezdete(t.kod, "44") && t.sz_ert != 0) {
          KedvezmenySor(Mezo(t.kod, 8) + " " + Mezo(t.nev, 48), t.sz_ert, SzorzoMegjegyzes(t));
          T -= t.sz_ert;
          A += t.sz_ert;
          ++sor_;
          MunkaltatoLapCsere();
        } else if (KodKezdete(t.kod, "2121")) {
          // The amount comes from r_.szocado and not from the item, so this line is printed even
          // when the item's own value is zero.
          TetelSor(t, t.nev, ' ', r_.szocado, SzorzoMegjegyzes(t));
          T += r_.szocado;
          ++sor_;
          MunkaltatoLapCsere();
          if (r_.RehabKedvAlap > 0) {
            const double rehab = RehabKedvezmeny(r_);
            KedvezmenySor(std::string(9, ' ') + Mezo("- rehabilitációs kártya kedvezménye", 48), rehab, SzorzoMegjegyzes(t));
            T -= rehab;
            A += rehab;
            ++sor_;
            MunkaltatoLapCsere();
          }
        } else if (KodKezdete(t.kod, "430") && t.sz_ert != 0) {
          const std::string nev = a_.jogviszony.jvfajt == 6 ? "Rehabilitációs kártya kedvezménye" : t.nev;
          KedvezmenySor(Mezo(t.kod, 8) + " " + Mezo(nev, 48), t.sz_ert, SzorzoMegjegyzes(t));
          T -= t.sz_ert;
          A += t.sz_ert;
          ++sor_;
          MunkaltatoLapCsere();
        }
      }
      if (cfg_.tenylegesSzocho && A != 0) {
        Vonal();
        Sor(kMargo + std::string(9, ' ') + Mezo("Ténylegesen fizetendő szoc.hozzájárulási adó", 48) + " = " +
            Osszeg(r_.szocado - A) + " Ft");
        sor_ += 2;
      }
      // Printing and adding to T are tied together here, so an extra charge cannot appear on the
      // slip without being in the total.
      auto egyeb = [&](const std::string& felirat, double x) {
        Sor(kMargo + std::string(9, ' ') + Mezo(felirat, 50) + " " + Osszeg(x) + " Ft");
        T += x;
        ++sor_;
      };
      if (cfg_.cafszja) {
        if (r_.CafjSZJA != 0) egyeb("Cafeteria elemek SZJA-ja", r_.CafjSZJA);
        if (r_.CafjEHO10 + r_.CafjEHO27 != 0) egyeb("Cafeteria elemek EHO-ja", r_.CafjEHO10 + r_.CafjEHO27);
      }
      if (cfg_.szakkny && r_.Szakk != 0) egyeb("Szakképzési hozzájárulás", r_.Szakk);
    } else {
      OsszegSor("Egyszerűsített foglalkoztatás közteher                     +", r_.kozteher);
      ++sor_;
      T = r_.kozteher;
    }
    Vonal();
    OsszegSor("Dolgozó után fizetési kötelezettség összesen:               ", T);
    Sor();
    sor_ += 3;
    if (Tele()) Lapvege();
  }

  // The employment fund's support of a social cooperative member's wage: a share falling year
  // by year from the support's start, split at an anniversary inside the month.
  double Tamogatas(const JRtype& t) {
    const JVtype& jv = a_.jogviszony;
    const NFAReszek n = NFATamogatasReszei(t.sz_ert, a_.honap, m_.TamKezd, jv.belep, jv.kilep);
    if (!n.kezdet) return 0;
    std::string nap1, nap2;
    // A month split at the anniversary prints two support rows with their day counts; otherwise
    // one row is printed and the day text stays empty.
    if (n.Megosztott()) {
      nap1 = "(" + std::to_string(n.napok1) + " nap)";
      nap2 = "(" + std::to_string(n.napok2) + " nap)";
    }
    auto sor = [&](double r, const std::string& napok, double x) {
      Sor(kMargo + std::string(9, ' ') + Mezo("Ebből NFA támogatás " + Szam(r * 100, 3, 0) + "% " + napok, 50) + " " +
          Osszeg(x) + " Ft (-)");
      ++sor_;
    };
    sor(n.arany1, nap1, n.resz1);
    if (n.Megosztott()) sor(n.arany2, nap2, n.resz2);
    Sor(kMargo + std::string(9, ' ') + Mezo("Ténylegesen fizetendő", 50) + " " + Osszeg(t.sz_ert - n.Osszesen()) + " Ft");
    ++sor_;
    return n.Osszesen();
  }

  // --- Advisory figures and closing text ---

  void Tajekoztato() {
    if (r_.efjell != 0 || (r_.csalkedv == 0 && r_.csalkedvjar_t == 0 && r_.EHkedv == 0)) return;
    Cim("Tájékoztató adatok");
    ++sor_;
    Sor(kMargo + "Az adóalap számításnál figyelembe vett családi kedvezmény :      " + Osszeg10(r_.csalkedv));
    Sor(kMargo + "Az adóalap számításnál figyelembe vett első házas kedv.   :      " + Osszeg10(r_.EHkedv));
    // The tax base after both allowances: 400000 with a family allowance of 100000 and a
    // first-marriage allowance of 30000 gives 270000.
    Sor(kMargo + "Adóelőleg számításnál ténylegesen figyelembe vett adóalap :      " +
        Osszeg10(r_.adoalap - r_.csalkedv - r_.EHkedv));
    sor_ += 2;
    if (r_.csalkedvjar_t != 0) {
      Sor(kMargo + "Igénybe vett családi járulék kedvezmény :                        " + Osszeg10(r_.csalkedvjar_t));
      ++sor_;
    }
  }

  void Zaradek() {
    // Owns the text when it is built here, so the reference below stays valid while the lines are
    // printed. An empty optional means there is no closing text, and not even the blank line is
    // printed.
    std::optional<std::vector<std::string>> sajat;
    const auto& sorok = a_.forrasok ? a_.forrasok->Zaradek() : (sajat = ZaradekNyomtatashoz());
    if (!sorok) return;
    Sor();
    ++sor_;
    if (Tele()) Lapvege();
    for (const std::string& s : *sorok) {
      Sor(kMargo + s);
      ++sor_;
      if (Tele()) Lapvege();
    }
  }

  const BerlapAdatok& a_;
  const BJtype& r_;
  const JVMtype& m_;
  const HMIDtype& h_;
  const CONFIGtype& cfg_;
  const double keret_;
  const std::vector<std::reference_wrapper<const JRtype>> tetelek_;
  int cw_ = 0, cl_ = 0, ca_ = 0, cs_ = 0, csp_ = 0, ch_ = 0;
  // Lines used on the current page. Sor does not change it, so each block adds its own lines by
  // hand; a new printed line needs a matching increment or the page breaks come late.
  double sor_ = 0;
  double ledolgOra_ = 0, szabOra_ = 0, betegOra_ = 0, keretMaradek_ = 0;
  double besorolas_ = 0, nettoCafeteria_ = 0, kulon_ = 0, kulonAdozo_ = 0, fizetettCafeteria_ = 0;
  double a1101_ = 0, a1141_ = 0;
  double utalasok_ = 0, fizetendo_ = 0;
  BerlapKifizetes kifizetes_;
};

}  // namespace

void BerszamfejtoLapNormal(const BerlapAdatok& a) {
  // A named object, so it lives until the slip has been printed; an unnamed temporary would be
  // destroyed before Nyomtatas starts.
  Pufferek p(a);
  MagyarBerlap(a).Nyomtatas();
}

// What a calculation works out from figures the month moves follows them at every recording and
// deletion: the garnishment with its debt and its beneficiary's share, a line reckoned on the
// net, the health service contribution charged once a month, the 14 % health contribution's
// yearly ceiling, and the clerk told once for each calculation, from its stored figures. Each case
// in both recording orders, each calculation deleted in turn.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>

#include "kit/FaultSweep.h"
#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/SzamfejtesKit.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/calculation/THMIDtorlesForm.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

class HaviUjra : public kit::MarciusUjra {
 protected:
  static void Ures() {
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3),
                                 CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA2015.DTA")})
      std::filesystem::remove(f);
  }

  // A March calculation of `sorok`, made from the month as it stands and recorded; the garnishment
  // box keeps its proposal and a wage below the minimum is kept (the raise's default). A monthly
  // wage below nothing is prorated to none, and the clerk types its amount when asked.
  // `igenNem`: the clerk's answers to the calculation's questions (a yearly maximum's cut).
  void Rogzit(std::vector<JRtype> sorok, int32_t modszer = 0, int honap = 3, std::deque<bool> igenNem = {}) {
    SzamfejtesKornyezet c = alap;
    if (honap != 3) {
      c.honap = honap;
      c.munkaido = EgeszHonap(honap);
    }
    c.kerdes = &kerdes;
    c.eredmeny.modszer = modszer;
    c.tetelek = std::move(sorok);
    c.jelolt.assign(c.tetelek.size(), true);
    kerdes = SzkriptesKerdes{};
    kerdes.igenNem = std::move(igenNem);
    const double ber = c.tetelek.front().erteke;
    if (ber < 0) kerdes.ertekek = {std::to_string(static_cast<long>(ber))};
    SzamfejtesFuttatas(c);
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  }
  // Calculation `hanyadik` of month `ho` closed, as the month's closing leaves it: paid, it keeps
  // what it holds.
  static void Lezar(int32_t hanyadik, int ho = 3) {
    std::vector<BJtype> v = kit::ReadRecords<BJtype>(BERJutvonal(ho));
    for (BJtype& r : v)
      if (r.hanyadik == hanyadik) r.zdatum = "2015.04.05";
    kit::WriteRecords<BJtype>(BERJutvonal(ho), v);
  }
  // The clerk's own amount on line `kod` of calculation `hanyadik`, as the month holds a line
  // given by hand: the step never valued it (a 14 % line keeps its rate), and the result deducts
  // what was given.
  static void Beir(int32_t hanyadik, const std::string& kod, double osszeg, int ho = 3) {
    std::vector<JRtype> sorok = kit::ReadRecords<JRtype>(BERDutvonal(ho));
    double kulonbseg = 0;
    bool eho = false;
    for (JRtype& t : sorok)
      if (t.hanyadik == hanyadik && JobbLevag(t.kod) == kod) {
        kulonbseg = osszeg - t.sz_ert;
        t.sz_ert = osszeg;
        eho = kod.starts_with("511");
        // The window keeps a 14 % amount the clerk gave as given.
        if (eho) {
          t.egyseg = 1;
          t.ehoJel = JRtype::kEhoKezi;
        }
      }
    kit::WriteRecords<JRtype>(BERDutvonal(ho), sorok);
    std::vector<BJtype> v = kit::ReadRecords<BJtype>(BERJutvonal(ho));
    for (BJtype& r : v)
      if (r.hanyadik == hanyadik) (eho ? r.LevontEHO : r.egyeble) += kulonbseg;
    kit::WriteRecords<BJtype>(BERJutvonal(ho), v);
  }
  static Torles Torol(int32_t hanyadik) {
    const Torles t = SzamfejtesTorlese(3, -1, Szamu(hanyadik), false);
    EXPECT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
    return t;
  }
};

// 294,000 (A) and 150,000 (B) with dependants (125,000 of base, 20,000 of tax), a 33 %
// garnishment and a line of 1 % of the net. Contributions 17 %: A 49,980, B 25,500.
//  - The first recorded takes the allowance. A with it: tax 47,040 - 20,000 = 27,040, net
//    216,980, garnishment 33 % = 71,603.4 -> 71,603, the 1 % line 2,169.8 -> 2,170; without it:
//    tax 47,040, net 196,980, garnishment 65,003, line 1,970. B with it: tax 24,000 - 20,000 =
//    4,000, net 120,500, garnishment 39,765, line 1,205; without: tax 24,000, net 100,500,
//    garnishment 33,165, line 1,005.
//  - Deleting the one that took the allowance gives it to the other, whose net, garnishment, line
//    and payable follow; the debt of 500,000 then holds only the remaining deduction, and the
//    beneficiary is sent it. Deleting the other moves nothing.
//  - Two such garnishments (500,000 left of each) share half the net, the first taking its 33 %
//    and the clerk agreeing to lower the second to what is left: A with the allowance, half of
//    216,980 = 108,490: 71,603 + 36,887; B without it, half of 100,500 = 50,250: 33,165 + 17,085.
//    A deleted, B's net 120,500, half 60,250: 39,765 + 20,485 (each held to half alone, the
//    second would keep 17,085 as if typed: 56,850); payable 120,500 - 60,250 - 1,205 = 59,045,
//    before 100,500 - 50,250 - 1,005 = 49,245.
TEST_F(HaviUjra, TheGarnishmentAndALineOnTheNetFollowADeletion) {
  Eltartott();
  struct Eset {
    double ber[2];
    double levontElotte[2], sorElotte[2];
    double levontUtan, sorUtan, fizElotte, fizUtan;
    int letiltasok = 1;
  };
  // A first, then B first; each deletes the first recorded (which took the allowance).
  const Eset esetek[] = {
      {{294000, 150000}, {71603, 33165}, {2170, 1005}, 39765, 1205,
       100500 - 33165 - 1005 /* 66,330 */, 120500 - 39765 - 1205 /* 79,530 */},
      {{150000, 294000}, {39765, 65003}, {1205, 1970}, 71603, 2170,
       196980 - 65003 - 1970 /* 130,007 */, 216980 - 71603 - 2170 /* 143,207 */},
      {{294000, 150000}, {108490, 50250}, {2170, 1005}, 60250, 1205, 49245, 59045, 2},
  };
  for (const Eset& e : esetek) {
    for (int32_t torolt = 1; torolt <= 2; ++torolt) {
      SCOPED_TRACE(std::to_string(e.ber[0]) + " first, deleting " + std::to_string(torolt));
      Ures();
      Letiltas("V-1", 1000000, 500000, e.letiltasok);
      const double tartozas = 500000.0 * e.letiltasok;
      // The clerk agrees to lower a deduction to what half the net leaves.
      Rogzit(Ber(e.ber[0], 1), 0, 3, {true});
      Rogzit(Ber(e.ber[1], 1), 0, 3, {true});
      for (int32_t n = 1; n <= 2; ++n) {
        EXPECT_EQ(Konyvelt(n), e.levontElotte[n - 1]);
        EXPECT_EQ(Sor(n, "9101"), e.sorElotte[n - 1]);
      }
      EXPECT_EQ(Hatra(), tartozas - e.levontElotte[0] - e.levontElotte[1]);
      const int32_t marad = 3 - torolt;
      const BJtype elotte = Szamu(marad);
      const Torles t = Torol(torolt);
      const BJtype m = Szamu(marad);
      if (torolt == 1) {
        EXPECT_EQ(Konyvelt(marad), e.levontUtan);
        EXPECT_EQ(Kedvezmenyezett(marad), e.levontUtan);
        EXPECT_EQ(Sor(marad, "9101"), e.sorUtan);
        EXPECT_EQ(Hatra(), tartozas - e.levontUtan);
        EXPECT_EQ(NettoKifizetendo(elotte), e.fizElotte);
        EXPECT_EQ(NettoKifizetendo(m), e.fizUtan);
        // The deduction the result holds is the books' and the line's: nothing else is deducted.
        EXPECT_EQ(m.egyeble, e.levontUtan + e.sorUtan);
        ASSERT_EQ(t.ujraertekelve.size(), 1u);
        const double adoElotte = elotte.szjam - elotte.szjakem;
        EXPECT_EQ(t.ujraertekelve[0],
                  "A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont "
                  "adóelőleg " + SzamTagol(0, '\'', adoElotte) + " Ft helyett " + SzamTagol(0, '\'', adoElotte - 20000) +
                  " Ft, a kifizetendő " + SzamTagol(0, '\'', e.fizElotte) + " Ft helyett " +
                  SzamTagol(0, '\'', e.fizUtan) + " Ft. A letiltások levonása " +
                  SzamTagol(0, '\'', e.levontElotte[1]) + " Ft helyett " + SzamTagol(0, '\'', e.levontUtan) +
                  " Ft (a kedvezményezett ennyit kap, a hátralévő tartozás ennek megfelelően változik).");
      } else {
        EXPECT_EQ(m.ToBytes(), elotte.ToBytes());
        EXPECT_EQ(Konyvelt(marad), e.levontElotte[0]);
        EXPECT_EQ(Kedvezmenyezett(marad), e.levontElotte[0]);
        EXPECT_EQ(Hatra(), tartozas - e.levontElotte[0]);
        EXPECT_TRUE(t.ujraertekelve.empty());
      }
    }
  }
}

// A line reckoned on the payable, on the tax, on another line's amount, or with a yearly maximum
// follows the month when a deletion or a recording moves the tax of the calculation holding it.
// A first-married allowance of 31,250 a month (5,000 of tax); contributions 17 %, tax 16 %.
// 150,000 (B) holds the line: contributions 25,500, tax 24,000; the lines, in order after the
// wage's, are 9101 = 1 % of the payable, 9102 = 10 % of the tax, 9103 = 50 % of 9102, 9104 = 10 %
// of the net (from the gross, yearly maximum given per row).
//  - Deletion: 294,000 (A) recorded first takes the allowance, so B withholds 24,000 and nets
//    100,500; A deleted gives it to B: tax 19,000, net 105,500.
//  - Recording: B alone takes it (tax 19,000, net 105,500); a correction of -130,000 recorded
//    beside it leaves the month 20,000 of tax base, which carries 3,200 of the allowance: B's
//    tax 20,800, net 103,700.
// Payable = net less the lines deducted. Beside a 33 % garnishment the line on the payable is
// reckoned after it: B's garnishment 33,165 of 100,500, the line 1 % of 67,335 = 673.35 -> 673;
// after the deletion 34,815 of 105,500, the line 1 % of 70,685 = 706.85 -> 707, payable 69,978.
// A line the clerk typed (3,000 where 10 % of the tax is 2,400, then 1,900) stays what was typed:
// payable 105,500 - 3,000 = 102,500 after the deletion.
// A closed calculation keeps its line: B recorded first (tax 19,000, net 105,500, 9104 = 10,550
// of a yearly 20,000), then 294,000 with the same line: tax 47,040, net 196,980, 10 % = 19,698
// held to 20,000 - 10,550 = 9,450, payable 187,530. Closed, it keeps 9,450 when B is deleted
// (worked again it would take 19,698 of the room B freed).
TEST_F(HaviUjra, LinesOnThePayableTheTaxAnotherLineAndAYearlyMaximumFollowTheMonth) {
  alap.jogviszony.ehfajta = 1;
  alap.jogviszony.ehosszeg = 31250;
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {alap.jogviszony});
  auto netbol = [](const char* kod, int32_t szamol, double szazalek) {
    JRtype t = Levonas(kod, szamol, szazalek, 1);
    t.mibol = 1;
    return t;
  };
  JRtype masik = netbol("9103", 3, 50);
  masik.ajogc = Kod8("9102");
  masik.ajszaz = 100;
  auto evesMax = [](double emax) {
    JRtype t = Levonas("9104", 1, 10, 1);
    t.emax = emax;
    return t;
  };
  struct Eset {
    const char* nev;
    bool torles;  // else the correction is recorded
    bool letiltas;
    std::vector<JRtype> sorok;
    const char* kod;
    double elotte, utana, fizetendo;
    // The 294,000 holds the lines too, recorded after B and closed before B is deleted: its line
    // is the one checked.
    bool lezart = false;
    double beirt = 0;  // the amount the clerk gave the line checked, once recorded
  };
  const Eset esetek[] = {
      // 1 % of 100,500 = 1,005; of 105,500 = 1,055; of 103,700 = 1,037.
      {"the payable, deletion", true, false, {netbol("9101", 11, 1)}, "9101", 1005, 1055, 105500 - 1055},
      {"the payable, recording", false, false, {netbol("9101", 11, 1)}, "9101", 1055, 1037, 103700 - 1037},
      // 10 % of 24,000 / 19,000 / 20,800.
      {"the tax, deletion", true, false, {netbol("9102", 2, 10)}, "9102", 2400, 1900, 105500 - 1900},
      {"the tax, recording", false, false, {netbol("9102", 2, 10)}, "9102", 1900, 2080, 103700 - 2080},
      // Half of 9102: 1,200 -> 950 (payable less 1,900 + 950); 950 -> 1,040 (less 2,080 + 1,040).
      {"another line, deletion", true, false, {netbol("9102", 2, 10), masik}, "9103", 1200, 950, 105500 - 2850},
      {"another line, recording", false, false, {netbol("9102", 2, 10), masik}, "9103", 950, 1040, 103700 - 3120},
      // 10 % of the net: 10,050 within 10,300 at first; 10,550 after the deletion, held to 10,300.
      {"a yearly maximum, deletion", true, false, {evesMax(10300)}, "9104", 10050, 10300, 105500 - 10300},
      // 10,550 within 11,000; 10,370 after the correction.
      {"a yearly maximum, recording", false, false, {evesMax(11000)}, "9104", 10550, 10370, 103700 - 10370},
      {"the payable after a garnishment, deletion", true, true, {netbol("9101", 11, 1)}, "9101", 673, 707,
       105500 - 34815 - 707},
      {"a typed line, deletion", true, false, {netbol("9102", 2, 10)}, "9102", 3000, 3000, 105500 - 3000, false,
       3000},
      {"a yearly maximum, the capped one closed", true, false, {evesMax(20000)}, "9104", 9450, 9450,
       196980 - 9450, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    if (e.letiltas) Letiltas();
    else std::filesystem::remove(CegFajl("TARTASIKOT.DTA"));
    std::vector<JRtype> b = Ber(150000);
    b.insert(b.end(), e.sorok.begin(), e.sorok.end());
    std::vector<JRtype> a = Ber(294000);
    if (e.lezart) a.insert(a.end(), e.sorok.begin(), e.sorok.end());
    if (e.torles && !e.lezart) Rogzit(a);
    Rogzit(b);
    // The clerk agrees to the yearly maximum's cut.
    if (e.lezart) Rogzit(a, 0, 3, {true});
    const int32_t szama = e.torles ? 2 : 1;
    if (e.beirt != 0) Beir(szama, e.kod, e.beirt);
    EXPECT_EQ(Sor(szama, e.kod), e.elotte);
    if (e.lezart) Lezar(szama);
    const BJtype elotte = Szamu(szama);
    if (e.torles) {
      Torol(1);
    } else {
      Rogzit(Ber(-130000));
    }
    EXPECT_EQ(Sor(szama, e.kod), e.utana);
    EXPECT_EQ(NettoKifizetendo(Szamu(szama)), e.fizetendo);
    if (e.lezart) {
      EXPECT_EQ(Szamu(szama).ToBytes(), elotte.ToBytes());
    }
  }
}

// The case above, 294,000 recorded first and deleted from the run window, with calculation 2
// (150,000) already in bank batches: its payable moves from 66,330 to 79,530 and its garnishment
// deduction from 33,165 to 39,765. The warning names only what a batch holds and the deletion
// moved, each with its figure before and after, and what each batch holds of it; a pay in cash
// beside a batch holding another decision's money moves nothing the bank has.
TEST_F(HaviUjra, ADeletionNamesWhatOfAMovedCalculationWasSent) {
  Eltartott();
  const std::string c01 = "c01.dat (2015.04.02 09:05)", c02 = "c02.dat (2015.04.02 10:30)";
  const std::string ber = "Figyelem! A törlés megváltoztatta az alábbi számfejtés fizetendőjét, pedig a bank a korábbi "
                          "összeget kaphatta meg; a különbözetet vagy a túlfizetést a hónap következő banki feladása "
                          "megnevezi:\r2. számfejtés: ";
  const std::string letiltas = "Figyelem! A törlés megváltoztatta az alábbi számfejtés elküldött utalásainak összegét, "
                               "pedig a bank a korábbi összeget kaphatta meg; a különbözetet vagy a túlfizetést a hónap "
                               "következő banki feladása megnevezi:\r2. számfejtés: ";
  struct Eset {
    const char* nev;
    BankiFeladasok feladasok;  // what the record of sent batches holds of calculation 2
    std::string figyelmeztetes;  // empty: no warning
  } esetek[] = {
      {"pay sent only", {{c01, ""}},
       ber + "a fizetendő 66'330 Ft helyett 79'530 Ft, az utalását már tartalmazza: " + c01},
      {"garnishment sent only", {{c01, "a(z) V-1 letiltás"}},
       letiltas + "a(z) V-1 letiltás 33'165 Ft helyett 39'765 Ft, a banki feladás már tartalmazza: " + c01 +
           ": a(z) V-1 letiltás"},
      {"both, in two batches", {{c01, ""}, {c02, "a(z) V-1 letiltás"}},
       letiltas + "a fizetendő 66'330 Ft helyett 79'530 Ft, a(z) V-1 letiltás 33'165 Ft helyett 39'765 Ft, a banki "
                  "feladás már tartalmazza: " + c01 + ": a bér; " + c02 + ": a(z) V-1 letiltás"},
      {"both, in one batch", {{c01, "a bér, a(z) V-1 letiltás"}},
       letiltas + "a fizetendő 66'330 Ft helyett 79'530 Ft, a(z) V-1 letiltás 33'165 Ft helyett 39'765 Ft, a banki "
                  "feladás már tartalmazza: " + c01 + ": a bér, a(z) V-1 letiltás"},
      // A decision whose name holds the moved one's is other money.
      {"another decision sent", {{c01, "a(z) XV-1 letiltás"}}, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    Letiltas();
    Rogzit(Ber(294000, 1));
    Rogzit(Ber(150000, 1));
    SzamfejtesBankiFeladasai = [&](int honap, const BJtype& r) {
      return honap == 3 && r.hanyadik == 2 ? e.feladasok : BankiFeladasok{};
    };
    ui::headless::Reset();
    ui::headless::QueueYes();
    ui::headless::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& f) { ui::headless::Click(f.RendbenGomb); });
    const bool ok = SzamfejtesTorlesMenete(3, 0, Szamu(1), alap.jogviszony);
    SzamfejtesBankiFeladasai = nullptr;
    EXPECT_TRUE(ok);
    EXPECT_EQ(Konyvelt(2), 39765);
    const auto uzenetek = ui::headless::Messages();
    ASSERT_FALSE(uzenetek.empty());
    if (e.figyelmeztetes.empty()) {
      EXPECT_FALSE(uzenetek.back().starts_with("Figyelem!")) << uzenetek.back();
    } else {
      EXPECT_EQ(uzenetek.back(), e.figyelmeztetes);
    }
  }
}

// The health service contribution (3121, 231 x 30 = 6,930 a month) on a normal and an individual
// calculation is charged once: the first recorded holds 6,930, the other 0, 6,930 the month; a
// deletion of the holder gives it to the other, of the other leaves it. Nothing the employee is
// paid moves. The first closed before the second is recorded keeps its 6,930, and the month has
// 6,930 - 6,930 = 0 left for the second (charged again, the month would pay 13,860).
// The month's amount is the smallest a calculation was charged in full: beside the whole 6,930, a
// calculation run on 5 days without pay (31 - 5 = 26 days, 26 x 231 = 6,006) makes it 6,006, the
// first holding it and the second 0.
TEST_F(HaviUjra, TheHealthServiceContributionIsChargedOnceAMonth) {
  auto sorok = [](double ber) {
    std::vector<JRtype> v = Ber(ber);
    v.push_back(Munkaltatoi("3121", 8, 6930, 0));
    return v;
  };
  for (const int32_t elsoModszer : {0, 1}) {
    // 0: the first closed, then the second recorded beside it.
    for (int32_t torolt = 0; torolt <= 2; ++torolt) {
      SCOPED_TRACE(std::to_string(elsoModszer) + " first, deleting " + std::to_string(torolt));
      Ures();
      Rogzit(sorok(200000), elsoModszer);
      if (torolt == 0) Lezar(1);
      Rogzit(sorok(50000), 1 - elsoModszer);
      EXPECT_EQ(Sor(1, "3121"), 6930);
      EXPECT_EQ(Sor(2, "3121"), 0);
      EXPECT_EQ(Szamu(1).euszolg + Szamu(2).euszolg, 6930);
      if (torolt == 0) continue;
      const double fizetendo = NettoKifizetendo(Szamu(3 - torolt));
      const Torles t = Torol(torolt);
      const BJtype m = Szamu(3 - torolt);
      EXPECT_EQ(m.euszolg, 6930);
      EXPECT_EQ(Sor(3 - torolt, "3121"), 6930);
      EXPECT_EQ(NettoKifizetendo(m), fizetendo);
      EXPECT_TRUE(t.ujraertekelve.empty());
      // Only the employer's charges of the one that took it over moved: it is named among those.
      EXPECT_EQ(t.ujraertekelt, torolt == 1 ? std::vector<int32_t>{2} : std::vector<int32_t>{});
    }
  }

  Ures();
  Rogzit(sorok(200000));
  const HMIDtype egesz = alap.munkaido;
  alap.munkaido = Marcius(5);
  alap.munkaido.munkanap = 31;
  Rogzit(sorok(50000));
  alap.munkaido = egesz;
  EXPECT_EQ(Sor(1, "3121"), 6006);
  EXPECT_EQ(Sor(2, "3121"), 0);
  EXPECT_EQ(Szamu(1).euszolg + Szamu(2).euszolg, 6006);
}

// A wage of 3,000,000 bears 7 % health contribution, 210,000, against the year's ceiling of
// 450,000 for the 14 % health contribution; a dividend of 2,000,000 (5111, 14 % = 280,000) beside
// it has 240,000 of room. The month decides, in either order:
//  - wage then dividend: 240,000; dividend then wage: 280,000 at first, 240,000 once the wage
//    is recorded (the clerk told its new payable, 1,720,000 -> 1,760,000);
//  - the wage deleted: 280,000 (payable 1,720,000, the clerk told); the dividend deleted: the
//    wage keeps its figures;
//  - a correction of -2,000,000 recorded beside them (health contribution -140,000): the room is
//    450,000 - 70,000 = 380,000, the dividend 280,000.
TEST_F(HaviUjra, TheHealthContributionsYearlyCeilingIsWorkedAgainWithTheMonth) {
  auto osztalek = [] {
    JRtype o = Brutto("1401", 2000000);
    o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
    return std::vector<JRtype>{o, Levonas("5111", 0, 14, 1)};
  };
  auto ber = [](double b) {
    return std::vector<JRtype>{Brutto("1101", b), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1),
                               Levonas("3112", 7, 3, 1)};
  };
  auto eho = [] {
    for (const BJtype& r : Eredmenyek()) {
      if (r.brutto == 2000000) return std::pair{r.hanyadik, r.LevontEHO};
    }
    return std::pair{0, -1.0};
  };
  for (const bool berElobb : {true, false}) {
    for (int32_t torolt = 0; torolt <= 2; ++torolt) {
      SCOPED_TRACE(std::string(berElobb ? "wage" : "dividend") + " first, deleting " + std::to_string(torolt));
      Ures();
      Rogzit(berElobb ? ber(3000000) : osztalek());
      if (!berElobb) {
        EXPECT_EQ(eho().second, 280000);
      }
      Rogzit(berElobb ? osztalek() : ber(3000000));
      if (!berElobb) {
        EXPECT_TRUE(Elhangzott(kerdes, "1. számfejtését a hónap változása miatt újraszámoltam: a kifizetendő "
                                       "1'720'000 Ft helyett 1'760'000 Ft."));
      }
      const auto [osztalekSzama, levont] = eho();
      EXPECT_EQ(levont, 240000);
      EXPECT_EQ(Sor(osztalekSzama, "5111"), 240000);
      const int32_t berSzama = 3 - osztalekSzama;
      if (torolt == 0) {
        // The correction, recorded last.
        Rogzit(ber(-2000000));
        EXPECT_EQ(eho().second, 280000);
        EXPECT_EQ(Sor(osztalekSzama, "5111"), 280000);
        continue;
      }
      const BJtype berElotte = Szamu(berSzama);
      const bool berTorolve = (torolt == 1) == berElobb;
      const Torles t = Torol(berTorolve ? berSzama : osztalekSzama);
      if (berTorolve) {
        EXPECT_EQ(eho().second, 280000);
        EXPECT_EQ(Sor(osztalekSzama, "5111"), 280000);
        EXPECT_EQ(NettoKifizetendo(Szamu(osztalekSzama)), 1720000);
        ASSERT_EQ(t.ujraertekelve.size(), 1u);
        EXPECT_EQ(t.ujraertekelve[0], "A(z) 1/1 jogviszony " + std::to_string(osztalekSzama) +
                                          ". számfejtését a hónap változása miatt újraszámoltam: a kifizetendő "
                                          "1'760'000 Ft helyett 1'720'000 Ft.");
      } else {
        EXPECT_EQ(Szamu(berSzama).ToBytes(), berElotte.ToBytes());
        EXPECT_TRUE(t.ujraertekelve.empty());
      }
    }
  }
}

// The garnishment a change re-decides keeps what the calculation decided it from: an amount the
// clerk gave stays while the new net carries it, and the minimum pension (28,500) is kept back as
// the calculation kept it. Calculation 1 is re-decided when a correction (-100,000 or -20,000,
// nothing garnished from its own net below nothing) lowers the month's tax base.
//  - 150,000 with the dependants (125,000 of base): contributions 25,500, tax 24,000 - 20,000 =
//    4,000, net 120,500 (half 60,250); the rule's 33 % = 39,765. Beside -100,000 the month has
//    50,000 of tax base, 8,000 of allowance: tax 16,000, net 108,500, half 54,250, 33 % = 35,805.
//    The rule's 39,765 becomes 35,805; 40,000 given by hand stays (payable 68,500); 55,000 given
//    by hand is cut to the 54,250 the net carries (payable 54,250), and the clerk is told.
//  - 40,000 (kept below the minimum wage): contributions 6,800, tax 6,400 all taken by the
//    allowance, net 33,200, above the minimum pension so held above it unasked: 33 % = 10,956,
//    lowered (the clerk agreeing) to 33,200 - 28,500 = 4,700. Beside -20,000 the month has 20,000
//    of tax base, 3,200 of allowance: tax 3,200, net 30,000; at most 30,000 - 28,500 = 1,500
//    (payable 28,500), where 33 % with no protection would be 9,900.
// Deleting the correction gives calculation 1 its own net back, and with it what it deducted
// before: the rule's 39,765 (payable 80,735), the clerk's 40,000 (80,500) and 55,000 (kept with its answers,
// not read from the 54,250 the cut left: payable 120,500 - 55,000 = 65,500, the debt 445,000), and
// 4,700 above the minimum pension (payable 28,500). The deletion names the move.
// 55,000 typed on a debt of 50,000 deducts the debt (the rule's 39,765 is less): the correction
// leaves it (the net carries 54,250; payable 108,500 - 50,000 = 58,500) and the deletion too
// (payable 70,500), the clerk never told the net fails to carry it.
TEST_F(HaviUjra, AReDecidedGarnishmentKeepsTheClerksAmountAndTheMinimumPension) {
  Eltartott();
  auto rogzit = [&](double ber, std::deque<std::optional<std::string>> ertekek, std::deque<bool> igenNem) {
    SzamfejtesKornyezet c = alap;
    c.kerdes = &kerdes;
    c.tetelek = Ber(ber);
    if (ber < 0) {
      // A clawback as it is, not prorated.
      c.tetelek.front().kod = Kod8("1154");
      c.tetelek.front().szamol = 8;
    }
    c.jelolt.assign(c.tetelek.size(), true);
    kerdes = SzkriptesKerdes{};
    kerdes.ertekek = std::move(ertekek);
    kerdes.igenNem = std::move(igenNem);
    SzamfejtesFuttatas(c);
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  };
  struct Eset {
    const char* nev;
    double ber;
    std::deque<std::optional<std::string>> ertekek;  // the garnishment's box
    std::deque<bool> igenNem;                        // the minimum wage's raise, the lowering
    double elotte, korrekcio, utana, fizetendo;
    const char* szol;  // the clerk told of an amount the net no longer carries
    double torlesUtan;  // the payable once the correction is deleted
    double tartozas = 500000;
  };
  const Eset esetek[] = {
      {"the rule's", 150000, {}, {}, 39765, -100000, 35805, 108500 - 35805, nullptr, 80735},
      {"40,000 by hand", 150000, {"40000"}, {}, 40000, -100000, 40000, 68500, nullptr, 80500},
      {"55,000 by hand", 150000, {"55000"}, {}, 55000, -100000, 54250, 54250,
       "A(z) \"V-1\" letiltás kézzel megadott összegét (55'000 Ft) a nettó már nem fedezi, a levonás 54'250 Ft.",
       65500},
      {"55,000 by hand on a debt of 50,000", 150000, {"55000"}, {}, 50000, -100000, 50000, 58500, nullptr, 70500,
       50000},
      {"the minimum pension", 40000, {std::nullopt}, {false, true}, 4700, -20000, 1500, 28500, nullptr, 28500},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    Letiltas("V-1", 1000000, e.tartozas);
    rogzit(e.ber, e.ertekek, e.igenNem);
    EXPECT_EQ(Konyvelt(1), e.elotte);
    // The correction's own net is below nothing: not garnished by hand, lowered to nothing.
    rogzit(e.korrekcio, {}, {false, true});
    EXPECT_EQ(Konyvelt(2), 0);
    EXPECT_EQ(Konyvelt(1), e.utana);
    EXPECT_EQ(Kedvezmenyezett(1), e.utana);
    EXPECT_EQ(Hatra(), e.tartozas - e.utana);
    EXPECT_EQ(NettoKifizetendo(Szamu(1)), e.fizetendo);
    if (e.szol) {
      EXPECT_TRUE(Elhangzott(kerdes, e.szol));
    } else {
      EXPECT_FALSE(Elhangzott(kerdes, "kézzel megadott összegét"));
    }
    const Torles t = Torol(2);
    EXPECT_EQ(Konyvelt(1), e.elotte);
    EXPECT_EQ(Kedvezmenyezett(1), e.elotte);
    EXPECT_EQ(Hatra(), e.tartozas - e.elotte);
    EXPECT_EQ(NettoKifizetendo(Szamu(1)), e.torlesUtan);
    const std::string mozdult = "A letiltások levonása " + SzamTagol(0, '\'', e.utana) + " Ft helyett " +
                                SzamTagol(0, '\'', e.elotte) + " Ft";
    const bool nevezi = std::ranges::any_of(t.ujraertekelve, [&](const std::string& s) {
      return s.find(mozdult) != std::string::npos;
    });
    EXPECT_EQ(nevezi, e.utana != e.elotte) << mozdult;
    for (const std::string& s : t.ujraertekelve) EXPECT_EQ(s.find("kézzel megadott összegét"), std::string::npos) << s;
  }
}

// A calculation that deducted nothing is decided again by the same rule when a deletion raises its
// net: the garnishment is taken once the net carries it, unless the clerk typed 0 where the rule
// offered more. With the dependants (125,000 of base, 20,000 of tax) held by the first recorded:
//  - 150,000, then 40,000 (kept below the minimum wage): 150,000 nets 120,500 (tax 24,000 -
//    20,000), 33 % = 39,765 within half, 60,250. 40,000 without the allowance: contributions 6,800,
//    tax 6,400, net 26,800, below the minimum pension (28,500); the clerk keeps it protected
//    ("Nem") and agrees to the 0 the protection leaves: nothing deducted, payable 26,800.
//    Deleting 150,000 gives 40,000 the allowance (tax 0): net 33,200, half 16,600, protected
//    28,500 leaves 4,700 (33 % would be 10,956): 4,700 deducted and sent to the beneficiary, the
//    debt 500,000 - 4,700 = 495,300, payable 28,500. Deleting 40,000 moves nothing.
//    Where the clerk chose instead to give it by hand below the minimum pension ("Igen") and typed
//    0 where 33 % of 26,800 = 8,844 was offered, the 0 is the clerk's and stays: payable 33,200.
//  - 150,000 twice, the second's box answered 0: it nets 100,500 (33 % = 33,165 offered) and
//    deducts nothing. Deleting the first gives it the allowance, net 120,500 (33 % = 39,765): the
//    clerk's 0 stays, payable 120,500. The other order (the first answered 0): deleting it gives
//    the second the allowance, 33,165 -> 39,765 (payable 100,500 - 33,165 = 67,335 -> 120,500 -
//    39,765 = 80,735); deleting the second leaves the first's 0.
TEST_F(HaviUjra, AGarnishmentThatTookNothingIsDecidedAgainWhenTheNetRises) {
  Eltartott();
  auto rogzit = [&](double ber, std::deque<std::optional<std::string>> ertekek, std::deque<bool> igenNem) {
    SzamfejtesKornyezet c = alap;
    c.kerdes = &kerdes;
    c.tetelek = Ber(ber);
    c.jelolt.assign(c.tetelek.size(), true);
    kerdes = SzkriptesKerdes{};
    kerdes.ertekek = std::move(ertekek);
    kerdes.igenNem = std::move(igenNem);
    SzamfejtesFuttatas(c);
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  };
  struct Eset {
    const char* nev;
    double ber[2];
    std::deque<std::optional<std::string>> ertekek[2];  // the garnishment's box
    std::deque<bool> igenNem[2];  // the minimum wage's raise, the garnishment by hand below the minimum pension, the lowering
    double levontElotte[2], fizElotte, levontUtan, fizUtan;
    const char* szol;  // the remaining one's change, named at the first's deletion
  };
  const Eset esetek[] = {
      {"a net raised past the minimum pension", {150000, 40000}, {{}, {std::nullopt}}, {{}, {false, false, true}},
       {39765, 0}, 26800, 4700, 28500,
       "A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont adóelőleg 6'400 "
       "Ft helyett 0 Ft, a kifizetendő 26'800 Ft helyett 28'500 Ft. A letiltások levonása 0 Ft helyett 4'700 Ft"},
      {"0 typed by hand below the minimum pension", {150000, 40000}, {{}, {"0"}}, {{}, {false, true}}, {39765, 0},
       26800, 0, 33200,
       "A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont adóelőleg 6'400 "
       "Ft helyett 0 Ft, a kifizetendő 26'800 Ft helyett 33'200 Ft."},
      {"0 typed for the second", {150000, 150000}, {{}, {"0"}}, {{}, {}}, {39765, 0}, 100500, 0, 120500,
       "A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont adóelőleg 24'000 "
       "Ft helyett 4'000 Ft, a kifizetendő 100'500 Ft helyett 120'500 Ft."},
      {"0 typed for the first", {150000, 150000}, {{"0"}, {}}, {{}, {}}, {0, 33165}, 67335, 39765, 80735,
       "A(z) 1/1 jogviszony 2. számfejtése megkapta a hónap felszabadult SZJA kedvezményét: a levont adóelőleg 24'000 "
       "Ft helyett 4'000 Ft, a kifizetendő 67'335 Ft helyett 80'735 Ft. A letiltások levonása 33'165 Ft helyett "
       "39'765 Ft"},
  };
  for (const Eset& e : esetek) {
    for (int32_t torolt = 1; torolt <= 2; ++torolt) {
      SCOPED_TRACE(std::string(e.nev) + ", deleting " + std::to_string(torolt));
      Ures();
      Letiltas();
      rogzit(e.ber[0], e.ertekek[0], e.igenNem[0]);
      rogzit(e.ber[1], e.ertekek[1], e.igenNem[1]);
      EXPECT_EQ(Konyvelt(1), e.levontElotte[0]);
      EXPECT_EQ(Konyvelt(2), e.levontElotte[1]);
      EXPECT_EQ(NettoKifizetendo(Szamu(2)), e.fizElotte);
      const BJtype elso = Szamu(1);
      const Torles t = Torol(torolt);
      if (torolt == 1) {
        const BJtype m = Szamu(2);
        EXPECT_EQ(Konyvelt(2), e.levontUtan);
        EXPECT_EQ(Kedvezmenyezett(2), e.levontUtan);
        EXPECT_EQ(Hatra(), 500000 - e.levontUtan);
        EXPECT_EQ(m.egyeble, e.levontUtan);
        EXPECT_EQ(NettoKifizetendo(m), e.fizUtan);
        ASSERT_EQ(t.ujraertekelve.size(), 1u);
        EXPECT_EQ(t.ujraertekelve[0].substr(0, std::string(e.szol).size()), e.szol);
        if (e.levontUtan == e.levontElotte[1]) {
          EXPECT_EQ(t.ujraertekelve[0].find("letiltás"), std::string::npos);
        }
      } else {
        EXPECT_EQ(Szamu(1).ToBytes(), elso.ToBytes());
        EXPECT_EQ(Konyvelt(1), e.levontElotte[0]);
        EXPECT_EQ(Kedvezmenyezett(1), e.levontElotte[0]);
        EXPECT_EQ(Hatra(), 500000 - e.levontElotte[0]);
        EXPECT_TRUE(t.ujraertekelve.empty());
      }
    }
  }
}

// A debt a deletion frees leaves a later month's deduction as it was decided, from the smaller
// debt: that month's garnishment is its own month's to decide, so the clerk is told. A 33 %
// garnishment; 150,000 in March and in April (no dependants): contributions 25,500, tax 24,000,
// net 100,500, the rule's 33 % = 33,165 within half (50,250).
//  - 50,000 of debt left: March takes 33,165, April the 16,835 left; March deleted gives the debt
//    back 33,165, April keeps 16,835 and is named: with the freed debt it would take 33,165.
//  - 500,000 left: both take 33,165; the deletion frees debt April does not lack: nothing named.
TEST_F(HaviUjra, ALaterMonthsDeductionADeletionFreesDebtForIsNamed) {
  const struct Eset {
    const char* nev;
    double hatra, aprilis;
    const char* szol;
  } esetek[] = {
      {"the debt used up by April", 50000, 16835,
       "A(z) \"V-1\" letiltás hátralévő tartozása 0 Ft helyett 33'165 Ft, de a(z) 1/1 jogviszony áprilisi 1. "
       "számfejtésének levonása (16'835 Ft) a korábbi tartozásból készült; újraszámolva 33'165 Ft lenne. Ezt a "
       "számfejtést nem számoltam újra."},
      {"debt enough for both", 500000, 33165, nullptr},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    std::filesystem::remove(BERJutvonal(4));
    std::filesystem::remove(BERDutvonal(4));
    Letiltas("V-1", 1000000, e.hatra);
    Rogzit(Ber(150000));
    Rogzit(Ber(150000), 0, 4);
    EXPECT_EQ(Hatra(), e.hatra - 33165 - e.aprilis);
    const Torles t = Torol(1);
    EXPECT_EQ(Hatra(), e.hatra - e.aprilis);
    EXPECT_EQ(Konyvelt(1), e.aprilis);
    if (e.szol) {
      EXPECT_EQ(t.ujraertekelve, std::vector<std::string>{e.szol});
    } else {
      EXPECT_TRUE(t.ujraertekelve.empty());
    }
  }
}

// The 14 % health contribution's yearly room counts the earlier months: a change of March re-works
// the open 5111 lines of the later months in the same change and names each; a closed one keeps
// its figures and the clerk is told what it would take. A March wage of 1,000,000 bears 7 % health
// contributions, 70,000 of the year's 450,000: a dividend of 2,000,000 in April (14 % = 280,000)
// takes 280,000 of the 380,000 left, one of 1,000,000 in May (140,000) the 100,000 left. Payable:
// the dividend less its 5111 line (no tax or contribution line): April 1,720,000, May 900,000.
//  - March's wage deleted (one change with May's line, whichever write fails): the room is
//    450,000; April keeps 280,000, May takes 140,000 (payable 860,000), named.
//  - March's wage redone at 3,000,000 (210,000): April 240,000 (payable 1,760,000), May 0
//    (1,000,000), both named at the recording.
//  - April closed, March's wage deleted and redone at 3,000,000: April keeps 280,000 (told it would
//    be 240,000), May takes what the year leaves after April's 280,000: 450,000 - 210,000 - 280,000
//    < 0, so 0.
TEST_F(HaviUjra, AChangeOfAMonthReWorksTheYearsLaterHealthContributionLines) {
  auto osztalek = [](double osszeg) {
    JRtype o = Brutto("1401", osszeg);
    o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
    return std::vector<JRtype>{o, Levonas("5111", 0, 14, 1)};
  };
  auto ber = [](double b) {
    return std::vector<JRtype>{Brutto("1101", b), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1),
                               Levonas("3112", 7, 3, 1)};
  };
  auto honapja = [](int ho) {
    const auto v = kit::ReadRecords<BJtype>(BERJutvonal(ho));
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? BJtype{} : v.front();
  };
  auto sor5111 = [](int ho) {
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(ho)))
      if (JobbLevag(t.kod) == "5111") return t.sz_ert;
    return -1.0;
  };
  for (const int ho : {4, 5}) {
    std::filesystem::remove(BERJutvonal(ho));
    std::filesystem::remove(BERDutvonal(ho));
  }
  Ures();
  Rogzit(ber(1000000));
  Rogzit(osztalek(2000000), 0, 4);
  Rogzit(osztalek(1000000), 0, 5);
  EXPECT_EQ(sor5111(4), 280000);
  EXPECT_EQ(sor5111(5), 100000);
  EXPECT_EQ(honapja(5).LevontEHO, 100000);

  // March's deletion and May's line are one change: every write, flush and rename failed in turn
  // leaves the files as before or as after.
  const BJtype marcius = Szamu(1);
  kit::FaultSweep torles{"deleting with a later month worked again", {CegUtvonal()}, {"SALVIX.LCK"},
                         [&] { SzamfejtesTorlese(3, -1, marcius, false); }, [] { FuggoRogzitesBefejezese(); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(torles);
  EXPECT_EQ(r.consistent, r.cases) << (r.faults.empty() ? "" : r.faults.front());
  EXPECT_GT(r.cases, 5);
  Torles t = Torol(1);
  EXPECT_EQ(sor5111(4), 280000);
  EXPECT_EQ(sor5111(5), 140000);
  EXPECT_EQ(honapja(5).LevontEHO, 140000);
  EXPECT_EQ(NettoKifizetendo(honapja(5)), 860000);
  EXPECT_EQ(t.ujraertekelve, std::vector<std::string>{"A(z) 1/1 jogviszony májusi 1. számfejtését az éves EHO keret "
                                                      "változása miatt újraszámoltam: a levont EHO 100'000 Ft helyett "
                                                      "140'000 Ft, a kifizetendő 900'000 Ft helyett 860'000 Ft."});

  Rogzit(ber(3000000));
  EXPECT_EQ(sor5111(4), 240000);
  EXPECT_EQ(sor5111(5), 0);
  EXPECT_EQ(honapja(4).LevontEHO, 240000);
  EXPECT_EQ(NettoKifizetendo(honapja(4)), 1760000);
  EXPECT_EQ(NettoKifizetendo(honapja(5)), 1000000);
  EXPECT_TRUE(Elhangzott(kerdes, "A(z) 1/1 jogviszony áprilisi 1. számfejtését az éves EHO keret változása miatt "
                                 "újraszámoltam: a levont EHO 280'000 Ft helyett 240'000 Ft, a kifizetendő 1'720'000 "
                                 "Ft helyett 1'760'000 Ft."));
  EXPECT_TRUE(Elhangzott(kerdes, "A(z) 1/1 jogviszony májusi 1. számfejtését az éves EHO keret változása miatt "
                                 "újraszámoltam: a levont EHO 140'000 Ft helyett 0 Ft, a kifizetendő 860'000 Ft helyett "
                                 "1'000'000 Ft."));

  // Back to the 1,000,000 wage, then April closed at 280,000.
  Torol(2);
  Rogzit(ber(1000000));
  EXPECT_EQ(sor5111(4), 280000);
  EXPECT_EQ(sor5111(5), 100000);
  BJtype aprilis = honapja(4);
  aprilis.zdatum = "2015.05.05";
  kit::WriteRecords<BJtype>(BERJutvonal(4), {aprilis});
  const auto aprilisElotte = kit::ReadBytes(BERJutvonal(4)), aprilisSorai = kit::ReadBytes(BERDutvonal(4));
  t = Torol(3);
  EXPECT_EQ(sor5111(5), 140000);
  Rogzit(ber(3000000));
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(4)), aprilisElotte);
  EXPECT_EQ(kit::ReadBytes(BERDutvonal(4)), aprilisSorai);
  EXPECT_EQ(sor5111(5), 0);
  EXPECT_TRUE(Elhangzott(kerdes, "A(z) 1/1 jogviszony áprilisi 1. számfejtésének adatai maradnak (lezárt), pedig az "
                                 "éves EHO keret változása miatt a levont EHO 280'000 Ft helyett 240'000 Ft lenne."));
}

// The 14 % health contribution's yearly room follows every change of the calculations before each
// line: the year's 450,000 less what the earlier months and the month's earlier calculations hold
// as the change leaves them. A dividend of 2,000,000 bears 14 % = 280,000 while the year has
// room; a wage of 3,000,000 bears 7 % = 210,000 of health contributions. A later month recorded
// first keeps its line at 0 once an earlier one fills the year.
//  - Dividends recorded in January (280,000), March (170,000), then February: 450,000 - 280,000 =
//    170,000, March worked again to 0. January deleted: February 280,000 (it moves 110,000 more
//    onto the year), March 450,000 - 280,000 = 170,000 (counting only January's freed 280,000 it
//    would take 280,000, the year 560,000).
//  - April's dividend (280,000), then March's wage (April 240,000) and a dividend beside it
//    (450,000 - 210,000 = 240,000; April 0). The wage deleted: March's dividend 280,000 (40,000
//    more), April 450,000 - 280,000 = 170,000 (counting only the wage's 210,000 it would take
//    210,000).
//  - Two March dividends, 280,000 and 450,000 - 280,000 = 170,000, then March's wage: the room
//    left for them, 240,000, goes to the first, the second 0 (each held against what the other
//    held before, 70,000 and 170,000).
//  - A March dividend whose line the clerk gave as 100,000, then March's wage: the line stays
//    100,000 (worked again to the room it would be 240,000).
TEST_F(HaviUjra, TheYearlyHealthContributionRoomFollowsEveryCalculationBeforeIt) {
  struct Szamfejtes {
    int ho;
    bool ber;  // else a dividend
    double beirt = 0;  // the amount the clerk gave its 14 % line, once recorded
  };
  struct Sor {
    int ho;
    int32_t hanyadik;
    double eho;  // its 14 % line
  };
  struct Eset {
    const char* nev;
    std::vector<Szamfejtes> rogzitesek;
    std::vector<Sor> elotte;
    int toroltHo;  // 0: nothing deleted
    int32_t torolt;
    std::vector<Sor> utana;
  };
  const Eset esetek[] = {
      {"a second later month", {{1, false}, {3, false}, {2, false}}, {{1, 1, 280000}, {2, 1, 170000}, {3, 1, 0}}, 1,
       1, {{2, 1, 280000}, {3, 1, 170000}}},
      {"the month's other calculation moved", {{4, false}, {3, true}, {3, false}}, {{3, 2, 240000}, {4, 1, 0}}, 3, 1,
       {{3, 2, 280000}, {4, 1, 170000}}},
      {"two calculations of the month", {{3, false}, {3, false}, {3, true}}, {{3, 1, 240000}, {3, 2, 0}}, 0, 0, {}},
      {"a typed line", {{3, false, 100000}, {3, true}}, {{3, 1, 100000}}, 0, 0, {}},
  };
  auto eho = [](int ho, int32_t hanyadik) {
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(ho)))
      if (t.hanyadik == hanyadik && JobbLevag(t.kod) == "5111") return t.sz_ert;
    return -1.0;
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    for (int ho = 1; ho <= 4; ++ho) {
      std::filesystem::remove(BERJutvonal(ho));
      std::filesystem::remove(BERDutvonal(ho));
    }
    for (const Szamfejtes& sz : e.rogzitesek) {
      if (sz.ber) {
        Rogzit({Brutto("1101", 3000000), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1),
                Levonas("3112", 7, 3, 1)}, 0, sz.ho);
      } else {
        JRtype o = Brutto("1401", 2000000);
        o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
        Rogzit({o, Levonas("5111", 0, 14, 1)}, 0, sz.ho);
        if (sz.beirt != 0) Beir(1, "5111", sz.beirt, sz.ho);
      }
    }
    for (const Sor& s : e.elotte) EXPECT_EQ(eho(s.ho, s.hanyadik), s.eho) << s.ho << "/" << s.hanyadik;
    if (e.toroltHo == 0) continue;
    BJtype torolt;
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(e.toroltHo)))
      if (r.hanyadik == e.torolt) torolt = r;
    EXPECT_EQ(SzamfejtesTorlese(e.toroltHo, -1, torolt, false).eredmeny, TorlesEredmeny::Torolve);
    for (const Sor& s : e.utana) EXPECT_EQ(eho(s.ho, s.hanyadik), s.eho) << s.ho << "/" << s.hanyadik;
  }
}

// A later month's calculation that deducted for a garnishment is worked again like the others when
// the yearly 14 % room moves: the garnishment's base leaves the health contribution out, so it
// keeps its deduction and its beneficiary's share, and only the payable follows. A 33 % running
// garnishment (no debt caps it). March's wage of 1,000,000 bears 70,000 of health contributions;
// April's dividend of 2,000,000 takes 14 % = 280,000 of the 380,000 left, its garnishment 33 % of
// 2,000,000 = 660,000 (half is 1,000,000): payable 2,000,000 - 280,000 - 660,000 = 1,060,000.
//  - A second March wage of 2,000,000 (140,000): the room is 450,000 - 210,000 = 240,000, April's
//    line 240,000, payable 2,000,000 - 240,000 - 660,000 = 1,100,000, named at the recording.
//  - It deleted: 280,000 and 1,060,000 again, named at the deletion.
TEST_F(HaviUjra, ALaterMonthsGarnishedCalculationFollowsTheYearlyHealthContributionRoom) {
  auto osztalek = [] {
    JRtype o = Brutto("1401", 2000000);
    o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
    return std::vector<JRtype>{o, Levonas("5111", 0, 14, 1)};
  };
  auto ber = [](double b) {
    return std::vector<JRtype>{Brutto("1101", b), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1),
                               Levonas("3112", 7, 3, 1)};
  };
  auto aprilis = [] {
    const auto v = kit::ReadRecords<BJtype>(BERJutvonal(4));
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? BJtype{} : v.front();
  };
  auto sor5111 = [] {
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(4)))
      if (JobbLevag(t.kod) == "5111") return t.sz_ert;
    return -1.0;
  };
  // April's garnishment as the books and its beneficiary hold it.
  auto aprilisLevonas = [] {
    double levont = 0, kedvezmenyezett = 0;
    for (const TKMtype& m : kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")))
      if (m.ho == 4 && LevontMozgas(m)) levont += m.osszeg;
    for (const TKBtype& b : kit::ReadRecords<TKBtype>(CegFajl("TKBA2015.DTA")))
      if (b.ho == 4) kedvezmenyezett += b.osszeg;
    return std::pair{levont, kedvezmenyezett};
  };
  std::filesystem::remove(BERJutvonal(4));
  std::filesystem::remove(BERDutvonal(4));
  Ures();
  Letiltas("V-1", 0, 0);
  Rogzit(ber(1000000));
  Rogzit(osztalek(), 0, 4);
  EXPECT_EQ(sor5111(), 280000);
  EXPECT_EQ(aprilisLevonas(), (std::pair{660000.0, 660000.0}));
  EXPECT_EQ(NettoKifizetendo(aprilis()), 1060000);

  Rogzit(ber(2000000));
  EXPECT_EQ(sor5111(), 240000);
  EXPECT_EQ(aprilis().LevontEHO, 240000);
  EXPECT_EQ(aprilisLevonas(), (std::pair{660000.0, 660000.0}));
  EXPECT_EQ(aprilis().egyeble, 660000);
  EXPECT_EQ(NettoKifizetendo(aprilis()), 1100000);
  EXPECT_TRUE(Elhangzott(kerdes, "A(z) 1/1 jogviszony áprilisi 1. számfejtését az éves EHO keret változása miatt "
                                 "újraszámoltam: a levont EHO 280'000 Ft helyett 240'000 Ft, a kifizetendő 1'060'000 "
                                 "Ft helyett 1'100'000 Ft."));

  const Torles t = Torol(2);
  EXPECT_EQ(sor5111(), 280000);
  EXPECT_EQ(aprilisLevonas(), (std::pair{660000.0, 660000.0}));
  EXPECT_EQ(NettoKifizetendo(aprilis()), 1060000);
  EXPECT_EQ(t.ujraertekelve, std::vector<std::string>{"A(z) 1/1 jogviszony áprilisi 1. számfejtését az éves EHO keret "
                                                      "változása miatt újraszámoltam: a levont EHO 240'000 Ft helyett "
                                                      "280'000 Ft, a kifizetendő 1'100'000 Ft helyett 1'060'000 Ft."});
}

// Random months of wages (130,000-400,000) and corrections (-10,000 to -50,000) recorded and
// deleted in turn, each state held against the month's rule worked here on its own: contributions
// 17 %, tax 16 % of the wage less the dependants' 125,000 for the one calculation that holds the
// allowance (the first wage recorded while none holds it; when its holder is deleted, the first
// wage left in the month's order), net = wage - contributions - tax, garnishment 33 % of a positive
// net (none of a negative one), the line 1 % of the net, payable = net - garnishment - line; the
// garnishment's books and its beneficiary hold exactly what each calculation deducted. The month
// keeps at least 125,000 of tax base while a wage is in it, so the allowance is always whole.
TEST_F(HaviUjra, RandomMonthsHoldTheMonthsRuleAfterEveryRecordingAndDeletion) {
  Eltartott();
  struct Modell {
    int32_t szam;
    double ber;
    bool tarto;
  };
  int atadas = 0;  // deletions that moved the allowance, and so the net, onto another wage
  for (const unsigned mag : {11u, 154u, 2015u}) {
    SCOPED_TRACE(mag);
    std::mt19937 gen(mag);
    Ures();
    Letiltas("F-1", 0, 0);
    std::vector<Modell> honap;
    int32_t kovetkezo = 1;
    auto osszeg = [&](const std::vector<Modell>& h) {
      double s = 0;
      bool ber = false;
      for (const Modell& m : h) {
        s += m.ber;
        ber = ber || m.ber > 0;
      }
      return !ber || s >= 125000;
    };
    for (int lepes = 0; lepes < 14; ++lepes) {
      SCOPED_TRACE(lepes);
      const int mit = static_cast<int>(gen() % 3);
      if (mit == 2 && !honap.empty()) {
        const size_t i = gen() % honap.size();
        std::vector<Modell> utana = honap;
        utana.erase(utana.begin() + static_cast<std::ptrdiff_t>(i));
        if (!osszeg(utana)) continue;
        if (honap[i].tarto)
          for (Modell& m : utana)
            if (m.ber > 0) {
              m.tarto = true;
              ++atadas;
              break;
            }
        Torol(honap[i].szam);
        honap = utana;
      } else {
        const bool korrekcio = mit == 1;
        const double ber = korrekcio ? -10000.0 * (1 + gen() % 5) : 10000.0 * (13 + gen() % 28);
        std::vector<Modell> utana = honap;
        const bool vanTarto = std::any_of(honap.begin(), honap.end(), [](const Modell& m) { return m.tarto; });
        utana.push_back({kovetkezo, ber, !korrekcio && !vanTarto});
        if (!osszeg(utana)) continue;
        SzamfejtesKornyezet c = alap;
        c.kerdes = &kerdes;
        c.tetelek = Ber(ber, 1);
        c.jelolt.assign(c.tetelek.size(), true);
        kerdes = SzkriptesKerdes{};
        if (korrekcio) {
          // Below the minimum wage the wage is kept; a net below the minimum pension is not
          // garnished by hand, and the deduction is lowered to what half of it allows, nothing.
          kerdes.ertekek = {std::to_string(static_cast<long>(ber))};
          kerdes.igenNem = {false, true};
        }
        SzamfejtesFuttatas(c);
        ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
        ASSERT_EQ(c.eredmeny.hanyadik, kovetkezo);
        ++kovetkezo;
        honap = utana;
      }
      const auto eredmenyek = Eredmenyek();
      ASSERT_EQ(eredmenyek.size(), honap.size());
      for (const Modell& m : honap) {
        SCOPED_TRACE(m.szam);
        // Every figure is whole: the wages are in tens of thousands.
        const double jarulek = m.ber * 17 / 100;
        const double ado = (m.ber - (m.tarto ? 125000 : 0)) * 16 / 100;
        const double netto = m.ber - jarulek - ado;
        const double letiltas = netto > 0 ? netto * 33 / 100 : 0;
        const double sor = netto / 100;
        const BJtype r = Szamu(m.szam);
        EXPECT_EQ(r.szjam - r.szjakem, ado);
        EXPECT_EQ(Konyvelt(m.szam), letiltas);
        EXPECT_EQ(Kedvezmenyezett(m.szam), letiltas);
        EXPECT_EQ(Sor(m.szam, "9101"), sor);
        EXPECT_EQ(NettoKifizetendo(r), netto - letiltas - sor);
      }
    }
  }
  EXPECT_GE(atadas, 2);
}

// The deletion that moves the other calculation's net, garnishment, debt, beneficiary share and
// line, and the recording that moves the other calculation's health contribution, are each one
// change: every write, flush and rename failed in turn leaves the files as before or as after.
// The clean deletion then gives the second calculation of the first case above its 39,765.
TEST_F(HaviUjra, TheWorkedAgainMonthIsOneChange) {
  Eltartott();
  Letiltas();
  Rogzit(Ber(294000, 1));
  Rogzit(Ber(150000, 1));
  const BJtype elso = Szamu(1);
  kit::FaultSweep torles{"deleting with the garnishment worked again", {CegUtvonal()}, {"SALVIX.LCK"},
                         [&] { SzamfejtesTorlese(3, -1, elso, false); }, [] { FuggoRogzitesBefejezese(); }, {}};
  kit::SweepResult r = kit::RunFaultSweep(torles);
  EXPECT_EQ(r.consistent, r.cases) << (r.faults.empty() ? "" : r.faults.front());
  EXPECT_GT(r.cases, 5);
  Torol(1);
  EXPECT_EQ(Konyvelt(2), 39765);
  EXPECT_EQ(Kedvezmenyezett(2), 39765);
  EXPECT_EQ(Hatra(), 500000 - 39765);

  // A dividend (280,000 of 14 % health contribution while the year has room), then a wage of
  // 3,000,000 whose 210,000 leaves it 240,000.
  Ures();
  JRtype o = Brutto("1401", 2000000);
  o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
  Rogzit({o, Levonas("5111", 0, 14, 1)});
  SzamfejtesKornyezet c = alap;
  c.kerdes = &kerdes;
  c.tetelek = {Brutto("1101", 3000000), Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1)};
  c.jelolt.assign(c.tetelek.size(), true);
  kerdes = SzkriptesKerdes{};
  SzamfejtesFuttatas(c);
  kit::FaultSweep rogzites{"recording with another calculation worked again", {CegUtvonal()}, {"SALVIX.LCK"},
                           [&] {
                             SzamfejtesKornyezet most = c;
                             SzamfejtesRogzitese(most, most.tetelek);
                           },
                           [] { FuggoRogzitesBefejezese(); }, {}};
  r = kit::RunFaultSweep(rogzites);
  EXPECT_EQ(r.consistent, r.cases) << (r.faults.empty() ? "" : r.faults.front());
  EXPECT_GT(r.cases, 3);
  ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  EXPECT_EQ(Szamu(1).LevontEHO, 240000);
  EXPECT_EQ(Sor(1, "5111"), 240000);
}


// The year's 14 % room (450,000) raises a line it held to nothing once an earlier dividend goes:
// the line keeps its rate and base. Dividends of 2,000,000 (14 % = 280,000 each):
//  - January, February, March, in every recording order: 280,000, 450,000 - 280,000 = 170,000,
//    and 0; January deleted: February 280,000, March 170,000 (payable 1,830,000); February
//    deleted then: March 280,000.
//  - three in March: 280,000, 170,000, 0; the first deleted: 280,000 and 170,000.
//  - a March wage of 3,000,000 (7 % = 210,000 of health contributions), April and May dividends:
//    April 240,000, May 0; the wage deleted: April 280,000, May 170,000.
TEST_F(HaviUjra, TheYearlyCeilingRaisesAHealthContributionLineItHeldToNothing) {
  auto osztalek = [] {
    JRtype o = Brutto("1401", 2000000);
    o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
    return std::vector<JRtype>{o, Levonas("5111", 0, 14, 1)};
  };
  auto ber = [] {
    return std::vector<JRtype>{Brutto("1101", 3000000), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1),
                               Levonas("3112", 7, 3, 1)};
  };
  auto torles = [] {
    for (const int m : {1, 2, 3, 4, 5})
      for (const std::string& f : {BERJutvonal(m), BERDutvonal(m), TBRJutvonal(m), TBRDutvonal(m)})
        std::filesystem::remove(f);
  };
  // The month's dividends' 5111 lines, in calculation order, with each one's payable checked.
  auto sorok = [](int ho) {
    std::vector<double> v;
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(ho))) {
      if (r.brutto != 2000000) continue;
      double s = -1;
      for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(ho)))
        if (t.hanyadik == r.hanyadik && JobbLevag(t.kod) == "5111") s = t.sz_ert;
      EXPECT_EQ(r.LevontEHO, s);
      EXPECT_EQ(NettoKifizetendo(r), 2000000 - s);
      v.push_back(s);
    }
    return v;
  };
  // The month's `hanyadik`th calculation still recorded (from 1) deleted.
  auto torol = [](int ho, size_t hanyadik) {
    const std::vector<BJtype> v = kit::ReadRecords<BJtype>(BERJutvonal(ho));
    ASSERT_GE(v.size(), hanyadik);
    EXPECT_EQ(SzamfejtesTorlese(ho, -1, v[hanyadik - 1], false).eredmeny, TorlesEredmeny::Torolve);
  };
  using V = std::vector<double>;

  std::vector<int> rend = {1, 2, 3};
  do {
    SCOPED_TRACE("months recorded " + std::to_string(rend[0]) + std::to_string(rend[1]) + std::to_string(rend[2]));
    torles();
    for (const int ho : rend) Rogzit(osztalek(), 0, ho);
    EXPECT_EQ(sorok(1), V{280000});
    EXPECT_EQ(sorok(2), V{170000});
    EXPECT_EQ(sorok(3), V{0});
    torol(1, 1);
    EXPECT_EQ(sorok(2), V{280000});
    EXPECT_EQ(sorok(3), V{170000});
    torol(2, 1);
    EXPECT_EQ(sorok(3), V{280000});
  } while (std::next_permutation(rend.begin(), rend.end()));

  for (const size_t torolt : {1u, 2u}) {
    SCOPED_TRACE("three in March, deleting " + std::to_string(torolt));
    torles();
    Ures();
    for (int i = 0; i < 3; ++i) Rogzit(osztalek());
    EXPECT_EQ(sorok(3), (V{280000, 170000, 0}));
    torol(3, torolt);
    EXPECT_EQ(sorok(3), (V{280000, 170000}));
  }

  SCOPED_TRACE("a wage deleted");
  torles();
  Ures();
  Rogzit(ber());
  Rogzit(osztalek(), 0, 4);
  Rogzit(osztalek(), 0, 5);
  EXPECT_EQ(sorok(4), V{240000});
  EXPECT_EQ(sorok(5), V{0});
  torol(3, 1);
  EXPECT_EQ(sorok(4), V{280000});
  EXPECT_EQ(sorok(5), V{170000});
}

// A 14 % line on a base of nothing or below it charges nothing, at its calculation and whenever the
// month is worked again (a rate is never taken as forints: 14 % of 0 is 0, not 14). A wage of
// 200,000 with the 14 % line on a dividend line of 0 or of -100,000; a second wage of 100,000
// recorded after it works the first again, whose line, health contribution and payable stay.
TEST_F(HaviUjra, AHealthContributionRateOnABaseOfNothingChargesNothing) {
  for (const double osztalek : {0.0, -100000.0}) {
    SCOPED_TRACE(osztalek);
    Ures();
    JRtype o = Brutto("1951", osztalek);
    o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
    o.szamol = 8;  // its amount as given, not prorated
    JRtype eho = Levonas("5111", 3, 14, 1);
    eho.ajogc = Kod8("1951");
    eho.ajszaz = 100;
    std::vector<JRtype> elso = Ber(200000);
    elso.push_back(o);
    elso.push_back(eho);
    Rogzit(elso);
    EXPECT_EQ(Sor(1, "5111"), 0);
    EXPECT_EQ(Szamu(1).LevontEHO, 0);
    const double fizetendo = NettoKifizetendo(Szamu(1));
    Rogzit(Ber(100000));
    EXPECT_EQ(Sor(1, "5111"), 0);
    EXPECT_EQ(Szamu(1).LevontEHO, 0);
    EXPECT_EQ(NettoKifizetendo(Szamu(1)), fizetendo);
    EXPECT_FALSE(Elhangzott(kerdes, "1. számfejtését a hónap változása miatt újraszámoltam"));
  }
}

}  // namespace

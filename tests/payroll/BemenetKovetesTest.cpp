// A calculation is held against everything it read outside its month — the earlier months it caps
// or averages by, the relationship's card, the month's working time — at its recording, and
// followed when the relationship changes after it. A random sweep then changes earlier months,
// cards, settings and hours between and after recordings, each state held against the month's
// rule worked here on its own.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "payroll/BemenetKovetesKit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"

namespace {

// Each input a March calculation reads outside its month, moved by a colleague between its
// "Számfejtés" and its "Rögzítés": the recording refuses, names what moved and stores nothing;
// made again, the calculation gives the new figure and records.
TEST_F(BemenetKovetes, AnInputMovedBeforeTheRecordingIsNamedAndNothingIsStored) {
  struct Eset {
    const char* nev;
    std::function<void()> elotte;  // the company as the calculation finds it
    std::vector<JRtype> sorok;
    std::function<void()> valtozas;
    RogzitesAkadaly akadaly;
    const char* mozdult;
    const char* kod;
    double szamitott, ujra;
  };
  auto evesMax = [] { return Plusz(Ber(200000), {EvesSor()}); };
  const Eset esetek[] = {
      // February took 15,000 of the 40,000: March's 7.5 % of 200,000 = 15,000 fits. January then
      // recorded with its own 15,000 leaves March 40,000 - 2 x 15,000 = 10,000.
      {"January recorded", [&] { ASSERT_TRUE(Rogzit(evesMax(), 2)); }, evesMax(),
       [&] { ASSERT_TRUE(Rogzit(evesMax(), 1)); }, RogzitesAkadaly::Bemenet, "január hónap számfejtése", "9105", 15000,
       10000},
      // January and February took 15,000 each: March is held to 10,000; January's deleted, it
      // takes its whole 15,000 within the 25,000 left.
      {"January deleted",
       [&] {
         ASSERT_TRUE(Rogzit(evesMax(), 1));
         ASSERT_TRUE(Rogzit(evesMax(), 2));
       },
       evesMax(), [] { Torol(1); }, RogzitesAkadaly::Bemenet, "január hónap számfejtése, január hónap munkaideje",
       "9105", 10000, 15000},
      // A START card: 17 % of 150,000 = 25,500; taken off, or ended on 28 February, none.
      {"the card taken off", [] { Kartya(1, true); }, KartyaSorok(150000), [] { Kartya(1, false); },
       RogzitesAkadaly::Bemenet, "a jogviszony adatai (kártyák, beállítások)", "4301", 25500, 0},
      {"the card's end corrected to 28 February", [] { Kartya(1, true); }, KartyaSorok(150000),
       [] { Kartya(1, true, "2015.02.28"); }, RogzitesAkadaly::Bemenet, "a jogviszony adatai (kártyák, beállítások)",
       "4301", 25500, 0},
      {"a card added", [] {}, KartyaSorok(150000), [] { Kartya(1, true); }, RogzitesAkadaly::Bemenet,
       "a jogviszony adatai (kártyák, beállítások)", "4301", 0, 25500},
      // Above the card's ceiling: 17 % of 157,500 = 26,775.
      {"a card added to a wage above its ceiling", [] {}, KartyaSorok(200000), [] { Kartya(1, true); },
       RogzitesAkadaly::Bemenet, "a jogviszony adatai (kártyák, beállítások)", "4301", 0, 26775},
      // The relationship barred from the vocational contribution: 1.5 % of 200,000 = 3,000 -> 0.
      {"the vocational bar", [] {}, Ber(200000), [] { Jogviszony(1, [](JVtype& j) { j.SzakkTilt = true; }); },
       RogzitesAkadaly::Bemenet, "a jogviszony adatai (kártyák, beállítások)", "Szakk", 3000, 0},
      // The job entry's daily hours 8 -> 6: the ceiling 100,000 -> 75,000, 12.5 % of it 12,500 -> 9,375.
      {"the job entry's daily hours", [] {}, Plusz(Ber(200000), {Kedvezmeny()}),
       [] { Munka(1, [](JVMtype& m) { m.napiora = 6; }); }, RogzitesAkadaly::Bemenet, "a munkakör adatai", "4401", 12500,
       9375},
      // A colleague stores the month's working time with five unpaid days: the calculation paid
      // the whole month, and the recording would tie the other working time to it.
      {"the month's working time",
       [] {},
       Ber(200000),
       [] {
         auto v = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
         for (HMIDtype& h : v)
           if (h.ssz == 1) {
             for (int nap = 1; nap <= 5; ++nap) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::FizNelkSzabadsag;
             NapTipusSzamlalas(h);
           }
         kit::WriteRecords<HMIDtype>(HMIDutvonal(3), v);
       },
       RogzitesAkadaly::Honap, "", "1101", 200000, 200000},
  };
  auto figura = [](const char* kod, const BJtype& r, const std::vector<JRtype>& sorok) {
    return std::string(kod) == "Szakk" ? r.Szakk : Sor(sorok, kod);
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    e.elotte();
    SzamfejtesKornyezet c = Szamol(e.sorok);
    ASSERT_EQ(figura(e.kod, c.eredmeny, c.tetelek), e.szamitott);
    e.valtozas();
    const auto marciusElotte = kit::ReadBytes(BERJutvonal(3));
    EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
    EXPECT_EQ(c.akadaly, e.akadaly);
    EXPECT_EQ(c.akadalyOka, e.mozdult);
    EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), marciusElotte);
    SzamfejtesKornyezet d = Szamol(e.sorok);
    EXPECT_EQ(figura(e.kod, d.eredmeny, d.tetelek), e.ujra);
    ASSERT_TRUE(SzamfejtesRogzitese(d, d.tetelek));
    const std::vector<BJtype> tarolt = Eredmenyek();
    const BJtype* r = Eredmeny(tarolt, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(figura(e.kod, *r, TaroltSorok()), e.ujra);
  }
}

// What the clerk's absence fee and the year's sick-leave days were taken from, moved between the
// calculation and its recording. March's wage of 200,000 over 22 working days of 8 hours.
//  - Three days of paid leave (2-4 March), February holding a 40,000 supplement over 160 hours:
//    the daily fee (200,000 / 176 + 40,000 / 160) x 8 = 11,090.91, taken as offered, and "1101"
//    = 200,000 - 3 x 200,000 / 22 + 3 x 11,090.91 = 206,000. February deleted meanwhile, the
//    offer is 200,000 / 176 x 8 = 9,090.91 and the month 200,000.
//  - Ten sick-leave days (2-13 March) at 70 % of the fee of 9,090.91: 63,636 of sick-leave pay
//    while January holds none; January's working time stored meanwhile with 11 sick-leave days,
//    11 + 10 - 15 = 6 of March's days are past the year's limit, and the recording is refused
//    naming January's working time.
TEST_F(BemenetKovetes, AnEarlierMonthsFeeOrSickLeaveDaysMovedBeforeTheRecordingAreNamed) {
  FebruarPotlekkal();
  SzamfejtesKornyezet c = MarciusTavollettel(naptipus::FizSzabadsag, {2, 3, 4}, 11090.91);
  ASSERT_EQ(c.eredmeny.tavoldij, 11090.91);
  ASSERT_EQ(Sor(c.tetelek, "1101"), 206000);
  Torol(2);
  EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
  EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
  EXPECT_NE(c.akadalyOka.find("február hónap számfejtése"), std::string::npos) << c.akadalyOka;
  EXPECT_TRUE(Eredmenyek().empty());
  SzamfejtesKornyezet d = MarciusTavollettel(naptipus::FizSzabadsag, {2, 3, 4}, 9090.91);
  EXPECT_EQ(Sor(d.tetelek, "1101"), 200000);
  ASSERT_TRUE(SzamfejtesRogzitese(d, d.tetelek));

  Alaphelyzet();
  alap.dolgozo.betegszaz = 70;
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
  SzamfejtesKornyezet b = MarciusTavollettel(naptipus::BetegSzabadsag, {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}, 9090.91);
  ASSERT_EQ(b.munkaido.napszamlalo[szamlalo::BetegSzabNap], 10);
  ASSERT_EQ(b.eredmeny.tavoldij, 9090.91);
  ASSERT_EQ(b.eredmeny.betegsz, 63636);
  HMIDtype januar;
  januar.ssz = januar.jvssz = januar.hanyadik = 1;
  januar.napszamlalo[szamlalo::BetegSzabNap] = 11;
  kit::WriteRecords<HMIDtype>(HMIDutvonal(1), {januar});
  EXPECT_FALSE(SzamfejtesRogzitese(b, b.tetelek));
  EXPECT_EQ(b.akadaly, RogzitesAkadaly::Bemenet);
  EXPECT_EQ(b.akadalyOka, "január hónap munkaideje");
  EXPECT_TRUE(Eredmenyek().empty());
}

// The relationship's card changed after March's recording: the save works the year's open
// calculations again. March's 150,000 with a START card holds 17 % = 25,500; its card taken off,
// or ended on 28 February, it holds none, and a +10,000 correction recorded after it holds none
// either (the charge is then the whole 27 % of 160,000 = 43,200). A card added gives 25,500, and
// with the correction the month's base of 160,000 is held to the card's 157,500: 26,775 in all.
// A closed March keeps 25,500, and the monthly check names it with what moved.
// A later month's calculation re-valued because an earlier month of its year moved is kept with
// what it is decided from now: the gate every paper and the closing ask lists nothing, and a
// change after that is still caught. 7.5 % of 200,000 = 15,000 a month against 40,000 a year;
// January, February and March recorded hold 15,000, 15,000 and 40,000 - 30,000 = 10,000.
TEST_F(BemenetKovetes, ALaterMonthReValuedByAnEarlierMonthIsNotStale) {
  auto evesMax = [] { return Plusz(Ber(200000), {EvesSor()}); };
  struct Eset {
    int torolt;         // the month deleted
    double marcius;     // March's 9105 after it
    double kifizetendo; // March's payable: 200,000 - 20,000 - 8,000 - 6,000 - 32,000 - 9105
  };
  const Eset esetek[] = {
      {1, 15000, 119000},  // 25,000 left for March: its whole 15,000
      {2, 15000, 119000},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.torolt);
    Alaphelyzet();
    for (int ho : {1, 2, 3}) ASSERT_TRUE(Rogzit(evesMax(), ho));
    ASSERT_EQ(Sor(TaroltSorok(3), "9105"), 10000);
    Torol(e.torolt);
    EXPECT_EQ(Sor(TaroltSorok(3), "9105"), e.marcius);
    ASSERT_EQ(Eredmenyek().size(), 1u);
    EXPECT_EQ(NettoKifizetendo(Eredmenyek()[0]), e.kifizetendo);
    for (int ho : {1, 2, 3}) {
      const std::vector<ElavultSzamfejtes> elavult = ElavultSzamfejtesek(ho);
      EXPECT_TRUE(elavult.empty()) << ho << ": " << (elavult.empty() ? "" : ElavultHonapUzenet(ho, elavult, "A teszt"));
    }
    // Renewed, not switched off: the relationship's card given afterwards names March again.
    Kartya(1, true);
    EXPECT_FALSE(ElavultSzamfejtesek(3).empty());
  }
  // The year's 14 % room: dividends of 2,000,000 in January, February and March take 280,000,
  // 450,000 - 280,000 = 170,000 and 0 whatever the order they are recorded in (recorded from
  // March back, each earlier month re-values the later ones); January deleted, February takes
  // 280,000 and March 170,000.
  JRtype osztalek = ::Sor("1401", 0, 2000000, 0);
  osztalek.noveli = true;
  const std::vector<JRtype> osztalekSorok{osztalek, ::Sor("5111", 0, 14, 1)};
  for (const bool torles : {false, true}) {
    SCOPED_TRACE(torles ? "January deleted" : "recorded from March back");
    Alaphelyzet();
    for (int ho : torles ? std::vector<int>{1, 2, 3} : std::vector<int>{3, 2, 1}) ASSERT_TRUE(Rogzit(osztalekSorok, ho));
    if (torles) Torol(1);
    for (const auto& [ho, vart] : torles ? std::vector<std::pair<int, double>>{{2, 280000}, {3, 170000}}
                                         : std::vector<std::pair<int, double>>{{1, 280000}, {2, 170000}, {3, 0}}) {
      SCOPED_TRACE(ho);
      EXPECT_EQ(Sor(TaroltSorok(ho), "5111"), vart);
      const std::vector<ElavultSzamfejtes> elavult = ElavultSzamfejtesek(ho);
      EXPECT_TRUE(elavult.empty()) << (elavult.empty() ? "" : ElavultHonapUzenet(ho, elavult, "A teszt"));
    }
  }
}

// 7.5 % of 200,000 = 15,000 a month against 40,000 a year, counted over all twelve months of the
// year, later ones included. February and March are recorded first with 15,000 each; January,
// recorded last, sees 30,000 of the year and is offered 40,000 - 30,000 = 10,000. A payable is
// 200,000 - 20,000 - 8,000 - 6,000 - 32,000 = 134,000 less the line.
//  - "Igen": January 10,000 (payable 124,000). February and March, worked again, would see
//    10,000 + 15,000 = 25,000 of the others and keep their 15,000 without a question: nothing is
//    named, the gate lists nothing.
//  - "Nem", 15,000 typed: January 15,000 (payable 119,000). February and March, worked again,
//    would see 15,000 + 15,000 = 30,000 and be offered 10,000: the clerk's question, so each keeps
//    its 15,000 (payable 119,000), is named with the 10,000, and the gate lists it as one that
//    would ask otherwise.
TEST_F(BemenetKovetes, AnEarlierMonthRecordedLastIsOfferedWhatTheWholeYearLeaves) {
  auto evesMax = [] { return Plusz(Ber(200000), {EvesSor()}); };
  const std::string ajanlat = "\rÉves maximum (40'000 Ft) elérése miatt módosíthatom az összeget 10'000 Ft-ra?";
  auto nevezve = [](const char* ho) {
    return std::string("A(z) 1/1 jogviszony ") + ho + " 1. számfejtésének adatai maradnak, pedig az éves maximum "
           "változása miatt a(z) \"9105\" tétel 15'000 Ft helyett 10'000 Ft lenne: az összegről Önnek kell döntenie, "
           "törölje és számfejtse újra.";
  };
  struct Eset {
    const char* nev;
    bool igen;
    double januar;
    std::vector<std::string> uzenet;  // the later months named at January's recording
  };
  const Eset esetek[] = {
      {"Igen", true, 10000, {}},
      {"Nem, 15,000 typed", false, 15000, {nevezve("februári"), nevezve("márciusi")}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    for (const int ho : {2, 3}) ASSERT_TRUE(Rogzit(evesMax(), ho));
    ASSERT_EQ(Sor(TaroltSorok(3), "9105"), 15000);
    SzamfejtesKornyezet januar = Szamol(evesMax(), 1, 1, {e.igen}, {"15000"});
    ASSERT_FALSE(kerdes.elhangzott.empty());
    // The code as stored, a blank, the name, a carriage return and the offer.
    const std::string& kerdezte = kerdes.elhangzott.front();
    EXPECT_EQ(kerdezte.rfind("\"" + EvesSor().kod + "\" ", 0), 0u) << kerdezte;
    EXPECT_TRUE(kerdezte.ends_with(ajanlat)) << kerdezte;
    ASSERT_TRUE(SzamfejtesRogzitese(januar, januar.tetelek));
    EXPECT_EQ(Sor(TaroltSorok(1), "9105"), e.januar);
    EXPECT_EQ(NettoKifizetendo(Eredmenyek(1).at(0)), 134000 - e.januar);
    for (const int ho : {2, 3}) {
      EXPECT_EQ(Sor(TaroltSorok(ho), "9105"), 15000) << ho;
      EXPECT_EQ(NettoKifizetendo(Eredmenyek(ho).at(0)), 119000) << ho;
    }
    std::vector<std::string> kesobbi;
    for (const std::string& u : kerdes.elhangzott)
      if (u.find("jogviszony februári") != std::string::npos || u.find("jogviszony márciusi") != std::string::npos)
        kesobbi.push_back(u);
    EXPECT_EQ(kesobbi, e.uzenet);
    // The gate every paper asks: January agrees with its answers; a later month left to the
    // clerk is listed as one that would ask otherwise.
    EXPECT_TRUE(ElavultSzamfejtesek(1).empty());
    for (const int ho : {2, 3}) {
      const std::vector<ElavultSzamfejtes> elavult = ElavultSzamfejtesek(ho);
      ASSERT_EQ(elavult.size(), e.uzenet.empty() ? 0u : 1u) << ho;
      for (const ElavultSzamfejtes& x : elavult) EXPECT_TRUE(x.kerdesEltert) << ho;
    }
  }
}

// Whatever order January, February and March are recorded in, each taking the offer: the two
// recorded first take their 15,000, the last what the year leaves, 40,000 - 30,000 = 10,000; the
// months recorded before keep theirs (each, worked again, sees 25,000 of the others and its whole
// 15,000 fits), so the year holds 40,000, nothing is named and the gate lists nothing.
TEST_F(BemenetKovetes, TheYearlyMaximumHoldsInEveryRecordingOrder) {
  auto evesMax = [] { return Plusz(Ber(200000), {EvesSor()}); };
  std::vector<int> sorrend = {1, 2, 3};
  do {
    SCOPED_TRACE(::testing::PrintToString(sorrend));
    Alaphelyzet();
    for (const int ho : sorrend) ASSERT_TRUE(Rogzit(evesMax(), ho));
    EXPECT_FALSE(Elhangzott(kerdes, "éves maximum változása"));
    for (int ho = 1; ho <= 3; ++ho) {
      EXPECT_EQ(Sor(TaroltSorok(ho), "9105"), ho == sorrend.back() ? 10000 : 15000) << ho;
      const std::vector<ElavultSzamfejtes> elavult = ElavultSzamfejtesek(ho);
      EXPECT_TRUE(elavult.empty()) << ho << ": " << (elavult.empty() ? "" : ElavultHonapUzenet(ho, elavult, "A teszt"));
    }
  } while (std::next_permutation(sorrend.begin(), sorrend.end()));
}

TEST_F(BemenetKovetes, ACardChangedAfterTheRecordingIsFollowedOrNamed) {
  struct Eset {
    const char* nev;
    bool elotte;  // the card when March was recorded
    std::function<void()> valtozas;
    bool lezart;
    double utana, korrekcioval;  // March's "4301" after the save, and the month's with the correction
    double terhelt;              // the month's social contribution tax charged with the correction
  };
  // Charged: 27 % of 160,000 = 43,200 less the card's allowance.
  const Eset esetek[] = {
      {"taken off", true, [] { Kartya(1, false); }, false, 0, 0, 43200},
      {"ended on 28 February", true, [] { Kartya(1, true, "2015.02.28"); }, false, 0, 0, 43200},
      {"added", false, [] { Kartya(1, true); }, false, 25500, 26775, 43200 - 26775},
      {"taken off beside a closed March", true, [] { Kartya(1, false); }, true, 25500, -1, -1},
  };
  auto startSorok = [](int32_t hanyadik) {
    double s = 0;
    for (const JRtype& t : TaroltSorok())
      if (JobbLevag(t.kod) == "4301" && (hanyadik == 0 || t.hanyadik == hanyadik)) s += t.sz_ert;
    return s;
  };
  auto terhelt = [] {
    double s = 0;
    for (const JRtype& t : TaroltSorok()) {
      const std::string kod = JobbLevag(t.kod);
      if (kod == "2121") s += t.sz_ert;
      if (kod == "4301" || kod == "4302") s -= t.sz_ert;
    }
    return s;
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    Kartya(1, e.elotte);
    ASSERT_TRUE(Rogzit(KartyaSorok(150000)));
    ASSERT_EQ(startSorok(1), e.elotte ? 25500 : 0);
    if (e.lezart) {
      auto v = Eredmenyek();
      v.at(0).zdatum = "2015.04.05";
      kit::WriteRecords<BJtype>(BERJutvonal(3), v);
    }
    kit::PreviewClosesAtOnce();
    NYCONFalapertek();
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, 1, 1}};
    const int hibak = HaviAdatEllenorzes(o).hibak;
    e.valtozas();
    const std::vector<std::string> uzenetek = JogviszonyEvenekUjraszamolasa(1, 1);
    EXPECT_EQ(startSorok(1), e.utana);
    if (e.lezart) {
      // Named with what moved, not counted against the month: nothing of it can change.
      EXPECT_EQ(HaviAdatEllenorzes(o).hibak, hibak);
      const std::string lista = kit::PrintFileText(NyomtatFajlNev());
      EXPECT_NE(lista.find("március 1. számfejtése lezárt, adatai maradnak; újraszámolva más összegeket adna "
                           "(megváltozott: a jogviszony adatai (kártyák, beállítások)), kifizetendő:"),
                std::string::npos)
          << lista;
      continue;
    }
    EXPECT_EQ(uzenetek.size(), 1u);
    // Worked again by the save, March is kept with what it is decided from now: no paper refuses it.
    EXPECT_TRUE(ElavultSzamfejtesek(3).empty());
    ASSERT_TRUE(Rogzit(Plusz(Korrekcio(10000), {Munkaltatoi("4301", 4, 0, 1), Munkaltatoi("4302", 4, 0, 1)})));
    EXPECT_EQ(startSorok(0), e.korrekcioval);
    EXPECT_EQ(terhelt(), e.terhelt);
    EXPECT_EQ(startSorok(1), e.utana);
  }
}

// A START card added after March was recorded without the card's lines: the save gives the month
// its base but no line takes the allowance, so nothing was worked again and nothing is said to
// be; the allowance is named with its figure (17 % of 150,000 = 25,500) and left to the clerk.
TEST_F(BemenetKovetes, ACardAddedToACalculationWithoutItsLinesIsNamedWithItsAllowance) {
  ASSERT_TRUE(Rogzit(Ber(150000)));
  Kartya(1, true);
  const std::vector<std::string> uzenetek = JogviszonyEvenekUjraszamolasa(1, 1);
  EXPECT_EQ(uzenetek, std::vector<std::string>{"A(z) 1/1 jogviszony márciusi 1. számfejtésében a START-kártya "
                                               "kedvezménye (25'500 Ft) nem szerepel: törölje és számfejtse újra."});
  EXPECT_EQ(Sor(TaroltSorok(), "4301"), -1);
  // Saved again unchanged: no base moves, nothing is said.
  EXPECT_TRUE(JogviszonyEvenekUjraszamolasa(1, 1).empty());
}

// Random steps over two relationships' March, each checked against the month's rule worked here:
//  - 1/1: a wage W of 150,000-300,000 with a START card's lines and a deduction of 7.5 % of the
//    gross at most 40,000 a year; January and February each hold a wage of 200,000 with the same
//    deduction (15,000 when the year leaves room). A month takes min(7.5 % of its gross, 40,000 -
//    what the year's other months hold) when it is recorded; a deletion works the later months
//    again in order, the relationship's save every month in order. The card in force in March gives 17 % of min(W, 157,500); taken off or
//    ended on 28 February, nothing.
//  - 2/1: a wage W with the allowance of 12.5 % on min(W, 100,000 x daily hours / 8).
//  - Both: vocational contribution 1.5 % of W unless the company charges none or the
//    relationship is barred; the payable W - 17 % - 16 % - the deduction.
// A change made between a calculation and its recording must refuse it, naming the input, when
// the rule gives other figures, and let it through when not. After the recording, a change of an
// earlier month works March's deduction and payable again, and a save of the relationship (as its
// window saves it) the whole of March; the company's settings and the job entry's hours are followed by their own windows' saves,
// so a March recorded before them keeps what it was recorded with.
TEST_F(BemenetKovetes, RandomChangesBetweenAndAfterRecordingsHoldTheMonthsRule) {
  enum Kartyak { Nincs, Van, Lejart };
  struct Allapot {
    std::map<int, double> levont;  // 1/1's yearly deduction by month (1, 2, 3), as held
    Kartyak kartya = Nincs;
    bool tilt[3] = {false, false, false};
    bool vanszak = true;
    int32_t napiora = 8;
  };
  struct Figurak {
    double sor = 0, szakk = 0, payable = 0;  // "4301" for 1/1, "4401" for 2/1; "9105" in the payable
    double eves = 0;
    bool operator==(const Figurak&) const = default;
  };
  struct Marcius {
    bool van = false;
    double ber = 0;
    Figurak tarolt;
  };
  auto teljes = [](int ho, double ber) { return ho == 3 ? ber * 7.5 / 100 : 15000.0; };
  // What month `ho` takes of the year's 40,000 with the others as they hold.
  auto evesResz = [&](const Allapot& a, int ho, double ber) {
    double masok = 0;
    for (const auto& [m, v] : a.levont)
      if (m != ho) masok += v;
    return std::min(teljes(ho, ber), 40000 - masok);
  };
  auto szabaly = [&](const Allapot& a, int32_t ssz, double ber, double eves) {
    Figurak f;
    if (ssz == 1) f.sor = a.kartya == Van ? std::min(ber, 157500.0) * 17 / 100 : 0;
    else f.sor = std::min(ber, 100000.0 * a.napiora / 8) * 12.5 / 100;
    f.szakk = a.vanszak && !a.tilt[ssz] ? ber * 1.5 / 100 : 0;
    f.eves = ssz == 1 ? eves : 0;
    f.payable = ber - ber * 17 / 100 - ber * 16 / 100 - f.eves;
    return f;
  };
  auto sorok = [&](int32_t ssz, double ber) {
    return ssz == 1 ? Plusz(KartyaSorok(ber), {EvesSor()}) : Plusz(Ber(ber), {Kedvezmeny()});
  };
  auto tarolt = [&](int32_t ssz) {
    Figurak f;
    const std::vector<BJtype> v = Eredmenyek();
    const BJtype* r = Eredmeny(v, ssz);
    if (!r) return std::optional<Figurak>{};
    const std::vector<JRtype> t = TaroltSorok();
    f.sor = Sor(t, ssz == 1 ? "4301" : "4401", ssz);
    f.szakk = r->Szakk;
    f.eves = ssz == 1 ? Sor(t, "9105", 1) : 0;
    f.payable = NettoKifizetendo(*r);
    return std::optional<Figurak>{f};
  };

  int elutasitva = 0, atengedve = 0, kovetve = 0;
  for (const unsigned mag : {7u, 2015u, 3u}) {
    SCOPED_TRACE(mag);
    std::mt19937 gen(mag);
    Alaphelyzet();
    Allapot a;
    Marcius marcius[3];
    auto korabbiRogzites = [&](int ho) {
      ASSERT_TRUE(Rogzit({Brutto("1101", 200000), EvesSor()}, ho));
      a.levont[ho] = evesResz(a, ho, 200000);
    };
    // A deletion works the later months again in order: February, then a recorded March.
    auto korabbiTorles = [&](int ho) {
      Torol(ho);
      a.levont.erase(ho);
      for (int m = ho + 1; m <= 3; ++m)
        if (a.levont.count(m)) a.levont[m] = evesResz(a, m, m == 3 ? marcius[1].ber : 200000);
      // Only what the year bounds follows there: the deduction and the payable with it.
      if (marcius[1].van) {
        Figurak& f = marcius[1].tarolt;
        f.payable += f.eves - a.levont[3];
        f.eves = a.levont[3];
      }
    };
    // The relationship's window saves it and works its year again to the rule, month by month:
    // each takes what the year's others leave it as they then hold.
    auto jogviszonyMentes = [&](int32_t ssz) {
      JogviszonyEvenekUjraszamolasa(ssz, 1);
      if (ssz == 1)
        for (int ho = 1; ho <= 3; ++ho)
          if (a.levont.count(ho)) a.levont[ho] = evesResz(a, ho, ho == 3 ? marcius[1].ber : 200000);
      if (marcius[ssz].van) marcius[ssz].tarolt = szabaly(a, ssz, marcius[ssz].ber, ssz == 1 ? a.levont[3] : 0);
    };
    struct Valtozas {
      std::string mozdult;
      std::function<void()> tesz;
    };
    // The changes open to relationship `ssz`; `utana`: only those whose save follows a recorded March.
    auto valtozasok = [&](int32_t ssz, bool utana) {
      std::vector<Valtozas> v;
      if (ssz == 1) {
        for (const int ho : {1, 2}) {
          const std::string nev = std::string(ho == 1 ? "január" : "február") + " hónap számfejtése";
          if (a.levont.count(ho)) v.push_back({nev, [&, ho] { korabbiTorles(ho); }});
          else v.push_back({nev, [&, ho] { korabbiRogzites(ho); }});
        }
        for (const Kartyak k : {Nincs, Van, Lejart})
          if (k != a.kartya)
            v.push_back({"a jogviszony adatai (kártyák, beállítások)", [&, k] {
                           Kartya(1, k != Nincs, k == Lejart ? "2015.02.28" : "2016.08.31");
                           a.kartya = k;
                           jogviszonyMentes(1);
                         }});
      } else if (!utana) {
        for (const int32_t h : {4, 6, 8})
          if (h != a.napiora)
            v.push_back({"a munkakör adatai", [&, h] {
                           Munka(2, [h](JVMtype& m) { m.napiora = h; });
                           a.napiora = h;
                         }});
      }
      v.push_back({"a jogviszony adatai (kártyák, beállítások)", [&, ssz] {
                     Jogviszony(ssz, [&](JVtype& j) { j.SzakkTilt = !a.tilt[ssz]; });
                     a.tilt[ssz] = !a.tilt[ssz];
                     jogviszonyMentes(ssz);
                   }});
      if (!utana)
        v.push_back({"a cég beállításai", [&] {
                       a.vanszak = !a.vanszak;
                       CONFIGrek.vanszak = a.vanszak;
                     }});
      return v;
    };

    for (int lepes = 0; lepes < 150; ++lepes) {
      SCOPED_TRACE(lepes);
      const int32_t ssz = 1 + static_cast<int32_t>(gen() % 2);
      Marcius& m = marcius[ssz];
      const bool utana = m.van && gen() % 2 == 0;
      if (utana) {
        // A change after March's recording.
        std::vector<Valtozas> v = valtozasok(ssz, true);
        const size_t i = gen() % v.size();
        v[i].tesz();
        ++kovetve;
      } else {
        if (m.van) {
          Torol(3, ssz);
          m.van = false;
          if (ssz == 1) a.levont.erase(3);
        }
        const double ber = 10000.0 * (15 + gen() % 16);
        SzamfejtesKornyezet c = Szamol(sorok(ssz, ber), 3, ssz);
        const Figurak latott = szabaly(a, ssz, ber, ssz == 1 ? evesResz(a, 3, ber) : 0);
        std::string mozdult;
        if (gen() % 4 != 0) {
          std::vector<Valtozas> v = valtozasok(ssz, false);
          const Valtozas& ez = v[gen() % v.size()];
          mozdult = ez.mozdult;
          ez.tesz();
        }
        const Figurak most = szabaly(a, ssz, ber, ssz == 1 ? evesResz(a, 3, ber) : 0);
        const bool rogzitve = SzamfejtesRogzitese(c, c.tetelek);
        if (most == latott) {
          EXPECT_TRUE(rogzitve) << mozdult << ": " << c.akadalyOka;
          ++atengedve;
        } else {
          EXPECT_FALSE(rogzitve) << mozdult;
          EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
          EXPECT_NE(c.akadalyOka.find(mozdult), std::string::npos) << c.akadalyOka << " / " << mozdult;
          EXPECT_FALSE(tarolt(ssz).has_value());
          ++elutasitva;
        }
        if (!rogzitve) {
          SzamfejtesKornyezet d = Szamol(sorok(ssz, ber), 3, ssz);
          ASSERT_TRUE(SzamfejtesRogzitese(d, d.tetelek)) << d.akadalyOka;
        }
        m = {true, ber, most};
        if (ssz == 1) a.levont[3] = most.eves;
      }
      for (const int32_t s : {1, 2}) {
        SCOPED_TRACE(s);
        const std::optional<Figurak> f = tarolt(s);
        ASSERT_EQ(f.has_value(), marcius[s].van);
        if (!f) continue;
        EXPECT_EQ(f->sor, marcius[s].tarolt.sor);
        EXPECT_EQ(f->szakk, marcius[s].tarolt.szakk);
        EXPECT_EQ(f->eves, marcius[s].tarolt.eves);
        EXPECT_EQ(f->payable, marcius[s].tarolt.payable);
      }
      for (const int ho : {1, 2})
        EXPECT_EQ(Sor(TaroltSorok(ho), "9105", 1), a.levont.count(ho) ? a.levont[ho] : -1) << ho;
    }
  }
  // Each kind of step came up often enough to count.
  EXPECT_GE(elutasitva, 60);
  EXPECT_GE(atengedve, 60);
  EXPECT_GE(kovetve, 120);
}

}  // namespace

// More of what a March calculation reads outside its month, each moved between its "Számfejtés"
// and its "Rögzítés" (refused, naming what moved) or after its recording (worked again by the
// change, the month's gate and check then naming nothing): the sick-leave pay and the sick pay
// averaged on February, and the relationship's rehabilitation card.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "payroll/BemenetKovetesKit.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

class BemenetKovetesSorok : public BemenetKovetes {
 protected:
  // The monthly check of March's relationship 1/1, as printed.
  static std::string Ellenorzes() {
    kit::PreviewClosesAtOnce();
    NYCONFalapertek();
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, 1, 1}};
    HaviAdatEllenorzes(o);
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// February deleted by a colleague between March's calculation and its recording, March holding
// three days (2-4 March) of:
//  - sick leave at 70 % of the daily absence fee: with February's 40,000 supplement over 160 hours
//    the fee is (200,000 / 176 + 40,000 / 160) x 8 = 11,090.91, 3 x 11,090.91 x 70 % = 23,290.91
//    -> 23,291; without it 200,000 / 176 x 8 = 9,090.91, 3 x 9,090.91 x 70 % = 19,090.91 -> 19,091;
//  - sick pay at 60 % of the daily average: February's health insurance base of 280,000 over its
//    28 days gives 10,000 a day, 3 x 10,000 x 60 % = 18,000; without February no earlier month has
//    a result and the contractual wage decides, held to the minimum wage: 105,000 / 30 = 3,500 a
//    day, 3 x 3,500 x 60 % = 6,300.
// The recording refuses and stores nothing; made again with what the window then offers, March
// records the figure due.
TEST_F(BemenetKovetesSorok, AnEarlierMonthsSickLeaveOrSickPayBaseMovedBeforeTheRecordingIsNamed) {
  struct Eset {
    const char* nev;
    uint8_t tipus;
    std::function<void()> februar;
    double dij, atlag;          // what the window offers with February
    double ujraDij, ujraAtlag;  // and without it
    double BJtype::*figura;
    double latott, ujra;
  };
  const Eset esetek[] = {
      {"sick leave", naptipus::BetegSzabadsag, [] { FebruarPotlekkal(); }, 11090.91, 0, 9090.91, 0, &BJtype::betegsz, 23291,
       19091},
      {"sick pay", naptipus::Tappenz, [] { FebruarBiztositottKeresettel(); }, 9090.91, 10000, 9090.91, 3500, &BJtype::tappenz, 18000, 6300},
  };
  const CONFIGtype beallitas = CONFIGrek;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    alap.dolgozo.betegszaz = 70;
    alap.dolgozo.tappenzszaz = 60;
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
    // The contractual wage the sick pay falls back on; a pay-out office pays the sick pay itself.
    JRtype ber = ::Sor("1101", 0, 200000);
    ber.ssz = ber.jvssz = ber.JVMssz = 1;
    kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {ber});
    CONFIGrek.kifizetohely = true;
    alap.config = CONFIGrek;
    e.februar();
    SzamfejtesKornyezet c = MarciusTavollettel(e.tipus, {2, 3, 4}, e.dij, e.atlag);
    ASSERT_EQ(c.eredmeny.*e.figura, e.latott);
    Torol(2);
    EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
    EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
    EXPECT_NE(c.akadalyOka.find("február hónap számfejtése"), std::string::npos) << c.akadalyOka;
    EXPECT_TRUE(Eredmenyek().empty());
    SzamfejtesKornyezet d = MarciusTavollettel(e.tipus, {2, 3, 4}, e.ujraDij, e.ujraAtlag);
    EXPECT_EQ(d.eredmeny.*e.figura, e.ujra);
    ASSERT_TRUE(SzamfejtesRogzitese(d, d.tetelek)) << d.akadalyOka;
    ASSERT_EQ(Eredmenyek().size(), 1u);
    EXPECT_EQ(Eredmenyek()[0].*e.figura, e.ujra);
    std::filesystem::remove(EvFajl("BERTABLA.DTA"));
    CONFIGrek = beallitas;
    alap.config = CONFIGrek;
  }
}

// A rehabilitation card gives 27 % of the contribution base up to twice the minimum wage
// (2 x 105,000 = 210,000): March's wage of 150,000 bears 27 % = 40,500 of social contribution tax
// and the card takes all of it, so nothing is charged. Without the card 40,500 is charged.
//  - Taken off between the calculation and its recording: refused, naming the relationship's
//    data; made again, 40,500 charged.
//  - Taken off (or ended on 28 February) after the recording: the relationship's save works March
//    again to 40,500 charged; a +10,000 correction recorded after it charges its own 27 % = 2,700,
//    the month 43,200 = 27 % of 160,000 (kept at 0 and 2,700 the month would be 43,200 short).
//  - Added after the recording: March charges 0, and the correction too, the month's 160,000
//    being under the card's 210,000.
//  - Taken off beside a closed March: it keeps its card and charges 0, and the check names it as
//    kept.
TEST_F(BemenetKovetesSorok, ARehabilitationCardMovedBeforeOrAfterTheRecordingIsFollowed) {
  const auto rehab = [](bool van, const char* vege = "2016.08.31") {
    Jogviszony(1, [&](JVtype& j) {
      j.jvfajt = van ? 6 : 0;
      j.spkezd = van ? "2014.09.01" : "    .  .  ";
      j.spvege = van ? vege : "    .  .  ";
    });
  };
  // The social contribution tax charged: each calculation's less its card's allowance.
  const auto terhelt = [](int32_t hanyadik) {
    double s = 0;
    for (const BJtype& r : Eredmenyek())
      if (hanyadik == 0 || r.hanyadik == hanyadik) s += SzochoRehabUtan(r);
    return s;
  };

  {
    SCOPED_TRACE("taken off before the recording");
    Alaphelyzet();
    rehab(true);
    SzamfejtesKornyezet c = Szamol(Ber(150000));
    ASSERT_EQ(c.eredmeny.RehabKedvAlap, 150000);
    ASSERT_EQ(SzochoRehabUtan(c.eredmeny), 0);
    rehab(false);
    EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
    EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
    EXPECT_EQ(c.akadalyOka, "a jogviszony adatai (kártyák, beállítások)");
    EXPECT_TRUE(Eredmenyek().empty());
    ASSERT_TRUE(Rogzit(Ber(150000)));
    EXPECT_EQ(terhelt(0), 40500);
  }

  struct Eset {
    const char* nev;
    bool elotte;  // the card when March was recorded
    std::function<void()> valtozas;
    bool lezart;
    double utana, korrekcio;  // charged: March's first after the save, and the correction's
  };
  const Eset esetek[] = {
      {"taken off", true, [&] { rehab(false); }, false, 40500, 2700},
      {"ended on 28 February", true, [&] { rehab(true, "2015.02.28"); }, false, 40500, 2700},
      {"added", false, [&] { rehab(true); }, false, 0, 0},
      {"taken off beside a closed March", true, [&] { rehab(false); }, true, 0, -1},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    rehab(e.elotte);
    ASSERT_TRUE(Rogzit(Ber(150000)));
    ASSERT_EQ(terhelt(1), e.elotte ? 0 : 40500);
    if (e.lezart) {
      auto v = Eredmenyek();
      v.at(0).zdatum = "2015.04.05";
      kit::WriteRecords<BJtype>(BERJutvonal(3), v);
    }
    e.valtozas();
    JogviszonyEvenekUjraszamolasa(1, 1);
    EXPECT_EQ(terhelt(1), e.utana);
    if (e.lezart) {
      const std::string lista = Ellenorzes();
      EXPECT_NE(lista.find("március 1. számfejtése lezárt, adatai maradnak; újraszámolva más összegeket adna "
                           "(megváltozott: a jogviszony adatai (kártyák, beállítások))"),
                std::string::npos)
          << lista;
      continue;
    }
    EXPECT_TRUE(ElavultSzamfejtesek(3).empty());
    ASSERT_TRUE(Rogzit(Korrekcio(10000)));
    ASSERT_EQ(Eredmenyek().at(1).brutto, 10000);
    EXPECT_EQ(terhelt(2), e.korrekcio);
    EXPECT_EQ(terhelt(1), e.utana);
    EXPECT_TRUE(ElavultSzamfejtesek(3).empty());
    const std::string lista = Ellenorzes();
    EXPECT_EQ(lista.find("újraszámolva"), std::string::npos) << lista;
  }
}


// The year's 15 sick-leave days, moved after the recording. March recorded with ten sick-leave
// days (2-13 March) at 70 % of the fee of 9,090.91: 10 x 6,363.64 = 63,636. January's calculation
// then recorded with 11 sick-leave days puts 11 + 10 - 15 = 6 of March's days beyond the year's
// limit, whose 6 x 9,090.91 x 70 % = 38,182 is no longer due: the rule needs the clerk, so March
// keeps its 63,636 and the gate and the check name it with what moved. January deleted and
// recorded again with 5 (5 + 10 = 15, within the limit), March is what its inputs give once more:
// nothing is named.
TEST_F(BemenetKovetesSorok, AnEarlierMonthsSickLeaveDaysRecordedAfterTheRecordingAreNamedByTheCheck) {
  alap.dolgozo.betegszaz = 70;
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
  SzamfejtesKornyezet c =
      MarciusTavollettel(naptipus::BetegSzabadsag, {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}, 9090.91);
  ASSERT_EQ(c.eredmeny.betegsz, 63636);
  ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  const auto januar = [&](const std::vector<int>& napok) {
    SzamfejtesKornyezet j = alap;
    j.honap = 1;
    j.munkaido = HMIDtype{};
    j.munkaido.ssz = j.munkaido.jvssz = 1;
    NapokRacsba(j.munkaido, 2015, 1, naptipus::Ledolgozott);
    for (const int nap : napok) j.munkaido.tipus[static_cast<size_t>(NapCellaIndex(j.munkaido, nap))] = naptipus::BetegSzabadsag;
    NapTipusSzamlalas(j.munkaido);
    j.munkaido.munkanap = 31;
    ASSERT_EQ(j.munkaido.napszamlalo[szamlalo::BetegSzabNap], static_cast<int32_t>(napok.size()));
    kit::WriteRecords<HMIDtype>(HMIDutvonal(1), {j.munkaido});
    j.kerdes = &kerdes;
    j.tetelek = {Brutto("1101", 200000)};
    j.jelolt.assign(1, true);
    kerdes = SzkriptesKerdes{};
    kerdes.tavolletiDijak = {9090.91};
    SzamfejtesFuttatas(j);
    ASSERT_TRUE(SzamfejtesRogzitese(j, j.tetelek)) << j.akadalyOka;
  };
  januar({5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 19});
  const std::vector<ElavultSzamfejtes> elavult = ElavultSzamfejtesek(3);
  ASSERT_EQ(elavult.size(), 1u);
  EXPECT_TRUE(elavult[0].betegszabadsagHatar);
  EXPECT_EQ(Eredmenyek().at(0).betegsz, 63636);
  const std::string lista = Ellenorzes();
  EXPECT_NE(lista.find("március 1. számfejtése újraszámolva más összegeket ad (megváltozott: január hónap számfejtése, "
                       "január hónap munkaideje; betegszabadság-napjai közül most más számú esik az éves kereten túl)"),
            std::string::npos)
      << lista;
  Torol(1);
  januar({5, 6, 7, 8, 9});
  EXPECT_TRUE(ElavultSzamfejtesek(3).empty());
  EXPECT_EQ(Ellenorzes().find("újraszámolva"), std::string::npos);
}

}  // namespace

// The shipped wage-item catalogue, read from the binary file as the program ships it, gives each
// code the meaning the program's rules give it: the bonuses and the items the labour statistics
// take out of earnings, the absence fee's wage and supplement groups, the items kept out of the
// social contribution allowance base, the monthly return's bonus line and the allowances' table.
#include <gtest/gtest.h>

#include <map>

#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "statistics/labour/EvesStat.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "StatAdatok.h"

using namespace statkit;

namespace {

std::string Vagott(const std::string& s) {
  const auto b = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(0, b + 1);
}

class JogcimKatalogus : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", P);
    for (const JRtype& r : kit::ReadRecords<JRtype>(P + "/JOGC2015.DTA")) katalogus[Vagott(r.kod)] = r;
  }
  // The code of the one catalogue line of this name.
  std::string KodNevbol(const std::string& nev) const {
    std::string kod;
    for (const auto& [k, r] : katalogus)
      if (Vagott(r.nev) == nev) {
        EXPECT_EQ(kod, "") << nev << " twice";
        kod = k;
      }
    EXPECT_NE(kod, "") << nev;
    return kod;
  }
  std::map<std::string, JRtype> katalogus;
};

enum class Fajta {
  Ber,         // an employee's income from the employment, not a bonus
  Jutalom,     // a non-regular bonus the statistics count as one
  Ellatas,     // a social security benefit: pension contribution and tax only
};

TEST_F(JogcimKatalogus, EachCodeARuleNamesHasThatKind) {
  struct Eset {
    const char* kod;
    Fajta fajta;
    const char* miert;
  } const esetek[] = {
      {"1153", Fajta::Jutalom, "the statistics' bonus; its own line on the monthly return"},
      {"1154", Fajta::Jutalom, "the statistics' bonus; kept out of the allowance base"},
      {"1156", Fajta::Ber, "out of the statistics' earnings: severance"},
      {"11562", Fajta::Ber, "kept out of the allowance base: pay for the notice period"},
      {"1101", Fajta::Ber, "the absence fee's base wage"},
      {"1181", Fajta::Ber, "the absence fee's base wage"},
      {"1201", Fajta::Ber, "the absence fee's base wage"},
      {"1202", Fajta::Ber, "the absence fee's base wage"},
      {"1102", Fajta::Ber, "shift supplement"},
      {"1103", Fajta::Ber, "shift supplement"},
      {"1104", Fajta::Ber, "shift supplement"},
      {"1105", Fajta::Ber, "the absence fee's supplement"},
      {"1128", Fajta::Ber, "on-call fee, a supplement"},
      {"11045", Fajta::Ber, "on-call supplement"},
      {"11046", Fajta::Ber, "on-call supplement"},
      {"11048", Fajta::Ber, "performance supplement"},
      {"1161", Fajta::Ber, "performance supplement"},
      {"1261", Fajta::Ber, "kept out of the allowance base"},
      {"1262", Fajta::Ber, "kept out of the allowance base"},
      {"16011", Fajta::Ellatas, "out of the statistics' earnings: a benefit"},
      {"16012", Fajta::Ellatas, "the monthly return's first benefit"},
      {"16013", Fajta::Ellatas, "the monthly return's second benefit"},
      {"16014", Fajta::Ellatas, "sick pay"},
      {"16019", Fajta::Ellatas, "sick pay the employer pays"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.kod) + ": " + e.miert);
    ASSERT_TRUE(katalogus.count(e.kod));
    const JRtype& r = katalogus.at(e.kod);
    const std::string nev = Vagott(r.nev);
    const bool jutalomNev = nev == "Prémium" || nev == "Jutalom";
    switch (e.fajta) {
      case Fajta::Ber:
        EXPECT_TRUE(r.noveli && !r.foglalk && r.mibol == 0);
        EXPECT_FALSE(jutalomNev) << nev;
        EXPECT_EQ(r.TBalap, 100);
        break;
      case Fajta::Jutalom:
        EXPECT_TRUE(r.noveli && !r.foglalk && r.mibol == 0);
        EXPECT_TRUE(jutalomNev) << nev;
        EXPECT_EQ(r.jovtip, 1);
        EXPECT_EQ(r.TBalap, 100);
        break;
      case Fajta::Ellatas:
        EXPECT_TRUE(r.noveli && !r.foglalk);
        EXPECT_EQ(r.TBalap, 0);
        EXPECT_EQ(r.NYJalap, 100);
        break;
    }
  }
  // A bonus anywhere else would be earnings to the statistics, and the stand-by pay a bonus
  // inside their groups.
  for (const auto& [kod, r] : katalogus) {
    const std::string nev = Vagott(r.nev);
    const bool jutalomKod = kod.starts_with("1153") || kod.starts_with("1154");
    EXPECT_EQ(nev == "Prémium" || nev == "Jutalom", jutalomKod) << kod << " " << nev;
  }
  // The list of items kept out of the allowance base reads the same codes.
  for (const char* kod : {"1154", "11562", "1261", "1262", "16014", "1251", "1141", "1901"}) {
    JRtype t;
    t.kod = kod;
    EXPECT_TRUE(JogcimKodListaban(t)) << kod;
    EXPECT_TRUE(katalogus.count(kod)) << kod;
  }
}

// Each allowance line shows the return's table: its group's rate and, as its maximum, that rate
// of the full-day ceiling (minimum wage 105,000):
//   A 12.5 % of 100,000 = 12,500; B 27 % of 100,000 = 27,000, of 2 x 105,000 = 56,700, of
//   500,000 = 135,000, of 200,000 = 54,000; C 13.5 % of 98,150 = 13,250.25 -> 13,250, of 125,840
//   = 16,988.4 -> 16,988, of 138,424 = 18,687.24 -> 18,687.
TEST_F(JogcimKatalogus, EachAllowanceLineShowsItsGroupsRateAndCeiling) {
  struct Eset {
    const char* kod;
    const char* nev;
    double erteke, hmax;
  } const esetek[] = {
      {"4401", "Szakképzettséget nem igénylő munkakör kedv.", 12.5, 12500},
      {"4402", "Mezőgazdasági munkakör kedvezmény", 12.5, 12500},
      {"4403", "25 év alatti munkavállaló kedvezmény", 12.5, 12500},
      {"4404", "Megváltozott munkaképességű munkavállaló kedv.", 27, 56700},
      {"4405", "GYED/GYES utáni kedvezmény (1-2. év)", 27, 27000},
      {"4406", "GYED/GYES utáni kedvezmény (3. év)", 12.5, 12500},
      {"4407", "Pályakezdő munkavállaló kedvezmény", 27, 27000},
      {"4408", "Tartósan álláskereső kedvezmény (1-2. év)", 27, 27000},
      {"4409", "Tartósan álláskereső kedvezmény (3. év)", 12.5, 12500},
      {"4410", "Kutató kedvezmény", 27, 135000},
      {"4411", "Munkahelyvédelmi kedvezmény 98 150 Ft-ig", 13.5, 13250},
      {"4412", "Munkahelyvédelmi kedvezmény 125 840 Ft-ig", 13.5, 16988},
      {"4413", "Munkahelyvédelmi kedvezmény 138 424 Ft-ig", 13.5, 18687},
      {"4414", "Szabad vállalkozási zóna kedv. (1-2. év)", 27, 27000},
      {"4415", "Szabad vállalkozási zóna kedv. (3. év)", 12.5, 12500},
      {"4416", "Doktori képzés kedvezmény", 27, 54000},
      {"4417", "55 év feletti munkavállaló kedvezmény", 12.5, 12500},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.kod);
    ASSERT_TRUE(katalogus.count(e.kod));
    const JRtype& r = katalogus.at(e.kod);
    EXPECT_EQ(Vagott(r.nev), e.nev);
    EXPECT_TRUE(r.foglalk && !r.noveli);
    EXPECT_EQ(r.mibol, 8);
    EXPECT_EQ(r.szamol, 4);
    EXPECT_EQ(r.egyseg, 1);
    EXPECT_EQ(r.erteke, e.erteke);
    EXPECT_EQ(r.hmax, e.hmax);
  }
  int db = 0;
  for (const auto& [kod, r] : katalogus) db += kod.starts_with("44");
  EXPECT_EQ(db, 17);
}

// June: a full-time manual worker on 550,000 base wage and 30,000 stand-by pay; December: 300,000
// base wage and a 100,000 premium, both normal calculations, the lines coded as the catalogue
// codes them. June's earnings are the whole 580,000 with no bonus, in the monthly report and in
// its full-time-equivalent form alike; the year has earnings 580,000 + 300,000 = 880,000 and
// bonuses of 100,000.
TEST_F(JogcimKatalogus, StandByPayIsEarningsAndThePremiumABonusInTheStatistics) {
  MakeCompany();
  const std::string alapber = KodNevbol("Alapbér"), allasido = KodNevbol("Állásidőre járó alapbér"),
                    premium = KodNevbol("Prémium");
  TorzsAdatok torzs;
  torzs.dolgozok = {Dolgozo(1, "Kovács")};
  torzs.jogviszonyok = {Jogviszony(1)};
  torzs.munkak = {Munka(1)};
  torzs.Indexeles();
  std::map<int, HaviAdatok> honapok;
  auto honap = [&](int m, double brutto, std::vector<JRtype> tetelek) {
    HaviAdatok& ho = honapok[m];
    ho.honap = m;
    ho.munkaido = {Munkaido(1, m)};
    ho.eredmenyek = {Eredmeny(1, brutto)};
    ho.tetelek = std::move(tetelek);
    ho.Indexeles();
  };
  honap(6, 580000, {Tetel(1, alapber, 550000), Tetel(1, allasido, 30000)});
  honap(12, 400000, {Tetel(1, alapber, 300000), Tetel(1, premium, 100000)});

  for (const bool egyenerteku : {false, true}) {
    SCOPED_TRACE(egyenerteku ? "full-time equivalents" : "monthly report");
    HaviStatOpciok o;
    o.honap = 6;
    const HaviStatEredmeny r =
        HaviStatSzamitas(o, egyenerteku, honapok[6], torzs, ElozoHonapZaroNapok(), "2015", StatHonapNapjai(6));
    EXPECT_EQ(r.sorok[kTeljesFizikai].b, 580000);
    EXPECT_EQ(r.sorok[kTeljesFizikai].d, 0);
  }

  const EvesStatEredmeny ev = EvesStatSzamitas(
      EvesStatOpciok{}, torzs,
      [&](int m) {
        auto it = honapok.find(m);
        return it == honapok.end() ? HaviAdatok{} : it->second;
      },
      StatHonapNapjai);
  EXPECT_EQ(ev.sorok[kR0].b, 880000);
  EXPECT_EQ(ev.sorok[kR0].d, 100000);
}

}  // namespace

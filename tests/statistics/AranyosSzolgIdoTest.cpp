// The proportional service-time list: the days of the year, the base against the minimum wage due
// for the same calculations, the rounding of the service days, who is listed, and the printout.
#include <gtest/gtest.h>

#include "core/dialogs/TListaKeszForm.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/worktime/Munkaido.h"
#include "statistics/StatAdatok.h"
#include "statistics/lists/AranyosSzolgIdo.h"

using namespace statkit;

namespace {

// Checks the proportional service-time list against payroll records that the fixture writes
// itself. Felvesz and Honap only collect employees, relationships, job entries, monthly
// calculations and calendars in vectors; Ir writes them to the year's files, so it has to run
// before AranyosGyujtes or Lista if those are to find the records. The tests then look at the
// gathered rows or at the text of the print file. Rows are expected in the order of the Felvesz
// calls, which the indexes into e.sorok rely on.
const std::string kUres = "    .  .  ";

class ServiceTime : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 12, 20);
    MunkaDatum = "2015.12.20";
    EvesParameterek2015();
  }

  // Filled by position, so the order of the members matters: {2, "2010.01.01", kUres, 1, 2}
  // reaches mido and makes the relationship part-time. The defaults stand for a full-time one with
  // no leaving date and with a job entry.
  struct Jv {
    int32_t ssz;
    std::string belep, kilep = kUres;
    int32_t jelleg = 1, mido = 1;
    bool bejegyzes = true;
  };
  std::vector<DOLGOZOKtype> dolgozok_;
  std::vector<JVtype> jogviszonyok_;
  std::vector<JVMtype> munkak_;
  // Indexed directly by month number, 1 to 12; element 0 stays unused.
  std::vector<BJtype> berj_[13];
  std::vector<HMIDtype> hmid_[13];

  void Felvesz(const Jv& v, const std::string& nev = "Dolgozó") {
    dolgozok_.push_back(Dolgozo(v.ssz, nev));
    JVtype j = Jogviszony(v.ssz, v.jelleg);
    j.belep = v.belep;
    j.kilep = v.kilep;
    jogviszonyok_.push_back(j);
    if (v.bejegyzes) {
      JVMtype m = Munka(v.ssz, v.mido);
      m.JVMkezd = v.belep;
      // The job entry stays open even when the relationship has a leaving date, so the days
      // counted are limited by kilep alone.
      m.JVMvege = kUres;
      munkak_.push_back(m);
    }
  }
  // A calculation of month `ho` with its calendar; `kieso` days outside the relationship.
  void Honap(int32_t ssz, int ho, double alap, int kieso = 0, int32_t modszer = 0) {
    BJtype r = Eredmeny(ssz, alap, modszer);
    r.anyugdd = alap;
    berj_[ho].push_back(r);
    HMIDtype h = Munkaido(ssz, ho);
    // Not worked out from belep: a test that starts a relationship within a month has to pass the
    // matching count itself, 15 for an entry on 16 March.
    h.napszamlalo[szamlalo::NemJogvNap] = kieso;
    hmid_[ho].push_back(h);
  }
  void Ir() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok_);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok_);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak_);
    for (int ho = 1; ho <= 12; ++ho) {
      // A month without records gets no file at all, so most tests also run the list with months
      // missing.
      if (!berj_[ho].empty()) kit::WriteRecords(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"), berj_[ho]);
      if (!hmid_[ho].empty()) kit::WriteRecords(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), hmid_[ho]);
    }
  }
  std::string Lista() {
    AranyosSzolgalatiIdo();
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// Twelve months at a minimum wage of 105,000 make 1,260,000, whatever the length of each month.
// With 52,500 a month the base is 630,000, the ratio 0.5 and the days 182.5; with 150,000 the base
// of 1,800,000 would give a ratio above 1 without the cap.
TEST_F(ServiceTime, RatioAndServiceDaysOfAFullYear) {
  struct Eset {
    const char* nev;
    double havi;
    double arany, szolgNap;
  };
  const Eset esetek[] = {
      {"half the minimum wage", 52500, 0.5, 183},   // 182.5 + 0.49 rounds up
      {"a fifth", 21000, 0.2, 73},                  // 73.49 rounds down
      {"above the minimum wage", 150000, 1, 365},   // capped at the days, the ratio at 1
  };
  int32_t ssz = 1;
  for (const Eset& c : esetek) {
    Felvesz({ssz, "2010.01.01"});
    for (int ho = 1; ho <= 12; ++ho) Honap(ssz, ho, c.havi);
    ++ssz;
  }
  Ir();
  const AranyosEredmeny e = AranyosGyujtes();
  for (size_t i = 0; i < std::size(esetek); ++i) {
    SCOPED_TRACE(esetek[i].nev);
    const AranyosSor& s = e.sorok[i];
    EXPECT_EQ(s.napok, 365);
    EXPECT_DOUBLE_EQ(s.minber, 1260000);
    EXPECT_DOUBLE_EQ(s.arany, esetek[i].arany);
    EXPECT_EQ(s.szolgNap, esetek[i].szolgNap);
    EXPECT_TRUE(s.listazando);
  }
  const std::string t = Lista();
  EXPECT_NE(t.find("    630'000      365  1'260'000  50,00       183"), std::string::npos) << t;
  EXPECT_NE(t.find("  1'800'000      365  1'260'000 100,00       365"), std::string::npos) << t;
}

// The first relationship has 16 days in March and 275 from April to December, 291 in all. Its
// March minimum wage is 16 x 3,500 = 56,000, while April counts as a whole month at 105,000.
TEST_F(ServiceTime, DaysOfTheYearAndTheMinimumWageOfAPartMonth) {
  Felvesz({1, "2015.03.16"});
  Honap(1, 3, 50000, 15);   // (31 - 15) x 105,000 / 30
  Honap(1, 4, 50000);
  Felvesz({2, "2014.01.01", "2016.02.29"});   // leaves in another year: counted to the year's end
  Honap(2, 1, 10000);
  Felvesz({3, "2010.01.01", "2014.06.30"});   // left before the year began
  Honap(3, 1, 10000);
  Felvesz({4, "2015.01.01", "2015.01.31"});
  Honap(4, 1, 10000);
  Ir();
  const AranyosEredmeny e = AranyosGyujtes();
  EXPECT_EQ(e.sorok[0].napok, 291);
  EXPECT_DOUBLE_EQ(e.sorok[0].minber, 56000 + 105000);
  EXPECT_EQ(e.sorok[1].napok, 365);
  EXPECT_EQ(e.sorok[2].napok, 0) << "a relationship that ended in an earlier year has no day in this one";
  EXPECT_EQ(e.sorok[2].szolgNap, 0);
  EXPECT_EQ(e.sorok[3].napok, 31);
}

// An unlisted relationship still has its row, only with listazando false, so sorok[5] is
// relationship 6 although just two are listed. The minimum wage is due only for months with a
// counted calculation: one month gives 105,000, and the individual calculation leaves the base at
// 0.
TEST_F(ServiceTime, WhoIsListed) {
  Felvesz({1, "2010.01.01"});                          // full-time, no base
  Felvesz({2, "2010.01.01", kUres, 1, 2});             // part-time, no base: listed with zeros
  Felvesz({3, "2010.01.01", kUres, 48});               // simplified employment
  Honap(3, 1, 10000);
  Felvesz({4, "2010.01.01", kUres, 1, 1, false});      // no job entry: no calendar matches
  Honap(4, 1, 10000);
  Felvesz({5, "2010.01.01"});                          // an individual calculation only
  Honap(5, 2, 10000, 0, 1);
  Felvesz({6, "2010.01.01"});                          // a normal one in one month only
  Honap(6, 2, 10000);
  Ir();
  const AranyosEredmeny e = AranyosGyujtes();
  std::vector<int32_t> listazott;
  for (const AranyosSor& s : e.sorok)
    if (s.listazando) listazott.push_back(s.jogviszony->ssz);
  EXPECT_EQ(listazott, (std::vector<int32_t>{2, 6}));
  EXPECT_DOUBLE_EQ(e.sorok[5].minber, 105000);
  EXPECT_DOUBLE_EQ(e.sorok[4].alap, 0);
}

TEST_F(ServiceTime, MissingFilesGiveAnEmptyListAndLeaveTheProgressWindowOpen) {
  // Shown beforehand so that the test can tell whether the list closes it; nothing is written with
  // Ir, so there are no records to read.
  auto& f = ui::Ablak<TListaKeszForm>();
  f.Show();
  EXPECT_NE(Lista().find("Arányos szolgálati idő tábla"), std::string::npos);
  EXPECT_TRUE(f.Showing());
  f.Close();
}

TEST_F(ServiceTime, Printout) {
  Felvesz({1, "2015.03.16"}, "Kovács");
  for (int ho = 3; ho <= 12; ++ho) Honap(1, ho, 52500, ho == 3 ? 15 : 0);
  Felvesz({2, "2010.01.01", "2015.08.31", 1, 2}, "Nagy-Szentmiklósi Hajnalka");
  for (int ho = 1; ho <= 8; ++ho) Honap(2, ho, 40000);
  Felvesz({3, "2010.01.01", kUres, 47}, "Tóth");
  Felvesz({4, "2012.05.01"}, "Szabó");
  for (int ho = 1; ho <= 12; ++ho) Honap(4, ho, 210000);
  Ir();
  EXPECT_TRUE(kit::MatchesGolden(Lista(), "statistics/data/aranyos_szolgalati_ido.txt", kit::GoldenText::Utf8));
}

TEST_F(ServiceTime, LongListPagesWithTheClosingRule) {
  for (int32_t ssz = 1; ssz <= 70; ++ssz) {
    Felvesz({ssz, "2010.01.01"});
    // One calculation each is enough to be listed; a full-time relationship without a base would
    // be left out and the list would not reach a second page.
    Honap(ssz, 1, 10000);
  }
  Ir();
  const std::string t = Lista();
  EXPECT_NE(t.find("Oldal:  2"), std::string::npos);
  EXPECT_EQ(t.find("Oldal:  3"), std::string::npos);
}

}  // namespace

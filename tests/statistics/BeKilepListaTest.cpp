// The entrants and leavers list: which relationships the three choices select, the day whose job
// entry is shown, the page length, the window, and the printout.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/lists/BeKilepLista.h"
#include "statistics/lists/TBeKilepForm.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

const std::string kUres = "    .  .  ";

JVtype Jv(int32_t ssz, const std::string& belep, const std::string& kilep) {
  JVtype j = Jogviszony(ssz);
  j.belep = belep;
  j.kilep = kilep;
  return j;
}

JVMtype Bejegyzes(int32_t ssz, const std::string& kezd, const std::string& vege, const std::string& munkakor) {
  JVMtype m = Munka(ssz);
  m.JVMkezd = kezd;
  m.JVMvege = vege;
  m.munkakor = munkakor;
  m.FEOR = "9310";
  m.mhnev = "Központ";
  return m;
}

class EntrantsLeavers : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 4, 10);
    kit::PreviewClosesAtOnce();
    MunkaDatum = "2015.04.10";
  }
  // 1 entered in the year; 2 entered earlier and left in the year; 3 entered and left in the
  // year; 4 entered earlier and still works; 5 has no employee record; 6 left in 2014.
  void Ceg() {
    std::vector<DOLGOZOKtype> d{Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó"), Dolgozo(3, "Tóth"), Dolgozo(4, "Nagy"),
                                Dolgozo(6, "Kiss")};
    d[0].adoazon = "8123456789";
    d[0].tajszam = "123 456 789";
    d[0].szulhely = "Szeged";
    d[0].all_irsz = "6720";
    d[0].all_varos = "Szeged";
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"),
                      std::vector<JVtype>{Jv(1, "2015.03.01", kUres), Jv(2, "2010.01.01", "2015.06.30"),
                                          Jv(3, "2015.02.01", "2015.09.15"), Jv(4, "2012.05.01", kUres),
                                          Jv(5, "2015.01.10", kUres), Jv(6, "2013.01.01", "2014.12.31")});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"),
                      std::vector<JVMtype>{Bejegyzes(1, "2015.03.01", kUres, "Raktáros"),
                                           Bejegyzes(2, "2010.01.01", "2014.12.31", "Segédmunkás"),
                                           Bejegyzes(2, "2015.01.01", kUres, "Csoportvezető"),
                                           Bejegyzes(3, "2015.02.01", "2015.05.31", "Gyakornok"),
                                           Bejegyzes(3, "2015.06.01", kUres, "Eladó"),
                                           Bejegyzes(3, "2015.06.01", kUres, "Pénztáros")});
  }
  std::vector<int32_t> Listazott(const BeKilepEredmeny& e) {
    std::vector<int32_t> v;
    for (const auto& s : e.sorok) v.push_back(s.jogviszony->ssz);
    return v;
  }
};

TEST_F(EntrantsLeavers, EachChoiceSelectsByItsOwnDate) {
  Ceg();
  struct Eset {
    std::string kezd, vege;
    int mit;
    std::vector<int32_t> vart;
  };
  const std::vector<Eset> esetek{
      {"2015.01.01", "2015.12.31", 0, {1, 2, 3}},
      {"2015.01.01", "2015.12.31", 1, {1, 3}},   // never by the leaving date
      {"2015.01.01", "2015.12.31", 2, {2, 3}},   // 3 by its leaving date although it also entered
      {"2015.03.01", "2015.06.30", 0, {1, 2}},   // both ends of the interval count
      {"2015.03.02", "2015.06.29", 0, {}},
      {"2014.01.01", "2014.12.31", 2, {6}},
      {kUres, "2015.01.01", 2, {1, 4, 6}},       // a blank leaving date only from a blank start
  };
  for (const Eset& c : esetek) {
    SCOPED_TRACE(c.kezd + "-" + c.vege + " " + std::to_string(c.mit));
    EXPECT_EQ(Listazott(BeKilepGyujtes({c.kezd, c.vege, c.mit})), c.vart);
  }
}

TEST_F(EntrantsLeavers, JobEntryOfTheEventDay) {
  Ceg();
  const BeKilepEredmeny e = BeKilepGyujtes({"2015.01.01", "2015.12.31", 0});
  ASSERT_EQ(e.sorok.size(), 3u);
  EXPECT_EQ(e.sorok[0].datum, "2015.03.01");
  EXPECT_EQ(e.sorok[0].munka->munkakor, "Raktáros");
  EXPECT_EQ(e.sorok[1].datum, "2015.06.30");
  EXPECT_EQ(e.sorok[1].munka->munkakor, "Csoportvezető");
  // Entered and left in the interval: the leaving day, the last covering entry in file order.
  EXPECT_EQ(e.sorok[2].datum, "2015.09.15");
  EXPECT_EQ(e.sorok[2].munka->munkakor, "Pénztáros");
  // Entered within "Csak belépés": the entry day, even though the leaving day is in the interval.
  const BeKilepEredmeny b = BeKilepGyujtes({"2015.01.01", "2015.12.31", 1});
  EXPECT_EQ(b.sorok[1].munka->munkakor, "Pénztáros");
  EXPECT_EQ(b.sorok[1].datum, "2015.09.15");
}

TEST_F(EntrantsLeavers, PrintoutAsRead) {
  Ceg();
  BeKilepLista({"2015.01.01", "2015.12.31", 0});
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/be_kilepes.txt",
                                 kit::GoldenText::Utf8));
}

// A person's texts are data: a name holding a page break or the font escape, and a job title as
// long as its column ending in a backslash, print as typed, the list keeping its pages and sizes.
TEST_F(EntrantsLeavers, NamesAndJobTitlesHoldingCodesPrintAsTyped) {
  DOLGOZOKtype d = Dolgozo(1, "Kovács\x0C\\\\FONTSIZE=40\\");
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{d});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jv(1, "2015.03.01", kUres)});
  const std::string munkakor = std::string(38, 'R') + "\\\\";  // forty characters
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Bejegyzes(1, "2015.03.01", kUres, munkakor)});
  BeKilepLista({"2015.01.01", "2015.12.31", 0});
  const std::string nyers = kit::ReadText(NyomtatFajlNev());
  EXPECT_EQ(nyers.find('\x0C'), nyers.size() - 1);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Kovács\\\\FONTSIZE=40\\"), std::string::npos) << t;
  EXPECT_NE(t.find(" " + munkakor + "\n"), std::string::npos) << t;
  EXPECT_EQ(t.find("<40pt>"), std::string::npos) << t;
}

TEST_F(EntrantsLeavers, NoCoveringJobEntryLeavesTheFifthLineBlank) {
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{Dolgozo(1, "Kovács")});
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{Jv(1, "2015.03.01", kUres)});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{Bejegyzes(1, "2015.04.01", kUres, "Raktáros")});
  BeKilepLista({"2015.01.01", "2015.12.31", 1});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(t.find("Raktáros"), std::string::npos);
  EXPECT_NE(t.find("\n  " + std::string(8 + 4 + 1 + 30 + 1 + 8 + 1 + 40, ' ') + "\n"), std::string::npos);
}

TEST_F(EntrantsLeavers, TwelveRelationshipsFillTheDefaultPage) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  for (int i = 1; i <= 13; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    j.push_back(Jv(i, "2015.02.01", kUres));
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{});
  BeKilepLista({"2015.01.01", "2015.12.31", 0});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const std::string elso = t.substr(0, t.find("<FF>"));
  size_t db = 0;
  for (size_t p = elso.find("Dolgozó Anna"); p != std::string::npos; p = elso.find("Dolgozó Anna", p + 1)) ++db;
  EXPECT_EQ(db, 12u);
  EXPECT_NE(t.find("Oldal:  2"), std::string::npos);
  EXPECT_EQ(t.find("Oldal:  3"), std::string::npos);
}

TEST_F(EntrantsLeavers, WindowPresetsTheYearAndStaysOpenAfterPrinting) {
  Ceg();
  kit::Drive<TBeKilepForm>([](TBeKilepForm& f) {
    EXPECT_EQ(f.EKezd.Text, "2015.01.01");
    EXPECT_EQ(f.EVege.Text, "2015.12.31");
    EXPECT_EQ(f.CBmit.ItemIndex, 0);
    h::Select(f.CBmit, 2);
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.Csik.Position, 100);
    h::Click(f.MegseGomb);
  });
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("2015.01.01-2015.12.31 időintervallumban kilépettek"), std::string::npos);
  EXPECT_EQ(t.find("Kovács"), std::string::npos);
}

}  // namespace

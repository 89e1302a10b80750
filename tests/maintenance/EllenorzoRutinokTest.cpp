#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/ValtozasNaplo.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/Windows.h"
#include "maintenance/repair/EllenorzoRutinok.h"
#include "maintenance/repair/TVegyesForm.h"
#include "tests/maintenance/KarbantartasKit.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

const auto kIgen = [](const std::string&) { return true; };

class EllenorzoRutinokTeszt : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
  // Mode `mit` started from the window; `valaszok`: the answers after "Biztosan indíthatom?".
  static void Inditas(int mit, std::vector<bool> valaszok, bool nyitvaMarad = false) {
    ui::Ablak<TVegyesForm>().mit = mit;
    kit::Drive<TVegyesForm>([&](TVegyesForm& f) {
      h::QueueYes();
      for (bool v : valaszok) v ? h::QueueYes() : h::QueueNo();
      h::Click(f.RendbenGomb);
      EXPECT_EQ(f.Showing(), nyitvaMarad);
      if (f.Showing()) h::Click(f.MegseGomb);
    });
    EXPECT_TRUE(kit::AllAnswered());
  }
};

TEST_F(EllenorzoRutinokTeszt, AbsenceFeeToHundredOnlyAfterTheSecondYes) {
  JVtype a = karb::Jogviszony(1, 1), b = karb::Jogviszony(2, 1);
  a.tavdij = 80;
  b.tavdij = 100;
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {a, b});
  const auto elotte = kit::ReadBytes(EvFajl("JOGVISZ.DTA"));
  Inditas(1, {false});
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Biztosan indíthatom?"));
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Ez a parancs mindenkinél 100-ra állítja"));
  EXPECT_EQ(ui::Ablak<TVegyesForm>().Caption, "Távolléti díj alapra állítás");
  EXPECT_EQ(kit::ReadBytes(EvFajl("JOGVISZ.DTA")), elotte);
  Inditas(1, {true});
  EXPECT_TRUE(h::WasShown("A távolléti díj százalékértékét alpra állítottam."));
  for (const JVtype& j : kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"))) EXPECT_EQ(j.tavdij, 100);
}

// Only the four carried-over fields are cleared: entitlements and children stay.
TEST_F(EllenorzoRutinokTeszt, BroughtForwardLeaveLeavesEveryOtherFieldAlone) {
  DOLGSZABtype d;
  d.ssz = 4;
  d.gynv[0] = "Kis Péter";
  d.nyito = 3;
  d.alapszab = 20;
  d.hozBetsz = 2;
  d.kivettszab = 5;
  d.kivettOra = 40;
  d.alapOra = 160;
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {d});
  Inditas(4, {});
  EXPECT_TRUE(h::WasShown("Végeztem."));
  auto elotte = d.ToBytes();
  auto utana = kit::ReadBytes(EvFajl("DOLGSZAB.DTA"));
  for (size_t o : {892u, 912u, 920u, 932u}) std::fill(elotte.begin() + o, elotte.begin() + o + 4, 0);
  EXPECT_EQ(std::vector<uint8_t>(elotte.begin(), elotte.end()), utana);
}

TEST_F(EllenorzoRutinokTeszt, FamilySupportIsTheSumOfItsLines) {
  BJtype a = karb::Eredmeny(1, 1, 1, 1), b = karb::Eredmeny(2, 1, 1, 1);
  a.csaltam = 999;
  b.csaltam = 500;  // no 16011-16013 line: ends at 0
  kit::WriteRecords<BJtype>(BERJutvonal(2), {a, b});
  kit::WriteRecords<JRtype>(BERDutvonal(2), {karb::Sor(1, 1, 1, 1, "16011", 12000), karb::Sor(1, 1, 1, 1, "16013", 3000),
                                             karb::Sor(1, 1, 1, 1, "10000", 7), karb::Sor(1, 1, 1, 2, "16012", 50),
                                             karb::Sor(2, 1, 1, 1, "10000", 5)});
  Inditas(5, {});
  EXPECT_TRUE(h::Messages().empty());
  const auto r = kit::ReadRecords<BJtype>(BERJutvonal(2));
  EXPECT_EQ(r[0].csaltam, 15000);
  EXPECT_EQ(r[1].csaltam, 0);
}

// The results need not lie in their lines' order, nor a result's lines together: each result gets
// its own lines' sum wherever they lie, a repeated key the same sum, a key without lines 0.
TEST_F(EllenorzoRutinokTeszt, FamilySupportFindsEveryResultsLinesWhereverTheyLie) {
  const std::vector<BJtype> eredmenyek = {karb::Eredmeny(3, 1, 1, 1), karb::Eredmeny(1, 1, 1, 1), karb::Eredmeny(4, 1, 1, 1),
                                          karb::Eredmeny(2, 2, 1, 1), karb::Eredmeny(1, 1, 1, 1), karb::Eredmeny(2, 1, 1, 1)};
  kit::WriteRecords<BJtype>(BERJutvonal(9), eredmenyek);
  kit::WriteRecords<JRtype>(BERDutvonal(9), {karb::Sor(1, 1, 1, 1, "16011", 100), karb::Sor(2, 1, 1, 1, "16011", 20),
                                             karb::Sor(3, 1, 1, 1, "16012", 3), karb::Sor(1, 1, 1, 1, "16013", 1000),
                                             karb::Sor(2, 2, 1, 1, "16011", 40000), karb::Sor(3, 1, 1, 1, "16011", 300)});
  EXPECT_TRUE(CsalTamEll(kIgen));
  std::vector<double> kapott;
  for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(9))) kapott.push_back(r.csaltam);
  EXPECT_EQ(kapott, (std::vector<double>{303, 1100, 0, 40000, 1100, 20}));
}

// Only the family support of a result changes on the disk: the padding and every other byte of
// each result, changed or not, stay as they were; both when most results of a month change (June:
// two of three, the month written anew) and when few do (July: one of five, written in place).
TEST_F(EllenorzoRutinokTeszt, FamilySupportChangesNoOtherByteOfTheResults) {
  size_t hely = 0;
  for (const rec::FieldInfo& f : BJtype::layout().fields())
    if (f.name == "csaltam") hely = static_cast<size_t>(f.offset);
  ASSERT_GT(hely, 0u);
  struct Honap {
    int ho;
    std::vector<double> elotte, utana;  // the results' family support (codes 1, 2, ...)
    std::vector<JRtype> sorok;
  };
  const std::vector<Honap> honapok = {
      {6, {1, 0, 2}, {0, 12000, 2}, {karb::Sor(2, 1, 1, 1, "16011", 12000), karb::Sor(3, 1, 1, 1, "16011", 2)}},
      {7, {0, 5, 2, 0, 0}, {0, 5, 7, 0, 0},
       {karb::Sor(2, 1, 1, 1, "16011", 5), karb::Sor(3, 1, 1, 1, "16011", 7)}}};
  std::vector<std::vector<uint8_t>> vart;
  for (const Honap& h : honapok) {
    std::vector<BJtype> eredmenyek;
    for (size_t i = 0; i < h.elotte.size(); ++i) {
      eredmenyek.push_back(karb::Eredmeny(static_cast<int32_t>(i + 1), 1, 1, 1));
      eredmenyek.back().csaltam = h.elotte[i];
    }
    kit::WriteRecords<BJtype>(BERJutvonal(h.ho), eredmenyek);
    std::vector<uint8_t> b = kit::ReadBytes(BERJutvonal(h.ho));
    for (size_t r = 0; r < eredmenyek.size(); ++r)
      std::fill_n(b.begin() + static_cast<long>(r * BJtype::kSize + 20), 4, 0xA5);  // padding after "modszer"
    kit::WriteBytes(BERJutvonal(h.ho), b);
    kit::WriteRecords<JRtype>(BERDutvonal(h.ho), h.sorok);
    for (size_t r = 0; r < h.utana.size(); ++r) rec::PutReal(b.data() + r * BJtype::kSize + hely, h.utana[r]);
    vart.push_back(b);
  }
  EXPECT_TRUE(CsalTamEll(kIgen));
  for (size_t i = 0; i < honapok.size(); ++i) EXPECT_EQ(kit::ReadBytes(BERJutvonal(honapok[i].ho)), vart[i]) << honapok[i].ho;
}

// A closed month is named before it changes; "Nem" leaves the year as it was.
TEST_F(EllenorzoRutinokTeszt, ClosedMonthsAreNamedAndAskedFirst) {
  BJtype a = karb::Eredmeny(1, 1, 1, 1), b = karb::Eredmeny(1, 1, 1, 1);
  a.csaltam = 10;
  a.zdatum = "2015.04.02";
  b.csaltam = 10;
  kit::WriteRecords<BJtype>(BERJutvonal(3), {a});
  kit::WriteRecords<BJtype>(BERJutvonal(4), {b});
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  std::string kerdes;
  EXPECT_FALSE(CsalTamEll([&](const std::string& k) {
    kerdes = k;
    return false;
  }));
  EXPECT_EQ(kerdes, "A művelet lezárt hónap adatait is módosítja (március). Biztosan folytatja?");
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
  EXPECT_TRUE(CsalTamEll(kIgen));
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(3))[0].csaltam, 0);
}

TEST_F(EllenorzoRutinokTeszt, UnionFeeRounding) {
  // A second result of the first key finds its fee line rounded already: it keeps its gross.
  BJtype a = karb::Eredmeny(1, 1, 1, 1, 101250.7), b = karb::Eredmeny(2, 1, 1, 1, 50000.3),
         ujra = karb::Eredmeny(1, 1, 1, 1, 70000.5);
  kit::WriteRecords<BJtype>(BERJutvonal(6), {a, b, ujra});
  kit::WriteRecords<JRtype>(BERDutvonal(6), {karb::Sor(1, 1, 1, 1, "93013", 1250.4), karb::Sor(2, 1, 1, 1, "93013", 1250),
                                             karb::Sor(2, 1, 1, 1, "93014", 10.5)});
  Inditas(8, {}, true);  // the window stays open for another run
  EXPECT_TRUE(h::WasShown("1 rekord javítva"));
  const auto r = kit::ReadRecords<BJtype>(BERJutvonal(6));
  EXPECT_EQ(r[0].brutto, 101250);  // 101250.7 - 1250.4 + 1250 = 101250.3, then rounded
  EXPECT_EQ(r[1].brutto, 50000.3);  // a whole fee: neither changed nor counted
  EXPECT_EQ(r[2].brutto, 70000.5);
  const auto t = kit::ReadRecords<JRtype>(BERDutvonal(6));
  EXPECT_EQ(t[0].sz_ert, 1250);
  EXPECT_EQ(t[2].sz_ert, 10.5);
  EXPECT_EQ(ErdekkepviseletKerekites(kIgen), 0);
}

// The union-fee rounding touching two closed months names both in one question; "Nem" keeps the
// year whole, an open month it would also change included.
TEST_F(EllenorzoRutinokTeszt, UnionFeeRoundingNamesEveryClosedMonthFirst) {
  for (int ho : {3, 5, 6}) {
    BJtype r = karb::Eredmeny(1, 1, 1, 1, 100000.4);
    if (ho != 5) r.zdatum = "2015.07.01";
    kit::WriteRecords<BJtype>(BERJutvonal(ho), {r});
    kit::WriteRecords<JRtype>(BERDutvonal(ho), {karb::Sor(1, 1, 1, 1, "93013", 1250.4)});
  }
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  std::vector<std::string> kerdesek;
  EXPECT_EQ(ErdekkepviseletKerekites([&](const std::string& k) {
              kerdesek.push_back(k);
              return false;
            }),
            -1);
  EXPECT_EQ(kerdesek,
            std::vector<std::string>{"A művelet lezárt hónap adatait is módosítja (március, június). Biztosan folytatja?"});
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");

  EXPECT_EQ(ErdekkepviseletKerekites(kIgen), 3);
  for (int ho : {3, 5, 6}) EXPECT_EQ(kit::ReadRecords<JRtype>(BERDutvonal(ho))[0].sz_ert, 1250) << ho;
}

// A month is closed by any of its results: one closed after the result whose fee is rounded, and
// holding no fee itself, still has the month named first.
TEST_F(EllenorzoRutinokTeszt, UnionFeeRoundingSeesAClosedResultAfterTheChangedOne) {
  BJtype nyitott = karb::Eredmeny(1, 1, 1, 1, 100000.4), zart = karb::Eredmeny(2, 1, 1, 1, 90000);
  zart.zdatum = "2015.08.01";
  kit::WriteRecords<BJtype>(BERJutvonal(7), {nyitott, zart});
  kit::WriteRecords<JRtype>(BERDutvonal(7), {karb::Sor(2, 1, 1, 1, "1101", 90000), karb::Sor(1, 1, 1, 1, "93013", 1250.4)});
  std::vector<std::string> kerdesek;
  EXPECT_EQ(ErdekkepviseletKerekites([&](const std::string& k) {
              kerdesek.push_back(k);
              return true;
            }),
            1);
  EXPECT_EQ(kerdesek, std::vector<std::string>{"A művelet lezárt hónap adatait is módosítja (július). Biztosan folytatja?"});
  EXPECT_EQ(kit::ReadRecords<JRtype>(BERDutvonal(7))[1].sz_ert, 1250);
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(7))[0].brutto, 100000);
}

// Each routine changes the year whole or not at all.
TEST_F(EllenorzoRutinokTeszt, FaultSweeps) {
  JVtype j = karb::Jogviszony(1, 1);
  j.tavdij = 70;
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {j, karb::Jogviszony(2, 1)});
  DOLGSZABtype d;
  d.nyito = 3;
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {d, d});
  BJtype a = karb::Eredmeny(1, 1, 1, 1, 1000.5);
  a.csaltam = 4;
  for (int ho : {1, 2}) {
    kit::WriteRecords<BJtype>(BERJutvonal(ho), {a, a});
    kit::WriteRecords<JRtype>(BERDutvonal(ho), {karb::Sor(1, 1, 1, 1, "93013", 0.5), karb::Sor(1, 1, 1, 1, "16011", 3)});
  }
  struct Eset {
    const char* nev;
    std::function<void()> futas;
  };
  const Eset esetek[] = {
      {"absence fee", [] { TavolletiAlapra(); }},
      {"brought-forward leave", [] { SZABalapra(); }},
      {"family support", [] { CsalTamEll(kIgen); }},
      {"union fee rounding", [] { ErdekkepviseletKerekites(kIgen); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto elotte = kit::TakeSnapshot({W});
    kit::FaultSweep s{e.nev, {CegUtvonal()}, {"SALVIX.LCK"}, e.futas, [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
    const kit::SweepResult r = kit::RunFaultSweep(s);
    kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
    EXPECT_EQ(r.consistent, r.cases);
    EXPECT_GT(r.cases, 3);
    kit::RestoreSnapshot({W}, elotte);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/TestEnv.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/weekly/HetiBerTar.h"

namespace {

HBtype Tetel(int32_t ssz, int32_t jvssz, int32_t sorszam, const std::string& datum, double elszam,
             double levonas = 0, double visszavont = 0) {
  HBtype t;
  t.ssz = ssz;
  t.jvssz = jvssz;
  t.sorszam = sorszam;
  t.datum = datum;
  t.vvdatum = visszavont != 0 ? "2015.03.31" : "    .  .  ";
  t.elszam = elszam;
  t.levonas = levonas;
  t.visszavont = visszavont;
  return t;
}

class HetiBerTarTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany();
  }
  std::string Fajl() const { return EvFajl("HETIBER.DTA"); }
  void Iras(std::vector<HBtype> v) {
    RecordFile f(HBtype::kSize);
    f.Assign(Fajl());
    f.Rewrite();
    for (auto& t : v) f.Write(t);
    f.Close();
  }
  std::vector<HBtype> Tartalom() const { return ReadAllRecords<HBtype>(Fajl()); }
  std::vector<int32_t> Sorszamok() const {
    std::vector<int32_t> v;
    for (const auto& t : Tartalom()) v.push_back(t.sorszam);
    return v;
  }
  int32_t UjTetel(int32_t ssz, int32_t jvssz) {
    HBtype t = Tetel(0, 0, 0, "2015.03.06", 1000);
    OlvasottRekord<HBtype> o;
    o.Olvasva(t);
    EXPECT_EQ(HetiTetelTarolas(t, ssz, jvssz, o), HetiTarolas::Felveve);
    return t.sorszam;
  }
};

TEST(HetiPenzszabalyok, FullWeeklyPayrollDeductionsRoundHalvesAwayFromZero) {
  struct Case {
    const char* nev;
    double brutto, szja, nyugdij, egb, mpj;
  } cases[] = {
      {"100 000", 100000, 16000, 10000, 7000, 1500},
      {"10 001: 1600.16 and 150.015", 10001, 1600, 1000, 700, 150},
      {"half forints go up", 10050, 1608, 1005, 704, 151},  // 703.5 and 150.75
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    const auto l = HetiSzamfejtesLevonasai(c.brutto);
    EXPECT_EQ(l.szja, c.szja);
    EXPECT_EQ(l.nyugdij, c.nyugdij);
    EXPECT_EQ(l.egb, c.egb);
    EXPECT_EQ(l.mpj, c.mpj);
  }
  EXPECT_EQ(HetiSzamfejtesLevonasai(100000).Osszesen(), 34500);
}

TEST(HetiPenzszabalyok, NetCashAndOpenAmount) {
  HBtype t = Tetel(1, 1, 1, "2015.03.06", 100000, 2000, 30000);
  t.adojarulek = 34500;
  t.utalva = 60000;
  EXPECT_EQ(HetiNetto(t), 63500);
  EXPECT_EQ(HetiKeszpenz(t), 3500);
  EXPECT_EQ(HetiVisszavonhato(t), 33500);
}

// A serial names one advance for good: the weekly export's record and the monthly withdrawal know
// an advance by it, so a sent one deleted keeps its serial and a new one goes above it.
TEST_F(HetiBerTarTest, NewSerialGoesAboveEveryOneTheRelationshipHasOrTheExportSent) {
  EXPECT_EQ(UjTetel(7, 1), 1);
  EXPECT_EQ(UjTetel(7, 1), 2);
  EXPECT_EQ(UjTetel(7, 2), 1) << "another relationship of the employee counts from 1";
  EXPECT_EQ(UjTetel(7, 1), 3);
  EXPECT_EQ(UjTetel(7, 1), 4);
  ASSERT_EQ(HetiTetelTorles(7, 1, 2), HetiTorles::Torolve);
  EXPECT_EQ(UjTetel(7, 1), 5) << "a gap is never filled";
  // Serial 5 went to the bank (and serial 9 of the other relationship, and 11 of another employee);
  // deleted, its serial stays taken.
  kit::WriteText(EvFajl("HETIUTAL.TXT"), "7;1;5;2015.03.06;1000;2015.03.09 10:00;c01.dat\r\n"
                                         "7;2;9;2015.03.06;1000;2015.03.09 10:00;c01.dat\r\n"
                                         "8;1;11;2015.03.06;1000;2015.03.09 10:00;c01.dat\r\n");
  ASSERT_EQ(HetiTetelTorles(7, 1, 5), HetiTorles::Torolve);
  EXPECT_EQ(UjTetel(7, 1), 6);
  EXPECT_EQ(UjTetel(7, 2), 10);
  kit::WriteText(EvFajl("HETIUTAL.TXT"), "");

  // Sorted by date, item 3 stands before item 2: the next of 1, 2, 3 is still 4.
  Iras({Tetel(8, 1, 1, "2015.03.01", 1), Tetel(8, 1, 3, "2015.03.02", 1), Tetel(8, 1, 2, "2015.03.09", 1)});
  EXPECT_EQ(UjTetel(8, 1), 4);
  const auto v = Tartalom();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v.back().ssz, 8);
  EXPECT_EQ(v.back().jvssz, 1);
  EXPECT_EQ(v.back().datum, "2015.03.06");
}

// An advance never sent leaves no trace once deleted, in the store or the export's record; its
// serial is still never given again, whichever order the deletions came in, on every relationship.
TEST_F(HetiBerTarTest, ADeletedUnsentItemsSerialIsNeverGivenAgain) {
  EXPECT_EQ(UjTetel(7, 1), 1);
  EXPECT_EQ(UjTetel(7, 1), 2);
  EXPECT_EQ(UjTetel(7, 2), 1);
  ASSERT_EQ(HetiTetelTorles(7, 1, 2), HetiTorles::Torolve);
  EXPECT_EQ(UjTetel(7, 1), 3) << "the highest deleted";
  ASSERT_EQ(HetiTetelTorles(7, 1, 3), HetiTorles::Torolve);
  ASSERT_EQ(HetiTetelTorles(7, 1, 1), HetiTorles::Torolve);
  EXPECT_EQ(UjTetel(7, 1), 4) << "every item of the relationship deleted";
  ASSERT_EQ(HetiTetelTorles(7, 2, 1), HetiTorles::Torolve);
  EXPECT_EQ(UjTetel(7, 2), 2) << "another relationship keeps its own count";
  EXPECT_EQ(UjTetel(8, 1), 1);
  EXPECT_FALSE(kit::Exists(EvFajl("HETIUTAL.TXT")));
  std::vector<int32_t> maradt;
  for (const HBtype& t : Tartalom()) maradt.push_back(t.ssz * 100 + t.jvssz * 10 + t.sorszam);
  EXPECT_EQ(maradt, (std::vector<int32_t>{714, 722, 811}));
}

// The export's record that cannot be read is never taken for one that sent nothing: no serial is
// given from it, nothing is stored, and the payroll offers nothing back from it.
TEST_F(HetiBerTarTest, AnUnreadableSendingRecordStopsANewItem) {
  Iras({Tetel(7, 1, 1, "2015.03.06", 1000, 0, 0)});
  const auto elotte = kit::ReadBytes(Fajl());
  // The record of the serials given, unreadable, is no record of none given either.
  for (const char* nev : {"HETIUTAL.TXT", "HETISZAM.DTA"}) {
    SCOPED_TRACE(nev);
    std::filesystem::create_directories(EvFajl(nev));
    HBtype t = Tetel(0, 0, 0, "2015.03.13", 1000);
    OlvasottRekord<HBtype> o;
    o.Olvasva(t);
    EXPECT_THROW(HetiTetelTarolas(t, 7, 1, o), IoError);
    EXPECT_EQ(kit::ReadBytes(Fajl()), elotte);
    std::filesystem::remove(EvFajl(nev));
  }
  std::filesystem::create_directories(EvFajl("HETIUTAL.TXT"));
  EXPECT_THROW(HetiElkuldottTetelek(), IoError);
}

TEST_F(HetiBerTarTest, RewriteFindsTheItemByKeyAndKeepsWhatThePayrollWithdrew) {
  Iras({Tetel(1, 1, 1, "2015.03.06", 5000), Tetel(2, 1, 1, "2015.03.06", 8000, 0, 3000)});
  OlvasottRekord<HBtype> o;
  o.Olvasva(Tetel(2, 1, 1, "2015.03.06", 8000));  // read before the payroll withdrew 3000
  HBtype t = Tetel(2, 1, 1, "2015.03.13", 9000);
  t.megjegyz = "javítva";
  const auto elott = kit::ReadBytes(Fajl());
  // The changed item is shown first; nothing is written until the fresh version is accepted.
  ASSERT_EQ(HetiTetelTarolas(t, 0, 0, o), HetiTarolas::Valtozott);
  EXPECT_EQ(kit::ReadBytes(Fajl()), elott);
  o.varhato = o.friss;
  ASSERT_EQ(HetiTetelTarolas(t, 0, 0, o), HetiTarolas::Modositva);
  const auto v = Tartalom();
  EXPECT_EQ(v[0].elszam, 5000);
  EXPECT_EQ(v[1].elszam, 9000);
  EXPECT_EQ(v[1].datum, "2015.03.13");
  EXPECT_EQ(v[1].megjegyz, "javítva");
  EXPECT_EQ(v[1].visszavont, 3000);
  EXPECT_EQ(v[1].vvdatum, "2015.03.31");

  HBtype eltunt = Tetel(3, 1, 1, "2015.03.06", 1);
  o.Olvasva(eltunt);
  const auto elotte = kit::ReadBytes(Fajl());
  EXPECT_EQ(HetiTetelTarolas(eltunt, 0, 0, o), HetiTarolas::NemTalalhato);
  EXPECT_EQ(kit::ReadBytes(Fajl()), elotte);
}

TEST_F(HetiBerTarTest, DeletionClosesTheGapAndRefusesWithdrawnItems) {
  Iras({Tetel(1, 1, 1, "2015.03.06", 1), Tetel(1, 1, 2, "2015.03.13", 2, 0, 1), Tetel(1, 1, 3, "2015.03.20", 3)});
  const auto elotte = kit::ReadBytes(Fajl());
  EXPECT_EQ(HetiTetelTorles(1, 1, 2), HetiTorles::Visszavont);
  EXPECT_EQ(HetiTetelTorles(1, 1, 9), HetiTorles::NincsIlyen);
  EXPECT_EQ(kit::ReadBytes(Fajl()), elotte);

  EXPECT_EQ(HetiTetelTorles(1, 1, 3), HetiTorles::Torolve);
  EXPECT_EQ(Sorszamok(), (std::vector<int32_t>{1, 2})) << "the last record goes, the file is one shorter";
  EXPECT_EQ(kit::FileLength(Fajl()), 2 * HBtype::kSize);

  Iras({Tetel(1, 1, 1, "2015.03.06", 1)});
  EXPECT_EQ(HetiTetelTorles(1, 1, 1), HetiTorles::Torolve);
  EXPECT_EQ(kit::FileLength(Fajl()), 0) << "deleting the only record leaves an empty file";
}

TEST_F(HetiBerTarTest, SortOrdersByDateThenEmployeeRelationshipAndSerial) {
  Iras({Tetel(12, 1, 2, "2015.03.13", 1), Tetel(3, 2, 1, "2015.03.13", 1), Tetel(12, 1, 1, "2015.03.13", 1),
        Tetel(3, 1, 4, "2015.03.13", 1), Tetel(99, 1, 1, "2015.03.06", 1)});
  HETIBERrendezes(Fajl());
  std::vector<std::string> sorrend;
  for (const auto& t : Tartalom())
    sorrend.push_back(t.datum + " " + std::to_string(t.ssz) + "/" + std::to_string(t.jvssz) + "/" +
                      std::to_string(t.sorszam));
  EXPECT_EQ(sorrend, (std::vector<std::string>{"2015.03.06 99/1/1", "2015.03.13 3/1/4", "2015.03.13 3/2/1",
                                               "2015.03.13 12/1/1", "2015.03.13 12/1/2"}));
}

// The monthly payroll takes the month's open amounts back when a calculation is recorded and gives
// them back when it is deleted.
TEST_F(HetiBerTarTest, PartialWithdrawalThenDeletingTheCalculationRestoresIt) {
  Iras({Tetel(1, 1, 1, "2015.03.06", 20000, 1000), Tetel(1, 1, 2, "2015.02.27", 5000),
        Tetel(2, 1, 1, "2015.03.06", 7000), Tetel(1, 1, 3, "2015.03.13", 10000)});
  const auto elotte = kit::ReadBytes(Fajl());
  EXPECT_EQ(HetiVisszavonando(Tartalom(), 1, 1, 3), 29000);

  HetiBerVisszavonas(1, 1, 3, 12000.4, "2015.03.31");
  auto v = Tartalom();
  EXPECT_EQ(v[0].visszavont, 12000) << "only part of the first open item";
  EXPECT_EQ(v[0].vvdatum, "2015.03.31");
  EXPECT_EQ(v[1].visszavont, 0) << "another month";
  EXPECT_EQ(v[2].visszavont, 0) << "another employee";
  EXPECT_EQ(v[3].visszavont, 0);
  EXPECT_EQ(v[3].vvdatum, "    .  .  ");
  EXPECT_EQ(HetiVisszavonando(v, 1, 1, 3), 17000);

  HetiBerVisszaadas(1, 1, 3, 12000);
  EXPECT_EQ(kit::ReadBytes(Fajl()), elotte) << "amount and date as before the recording";

  // A withdrawal over two items, given back the last one first.
  HetiBerVisszavonas(1, 1, 3, 25000, "2015.03.31");
  v = Tartalom();
  EXPECT_EQ(v[0].visszavont, 19000);
  EXPECT_EQ(v[3].visszavont, 6000);
  HetiBerVisszaadas(1, 1, 3, 8000);
  v = Tartalom();
  EXPECT_EQ(v[3].visszavont, 0);
  EXPECT_EQ(v[3].vvdatum, "    .  .  ");
  EXPECT_EQ(v[0].visszavont, 17000);
  EXPECT_EQ(v[0].vvdatum, "2015.03.31");
}

// An advance whose bank part waits for the weekly export gives back its cash part alone: 9,000 with
// 6,000 by bank leaves 3,000 to take; sent, all 9,000.
TEST_F(HetiBerTarTest, OnlyWhatWasPaidIsTakenBack) {
  HBtype t = Tetel(1, 1, 1, "2015.03.06", 9000);
  t.utalva = 6000;
  Iras({t});
  EXPECT_EQ(HetiVisszavonando(Tartalom(), 1, 1, 3), 3000);
  HetiBerVisszavonas(1, 1, 3, 9000, "2015.03.31");
  EXPECT_EQ(Tartalom()[0].visszavont, 3000);
  kit::WriteText(EvFajl("HETIUTAL.TXT"), "1;1;1;2015.03.06;6000;2015.03.06 10:00;c01.dat\r\n");
  EXPECT_EQ(HetiVisszavonando(Tartalom(), 1, 1, 3), 6000);
}

TEST_F(HetiBerTarTest, WithdrawalSkipsItemsWithNothingOpen) {
  // A deduction above the settled amount leaves a negative net: nothing to take back from it.
  Iras({Tetel(1, 1, 1, "2015.03.06", 1000, 3000), Tetel(1, 1, 2, "2015.03.13", 4000, 0, 4000),
        Tetel(1, 1, 3, "2015.03.20", 5000)});
  HetiBerVisszavonas(1, 1, 3, 5000, "2015.03.31");
  const auto v = Tartalom();
  EXPECT_EQ(v[0].visszavont, 0);
  EXPECT_EQ(v[0].vvdatum, "    .  .  ");
  EXPECT_EQ(v[1].visszavont, 4000);
  EXPECT_EQ(v[2].visszavont, 5000);
}

// Storing a new weekly item and rewriting one, whatever call fails or write tears: the store is
// as before or holds the item whole, never part of one.
TEST_F(HetiBerTarTest, WeeklyStoreFaultSweep) {
  Iras({Tetel(1, 1, 1, "2015.03.06", 1000), Tetel(2, 1, 1, "2015.03.06", 2000)});
  HBtype t;
  OlvasottRekord<HBtype> o;
  kit::FaultSweep uj{"weekly store (new item)", {CegUtvonal()}, {"SALVIX.LCK"},
                     [&] { HetiTetelTarolas(t, 1, 1, o); }, {}, [&] { t = Tetel(0, 0, 0, "2015.03.13", 1500); }};
  const kit::SweepResult r = kit::RunFaultSweep(uj);
  kit::RunKillSweep(uj, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 3);

  kit::FaultSweep modositas{"weekly store (change)", {CegUtvonal()}, {"SALVIX.LCK"},
                            [&] { HetiTetelTarolas(t, 1, 1, o); }, {}, [&] {
                              o.Olvasva(Tetel(2, 1, 1, "2015.03.06", 2000));
                              t = Tetel(2, 1, 1, "2015.03.06", 2500);
                            }};
  const kit::SweepResult m = kit::RunFaultSweep(modositas);
  kit::RunKillSweep(modositas, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(m.consistent, m.cases);
  EXPECT_GT(m.cases, 2);
}

}  // namespace

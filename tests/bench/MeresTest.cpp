#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/Meres.h"
#include "core/files/MegtartottAdatok.h"
#include "core/print/NyomtUnit.h"
#include "kit/TestEnv.h"

namespace {

class MeresTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    regi_ = bench::Ismetlesek();
    bench::Ismetlesek().futasok = 1;
    bench::Ismetlesek().legalabb = 0;
    bench::Ismetlesek().hideg = false;
  }
  void TearDown() override {
    bench::Ismetlesek() = regi_;
    kit::TestEnv::TearDown();
  }

  // The row of a printout of `lapok` pages of some 4 KB each, beside a reference that reads
  // nothing: its floor is the print file written again.
  bench::Sor Nyomtatas(int lapok) {
    const std::string sor(78, 'x');
    bench::Sor s;
    s.muvelet = "printout";
    s.referencia = "reading the files it reads";
    bench::Meres(
        s,
        [&] {
          NyomtatasKezdes();
          for (int l = 0; l < lapok; ++l) {
            for (int i = 0; i < 50; ++i) NyomtatFile.WriteLn(sor);
            NyomtatFile.Lapdobas(NyomtKod7);
          }
          NyomtatasVege();
        },
        [] { bench::Cat({}); });
    return s;
  }

 private:
  bench::Ismetles regi_;
};

// A whole office's printout is larger than the memory: the print file goes to the disk as it is
// written, and the floor writes as many bytes without holding them, so a printout's row peaks
// at what the operation keeps, however many pages it prints.
TEST_F(MeresTest, ARowsPeakDoesNotGrowWithThePagesItPrints) {
  const bench::Sor kicsi = Nyomtatas(1'000);
  const bench::Sor nagy = Nyomtatas(25'000);
  ASSERT_TRUE(kicsi.hiba.empty()) << kicsi.hiba;
  ASSERT_TRUE(nagy.hiba.empty()) << nagy.hiba;
  EXPECT_GT(std::filesystem::file_size(NyomtatFajlNev()), 100u * 1000 * 1000);
  EXPECT_NE(nagy.referencia.find("print file written"), std::string::npos) << nagy.referencia;
  ASSERT_GT(kicsi.csucsMiB, 0);
  EXPECT_LT(nagy.csucsMiB, kicsi.csucsMiB + 16) << "a 4 MB printout peaked at " << kicsi.csucsMiB
                                                << " MiB, a 100 MB one at " << nagy.csucsMiB << " MiB";
}

// What the program keeps between calls goes when a menu item returns: a repeated run that found
// what the run before it kept would be timed warm against a first run timed cold. The landscape
// page of a printout goes with its preview: the next printout starts on a portrait page.
TEST_F(MeresTest, EveryRunStartsWithTheKeptDataLetGo) {
  struct Tarolt : MegtartottAdat {
    bool tele = false;
    void Elengedes() override { tele = false; }
  } tarolt;
  std::vector<bool> kezdeskor, fekvoKezdeskor;
  bench::Ismetlesek().futasok = 3;
  bench::Sor s;
  elforgatas = true;  // what a landscape printout of the row before left
  bench::Meres(
      s,
      [&] {
        kezdeskor.push_back(tarolt.tele);
        fekvoKezdeskor.push_back(elforgatas);
        tarolt.tele = true;
        elforgatas = true;
      },
      {}, [&] { tarolt.tele = true; });
  // The untimed first run starts the same way.
  EXPECT_EQ(kezdeskor, std::vector<bool>(4, false));
  EXPECT_EQ(fekvoKezdeskor, std::vector<bool>(4, false));
  elforgatas = false;
}

// The first run of a row and of its reference is not timed: it pays for what later runs do not
// (the first execution of the code, a first write of what later runs only check), and a large
// office's row timed once must not be that run where a small office's is a median of many. A row
// that ran its operation itself just before is not run once more.
TEST_F(MeresTest, TheFirstRunOfARowAndOfItsReferenceIsNotTimed) {
  using namespace std::chrono_literals;
  for (const bool elsoKesz : {false, true}) {
    int elotte = 0, muvelet = 0, referencia = 0;
    bench::Ismetlesek().futasok = 3;
    bench::Sor s;
    s.elsoFutasKesz = elsoKesz;
    bench::Meres(
        s,
        [&] {
          if (muvelet++ == 0 && !elsoKesz) std::this_thread::sleep_for(300ms);
        },
        [&] {
          if (referencia++ == 0) std::this_thread::sleep_for(300ms);
        },
        [&] { ++elotte; });
    ASSERT_TRUE(s.hiba.empty()) << s.hiba;
    EXPECT_EQ(s.ido.size(), 3u);
    EXPECT_EQ(muvelet, elsoKesz ? 3 : 4);
    EXPECT_EQ(elotte, muvelet);
    EXPECT_EQ(referencia, 4);
    for (size_t i = 0; i < s.ido.size(); ++i) {
      EXPECT_LT(s.ido[i], 0.15) << "timed run " << i << (elsoKesz ? ", the row's own first run before" : "");
      EXPECT_LT(s.ref[i], 0.15) << "timed reference " << i;
    }
  }
}

// A first run that fails marks the row as any run does.
TEST_F(MeresTest, AFirstRunThatFailsMarksTheRow) {
  bench::Sor s;
  bench::Meres(s, [] { throw std::runtime_error("elso"); }, {});
  EXPECT_EQ(s.hiba, "failed: elso");
  EXPECT_TRUE(s.ido.empty());
}

// In a child process the time limit holds for the untimed first run and again for the timed
// runs: a row that takes most of the limit once is still timed, one that never ends is stopped.
TEST_F(MeresTest, AChildsTimeLimitHoldsForTheFirstRunAndAgainForTheTimedOnes) {
  using namespace std::chrono_literals;
  bench::Ismetlesek().gyerekKorlat = 1.0;
  bench::Sor lassu;
  bench::MeresGyerekben(lassu, [] { std::this_thread::sleep_for(700ms); }, {});
  EXPECT_TRUE(lassu.hiba.empty()) << lassu.hiba;
  ASSERT_EQ(lassu.ido.size(), 1u);
  EXPECT_GE(lassu.ido[0], 0.7);
  bench::Sor vegtelen;
  bench::MeresGyerekben(vegtelen, [] { std::this_thread::sleep_for(5s); }, {});
  EXPECT_EQ(vegtelen.hiba, "not finished in 1 s");
  EXPECT_TRUE(vegtelen.ido.empty());
}

// A row of short runs runs again until its runs take the minimum time, at most the most runs; a
// slower one runs the runs asked for, and none past the time frame once it ran three times.
TEST_F(MeresTest, ShortRowsRunUntilTheirMinimumTimeWithinTheFrame) {
  using namespace std::chrono_literals;
  struct Eset {
    int futasok;
    double legalabb, keret;
    std::chrono::milliseconds ido;
    size_t varhato;  // 0: as many as take the runs to the minimum
  };
  const Eset esetek[] = {
      {1, 0.0, 8.0, 0ms, 1},    // no minimum: the runs asked for
      {1, 60.0, 8.0, 0ms, 7},   // never reaching the minimum: the most runs
      {3, 0.05, 8.0, 30ms, 3},  // the minimum reached after two, the runs asked for still run
      {1, 0.05, 8.0, 30ms, 0},  // the minimum reached after two (on a busy machine maybe after one)
      {5, 60.0, 0.02, 30ms, 3}, // past the frame after the first: the three a median needs
      {2, 60.0, 0.02, 30ms, 2}, // past the frame, fewer asked for
  };
  for (const Eset& e : esetek) {
    bench::Ismetlesek().futasok = e.futasok;
    bench::Ismetlesek().legalabb = e.legalabb;
    bench::Ismetlesek().legtobb = 7;
    bench::Ismetlesek().keret = e.keret;
    bench::Sor s;
    bench::Meres(s, [&] { std::this_thread::sleep_for(e.ido); }, {});
    if (e.varhato == 0) {
      // A sleep overruns on a busy machine: the row stops at the first run that takes it to the
      // minimum, however long its runs took.
      ASSERT_GE(s.ido.size(), 1u);
      double elotte = 0;
      for (size_t i = 0; i + 1 < s.ido.size(); ++i) elotte += s.ido[i];
      EXPECT_LT(elotte, e.legalabb);
      EXPECT_GE(elotte + s.ido.back(), e.legalabb);
      continue;
    }
    EXPECT_EQ(s.ido.size(), e.varhato) << e.futasok << " runs, minimum " << e.legalabb << " s, " << e.ido.count()
                                       << " ms a run";
  }
}

// Every run counts the page faults of its operation, in this process and in a child: memory taken
// fresh shows whatever the machine's load, and memory not touched does not.
TEST_F(MeresTest, EveryRunCountsThePageFaultsOfItsOperation) {
  const auto friss = [] {
    std::vector<char> v(16u << 20);  // above the allocator's mapping threshold: mapped afresh each run
    for (size_t i = 0; i < v.size(); i += 4096) v[i] = 1;
    volatile char c = v[v.size() / 2];
    (void)c;
  };
  for (const bool gyerekben : {false, true}) {
    bench::Sor sok, keves;
    if (gyerekben) {
      bench::MeresGyerekben(sok, friss, {});
      bench::MeresGyerekben(keves, [] {}, {});
    } else {
      bench::Meres(sok, friss, {});
      bench::Meres(keves, [] {}, {});
    }
    ASSERT_EQ(sok.lapHibak.size(), sok.ido.size()) << (gyerekben ? "child" : "this process");
    ASSERT_EQ(keves.lapHibak.size(), 1u);
    EXPECT_GE(sok.lapHibak[0], 4096) << (gyerekben ? "child" : "this process");
    EXPECT_LT(keves.lapHibak[0], 64) << (gyerekben ? "child" : "this process");
  }
}

// The floor's files are as long as asked, up to the byte, past the size written in one call.
TEST_F(MeresTest, TheFloorWritesEveryByteOfALargeFile) {
  const std::string mappa = root + "/padlo";
  bench::Irasok(mappa, {{"/mashol/nagy.txt", (uintmax_t{9} << 20) + 3}, {"kicsi.txt", 5}, {"ures.txt", 0}});
  EXPECT_EQ(std::filesystem::file_size(mappa + "/nagy.txt"), (uintmax_t{9} << 20) + 3);
  EXPECT_EQ(std::filesystem::file_size(mappa + "/kicsi.txt"), 5u);
  EXPECT_EQ(std::filesystem::file_size(mappa + "/ures.txt"), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include <cerrno>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

class FajlSzolgaltatasokTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    CopyProgressDisplay().csik = [this](int v) { bars.push_back(v); };
  }
  void TearDown() override {
    CopyProgressDisplay() = {};
    kit::TestEnv::TearDown();
  }
  std::vector<int> bars;
};

TEST_F(FajlSzolgaltatasokTest, SameProgramAndWorkFolderCopiesNothing) {
  MunkaKonyvtar = platform::UpperCase(P);
  kit::WriteBytes(P + "/A.DTA", {1});
  bool ok = true;
  FileHelyire(P + "/A.DTA", ok, false);
  EXPECT_FALSE(ok);
}

TEST_F(FajlSzolgaltatasokTest, LocalCopyOfMissingEmptyAndTwoBlockSources) {
  bool ok = true;
  FileHelyire(EvFajl("NINCS.DTA"), ok, false);
  EXPECT_EQ(kit::FileLength(HelyiEvUtvonal() + "/NINCS.DTA"), 0);

  kit::WriteBytes(EvFajl("URES.DTA"), {});
  FileHelyire(EvFajl("URES.DTA"), ok, false);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(bars.empty() || bars.back() == 0);

  std::vector<uint8_t> big(128000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i);
  kit::WriteBytes(EvFajl("NAGY.DTA"), big);
  bars.clear();
  FileHelyire(EvFajl("NAGY.DTA"), ok, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kit::ReadBytes(HelyiEvUtvonal() + "/NAGY.DTA"), big);
  EXPECT_EQ(bars, (std::vector<int>{0, 50, 100}));
}

TEST_F(FajlSzolgaltatasokTest, CopyToSamePathInOtherCaseDoesNothing) {
  kit::WriteBytes(W + "/X.DTA", {1, 2});
  bool ok = true;
  FileMasolas(W + "/X.DTA", platform::LowerCase(W + "/X.DTA"), ok, false);
  EXPECT_FALSE(ok);
  EXPECT_EQ(kit::ReadBytes(W + "/X.DTA"), (std::vector<uint8_t>{1, 2}));
}

TEST_F(FajlSzolgaltatasokTest, FailedWriteLeavesNoTruncatedTarget) {
  kit::WriteBytes(W + "/FORRAS.DTA", std::vector<uint8_t>(100000, 7));
  kit::WriteBytes(W + "/CEL.DTA", {5, 5});
  platform::os::FailNthCall(platform::os::Op::Write, 2, ENOSPC);  // the disk fills in the second block
  bool ok = true;
  FileMasolas(W + "/FORRAS.DTA", W + "/CEL.DTA", ok, false);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ui::headless::WasShown("Hiba íráskor"));
  EXPECT_EQ(kit::ReadBytes(W + "/CEL.DTA"), (std::vector<uint8_t>{5, 5}));
  EXPECT_FALSE(kit::Exists(W + "/CEL.DTA.masol~"));

  platform::os::ClearFaults();
  FileMasolas(W + "/FORRAS.DTA", W + "/CEL.DTA", ok, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kit::FileLength(W + "/CEL.DTA"), 100000);
}

TEST_F(FajlSzolgaltatasokTest, FolderCheckCreatesMissingComponentsAfterOneQuestion) {
  ui::headless::QueueYes();
  EXPECT_TRUE(KonyvtarEllenorzes(W + "/CEG9/2015/X.DTA", true));
  EXPECT_TRUE(ui::headless::WasShown(W + "/CEG9/2015 könyvtár nem létezik! Létrehozzam?"));
  EXPECT_EQ(ui::headless::Messages(), (std::vector<std::string>{"CEG9 könyvtár létrehozva", "2015 könyvtár létrehozva"}));
  EXPECT_TRUE(kit::Exists(W + "/CEG9/2015"));

  EXPECT_FALSE(KonyvtarEllenorzes(W + "/MAS/X.DTA", false));
  EXPECT_TRUE(ui::headless::WasShown(W + "/MAS könyvtár nem létezik!"));
  ui::headless::QueueNo();
  EXPECT_FALSE(KonyvtarEllenorzes(W + "/MAS/", true));
  EXPECT_FALSE(kit::Exists(W + "/MAS"));
}

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/IoError.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "ui/Messages.h"

class AdatUnitTest : public kit::TestEnv {};

TEST_F(AdatUnitTest, MissingOrdinaryFileIsCreatedEmptyAndOpened) {
  RecordFile f(100);
  f.Assign(W + "/UJ.DTA");
  OpenOrCreate(f);
  EXPECT_TRUE(f.IsOpen());
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(IOEredmeny, 0);
  f.Close();
  EXPECT_EQ(kit::FileLength(W + "/UJ.DTA"), 0);
  // Left open for writing and reading as an opening of an existing file leaves it.
  RecordFile g(4);
  g.Assign(W + "/UJ2.DTA");
  OpenOrCreate(g);
  const uint8_t be[4] = {1, 2, 3, 4};
  g.WriteRaw(be);
  g.Seek(0);
  uint8_t ki[4] = {};
  g.ReadRaw(ki);
  EXPECT_EQ(ki[3], 4);
  g.Close();
  EXPECT_EQ(kit::FileLength(W + "/UJ2.DTA"), 4);
}

TEST_F(AdatUnitTest, MissingSettingsFileGetsExactlyOneDefaultRecord) {
  MakeCompany();
  SSZCONFfile.Assign(EvFajl("SSZCONF.DTA"));
  SSZCONFnyitas();
  SSZCONFrek = SSZCONFtype{};
  SSZCONFfile.Read(SSZCONFrek);
  SSZCONFfile.Close();
  EXPECT_EQ(SSZCONFrek.kovetkezo, 1);
  auto bytes = kit::ReadBytes(EvFajl("SSZCONF.DTA"));
  ASSERT_EQ(bytes.size(), 76u);
  for (size_t i = 0; i < 76; i += 4) EXPECT_EQ(rec::GetI32(&bytes[i]), 1) << i;
  // An existing settings file is opened as it is.
  SSZCONFnyitas();
  EXPECT_EQ(SSZCONFfile.FileSize(), 1);
  SSZCONFfile.Close();
}

// A settings file found empty is replaced with the defaults only while it is still empty once the
// lock of its writes is held: a colleague who found it empty at the same moment may have put the
// defaults in and stored his settings since. A look that fails is no empty file: nothing replaced.
TEST_F(AdatUnitTest, AnEmptySettingsFileIsReplacedOnlyWhileItIsStillEmpty) {
  MakeCompany();
  const std::string config = EvFajl("CONFIG.DTA");
  CONFIGfile.Assign(config);
  CONFIGtype kollega;
  kollega.teaor = "8211";
  kollega.cegnev = "Kolléga Kft.";
  const auto b = kollega.ToBytes();
  const std::vector<uint8_t> kollegaBajtjai(b.begin(), b.end());

  // Between this open and the decision, the colleague's file takes the name.
  kit::WriteBytes(config, {});
  bool csere = false;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    if (op == platform::os::Op::Stat && ut == config && !csere) {
      csere = true;
      kit::WriteBytes(config + ".kollega", kollegaBajtjai);
      std::filesystem::rename(config + ".kollega", config);
    }
    return 0;
  });
  ui::headless::Reset();
  CONFIGnyitas();
  platform::os::ClearFaults();
  ASSERT_TRUE(csere);
  CONFIGrek = CONFIGtype{};
  CONFIGfile.Read(CONFIGrek);
  CONFIGfile.Close();
  EXPECT_EQ(Levag(CONFIGrek.cegnev), "Kolléga Kft.");
  EXPECT_EQ(kit::ReadBytes(config), kollegaBajtjai);
  EXPECT_TRUE(ui::headless::Messages().empty()) << "nothing of this workstation's was made anew";

  // Still empty: the defaults go in, and the clerk is told.
  kit::WriteBytes(config, {});
  CONFIGnyitas();
  CONFIGfile.Close();
  EXPECT_EQ(kit::FileLength(config), CONFIGtype::kSize);
  EXPECT_TRUE(ui::headless::WasShownContaining("beállításfájl hiányos volt"));

  // The look under the lock fails: an error, and the empty file as it was.
  kit::WriteBytes(config, {});
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Stat && ut == config ? EIO : 0;
  });
  EXPECT_THROW(CONFIGnyitas(), IoError);
  platform::os::ClearFaults();
  CONFIGfile.Close();
  EXPECT_EQ(kit::FileLength(config), 0);
}

// Every system call of the replacement failed in turn: the file is empty as before or whole with the
// defaults, never cut short, and no work file is left beside it.
TEST_F(AdatUnitTest, AnEmptySettingsFilesReplacementFaultSweep) {
  MakeCompany();
  const std::string config = EvFajl("CONFIG.DTA");
  kit::WriteBytes(config, {});
  kit::FaultSweep s{"empty settings file", {EvUtvonal()}, {"SALVIX.LCK"},
                    [config] {
                      CONFIGfile.Assign(config);
                      CONFIGnyitas();
                      CONFIGfile.Close();
                    },
                    {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_GT(r.cases, 0);
  EXPECT_EQ(r.consistent, r.cases) << testing::PrintToString(r.faults);
}

TEST_F(AdatUnitTest, MissingFolderIsNotAMissingFileAndEndsQuickly) {
  RecordFile f(10);
  f.Assign(W + "/NINCS/X.DTA");
  auto start = std::chrono::steady_clock::now();
  try {
    OpenOrCreate(f);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.Code(), 21);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(kit::Exists(W + "/NINCS"));
  // Through the dispatcher the user gets the handler's message and the program goes on.
  EXPECT_FALSE(ui::Dispatch([&] { OpenOrCreate(f); }));
  // The handler's explanation of the code keeps the file named.
  EXPECT_TRUE(ui::headless::WasShown("I/O error 21: Nem létező meghajtó, vagy útvonal. Adjon meg másikat!\nFájl: \"" +
                                     W + "/NINCS/X.DTA\""));
}

TEST_F(AdatUnitTest, AccessDeniedEndsInAnErrorWithinTheTimeLimit) {
  kit::WriteBytes(W + "/ZART.DTA", {});
  platform::os::SetFaultHook([](platform::os::Op op, const std::string&) { return op == platform::os::Op::Open ? EACCES : 0; });
  RecordFile f(10);
  f.Assign(W + "/ZART.DTA");
  EXPECT_FALSE(ui::Dispatch([&] { OpenOrCreate(f); }));
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_NE(ui::headless::Messages()[0].find("I/O error 5"), std::string::npos);
}

TEST_F(AdatUnitTest, PassingSharingConflictIsRetriedAway) {
  kit::WriteBytes(W + "/K.DTA", {});
  platform::os::FailNthCall(platform::os::Op::Open, 1, EBUSY);
  RecordFile f(10);
  f.Assign(W + "/K.DTA");
  OpenOrCreate(f);
  EXPECT_TRUE(f.IsOpen());
  f.Close();
}

TEST_F(AdatUnitTest, CentralRecordsSeedAnEmptyCompanyFile) {
  MakeCompany();
  std::vector<uint8_t> central;
  for (int i = 0; i < 3 * 157; ++i) central.push_back(static_cast<uint8_t>(i % 251));
  kit::WriteBytes(W + "/KONT2015.DTA", central);

  RecordFile ceges(157);
  ceges.Assign(EvFajl("KONT2015.DTA"));
  OpenOrCreate(ceges);
  SeedFromCentralFile(ceges, W + "/KONT2015.DTA");
  EXPECT_EQ(ceges.FileSize(), 3);
  ceges.Close();
  EXPECT_EQ(kit::ReadBytes(EvFajl("KONT2015.DTA")), central);

  // Without a central file the company file stays empty.
  RecordFile masik(157);
  masik.Assign(EvFajl("MASIK.DTA"));
  OpenOrCreate(masik);
  SeedFromCentralFile(masik, W + "/NINCS_KONT.DTA");
  EXPECT_EQ(masik.FileSize(), 0);
  masik.Close();
}

TEST_F(AdatUnitTest, FolderSchemeAndResetState) {
  MakeCompany("CEG7");
  EXPECT_EQ(EvFajl("BERJ03.DTA"), W + "/CEG7/2015/BERJ03.DTA");
  EXPECT_EQ(HelyiMasolat(EvFajl("BERJ03.DTA")), P + "/CEG7/2015/BERJ03.DTA");
  EXPECT_EQ(MunkaDatum, "2015.03.10");
  ResetRunState();
  EXPECT_EQ(CegKonyvtar, "00000000");
  EXPECT_EQ(AdatEv, "2015");
}

TEST_F(AdatUnitTest, SeedingThatFailsHalfwayLeavesTheCompanyFileEmpty) {
  MakeCompany();
  kit::WriteBytes(W + "/KONT2015.DTA", std::vector<uint8_t>(3 * 157, 1));
  RecordFile ceges(157);
  ceges.Assign(EvFajl("KONT2015.DTA"));
  OpenOrCreate(ceges);
  platform::os::FailNthCall(platform::os::Op::Write, 2, ENOSPC);
  EXPECT_THROW(SeedFromCentralFile(ceges, W + "/KONT2015.DTA"), IoError);
  platform::os::ClearFaults();
  EXPECT_EQ(ceges.FileSize(), 0);
  SeedFromCentralFile(ceges, W + "/KONT2015.DTA");  // the next opening seeds it whole
  EXPECT_EQ(ceges.FileSize(), 3);
  ceges.Close();
}

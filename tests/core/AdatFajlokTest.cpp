#include <gtest/gtest.h>

#include <functional>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"

using kit::I32Bytes;
using kit::Image;

namespace {
template <class R>
std::vector<uint8_t> Bytes(const R& r) {
  auto b = r.ToBytes();
  return {b.begin(), b.end()};
}
}  // namespace

// The defaults routine of every settings file, byte for byte: only the listed bytes are non-zero.
TEST(CoreDefaults, DefaultRecordsHoldExactlyTheirNonZeroDefaults) {
  std::vector<uint8_t> sszconf;
  for (int i = 0; i < 19; ++i) {
    auto b = I32Bytes(1);
    sszconf.insert(sszconf.end(), b.begin(), b.end());
  }
  struct Case {
    const char* name;
    std::function<std::vector<uint8_t>()> make;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"CONFIG",
       [] { CONFIGalapertek(); return Bytes(CONFIGrek); },
       Image(284, {{20, {1, 1, 1, 1, 1}}, {26, {1}}})},
      {"NYCONF",
       [] { NYCONFalapertek(); return Bytes(NYCONFrek); },
       Image(28, {{8, I32Bytes(130)}, {12, {11, 9, 7, 22}}, {20, I32Bytes(56)}})},
      {"SSZCONF", [] { SSZCONFalapertek(); return Bytes(SSZCONFrek); }, sszconf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.make(), c.expected);
  }
}

TEST(CoreDefaults, DefaultsRoutineOverwritesWhatTheBufferHeld) {
  CONFIGrek.teaor = "6201";
  CONFIGrek.adomod = 1;
  CONFIGrek.raw.fill(0xAA);
  CONFIGalapertek();
  EXPECT_EQ(Bytes(CONFIGrek), Image(284, {{20, {1, 1, 1, 1, 1}}, {26, {1}}}));
}

class CoreFilesTest : public kit::TestEnv {};

TEST_F(CoreFilesTest, MissingConfigIsCreatedWithOneDefaultRecordThatTheNextReadReturns) {
  MakeCompany();
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  CONFIGnyitas();
  CONFIGrek = CONFIGtype{};
  CONFIGfile.Read(CONFIGrek);
  EXPECT_TRUE(CONFIGfile.Eof());
  CONFIGfile.Close();
  EXPECT_TRUE(CONFIGrek.vanszak);
  EXPECT_TRUE(CONFIGrek.sugas);
  EXPECT_FALSE(CONFIGrek.kifizetohely);
  EXPECT_EQ(kit::ReadBytes(EvFajl("CONFIG.DTA")), Image(284, {{20, {1, 1, 1, 1, 1}}, {26, {1}}}));
}

TEST_F(CoreFilesTest, MissingPrintLayoutIsCreatedInTheCompanyFolder) {
  MakeCompany();
  NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  NYCONFnyitas();
  NYCONFfile.Read(NYCONFrek);
  NYCONFfile.Close();
  EXPECT_EQ(NYCONFrek.Maxsor, 56);
  EXPECT_EQ(kit::FileLength(CegFajl("NYCONF.DTA")), 28);
}

TEST_F(CoreFilesTest, UsageLogFollowsTheWorkingDateNotTheClock) {
  kit::FixToday(2015, 4, 20);
  MunkaDatum = "2015.03.14";
  HNnyitas();
  HNfile.Close();
  EXPECT_EQ(HNfile.Path(), W + "/HN201503.dta");
  EXPECT_TRUE(kit::Exists(W + "/HN201503.dta"));
  EXPECT_FALSE(kit::Exists(W + "/HN201504.dta"));
}

TEST_F(CoreFilesTest, OperatorFilesAssignTheirOwnPathsAndKeepTheSharedResultUntouched) {
  ULSTfile.Assign(W + "/MAS.DTA");
  IOEredmeny = 77;
  ULSTnyitas();
  JLSTnyitas();
  EXPECT_EQ(IOEredmeny, 77);
  EXPECT_TRUE(ULSTfile.IsOpen());
  EXPECT_TRUE(JLSTfile.Eof());
  ULSTfile.Close();
  JLSTfile.Close();
  EXPECT_EQ(kit::FileLength(W + "/ULST.DTA"), 0);
  EXPECT_EQ(kit::FileLength(W + "/JLST.DTA"), 0);
  EXPECT_FALSE(kit::Exists(W + "/MAS.DTA"));
}

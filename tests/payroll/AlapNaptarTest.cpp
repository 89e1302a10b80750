#include <gtest/gtest.h>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "payroll/AdatFajlok.h"
#include "payroll/AlapNaptar.h"

class AlapNaptarTest : public kit::TestEnv {};

TEST_F(AlapNaptarTest, StandardMonthFillsTheWorkingTimeRecordKeepingItsHours) {
  MakeCompany();
  HMIDrek.ssz = 7;
  HMIDrek.tipus[40] = 2;
  HMIDrek.ora[0] = 3.5;  // hour blocks are not part of the standard month
  AlapNaptarToltes(1);
  EXPECT_EQ(HMIDrek.ssz, 0);
  EXPECT_EQ(HMIDrek.munkanap, 21);
  EXPECT_EQ(HMIDrek.nap[3], 1);
  EXPECT_EQ(HMIDrek.tipus[3], 8);
  EXPECT_EQ(HMIDrek.tipus[4], 9);
  EXPECT_EQ(HMIDrek.tipus[12], 1);
  EXPECT_EQ(HMIDrek.tipus[40], 0);
  EXPECT_EQ(HMIDrek.ora[0], 3.5);
  EXPECT_EQ(FizetettNapok(1), 22);
}

TEST_F(AlapNaptarTest, OverrideRecordReplacesTheWholeRecordAndOtherYearsChangeNothing) {
  MakeCompany();
  std::vector<uint8_t> rekord(1824);
  for (size_t i = 0; i < rekord.size(); ++i) rekord[i] = static_cast<uint8_t>(i % 7);
  kit::WriteBytes(EvFajl("ALAPHM08.DTA"), rekord);
  AlapNaptarToltes(8);
  auto b = HMIDrek.ToBytes();
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.end()), rekord);

  AdatEv = "2016";
  HMIDrek.munkanap = 5;
  AlapNaptarToltes(1);
  EXPECT_EQ(HMIDrek.munkanap, 5);
}

TEST_F(AlapNaptarTest, HolidayWorkReadFromTheRecord) {
  MakeCompany();
  AlapNaptarToltes(8);
  HMIDtype r = HMIDrek;
  r.tipus[24] = 1;  // 20 August worked
  r.ora[24] = 6;
  EXPECT_TRUE(UnnepnapiMunka(8, r));
  EXPECT_EQ(UnnepnapiOrak(8, r), 6.0);
  EXPECT_FALSE(UnnepnapiMunka(8, HMIDrek));
}

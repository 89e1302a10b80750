#include <gtest/gtest.h>

#include <vector>

#include "core/runtime/RunState.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"
#include "taxexport/AdatFajlok.h"

static_assert(ABEVCONFtype::kSize == 1088);

TEST(TaxExportRecords, LayoutsFitWithoutOverlap) { kit::CheckRegisteredLayouts(); }
TEST(TaxExportRecords, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

TEST(TaxExportRecords, FieldsAroundTheAlignmentBytes) {
  ABEVCONFtype r;
  r.all_utca = "Fő";
  r.all_jell = 4;
  r.lev_jell = 9;
  r.th_jell = -1;
  r.telefon = std::string(40, '1');  // the record keeps the first 22
  r.MNYPaszN = "X";
  auto b = r.ToBytes();
  EXPECT_EQ(b[464], 2);
  EXPECT_EQ(b[466], 0xF5);
  EXPECT_EQ(rec::GetI32(&b[492]), 4);
  EXPECT_EQ(rec::GetI32(&b[600]), 9);
  EXPECT_EQ(rec::GetI32(&b[708]), -1);
  EXPECT_EQ(b[757], 22);
  EXPECT_EQ(b[1047], 1);
  EXPECT_EQ(b[1048], 'X');
}

class TaxExportFiles : public kit::TestEnv {};

TEST_F(TaxExportFiles, MissingSettingsFileGetsOneEmptyRecordAndAnExistingOneIsKept) {
  MakeCompany();
  std::string path = EvFajl("ABEVCONF.DTA");
  std::vector<uint8_t> dirty(1088, 0xA5);
  ABEVCONFrek.FromBytes(dirty.data());  // whatever the buffer held does not reach the file

  ABEVCONFfile.Assign(path);
  ABEVCONFnyitas();
  EXPECT_EQ(IOEredmeny, 0);
  EXPECT_EQ(ABEVCONFfile.FilePos(), 0);
  ABEVCONFfile.Read(ABEVCONFrek);
  ABEVCONFfile.Close();
  EXPECT_EQ(kit::ReadBytes(path), std::vector<uint8_t>(1088, 0));
  EXPECT_EQ(ABEVCONFrek.cegnev, "");

  kit::WriteBytes(path, dirty);
  ABEVCONFnyitas();
  EXPECT_EQ(ABEVCONFfile.FileSize(), 1);
  ABEVCONFfile.Close();
  EXPECT_EQ(kit::ReadBytes(path), dirty);
}

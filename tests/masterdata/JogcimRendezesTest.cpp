#include <gtest/gtest.h>

#include "core/files/Record.h"
#include "kit/TestEnv.h"
#include "masterdata/wageitems/JogcimRendezes.h"

namespace {

using JogcimRendezesTest = kit::TestEnv;

TEST_F(JogcimRendezesTest, WageItemFileIsSortedByCodeAndAMissingOneCreated) {
  auto jr = [](const std::string& kod, int32_t ssz) {
    std::vector<uint8_t> r(400, 0);
    rec::PutI32(r.data(), ssz);
    rec::PutText(r.data() + 17, 8, kod);
    return r;
  };
  const std::string path = W + "/JOGC2015.DTA";
  std::vector<uint8_t> all;
  for (auto r : {jr("9999    ", 1), jr("1101    ", 2), jr("8503    ", 3)}) all.insert(all.end(), r.begin(), r.end());
  kit::WriteBytes(path, all);
  RecordFile f(400);
  f.Assign(path);
  JRlistaRendezes(f);
  EXPECT_FALSE(f.IsOpen());
  auto b = kit::ReadBytes(path);
  ASSERT_EQ(b.size(), 1200u);
  EXPECT_EQ(rec::GetI32(&b[0]), 2);
  EXPECT_EQ(rec::GetI32(&b[400]), 3);
  EXPECT_EQ(rec::GetI32(&b[800]), 1);

  f.Assign(W + "/NINCS.DTA");
  JRlistaRendezes(f);
  EXPECT_EQ(kit::FileLength(W + "/NINCS.DTA"), 0);
}

}  // namespace

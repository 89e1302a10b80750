#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "certificates/common/TorzsKereso.h"
#include "core/files/IoError.h"
#include "kit/TestEnv.h"

namespace {

// Records of 8 bytes: the key, then what tells the records of one key apart.
std::vector<uint8_t> Fajl(const std::vector<std::pair<int32_t, int32_t>>& rekordok) {
  std::vector<uint8_t> b;
  for (auto [kulcs, ertek] : rekordok)
    for (int32_t x : {kulcs, ertek})
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i)));
  return b;
}

int32_t Ertek(const uint8_t* p) { return rec::GetI32(p + 4); }

std::vector<int32_t> Mind(KulcsosFajl& f, int32_t kulcs) {
  std::vector<int32_t> v;
  f.Mind(kulcs, [&](const uint8_t* p) { v.push_back(Ertek(p)); });
  return v;
}

class KulcsosFajlTest : public kit::TestEnv {
 protected:
  std::string Ut() const { return root + "/R.DTA"; }
};

// Whatever the order of the file and of the look-ups, a key gives what a search from the start
// of the file finds: its first record, and all of its records in file order.
TEST_F(KulcsosFajlTest, LookUpsInAnyOrderFindWhatASearchFromTheStartFinds) {
  kit::WriteBytes(Ut(), Fajl({{7, 1}, {3, 2}, {7, 3}, {5, 4}, {3, 5}}));
  KulcsosFajl f(Ut(), 8, 0);
  const struct {
    int32_t kulcs;
    int32_t elso;  // 0: none
    std::vector<int32_t> mind;
  } esetek[] = {{3, 2, {2, 5}}, {7, 1, {1, 3}}, {5, 4, {4}}, {9, 0, {}}, {7, 1, {1, 3}}, {3, 2, {2, 5}}, {-1, 0, {}}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.kulcs);
    const uint8_t* p = f.Elso(e.kulcs);
    EXPECT_EQ(p ? Ertek(p) : 0, e.elso);
    EXPECT_EQ(Mind(f, e.kulcs), e.mind);
  }
}

// A file of many blocks, asked forward with gaps, backward, and each key twice running.
TEST_F(KulcsosFajlTest, AFileOfManyBlocksIsReadRightForwardAndBackward) {
  std::vector<std::pair<int32_t, int32_t>> r;
  for (int32_t i = 0; i < 30000; ++i) r.push_back({2 * i, i});
  kit::WriteBytes(Ut(), Fajl(r));
  KulcsosFajl f(Ut(), 8, 0);
  std::vector<int32_t> sorrend;
  for (int32_t i = 0; i < 30000; i += 1 + i % 37) sorrend.push_back(i);
  for (int32_t i = 29999; i >= 0; i -= 1 + i % 5000) sorrend.push_back(i);
  for (int32_t i : sorrend) {
    for (int k = 0; k < 2; ++k) {
      const uint8_t* p = f.Elso(2 * i);
      ASSERT_NE(p, nullptr) << i;
      EXPECT_EQ(Ertek(p), i);
    }
    EXPECT_EQ(f.Elso(2 * i + 1), nullptr);
  }
}

TEST_F(KulcsosFajlTest, AMissingFileHasNoRecords) {
  KulcsosFajl f(Ut(), 8, 0);
  EXPECT_EQ(f.Elso(1), nullptr);
  EXPECT_TRUE(Mind(f, 1).empty());
}

// The file rewritten in place in another order after the places were taken: a record read under
// a key that is no longer its own is never handed out; the places are taken again.
TEST_F(KulcsosFajlTest, AFileChangedInPlaceMeanwhileIsIndexedAgain) {
  kit::WriteBytes(Ut(), Fajl({{1, 10}, {2, 20}, {3, 30}}));
  KulcsosFajl f(Ut(), 8, 0);
  {
    const auto uj = Fajl({{3, 31}, {1, 11}, {2, 21}, {2, 22}});
    std::fstream ki(Ut(), std::ios::in | std::ios::out | std::ios::binary);
    ki.write(reinterpret_cast<const char*>(uj.data()), static_cast<std::streamsize>(uj.size()));
  }
  const uint8_t* p = f.Elso(2);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Ertek(p), 21);
  EXPECT_EQ(Mind(f, 2), (std::vector<int32_t>{21, 22}));
  EXPECT_EQ(Mind(f, 3), (std::vector<int32_t>{31}));
  EXPECT_EQ(Ertek(f.Elso(1)), 11);
}

}  // namespace

#include <gtest/gtest.h>

#include <cerrno>
#include <random>

#include "core/files/Record.h"
#include "core/files/RekordRendezes.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace {

// 8-byte test records: a text key of capacity 3 (bytes 0..3) and a tag (bytes 4..7) that tells
// records with equal keys apart.
constexpr int kMeret = 8;
std::vector<uint8_t> Rek(const std::string& kulcs, int32_t jel) {
  std::vector<uint8_t> r(kMeret, 0);
  rec::PutText(r.data(), 3, kulcs);
  rec::PutI32(r.data() + 4, jel);
  return r;
}
std::string Kulcs(const uint8_t* p) { return rec::GetText(p, 3); }

void Ir(const std::string& path, const std::vector<std::vector<uint8_t>>& recs) {
  std::vector<uint8_t> all;
  for (const auto& r : recs) all.insert(all.end(), r.begin(), r.end());
  kit::WriteBytes(path, all);
}
std::vector<int32_t> Jelek(const std::string& path) {
  auto b = kit::ReadBytes(path);
  std::vector<int32_t> out;
  for (size_t i = 0; i + kMeret <= b.size(); i += kMeret) out.push_back(rec::GetI32(&b[i + 4]));
  return out;
}

// The record-by-record sort on the open file itself, as the program always sorted: the result
// the in-memory sort must reproduce exactly.
void LemezesRendezes(RecordFile& f, int64_t lo, int64_t hi) {
  std::vector<uint8_t> buf(kMeret);
  auto key = [&](int64_t k) {
    f.Seek(k);
    f.ReadRaw(buf.data());
    return Kulcs(buf.data());
  };
  std::string pivot = key((lo + hi) / 2);
  int64_t i = lo, j = hi;
  while (i <= j) {
    while (CompareKeys(key(i), pivot) < 0) ++i;
    while (CompareKeys(key(j), pivot) > 0) --j;
    if (i <= j) {
      RekordCsere(f, i, j);
      ++i;
      --j;
    }
  }
  if (lo < j) LemezesRendezes(f, lo, j);
  if (i < hi) LemezesRendezes(f, i, hi);
}

class RekordRendezesTest : public kit::TestEnv {
 protected:
  bool Rendez(const std::string& path, int64_t minimum, std::vector<uint8_t>* pivot = nullptr) {
    RecordFile f(kMeret);
    f.Assign(path);
    f.Open();
    return SortRecordFile(f, minimum, Kulcs, [&](const uint8_t* p) {
      if (pivot) pivot->assign(p, p + kMeret);
    });
  }
};

TEST(KulcsHasonlitasTest, ComparesByUnicodeValueNotByByteOrLocale) {
  struct Case {
    const char* name;
    std::string a, b;
    int sign;
  } cases[] = {
      {"prefix first", "AB", "ABC", -1},
      {"upper before lower", "Z", "a", -1},
      {"accented after every plain letter", "Á", "Z", 1},
      // Windows-1250 puts Š (0x8A) below Á (0xC1) and Ő (0xD5); Unicode puts it above both.
      {"S caron after A acute by code value", "Š", "Á", 1},
      {"O double acute after A acute", "Ő", "Á", 1},
      {"S caron after O double acute", "Š", "Ő", 1},
      {"equal", "8503    ", "8503    ", 0},
      {"blank before digits", "85 ", "850", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int r = CompareKeys(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign);
  }
}

TEST_F(RekordRendezesTest, EqualKeysEndInTheOrderOfTheMiddlePivotQuicksort) {
  // Worked by hand: pivot record 1 ("A"): 0<->3 swap, 1 swaps with itself; then the range 2..3
  // with its middle record (tag 2) as pivot swaps again. A stable sort would give 1, 3, 0, 2.
  const std::string path = W + "/R.DTA";
  Ir(path, {Rek("B", 0), Rek("A", 1), Rek("B", 2), Rek("A", 3)});
  std::vector<uint8_t> pivot;
  ASSERT_TRUE(Rendez(path, 1, &pivot));
  EXPECT_EQ(Jelek(path), (std::vector<int32_t>{3, 1, 0, 2}));
  EXPECT_EQ(Kulcs(pivot.data()), "B");
  EXPECT_EQ(rec::GetI32(pivot.data() + 4), 2);
  EXPECT_EQ(RendezoKulcs, "B");
}

TEST_F(RekordRendezesTest, MatchesTheRecordByRecordSortOnManyFiles) {
  std::mt19937 rng(7);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    int n = 1 + static_cast<int>(rng() % 40);
    std::vector<std::vector<uint8_t>> recs;
    for (int k = 0; k < n; ++k) recs.push_back(Rek(std::string(1, static_cast<char>('A' + rng() % 4)), k));
    Ir(W + "/A.DTA", recs);
    Ir(W + "/B.DTA", recs);
    Rendez(W + "/A.DTA", 1);
    RecordFile f(kMeret);
    f.Assign(W + "/B.DTA");
    f.Open();
    LemezesRendezes(f, 0, n - 1);
    f.Close();
    ASSERT_EQ(Jelek(W + "/A.DTA"), Jelek(W + "/B.DTA"));
  }
}

TEST_F(RekordRendezesTest, BelowTheMinimumTheFileIsNotRewritten) {
  const std::string path = W + "/R.DTA";
  Ir(path, {Rek("B", 0)});
  // A rewrite would rename a new file into place; make that impossible to notice any attempt.
  platform::os::FailNthCall(platform::os::Op::Rename, 1, EACCES);
  EXPECT_FALSE(Rendez(path, 2));
  Ir(W + "/U.DTA", {});
  EXPECT_FALSE(Rendez(W + "/U.DTA", 1));
  EXPECT_EQ(kit::FileLength(W + "/U.DTA"), 0);
  platform::os::ClearFaults();
  // At the minimum of one record the file is rewritten with the same content.
  EXPECT_TRUE(Rendez(path, 1));
  EXPECT_EQ(Jelek(path), std::vector<int32_t>{0});
}

TEST_F(RekordRendezesTest, AFailedRewriteLeavesTheFileAsItWas) {
  const std::string path = W + "/R.DTA";
  Ir(path, {Rek("C", 0), Rek("B", 1), Rek("A", 2)});
  auto before = kit::ReadBytes(path);
  platform::os::FailNthCall(platform::os::Op::Write, 2, EIO);
  EXPECT_THROW(Rendez(path, 1), IoError);
  EXPECT_EQ(kit::ReadBytes(path), before);
}

}  // namespace

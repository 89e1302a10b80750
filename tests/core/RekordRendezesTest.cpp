#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <functional>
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

TEST_F(RekordRendezesTest, EqualKeysKeepTheirOrderInTheFile) {
  const std::string path = W + "/R.DTA";
  Ir(path, {Rek("B", 0), Rek("A", 1), Rek("B", 2), Rek("A", 3), Rek("B", 4)});
  std::vector<uint8_t> kozepso;
  ASSERT_TRUE(Rendez(path, 1, &kozepso));
  EXPECT_EQ(Jelek(path), (std::vector<int32_t>{1, 3, 0, 2, 4}));
  // The record that stood in the middle before the sort is left in the buffer, its key in the
  // shared key.
  EXPECT_EQ(rec::GetI32(kozepso.data() + 4), 2);
  EXPECT_EQ(RendezoKulcs, "B");
}

TEST_F(RekordRendezesTest, MatchesAStableSortByTheKeyOnManyFiles) {
  std::mt19937 rng(7);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    int n = 1 + static_cast<int>(rng() % 40);
    std::vector<std::vector<uint8_t>> recs;
    for (int k = 0; k < n; ++k) recs.push_back(Rek(std::string(1, "AÁSŠZa"[rng() % 6]), k));
    Ir(W + "/A.DTA", recs);
    Rendez(W + "/A.DTA", 1);
    std::stable_sort(recs.begin(), recs.end(), [](const auto& x, const auto& y) {
      return CompareKeys(Kulcs(x.data()), Kulcs(y.data())) < 0;
    });
    std::vector<int32_t> vart;
    for (const auto& r : recs) vart.push_back(rec::GetI32(r.data() + 4));
    ASSERT_EQ(Jelek(W + "/A.DTA"), vart);
  }
}

// The records are written a buffer's worth at a time: with a buffer of a few records every order
// crosses many parts' boundaries, and the file must come out as one stable sort of the whole.
TEST_F(RekordRendezesTest, ABufferSmallerThanTheFileGivesTheSameOrder) {
  const int n = 101;
  struct Rend {
    const char* name;
    std::function<int(int)> kulcs;
  } rendek[] = {
      {"second calculations appended", [](int k) { return k % (n / 2); }},
      {"up then down", [](int k) { return k < n / 2 ? 2 * k : 2 * (n - 1 - k) + 1; }},
      {"falling", [](int k) { return n - k; }},
      {"scattered with equal keys", [](int k) { return (k * 37) % 11; }},
  };
  for (size_t puffer : {size_t{1}, size_t{kMeret}, size_t{3 * kMeret}, size_t{50 * kMeret}, size_t{100 * kMeret}}) {
    for (const auto& r : rendek) {
      SCOPED_TRACE(std::string(r.name) + ", buffer " + std::to_string(puffer));
      std::vector<std::vector<uint8_t>> recs;
      for (int k = 0; k < n; ++k) {
        const std::string kod = std::to_string(r.kulcs(k));
        recs.push_back(Rek(std::string(3 - kod.size(), '0') + kod, k));
      }
      Ir(W + "/P.DTA", recs);
      RendezoPufferKeret(puffer);
      std::vector<uint8_t> kozepso;
      Rendez(W + "/P.DTA", 1, &kozepso);
      EXPECT_EQ(rec::GetI32(kozepso.data() + 4), (n - 1) / 2);
      std::stable_sort(recs.begin(), recs.end(), [](const auto& x, const auto& y) {
        return CompareKeys(Kulcs(x.data()), Kulcs(y.data())) < 0;
      });
      std::vector<uint8_t> vart;
      for (const auto& rk : recs) vart.insert(vart.end(), rk.begin(), rk.end());
      ASSERT_EQ(kit::ReadBytes(W + "/P.DTA"), vart);
    }
  }
}

TEST_F(RekordRendezesTest, BelowTheMinimumOrAlreadyInOrderTheFileIsNotRewritten) {
  const std::string path = W + "/R.DTA";
  Ir(path, {Rek("B", 0)});
  // A rewrite would rename a new file into place; make that impossible to notice any attempt.
  platform::os::FailNthCall(platform::os::Op::Rename, 1, EACCES);
  EXPECT_FALSE(Rendez(path, 2));
  EXPECT_FALSE(Rendez(path, 1));
  Ir(W + "/U.DTA", {});
  EXPECT_FALSE(Rendez(W + "/U.DTA", 1));
  EXPECT_EQ(kit::FileLength(W + "/U.DTA"), 0);
  Ir(path, {Rek("A", 0), Rek("B", 1), Rek("B", 2), Rek("C", 3)});
  EXPECT_FALSE(Rendez(path, 1));
  EXPECT_EQ(Jelek(path), (std::vector<int32_t>{0, 1, 2, 3}));
  platform::os::ClearFaults();
}

// A file is first only looked over for its order; the look must judge it as the sort does: by
// Unicode value, not by byte, with keys cut to 255 characters, wherever the order breaks.
TEST_F(RekordRendezesTest, TheLookForOrderJudgesAsTheSortDoes) {
  const std::string k300(300, 'K');
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    bool rewritten;
  } cases[] = {
      // Windows-1250 bytes 0xC1, 0x8A: falling as bytes, rising as Unicode.
      {"in order by Unicode value", {"A", "a", "Á", "Š", "Š"}, false},
      {"in order by byte only", {"A", "Š", "Á", "Z"}, true},
      {"equal in the first 255 characters", {k300 + "B", k300 + "A", k300}, false},
      {"out of order at the last record", {"A", "B", "C", "D", "C"}, true},
      {"out of order at the second record", {"B", "A", "C", "D", "E"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<uint8_t>> recs;
    for (size_t k = 0; k < c.keys.size(); ++k) {
      std::vector<uint8_t> r(kMeret, 0);
      r[0] = static_cast<uint8_t>(k);
      recs.push_back(r);
    }
    Ir(W + "/L.DTA", recs);
    const auto kulcs = [&](const uint8_t* p) { return c.keys[p[0]]; };
    RecordFile f(kMeret);
    f.Assign(W + "/L.DTA");
    f.Open();
    std::vector<uint8_t> kozepso;
    EXPECT_EQ(SortRecordFile(f, 1, kulcs, [&](const uint8_t* p) { kozepso.assign(p, p + kMeret); }), c.rewritten);
    const size_t kozep = (c.keys.size() - 1) / 2;
    EXPECT_EQ(kozepso.at(0), kozep);
    EXPECT_EQ(RendezoKulcs, c.keys[kozep].substr(0, 255));
    std::vector<size_t> vart(c.keys.size());
    for (size_t k = 0; k < vart.size(); ++k) vart[k] = k;
    std::stable_sort(vart.begin(), vart.end(), [&](size_t a, size_t b) {
      return CompareKeys(c.keys[a].substr(0, 255), c.keys[b].substr(0, 255)) < 0;
    });
    const auto b = kit::ReadBytes(W + "/L.DTA");
    std::vector<size_t> kapott;
    for (size_t i = 0; i < b.size(); i += kMeret) kapott.push_back(b[i]);
    EXPECT_EQ(kapott, vart);
  }
}

TEST_F(RekordRendezesTest, AFailedRewriteLeavesTheFileAsItWas) {
  const std::string path = W + "/R.DTA";
  // Several blocks of records in falling order: the disk fails on the second block written.
  std::vector<std::vector<uint8_t>> recs;
  for (int k = 0; k < 20000; ++k) recs.push_back(Rek(std::to_string(999 - k % 1000), k));
  Ir(path, recs);
  auto before = kit::ReadBytes(path);
  platform::os::FailNthCall(platform::os::Op::Write, 2, EIO);
  EXPECT_THROW(Rendez(path, 1), IoError);
  platform::os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(path), before);
  EXPECT_FALSE(kit::Exists(path + ".uj~"));
}

// Reading the records again in their new order fails halfway (a small buffer makes it read in
// many parts): the old file stays whole and no work file is left.
TEST_F(RekordRendezesTest, AReadFailingWhileWritingInOrderLeavesTheFileAsItWas) {
  const std::string path = W + "/R.DTA";
  std::vector<std::vector<uint8_t>> recs;
  for (int k = 0; k < 20000; ++k) recs.push_back(Rek(std::to_string(999 - k % 1000), k));
  Ir(path, recs);
  auto before = kit::ReadBytes(path);
  RendezoPufferKeret(1000 * kMeret);
  for (int hanyadik : {1, 2, 5, 40}) {
    SCOPED_TRACE(hanyadik);
    RecordFile f(kMeret);
    f.Assign(path);
    f.Open();
    // The keys are read first, in whole blocks (the first block twice: the first pass stops where
    // the order breaks, the second keeps every key): the failure falls among the reads in order.
    const int kulcsOlvasasok = 1 + 20000 * kMeret / (64 * 1024) + 1;
    platform::os::FailNthCall(platform::os::Op::Read, kulcsOlvasasok + hanyadik, EIO);
    EXPECT_THROW(SortRecordFile(f, 1, Kulcs), IoError);
    platform::os::ClearFaults();
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(kit::ReadBytes(path), before);
    EXPECT_FALSE(kit::Exists(path + ".uj~"));
  }
}

TEST(StabilSorrendTest, EveryKeyIsCutToItsFirst255Characters) {
  // Keys equal in their first 255 characters are equal keys, whichever was the middle one.
  const std::string hosszu(300, 'K');
  std::vector<std::string> kulcsok{hosszu + "B", hosszu + "A", std::string(255, 'K'), hosszu, "A"};
  EXPECT_EQ(StabilSorrend(kulcsok), (std::vector<int64_t>{4, 0, 1, 2, 3}));
}

// Keys that share a beginning (a month's pay dates), keys shorter than that beginning plus eight
// characters, keys that differ only after a run of zero bytes, a key that is another's beginning,
// accented letters and long keys cut to 255: the order is the stable order of CompareKeys.
TEST(StabilSorrendTest, TheOrderIsTheStableOrderOfTheKeyComparison) {
  const std::string betuk = std::string("\0", 1) + "0125.aAzÁáé\xff";
  std::mt19937 rng(7);
  for (const std::string& eleje : std::vector<std::string>{"", "2015.03.", std::string(250, 'K')}) {
    SCOPED_TRACE(eleje.size());
    for (int kor = 0; kor < 40; ++kor) {
      std::vector<std::string> kulcsok;
      for (int k = 0; k < 200; ++k) {
        std::string v = eleje.substr(0, rng() % 3 == 0 ? rng() % (eleje.size() + 1) : eleje.size());
        for (size_t h = rng() % 13; h > 0; --h) v += betuk[rng() % betuk.size()];
        kulcsok.push_back(v);
      }
      std::vector<int64_t> vart(kulcsok.size());
      for (size_t k = 0; k < vart.size(); ++k) vart[k] = static_cast<int64_t>(k);
      std::stable_sort(vart.begin(), vart.end(), [&](int64_t a, int64_t b) {
        return CompareKeys(kulcsok[static_cast<size_t>(a)].substr(0, 255), kulcsok[static_cast<size_t>(b)].substr(0, 255)) < 0;
      });
      ASSERT_EQ(StabilSorrend(kulcsok), vart) << kor;
    }
  }
}

// The orders that once crashed the sort: the bound on comparisons and merge passes holds for
// every one, and the result is the stable order. The sort keeps no stack that grows with the
// file, so the bound and the order are the same at any size; 2^17 keys keep the test quick.
TEST(StabilSorrendTest, ManyKeysInBadOrdersStayWithinNLogNComparisons) {
  const int64_t n = int64_t{1} << 17;
  auto kod = [](int64_t v) {
    std::string s = std::to_string(v);
    return std::string(7 - s.size(), '0') + s;
  };
  std::mt19937 rng(3);
  struct Rend {
    const char* name;
    std::function<int64_t(int64_t)> ertek;
  } rendek[] = {
      // Every employee's first calculation, then each one's second appended.
      {"second calculations appended", [&](int64_t k) { return k % (n / 2); }},
      {"up then down", [&](int64_t k) { return k < n / 2 ? k : n - 1 - k; }},
      {"falling", [&](int64_t k) { return n - k; }},
      {"random", [&](int64_t) { return static_cast<int64_t>(rng() % 1000); }},
  };
  const int64_t log2n = 17;
  for (const auto& r : rendek) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> kulcsok;
    kulcsok.reserve(n);
    for (int64_t k = 0; k < n; ++k) kulcsok.push_back(kod(r.ertek(k)));
    RendezesMeres m;
    auto sorrend = StabilSorrend(kulcsok, &m);
    EXPECT_LE(m.osszehasonlitas, n * log2n + n);
    EXPECT_LE(m.menetek, log2n);
    ASSERT_EQ(static_cast<int64_t>(sorrend.size()), n);
    for (int64_t k = 1; k < n; ++k) {
      const auto& elozo = kulcsok[static_cast<size_t>(sorrend[k - 1])];
      const auto& ez = kulcsok[static_cast<size_t>(sorrend[k])];
      ASSERT_TRUE(elozo < ez || (elozo == ez && sorrend[k - 1] < sorrend[k])) << k;
    }
  }
}

}  // namespace

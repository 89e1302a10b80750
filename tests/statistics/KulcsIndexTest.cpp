#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "statistics/common/KulcsIndex.h"

namespace {

struct Sor {
  int a, b;
};

std::vector<uint32_t> Helyek(std::span<const uint32_t> s) { return {s.begin(), s.end()}; }

}  // namespace

// A month file out of its usual order, a key on several records and keys that are not there: the
// records of a key come back in file order, whatever order the file is in.
TEST(KulcsIndex, FindsEveryRecordOfAKeyInFileOrder) {
  using K = std::tuple<int, int>;
  const auto kulcs = [](const Sor& s) { return K{s.a, s.b}; };
  struct Eset {
    std::vector<Sor> sorok;
    K keresett;
    std::vector<uint32_t> vart;
  };
  const std::vector<Eset> esetek = {
      {{{1, 1}, {1, 2}, {2, 1}}, {1, 2}, {1}},                   // sorted: the sort is skipped
      {{{2, 1}, {1, 1}, {2, 1}, {1, 1}, {2, 1}}, {2, 1}, {0, 2, 4}},  // unsorted, three of a key
      {{{2, 1}, {1, 1}, {2, 1}, {1, 1}}, {1, 1}, {1, 3}},
      {{{3, 1}, {1, 1}}, {2, 1}, {}},                           // between two keys
      {{{3, 1}, {1, 1}}, {9, 9}, {}},                           // after the last
      {{{3, 1}, {1, 1}}, {0, 0}, {}},                           // before the first
      {{}, {1, 1}, {}},                                         // nothing read
  };
  for (const Eset& e : esetek) {
    const KulcsIndex<K> ix(e.sorok, kulcs);
    EXPECT_EQ(Helyek(ix.All(e.keresett)), e.vart);
    EXPECT_EQ(ix.Contains(e.keresett), !e.vart.empty());
    EXPECT_EQ(ix.First(e.keresett), e.vart.empty() ? std::nullopt : std::optional<size_t>(e.vart.front()));
  }
}

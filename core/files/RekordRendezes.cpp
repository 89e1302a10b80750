#include "core/files/RekordRendezes.h"

#include <array>
#include <utility>

#include "core/runtime/RunState.h"
#include "platform/Encoding.h"

std::string RendezoKulcs;

namespace {
const bool kReset = [] {
  RegisterStateReset([] { RendezoKulcs.clear(); });
  return true;
}();

constexpr size_t kKulcsKapacitas = 255;

// Unicode value of every Windows-1250 byte.
const std::array<char16_t, 256>& Kodertekek() {
  static const std::array<char16_t, 256> t = [] {
    std::array<char16_t, 256> a{};
    for (int b = 0; b < 256; ++b) {
      std::u16string u = platform::Cp1250ToUtf16(std::string(1, static_cast<char>(b)));
      a[static_cast<size_t>(b)] = u.empty() ? static_cast<char16_t>(b) : u[0];
    }
    return a;
  }();
  return t;
}

bool Kisebb(const std::string& a, const std::string& b) { return CompareKeys(a, b) < 0; }
}  // namespace

int CompareKeys(const std::string& a, const std::string& b) {
  const auto& t = Kodertekek();
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    char16_t x = t[static_cast<unsigned char>(a[i])];
    char16_t y = t[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void GyorsRendezes(std::vector<std::string>& kulcsok, std::vector<int64_t>& sorrend, int64_t lo, int64_t hi,
                   int64_t& utolsoPivot) {
  // The right part is taken by the loop instead of a second call; the order of the work (left
  // part completely first) is the same as with two recursive calls.
  while (lo < hi) {
    int64_t m = (lo + hi) / 2;
    utolsoPivot = sorrend[static_cast<size_t>(m)];
    RendezoKulcs = kulcsok[static_cast<size_t>(m)].substr(0, kKulcsKapacitas);
    int64_t i = lo, j = hi;
    while (i <= j) {
      while (Kisebb(kulcsok[static_cast<size_t>(i)], RendezoKulcs)) ++i;
      while (Kisebb(RendezoKulcs, kulcsok[static_cast<size_t>(j)])) --j;
      if (i <= j) {
        std::swap(kulcsok[static_cast<size_t>(i)], kulcsok[static_cast<size_t>(j)]);
        std::swap(sorrend[static_cast<size_t>(i)], sorrend[static_cast<size_t>(j)]);
        ++i;
        --j;
      }
    }
    if (lo < j) GyorsRendezes(kulcsok, sorrend, lo, j, utolsoPivot);
    lo = i;
  }
}

bool SortRecordFile(RecordFile& f, int64_t minimum, const std::function<std::string(const uint8_t*)>& kulcs,
                        const std::function<void(const uint8_t*)>& pivotRekord) {
  auto rekordok = ReadAllRecordsRaw(f);
  f.Close();
  const int64_t n = static_cast<int64_t>(rekordok.size());
  if (n < minimum || n == 0) return false;

  std::vector<std::string> kulcsok;
  std::vector<int64_t> sorrend;
  kulcsok.reserve(rekordok.size());
  for (int64_t k = 0; k < n; ++k) {
    kulcsok.push_back(kulcs(rekordok[static_cast<size_t>(k)].data()));
    sorrend.push_back(k);
  }
  // A one-record file has the range 0..0: its record is its own pivot and nothing moves.
  int64_t pivot = 0;
  RendezoKulcs = kulcsok[0].substr(0, kKulcsKapacitas);
  GyorsRendezes(kulcsok, sorrend, 0, n - 1, pivot);

  ReplaceFileByWriting(f.Path(), f.RecordSize(), [&](RecordFile& uj) {
    for (int64_t k : sorrend) uj.WriteRaw(rekordok[static_cast<size_t>(k)].data());
  });
  if (pivotRekord) pivotRekord(rekordok[static_cast<size_t>(pivot)].data());
  return true;
}

#include "core/files/RekordRendezes.h"

#include <algorithm>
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

// Each byte's rank among the Unicode values (equal values, equal ranks): a key recoded by ranks
// compares byte by byte exactly as CompareKeys compares the original, so the sort's inner loop
// is a plain memory comparison.
const std::array<unsigned char, 256>& Rangok() {
  static const std::array<unsigned char, 256> r = [] {
    const auto& t = Kodertekek();
    std::array<char16_t, 256> rendezett = t;
    std::sort(rendezett.begin(), rendezett.end());
    auto vege = std::unique(rendezett.begin(), rendezett.end());
    std::array<unsigned char, 256> a{};
    for (size_t b = 0; b < 256; ++b)
      a[b] = static_cast<unsigned char>(std::lower_bound(rendezett.begin(), vege, t[b]) - rendezett.begin());
    return a;
  }();
  return r;
}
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

std::vector<int64_t> StabilSorrend(std::vector<std::string> kulcsok, RendezesMeres* meres) {
  const auto& rang = Rangok();
  for (auto& k : kulcsok) {
    if (k.size() > kKulcsKapacitas) k.resize(kKulcsKapacitas);
    for (auto& c : k) c = static_cast<char>(rang[static_cast<unsigned char>(c)]);
  }
  RendezesMeres m;
  auto kisebb = [&](int64_t a, int64_t b) {
    ++m.osszehasonlitas;
    return kulcsok[static_cast<size_t>(a)].compare(kulcsok[static_cast<size_t>(b)]) < 0;
  };

  const size_t n = kulcsok.size();
  std::vector<int64_t> sor(n), masik(n);
  for (size_t k = 0; k < n; ++k) sor[k] = static_cast<int64_t>(k);
  // The rising runs already in the list are the first merge units: a file in order is one run
  // and costs n - 1 comparisons, two appended sorted halves cost one merge.
  std::vector<size_t> hatarok{0};
  for (size_t k = 1; k < n; ++k)
    if (kisebb(sor[k], sor[k - 1])) hatarok.push_back(k);
  hatarok.push_back(n);

  // Neighbouring runs are merged pairwise until one is left; taking from the left run on equal
  // keys keeps equal keys in file order.
  while (hatarok.size() > 2) {
    ++m.menetek;
    std::vector<size_t> uj{0};
    for (size_t r = 0; r + 1 < hatarok.size(); r += 2) {
      const size_t lo = hatarok[r], kozep = hatarok[r + 1];
      const size_t hi = r + 2 < hatarok.size() ? hatarok[r + 2] : kozep;
      size_t i = lo, j = kozep, o = lo;
      while (i < kozep && j < hi) masik[o++] = kisebb(sor[j], sor[i]) ? sor[j++] : sor[i++];
      while (i < kozep) masik[o++] = sor[i++];
      while (j < hi) masik[o++] = sor[j++];
      uj.push_back(hi);
    }
    if (uj.back() != n) uj.push_back(n);
    sor.swap(masik);
    hatarok.swap(uj);
  }
  if (meres) *meres = m;
  return sor;
}

bool SortRecordFile(RecordFile& f, int64_t minimum, const std::function<std::string(const uint8_t*)>& kulcs,
                    const std::function<void(const uint8_t*)>& kozepsoRekord) {
  const size_t meret = static_cast<size_t>(f.RecordSize());
  std::vector<uint8_t> adat;
  int64_t n = 0;
  try {
    n = f.FileSize();
    adat.resize(static_cast<size_t>(n) * meret);
    f.Seek(0);
    for (int64_t k = 0; k < n; ++k) f.ReadRaw(adat.data() + static_cast<size_t>(k) * meret);
  } catch (...) {
    try { f.Close(); } catch (...) {}
    throw;
  }
  f.Close();
  if (n < minimum || n == 0) return false;

  std::vector<std::string> kulcsok;
  kulcsok.reserve(static_cast<size_t>(n));
  for (int64_t k = 0; k < n; ++k) kulcsok.push_back(kulcs(adat.data() + static_cast<size_t>(k) * meret));
  const size_t kozep = static_cast<size_t>((n - 1) / 2);
  RendezoKulcs = kulcsok[kozep].substr(0, kKulcsKapacitas);
  const auto sorrend = StabilSorrend(std::move(kulcsok));

  bool rendben = true;
  for (int64_t k = 0; k < n && rendben; ++k) rendben = sorrend[static_cast<size_t>(k)] == k;
  if (!rendben)
    ReplaceFileByWriting(f.Path(), f.RecordSize(), [&](RecordFile& uj) {
      for (int64_t k : sorrend) uj.WriteRaw(adat.data() + static_cast<size_t>(k) * meret);
    });
  if (kozepsoRekord) kozepsoRekord(adat.data() + kozep * meret);
  return !rendben;
}

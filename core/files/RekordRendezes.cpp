#include "core/files/RekordRendezes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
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

namespace {
int KulcsHasonlitas(std::string_view a, std::string_view b) {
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

std::string_view Vagott(const std::string& kulcs) {
  return std::string_view(kulcs).substr(0, kKulcsKapacitas);
}

// Appends `kulcs`, cut and recoded by ranks, to the keys lying one after the other in `tar`.
void Hozzatesz(std::string& tar, std::vector<size_t>& hatar, const std::string& kulcs) {
  const auto& rang = Rangok();
  const std::string_view v = Vagott(kulcs);
  const size_t eleje = tar.size();
  tar.resize(eleje + v.size());
  char* cel = tar.data() + eleje;
  for (unsigned char c : v) *cel++ = static_cast<char>(rang[c]);
  hatar.push_back(tar.size());
}

std::vector<int64_t> Sorrend(const std::string& tar, const std::vector<size_t>& hatar, RendezesMeres* meres);
}  // namespace

int CompareKeys(const std::string& a, const std::string& b) { return KulcsHasonlitas(a, b); }

std::vector<int64_t> StabilSorrend(std::vector<std::string> kulcsok, RendezesMeres* meres) {
  // The recoded keys lie one after the other in one buffer: a large file's keys each in a block of
  // its own are spread over the heap, and every comparison of a merge pass would miss the caches.
  size_t osszesen = 0;
  for (const auto& k : kulcsok) osszesen += std::min(k.size(), kKulcsKapacitas);
  std::string tar;
  tar.reserve(osszesen);
  std::vector<size_t> hatar{0};
  hatar.reserve(kulcsok.size() + 1);
  for (const auto& k : kulcsok) Hozzatesz(tar, hatar, k);
  std::vector<std::string>().swap(kulcsok);
  return Sorrend(tar, hatar, meres);
}

namespace {
// The stable order of the recoded keys of `tar`, the k-th between hatar[k] and hatar[k + 1].
std::vector<int64_t> Sorrend(const std::string& tar, const std::vector<size_t>& hatar, RendezesMeres* meres) {
  const size_t n = hatar.size() - 1;
  auto kulcs = [&](size_t k) { return std::string_view(tar.data() + hatar[k], hatar[k + 1] - hatar[k]); };

  // What every key begins with (a month's pay dates share their year and month) decides nothing;
  // the eight bytes after it, kept beside each key's number, decide most comparisons without
  // looking at the keys themselves. A key shorter than that is padded with zero bytes: of two
  // keys equal with the padding, the full comparison below still puts the shorter first.
  size_t kozos = n == 0 ? 0 : kulcs(0).size();
  for (size_t k = 1; k < n && kozos > 0; ++k) {
    const std::string_view a = kulcs(0), b = kulcs(k);
    size_t i = 0;
    while (i < kozos && i < b.size() && a[i] == b[i]) ++i;
    kozos = i;
  }
  struct Elem {
    uint64_t eleje;
    int64_t k;
  };
  auto elem = [&](size_t k) {
    const std::string_view v = kulcs(k);
    uint64_t e = 0;
    for (size_t i = 0; i < 8; ++i)
      e = (e << 8) | (kozos + i < v.size() ? static_cast<unsigned char>(v[kozos + i]) : 0u);
    return Elem{e, static_cast<int64_t>(k)};
  };
  RendezesMeres m;
  auto kisebb = [&](const Elem& a, const Elem& b) {
    ++m.osszehasonlitas;
    if (a.eleje != b.eleje) return a.eleje < b.eleje;
    return kulcs(static_cast<size_t>(a.k)).substr(kozos) < kulcs(static_cast<size_t>(b.k)).substr(kozos);
  };

  std::vector<Elem> sor(n), masik(n);
  for (size_t k = 0; k < n; ++k) sor[k] = elem(k);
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
  std::vector<int64_t> sorrend(n);
  for (size_t k = 0; k < n; ++k) sorrend[k] = sor[k].k;
  return sorrend;
}
}  // namespace

namespace {

size_t& PufferKeret() {
  static size_t keret = kRendezoPufferAlap;
  return keret;
}
const bool kPufferReset = [] {
  RegisterStateReset([] { PufferKeret() = kRendezoPufferAlap; });
  return true;
}();

// Writes the records of the open `forras` into `uj` in the order `sorrend` gives, a part at a
// time: each part's records are read in file order into the buffer, at their places in the part,
// and the part is then written. A file that needs only a few jumps (the second calculations
// appended, or a rising and a falling half) is read through in whole blocks; memory stays at the
// buffer whatever the file's size.
void SorrendbenIras(RecordFile& forras, RecordFile& uj, const std::vector<int64_t>& sorrend) {
  const size_t meret = static_cast<size_t>(forras.RecordSize());
  const size_t n = sorrend.size();
  const size_t reszDb = std::min(n, std::max<size_t>(1, PufferKeret() / meret));
  // Not cleared first: every place of a part is read into before the part is written.
  const std::unique_ptr<uint8_t[]> puffer(new uint8_t[reszDb * meret]);
  std::vector<std::pair<int64_t, size_t>> helyek;  // (record of the file, place in the part)
  helyek.reserve(reszDb);
  for (size_t eleje = 0; eleje < n; eleje += reszDb) {
    const size_t db = std::min(reszDb, n - eleje);
    helyek.clear();
    for (size_t i = 0; i < db; ++i) helyek.emplace_back(sorrend[eleje + i], i);
    std::sort(helyek.begin(), helyek.end());
    for (const auto& [rekord, hely] : helyek) {
      if (forras.FilePos() != rekord) forras.Seek(rekord);
      forras.ReadRaw(puffer.get() + hely * meret);
    }
    for (size_t i = 0; i < db; ++i) uj.WriteRaw(puffer.get() + i * meret);
  }
}

}  // namespace

void RendezoPufferKeret(size_t bajt) { PufferKeret() = bajt; }

bool SortRecordFile(RecordFile& f, int64_t minimum, const std::function<std::string(const uint8_t*)>& kulcs,
                    const std::function<void(const uint8_t*)>& kozepsoRekord) {
  // Most sorts find the file in order already: a first pass compares each key with the one
  // before it and keeps nothing else, so such a file costs one read and no memory that grows
  // with it. Only a file out of order has its keys read again and kept (in one buffer, not
  // the records: a month file of a large office does not fit in memory as records); its
  // records are then read again, in order, as the file is rewritten.
  const size_t meret = static_cast<size_t>(f.RecordSize());
  auto lezaras = [&] {
    try { f.Close(); } catch (...) {}
  };
  std::vector<uint8_t> kozepso(meret);
  std::string kozepsoKulcs, tar;
  std::vector<size_t> hatar{0};
  int64_t n = 0;
  bool rendben = true;
  try {
    n = f.FileSize();
    if (n < minimum || n == 0) {
      f.Close();
      return false;
    }
    const int64_t kozep = (n - 1) / 2;
    f.Seek(0);
    std::string elozo, ez;
    for (int64_t k = 0; k < n && rendben; ++k) {
      const uint8_t* p = f.ReadInPlace();
      ez = kulcs(p);
      if (k == kozep) {
        std::copy(p, p + meret, kozepso.begin());
        kozepsoKulcs = Vagott(ez);
      }
      rendben = k == 0 || KulcsHasonlitas(Vagott(elozo), Vagott(ez)) <= 0;
      elozo.swap(ez);
    }
    if (!rendben) {
      hatar.reserve(static_cast<size_t>(n) + 1);
      // Keys are most often of one width: the one that broke the order tells it.
      tar.reserve(static_cast<size_t>(n) * Vagott(elozo).size());
      f.Seek(0);
      for (int64_t k = 0; k < n; ++k) {
        const uint8_t* p = f.ReadInPlace();
        ez = kulcs(p);
        if (k == kozep) {
          std::copy(p, p + meret, kozepso.begin());
          kozepsoKulcs = Vagott(ez);
        }
        Hozzatesz(tar, hatar, ez);
      }
    }
  } catch (...) {
    lezaras();
    throw;
  }
  RendezoKulcs = kozepsoKulcs;
  std::vector<int64_t> sorrend;
  if (!rendben) {
    try {
      sorrend = Sorrend(tar, hatar, nullptr);
    } catch (...) {
      lezaras();
      throw;
    }
    std::string().swap(tar);
    std::vector<size_t>().swap(hatar);
    // An order that moves no record rewrites nothing.
    rendben = true;
    for (int64_t k = 0; k < n && rendben; ++k) rendben = sorrend[static_cast<size_t>(k)] == k;
  }
  if (rendben) {
    f.Close();
  } else {
    try {
      ReplaceFileByWriting(f.Path(), f.RecordSize(), [&](RecordFile& uj) {
        SorrendbenIras(f, uj, sorrend);
        // The old file is let go before the new one takes its name.
        f.Close();
      });
    } catch (...) {
      lezaras();
      throw;
    }
  }
  if (kozepsoRekord) kozepsoRekord(kozepso.data());
  return !rendben;
}

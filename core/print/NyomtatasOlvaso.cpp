#include "core/print/NyomtatasOlvaso.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/text/QFuggvenyekUnit.h"
#include "core/files/Rekordok.h"
#include "core/files/TextFile.h"

namespace nyomt {

namespace {

constexpr char kLapdobas = 12;
constexpr std::string_view kMeretEszkoz = "FONTSIZE=";
// Until a small-print byte has remembered a size, leaving small print goes back to this.
constexpr int kEmlekezettAlap = 11;
// The index reports its progress after this many bytes.
constexpr size_t kHaladasLepes = 1 << 20;
// Bytes that wait for the next ones (a page break or an escape at a block's end) are read again
// once at least this many more have joined them.
constexpr size_t kVarakozasLegalabb = 256;

// The size of a font-size escape: the body after "FONTSIZE=", cleaned the way typed numbers
// are, read as a whole number; 0 when it is not one.
int EszkozMeret(std::string_view s) {
  const std::string tiszta = SzamTisztit(std::string(s));
  int64_t meret = 0;
  ReadWholeNumber(tiszta, 0, 9999, meret);
  return static_cast<int>(meret);
}

bool Nyomtathato(unsigned char c) { return c >= 32 && c != '\\'; }

// Where the run of printable bytes from `j` ends. Sixteen or eight bytes are tested at a time:
// most of a print file is text between line ends, and a whole office's payslips are tens of
// megabytes, read once for the page index and once for the pages.
size_t FutasVege(std::string_view b, size_t j) {
#ifdef __SSE2__
  const __m128i kTer = _mm_set1_epi8(31), kVisszaper = _mm_set1_epi8('\\');
  while (j + 16 <= b.size()) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data() + j));
    // A byte below 32 is its own minimum with 31; a backslash is itself.
    const __m128i megall = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(x, kTer), x), _mm_cmpeq_epi8(x, kVisszaper));
    if (const int maszk = _mm_movemask_epi8(megall)) return j + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(maszk)));
    j += 16;
  }
#endif
  constexpr uint64_t k01 = 0x0101010101010101ull, k80 = 0x8080808080808080ull;
  while (j + 8 <= b.size()) {
    uint64_t x;
    std::memcpy(&x, b.data() + j, 8);
    const uint64_t vezerlo = (x - k01 * 32) & ~x & k80;  // a byte below 32 among them
    const uint64_t y = x ^ (k01 * static_cast<unsigned char>('\\'));
    const uint64_t visszaper = (y - k01) & ~y & k80;     // a backslash among them
    if (vezerlo | visszaper) break;
    j += 8;
  }
  while (j < b.size() && Nyomtathato(static_cast<unsigned char>(b[j]))) ++j;
  return j;
}

// Where the next byte from `j` lies that can open a page or change the font state a page starts
// with: a byte below 13 other than a line end, or a backslash. Text, line ends and box cells,
// nearly all of a print file, leave the page index as it is; sixty-four bytes are tested at a time.
size_t IndexJelzo(std::string_view b, size_t j) {
  auto jelzo = [](unsigned char c) { return (c <= 12 && c != 10) || c == '\\'; };
#ifdef __SSE2__
  const __m128i k12 = _mm_set1_epi8(12), kSorvege = _mm_set1_epi8(10), kVisszaper = _mm_set1_epi8('\\');
  auto maszk = [&](size_t k) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data() + k));
    // A byte up to 12 is its own minimum with 12.
    const __m128i kicsi = _mm_andnot_si128(_mm_cmpeq_epi8(x, kSorvege), _mm_cmpeq_epi8(_mm_min_epu8(x, k12), x));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(kicsi, _mm_cmpeq_epi8(x, kVisszaper))));
  };
  while (j + 64 <= b.size()) {
    const uint64_t m = static_cast<uint64_t>(maszk(j)) | static_cast<uint64_t>(maszk(j + 16)) << 16 |
                       static_cast<uint64_t>(maszk(j + 32)) << 32 | static_cast<uint64_t>(maszk(j + 48)) << 48;
    if (m) return j + static_cast<size_t>(__builtin_ctzll(m));
    j += 64;
  }
#endif
  while (j < b.size() && !jelzo(static_cast<unsigned char>(b[j]))) ++j;
  return j;
}

// One pass over the bytes. What it keeps depends on the mode: every page, only the page it
// started on, or only where each page starts.
class Olvaso {
 public:
  enum class Mod { Mind, EgyOldal, Index };

  // `keszlet`, when given, lends the runs the strings of pages read before, cleared, with their room;
  // `lap` is such a page, emptied, whose list of runs is taken over.
  Olvaso(const Meretek& m, const OldalKezdet& k, Mod mod, std::vector<OldalStilusai>* stilusok = nullptr,
         std::vector<std::string>* keszlet = nullptr, Oldal* lap = nullptr)
      : m_(m), mod_(mod), stilusok_(stilusok), keszlet_(keszlet), felkover_(k.felkover), meret_(k.meret),
        emlekezett_(k.emlekezett) {
    if (mod_ == Mod::Index) index_.push_back(k);
    else if (lap) oldalak_.push_back(std::move(*lap));
    else oldalak_.emplace_back();
    // One page is read at a time when a printout is printed page by page: room for a full page's
    // runs and line ends at once rather than growing to it.
    if (mod_ == Mod::EgyOldal) oldalak_.back().elemek.reserve(256);
    if (stilusok_) stilusok_->emplace_back();
  }

  // Reads `b` from `tol`; `alap` is where `b` starts in the print file. Without `vegso` more bytes
  // follow `b`: a page break or escape whose meaning depends on them stops the pass there, and
  // its position is returned, to go on from once more bytes are in; otherwise b.size().
  size_t Futtat(std::string_view b, size_t tol, const std::function<void(size_t)>& haladas = {}, size_t alap = 0,
                bool vegso = true) {
    size_t jelzett = tol;
    // An index of page starts alone looks only at the bytes that can move one.
    const bool csakIndex = mod_ == Mod::Index && !stilusok_;
    for (size_t i = tol; i < b.size(); ++i) {
      if (csakIndex) {
        // A long stretch with nothing to index is still told as read now and then.
        const size_t vege = haladas ? std::min(b.size(), i + kHaladasLepes) : b.size();
        if ((i = IndexJelzo(b.substr(0, vege), i)) == b.size()) break;
      }
      const unsigned char c = static_cast<unsigned char>(b[i]);
      if (Nyomtathato(c)) {
        // A whole run of characters at once: the common case, and the one a long line is.
        const size_t j = FutasVege(b, i + 1);
        Hozzafuz(ElemFajta::Szoveg, b.substr(i, j - i));
        i = j - 1;
        continue;
      }
      switch (c) {
        case 1: felkover_ = true; break;
        case 2: felkover_ = false; break;
        case 3: emlekezett_ = meret_; meret_ = m_.kicsi; break;
        case 4: meret_ = emlekezett_; break;
        case 6: meret_ = m_.kozepes; break;
        case 7: case 9: meret_ = m_.normal; break;
        case 8: meret_ = m_.nagy; break;
        case 10: Uj(ElemFajta::UjSor); break;
        case 13: Uj(ElemFajta::KocsiVissza); break;
        case kLapdobas:
          lapdobas_ = true;
          if (i + 1 >= b.size()) {
            if (!vegso) return i;
            break;
          }
          if (mod_ == Mod::EgyOldal) return b.size();
          if (mod_ == Mod::Index) index_.push_back({alap + i + 1, felkover_, meret_, emlekezett_});
          else oldalak_.emplace_back();
          if (stilusok_) stilusok_->emplace_back();
          break;
        case '\\':
          if (!vegso && (i + 1 >= b.size() || (b[i + 1] == '\\' && b.find('\\', i + 2) == std::string_view::npos)))
            return i;
          i = Visszaper(b, i);
          break;
        default:
          if (c >= 20 && c <= 30) Hozzafuz(ElemFajta::Doboz, b.substr(i, 1));
          break;
      }
      if (haladas && i - jelzett >= kHaladasLepes) haladas(alap + (jelzett = i));
    }
    return b.size();
  }

  std::vector<Oldal> oldalak_;
  std::vector<OldalKezdet> index_;
  bool lapdobas_ = false;  // a page break was met, the very last byte included

 private:
  // A backslash at `i`: either a whole font-size escape, which prints nothing, or an ordinary
  // character. Returns the position of the last byte consumed. An escape that is never closed
  // is printed as it stands: taking it for a size would swallow the rest of the printout.
  size_t Visszaper(std::string_view b, size_t i) {
    if (i + 1 < b.size() && b[i + 1] == '\\') {
      const size_t vege = b.find('\\', i + 2);
      if (vege != std::string_view::npos) {
        std::string_view torzs = b.substr(i + 2, vege - i - 2);
        if (torzs.substr(0, kMeretEszkoz.size()) == kMeretEszkoz) {
          // A size that cleans to nothing would make the rest of the printout invisible: the
          // current size stays.
          int n = EszkozMeret(torzs.substr(kMeretEszkoz.size()));
          if (n > 0) meret_ = n;
          return vege;
        }
      }
    }
    Hozzafuz(ElemFajta::Szoveg, b.substr(i, 1));
    return i;
  }

  void Uj(ElemFajta f) {
    if (mod_ == Mod::Index) {
      if (stilusok_ && f == ElemFajta::UjSor) {
        auto& v = stilusok_->back().sorvegek;
        const Stilus s{meret_, felkover_};
        auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == s; });
        if (it == v.end()) v.emplace_back(s, 1);
        else ++it->second;
      }
      return;
    }
    Elem e;
    e.fajta = f;
    e.felkover = felkover_;
    e.meret = meret_;
    // Only a run of characters or cells has bytes to hold.
    if (keszlet_ && !keszlet_->empty() && (f == ElemFajta::Szoveg || f == ElemFajta::Doboz)) {
      e.szoveg = std::move(keszlet_->back());
      keszlet_->pop_back();
    }
    oldalak_.back().elemek.push_back(std::move(e));
  }

  void Hozzafuz(ElemFajta f, std::string_view s) {
    if (mod_ == Mod::Index) {
      if (stilusok_) {
        auto& v = stilusok_->back().betuk;
        const Stilus st{meret_, felkover_};
        if (std::find(v.begin(), v.end(), st) == v.end()) v.push_back(st);
      }
      return;
    }
    auto& el = oldalak_.back().elemek;
    if (el.empty() || el.back().fajta != f || el.back().felkover != felkover_ || el.back().meret != meret_)
      Uj(f);
    el.back().szoveg += s;
  }

  Meretek m_;
  Mod mod_;
  std::vector<OldalStilusai>* stilusok_;
  std::vector<std::string>* keszlet_;
  bool felkover_;
  int meret_;
  int emlekezett_;
};

OldalKezdet OlvasoKezdet(const Meretek& m) { return {0, false, m.normal, kEmlekezettAlap}; }

}  // namespace

Meretek MeretekBeallitasbol(const NYCONFtype& r) {
  // A buffer that was never loaded holds zeros; the defaults are the sizes of a new layout file.
  const Meretek alap;
  auto vagy = [](int v, int a) { return v > 0 ? v : a; };
  return {vagy(r.normalMeret, alap.normal), vagy(r.kozepMeret, alap.kozepes), vagy(r.kisMeret, alap.kicsi),
          vagy(r.nagyMeret, alap.nagy)};
}

std::vector<Oldal> Olvasas(std::string_view bajtok, const Meretek& m) {
  Olvaso o(m, OlvasoKezdet(m), Olvaso::Mod::Mind);
  o.Futtat(bajtok, 0);
  return std::move(o.oldalak_);
}

std::vector<Oldal> FajlOlvasas(const std::string& path, const Meretek& m) {
  return Olvasas(ReadFilePatiently(path), m);
}

std::vector<OldalKezdet> OldalIndex(std::string_view bajtok, const Meretek& m,
                                    const std::function<void(size_t)>& haladas) {
  Olvaso o(m, OlvasoKezdet(m), Olvaso::Mod::Index);
  o.Futtat(bajtok, 0, haladas);
  return std::move(o.index_);
}

std::vector<OldalKezdet> FajlOldalIndex(const std::string& path, const Meretek& m, bool& lapdobas,
                                        const std::function<void(size_t)>& haladas, size_t blokk,
                                        std::vector<OldalStilusai>* stilusok) {
  if (stilusok) stilusok->clear();
  Olvaso o(m, OlvasoKezdet(m), Olvaso::Mod::Index, stilusok);
  lapdobas = false;
  std::string puffer;  // the bytes not read yet, from `alap` of the file on
  size_t alap = 0, kuszob = 0, jelzett = 0;
  auto elore = [&](size_t meddig) {
    alap += meddig;
    if (haladas && alap - jelzett >= kHaladasLepes) haladas(jelzett = alap);
  };
  // What waits is read once as many bytes again have joined it (a few at least): a page break
  // needs one byte more, a long escape left open is not searched over and over, and the bytes
  // after it are read where they lie again as soon as nothing waits.
  auto varakozas = [&] { kuszob = puffer.size() + std::max(kVarakozasLegalabb, puffer.size()); };
  auto futtat = [&](bool vegso) {
    const size_t meddig = o.Futtat(puffer, 0, {}, alap, vegso);
    puffer.erase(0, meddig);
    elore(meddig);
    varakozas();
  };
  ReadFilePatiently(path, [&](std::string_view b) {
    while (!b.empty()) {
      if (!puffer.empty()) {
        const size_t db = std::min(b.size(), kuszob - puffer.size());
        puffer.append(b.substr(0, db));
        b.remove_prefix(db);
        if (puffer.size() >= kuszob) futtat(false);
        continue;
      }
      // Read where the bytes lie: only what a page break or an escape at the piece's end leaves
      // waiting for the next bytes is copied.
      const std::string_view resz = b.substr(0, blokk);
      b.remove_prefix(resz.size());
      const size_t meddig = o.Futtat(resz, 0, {}, alap, false);
      elore(meddig);
      if (meddig < resz.size()) {
        puffer.assign(resz.substr(meddig));
        varakozas();
      }
    }
    return true;
  });
  futtat(true);
  lapdobas = o.lapdobas_;
  return std::move(o.index_);
}

void OldalankentOlvasas(const std::string& path, const std::vector<OldalKezdet>& index, const Meretek& m,
                        const std::function<bool(size_t, const Oldal&)>& oldal) {
  if (index.empty()) return;
  std::string puffer;  // the bytes of page `i` read so far
  size_t i = 0;
  // Each page is read into the room of the one before: a job of thousands of pages would otherwise
  // allocate every run of every page anew.
  Oldal lap;
  std::vector<std::string> keszlet;
  auto kesz = [&](std::string_view bajtok) {
    OldalKezdet k = index[i];
    k.pozicio = 0;
    for (Elem& e : lap.elemek)
      if (e.szoveg.capacity() > std::string().capacity()) {
        e.szoveg.clear();
        keszlet.push_back(std::move(e.szoveg));
      }
    lap.elemek.clear();
    Olvaso o(m, k, Olvaso::Mod::EgyOldal, nullptr, &keszlet, &lap);
    o.Futtat(bajtok, 0);
    lap = std::move(o.oldalak_.front());
    return oldal(i, lap);
  };
  bool tovabb = true;
  ReadFilePatiently(
      path,
      [&](std::string_view b) {
        while (tovabb && i + 1 < index.size() && !b.empty()) {
          const size_t hossz = index[i + 1].pozicio - index[i].pozicio;
          if (puffer.empty() && b.size() >= hossz) {
            // A page wholly inside the block is read where it lies.
            tovabb = kesz(b.substr(0, hossz));
            b.remove_prefix(hossz);
            ++i;
            continue;
          }
          const size_t resz = std::min(b.size(), hossz - puffer.size());
          puffer.append(b.substr(0, resz));
          b.remove_prefix(resz);
          if (puffer.size() < hossz) break;
          tovabb = kesz(puffer);
          puffer.clear();
          ++i;
        }
        if (tovabb && i + 1 == index.size()) puffer.append(b);
        return tovabb;
      },
      static_cast<int64_t>(index.front().pozicio));
  if (tovabb && i + 1 == index.size()) kesz(puffer);
}

Oldal OldalOlvasas(std::string_view bajtok, const OldalKezdet& k, const Meretek& m) {
  Olvaso o(m, k, Olvaso::Mod::EgyOldal);
  o.Futtat(bajtok, k.pozicio);
  return std::move(o.oldalak_.front());
}

}  // namespace nyomt

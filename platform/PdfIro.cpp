#include "platform/PdfIro.h"

#include <libdeflate.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Os.h"

namespace platform {

namespace {

// The glyph names of the code page's upper half (empty: no character there). The lower half is
// the base encoding's own.
const char* const kFelsoNevek[128] = {
    "Euro", "", "quotesinglbase", "", "quotedblbase", "ellipsis", "dagger", "daggerdbl",
    "", "perthousand", "Scaron", "guilsinglleft", "Sacute", "Tcaron", "Zcaron", "Zacute",
    "", "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash",
    "", "trademark", "scaron", "guilsinglright", "sacute", "tcaron", "zcaron", "zacute",
    "space", "caron", "breve", "Lslash", "currency", "Aogonek", "brokenbar", "section",
    "dieresis", "copyright", "Scedilla", "guillemotleft", "logicalnot", "hyphen", "registered", "Zdotaccent",
    "degree", "plusminus", "ogonek", "lslash", "acute", "mu", "paragraph", "periodcentered",
    "cedilla", "aogonek", "scedilla", "guillemotright", "Lcaron", "hungarumlaut", "lcaron", "zdotaccent",
    "Racute", "Aacute", "Acircumflex", "Abreve", "Adieresis", "Lacute", "Cacute", "Ccedilla",
    "Ccaron", "Eacute", "Eogonek", "Edieresis", "Ecaron", "Iacute", "Icircumflex", "Dcaron",
    "Dcroat", "Nacute", "Ncaron", "Oacute", "Ocircumflex", "Ohungarumlaut", "Odieresis", "multiply",
    "Rcaron", "Uring", "Uacute", "Uhungarumlaut", "Udieresis", "Yacute", "Tcommaaccent", "germandbls",
    "racute", "aacute", "acircumflex", "abreve", "adieresis", "lacute", "cacute", "ccedilla",
    "ccaron", "eacute", "eogonek", "edieresis", "ecaron", "iacute", "icircumflex", "dcaron",
    "dcroat", "nacute", "ncaron", "oacute", "ocircumflex", "ohungarumlaut", "odieresis", "divide",
    "rcaron", "uring", "uacute", "uhungarumlaut", "udieresis", "yacute", "tcommaaccent", "dotaccent",
};

constexpr int kElsoKod = 32;  // the fonts' widths cover the printable codes from the space on

// The tables of the font file a PDF viewer draws with; the rest (kerning, substitutions, ...)
// stays out of the file.
const char* const kTablak[] = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                               "hmtx", "loca", "maxp", "name", "post", "prep"};

uint16_t B16(const std::string& s, size_t i) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[i]) << 8 | static_cast<uint8_t>(s[i + 1]));
}
uint32_t B32(const std::string& s, size_t i) { return static_cast<uint32_t>(B16(s, i)) << 16 | B16(s, i + 2); }
void Ir16(std::string& s, uint32_t v) {
  s += static_cast<char>(v >> 8 & 0xFF);
  s += static_cast<char>(v & 0xFF);
}
void Ir32(std::string& s, uint32_t v) {
  Ir16(s, v >> 16);
  Ir16(s, v & 0xFFFF);
}
void Ir16At(std::string& s, size_t i, uint32_t v) {
  s[i] = static_cast<char>(v >> 8 & 0xFF);
  s[i + 1] = static_cast<char>(v & 0xFF);
}

// A TrueType font file read far enough to embed it: the glyph of every code, its width, the
// metrics of the descriptor, and the glyphs a page's codes need.
struct Betu {
  std::string fajl;
  struct Tabla {
    uint32_t hely = 0, hossz = 0;
  };
  std::vector<std::pair<std::string, Tabla>> tablak;
  int egyseg = 1000, bal = 0, lent = 0, jobb = 0, fent = 0, emelkedes = 0, sullyedes = 0, nagybetu = 0;
  double dolesszog = 0;
  bool hosszuLoca = false;
  uint32_t glifek = 0;
  uint16_t glif[256] = {};
  int szelesseg[256] = {};  // in thousandths of the font size

  const Tabla* Keres(const char* nev) const {
    for (const auto& [n, t] : tablak)
      if (n == nev) return &t;
    return nullptr;
  }

  bool Betoltes(const char* ut) {
    // Read in one piece: a character at a time, the font cost as much as some thirty pages.
    // Through the file seam: a read that fails is a font not loaded, never the stream library's
    // exception escaping with its own text.
    int fd = -1;
    if (os::Open(ut, false, fd) != 0) return false;
    int64_t meret = 0;
    bool ok = os::Size(fd, meret) == 0 && meret >= 12;
    if (ok) fajl.resize(static_cast<size_t>(meret));
    for (size_t megvan = 0; ok && megvan < fajl.size();) {
      size_t olvasott = 0;
      ok = os::Read(fd, fajl.data() + megvan, fajl.size() - megvan, olvasott) == 0 && olvasott > 0;
      megvan += olvasott;
    }
    // Closed outside the test seam: the seam's failures are meant for the file being written.
    os::CloseFromThread(fd);
    if (!ok) return false;
    const uint16_t db = B16(fajl, 4);
    if (12 + static_cast<size_t>(db) * 16 > fajl.size()) return false;
    for (uint16_t i = 0; i < db; ++i) {
      const size_t r = 12 + static_cast<size_t>(i) * 16;
      Tabla t{B32(fajl, r + 8), B32(fajl, r + 12)};
      if (static_cast<uint64_t>(t.hely) + t.hossz > fajl.size()) return false;
      tablak.emplace_back(fajl.substr(r, 4), t);
    }
    const Tabla *head = Keres("head"), *hhea = Keres("hhea"), *hmtx = Keres("hmtx"), *maxp = Keres("maxp"),
                *cmap = Keres("cmap"), *loca = Keres("loca"), *glyf = Keres("glyf");
    if (!head || head->hossz < 54 || !hhea || hhea->hossz < 36 || !hmtx || !maxp || maxp->hossz < 6 || !cmap ||
        !loca || !glyf)
      return false;
    egyseg = B16(fajl, head->hely + 18);
    if (egyseg == 0) return false;
    auto ezred = [&](int v) { return v * 1000 / egyseg; };
    bal = ezred(static_cast<int16_t>(B16(fajl, head->hely + 36)));
    lent = ezred(static_cast<int16_t>(B16(fajl, head->hely + 38)));
    jobb = ezred(static_cast<int16_t>(B16(fajl, head->hely + 40)));
    fent = ezred(static_cast<int16_t>(B16(fajl, head->hely + 42)));
    hosszuLoca = B16(fajl, head->hely + 50) != 0;
    emelkedes = ezred(static_cast<int16_t>(B16(fajl, hhea->hely + 4)));
    sullyedes = ezred(static_cast<int16_t>(B16(fajl, hhea->hely + 6)));
    nagybetu = emelkedes;
    if (const Tabla* os2 = Keres("OS/2"); os2 && os2->hossz >= 90 && B16(fajl, os2->hely) >= 2)
      nagybetu = ezred(static_cast<int16_t>(B16(fajl, os2->hely + 88)));
    if (const Tabla* post = Keres("post"); post && post->hossz >= 8)
      dolesszog = static_cast<int32_t>(B32(fajl, post->hely + 4)) / 65536.0;
    glifek = B16(fajl, maxp->hely + 4);
    if (loca->hossz < (glifek + 1) * (hosszuLoca ? 4u : 2u)) return false;
    const uint16_t metrikak = B16(fajl, hhea->hely + 34);
    if (metrikak == 0 || hmtx->hossz < metrikak * 4u) return false;
    // The Unicode map of the Windows platform (format 4) gives each code's glyph.
    size_t terkep = 0;
    const uint16_t alt = B16(fajl, cmap->hely + 2);
    if (cmap->hossz < 4 + alt * 8u) return false;
    for (uint16_t i = 0; i < alt && !terkep; ++i) {
      const size_t r = cmap->hely + 4 + i * 8u;
      const size_t hely = cmap->hely + B32(fajl, r + 4);
      if (B16(fajl, r) == 3 && B16(fajl, r + 2) == 1 && hely + 14 <= fajl.size() && B16(fajl, hely) == 4)
        terkep = hely;
    }
    if (!terkep) return false;
    const size_t szeg = B16(fajl, terkep + 6) / 2;
    const size_t vegek = terkep + 14, kezdetek = vegek + 2 * szeg + 2, deltak = kezdetek + 2 * szeg,
                 eltolasok = deltak + 2 * szeg;
    if (eltolasok + 2 * szeg > fajl.size()) return false;
    for (int k = 0; k < 256; ++k) {
      const uint16_t u = Cp1250ToUtf16(std::string(1, static_cast<char>(k)))[0];
      uint16_t g = 0;
      const bool van = k >= 128 ? kFelsoNevek[k - 128][0] != 0 : k >= kElsoKod && k < 127;
      for (size_t s = 0; van && s < szeg; ++s) {
        if (u > B16(fajl, vegek + 2 * s)) continue;
        const uint16_t eleje = B16(fajl, kezdetek + 2 * s);
        if (u < eleje) break;
        const uint16_t delta = B16(fajl, deltak + 2 * s), ofs = B16(fajl, eltolasok + 2 * s);
        if (ofs == 0) {
          g = static_cast<uint16_t>(u + delta);
        } else {
          const size_t h = eltolasok + 2 * s + ofs + 2 * static_cast<size_t>(u - eleje);
          if (h + 2 <= fajl.size() && B16(fajl, h) != 0) g = static_cast<uint16_t>(B16(fajl, h) + delta);
        }
        break;
      }
      if (g >= glifek) g = 0;
      glif[k] = g;
      const uint16_t m = std::min<uint16_t>(g, metrikak - 1);
      // Truncated, as the width the characters' spacing makes up for is reckoned.
      szelesseg[k] = static_cast<int>(static_cast<uint32_t>(B16(fajl, hmtx->hely + m * 4u)) * 1000 / egyseg);
    }
    return true;
  }

  uint32_t GlifHely(uint32_t g) const {
    const Tabla& l = *Keres("loca");
    return hosszuLoca ? B32(fajl, l.hely + 4 * g) : 2u * B16(fajl, l.hely + 2 * g);
  }

  // The font file holding only the glyphs of the codes used (and the parts of composite
  // glyphs), each glyph keeping its number.
  std::string Reszhalmaz(const bool hasznalt[256]) const {
    const Tabla& glyf = *Keres("glyf");
    std::vector<bool> kell(glifek, false);
    std::vector<uint32_t> sor{0};
    for (int k = 0; k < 256; ++k)
      if (hasznalt[k]) sor.push_back(glif[k]);
    while (!sor.empty()) {
      const uint32_t g = sor.back();
      sor.pop_back();
      if (g >= glifek || kell[g]) continue;
      kell[g] = true;
      const uint32_t e = GlifHely(g), v = GlifHely(g + 1);
      if (v <= e + 10 || v > glyf.hossz || static_cast<int16_t>(B16(fajl, glyf.hely + e)) >= 0) continue;
      // A composite glyph: its parts follow the header one by one.
      size_t p = glyf.hely + e + 10;
      const size_t veg = glyf.hely + v;
      for (;;) {
        if (p + 4 > veg) break;
        const uint16_t jelzo = B16(fajl, p);
        sor.push_back(B16(fajl, p + 2));
        p += 4 + ((jelzo & 0x1) ? 4 : 2);
        if (jelzo & 0x8) p += 2;
        else if (jelzo & 0x40) p += 4;
        else if (jelzo & 0x80) p += 8;
        if (!(jelzo & 0x20)) break;
      }
    }
    std::string ujGlyf, ujLoca;
    for (uint32_t g = 0; g < glifek; ++g) {
      Ir32(ujLoca, static_cast<uint32_t>(ujGlyf.size()));
      const uint32_t e = GlifHely(g), v = GlifHely(g + 1);
      if (kell[g] && e < v && v <= glyf.hossz) {
        ujGlyf.append(fajl, glyf.hely + e, v - e);
        ujGlyf.resize((ujGlyf.size() + 3) & ~size_t{3}, '\0');
      }
    }
    Ir32(ujLoca, static_cast<uint32_t>(ujGlyf.size()));

    std::vector<std::pair<std::string, std::string>> ki;
    for (const char* nev : kTablak) {
      const Tabla* t = Keres(nev);
      if (!t) continue;
      std::string adat;
      if (std::strcmp(nev, "glyf") == 0) {
        adat = std::move(ujGlyf);
      } else if (std::strcmp(nev, "loca") == 0) {
        adat = std::move(ujLoca);
      } else {
        adat = fajl.substr(t->hely, t->hossz);
        if (std::strcmp(nev, "head") == 0) {
          Ir16At(adat, 8, 0);  // the whole file's checksum adjustment, not kept up
          Ir16At(adat, 10, 0);
          Ir16At(adat, 50, 1);  // the glyph offsets are written long
        } else if (std::strcmp(nev, "post") == 0 && adat.size() >= 32) {
          // The glyph names are left out: the viewer finds the glyphs by the characters.
          adat.resize(32);
          Ir16At(adat, 0, 3);
          Ir16At(adat, 2, 0);
        }
      }
      ki.emplace_back(nev, std::move(adat));
    }
    std::string f;
    Ir32(f, 0x00010000);
    const auto n = static_cast<uint16_t>(ki.size());
    uint16_t hatvany = 1, kitevo = 0;
    while (hatvany * 2 <= n) {
      hatvany = static_cast<uint16_t>(hatvany * 2);
      ++kitevo;
    }
    Ir16(f, n);
    Ir16(f, hatvany * 16u);
    Ir16(f, kitevo);
    Ir16(f, n * 16u - hatvany * 16u);
    uint32_t hely = 12 + 16u * n;
    for (const auto& [nev, adat] : ki) {
      uint32_t osszeg = 0;
      for (size_t i = 0; i < adat.size(); i += 4) {
        uint32_t szo = 0;
        for (size_t j = 0; j < 4; ++j) szo = szo << 8 | (i + j < adat.size() ? static_cast<uint8_t>(adat[i + j]) : 0u);
        osszeg += szo;
      }
      f += nev;
      Ir32(f, osszeg);
      Ir32(f, hely);
      Ir32(f, static_cast<uint32_t>(adat.size()));
      hely += static_cast<uint32_t>((adat.size() + 3) & ~size_t{3});
    }
    for (const auto& [nev, adat] : ki) {
      f += adat;
      f.resize((f.size() + 3) & ~size_t{3}, '\0');
    }
    return f;
  }
};

// A number of the page description: `jegyek` decimals at most, no trailing zeros. The
// positions are reckoned in ten-thousandths of a point, so that relative moves add up exactly.
void PdfSzam(std::string& s, int64_t ertek, int jegyek = 4) {
  // Written into a local buffer and appended once: a page holds thousands of these numbers.
  char b[48];
  char* p = b + sizeof b;
  int64_t oszto = 1;
  for (int i = 0; i < jegyek; ++i) oszto *= 10;
  const bool negativ = ertek < 0;
  if (negativ) ertek = -ertek;
  int64_t tort = ertek % oszto;
  if (tort) {
    int jegy = jegyek;
    while (tort % 10 == 0) {
      tort /= 10;
      --jegy;
    }
    for (; jegy > 0; --jegy) {
      *--p = static_cast<char>('0' + tort % 10);
      tort /= 10;
    }
    *--p = '.';
  }
  int64_t egesz = ertek / oszto;
  do {
    *--p = static_cast<char>('0' + egesz % 10);
    egesz /= 10;
  } while (egesz);
  if (negativ) *--p = '-';
  s.append(p, static_cast<size_t>(b + sizeof b - p));
}
int64_t Tizezred(double v) { return std::llround(v * 10000); }
void PdfSzam(std::string& s, double v) { PdfSzam(s, Tizezred(v)); }

// How a byte goes into a string of the page description: as it is, after a backslash, or as a
// three-digit octal escape. The code page's upper half goes in as it is: a string's bytes are
// the font's codes whatever they are, and an accent then costs a byte of the page, not four.
// Only the control bytes are escaped, a line end in a string being read as another.
enum : uint8_t { kSima, kVisszaper, kOktalis };
constexpr std::array<uint8_t, 256> kBajtFajta = [] {
  std::array<uint8_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    t[static_cast<size_t>(b)] = b == '(' || b == ')' || b == '\\' ? kVisszaper : (b < 32 ? kOktalis : kSima);
  return t;
}();

// Where the bytes from `i` on that go into a string as they are end: at the first one to escape,
// or at the end. Sixteen bytes are tested at a time, a page's text being most of the page.
size_t SimaVege(std::string_view s, size_t i) {
#ifdef __SSE2__
  const __m128i kTer = _mm_set1_epi8(31), kNyito = _mm_set1_epi8('('), kZaro = _mm_set1_epi8(')'),
                kVisszaper = _mm_set1_epi8('\\');
  for (; i + 16 <= s.size(); i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
    const __m128i vezerlo = _mm_cmpeq_epi8(_mm_min_epu8(x, kTer), x);  // below 32
    const __m128i jel = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, kNyito), _mm_cmpeq_epi8(x, kZaro)),
                                     _mm_cmpeq_epi8(x, kVisszaper));
    if (const int maszk = _mm_movemask_epi8(_mm_or_si128(vezerlo, jel)))
      return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(maszk)));
  }
#endif
  while (i < s.size() && kBajtFajta[static_cast<uint8_t>(s[i])] == kSima) ++i;
  return i;
}

// The string of `szoveg`, each of its bytes marked in `hasznalt` (the font keeps the glyphs used).
void Szoveglanc(std::string& s, std::string_view szoveg, bool hasznalt[256]) {
  for (const char c : szoveg) hasznalt[static_cast<uint8_t>(c)] = true;
  s += '(';
  for (size_t i = 0; i < szoveg.size();) {
    const size_t j = SimaVege(szoveg, i);
    s.append(szoveg.data() + i, j - i);
    if (j == szoveg.size()) break;
    const auto b = static_cast<uint8_t>(szoveg[j]);
    if (kBajtFajta[b] == kVisszaper) {
      const char e[2] = {'\\', static_cast<char>(b)};
      s.append(e, 2);
    } else {
      const char e[4] = {'\\', static_cast<char>('0' + (b >> 6)), static_cast<char>('0' + (b >> 3 & 7)),
                         static_cast<char>('0' + (b & 7))};
      s.append(e, 4);
    }
    i = j + 1;
  }
  s += ')';
}

// The document information's text: UTF-16 with its byte order mark, so the accented title reads
// right in every viewer.
std::string PdfCim(const std::string& cim) {
  static const char hex[] = "0123456789ABCDEF";
  std::string s = "<FEFF";
  for (const char16_t c : Cp1250ToUtf16(cim))
    for (int i = 12; i >= 0; i -= 4) s += hex[c >> i & 0xF];
  return s + '>';
}

// The objects whose numbers are fixed before the pages: the pages come after them.
enum : uint32_t { kKatalogus = 1, kLapok, kInfo, kForrasok, kBetu0, kBetu1, kKodolas, kElsoSzabad };

}  // namespace

struct PdfIro::Allapot {
  Lap lap;
  std::string cim;
  bool tomorites = true;
  bool hiba = false;
  std::string ut;
  int fd = -1;
  std::string ki;         // written bytes not yet handed to the file
  uint64_t kiirva = 0;    // the bytes handed to the file
  std::vector<uint64_t> helyek{0};  // each object's offset in the file, by its number
  std::vector<uint32_t> lapObjektumok;
  Betu betuk[2];
  bool hasznalt[2][256] = {};
  libdeflate_compressor* tomorito = nullptr;
  std::string tartalom;    // the page being made
  std::string tomoritett;  // room for a deflated stream, grown to the largest one
  bool lapNyitva = false;
  int lapok = 0;
  // What the page's drawing state holds, so that each is set only when it changes.
  bool szovegben = false, vonalban = false;
  int betu = -1;
  int64_t meret = 0, koz = 0;
  int64_t sorX = 0, sorY = 0;  // where the text's last line started
  int64_t sorkoz = 0;          // the text leading: how far the next-line operator moves down

  double Skala() const { return 72.0 / lap.dpi; }
  int64_t X(double x) const { return Tizezred(lap.balPt + x * Skala()); }
  int64_t Y(double y) const { return Tizezred(lap.magassagPt - lap.fentPt - y * Skala()); }
  uint64_t Hely() const { return kiirva + ki.size(); }

  void Kiurites() {
    if (hiba || ki.empty()) return;
    size_t db = 0;
    if (os::Write(fd, ki.data(), ki.size(), db) != 0 || db != ki.size()) hiba = true;
    kiirva += ki.size();
    ki.clear();
  }
  void KiIras() {
    if (ki.size() >= (1u << 18)) Kiurites();
  }
  uint32_t UjObjektum() {
    helyek.push_back(0);
    return static_cast<uint32_t>(helyek.size() - 1);
  }
  void ObjektumKezdet(uint32_t n) {
    helyek[n] = Hely();
    ki += std::to_string(n);
    ki += " 0 obj\n";
  }
  void Folyam(uint32_t n, std::string_view adat, std::string_view szotar, bool tomoritve) {
    ObjektumKezdet(n);
    ki += "<< /Length ";
    ki += std::to_string(adat.size());
    ki += szotar;
    if (tomoritve) ki += " /Filter /FlateDecode";
    ki += " >>\nstream\n";
    ki += adat;
    ki += "\nendstream\nendobj\n";
    KiIras();
  }
  // `be` deflated in the zlib format the FlateDecode filter reads, into the front of `tomoritett`;
  // empty when it failed. A page is deflated whole in one call: the compressor made for whole
  // buffers takes half the time of a streaming one at its fastest level, for a smaller file.
  std::string_view Tomorites(std::string_view be) {
    // The fastest level: the pages are text it already deflates to under a third, and the
    // default level takes twice the time for a tenth less.
    if (!tomorito && !(tomorito = libdeflate_alloc_compressor(1))) return {};
    const size_t korlat = libdeflate_zlib_compress_bound(tomorito, be.size());
    if (tomoritett.size() < korlat) tomoritett.resize(std::max(korlat, 2 * tomoritett.size()));
    const size_t db = libdeflate_zlib_compress(tomorito, be.data(), be.size(), tomoritett.data(), tomoritett.size());
    return {tomoritett.data(), db};
  }

  void VonalVege() {
    if (vonalban) tartalom += "f\n";
    vonalban = false;
  }
  void SzovegVege() {
    if (szovegben) tartalom += "ET\n";
    szovegben = false;
  }
  // The page made is written out and forgotten: only its object's place is kept.
  void LapVege() {
    if (!lapNyitva) return;
    lapNyitva = false;
    VonalVege();
    SzovegVege();
    const uint32_t folyam = UjObjektum(), lapSzam = UjObjektum();
    if (tomorites) {
      const std::string_view t = Tomorites(tartalom);
      if (t.empty()) hiba = true;
      Folyam(folyam, t, "", true);
    } else {
      Folyam(folyam, tartalom, "", false);
    }
    tartalom.clear();
    ObjektumKezdet(lapSzam);
    ki += "<< /Type /Page /Parent 2 0 R /MediaBox [ 0 0 ";
    PdfSzam(ki, lap.szelessegPt);
    ki += ' ';
    PdfSzam(ki, lap.magassagPt);
    ki += " ] /Resources 4 0 R /Contents " + std::to_string(folyam) + " 0 R >>\nendobj\n";
    lapObjektumok.push_back(lapSzam);
    KiIras();
  }

  void BetuIras(int b) {
    const Betu& f = betuk[b];
    const char* nev = b ? "SALVXB+DejaVuSansMono-Bold" : "SALVXA+DejaVuSansMono";
    const uint32_t leiro = UjObjektum(), fajl = UjObjektum();
    const std::string resz = f.Reszhalmaz(hasznalt[b]);
    if (tomorites) {
      const std::string_view t = Tomorites(resz);
      if (t.empty()) hiba = true;
      Folyam(fajl, t, " /Length1 " + std::to_string(resz.size()), true);
    } else {
      Folyam(fajl, resz, " /Length1 " + std::to_string(resz.size()), false);
    }
    ObjektumKezdet(leiro);
    ki += "<< /Type /FontDescriptor /FontName /";
    ki += nev;
    ki += " /Flags 33 /FontBBox [ " + std::to_string(f.bal) + ' ' + std::to_string(f.lent) + ' ' +
          std::to_string(f.jobb) + ' ' + std::to_string(f.fent) + " ] /ItalicAngle ";
    PdfSzam(ki, f.dolesszog);
    ki += " /Ascent " + std::to_string(f.emelkedes) + " /Descent " + std::to_string(f.sullyedes) + " /CapHeight " +
          std::to_string(f.nagybetu) + " /StemV " + (b ? "120" : "80") + " /FontFile2 " + std::to_string(fajl) +
          " 0 R >>\nendobj\n";
    ObjektumKezdet(b ? kBetu1 : kBetu0);
    ki += "<< /Type /Font /Subtype /TrueType /BaseFont /";
    ki += nev;
    ki += " /FirstChar " + std::to_string(kElsoKod) + " /LastChar 255 /Widths [";
    for (int k = kElsoKod; k < 256; ++k) ki += ' ' + std::to_string(f.szelesseg[k]);
    ki += " ] /Encoding 7 0 R /FontDescriptor " + std::to_string(leiro) + " 0 R >>\nendobj\n";
    KiIras();
  }

  void Lezaras() {
    if (fd < 0) return;
    os::Close(fd);
    fd = -1;
    os::RemoveFile(ut);
  }
};

PdfIro::PdfIro(Lap lap, const std::string& cim, bool tomorites) : a_(std::make_unique<Allapot>()) {
  a_->lap = lap;
  a_->cim = cim;
  a_->tomorites = tomorites;
}

PdfIro::~PdfIro() {
  // A job given up leaves no half file behind.
  a_->Lezaras();
  if (a_->tomorito) libdeflate_free_compressor(a_->tomorito);
}

const char* PdfIro::BetuFajl(bool felkover) {
  // The monospaced face the desktop prints with (fonts-dejavu-core), so the file shows what the
  // preview showed.
  return felkover ? "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
                  : "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
}

bool PdfIro::Kezdes(const std::string& ut) {
  Allapot& a = *a_;
  for (int i = 0; i < 2; ++i)
    if (!a.betuk[i].Betoltes(BetuFajl(i == 1))) return false;
  a.ut = ut;
  if (os::Create(ut, a.fd) != 0) {
    a.fd = -1;
    return false;
  }
  a.ki = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  a.helyek.resize(kElsoSzabad, 0);
  a.ObjektumKezdet(kKatalogus);
  a.ki += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
  a.ObjektumKezdet(kInfo);
  a.ki += "<< /Title " + PdfCim(a.cim) + " /Creator (Salvix) >>\nendobj\n";
  a.ObjektumKezdet(kForrasok);
  a.ki += "<< /Font << /F0 5 0 R /F1 6 0 R >> >>\nendobj\n";
  a.ObjektumKezdet(kKodolas);
  a.ki += "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [";
  for (int k = 128; k < 256; ++k)
    if (*kFelsoNevek[k - 128]) a.ki += ' ' + std::to_string(k) + " /" + kFelsoNevek[k - 128];
  a.ki += " ] >>\nendobj\n";
  return UjLap();
}

bool PdfIro::UjLap() {
  Allapot& a = *a_;
  if (a.fd < 0) return false;
  a.LapVege();
  a.lapNyitva = true;
  ++a.lapok;
  a.betu = -1;
  a.meret = a.koz = a.sorkoz = 0;
  return !a.hiba;
}

int PdfIro::Lapok() const { return a_->lapok; }

void PdfIro::Szoveg(int x, int alapvonal, const std::string& szoveg, bool felkover, double betuPx, double elorePx) {
  Allapot& a = *a_;
  // The spaces around a run leave no mark: the run starts at its first letter, on the cell
  // grid. The print file's lines are a fifth spaces, as much work saved here and in deflating.
  const size_t eleje = szoveg.find_first_not_of(' ');
  if (!a.lapNyitva || eleje == std::string::npos) return;
  const size_t vege = szoveg.find_last_not_of(' ') + 1;
  a.VonalVege();
  std::string& t = a.tartalom;
  if (!a.szovegben) {
    t += "BT\n";
    a.szovegben = true;
    a.sorX = a.sorY = 0;
  }
  const int b = felkover ? 1 : 0;
  const int64_t meret = Tizezred(betuPx * a.Skala());
  if (b != a.betu || meret != a.meret) {
    t += b ? "/F1 " : "/F0 ";
    PdfSzam(t, meret);
    t += " Tf\n";
    a.betu = b;
    a.meret = meret;
  }
  // Every character advances by what the printer's grid gives it, not by the font's own width.
  // In hundred-thousandths: the difference adds up over a line's characters.
  const int64_t koz = std::llround((elorePx * a.Skala() - a.betuk[b].szelesseg['W'] * (meret / 1e4) / 1000) * 1e5);
  if (koz != a.koz) {
    PdfSzam(t, koz, 5);
    t += " Tc\n";
    a.koz = koz;
  }
  const int64_t px = a.X(x + static_cast<double>(eleje) * elorePx), py = a.Y(alapvonal);
  const std::string_view betuk(szoveg.data() + eleje, vege - eleje);
  if (px == a.sorX && py != a.sorY) {
    // Straight down from the last line's start, as most of a printout's lines are: the leading
    // once and then the next-line operator, shorter to write and to deflate.
    if (a.sorY - py != a.sorkoz) {
      a.sorkoz = a.sorY - py;
      PdfSzam(t, a.sorkoz);
      t += " TL\n";
    }
    a.sorY = py;
    Szoveglanc(t, betuk, a.hasznalt[b]);
    t += "'\n";
    return;
  }
  PdfSzam(t, px - a.sorX);
  t += ' ';
  PdfSzam(t, py - a.sorY);
  t += " Td\n";
  a.sorX = px;
  a.sorY = py;
  Szoveglanc(t, betuk, a.hasznalt[b]);
  t += " Tj\n";
}

void PdfIro::Vonal(int x1, int y1, int x2, int y2, int vastagsagPx) {
  Allapot& a = *a_;
  if (!a.lapNyitva) return;
  a.SzovegVege();
  // A line is filled as the desktop's painter writes it into its PDF files: the pen's outline,
  // reaching half the pen beyond both ends; a one-pixel pen is the hairline of a tenth of a
  // device pixel, which every viewer shows as its thinnest line. The lines of a page are filled
  // together.
  const double fel = (vastagsagPx > 1 ? vastagsagPx : 0.1) / 2;
  const double dx = x2 - x1, dy = y2 - y1, hossz = std::hypot(dx, dy);
  const double ex = hossz > 0 ? dx / hossz * fel : fel, ey = hossz > 0 ? dy / hossz * fel : 0;
  std::string& t = a.tartalom;
  auto pont = [&](double x, double y, const char* op) {
    PdfSzam(t, a.X(x));
    t += ' ';
    PdfSzam(t, a.Y(y));
    t += op;
  };
  pont(x1 - ex - ey, y1 - ey + ex, " m\n");
  pont(x2 + ex - ey, y2 + ey + ex, " l\n");
  pont(x2 + ex + ey, y2 + ey - ex, " l\n");
  pont(x1 - ex + ey, y1 - ey - ex, " l\nh\n");
  a.vonalban = true;
}

void PdfIro::Kitoltes(int x1, int y1, int x2, int y2, int szin) {
  Allapot& a = *a_;
  if (!a.lapNyitva) return;
  a.SzovegVege();
  a.VonalVege();
  std::string& t = a.tartalom;
  t += "q\n";
  for (int eltolas : {16, 8, 0}) {
    PdfSzam(t, Tizezred(((szin >> eltolas) & 0xFF) / 255.0));
    t += ' ';
  }
  t += "rg\n";
  PdfSzam(t, a.X(x1));
  t += ' ';
  PdfSzam(t, a.Y(y2));
  t += ' ';
  PdfSzam(t, (x2 - x1) * a.Skala());
  t += ' ';
  PdfSzam(t, (y2 - y1) * a.Skala());
  t += " re\nf\nQ\n";
}

void PdfIro::Keret(int x1, int y1, int x2, int y2, int vastagsagPx) {
  Vonal(x1, y1, x2, y1, vastagsagPx);
  Vonal(x2, y1, x2, y2, vastagsagPx);
  Vonal(x2, y2, x1, y2, vastagsagPx);
  Vonal(x1, y2, x1, y1, vastagsagPx);
}

bool PdfIro::Mentes() {
  Allapot& a = *a_;
  if (a.fd < 0) return false;
  a.LapVege();
  a.BetuIras(0);
  a.BetuIras(1);
  a.ObjektumKezdet(kLapok);
  a.ki += "<< /Type /Pages /Count " + std::to_string(a.lapObjektumok.size()) + " /Kids [";
  for (const uint32_t n : a.lapObjektumok) a.ki += ' ' + std::to_string(n) + " 0 R";
  a.ki += " ] >>\nendobj\n";
  const uint64_t xref = a.Hely();
  a.ki += "xref\n0 " + std::to_string(a.helyek.size()) + "\n0000000000 65535 f \n";
  char sor[24];
  for (size_t n = 1; n < a.helyek.size(); ++n) {
    std::snprintf(sor, sizeof sor, "%010llu 00000 n \n", static_cast<unsigned long long>(a.helyek[n]));
    a.ki += sor;
  }
  a.ki += "trailer\n<< /Size " + std::to_string(a.helyek.size()) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
          std::to_string(xref) + "\n%%EOF\n";
  a.Kiurites();
  // A full disk may only show when the file is closed.
  if (a.hiba) {
    a.Lezaras();
    return false;
  }
  const int hiba = os::Close(a.fd);
  a.fd = -1;
  if (hiba != 0) os::RemoveFile(a.ut);
  return hiba == 0;
}

}  // namespace platform
